// Text recognition of a picture, and what the system has of it: Tesseract's
// language data, and our module that runs Tesseract (libtolvane_ocr.so, from
// the package tolvane-ocr), opened only when text is asked for.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "messages/message_error.h"
#include "ocr/module.h"

namespace tolvane {

class Bitmap;

class OcrError : public MessageError {
  public:
    using MessageError::MessageError;
};

// The folder of Tesseract's language data: $TESSDATA_PREFIX, else where
// Debian's packages put it; empty when there is none.
std::string OcrDataFolder();
// The languages installed there ("deu", "eng", ...), sorted; the script
// and orientation data ("osd") is not a language.
std::vector<std::string> InstalledOcrLanguages();
// None when the text-recognition module and Tesseract can be loaded (this
// loads them); else why not, naming the package to install.
std::optional<Message> WhyNoOcrModule();
// Checks "eng" or "eng+deu": none when text can be recognised in every
// language (each is a language: not empty, not the script data "osd"; the
// module loads; its data is installed), else why not, naming the language
// and the Debian package that brings it ("no text recognition data for
// 'deu': install the package tesseract-ocr-deu").
std::optional<Message> WhyNotOcrLanguages(const std::string& languages);
// What to do about Tesseract data `file` ("deu.traineddata") missing from
// OcrDataFolder(): "install the package <package>", or where
// TESSDATA_PREFIX points elsewhere, to put it there or unset it.
Message MissingOcrData(const std::string& file, const std::string& package);
// Whether Tesseract data `file` ("deu.traineddata") is in OcrDataFolder().
bool HasOcrData(const std::string& file);

// Why a run that reads text in `languages` (none: reads none) and, with
// `orient`, turns pages by their text cannot: every package it needs that
// is not installed named at once ("needs the packages tolvane-ocr,
// tesseract-ocr-osd: install them"); else as WhyNotOcrLanguages and
// WhyNoPageOrientation say. None when it can.
std::optional<Message> WhyNotTextWork(const std::string& languages, bool orient);

// None when pages can be stood upright by their text (the module loads and
// Tesseract's script and orientation data is installed); else why not,
// naming the package to install.
std::optional<Message> WhyNoPageOrientation();

// Finds which way a page's text stands; use one per thread.
class PageOrienter {
  public:
    // Throws OcrError when the module or the data cannot be loaded.
    PageOrienter();
    ~PageOrienter();
    PageOrienter(const PageOrienter&) = delete;
    PageOrienter& operator=(const PageOrienter&) = delete;
    // The clockwise turn that stands `picture`'s text upright, and how sure
    // it is; false when the page gave no answer.
    bool Detect(const Bitmap& picture, int dpi, int& turn, double& confidence);

  private:
    std::unique_ptr<ocr_module::Orienter> orienter_;
};

// One Tesseract engine; use one per thread.
class TextRecognizer {
  public:
    // Throws OcrError when the module or the languages cannot be loaded.
    explicit TextRecognizer(const std::string& languages);
    ~TextRecognizer();
    TextRecognizer(const TextRecognizer&) = delete;
    TextRecognizer& operator=(const TextRecognizer&) = delete;

    // The words of `picture` (any pixel format) scanned at `dpi`. False when
    // `cancelled` said so or recognition failed; `words` is then empty.
    bool Recognize(const Bitmap& picture, int dpi, std::vector<OcrWord>& words,
                   const std::function<bool()>& cancelled);

  private:
    std::unique_ptr<ocr_module::Engine> engine_;
};

}  // namespace tolvane
