#include "platform/app/StopSignals.h"

#include <signal.h>

namespace nl {

void StopSignals::install() {
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = &StopSignals::onSignal;
        action.sa_flags = SA_RESTART;  // a save being written when the signal comes goes on
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

std::string StopSignals::name(int signal) {
    if (signal == SIGTERM) return "SIGTERM";
    if (signal == SIGINT) return "SIGINT";
    return "signal " + std::to_string(signal);
}

void StopSignals::onSignal(int signal) {
    int none = 0;
    if (received_.compare_exchange_strong(none, signal)) return;
    // Asked again: the run did not get to the end of its frame, so the signal does what it
    // would have done.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace nl
