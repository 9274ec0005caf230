// What passes between the programs and their text-recognition module
// (libtolvane_ocr.so), which alone links Tesseract: the programs open it only
// when a run asks for text. Both sides are built together from this tree, so
// C++ types cross between them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tolvane {

// A recognised word and its box in the picture's pixels (top-left origin,
// right and bottom exclusive).
struct OcrWord {
    std::string text;  // UTF-8
    int left = 0, top = 0, right = 0, bottom = 0;
};

namespace ocr_module {

// One Tesseract engine with its languages loaded; use one per thread.
class Engine {
  public:
    virtual ~Engine() = default;
    // The words of an 8-bit gray picture scanned at `dpi`. False when
    // `cancelled` said so or recognition failed; `words` is then empty.
    virtual bool Recognize(const std::uint8_t* gray, int width, int height, int stride, int dpi,
                           std::vector<OcrWord>& words, const std::function<bool()>& cancelled) = 0;
};

// Finds which way the text of a page stands, from Tesseract's script and
// orientation data ("osd"); use one per thread.
class Orienter {
  public:
    virtual ~Orienter() = default;
    // The clockwise turn (0, 90, 180 or 270) that stands the text of an
    // 8-bit gray picture scanned at `dpi` upright, and how sure it is
    // (Tesseract's confidence); false when the page gave no answer.
    virtual bool Detect(const std::uint8_t* gray, int width, int height, int stride, int dpi,
                        int& turn, double& confidence) = 0;
};

// The module's entry points: an engine for `languages` with the data in
// `dataFolder`, or an orienter; or nullptr, with what Tesseract said (when
// it said anything) in `error`.
using CreateEngineFunction = Engine* (*)(const char* dataFolder, const char* languages,
                                         std::string* error);
inline constexpr char kCreateEngineSymbol[] = "tolvane_ocr_create_engine_v1";
using CreateOrienterFunction = Orienter* (*)(const char* dataFolder, std::string* error);
inline constexpr char kCreateOrienterSymbol[] = "tolvane_ocr_create_orienter_v1";

}  // namespace ocr_module
}  // namespace tolvane
