/*
 * Keeps developer mode as one process-wide flag that starts from the build's setting and can be
 * switched at run time.
 */
#include "platform/core/DeveloperMode.h"

#ifndef NL_DEVELOPER_BUILD
#define NL_DEVELOPER_BUILD 0
#endif

namespace nl {

namespace {
bool& developerSwitch() {
    static bool on = NL_DEVELOPER_BUILD != 0;
    return on;
}
}  // namespace

bool DeveloperMode::on() {
    return developerSwitch();
}

void DeveloperMode::set(bool on) {
    developerSwitch() = on;
}

}  // namespace nl
