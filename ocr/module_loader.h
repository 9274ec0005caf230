// Finding and opening the text-recognition module, once per process.
#pragma once

#include <optional>
#include <string>

#include "messages/message.h"
#include "ocr/module.h"

namespace tolvane {

// The package that brings the module.
std::string ModulePackage();

// The module's entry point, opening the module on first use; nullptr when
// it cannot be opened, with the reason (naming the package that brings it)
// in `why`.
ocr_module::CreateEngineFunction OcrModuleEntry(std::optional<Message>& why);
// The same for the module's orienter.
ocr_module::CreateOrienterFunction OcrOrienterEntry(std::optional<Message>& why);

}  // namespace tolvane
