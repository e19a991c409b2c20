/*
 * Logs the operations that animation events call, with the animator's clip progress at that
 * moment, and joins the log into one space-separated string that tests compare.
 */
#include "anim/AnimTestComponents.h"

#include "platform/anim/Animator.h"
#include "platform/core/TypeRegistry.h"

namespace nl::test {

void AnimTestReceiver::Mark(const std::string& label) {
    auto* animator = getComponent<Animator>();
    // A progress of -1 marks a call received without an Animator on the object.
    calls.push_back({label, animator ? animator->clipProgress() : -1.0f});
    if (hideOnMark) object().setActive(false);
}

void AnimTestReceiver::Count() {
    auto* animator = getComponent<Animator>();
    calls.push_back({"#", animator ? animator->clipProgress() : -1.0f});
}

std::string AnimTestReceiver::joined() const {
    std::string out;
    for (auto& c : calls)
        out += (out.empty() ? "" : " ") + c.what;
    return out;
}

NL_COMPONENT(AnimTestSprite);
NL_COMPONENT(AnimTestReceiver);

}  // namespace nl::test
