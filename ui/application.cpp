/*
 * Keeps the program going when an event handler throws, by showing the error, and turns stop
 * signals into an ordinary closing of the windows. A byte in a pipe carries the signal from the
 * handler to a notifier on the event loop. The pipe and notifier are set up before the handler is
 * registered, so a signal finds them ready.
 */
#include "ui/application.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <exception>

#include "messages/message_error.h"
#include "platform/stop_signals.h"
#include "ui/dialogs.h"
#include "ui/message_text.h"

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        dialogs::ShowErrorBox(MessageText(tolvane::MessageOf(e)));
    } catch (...) {
        dialogs::ShowErrorBox(tr("An unknown error occurred."));
    }
    return false;
}

namespace {

int g_stopPipe[2] = {-1, -1};

void OnStopSignal(int) {
    // write() may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing is lost by dropping this.
    [[maybe_unused]] const ssize_t written = ::write(g_stopPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void TApplication::CloseWindowsOnStopSignals() {
    if (g_stopPipe[0] >= 0) return;
    if (::pipe2(g_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(g_stopPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
        char bytes[64];
        // Emptied completely, or the notifier would fire again.
        while (::read(g_stopPipe[0], bytes, sizeof bytes) > 0) {
        }
        closeAllWindows();
        quit();
    });
    tolvane::CatchStopSignals(OnStopSignal, true);
}
