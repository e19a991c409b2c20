#include "platform/core/ContentFiles.h"

#include <filesystem>
#include <fstream>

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
    std::string path = Paths::contentFolder() + "/" + relativePath;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The size is asked first, so that a huge file is not read at all; what is read is counted
    // too, for a file that is not a plain file or grows meanwhile.
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxFileBytes) return std::nullopt;
    std::string text;
    if (!ec) text.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) return std::nullopt;
    }
    return text;
}

std::string ContentFiles::whyNotRead(const std::string& relativePath) {
    if (!exists(relativePath)) return "content file not found";
    return "larger than the " + std::to_string(kMaxFileBytes >> 20) +
           " MiB a content file may be; it is not read";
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
        if (missingIsError || exists(relativePath))
            Log::error(relativePath + ": " + whyNotRead(relativePath));
        return std::nullopt;
    }
    return parseText(*text, relativePath);
}

}  // namespace nl
