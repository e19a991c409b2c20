/*
 * Byte-level helpers for tests that compare save files: fixtures are read whole from under
 * NL_TEST_DATA, scratch files are written whole, and two byte strings are compared with an answer
 * that can be printed. The functions are inline, so several test sources can include them.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Paths.h"
#include "support/TempDataFolder.h"

namespace nl::test {

using Bytes = std::vector<std::uint8_t>;

// Every file the reference serialiser wrote (tests/data/nrbf).
inline const char* const kFixtureFiles[] = {
    "progress-fresh.fun",     "progress-pressure3-goodbad2-state5.fun",
    "progress-extra-key.fun", "progress-empty-map.fun",
    "tutorial-true.fun",      "tutorial-false.fun",
    "credits-true.fun",       "tutorial-wrong-class.fun",
    "tilt-default.fun",       "tilt-custom.fun",
    "gallery-empty.fun",      "gallery-two.fun",
    "gallery-unicode.fun"};

// The house hierarchy the reference progress files were written with.
inline const std::vector<std::string> kTwoHouses = {"House2_Pressure", "House1_GoodBad"};

inline std::string fixturePath(const std::string& name) {
    return std::string(NL_TEST_DATA) + "/nrbf/" + name;
}

inline Bytes readBytes(const std::string& path) {
    // Opening at the end makes tellg() give the file's size, so the buffer is sized once; the seek
    // back to 0 has to come before the read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // A file that cannot be opened gives an empty vector, which fixture() turns into a test
    // failure.
    if (!in) return {};
    Bytes bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline Bytes fixture(const std::string& name) {
    Bytes bytes = readBytes(fixturePath(name));
    EXPECT_FALSE(bytes.empty()) << "missing fixture " << name;
    return bytes;
}

inline void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// "equal", or where two byte strings first differ.
inline std::string firstDifference(const Bytes& a, const Bytes& b) {
    // Only the shared length is compared byte by byte, so a prefix falls through to the sizes: {1,
    // 2} against {1, 2, 3} gives "sizes 2 and 3".
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return "differ at byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " vs " +
                   std::to_string(b[i]);
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    return "equal";
}

}  // namespace nl::test
