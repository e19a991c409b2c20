#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Vec2.h"
#include "platform/ui/UIListener.h"

namespace nl {

class UIImage;
class UIPointerHandler;
class UILayout;

// A horizontal slider made of the plain UI pieces: its object's element is the track (it needs a
// UIPointerHandler and a graphic that takes touches), `fill` shows the value as its filled share
// and `handle` rides along the track. Pressing or dragging on the track sets the value, which is
// passed to each `onValueChanged` listener as its argument (the authored argument is replaced).
class VolumeSlider : public Behaviour {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 1;
    Ref<UIImage> fill;
    Ref<UILayout> handle;
    std::vector<UIListener> onValueChanged;

    static void describe(Describe<VolumeSlider>& d);

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value under a screen point, by where it falls along the track.
    float ValueAt(Vec2 screen) const;
    // 0 at the minimum, 1 at the maximum.
    float Fraction() const;

private:
    void Show();
    bool PointerPosition(Vec2& out) const;

    Ref<UIPointerHandler> pointer_;
    Event<Vec2>::Token pressToken_ = 0;
    Event<Vec2>::Token releaseToken_ = 0;
    bool dragging_ = false;
};

}  // namespace nl
