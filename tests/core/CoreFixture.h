#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"

namespace nl::test {

// An engine over the core tests' own content folder, with an empty journal.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::setContentPath(std::string(NL_TEST_DATA) + "/core/content");
        journal().clear();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        Paths::setContentPath(NL_CONTENT_DIR);
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine->runFrame(dt);
    }
    HookRecorder& recorder(GameObject& o, const std::string& label) {
        auto& r = o.addComponent<HookRecorder>();
        r.label = label;
        return r;
    }
    std::unique_ptr<Engine> engine;
};

}  // namespace nl::test
