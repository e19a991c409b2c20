// Scene files a broken tool or a careless edit could produce: each is reported by file, object
// and field, the bad value is left out, and the scene loads and runs all the same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/physics/Body.h"
#include "platform/render/ParticleSystem.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

namespace fs = std::filesystem;

// The text of a scene with objects nested depth levels deep. nested(1) gives {"objects": [{"name":
// "L", "children": []}]}. The text is put together in loops, not by recursion, so that 100000
// levels do not exhaust the test's own stack.
std::string nested(int depth) {
    std::string s = R"({"objects": [)";
    for (int i = 0; i < depth; ++i)
        s += R"({"name": "L", "children": [)";
    for (int i = 0; i < depth; ++i)
        s += "]}";
    return s + "]}";
}

// Wraps the text of the objects as it stands. No JSON library is used here, so that values it
// could not hold, such as 1e400, still reach the loader.
std::string scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

// One bad scene file: text is the whole file, and fragment must turn up in an error message.
struct HostileScene {
    const char* what;
    std::string text;
    const char* fragment;           // in the error log
    bool reportedByTheLoad = true;  // false: said when the object first needs it
};
NL_CASE_PRINTS_AS(HostileScene, what)

class HostileContentTest : public ::testing::TestWithParam<HostileScene> {
protected:
    // Writes a content folder with a single scene and makes it current before the test builds its
    // engine. The streams are temporaries, so each file is closed, and thus complete, by the end
    // of its statement.
    void SetUp() override {
        fs::create_directories(folder_ / "scenes");
        std::ofstream(folder_ / "build-order.json") << R"({"scenes": ["Hostile"]})";
        std::ofstream(folder_ / "scenes" / "Hostile.json") << GetParam().text;
        Paths::setContentFolder(folder_.string());
    }
    void TearDown() override { Paths::setContentFolder(NL_CONTENT_DIR); }
    TempFolder content_{"nl-hostile"};
    // Must stay below content_, as members are set up in order and this one reads its path.
    fs::path folder_{content_.path()};
};

TEST_P(HostileContentTest, IsReportedAndTheGameGoesOn) {
    // Starts before the engine exists, so that nothing said while it is built or loads is missed.
    LogCapture log;
    auto engine = std::make_unique<Engine>();
    bool loaded = engine->loadSceneNow("Hostile");
    // A false result means that problems were met. A problem that shows up only in use says
    // nothing about the load's result, so that case makes no claim about it.
    if (GetParam().reportedByTheLoad) {
        EXPECT_FALSE(loaded) << "a load with problems must say so";
    }
    // The frames give late problems the chance to be reported, and show that the engine can run
    // whatever was loaded. That is why the log is read after them.
    for (int i = 0; i < 3; ++i)
        engine->runFrame(1.0f / 60.0f);
    EXPECT_TRUE(log.contains(LogLevel::Error, GetParam().fragment)) << log.text();
    // Refusing a huge maxParticles must leave a count within the engine's own limit. In scenes
    // without particles or bodies these two loops check nothing.
    for (ParticleSystem* p : engine->findComponents<ParticleSystem>())
        EXPECT_LE(p->particleCount(), ParticleSystem::kMaxParticles);
    // 1e39 would become infinity as a float, so a finite position shows that the bad value never
    // reached the body.
    for (Body* b : engine->findComponents<Body>())
        EXPECT_TRUE(std::isfinite(b->transform().position().x));
}

// The numbers fail at different stages. 1e400 is beyond a double, so the whole file is unusable.
// 1e39 and 1e300 fit a double but not a float, whose largest value is about 3.4e38, so just that
// field is refused. 99999999999999 is beyond a 32-bit integer, while 2000000000 fits one and is
// refused all the same. An object whose name is unusable is reported as (object).
const HostileScene kScenes[] = {
    {"name_not_a_string", scene(R"({"name": 5})"),
     "scenes/Hostile.json: (object): name: expected a string"},
    {"type_not_a_string", scene(R"({"name": "A", "components": [{"type": 7}]})"),
     "scenes/Hostile.json: A: components[0]: a component needs a \"type\""},
    {"rotation_with_a_word", scene(R"({"name": "A", "rotation": [0, "z", 0, 1]})"),
     "scenes/Hostile.json: A: rotation: expected degrees about z or a quaternion"},
    {"rotation_without_length", scene(R"({"name": "A", "rotation": [0, 0, 0, 0]})"),
     "scenes/Hostile.json: A: rotation: expected a rotation"},
    {"number_beyond_a_double",
     scene(R"({"name": "C", "components": [{"type": "Camera", "orthographicSize": 1e400}]})"),
     "scenes/Hostile.json: not usable JSON"},
    {"position_beyond_a_float",
     scene(
         R"({"name": "B", "position": [1e39, 0, 0], "components": [{"type": "Body"}, {"type": "BoxCollider"}]})"),
     "scenes/Hostile.json: B: position: out of range"},
    {"camera_size_1e300",
     scene(R"({"name": "C", "components": [{"type": "Camera", "orthographicSize": 1e300}]})"),
     "scenes/Hostile.json: C: Camera.orthographicSize: out of range"},
    {"whole_number_too_big",
     scene(
         R"({"name": "P", "components": [{"type": "ParticleSystem", "maxParticles": 99999999999999}]})"),
     "scenes/Hostile.json: P: ParticleSystem.maxParticles: out of range"},
    {"scale_beyond_a_float", scene(R"({"name": "S", "scale": 1e39})"),
     "scenes/Hostile.json: S: scale: out of range"},
    {"endless_particles",
     scene(
         R"({"name": "P", "components": [{"type": "ParticleSystem", "maxParticles": 2000000000, "emissionRate": 1e9, "bursts": [{"time": 0, "count": 2000000000}]}]})"),
     "scenes/Hostile.json: P: ParticleSystem.maxParticles: out of range"},
    {"missing_animator_controller",
     scene(R"({"name": "Anim", "components": [{"type": "Animator", "graph": "NoSuchGraph"}]})"),
     "Anim: Animator: its graph \"NoSuchGraph\" could not be loaded", false},
    {"nesting_3000_deep", nested(3000), "objects nest deeper than 128 levels"},
    {"nesting_100000_deep", nested(100000), "objects nest deeper than 128 levels"},
};

INSTANTIATE_TEST_SUITE_P(Core, HostileContentTest, ::testing::ValuesIn(kScenes));

}  // namespace
}  // namespace nl::test
