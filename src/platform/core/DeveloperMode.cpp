/*
 * Keeps one process-wide flag that starts from the build setting and can be changed while running.
 */
#include "platform/core/DeveloperMode.h"

#ifndef NL_DEVELOPER_BUILD
#define NL_DEVELOPER_BUILD 0
#endif

namespace nl {

namespace {
bool& state() {
    static bool on = NL_DEVELOPER_BUILD != 0;
    return on;
}
}  // namespace

bool DeveloperMode::on() {
    return state();
}

void DeveloperMode::set(bool on) {
    state() = on;
}

}  // namespace nl
