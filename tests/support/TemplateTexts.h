/*
 * Collects the msgids of a gettext template in file order, joining an id that runs over several
 * quoted lines; a file that cannot be opened gives an empty list.
 */
#pragma once
#include <fstream>
#include <string>
#include <vector>

namespace nl::test {

// Every text of the translators' template (content/locale/nightlight.pot), as its msgid reads.
inline std::vector<std::string> templateTexts() {
    std::ifstream in(std::string(NL_CONTENT_DIR) + "/locale/nightlight.pot");
    std::vector<std::string> out;
    std::string line, id;
    bool inId = false;
    auto unquote = [](const std::string& s) {
        std::string r;
        std::size_t open = s.find('"'), close = s.rfind('"');
        for (std::size_t i = open + 1; open != std::string::npos && i < close; ++i)
            r += s[i] == '\\' && i + 1 < close ? (s[++i] == 'n' ? '\n' : s[i]) : s[i];
        return r;
    };
    while (std::getline(in, line)) {
        if (line.rfind("msgid ", 0) == 0) {
            inId = true;
            id = unquote(line);
        } else if (line.rfind("msgstr", 0) == 0) {
            // The header entry has an empty msgid and is left out. Clearing inId afterwards keeps
            // a second plural form, msgstr[1], from adding the same id again.
            if (inId && !id.empty()) out.push_back(id);
            inId = false;
        } else if (inId && !line.empty() && line[0] == '"') {
            id += unquote(line);
        }
    }
    return out;
}

}  // namespace nl::test
