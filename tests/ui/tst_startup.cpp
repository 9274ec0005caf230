// The tolvane program as a desktop starts it: `tolvane --help` and
// `--version` without a display, `tolvane FILE...` handing its files to the
// window that runs, and a socket left by a killed window.
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "tests/support/test_support.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/single_instance.h"

using namespace testing_support;

class TestStartup : public QObject {
    Q_OBJECT

    QString App() const { return QString(TOLVANE_APP); }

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
        const QString path = QDir::tempPath() + "/" + TSingleInstance::ServerName();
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

    void stopSignalsEndTheWindowCleanly() {
        // A logout, Ctrl-C in the starting terminal, the terminal closed:
        // the window ends normally and takes its socket with it.
        const QString path = QDir::tempPath() + "/" + TSingleInstance::ServerName();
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
    // Settings go to a folder of the test's own, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
