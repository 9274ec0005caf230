// The tolvane program as a desktop starts it: `tolvane --help` and
// `--version` without a display, `tolvane FILE...` handing its files to the
// window that runs, and a socket left by a killed window.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cctype>

#include "tests/support/test_support.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/single_instance.h"

using namespace testing_support;

class TestStartup : public QObject {
    Q_OBJECT

    QString App() const { return QString(TOLVANE_APP); }

    static std::string DisplayName() {
        std::string d = qgetenv("DISPLAY").toStdString();
        for (char& c : d)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return d;
    }

    static QProcessEnvironment Environment(const std::string& tmp, const std::string& runtime,
                                           const std::string& cache = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", QString::fromStdString(tmp));
        if (!cache.empty()) env.insert("XDG_CACHE_HOME", QString::fromStdString(cache));
        if (runtime.empty())
            env.remove("XDG_RUNTIME_DIR");
        else
            env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
        return env;
    }

    // `tolvane FILE` with that temp and runtime folder: true when it did not
    // hand its file over and end, but opened its window (which a stop
    // signal then closes normally).
    bool StartsAWindowOfItsOwn(const std::string& tmp, const std::string& runtime,
                               const std::string& file, const std::string& cache = {}) {
        QProcess p;
        p.setProcessEnvironment(Environment(tmp, runtime, cache));
        p.start(App(), {QString::fromStdString(file)});
        if (!p.waitForStarted() || p.waitForFinished(3000)) return false;
        p.terminate();
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }

    // A process of user `uid` listening at `path`: it takes every connection
    // and counts what it is sent until it is told to stop.
    class Squatter {
      public:
        Squatter(const std::string& path, uid_t uid) {
            int ready[2];
            if (::pipe(ready) != 0 || ::pipe(report_) != 0) return;
            pid_ = ::fork();
            if (pid_ == 0) {
                ::close(report_[0]);  // the parent's closing it ends the child
                if (uid != ::getuid() && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(2);
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
                if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                    ::listen(fd, 8) != 0)
                    ::_exit(3);
                (void)!::write(ready[1], "r", 1);
                long received = 0;
                for (;;) {  // until the parent closes its end of the pipe
                    pollfd wait[2] = {{fd, POLLIN, 0}, {report_[1], 0, 0}};
                    if (::poll(wait, 2, 100) < 0) break;
                    if (wait[1].revents & (POLLERR | POLLHUP)) break;
                    if (!(wait[0].revents & POLLIN)) continue;
                    const int peer = ::accept(fd, nullptr, nullptr);
                    char buffer[4096];
                    pollfd data = {peer, POLLIN, 0};
                    while (::poll(&data, 1, 1000) > 0) {
                        const ssize_t n = ::read(peer, buffer, sizeof buffer);
                        if (n <= 0) break;
                        received += n;
                    }
                    ::close(peer);
                }
                ::_exit(received > 0 ? 1 : 0);
            }
            ::close(ready[1]);
            ::close(report_[1]);
            char c = 0;
            ok_ = ::read(ready[0], &c, 1) == 1;
            ::close(ready[0]);
        }
        // 0 when nothing came; -1 when the squatter could not listen.
        int BytesReceived() {
            if (pid_ <= 0 || !ok_) return -1;
            ::close(report_[0]);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        ~Squatter() {
            if (pid_ > 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
            }
        }

      private:
        pid_t pid_ = -1;
        bool ok_ = false;
        int report_[2] = {-1, -1};
    };

  private slots:
    void initTestCase() {
        // A display of this test's own, so no real window takes the files.
        qputenv("DISPLAY", QByteArray(":tolvane-test-") + QByteArray::number(::getpid()));
        qunsetenv("WAYLAND_DISPLAY");
        dialogs::ShowMessage = [](dialogs::Kind, const QString&) {};
    }

    void helpAndVersionNeedNoDisplay() {
        for (const char* option : {"--help", "--version"}) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove("DISPLAY");
            env.remove("QT_QPA_PLATFORM");
            p.setProcessEnvironment(env);
            p.start(App(), {option});
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(p.exitCode(), 0);
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(out.startsWith(option == QString("--help") ? "Usage: tolvane" : "tolvane "),
                     qPrintable(out));
        }
    }

    void theWindowDoesNotLinkTesseract() {
        // Text recognition is a module opened only when asked for.
        QProcess ldd;
        ldd.start("ldd", {App()});
        QVERIFY(ldd.waitForFinished(10000));
        const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        QVERIFY2(libraries.contains("libQt6Widgets"), qPrintable(libraries));
        QVERIFY2(!libraries.contains("libtesseract"), qPrintable(libraries));
    }

    void filesGoToTheRunningWindow() {
        TempDir dir;
        const std::string folder = dir / "photos";
        QDir().mkpath(QString::fromStdString(folder));
        for (const char* name : {"10.jpg", "2.jpg", "1.JPG", "notes.txt"})
            WriteJpeg(folder + "/" + name, {});
        WriteJpeg(dir / "a b.jpg", {});

        TForm1 form;
        TSingleInstance instance;
        QStringList received;
        instance.OnFiles = [&](const QStringList& files) {
            received = files;
            form.AddFiles(files);
        };
        QVERIFY(instance.Listen());

        QProcess second;
        second.setWorkingDirectory(QString::fromStdString(dir.path()));
        second.start(App(), {"a b.jpg", "photos"});
        // The second start hands the files over and ends; no second window.
        // (The wait runs this window's events, so it can answer.)
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE(form.ListView1->topLevelItemCount(), 4);
        const QStringList expected = {"a b.jpg", "1.JPG", "2.jpg", "10.jpg"};
        for (int i = 0; i < 4; ++i) QCOMPARE(form.ListView1->topLevelItem(i)->text(0), expected[i]);
        QCOMPARE(received.first(), QString::fromStdString(dir / "a b.jpg"));
    }

    void aSocketLeftByAKilledWindowIsTakenOver() {
        // A socket at our name that nobody listens on, as a killed window
        // leaves it.
        const QString path = TSingleInstance::ServerName();
        QFile::remove(path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", qPrintable(path));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFile::exists(path));
        QVERIFY(!TSingleInstance::HandOver({}, 500));

        // A new window opens and answers later starts.
        QProcess first;
        first.start(App(), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(TSingleInstance::HandOver({}, 500), 20000);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
        QFile::remove(path);  // what the killed window left
    }

    void aSquattedNameNeverTakesTheFiles() {
        // Another local user got to the names first. The window must never
        // hand them the files, and starts on its own instead.
        TempDir tmp;
        ::chmod(tmp.path().c_str(), 01777);  // a shared temp folder
        const std::string photo = tmp / "photo.jpg";
        WriteJpeg(photo, {});
        const std::string display = "tolvane-" + DisplayName() + ".socket";
        const bool root = ::getuid() == 0;

        // 1. No runtime folder, and this user's folder in the temp folder is
        // someone else's (or, not being root, at least open to others), with
        // a socket listening at our name.
        const std::string user = tmp / ("tolvane-" + std::to_string(::getuid()));
        QCOMPARE(::mkdir(user.c_str(), 0777), 0);
        ::chmod(user.c_str(), 0777);
        if (root) QCOMPARE(::chown(user.c_str(), 65534, 65534), 0);
        Squatter squatter(user + "/" + display, root ? 65534 : ::getuid());
        QVERIFY(StartsAWindowOfItsOwn(tmp.path(), "", photo));
        QCOMPARE(squatter.BytesReceived(), 0);
        // The window's socket is in the user's own cache folder instead,
        // where the next start finds it: one window still.
        const std::string cache = tmp / "cache";
        QProcess first;
        first.setProcessEnvironment(Environment(tmp.path(), "", cache));
        first.start(App(), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(QString::fromStdString(cache + "/tolvane/" + display)), 20000);
        QCOMPARE(QFileInfo(QString::fromStdString(cache + "/tolvane")).permissions() & 0x0077,
                 QFileDevice::Permissions{});
        QVERIFY(!StartsAWindowOfItsOwn(tmp.path(), "", photo, cache));
        first.terminate();
        QVERIFY(first.waitForFinished(20000));

        // 2. The runtime folder is ours, but a process of another user
        // listens in it (as root only: nobody else can make one).
        if (root) {
            const std::string runtime = tmp / "runtime";
            QCOMPARE(::mkdir(runtime.c_str(), 0777), 0);
            ::chmod(runtime.c_str(), 0777);
            Squatter other(runtime + "/" + display, 65534);
            QCOMPARE(::chmod(runtime.c_str(), 0700), 0);
            QVERIFY(StartsAWindowOfItsOwn(tmp.path(), runtime, photo));
            QCOMPARE(other.BytesReceived(), 0);
        }

        // 3. A plain file at the name in our own folder: the window clears it
        // and answers later starts.
        const std::string runtime = tmp / "mine";
        QCOMPARE(::mkdir(runtime.c_str(), 0700), 0);
        WriteFile(runtime + "/" + display, {'x'});
        QProcess window;
        window.setProcessEnvironment(Environment(tmp.path(), runtime));
        window.start(App(), {});
        QVERIFY(window.waitForStarted());
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
        QTRY_VERIFY_WITH_TIMEOUT(TSingleInstance::HandOver({}, 500), 20000);
        qunsetenv("XDG_RUNTIME_DIR");
        window.terminate();
        QVERIFY(window.waitForFinished(20000));
        QCOMPARE(window.exitCode(), 0);
    }

    void stopSignalsEndTheWindowCleanly() {
        // A logout, Ctrl-C in the starting terminal, the terminal closed:
        // the window ends normally and takes its socket with it.
        const QString path = TSingleInstance::ServerName();
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
            QProcess window;
            window.start(App(), {});
            QVERIFY(window.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(TSingleInstance::HandOver({}, 500), 20000);
            QVERIFY(QFile::exists(path));
            ::kill(static_cast<pid_t>(window.processId()), sig);
            QVERIFY(window.waitForFinished(20000));
            QCOMPARE(window.exitStatus(), QProcess::NormalExit);
            QCOMPARE(window.exitCode(), 0);
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        }
    }
};

int main(int argc, char** argv) {
    // Settings and sockets go to folders of the test's own, never the
    // user's (another run of the tests may have a window open there).
    QTemporaryDir config, cache;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    TApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
