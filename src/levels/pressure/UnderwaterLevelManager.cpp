/*
 * Runs the underwater level from the count of balloons on the dreamer. The first frame gathers the
 * stars and sets the opening difficulty; each balloon handed over then either raises the
 * difficulty or, on reaching balloonsToWin, wins. The frame update moves the dreamer by the same
 * count, sinking it at the start and lifting it at the end. Balloon pick-up and loss change just
 * the look of the balloons and the caption.
 */
#include "levels/pressure/UnderwaterLevelManager.h"

#include "actors/Dreamer.h"
#include "camera/LevelTransitionManager.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/pressure/Underwater_BalloonHappy.h"
#include "levels/pressure/Underwater_GoldStar.h"
#include "platform/core/Engine.h"
#include "platform/core/KeepFirst.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(UnderwaterLevelManager);

Ref<UnderwaterLevelManager> UnderwaterLevelManager::instance;

namespace {
void setMoving(const std::vector<Ref<Underwater_GoldStar>>& stars, bool moving) {
    for (const auto& star : stars)
        if (star) star->MoveStar(moving);
}
Body* bodyOf(const Ref<SceneObject>& o) {
    return o ? o->getComponent<Body>() : nullptr;
}
}  // namespace

void UnderwaterLevelManager::describe(Describe<UnderwaterLevelManager>& d) {
    d.inherit<LevelManager>();
    NL_FIELDS(d, balloonTemplate, balloonsToWin, balloonsOnDreamer, goldStarsLv1, goldStarsLv2,
              goldStarsLv3, bubbles, balloonRespawnFX);
    d.op("IncreaseBalloonsOnDreamer", &UnderwaterLevelManager::IncreaseBalloonsOnDreamer)
        .op("setPlayerHasBalloon", &UnderwaterLevelManager::setPlayerHasBalloon)
        .op("setPlayerNoBalloon", &UnderwaterLevelManager::setPlayerNoBalloon)
        .op("Win", &UnderwaterLevelManager::Win);
}

void UnderwaterLevelManager::onCreate() {
    SetBaseInstance();
    keepFirst(instance, *this);
}

void UnderwaterLevelManager::onFirstFrame() {
    GameManager* gm = GameManager::ins.get();
    if (Dreamer* d = gm ? gm->dreamer.get() : nullptr) dreamer = &d->object();
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->Play("1balloon", true);
        audio->Play("Underwater", true);
        audio->Play("waterbubbles", true);
    }
    // Other scripts find the level's manager through GameManager, so this object registers itself
    // there.
    if (gm) gm->LevelManager = &object();
    // The list has to be filled before IncreaseDifficulty, which halts the stars in it when no
    // balloon has been handed over.
    goldStars.clear();
    for (Underwater_GoldStar* star : engine().findComponents<Underwater_GoldStar>())
        goldStars.push_back(star);
    IncreaseDifficulty();
}

void UnderwaterLevelManager::onFrame() {
    Body* body = bodyOf(dreamer);
    if (!body) return;
    LevelTransitionManager* glide = LevelTransitionManager::Instance();
    // The descent waits until the camera transition is over; with no transition manager it starts
    // at once.
    if (LevelStart && !(glide && glide->Transitioning())) {
        body->setVelocity({0, -kSinkSpeed});
        // At 50 units a second a frame of 1/60 s covers about 0.8 units, so the dreamer can pass
        // the bottom. It is put back exactly at -40, and clearing LevelStart keeps the descent
        // from running again during the rise.
        if (dreamer->transform().position().y <= kBottom) {
            LevelStart = false;
            body->setVelocity({0, 0});
            dreamer->transform().setPosition({0, kBottom, 0});
        }
    }
    // Placed after the sinking code so that the rise wins if both apply in one frame. It is set
    // again each frame, which keeps the speed steady.
    if (balloonsOnDreamer == balloonsToWin) body->setVelocity({0, kRiseSpeed});
}

void UnderwaterLevelManager::IncreaseBalloonsOnDreamer() {
    ++balloonsOnDreamer;
    Log::info("On Dreamer: " + std::to_string(balloonsOnDreamer));
    Log::info("TO Win: " + std::to_string(balloonsToWin));
    // With 3 to win, balloons one and two raise the difficulty and the third wins. The test is for
    // equality, so the count has to land on balloonsToWin exactly.
    if (balloonsOnDreamer == balloonsToWin)
        Win();
    else
        IncreaseDifficulty();
}

// The blocks add up: each balloon handed over sets one more group of stars going.
void UnderwaterLevelManager::IncreaseDifficulty() {
    // Each block reached also opens a bubble column: one at 0 balloons, one more at 1 and two more
    // at 2, so four are open by then if the list held that many.
    int n = balloonsOnDreamer;
    AudioManager* audio = AudioManager::instance.get();
    // With the default of 3 to win, the third balloon goes to Win and not through here, so it does
    // not set this group moving.
    if (n >= 3) {
        Log::info("move lv3");
        setMoving(goldStarsLv3, true);
        startARandomBubble();
        if (audio) audio->StopPlaying("3balloons");
    }
    if (n >= 2) {
        Log::info("move lv2");
        // Lower groups are told to move again in the blocks below, so a count that starts above 1
        // still sets the earlier groups going.
        setMoving(goldStarsLv2, true);
        startARandomBubble();
        if (audio) {
            audio->StopPlaying("2balloons");
            audio->Play("3balloons", true);
        }
    }
    if (n >= 1) {
        Log::info("move lv1");
        setMoving(goldStarsLv1, true);
        startARandomBubble();
        if (audio) {
            audio->StopPlaying("1balloon");
            audio->Play("2balloons", true);
        }
    }
    // The opening state: stars halted and columns hidden first, then one column opened. Drawing
    // before the loop would take that column out of the list and leave it out of the hiding.
    if (n == 0) {
        setMoving(goldStars, false);
        for (const auto& column : bubbles)
            if (column) column->setActive(false);
        startARandomBubble();
    }
}

void UnderwaterLevelManager::startARandomBubble() {
    // Once the columns run out, further calls do nothing, so the difficulty can rise past the
    // number of columns.
    if (bubbles.empty()) return;
    int c = static_cast<int>(bubbles.size());
    // The draw leaves out the last column while others remain.
    auto i = static_cast<std::size_t>(engine().random().range(0, c - 1));
    if (SceneObject* column = bubbles[i].get()) column->setActive(true);
    // A drawn column leaves the list but stays active, so later draws pick a different one. With
    // four columns the first draw takes index 0, 1 or 2.
    bubbles.erase(bubbles.begin() + static_cast<std::ptrdiff_t>(i));
}

void UnderwaterLevelManager::SetBalloonsAlpha(float alpha) {
    // The scene is searched on each call, so balloons cloned in since the last call are found as
    // well. A change of alpha leaves the rest of the colour alone.
    for (Underwater_BalloonHappy* balloon : engine().findComponents<Underwater_BalloonHappy>())
        if (auto* sprite = balloon->getComponent<SpriteRenderer>()) sprite->color.a = alpha;
}

void UnderwaterLevelManager::setPlayerHasBalloon() {
    // The flag answers getPlayerHasBalloon; the caption and the half-faded balloons show the same
    // state, and setPlayerNoBalloon undoes all three.
    balloonOnPlayer = true;
    if (balloonRespawnFX) balloonRespawnFX->setActive(false);
    SetBalloonsAlpha(0.5f);
}

void UnderwaterLevelManager::setPlayerNoBalloon() {
    balloonOnPlayer = false;
    // Once the last balloon is on the child the level is won: its caption stays away from the
    // panel that says so.
    if (balloonRespawnFX) balloonRespawnFX->setActive(balloonsOnDreamer < balloonsToWin);
    SetBalloonsAlpha(1);
}

void UnderwaterLevelManager::RespawnBalloon(Vec3 position, Quat rotation) {
    // The template is cloned and not used up, so it can serve any number of respawns. Without one,
    // nothing appears.
    if (SceneObject* t = balloonTemplate.get()) engine().clone(*t, position, rotation);
}

void UnderwaterLevelManager::Win() {
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->StopPlaying("3balloons");
        audio->Play("underwaterwin");
    }
    // A swinging star's collider is on the star at the end of its arm.
    for (const auto& star : goldStars)
        if (star)
            for (Collider* collider : star->object().getComponentsInChildren<Collider>(true))
                collider->setEnabled(false);
    // Started as a routine so that frames keep running: in these 3 seconds a dreamer rising at 4
    // units a second climbs about 12 units.
    start(LevelComplete(3));
}

Routine UnderwaterLevelManager::LevelComplete(int sec) {
    co_await seconds(static_cast<float>(sec));
    // GameManager is looked up after the wait, so no pointer is held across it.
    if (GameManager* gm = GameManager::ins.get()) gm->LEVELCOMPLETE();
}

}  // namespace nl
