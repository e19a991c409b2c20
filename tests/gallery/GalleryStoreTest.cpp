/*
 * Checks what the collected-piece store keeps in memory, what it writes to the gallery file and
 * what a later run or scene load makes of it. Tests collect through the static GalleryManager
 * instance, then look at its list, the file's bytes or the pieces left in the stage. A store reads
 * the file when it starts, so a prepared file must be in place before newRun.
 */
#include <filesystem>

#include "core/SaveGameData.h"
#include "gallery/GalleryFixture.h"
#include "save/SaveTestSupport.h"

namespace nl::test {
namespace {

using Store = GalleryTest;

TEST_F(Store, WithNoFileNothingIsCollected) {
    ASSERT_TRUE(GalleryManager::Instance());
    EXPECT_FALSE(GalleryManager::Instance()->GetIsCollected(piece("Piece_Bear")));
    EXPECT_FALSE(piece("Piece_Moon").IsCollected());
    EXPECT_FALSE(std::filesystem::exists(galleryFile())) << "nothing written without a piece";
}

TEST_F(Store, TwoPiecesAreWrittenInOrderAsTheReferenceListAndReadBackByTheNextRun) {
    GalleryManager& store = *GalleryManager::Instance();
    store.CollectCollectible(piece("Piece_Bear"));
    store.CollectCollectible(piece("Piece_Moon"));
    EXPECT_EQ(store.dataWrapper.data, (std::vector<std::string>{"Piece_Bear", "Piece_Moon"}));
    // The reference serializer's List<string> of these two tags, byte for byte.
    EXPECT_EQ(firstDifference(readBytes(galleryFile()), fixture("gallery-two.fun")), "equal");

    newRun();
    ASSERT_TRUE(GalleryManager::Instance());
    EXPECT_TRUE(piece("Piece_Bear").IsCollected());
    EXPECT_TRUE(piece("Piece_Moon").IsCollected());
    EXPECT_FALSE(piece("Piece_Kite").IsCollected());
}

TEST_F(Store, CollectingARecordedPieceWritesNothing) {
    GalleryManager& store = *GalleryManager::Instance();
    store.CollectCollectible(piece("Piece_Bear"));
    // Removing the file makes a second write visible, since any save would create it again.
    std::filesystem::remove(galleryFile());
    store.CollectCollectible(piece("Piece_Bear"));
    EXPECT_FALSE(std::filesystem::exists(galleryFile()));
    EXPECT_EQ(store.dataWrapper.data.size(), 1u);
}

TEST_F(Store, ASecondStoreIsInertAndDoesNotReadTheFile) {
    GalleryManager* first = GalleryManager::Instance();
    // The file appears only after the first store has started, so tags showing up in either list
    // could only come from a fresh read.
    writeBytes(galleryFile(), fixture("gallery-two.fun"));
    SceneObject& o = engine->createObject("GalleryManager2");
    GalleryManager& second = o.addComponent<GalleryManager>();
    frames(1);
    EXPECT_EQ(GalleryManager::Instance(), first);
    EXPECT_TRUE(second.dataWrapper.data.empty()) << "the second store read the file";
    EXPECT_TRUE(first->dataWrapper.data.empty()) << "the first store read it again";
    first->CollectCollectible(piece("Piece_Kite"));
    // Saving replaces the whole file with the first store's list, so the two tags planted above
    // are gone and only the kite remains.
    EXPECT_EQ(SaveGameData::LoadGalleryData().data, std::vector<std::string>{"Piece_Kite"});
}

TEST_F(Store, TheStoreSurvivesLoadsAndAReloadHidesOnlyTheCollectedPiece) {
    GalleryManager* store = GalleryManager::Instance();
    EXPECT_TRUE(pieceAt("Bear") && pieceAt("Moon") && pieceAt("Kite"));
    store->CollectCollectible(piece("Piece_Moon"));
    ASSERT_TRUE(engine->loadSceneNow("GalleryStage"));
    EXPECT_EQ(GalleryManager::Instance(), store)
        << "the first store is kept, the scene's copy inert";
    // One is the store kept from before the load, the other the copy that came with the scene.
    EXPECT_EQ(engine->findComponents<GalleryManager>().size(), 2u);
    EXPECT_TRUE(pieceAt("Bear"));
    EXPECT_FALSE(engine->find("Moon")) << "a collected piece is hidden on load";
    EXPECT_TRUE(pieceAt("Kite"));
}

TEST_F(Store, TheFirstSceneOfARunHidesWhatAnEarlierRunCollected) {
    writeBytes(galleryFile(), fixture("gallery-two.fun"));
    newRun();
    EXPECT_FALSE(engine->find("Bear"));
    EXPECT_FALSE(engine->find("Moon"));
    EXPECT_TRUE(pieceAt("Kite"));
}

TEST_F(Store, ADamagedFileIsKeptAsideAndTheGalleryStartsEmpty) {
    Bytes damaged = fixture("gallery-two.fun");
    // Half of a valid file cannot hold the complete list, so reading it has to fail.
    damaged.resize(damaged.size() / 2);
    writeBytes(galleryFile(), damaged);
    LogCapture log;
    newRun();
    EXPECT_TRUE(GalleryManager::Instance()->dataWrapper.data.empty());
    EXPECT_TRUE(pieceAt("Bear"));
    bool keptAside = false;
    // Looks for a file whose name starts with "gallery.fun" but is longer, and whose bytes equal
    // the damaged ones, so the exact suffix does not matter.
    for (const auto& e : std::filesystem::directory_iterator(Paths::dataFolder()))
        if (e.path().filename() != "gallery.fun" &&
            e.path().filename().string().rfind("gallery.fun", 0) == 0)
            keptAside = readBytes(e.path().string()) == damaged;
    EXPECT_TRUE(keptAside) << log.text();
    // Collecting after the failed read must still save a file that loads, holding just the new
    // piece.
    GalleryManager::Instance()->CollectCollectible(piece("Piece_Kite"));
    EXPECT_EQ(SaveGameData::LoadGalleryData().data, std::vector<std::string>{"Piece_Kite"});
}

}  // namespace
}  // namespace nl::test
