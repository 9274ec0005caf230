#include "ui/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QPointer>

#include "platform/files.h"

namespace {

// The message: the file list, then the answer "ok".
constexpr char kAnswer[] = "ok";

// Whether the process at the other end of a connected local socket runs as
// this user. Files go to no one else, and are taken from no one else.
bool PeerIsThisUser(qintptr fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return fd >= 0 &&
           ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::getuid();
}

}  // namespace

QString TSingleInstance::SocketFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && tolvane::IsPrivateFolder(runtime.toStdString()))
        return QString::fromLocal8Bit(runtime) + '/';
    // Else a folder of the user's own under their cache folder, which every
    // start finds and no other user can plant anything in (a shared temp
    // folder is open to anyone who gets to the name first).
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!cache.startsWith('/')) cache = QDir::homePath() + "/.cache";
    const std::string folder = (cache + "/tolvane").toStdString();
    ::mkdir(cache.toLocal8Bit().constData(), 0700);
    ::mkdir(folder.c_str(), 0700);
    return tolvane::IsPrivateFolder(folder) ? QString::fromStdString(folder) + '/' : QString();
}

QString TSingleInstance::ServerName() {
    const QString folder = SocketFolder();
    if (folder.isEmpty()) return {};
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    for (QChar& c : display)
        if (!c.isLetterOrNumber()) c = '_';
    return folder + QString("tolvane-%1.socket").arg(display);
}

bool TSingleInstance::HandOver(const QStringList& files, int timeoutMs) {
    const QString name = ServerName();
    if (name.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return false;
    if (!PeerIsThisUser(socket.socketDescriptor())) return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << files;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (socket.bytesAvailable() < static_cast<qint64>(sizeof kAnswer - 1))
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    return socket.read(sizeof kAnswer - 1) == kAnswer;
}

bool TSingleInstance::Listen() {
    const QString name = ServerName();
    if (name.isEmpty()) return false;
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name)) {
        // Something is at our name. A window of ours that answers would have
        // taken the files already; anything else (a socket a killed window
        // left, a file) goes, as the folder is this user's.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(500) && PeerIsThisUser(probe.socketDescriptor())) return false;
        probe.abort();
        QLocalServer::removeServer(name);
        if (!server_.listen(name)) return false;
    }
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) Answer(socket);
    });
    return true;
}

void TSingleInstance::Answer(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsThisUser(socket->socketDescriptor())) {
        socket->abort();
        return;
    }
    auto read = [this, socket] {
        QDataStream in(socket);
        in.startTransaction();
        QStringList files;
        in >> files;
        if (!in.commitTransaction()) return;  // not all there yet
        socket->write(kAnswer, sizeof kAnswer - 1);
        socket->flush();
        if (OnFiles) OnFiles(files);
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    if (socket->bytesAvailable() > 0) read();
}
