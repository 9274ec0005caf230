/*
 * Builds the settings dialog, fills it from a PageSettings and reads it back into a new one. The
 * constructor fixes the order: the three Create functions make the controls without a parent,
 * LayOutGroups places them in tabs and so gives them their owner, and Show sets their values.
 * Settings collects the values afresh and leaves the object passed in untouched, so Cancel has
 * nothing to undo. Several lists store their index as the setting, which ties the order of their
 * entries to the numbers in PageSettings. The language list is the one that changes while the
 * dialog is open, as it is rebuilt whenever the window becomes active.
 */
#include <libintl.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <iterator>
#include <utility>
#include <vector>

#include "ocr/recognizer.h"
#include "ui/message_text.h"
#include "ui/run_messages.h"
#include "ui/settings.h"

namespace {

// The object name is a fixed identifier for finding the widget in code; the accessible name is
// translated and is what a screen reader speaks.
void Name(QWidget* w, const char* name, const QString& accessible) {
    w->setObjectName(name);
    w->setAccessibleName(accessible);
}

// The box has no parent yet; the layout it is later added to hands it over to a widget that
// deletes it.
QCheckBox* NewCheck(const char* name, const QString& text, const QString& accessible,
                    const QString& tip = {}) {
    auto* box = new QCheckBox(text);
    Name(box, name, accessible);
    if (!tip.isEmpty()) box->setToolTip(tip);
    return box;
}

// A Tesseract language as the user reads it: its name in the user's
// language (from Debian's iso-codes translations where they are installed,
// else in English), with the code beside it ("German (deu)"; a variant
// keeps its code: "Chinese (chi_sim)"). Codes that name no language (osd,
// equ) stand alone.
QString LanguageLabel(const QString& code) {
    // The part before the first underscore names the language: "chi_sim" gives "chi", and "deu"
    // stays as it is.
    const QString base = code.section('_', 0, 0);
    // ISO 639-2 has two sets of three-letter codes, and this asks for both: "chi" for Chinese is
    // from one, "deu" for German from the other.
    const QLocale::Language language = QLocale::codeToLanguage(base, QLocale::ISO639Part2);
    if (base.size() != 3 || language == QLocale::AnyLanguage || language == QLocale::C) return code;
    // A static initialiser runs once, so the catalogue is bound at the first label and not again
    // for each language. The codeset has to be UTF-8 because the translation is decoded as such
    // below.
    static const bool bound = [] {
        bindtextdomain("iso_639-3", "/usr/share/locale");
        bind_textdomain_codeset("iso_639-3", "UTF-8");
        return true;
    }();
    (void)bound;
    // The English name is the key into the catalogue. Without a translation dgettext returns the
    // very pointer it was given, so the bytes need a named variable that lives until fromUtf8 has
    // copied them.
    const QByteArray english = QLocale::languageToString(language).toUtf8();
    return QString::fromUtf8(dgettext("iso_639-3", english.constData())) + " (" + code + ")";
}

}  // namespace

TSettingsDialog::TSettingsDialog(const PageSettings& settings, QWidget* parent) : QDialog(parent) {
    setObjectName("SettingsDialog");
    setWindowTitle(tr("Page settings"));
    // The control pointers have no value until these three calls have run, so the layout and Show
    // must come after them.
    CreatePageControls();
    CreatePictureControls();
    CreatePaperControls();
    LayOutGroups();
    Show(settings);
    // Connected after Show, so filling in the values does not trigger it; the direct call below
    // sets the first state instead.
    connect(ComboPageSize, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabled(); });
    UpdateEnabled();
}

// The controls are not all for the Page tab: the grayscale box goes under Pictures, and bookmarks
// and the size limit under PDF file. LayOutGroups alone decides where each one stands.
void TSettingsDialog::CreatePageControls() {
    CheckAutoRotate = NewCheck("CheckAutoRotate", tr("Turn photos upright as the camera recorded"),
                               tr("Turn photos upright"),
                               tr("Reads the camera's orientation; in Original size the page "
                                  "turns, the picture's bytes stay unchanged"));
    CheckAcceptGray =
        NewCheck("CheckAcceptGray", tr("Accept grayscale JPEGs"), tr("Accept grayscale JPEGs"),
                 tr("In Original size, grayscale scans go in unchanged as gray pages"));

    ComboPageSize = new QComboBox;
    Name(ComboPageSize, "ComboPageSize", tr("Page size"));
    ComboPageSize->setAccessibleDescription(
        tr("Page size: the picture's own size, or a paper size the picture is fitted to"));
    // The entry's data holds the value of the setting, and its text may be translated. This one
    // must stay first: its empty data means no paper size, UpdateEnabled takes index 0 for it, and
    // Show falls back to it for an unknown name.
    ComboPageSize->addItem(tr("The picture's size"), QString());
    for (const char* name : tolvane::kPageSizeNames) ComboPageSize->addItem(name, QString(name));
    ComboOrientation = new QComboBox;
    Name(ComboOrientation, "ComboOrientation", tr("Page orientation"));
    ComboOrientation->setAccessibleDescription(
        tr("Page orientation on a paper size: as the picture is, portrait, or landscape"));
    // The index is used as the orientation's number: 0 automatic, 1 portrait, 2 landscape. Show
    // sets it by a cast from the enum and Settings maps it back, so the order must not change.
    ComboOrientation->addItems({tr("As the picture"), tr("Portrait"), tr("Landscape")});
    SpinMargin = new QDoubleSpinBox;
    Name(SpinMargin, "SpinMargin", tr("Margin"));
    // The same limit that Load checks, so a margin read from the file is inside the range.
    SpinMargin->setRange(0, kMaxMarginMm);
    // The box rounds to what it can show: a stored margin of 12.34 becomes 12.3, and that is what
    // Settings returns.
    SpinMargin->setDecimals(1);
    SpinMargin->setSuffix(" mm");
    SpinMaxDpi = new QSpinBox;
    Name(SpinMaxDpi, "SpinMaxDpi", tr("Bring pictures down to a density"));
    SpinMaxDpi->setAccessibleDescription(
        tr("Pictures drawn at more dots an inch than this are resampled to it and coded again; "
           "off keeps every picture's pixels"));
    SpinMaxDpi->setRange(0, kMaxDpiSetting);
    SpinMaxDpi->setSingleStep(50);
    // The special text stands in for the lowest value, so 0, which switches the limit off, reads
    // "Off" instead of "0 dpi".
    SpinMaxDpi->setSpecialValueText(tr("Off"));
    SpinMaxDpi->setSuffix(" dpi");
    SpinMaxDpi->setToolTip(
        tr("150 dpi makes photos on a paper size small enough to send and "
           "sharp on screen; 300 dpi keeps them sharp in print"));
    CheckBookmarks = NewCheck(
        "CheckBookmarks", tr("A bookmark for every page, named after its file"), tr("Bookmarks"));
    SpinMaxSize = new QDoubleSpinBox;
    Name(SpinMaxSize, "SpinMaxSize", tr("Keep the PDF under a size"));
    SpinMaxSize->setAccessibleDescription(
        tr("The PDF takes at most this many megabytes: photos that take more than their share "
           "are coded again; off keeps every picture as the other settings make it"));
    // As with the density, 0 is the lowest value and is shown as "Off"; ToOptions passes it on as
    // 0 bytes.
    SpinMaxSize->setRange(0, kMaxSizeSettingMb);
    SpinMaxSize->setDecimals(1);
    SpinMaxSize->setSingleStep(5);
    SpinMaxSize->setSpecialValueText(tr("Off"));
    SpinMaxSize->setSuffix(" MB");
    SpinMaxSize->setToolTip(
        tr("Mail often stops at 10 or 25 MB; photos that fit their share "
           "go in unchanged"));
}

void TSettingsDialog::CreatePictureControls() {
    CheckKeepProportions = NewCheck(
        "CheckKeepProportions", tr("Keep each picture's proportions"),
        tr("Keep each picture's proportions"),
        tr("In Same size, each picture is resampled to the largest size inside Width and Height "
           "that does not distort it, and centred on a page of that size with white around it"));
    CheckNaturalOrder = NewCheck("CheckNaturalOrder", tr("Sort names as a file manager does"),
                                 tr("Sort names as a file manager does"),
                                 tr("photo2 before photo10: the file list, Add all and the Name "
                                    "and Path sorts count the numbers in names"));
    // The hint for a refused file quotes this caption, and both take it from the same function, so
    // a user who reads the hint finds the box under exactly those words.
    CheckAllFormats = NewCheck("CheckAllFormats", AllFormatsCaption(), AllFormatsCaption(),
                               tr("The file list shows them too; every page of a TIFF becomes a "
                                  "page, and lossy pictures are coded again as JPEG"));
    CheckKeepIcc = NewCheck("CheckKeepIcc", tr("Keep colour profiles"), tr("Keep colour profiles"),
                            tr("Pictures in Adobe RGB, Display P3 and the like keep their true "
                               "colours in every viewer"));
    CheckSkipUnusable =
        NewCheck("CheckSkipUnusable", tr("Leave out pictures that cannot be used, and list them"),
                 tr("Leave out pictures that cannot be used"));
    ComboPdfa = new QComboBox;
    Name(ComboPdfa, "ComboPdfa", tr("Archival PDF"));
    ComboPdfa->setAccessibleDescription(
        tr("Archival PDF: off, PDF/A-1b, or PDF/A-2b, the kinds archives and offices accept"));
    // The index is the value kept in the settings, 1 for PDF/A-1b and 2 for PDF/A-2b. Reordering
    // the entries would give settings already saved another meaning.
    ComboPdfa->addItems({tr("Off"), "PDF/A-1b", "PDF/A-2b"});
    ComboPdfa->setToolTip(
        tr("Adds the metadata and the colour profile archives ask for; under PDF/A-1b, pictures "
           "with transparency are laid on white and 16-bit pictures brought to 8 bits"));
}

void TSettingsDialog::CreatePaperControls() {
    // The list stays empty here; Show puts in the stored choice and ListOcrLanguages the installed
    // languages.
    ComboOcr = new QComboBox;
    Name(ComboOcr, "ComboOcr", tr("Text recognition"));
    ComboOcr->setAccessibleDescription(
        tr("Text recognition: off, or the language whose words are laid invisibly over each page "
           "so the PDF can be searched"));
    LabelOcrHint = new QLabel;
    Name(LabelOcrHint, "LabelOcrHint", tr("What searchable text needs"));
    // Lets a long hint run over several lines instead of widening the dialog.
    LabelOcrHint->setWordWrap(true);
    ComboOcr->setToolTip(
        tr("Recognises the words on every page and lays them invisibly over the picture; more "
           "languages come with the tesseract-ocr-* packages"));
    CheckVerify = NewCheck(
        "CheckVerify", tr("Check the new PDF before it replaces anything"), tr("Check the new PDF"),
        tr("Reads every picture back from the new PDF and compares it with its file"));
    CheckAutoOrient = NewCheck(
        "CheckAutoOrient", tr("Turn pages upright by their text"),
        tr("Turn pages upright by their text"),
        tr("Pages scanned sideways or upside down are turned so their text stands upright; the "
           "pictures' bytes stay unchanged"));
    CheckDeskew =
        NewCheck("CheckDeskew", tr("Straighten crooked pages"), tr("Straighten crooked pages"),
                 tr("Pages fed or photographed at a slant are drawn straight on a page "
                    "of their size; the pictures' bytes stay unchanged"));
    ComboScan = new QComboBox;
    Name(ComboScan, "ComboScan", tr("Make scanned documents small"));
    ComboScan->setAccessibleDescription(
        tr("Scanned documents: off, every page black and white, every page gray, or decided for "
           "each page"));
    // The index is the number kept in scan, from 0 for off to 3 for a decision on each page. It
    // has to match the table in ToOptions and the words in Summary.
    ComboScan->addItems({tr("Off"), tr("Black and white"), tr("Gray"), tr("Decide for each page")});
    ComboScan->setToolTip(
        tr("Black and white pages take a twentieth of a colour scan; Decide for each page keeps "
           "photos in colour and makes text on paper black and white"));
    LabelScanHint = new QLabel(
        tr("Pages keep the size the Page tab gives them; searchable text is read from the full "
           "picture."));
    Name(LabelScanHint, "LabelScanHint", tr("What small scans keep"));
    LabelScanHint->setWordWrap(true);
    // This box goes below the tabs and not into one, so it stays in sight whichever group is open.
    CheckRemember =
        NewCheck("CheckRemember", tr("Also remember the size mode, the fields and the folders"),
                 tr("Remember the window's settings"));
}

// Each control has to be placed here: one left out would have no parent, would not appear in the
// dialog and would not be deleted with it.
void TSettingsDialog::LayOutGroups() {
    // Grouped as the user looks for them, the most used first; the keyboard
    // goes through each group in turn.
    Tabs = new QTabWidget;
    Name(Tabs, "TabsSettings", tr("Groups of settings"));
    // Makes one tab from a list of rows. The form layout is created on the page, so adding a row
    // also makes the page the owner of its widget.
    auto group = [this](const char* name, const QString& title,
                        const std::vector<std::pair<QString, QWidget*>>& rows) {
        auto* page = new QWidget;
        page->setObjectName(name);
        auto* rowsLayout = new QFormLayout(page);
        for (const auto& [label, widget] : rows) {
            // Check boxes and hints carry their own text, so they come without a label and take
            // the full width. With a label, addRow also ties it to the widget, so that a shortcut
            // in the label would lead there.
            if (label.isEmpty())
                rowsLayout->addRow(widget);
            else
                rowsLayout->addRow(label, widget);
        }
        Tabs->addTab(page, title);
    };
    group("TabPage", tr("Page"),
          {{{}, CheckAutoRotate},
           {tr("Page size:"), ComboPageSize},
           {tr("Orientation:"), ComboOrientation},
           {tr("Margin:"), SpinMargin},
           {{}, CheckKeepProportions},
           {tr("Bring pictures down to:"), SpinMaxDpi}});
    group("TabPictures", tr("Pictures"),
          {{{}, CheckAllFormats},
           {{}, CheckAcceptGray},
           {{}, CheckKeepIcc},
           {{}, CheckSkipUnusable},
           {{}, CheckNaturalOrder}});
    group("TabText", tr("Paper and text"),
          {{tr("Make scanned documents small:"), ComboScan},
           {{}, LabelScanHint},
           {{}, CheckAutoOrient},
           {{}, CheckDeskew},
           {tr("Searchable text:"), ComboOcr},
           {{}, LabelOcrHint}});
    group("TabPdf", tr("PDF file"),
          {{{}, CheckBookmarks},
           {tr("Keep the PDF under:"), SpinMaxSize},
           {tr("Archival PDF (PDF/A-1b / PDF/A-2b):"), ComboPdfa},
           {{}, CheckVerify}});

    // Both buttons only close the dialog with a result; no setting is stored here, and the values
    // are there to be read through Settings.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("SettingsButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addWidget(CheckRemember);
    layout->addWidget(buttons);
    // Follows the tabs and the rows within them as laid out above, so a control moved there has to
    // move here too. The hint labels are missing because they take no keyboard focus.
    QWidget* order[] = {CheckAutoRotate,      ComboPageSize,     ComboOrientation,  SpinMargin,
                        CheckKeepProportions, SpinMaxDpi,        CheckAllFormats,   CheckAcceptGray,
                        CheckKeepIcc,         CheckSkipUnusable, CheckNaturalOrder, ComboScan,
                        CheckAutoOrient,      CheckDeskew,       ComboOcr,          CheckBookmarks,
                        SpinMaxSize,          ComboPdfa,         CheckVerify,       CheckRemember};
    // Links each control to the one before it, 19 links for the 20 entries. setTabOrder needs both
    // widgets in the same window, which is so only once the layouts have taken them in.
    for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
}

void TSettingsDialog::Show(const PageSettings& settings) {
    CheckAutoRotate->setChecked(settings.autoRotate);
    CheckAcceptGray->setChecked(settings.acceptGray);
    // findData gives -1 for a name that is not in the list, and max turns that into the first
    // entry, the picture's own size.
    ComboPageSize->setCurrentIndex(std::max(0, ComboPageSize->findData(settings.pageSize)));
    ComboOrientation->setCurrentIndex(static_cast<int>(settings.orientation));
    SpinMargin->setValue(settings.marginMm);
    SpinMaxDpi->setValue(settings.maxDpi);
    SpinMaxSize->setValue(settings.maxSizeMb);
    CheckBookmarks->setChecked(settings.bookmarks);
    // The stored language goes in as a temporary entry and is selected, because ListOcrLanguages
    // takes the choice to keep from the list itself. Without this step it would find nothing
    // chosen and the setting would fall back to "Off".
    ComboOcr->addItem(tr("Off"), QString());
    if (!settings.ocrLanguage.isEmpty())
        ComboOcr->addItem(LanguageLabel(settings.ocrLanguage), settings.ocrLanguage);
    // The last entry is the stored language if there is one, otherwise "Off".
    ComboOcr->setCurrentIndex(ComboOcr->count() - 1);
    // Replaces the temporary entries with the installed languages; a stored one that is not among
    // them ends up as "Off".
    ListOcrLanguages();
    CheckKeepProportions->setChecked(settings.keepProportions);
    CheckNaturalOrder->setChecked(settings.naturalOrder);
    CheckAllFormats->setChecked(settings.allFormats);
    CheckKeepIcc->setChecked(settings.keepIcc);
    CheckSkipUnusable->setChecked(settings.skipUnusable);
    ComboPdfa->setCurrentIndex(settings.pdfa);
    ComboScan->setCurrentIndex(settings.scan);
    CheckAutoOrient->setChecked(settings.autoOrient);
    CheckDeskew->setChecked(settings.deskew);
    CheckVerify->setChecked(settings.verify);
    CheckRemember->setChecked(settings.remember);
}

void TSettingsDialog::ListOcrLanguages() {
    // Has to be read before the list is cleared, since clearing drops the selection. It is the
    // code, not the label, that is looked up again afterwards.
    const QString chosen = ComboOcr->currentData().toString();
    QStringList languages;
    for (const std::string& language : tolvane::InstalledOcrLanguages())
        languages << QString::fromStdString(language);
    ComboOcr->clear();
    ComboOcr->addItem(tr("Off"), QString());
    for (const QString& language : languages) ComboOcr->addItem(LanguageLabel(language), language);
    // A choice that is gone gives -1 and so "Off"; a choice of "Off" has empty data and finds the
    // first entry again.
    ComboOcr->setCurrentIndex(std::max(0, ComboOcr->findData(chosen)));
    QString hint;
    // With no language installed, the advice to install one comes first. Only when there is a
    // language is the recognition module asked whether something else stands in the way.
    if (languages.isEmpty())
        hint =
            tr("No text recognition language is installed. Install one to make searchable PDFs, "
               "for English the package tesseract-ocr-eng (others are tesseract-ocr-deu, "
               "tesseract-ocr-fra, ...); this list then shows it.");
    else if (const std::optional<tolvane::Message> why = tolvane::WhyNoOcrModule())
        hint = MessageText(*why);
    LabelOcrHint->setText(hint);
    // An empty label would still take up a row, so it is hidden until there is something to say.
    LabelOcrHint->setVisible(!hint.isEmpty());
}

// The event is passed on to QDialog in every case, so the refresh comes on top of the usual
// handling of activation.
bool TSettingsDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) ListOcrLanguages();
    return QDialog::event(e);
}

// Index 0 is the picture's own size. A disabled orientation keeps its choice and Settings still
// returns it, but ToOptions uses it only with a paper size, so switching back to paper brings the
// earlier choice back.
void TSettingsDialog::UpdateEnabled() {
    // Orientation applies to a paper size only.
    ComboOrientation->setEnabled(ComboPageSize->currentIndex() > 0);
}

// Starts from the defaults and sets each field from its control. A field added to PageSettings
// without a line here would return to its default each time the dialog's values are taken.
PageSettings TSettingsDialog::Settings() const {
    PageSettings s;
    s.autoRotate = CheckAutoRotate->isChecked();
    s.acceptGray = CheckAcceptGray->isChecked();
    // Takes the data and not the text, so the first entry gives an empty string in every language.
    s.pageSize = ComboPageSize->currentData().toString();
    const int o = ComboOrientation->currentIndex();
    s.orientation = o == 1   ? tolvane::PageOrientation::Portrait
                    : o == 2 ? tolvane::PageOrientation::Landscape
                             : tolvane::PageOrientation::Auto;
    s.marginMm = SpinMargin->value();
    s.maxDpi = SpinMaxDpi->value();
    s.maxSizeMb = SpinMaxSize->value();
    s.bookmarks = CheckBookmarks->isChecked();
    s.ocrLanguage = ComboOcr->currentData().toString();
    s.verify = CheckVerify->isChecked();
    s.keepProportions = CheckKeepProportions->isChecked();
    s.naturalOrder = CheckNaturalOrder->isChecked();
    s.allFormats = CheckAllFormats->isChecked();
    s.keepIcc = CheckKeepIcc->isChecked();
    s.skipUnusable = CheckSkipUnusable->isChecked();
    s.pdfa = ComboPdfa->currentIndex();
    s.scan = ComboScan->currentIndex();
    // Load does not set this field, yet the comparison of PageSettings includes it. The result can
    // therefore differ from freshly loaded settings even when the user changed nothing.
    s.scanPhotos = true;  // what the dialog shows is what the user confirms
    s.autoOrient = CheckAutoOrient->isChecked();
    s.deskew = CheckDeskew->isChecked();
    s.remember = CheckRemember->isChecked();
    return s;
}
