#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace nl {

// Debug: chatter for whoever works on the game, written only while debug output is on.
enum class LogLevel { Info, Warning, Error, Debug };

const char* logLevelName(LogLevel level);

// The debug log. Every message of the game goes through here; by default to standard error,
// prefixed with its level. Tests capture it with a LogCapture.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void debug(std::string_view message);
    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void write(LogLevel level, std::string_view message);

    // Sinks are called in the order they were added; while any sink is present standard error
    // stays quiet unless echo is on.
    static int addSink(Sink sink);
    static void removeSink(int id);
    static void setEcho(bool on);
    // Debug messages are written while this is on (--log-level debug) or in developer mode, and
    // dropped otherwise: a player's log holds none.
    static void setShowDebug(bool on);
    static bool showsDebug();
};

}  // namespace nl
