#include "ocr/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <mutex>

#include "messages/message_ids.h"
#include "ocr/recognizer.h"

namespace tolvane {
namespace {

constexpr char kPackage[] = "tolvane-ocr";

// The folder of the running program, from the kernel's link to it.
std::string ProgramFolder() {
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/'));
}

// Where the module is for this program: installed, beside the programs'
// folder as the install lays it out; and for a program that runs from
// the build tree, the build tree's own module. Nothing else is tried.
std::string ModulePath() {
    const std::string program = ProgramFolder();
    if (program.empty()) return {};
    const std::string build = TOLVANE_BUILD_DIR;
    if (program.rfind(build + "/", 0) == 0) return TOLVANE_OCR_MODULE_IN_BUILD;
    return program + "/" + TOLVANE_OCR_MODULE_FROM_BINDIR;
}

struct Loaded {
    ocr_module::CreateEngineFunction entry = nullptr;
    ocr_module::CreateOrienterFunction orienter = nullptr;
    std::optional<Message> why;
};

Loaded Load() {
    Loaded loaded;
    const std::string path = ModulePath();
    if (path.empty() || ::access(path.c_str(), R_OK) != 0) {
        loaded.why = Say(MessageId::OcrNotInstalled, Name(kPackage));
        return loaded;
    }
    // Kept open for the life of the process: engines made by it live on.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* error = ::dlerror();
        loaded.why = Say(MessageId::OcrCannotLoad, Reason(error ? error : path), Name(kPackage));
        return loaded;
    }
    loaded.entry = reinterpret_cast<ocr_module::CreateEngineFunction>(
        ::dlsym(module, ocr_module::kCreateEngineSymbol));
    loaded.orienter = reinterpret_cast<ocr_module::CreateOrienterFunction>(
        ::dlsym(module, ocr_module::kCreateOrienterSymbol));
    if (!loaded.entry || !loaded.orienter) loaded.why = Say(MessageId::NotOurOcrModule, Name(path));
    return loaded;
}

const Loaded& LoadedModule() {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = Load(); });
    return loaded;
}

}  // namespace

ocr_module::CreateEngineFunction OcrModuleEntry(std::optional<Message>& why) {
    why = LoadedModule().why;
    return why ? nullptr : LoadedModule().entry;
}

ocr_module::CreateOrienterFunction OcrOrienterEntry(std::optional<Message>& why) {
    why = LoadedModule().why;
    return why ? nullptr : LoadedModule().orienter;
}

std::string ModulePackage() {
    return kPackage;
}

std::optional<Message> WhyNoOcrModule() {
    return LoadedModule().why;
}

}  // namespace tolvane
