#include "platform/core/ContentFiles.h"

#include <fstream>
#include <sstream>

#include "platform/core/BuildOrder.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace nl {

std::string ContentFiles::scenePath(const std::string& name) {
    // Read each time: a scene load reads a file anyway, and the build order is a few lines.
    return BuildOrder::read(true).scenePath(name);
}
std::string ContentFiles::templatePath(const std::string& name) {
    return "templates/" + name + ".json";
}

bool ContentFiles::exists(const std::string& relativePath) {
    if (relativePath.empty()) return false;
    std::ifstream in(Paths::contentFolder() + "/" + relativePath);
    return bool(in);
}

std::optional<std::string> ContentFiles::read(const std::string& relativePath) {
    if (relativePath.empty()) return std::nullopt;
    std::ifstream in(Paths::contentFolder() + "/" + relativePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<nlohmann::json> ContentFiles::parseText(const std::string& text,
                                                      const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The byte offset points just past the trouble; turn it into a line and column for the
        // author.
        std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        int line = 1, column = 1;
        for (std::size_t i = 0; i < at && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        auto pos = what.find("syntax error");
        Log::error(file + ":" + std::to_string(line) + ":" + std::to_string(column) +
                   ": not valid JSON (" + (pos == std::string::npos ? what : what.substr(pos)) +
                   ")");
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double, say: not a syntax error, but the file cannot be used.
        std::string what = e.what();
        auto pos = what.find("] ");
        Log::error(file + ": not usable JSON (" +
                   (pos == std::string::npos ? what : what.substr(pos + 2)) + ")");
        return std::nullopt;
    }
}

std::optional<nlohmann::json> ContentFiles::parse(const std::string& relativePath,
                                                  bool missingIsError) {
    auto text = read(relativePath);
    if (!text) {
        if (missingIsError) Log::error(relativePath + ": content file not found");
        return std::nullopt;
    }
    return parseText(*text, relativePath);
}

}  // namespace nl
