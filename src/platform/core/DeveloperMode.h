#pragma once

namespace nl {

// Developer mode: the developer aids (scene skips, debug keys, the statistics panel) work and show
// only in it, so players never meet them. On with --developer, always in a build configured with
// NL_DEVELOPER, and in the tests.
class DeveloperMode {
public:
    static bool on();
    static void set(bool on);
};

}  // namespace nl
