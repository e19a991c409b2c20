#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Engine.h"
#include "platform/render/Screen.h"

namespace nl::test {

// Pictures of the house's levels for a person to look at, only when asked for:
//   NL_LEVEL_PICTURES=DIR [NL_LEVEL_SCREEN=WIDTHxHEIGHT] nl_tests --gtest_filter='CaveLevel*:...'
// The screen's shape is set before the scene loads, so that the cameras fit it as on a phone.
struct GoodBadHousePictures {
    static void prepareScreen() {
        int w = 0, h = 0;
        if (const char* size = std::getenv("NL_LEVEL_SCREEN"))
            if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
                nl::Screen::setSize(w, h);
    }
    static void snap(Engine& engine, const std::string& name) {
        const char* dir = std::getenv("NL_LEVEL_PICTURES");
        if (!dir) return;
        AppOptions options;
        options.screenshot = std::string(dir) + "/" + name + "-" +
                             std::to_string(nl::Screen::width()) + "x" +
                             std::to_string(nl::Screen::height()) + ".png";
        HeadlessPlatform::writeScreenshot(engine, options);
    }
};

}  // namespace nl::test
