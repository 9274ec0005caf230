#include "ocr/recognizer.h"

#include "ocr/module_loader.h"
#include "resize/bitmap.h"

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

}  // namespace tolvane
