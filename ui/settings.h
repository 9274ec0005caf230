// The window's page settings and the small dialog that edits them. They go
// beyond the window's own fields (size mode, width, height, quality): camera
// orientation, grayscale, page size, margin and bookmarks. All are off at
// first, and then a run writes exactly what it writes without them.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "engine/convert.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QLabel;
class QTabWidget;
class QSettings;

// The largest margin a page may have: it leaves room on an A5 page.
inline constexpr double kMaxMarginMm = 50;
// The highest density pictures may be brought down to.
inline constexpr int kMaxDpiSetting = 2400;
// The largest size a PDF may be kept under, in megabytes.
inline constexpr double kMaxSizeSettingMb = 100000;

struct PageSettings {
    bool autoRotate = false;  // pages and the preview stand upright
    bool acceptGray = false;  // grayscale JPEGs go in as gray pages
    QString pageSize;         // empty: each page is its picture's size; else "A4", ...
    tolvane::PageOrientation orientation = tolvane::PageOrientation::Auto;
    double marginMm = 0;
    bool bookmarks = false;
    QString ocrLanguage;  // empty: no text layer; else an installed Tesseract language
    bool verify = false;  // read the new PDF back before it replaces anything
    // "Same size": each picture keeps its proportions inside Width x Height.
    bool keepProportions = false;
    // Pictures drawn at more dots an inch are brought down to this; 0: off.
    int maxDpi = 0;
    // The PDF kept under this many megabytes; 0: no limit.
    double maxSizeMb = 0;
    // The file list, ++ and the Name and Path sorts in a file manager's order.
    bool naturalOrder = false;
    // Every format the engine takes, in the file list and the run.
    bool allFormats = false;
    bool keepIcc = false;       // colour profiles go along
    bool skipUnusable = false;  // files that cannot be used are left out and listed
    int pdfa = 0;               // an archival PDF: 1 PDF/A-1b, 2 PDF/A-2b; 0 none
    // Scanned documents made small: 1 black and white, 2 gray, 3 decided
    // for each page; 0 off.
    int scan = 0;
    // Whether black and white or gray applies to photos too: only once the
    // user has confirmed it in the dialog since the window opened, so that
    // a setting made for letters last week leaves today's photos alone. Not
    // kept in the settings file.
    bool scanPhotos = false;
    bool autoOrient = false;  // pages stand upright by their text
    bool deskew = false;      // crooked pages are drawn straight
    // Also remember the size mode, the three fields and the last folders.
    bool remember = false;

    tolvane::ConvertOptions ToOptions() const;
    // The settings that change what a run makes, as a line of short words
    // ("A4 · black and white · text: deu"); empty when all are off.
    QString Summary() const;
    void Load(QSettings& settings);
    void Save(QSettings& settings) const;
    bool operator==(const PageSettings&) const = default;
};

// The user's settings file (~/.config/Tolvane/Tolvane.conf).
std::unique_ptr<QSettings> UserSettings();

// The window's own values, kept with "remember": the size mode, the three
// fields' texts (Edit1, Edit2, Edit3), the folder and the last output.
struct WindowMemory {
    int sizeMode = -1;  // -1: none kept
    QString fields[3];  // empty: none kept
    QString folder, lastOutput;
};
// Each value as kept, or none when it is not one a run accepts.
WindowMemory LoadWindowMemory(QSettings& settings);
// Keeps `memory`, or with null forgets what was kept.
void SaveWindowMemory(QSettings& settings, const WindowMemory* memory);

// Values read back from the settings file, which anything may have edited:
// each is taken only when it is of its kind (a finite number, "true" or
// "false") and in range; otherwise the caller's default stands.
bool SettingBool(const QSettings& settings, const QString& key, bool fallback);
int SettingInt(const QSettings& settings, const QString& key, int low, int high, int fallback);
double SettingNumber(const QSettings& settings, const QString& key, double low, double high,
                     double fallback);

// "Page settings": a check box or list per setting, OK and Cancel.
class TSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    TSettingsDialog(const PageSettings& settings, QWidget* parent = nullptr);
    PageSettings Settings() const;

    QCheckBox *CheckAutoRotate, *CheckAcceptGray, *CheckBookmarks, *CheckVerify, *CheckRemember,
        *CheckKeepProportions, *CheckNaturalOrder, *CheckAllFormats, *CheckKeepIcc,
        *CheckSkipUnusable, *CheckAutoOrient, *CheckDeskew;
    QComboBox *ComboPageSize, *ComboOrientation, *ComboOcr, *ComboPdfa, *ComboScan;
    QDoubleSpinBox* SpinMargin;
    QSpinBox* SpinMaxDpi;         // pictures brought down to a density; 0: off
    QDoubleSpinBox* SpinMaxSize;  // the PDF kept under a size in MB; 0: off
    QLabel* LabelOcrHint;         // what to install when no language is there
    QLabel* LabelScanHint;        // what a small scan keeps
    QTabWidget* Tabs;             // the groups: page, pictures, text, the PDF file

    // Lists the installed languages again, keeping the choice where it
    // still can be: done when the dialog opens and whenever it becomes the
    // active window again (the user may have installed one meanwhile).
    void ListOcrLanguages();

  protected:
    bool event(QEvent* e) override;

  private:
    // The controls of each group, made and named.
    void CreatePageControls();
    void CreatePictureControls();
    void CreatePaperControls();
    // The groups as tabs, the buttons below them, the keyboard's order.
    void LayOutGroups();
    void Show(const PageSettings& settings);
    void UpdateEnabled();
};
