#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nl {

// The translations of one language, read from a compiled gettext catalogue (a .mo file, as msgfmt
// writes it) and looked up by the English text. A text without a translation reads as itself.
// The file comes from disk, so every offset and length in it is checked against its size.
class MessageCatalogue {
public:
    // Catalogues of the game are a few KiB; anything near this is not one.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;

    // Replaces the translations with the file's; on failure the catalogue is left empty and
    // `error` says what is wrong with the file.
    bool read(std::span<const std::uint8_t> bytes, std::string& error);
    bool load(const std::string& path, std::string& error);
    void clear() { translations_.clear(); }
    // One translation more, for catalogues made in code (tests, previews).
    void add(std::string english, std::string translated) {
        translations_[std::move(english)] = std::move(translated);
    }

    bool empty() const { return translations_.empty(); }
    std::size_t size() const { return translations_.size(); }
    const std::string& translate(const std::string& english) const;
    bool has(const std::string& english) const { return translations_.count(english) != 0; }

    // Puts arguments[n] where the pattern says {n}; a brace that names no argument stays.
    static std::string format(std::string_view pattern, const std::vector<std::string>& arguments);

private:
    std::unordered_map<std::string, std::string> translations_;
};

}  // namespace nl
