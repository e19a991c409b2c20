/*
 * Strips assembly names out of a type name and compares two names by what is left. A recursive
 * descent copies names and brackets to the output while one shared position moves through the
 * input; assembly text moves the position but is never copied. Each name gets a fresh parser, and
 * one that does not parse yields nullopt.
 */
#include "platform/save/NrbfTypeName.h"

namespace nl {

namespace {

// Each level of type arguments recurses, so this bounds the stack a name can use. The outermost
// type is depth 0; deeper than 16 counts as unparseable.
constexpr int kMaxNesting = 16;

// A small recursive-descent parser over
//   type := simple-name [ '[' arg { ',' arg } ']' ] { '[' { ',' } ']' }
//   arg  := '[' type [ ',' assembly ] ']'  |  type
class TypeNameParser {
public:
    explicit TypeNameParser(std::string_view s) : s_(s) {}

    std::optional<std::string> run() {
        std::string out;
        if (!type(out, 0)) return std::nullopt;
        if (peek() == ',') skipAssembly();  // an assembly-qualified name
        // Leftover text, such as a stray ']' where skipAssembly stopped, fails the whole name.
        if (pos_ != s_.size()) return std::nullopt;
        return out;
    }

private:
    char peek(std::size_t ahead = 0) const {
        return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0';
    }

    bool type(std::string& out, int depth) {
        if (depth > kMaxNesting) return false;
        std::size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] != '[' && s_[pos_] != ']' && s_[pos_] != ',')
            ++pos_;
        if (pos_ == start) return false;
        out.append(s_.substr(start, pos_ - start));
        // A '[' followed by ']' or ',' is an array rank, so "X[]" and "X[,]" go to the loop below,
        // while "X[[Y, asm]]" has arguments.
        if (peek() == '[' && peek(1) != ']' && peek(1) != ',' && !arguments(out, depth))
            return false;
        while (peek() == '[') {  // array ranks: [] or [,,]
            std::size_t rankStart = pos_++;
            while (peek() == ',')
                ++pos_;
            if (peek() != ']') return false;
            ++pos_;
            out.append(s_.substr(rankStart, pos_ - rankStart));
        }
        return true;
    }

    bool arguments(std::string& out, int depth) {
        ++pos_;  // '['
        out += '[';
        for (bool first = true;; first = false) {
            if (!first) {
                if (peek() != ',') break;
                ++pos_;
                out += ',';
            }
            if (!argument(out, depth)) return false;
        }
        if (peek() != ']') return false;
        ++pos_;
        out += ']';
        return true;
    }

    bool argument(std::string& out, int depth) {
        // An argument without its own brackets cannot carry an assembly, because the next comma
        // starts another argument.
        if (peek() != '[') return type(out, depth + 1);
        ++pos_;
        out += '[';
        if (!type(out, depth + 1)) return false;
        if (peek() == ',') skipAssembly();
        if (peek() != ']') return false;
        ++pos_;
        out += ']';
        return true;
    }

    void skipAssembly() {
        while (pos_ < s_.size() && s_[pos_] != ']' && s_[pos_] != '[')
            ++pos_;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::string> NrbfTypeName::withoutAssemblies(std::string_view name) {
    return TypeNameParser(name).run();
}

bool NrbfTypeName::same(std::string_view a, std::string_view b) {
    if (a == b) return true;
    auto ca = withoutAssemblies(a);
    auto cb = withoutAssemblies(b);
    // Two different names that both fail to parse do not count as the same.
    return ca && cb && *ca == *cb;
}

}  // namespace nl
