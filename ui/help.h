// Opening the user guide. The guide is built twice from help/: tolvane.chm
// beside the program, and HTML pages (installed in share/doc/tolvane/html).
// The CHM is opened when the desktop has a viewer for it; otherwise the HTML
// guide goes to the desktop's browser, and when there is none, to a window of
// our own. The Help button always shows the guide.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace help {

// The desktop services the chain uses; tests replace them.
struct Desktop {
    // Whether some program is set up to open files of this MIME type.
    std::function<bool(const QString& mimeType)> hasHandler;
    // Hands a file to the desktop; false when that failed.
    std::function<bool(const QUrl& url)> open;
    // Shows an HTML file in a window of the program's own.
    std::function<void(const QString& htmlFile)> showInWindow;
};
Desktop& desktop();

// Hands `url` (a file or a web address) to the desktop; when nothing there
// opens it, says so in a box naming the file or the address, so that the
// user can open it by hand.
void OpenOrSay(const QUrl& url);

enum class Shown { Chm, Browser, Window, Missing };

// The guide's files for a program in `programDir`: the CHM beside it; the
// HTML guide beside it (a build tree) or in ../share/doc/tolvane/html (an
// installation). Empty when there is none.
QString ChmGuide(const QString& programDir);
QString HtmlGuide(const QString& programDir);

// Shows the guide the best way the desktop allows and says which that was.
Shown OpenGuide(const QString& programDir);

}  // namespace help
