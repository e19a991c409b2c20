/*
 * Ends the chase when the dreamer enters: her win animation starts, the game pauses, the progress
 * bar shows the win and the chase sounds give way to the hand's dying sound. The hand itself is
 * not touched here.
 */
#include "levels/goodbad/Goodbad_lvl3_Dreamcatcher.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "levels/goodbad/CandyJarProgressUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

namespace nl {

NL_COMPONENT(Goodbad_lvl3_Dreamcatcher);

void Goodbad_lvl3_Dreamcatcher::describe(Describe<Goodbad_lvl3_Dreamcatcher>& d) {
    NL_FIELD(d, Dreamer);
}

void Goodbad_lvl3_Dreamcatcher::onTriggerEnter(Collider& other) {
    if (other.object().tag() != "Dreamer") return;
    // The trigger goes to the object set in the Dreamer field, not to the one that entered.
    if (SceneObject* girl = Dreamer.get())
        if (Animator* animator = girl->getComponent<Animator>()) animator->setTrigger("Win");
    object().setActive(false);
    if (GameManager* gm = GameManager::ins.get()) gm->Pause();
    // She is safe: the bar says so before the hand's last lunge reaches past her marker.
    if (auto* bar = engine().findComponent<CandyJarProgressUI>()) bar->ShowWin();
    if (AudioManager* audio = AudioManager::instance.get()) {
        audio->Play("handdies", false);
        // HandStartTrigger started this sound when the player crossed its line.
        audio->StopPlaying("handchase");
        audio->StopPlaying("candybg");
    }
}

}  // namespace nl
