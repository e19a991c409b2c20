#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace nl {

struct TypeInfo;

// Names that content files once used for the engine's component types and fields, with the words
// that took their place (tools/content/renamed-names.json, built into the game). A file that still
// says an old name is refused as any unknown name is, and the message names the new one, so that
// its author knows what to write (or runs tools/content/rename_names.py on it).
class RenamedNames {
public:
    // What an old type or field is called now; empty for a name that was never renamed.
    static std::string_view newType(std::string_view old);
    static std::string_view newField(std::string_view old);

    // For messages: ": it is now called \"UILayout\"", or empty. A field's new name is given only
    // where `type` has a field of that name, so that an old word that means something else on
    // another type is not answered with a name that type does not know either.
    static std::string typeHint(std::string_view old);
    static std::string fieldHint(const TypeInfo& type, std::string_view old);

    // The whole table, old name to new.
    using Names = std::map<std::string, std::string, std::less<>>;
    static const Names& types();
    static const Names& fields();
};

}  // namespace nl
