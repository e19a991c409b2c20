/*
 * Keeps the chosen language with its catalogue and number marks, and picks a language from a
 * device's preferences. languages() reads the list once and answers from memory after that.
 * Choosing a language replaces name, marks and catalogue together and raises the revision;
 * format() and number() then work with whatever was chosen last. firstSupported() only returns a
 * code, which has to be passed to choose() to take effect.
 */
#include "platform/ui/Translations.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/ContentFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace nl {

namespace {
// "-1,234.5": what the game's code writes for a number a player reads.
bool isNumber(std::string_view s) {
    // One leading minus is allowed and at least one digit is needed, so "-5" is a number while
    // "--5", "-" and "..." are texts.
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    bool digit = false;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != ',')
            return false;
    }
    return digit;
}
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
}  // namespace

const std::vector<Translations::Language>& Translations::languages() {
    if (listed_) return languages_;
    // Set before the file is parsed, so a list that cannot be read is not tried again and English
    // stays the only language.
    listed_ = true;
    languages_ = {{kEnglish, "English"}};
    auto doc = ContentFiles::parse("locale/languages.json");
    if (!doc || !doc->is_object() || !doc->contains("languages") || !(*doc)["languages"].is_array())
        return languages_;
    for (const auto& l : (*doc)["languages"]) {
        if (!l.is_object() || !l.contains("code") || !l["code"].is_string() ||
            !l.contains("name") || !l["name"].is_string()) {
            Log::error("locale/languages.json: a language without a \"code\" and a \"name\"");
            continue;
        }
        std::string code = l["code"].get<std::string>();
        // English already heads the list, so an entry for it is passed over, along with any marks
        // it gives.
        if (code == kEnglish) continue;
        Language language{code, l["name"].get<std::string>()};
        // A mark that is absent or not a string keeps its English default; the language is listed
        // all the same.
        for (auto [key, mark] : {std::pair{"decimalMark", &language.decimalMark},
                                 std::pair{"groupMark", &language.groupMark}}) {
            if (!l.contains(key)) continue;
            if (l[key].is_string())
                *mark = l[key].get<std::string>();
            else
                Log::error("locale/languages.json: " + code + "'s \"" + key +
                           "\" is not a text; it writes numbers the English way");
        }
        languages_.push_back(std::move(language));
    }
    return languages_;
}

bool Translations::supports(std::string_view code) {
    for (const Language& l : languages())
        if (l.code == code) return true;
    return false;
}

std::string Translations::folder() {
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("NL_LOCALE"); env && *env) return env;
    if (auto dir = Paths::executableFolder();
        !dir.empty() && std::filesystem::exists(dir + "/locale"))
        return dir + "/locale";
#ifdef NL_LOCALE_DIR
    return NL_LOCALE_DIR;
#else
    return "locale";
#endif
}

void Translations::choose(const std::string& code) {
    // Raised even if the same language is chosen again, since its catalogue is read anew.
    ++revision_;
    catalogue_.clear();
    language_ = supports(code) ? code : kEnglish;
    marks_ = {};
    for (const Language& l : languages())
        if (l.code == language_) marks_ = l;
    // English needs no catalogue: the emptied one returns each text as it is.
    if (language_ == kEnglish) return;
    std::string path = folder() + "/" + language_ + ".mo", error;
    if (!catalogue_.load(path, error))
        Log::error("The texts stay in English: the catalogue " + path + " " + error);
}

// The code is not checked against the list, and numbers keep the English marks.
void Translations::choose(const std::string& code, MessageCatalogue catalogue) {
    ++revision_;
    language_ = code;
    marks_ = {};
    catalogue_ = std::move(catalogue);
}

std::string Translations::format(const std::string& pattern,
                                 const std::vector<std::string>& arguments) const {
    std::vector<std::string> shown;
    shown.reserve(arguments.size());
    for (const std::string& a : arguments)
        shown.push_back(isNumber(a) ? number(a) : translate(a));
    return MessageCatalogue::format(translate(pattern), shown);
}

std::string Translations::number(const std::string& english) const {
    std::string out;
    // Each English character is looked at once, so a mark just put in is not replaced again: with
    // "," for decimals and "." for groups, "1,234.5" becomes "1.234,5". Marks are strings and may
    // take several bytes.
    for (char c : english)
        out += c == '.' ? marks_.decimalMark : c == ',' ? marks_.groupMark : std::string(1, c);
    return out;
}

// "de_DE.UTF-8@euro" and "de-DE" are German; "pt_BR" is pt_BR, as is any other Portuguese.
std::string Translations::match(std::string_view preferred) {
    std::string tag = lower(preferred.substr(0, preferred.find_first_of(".@")));
    for (char& c : tag)
        if (c == '-') c = '_';
    std::string base = tag.substr(0, tag.find('_'));
    // The C and POSIX locales name no language; the empty result sends firstSupported() on to the
    // next preference.
    if (base == "c" || base == "posix" || base.empty()) return {};
    // Three passes from exact to loose, so a looser match cannot win by standing earlier in the
    // list. "pt-PT" becomes "pt_pt"; if neither that nor "pt" is listed, the prefix "pt_" finds
    // "pt_BR".
    for (const Language& l : languages())
        if (lower(l.code) == tag) return l.code;
    for (const Language& l : languages())
        if (lower(l.code) == base) return l.code;
    for (const Language& l : languages())
        if (lower(l.code).rfind(base + "_", 0) == 0) return l.code;
    return {};
}

std::string Translations::firstSupported(const std::vector<std::string>& preferred) {
    for (const std::string& p : preferred)
        if (std::string code = match(p); !code.empty()) return code;
    return kEnglish;
}

std::vector<std::string> Translations::desktopLanguages() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return {value};
    return {};
}

}  // namespace nl
