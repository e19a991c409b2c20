/*
 * Sends each message that reaches write to the registered sinks, or to standard error when there
 * are none. The sinks, the next id and the two switches live in one function-local state, built on
 * first use, so code that logs during static initialisation finds it ready. The level helpers all
 * go through write, and the debug one first asks showsDebug. No lock guards the state.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/core/DeveloperMode.h"

namespace nl {

namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool echo = false;
    bool showDebug = false;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Debug:
            return "debug";
    }
    return "?";
}

void Log::debug(std::string_view message) {
    // The filter sits here and not in write, so a direct write at Debug level goes out whatever
    // the switches say.
    if (showsDebug()) write(LogLevel::Debug, message);
}
void Log::info(std::string_view message) {
    write(LogLevel::Info, message);
}
void Log::warning(std::string_view message) {
    write(LogLevel::Warning, message);
}
void Log::error(std::string_view message) {
    write(LogLevel::Error, message);
}

void Log::write(LogLevel level, std::string_view message) {
    auto& s = state();
    std::string text(message);
    if (s.sinks.empty() || s.echo) {
        std::fprintf(stderr, "[%s] %s\n", logLevelName(level), text.c_str());
    }
    // A sink may add or remove sinks; call a snapshot.
    auto sinks = s.sinks;
    for (auto& entry : sinks)
        entry.sink(level, text);
}

int Log::addSink(Sink sink) {
    auto& s = state();
    // Ids count up from 1 and are not reused, so removing an id twice cannot hit a newer sink.
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::removeSink(int id) {
    auto& sinks = state().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::setEcho(bool on) {
    state().echo = on;
}

void Log::setShowDebug(bool on) {
    state().showDebug = on;
}

bool Log::showsDebug() {
    return state().showDebug || DeveloperMode::on();
}

}  // namespace nl
