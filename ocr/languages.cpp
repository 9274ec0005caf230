/*
 * Decides whether text can be read in the languages asked for, and words the reason when it
 * cannot. One search finds Tesseract's data folder, files are looked up in that folder alone, and
 * the loader tells whether the module opens. WhyNotOcrLanguages stops at the first fault, while
 * WhyNotTextWork first gathers missing packages so that one message can name them together. The
 * environment and the disk are read anew on each call; the module's outcome is kept by the loader
 * for the whole process.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "messages/message_ids.h"
#include "ocr/module_loader.h"
#include "ocr/recognizer.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// Names end up in file and package names, so '/', '.' and '+' are refused: "chi_sim" passes,
// "script/Latin" does not.
bool IsLanguageName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// Empty parts are kept for IsLanguageName to refuse: "eng+" gives "eng" and "", and "" gives one
// empty name.
std::vector<std::string> SplitLanguages(const std::string& languages) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = languages.find('+', start);
        // Without a further '+', npos - start still exceeds what is left, so substr runs to the
        // end.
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

Message MissingOcrData(const std::string& file, const std::string& package) {
    const std::string folder = OcrDataFolder();
    const char* prefix = std::getenv("TESSDATA_PREFIX");
    // Installing a package helps only where its folder is the one read. With the prefix /data and
    // /data/tessdata found, the message names that folder; if the search fell through to
    // /usr/share, it names the package.
    if (folder.empty() || !prefix || !*prefix ||
        (folder != prefix && folder != std::string(prefix) + "/tessdata"))
        return Say(MessageId::InstallThePackage, Name(package));
    // The user's own folder is read instead of the installed data.
    return Say(MessageId::NotInTessdataPrefix, Name(file), Name(folder));
}

bool HasOcrData(const std::string& file) {
    const std::string folder = OcrDataFolder();
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder + "/" + file, ec);
}

std::string OcrDataFolder() {
    std::vector<std::string> candidates;
    if (const char* prefix = std::getenv("TESSDATA_PREFIX"); prefix && *prefix) {
        candidates.push_back(prefix);
        candidates.push_back(std::string(prefix) + "/tessdata");
    }
    // The first folder that exists wins, even if it lacks the wanted file: data is not gathered
    // from several folders.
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

std::optional<Message> WhyNotTextWork(const std::string& languages, bool orient) {
    // Bad names go first, before package names are made from them. WhyNotOcrLanguages applies the
    // same tests, so it has a reason to return here.
    if (!languages.empty())
        for (const std::string& language : SplitLanguages(languages))
            if (!IsLanguageName(language) || language == "osd")
                return WhyNotOcrLanguages(languages);
    // What is missing because a package is not installed, all of it.
    std::vector<std::string> packages;
    const std::optional<Message> module = WhyNoOcrModule();
    // A module that is present but does not load is left to the checks below, which give the
    // loader's own reason.
    if (module && module->id == MessageId::OcrNotInstalled) packages.push_back(ModulePackage());
    const char* prefix = std::getenv("TESSDATA_PREFIX");
    const bool ownFolder = prefix && *prefix;  // said where it points, below
    auto missing = [&](const std::string& file) { return !ownFolder && !HasOcrData(file); };
    if (orient && missing("osd.traineddata")) packages.push_back("tesseract-ocr-osd");
    if (!languages.empty())
        for (const std::string& language : SplitLanguages(languages))
            if (missing(language + ".traineddata")) packages.push_back(PackageFor(language));
    // A single missing package is left to the checks below, whose messages also say what it is
    // needed for. With nothing installed and no prefix set, "deu" gives the list "tolvane-ocr,
    // tesseract-ocr-deu" and the same names with a space between for the command.
    if (packages.size() > 1) {
        std::string list = packages.front(), command = packages.front();
        for (std::size_t k = 1; k < packages.size(); ++k) {
            list += ", " + packages[k];
            command += " " + packages[k];
        }
        return Say(MessageId::PackagesMissing, Name(list), Name(command));
    }
    if (!languages.empty())
        if (std::optional<Message> why = WhyNotOcrLanguages(languages)) return why;
    // With neither languages nor orient nothing is needed, so the answer is none even without the
    // module.
    if (orient) return WhyNoPageOrientation();
    return std::nullopt;
}

std::optional<Message> WhyNotOcrLanguages(const std::string& languages) {
    if (languages.empty()) return Say(MessageId::NoLanguageGiven);
    const std::vector<std::string> list = SplitLanguages(languages);
    for (const std::string& language : list) {
        if (!IsLanguageName(language)) return Say(MessageId::NotALanguageName, Name(language));
        // Tesseract's orientation and script data reads no words.
        if (language == "osd") return Say(MessageId::OsdIsNoLanguage);
    }
    // Names are checked before this, so a mistyped one is reported without opening the module.
    if (std::optional<Message> why = WhyNoOcrModule()) return why;
    for (const std::string& language : list) {
        if (!HasOcrData(language + ".traineddata"))
            return Say(MessageId::NoOcrData, Name(language),
                       Said(MissingOcrData(language + ".traineddata", PackageFor(language))));
    }
    return {};
}

}  // namespace tolvane
