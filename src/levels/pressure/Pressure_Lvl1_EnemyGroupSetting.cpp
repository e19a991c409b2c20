/*
 * Starts a group's attack and, as its books die, decides what comes next. A dying book calls
 * CheckChildrenCount; the last one detaches the group from its wave, and the number of groups that
 * were there selects another group, the next wave or the win check. Progress lives in the static
 * CheckPoint and EnemyKilled, which the counters on screen also read.
 */
#include "levels/pressure/Pressure_Lvl1_EnemyGroupSetting.h"

#include "levels/pressure/PressureLevelManager.h"
#include "levels/pressure/PressureLevelRotateAround.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Body.h"

namespace nl {

NL_COMPONENT(Pressure_Lvl1_EnemyGroupSetting);

void Pressure_Lvl1_EnemyGroupSetting::describe(Describe<Pressure_Lvl1_EnemyGroupSetting>& d) {
    NL_FIELDS(d, EnemyMass, WaveClearAnimator);
    d.op("SetTriggerForAllChildren", &Pressure_Lvl1_EnemyGroupSetting::SetTriggerForAllChildren)
        .op("CheckChildrenCount", &Pressure_Lvl1_EnemyGroupSetting::CheckChildrenCount);
}

void Pressure_Lvl1_EnemyGroupSetting::SetTriggerForAllChildren() {
    for (Transform* child : transform().children()) {
        SceneObject& enemy = child->object();
        // The flag stops the circling and lets Pressure_Lvl1_EnemyDive take over. Each component
        // is optional, so a child without one still gets the rest.
        if (auto* rotate = enemy.getComponent<PressureLevelRotateAround>())
            rotate->isAttacking = true;
        if (auto* body = enemy.getComponent<Body>()) body->setMass(static_cast<float>(EnemyMass));
        if (auto* animator = enemy.getComponent<Animator>()) animator->setTrigger("EnemyAttacking");
    }
}

void Pressure_Lvl1_EnemyGroupSetting::CheckChildrenCount() {
    // The calling book is still counted: 2 means another book lives on, 1 means the caller is the
    // last.
    if (transform().childCount() > 1) return;
    Transform* wave = transform().parent();
    // Counted before detaching, so this group is included and 1 means it was the wave's last. A
    // group with no parent counts as the last too.
    std::size_t groups = wave ? wave->childCount() : 1;
    // Detached before ChooseAEnemy is called, so the wave's children no longer include this
    // cleared group.
    transform().setParent(nullptr);
    PressureLevelManager* manager = PressureLevelManager::instance.get();
    if (manager && groups > 1) {
        manager->ChooseAEnemy(manager->EnemyAppear_Periodically, PressureLevelManager::CheckPoint);
    } else if (manager && PressureLevelManager::CheckPoint < 2) {
        // Waves are numbered 0 to 2: clearing wave 0 makes next 1, while clearing wave 2 goes to
        // CheckWin. The kill count restarts because it is shown per wave.
        int next = ++PressureLevelManager::CheckPoint;
        PressureLevelManager::EnemyKilled = 0;
        if (Animator* banner = WaveClearAnimator.get()) banner->setTrigger("WaveClear");
        if (next < static_cast<int>(manager->Enemies.size()))
            if (SceneObject* wave = manager->Enemies[static_cast<std::size_t>(next)].get())
                wave->setActive(true);
        manager->ChooseAEnemy(manager->EnemyAppear_Periodically, next);
    } else if (manager) {
        manager->CheckWin();
    }
    // Marked for the end of the frame only then: the dying book leaves the group after this
    // call, and a destroy asked for now would take the book's own request with it, leaving it
    // drawn on screen.
    engine().destroy(object(), 0.0f);
}

}  // namespace nl
