#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UISystem.h"

namespace nl::test {
namespace {

// A canvas kept across scene loads keeps working in the next scene: the pause panel's case.
TEST(CanvasPersistence, AKeptCanvasStillTakesClicksAfterALoad) {
    int w = Screen::width(), h = Screen::height();
    Screen::setSize(400, 200);
    Engine engine;
    ASSERT_TRUE(engine.loadSceneNow("EngineDemo"));
    SceneObject& root = engine.createObject("Settings");
    auto& canvas = root.addComponent<Canvas>();
    canvas.designSize = {400, 200};
    SceneObject& b = engine.createObject("Pause", &root);
    b.addComponent<UILayout>().size = {100, 50};
    b.addComponent<UIImage>();
    int clicks = 0;
    b.addComponent<UIButton>().addListener([&] { ++clicks; });
    engine.keepAcrossLoads(root);
    ASSERT_TRUE(engine.loadSceneNow("RenderDemo"));
    ASSERT_NE(engine.find("Settings/Pause"), nullptr);
    Input& input = *engine.system<Input>();
    input.beginTouch(1, {200, 100});
    input.endTouch(1, {200, 100});
    engine.runFrame(1.0f / 60);
    engine.runFrame(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    Screen::setSize(w, h);
}

TEST(CanvasPersistence, TheKeepFieldKeepsTheCanvasRoot) {
    Engine engine;
    SceneObject& holder = engine.createObject("Holder");
    SceneObject& ui = engine.createObject("UI", &holder);
    ui.addComponent<Canvas>();  // created and enabled at once: nothing asked to keep it
    ASSERT_TRUE(engine.loadSceneNow("EngineDemo"));
    EXPECT_EQ(engine.find("Holder"), nullptr);

    SceneObject& keeper = engine.createObject("Keeper");
    SceneObject& ui2 = engine.createObject("UI", &keeper);
    ui2.setActive(false);
    ui2.addComponent<Canvas>().keepAcrossLoads = true;
    ui2.setActive(true);  // its creation hook runs now, with the field set
    ASSERT_TRUE(engine.loadSceneNow("RenderDemo"));
    EXPECT_NE(engine.find("Keeper/UI"), nullptr);
    EXPECT_EQ(engine.system<UISystem>()->canvasesInOrder().size(), 2u);  // with the demo's own
}

}  // namespace
}  // namespace nl::test
