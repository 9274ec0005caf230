#include "ui/single_instance.h"

#include <unistd.h>

#include <QDataStream>
#include <QLocalSocket>
#include <QPointer>

namespace {

// The message: the file list, then the answer "ok".
constexpr char kAnswer[] = "ok";

}  // namespace

QString TSingleInstance::ServerName() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    for (QChar& c : display)
        if (!c.isLetterOrNumber()) c = '_';
    return QString("tolvane-%1-%2").arg(::getuid()).arg(display);
}

bool TSingleInstance::HandOver(const QStringList& files, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(timeoutMs)) return false;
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
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(ServerName())) {
        // Something is at our name. A window that answers would have taken
        // the files already; one that does not is gone and left its socket.
        QLocalSocket probe;
        probe.connectToServer(ServerName());
        if (probe.waitForConnected(500)) return false;
        QLocalServer::removeServer(ServerName());
        if (!server_.listen(ServerName())) return false;
    }
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) Answer(socket);
    });
    return true;
}

void TSingleInstance::Answer(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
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
