#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace nl {

// Records every log message while it lives; used by tests.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    int count(LogLevel level) const;
    int count(std::string_view fragment) const;  // messages that contain it
    std::string text() const;
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    int sinkId_ = 0;
};

}  // namespace nl
