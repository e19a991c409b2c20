/*
 * Holds the data and content folders as function-local strings, set to defaults on first use and
 * replaced by the setters, and works out the program's folder afresh on each call.
 */
#include "platform/core/Paths.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace nl {

namespace {
std::string& persistent() {
    static std::string p = ".";
    return p;
}
std::string& content() {
#ifdef NL_CONTENT_DIR
    static std::string p = NL_CONTENT_DIR;
#else
    static std::string p = "content";
#endif
    return p;
}
}  // namespace

const std::string& Paths::dataFolder() {
    return persistent();
}
void Paths::setDataFolder(std::string path) {
    persistent() = std::move(path);
}
const std::string& Paths::contentFolder() {
    return content();
}
void Paths::setContentFolder(std::string path) {
    content() = std::move(path);
}

std::string Paths::executableFolder() {
    std::error_code ec;
    // With an error code the call reports failure instead of throwing, so a system without /proc
    // yields an empty string.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

}  // namespace nl
