#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/LogCapture.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIImage.h"
#include "render/RenderFixture.h"
#include "support/TempFolder.h"

namespace nl::test {
namespace {

// Every scene file, by the name it is loaded by (the build order may keep a scene in a file of
// another name).
std::vector<std::string> contentScenes() {
    nlohmann::json order = nlohmann::json::parse(
        std::ifstream(std::string(NL_CONTENT_DIR) + "/build-order.json"), nullptr, false);
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(std::string(NL_CONTENT_DIR) + "/scenes")) {
        std::string scene = e.path().stem().string();
        if (order.is_object() && order["files"].is_object())
            for (auto& [name, file] : order["files"].items())
                if (file == scene) scene = name;
        out.push_back(scene);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string readableName(const ::testing::TestParamInfo<std::string>& info) {
    std::string out;
    for (char c : info.param)
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

std::vector<int> pagesOnGpu() {
    std::vector<int> out;
    for (int p = 0; p < SpriteAtlas::shared().pageCount(); ++p)
        if (GraphicsDevice::get().atlasTexture(p).onGpu()) out.push_back(p);
    return out;
}

class ScenePages : public RenderTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The sprites the scene's renderers name now.
    std::set<std::string> spritesInUse() const {
        std::set<std::string> out;
        for (auto* r : engine->findComponents<SpriteRenderer>(true))
            out.insert(r->sprite);
        for (auto* i : engine->findComponents<UIImage>(true))
            out.insert(i->sprite);
        for (auto* p : engine->findComponents<ParticleSystem>(true))
            out.insert(p->sprite);
        out.erase("");
        return out;
    }
};

// The pages are planned from the content at build time; what the scene really draws, after its
// animations have run a while, must be on the pages it loads (the loading screen moves on to the
// scene it loads meanwhile).
TEST_P(ScenePages, EverySpriteTheSceneDrawsIsOnAPageItLoads) {
    ASSERT_TRUE(engine->loadSceneNow(GetParam()));
    for (int round = 0; round < 2; ++round) {
        const std::string& scene = engine->sceneName();
        const std::vector<int>* pages = SpriteAtlas::shared().pagesOf(scene);
        ASSERT_NE(pages, nullptr) << scene << " is not in the atlas index";
        EXPECT_EQ(pages->front(), 0);
        for (const std::string& name : spritesInUse()) {
            const SpriteFrame* f = SpriteAtlas::shared().find(name);
            if (!f) continue;  // a missing sprite is the content check's to report
            EXPECT_NE(std::find(pages->begin(), pages->end(), f->page), pages->end())
                << name << " is on page " << f->page << ", which " << scene << " does not load";
        }
        frames(90);
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ScenePages, ::testing::ValuesIn(contentScenes()), readableName);

class AtlasPages : public RenderTest {};

// Leaving a scene lets go of its pages; coming back reads them from disk again, and the picture
// is the same as the first time.
TEST_F(AtlasPages, ASceneKeepsOnlyItsOwnPagesAndGetsThemBackUnchanged) {
    ASSERT_TRUE(engine->loadSceneNow("RenderDemo"));
    frames(30);
    Image first = draw();
    // A listed page is loaded once something draws from it (the gallery's pieces are listed
    // everywhere, drawn in few places).
    const std::vector<int> drawn = pagesOnGpu();
    const std::vector<int>& demo = *SpriteAtlas::shared().pagesOf("RenderDemo");
    EXPECT_GT(drawn.size(), 2u);
    for (int p : drawn)
        EXPECT_NE(std::find(demo.begin(), demo.end(), p), demo.end()) << "page " << p;
    ASSERT_TRUE(engine->loadSceneNow("0_BedRoom"));
    frames(2);
    draw();
    const std::vector<int>& bedroom = *SpriteAtlas::shared().pagesOf("0_BedRoom");
    for (int p : pagesOnGpu())
        EXPECT_NE(std::find(bedroom.begin(), bedroom.end(), p), bedroom.end())
            << "page " << p << " stayed on the GPU";
    ASSERT_TRUE(engine->loadSceneNow("RenderDemo"));
    frames(30);
    Image again = draw();
    // The pages drawn the first time are back. A persistent sprite's own page that the bedroom
    // drew stays: every scene lists it.
    const std::vector<int> back = pagesOnGpu();
    EXPECT_TRUE(std::includes(back.begin(), back.end(), drawn.begin(), drawn.end()));
    for (int p : back)
        EXPECT_NE(std::find(demo.begin(), demo.end(), p), demo.end()) << "page " << p;
    // Only the sparkles differ: the run's random draws have gone on.
    ImageDifference d = compareImages(again, first, 24);
    EXPECT_LT(d.differingShare, 0.01) << saveForInspection(again, "RenderDemoAgain.png");
    EXPECT_LT(d.meanDifference, 1.5) << saveForInspection(again, "RenderDemoAgain.png");
}

TEST_F(AtlasPages, APageIsReadAgainAfterTheContextIsLostAndNotKeptInMemory) {
    int reads = 0;
    Texture t;
    t.setSource(4, 2, [&](const Texture::RowSink& sink) {
        ++reads;
        Image band(4, 1, {10, 20, 30, 255});
        sink(0, 1, band.data());
        sink(1, 1, band.data());
    });
    std::int64_t before = GraphicsDevice::get().textureBytes();
    ASSERT_NE(t.glName(), 0u);
    t.glName();
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(t.pixels().empty());
    EXPECT_EQ(GraphicsDevice::get().textureBytes() - before, 4 * 2 * 4);
    t.releaseGpu();
    EXPECT_EQ(GraphicsDevice::get().textureBytes(), before);
    t.glName();
    EXPECT_EQ(reads, 2);
    GraphicsDevice::get().contextCreated(false);  // as after a lost context
    ASSERT_NE(t.glName(), 0u);
    EXPECT_EQ(reads, 3);
}

// A damaged atlas on disk is reported and drawn around: nothing of it crashes or vanishes
// silently.
class DamagedAtlas : public ::testing::Test {
protected:
    std::string write(const std::string& index, std::size_t pageBytes) {
        std::ofstream((dir_ / "atlas-0.rgba").string(), std::ios::binary)
            << std::string(pageBytes, '\x7f');
        std::string path = (dir_ / "atlas.json").string();
        std::ofstream(path) << index;
        return path;
    }
    TempFolder folder_{"nl-atlas"};
    std::filesystem::path dir_{folder_.path()};
};

TEST_F(DamagedAtlas, AShortPageIsReportedAndKeepsTheEnginesPictures) {
    LogCapture log;
    auto atlas = SpriteAtlas::load(write(R"({"pages": [{"image": "atlas-0.rgba", "width": 128,
        "height": 64}], "builtin": {"x": 2, "y": 2}, "sprites": {"moon": {"page": 3, "x": 0,
        "y": 0, "w": 8, "h": 8}}})",
                                         100));
    ASSERT_NE(atlas, nullptr);
    Image page = atlas->loadPage(0);
    EXPECT_EQ(page.width(), 128);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "is not the size its index says"));
    EXPECT_EQ(page.pixel(4, 4), (Image::Rgba{255, 255, 255, 255}));  // the white stays
    EXPECT_EQ(atlas->find("moon"), nullptr);  // on a page the index does not have
    EXPECT_EQ(&atlas->resolve("moon"), &atlas->placeholder());
}

// A sprite the packer cut keeps its whole picture's size; the part the atlas holds and its opaque
// middle are shares of that, from the bottom left. Lists of the wrong shape are read past.
TEST_F(DamagedAtlas, ACutSpriteKeepsItsWholeSizeAndAWrongCutIsReadPast) {
    auto atlas = SpriteAtlas::load(write(R"({"pages": [{"image": "atlas-0.rgba", "width": 128,
        "height": 64}], "sprites": {
        "framed": {"x": 0, "y": 0, "w": 50, "h": 20, "size": [100, 40], "offset": [10, 5],
                   "opaqueRect": [20, 10, 20, 10]},
        "odd": {"x": 0, "y": 0, "w": 50, "h": 20, "size": [100], "offset": [10, 5],
                "opaqueRect": "all", "opaque": "yes"}}})",
                                         128 * 64 * 4));
    ASSERT_NE(atlas, nullptr);
    const SpriteFrame* f = atlas->find("framed");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->width, 100);
    EXPECT_EQ(f->height, 40);
    EXPECT_FLOAT_EQ(f->drawnLow.x, 0.1f);
    EXPECT_FLOAT_EQ(f->drawnHigh.x, 0.6f);
    EXPECT_FLOAT_EQ(f->drawnLow.y, 0.375f);  // 15 of the 40 rows lie below the kept part
    EXPECT_FLOAT_EQ(f->drawnHigh.y, 0.875f);
    EXPECT_FLOAT_EQ(f->opaqueLow.x, 0.2f);
    EXPECT_FLOAT_EQ(f->opaqueHigh.y, 0.75f);
    const SpriteFrame* odd = atlas->find("odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->width, 50);
    EXPECT_FLOAT_EQ(odd->drawnHigh.x, 1);
    EXPECT_FALSE(odd->hasOpaqueInside() || odd->opaque);
}

TEST_F(DamagedAtlas, AnIndexWithoutPagesIsLeftOut) {
    LogCapture log;
    EXPECT_EQ(SpriteAtlas::load(write(R"({"image": "atlas.png", "width": 64, "height": 64})", 0)),
              nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "lists no pages; it is left out"));
}

}  // namespace
}  // namespace nl::test
