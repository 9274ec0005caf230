/*
 * Opens the user guide and single files or addresses through a table of three desktop services.
 * Both ways first ask whether a handler is set up for the MIME type and only then hand the URL
 * over, since the desktop's own answer comes after the attempt. A step that fails falls through:
 * from CHM to the HTML guide in the browser, then to a window here, or for a single URL to a
 * message box. The table is one static object given out by reference, so a service replaced in it
 * stays replaced for later calls.
 */
#include "ui/help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBrowser>

#include "ui/dialogs.h"

namespace help {
namespace {

// xdg-mime knows what the desktop opens a type with. Without it (no desktop
// at all) nothing is set up.
bool RealHasHandler(const QString& mimeType) {
    const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
    if (xdgMime.isEmpty()) return false;
    QProcess query;
    query.start(xdgMime, {"query", "default", mimeType});
    // Blocks the caller for up to 3 seconds. A query that hangs is killed, given a second to end,
    // and counts as no handler.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    // Both tests are needed: with no default set, xdg-mime can succeed and print nothing.
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

void RealShowInWindow(const QString& htmlFile) {
    // The pointer turns null when the closed window deletes itself, so the next call builds a new
    // one; while the window is open it is reused and only gets the new page.
    static QPointer<QTextBrowser> window;
    if (!window) {
        window = new QTextBrowser;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // The program ends with its main window, whether the guide is open
        // or not.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setObjectName("HelpWindow");
        window->setAccessibleName(QCoreApplication::translate("Help", "Tolvane help"));
        window->setWindowTitle(QCoreApplication::translate("Help", "Tolvane help"));
        window->setOpenExternalLinks(true);
        window->resize(720, 640);
    }
    window->setSource(QUrl::fromLocalFile(htmlFile));
    window->show();
    window->raise();
    window->activateWindow();
}

// The absolute path when a regular file is there, otherwise an empty string; a folder of that name
// does not count.
QString Existing(const QString& path) {
    return QFileInfo(path).isFile() ? QFileInfo(path).absoluteFilePath() : QString();
}

}  // namespace

Desktop& desktop() {
    static Desktop d{RealHasHandler, [](const QUrl& url) { return QDesktopServices::openUrl(url); },
                     RealShowInWindow};
    return d;
}

void OpenOrSay(const QUrl& url) {
    Desktop& d = desktop();
    // An https address is asked about as x-scheme-handler/https, a local file by its detected MIME
    // type.
    const QString type = url.isLocalFile()
                             ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                             : "x-scheme-handler/" + url.scheme();
    if (d.hasHandler(type) && d.open(url)) return;
    dialogs::ShowMessage(
        dialogs::Kind::Error,
        url.isLocalFile()
            ? QCoreApplication::translate("Help",
                                          "Nothing on this system opens %1. Open it by hand:\n%2")
                  .arg(QFileInfo(url.toLocalFile()).fileName(), url.toLocalFile())
            : QCoreApplication::translate(
                  "Help", "Nothing on this system opens web pages. The address is:\n%1")
                  .arg(url.toString()));
}

QString ChmGuide(const QString& programDir) {
    return Existing(programDir + "/tolvane.chm");
}

QString HtmlGuide(const QString& programDir) {
    // The copy beside the program wins. For a program in /usr/bin the second path leads to
    // /usr/share/doc/tolvane/html/index.html.
    const QString built = Existing(programDir + "/html/index.html");
    if (!built.isEmpty()) return built;
    return Existing(programDir + "/../share/doc/tolvane/html/index.html");
}

Shown OpenGuide(const QString& programDir) {
    Desktop& d = desktop();
    const QMimeDatabase types;
    const QString chm = ChmGuide(programDir);
    // The type is taken from the name alone, without reading the file. If there is no CHM, no
    // handler or the opening fails, the HTML guide is tried.
    if (!chm.isEmpty() &&
        d.hasHandler(types.mimeTypeForFile(chm, QMimeDatabase::MatchExtension).name()) &&
        d.open(QUrl::fromLocalFile(chm)))
        return Shown::Chm;
    const QString html = HtmlGuide(programDir);
    if (html.isEmpty()) return Shown::Missing;
    if (d.hasHandler("text/html") && d.open(QUrl::fromLocalFile(html))) return Shown::Browser;
    d.showInWindow(html);
    return Shown::Window;
}

}  // namespace help
