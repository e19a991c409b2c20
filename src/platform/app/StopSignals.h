#pragma once
#include <atomic>
#include <string>

namespace nl {

// SIGTERM and SIGINT ask a run to stop rather than kill it: the runners end after the frame in
// hand, as if its frames had run out, and exit with 128 + the signal's number, the status a shell
// gives a program the signal ended. A second signal ends a run that no longer reaches the end of
// a frame at once.
class StopSignals {
public:
    // Before SDL starts: SDL then leaves the handlers alone instead of turning the signals into
    // quit events that a headless run never reads. A signal the caller ignores stays ignored.
    static void install();
    // The signal that asked to stop, or 0.
    static int received() { return received_.load(); }
    static int exitStatus(int signal) { return 128 + signal; }
    // "SIGTERM", "SIGINT", else the number.
    static std::string name(int signal);

private:
    static void onSignal(int signal);

    static_assert(std::atomic<int>::is_always_lock_free, "read by a signal handler");
    static inline std::atomic<int> received_{0};
};

}  // namespace nl
