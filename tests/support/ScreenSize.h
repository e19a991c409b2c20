#pragma once
#include "support/CaseName.h"

namespace nl::test {

// A screen a test draws on, in pixels, named for the case lists ("phone", "4x3").
struct ScreenSize {
    const char* name;
    int width, height;
};
NL_CASE_PRINTS_ITS_NAME(ScreenSize)

}  // namespace nl::test
