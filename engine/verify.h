// Reading a new PDF back before it replaces anything: every image stream
// against the file it was copied from, and every cross-reference entry
// against the object it points at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/message.h"
#include "platform/files.h"

namespace tolvane {

// An image stream, or a part of one, as it went into the output: the file
// it was copied from (the user's name for it in messages), that file as it
// was read, where its bytes are in the output and where in the file.
struct EmbeddedImage {
    std::string path;
    std::string source;
    FileIdentity probed;
    std::uint64_t offset = 0, size = 0;
    std::uint64_t sourceOffset = 0;
    std::int32_t page = 0;  // from 0; a page's parts follow each other
    // A picture coded again from the user's file: that file, which must
    // still be as it was read (`originalRead`); empty for none.
    std::string original;
    FileIdentity originalRead;
};

// A stream the job wrote from memory (an archival document's metadata and
// output intent profile): what it is called, where, and its bytes.
struct WrittenStream {
    MessageId what;  // "metadata", ...
    std::uint64_t offset = 0;
    std::string bytes;
};

// Compares every image with its file, which must still be the file that was
// read (and a picture coded again, its user's file too), and every stream of `written` with its
// bytes, and checks the cross-reference table. Throws PdfWriteError at the first difference;
// returns what was checked ("verified 'x.pdf': 40 images (160.2 MB) byte
// for byte, 122 cross-reference entries").
Message VerifyWrittenPdf(int fd, const std::string& outputPath,
                         const std::vector<EmbeddedImage>& images,
                         const std::vector<WrittenStream>& written = {});

}  // namespace tolvane
