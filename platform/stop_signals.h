// The signals that ask a program to stop: Ctrl-C (SIGINT), kill (SIGTERM), a
// closed terminal (SIGHUP) and Ctrl-\ (SIGQUIT).
#pragma once

namespace tolvane {

// Sends each stop signal to `handler`, except one that was ignored when the
// program started: nohup, a service manager or a shell's background job set
// that on purpose, and the standard tools keep it. Signals of these that were
// blocked (and perhaps already pending) when the program started are
// unblocked, so they arrive now. `restart`: interrupted system calls resume.
void CatchStopSignals(void (*handler)(int), bool restart);

}  // namespace tolvane
