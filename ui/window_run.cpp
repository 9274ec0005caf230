// The run: Convert reads the fields, asks for the PDF's name, runs the job
// with the window's events pumped from inside it, and says how it ended.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QUrl>

#include "engine/convert.h"
#include "engine/jpeg_probe.h"
#include "platform/files.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/message_text.h"
#include "ui/run_messages.h"
#include "ui/skin/geometry.h"
#include "ui/spoken_text.h"

void TForm1::AdvanceProgress(const std::string&, std::int32_t total, std::int32_t done) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    TForm1* form = Form1;
    if (!form) return;
    const int count = form->ListView1->topLevelItemCount();
    if (form->runReport_) {
        form->SayPhase(form->runReport_->phase, total, done);
        form->progress_->Step(form->runReport_->phase, count);
    } else {
        form->progress_->Advance(count);
    }
}

void TForm1::SayPhase(tolvane::ConvertPhase phase, std::int32_t total, std::int32_t done) {
    // The phases of pages name what is done and how far; the rest of a run
    // is "Converting...", as always.
    using tolvane::ConvertPhase;
    QString text;
    const QString of = QString::number(done) + " / " + QString::number(total + 1);
    switch (phase) {
        case ConvertPhase::Scanning:
            text = tr("Making scans small %1").arg(of);
            break;
        case ConvertPhase::Orienting:
            text = tr("Turning pages upright %1").arg(of);
            break;
        case ConvertPhase::Straightening:
            text = tr("Straightening pages %1").arg(of);
            break;
        case ConvertPhase::Recognising:
            text = tr("Reading text %1").arg(of);
            break;
        case ConvertPhase::Verifying:
            text = tr("Checking the PDF");
            break;
        default:
            text = tr("Converting...");
            break;
    }
    if (Label1->text() == text) return;
    ShowSpokenText(Label1, text);
    // A longer text widens the label about its centre, under the Stop
    // button; "Converting..." has the label's own place.
    const QRect own = skin::kBusyLabel;
    const int wide = Label1->fontMetrics().horizontalAdvance(text) + 4;
    if (wide <= own.width())
        Label1->setGeometry(own);
    else
        Label1->setGeometry(own.center().x() - wide / 2, own.y(), wide, own.height());
}

void TForm1::ImgBtnStopClick() {
    tolvane::RequestStop();
}

void TForm1::ImgBtnConvertClick() {
    if (ListView1->topLevelItemCount() == 0) {
        dialogs::ShowMessage(dialogs::Kind::Information,
                             "\r" + tr("Please add jpg files to the left blank first!"));
        return;
    }
    // The fields are read before the save dialog, so a typo does not cost
    // the user the dialog; a value that does not fit its field is refused.
    const TSizeFields::RunValues fields = sizeFields_.ForRun();
    if (!fields.error.isEmpty()) {
        dialogs::ShowMessage(dialogs::Kind::Error, fields.error);
        return;
    }
    Label1->show();
    LabelSettingsOn->hide();  // the busy label takes its place
    const QString output = AskOutputName();
    if (output.isEmpty()) {
        Label1->hide();
        ShowSettingsOn();
        return;
    }
    // From here the window returns to idle on every path, errors included.
    struct Idle {
        TForm1* form;
        ~Idle() {
            form->running_ = false;
            form->runReport_ = nullptr;
            form->ResetProgress();
            form->ImgBtnConvert->show();
            form->ImgBtnStop->hide();
            form->Label1->hide();
            form->ShowSettingsOn();
        }
    } idle{this};

    std::vector<std::string> paths;
    for (const QString& path : ListView1->Paths()) paths.push_back(path.toStdString());
    tolvane::ConvertReport report;
    ShowRunStarting(report, static_cast<int>(paths.size()));
    std::int32_t result = tolvane::crAborted;
    try {
        result = tolvane::ConvertJpegsToPdf(
            paths, output.toStdString(), &TForm1::AdvanceProgress, ResizeMode != 0,
            static_cast<std::uint8_t>(fields.quality), static_cast<std::uint16_t>(fields.width),
            static_cast<std::uint16_t>(fields.height), 0, &report, RunOptions());
    } catch (const tolvane::FileError& e) {
        // The PDF could not be made where it was to go: said with what to
        // do, and that folder is not offered again.
        running_ = false;
        unwritableFolder_ = QFileInfo(output).absolutePath();
        dialogs::ShowErrorBox(MessageText(e.What()) + "\n\n" + ChooseAnotherFolder());
        return;
    }
    running_ = false;
    // The next save dialog starts where writing worked, and never again in
    // a folder that could not be written.
    if (result == tolvane::crDone) LastFileName = output;
    if (result == tolvane::crAborted && OutputCouldNotBeWritten(report))
        unwritableFolder_ = QFileInfo(output).absolutePath();
    SaveSettings();        // the last output folder
    if (closing_) return;  // the window was closed during the run
    SayResult(result, report, paths, output);
}

void TForm1::ShowRunStarting(const tolvane::ConvertReport& report, int files) {
    ImgBtnConvert->hide();
    ImgBtnStop->show();
    ResetProgress();
    running_ = true;
    closing_ = false;
    LabelSettingsOn->hide();
    runReport_ = &report;
    progress_->Plan(files, {ResizeMode != 0, Settings.scan != 0, Settings.autoOrient,
                            Settings.deskew, !Settings.ocrLanguage.isEmpty(), Settings.verify});
}

QString TForm1::AskOutputName() {
    // The dialog starts in the last output folder, or else the first
    // picture's, with that picture's folder name as the PDF's name.
    const QString firstFolder = ListView1->topLevelItem(0)->text(1).trimmed();
    QString suggested = QDir(firstFolder).dirName();
    if (suggested.isEmpty()) suggested = "pictures";
    QString startFolder =
        LastFileName.isEmpty() ? firstFolder : QFileInfo(LastFileName).absolutePath();
    if (!unwritableFolder_.isEmpty() &&
        QFileInfo(startFolder).absoluteFilePath() == unwritableFolder_) {
        startFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(startFolder).isDir()) startFolder = QDir::homePath();
    }
    return dialogs::AskSaveFileName(
        this,
        QDir(startFolder.isEmpty() ? QDir::homePath() : startFolder).filePath(suggested + ".pdf"));
}

void TForm1::SayResult(std::int32_t result, const tolvane::ConvertReport& report,
                       const std::vector<std::string>& paths, const QString& output) {
    const bool refusedIsGray = result == tolvane::crNoFiles && !Settings.acceptGray &&
                               !report.failedFile.empty() &&
                               tolvane::IsGrayscaleJpeg(report.failedFile);
    RunMessage message = ResultMessage(result, report, refusedIsGray);
    if (result == tolvane::crDone && Settings.scan != 0) {
        std::int64_t pictures = 0;
        for (const std::string& path : paths)
            pictures += QFileInfo(QString::fromStdString(path)).size();
        message.text += SavingNote(pictures, QFileInfo(output).size());
    }
    if (!message.refusedFile.isEmpty()) ListView1->SelectPath(message.refusedFile);
    if (!message.shown) return;
    if (message.offerOpen) {
        // The box offers to open the new PDF with the desktop's viewer.
        if (dialogs::ShowDoneOfferingOpen(message.text)) OpenUrl(QUrl::fromLocalFile(output));
    } else {
        dialogs::ShowMessage(message.kind, message.text);
    }
}
