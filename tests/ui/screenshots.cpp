// Makes the screenshots in docs/: run under Xvfb (see docs/make-screenshots),
// it shows the real window, drives it with events and captures the screen.
//   tolvane_screenshots OUTDIR DEMO_FOLDER
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEnterEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "ui/dialogs.h"
#include "ui/main_window.h"

namespace {

// Drives a real TForm1 through one fixed script and saves regions of the primary screen as
// pictures in the folder held by g_out. main sets each scene with direct handler calls and
// synthetic events, and Capture runs the event loop through Settle before it grabs. The order
// matters: later shots build on the list, the selection and the view style left by earlier ones.
// Hooks such as ExecSettings and ShowDoneOfferingOpen take the place of blocking dialogs, so a
// shot can be taken while the dialog is up.
QString g_out;

// Showing, moving and painting finish in later events, so this gives them at least 400 ms, 20
// rounds of 20 ms, instead of one pass.
void Settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

void Capture(const QRect& area, const QString& name) {
    Settle();
    // Window id 0 means the screen itself, so dialogs lying over the form are in the shot and the
    // area must be in screen coordinates.
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                      area.width(), area.height());
    if (!shot.save(g_out + "/" + name)) qFatal("cannot save %s", qPrintable(name));
}

QRect Around(const QWidget* w, int margin) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size())
        .adjusted(-margin, -margin, margin, margin);
}

// sendEvent delivers at once, so the button is in its hover state on return without the real
// cursor moving.
void Enter(TImgBtn* b) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(b, &e);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;  // the window's design settings, not the user's
    // Set before the application and the form exist, so that settings read at start come from the
    // empty temporary folder.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    if (argc < 3) qFatal("usage: tolvane_screenshots OUTDIR DEMO_FOLDER");
    g_out = argv[1];
    const QString demo = argv[2];
    QDir().mkpath(g_out);

    TForm1 form;
    form.move(20, 20);
    form.show();
    Settle();
    Capture(form.frameGeometry(), "window-idle.png");

    // A folder of pictures, some on the list, one previewed.
    form.ShellTreeView1->SetFolder(demo);
    // The folder is listed in the background; this waits up to 5 seconds (250 x 20 ms) and goes on
    // as soon as one file shows.
    for (int i = 0; i < 250 && form.ShellListView1->Count() == 0; ++i) QTest::qWait(20);
    for (int i = 0; i < form.ShellListView1->Count(); i += 2) form.ShellListView1->Select(i);
    form.ImgBtnAddClick();
    form.ShellListView1->ClearSelection();
    form.ShellListView1->Select(1);
    form.ShellListView1Click();
    Enter(form.ImgBtnAdds);
    Capture(form.frameGeometry(), "window-working.png");
    Capture(Around(form.ImgBtnAdds, 6), "button-hover.png");
    // The press stays held across the capture; the matching release is the hand-made event below,
    // at a point outside the 83 x 83 button.
    QTest::mousePress(form.ImgBtnConvert, Qt::LeftButton, {}, QPoint(40, 40));
    Enter(form.ImgBtnConvert);
    Capture(Around(form.ImgBtnConvert, 6), "button-pressed.png");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(200, 200), QPointF(200, 200),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.ImgBtnConvert, &release);  // released outside: no click
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.ImgBtnConvert, &leave);
    QApplication::sendEvent(form.ImgBtnAdds, &leave);

    // The four view styles of the file list.
    const struct {
        int x;
        const char* file;
    } styles[] = {{230, "view-list.png"},
                  {300, "view-large-icons.png"},
                  {400, "view-small-icons.png"},
                  {500, "view-details.png"}};
    QRect listArea = QRect(form.mapToGlobal(QPoint(208, 78)), QSize(364, 288));
    for (const auto& s : styles) {
        // The right button picks the view marker at this x without starting a window move, which
        // the left button would do.
        form.ImageBgMouseDown(Qt::RightButton, s.x, 90);
        if (form.ShellListView1->ViewStyle() == TViewStyle::vsIcon)  // thumbnails being made
            for (int i = 0; i < 250 && !form.ShellListView1->HasThumbnail(0); ++i) QTest::qWait(20);
        Capture(listArea, s.file);
    }
    form.ImageBgMouseDown(Qt::RightButton, 230, 90);
    Capture(Around(form.Panel1, 4), "preview.png");

    // The page settings, opened from the gear beside Convert.
    form.ExecSettings = [&](TSettingsDialog& dialog) {
        dialog.CheckAutoRotate->setChecked(true);
        dialog.ComboPageSize->setCurrentIndex(dialog.ComboPageSize->findText("A4"));
        dialog.SpinMargin->setValue(10);
        // show() rather than exec() returns at once, so the shots are taken from inside the hook.
        dialog.show();
        dialog.move(form.mapToGlobal(QPoint(300, 150)));
        Settle();
        Capture(form.frameGeometry(), "page-settings.png");
        // Paper: small scans, upright and straight pages, searchable text.
        dialog.Tabs->setCurrentIndex(2);
        dialog.ComboScan->setCurrentIndex(3);
        dialog.CheckAutoOrient->setChecked(true);
        dialog.CheckDeskew->setChecked(true);
        Settle();
        Capture(form.frameGeometry(), "page-settings-paper.png");
        // Rejected leaves the form's own settings alone, so the run below is made without the
        // values shown here.
        return int(QDialog::Rejected);
    };
    form.ImgBtnSettingsClick();

    // A long run in "Same size", captured half-way, then its result box.
    for (int round = 0; round < 6; ++round) form.ImgBtnAddsClick();
    dialogs::AskSaveFileName = [](QWidget*, const QString&) {
        return QDir::tempPath() + "/tolvane-demo.pdf";
    };
    bool captured = false;
    // ImgBtnConvertClick blocks until the run is over, so the timer is started first and fires
    // when the run handles events.
    QTimer::singleShot(700, &form, [&] {
        Capture(form.frameGeometry(), "run-in-progress.png");
        captured = true;
    });
    dialogs::ShowDoneOfferingOpen = [&](const QString& text) {
        QMessageBox box(QMessageBox::Information, "Information", QString(text).replace('\r', '\n'),
                        QMessageBox::Ok, &form);
        box.addButton("Open", QMessageBox::AcceptRole);
        box.show();
        box.move(form.mapToGlobal(QPoint(250, 200)));
        Settle();
        Capture(form.frameGeometry(), "result-box.png");
        // False declines the offer to open the PDF, which is deleted below.
        return false;
    };
    form.ImgBtnConvertClick();
    if (!captured) qWarning("the run ended before the progress shot");
    QFile::remove(QDir::tempPath() + "/tolvane-demo.pdf");
    return 0;
}
