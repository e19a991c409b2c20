#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/render/SortKey.h"
#include "platform/render/SortingLayer.h"

namespace nl {

class DrawList;
struct CameraView;

// Something drawn in the world: sprites, lines, particles. Active and enabled renderers are drawn
// by every camera whose layers include theirs, in the order of SortKey.
class Renderable : public Component {
public:
    SortingLayer sortingLayer;
    int order = 0;  // order in layer

    static void describe(Describe<Renderable>& d);

    void onEnable() override;
    void onDisable() override;

    // Adds this renderer's quads as seen by `view`.
    virtual void collect(DrawList& list, const CameraView& view) = 0;
    // Renderers that change over time (particles) are advanced once a frame with the scaled time.
    virtual bool animated() const { return false; }
    virtual void advance(float /*dt*/) {}

    std::uint32_t sequence() const { return sequence_; }

protected:
    SortKey sortKey(const CameraView& view) const;

private:
    std::uint32_t sequence_ = 0;
};

}  // namespace nl
