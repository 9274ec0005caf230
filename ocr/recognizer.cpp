#include "ocr/recognizer.h"

#include <filesystem>

#include "imaging/bitmap.h"
#include "ocr/module_loader.h"

namespace tolvane {

TextRecognizer::TextRecognizer(const std::string& languages) {
    if (const std::string why = WhyNotOcrLanguages(languages); !why.empty()) throw OcrError(why);
    std::string why;
    const ocr_module::CreateEngineFunction create = OcrModuleEntry(why);
    if (!create) throw OcrError(why);
    engine_.reset(create(OcrDataFolder().c_str(), languages.c_str(), &why));
    if (!engine_) throw OcrError(why);
}

TextRecognizer::~TextRecognizer() = default;

bool TextRecognizer::Recognize(const Bitmap& picture, int dpi, std::vector<OcrWord>& words,
                               const std::function<bool()>& cancelled) {
    words.clear();
    if (picture.Empty()) return true;
    Bitmap gray = picture;
    gray.SetFormat(PixelFormat::Gray8);
    return engine_->Recognize(gray.Row(0), gray.Width(), gray.Height(),
                              static_cast<int>(gray.Stride()), dpi, words, cancelled);
}

std::string WhyNoPageOrientation() {
    const std::string folder = OcrDataFolder();
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_regular_file(folder + "/osd.traineddata", ec))
        return "turning pages upright by their text needs Tesseract's orientation data: " +
               MissingOcrData("osd.traineddata", "tesseract-ocr-osd");
    std::string why;
    OcrOrienterEntry(why);
    return why;
}

PageOrienter::PageOrienter() {
    if (const std::string why = WhyNoPageOrientation(); !why.empty()) throw OcrError(why);
    std::string why;
    const ocr_module::CreateOrienterFunction create = OcrOrienterEntry(why);
    if (!create) throw OcrError(why);
    orienter_.reset(create(OcrDataFolder().c_str(), &why));
    if (!orienter_) throw OcrError(why);
}

PageOrienter::~PageOrienter() = default;

bool PageOrienter::Detect(const Bitmap& picture, int dpi, int& turn, double& confidence) {
    if (picture.Empty()) return false;
    Bitmap gray = picture;
    gray.SetFormat(PixelFormat::Gray8);
    return orienter_->Detect(gray.Row(0), gray.Width(), gray.Height(),
                             static_cast<int>(gray.Stride()), dpi, turn, confidence);
}

}  // namespace tolvane
