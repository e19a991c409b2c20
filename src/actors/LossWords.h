#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

// What an enemy that catches the player says about it: the loss's one line in its own words, in
// place of the player's general one.
class LossWords : public Behaviour {
public:
    std::string line;

    static void describe(Describe<LossWords>& d);
};

}  // namespace nl
