/*
 * Opens a source by its path, then compares identities through the open descriptor, so the check
 * and the later reads concern one and the same file even if the path is renamed over in between.
 */
#include "engine/source_file.h"

#include "messages/message_ids.h"

namespace tolvane {

SourceChangedError::SourceChangedError(const std::string& source)
    : PdfWriteError(Say(MessageId::ChangedDuringRun, Name(source))) {}

PdfWriteError CannotOpenSource(const std::string& source, const std::string& path) {
    // Asked only once the open has failed; without a reason the message names the source alone.
    if (const std::optional<Message> why = WhyNotReadable(path))
        return PdfWriteError(Say(MessageId::CannotOpenBecause, Name(source), Said(*why)));
    return PdfWriteError(Say(MessageId::CannotOpen, Name(source)));
}

FileHandle ReopenUnchanged(const std::string& path, const FileIdentity& read,
                           const std::string& source) {
    FileHandle file = OpenForReading(path);
    if (!file) throw CannotOpenSource(source, path);
    ExpectUnchanged(file.get(), read, source);
    return file;
}

void ExpectUnchanged(int fd, const FileIdentity& read, const std::string& source) {
    if (IdentityOf(fd) != read) throw SourceChangedError(source);
}

}  // namespace tolvane
