/*
 * Enters a renderer into the RenderSystem while it is enabled, and builds its sort key for a
 * camera.
 */
#include "platform/render/Renderable.h"

#include "platform/core/Engine.h"
#include "platform/render/CameraView.h"
#include "platform/render/RenderSystem.h"

namespace nl {

void Renderable::describe(Describe<Renderable>& d) {
    NL_FIELDS(d, sortingLayer, order);
}

void Renderable::onEnable() {
    if (auto* rs = engine().system<RenderSystem>()) {
        // Zero means not numbered yet. The number survives disabling, so a renderer keeps its
        // place among equals.
        if (sequence_ == 0) sequence_ = rs->nextSequence();
        rs->add(*this);
    }
}

void Renderable::onDisable() {
    if (auto* rs = engine().system<RenderSystem>()) rs->remove(*this);
}

SortKey Renderable::sortKey(const CameraView& view) const {
    return {sortingLayer.value, order, view.depthOf(transform().position()), sequence_};
}

}  // namespace nl
