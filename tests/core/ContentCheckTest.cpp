#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

// A build order without scenes leaves the game nothing to start, so the check counts it as a
// problem rather than passing content the game cannot run.
TEST(ContentCheck, AnEmptyBuildOrderIsAProblem) {
    TempFolder content("nl-empty-order"), data("nl-empty-order-data");
    std::ofstream(content.file("build-order.json")) << R"({"scenes": []})"
                                                    << "\n";
    std::string out = runCommand("'" + std::string(NL_GAME_EXE) + "' --check-content --content '" +
                                 content.path() + "' --data '" + data.path() + "' 2>&1");
    EXPECT_NE(out.find("[error] build-order.json: the build order is empty, so there is no scene "
                       "to start"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Content check: 1 problem."), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.rfind('\n') + 1), "exit " + std::to_string(1 << 8)) << out;
}

}  // namespace
}  // namespace nl::test
