#include "ocr/recognizer.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#if defined(_OPENMP)
#include <omp.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "resize/bitmap.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

bool IsLanguageName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

std::vector<std::string> SplitLanguages(const std::string& languages) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = languages.find('+', start);
        out.push_back(languages.substr(start, plus - start));
        if (plus == std::string::npos) return out;
        start = plus + 1;
    }
}

// Debian names the packages after the language, with '-' for '_'.
std::string PackageFor(std::string language) {
    std::transform(language.begin(), language.end(), language.begin(), [](char c) {
        return c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return "tesseract-ocr-" + language;
}

}  // namespace

std::string OcrDataFolder() {
    std::vector<std::string> candidates;
    if (const char* prefix = std::getenv("TESSDATA_PREFIX"); prefix && *prefix) {
        candidates.push_back(prefix);
        candidates.push_back(std::string(prefix) + "/tessdata");
    }
    for (const char* folder : {"/usr/share/tesseract-ocr/5/tessdata",
                               "/usr/share/tesseract-ocr/4.00/tessdata", "/usr/share/tessdata"})
        candidates.push_back(folder);
    std::error_code ec;
    for (const std::string& folder : candidates)
        if (fs::is_directory(folder, ec)) return folder;
    return {};
}

std::vector<std::string> InstalledOcrLanguages() {
    std::vector<std::string> languages;
    const std::string folder = OcrDataFolder();
    if (folder.empty()) return languages;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const fs::path& p = entry.path();
        const std::string name = p.stem().string();
        if (p.extension() == ".traineddata" && name != "osd" && IsLanguageName(name))
            languages.push_back(name);
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::string WhyNotOcrLanguages(const std::string& languages) {
    const std::string folder = OcrDataFolder();
    if (languages.empty()) return "no language given (such as eng, or eng+deu)";
    for (const std::string& language : SplitLanguages(languages)) {
        if (!IsLanguageName(language))
            return "'" + language + "' is not a language name (such as eng, or eng+deu)";
        // Tesseract's orientation and script data reads no words.
        if (language == "osd")
            return "'osd' finds a page's orientation and script, it reads no text; name a "
                   "language (such as eng, or eng+deu)";
        std::error_code ec;
        if (folder.empty() || !fs::is_regular_file(folder + "/" + language + ".traineddata", ec))
            return "no text recognition data for '" + language + "': install the package " +
                   PackageFor(language);
    }
    return {};
}

TextRecognizer::TextRecognizer(const std::string& languages)
    : api_(std::make_unique<tesseract::TessBaseAPI>()) {
    // Pages are recognised side by side, one a thread. Tesseract's own
    // parallel loops would put several threads per page on top and spin
    // them against each other: they run on one thread each.
#if defined(_OPENMP)
    omp_set_max_active_levels(0);
#endif
    if (const std::string why = WhyNotOcrLanguages(languages); !why.empty()) throw OcrError(why);
    // Tesseract's notes go nowhere; our caller reports what matters.
    api_->SetVariable("debug_file", "/dev/null");
    if (api_->Init(OcrDataFolder().c_str(), languages.c_str(), tesseract::OEM_LSTM_ONLY) != 0)
        throw OcrError("cannot load the text recognition data for '" + languages + "'");
    api_->SetVariable("debug_file", "/dev/null");
}

TextRecognizer::~TextRecognizer() {
    api_->End();
}

namespace {

struct CancelState {
    const std::function<bool()>* cancelled;
};

bool OnCancelCheck(void* state, int) {
    const auto* s = static_cast<CancelState*>(state);
    return *s->cancelled && (*s->cancelled)();
}

}  // namespace

bool TextRecognizer::Recognize(const Bitmap& picture, int dpi, std::vector<OcrWord>& words,
                               const std::function<bool()>& cancelled) {
    words.clear();
    if (picture.Empty()) return true;
    Bitmap gray = picture;
    gray.SetFormat(PixelFormat::Gray8);
    api_->SetImage(gray.Row(0), gray.Width(), gray.Height(), 1, static_cast<int>(gray.Stride()));
    api_->SetSourceResolution(dpi);
    CancelState state{&cancelled};
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &OnCancelCheck;
    monitor.cancel_this = &state;
    const bool done = api_->Recognize(&monitor) == 0 && !(cancelled && cancelled());
    if (done) {
        std::unique_ptr<tesseract::ResultIterator> it(api_->GetIterator());
        if (it) {
            do {
                std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_WORD));
                if (!text || text[0] == '\0') continue;
                OcrWord word;
                word.text = text.get();
                if (!it->BoundingBox(tesseract::RIL_WORD, &word.left, &word.top, &word.right,
                                     &word.bottom))
                    continue;
                words.push_back(std::move(word));
            } while (it->Next(tesseract::RIL_WORD));
        }
    }
    api_->Clear();
    return done;
}

}  // namespace tolvane
