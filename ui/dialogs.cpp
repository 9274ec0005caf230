/*
 * Builds the modal boxes and the save dialog with Qt widgets and installs them as the initial
 * values of replaceable function objects. Callers go through those objects, so a test that assigns
 * its own function opens no real window. Each real function blocks until the user has answered,
 * and those that ask something return the choice as a plain value.
 */
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace dialogs {
namespace {

void RealShowMessage(Kind kind, const QString& text) {
    QString shown = text;
    // Every carriage return is turned, not just a leading one: "\rDone" becomes "\nDone", and
    // "a\r\nb" gets two line breaks.
    shown.replace('\r', '\n');
    QMessageBox box(kind == Kind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    kind == Kind::Error ? QCoreApplication::translate("Dialogs", "Error")
                                        : QCoreApplication::translate("Dialogs", "Information"),
                    shown, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // file names are never markup
    box.exec();
}

bool RealShowDoneOfferingOpen(const QString& text) {
    QString shown = text;
    shown.replace('\r', '\n');
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("Dialogs", "Information"),
                    shown, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    QPushButton* open =
        box.addButton(QCoreApplication::translate("Dialogs", "Open"), QMessageBox::AcceptRole);
    open->setAccessibleName(QCoreApplication::translate("Dialogs", "Open the PDF"));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // The result of exec() names no standard button for one added by hand, so the clicked button
    // is compared by pointer.
    return box.clickedButton() == open;
}

bool RealAskYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Dialogs", "Question"), text,
                    QMessageBox::Yes | QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString RealAskSaveFileName(QWidget* parent, const QString& lastName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("Dialogs", "PDF Document (*.pdf)"));
    // A name typed without a suffix gets this one: "scan" comes back as "scan.pdf".
    dialog.setDefaultSuffix("pdf");
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!lastName.isEmpty()) dialog.selectFile(lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

std::function<void(Kind, const QString&)> ShowMessage = RealShowMessage;
std::function<QString(QWidget*, const QString&)> AskSaveFileName = RealAskSaveFileName;
std::function<bool(const QString&)> ShowDoneOfferingOpen = RealShowDoneOfferingOpen;
std::function<bool(const QString&)> AskYesNo = RealAskYesNo;

void ShowErrorBox(const QString& text) {
    // Goes through the replaceable ShowMessage rather than RealShowMessage, so a test's
    // replacement gets these errors too.
    ShowMessage(Kind::Error, text);
}

}  // namespace dialogs
