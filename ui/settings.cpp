#include "ui/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>
#include <cmath>

#include "ocr/recognizer.h"
#include "ui/size_fields.h"

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kMaxMarginMm = 50;  // leaves room on an A5 page

void Name(QWidget* w, const char* name, const QString& accessible) {
    w->setObjectName(name);
    w->setAccessibleName(accessible);
}

bool KnownPageSize(const QString& name) {
    for (const char* known : tolvane::kPageSizeNames)
        if (name == known) return true;
    return false;
}

}  // namespace

bool SettingBool(const QSettings& s, const QString& key, bool fallback) {
    const QVariant v = s.value(key);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString text = v.toString().trimmed().toLower();
    return text == "true" ? true : text == "false" ? false : fallback;
}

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

std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>("Tolvane", "Tolvane");
}

WindowMemory LoadWindowMemory(QSettings& s) {
    WindowMemory m;
    s.beginGroup("Window");
    m.sizeMode = SettingInt(s, "sizeMode", 0, 1, -1);
    // A field takes only a whole number that a run accepts in it.
    const char* keys[] = {"width", "height", "quality"};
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

tolvane::ConvertOptions PageSettings::ToOptions() const {
    tolvane::ConvertOptions o;
    o.autoRotate = autoRotate;
    o.acceptGray = acceptGray;
    o.bookmarks = bookmarks;
    o.ocrLanguages = ocrLanguage.toStdString();
    o.verify = verify;
    o.keepProportions = keepProportions;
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
    const PageSettings defaults;
    s.beginGroup("Pages");
    autoRotate = SettingBool(s, "autoRotate", defaults.autoRotate);
    acceptGray = SettingBool(s, "acceptGray", defaults.acceptGray);
    pageSize = s.value("pageSize").toString();
    if (!KnownPageSize(pageSize)) pageSize.clear();
    const int o = SettingInt(s, "orientation", 0, 2, 0);
    orientation = o == 1   ? tolvane::PageOrientation::Portrait
                  : o == 2 ? tolvane::PageOrientation::Landscape
                           : tolvane::PageOrientation::Auto;
    marginMm = SettingNumber(s, "marginMm", 0.0, kMaxMarginMm, defaults.marginMm);
    bookmarks = SettingBool(s, "bookmarks", defaults.bookmarks);
    // A language that is no longer installed is dropped.
    ocrLanguage = s.value("ocrLanguage").toString();
    if (!ocrLanguage.isEmpty() && !tolvane::WhyNotOcrLanguages(ocrLanguage.toStdString()).empty())
        ocrLanguage.clear();
    verify = SettingBool(s, "verify", defaults.verify);
    keepProportions = SettingBool(s, "keepProportions", defaults.keepProportions);
    naturalOrder = SettingBool(s, "naturalOrder", defaults.naturalOrder);
    remember = SettingBool(s, "remember", defaults.remember);
    s.endGroup();
}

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
    s.setValue("naturalOrder", naturalOrder);
    s.setValue("remember", remember);
    s.endGroup();
}

TSettingsDialog::TSettingsDialog(const PageSettings& settings, QWidget* parent) : QDialog(parent) {
    setObjectName("SettingsDialog");
    setWindowTitle("Page settings");
    auto* form = new QFormLayout;

    CheckAutoRotate = new QCheckBox("Turn photos upright as the camera recorded");
    Name(CheckAutoRotate, "CheckAutoRotate", "Turn photos upright");
    CheckAutoRotate->setToolTip(
        "Reads the camera's orientation; in Original size the page turns, the picture's bytes "
        "stay unchanged");
    CheckAcceptGray = new QCheckBox("Accept grayscale JPEGs");
    Name(CheckAcceptGray, "CheckAcceptGray", "Accept grayscale JPEGs");
    CheckAcceptGray->setToolTip("In Original size, grayscale scans go in unchanged as gray pages");

    ComboPageSize = new QComboBox;
    Name(ComboPageSize, "ComboPageSize", "Page size");
    ComboPageSize->setAccessibleDescription(
        "Page size: the picture's own size, or a paper size the picture is fitted to");
    ComboPageSize->addItem("The picture's size", QString());
    for (const char* name : tolvane::kPageSizeNames) ComboPageSize->addItem(name, QString(name));
    ComboOrientation = new QComboBox;
    Name(ComboOrientation, "ComboOrientation", "Page orientation");
    ComboOrientation->setAccessibleDescription(
        "Page orientation on a paper size: as the picture is, portrait, or landscape");
    ComboOrientation->addItems({"As the picture", "Portrait", "Landscape"});
    SpinMargin = new QDoubleSpinBox;
    Name(SpinMargin, "SpinMargin", "Margin");
    SpinMargin->setRange(0, kMaxMarginMm);
    SpinMargin->setDecimals(1);
    SpinMargin->setSuffix(" mm");
    CheckBookmarks = new QCheckBox("A bookmark for every page, named after its file");
    Name(CheckBookmarks, "CheckBookmarks", "Bookmarks");
    ComboOcr = new QComboBox;
    Name(ComboOcr, "ComboOcr", "Text recognition");
    ComboOcr->setAccessibleDescription(
        "Text recognition: off, or the language whose words are laid invisibly over each page "
        "so the PDF can be searched");
    LabelOcrHint = new QLabel;
    Name(LabelOcrHint, "LabelOcrHint", "What searchable text needs");
    LabelOcrHint->setWordWrap(true);
    ComboOcr->setToolTip(
        "Recognises the words on every page and lays them invisibly over the picture; more "
        "languages come with the tesseract-ocr-* packages");
    CheckVerify = new QCheckBox("Check the new PDF before it replaces anything");
    Name(CheckVerify, "CheckVerify", "Check the new PDF");
    CheckVerify->setToolTip(
        "Reads every picture back from the new PDF and compares it with its file");
    CheckKeepProportions = new QCheckBox("Keep each picture's proportions");
    Name(CheckKeepProportions, "CheckKeepProportions", "Keep each picture's proportions");
    CheckKeepProportions->setToolTip(
        "In Same size, each picture is resampled to the largest size inside Width and Height "
        "that does not distort it, and centred on a page of that size with white around it");
    CheckNaturalOrder = new QCheckBox("Sort names as a file manager does");
    Name(CheckNaturalOrder, "CheckNaturalOrder", "Sort names as a file manager does");
    CheckNaturalOrder->setToolTip(
        "photo2 before photo10: the file list, Add all and the Name and Path sorts count the "
        "numbers in names");
    CheckRemember = new QCheckBox("Also remember the size mode, the fields and the folders");
    Name(CheckRemember, "CheckRemember", "Remember the window's settings");

    form->addRow(CheckAutoRotate);
    form->addRow(CheckAcceptGray);
    form->addRow("Page size:", ComboPageSize);
    form->addRow("Orientation:", ComboOrientation);
    form->addRow("Margin:", SpinMargin);
    form->addRow(CheckBookmarks);
    form->addRow(CheckKeepProportions);
    form->addRow(CheckNaturalOrder);
    form->addRow("Searchable text:", ComboOcr);
    form->addRow(LabelOcrHint);
    form->addRow(CheckVerify);
    form->addRow(CheckRemember);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("SettingsButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    CheckAutoRotate->setChecked(settings.autoRotate);
    CheckAcceptGray->setChecked(settings.acceptGray);
    ComboPageSize->setCurrentIndex(std::max(0, ComboPageSize->findData(settings.pageSize)));
    ComboOrientation->setCurrentIndex(static_cast<int>(settings.orientation));
    SpinMargin->setValue(settings.marginMm);
    CheckBookmarks->setChecked(settings.bookmarks);
    ComboOcr->addItem("Off", QString());
    if (!settings.ocrLanguage.isEmpty())
        ComboOcr->addItem(settings.ocrLanguage, settings.ocrLanguage);
    ComboOcr->setCurrentIndex(ComboOcr->count() - 1);
    ListOcrLanguages();
    CheckKeepProportions->setChecked(settings.keepProportions);
    CheckNaturalOrder->setChecked(settings.naturalOrder);
    CheckVerify->setChecked(settings.verify);
    CheckRemember->setChecked(settings.remember);
    connect(ComboPageSize, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabled(); });
    UpdateEnabled();
}

void TSettingsDialog::ListOcrLanguages() {
    const QString chosen = ComboOcr->currentData().toString();
    QStringList languages;
    for (const std::string& language : tolvane::InstalledOcrLanguages())
        languages << QString::fromStdString(language);
    ComboOcr->clear();
    ComboOcr->addItem("Off", QString());
    for (const QString& language : languages) ComboOcr->addItem(language, language);
    ComboOcr->setCurrentIndex(std::max(0, ComboOcr->findData(chosen)));
    QString hint;
    if (languages.isEmpty())
        hint =
            "No text recognition language is installed. Install one to make searchable PDFs, "
            "for English the package tesseract-ocr-eng (others are tesseract-ocr-deu, "
            "tesseract-ocr-fra, ...); this list then shows it.";
    else if (const std::string why = tolvane::WhyNoOcrModule(); !why.empty())
        hint = QString::fromStdString(why);
    LabelOcrHint->setText(hint);
    LabelOcrHint->setVisible(!hint.isEmpty());
}

bool TSettingsDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) ListOcrLanguages();
    return QDialog::event(e);
}

void TSettingsDialog::UpdateEnabled() {
    // Orientation applies to a paper size only.
    ComboOrientation->setEnabled(ComboPageSize->currentIndex() > 0);
}

PageSettings TSettingsDialog::Settings() const {
    PageSettings s;
    s.autoRotate = CheckAutoRotate->isChecked();
    s.acceptGray = CheckAcceptGray->isChecked();
    s.pageSize = ComboPageSize->currentData().toString();
    const int o = ComboOrientation->currentIndex();
    s.orientation = o == 1   ? tolvane::PageOrientation::Portrait
                    : o == 2 ? tolvane::PageOrientation::Landscape
                             : tolvane::PageOrientation::Auto;
    s.marginMm = SpinMargin->value();
    s.bookmarks = CheckBookmarks->isChecked();
    s.ocrLanguage = ComboOcr->currentData().toString();
    s.verify = CheckVerify->isChecked();
    s.keepProportions = CheckKeepProportions->isChecked();
    s.naturalOrder = CheckNaturalOrder->isChecked();
    s.remember = CheckRemember->isChecked();
    return s;
}
