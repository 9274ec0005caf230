#include "platform/shared_library.h"

#include <dlfcn.h>

namespace tolvane {

SharedLibrary::SharedLibrary(LibraryName name)
    : name_(name), handle_(::dlopen(name.soname, RTLD_NOW | RTLD_LOCAL)), complete_(handle_) {}

void* SharedLibrary::Symbol(const char* symbol) const {
    return handle_ ? ::dlsym(handle_, symbol) : nullptr;
}

std::string SharedLibrary::WhyMissing(const std::string& what) const {
    return what + " need " + name_.soname + ": install the package " + name_.package;
}

}  // namespace tolvane
