/*
 * Starts the game as a child process with its output in a log file, then watches it by polling.
 * The constructor spawns it and sets pid_, which is positive only while there is a child to signal
 * or reap. ended() is where a finished child is noticed and its status kept; waitForLog() and
 * wait() call it between sleeps, and the destructor kills what is left.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace nl::test {

GameProcess::GameProcess(const std::vector<std::string>& arguments, const std::string& logFile)
    : logFile_(logFile) {
    std::vector<std::string> words{NL_GAME_EXE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `words`, so `words` must not change from here until
    // the spawn.
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Runs after the open above, so stderr joins stdout in the same log.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // Off screen always, so that a window of the game's own opens nowhere.
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen"};
    // An inherited SDL_VIDEODRIVER is dropped, leaving the child just the one set above.
    for (char** v = environ; *v; ++v)
        if (std::string_view(*v).rfind("SDL_VIDEODRIVER=", 0) != 0) variables.emplace_back(*v);
    std::vector<char*> envp;
    for (std::string& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, NL_GAME_EXE, &files, &attributes, argv.data(), envp.data()) != 0)
        pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
}

GameProcess::~GameProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool GameProcess::ended() {
    int status = 0;
    // WNOHANG returns 0 while the child runs. Once it is reaped its pid may be reused, so pid_
    // becomes -1 and no later signal can hit a stranger.
    if (!status_ && pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        pid_ = -1;
    }
    return pid_ <= 0;
}

bool GameProcess::waitForLog(const std::string& text, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (log().find(text) != std::string::npos) return true;
        if (ended()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void GameProcess::signal(int signal) const {
    if (pid_ > 0) ::kill(pid_, signal);
}

// A status already kept is returned at once, even with a limit of 0; a child that never started
// gives nullopt.
std::optional<int> GameProcess::wait(std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!ended() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return status_;
}

std::string GameProcess::log() const {
    std::ifstream in(logFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace nl::test
