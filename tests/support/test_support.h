// Helpers shared by the tests: JPEG files made with libjpeg, a temporary
// folder, and running a program to read its output.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "messages/message.h"

namespace testing_support {

// What the program said, in English; "" for nothing said.
inline std::string English(const std::optional<tolvane::Message>& said) {
    return said ? said->English() : std::string();
}

// Pixel generator: fills `out` (components bytes) for pixel (x, y).
using PixelFn = std::function<void(int x, int y, std::uint8_t* out)>;

struct JpegSpec {
    int width = 16;
    int height = 16;
    int components = 3;  // 1 gray, 3 RGB, 4 CMYK
    int quality = 90;
    bool progressive = false;
    PixelFn pixel;  // default: a smooth gradient
    // EXIF in an APP1 segment when either is set: the orientation (1 to 8)
    // and X/YResolution in dots per inch.
    int exifOrientation = 0;
    int exifDpi = 0;
    // JFIF density in dots per inch; 0 leaves libjpeg's "no unit" 1:1.
    int jfifDpi = 0;
};

// Encodes a JPEG with libjpeg and returns its bytes.
std::vector<std::uint8_t> MakeJpeg(const JpegSpec& spec);
// `jpeg` (baseline or progressive) with its frame header claiming a frame of
// `side` x `side`: a small file that claims a huge picture.
void ClaimFrameSide(std::vector<std::uint8_t>& jpeg, int side);
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
void WriteJpeg(const std::string& path, const JpegSpec& spec);
std::vector<std::uint8_t> ReadFile(const std::string& path);
bool Exists(const std::string& path);

// A fresh folder removed with its contents by the destructor.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> List() const;

  private:
    std::string path_;
};

struct RunResult {
    int exitCode = -1;
    std::string out;  // stdout and stderr together
};
// Runs a shell command line and returns its exit code and output.
RunResult RunCommand(const std::string& commandLine);
// A shell command's end that sends `signal` ("TERM") to the command put in
// the background before it, once a run of ours is at work (its folder
// stands in `runFolders`, the temp folder's tolvane-UID) or has ended, and
// waits for it: its status is the command line's.
std::string SignalOnceAtWork(const std::string& runFolders, const std::string& signal);
std::string Quote(const std::string& s);

// A decoded image, RGB bytes.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};
// Decodes a JPEG with libjpeg (RGB output); throws on failure.
Image DecodeJpeg(const std::string& path);
// Reads a binary PPM (P6) as pdftoppm writes it.
Image ReadPpm(const std::string& path);

// Stored pixel (x, y) of a w x h file with EXIF `orientation` (1 to 8)
// shows at the returned place of the upright picture.
std::pair<int, int> UprightPlace(int orientation, int x, int y, int w, int h);

}  // namespace testing_support
