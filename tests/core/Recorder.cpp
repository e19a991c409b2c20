/*
 * Keeps the single journal the recorders append to, built on first use, and declares the test
 * components through NL_COMPONENT.
 */
#include "core/Recorder.h"

#include "platform/core/TypeRegistry.h"

namespace nl::test {

std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}
void note(const std::string& entry) { journal().push_back(entry); }

using TestHookRecorder = HookRecorder;
NL_COMPONENT(HookRecorder);
NL_COMPONENT(StepCounter);
NL_COMPONENT(RouteHolder);

}  // namespace nl::test
