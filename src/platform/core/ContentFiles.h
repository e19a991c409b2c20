#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace nl {

// Reads and parses content files, reporting trouble in the log with the file and, for broken JSON,
// the line and column.
class ContentFiles {
public:
    // The largest scene of the game is a few hundred KiB; a file far beyond it is damaged, and
    // parsing it would take many times its size in memory.
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

    // Where the build order keeps the scene (empty when it keeps none by that name).
    static std::string scenePath(const std::string& name);
    static std::string templatePath(const std::string& name);
    static bool exists(const std::string& relativePath);
    // Null, in silence, when the file is missing or larger than kMaxFileBytes.
    static std::optional<std::string> read(const std::string& relativePath);
    // Why read() gave null, for the log: "content file not found", or the limit.
    static std::string whyNotRead(const std::string& relativePath);
    // Null (with an error in the log) when the file is missing, too large or not JSON.
    static std::optional<nlohmann::json> parse(const std::string& relativePath,
                                               bool missingIsError = true);
    static std::optional<nlohmann::json> parseText(const std::string& text,
                                                   const std::string& file);
};

}  // namespace nl
