#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIText.h"
#include "render/RenderFixture.h"

namespace nl::test {
namespace {

class DrawCalls : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SceneObject& cam = engine->createObject("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>();
    }
    // Sprites of the first atlas page, which also holds the font, the white and the particle dot.
    static std::vector<std::string> firstPageSprites() {
        std::vector<std::string> out;
        for (const std::string& name : SpriteAtlas::shared().names())
            if (SpriteAtlas::shared().find(name)->page == 0 && out.size() < 4) out.push_back(name);
        return out;
    }
    void sprites(int n) {
        const std::vector<std::string> names = firstPageSprites();
        ASSERT_EQ(names.size(), 4u);
        const char* layers[] = {"Background", "Default", "Foreground"};
        for (int i = 0; i < n; ++i) {
            SceneObject& o = engine->createObject("Sprite");
            o.transform().setPosition({float(i % 20) - 10, float(i / 20) - 5, float(i % 7)});
            auto& sr = o.addComponent<SpriteRenderer>();
            sr.sprite = names[static_cast<std::size_t>(i % 4)];
            sr.sortingLayer = SortingLayer::named(layers[i % 3]);
            sr.order = i % 5;
        }
    }
    // Texts, every other one with a picture behind or over it when `withPictures`.
    void texts(int n, bool withPictures) {
        SceneObject& canvas = engine->createObject("Canvas");
        canvas.addComponent<Canvas>();
        for (int i = 0; i < n; ++i) {
            SceneObject& o = engine->createObject("Text", &canvas);
            auto& rt = o.addComponent<UILayout>();
            rt.offset = {float(i * 10), float(i * 7)};
            rt.size = {400, 60};
            o.addComponent<UIText>().text = "Dream " + std::to_string(i);
            if (withPictures && i % 2) o.addComponent<UIImage>().color = {1, 1, 1, 0.2f};
        }
    }
    int drawCalls() {
        frames(1);
        draw();
        return engine->system<RenderSystem>()->lastFrameStats().drawCalls;
    }
};

// Sprites, lines, particles and text all come from one atlas page: one draw for the world, one for
// the UI's text, however they interleave in sorting.
TEST_F(DrawCalls, OneAtlasPageDrawsTheWorldAndTheUiInOneCallEach) {
    sprites(300);
    SceneObject& line = engine->createObject("Line");
    auto& lr = line.addComponent<LineRenderer>();
    lr.points = {{-3, 0, 0}, {3, 1, 0}, {4, -2, 0}};
    lr.sortingLayer = SortingLayer::named("Default");
    SceneObject& sparks = engine->createObject("Sparks");
    sparks.addComponent<ParticleSystem>().emissionRate = 200;
    texts(20, false);
    EXPECT_EQ(drawCalls(), 2);
}

// Text is drawn by its own shader, so pictures between texts split the UI's run where they come:
// the ten texts with a picture make twenty runs of the one page.
TEST_F(DrawCalls, PicturesBetweenTextsAreDrawnApartFromTheText) {
    texts(20, true);
    EXPECT_EQ(drawCalls(), 20);
}

TEST_F(DrawCalls, AnotherTextureSplitsTheRunWhereItSorts) {
    sprites(30);
    engine->system<RenderSystem>()->sharedTexture("picture").setPixels(Image(4, 4, {1, 2, 3, 255}));
    SceneObject& o = engine->createObject("Picture");
    auto& sr = o.addComponent<SpriteRenderer>();
    sr.texture = "picture";
    sr.sortingLayer = SortingLayer::named("Default");
    EXPECT_EQ(drawCalls(), 3);  // atlas (background and default below it), picture, atlas
}

}  // namespace
}  // namespace nl::test
