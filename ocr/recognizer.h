// Text recognition of a picture with Tesseract, and what the system has of
// Tesseract's language data.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tesseract {
class TessBaseAPI;
}

namespace tolvane {

class Bitmap;

class OcrError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A recognised word and its box in the picture's pixels (top-left origin,
// right and bottom exclusive).
struct OcrWord {
    std::string text;  // UTF-8
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The folder of Tesseract's language data: $TESSDATA_PREFIX, else where
// Debian's packages put it; empty when there is none.
std::string OcrDataFolder();
// The languages installed there ("deu", "eng", ...), sorted; the script
// and orientation data ("osd") is not a language.
std::vector<std::string> InstalledOcrLanguages();
// Checks "eng" or "eng+deu": empty when every language is installed (and
// is a language: not empty, not the script data "osd"), else why not, naming the language and the
// Debian package that brings it
// ("no text recognition data for 'deu': install the package tesseract-ocr-deu").
std::string WhyNotOcrLanguages(const std::string& languages);

// One Tesseract engine; use one per thread.
class TextRecognizer {
  public:
    // Throws OcrError when the languages cannot be loaded.
    explicit TextRecognizer(const std::string& languages);
    ~TextRecognizer();
    TextRecognizer(const TextRecognizer&) = delete;
    TextRecognizer& operator=(const TextRecognizer&) = delete;

    // The words of `picture` (any pixel format) scanned at `dpi`. False when
    // `cancelled` said so or recognition failed; `words` is then empty.
    bool Recognize(const Bitmap& picture, int dpi, std::vector<OcrWord>& words,
                   const std::function<bool()>& cancelled);

  private:
    std::unique_ptr<tesseract::TessBaseAPI> api_;
};

}  // namespace tolvane
