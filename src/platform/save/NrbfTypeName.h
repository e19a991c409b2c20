#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace nl {

// Type names as the stream writes them, compared without their assembly names.
//
// A generic type's name embeds the assembly of each type argument
// ("List`1[[System.String, mscorlib, Version=4.0.0.0, ...]]"), and those differ between
// runtimes and builds of the same game; only the type names themselves identify a class.
class NrbfTypeName {
public:
    // The name with every assembly name removed: "A`2[[X, asm],[Y, asm]][]" gives
    // "A`2[[X],[Y]][]". Nullopt when the brackets do not parse.
    static std::optional<std::string> withoutAssemblies(std::string_view name);

    // Whether two names denote the same type, assemblies aside.
    static bool same(std::string_view a, std::string_view b);
};

}  // namespace nl
