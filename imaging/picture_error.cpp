#include "imaging/picture_error.h"

#include <utility>

namespace tolvane {

PictureError::PictureError(const std::string& file, const std::string& reason)
    : PictureError(file, reason, "'" + file + "': " + reason) {}

PictureError::PictureError(std::string file, std::string reason, const std::string& message)
    : std::runtime_error(message), file_(std::move(file)), reason_(std::move(reason)) {}

PictureError PictureError::CannotOpen(const std::string& file, const std::string& why) {
    return {file, why.empty() ? "cannot be opened" : "cannot be opened: " + why,
            "cannot open '" + file + "'" + (why.empty() ? "" : ": " + why)};
}

PictureError PictureError::CannotRead(const std::string& file) {
    return {file, "cannot be read", "cannot read '" + file + "'"};
}

PictureError PictureError::CannotRead(const std::string& what, const std::string& file,
                                      const std::string& where) {
    return {file, "cannot read " + what + where,
            "cannot read " + what + " of '" + file + "'" + where};
}

PictureError PictureError::CannotWrite(const std::string& what, const std::string& file,
                                       const std::string& where, const std::string& why) {
    const std::string because = why.empty() ? "" : ": " + why;
    return {file, "cannot write " + what + where + because,
            "cannot write " + what + " of '" + file + "'" + where + because};
}

std::string ReasonOf(const std::exception& error) {
    if (const auto* picture = dynamic_cast<const PictureError*>(&error)) return picture->Reason();
    return error.what();
}

}  // namespace tolvane
