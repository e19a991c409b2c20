#pragma once
#include <cstdio>
#include <string>

namespace nl::test {

// What a shell command printed, followed by a line "exit <status>".
inline std::string runCommand(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        int status = pclose(p);
        out += "\nexit " + std::to_string(status);
    }
    return out;
}

}  // namespace nl::test
