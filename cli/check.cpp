/*
 * Prints a verdict for each file and folds the verdicts into one exit status. CheckFiles picks the
 * path: pictures of another format get a line per page, everything else goes through the JPEG
 * checks, which build a single line from the header and then from the data. A refusal or damage in
 * one file is printed and remembered, and the loop goes on to the next.
 */
#include "cli/check.h"

#include <cstdio>

#include "engine/file_type.h"
#include "engine/jpeg_probe.h"
#include "engine/picture_damage.h"
#include "engine/picture_pages.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decode.h"
#include "platform/files.h"

namespace tolvane::cli {
namespace {

// Indexed directly by the header's orientation number, so the order is fixed and the number must
// lie within 0 to 8.
const char* kOrientations[] = {
    "",
    "upright",
    "mirrored left to right",
    "upside down",
    "mirrored top to bottom",
    "mirrored along the diagonal",
    "turned: shown a quarter turn clockwise",
    "mirrored along the other diagonal",
    "turned: shown a quarter turn anticlockwise",
};

std::string Colours(int components) {
    switch (components) {
        case 1:
            return "gray";
        case 3:
            return "RGB";
        case 4:
            return "CMYK";
        default:
            return std::to_string(components) + " components";
    }
}

// The two densities are compared as printed text, so values that print alike are shown once: "300
// dpi", but "300 x 150 dpi" when they differ.
std::string Density(const JpegHeader& h) {
    if (h.densityFrom.empty()) return "no density stated (72 dpi)";
    auto number = [](double v) { return PdfNumber(v); };
    const std::string x = number(h.xDpi), y = number(h.yDpi);
    return (x == y ? x : x + " x " + y) + " dpi (" + h.densityFrom + ")";
}

// Reads every row and keeps nothing.
class Discard : public JpegRowSink {
  public:
    bool Begin(int, int) override { return true; }
    void Row(int, const std::uint8_t*) override {}
};

// A picture of another format, page by page; false when it is refused.
bool CheckOtherPicture(const std::string& path, FileType type, const std::string& line) {
    // The whole list is made before anything is printed, so a file that throws halfway gets its
    // refusal and no accepted pages before it.
    try {
        const std::vector<std::string> pages = DescribePicturePages(path, type);
        for (const std::string& page : pages)
            std::printf("%saccepted: %s\n", line.c_str(), page.c_str());
        if (!pages.empty()) return true;
        std::printf("%srefused: a TIFF without pages\n", line.c_str());
    } catch (const std::exception& e) {
        std::printf("%srefused: %s\n", line.c_str(), ReasonOf(e).English().c_str());
    }
    return false;
}

// What decoding the whole JPEG finds, after its line: "; decodes cleanly"
// or "; damaged: ..." in libjpeg's words (and then `sound` is false).
std::string DecodingFinds(const std::string& path, bool& sound) {
    // Notes collected before an exception stay in the list; the exception's reason is added as the
    // last one.
    std::vector<std::string> damage;
    try {
        Discard sink;
        DecodeJpegRows(path, sink, &damage);
    } catch (const std::exception& e) {
        // The line names the file already.
        damage.push_back(ReasonOf(e).English());
    }
    if (damage.empty()) return "; decodes cleanly";
    sound = false;
    // Each note brings its own semicolon and the last is dropped: notes a and b give "; damaged:
    // a; b".
    std::string found = "; damaged:";
    for (const std::string& d : damage) found += " " + d + ";";
    found.pop_back();
    return found;
}

// A JPEG's line; false when it is refused or not sound.
bool CheckJpeg(const Options& o, const std::string& path, std::string line) {
    // The first reason found wins. Each later test looks at `why` first, and the header is read
    // only while it is empty, so its fields mean something only past the refusal below.
    JpegHeader header;
    std::string why;
    if (std::optional<Message> cannot = WhyNotReadable(path)) why = cannot->English();
    if (std::optional<Message> other = WhyNotAJpeg(path); why.empty() && other)
        why = other->English();
    if (why.empty() && !ReadJpegHeader(path, header))
        why = "not a JPEG with a baseline or progressive frame";
    const int n = header.components;
    if (why.empty() && !EmbedsComponents(n, o.convert.acceptGray))
        why = n == 1 ? "grayscale (one colour component); --accept-gray takes it"
                     : "not a supported JPEG (" + Colours(n) + ")";
    if (!why.empty()) {
        std::printf("%srefused: %s\n", line.c_str(), why.c_str());
        return false;
    }
    line += "accepted: " + std::to_string(header.width) + " x " + std::to_string(header.height) +
            ", " + Colours(n) + ", " + (header.progressive ? "progressive" : "baseline") +
            ", orientation " + std::to_string(header.orientation) + " (" +
            kOrientations[header.orientation] + "), " + Density(header);
    bool sound = true;
    if (o.decode) {
        // A full decode replaces the cheaper look at the file's end, so the two never both add a
        // note.
        line += DecodingFinds(path, sound);
    } else if (const FileHandle file = OpenForReading(path); file && JpegEndsEarly(file.get())) {
        // A file cut short is taken, but it is not sound; decoding says so
        // in libjpeg's words.
        line += "; " + DamageNote(kJpegEndsEarly).English();
        sound = false;
    }
    std::printf("%s\n", line.c_str());
    return sound;
}

}  // namespace

int CheckFiles(const Options& o, const std::vector<std::string>& files,
               const std::vector<std::string>& shown) {
    // Only ever changed to refused: a sound file after a bad one does not reset it.
    int result = kExitWritten;
    for (std::size_t k = 0; k < files.size(); ++k) {
        const std::string& path = files[k];
        const std::string line = shown[k] + ": ";
        // Without --all-formats the content is not sniffed: every file takes the JPEG path and is
        // refused there when it is something else.
        const FileType type = o.convert.allFormats ? SniffFileType(path) : FileType::Jpeg;
        const bool sound = IsOtherPictureType(type) ? CheckOtherPicture(path, type, line)
                                                    : CheckJpeg(o, path, line);
        if (!sound) result = kExitRefused;
    }
    std::fflush(stdout);
    return result;
}

}  // namespace tolvane::cli
