/*
 * Builds a rolling list of credits from credits.json. Read turns the file into patterns with their
 * words; onCreate makes one child text for each line, and Place moves and fades these texts as the
 * scroll distance grows. A line's index fixes its place in the roll, so the order in which Read
 * returns the lines is the order on screen.
 */
#include "core/CreditsList.h"

#include <algorithm>

#include "platform/core/ContentFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/MessageCatalogue.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(CreditsList);

void CreditsList::describe(Describe<CreditsList>& d) {
    NL_FIELDS(d, speed, lineHeight, fontSize, fade);
}

namespace {
// A missing key or a value that is not a string gives an empty string, so callers need no type
// check of their own.
std::string creditText(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// Only what is shipped in this build is credited: an entry names the builds it ships in.
bool creditShipsHere(const nlohmann::json& entry) {
#ifdef __EMSCRIPTEN__
    const char* here = "web";
#else
    const char* here = "desktop";
#endif
    auto builds = entry.find("builds");
    // An entry without a list of builds ships everywhere, while an empty list matches no build and
    // leaves the entry out.
    if (builds == entry.end() || !builds->is_array()) return true;
    return std::find(builds->begin(), builds->end(), here) != builds->end();
}
}  // namespace

std::vector<std::string> CreditsList::Lines() {
    std::vector<std::string> out;
    for (const Line& line : Read())
        out.push_back(MessageCatalogue::format(line.pattern, line.words));
    return out;
}

// The order is title, free lines, a blank line, heading, then the entries. An unreadable file
// gives no lines at all; a missing "uses" list still gives those gathered before it.
std::vector<CreditsList::Line> CreditsList::Read() {
    std::optional<nlohmann::json> doc = ContentFiles::parse("credits.json");
    std::vector<Line> out;
    if (!doc || !doc->is_object()) return out;
    if (auto game = doc->find("game"); game != doc->end() && game->is_object()) {
        out.push_back({creditText(*game, "title"), {}});
        if (auto lines = game->find("lines"); lines != game->end() && lines->is_array())
            for (const auto& l : *lines)
                if (l.is_string()) out.push_back({l.get<std::string>(), {}});
        // The empty line takes up a full row in the roll and so separates the game's part from the
        // heading.
        out.emplace_back();
    }
    out.push_back({creditText(*doc, "heading"), {}});
    auto uses = doc->find("uses");
    if (uses == doc->end() || !uses->is_array()) {
        Log::error("credits.json: no list \"uses\"");
        return out;
    }
    for (const auto& entry : *uses) {
        if (!entry.is_object() || !creditShipsHere(entry)) continue;
        std::string name = creditText(entry, "name"), licence = creditText(entry, "licence");
        if (name.empty()) {
            Log::error("credits.json: an entry without a name");
            continue;
        }
        // The library's name stands as it is; its licence's words may be translated.
        if (licence.empty())
            out.push_back({"{0}", {name}});
        else
            out.push_back({"{0}, {1}", {name, licence}});
    }
    return out;
}

void CreditsList::onCreate() {
    std::vector<Line> lines = Read();
    lines_.clear();
    for (const Line& l : lines)
        lines_.push_back(MessageCatalogue::format(l.pattern, l.words));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        SceneObject& line = engine().createObject("Line" + std::to_string(i), &object());
        auto& layout = line.addComponent<UILayout>();
        layout.anchorLow = {0, 1};
        layout.anchorHigh = {1, 1};
        layout.origin = {0.5f, 1};
        layout.size = {0, lineHeight};
        auto& text = line.addComponent<UIText>();
        // The text gets the pattern and words apart, whereas lines_ holds the same line already
        // formatted.
        text.show(lines[i].pattern, lines[i].words);
        text.fontSize = fontSize;
        text.alignment = TextAnchor::MiddleCenter;
        // The first line has its own colour: the title, or the heading when the file has no "game"
        // object.
        text.color = i == 0 ? Color{1, 0.93f, 0.72f, 1} : Color{0.86f, 0.9f, 1, 1};
        texts_.emplace_back(&text);
    }
    // Places the lines at once, so they do not wait for the first onFrame to get their offsets and
    // alpha.
    Place();
}

void CreditsList::onFrame() {
    scrolled_ += speed * engine().time().frameTime();
    Place();
}

// Line i starts just below the rectangle and rises through it; the roll begins again once the
// last line has left the top.
void CreditsList::Place() {
    auto* box = getComponent<UILayout>();
    float height = box ? box->size.y : 200;
    // The box's height plus all rows: 200 high with ten rows of 20 gives 400, the distance at
    // which the last row has just cleared the top.
    float length = height + lineHeight * static_cast<float>(texts_.size());
    // Subtracting keeps the surplus, so 403 of 400 goes on from 3 and the roll does not jerk.
    if (scrolled_ > length) scrolled_ -= length;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        UIText* text = texts_[i].get();
        auto* layout = text ? text->getComponent<UILayout>() : nullptr;
        if (!layout) continue;
        float fromTop = height - scrolled_ + lineHeight * static_cast<float>(i);
        layout->offset = {0, -fromTop};
        // The distance to the nearer edge, negative once the row crosses it. In a box of 200 with
        // rows of 20, a row 10 below the top gives min(10, 170) = 10; with a fade of 40 its alpha
        // is 0.25.
        float inside = std::min(fromTop, height - lineHeight - fromTop);
        text->color.a = std::clamp(inside / fade, 0.0f, 1.0f);
    }
}

}  // namespace nl
