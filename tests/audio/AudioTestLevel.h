#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl::test {

// A level manager's music duty in small: it starts its loop on its first frame and stops its list
// of loops when its scene goes away.
class AudioTestLevel : public Behaviour {
public:
    std::string music;
    std::vector<std::string> stops;

    static void describe(Describe<AudioTestLevel>& d) { NL_FIELDS(d, music, stops); }
    void onFirstFrame() override;
    void onDestroy() override;
};

}  // namespace nl::test
