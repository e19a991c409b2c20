#include "autoplay/GamePilot.h"

#include "actors/Player.h"
#include "autoplay/EndingPlan.h"
#include "autoplay/FreshStart.h"
#include "autoplay/MapPlan.h"
#include "autoplay/ScenePlans.h"
#include "core/GameManager.h"
#include "gallery/GalleryCanvas.h"
#include "platform/app/ResidentMemory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace nl {

namespace {

// Runs during static initialization, so the factory is in place without a call from elsewhere; the
// value itself is not read.
[[maybe_unused]] const bool kInstalled = [] {
    InputPilot::autoplay() = [] { return std::make_unique<GamePilot>(); };
    return true;
}();

constexpr int kCanvasSettle = 90;  // frames the next-level canvas shows before the tap
constexpr int kCanvasTaps = 3;     // a canvas that has not led on after these is stuck
constexpr int kGiveUp = 1800;      // frames in a scene without a plan before Escape
constexpr int kTooLong = 18000;    // frames in any scene: five minutes without getting on
constexpr int kRepeat = 600;

}  // namespace

void GamePilot::beforeFrame(Input& input) {
    Engine* engine = Engine::current();
    if (!engine) return;
    if (!startedWithNothingSaved_) startedWithNothingSaved_ = FreshStart::nothingSaved();
    if (!hand_) hand_.emplace(*engine, input);
    hand_->beginFrame();
    if (freshStart_.pending()) return freshStart_.finish(*engine);
    if (engine->sceneName() != scene_ || !sceneMarker_) {
        sceneMarker_ = engine->findWithTag("MainCamera");
        sceneChanged(*engine);
    }
    ++sceneFrames_;
    if (Player* player = Player::ins.get()) lastAt_ = player->transform().position().xy();
    if (loopDone() && sceneFrames_ == kCanvasSettle) endTheLoop(*engine);
    giveUpNowAndThen(*hand_);
    if (goOnFromTheNextLevelCanvas(*hand_) || closeTheGallery(*hand_)) return;
    if (plan_)
        plan_->frame(*hand_);
    else
        hand_->lieFlat();
    if (auto* ending = dynamic_cast<const EndingPlan*>(plan_.get()); ending && ending->thanked())
        sawTheEnding_ = true;
}

void GamePilot::sceneChanged(const Engine& engine) {
    bool newScene = engine.sceneName() != scene_;
    scene_ = engine.sceneName();
    plan_ = ScenePlans::planFor(engine);
    canvasFrames_ = canvasTaps_ = 0;
    if (!newScene) {  // a reload after a death
        ++restarts_;
        Log::info("Autoplay: " + scene_ + " started over; the player was last at " +
                  std::to_string(lastAt_.x) + ", " + std::to_string(lastAt_.y) + ".");
        return;
    }
    sceneFrames_ = 0;
}

// The ending and the map are told by the plans they got, as every scene is, not by their names. An
// ending left before its thank-you screen is played again through the window, so it does not end
// the loop.
bool GamePilot::loopDone() const {
    return sawTheEnding_ && dynamic_cast<const MapPlan*>(plan_.get());
}

void GamePilot::endTheLoop(Engine& engine) {
    sawTheEnding_ = false;
    Log::info("Autoplay: loop " + std::to_string(++loop_) + " ended; resident memory " +
              std::to_string(ResidentMemory::kib() / 1024) + " MiB; " + std::to_string(restarts_) +
              " tries lost.");
    restarts_ = 0;
    if (*startedWithNothingSaved_ && !recorded_) freshStart_.begin(engine);
}

void GamePilot::giveUpNowAndThen(PilotHand& hand) {
    bool stuck = !plan_ || canvasTaps_ >= kCanvasTaps || sceneFrames_ >= kTooLong;
    // Without a plan, Escape comes at frames 1800, 2400, 3000 and so on. For a scene that takes
    // too long the first is at 18000, as 16200 divides evenly by 600.
    if (stuck && sceneFrames_ >= kGiveUp && (sceneFrames_ - kGiveUp) % kRepeat == 0)
        hand.press(Key::Escape);
}

bool GamePilot::closeTheGallery(PilotHand& hand) {
    GalleryCanvas* gallery = GalleryCanvas::instance.get();
    if (!gallery || !gallery->shown) {
        galleryFrames_ = 0;
        return false;
    }
    hand.lieFlat();
    if (++galleryFrames_ % kCanvasSettle == 0) hand.tap("GalleryCanvas/Group/Home");
    return true;
}

bool GamePilot::goOnFromTheNextLevelCanvas(PilotHand& hand) {
    GameManager* gm = GameManager::ins.get();
    if (!gm || !gm->NextLvl || !gm->NextLvl->activeInScene()) {
        canvasFrames_ = 0;
        return false;
    }
    hand.lieFlat();
    if (++canvasFrames_ % kCanvasSettle == 0)
        hand.tap("GameManager/NextLvlCanvas/Panel/Buttons/Next");
    return true;
}

}  // namespace nl
