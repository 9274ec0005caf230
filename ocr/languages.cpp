#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "ocr/module_loader.h"
#include "ocr/recognizer.h"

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

std::string MissingOcrData(const std::string& file, const std::string& package) {
    const std::string folder = OcrDataFolder();
    const char* prefix = std::getenv("TESSDATA_PREFIX");
    if (folder.empty() || !prefix || !*prefix ||
        (folder != prefix && folder != std::string(prefix) + "/tessdata"))
        return "install the package " + package;
    // The user's own folder is read instead of the installed data.
    return "'" + file + "' is not in '" + folder +
           "', where TESSDATA_PREFIX points: put it there, or unset TESSDATA_PREFIX";
}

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
    if (languages.empty()) return "no language given (such as eng, or eng+deu)";
    const std::vector<std::string> list = SplitLanguages(languages);
    for (const std::string& language : list) {
        if (!IsLanguageName(language))
            return "'" + language + "' is not a language name (such as eng, or eng+deu)";
        // Tesseract's orientation and script data reads no words.
        if (language == "osd")
            return "'osd' finds a page's orientation and script, it reads no text; name a "
                   "language (such as eng, or eng+deu)";
    }
    if (const std::string why = WhyNoOcrModule(); !why.empty()) return why;
    const std::string folder = OcrDataFolder();
    for (const std::string& language : list) {
        std::error_code ec;
        if (folder.empty() || !fs::is_regular_file(folder + "/" + language + ".traineddata", ec))
            return "no text recognition data for '" + language +
                   "': " + MissingOcrData(language + ".traineddata", PackageFor(language));
    }
    return {};
}

}  // namespace tolvane
