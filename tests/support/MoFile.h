#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nl::test {

// A compiled message catalogue as msgfmt writes one (the header entry first, then the texts in
// byte order), in either byte order, for tests that read or damage one.
inline std::vector<std::uint8_t> moFile(std::vector<std::pair<std::string, std::string>> entries,
                                        bool bigEndian = false) {
    entries.insert(entries.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
    std::vector<std::uint8_t> out;
    auto word = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(v >> (8 * (bigEndian ? 3 - i : i)));
    };
    auto n = static_cast<std::uint32_t>(entries.size());
    std::uint32_t originals = 28, translations = originals + 8 * n;
    out.resize(translations + 8 * n);
    word(0, 0x950412de);
    word(4, 0);
    word(8, n);
    word(12, originals);
    word(16, translations);
    for (std::uint32_t i = 0; i < n; ++i)
        for (int side = 0; side < 2; ++side) {
            const std::string& s = side == 0 ? entries[i].first : entries[i].second;
            word((side == 0 ? originals : translations) + 8 * i,
                 static_cast<std::uint32_t>(s.size()));
            word((side == 0 ? originals : translations) + 8 * i + 4,
                 static_cast<std::uint32_t>(out.size()));
            out.insert(out.end(), s.begin(), s.end());
            out.push_back(0);
        }
    return out;
}

}  // namespace nl::test
