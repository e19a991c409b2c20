/*
 * Turns the bytes of a compiled gettext catalogue into a map from English text to translation, and
 * fills numbered placeholders in patterns. load() fetches a whole file and hands it to read(),
 * which decodes it through MoFile and replaces the map only once each entry has been decoded. Both
 * empty the map first, so a failure leaves translate() answering with the English it was given.
 */
#include "platform/ui/MessageCatalogue.h"

#include <fstream>

namespace nl {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;

// The file's words, in the byte order its magic number shows.
struct MoFile {
    std::span<const std::uint8_t> bytes;
    bool swapped = false;

    bool word(std::uint64_t at, std::uint32_t& out) const {
        if (at + 4 > bytes.size()) return false;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            auto b = static_cast<std::uint32_t>(bytes[at + static_cast<std::uint64_t>(i)]);
            // The bytes 95 04 12 de give 0xde120495 unswapped and 0x950412de swapped.
            v |= swapped ? b << (8 * (3 - i)) : b << (8 * i);
        }
        out = v;
        return true;
    }

    // The string that entry `index` of the table at `table` describes (length, then offset).
    bool text(std::uint32_t table, std::uint32_t index, std::string& out) const {
        std::uint32_t length = 0, offset = 0;
        // Widened before multiplying: in 32 bits, index 0x20000000 times 8 would wrap to 0 and
        // read entry 0 again.
        std::uint64_t at = std::uint64_t{table} + std::uint64_t{index} * 8;
        if (!word(at, length) || !word(at + 4, offset)) return false;
        if (std::uint64_t{offset} + length > bytes.size()) return false;
        out.assign(reinterpret_cast<const char*>(bytes.data()) + offset, length);
        return true;
    }
};

// A plural entry holds its forms apart by NUL; the game uses the first.
std::string firstForm(std::string s) {
    if (auto nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
    return s;
}

}  // namespace

bool MessageCatalogue::read(std::span<const std::uint8_t> bytes, std::string& error) {
    translations_.clear();
    MoFile file{bytes};
    std::uint32_t magic = 0, revision = 0, count = 0, originals = 0, translations = 0;
    // The comma operator sets `error` first and then yields false; the other failures use the same
    // form.
    if (!file.word(0, magic)) return error = "too short for a message catalogue", false;
    if (magic != kMagic) {
        file.swapped = true;
        file.word(0, magic);
        if (magic != kMagic) return error = "not a message catalogue (bad magic number)", false;
    }
    if (!file.word(4, revision) || !file.word(8, count) || !file.word(12, originals) ||
        !file.word(16, translations))
        return error = "its header is cut short", false;
    if (revision >> 16 > 1) return error = "an unknown revision of the format", false;
    std::unordered_map<std::string, std::string> read;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string english, translated;
        if (!file.text(originals, i, english) || !file.text(translations, i, translated))
            return error = "entry " + std::to_string(i) + " lies outside the file", false;
        english = firstForm(std::move(english));
        translated = firstForm(std::move(translated));
        // The entry with empty English is the catalogue's header, and an empty translation means
        // that none was made. Leaving both out lets translate() fall back to the English.
        if (!english.empty() && !translated.empty()) read[english] = std::move(translated);
    }
    translations_ = std::move(read);
    return true;
}

bool MessageCatalogue::load(const std::string& path, std::string& error) {
    translations_.clear();
    // Opened at its end, so that the first position asked for is the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return error = "cannot be opened", false;
    auto size = static_cast<std::streamoff>(in.tellg());
    if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxFileBytes)
        return error = "larger than " + std::to_string(kMaxFileBytes) + " bytes", false;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return error = "cannot be read", false;
    return read(bytes, error);
}

// A text not found returns the argument itself, so the result must not outlive `english`; a found
// one lasts until the map drops or replaces it.
const std::string& MessageCatalogue::translate(const std::string& english) const {
    auto it = translations_.find(english);
    return it != translations_.end() ? it->second : english;
}

std::string MessageCatalogue::format(std::string_view pattern,
                                     const std::vector<std::string>& arguments) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // In "{{0}" the first brace encloses "{0", which is no number, so it is copied as it is
        // and the second brace then gives argument 0.
        std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        std::string_view inside = close == std::string_view::npos
                                      ? std::string_view()
                                      : pattern.substr(i + 1, close - i - 1);
        // At most three digits, so stoul can neither overflow nor throw. Anything else gets n =
        // arguments.size(), which fails the test below.
        bool digits = !inside.empty() && inside.size() < 4 &&
                      inside.find_first_not_of("0123456789") == std::string_view::npos;
        std::size_t n = digits ? std::stoul(std::string(inside)) : arguments.size();
        if (n < arguments.size()) {
            out += arguments[n];
            // Goes on after the closing brace; the argument put in is not searched for braces.
            i = close;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace nl
