// Content written before the engine's names became plain words: every old type and field is
// refused as any unknown name is, and the message says what it is called now. The cases come from
// the table itself, so a row that names a type or field the engine lacks fails here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/PropertyBinding.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "platform/core/RenamedNames.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIListener.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

namespace fs = std::filesystem;

// Each load writes a new scene file into a temporary content folder, builds a new engine on it and
// returns what was logged, so a test can try many contents in turn.
class RenamedNamesTest : public ::testing::Test {
protected:
    // Just the folder and the list of scenes. The scene file itself is written by load.
    void SetUp() override {
        fs::create_directories(folder_ / "scenes");
        std::ofstream(folder_ / "build-order.json") << R"({"scenes": ["Old"]})";
        Paths::setContentFolder(folder_.string());
    }
    void TearDown() override { Paths::setContentFolder(NL_CONTENT_DIR); }

    // The load's error messages for a scene of one object with these components.
    std::string load(const nlohmann::json& components) {
        // The braces decide the shape: a list made up of key and value pairs becomes an object,
        // any other list an array. This gives {"objects": [{"name": "Thing", "components": ...}]}.
        nlohmann::json scene = {{"objects", {{{"name", "Thing"}, {"components", components}}}}};
        std::ofstream(folder_ / "scenes" / "Old.json") << scene.dump();
        // Lives for this one load, so the text returned holds no messages from earlier cases.
        LogCapture log;
        // Kept in the fixture, so that a test can look into the loaded scene afterwards.
        engine_ = std::make_unique<Engine>();
        engine_->loadSceneNow("Old");
        return log.text();
    }

    TempFolder content_{"nl-renamed"};
    fs::path folder_{content_.path()};
    std::unique_ptr<Engine> engine_;
};

// The end of the message that names the new word. now("Body") gives : it is now called "Body".
std::string now(const std::string& name) {
    return ": it is now called \"" + name + "\"";
}

TEST_F(RenamedNamesTest, AnOldComponentTypeIsRefusedWithItsNewName) {
    for (const auto& [old, renamed] : RenamedNames::types()) {
        if (renamed == "SceneObject") continue;  // no component: the listeners' stand-in, below
        ASSERT_NE(TypeRegistry::find(renamed), nullptr) << renamed << " is no component type";
        EXPECT_NE(
            load({{{"type", old}}}).find("unknown component type \"" + old + "\"" + now(renamed)),
            std::string::npos)
            << old;
    }
}

TEST_F(RenamedNamesTest, AnOldFieldIsRefusedWithItsNewNameOnEveryTypeThatHasIt) {
    for (const auto& [old, renamed] : RenamedNames::fields()) {
        int types = 0;
        for (const TypeInfo* info : TypeRegistry::all()) {
            // Types without create cannot be made from a scene file, so they are passed over, as
            // are those without the new field.
            if (!info->create || !info->field(renamed)) continue;
            ++types;
            // The value is null because the name alone has to be refused.
            std::string log = load({{{"type", info->name}, {old, nullptr}}});
            EXPECT_NE(log.find(info->name + "." + old + ": unknown field of " + info->name +
                               now(renamed)),
                      std::string::npos)
                << log;
        }
        // Without this, a row whose new name fits no type would pass without a single check.
        EXPECT_GT(types, 0) << "no component type has the field \"" << renamed << "\"";
    }
}

// The hint depends on the type: on one that lacks the new field too, the old word is simply
// unknown, and naming the new one would mislead.
TEST_F(RenamedNamesTest, AnOldWordIsNotAnsweredWhereTheTypeHasNoFieldOfTheNewName) {
    const auto& [old, renamed] = *RenamedNames::fields().begin();
    // Any type that has neither name will do, and the loop ends up with the last one.
    const TypeInfo* plain = nullptr;
    for (const TypeInfo* info : TypeRegistry::all())
        if (info->create && !info->field(renamed) && !info->field(old)) plain = info;
    ASSERT_NE(plain, nullptr);
    std::string log = load({{{"type", plain->name}, {old, nullptr}}});
    EXPECT_NE(log.find("unknown field of " + plain->name), std::string::npos) << log;
    EXPECT_EQ(log.find("it is now called"), std::string::npos) << log;
}

// Animation curves and listeners name types and fields in their own text, apart from the scene
// loader, so their messages are checked separately.
TEST_F(RenamedNamesTest, AnimationCurvesAndListenersNameTheNewWordsToo) {
    // Loaded only to have a living object with a UILayout to test against.
    load(nlohmann::json::array({{{"type", "UILayout"}}}));
    SceneObject& thing = *engine_->find("Thing");
    for (const auto& [old, renamed] : RenamedNames::types()) {
        if (renamed == "SceneObject") {
            // A listener may address the object itself and not a component, so this row is checked
            // here and not with a curve.
            UIListener listener;
            listener.target = &thing;
            listener.component = old;
            listener.operation = "SetActive";
            EXPECT_NE(listener.problem().find(now(renamed)), std::string::npos)
                << listener.problem();
            continue;
        }
        AnimationCurve curve;
        curve.component = old;
        curve.field = "alpha";
        EXPECT_NE(PropertyBinding::problem(thing, curve).find(now(renamed)), std::string::npos)
            << PropertyBinding::problem(thing, curve);
    }
    for (const auto& [old, renamed] : RenamedNames::fields()) {
        // The object carries a UILayout, so rows for fields it lacks have nothing to show here.
        if (!TypeRegistry::find("UILayout")->field(renamed)) continue;
        AnimationCurve curve;
        curve.component = "UILayout";
        // A curve may drive one part of a field, as .y does here. The old word must be recognised
        // in front of the dot, and the message gives the new field name without the part.
        curve.field = old + ".y";
        EXPECT_NE(PropertyBinding::problem(thing, curve).find(now(renamed)), std::string::npos)
            << PropertyBinding::problem(thing, curve);
    }
}

}  // namespace
}  // namespace nl::test
