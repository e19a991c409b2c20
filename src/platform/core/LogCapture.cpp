/*
 * Adds a log sink when constructed and removes it when destroyed, keeping the messages in between
 * in the order they came. The sink holds a pointer to this object, so the object must stay where
 * it is for as long as the sink is registered.
 */
#include "platform/core/LogCapture.h"

namespace nl {

LogCapture::LogCapture() {
    sinkId_ = Log::addSink([this](LogLevel level, const std::string& m) {
        entries_.push_back({level, m});
    });
}

LogCapture::~LogCapture() {
    Log::removeSink(sinkId_);
}

bool LogCapture::contains(std::string_view fragment) const {
    for (auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::contains(LogLevel level, std::string_view fragment) const {
    for (auto& e : entries_)
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::count(LogLevel level) const {
    int n = 0;
    for (auto& e : entries_)
        n += e.level == level;
    return n;
}

// Counts messages, not occurrences: a message holding the fragment twice adds 1.
int LogCapture::count(std::string_view fragment) const {
    int n = 0;
    for (auto& e : entries_)
        n += e.message.find(fragment) != std::string::npos;
    return n;
}

// One line per message, such as "warning: low memory".
std::string LogCapture::text() const {
    std::string out;
    for (auto& e : entries_)
        out += std::string(logLevelName(e.level)) + ": " + e.message + "\n";
    return out;
}

}  // namespace nl
