/*
 * Checks the reading of compiled gettext catalogues (.mo) and the filling of numbered placeholders
 * in their texts. Most damaged files are a good one with a single word overwritten or its end cut
 * off, so each aims at one of the reader's checks. A refused file must name its reason and leave
 * translate returning the text it was asked for. Filling placeholders needs no catalogue.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/MessageCatalogue.h"
#include "support/MoFile.h"

namespace nl::test {
namespace {

const std::vector<std::pair<std::string, std::string>> kGerman = {
    {"Play", "Spielen"}, {"Wave {0} of {1}", "Welle {0} von {1}"}, {"Untranslated", ""}};

// Writes the low byte first, so 0x20000 becomes 00 00 02 00, to suit the little-endian files
// patched below. The four bytes must already exist, as nothing is grown.
void putWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Good files in both byte orders are read; a damaged one is refused whole, with a reason, and
// leaves nothing half read behind (every text then reads as its English).
TEST(MessageCatalogue, ReadsGoodFilesAndRefusesDamagedOnes) {
    struct Case {
        const char* name;
        // A function, so each case builds its own file and no damage carries over to the next.
        std::function<std::vector<std::uint8_t>()> bytes;
        bool read;
        const char* reason;
    };
    const Case cases[] = {
        {"little-endian", [] { return moFile(kGerman); }, true, ""},
        {"big-endian", [] { return moFile(kGerman, true); }, true, ""},
        {"empty", [] { return std::vector<std::uint8_t>{}; }, false, "too short"},
        {"bad magic",
         [] {
             auto b = moFile(kGerman);
             b[0] ^= 0xFF;
             return b;
         },
         false, "magic"},
        {"header cut short",
         [] {
             auto b = moFile(kGerman);
             // Ends inside the word at offset 12, with the magic, revision and count still whole,
             // so the reason differs from the empty file's.
             b.resize(14);
             return b;
         },
         false, "cut short"},
        {"unknown revision",
         [] {
             auto b = moFile(kGerman);
             // The major revision is the high 16 bits, so this is major revision 2.
             putWord(b, 4, 0x20000);
             return b;
         },
         false, "revision"},
        {"table past the end",
         [] {
             auto b = moFile(kGerman);
             putWord(b, 12, 0xFFFFFFF0u);
             return b;
         },
         false, "outside"},
        {"count past the end",
         [] {
             auto b = moFile(kGerman);
             // At 8 bytes an entry this makes 0x3FFFFFFF8 bytes, which in 32 bits wraps to
             // 0xFFFFFFF8; added to a table at 28 that gives 20, an end that seems to lie inside
             // the file.
             putWord(b, 8, 0x7FFFFFFFu);
             return b;
         },
         false, "outside"},
        {"length overflowing",
         [] {
             auto b = moFile(kGerman);
             // 28 + 8 steps over the header and the table's first entry, each entry being a length
             // and then an offset. In 32 bits, offset + 0xFFFFFFFF wraps to one less than the
             // offset and would look in range.
             putWord(b, 28 + 8, 0xFFFFFFFFu);  // the first text's length
             return b;
         },
         false, "outside"},
        {"string offset past the end",
         [] {
             auto b = moFile(kGerman);
             putWord(b, 28 + 8 + 4, 0xFFFFFFFFu);
             return b;
         },
         false, "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageCatalogue catalogue;
        std::string error;
        EXPECT_EQ(catalogue.read(c.bytes(), error), c.read) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(catalogue.translate("Play"), c.read ? "Spielen" : "Play");
        EXPECT_EQ(catalogue.translate("Untranslated"), "Untranslated") << "empty: the English";
        EXPECT_EQ(catalogue.translate("Not there"), "Not there");
    }
}

TEST(MessageCatalogue, MissingFileIsRefused) {
    MessageCatalogue catalogue;
    std::string error;
    EXPECT_FALSE(catalogue.load("/nonexistent/de.mo", error));
    EXPECT_EQ(error, "cannot be opened");
}

TEST(MessageCatalogue, PlaceholdersTakeTheirArguments) {
    struct Case {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* out;
    };
    // Arguments count from 0, and a placeholder that matches none stays as written. 99999999999
    // does not fit in 32 bits, so it must not wrap round to a real index.
    const Case cases[] = {
        {"Wave {0} of {1}", {"2", "3"}, "Wave 2 of 3"},
        {"{1}, {0}", {"a", "b"}, "b, a"},  // a translation may reorder them
        {"{0}{0}", {"x"}, "xx"},
        {"{2} stays", {"a"}, "{2} stays"},  // no such argument
        {"{ } {x} {", {"a"}, "{ } {x} {"},
        {"{99999999999} big", {"a"}, "{99999999999} big"},
        {"no braces", {"a"}, "no braces"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageCatalogue::format(c.pattern, c.arguments), c.out) << c.pattern;
}

}  // namespace
}  // namespace nl::test
