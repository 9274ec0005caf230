#include "ui/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace dialogs {
namespace {

void RealShowMessage(Kind kind, const QString& text) {
    QString shown = text;
    shown.replace('\r', '\n');
    QMessageBox box(kind == Kind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    kind == Kind::Error ? "Error" : "Information", shown, QMessageBox::Ok);
    box.exec();
}

QString RealAskSaveFileName(QWidget* parent, const QString& lastName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter("PDF Document (*.pdf)");
    dialog.setDefaultSuffix("pdf");
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!lastName.isEmpty()) dialog.selectFile(lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

std::function<void(Kind, const QString&)> ShowMessage = RealShowMessage;
std::function<QString(QWidget*, const QString&)> AskSaveFileName = RealAskSaveFileName;

void ShowErrorBox(const QString& text) {
    ShowMessage(Kind::Error, text);
}

}  // namespace dialogs
