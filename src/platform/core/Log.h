#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace nl {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

// The debug log. Every message of the game goes through here; by default to standard error,
// prefixed with its level. Tests capture it with a LogCapture.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void write(LogLevel level, std::string_view message);

    // Sinks are called in the order they were added; while any sink is present standard error
    // stays quiet unless echo is on.
    static int addSink(Sink sink);
    static void removeSink(int id);
    static void setEcho(bool on);
};

}  // namespace nl
