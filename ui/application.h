// The application object. The window's handlers catch their own errors;
// should one still escape an event handler, it is shown in the standard error
// box here, as a last resort, and the program goes on.
#pragma once

#include <QApplication>

class TApplication : public QApplication {
    Q_OBJECT
  public:
    TApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};
