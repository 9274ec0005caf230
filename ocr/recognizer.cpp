/*
 * Joins callers that hold a Bitmap to the engine or orienter made by the loaded module. Each
 * constructor checks data and module first, so that a failure becomes an OcrError with its reason,
 * then keeps what the module's factory returns. Recognition and detection hand that object the raw
 * rows of a gray copy.
 */
#include "ocr/recognizer.h"

#include <algorithm>

#include "imaging/bitmap.h"
#include "messages/message_ids.h"
#include "ocr/module_loader.h"

namespace tolvane {
namespace {

// Why Tesseract could not load `languages` from `dataFolder`: which files in
// which folder, and what it said (it may throw past its own checks on a
// damaged file).
Message DataFault(const std::string& dataFolder, const std::string& languages,
                  const std::string& detail) {
    std::string files;
    // For "eng+deu", of length 7, the parts start at 0 and 4; then `at` becomes 8 and the loop
    // ends, giving "eng.traineddata, deu.traineddata".
    for (std::size_t at = 0; at <= languages.size();) {
        const std::size_t plus = std::min(languages.find('+', at), languages.size());
        files += (files.empty() ? "" : ", ") + languages.substr(at, plus - at) + ".traineddata";
        at = plus + 1;
    }
    // The factory leaves no detail when Tesseract refuses the data without throwing.
    if (detail.empty()) return Say(MessageId::TessdataUnreadable, Name(files), Name(dataFolder));
    return Say(MessageId::TessdataUnreadableBecause, Name(files), Name(dataFolder), Reason(detail));
}

}  // namespace

TextRecognizer::TextRecognizer(const std::string& languages) {
    if (std::optional<Message> why = WhyNotOcrLanguages(languages)) throw OcrError(*why);
    std::optional<Message> why;
    const ocr_module::CreateEngineFunction create = OcrModuleEntry(why);
    // The loader gives nullptr only together with a reason, so `why` can be read here.
    if (!create) throw OcrError(*why);
    std::string detail;
    // The engine is owned from here on. Its code lives in the module, which the loader never
    // closes, so it can be destroyed at any later time.
    engine_.reset(create(OcrDataFolder().c_str(), languages.c_str(), &detail));
    if (!engine_) throw OcrError(DataFault(OcrDataFolder(), languages, detail));
}

TextRecognizer::~TextRecognizer() = default;

bool TextRecognizer::Recognize(const Bitmap& picture, int dpi, std::vector<OcrWord>& words,
                               const std::function<bool()>& cancelled) {
    words.clear();
    // An empty picture is a success without words, whereas PageOrienter::Detect answers false for
    // one, leaving `turn` and `confidence` untouched.
    if (picture.Empty()) return true;
    Bitmap gray = picture;
    gray.SetFormat(PixelFormat::Gray8);
    return engine_->Recognize(gray.Row(0), gray.Width(), gray.Height(),
                              static_cast<int>(gray.Stride()), dpi, words, cancelled);
}

std::optional<Message> WhyNoPageOrientation() {
    if (!HasOcrData("osd.traineddata"))
        return Say(MessageId::OrientationDataMissing,
                   Said(MissingOcrData("osd.traineddata", "tesseract-ocr-osd")));
    std::optional<Message> why;
    // Only the reason is wanted; the entry itself is fetched again by PageOrienter.
    OcrOrienterEntry(why);
    return why;
}

PageOrienter::PageOrienter() {
    if (std::optional<Message> why = WhyNoPageOrientation()) throw OcrError(*why);
    std::optional<Message> why;
    const ocr_module::CreateOrienterFunction create = OcrOrienterEntry(why);
    if (!create) throw OcrError(*why);
    std::string detail;
    orienter_.reset(create(OcrDataFolder().c_str(), &detail));
    if (!orienter_) throw OcrError(DataFault(OcrDataFolder(), "osd", detail));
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
