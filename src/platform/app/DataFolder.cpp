/*
 * Picks the folder for the save files and then makes it. The choice goes through a fixed order of
 * candidates and is never an empty path. Preparing creates the chosen folder, and if that fails it
 * walks up the path to find what blocks it; its empty result means that nothing is saved.
 */
#include "platform/app/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace nl {

namespace fs = std::filesystem;

std::string DataFolder::choose(const std::string& fromCommandLine,
                               const std::string& platformFolder) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    if (!platformFolder.empty()) return platformFolder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable set to nothing counts as unset, so an empty XDG_DATA_HOME falls through to HOME.
    if (xdg && *xdg) return std::string(xdg) + "/nightlight";
    if (home && *home) return std::string(home) + "/.local/share/nightlight";
    std::error_code ec;
    std::string here = fs::current_path(ec).string();
    if (ec || here.empty()) here = ".";
    Log::warning(
        "No HOME, XDG_DATA_HOME or --data: the save files are kept in the current folder " + here);
    return here;
}

namespace {

// The nearest part of the path that exists but is not a folder, if that is what stops it.
std::string blocker(const fs::path& folder) {
    std::error_code ec;
    // Walks towards the root and judges the first part that exists: for /a/b/c where /a/b is a
    // file, c fails and /a/b is returned.
    for (fs::path p = folder; !p.empty() && p != p.parent_path(); p = p.parent_path()) {
        auto status = fs::status(p, ec);
        if (ec) continue;
        if (fs::exists(status)) return fs::is_directory(status) ? std::string() : p.string();
    }
    return {};
}

}  // namespace

std::string DataFolder::prepare(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories also returns false for a folder that was already there, so the error code
    // and the folder check decide instead.
    if (!ec && fs::is_directory(folder, ec)) return folder;
    std::string inTheWay = blocker(folder);
    std::string why = !inTheWay.empty() ? inTheWay + " is a file, not a folder"
                      : ec              ? ec.message()
                                        : "it is not a folder";
    Log::error("The data folder " + folder + " cannot be used (" + why +
               "): progress, settings and the gallery are not saved in this run.");
    return {};
}

}  // namespace nl
