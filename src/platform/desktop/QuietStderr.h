#pragma once

namespace nl {

// Sends what the process writes to stderr to /dev/null while it lives. Libraries that probe for
// hardware (the sound library looking for a card, SDL looking for a display) print their own
// complaints there; the engine says in one line of its log what came of the probe instead.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace nl
