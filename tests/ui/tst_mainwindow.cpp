// The main window on real widgets: start-up state, skin, markers, the
// folder browser and conversion list on a real folder of JPEGs, the preview,
// the settings and whole conversions.
#include <signal.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <optional>

#include "engine/convert.h"
#include "imaging/jpeg_codec.h"
#include "ocr/recognizer.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_test_main.h"
#include "ui/application.h"
#include "ui/conversion_list.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/main_window.h"

using namespace testing_support;

namespace {

// Tests TForm1 on shown widgets. Before each test init clears the saved settings, makes a
// temporary folder and a new form, and points the dialogs:: hooks at lambdas that record into
// messages and reply from answer and chooseOpen, so by default no real box blocks a run. Helpers
// fill the folder and the conversion list; the tests then call handlers or send events and compare
// widgets, messages and the written PDF's bytes. cleanup leaves the hooks as they are, so a test
// may replace one and rely on the next init, but must put back environment variables and
// help::desktop() itself.
struct Shown {
    dialogs::Kind kind;
    QString text;
};

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
    TForm1* form = nullptr;
    // Made in init and deleted in cleanup after the form, so the folder outlives the window that
    // lists and previews its files.
    TempDir* dir = nullptr;
    // What the message and result hooks were told, oldest first. Tests that do several runs clear
    // it in between or look at last().
    QList<Shown> messages;
    QString answer;           // what the save dialog answers; empty cancels
    QString dialogStart;      // where the save dialog was asked to start
    bool chooseOpen = false;  // the answer to "Open" after a run
    // Counts calls of StartWindowMove, which init replaces so that no real window move begins.
    int moves = 0;

    // Writes a 40 x 30 JPEG under each name whatever its extension, so a test can tell filtering
    // by name from filtering by content.
    void Files(const QStringList& names) {
        for (const QString& n : names)
            WriteJpeg((*dir / n.toStdString()), {.width = 40, .height = 30});
    }
    // The folder is set at once but its files are listed later, so tests that need them follow
    // with QTRY_COMPARE on Count(). A failed QCOMPARE here returns from Browse, not from the test
    // that called it.
    void Browse() {
        form->ShellTreeView1->SetFolder(QString::fromStdString(dir->path()));
        QCOMPARE(form->ShellListView1->Folder(), QString::fromStdString(dir->path()));
    }
    QStringList Names() const {
        QStringList n;
        for (int i = 0; i < form->ListView1->topLevelItemCount(); ++i)
            n << form->ListView1->topLevelItem(i)->text(0);
        return n;
    }
    // Makes list entries without touching the disk, so a test can list files that do not exist.
    // Column 1 is the folder with its final slash, the form in which ItemFullPath joins it to the
    // name.
    void AddItems(const QStringList& names) {
        for (const QString& n : names)
            new QTreeWidgetItem(form->ListView1, {n, QString::fromStdString(dir->path()) + "/"});
    }
    // select() on the selection model leaves the current item where it is. Together with Focus
    // this lets a test put the selection and the focus on different rows.
    void SelectOnly(int row) {
        form->ListView1->selectionModel()->select(
            form->ListView1->model()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // NoUpdate moves the current item without changing what is selected, the counterpart of
    // SelectOnly.
    void Focus(int row) {
        form->ListView1->selectionModel()->setCurrentIndex(form->ListView1->model()->index(row, 0),
                                                           QItemSelectionModel::NoUpdate);
    }
    // Gives the row of the first selected entry, or -1 with nothing selected.
    int Selected() const {
        const auto s = form->ListView1->selectedItems();
        return s.isEmpty() ? -1 : form->ListView1->indexOfTopLevelItem(s.first());
    }

    // Converts the list through the window and `names` through tolvane-cli
    // with `options`, both dated alike: the window's PDF when it is the
    // command line's to the byte, else nothing (and what the CLI said).
    std::optional<std::vector<std::uint8_t>> SameAsTheCommandLine(const std::string& options,
                                                                  const QStringList& names) {
        // Fixes the date written into both files. The command line program inherits the variable
        // from this process, so it can be unset only after RunCommand has returned.
        qputenv("SOURCE_DATE_EPOCH", "1800000000");
        const std::string pdf = *dir / "window.pdf", cli = *dir / "cli.pdf";
        answer = QString::fromStdString(pdf);
        // Cleared so that the caller can count the messages of this one run.
        messages.clear();
        form->ImgBtnConvertClick();
        // The paths go through the shell, so each is quoted; the options are passed as they are
        // and must already be valid shell words.
        std::string command = Quote(TOLVANE_CLI) + " " + options + " -o " + Quote(cli);
        for (const QString& name : names) command += " " + Quote(*dir / name.toStdString());
        const RunResult r = RunCommand(command + " 2>&1");
        qunsetenv("SOURCE_DATE_EPOCH");
        std::vector<std::uint8_t> made = ReadFile(pdf);
        // The exit code is checked as well as the bytes, so a command line run that failed is not
        // taken for a match. Its output goes to the test log, since the caller sees just an empty
        // result.
        if (r.exitCode != 0 || made != ReadFile(cli)) {
            qWarning("%s", r.out.c_str());
            return std::nullopt;
        }
        return made;
    }

    // The program's own dialogs, kept for the tests that drive a real save dialog or a real
    // message box.
    std::function<QString(QWidget*, const QString&)> realAskSaveFileName;
    std::function<void(dialogs::Kind, const QString&)> realShowMessage;

  private slots:
    // Runs once, before the first init, while the hooks still hold the program's functions. Saving
    // them in init would store the lambdas of the test before.
    void initTestCase() {
        realAskSaveFileName = dialogs::AskSaveFileName;
        realShowMessage = dialogs::ShowMessage;
    }
    void init() {
        // Every test starts from no saved settings.
        QSettings("Tolvane", "Tolvane").clear();
        dir = new TempDir;
        messages.clear();
        answer.clear();
        moves = 0;
        // Recording instead of showing keeps a run from waiting for somebody to press OK.
        dialogs::ShowMessage = [this](dialogs::Kind k, const QString& t) {
            messages.append({k, t});
        };
        dialogs::AskSaveFileName = [this](QWidget*, const QString& start) {
            dialogStart = start;
            return answer;
        };
        // Questions are answered with no unless a test says otherwise.
        dialogs::AskYesNo = [](const QString&) { return false; };
        dialogs::ShowDoneOfferingOpen = [this](const QString& t) {
            messages.append({dialogs::Kind::Information, t});
            return chooseOpen;
        };
        chooseOpen = false;
        // Made last, after the settings are cleared and the hooks are set, because the constructor
        // already reads saved settings.
        form = new TForm1;
        form->StartWindowMove = [this] { ++moves; };
        form->OpenUrl = [](const QUrl&) {};
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    // close() just hides the form, so a closed form is still deleted here. A test that deletes it
    // itself must assign a new one before it ends.
    void cleanup() {
        delete form;
        delete dir;
    }

    // --- Start-up ---

    void startUpPlacesEveryControl() {
        // Pins name and place together, since each row is looked up by object name. geometry() is
        // relative to the direct parent, so small values such as (1, 1) for Image7 need not be
        // window positions.
        const struct {
            const char* name;
            QRect geometry;
        } table[] = {
            {"ImageBg", {0, 0, 767, 547}},
            {"ImageLists2", {213, 84, 65, 17}},
            {"ImageBig2", {278, 84, 86, 23}},
            {"ImageSmall2", {364, 84, 101, 23}},
            {"ImageDetails2", {472, 84, 97, 23}},
            {"ImageProgress", {578, 378, 1, 27}},
            {"Label1", {624, 528, 60, 13}},
            {"Panel1", {592, 64, 153, 129}},
            {"Image7", {1, 1, 151, 127}},
            {"Panel2", {13, 363, 489, 40}},
            {"ImageListbox", {0, 0, 489, 40}},
            {"Panel3", {711, 201, 19, 19}},
            {"ImgBtnMin", {699, 6, 28, 28}},
            {"ImgBtnClose", {725, 2, 33, 41}},
            {"ImgBtnName", {43, 20, 80, 22}},
            {"ImgBtnPath", {275, 20, 80, 22}},
            {"ImgBtnUp", {404, -2, 40, 40}},
            {"ImgBtnDown", {449, -2, 40, 40}},
            {"ImgBtnAdd", {503, 381, 40, 40}},
            {"ImgBtnAdds", {518, 422, 40, 40}},
            {"ImgBtnDel", {520, 462, 40, 40}},
            {"ImgBtnDels", {534, 502, 40, 40}},
            {"ImgBtnConvert", {625, 428, 83, 83}},
            {"ImgBtnStop", {625, 428, 83, 83}},
            {"ImgBtnWeb", {206, 520, 155, 17}},
            {"ImgBtnHome", {498, 48, 38, 24}},
            {"ImgBtnHelp", {537, 48, 38, 24}},
            {"ImgBtnWidth1", {712, 245, 20, 9}},
            {"ImgBtnWidth2", {712, 255, 20, 9}},
            {"ImgBtnHeight1", {712, 293, 20, 9}},
            {"ImgBtnHeight2", {712, 303, 20, 9}},
            {"ImgBtnQ1", {712, 341, 20, 9}},
            {"ImgBtnQ2", {712, 351, 20, 9}},
            {"ImgBtnDropDown", {0, 0, 19, 19}},
            {"ShellTreeView1", {23, 108, 172, 252}},
            {"ShellListView1", {220, 108, 343, 253}},
            {"ListView1", {15, 384, 481, 129}},
            {"ComboBox2", {600, 200, 129, 22}},
            {"Edit1", {602, 245, 110, 19}},
            {"Edit2", {602, 293, 110, 19}},
            {"Edit3", {602, 341, 110, 19}},
        };
        for (const auto& c : table) {
            auto* w = form->findChild<QWidget*>(c.name);
            QVERIFY2(w, c.name);
            QCOMPARE(w->geometry(), c.geometry);
            // Controls a user can work with must have a name for screen readers; those called
            // Image... are exempt.
            QVERIFY2(!w->accessibleName().isEmpty() || QString(c.name).startsWith("Image"), c.name);
        }
        QCOMPARE(form->size(), QSize(767, 547));
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!form->ImgBtnStop->isVisible());
        QVERIFY(form->ImgBtnConvert->isVisible());
        QVERIFY(!form->Label1->isVisible());
        QVERIFY(!form->PanelImage->isVisible());
        QVERIFY(form->ImageLists2->isVisible());
        QVERIFY(!form->ImageBig2->isVisible() && !form->ImageSmall2->isVisible() &&
                !form->ImageDetails2->isVisible());
        QVERIFY(!form->Timer1->isActive());
        QCOMPARE(form->Timer1->interval(), 100);
        QCOMPARE(form->Edit1->text(), QString("800"));
        QCOMPARE(form->Edit2->text(), QString("600"));
        QCOMPARE(form->Edit3->text(), QString("100"));
        QCOMPARE(form->ComboBox2->currentText(), QString("Same size"));
        // ResizeMode runs opposite to the combo box: entry 0, "Same size", is mode 1, and entry 1,
        // "Original size", is mode 0.
        QCOMPARE(int(form->ResizeMode), 1);
        QCOMPARE(form->SpinAction, 0);
        QCOMPARE(form->ImgBtnConvert->accessibleName(), QString("Convert"));
        QCOMPARE(form->ImgBtnAdds->accessibleName(), QString("Add all"));
        // The skin's pictures have their fixed sizes.
        QCOMPARE(form->ImageBg->Picture().size(), QSize(769, 547));
        QCOMPARE(form->ImageProgress->Picture().size(), QSize(176, 27));
        QCOMPARE(form->ImageListbox->Picture().size(), QSize(489, 40));
        // 335 is four frames of 83 pixels and three dividers of one pixel (332 + 3), the layout
        // that SliceButtonStrip is tested on below.
        QCOMPARE(form->ImageConvert->Picture().size(), QSize(335, 83));
        QCOMPARE(form->ImageWeb->Picture().size(), QSize(659, 16));
        QCOMPARE(form->ImageLists2->Picture().size(), QSize(73, 23));
        // The folder tree starts at home and at the root, with home chosen.
        QCOMPARE(form->ShellTreeView1->topLevelItemCount(), 2);
        QCOMPARE(form->ShellTreeView1->topLevelItem(0)->text(0), QString("Home"));
        QCOMPARE(form->ShellTreeView1->topLevelItem(1)->text(0), QString("/"));
        QCOMPARE(form->ShellTreeView1->Folder(), QDir::homePath());
        QCOMPARE(form->ShellListView1->Folder(), QDir::homePath());
    }

    // Each column's red value is its own x, so a frame's first pixel tells where it was cut. With
    // frames 5 wide and dividers 1 wide, frame n starts at n * 6: 0, 6 and 12, and the last column
    // of the third frame is 12 + 4 = 16.
    void sliceTakesFramesPastTheDividers() {
        QImage strip(4 * 5 + 3, 2, QImage::Format_RGB32);
        for (int x = 0; x < strip.width(); ++x)
            for (int y = 0; y < 2; ++y) strip.setPixel(x, y, qRgb(x, 0, 0));
        TPicture picture;
        picture.SetPicture(QPixmap::fromImage(strip));
        TImgBtn button;
        TForm1::SliceButtonStrip(&button, &picture, 5, 2, 0, 0);
        QCOMPARE(qRed(button.Pic().toImage().pixel(0, 0)), 0);
        QCOMPARE(qRed(button.PicUp().toImage().pixel(0, 0)), 6);
        QCOMPARE(qRed(button.PicDown().toImage().pixel(0, 0)), 12);
        QCOMPARE(qRed(button.PicDown().toImage().pixel(4, 1)), 16);
        // The strip has room for a fourth frame, yet PicDisable stays unset after this call.
        QVERIFY(button.PicDisable().isNull());
        QCOMPARE(button.Shown().toImage(), button.Pic().toImage());
    }

    // The cases run on one form and build on each other: the moves column is a running total, and
    // a press that hits no marker expects the style left by the case before.
    void markersHaveHalfOpenBoundsAndOnlyLeftMoves() {
        // Left and top edges belong to a marker, right and bottom edges do not. The Details marker
        // starts at 472 and is 97 wide, so 568 hits and 569 misses; the List marker starts at 84
        // and is 17 high, so 100 hits and 101 misses. Right and middle presses choose a view
        // without adding to moves.
        const struct {
            Qt::MouseButton button;
            int x, y;
            TPicture* visible;
            TViewStyle style;
            int moves;
        } cases[] = {
            {Qt::LeftButton, 278, 90, form->ImageBig2, TViewStyle::vsIcon, 1},
            {Qt::RightButton, 364, 106, form->ImageSmall2, TViewStyle::vsSmallIcon, 1},
            {Qt::MiddleButton, 568, 84, form->ImageDetails2, TViewStyle::vsReport, 1},
            {Qt::LeftButton, 569, 90, form->ImageDetails2, TViewStyle::vsReport, 2},  // no marker
            {Qt::LeftButton, 466, 90, form->ImageDetails2, TViewStyle::vsReport, 3},  // the gap
            {Qt::LeftButton, 277, 100, form->ImageLists2, TViewStyle::vsList, 4},
            {Qt::LeftButton, 277, 101, form->ImageLists2, TViewStyle::vsList, 5},  // below List
            {Qt::LeftButton, 10, 10, form->ImageLists2, TViewStyle::vsList, 6},
        };
        for (const auto& c : cases) {
            form->ImageBgMouseDown(c.button, c.x, c.y);
            // Checks all four markers each time, since exactly one of them must be visible after
            // any press.
            for (TPicture* m :
                 {form->ImageLists2, form->ImageBig2, form->ImageSmall2, form->ImageDetails2})
                QCOMPARE(m->isVisible(), m == c.visible);
            QCOMPARE(form->ShellListView1->ViewStyle(), c.style);
            QCOMPARE(moves, c.moves);
        }
        // A real press on the background reaches the handler; one on the
        // visible marker or on a button does not.
        QTest::mousePress(form->ImageBg, Qt::LeftButton, {}, QPoint(30, 20));
        // The eight cases end at 6 moves, so this is the one press that came through the widget.
        // The two presses below must leave the count at 7.
        QCOMPARE(moves, 7);
        QTest::mousePress(form->ImageLists2, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(form->ImgBtnAdd, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(moves, 7);
    }

    // The picture is 769 wide and the window 767, so the mask is made for the window's size and
    // not for the picture's.
    void maskCutsCornersAndKeyColour() {
        QImage bg(769, 547, QImage::Format_RGB32);
        bg.fill(Qt::white);
        // Two neighbouring pixels in the colour that is cut out, so that a run of them is covered;
        // x = 102 right after the run must stay in. The corners are cut although they are white,
        // while (15, 15) and the middles of the edges stay.
        bg.setPixel(100, 200, qRgb(255, 0, 128));
        bg.setPixel(101, 200, qRgb(255, 0, 128));
        const QRegion mask = TForm1::WindowMask(bg, QSize(767, 547));
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(766, 546)));
        QVERIFY(!mask.contains(QPoint(100, 200)) && !mask.contains(QPoint(101, 200)));
        QVERIFY(mask.contains(QPoint(102, 200)) && mask.contains(QPoint(15, 15)));
        QVERIFY(mask.contains(QPoint(383, 0)) && mask.contains(QPoint(766, 273)));
    }

    // Checks the scheme and that the two pages differ, not the addresses, which may change without
    // breaking the test.
    void linksOpenTheWebPages() {
        QList<QUrl> opened;
        form->OpenUrl = [&](const QUrl& url) { opened << url; };
        QTest::mouseClick(form->ImgBtnWeb, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(form->ImgBtnHome, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0].scheme(), QString("https"));
        QVERIFY(opened[1] != opened[0]);
    }

    // help::desktop() returns a reference to shared state, so the fake stays in place for later
    // tests until saved is assigned back at the end.
    void whatNothingOpensIsSaidWithItsAddress() {
        // The window's own way of opening, with a desktop that opens
        // nothing, then one with a browser and a PDF viewer.
        help::Desktop saved = help::desktop();
        QStringList handlers;
        QList<QUrl> opened;
        // The three functions say in turn whether a type has a handler, open an address, and show
        // a file in a window of our own. The lambdas refer to locals of this test, a further
        // reason to put the saved desktop back.
        help::desktop() = {[&](const QString& type) { return handlers.contains(type); },
                           [&](const QUrl& url) {
                               opened << url;
                               return true;
                           },
                           [](const QString&) {}};
        // init gave the form an OpenUrl that does nothing; this brings in the path through
        // help::OpenOrSay that is under test.
        form->OpenUrl = [](const QUrl& url) { help::OpenOrSay(url); };
        QTest::mouseClick(form->ImgBtnHome, Qt::LeftButton, {}, QPoint(5, 5));
        const QString pdf = QString::fromStdString(*dir / "album.pdf");
        form->OpenUrl(QUrl::fromLocalFile(pdf));
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0].kind, dialogs::Kind::Error);
        QVERIFY(
            messages[0].text.startsWith("Nothing on this system opens web pages. The address "
                                        "is:\nhttps://"));
        QCOMPARE(messages[1].text,
                 "Nothing on this system opens album.pdf. Open it by hand:\n" + pdf);
        // With no handler the opener must not even be tried: the handler question comes first and
        // its "no" leads straight to the message.
        QVERIFY(opened.isEmpty());
        messages.clear();
        // A web page is asked for by its scheme and a PDF by its MIME type, so both strings are
        // needed for the two openings that follow.
        handlers = {"x-scheme-handler/https", "application/pdf"};
        QTest::mouseClick(form->ImgBtnHome, Qt::LeftButton, {}, QPoint(5, 5));
        form->OpenUrl(QUrl::fromLocalFile(pdf));
        QVERIFY(messages.isEmpty());
        QCOMPARE(opened.size(), 2);
        help::desktop() = saved;
    }

    // OpenGuide tries the CHM file, then the HTML guide in a browser, then a window of its own.
    // The test takes the choices away one by one and checks each fallback.
    void helpAlwaysShowsTheGuide() {
        // A program folder with both forms of the guide, as built, and an
        // installation with the HTML guide under share/doc.
        const std::string program = *dir / "bin";
        std::filesystem::create_directories(program + "/html");
        WriteFile(program + "/tolvane.chm", {'I', 'T', 'S', 'F'});
        WriteFile(program + "/html/index.html", {'<', 'p', '>'});
        const QString bin = QString::fromStdString(program);
        help::Desktop saved = help::desktop();
        QStringList handlers;  // MIME types the desktop opens
        bool browserWorks = true;
        QList<QUrl> opened;
        QString inWindow;
        help::desktop() = {[&](const QString& type) { return handlers.contains(type); },
                           [&](const QUrl& url) {
                               opened << url;
                               // Fails for the HTML guide alone when browserWorks is off: the
                               // desktop claims a handler, but opening with it does not succeed.
                               return url.fileName() != "index.html" || browserWorks;
                           },
                           [&](const QString& file) { inWindow = file; }};
        const QString chm = bin + "/tolvane.chm", html = bin + "/html/index.html";
        handlers = {"application/vnd.ms-htmlhelp", "text/html"};
        QCOMPARE(help::OpenGuide(bin), help::Shown::Chm);
        QCOMPARE(opened.last(), QUrl::fromLocalFile(chm));
        handlers = {"text/html"};
        QCOMPARE(help::OpenGuide(bin), help::Shown::Browser);
        QCOMPARE(opened.last(), QUrl::fromLocalFile(html));
        // "text/html" is still in handlers, so this covers a browser that is found and then fails;
        // the case after it covers no handler at all.
        browserWorks = false;
        QCOMPARE(help::OpenGuide(bin), help::Shown::Window);
        QCOMPARE(inWindow, html);
        handlers.clear();
        // Emptied so that the next comparison cannot pass on the path left by the case before.
        inWindow.clear();
        QCOMPARE(help::OpenGuide(bin), help::Shown::Window);
        QCOMPARE(inWindow, html);

        // Installed: bin/tolvane.chm and share/doc/tolvane/html/index.html.
        const std::string prefix = *dir / "usr";
        std::filesystem::create_directories(prefix + "/bin");
        std::filesystem::create_directories(prefix + "/share/doc/tolvane/html");
        WriteFile(prefix + "/share/doc/tolvane/html/index.html", {'<', 'p', '>'});
        QCOMPARE(help::OpenGuide(QString::fromStdString(prefix + "/bin")), help::Shown::Window);
        // Compared as canonical paths, because a path that leads from bin up and over to share
        // names the same file with a different spelling.
        QCOMPARE(QFileInfo(inWindow).canonicalFilePath(),
                 QFileInfo(QString::fromStdString(prefix + "/share/doc/tolvane/html/index.html"))
                     .canonicalFilePath());

        // The guide's own window does not keep the program running once the
        // main window is closed.
        help::desktop() = saved;
        // The fake is gone by now, so this opens the real guide window.
        help::desktop().showInWindow(html);
        // A QPointer turns null if the guide window deletes itself, which makes the later check
        // before guide->close() valid.
        QPointer<QWidget> guide;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "HelpWindow") guide = w;
        QVERIFY(guide && guide->isVisible());
        // The program's own loop, as it runs: closing the main window ends
        // it (exit code 0), else the fallback ends it with 1.
        QTimer::singleShot(0, form, [this] { form->close(); });
        // Without the fallback a guide window that kept the program alive would hang the test.
        // After 5 seconds the loop ends with 1 instead of 0 and the comparison fails.
        QTimer fallback;
        fallback.setSingleShot(true);
        connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        fallback.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        if (guide) guide->close();
        form->show();

        // The button: no guide beside the test program, so it says so.
        QTest::mouseClick(form->ImgBtnHelp, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, dialogs::Kind::Error);
        help::desktop() = saved;
    }

    // The list holds an entry and AskYesNo answers no, so a question about losing the list would
    // keep the window open and fail this.
    void closeIsNeverRefused() {
        AddItems({"a.jpg"});
        QVERIFY(form->close());
    }

    // --- Folder browser and conversion list ---

    void filterKeepsJpegNamesAndFolders() {
        // The ending is compared without regard to case and must belong to the file name: in
        // "/p.jpg/noext" it is part of the folder. Folders pass whatever they are called, as
        // "/p/x.png" shows.
        const struct {
            bool folder;
            const char* path;
            bool keep;
        } cases[] = {{false, "/p/a.jpg", true},      {false, "/p/b.JPEG", true},
                     {false, "/p/c.Jpg", true},      {false, "/p/d.jpe", false},
                     {false, "/p/e.jfif", false},    {false, "/p/noext", false},
                     {false, "/p.jpg/noext", false}, {true, "/p/x.png", true}};
        for (const auto& c : cases)
            QCOMPARE(TForm1::ShellListView1AddFolder(c.folder, c.path), c.keep);
    }

    // c.jpe holds a real JPEG and notes.txt does not; both are left out by name. x.jpg is a
    // folder, so it is not counted as a picture either.
    void browsingShowsOnlyJpegFiles() {
        Files({"b.jpg", "a.JPEG", "c.jpe"});
        WriteFile(*dir / "notes.txt", {'x'});
        std::filesystem::create_directory(*dir / "x.jpg");
        Browse();
        QTRY_COMPARE(form->ShellListView1->Count(), 2);
        QCOMPARE(QFileInfo(form->ShellListView1->Path(0)).fileName(), QString("a.JPEG"));
        QCOMPARE(QFileInfo(form->ShellListView1->Path(1)).fileName(), QString("b.jpg"));
    }

    void addingKeepsShellOrderAndDuplicates() {
        Files({"a.jpg", "b.jpg", "c.jpg"});
        Browse();
        QTRY_COMPARE(form->ShellListView1->Count(), 3);
        form->ImgBtnAddClick();  // nothing selected: nothing added
        QCOMPARE(form->ListView1->topLevelItemCount(), 0);
        // Selected in the order 2, 0 but added as a.jpg, c.jpg: the folder's order counts, not
        // that of the clicks.
        form->ShellListView1->Select(2);
        form->ShellListView1->Select(0);
        form->ImgBtnAddClick();
        // ++ appends all three again although two are already listed. The selection is still there
        // afterwards, so ending a drag adds a.jpg and c.jpg once more, which makes 2 + 3 + 2
        // entries.
        form->ImgBtnAddsClick();
        form->ShellListView1EndDrag();
        QCOMPARE(Names(),
                 QStringList({"a.jpg", "c.jpg", "a.jpg", "b.jpg", "c.jpg", "a.jpg", "c.jpg"}));
        QCOMPARE(form->ListView1->topLevelItem(0)->text(1),
                 QString::fromStdString(dir->path()) + "/");
        form->ImgBtnDelsClick();
        QCOMPARE(form->ListView1->topLevelItemCount(), 0);
    }

    // Up and Down move the selected entry but refuse by the place of the focus: Up does nothing
    // with the focus on the first row, Down nothing with it on the last. The test sets the two
    // apart to show which one decides.
    void movesFollowTheFocusRules() {
        AddItems({"A", "B", "C"});
        SelectOnly(2);
        Focus(2);
        form->ImgBtnUpClick();
        QCOMPARE(Names(), QStringList({"A", "C", "B"}));
        QCOMPARE(Selected(), 1);
        QVERIFY(form->ListView1->currentItem()->text(0) != QString("C"));  // not given the focus
        SelectOnly(0);
        form->ImgBtnUpClick();  // already first
        QCOMPARE(Names(), QStringList({"A", "C", "B"}));
        Focus(0);
        SelectOnly(2);
        // C is not among the first entries any more, but B in row 2 is selected and could move up;
        // the focus on row 0 alone stops it.
        form->ImgBtnUpClick();  // the focus is on the first item
        QCOMPARE(Names(), QStringList({"A", "C", "B"}));
        Focus(2);
        SelectOnly(0);
        form->ImgBtnDownClick();  // the focus is on the last item
        QCOMPARE(Names(), QStringList({"A", "C", "B"}));
        // The focus is now on C in row 1 while A in row 0 is still selected. Down swaps them, the
        // selection goes along with A to row 1 and the focus stays on C, now in row 0.
        Focus(1);
        form->ImgBtnDownClick();
        QCOMPARE(Names(), QStringList({"C", "A", "B"}));
        QCOMPARE(Selected(), 1);
        QCOMPARE(form->ListView1->currentItem()->text(0), QString("C"));  // focus not moved
        form->ImgBtnDelClick();
        QCOMPARE(Names(), QStringList({"C", "B"}));
    }

    // The entries differ in name order and in path order, so the two sort buttons cannot be
    // mistaken for each other.
    void sortingIsAsciiFoldedAndAscending() {
        new QTreeWidgetItem(form->ListView1, {"b.jpg", "/z/"});
        new QTreeWidgetItem(form->ListView1, {"_c.jpg", "/a/"});
        new QTreeWidgetItem(form->ListView1, {"A.jpg", "/m/"});
        form->ImgBtnNameClick();
        // "_" lies between the upper and the lower case letters in ASCII. It sorts after "b" here,
        // so letters are compared as capitals; compared as small letters, "_c.jpg" would come
        // first.
        QCOMPARE(Names(), QStringList({"A.jpg", "b.jpg", "_c.jpg"}));
        form->ImgBtnNameClick();  // never reverses
        QCOMPARE(Names(), QStringList({"A.jpg", "b.jpg", "_c.jpg"}));
        form->ImgBtnPathClick();
        QCOMPARE(Names(), QStringList({"_c.jpg", "A.jpg", "b.jpg"}));
        QCOMPARE(form->SortColumn, 1);
        form->ListView1ColumnClick(0);
        QCOMPARE(form->SortColumn, 0);
        // The same rule at its edge: "[" is the character right after "Z". In the next line "ab"
        // is a prefix of "ABC" once case is ignored, and the shorter text comes first.
        QVERIFY(TForm1::CompareText("[", "Z") > 0);
        QVERIFY(TForm1::CompareText("ab", "ABC") < 0);
    }

    // Character order puts photo10 before photo2 because "1" is less than "2"; natural order
    // compares the runs of digits as numbers, 2 before 10. Both ignore case, so Photo3 is not
    // split off.
    void naturalOrderIsAnOption() {
        const QStringList names = {"photo10.jpg", "photo2.jpg", "photo1.jpg", "Photo3.jpg",
                                   "album.jpg"};
        Files(names);
        Browse();
        QTRY_COMPARE(form->ShellListView1->Count(), 5);
        auto shellNames = [this] {
            QStringList n;
            for (int i = 0; i < form->ShellListView1->Count(); ++i)
                n << QFileInfo(form->ShellListView1->Path(i)).fileName();
            return n;
        };
        const QStringList natural = {"album.jpg", "photo1.jpg", "photo2.jpg", "Photo3.jpg",
                                     "photo10.jpg"};
        // byPath holds the folders in the expected order; the check below looks at the first,
        // set10/ in character order and set9/ in natural order.
        const struct {
            bool natural;
            QStringList byName, byPath;
        } cases[] = {
            {false,
             {"album.jpg", "photo1.jpg", "photo10.jpg", "photo2.jpg", "Photo3.jpg"},
             {"set10/", "set9/"}},
            {true, natural, {"set9/", "set10/"}},
        };
        for (const auto& c : cases) {
            // Stands in for the dialog's event loop: it gets the finished dialog, changes the
            // control and returns the result code, on which ImgBtnSettingsClick takes over the
            // values.
            form->ExecSettings = [&](TSettingsDialog& d) -> int {
                d.CheckNaturalOrder->setChecked(c.natural);
                return QDialog::Accepted;
            };
            form->ImgBtnSettingsClick();
            QCOMPARE(form->Settings.naturalOrder, c.natural);
            form->ListView1->clear();
            form->ImgBtnAddsClick();
            if (c.natural) {
                // The folder's list and ++ follow it too.
                QTRY_COMPARE(shellNames(), natural);
                QCOMPARE(Names(), natural);
            }
            form->ImgBtnNameClick();
            QCOMPARE(Names(), c.byName);
            // Names a.jpg and b.jpg are given against the natural order of their folders, so the
            // path sort has to swap them when natural order is on.
            form->ListView1->clear();
            new QTreeWidgetItem(form->ListView1, {"a.jpg", "/x/set10/"});
            new QTreeWidgetItem(form->ListView1, {"b.jpg", "/x/set9/"});
            form->ImgBtnPathClick();
            QCOMPARE(form->ListView1->topLevelItem(0)->text(1), "/x/" + c.byPath[0]);
        }
    }

    // The file list starts with two entries and must grow to three by the change of setting alone,
    // without browsing again.
    void otherFormatsThroughTheWindow() {
        // With the page setting, the folder's PNG shows in the file list and
        // the preview, goes into the PDF, and a file that cannot be used is
        // left out and listed.
        Files({"a.jpg"});
        QImage red(50, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(QString::fromStdString(*dir / "b.png")));
        // Has the right ending, so it is listed and added like a picture; that it cannot be used
        // shows in the run, where it is skipped.
        WriteFile(*dir / "c.jpg", {'n', 'o', 'p', 'e'});
        Browse();
        QTRY_COMPARE(form->ShellListView1->Count(), 2);  // a.jpg, c.jpg
        form->ExecSettings = [](TSettingsDialog& d) -> int {
            d.CheckAllFormats->setChecked(true);
            d.CheckSkipUnusable->setChecked(true);
            return QDialog::Accepted;
        };
        form->ImgBtnSettingsClick();
        QTRY_COMPARE(form->ShellListView1->Count(), 3);
        form->ImgBtnAddsClick();
        QCOMPARE(Names(), (QStringList{"a.jpg", "b.png", "c.jpg"}));
        SelectOnly(1);
        form->ListView1Click();
        // 50 x 40 fits the preview box, so the PNG appears at its own size and not scaled.
        QCOMPARE(form->Image7->Picture().size(), QSize(50, 40));
        QVERIFY(form->findChild<QLabel*>("LabelPreviewReason")->isHidden());
        answer = QString::fromStdString(*dir / "mixed.pdf");
        form->ImgBtnConvertClick();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].text.startsWith("\rCongratulation! Converting Successed!"),
                 qPrintable(messages[0].text));
        QVERIFY2(messages[0].text.contains("1 picture was skipped:\nc.jpg: "),
                 qPrintable(messages[0].text));
        // Two image objects for three entries: a.jpg and b.png are in the PDF, c.jpg is not.
        QCOMPARE(CountOf(ReadFile(*dir / "mixed.pdf"), "/Subtype /Image"), 2);
    }

    void pagesTurnByHandWithTheirEntries() {
        Files({"a.jpg", "b.jpg", "c.jpg"});
        AddItems({"a.jpg", "b.jpg", "c.jpg"});
        form->ComboBox2->setCurrentIndex(1);  // Original size
        form->show();
        // Ctrl+R turns the selected page right, Ctrl+L left, as in viewers.
        form->ListView1->setFocus();
        form->ListView1->setCurrentItem(form->ListView1->topLevelItem(1));
        SelectOnly(1);
        QTest::keyClick(form->ListView1, Qt::Key_R, Qt::ControlModifier);
        // Turns() gives one value per entry in degrees clockwise, kept from 0 to 270, so a turn to
        // the left counts as 270 and two of them as 180.
        QCOMPARE(form->ListView1->Turns(), (std::vector<std::int32_t>{0, 90, 0}));
        // The preview shows it turned: 40 x 30 stands 30 x 40.
        QCOMPARE(form->Image7->Picture().size(), QSize(30, 40));
        SelectOnly(2);
        QTest::keyClick(form->ListView1, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(form->ListView1, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(form->ListView1->Turns(), (std::vector<std::int32_t>{0, 90, 180}));
        // The list's menu does the same, and says it to a screen reader.
        QAction* left = form->ListView1->findChild<QAction*>("ActionTurnLeft");
        QVERIFY(left && form->ListView1->actions().contains(left));
        SelectOnly(1);
        left->trigger();
        // From 90 the first turn to the left gives 0 and the second wraps round to 270, which the
        // description below words as 90° to the left.
        left->trigger();
        QCOMPARE(form->ListView1->Turns(), (std::vector<std::int32_t>{0, 270, 180}));
        QCOMPARE(
            form->ListView1->topLevelItem(1)->data(0, Qt::AccessibleDescriptionRole).toString(),
            QString("turned 90° to the left"));
        // A turn belongs to its entry: moved up, it goes along.
        form->ImgBtnUpClick();
        QCOMPARE(Names(), (QStringList{"b.jpg", "a.jpg", "c.jpg"}));
        QCOMPARE(form->ListView1->Turns(), (std::vector<std::int32_t>{270, 0, 180}));
        // The PDF's pages stand as turned; the bytes are the files'.
        const std::string pdf = *dir / "turned.pdf";
        answer = QString::fromStdString(pdf);
        form->ImgBtnConvertClick();
        const RunResult info = RunCommand("pdfinfo -f 1 -l 3 " + Quote(pdf));
        for (const char* rot :
             {"Page    1 rot:   270", "Page    2 rot:   0", "Page    3 rot:   180"})
            QVERIFY2(info.out.find(rot) != std::string::npos, info.out.c_str());
        // In Same size too, where a file the resize pass leaves out (one
        // gone since) does not shift the others' turns.
        ::unlink((*dir / "a.jpg").c_str());
        // The files' entries are now b (270), the missing a (0) and c (180). The PDF has two
        // pages, so page 2 must take the turn of entry 3; counted by page number it would wrongly
        // get a's 0.
        form->ComboBox2->setCurrentIndex(0);
        const std::string same = *dir / "same.pdf";
        answer = QString::fromStdString(same);
        form->ImgBtnConvertClick();
        const RunResult sized = RunCommand("pdfinfo -f 1 -l 2 " + Quote(same));
        for (const char* rot : {"Page    1 rot:   270", "Page    2 rot:   180"})
            QVERIFY2(sized.out.find(rot) != std::string::npos, sized.out.c_str());
        // The line break in the search text matters: it keeps "/Type /Pages", the page tree, from
        // being counted as a page.
        QCOMPARE(CountOf(ReadFile(same), "/Type /Page\n"), 2);
    }

    void handedOverPicturesOfOtherFormatsAreOffered() {
        // "Open with Tolvane" on a PNG and a HEIC while the window takes
        // JPEGs only: it asks, and takes them when told to.
        Files({"a.jpg"});
        const QString folder = QString::fromStdString(dir->path()) + "/";
        // One byte is enough, since the question and the adding go by the names and the files are
        // not decoded here.
        WriteFile(*dir / "b.png", {'x'});
        WriteFile(*dir / "c.heic", {'x'});
        const QStringList handed{folder + "a.jpg", folder + "b.png", folder + "c.heic"};
        QString asked;
        // No comes first, because yes switches allFormats on and from then on the question is not
        // asked. The list is cleared each time since adding keeps duplicates.
        for (const bool yes : {false, true}) {
            form->ListView1->clear();
            dialogs::AskYesNo = [&](const QString& text) {
                asked = text;
                return yes;
            };
            // Two of the three files are not JPEGs, so the question counts them together and is
            // asked once. After a no the JPEG is added all the same.
            form->AddFiles(handed);
            QCOMPARE(asked, QString("2 files are not JPEGs. Also take PNG, WebP, HEIC, AVIF and "
                                    "TIFF pictures?"));
            QCOMPARE(form->Settings.allFormats, yes);
            QCOMPARE(Names(),
                     yes ? (QStringList{"a.jpg", "b.png", "c.heic"}) : QStringList{"a.jpg"});
        }
        // Once taken, nothing is asked.
        asked.clear();
        form->AddFiles(handed);
        QVERIFY(asked.isEmpty());
    }

    void handedOverFilesAreCountedSelectedAndShown() {
        auto* count = form->findChild<QLabel*>("LabelPageCount");
        QVERIFY(count);
        // The label follows the list with a short delay, so each count in this test is waited for
        // and not read at once.
        QTRY_COMPARE(count->text(), QString("no pages"));
        form->show();
        QStringList many;
        for (int i = 1; i <= 30; ++i) many << QString("p%1.jpg").arg(i);
        Files(many);
        const QString folder = QString::fromStdString(dir->path());
        QCOMPARE(form->AddFiles({folder}), 30);
        QTRY_COMPARE(count->text(), QString("30 pages"));
        QCOMPARE(Spoken(count), QString("Number of pages | 30 pages"));
        // An entry counts as shown when it is current, selected and its rectangle lies wholly in
        // the viewport; with 30 or more pages the last condition fails unless the list was
        // scrolled.
        auto shown = [this](int row) {
            QTreeWidgetItem* item = form->ListView1->topLevelItem(row);
            return form->ListView1->currentItem() == item && item->isSelected() &&
                   form->ListView1->viewport()->rect().contains(
                       form->ListView1->visualItemRect(item));
        };
        QVERIFY(shown(0));
        // More at the end: the first of them is selected and scrolled to.
        QCOMPARE(form->AddFiles({folder + "/p7.jpg", folder + "/p8.jpg"}), 2);
        // Rows are counted from 0, so after 30 pages the first of the two new ones is row 30. It
        // repeats p7.jpg, which is added again.
        QTRY_COMPARE(count->text(), QString("32 pages"));
        QVERIFY(shown(30));
        QCOMPARE(Names()[30], QString("p7.jpg"));
        // Removes the selected row, the p7.jpg that was just added, so 32 pages become 31.
        form->ImgBtnDelClick();
        QTRY_COMPARE(count->text(), QString("31 pages"));
        form->ImgBtnDelsClick();
        QTRY_COMPARE(count->text(), QString("no pages"));
        // one.jpg does not exist on disk, and an entry like that still counts as one page.
        AddItems({"one.jpg"});
        QTRY_COMPARE(count->text(), QString("1 page"));
        // A TIFF counts its pages, again once it is changed.
        const std::string tiff = *dir / "fax.tif";
        // ImageMagick writes one page for each picture given, here two. With one.jpg that makes 1
        // + 2 = 3 pages.
        QCOMPARE(RunCommand("convert xc:white xc:black " + Quote(tiff)).exitCode, 0);
        AddItems({"fax.tif"});
        QTRY_COMPARE(count->text(), QString("3 pages"));
        QCOMPARE(
            RunCommand("convert xc:white xc:black xc:gray -compress lzw " + Quote(tiff)).exitCode,
            0);
        // The new entry makes the list count again: 1 + 3 + 1 = 5. A page count of fax.tif kept
        // from before it was rewritten would give 4.
        AddItems({"one.jpg"});
        QTRY_COMPARE(count->text(), QString("5 pages"));
    }

    // Delete in a name being edited edits the text; an edit that leaves no
    // file name is refused and the name comes back, so no run meets an
    // entry that is its folder or nothing.
    void anEditedNameNeverBecomesEmpty() {
        testing_support::WriteJpeg(dir->path() + "/keep.jpg", {});
        QCOMPARE(form->AddFiles({QString::fromStdString(dir->path() + "/keep.jpg")}), 1);
        QTreeWidgetItem* item = form->ListView1->topLevelItem(0);
        const QString path = TForm1::ItemFullPath(item);
        // Nothing, blanks, a name with a folder in it and the parent folder: none of them is a
        // plain file name, so after each the entry must still give its old path.
        for (const QString& typed :
             {QString(), QString("   "), QString("sub/x.jpg"), QString("..")}) {
            form->ListView1->setCurrentItem(item);
            form->ListView1->editItem(item, 0);
            auto* field = form->ListView1->findChild<QLineEdit*>();
            QVERIFY(field);
            // Goes to the editor's own line edit, where Delete must clear the marked text and not
            // act as the list's key for removing an entry. The item is used again afterwards, so
            // it has to survive.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            QCOMPARE(field->text(), QString());
            if (!typed.isEmpty()) QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
            // A closed editor may be deleted a little later, so both a missing and a hidden field
            // count as closed.
            QTRY_VERIFY(!form->ListView1->findChild<QLineEdit*>() ||
                        !form->ListView1->findChild<QLineEdit*>()->isVisible());
            QCOMPARE(TForm1::ItemFullPath(item), path);
        }
        // A real name is taken.
        form->ListView1->editItem(item, 0);
        auto* field = form->ListView1->findChild<QLineEdit*>();
        QVERIFY(field);
        field->selectAll();
        QTest::keyClicks(field, "renamed.jpg");
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(item->text(0), QString("renamed.jpg"));
    }

    // The page settings that are on show under Convert, with one click back
    // to the defaults; with none on, nothing shows.
    void theSettingsThatAreOnShowThemselves() {
        QVERIFY(!form->LabelSettingsOn->isVisible());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->ExecSettings = [](TSettingsDialog& d) -> int {
            // Looked up by the entry's data and not by its text, so the choice does not depend on
            // how the size is worded.
            d.ComboPageSize->setCurrentIndex(d.ComboPageSize->findData(QString("A4")));
            d.ComboScan->setCurrentIndex(1);
            return QDialog::Accepted;
        };
        form->ImgBtnSettingsClick();
        QVERIFY(form->LabelSettingsOn->isVisible());
        QVERIFY2(
            form->LabelSettingsOn->text().contains(QString::fromUtf8("A4 \u00b7 black and white")),
            qPrintable(form->LabelSettingsOn->text()));
        // The link stands at the line's right end.
        QLabel* line = form->LabelSettingsOn;
        // The label is clicked 8 pixels from its right edge, inside the link. The click goes
        // through the label's own text layout, which is why the place matters.
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() - 8, line->height() / 2));
        QTRY_VERIFY(!line->isVisible());
        // The reset must change the settings themselves and not just hide the line: scan goes back
        // to 0 and the page size to none.
        QCOMPARE(form->Settings.scan, 0);
        QVERIFY(form->Settings.pageSize.isEmpty());
        form->hide();
    }

    // The guide names every setting of the dialog, each tab and caption, as
    // the dialog says it.
    void theGuideNamesEverySetting() {
        QFile file(TOLVANE_GUIDE);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString guide = QString::fromUtf8(file.readAll());
        // With tags removed and white space run together, a caption that is broken over two lines
        // or partly in bold still matches the dialog's text.
        guide.replace(QRegularExpression("<[^>]*>"), "").replace(QRegularExpression("\\s+"), " ");
        guide.replace("&amp;", "&");
        // Created with default settings and on the stack, so it is destroyed before its parent
        // form.
        TSettingsDialog dialog(PageSettings{}, form);
        QStringList names;
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) names << box->text();
        for (int k = 0; k < dialog.Tabs->count(); ++k) names << dialog.Tabs->tabText(k);
        // Captions beside a field are form rows, not check boxes. They are read from the label
        // role, without the final colon that the guide does not repeat.
        for (const QFormLayout* rows : dialog.findChildren<QFormLayout*>())
            for (int r = 0; r < rows->rowCount(); ++r)
                if (auto* item = rows->itemAt(r, QFormLayout::LabelRole))
                    if (auto* label = qobject_cast<QLabel*>(item->widget()))
                        names << label->text().chopped(label->text().endsWith(':') ? 1 : 0);
        // Guards against a search that finds no captions, with which the loop below would pass
        // without checking anything.
        QVERIFY(names.size() > 15);
        for (const QString& name : names)
            QVERIFY2(guide.contains(name, Qt::CaseInsensitive), qPrintable(name));
    }

    // Blanks and tabs are trimmed from the name and from the folder separately before they are
    // joined, and the slash between them comes from column 1.
    void itemFullPathTrimsBothParts() {
        auto* item = new QTreeWidgetItem(form->ListView1, {" \tphoto.jpg ", "  /pics/ "});
        QCOMPARE(TForm1::ItemFullPath(item), QString("/pics/photo.jpg"));
        item->setText(0, "renamed.jpg");  // as an in-place edit leaves it
        QCOMPARE(TForm1::ItemFullPath(item), QString("/pics/renamed.jpg"));
    }

    void previewDivisorTable() {
        // Real files previewed from the conversion list; the box starts each
        // case with a 7 x 7 marker picture, which "keeps its picture" leaves.
        const struct {
            // The results fit a whole-number divisor with fractions dropped: 3000 x 2000 by 19
            // gives 157 x 105, 300 x 400 by 3 gives 100 x 133. The scaled picture may be larger
            // than the 151 x 127 box, as 200 x 150 and 301 x 100 are. 128 x 128 and 150 x 140
            // leave the box's picture unchanged.
            int w, h;
            QSize shown;  // empty: the box keeps its picture
        } cases[] = {{100, 100, {100, 100}},  {128, 128, {}},           {150, 140, {}},
                     {400, 300, {200, 150}},  {3000, 2000, {157, 105}}, {300, 400, {100, 133}},
                     {2000, 3000, {86, 130}}, {301, 100, {301, 100}}};
        QPixmap marker(7, 7);
        marker.fill(Qt::magenta);
        for (const auto& c : cases) {
            const QString name = QString("%1x%2.jpg").arg(c.w).arg(c.h);
            WriteJpeg(*dir / name.toStdString(), {.width = c.w, .height = c.h});
            form->ListView1->clear();
            AddItems({name});
            SelectOnly(0);
            // Set after the entry is selected and before the click, so that a box which keeps its
            // picture is seen as 7 x 7 and cannot be confused with the case before.
            form->Image7->SetPicture(marker);
            form->ListView1Click();
            QCOMPARE(form->Image7->Picture().size(), c.shown.isEmpty() ? QSize(7, 7) : c.shown);
        }
    }

    void previewsMadeAheadAreNeverStale() {
        // Showing a picture makes its neighbours' previews ahead; a file that
        // changes afterwards, or a change of settings, is made again.
        WriteJpeg(*dir / "a.jpg", {.width = 400, .height = 300});
        WriteJpeg(*dir / "b.jpg", {.width = 400, .height = 300});
        AddItems({"a.jpg", "b.jpg"});
        SelectOnly(0);
        form->ListView1Click();
        QCOMPARE(form->Image7->Picture().size(), QSize(200, 150));
        // b's preview is made meanwhile.
        QTRY_VERIFY(form->PreviewMade(QString::fromStdString(*dir / "b.jpg")));
        WriteJpeg(*dir / "b.jpg", {.width = 300, .height = 400});
        // Moves the time stamp 5 seconds ahead, so the file differs from the one previewed even
        // where the file system keeps coarse times.
        std::filesystem::last_write_time(
            *dir / "b.jpg",
            std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
        SelectOnly(1);
        form->ListView1Click();
        QCOMPARE(form->Image7->Picture().size(), QSize(100, 133));

        WriteJpeg(*dir / "t.jpg", {.width = 400, .height = 300, .exifOrientation = 6});
        AddItems({"t.jpg"});
        SelectOnly(2);
        form->ListView1Click();
        // With automatic turning off the picture shows as stored, 400 x 300 halved. Turned upright
        // it is 300 x 400, which gives 100 x 133 below.
        QCOMPARE(form->Image7->Picture().size(), QSize(200, 150));
        // Written straight into Settings, without the dialog, so the preview has to notice the
        // different setting when it is shown again.
        form->Settings.autoRotate = true;
        form->ListView1Click();
        QCOMPARE(form->Image7->Picture().size(), QSize(100, 133));
    }

    void namesThatLookLikeMarkupAreShownAsWritten() {
        // Text files whose names Qt would take for rich text: the preview
        // says why each cannot be shown with its name as written, calling
        // it a text file (not in libjpeg's words), and so does the box that
        // Convert opens for them, a real one, closed with Enter.
        const QStringList names = {"a<br>b&amp;c.jpg", "<b>Kids' party.jpg", "<h1>note.jpg"};
        for (const QString& name : names) WriteFile(*dir / name.toStdString(), {'h', 'i', '\n'});
        AddItems(names);
        auto* reason = form->findChild<QLabel*>("LabelPreviewReason");
        QVERIFY(reason);
        // A label with Qt::AutoText decides by its content whether to read markup, so it is
        // accepted if it is set to plain text or if Qt would not take its text for rich text.
        const auto asWritten = [](const QLabel* label) {
            return label->textFormat() == Qt::PlainText ||
                   (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
        };
        form->ListView1->setFocus();
        for (int k = 0; k < names.size(); ++k) {
            // Down needs a current entry to start from, so the first one is set directly and the
            // others are reached by key.
            if (k == 0)
                form->ListView1->setCurrentItem(form->ListView1->topLevelItem(0));
            else
                QTest::keyClick(form->ListView1, Qt::Key_Down);
            QCOMPARE(reason->text(),
                     "Cannot show " + names[k] + ":\nnot a JPEG file (it is a text file)");
            QVERIFY(asWritten(reason));
        }
        form->ComboBox2->setCurrentIndex(1);  // "Original size": the result box names them
        // The real message box is wanted here because its label is under test. init puts the
        // recording hook back for the next test.
        dialogs::ShowMessage = realShowMessage;
        answer = QString::fromStdString(*dir / "out.pdf");
        QString shown;
        bool plain = false;
        QTimer poll;
        // ImgBtnConvertClick does not return while the box is open. The timer goes on firing in
        // the box's own event loop, finds it as the active modal widget, reads it and closes it.
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            poll.stop();
            // This is the object name Qt itself gives to the text label of a QMessageBox.
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            shown = label ? label->text() : QString();
            plain = label && asWritten(label);
            QTest::keyClick(box, Qt::Key_Enter);
        });
        poll.start(20);
        form->ImgBtnConvertClick();
        for (const QString& name : names)
            QVERIFY2(shown.contains(name + ": not a JPEG file (it is a text file)"),
                     qPrintable(shown));
        QVERIFY(plain);
        // All three files are refused, so nothing may be written under the chosen name.
        QVERIFY(!QFileInfo::exists(answer));
    }

    // Goes through the list by keyboard, by click and by deletion, and checks after each that the
    // reason appears or gives way while messages stays empty.
    void unreadablePreviewSaysWhyWithoutABox() {
        // A PNG named .jpg and a file that is no picture at all: moving onto
        // them with the keyboard opens no box; the preview says why, and
        // Delete still reaches the list.
        WriteFile(*dir / "shot.jpg", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13});
        WriteFile(*dir / "bad.jpg", {'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'});
        Files({"good.jpg"});
        AddItems({"good.jpg", "shot.jpg", "bad.jpg"});
        form->show();
        auto* reason = form->findChild<QLabel*>("LabelPreviewReason");
        QVERIFY(reason);
        form->ListView1->setFocus();
        // The first entry is good, so the test starts with the reason hidden and the Down keys are
        // what bring it up.
        form->ListView1->setCurrentItem(form->ListView1->topLevelItem(0));
        QVERIFY(reason->isHidden());
        QTest::keyClick(form->ListView1, Qt::Key_Down);
        QVERIFY(!reason->isHidden());
        QCOMPARE(reason->text(), QString("Cannot show shot.jpg:\nnot a JPEG file (it is a PNG)"));
        // A screen reader reads the reason too, not only what the label is.
        QCOMPARE(Spoken(reason), reason->accessibleName() + " | " + reason->text());
        QVERIFY(form->Image7->Picture().isNull());
        QTest::keyClick(form->ListView1, Qt::Key_Down);
        QVERIFY(reason->text().startsWith("Cannot show bad.jpg:\n"));
        // A click on it says the same, through the event system as a click.
        SelectOnly(2);
        // Called from the event loop and not directly; qWait(0) then lets it run, so a box opened
        // from there would be recorded as well.
        QTimer::singleShot(0, form, [this] { form->ListView1Click(); });
        QTest::qWait(0);
        QVERIFY(messages.isEmpty());
        // The focus must still be in the list after two failed previews: Delete removes bad.jpg,
        // the current entry, and leaves the other two.
        QTest::keyClick(form->ListView1, Qt::Key_Delete);
        QCOMPARE(Names(), (QStringList{"good.jpg", "shot.jpg"}));
        // A picture that can be shown takes the place of the reason.
        form->ListView1->setCurrentItem(form->ListView1->topLevelItem(0));
        QVERIFY(reason->isHidden());
        QCOMPARE(form->Image7->Picture().size(), QSize(40, 30));
        QVERIFY(messages.isEmpty());
        // A JPEG cut short is shown as far as it goes, and said under it.
        const auto whole = MakeJpeg({.width = 256, .height = 256, .quality = 100});
        WriteFile(*dir / "cut.jpg",
                  std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2));
        AddItems({"cut.jpg"});
        // End goes to cut.jpg, the entry added last; Home goes back to good.jpg, for which the
        // note must disappear again.
        QTest::keyClick(form->ListView1, Qt::Key_End);
        QVERIFY(!reason->isHidden());
        QCOMPARE(reason->text(), QString("cut.jpg ends early: part of its page will be grey"));
        QVERIFY(!form->Image7->Picture().isNull());
        QTest::keyClick(form->ListView1, Qt::Key_Home);
        QVERIFY(reason->isHidden());
    }

    // --- Settings and the run ---

    void sizeModeTable() {
        // Choosing a mode overwrites what was typed in width and height: 0 and 0 for "Original
        // size", 800 and 600 for "Same size". Quality is left alone, as Edit3 still being 100
        // shows.
        form->Edit1->setText("123");
        form->ComboBox2->setCurrentIndex(1);
        QCOMPARE(form->Edit1->text(), QString("0"));
        QCOMPARE(form->Edit2->text(), QString("0"));
        QCOMPARE(int(form->ResizeMode), 0);
        form->Edit2->setText("77");
        form->ComboBox2->setCurrentIndex(0);
        QCOMPARE(form->Edit1->text(), QString("800"));
        QCOMPARE(form->Edit2->text(), QString("600"));
        QCOMPARE(int(form->ResizeMode), 1);
        QCOMPARE(form->Edit3->text(), QString("100"));
        // The combo box is editable, so its text can change without its entry changing; the mode
        // follows the entry.
        form->ComboBox2->setEditText("typed");  // typing changes nothing
        QCOMPARE(int(form->ResizeMode), 1);
    }

    void spinStepsAndBounds() {
        // Actions 1 and 2 step the width up and down, 3 and 4 the height, 5 and 6 the quality. A
        // press and 2 ticks make three steps: 500 down gives 497, and -5 up gives -2. At a bound
        // the value stays, 99 up by four steps ends at 100. A quality already above its bound is
        // not raised, so 500 stays 500.
        const struct {
            QLineEdit* field;
            const char* start;
            int action, ticks;  // the press steps once, then each tick
            const char* end;
        } cases[] = {{form->Edit3, "99", 5, 3, "100"},    {form->Edit3, "2", 6, 3, "1"},
                     {form->Edit3, "500", 5, 2, "500"},   {form->Edit3, "500", 6, 2, "497"},
                     {form->Edit1, "4999", 1, 3, "5000"}, {form->Edit1, "0", 2, 2, "0"},
                     {form->Edit1, "-5", 1, 2, "-2"},     {form->Edit2, "10", 4, 1, "8"},
                     {form->Edit2, "10", 3, 0, "11"}};
        for (const auto& c : cases) {
            c.field->setText(c.start);
            form->SpinMouseDown(c.action);
            QVERIFY(form->Timer1->isActive());
            // The tick handler is called directly, so the test does not wait 100 ms a step. No
            // events are handled in this loop, so the real timer adds no steps of its own.
            for (int i = 0; i < c.ticks; ++i) form->Timer1Timer();
            form->ImgBtnWidth1MouseUp();
            QCOMPARE(c.field->text(), QString(c.end));
            QCOMPARE(form->SpinAction, 0);
            QVERIFY(!form->Timer1->isActive());
        }
        // A click shorter than a tick steps once, and a release outside the
        // button still ends the repeat.
        form->Edit3->setText("50");
        // Press and release go through the real button here, with the release at (300, 300) well
        // outside its 20 x 9 pixels. The value goes from 50 to 51, the one step made by the press.
        QTest::mousePress(form->ImgBtnQ1, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(form->SpinAction, 5);
        QTest::mouseRelease(form->ImgBtnQ1, Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(form->SpinAction, 0);
        QVERIFY(!form->Timer1->isActive());
        QCOMPARE(form->Edit3->text(), QString("51"));
        form->Edit2->setText("600");
        QTest::mouseClick(form->ImgBtnHeight2, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(form->Edit2->text(), QString("599"));
    }

    // An empty list is answered with a message before the save dialog. A cancelled dialog is
    // silent: still one message, the window idle and the list unchanged.
    void convertWithEmptyListOrCancelledDialog() {
        form->ImgBtnConvertClick();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QString("\rPlease add jpg files to the left blank first!"));
        AddItems({"a.jpg"});
        answer.clear();
        form->ImgBtnConvertClick();
        QCOMPARE(messages.size(), 1);
        QVERIFY(!form->Label1->isVisible());
        QVERIFY(form->ImgBtnConvert->isVisible());
        QCOMPARE(form->ListView1->topLevelItemCount(), 1);
    }

    // A PDF that cannot be written where it was to go says what to do, and
    // the next save dialog opens in the user's documents, not there again.
    void aFolderThatCannotBeWrittenIsNotOfferedAgain() {
        Files({"a.jpg"});
        AddItems({"a.jpg"});
        // This folder is not created, so making the PDF in it fails.
        const QString gone = QString::fromStdString(*dir / "gone");
        answer = gone + "/out.pdf";
        form->ImgBtnConvertClick();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, dialogs::Kind::Error);
        QVERIFY2(messages[0].text.contains("cannot create '" + answer + "'") &&
                     messages[0].text.contains("Choose another folder for the PDF"),
                 qPrintable(messages[0].text));
        // LastFileName is what the next dialog starts from, so a failed run must not leave its
        // folder there.
        QVERIFY(form->LastFileName.isEmpty());
        // The next dialog: the documents folder (or home), not the one that
        // failed, nor the pictures' folder had it been that one.
        answer.clear();
        // Sets the failed folder as the last one by hand, so it is not enough that LastFileName
        // was empty: the folder must be remembered as one that failed. With answer cleared again
        // the dialog below counts as cancelled.
        form->LastFileName = answer = gone + "/out.pdf";
        answer.clear();
        form->ImgBtnConvertClick();
        QVERIFY2(!dialogStart.startsWith(gone), qPrintable(dialogStart));
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The documents folder may be missing on a test machine; then home is expected in its
        // place.
        QVERIFY2(
            dialogStart.startsWith(QFileInfo(documents).isDir() ? documents : QDir::homePath()),
            qPrintable(dialogStart));
    }

    void runsInBothModes() {
        Files({"a.jpg", "b.jpg"});
        AddItems({"a.jpg", "b.jpg"});
        answer = QString::fromStdString(*dir / "same.pdf");
        form->ImgBtnConvertClick();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QString("\rCongratulation! Converting Successed!"));
        // An independent reader of the file: qpdf --check exits with 0 if it finds neither errors
        // nor warnings.
        QCOMPARE(RunCommand("qpdf --check " + Quote(*dir / "same.pdf")).exitCode, 0);
        const auto same = ReadFile(*dir / "same.pdf");
        // Both pages have the same box although the pictures are 40 x 30: in "Same size" it comes
        // from the two fields and not from the files.
        QCOMPARE(CountOf(same, "/MediaBox [ 0 0 600 800 ]"), 2);
        QCOMPARE(form->LastFileName, answer);

        form->ComboBox2->setCurrentIndex(1);
        answer = QString::fromStdString(*dir / "original.pdf");
        form->ImgBtnConvertClick();
        QCOMPARE(messages.last().text, QString("\rCongratulation! Converting Successed!"));
        // In "Original size" a pixel of these files, which state no density, becomes one point, so
        // 40 x 30 pixels give a 40 x 30 box.
        QCOMPARE(CountOf(ReadFile(*dir / "original.pdf"), "/MediaBox [ 0 0 40 30 ]"), 2);
        QCOMPARE(RunCommand("qpdf --check " + Quote(*dir / "original.pdf")).exitCode, 0);
        // Back to idle.
        QVERIFY(form->ImgBtnConvert->isVisible() && !form->ImgBtnStop->isVisible());
        // 1 is the width the bar has at start-up; a bar left full would show as progress when
        // nothing runs.
        QCOMPARE(form->ImageProgress->width(), 1);
        QVERIFY(!form->Label1->isVisible());
    }

    void skippedPicturesAreNamedAfterTheResult() {
        // "Same size" goes on without sources it cannot use, and says so
        // below the result's own text; with none left it writes nothing.
        Files({"a.jpg"});
        // gone.jpg is listed but does not exist, so the run has one source it can use and one it
        // must skip.
        AddItems({"a.jpg", "gone.jpg"});
        answer = QString::fromStdString(*dir / "some.pdf");
        form->ImgBtnConvertClick();
        QCOMPARE(messages.last().text, QString("\rCongratulation! Converting Successed!\n\n"
                                               "1 picture was skipped:\ngone.jpg: no such file"));
        QCOMPARE(CountOf(ReadFile(*dir / "some.pdf"), "/Type /Page\n"), 1);

        form->ListView1->clear();
        AddItems({"gone.jpg", "lost.jpg"});
        answer = QString::fromStdString(*dir / "none.pdf");
        form->ImgBtnConvertClick();
        // With no source left the text changes from success to "No files existing!", and the
        // skipped files are listed in list order with the plural wording.
        QCOMPARE(messages.last().text,
                 QString("\rNo files existing!\n\n2 pictures were skipped:\ngone.jpg: no such "
                         "file\nlost.jpg: no such file"));
        QVERIFY(!Exists(*dir / "none.pdf"));
    }

    // The form made by init already has its colours, so a second one is built after the dark
    // palette is in force.
    void theSkinKeepsItsColoursUnderADarkTheme() {
        const QPalette desktop = QApplication::palette();
        QPalette dark(QColor(30, 30, 30), QColor(45, 45, 45));
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        TForm1 themed;
        for (QWidget* w : std::initializer_list<QWidget*>{themed.ListView1, themed.ShellTreeView1,
                                                          themed.ShellListView1, themed.Edit1,
                                                          themed.ComboBox2}) {
            const QPalette p = w->palette();
            // Light cards with dark text, as the skin around them.
            QVERIFY2(p.color(QPalette::Base).lightness() > 200, qPrintable(w->objectName()));
            // Text must be clearly darker than its background, by more than 100 in lightness.
            // ListView1 has red text, checked by itself below, and ComboBox2 is left out too.
            QVERIFY2(
                p.color(QPalette::Base).lightness() - p.color(QPalette::Text).lightness() > 100 ||
                    w == themed.ListView1 || w == themed.ComboBox2,
                qPrintable(w->objectName()));
        }
        QCOMPARE(themed.ListView1->palette().color(QPalette::Text), QColor(Qt::red));
        // The palette belongs to the whole application, so it is put back for the tests that
        // follow.
        QApplication::setPalette(desktop);
    }

    void refusalsAndFailuresSayWhichFileAndWhy() {
        // A grayscale file in "Original size": the result's own text, then which
        // file and why; the entry is selected.
        Files({"a.jpg"});
        // One colour component makes it a grayscale JPEG, which "Original size" refuses unless the
        // page settings accept it.
        WriteJpeg(*dir / "gray.jpg", {.components = 1});
        AddItems({"a.jpg", "gray.jpg"});
        form->ComboBox2->setCurrentIndex(1);
        answer = QString::fromStdString(*dir / "out.pdf");
        form->ImgBtnConvertClick();
        QCOMPARE(messages.last().text,
                 QString("\rNo files existing!\n\ngray.jpg: not a supported JPEG (baseline or "
                         "progressive, with 3 or 4 colour components)\n(a grayscale picture: "
                         "\"Accept grayscale JPEGs\" in the page settings takes it)"));
        // The run leaves the refused file's entry as the current one, so the user sees which to
        // remove. The good a.jpg does not lead to a PDF without it.
        QCOMPARE(form->ListView1->currentItem(), form->ListView1->topLevelItem(1));
        QVERIFY(!Exists(*dir / "out.pdf"));

        // A disk that is full: the result's own text, then the reason naming
        // the file, then what to do.
        form->ListView1->clear();
        AddItems({"a.jpg"});
        // On Linux this device accepts being opened and fails each write with "No space left on
        // device", which stands for a full disk without filling one.
        answer = "/dev/full";
        form->ImgBtnConvertClick();
        QCOMPARE(messages.last().kind, dialogs::Kind::Error);
        QCOMPARE(messages.last().text,
                 QString("\rAborted!\n\ncannot write '/dev/full': No space left on device\n\n"
                         "Choose another folder for the PDF: the next save dialog opens in your "
                         "documents."));
    }

    // The suggested name comes from the folder of the first picture, "Summer 2026", and the start
    // folder from the last PDF if there was one.
    void theSaveDialogSuggestsANameAndOpensTheResult() {
        // First run: the first picture's folder, named after it.
        const std::string album = *dir / "Summer 2026";
        std::filesystem::create_directories(album);
        WriteJpeg(album + "/a.jpg", {.width = 40, .height = 30});
        new QTreeWidgetItem(form->ListView1, {"a.jpg", QString::fromStdString(album) + "/"});
        form->ComboBox2->setCurrentIndex(1);
        const QString out = QString::fromStdString(*dir / "out/first.pdf");
        std::filesystem::create_directories(*dir / "out");
        answer = out;
        QList<QUrl> opened;
        form->OpenUrl = [&](const QUrl& url) { opened << url; };
        // Makes the result hook answer yes, upon which the form hands the PDF to OpenUrl as a
        // local file address.
        chooseOpen = true;
        form->ImgBtnConvertClick();
        QCOMPARE(dialogStart, QString::fromStdString(album + "/Summer 2026.pdf"));
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(out)});
        // Next run: the last output folder, the same suggested name.
        chooseOpen = false;
        // LastFileName now points into out/, so the dialog starts there, but the name is still
        // taken from the album. With chooseOpen off the number of opened addresses stays 1.
        form->ImgBtnConvertClick();
        QCOMPARE(dialogStart, QString::fromStdString(*dir / "out/Summer 2026.pdf"));
        QCOMPARE(opened.size(), 1);
    }

    void keysAndTheWheel() {
        // The number fields step with Up and Down and with the wheel.
        form->show();
        form->Edit2->setText("600");
        QTest::keyClick(form->Edit2, Qt::Key_Up);
        QTest::keyClick(form->Edit2, Qt::Key_Up);
        // Two presses of Up give two steps, 600 to 602.
        QCOMPARE(form->Edit2->text(), QString("602"));
        QTest::keyClick(form->Edit3, Qt::Key_Down);
        QCOMPARE(form->Edit3->text(), QString("99"));
        // An angle of 120 is one notch of an ordinary wheel, and a negative one turns it towards
        // the user, so the width goes down by one step.
        QWheelEvent wheel(QPointF(5, 5), form->Edit1->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->Edit1, &wheel);
        QCOMPARE(form->Edit1->text(), QString("799"));

        // Pages: Ctrl+Down moves the selected one, Delete removes it; moving
        // through the list shows the picture.
        Files({"a.jpg", "b.jpg", "c.jpg"});
        AddItems({"a.jpg", "b.jpg", "c.jpg"});
        form->ListView1->setFocus();
        form->ListView1->setCurrentItem(form->ListView1->topLevelItem(0));
        // Moves a.jpg below b.jpg and keeps it selected, so the Delete that follows removes a.jpg
        // from its new place.
        QTest::keyClick(form->ListView1, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(Names(), (QStringList{"b.jpg", "a.jpg", "c.jpg"}));
        QTest::keyClick(form->ListView1, Qt::Key_Delete);
        QCOMPARE(Names(), (QStringList{"b.jpg", "c.jpg"}));
        // The files look alike, so the size would not show a change; the cache key differs when
        // another pixmap was set.
        const QPixmap before = form->Image7->Picture();
        form->ListView1->setCurrentItem(form->ListView1->topLevelItem(1));
        QVERIFY(form->Image7->Picture().cacheKey() != before.cacheKey());

        // Every picture button has a tooltip; those with a key name it.
        for (TImgBtn* b : form->findChildren<TImgBtn*>()) QVERIFY(!b->toolTip().isEmpty());
        QCOMPARE(form->ImgBtnDel->toolTip(), QString("Remove selected jpg (Delete)"));
        QCOMPARE(form->ImgBtnConvert->toolTip(), QString("Convert (Ctrl+Enter)"));
    }

    // Return adds pictures, Delete removes one and F1 opens the guide in the main window. While a
    // popup or a dialog is open the same keys belong to it, and the list of pages must come out
    // unchanged.
    void keysForAnOpenListOrADialogStayThere() {
        // A picture is chosen in the file list and added with Return; then
        // the size-mode list is opened from its button and a mode chosen
        // with the arrow keys and Return, as a keyboard user does.
        Files({"a.jpg", "b.jpg"});
        Browse();
        QTRY_COMPARE(form->ShellListView1->Count(), 2);
        form->ShellListView1->Select(0);
        QWidget* files = form->ShellListView1->currentWidget();
        files->setFocus();
        QTRY_VERIFY(files->hasFocus());
        // Sent to the window and not to a widget, so that Qt itself decides who gets the key, as
        // it does for a real one.
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QCOMPARE(Names(), QStringList{"a.jpg"});

        QTest::mouseClick(form->ImgBtnDropDown, Qt::LeftButton, {}, QPoint(9, 9));
        QTRY_VERIFY(QApplication::activePopupWidget());
        // The open list is a window of its own, so the keys that follow are sent to that window.
        QWindow* popup = QApplication::activePopupWidget()->windowHandle();
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(form->ComboBox2->currentIndex(), 1);
        // A second a.jpg would mean that the Return which chose the mode had also reached the file
        // list.
        QCOMPARE(Names(), QStringList{"a.jpg"});
        // The window's other keys stay out of an open list too.
        AddItems({"b.jpg"});
        SelectOnly(0);
        form->ListView1->setFocus();
        QTRY_VERIFY(form->ListView1->hasFocus());
        form->ComboBox2->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        // Read again after opening, because the handle from the first time need not be that of the
        // popup now on screen.
        popup = QApplication::activePopupWidget()->windowHandle();
        // Each of these keys would leave a trace in the main window: an entry gone, an entry
        // moved, or a message. Escape then closes the list without choosing.
        QTest::keyClick(popup, Qt::Key_Delete);
        QTest::keyClick(popup, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(popup, Qt::Key_F1);
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(Names(), (QStringList{"a.jpg", "b.jpg"}));
        QVERIFY(messages.isEmpty());  // F1 would have said the guide is missing

        // The real save dialog, accepted with Return: the run writes its
        // PDF and the list of pages is as it was.
        form->ListView1->clear();
        AddItems({"a.jpg"});
        // Focus and a selected file are set up so that a Return that leaked out of the dialog
        // would add b.jpg, which the last comparison would notice.
        files->setFocus();
        form->ShellListView1->Select(1);
        dialogs::AskSaveFileName = realAskSaveFileName;
        const std::string pdf = *dir / "typed.pdf";
        bool typed = false;
        int ticks = 0;
        QTimer poll;  // the dialog runs its own event loop
        // The dialog is driven over several ticks, since text, focus and key each need events
        // handled in between. The first tick that finds another text sets it; later ones wait for
        // the focus and then press Return.
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            // "fileNameEdit" is the object name in Qt's own file dialog. If it is not there, or
            // after 500 ticks of 20 ms, about 10 seconds, the dialog is cancelled and typed stays
            // false.
            if (!name || ++ticks > 500) {  // never hang the suite
                poll.stop();
                return dialog->reject();
            }
            if (name->text() != QString::fromStdString(pdf)) {
                name->setText(QString::fromStdString(pdf));
                name->setFocus();
                return;
            }
            if (QApplication::focusWidget() != name) return;  // wait for it
            poll.stop();
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
            typed = true;
        });
        poll.start(20);
        // Ctrl+Return starts the conversion and comes back when dialog and run are over, so typed
        // and the messages can be checked right after it.
        QTest::keyClick(form->windowHandle(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(typed);
        QCOMPARE(messages.last().text, QString("\rCongratulation! Converting Successed!"));
        QVERIFY(Exists(pdf));
        QCOMPARE(Names(), QStringList{"a.jpg"});
    }

    // One file with a short name and one with a long, partly accented one, so that a column width
    // taken from the short name would show up.
    void longNamesAreShownWhole() {
        const QString name = "Café Zürich and the long summer evening by the lake 2026.jpg";
        WriteJpeg(*dir / "a.jpg", {});
        WriteJpeg(*dir / name.toStdString(), {});
        const std::string folder =
            *dir / "A folder with a rather long name, from the summer of 2026";
        std::filesystem::create_directories(folder);
        form->show();
        Browse();
        QListView* list = form->ShellListView1->findChild<QListView*>();
        QVERIFY(list);
        QTRY_COMPARE(form->ShellListView1->Count(), 2);
        for (int i = 0; i < list->model()->rowCount(list->rootIndex()); ++i) {
            const QModelIndex index = list->model()->index(i, 0, list->rootIndex());
            // The width the text needs in the view's own font; an item narrower than this would
            // have its name cut short.
            const int text = list->fontMetrics().horizontalAdvance(index.data().toString());
            QVERIFY2(list->visualRect(index).width() >= text, qPrintable(index.data().toString()));
        }
        // The tree: the long folder's name fits its column, which scrolls.
        QTreeWidgetItem* current = form->ShellTreeView1->currentItem();
        QVERIFY(current);
        // The browsed folder is the tree's current item, and its subfolders become visible rows
        // when it is expanded.
        current->setExpanded(true);
        QTreeWidgetItem* longFolder = nullptr;
        for (int i = 0; i < current->childCount(); ++i)
            if (current->child(i)->text(0).startsWith("A folder")) longFolder = current->child(i);
        QVERIFY(longFolder);
        // The item's right edge must lie at least a text width after its left edge. It is retried
        // since the column grows after the expanding.
        QTRY_VERIFY(form->ShellTreeView1->visualItemRect(longFolder).right() >=
                    form->ShellTreeView1->visualItemRect(longFolder).left() +
                        form->ShellTreeView1->fontMetrics().horizontalAdvance(longFolder->text(0)));
        // A maximum above 0 means the content is wider than the view and can be scrolled, instead
        // of being squeezed into it.
        QTRY_VERIFY(form->ShellTreeView1->horizontalScrollBar()->maximum() > 0);
    }

    // Sends a drag with `mime` over ListView1 and drops it at `pos`.
    bool Drop(QMimeData* mime, QPoint pos) {
        // Item views take drags on their viewport. Though declared among the slots, Drop is not
        // run as a test, because Qt Test calls slots that take no arguments. The caller keeps
        // ownership of mime; the events just point to it.
        QWidget* target = form->ListView1->viewport();
        QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        // A real drag that is refused on entering gets no drop either, so the sequence ends here.
        if (!enter.isAccepted()) return false;
        QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(pos), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    void dropsFromOutsideAndReorderingByDrag() {
        form->show();
        const std::string folder = *dir / "album";
        std::filesystem::create_directories(folder);
        // Even notes.txt gets JPEG content, so its absence from the list below is due to its name.
        for (const char* n : {"10.jpg", "9.jpg", "notes.txt"}) WriteJpeg(folder + "/" + n, {});
        Files({"a.jpg", "b.jpg"});
        WriteFile(*dir / "c.png", {1});
        AddItems({"a.jpg", "b.jpg"});
        QTreeWidget* list = form->ListView1;
        // A folder and files dropped below the last page: appended, the
        // folder's JPEGs in natural order, the others left out.
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(QString::fromStdString(folder)),
                       QUrl::fromLocalFile(QString::fromStdString(*dir / "c.png"))});
        // Two pixels above the bottom of the viewport is below the last of two rows, which means
        // append. c.png is left out because the window takes JPEGs only.
        QVERIFY(Drop(mime, QPoint(10, list->viewport()->height() - 2)));
        delete mime;
        QCOMPARE(Names(), (QStringList{"a.jpg", "b.jpg", "9.jpg", "10.jpg"}));
        // A file dropped on the upper half of the first page goes before it.
        mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(QString::fromStdString(*dir / "b.jpg"))});
        const QRect first = list->visualItemRect(list->topLevelItem(0));
        // One pixel below the top edge is in the row's upper half, so the drop goes before row 0.
        QVERIFY(Drop(mime, QPoint(10, first.top() + 1)));
        delete mime;
        QCOMPARE(Names(), (QStringList{"b.jpg", "a.jpg", "b.jpg", "9.jpg", "10.jpg"}));
        // A page dragged within the list moves to where it is dropped.
        mime = new QMimeData;
        // A drag inside the list carries the number of the dragged row as text, here row 0, the
        // b.jpg just inserted.
        mime->setData(TConversionList::kRowMime, "0");
        const QRect fourth = list->visualItemRect(list->topLevelItem(3));
        // Near the bottom edge of row 3 means after it. Row 0 is taken out first, so b.jpg ends up
        // in row 3, between 9.jpg and 10.jpg.
        QVERIFY(Drop(mime, QPoint(10, fourth.bottom() - 1)));
        delete mime;
        QCOMPARE(Names(), (QStringList{"a.jpg", "b.jpg", "9.jpg", "b.jpg", "10.jpg"}));
        // The folder column travels with the name: 9.jpg has moved up to row 2 and still belongs
        // to the album.
        QCOMPARE(list->topLevelItem(2)->text(1), QString::fromStdString(folder) + "/");

        // A drag from the file list dropped on the list: inserted where it
        // was dropped, and not appended again when the drag ends.
        Browse();
        QTRY_COMPARE(form->ShellListView1->Count(), 2);
        form->ShellListView1->Select(0);  // a.jpg
        // Marks the beginning of a drag from the file list. Without a drop, ShellListView1EndDrag
        // appends the selected files; a drop on the list during the drag must cancel that.
        form->ShellListView1->OnStartDrag();
        mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(form->ShellListView1->Path(0))});
        QVERIFY(Drop(mime, QPoint(10, list->visualItemRect(list->topLevelItem(0)).top() + 1)));
        delete mime;
        form->ShellListView1EndDrag();
        QCOMPARE(Names(), (QStringList{"a.jpg", "a.jpg", "b.jpg", "9.jpg", "b.jpg", "10.jpg"}));
        // Dropped anywhere else: appended, as a drag always did.
        form->ShellListView1->OnStartDrag();
        // No drop came between start and end this time, so the selected a.jpg is appended at the
        // end.
        form->ShellListView1EndDrag();
        QCOMPARE(Names().last(), QString("a.jpg"));
    }

    void largeIconsShowThumbnails() {
        Files({"a.jpg", "b.jpg"});
        WriteFile(*dir / "broken.jpg", {0xFF, 0xD8, 0xFF});
        // With every format taken, the other formats' pictures too.
        QImage png(30, 20, QImage::Format_RGB32);
        png.fill(Qt::darkGreen);
        QVERIFY(png.save(QString::fromStdString(*dir / "c.png")));
        // Changing the field alone does not refresh the file list; ApplySettings does, and it has
        // to come before Browse for c.png to be counted.
        form->Settings.allFormats = true;
        form->ApplySettings();
        form->show();
        Browse();
        QTRY_COMPARE(form->ShellListView1->Count(), 4);
        form->ImageBgMouseDown(Qt::LeftButton, 300, 90);  // the Large icons marker
        QCOMPARE(form->ShellListView1->ViewStyle(), TViewStyle::vsIcon);
        QListView* list = form->ShellListView1->findChild<QListView*>();
        // Asking the model for the decoration is what starts the making of a thumbnail, so rows
        // that are not painted on screen are covered too. Sorted by name, row 2 is broken.jpg and
        // row 3 c.png.
        for (int i = 0; i < 4; ++i)  // as painting the view asks
            list->model()->index(i, 0, list->rootIndex()).data(Qt::DecorationRole);
        QTRY_VERIFY(form->ShellListView1->HasThumbnail(0) &&
                    form->ShellListView1->HasThumbnail(1) && form->ShellListView1->HasThumbnail(3));
        QVERIFY(!form->ShellListView1->HasThumbnail(2));  // broken: the type icon stays
        // Other styles show the file type's icon.
        form->ImageBgMouseDown(Qt::LeftButton, 220, 90);
        QCOMPARE(form->ShellListView1->ViewStyle(), TViewStyle::vsList);
    }

    void notAnIntegerIsReportedAfterIdle() {
        Files({"a.jpg"});
        AddItems({"a.jpg"});
        answer = QString::fromStdString(*dir / "x.pdf");
        form->Edit2->setText("abc");
        // Takes the state of the window at the moment of the message, since after the click it
        // would be idle in any case.
        bool idleWhenShown = false;
        dialogs::ShowMessage = [&](dialogs::Kind k, const QString& t) {
            messages.append({k, t});
            idleWhenShown = form->ImgBtnConvert->isVisible() && !form->Label1->isVisible();
        };
        // A real click, not the handler, because the button's own release handling after the
        // message is checked at the end.
        QTest::mouseClick(form->ImgBtnConvert, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, dialogs::Kind::Error);
        QCOMPARE(messages[0].text, QString("'abc' is not a valid integer value"));
        QVERIFY(idleWhenShown);
        QVERIFY(!Exists(*dir / "x.pdf"));
        QVERIFY(!form->ImgBtnConvert->Pressed());  // the button came up all the same
    }

    void progressWidths() {
        // With up to 176 entries each step is 176 / items in whole numbers, on top of a start of
        // 1: for 3 files 1 + 58 = 59, then 117, 175, 233. Once past 176 it stops growing, so the
        // fifth value is 233 again. For more entries the values fit 1 + 175 * n / items: with 500,
        // 1, 1, 2, 2.
        const struct {
            int items;
            QList<int> widths;
        } cases[] = {{1, {177, 177}},
                     {3, {59, 117, 175, 233, 233}},
                     {177, {1, 2, 3, 4}},
                     {500, {1, 1, 2, 2}},
                     {0, {1}}};
        for (const auto& c : cases) {
            form->ListView1->clear();
            for (int i = 0; i < c.items; ++i) new QTreeWidgetItem(form->ListView1, {"x"});
            // Takes the number of entries from the list, so it has to come after the list is
            // filled.
            form->ResetProgress();
            for (int w : c.widths) {
                TForm1::AdvanceProgress("x", 0, 0);
                QCOMPARE(form->ImageProgress->width(), w);
            }
        }
        // More files than pixels: the bar still grows and is full at the end.
        for (int items : {177, 500}) {
            form->ListView1->clear();
            for (int i = 0; i < items; ++i) new QTreeWidgetItem(form->ListView1, {"x"});
            form->ResetProgress();
            int last = 1;
            // One step for each file must end at exactly 176 without going back on the way;
            // whole-number steps of 176 / 500 = 0 would leave the bar at its start.
            for (int i = 0; i < items; ++i) {
                TForm1::AdvanceProgress("x", 0, 0);
                QVERIFY(form->ImageProgress->width() >= last);
                last = form->ImageProgress->width();
            }
            QCOMPARE(last, 176);
        }
    }

    void barCoversEveryPhaseOfARunWithRecognition() {
        // Without the language data or the modules for recognition and page orientation the run
        // could not have these phases, so the test is skipped and does not fail.
        if (tolvane::InstalledOcrLanguages().empty() || tolvane::WhyNoOcrModule() ||
            tolvane::WhyNoPageOrientation())
            QSKIP("no text recognition here");
        // Widths the bar takes during a real run that turns pages upright,
        // codes them small, straightens them, recognises text and reads the
        // PDF back, until
        // the result is shown; and what the busy label says meanwhile.
        Files({"a.jpg", "b.jpg", "c.jpg"});
        AddItems({"a.jpg", "b.jpg", "c.jpg"});
        // Set directly in Settings: each of these adds a phase that reads or rewrites the pages,
        // and all must share one bar.
        form->Settings.ocrLanguage = "eng";
        form->Settings.verify = true;
        form->Settings.autoOrient = true;
        form->Settings.deskew = true;
        form->Settings.scan = 2;
        QList<int> widths;
        QStringList said;
        // Watches two widgets with one filter: a resize of the bar gives a width, a paint of the
        // label gives a text, noted when it differs from the last. Painted text is used so that a
        // text replaced before it could be seen does not count.
        struct Watch : QObject {
            QList<int>* widths;
            QStringList* said;
            const QLabel* label;
            const QList<Shown>* messages;
            bool eventFilter(QObject* o, QEvent* e) override {
                // Stops at the first message: the form resets bar and label after the run, and
                // those changes are not part of it. Clearing messages starts the recording again
                // for the second run.
                if (!messages->isEmpty()) return false;
                if (o != label && e->type() == QEvent::Resize)
                    *widths << static_cast<QResizeEvent*>(e)->size().width();
                // What the label shows, as it is drawn.
                if (o == label && e->type() == QEvent::Paint &&
                    (said->isEmpty() || said->last() != label->text()))
                    *said << label->text();
                // False passes the event on, so bar and label behave as they do without the
                // filter.
                return false;
            }
        } watch;
        watch.widths = &widths;
        watch.said = &said;
        watch.label = form->Label1;
        watch.messages = &messages;
        form->Label1->installEventFilter(&watch);
        form->ImageProgress->installEventFilter(&watch);
        answer = QString::fromStdString(*dir / "text.pdf");
        form->ImgBtnConvertClick();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(widths.size() >= 4, qPrintable(QString::number(widths.size())));
        // A phase that restarted the bar would make it shrink, so each width must be at least the
        // one before.
        for (int i = 1; i < widths.size(); ++i) QVERIFY(widths[i] >= widths[i - 1]);
        // Full at the end, and only then.
        QCOMPARE(widths.last(), 176);
        for (int i = 0; i + 1 < widths.size(); ++i) QVERIFY(widths[i] < 176);
        // Each phase of pages named, page by page, in the order they run (in
        // "Same size" the pages stand upright before they are resized).
        QStringList expected{"Converting..."};
        // Three pages give three texts a phase. The empty entry stands for the resizing, during
        // which the label says "Converting..." once and names no pages.
        for (const char* phase : {"Turning pages upright", "", "Making scans small",
                                  "Straightening pages", "Reading text"})
            for (int page = 1; page <= 3; ++page)
                if (*phase)
                    expected << QString("%1 %2 / 3").arg(phase).arg(page);
                else if (page == 1)
                    expected << "Converting...";
        expected << "Converting..."
                 << "Checking the PDF";
        QCOMPARE(said.join(" | "), expected.join(" | "));
        // A screen reader hears the same, back to "Converting..." at the end.
        QCOMPARE(form->Label1->accessibleDescription(), QString("Converting..."));
        // The pictures alone move it as they always did.
        form->Settings.ocrLanguage.clear();
        // Everything set above is switched off again, so that the second run has the pictures as
        // its one phase.
        form->Settings.verify = false;
        form->Settings.autoOrient = false;
        form->Settings.deskew = false;
        form->Settings.scan = 0;
        widths.clear();
        messages.clear();
        form->ComboBox2->setCurrentIndex(1);  // Original size
        form->ImgBtnConvertClick();
        // The same steps as for three entries in progressWidths. A resize is reported when the
        // width changes, so a repeated 233 does not appear.
        QCOMPARE(widths, (QList<int>{59, 117, 175, 233}));
    }

    // Each field is refused with its own range, quality 1 to 100, width and height 0 to 65535, and
    // text that is no number gets a message of its own. The check must come before the save
    // dialog, which asked would reveal.
    void fieldsOutOfRangeAreRefusedBeforeTheDialog() {
        Files({"a.jpg"});
        AddItems({"a.jpg"});
        bool asked = false;
        dialogs::AskSaveFileName = [&](QWidget*, const QString&) {
            asked = true;
            return QString::fromStdString(*dir / "x.pdf");
        };
        const struct {
            QLineEdit* field;
            const char* text;
            const char* message;
        } cases[] = {
            {form->Edit3, "300", "\rQuality must be a whole number from 1 to 100, not 300."},
            {form->Edit3, "0", "\rQuality must be a whole number from 1 to 100, not 0."},
            {form->Edit1, "70000", "\rWidth must be a whole number from 0 to 65535, not 70000."},
            {form->Edit2, "-1", "\rHeight must be a whole number from 0 to 65535, not -1."},
            {form->Edit2, "abc", "'abc' is not a valid integer value"},
        };
        // One field is wrong at a time: the old text is kept and put back, else the first bad
        // field would hide the later ones.
        for (const auto& c : cases) {
            const QString saved = c.field->text();
            c.field->setText(c.text);
            messages.clear();
            QTest::mouseClick(form->ImgBtnConvert, Qt::LeftButton, {}, QPoint(40, 40));
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].text, QString(c.message));
            QVERIFY(!asked);
            QVERIFY(!Exists(*dir / "x.pdf"));
            c.field->setText(saved);
        }
    }

    void stopInTheMiddleKeepsTheEarlierFile() {
        QStringList names;
        // Sixty larger files keep the run going long enough for a click to arrive while it is at
        // work.
        for (int i = 0; i < 60; ++i) names << QString("p%1.jpg").arg(i);
        for (const QString& n : names)
            WriteJpeg(*dir / n.toStdString(), {.width = 300, .height = 200});
        AddItems(names);
        const std::string target = *dir / "out.pdf";
        WriteFile(target, {'o', 'l', 'd'});
        answer = QString::fromStdString(target);
        // Stop is clicked once the run is under way: the first time the
        // window handles events from inside it.
        QTimer::singleShot(0, form, [this] {
            // The Stop button is hidden while idle, so its being visible shows that this code runs
            // inside the conversion and not before it.
            QVERIFY(form->ImgBtnStop->isVisible());
            QTest::mouseClick(form->ImgBtnStop, Qt::LeftButton, {}, QPoint(40, 40));
        });
        form->ImgBtnConvertClick();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QString("\rStop converting") + QChar(0xEC) + "!");
        // The target already held "old". A stopped run must leave those bytes, neither an empty
        // file nor part of a PDF.
        QCOMPARE(ReadFile(target), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
        QVERIFY(form->ImgBtnConvert->isVisible());
    }

    void closingDuringARunStopsIt() {
        Files({"a.jpg", "b.jpg"});
        AddItems({"a.jpg", "b.jpg", "a.jpg"});
        answer = QString::fromStdString(*dir / "closed.pdf");
        // Queued, so it runs when the conversion started below handles events; closing has to end
        // the run as Stop does.
        QTimer::singleShot(0, form, [this] { form->close(); });
        form->ImgBtnConvertClick();
        QVERIFY(messages.isEmpty());  // no result box for a closed window
        QVERIFY(!Exists(*dir / "closed.pdf"));
        QVERIFY(!form->isVisible());
    }

    void aStopSignalDuringARunClosesTheWindowLikeItsButton() {
        // Ctrl-C in the starting terminal, a logout or a closed terminal:
        // the run stops, nothing is left, and the window closes.
        static_cast<TApplication*>(qApp)->CloseWindowsOnStopSignals();
        Files({"a.jpg", "b.jpg"});
        // a.jpg is listed twice, which makes a longer run without another file and leaves two
        // names to expect in the folder.
        AddItems({"a.jpg", "b.jpg", "a.jpg"});
        answer = QString::fromStdString(*dir / "signalled.pdf");
        // Sends the signal to the test's own process. With its default action SIGTERM would end
        // the whole test program, so the handling must be installed before this fires.
        QTimer::singleShot(0, form, [] { ::kill(::getpid(), SIGTERM); });
        form->ImgBtnConvertClick();
        QVERIFY(messages.isEmpty());
        QVERIFY(!Exists(*dir / "signalled.pdf"));
        QVERIFY(!form->isVisible());
        // Looks at the whole folder and not just the target, so a temporary file left beside it
        // would be found too.
        QCOMPARE(QDir(QString::fromStdString(dir->path())).entryList(QDir::Files),
                 QStringList({"a.jpg", "b.jpg"}));
    }

    // --- Page settings ---

    void settingsButtonSitsClearOfEveryControl() {
        QCOMPARE(form->ImgBtnSettings->geometry(), QRect(716, 474, 36, 36));
        QCOMPARE(form->ImgBtnSettings->accessibleName(), QString("Page settings"));
        QVERIFY(form->ImgBtnSettings->isVisible());
        const QRect box = form->ImgBtnSettings->geometry();
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The background lies under everything and would overlap each time. Hidden controls
            // are passed over, since they may share a place with others.
            if (w == form->ImgBtnSettings || w == form->ImageBg || !w->isVisible()) continue;
            QVERIFY2(!w->geometry().intersects(box), qPrintable(w->objectName()));
        }
        // Convert and Stop have the same place and Stop is hidden while idle, so the loop above
        // does not look at it; here both are checked.
        for (TImgBtn* b : {form->ImgBtnConvert, form->ImgBtnStop})
            QVERIFY(!b->geometry().intersects(box));
    }

    void pageSettingsAreGroupedAndTheKeyboardFollowsTheGroups() {
        PageSettings start;
        // A page size is chosen because controls such as ComboOrientation are disabled without
        // one, and Tab passes over disabled controls.
        start.pageSize = "A4";
        TSettingsDialog dialog(start);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList titles;
        for (int t = 0; t < dialog.Tabs->count(); ++t) titles << dialog.Tabs->tabText(t);
        QCOMPARE(titles, (QStringList{"Page", "Pictures", "Paper and text", "PDF file"}));
        // Each group in turn, by Tab from its first control: its controls
        // in order, then the settings that are not in a group.
        const QStringList groups[] = {
            {"CheckAutoRotate", "ComboPageSize", "ComboOrientation", "SpinMargin",
             "CheckKeepProportions", "SpinMaxDpi"},
            {"CheckAllFormats", "CheckAcceptGray", "CheckKeepIcc", "CheckSkipUnusable",
             "CheckNaturalOrder"},
            {"ComboScan", "CheckAutoOrient", "CheckDeskew", "ComboOcr"},
            {"CheckBookmarks", "SpinMaxSize", "ComboPdfa", "CheckVerify"}};
        for (int t = 0; t < dialog.Tabs->count(); ++t) {
            dialog.Tabs->setCurrentIndex(t);
            QWidget* first = dialog.findChild<QWidget*>(groups[t].first());
            first->setFocus();
            QStringList visited{first->objectName()};
            // One Tab for each remaining control of the group and one more, which must leave the
            // group and land on CheckRemember.
            for (int k = 1; k < groups[t].size() + 1; ++k) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                // A spin box's focus is its line edit.
                while (now && now->objectName().isEmpty()) now = now->parentWidget();
                visited << (now ? now->objectName() : QString());
            }
            QCOMPARE(visited, groups[t] + QStringList{"CheckRemember"});
            // The group fits the dialog: nothing is cut off or scrolled.
            for (const QString& name : groups[t]) {
                QWidget* w = dialog.findChild<QWidget*>(name);
                // The control's rectangle is mapped to the dialog, since its own position is
                // relative to a parent somewhere inside the tab.
                QVERIFY2(QRect(QPoint(), dialog.size())
                             .contains(QRect(w->mapTo(&dialog, QPoint()), w->size())),
                         qPrintable(name));
            }
        }
    }

    void languagesAreListedAgainWhenTheDialogIsActive() {
        // No language at first: only "Off", and the dialog says what to
        // install. One installed while the dialog is open shows when the
        // dialog is active again.
        const QByteArray saved = qgetenv("TESSDATA_PREFIX");
        const QString data = QString::fromStdString(*dir / "tessdata");
        QDir().mkpath(data);
        // Points Tesseract's language data at an empty folder, so the result does not depend on
        // what the machine has installed.
        qputenv("TESSDATA_PREFIX", data.toUtf8());
        TSettingsDialog dialog(PageSettings{});
        QCOMPARE(dialog.ComboOcr->count(), 1);
        QVERIFY(!dialog.LabelOcrHint->isHidden());
        QVERIFY(dialog.LabelOcrHint->text().contains("tesseract-ocr-eng"));
        // The file's name is enough to be listed as a language; its content is not read for that.
        WriteFile(*dir / "tessdata/xyz.traineddata", {'x'});
        // Sent by hand, so the test does not need another window to take the focus and give it
        // back.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&dialog, &activate);
        // Entry 0 is "Off" and a missing text gives -1, so anything above 0 means that the
        // language was added behind it.
        QVERIFY(dialog.ComboOcr->findText("xyz") > 0);
        QVERIFY(!dialog.LabelOcrHint->text().contains("tesseract-ocr-eng"));
        // A null value means the variable was not set at all, which is different from set to
        // nothing, so it is then removed and not set.
        if (saved.isNull())
            qunsetenv("TESSDATA_PREFIX");
        else
            qputenv("TESSDATA_PREFIX", saved);
    }

    void pageSettingsReachTheRunThePreviewAndTheNextStart() {
        // A photo stored on its side, as a camera held upright writes it.
        WriteJpeg(*dir / "turned.jpg", {.width = 40, .height = 30, .exifOrientation = 6});
        AddItems({"turned.jpg"});
        form->ComboBox2->setCurrentIndex(1);  // Original size
        // What the dialog showed before and after a page size was chosen.
        bool startedOff = false, orientationFollows = false;
        // isEnabled is read before and after the page size is chosen, in the same dialog, to show
        // that the orientation control follows the size at once.
        form->ExecSettings = [&](TSettingsDialog& d) -> int {
            startedOff = !d.CheckAutoRotate->isChecked() && !d.ComboOrientation->isEnabled();
            d.CheckAutoRotate->setChecked(true);
            d.ComboPageSize->setCurrentIndex(d.ComboPageSize->findText("A4"));
            orientationFollows = d.ComboOrientation->isEnabled();
            d.SpinMargin->setValue(10);
            d.CheckBookmarks->setChecked(true);
            // Assumes that English is installed: findText gives -1 otherwise, and the comparison
            // with "eng" below fails.
            d.ComboOcr->setCurrentIndex(d.ComboOcr->findText("English (eng)"));
            d.CheckVerify->setChecked(true);
            return QDialog::Accepted;
        };
        QTest::mouseClick(form->ImgBtnSettings, Qt::LeftButton, {}, QPoint(18, 18));
        QVERIFY(startedOff && orientationFollows);
        QVERIFY(form->Settings.autoRotate);
        QCOMPARE(form->Settings.pageSize, QString("A4"));
        QCOMPARE(form->Settings.ocrLanguage, QString("eng"));

        // The preview stands upright: higher than wide.
        SelectOnly(0);
        form->ListView1Click();
        // Stored 40 wide and 30 high, shown 30 wide and 40 high once the orientation is applied.
        const QSize preview = form->Image7->Picture().size();
        QVERIFY2(preview.height() > preview.width(), qPrintable(QString::number(preview.width())));

        const std::string pdf = *dir / "pages.pdf";
        answer = QString::fromStdString(pdf);
        form->ImgBtnConvertClick();
        QCOMPARE(messages.size(), 1);
        QVERIFY(
            messages[0].text.startsWith("\rCongratulation! Converting Successed!\n\nverified '"));
        const auto bytes = ReadFile(pdf);
        // The picture is not coded anew: the page is turned by its /Rotate entry, the way a viewer
        // shows it.
        QCOMPARE(CountOf(bytes, "/Rotate 90"), 1);
        // A4 in points, 297 * 72 / 25.4 = 841.8898 by 210 * 72 / 25.4 = 595.2756. The box lies on
        // its side because /Rotate 90 stands it up.
        QCOMPARE(CountOf(bytes, "/MediaBox [ 0 0 841.8898 595.2756 ]"), 1);
        QCOMPARE(CountOf(bytes, "/Title (turned.jpg)"), 1);
        QCOMPARE(CountOf(bytes, "/Subtype /Type0"), 1);  // the text layer's font
        QCOMPARE(RunCommand("qpdf --check " + Quote(pdf)).exitCode, 0);

        // The page settings come back at the next start; the window's own
        // fields start as designed unless remembering them is asked for.
        form->Edit3->setText("77");
        form->close();
        // A second form in the same process stands for the next start: it has nothing but the
        // saved settings to go by.
        delete form;
        form = new TForm1;
        QVERIFY(form->Settings.autoRotate && form->Settings.bookmarks && form->Settings.verify);
        QCOMPARE(form->Settings.ocrLanguage, QString("eng"));
        QCOMPARE(form->Settings.marginMm, 10.0);
        // The 77 typed before closing is gone because CheckRemember was off; the page settings
        // above came back without it.
        QCOMPARE(form->Edit3->text(), QString("100"));
        QCOMPARE(form->ComboBox2->currentIndex(), 0);
        QVERIFY(form->LastFileName.isEmpty());

        bool shownAsSaved = false;
        form->ExecSettings = [&](TSettingsDialog& d) -> int {
            shownAsSaved = d.CheckAutoRotate->isChecked();
            // From here on the window's own values are saved too. Browse, the mode, the quality
            // and the last file are set below to be found again in the third form.
            d.CheckRemember->setChecked(true);
            return QDialog::Accepted;
        };
        form->ImgBtnSettingsClick();
        QVERIFY(shownAsSaved);
        Browse();
        form->ComboBox2->setCurrentIndex(1);
        form->Edit3->setText("77");
        form->LastFileName = QString::fromStdString(pdf);
        form->close();
        delete form;
        form = new TForm1;
        QCOMPARE(form->ComboBox2->currentIndex(), 1);
        QCOMPARE(int(form->ResizeMode), 0);
        // Width 0 belongs to "Original size", so the restored mode has brought its fields with it
        // and not the 800 of the default.
        QCOMPARE(form->Edit1->text(), QString("0"));
        QCOMPARE(form->Edit3->text(), QString("77"));
        QCOMPARE(form->ShellTreeView1->Folder(), QString::fromStdString(dir->path()));
        QCOMPARE(form->LastFileName, QString::fromStdString(pdf));

        // A cancelled dialog changes nothing.
        form->ExecSettings = [](TSettingsDialog& d) -> int {
            // The control is changed and the dialog then cancelled, so a value taken over before
            // the result code is looked at would show.
            d.CheckAutoRotate->setChecked(false);
            return QDialog::Rejected;
        };
        form->ImgBtnSettingsClick();
        QVERIFY(form->Settings.autoRotate);
    }

    // Checks that the dialog's choice reaches the engine unchanged, by making the same PDF once
    // through the window and once by calling ConvertJpegsToPdf.
    void theArchivalSettingMakesTheArchivalFile() {
        // Dated by SOURCE_DATE_EPOCH, the window's PDF/A-1b is the file the
        // engine makes with --pdfa 1b, byte for byte.
        qputenv("SOURCE_DATE_EPOCH", "1800000000");
        WriteJpeg(*dir / "photo.jpg", {.width = 40, .height = 30});
        AddItems({"photo.jpg"});
        form->ComboBox2->setCurrentIndex(1);  // Original size
        form->ExecSettings = [](TSettingsDialog& d) -> int {
            d.ComboPdfa->setCurrentIndex(d.ComboPdfa->findText("PDF/A-1b"));
            return QDialog::Accepted;
        };
        form->ImgBtnSettingsClick();
        QCOMPARE(form->Settings.pdfa, 1);
        const std::string pdf = *dir / "archival.pdf", expected = *dir / "expected.pdf";
        answer = QString::fromStdString(pdf);
        form->ImgBtnConvertClick();
        tolvane::ConvertOptions options;
        options.pdfa = 1;
        // Quality 100 and zero width and height match what the window holds in "Original size", so
        // the option under test is the one that could differ.
        QCOMPARE(tolvane::ConvertJpegsToPdf({dir->path() + "/photo.jpg"}, expected, nullptr, false,
                                            100, 0, 0, 0, nullptr, options),
                 tolvane::crDone);
        // Unset only after both files are written, because both must carry the same date.
        qunsetenv("SOURCE_DATE_EPOCH");
        const auto bytes = ReadFile(pdf);
        QCOMPARE(CountOf(bytes, "<pdfaid:part>1</pdfaid:part>"), 1);
        QVERIFY(bytes == ReadFile(expected));
    }

    void theDensitySettingMakesTheCommandLinesFile() {
        // "Bring pictures down to 150 dpi" on A4 pages in the dialog makes
        // the file tolvane-cli makes with --page-size A4 --max-dpi 150: the
        // large photo resampled, the small one as it came.
        WriteJpeg(*dir / "large.jpg", {.width = 3000, .height = 2000});
        // On A4, 210 x 297 mm, the large photo's 3000 pixels lie on at most 11.7 inches, over 250
        // dpi, and are reduced. The small one's 300 pixels lie on at least 8.3 inches, about 36
        // dpi, and are below the limit already.
        WriteJpeg(*dir / "small.jpg", {.width = 300, .height = 200});
        AddItems({"large.jpg", "small.jpg"});
        form->ComboBox2->setCurrentIndex(1);  // Original size
        form->ExecSettings = [](TSettingsDialog& d) -> int {
            d.ComboPageSize->setCurrentIndex(d.ComboPageSize->findData(QString("A4")));
            d.SpinMaxDpi->setValue(150);
            return QDialog::Accepted;
        };
        form->ImgBtnSettingsClick();
        QVERIFY2(form->LabelSettingsOn->text().contains("at most 150 dpi"),
                 qPrintable(form->LabelSettingsOn->text()));
        QVERIFY(SameAsTheCommandLine("--page-size A4 --max-dpi 150", {"large.jpg", "small.jpg"}));
        // SameAsTheCommandLine cleared the messages first, so this one is the result of the
        // window's run.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].text.contains("brought down to 150 dpi: page 1"),
                 qPrintable(messages[0].text));
    }

    void theSizeSettingMakesTheCommandLinesFile() {
        // "Keep the PDF under 0.2 MB" makes the file tolvane-cli makes with
        // --max-size 200k, under that size.
        const auto busy = [](int x, int y, std::uint8_t* px) {
            // Makes neighbouring pixels differ wildly, which JPEG compresses badly, so that two
            // pictures exceed 200 kB before they are coded again. The sum fits an int for 640 x
            // 480, and the product wraps as unsigned arithmetic may.
            const unsigned v = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u;
            px[0] = static_cast<std::uint8_t>(v >> 24);
            px[1] = static_cast<std::uint8_t>((x + y) & 255);
            px[2] = static_cast<std::uint8_t>(v >> 16);
        };
        for (const char* name : {"a.jpg", "b.jpg"})
            WriteJpeg(*dir / name, {.width = 640, .height = 480, .quality = 95, .pixel = busy});
        AddItems({"a.jpg", "b.jpg"});
        form->ComboBox2->setCurrentIndex(1);  // Original size
        form->ExecSettings = [](TSettingsDialog& d) -> int {
            // In megabytes of a million bytes: 0.2 is the 200k of the command line and the 200000
            // checked below.
            d.SpinMaxSize->setValue(0.2);
            return QDialog::Accepted;
        };
        form->ImgBtnSettingsClick();
        QVERIFY2(form->LabelSettingsOn->text().contains("under 0.2 MB"),
                 qPrintable(form->LabelSettingsOn->text()));
        const auto pdf = SameAsTheCommandLine("--max-size 200k", {"a.jpg", "b.jpg"});
        QVERIFY(pdf);
        QVERIFY(pdf->size() <= 200000);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].text.contains("MB of the 0.20 MB asked; pictures coded again"),
                 qPrintable(messages[0].text));
    }

    void theScanSettingMakesSmallPagesAndSaysHowSmall() {
        // "Decide for each page" in the dialog makes the engine's file, says
        // which page went which way and how much smaller the PDF came out.
        WriteJpeg(*dir / "letter.jpg",
                  {.width = 300, .height = 400, .pixel = [](int x, int y, std::uint8_t* out) {
                       // Draws rows like lines of print: ink in every third band of 12 pixels,
                       // from x = 31 to 269, with a gap of 7 pixels after each 21. The paper fades
                       // from 240 at the left to 211 at the right, so it is not one even shade.
                       const bool ink = (y / 12) % 3 == 0 && x > 30 && x < 270 && (x / 7) % 4 != 0;
                       out[0] = out[1] = out[2] =
                           static_cast<std::uint8_t>(ink ? 30 : 240 - x / 10);
                   }});
        AddItems({"letter.jpg"});
        form->ComboBox2->setCurrentIndex(1);  // Original size
        form->ExecSettings = [](TSettingsDialog& d) -> int {
            d.ComboScan->setCurrentIndex(d.ComboScan->findText("Decide for each page"));
            return QDialog::Accepted;
        };
        form->ImgBtnSettingsClick();
        QCOMPARE(form->Settings.scan, 3);
        const std::string pdf = *dir / "scan.pdf", expected = *dir / "expected.pdf";
        answer = QString::fromStdString(pdf);
        messages.clear();
        form->ImgBtnConvertClick();
        tolvane::ConvertOptions options;
        options.scan = tolvane::ScanMode::Decide;
        QCOMPARE(tolvane::ConvertJpegsToPdf({dir->path() + "/letter.jpg"}, expected, nullptr, false,
                                            100, 0, 0, 0, nullptr, options),
                 tolvane::crDone);
        // The engine's file made with ScanMode::Decide is the measure, so entry 3 of the dialog
        // and that mode must mean the same.
        QVERIFY(ReadFile(pdf) == ReadFile(expected));
        // One stream in the fax coding means that the page was judged to be text and stored in
        // black and white.
        QCOMPARE(CountOf(ReadFile(pdf), "/CCITTFaxDecode"), 1);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].text.contains("\nscanned black and white: page 1") &&
                     messages[0].text.contains("less than its pictures"),
                 qPrintable(messages[0].text));
    }

    void aScanSettingFromAnEarlierSessionLeavesPhotosAlone() {
        // "Black and white" kept from last week's letters: today's photo
        // goes in as its own JPEG, the letter black and white, and the
        // window says so before and after the run. Once the user confirms
        // the setting in the dialog, it applies to the photo too.
        delete form;
        {
            QSettings file("Tolvane", "Tolvane");
            // The setting is in the file before the new form reads it, and the block ends the
            // QSettings object, which writes it out. Put into form->Settings instead it would
            // count as chosen in this session.
            file.setValue("Pages/scan", 1);
        }
        form = new TForm1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY2(form->LabelSettingsOn->text().contains(
                     QString::fromUtf8("black and white \u00b7 photos left alone")),
                 qPrintable(form->LabelSettingsOn->text()));
        for (const char* kind : {"scan-photo", "scan-text"})
            QCOMPARE(RunCommand("/usr/bin/python3 " + Quote(TOLVANE_PICTURES_SCRIPT) + " make " +
                                kind + " " + Quote(*dir / (std::string(kind) + ".jpg")))
                         .exitCode,
                     0);
        AddItems({"scan-photo.jpg", "scan-text.jpg"});
        form->ComboBox2->setCurrentIndex(1);  // Original size
        const std::string pdf = *dir / "today.pdf";
        answer = QString::fromStdString(pdf);
        // While the save dialog is open the busy label has the line's place.
        bool lineShown = true;
        // Looks at the line from inside the save dialog's place, the one moment at which the busy
        // label stands there.
        dialogs::AskSaveFileName = [&](QWidget*, const QString&) {
            lineShown = form->LabelSettingsOn->isVisible();
            return answer;
        };
        form->ImgBtnConvertClick();
        QVERIFY(!lineShown);
        QVERIFY(form->LabelSettingsOn->isVisible());
        auto bytes = ReadFile(pdf);
        const auto photo = ReadFile(*dir / "scan-photo.jpg");
        // Searches the PDF for the photo file's complete bytes: finding them means the JPEG was
        // put in as it is.
        QVERIFY(std::search(bytes.begin(), bytes.end(), photo.begin(), photo.end()) != bytes.end());
        // Just one page is fax coded, the letter, though the setting asks for black and white.
        QCOMPARE(CountOf(bytes, "/CCITTFaxDecode"), 1);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].text.contains("\nscanned black and white: page 2") &&
                     messages[0].text.contains("photos left alone by the scan setting") &&
                     messages[0].text.contains("photos too): page 1"),
                 qPrintable(messages[0].text));

        // Accepts the dialog without touching a control. That alone counts as the user's choice,
        // so from now on the setting holds for photos too.
        form->ExecSettings = [](TSettingsDialog&) { return int(QDialog::Accepted); };
        form->ImgBtnSettingsClick();
        QVERIFY(!form->LabelSettingsOn->text().contains("photos"));
        messages.clear();
        answer = QString::fromStdString(*dir / "confirmed.pdf");
        form->ImgBtnConvertClick();
        // The name was changed to a second PDF, so this reads the new run's file and not the one
        // checked above.
        bytes = ReadFile(answer.toStdString());
        // The photo is coded again (gray, as black and white would lose
        // its strokes), not kept.
        QVERIFY(std::search(bytes.begin(), bytes.end(), photo.begin(), photo.end()) == bytes.end());
        QVERIFY2(!messages[0].text.contains("photos kept") &&
                     messages[0].text.contains("for black and white: page 1"),
                 qPrintable(messages[0].text));
    }

    void paperSettingsInTheWindowsDefaultsKeepTheScansText() {
        if (tolvane::InstalledOcrLanguages().empty() || tolvane::WhyNoOcrModule() ||
            tolvane::WhyNoPageOrientation())
            QSKIP("no text recognition here");
        // Three 150 dpi scans (one straight, one stored sideways, one
        // crooked) in the window's defaults ("Same size", 800 x 600) with
        // every paper setting on: each page is found upright and straight on
        // its whole scan before it is resized, and keeps its words.
        QStringList names;
        // The order gives the page numbers expected in the message: page 2 is the sideways scan
        // and page 3 the crooked one, while page 1 needs nothing.
        for (const char* kind : {"scan-text", "scan-text-90", "scan-text-skew"}) {
            names << QString(kind) + ".jpg";
            const std::string out = *dir / (std::string(kind) + ".jpg");
            QCOMPARE(RunCommand("/usr/bin/python3 " + Quote(TOLVANE_PICTURES_SCRIPT) + " make " +
                                kind + " " + Quote(out))
                         .exitCode,
                     0);
        }
        AddItems(names);
        QCOMPARE(form->ComboBox2->currentIndex(), 0);  // Same size
        // 3 is "Decide for each page", the same value the dialog test above reads back.
        form->Settings.scan = 3;
        form->Settings.autoOrient = true;
        form->Settings.deskew = true;
        form->Settings.ocrLanguage = "eng";
        const std::string pdf = *dir / "letters.pdf";
        answer = QString::fromStdString(pdf);
        messages.clear();
        form->ImgBtnConvertClick();
        QCOMPARE(messages.size(), 1);
        const QString said = messages[0].text;
        QVERIFY2(said.contains("turned upright by their text: page 2"), qPrintable(said));
        QVERIFY2(said.contains("straightened: page 3"), qPrintable(said));
        // Brought under 150 pixels an inch of their paper: said.
        QVERIFY2(said.contains("150 pixels an inch"), qPrintable(said));
        for (int page = 1; page <= 3; ++page) {
            // pdftotext and pdfinfo are given the same first and last page, so each answer belongs
            // to one page.
            const std::string p = std::to_string(page);
            const RunResult text =
                RunCommand("pdftotext -f " + p + " -l " + p + " " + Quote(pdf) + " -");
            // The words can be found only if the text layer was made from an upright and straight
            // page at a readable size.
            QVERIFY2(text.out.find("delivery address") != std::string::npos, text.out.c_str());
            // Upright as shown: portrait, as each letter is.
            const RunResult shown = RunCommand(
                "pdfinfo -f " + p + " -l " + p + " " + Quote(pdf) +
                " | awk '/^Page.*size:/ { w = $4; h = $6 } /^Page.*rot:/ { r = $4 } "
                "END { print (r % 180 ? h < w : w < h) ? \"portrait\" : \"landscape\" }'");
            // The size pdfinfo prints is that of the unturned page, so the script compares the
            // other way round for a rotation of 90 or 270: 842 x 595 with rotation 90 is portrait.
            QCOMPARE(QString::fromStdString(shown.out).trimmed(), QString("portrait"));
        }
    }

    void settingsFileValuesAreCheckedBeforeUse() {
        // A hand-edited or damaged settings file: each value that is not of
        // its kind or out of range falls back to its default.
        const struct {
            const char* key;
            QString value;
        } bad[] = {{"Pages/marginMm", "nan"},     {"Pages/marginMm", "inf"},
                   {"Pages/marginMm", "-inf"},    {"Pages/marginMm", "-3"},
                   {"Pages/marginMm", "1e308"},   {"Pages/marginMm", "ten"},
                   {"Pages/orientation", "7"},    {"Pages/orientation", "-1"},
                   {"Pages/autoRotate", "maybe"}, {"Pages/bookmarks", "2"},
                   {"Pages/pageSize", "Tabloid"}, {"Pages/ocrLanguage", "../eng"},
                   {"Pages/verify", "nan"},       {"Window/sizeMode", "2"},
                   {"Window/width", "nan"},       {"Window/height", "70000"},
                   {"Window/quality", "0"},       {"Window/quality", "1e2"}};
        // Each bad value is tried alone in an otherwise good file and with a new form, so a
        // failure names its key, and one bad value must not upset the others.
        for (const auto& b : bad) {
            QSettings file("Tolvane", "Tolvane");
            file.clear();
            file.setValue("Pages/pageSize", "A4");
            // The window's own fields are restored only with this on; without it the bad Window/
            // values would not be looked at.
            file.setValue("Pages/remember", true);
            // Written after the good values, so for Pages/pageSize it replaces the "A4" from
            // above; the comparison below then expects no size instead of A4.
            file.setValue(b.key, b.value);
            // Forces the values out to the file before the form opens its own QSettings.
            file.sync();
            TForm1 window;
            const PageSettings& s = window.Settings;
            // The converted options are checked as well, since a margin such as "nan" must not get
            // as far as the page layout.
            const tolvane::ConvertOptions o = s.ToOptions();
            QVERIFY2(s.marginMm == 0 && o.page.margin == 0, b.key);
            QVERIFY2(!s.autoRotate && !s.bookmarks && !s.verify && s.ocrLanguage.isEmpty(), b.key);
            QVERIFY2(s.orientation == tolvane::PageOrientation::Auto, b.key);
            QCOMPARE(s.pageSize, QString(b.key == QString("Pages/pageSize") ? "" : "A4"));
            QCOMPARE(window.ComboBox2->currentIndex(), 0);
            QCOMPARE(window.Edit1->text(), QString("800"));
            QCOMPARE(window.Edit2->text(), QString("600"));
            QCOMPARE(window.Edit3->text(), QString("100"));
        }
        // Good values are taken.
        QSettings file("Tolvane", "Tolvane");
        file.clear();
        // Written as strings, the form in which a hand-edited file gives them. Window/sizeMode 1
        // is "Original size", so the width 0 agrees with it.
        for (const auto& [key, value] : {std::pair{"Pages/marginMm", "12.5"},
                                         {"Pages/orientation", "2"},
                                         {"Pages/autoRotate", "true"},
                                         {"Pages/remember", "true"},
                                         {"Window/sizeMode", "1"},
                                         {"Window/width", "0"},
                                         {"Window/quality", "55"}})
            file.setValue(key, value);
        file.sync();
        TForm1 window;
        QCOMPARE(window.Settings.marginMm, 12.5);
        QVERIFY(window.Settings.orientation == tolvane::PageOrientation::Landscape);
        QVERIFY(window.Settings.autoRotate);
        QCOMPARE(window.ComboBox2->currentIndex(), 1);
        QCOMPARE(window.Edit1->text(), QString("0"));
        QCOMPARE(window.Edit3->text(), QString("55"));
    }

  public:
    // What assistive technology reads of `w`: its name and description.
    static QString Spoken(QWidget* w) {
        // Null when Qt has no accessible object for the widget; an empty result then fails the
        // comparison instead of crashing the test.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) + " | " + a->text(QAccessible::Description)
                 : QString();
    }
    static int CountOf(const std::vector<std::uint8_t>& bytes, const std::string& needle) {
        // Held in a std::string so that zero bytes in the PDF do not end the search.
        const std::string s(bytes.begin(), bytes.end());
        int n = 0;
        // Goes on one byte after each match, so overlapping matches count. Just plain parts of the
        // PDF can match; text inside compressed streams is not seen.
        for (auto p = s.find(needle); p != std::string::npos; p = s.find(needle, p + 1)) ++n;
        return n;
    }
};

TOLVANE_UI_TEST_MAIN(TestMainWindow)

#include "tst_mainwindow.moc"
