// A run given its own data folder writes nothing anywhere else: not the per-user data folder, not
// the graphics driver's cache, not a sound server's folders, not the folder it was started in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/CaseName.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

namespace fs = std::filesystem;

struct FolderRun {
    const char* name;
    const char* environment;
    const char* options;  // {data} stands for the data folder
};
NL_CASE_PRINTS_ITS_NAME(FolderRun)

// The per-user folders a program may write to, each pointed at an empty folder of the scratch
// home, in which the run also starts.
const char* const kUserFolders[][2] = {
    {"XDG_DATA_HOME", "data"},   {"XDG_CONFIG_HOME", "config"},  {"XDG_CACHE_HOME", "cache"},
    {"XDG_STATE_HOME", "state"}, {"XDG_RUNTIME_DIR", "runtime"}, {"TMPDIR", "tmp"},
};

std::string withData(std::string options, const std::string& data) {
    for (auto at = options.find("{data}"); at != std::string::npos; at = options.find("{data}"))
        options.replace(at, 6, "'" + data + "'");
    return options;
}

class RunFiles : public ::testing::TestWithParam<FolderRun> {};

TEST_P(RunFiles, NothingIsWrittenOutsideTheDataFolder) {
    TempFolder home("nl-run-home"), data("nl-run-data");
    std::string env = "HOME='" + home.path() + "'";
    for (auto& [variable, folder] : kUserFolders) {
        fs::create_directories(home.file(folder));
        env += std::string(" ") + variable + "='" + home.file(folder) + "'";
    }
    std::string out = runCommand(
        "cd '" + home.path() + "' && env -u MESA_SHADER_CACHE_DIR -u MESA_SHADER_CACHE_DISABLE " +
        "-u ALSOFT_DRIVERS " + env + " " + GetParam().environment + " '" + NL_GAME_EXE + "' " +
        withData(GetParam().options, data.path()) + " --data '" + data.path() + "' 2>&1");
    ASSERT_NE(out.find("exit 0"), std::string::npos) << out;
    std::vector<std::string> written;
    for (auto& e : fs::recursive_directory_iterator(home.path())) {
        std::string path = fs::relative(e.path(), home.path()).string();
        bool made = false;
        for (auto& [variable, folder] : kUserFolders)
            made = made || path == folder;
        if (!made) written.push_back(path);
    }
    EXPECT_TRUE(written.empty()) << "written outside the data folder: "
                                 << ::testing::PrintToString(written) << "\n"
                                 << out;
}

INSTANTIATE_TEST_SUITE_P(
    Core, RunFiles,
    ::testing::Values(
        FolderRun{"headless", "SDL_VIDEODRIVER=offscreen",
                  "--headless --scene Vignette --frames 60"},
        FolderRun{"headless_picture", "SDL_VIDEODRIVER=offscreen",
                  "--headless --scene Vignette --frames 30 --screenshot {data}/shot.png"},
        FolderRun{"content_check", "", "--check-content"},
        // A window's sound plays through the machine's sound server, whose folders are the
        // session's, made by the server before any game starts; this machine may have none.
        FolderRun{"window", "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null",
                  "--scene Vignette --frames 30 --screenshot {data}/shot.png"}));

}  // namespace
}  // namespace nl::test
