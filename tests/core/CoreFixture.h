/*
 * Gives tests a fresh engine that reads the core tests' own content. The content folder is set
 * before the engine is built, and TearDown puts the usual folder back so that later tests do not
 * inherit this one.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "support/EngineTest.h"

namespace nl::test {

// An engine over the core tests' own content folder, with an empty journal.
class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        Paths::setContentFolder(std::string(NL_TEST_DATA) + "/core/content");
        journal().clear();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        // The base cleans up first, so the folder does not change under it.
        EngineTest::TearDown();
        Paths::setContentFolder(NL_CONTENT_DIR);
    }
    HookRecorder& recorder(SceneObject& o, const std::string& label) {
        auto& r = o.addComponent<HookRecorder>();
        r.label = label;
        return r;
    }
};

}  // namespace nl::test
