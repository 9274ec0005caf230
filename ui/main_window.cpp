/*
 * Carries out what the user does in the window: it passes paths from the file list to the
 * conversion list and the preview, and hands size changes to the size fields. The page settings
 * steer the file filter, the sorting, the preview and the options of a run, so a change to them is
 * followed by ApplySettings and then SaveSettings. While a run is on, running_ decides what the
 * keys and closing do. Long work calls back into the event loop through a pump hook that lives as
 * long as the window.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

#include "engine/picture_formats.h"
#include "messages/message_error.h"
#include "platform/pump.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/links.h"
#include "ui/message_text.h"
#include "ui/natural_order.h"
#include "ui/run_messages.h"
#include "ui/skin/geometry.h"
#include "ui/spoken_text.h"
#include "ui/window_keys.h"

// Turns null by itself when the window is destroyed, so code that reaches the window this way can
// test it first.
QPointer<TForm1> Form1;

namespace {

// Pumps the window's events from inside long work; installed for the
// lifetime of the window.
void PumpWindowEvents() {
    // User input is let in too, so a click on Stop or a close arrives while the work is still on
    // the stack; handlers must expect to run in the middle of it.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

// The order matters: widgets are made first, then joined to the size fields and handlers, then
// filled by FormCreate and the saved settings. The calls near the end use widgets made by the
// earlier ones.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    setObjectName("Form1");
    setWindowTitle(tr("Tolvane"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    StartWindowMove = [this] {
        // There is no window handle until the native window exists; before that a move is quietly
        // skipped.
        if (windowHandle()) windowHandle()->startSystemMove();
    };
    OpenUrl = [](const QUrl& url) { help::OpenOrSay(url); };
    ExecSettings = [](TSettingsDialog& dialog) { return dialog.exec(); };

    // Windowless controls first, lowest first: the background, the markers,
    // the progress bar, the label and the picture buttons (placed and raised
    // by FormCreate). Windowed controls come after and lie above them.
    CreateBackgroundAndMarkers();
    CreateShellViews();
    CreateConversionList();
    CreatePreview();
    CreateCommandButtons();
    CreateSettings();
    CreateButtonStrips();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    // Needs the combo box, the three edits and the timer to exist, so it comes after
    // CreateSettings and the timer's set-up.
    sizeFields_.Attach(ComboBox2, Edit1, Edit2, Edit3, Timer1);
    sizeFields_.Guard = &TForm1::Guarded;

    ConnectHandlers();
    ConnectKeys();

    FormCreate();
    // The home folder is the starting point; LoadSettings may replace it with the remembered
    // folder, so it has to come second.
    ShellTreeView1->SetFolder(QDir::homePath());
    LoadSettings();
    // Installed last, when the window is complete, because pumped events can reach its handlers.
    tolvane::SetPumpHook(&PumpWindowEvents);
}

TForm1::~TForm1() {
    // The list's rows go with the widgets after this; nothing of ours hears it.
    ListView1->model()->disconnect(this);
    tolvane::SetPumpHook(nullptr);
}

void TForm1::ShowPageCount() {
    const int n = ListView1->PageCount();
    ShowSpokenText(LabelPageCount, n == 0   ? tr("no pages")
                                   : n == 1 ? tr("1 page")
                                            : tr("%1 pages").arg(n));
}

// Tests the button's visibility as well as running_, so the key does nothing when the button could
// not be clicked.
void TForm1::ConvertKey() {
    if (!running_ && ImgBtnConvert->isVisible()) ImgBtnConvertClick();
}

void TForm1::StopKey() {
    if (running_) ImgBtnStopClick();
}

// The last stop for errors from handlers. Being noexcept, it ends the program if showing the error
// box itself throws.
void TForm1::Guarded(const std::function<void()>& work) noexcept {
    try {
        work();
    } catch (const std::exception& e) {
        dialogs::ShowErrorBox(MessageText(tolvane::MessageOf(e)));
    } catch (...) {
        dialogs::ShowErrorBox(tr("An unknown error occurred."));
    }
}

void TForm1::ImageBgMouseDown(Qt::MouseButton button, int x, int y) {
    TPicture* const markers[] = {ImageLists2, ImageBig2, ImageSmall2, ImageDetails2};
    constexpr TViewStyle styles[] = {TViewStyle::vsList, TViewStyle::vsIcon,
                                     TViewStyle::vsSmallIcon, TViewStyle::vsReport};
    // A press outside the four boxes leaves view and markers alone; one inside shows that marker,
    // hides the other three and switches the file list's view.
    for (int i = 0; i < 4; ++i) {
        // QRect::contains takes the right and bottom edges as outside.
        if (skin::kMarkers[i].box.contains(x, y)) {
            for (int k = 0; k < 4; ++k) markers[k]->setVisible(k == i);
            ShellListView1->SetViewStyle(styles[i]);
        }
    }
    // Applies to a left press on a marker too, after the view has changed.
    if (button == Qt::LeftButton && StartWindowMove) StartWindowMove();
}

void TForm1::ImgBtnCloseClick() {
    close();
}

void TForm1::ImgBtnMinClick() {
    showMinimized();
}

void TForm1::ImgBtnHelpClick() {
    if (help::OpenGuide(QCoreApplication::applicationDirPath()) == help::Shown::Missing)
        dialogs::ShowMessage(dialogs::Kind::Error,
                             tr("The user guide was not found beside the program."));
}

void TForm1::ImgBtnWebClick() {
    OpenUrl(QUrl(links::kMakerHome));
}

void TForm1::ImgBtnHomeClick() {
    OpenUrl(QUrl(links::kProductPage));
}

void TForm1::closeEvent(QCloseEvent* e) {
    // Closing is never refused. A run in progress is stopped as Stop does;
    // it ends at its next check and leaves no partial file.
    if (running_) {
        closing_ = true;
        ImgBtnStopClick();
    }
    // Done while the widgets still exist, since the remembered values are read from them.
    SaveSettings();
    e->accept();
}

// --- The conversion list ---

bool TForm1::ShellListView1AddFolder(bool isFolder, const QString& path) {
    // Folders pass whatever their name, so that they stay listed and can be entered.
    if (isFolder) return true;
    const auto slash = path.lastIndexOf('/');
    const auto dot = path.lastIndexOf('.');
    // A dot before the last slash belongs to a folder: in /a.b/c the dot is at 2 and the slash at
    // 4, so the file has no extension.
    if (dot < 0 || dot < slash) return false;
    // Only A to Z are lowered, by adding 32 (J, 74, becomes j, 106), so the result does not depend
    // on the locale; .JPG is taken like .jpg.
    QString ext = path.mid(dot);
    for (QChar& c : ext)
        if (c >= 'A' && c <= 'Z') c = QChar(c.unicode() + 32);
    return ext == ".jpg" || ext == ".jpeg";
}

bool TForm1::TakesFile(bool isFolder, const QString& path) const {
    // JPEG names and folders pass whatever the settings; other picture names need allFormats as
    // well.
    if (ShellListView1AddFolder(isFolder, path)) return true;
    return Settings.allFormats && tolvane::HasPictureExtension(path.toStdString(), true);
}

void TForm1::ApplySettings() {
    ShowSettingsOn();
    ShellListView1->SetUpright(Settings.autoRotate);
    ShellListView1->SetNaturalOrder(Settings.naturalOrder);
    // The filter reads Settings through this window each time it is called, not a copy made here.
    ShellListView1->SetFilter(
        [this](bool isFolder, const QString& path) { return TakesFile(isFolder, path); });
}

int TForm1::CompareText(const QString& a, const QString& b) {
    return TConversionList::CompareText(a, b);
}

QString TForm1::ItemFullPath(const QTreeWidgetItem* item) {
    return TConversionList::ItemFullPath(item);
}

void TForm1::AddFromShell(bool selectedOnly) {
    const int count = ShellListView1->Count();
    for (int i = 0; i < count; ++i) {
        if (selectedOnly && !ShellListView1->IsSelected(i)) continue;
        const QString path = ShellListView1->Path(i);
        // The row count is read anew for each file, so every file goes in at the end and the file
        // list's order is kept.
        ListView1->InsertPath(path, ListView1->topLevelItemCount());
        ListView1->ShowTypeIconOf(path);
    }
}

int TForm1::AddFiles(const QStringList& paths) {
    // Pictures of the other formats handed to the window ("Open with", the
    // command line) are what the user asked for: the window offers to take
    // them rather than leave them out without a word.
    if (!Settings.allFormats) {
        // Counts just the files that are refused now but would pass with all formats on. Folders,
        // and names of no known picture format, raise no question.
        int others = 0;
        for (const QString& path : paths)
            if (!QFileInfo(path).isDir() && !TakesFile(false, path) &&
                tolvane::HasPictureExtension(path.toStdString(), true))
                ++others;
        if (others > 0 &&
            dialogs::AskYesNo((others == 1 ? tr("1 file is not a JPEG.")
                                           : tr("%1 files are not JPEGs.").arg(others)) +
                              " " + AllFormatsCaption() + "?")) {
            // Has to be set before InsertFiles below, whose filter reads it. After a "no" the
            // setting stays off and those files are left out.
            Settings.allFormats = true;
            ApplySettings();
            SaveSettings();
        }
    }
    return InsertFiles(paths, ListView1->topLevelItemCount(), nullptr);
}

// `ignored` may be null, as AddFiles passes it when the number left out is of no interest.
int TForm1::InsertFiles(const QStringList& paths, int row, int* ignored) {
    return ListView1->InsertFiles(
        paths, row, [this](const QString& f) { return TakesFile(false, f); }, ignored);
}

void TForm1::ImgBtnAddClick() {
    AddFromShell(true);
}

void TForm1::ImgBtnAddsClick() {
    AddFromShell(false);
}

void TForm1::ShellListView1EndDrag() {
    // A drop on the conversion list has put the files where they were
    // dropped; a drag that ended anywhere else appends them.
    droppingFromShell_ = false;
    // Reads the flag and clears it in one step, so that a drop on the list counts for this drag
    // alone and the next one starts fresh.
    if (std::exchange(droppedFromShell_, false)) return;
    // Wherever the drag ended; the items show the current image list's icon.
    const int count = ShellListView1->Count();
    for (int i = 0; i < count; ++i)
        if (ShellListView1->IsSelected(i))
            ListView1->InsertPath(ShellListView1->Path(i), ListView1->topLevelItemCount());
}

void TForm1::ImgBtnDelClick() {
    const auto selected = ListView1->selectedItems();
    // Deleting a tree item also takes it out of its list. Of several selected rows only the first
    // goes with each click.
    if (!selected.isEmpty()) delete selected.first();
}

void TForm1::ImgBtnDelsClick() {
    ListView1->clear();
}

void TForm1::ImgBtnUpClick() {
    ListView1->MoveSelected(-1);
}

void TForm1::ImgBtnDownClick() {
    ListView1->MoveSelected(+1);
}

int TForm1::ListView1Compare(const QTreeWidgetItem* Item1, const QTreeWidgetItem* Item2) const {
    // Column 0 is the caption, column SortColumn the sub-item SortColumn - 1.
    const QString a = Item1->text(SortColumn), b = Item2->text(SortColumn);
    if (!Settings.naturalOrder) return CompareText(a, b);
    // Makes a three-way result from a "less than" test: -1 when a comes first, 1 when b does, and
    // 0 when neither is less.
    return NaturalLess(a, b) ? -1 : NaturalLess(b, a) ? 1 : 0;
}

void TForm1::ListView1ColumnClick(int column) {
    // Set before sorting, because ListView1Compare reads the column from here.
    SortColumn = column;
    ListView1->Sort([this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return ListView1Compare(a, b);
    });
}

void TForm1::ImgBtnNameClick() {
    ListView1ColumnClick(0);
}

void TForm1::ImgBtnPathClick() {
    ListView1ColumnClick(1);
}

// --- The preview ---

void TForm1::Preview(const QString& path, int turn) {
    // The conversion list is searched first; the file list supplies the neighbours only when that
    // search gives none. A path in both lists therefore gets its neighbours from the conversion
    // list.
    QStringList near = NeighboursOf(ListView1->Paths(), path);
    if (near.isEmpty()) {
        QStringList files;
        for (int i = 0; i < ShellListView1->Count(); ++i) files << ShellListView1->Path(i);
        near = NeighboursOf(files, path);
    }
    preview_->Show(path, Settings.autoRotate, Settings.allFormats, near, turn);
}

tolvane::ConvertOptions TForm1::RunOptions() const {
    tolvane::ConvertOptions options = Settings.ToOptions();
    // The turns made by hand belong to the list's rows, not to the page settings, so they are
    // added separately for each run.
    options.fileTurns = ListView1->Turns();
    return options;
}

void TForm1::TurnSelectedPages(int degrees) {
    ListView1->TurnSelected(degrees);
    // The current row need not be a selected one, and there may be none. Its turn is read after
    // TurnSelected, so the preview gets the new value.
    if (QTreeWidgetItem* current = ListView1->currentItem())
        Preview(ItemFullPath(current), current->data(0, TConversionList::kTurnRole).toInt());
}

void TForm1::ShellListView1Click() {
    // No turn is passed, so it is 0: turns by hand exist only for rows of the conversion list.
    Preview(ShellListView1->FirstSelectedPath());
}

void TForm1::ShellListView1DblClick() {
    ImgBtnAddClick();
}

void TForm1::ListView1Click() {
    const auto selected = ListView1->selectedItems();
    if (!selected.isEmpty())
        Preview(ItemFullPath(selected.first()),
                selected.first()->data(0, TConversionList::kTurnRole).toInt());
}

// --- The size mode and the fields ---

void TForm1::ComboBox2Change(int index) {
    sizeFields_.ModeChanged(index);
}

void TForm1::ImgBtnDropDownClick() {
    ComboBox2->showPopup();
}

void TForm1::SpinMouseDown(int action) {
    sizeFields_.Press(action);
}

void TForm1::ImgBtnWidth1MouseUp() {
    sizeFields_.Release();
}

void TForm1::Timer1Timer() {
    sizeFields_.Tick();
}

// --- Settings ---

void TForm1::LoadSettings() {
    const auto file = UserSettings();
    Settings.Load(*file);
    // Comes before the test of "remember", since the page settings apply whether or not the
    // window's fields are kept.
    ApplySettings();
    if (!Settings.remember) return;
    const WindowMemory kept = LoadWindowMemory(*file);
    // A negative mode means none was kept. Setting the mode writes the fields, so the kept texts
    // must follow it or they would be overwritten.
    if (kept.sizeMode >= 0) ComboBox2->setCurrentIndex(kept.sizeMode);  // sets the fields first
    QLineEdit* fields[] = {Edit1, Edit2, Edit3};
    for (int i = 0; i < 3; ++i)
        if (!kept.fields[i].isEmpty()) fields[i]->setText(kept.fields[i]);
    // A remembered folder that no longer exists is passed over, and the home folder set by the
    // constructor stays.
    if (!kept.folder.isEmpty() && QFileInfo(kept.folder).isDir())
        ShellTreeView1->SetFolder(kept.folder);
    LastFileName = kept.lastOutput;
}

void TForm1::SaveSettings() const {
    const auto file = UserSettings();
    Settings.Save(*file);
    // Without "remember" a null goes in place of the window's values, and none of them are
    // collected.
    if (!Settings.remember) {
        SaveWindowMemory(*file, nullptr);
        return;
    }
    WindowMemory kept;
    kept.sizeMode = ComboBox2->currentIndex();
    kept.fields[0] = Edit1->text();
    kept.fields[1] = Edit2->text();
    kept.fields[2] = Edit3->text();
    kept.folder = ShellTreeView1->Folder();
    kept.lastOutput = LastFileName;
    SaveWindowMemory(*file, &kept);
}

void TForm1::ShowSettingsOn() {
    const QString on = Settings.Summary();
    // Hidden during a run even when settings are on, so it has to be called again once running_
    // changes.
    LabelSettingsOn->setVisible(!on.isEmpty() && !running_);
    if (on.isEmpty()) return;
    // The words as far as two lines hold them, then the way back to the
    // defaults; all of them in the tooltip.
    const QString back = tr("Defaults");
    const QFontMetrics metrics(LabelSettingsOn->font());
    // Two label widths less the separator, the link and 24 pixels to spare. With a width of 300
    // and 60 for separator and link, 600 - 60 - 24 leaves 516 for the words.
    const int room =
        2 * LabelSettingsOn->width() - metrics.horizontalAdvance(" \u00b7 " + back) - 24;
    // Shortened as plain text and escaped afterwards; the other way round, the cut could fall
    // inside an entity such as &amp; and the width would be measured wrongly.
    const QString shown = metrics.elidedText(on, Qt::ElideRight, room);
    LabelSettingsOn->setText(shown.toHtmlEscaped() + QString::fromUtf8(" \u00b7 ") +
                             "<a href=\"defaults\">" + back.toHtmlEscaped() + "</a>");
    LabelSettingsOn->setToolTip(on);
    LabelSettingsOn->setAccessibleDescription(on);
}

void TForm1::SettingsToDefaults() {
    // The page settings as the program starts without any; remembering the
    // window's fields is the window's, not a page's, and stays.
    PageSettings defaults;
    defaults.remember = Settings.remember;
    // The order of names is carried over too; every other setting, allFormats among them, goes
    // back to its default.
    defaults.naturalOrder = Settings.naturalOrder;
    Settings = defaults;
    ApplySettings();
    SaveSettings();
}

void TForm1::ImgBtnSettingsClick() {
    TSettingsDialog dialog(Settings, this);
    // Any result but Accepted returns before Settings is assigned, so nothing is applied or saved.
    if (ExecSettings(dialog) != QDialog::Accepted) return;
    Settings = dialog.Settings();
    ApplySettings();
    SaveSettings();
}
