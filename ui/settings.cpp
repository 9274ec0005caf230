/*
 * Carries the settings between the settings file, the structs the window works with and the
 * engine's options. Load and LoadWindowMemory read numbers and switches through the Setting
 * helpers, which put a fallback in place of anything malformed or out of range, and the save
 * functions write the same keys back. The keys are plain strings repeated on both sides, under the
 * groups "Pages" and "Window", and have to agree. ToOptions then converts units and numbered
 * choices into what a run takes, and Summary puts the active ones into words.
 */
#include "ui/settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ocr/recognizer.h"
#include "ui/size_fields.h"

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so a margin of 10 mm becomes about 28.35 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// The comparison is exact, case included, so a name edited to other casing counts as unknown and
// Load clears it.
bool KnownPageSize(const QString& name) {
    for (const char* known : tolvane::kPageSizeNames)
        if (name == known) return true;
    return false;
}

}  // namespace

bool SettingBool(const QSettings& s, const QString& key, bool fallback) {
    const QVariant v = s.value(key);
    // A value set in this process can come back as a real bool, while one read from the file
    // arrives as text. Text counts only as "true" or "false", in any case and with spaces around
    // it; "1" or "yes" gives the fallback.
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString text = v.toString().trimmed().toLower();
    return text == "true" ? true : text == "false" ? false : fallback;
}

// A missing key reads as empty text, which fails to parse and gives the fallback, as does "12.5".
// The fallback itself is not held to the range, so a caller can pass -1 to learn that nothing
// valid was kept.
int SettingInt(const QSettings& s, const QString& key, int low, int high, int fallback) {
    bool ok = false;
    const qlonglong v = s.value(key).toString().trimmed().toLongLong(&ok);
    return ok && v >= low && v <= high ? static_cast<int>(v) : fallback;
}

double SettingNumber(const QSettings& s, const QString& key, double low, double high,
                     double fallback) {
    bool ok = false;
    const double v = s.value(key).toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(v) && v >= low && v <= high ? v : fallback;
}

// Each call makes a new object that the caller owns; QSettings can be neither copied nor moved,
// hence the pointer.
std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>("Tolvane", "Tolvane");
}

WindowMemory LoadWindowMemory(QSettings& s) {
    WindowMemory m;
    s.beginGroup("Window");
    // -1 lies outside the accepted range and is also what WindowMemory starts with, so a bad entry
    // looks the same as none.
    m.sizeMode = SettingInt(s, "sizeMode", 0, 1, -1);
    // A field takes only a whole number that a run accepts in it.
    const char* keys[] = {"width", "height", "quality"};
    // The keys, kFieldBounds and m.fields share one order: width, height, quality. Each field is
    // judged alone, so one bad entry leaves the other two in place.
    for (int i = 0; i < 3; ++i) {
        const FieldBounds& b = kFieldBounds[i];
        if (const int v = SettingInt(s, keys[i], b.runLow, b.runHigh, -1); v >= 0)
            m.fields[i] = QString::number(v);
    }
    m.folder = s.value("folder").toString();
    m.lastOutput = s.value("lastOutput").toString();
    s.endGroup();
    return m;
}

void SaveWindowMemory(QSettings& s, const WindowMemory* m) {
    // Removing the whole group first means that null leaves nothing behind. It has to come before
    // beginGroup, since the name is taken relative to the current group.
    s.remove("Window");
    if (!m) return;
    s.beginGroup("Window");
    s.setValue("sizeMode", m->sizeMode);
    s.setValue("width", m->fields[0]);
    s.setValue("height", m->fields[1]);
    s.setValue("quality", m->fields[2]);
    s.setValue("folder", m->folder);
    s.setValue("lastOutput", m->lastOutput);
    s.endGroup();
}

QString PageSettings::Summary() const {
    // The texts reach translate through a variable, where the translation tools cannot see them;
    // QT_TRANSLATE_NOOP marks each one for them.
    const auto say = [](const char* text) {
        return QCoreApplication::translate("PageSettings", text);
    };
    QStringList on;
    if (!pageSize.isEmpty()) on << pageSize;
    if (autoRotate) on << say(QT_TRANSLATE_NOOP("PageSettings", "upright as the camera recorded"));
    if (keepProportions) on << say(QT_TRANSLATE_NOOP("PageSettings", "proportions kept"));
    if (maxDpi > 0) on << say(QT_TRANSLATE_NOOP("PageSettings", "at most %1 dpi")).arg(maxDpi);
    if (maxSizeMb > 0)
        on << say(QT_TRANSLATE_NOOP("PageSettings", "under %1 MB"))
                  .arg(QLocale().toString(maxSizeMb));
    // Indexed by scan. Entry 0 is null because "off" has no words, and the range test below keeps
    // it from being used.
    const char* const scans[] = {nullptr, QT_TRANSLATE_NOOP("PageSettings", "black and white"),
                                 QT_TRANSLATE_NOOP("PageSettings", "gray"),
                                 QT_TRANSLATE_NOOP("PageSettings", "each page decided")};
    if (scan > 0 && scan < 4) on << say(scans[scan]);
    // With scan at 1 and scanPhotos false, an A4 setting reads "A4 · black and white · photos left
    // alone". Under 3 each page is decided anyway, so the remark is dropped.
    if ((scan == 1 || scan == 2) && !scanPhotos)
        on << say(QT_TRANSLATE_NOOP("PageSettings", "photos left alone"));
    if (autoOrient) on << say(QT_TRANSLATE_NOOP("PageSettings", "upright by their text"));
    if (deskew) on << say(QT_TRANSLATE_NOOP("PageSettings", "straightened"));
    if (!ocrLanguage.isEmpty())
        on << say(QT_TRANSLATE_NOOP("PageSettings", "text: %1")).arg(ocrLanguage);
    if (pdfa > 0) on << (pdfa == 1 ? "PDF/A-1b" : "PDF/A-2b");
    if (allFormats) on << say(QT_TRANSLATE_NOOP("PageSettings", "every format"));
    if (acceptGray) on << say(QT_TRANSLATE_NOOP("PageSettings", "gray JPEGs"));
    if (keepIcc) on << say(QT_TRANSLATE_NOOP("PageSettings", "colour profiles"));
    if (bookmarks) on << say(QT_TRANSLATE_NOOP("PageSettings", "bookmarks"));
    if (skipUnusable) on << say(QT_TRANSLATE_NOOP("PageSettings", "unusable left out"));
    if (verify) on << say(QT_TRANSLATE_NOOP("PageSettings", "checked"));
    return on.join(QString::fromUtf8(" \u00b7 "));
}

tolvane::ConvertOptions PageSettings::ToOptions() const {
    tolvane::ConvertOptions o;
    o.autoRotate = autoRotate;
    o.acceptGray = acceptGray;
    o.bookmarks = bookmarks;
    o.ocrLanguages = ocrLanguage.toStdString();
    o.verify = verify;
    o.keepProportions = keepProportions;
    o.maxDpi = maxDpi;
    // Megabytes are decimal here: 1.5 becomes 1,500,000 bytes, and 0 stays 0 for no limit.
    // Rounding keeps a product just under a whole number from losing a byte.
    o.maxBytes = static_cast<std::uint64_t>(std::llround(maxSizeMb * 1e6));
    o.allFormats = allFormats;
    o.keepIcc = keepIcc;
    o.skipUnusable = skipUnusable;
    o.pdfa = pdfa;
    constexpr tolvane::ScanMode kScanModes[] = {tolvane::ScanMode::Off,
                                                tolvane::ScanMode::BlackAndWhite,
                                                tolvane::ScanMode::Gray, tolvane::ScanMode::Decide};
    // The table follows the numbers of scan. Clamping keeps the index inside it even for a value
    // that did not come through Load.
    o.scan = kScanModes[std::clamp(scan, 0, 3)];
    // The sense is reversed. Load never sets scanPhotos, so freshly loaded settings leave photos
    // alone.
    o.keepPhotos = !scanPhotos;
    o.autoOrient = autoOrient;
    o.deskew = deskew;
    // The margin applies with or without a paper size; the orientation is passed on only together
    // with one.
    o.page.margin = marginMm * kPointsPerMm;
    if (!pageSize.isEmpty()) {
        std::string error;
        if (const auto size = tolvane::ParsePageSize(pageSize.toStdString(), error)) {
            o.page.width = size->first;
            o.page.height = size->second;
            o.page.orientation = orientation;
        }
    }
    return o;
}

void PageSettings::Load(QSettings& s) {
    // Fallbacks come from a fresh object and not from the current fields, so a missing or damaged
    // entry returns to its default.
    const PageSettings defaults;
    s.beginGroup("Pages");
    autoRotate = SettingBool(s, "autoRotate", defaults.autoRotate);
    acceptGray = SettingBool(s, "acceptGray", defaults.acceptGray);
    pageSize = s.value("pageSize").toString();
    if (!KnownPageSize(pageSize)) pageSize.clear();
    // These numbers are the enum's values as Save writes them, and the dialog's list uses the same
    // order.
    const int o = SettingInt(s, "orientation", 0, 2, 0);
    orientation = o == 1   ? tolvane::PageOrientation::Portrait
                  : o == 2 ? tolvane::PageOrientation::Landscape
                           : tolvane::PageOrientation::Auto;
    marginMm = SettingNumber(s, "marginMm", 0.0, kMaxMarginMm, defaults.marginMm);
    bookmarks = SettingBool(s, "bookmarks", defaults.bookmarks);
    // A language that is no longer installed is dropped.
    ocrLanguage = s.value("ocrLanguage").toString();
    if (!ocrLanguage.isEmpty() && tolvane::WhyNotOcrLanguages(ocrLanguage.toStdString()))
        ocrLanguage.clear();
    verify = SettingBool(s, "verify", defaults.verify);
    keepProportions = SettingBool(s, "keepProportions", defaults.keepProportions);
    maxDpi = SettingInt(s, "maxDpi", 0, kMaxDpiSetting, defaults.maxDpi);
    maxSizeMb = SettingNumber(s, "maxSizeMb", 0.0, kMaxSizeSettingMb, defaults.maxSizeMb);
    naturalOrder = SettingBool(s, "naturalOrder", defaults.naturalOrder);
    allFormats = SettingBool(s, "allFormats", defaults.allFormats);
    keepIcc = SettingBool(s, "keepIcc", defaults.keepIcc);
    skipUnusable = SettingBool(s, "skipUnusable", defaults.skipUnusable);
    pdfa = SettingInt(s, "pdfa", 0, 2, defaults.pdfa);
    scan = SettingInt(s, "scan", 0, 3, defaults.scan);
    autoOrient = SettingBool(s, "autoOrient", defaults.autoOrient);
    deskew = SettingBool(s, "deskew", defaults.deskew);
    remember = SettingBool(s, "remember", defaults.remember);
    s.endGroup();
}

// A new setting needs its line here and in Load under the same key, or it is lost when the program
// closes.
void PageSettings::Save(QSettings& s) const {
    s.beginGroup("Pages");
    s.setValue("autoRotate", autoRotate);
    s.setValue("acceptGray", acceptGray);
    s.setValue("pageSize", pageSize);
    s.setValue("orientation", static_cast<int>(orientation));
    s.setValue("marginMm", marginMm);
    s.setValue("bookmarks", bookmarks);
    s.setValue("ocrLanguage", ocrLanguage);
    s.setValue("verify", verify);
    s.setValue("keepProportions", keepProportions);
    s.setValue("maxDpi", maxDpi);
    s.setValue("maxSizeMb", maxSizeMb);
    s.setValue("naturalOrder", naturalOrder);
    s.setValue("allFormats", allFormats);
    s.setValue("keepIcc", keepIcc);
    s.setValue("skipUnusable", skipUnusable);
    s.setValue("pdfa", pdfa);
    s.setValue("scan", scan);
    s.setValue("autoOrient", autoOrient);
    s.setValue("deskew", deskew);
    s.setValue("remember", remember);
    s.endGroup();
}
