// One window per user and display. A later start of the program hands its
// files to the window that runs, over a local socket, and ends; with no
// files, the running window comes to the front.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>
#include <functional>

class TSingleInstance : public QObject {
    Q_OBJECT
  public:
    explicit TSingleInstance(QObject* parent = nullptr) : QObject(parent) {}

    // The socket's name: the user and the display ($WAYLAND_DISPLAY or
    // $DISPLAY) it belongs to.
    static QString ServerName();

    // Hands `files` (absolute paths) to a running window. True when one took
    // them; false when none runs (or it did not answer in time).
    static bool HandOver(const QStringList& files, int timeoutMs = 3000);

    // Starts answering later starts. A socket left behind by a window that
    // was killed or crashed is removed first. False when that fails.
    bool Listen();

    // Runs for every hand-over, with its files (perhaps none).
    std::function<void(const QStringList& files)> OnFiles;

  private:
    void Answer(class QLocalSocket* socket);
    QLocalServer server_;
};
