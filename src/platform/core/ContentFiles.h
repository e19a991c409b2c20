#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace nl {

// Reads and parses content files, reporting trouble in the log with the file and, for broken JSON,
// the line and column.
class ContentFiles {
public:
    // Where the build order keeps the scene (empty when it keeps none by that name).
    static std::string scenePath(const std::string& name);
    static std::string templatePath(const std::string& name);
    static bool exists(const std::string& relativePath);
    static std::optional<std::string> read(const std::string& relativePath);
    // Null (with an error in the log) when the file is missing or not JSON.
    static std::optional<nlohmann::json> parse(const std::string& relativePath,
                                               bool missingIsError = true);
    static std::optional<nlohmann::json> parseText(const std::string& text,
                                                   const std::string& file);
};

}  // namespace nl
