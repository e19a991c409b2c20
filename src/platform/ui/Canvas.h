#pragma once
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Vec2.h"
#include "platform/ui/UIRect.h"

namespace nl {

// The root of a screen-space UI, drawn over every camera. It is laid out for `designSize` and
// scales with the screen: to fit the width when `fitWidthToHeight` is 0, the height when it is 1,
// and between them (geometrically) in between. Canvases draw in order of `drawOrder`. A canvas
// below another canvas is part of that one.
class Canvas : public Component {
public:
    Vec2 designSize{2960, 1440};
    float fitWidthToHeight = 0.5f;
    int drawOrder = 0;
    bool keepAcrossLoads = false;  // its root object survives scene loads

    static void describe(Describe<Canvas>& d);
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The whole screen in canvas units.
    UIRect rootRect() const;
    bool isRoot() const;
};

}  // namespace nl
