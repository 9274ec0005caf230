// The text-recognition module: Tesseract behind the module's one entry point.
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#if defined(_OPENMP)
#include <omp.h>
#endif

#include <algorithm>
#include <memory>

#include "ocr/module.h"

namespace tolvane {
namespace {

struct CancelState {
    const std::function<bool()>* cancelled;
};

bool OnCancelCheck(void* state, int) {
    const auto* s = static_cast<CancelState*>(state);
    return *s->cancelled && (*s->cancelled)();
}

class TesseractEngine : public ocr_module::Engine {
  public:
    // Throws nothing: `ok()` says whether the languages loaded.
    TesseractEngine(const char* dataFolder, const char* languages) {
        // Pages are recognised side by side, one a thread. Tesseract's own
        // parallel loops would put several threads per page on top and spin
        // them against each other: they run on one thread each.
#if defined(_OPENMP)
        omp_set_max_active_levels(0);
#endif
        // Tesseract's notes go nowhere; our caller reports what matters.
        api_.SetVariable("debug_file", "/dev/null");
        ok_ = api_.Init(dataFolder, languages, tesseract::OEM_LSTM_ONLY) == 0;
        api_.SetVariable("debug_file", "/dev/null");
        // A page's layout found as Tesseract's own program finds it (columns,
        // blocks beside pictures), not the whole page taken as one block of
        // text, the library's default: that runs words of a page with a
        // photo or columns together and breaks others apart.
        api_.SetPageSegMode(tesseract::PSM_AUTO);
    }
    ~TesseractEngine() override {
        api_.End();
    }
    bool ok() const {
        return ok_;
    }

    bool Recognize(const std::uint8_t* gray, int width, int height, int stride, int dpi,
                   std::vector<OcrWord>& words, const std::function<bool()>& cancelled) override {
        words.clear();
        api_.SetImage(gray, width, height, 1, stride);
        api_.SetSourceResolution(dpi);
        CancelState state{&cancelled};
        tesseract::ETEXT_DESC monitor;
        monitor.cancel = &OnCancelCheck;
        monitor.cancel_this = &state;
        const bool done = api_.Recognize(&monitor) == 0 && !(cancelled && cancelled());
        if (done) {
            std::unique_ptr<tesseract::ResultIterator> it(api_.GetIterator());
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
        api_.Clear();
        return done;
    }

  private:
    tesseract::TessBaseAPI api_;
    bool ok_ = false;
};

class TesseractOrienter : public ocr_module::Orienter {
  public:
    explicit TesseractOrienter(const char* dataFolder) {
#if defined(_OPENMP)
        omp_set_max_active_levels(0);
#endif
        api_.SetVariable("debug_file", "/dev/null");
        ok_ = api_.Init(dataFolder, "osd", tesseract::OEM_TESSERACT_ONLY) == 0;
        api_.SetVariable("debug_file", "/dev/null");
        api_.SetPageSegMode(tesseract::PSM_OSD_ONLY);
    }
    ~TesseractOrienter() override {
        api_.End();
    }
    bool ok() const {
        return ok_;
    }

    bool Detect(const std::uint8_t* gray, int width, int height, int stride, int dpi, int& turn,
                double& confidence) override {
        api_.SetImage(gray, width, height, 1, stride);
        api_.SetSourceResolution(dpi);
        int degrees = 0;
        float sure = 0, scriptSure = 0;
        const char* script = nullptr;
        const bool found = api_.DetectOrientationScript(&degrees, &sure, &script, &scriptSure);
        api_.Clear();
        if (!found) return false;
        // Tesseract says how far the text stands turned counter-clockwise.
        turn = (360 - degrees % 360) % 360;
        confidence = sure;
        return true;
    }

  private:
    tesseract::TessBaseAPI api_;
    bool ok_ = false;
};

}  // namespace
}  // namespace tolvane

extern "C" __attribute__((visibility("default"))) tolvane::ocr_module::Orienter*
tolvane_ocr_create_orienter_v1(const char* dataFolder, std::string* error) {
    try {
        auto orienter = std::make_unique<tolvane::TesseractOrienter>(dataFolder);
        if (orienter->ok()) return orienter.release();
        if (error) error->clear();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return nullptr;
}

extern "C" __attribute__((visibility("default"))) tolvane::ocr_module::Engine*
tolvane_ocr_create_engine_v1(const char* dataFolder, const char* languages, std::string* error) {
    try {
        auto engine = std::make_unique<tolvane::TesseractEngine>(dataFolder, languages);
        if (engine->ok()) return engine.release();
        if (error) error->clear();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return nullptr;
}
