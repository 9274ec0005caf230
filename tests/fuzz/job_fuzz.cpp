// Fuzz target: the whole conversion job over a list of files made from the
// input (split at "--8<--"), in both size modes: probe, resize pass, PDF.
// Every run must end with a result code or an error, and leave no file
// behind but the PDF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/convert.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || fuzzing::ClaimsLargeFrame(data, size, 1024)) return 0;
    const std::uint8_t mode = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::unique_ptr<fuzzing::MemoryFile>> files;
    std::vector<std::string> paths;
    for (std::size_t begin = 0; files.size() < 4;) {
        const std::size_t end = bytes.find("--8<--", begin);
        const std::string_view part = bytes.substr(begin, end - begin);
        files.push_back(std::make_unique<fuzzing::MemoryFile>(
            reinterpret_cast<const std::uint8_t*>(part.data()), part.size()));
        paths.push_back(files.back()->Path());
        if (end == std::string_view::npos) break;
        begin = end + 6;
    }
    static const std::string out = fuzzing::PrivateFolder() + "out.pdf";
    const bool resize = mode & 1;
    const std::uint16_t width = mode & 2 ? 0 : 19;
    try {
        tolvane::ConvertJpegsToPdf(paths, out, nullptr, resize, 80, width, 0,
                                   static_cast<std::uint8_t>(mode & 4));
    } catch (const std::exception&) {
    }
    ::unlink(out.c_str());
    return 0;
}
