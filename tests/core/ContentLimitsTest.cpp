// Content far beyond anything the game holds (a damaged file, a generator run wild): refused
// before it can take the machine's memory, with the file and the limit in the log, while the
// scene that was playing plays on; and the content check reports it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/ContentCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoadOperation.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

namespace fs = std::filesystem;

const char* const kBodyComponents = R"({"type": "Body"}, {"type": "BoxCollider"})";

// n entries of one object, each at x = i * spacing, with the components given.
std::string manyObjects(int n, const std::string& components, float spacing = 0) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += std::string(i ? ", " : "") + R"({"name": "O", "position": [)" +
             std::to_string(float(i) * spacing) + R"(, 0, 0], "components": [)" + components + "]}";
    return s;
}
std::string manyInstances(int n, const std::string& name, const std::string& components = "") {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += std::string(i ? ", " : "") + R"({"template": ")" + name + R"(", "position": [)" +
             std::to_string(2 * i) + R"(, 0, 0], "components": [)" + components + "]}";
    return s;
}
std::string sceneFile(const std::string& list) {
    return R"({"objects": [)" + list + "]}";
}
// A valid file padded past the 16 MiB a content file may be.
std::string paddedPastTheLimit(const std::string& text) {
    return text + std::string((17u << 20) - text.size(), ' ');
}

void writeContentFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

struct Oversized {
    const char* what;
    std::string sceneText;
    std::string templateText;  // templates/Placed.json, when not empty
    const char* message;
    bool sceneRefused = true;  // false: only a template is, and the scene loads without it
};
NL_CASE_PRINTS_AS(Oversized, what)

class ContentLimitsTest : public ::testing::TestWithParam<Oversized> {
protected:
    void SetUp() override {
        fs::path f = content_.path();
        writeContentFile(f / "build-order.json", R"({"scenes": ["Small", "Big"]})");
        writeContentFile(f / "scenes" / "Small.json", sceneFile(R"({"name": "Keeper"})"));
        writeContentFile(f / "scenes" / "Big.json", GetParam().sceneText);
        if (!GetParam().templateText.empty())
            writeContentFile(f / "templates" / "Placed.json", GetParam().templateText);
        Paths::setContentFolder(f.string());
    }
    void TearDown() override { Paths::setContentFolder(NL_CONTENT_DIR); }
    TempFolder content_{"nl-limits"};
};

TEST_P(ContentLimitsTest, IsRefusedAndThePlayingSceneGoesOn) {
    LogCapture log;
    auto engine = std::make_unique<Engine>();
    ASSERT_TRUE(engine->loadSceneNow("Small")) << log.text();
    if (!GetParam().sceneRefused) {
        EXPECT_FALSE(engine->loadSceneNow("Big"));
        EXPECT_EQ(engine->sceneName(), "Big");
        EXPECT_LT(engine->objectCount(), 10u);
        EXPECT_TRUE(log.contains(LogLevel::Error, GetParam().message)) << log.text();
        return;
    }
    // Each way into a scene: now, at the end of a frame, and in the background. A scene that
    // loads when it should not is not run: thousands of bodies on one another would take the
    // machine's memory.
    ASSERT_FALSE(engine->loadSceneNow("Big"));
    engine->loadScene("Big");
    engine->runFrame(1.0f / 60.0f);
    auto background = engine->loadSceneInBackground("Big");
    for (int i = 0; i < 3; ++i)
        engine->runFrame(1.0f / 60.0f);
    EXPECT_TRUE(background->isDone() && background->failed());
    EXPECT_EQ(engine->sceneName(), "Small");
    EXPECT_NE(engine->find("Keeper"), nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 3) << log.text();
    EXPECT_TRUE(log.contains(LogLevel::Error, GetParam().message)) << log.text();
}

TEST_P(ContentLimitsTest, IsReportedByTheContentCheck) {
    LogCapture log;
    Engine engine;
    EXPECT_GE(ContentCheck::run(engine), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, GetParam().message)) << log.text();
}

const std::string kTemplateOfThree = R"({"name": "T", "children": [{"name": "A"}, {"name": "B"}]})";

const Oversized kOversized[] = {
    {"file_of_17_MiB", paddedPastTheLimit(sceneFile("")), "",
     "scenes/Big.json: larger than the 16 MiB a content file may be; it is not read"},
    {"bodies_4001_on_one_another", sceneFile(manyObjects(4001, kBodyComponents)), "",
     "scenes/Big.json: 4001 bodies, more than the 4000 a scene may hold; it is not loaded"},
    {"bodies_20000_on_one_another", sceneFile(manyObjects(20000, kBodyComponents)), "",
     "scenes/Big.json: 20000 objects, more than the 10000 a scene may hold; it is not loaded"},
    {"objects_10001", sceneFile(manyObjects(10001, "")), "", "scenes/Big.json: 10001 objects"},
    {"children_10000_of_one_object",
     sceneFile(R"({"name": "Parent", "children": [)" + manyObjects(10000, "") + "]}"), "",
     "scenes/Big.json: 10001 objects"},
    {"template_with_a_body_placed_4001_times", sceneFile(manyInstances(4001, "Placed")),
     R"({"name": "P", "components": [)" + std::string(kBodyComponents) + "]}",
     "scenes/Big.json: 4001 bodies"},
    {"instances_adding_a_second_body",
     sceneFile(
         manyInstances(2001, "Placed", kBodyComponents + (", " + std::string(kBodyComponents)))),
     R"({"name": "P", "components": [)" + std::string(kBodyComponents) + "]}",
     "scenes/Big.json: 4002 bodies"},
    {"template_of_three_placed_3334_times", sceneFile(manyInstances(3334, "Placed")),
     kTemplateOfThree, "scenes/Big.json: 10002 objects"},
    {"scene_template_of_10001_objects", R"({"template": "Placed"})",
     sceneFile(manyObjects(10001, "")), "scenes/Big.json: 10001 objects"},
    {"template_of_10001_objects", sceneFile(manyInstances(1, "Placed")),
     R"({"name": "Root", "children": [)" + manyObjects(10000, "") + "]}",
     "templates/Placed.json: 10001 objects, more than the 10000 a scene may hold", false},
    {"template_file_of_17_MiB", sceneFile(manyInstances(1, "Placed")),
     paddedPastTheLimit(R"({"name": "P"})"),
     "templates/Placed.json: larger than the 16 MiB a content file may be", false},
};

INSTANTIATE_TEST_SUITE_P(Core, ContentLimitsTest, ::testing::ValuesIn(kOversized));

struct AtTheLimit {
    const char* what;
    std::string sceneText;
    std::string templateText;
};
NL_CASE_PRINTS_AS(AtTheLimit, what)

class ContentAtTheLimitTest : public ::testing::TestWithParam<AtTheLimit> {
protected:
    void SetUp() override {
        fs::path f = content_.path();
        writeContentFile(f / "build-order.json", R"({"scenes": ["Full"]})");
        writeContentFile(f / "scenes" / "Full.json", GetParam().sceneText);
        if (!GetParam().templateText.empty())
            writeContentFile(f / "templates" / "Placed.json", GetParam().templateText);
        Paths::setContentFolder(f.string());
    }
    void TearDown() override { Paths::setContentFolder(NL_CONTENT_DIR); }
    TempFolder content_{"nl-limits"};
};

TEST_P(ContentAtTheLimitTest, Loads) {
    LogCapture log;
    auto engine = std::make_unique<Engine>();
    EXPECT_TRUE(engine->loadSceneNow("Full")) << log.text();
    engine->runFrame(1.0f / 60.0f);
    EXPECT_EQ(engine->sceneName(), "Full");
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.text();
}

// Under one root: the engine unloads a scene's roots one by one, which for thousands of them
// would make the test slow, not the scene any less loaded.
std::string underOneRoot(const std::string& list) {
    return sceneFile(R"({"name": "Level", "children": [)" + list + "]}");
}

const AtTheLimit kAtTheLimit[] = {
    {"objects_10000_bodies_4000",
     underOneRoot(manyObjects(4000, kBodyComponents, 2.0f) + ", " + manyObjects(5999, "")), ""},
    // An instance's Body entry sets its template's body; it does not add one.
    {"instances_4000_restating_their_body",
     underOneRoot(manyInstances(4000, "Placed", kBodyComponents)),
     R"({"name": "P", "components": [)" + std::string(kBodyComponents) + "]}"},
    {"file_of_16_MiB", sceneFile("") + std::string((16u << 20) - sceneFile("").size(), ' '), ""},
};

INSTANTIATE_TEST_SUITE_P(Core, ContentAtTheLimitTest, ::testing::ValuesIn(kAtTheLimit));

}  // namespace
}  // namespace nl::test
