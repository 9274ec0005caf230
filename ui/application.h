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

    // From now on Ctrl-C in the terminal that started the program, SIGTERM
    // (a logout, `kill`), SIGHUP (the terminal closed) and SIGQUIT close
    // every window as its close button does: a run in progress stops and
    // leaves no partial file, and the program ends normally, removing what
    // it made. The handler only writes a byte to a pipe; the windows close
    // on the event loop's next turn, which a running conversion keeps
    // turning.
    void CloseWindowsOnStopSignals();
};
