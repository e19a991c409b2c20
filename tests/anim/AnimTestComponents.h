#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Describe.h"

namespace nl::test {

// Stands in for a sprite renderer: fields the animator writes by reflection.
class AnimTestSprite : public Component {
public:
    Color color = Color::white();
    std::string sprite;
    bool flipX = false;

    static void describe(Describe<AnimTestSprite>& d) { NL_FIELDS(d, color, sprite, flipX); }
};

// Receives animation events and notes what it was told, with the animator's clock at the time.
class AnimTestReceiver : public Behaviour {
public:
    struct Call {
        std::string what;
        float clipProgress;
    };
    std::vector<Call> calls;
    bool hideOnMark = false;  // deactivates its object on the first "Mark"

    static void describe(Describe<AnimTestReceiver>& d) {
        d.op("Mark", &AnimTestReceiver::Mark).op("Count", &AnimTestReceiver::Count);
    }
    void Mark(const std::string& label);
    void Count();
    std::string joined() const;
};

}  // namespace nl::test
