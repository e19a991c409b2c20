#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace nl::test {
namespace {

namespace fs = std::filesystem;

// Runs the build's atlas packer over a small art and content folder of the test's own.
class AtlasBuild : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* sub : {"art", "content/scenes", "content/templates", "content/animations"})
            fs::create_directories(dir_ / sub);
    }

    void svg(const std::string& name, int w, int h, const std::string& extra = "") {
        std::ofstream(dir_ / "art" / (name + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
            << "\"" << extra << "><rect width=\"" << w << "\" height=\"" << h
            << "\" fill=\"#336699\"/></svg>\n";
    }
    void content(const std::string& path, const std::string& json) {
        std::ofstream(dir_ / "content" / path) << json;
    }
    // The packer's exit status; its messages go to `messages`.
    int pack() {
        std::string log = (dir_ / "log.txt").string();
        std::string cmd = std::string(NL_ATLAS_DIR) + "/nl_atlas_pack --svg-dir '" +
                          (dir_ / "art").string() + "' --content '" + (dir_ / "content").string() +
                          "' --font '' --rsvg rsvg-convert --zoom 1 --work '" +
                          (dir_ / "work").string() + "' --out '" + (dir_ / "out").string() +
                          "' > '" + log + "' 2>&1";
        int status = std::system(cmd.c_str());
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        messages = text.str();
        return status;
    }
    nlohmann::json index() const {
        std::ifstream in(dir_ / "out" / "atlas.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Packs and reads the index the packer wrote into `atlas`.
    void packAndRead() {
        ASSERT_EQ(pack(), 0) << messages;
        atlas = index();
        ASSERT_FALSE(atlas.is_discarded());
    }
    int page(const char* sprite) { return atlas["sprites"][sprite]["page"].get<int>(); }
    std::set<int> pages(const char* scene) { return atlas["scenes"][scene].get<std::set<int>>(); }
    long pagePixels(int p) {
        return atlas["pages"][p]["width"].get<long>() * atlas["pages"][p]["height"].get<long>();
    }
    TempFolder folder_{"nl-atlas-build"};
    fs::path dir_{folder_.path()};
    std::string messages;
    nlohmann::json atlas;
};

TEST_F(AtlasBuild, AnSvgTooBigForAPageIsNamedWithTheZoomThatFits) {
    svg("small", 40, 40);
    svg("huge_backdrop", 3000, 100, " data-zoom=\"1\"");
    EXPECT_NE(pack(), 0);
    EXPECT_NE(messages.find("huge_backdrop.svg: at zoom 1 its picture is 3000 x 100 pixels"),
              std::string::npos)
        << messages;
    EXPECT_NE(messages.find("data-zoom=\"0.68\" or less"), std::string::npos) << messages;
}

// Which sprites share a page follows from the content alone: the first scene's templates make
// the common page, sprites used by the same scenes share pages, and each scene is told its pages.
TEST_F(AtlasBuild, PagesFollowTheScenesThatNameTheSprites) {
    for (const char* name : {"menu_sky", "level_ground", "level_star", "spare"})
        svg(name, 300, 300);
    svg("knob", 40, 40);
    content("build-order.json", R"({"scenes": ["Menu", "Level"]})");
    content("scenes/Menu.json", R"({"objects": [{"template": "Keeper"}, {"sprite": "menu_sky"}]})");
    content("scenes/Level.json", R"({"objects": [{"sprite": "level_ground", "graph": "Spin"}]})");
    content("templates/Keeper.json", R"({"components": [{"sprite": "knob"}]})");
    content("animations/Spin.json", R"({"keys": ["level_star"]})");
    ASSERT_NO_FATAL_FAILURE(packAndRead());
    EXPECT_EQ(page("knob"), 0);
    EXPECT_EQ(page("level_ground"), page("level_star"));
    EXPECT_NE(page("menu_sky"), page("level_ground"));
    EXPECT_EQ(pages("Menu"), (std::set<int>{0, page("menu_sky")}));
    EXPECT_EQ(pages("Level"), (std::set<int>{0, page("level_ground")}));
    EXPECT_FALSE(pages("Menu").count(page("spare")) || pages("Level").count(page("spare")));
    for (const auto& p : atlas["pages"]) {
        EXPECT_LE(p["width"].get<int>(), 2048);
        EXPECT_LE(p["height"].get<int>(), 2048);
        EXPECT_EQ(fs::file_size(dir_ / "out" / p["image"].get<std::string>()),
                  p["width"].get<std::uintmax_t>() * p["height"].get<std::uintmax_t>() * 4);
    }
}

// A panel's backdrop lives for the whole run but is drawn only while its panel is open: on the
// common page it would reach the GPU with every scene's first frame. It gets a page of its own,
// which every scene lists (its panel can open anywhere) and which is loaded once it is drawn.
TEST_F(AtlasBuild, ABigPersistentSpriteHasAPageOfItsOwnThatEveryScenesLists) {
    svg("panel", 1200, 720);
    svg("pause_icon", 96, 96);
    svg("level_ground", 300, 300);
    content("build-order.json", R"({"scenes": ["Menu", "Level"]})");
    content("scenes/Menu.json", R"({"objects": [{"template": "Keeper"}]})");
    content("scenes/Level.json", R"({"objects": [{"sprite": "level_ground"}]})");
    content("templates/Keeper.json",
            R"({"components": [{"sprite": "pause_icon"}, {"sprite": "panel"}]})");
    ASSERT_NO_FATAL_FAILURE(packAndRead());
    EXPECT_EQ(page("pause_icon"), 0);
    EXPECT_NE(page("panel"), 0);
    EXPECT_NE(page("panel"), page("level_ground"));
    EXPECT_EQ(pages("Menu"), (std::set<int>{0, page("panel")}));
    EXPECT_EQ(pages("Level"), (std::set<int>{0, page("panel"), page("level_ground")}));
    // The common page keeps only what is small.
    EXPECT_LT(pagePixels(0), 1200L * 720);
}

// Two pictures of one scene that cannot stand side by side (together wider than a page) would
// leave most of a shared page empty: each gets a page of its own, in fewer pixels all told.
TEST_F(AtlasBuild, APictureThatFitsNothingBesideItDoesNotShareAMostlyEmptyPage) {
    svg("land", 1800, 960);
    svg("cloud_wall", 420, 1080);
    content("build-order.json", R"({"scenes": ["Map"]})");
    content("scenes/Map.json", R"({"objects": [{"sprite": "land"}, {"sprite": "cloud_wall"}]})");
    ASSERT_NO_FATAL_FAILURE(packAndRead());
    EXPECT_NE(page("land"), page("cloud_wall"));
    long pixels = 0;
    for (int p : pages("Map"))
        if (p != 0) pixels += pagePixels(p);
    // Stacked on one page they would take 1802 x 2042 pixels at least.
    EXPECT_LT(pixels, 1802L * 2042 * 2 / 3);
}

// A picture's transparent margins cost fill wherever it is drawn: the atlas keeps the part around
// its visible pixels (and one transparent pixel more, so that its edges filter as before), says
// where that lies in the whole picture, and marks what is opaque.
TEST_F(AtlasBuild, TransparentMarginsAreCutAndTheOpaqueMiddleIsMarked) {
    std::ofstream(dir_ / "art" / "framed.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
        << R"(<rect x="20" y="10" width="160" height="80" fill="#336699"/></svg>)";
    svg("solid", 60, 40);
    content("build-order.json", R"({"scenes": ["Menu"]})");
    content("scenes/Menu.json", R"({"objects": [{"sprite": "framed"}, {"sprite": "solid"}]})");
    ASSERT_NO_FATAL_FAILURE(packAndRead());
    const nlohmann::json& framed = atlas["sprites"]["framed"];
    EXPECT_EQ(framed["size"], nlohmann::json::array({200, 100}));
    EXPECT_EQ(framed["offset"], nlohmann::json::array({19, 9}));
    EXPECT_EQ(framed["w"], 162);
    EXPECT_EQ(framed["h"], 82);
    EXPECT_FALSE(framed.contains("opaque"));
    // A pixel in from the edge of the opaque pixels: a filtered sample there mixes only them.
    EXPECT_EQ(framed["opaqueRect"], nlohmann::json::array({21, 11, 158, 78}));
    const nlohmann::json& solid = atlas["sprites"]["solid"];
    EXPECT_EQ(solid["opaque"], true);
    EXPECT_FALSE(solid.contains("size") || solid.contains("opaqueRect"));
}

}  // namespace
}  // namespace nl::test
