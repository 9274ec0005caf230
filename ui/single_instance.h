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

    // Where the socket lives: the user's runtime folder ($XDG_RUNTIME_DIR)
    // when it is a private folder of this user, else the folder "tolvane"
    // (made mode 0700) in the user's cache folder ($XDG_CACHE_HOME or
    // ~/.cache) when that is a private folder of this user; empty when
    // neither is, and then every start has a window of its own.
    static QString SocketFolder();
    // The socket's path in that folder, named after the display
    // ($WAYLAND_DISPLAY or $DISPLAY) it belongs to; empty without a folder.
    // Files are handed only to a window running as this user, and taken
    // only from one.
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
