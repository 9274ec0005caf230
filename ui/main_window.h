// TForm1: the program's one window. A skinned, borderless 767 x 547 window
// whose background picture carries every caption and whose commands are
// picture buttons cut from strip images at start-up.
//
// TForm1 holds the widgets and the handlers by their known names and hands
// the work to the parts that own it: the list of pages (TConversionList),
// the preview (TPreviewPane), the size mode and number fields
// (TSizeFields), the progress bar (TProgressBar), the run's messages
// (run_messages.h) and the settings file (settings.h). It is built in
// window_layout.cpp and runs conversions in window_run.cpp.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/conversion_list.h"
#include "ui/img_btn.h"
#include "ui/picture.h"
#include "ui/preview_pane.h"
#include "ui/progress_bar.h"
#include "ui/settings.h"
#include "ui/shell_views.h"
#include "ui/size_fields.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QFrame;
class QTreeWidgetItem;
class QUrl;

class TForm1 : public QWidget {
    Q_OBJECT
    // The size mode and fields' part; made before the values that refer to it.
    TSizeFields sizeFields_;

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    // Whether the preview of `path` has been made, ahead or when shown.
    bool PreviewMade(const QString& path) const { return preview_->Made(path); }

    // Windowless pictures, the panels and the busy label.
    TPicture *ImageBg, *ImageLists2, *ImageBig2, *ImageSmall2, *ImageDetails2, *ImageProgress;
    QLabel* Label1;
    // Which page settings are on ("A4 · black and white · text: deu"), with
    // a link back to the defaults; hidden while all are at their defaults.
    QLabel* LabelSettingsOn;
    QLabel* LabelPageCount;  // "3 pages", beside the list of pages
    QFrame *Panel1, *Panel2, *Panel3, *PanelImage;
    TPicture *Image7, *ImageListbox;
    // The strips on PanelImage.
    TPicture *ImageMin, *ImageClose, *ImageName, *ImagePath, *ImageUp, *ImageDown, *ImageAdd,
        *ImageAdds, *ImageDel, *ImageDels, *ImageConvert, *ImageStop, *ImageWeb, *ImageHome,
        *ImageHelp, *ImageJia, *ImageJian, *ImageDropDown, *ImageSettings;
    // The picture buttons, every command of the window.
    TImgBtn *ImgBtnMin, *ImgBtnClose, *ImgBtnName, *ImgBtnPath, *ImgBtnUp, *ImgBtnDown, *ImgBtnAdd,
        *ImgBtnAdds, *ImgBtnDel, *ImgBtnDels, *ImgBtnConvert, *ImgBtnStop, *ImgBtnWeb, *ImgBtnHome,
        *ImgBtnHelp, *ImgBtnWidth1, *ImgBtnWidth2, *ImgBtnHeight1, *ImgBtnHeight2, *ImgBtnQ1,
        *ImgBtnQ2, *ImgBtnDropDown;
    TImgBtn* ImgBtnSettings;  // opens the page settings
    // Windowed controls: the folder browser, the conversion list, the
    // settings, and the spin buttons' repeat timer.
    TShellTreeView* ShellTreeView1;
    TShellListView* ShellListView1;
    TConversionList* ListView1;
    QComboBox* ComboBox2;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QTimer* Timer1;

    // Window values.
    std::uint8_t& ResizeMode = sizeFields_.resizeMode;  // 1 "Same size", 0 "Original size"
    int& SpinAction = sizeFields_.spinAction;           // which spin button is held, 0 none
    int SortColumn = 0;                                 // 0 name, 1 folder
    QString LastFileName;                               // the save dialog starts here
    PageSettings Settings;  // the page settings, kept from one start to the next

    // Moving the window with the mouse; replaced by tests.
    std::function<void()> StartWindowMove;
    // Opening a document or address with the desktop; replaced by tests.
    std::function<void(const QUrl&)> OpenUrl;
    // Runs the settings dialog modally; replaced by tests.
    std::function<int(TSettingsDialog&)> ExecSettings;

    static void SliceButtonStrip(TImgBtn* Button, TPicture* Strip, int FrameWidth, int FrameHeight,
                                 int SourceX, int SourceY);
    // The window's shape: the rounded rectangle less the background's pixels
    // of the key colour.
    static QRegion WindowMask(const QImage& background, QSize size);
    static bool ShellListView1AddFolder(bool isFolder, const QString& path);
    // The file list's filter as the page settings have it: with every
    // format taken, the other pictures' names pass too.
    bool TakesFile(bool isFolder, const QString& path) const;
    // The page settings, applied to the lists and the preview.
    void ApplySettings();
    static int CompareText(const QString& a, const QString& b);
    static QString ItemFullPath(const QTreeWidgetItem* item);
    static void AdvanceProgress(const std::string& text, std::int32_t total, std::int32_t done);
    // The busy label names the phase of pages a run is in, and how far.
    void SayPhase(tolvane::ConvertPhase phase, std::int32_t total, std::int32_t done);
    // The progress bar back to its 1-pixel start, for the next run.
    void ResetProgress() { progress_->Reset(); }

    // Appends files given from outside (the command line, another start of
    // the program): a folder gives its pictures in natural order (its JPEG
    // files, and with "Also take PNG, WebP..." the other formats' too); files
    // not named as such pictures are left out. Returns how many were added.
    int AddFiles(const QStringList& paths);
    // The same at `row`; counts the files left out in `ignored`.
    int InsertFiles(const QStringList& paths, int row, int* ignored);

    // Handlers.
    void ImageBgMouseDown(Qt::MouseButton button, int x, int y);
    void ImgBtnCloseClick();
    void ImgBtnMinClick();
    void ImgBtnHelpClick();
    void ImgBtnWebClick();
    void ImgBtnHomeClick();
    void ImgBtnAddClick();
    void ImgBtnAddsClick();
    void ShellListView1EndDrag();
    void ImgBtnDelClick();
    void ImgBtnDelsClick();
    void ImgBtnUpClick();
    void ImgBtnDownClick();
    void ImgBtnNameClick();
    void ImgBtnPathClick();
    void ListView1ColumnClick(int column);
    int ListView1Compare(const QTreeWidgetItem* Item1, const QTreeWidgetItem* Item2) const;
    void ShellListView1Click();
    void ShellListView1DblClick();
    void ListView1Click();
    void ComboBox2Change(int index);
    void ImgBtnDropDownClick();
    void SpinMouseDown(int action);
    void ImgBtnWidth1MouseUp();
    void Timer1Timer();
    void ImgBtnSettingsClick();
    // The page settings back to their defaults, from the line that shows them.
    void SettingsToDefaults();
    // The line of settings that are on, after they changed.
    void ShowSettingsOn();
    void ImgBtnConvertClick();
    void ImgBtnStopClick();
    void ConvertKey();  // Ctrl+Enter: Convert, unless a run is on
    void StopKey();     // Esc: Stop, when a run is on

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    // The window's parts, made in this order by the constructor.
    void CreateBackgroundAndMarkers();
    void CreateShellViews();
    void CreateConversionList();
    void CreatePreview();
    void CreateCommandButtons();
    void CreateSettings();
    void CreateButtonStrips();
    void ConnectHandlers();
    void ConnectKeys();
    // The page settings, and with "remember" the window's fields and
    // folders, from and to the user's settings file.
    void LoadSettings();
    void SaveSettings() const;

    // Wraps a handler so that an error it raises is shown in the error box
    // where it happened, instead of unwinding through Qt's event code.
    template <typename... Args>
    auto Guard(void (TForm1::*handler)(Args...)) {
        return [this, handler](Args... args) { Guarded([&] { (this->*handler)(args...); }); };
    }
    static void Guarded(const std::function<void()>& work) noexcept;

    void FormCreate();
    void AddFromShell(bool selectedOnly);
    void ShowPageCount();
    // Shows `path`, with the entries next to it in the list it was picked
    // from made ahead.
    // Shows `path` in the preview, turned by hand by `turn` degrees.
    void Preview(const QString& path, int turn = 0);
    // Turns the selected pages by `degrees` (Ctrl+L, Ctrl+R, the list's
    // menu) and shows the current one as it now stands.
    void TurnSelectedPages(int degrees);
    // The options of a run: the page settings, and the pages' turns.
    tolvane::ConvertOptions RunOptions() const;
    // The window as a run of `files` starts, reading `report`'s phase.
    void ShowRunStarting(const tolvane::ConvertReport& report, int files);
    // The PDF's name as the user chooses it in the save dialog; empty when
    // the dialog is cancelled.
    QString AskOutputName();
    // The result box of a finished run of `paths` into `output`.
    void SayResult(std::int32_t result, const tolvane::ConvertReport& report,
                   const std::vector<std::string>& paths, const QString& output);

    std::unique_ptr<TPreviewPane> preview_;
    std::unique_ptr<TProgressBar> progress_;
    bool running_ = false;
    // The report of the run in hand, whose phase the progress calls read.
    const tolvane::ConvertReport* runReport_ = nullptr;
    // A drag from the file list is under way / was dropped on the list.
    bool droppingFromShell_ = false, droppedFromShell_ = false;
    bool closing_ = false;
    // A folder the last run could not write its PDF in: the save dialog no
    // longer starts there.
    QString unwritableFolder_;
};

// The window, reachable from the progress callback.
extern QPointer<TForm1> Form1;
