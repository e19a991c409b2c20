#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "anim/AnimTestComponents.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "support/EngineTest.h"

namespace nl::test {

// An engine over the animation tests' content folder.
class AnimTest : public EngineTest {
protected:
    void SetUp() override {
        Paths::setContentFolder(std::string(NL_TEST_DATA) + "/anim/content");
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Paths::setContentFolder(NL_CONTENT_DIR);
    }
    // An object with an animator playing the named graph.
    Animator& animated(SceneObject& o, const std::string& controller,
                       AnimatorUpdateMode mode = AnimatorUpdateMode::Scaled) {
        auto& a = o.addComponent<Animator>();
        a.setUpdateMode(mode);
        a.setGraph(controller);
        return a;
    }
};

}  // namespace nl::test
