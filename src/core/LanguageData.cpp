/*
 * Turns the chosen language into a one-object stream and back. Reading goes root object, class,
 * member, string, then the shape of the code, and the first step that fails ends it with a
 * failure, so a caller gets either a checked record or a reason.
 */
#include "core/LanguageData.h"

#include <algorithm>

namespace nl {

NrbfDocument LanguageData::toNrbf(const std::string& libraryName) const {
    NrbfDocument doc;
    std::size_t info =
        doc.addClassInfo({ClassName, libraryName, {"Language"}, {NrbfMemberType::string()}});
    NrbfValue text = doc.addString(Language);
    doc.setRoot(doc.addObject(NrbfDocument::ClassObject{info, {text}}));
    return doc;
}

SaveResult<LanguageData> LanguageData::fromNrbf(const NrbfDocument& doc) {
    auto object = doc.expectClass(NrbfValue::objectAt(doc.root()), ClassName);
    if (!object) return SaveResult<LanguageData>::failure(object);
    auto value = doc.member(*object.value(), "Language");
    const NrbfDocument::StringObject* text = value ? doc.stringObject(*value) : nullptr;
    if (!text) return SaveResult<LanguageData>::failure("the language is not a string");
    const std::string& code = text->text;
    // Only the shape is judged: "pt_BR" passes, while "pt-BR", "a/b" and a code of 17 letters
    // fail.
    bool sound =
        !code.empty() && code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        });
    if (!sound) return SaveResult<LanguageData>::failure("the language is no language code");
    LanguageData out;
    out.Language = code;
    return SaveResult<LanguageData>::success(out);
}

}  // namespace nl
