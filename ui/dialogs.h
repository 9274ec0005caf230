// The program's message boxes and its save dialog, each behind a function
// that tests replace to answer without a real modal window.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace dialogs {

enum class Kind { Information, Error };

// Shows a message box with one OK button; a leading carriage return is shown
// as a line break.
extern std::function<void(Kind kind, const QString& text)> ShowMessage;

// Shows the message of a finished run (information, OK) with a second
// button "Open"; true when the user chose Open.
extern std::function<bool(const QString& text)> ShowDoneOfferingOpen;

// Asks a question with Yes and No (Yes the default); true for Yes.
extern std::function<bool(const QString& text)> AskYesNo;
// Asks for the PDF to write ("PDF Document (*.pdf)", default suffix "pdf",
// asks before replacing a file), starting at `lastName`. Empty on cancel.
extern std::function<QString(QWidget* parent, const QString& lastName)> AskSaveFileName;

// Shows what escaped an event handler, as the standard error box.
void ShowErrorBox(const QString& text);

}  // namespace dialogs
