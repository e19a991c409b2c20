#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Describe.h"

namespace nl {

class UILayout;
class UIImage;

// The candy jar chase's progress bar: markers for the hand's fingertip and the dreamer on the way
// from the start to the end, and the bar's colour turning from safe to danger as the fingertip
// closes in on her. Once she is safe the bar shows the win in the win's colour, whatever the
// hand's last lunge does.
class CandyJarProgressUI : public Behaviour {
public:
    Ref<UIImage> barImage;
    Ref<UILayout> bar;
    Ref<UILayout> hand;
    Ref<UILayout> girl;
    Color safeColor{0.5f, 0.95f, 0.6f, 1};
    Color dangerColor{1, 0.3f, 0.35f, 1};
    Color winColor{1, 0.84f, 0.42f, 1};
    float safeDistance = 8;
    Ref<SceneObject> fingertipNode;
    Ref<SceneObject> dreamerNode;
    Ref<SceneObject> endNode;
    float barWidth = 0;
    float startX = 0;
    float distance = 0;

    static void describe(Describe<CandyJarProgressUI>& d);

    void onFirstFrame() override;
    void onFrame() override;
    // The girl has reached the dreamcatcher.
    void ShowWin();

    // The bar's colour for a gap (dreamer x minus fingertip x).
    Color ColorFor(float gap) const;

private:
    float BarX(float worldX) const;

    bool won_ = false;
};

}  // namespace nl
