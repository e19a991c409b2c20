// The tests run in developer mode, as the developer aids are part of what they check; a test that
// checks what players see turns it off for its own run.
#include "platform/core/DeveloperMode.h"

namespace {
[[maybe_unused]] const bool kDeveloperMode = (nl::DeveloperMode::set(true), true);
}  // namespace
