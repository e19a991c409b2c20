/*
 * Turns a seed into a flower, either by the player's touch or by a direct call to SetTransformed.
 * The touch checks and spends fuel and fires onSeedGrow, then hands over to SetTransformed, which
 * hides the seed, clones the flower under the same parent and destroys the seed.
 */
#include "map/SeedGrow.h"

#include "actors/Player.h"
#include "core/AudioManager.h"
#include "map/FlowerGrow.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Device.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace nl {

NL_COMPONENT(SeedGrow);

void SeedGrow::describe(Describe<SeedGrow>& d) {
    NL_FIELDS(d, flowerTemplate, dreamfuelNeeded, spriteRenderer);
    d.op("SetTransformed", &SeedGrow::SetTransformed);
}

void SeedGrow::onFirstFrame() {
    spriteRenderer = getComponent<SpriteRenderer>();
}

void SeedGrow::onTriggerEnter(Collider& other) {
    if (transformed_ || other.object().tag() != "Player") return;
    Player* player = other.object().getComponentInParent<Player>();
    if (!player || player->Dreamfuel() < dreamfuelNeeded) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("star");
    engine().system<Device>()->vibrate();
    // dreamfuelNeeded is only a threshold: a seed that needs 3 still makes a single
    // DecreaseDreamfuel call.
    if (dreamfuelNeeded != 0) player->DecreaseDreamfuel();
    // Listeners run before the change, so transformed() is still false for them.
    onSeedGrow.fire();
    SetTransformed();
}

void SeedGrow::SetTransformed() {
    if (transformed_) return;
    transformed_ = true;
    // SetTransformed may be called before the first frame has filled this reference.
    if (!spriteRenderer) spriteRenderer = getComponent<SpriteRenderer>();
    // The seed's object lasts until the end of the frame, so its sprite is hidden now to keep it
    // from showing over the flower.
    if (SpriteRenderer* sr = spriteRenderer.get()) sr->setEnabled(false);
    if (SceneObject* flower = flowerTemplate.get()) {
        SceneObject& grown = engine().clone(*flower, transform().position(), Quat::identity(),
                                            object().parentObject());
        // It opens under the player who grew it: that touch must not also grow it.
        if (auto* bloom = grown.getComponent<FlowerGrow>()) bloom->justBloomed = true;
    } else
        Log::warning("The seed \"" + object().path() + "\" has no flower to grow into.");
    engine().destroy(object());
}

}  // namespace nl
