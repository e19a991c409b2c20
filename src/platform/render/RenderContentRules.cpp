/*
 * Counts and logs the sprite names in a scene or template that the atlas lacks. A depth-first walk
 * over an object and its descendants looks up the sprite of each SpriteRenderer, UIImage and
 * ParticleSystem it meets, and the misses add up on the way back to the root. The walk joins the
 * content check as a rule added while static variables are initialised.
 */
#include "platform/render/RenderContentRules.h"

#include "platform/core/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIImage.h"

namespace nl {

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    ContentCheck::addRule(&RenderContentRules::checkSprites);
    return true;
}();

// An empty name means no sprite was chosen and counts as no problem. A missing name used by two
// components is reported, and counted, twice.
int checkName(const std::string& file, const SceneObject& o, const char* where,
              const std::string& sprite) {
    if (sprite.empty() || SpriteAtlas::shared().find(sprite)) return 0;
    Log::warning(file + ": " + o.path() + ": " + where + ".sprite: there is no sprite \"" + sprite +
                 "\" (content/art/" + sprite + ".svg)");
    return 1;
}

int visit(const std::string& file, SceneObject& o) {
    int problems = 0;
    for (auto* s : o.getComponents<SpriteRenderer>())
        problems += checkName(file, o, "SpriteRenderer", s->sprite);
    for (auto* s : o.getComponents<UIImage>())
        problems += checkName(file, o, "UIImage", s->sprite);
    for (auto* s : o.getComponents<ParticleSystem>())
        problems += checkName(file, o, "ParticleSystem", s->sprite);
    for (Transform* c : o.transform().children())
        problems += visit(file, c->object());
    return problems;
}
}  // namespace

int RenderContentRules::checkSprites(const std::string& file, SceneObject& root) {
    // Without an atlas every name would be reported; its absence is reported once instead.
    if (SpriteAtlas::shared().source() == "(built in)") return 0;
    return visit(file, root);
}

}  // namespace nl
