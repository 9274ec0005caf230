/*
 * Installs one handler for the stop signals, then unblocks those it took over.
 */
#include "platform/stop_signals.h"

#include <signal.h>

#include <initializer_list>

namespace tolvane {

void CatchStopSignals(void (*handler)(int), bool restart) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = restart ? SA_RESTART : 0;
    sigset_t stops;
    sigemptyset(&stops);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction was {};
        if (sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
        sigaction(sig, &sa, nullptr);
        sigaddset(&stops, sig);
    }
    // Comes last: a pending signal arrives at once, and without the handler its default action
    // would end the process.
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

}  // namespace tolvane
