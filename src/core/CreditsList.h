#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class UIText;

// The credits from content/credits.json, rolling up through this element's rectangle: the game,
// then each library and font it is made with and its licence. Lines fade in at the bottom and out
// at the top, and the roll starts again once the last has gone. A missing or damaged file leaves
// the roll empty and says why in the log.
class CreditsList : public Behaviour {
public:
    float speed = 28;  // canvas units a second
    float lineHeight = 34;
    float fontSize = 24;
    float fade = 40;  // canvas units over which a line fades at either edge

    static void describe(Describe<CreditsList>& d);

    void onCreate() override;
    void onFrame() override;

    // The lines of the roll, in order, as read from the file.
    static std::vector<std::string> Lines();
    const std::vector<std::string>& Shown() const { return lines_; }

private:
    struct Line {
        std::string pattern;  // English, with {0} for a name that is not translated
        std::vector<std::string> words;
    };
    static std::vector<Line> Read();
    void Place();

    std::vector<std::string> lines_;
    std::vector<Ref<UIText>> texts_;
    float scrolled_ = 0;
};

}  // namespace nl
