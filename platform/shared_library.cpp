/*
 * Loads a library by its soname and looks up symbols in it; a failed load leaves a null handle
 * instead of throwing.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include "messages/message_ids.h"

namespace tolvane {

// complete_ is initialised from handle_, so it must stay declared after it.
SharedLibrary::SharedLibrary(LibraryName name)
    : name_(name), handle_(::dlopen(name.soname, RTLD_NOW | RTLD_LOCAL)), complete_(handle_) {}

void* SharedLibrary::Symbol(const char* symbol) const {
    return handle_ ? ::dlsym(handle_, symbol) : nullptr;
}

Message SharedLibrary::WhyMissing(const std::string& format) const {
    return Say(MessageId::PicturesNeedLibrary, Name(format), Name(name_.soname),
               Name(name_.package));
}

}  // namespace tolvane
