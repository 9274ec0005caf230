#include "ui/application.h"

#include <exception>

#include "ui/dialogs.h"

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        dialogs::ShowErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        dialogs::ShowErrorBox("An unknown error occurred.");
    }
    return false;
}
