/*
 * Loads small scenes from a test content folder and checks how changes written in a scene file
 * reach objects made from templates. The fixture points the content folder there before it makes
 * the engine and restores the game's content afterwards. Good overrides are checked on the
 * instance, on a sibling and on the template itself. Bad ones are checked by their log messages,
 * since a load that reports errors still builds what it can.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/ContentCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace nl::test {
namespace {

// Instances of templates with changed fields, and scenes made of a scene template, over the
// content of tests/data/overrides.
class Overrides : public ::testing::Test {
protected:
    void SetUp() override {
        // The content folder is static state that outlives this fixture, which is why TearDown
        // must set it back for later tests in the same process.
        Paths::setContentFolder(std::string(NL_TEST_DATA) + "/overrides/content");
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        // The engine goes first, so it is destroyed while the folder it ran on is still set.
        engine.reset();
        Paths::setContentFolder(NL_CONTENT_DIR);
    }
    // Looks the path up in the world first, then below each root whose name starts the path. For
    // "Changed/Bulb" the root "Changed" matches the prefix "Changed/", and its transform is asked
    // for "Bulb". The prefix includes the slash, so this second search reaches only objects below
    // a root, not an inactive root itself.
    SceneObject& at(const std::string& path) {
        SceneObject* o = engine->find(path);
        if (!o)  // inactive objects are not found by path from the world: walk from the root
            for (SceneObject* r : engine->roots())
                if (Transform* t = path.rfind(r->name() + "/", 0) == 0
                                       ? r->transform().find(path.substr(r->name().size() + 1))
                                       : nullptr)
                    o = &t->object();
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // The object must have a SpriteRenderer, since the component is dereferenced without a check.
    SpriteRenderer& sprite(const std::string& path) {
        return *at(path).getComponent<SpriteRenderer>();
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(Overrides, ChangeTheNamedFieldsBelowAnInstanceAndNothingElse) {
    LogCapture log;
    ASSERT_TRUE(engine->loadSceneNow("Lamps")) << log.text();
    EXPECT_EQ(sprite("Changed").order, 5) << "the root's own components as before";
    EXPECT_EQ(sprite("Changed").sprite, "lamp");
    EXPECT_FALSE(at("Changed/Bulb").activeFlag());
    EXPECT_EQ(at("Changed/Bulb").transform().localPosition(), (Vec3{0, 2, 0}));
    EXPECT_EQ(sprite("Changed/Bulb").color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(sprite("Changed/Bulb").sprite, "bulb") << "fields not named keep the template's";
    // Both colliders are of one type, so the override needs an index, counted from zero: the first
    // keeps {1, 1} and BoxCollider[1] becomes {3, 4}. The size is asserted first because the next
    // lines index into the list.
    auto colliders = at("Changed/Bulb").getComponents<BoxCollider>();
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_EQ(colliders[0]->size(), (Vec2{1, 1}));
    EXPECT_EQ(colliders[1]->size(), (Vec2{3, 4})) << "Type[n] picks the n-th of a type";
    EXPECT_EQ(sprite("Changed/Bulb/Glow").sprite, "spark");
    // The template itself and other instances of it are untouched.
    EXPECT_TRUE(at("Plain/Bulb").activeFlag());
    EXPECT_EQ(sprite("Plain/Bulb").color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(sprite("Plain/Bulb/Glow").sprite, "glow");
    // Reads the template's own object as well as the sibling, so a change written through to the
    // shared template is caught even if "Plain" was made before it.
    EXPECT_EQ(engine->templateObject("Lamp")
                  ->transform()
                  .find("Bulb/Glow")
                  ->object()
                  .getComponent<SpriteRenderer>()
                  ->sprite,
              "glow");
}

// What one scene should end up with after its changes. The cat is an object the scene adds itself,
// and it also picks the name of the case.
struct RoomCase {
    const char* scene;
    Color window;
    bool curtain;
    const char* bulb;
    bool cat;
};

// Overrides already derives from ::testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class SceneTemplates : public Overrides, public ::testing::WithParamInterface<RoomCase> {};

// Two scenes whose names differ only in letter case, kept in files of other names, each made of
// the one room with its own changes, then its own objects after the template's.
TEST_P(SceneTemplates, MakeTheTemplatesObjectsWithTheScenesChanges) {
    const RoomCase& c = GetParam();
    LogCapture log;
    ASSERT_TRUE(engine->loadSceneNow(c.scene)) << log.text();
    EXPECT_EQ(engine->sceneName(), c.scene);
    std::vector<std::string> roots;
    for (SceneObject* r : engine->roots())
        roots.push_back(r->name());
    // The vectors are compared in order, so this also checks that the template's roots come before
    // the scene's own "Cat".
    std::vector<std::string> expected{"Floor", "Lamp", "Window"};
    if (c.cat) expected.push_back("Cat");
    EXPECT_EQ(roots, expected);
    EXPECT_EQ(sprite("Window").color, c.window);
    EXPECT_EQ(at("Window/Curtain").activeFlag(), c.curtain);
    EXPECT_EQ(sprite("Lamp/Bulb").sprite, c.bulb) << "into a template instance of the template";
    // Expected in both cases, so it is no field of RoomCase.
    EXPECT_EQ(at("Lamp").transform().localPosition(), (Vec3{3, 0, 0}));
}

// The cases are named after the cat because their scene names differ only in letter case.
INSTANTIATE_TEST_SUITE_P(
    Core, SceneTemplates,
    ::testing::Values(RoomCase{"Room", {1, 0.5f, 0.8f, 1}, false, "pink_bulb", true},
                      RoomCase{"room", {0.5f, 0.6f, 1, 1}, true, "bulb", false}),
    [](const auto& info) { return std::string(info.param.cat ? "Pink" : "Blue"); });

// The refused load must leave the engine usable, as the second load shows.
TEST_F(Overrides, AFileTheBuildOrderNamesIsLoadedByItsSceneNameOnly) {
    LogCapture log;
    EXPECT_FALSE(engine->loadSceneNow("PinkRoom"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Scene \"PinkRoom\" cannot be loaded")) << log.text();
    EXPECT_TRUE(engine->loadSceneNow("Room"));
}

// One mistake in the Broken scene and the message it must cause. The first field becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct BadOverride {
    const char* what;
    const char* message;  // file, object path and field as the author sees them
};

class BadOverrides : public Overrides, public ::testing::WithParamInterface<BadOverride> {};

// Each case loads the same scene and looks for its own message, so one load has to report every
// mistake instead of stopping at the first. The load returns false even though the scene's objects
// exist afterwards.
TEST_P(BadOverrides, AreReportedWithFileAndPathAndTheLoadGoesOn) {
    LogCapture log;
    EXPECT_FALSE(engine->loadSceneNow("Broken"));
    EXPECT_TRUE(log.contains(LogLevel::Error, GetParam().message)) << log.text();
    EXPECT_EQ(sprite("Window").sprite, "still_applied") << "the good fields beside a bad one";
    EXPECT_NE(engine->find("Inst"), nullptr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Core, BadOverrides,
    ::testing::Values(
        BadOverride{"unknown_path", "scenes/Broken.json: (file): overrides.Nowhere: no object \"Nowhere\" in the template"},
        BadOverride{"unknown_field", "scenes/Broken.json: Window: SpriteRenderer.colour: unknown field of SpriteRenderer"},
        BadOverride{"missing_component", "scenes/Broken.json: Floor: BoxCollider: the object has no BoxCollider"},
        BadOverride{"index_past_the_last", "scenes/Broken.json: Lamp/Bulb: BoxCollider[2]: the object has 2 BoxCollider, so no index 2"},
        BadOverride{"not_a_type", "scenes/Broken.json: Lamp/Bulb: Shade: neither an object field nor a component type"},
        BadOverride{"object_without_template", "scenes/Broken.json: Lone: \"overrides\" change what a template made; this object names no template"},
        BadOverride{"unknown_path_in_an_instance", "scenes/Broken.json: Inst: overrides.Bulb/Nothing: no object \"Bulb/Nothing\" in the template"}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

TEST_F(Overrides, AnObjectTemplateMakesNoScene) {
    LogCapture log;
    EXPECT_FALSE(engine->loadSceneNow("Odd"));
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "scenes/Odd.json: (file): template: the template \"Lamp\" holds no "
                             "\"objects\" list"))
        << log.text();
}

// Seven is the number of mistakes listed for Broken.json above. The check is for at least that
// many because other files in the folder, such as Odd.json, may add problems of their own.
TEST_F(Overrides, TheContentCheckReportsBadOverridesAndChecksSceneTemplatesThroughTheirScenes) {
    LogCapture log;
    int problems = ContentCheck::run(*engine);
    EXPECT_TRUE(log.contains(LogLevel::Error, "scenes/Broken.json: (file): overrides.Nowhere"))
        << log.text();
    EXPECT_FALSE(log.contains("templates/Room.json")) << "a scene template is no object template";
    EXPECT_GE(problems, 7) << log.text();
}

}  // namespace
}  // namespace nl::test
