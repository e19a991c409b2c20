#include "platform/web/WebApp.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>

#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Translatable.h"
#include "platform/ui/UISystem.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebJs.h"
#include "platform/web/WebStorage.h"

namespace nl {

WebApp::WebApp(AppOptions options) : options_(std::move(options)) {
    options_.dataDir = WebStorage::kFolder;
    WebStorage::mount();
    // This hook is shared and would outlive the app, so the destructor clears it.
    SaveFile::onReplaced() = [](const std::string&) { WebStorage::sync(); };
    WebDevice::install();
}

WebApp::~WebApp() {
    Device::backend().controls = nullptr;
    input_.reset();
    engine_.reset();
    SaveFile::onReplaced() = nullptr;
}

bool WebApp::startStep() {
    switch (stage_) {
        case Stage::Canvas:
            HeadlessRunner::prepare(options_);
            begun_ = emscripten_get_now();
            if (!canvas_.open()) return false;
            stage_ = Stage::Engine;
            break;
        case Stage::Engine:
            makeEngine();
            stage_ = Stage::Sound;
            break;
        case Stage::Sound:
            // The browser's audio context takes a while to make; until the first tap it is
            // silent, and that tap lets it play.
            engine_->system<AudioSystem>()->backend();
            nl_js_limit_sound();
            stage_ = Stage::Pages;
            break;
        case Stage::Pages:
            // A page a step: one is up to 16 MiB of pixels, whose upload is the longest step.
            if (!pages_.empty()) {
                GraphicsDevice::get().atlasTexture(pages_.back()).glName();
                pages_.pop_back();
            }
            if (pages_.empty()) stage_ = Stage::Scene;
            break;
        case Stage::Scene:
            if (!loadFirstScene()) return false;
            stage_ = Stage::Running;
            last_ = emscripten_get_now();
            break;
        case Stage::Running:
            break;
    }
    nl_js_start_progress(static_cast<int>(stage_), static_cast<int>(Stage::Running));
    return true;
}

void WebApp::makeEngine() {
    engine_ = std::make_unique<Engine>();
    engine_->system<AudioSystem>()->setSlicedSynthesis(true);  // a long frame freezes the page
    input_ = std::make_unique<WebInput>(*engine_->system<Input>(), canvas_);
    input_->onFirstGesture(&WebDevice::firstGesture);
    input_->setControlTest(
        [ui = engine_->system<UISystem>()](Vec2 at) { return ui && ui->controlAt(at); });
    phone_ = nl_js_is_phone() != 0;
    Device::backend().controls = [this, input = input_.get()] {
        if (!phone_) return Device::Controls::Desktop;
        return input->touchSteers() ? Device::Controls::PhoneTouch : Device::Controls::PhoneTilt;
    };
    scene_ = options_.scene.empty() ? engine_->sceneNameAt(0) : options_.scene;
    pages_ = {0};
    if (const std::vector<int>* pages = SpriteAtlas::shared().pagesOf(scene_))
        for (int page : *pages)
            if (page != 0) pages_.push_back(page);
}

bool WebApp::loadFirstScene() {
    // A load that returns false still counts as success when the engine is already in the wanted
    // scene.
    if (scene_.empty() || (!engine_->loadSceneNow(scene_) && engine_->sceneName() != scene_)) {
        Log::error("There is no scene to start.");
        return false;
    }
    char line[160];
    std::snprintf(line, sizeof line, "Playing \"%s\" in the browser (started in %.0f ms).",
                  scene_.c_str(), emscripten_get_now() - begun_);
    Log::info(line);
    return true;
}

void WebApp::frame() {
    if (failed_ || !storageLoaded_) return;  // the page's loading bar stays up meanwhile
    if (stage_ != Stage::Running)
        startSteps();
    else
        runningFrame();
}

// Short steps share a frame and a long one has a frame to itself: waiting a frame after each of a
// dozen steps would add a fifth of a second, and the page is never held much longer than its
// longest step.
void WebApp::startSteps() {
    constexpr double kStepsMsPerFrame = 8;
    double frameBegun = emscripten_get_now();
    for (double at = frameBegun;
         !failed_ && stage_ != Stage::Running && at - frameBegun < kStepsMsPerFrame;) {
        failed_ = !startStep();
        double done = emscripten_get_now();
        longestStartStep_ = std::max(longestStartStep_, done - at);
        at = done;
    }
}

void WebApp::runningFrame() {
    double now = emscripten_get_now();
    auto dt = static_cast<float>(std::clamp((now - last_) / 1000.0, 0.0, 0.1));
    last_ = now;
    if (nl_js_layout_changed()) {
        phone_ = nl_js_is_phone() != 0;
        canvas_.fit();
        holdUnderCard();
    }
    Device& device = *engine_->system<Device>();
    input_->choose(device.touchSteering());
    input_->frame(dt);
    // The page's own part and the engine's apart: the engine's is what the native build is
    // held to.
    double fitted = emscripten_get_now();
    engine_->runFrame(dt);
    tellTouchSteering(device);
    gameSeconds_ += dt;
    double stepped = emscripten_get_now();
    auto* renderer = engine_->system<RenderSystem>();
    if (renderer->sceneUnstarted()) return;
    renderer->renderFrame();
    measure(fitted - now, stepped - fitted, emscripten_get_now() - stepped);
    if (!shown_) {
        shown_ = true;
        nl_js_first_frame();
    }
}

// Sound stops at once; the game opens its pause panel and waits for the player when they are
// back. The sound comes back with their next tap, the one gesture a browser lets it resume on.
//
// Under the turn-your-phone card the game is held, not paused: for the moment of the news it is
// let go, so that it pauses as under any hidden page, and the card then holds the paused game,
// which stays paused once the phone is turned.
void WebApp::hiddenChanged(bool hidden) {
    nl_js_sound_away(hidden ? 1 : 0);
    if (!engine_ || stage_ != Stage::Running) return;
    Time& time = engine_->time();
    if (held_) time.setTimeScale(heldTimeScale_);
    engine_->hiddenChanged.fire(hidden);
    if (!held_) return;
    heldTimeScale_ = time.timeScale();
    time.setTimeScale(0);
}

// The game is a landscape game: a phone held upright sees a card asking it to be turned, and the
// game waits under it, still, silent and fitted anew, until it is.
void WebApp::holdUnderCard() {
    const Translations& words = engine_->system<UISystem>()->translations();
    if (words.revision() != cardWords_) {
        cardWords_ = words.revision();
        nl_js_card_words(words.translate(translatable("Turn your phone")).c_str(),
                         words
                             .translate(translatable("The dreams are wide: hold your phone "
                                                     "sideways and the dreamwalker flies on."))
                             .c_str());
    }
    bool card = nl_js_turn_card() != 0;
    if (card == held_) return;
    held_ = card;
    Time& time = engine_->time();
    if (card) {
        heldTimeScale_ = time.timeScale();
        time.setTimeScale(0);
    } else {
        time.setTimeScale(heldTimeScale_);
    }
    nl_js_sound_held(card ? 1 : 0);
}

// Said once, ever, when the device turns to touch (a player who chose it knows): the game keeps
// that it was said with its settings, read in its first frame.
void WebApp::tellTouchSteering(Device& device) {
    if (!input_->touchSteers() || device.touchSteeringTold()) return;
    if (device.touchSteering() == Device::TouchSteering::On) return;
    device.setTouchSteeringTold(true);
    const Translations& words = engine_->system<UISystem>()->translations();
    nl_js_tell_touch_steering(
        words
            .translate(translatable("No tilt here: hold a thumb on the screen "
                                    "and drag it the way you want to go."))
            .c_str());
}

void WebApp::motion(Vec3 accelerationIncludingGravity) {
    if (input_) input_->deviceMotion(accelerationIncludingGravity);
}

void WebApp::motionRefused() {
    if (input_) input_->steerByTouch("the motion sensor was refused");
}

void WebApp::measure(double pageMs, double stepMs, double drawMs) {
    pageTotal_ += pageMs;
    stepTotal_ += stepMs;
    drawTotal_ += drawMs;
    longestFrame_ = std::max(longestFrame_, pageMs + stepMs + drawMs);
    recent_[static_cast<std::size_t>(drawnFrames_) % recent_.size()] =
        static_cast<float>(stepMs + drawMs);
    ++drawnFrames_;
}

const std::string& WebApp::recentFrames() {
    long size = static_cast<long>(recent_.size());
    debug_ = "[";
    for (long i = std::max(0L, drawnFrames_ - size); i < drawnFrames_; ++i) {
        char ms[32];
        std::snprintf(ms, sizeof ms, "%s%.4f", debug_.size() > 1 ? "," : "",
                      recent_[static_cast<std::size_t>(i % size)]);
        debug_ += ms;
    }
    debug_ += "]";
    return debug_;
}

const std::string& WebApp::debugState() {
    char buf[512];
    std::string scene = engine_ ? engine_->sceneName() : "";
    SceneObject* player = engine_ ? engine_->findWithTag("Player") : nullptr;
    Vec3 p = player ? player->transform().position() : Vec3{};
    Vec3 r = input_ ? input_->reading() : Vec3{0, 0, -1};
    std::snprintf(
        buf, sizeof buf,
        "{\"scene\":\"%s\",\"frames\":%llu,\"player\":%s,\"x\":%.4f,\"y\":%.4f,"
        "\"tilt\":[%.4f,%.4f,%.4f],\"motion\":%s,\"touchSteers\":%s,\"drawn\":%ld,\"stepMsTotal\":%"
        ".3f,"
        "\"drawMsTotal\":%.3f,\"pageMsTotal\":%.3f,\"seconds\":%.3f,\"longestStartStepMs\":%.3f,"
        "\"longestFrameMs\":%.3f,"
        "\"width\":%d,\"height\":%d}",
        scene.c_str(), static_cast<unsigned long long>(engine_ ? engine_->frameCount() : 0),
        player ? "true" : "false", p.x, p.y, r.x, r.y, r.z,
        input_ && input_->motion() ? "true" : "false",
        input_ && input_->touchSteers() ? "true" : "false", drawnFrames_, stepTotal_, drawTotal_,
        pageTotal_, gameSeconds_, longestStartStep_, longestFrame_, Screen::width(),
        Screen::height());
    debug_ = buf;
    debug_.pop_back();
    if (engine_)
        debug_ +=
            ",\"language\":\"" + engine_->system<UISystem>()->translations().language() + "\"";
    debug_ += viewState(player);
    return debug_;
}

// What the main camera shows at the player's depth, in world units, and where on it the player
// is (0 to 1 across the screen): a phone turned mid-scene must show what a fresh load shows.
std::string WebApp::viewState(SceneObject* player) const {
    std::string held =
        ",\"timeScale\":" + std::to_string(engine_ ? engine_->time().timeScale() : 1.0f);
    held +=
        engine_ && engine_->find("PausePanel") ? ",\"pausePanel\":true" : ",\"pausePanel\":false";
    held += held_ ? ",\"turnCard\":true" : ",\"turnCard\":false";
    Screen::SafeInsets in = Screen::safeInsets();
    char safe[96];
    std::snprintf(safe, sizeof safe, ",\"safe\":[%.1f,%.1f,%.1f,%.1f]", in.left, in.bottom,
                  in.right, in.top);
    held += safe;
    Camera* camera = Camera::main();
    if (!camera || !player) return held + "}";
    Vec3 p = player->transform().position();
    float depth = p.z - camera->transform().position().z;
    Vec3 low = camera->viewportToWorld({0, 0, depth});
    Vec3 high = camera->viewportToWorld({1, 1, depth});
    Vec3 at = camera->worldToViewport(p);
    char buf[160];
    std::snprintf(buf, sizeof buf, ",\"view\":[%.4f,%.4f],\"onScreen\":[%.4f,%.4f]}",
                  high.x - low.x, high.y - low.y, at.x, at.y);
    return held + buf;
}

const std::string& WebApp::debugComponent(const std::string& type, const std::string& op) {
    debug_ = "null";
    if (!engine_) return debug_;
    for (SceneObject* o : engine_->liveObjects())
        for (const auto& c : o->components()) {
            const TypeInfo* info = c->typeInfo();
            if (!info || info->name != type) continue;
            if (const OpInfo* named = op.empty() ? nullptr : info->op(op)) named->call(c.get(), {});
            nlohmann::json fields = nlohmann::json::object();
            for (const FieldInfo& f : info->fields)
                fields[f.name] = f.dump(c.get());
            debug_ = fields.dump();
            return debug_;
        }
    return debug_;
}

}  // namespace nl
