/*
 * Gives the sound tests an engine whose playback goes to a recording backend, so that a test can
 * check requests and voices without a sound device. SetUp picks the test content, then builds the
 * engine over it; TearDown lets the base class finish before it points back to the game's content.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Paths.h"
#include "support/EngineTest.h"

namespace nl::test {

// An engine over the sound tests' content folder, playing into the recorder.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        // Chosen before the engine is built, and static, so without TearDown it would outlast this
        // test.
        Paths::setContentFolder(std::string(NL_TEST_DATA) + "/audio/content");
        engine = std::make_unique<Engine>();
        recorder = &engine->system<AudioSystem>()->useSilentBackend();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Paths::setContentFolder(NL_CONTENT_DIR);
    }
    // "play x 0.9 1 once", "stop handsbg ...": the recorder's requests, one line each.
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (auto& r : recorder->requests()) {
            std::ostringstream line;
            // Default stream formatting drops trailing zeros, so a pitch of 1.0f reads "1" in the
            // expected lines.
            line << (r.kind == SilentBackend::Kind::Play ? "play " : "stop ") << r.clip << " "
                 << r.volume << " " << r.pitch << (r.loop ? " loop" : " once");
            out.push_back(line.str());
        }
        return out;
    }
    SilentBackend* recorder = nullptr;
};

}  // namespace nl::test
