#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Describe.h"

namespace nl {

class SceneLoadOperation;
class UIImage;

// Loads the dream map in the background and shows how far the load has come.
class LoadScreen : public Behaviour {
public:
    Ref<UIImage> progressBar;

    static void describe(Describe<LoadScreen>& d);

    void onFirstFrame() override;

private:
    Routine ShowProgress();

    std::shared_ptr<SceneLoadOperation> load_;
};

}  // namespace nl
