#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace nl::test {

// The game's executable (NL_GAME_EXE) as a child process that a test can signal, or that may not
// end by itself: its output goes to a log file, and it is killed if it is still running when the
// object goes. It starts with SIGINT and SIGTERM at their defaults, whatever the test runner
// ignores.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& arguments, const std::string& logFile);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Waits until the log holds `text`; false if the game ended or the time ran out first.
    bool waitForLog(const std::string& text, std::chrono::milliseconds limit);
    void signal(int signal) const;
    // The status as waitpid gives it, or nullopt if the game was still running when the time ran
    // out (it is killed when the object goes).
    std::optional<int> wait(std::chrono::milliseconds limit);
    std::string log() const;

private:
    bool ended();

    pid_t pid_ = -1;
    std::optional<int> status_;
    std::string logFile_;
};

}  // namespace nl::test
