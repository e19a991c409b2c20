/*
 * Moves the hand by its body's velocity during the chase and by its transform in the final lunge.
 * Aiming goes through FingertipOffset, which converts between the fingertip's x and the hand's
 * own. Touching the dreamer stops the hand and loses the level, while StartFinalAttack sets the
 * goal that onFrame works towards until the hand dies.
 */
#include "levels/goodbad/CandyJarHand.h"

#include "actors/Dreamer.h"
#include "actors/Player.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(CandyJarHand);

void CandyJarHand::describe(Describe<CandyJarHand>& d) {
    NL_FIELDS(d, speed, fingertip, attackDistance, attackSpeed, targetX, finalAttack, lossLine);
    d.op("StartMoving", &CandyJarHand::StartMoving)
        .op("SetPosition", &CandyJarHand::SetPosition)
        .op("StartFinalAttack", &CandyJarHand::StartFinalAttack);
}

// Measured afresh from both world positions on each call; without a fingertip the hand's own x is
// used.
float CandyJarHand::FingertipOffset() const {
    SceneObject* tip = fingertip.get();
    return tip ? tip->transform().position().x - transform().position().x : 0.0f;
}

void CandyJarHand::StartMoving() {
    if (Body* body = getComponent<Body>()) body->setVelocity({speed, 0});
}

void CandyJarHand::SetPosition(float fingertipXPos) {
    // For a fingertip at 10 with an offset of 1.5, the hand goes to 8.5.
    MoveToX(fingertipXPos - FingertipOffset());
}

void CandyJarHand::MoveToX(float x) {
    Vec3 p = transform().position();
    transform().setPosition({x, p.y, p.z});
}

void CandyJarHand::onTriggerEnter(Collider& other) {
    if (other.object().tag() == "Dreamer") CatchDreamer();
}

// The hand's "DreamerDie" animation then calls LevelLose.
void CandyJarHand::CatchDreamer() {
    if (Body* body = getComponent<Body>()) body->setVelocity({0, 0});
    SetTrigger("DreamerDie");
    GameManager* gm = GameManager::ins.get();
    if (Player* player = gm ? gm->player.get() : nullptr)
        if (Animator* animator = player->PlayerAnimator.get()) animator->setTrigger("DreamerDie");
    // Without a GameManager the hand still stops, animates and plays its sounds, but no loss is
    // noted and nothing is paused.
    if (gm) {
        gm->NoteLoss(lossLine);
        gm->Pause();
        if (Dreamer* dreamer = gm->dreamer.get()) dreamer->object().setActive(false);
    }
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->Play("candydreamerdeath", false);
        audio->StopPlaying("candybg");
        audio->StopPlaying("handchase");
    }
}

// A hand already closer than attackDistance lunges from where it is.
void CandyJarHand::StartFinalAttack(float dreamerX) {
    // The goal is the hand's own x, not the fingertip's. With the dreamer at 20 and an offset of
    // 1.5 it is 18.5; with attackDistance 2, a hand left of 16.5 is brought up to 16.5, and at
    // attackSpeed 8 the lunge takes about 0.25 s.
    targetX = dreamerX - FingertipOffset();
    if (transform().position().x < targetX - attackDistance) MoveToX(targetX - attackDistance);
    finalAttack = true;
}

// The world is paused during the lunge, so it moves the transform, not the body.
void CandyJarHand::onFrame() {
    if (!finalAttack) return;
    transform().translate({attackSpeed * engine().time().frameTime(), 0, 0});
    // The last step may carry the hand a little past targetX; reaching or passing it ends the
    // lunge, and clearing finalAttack lets "Die" be set once.
    if (transform().position().x < targetX) return;
    SetTrigger("Die");
    finalAttack = false;
}

void CandyJarHand::SetTrigger(const char* name) {
    Transform* art = transform().child(0);
    if (Animator* animator = art ? art->object().getComponent<Animator>() : nullptr)
        animator->setTrigger(name);
}

}  // namespace nl
