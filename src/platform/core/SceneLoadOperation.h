#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace nl {

// A scene load in the background: the file is read on one frame and the scene built when activation
// is allowed, at the end of a frame. Progress stops at 0.9 until then, and is 1 when done. Any
// later load request cancels it: it is then done, failed and cancelled, and builds nothing.
class SceneLoadOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowBuild = true;
    const std::string& sceneName() const { return name_; }
    bool failed() const { return failed_; }
    bool cancelled() const { return cancelled_; }

private:
    friend class Engine;
    std::string name_;
    nlohmann::json document_;
    int stage_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool cancelled_ = false;
};

}  // namespace nl
