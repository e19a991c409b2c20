/*
 * Shows the balance manager's progress as text. onFirstFrame subscribes to three manager events,
 * whose handlers switch the texts on and off, while onFrame reads the changing numbers from the
 * manager for whatever is switched on. The subscriptions are made with this canvas as owner, and
 * onDestroy removes them by that same owner.
 */
#include "levels/pressure/HealthyCycleCanvas.h"

#include <cmath>

#include "levels/pressure/HealthyCycleLevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Translatable.h"
#include "platform/ui/UIText.h"

namespace nl {

NL_COMPONENT(HealthyCycleCanvas);

namespace {
void show(const Ref<UIText>& text, bool on) {
    if (text) text->object().setActive(on);
}
bool shown(const Ref<UIText>& text) {
    return text && text->object().activeFlag();
}
}  // namespace

void HealthyCycleCanvas::describe(Describe<HealthyCycleCanvas>& d) {
    NL_FIELDS(d, PreText, WinCountDown, ObjectNum, WaveNum, waveCompleteText,
              waveCompletedDisplayTime, objectCounter);
}

void HealthyCycleCanvas::onFirstFrame() {
    manager_ = HealthyCycleLevelManager::Instance();
    HealthyCycleLevelManager* m = manager_.get();
    if (!m) {
        Log::warning("\"" + object().path() + "\" finds no balance level manager to count for.");
        return;
    }
    // The handlers capture a Ref and test it before calling, so an event that arrives after the
    // canvas is gone does nothing.
    Ref<HealthyCycleCanvas> self = this;
    // This text stands only until the countdown is shown; from then on onFrame overwrites it with
    // the seconds.
    if (UIText* t = WinCountDown.get()) t->text = PreText;
    show(waveCompleteText, false);
    m->onWaveCompleted.add(
        [self](int w, int n) {
            if (self) self->WaveCompleted(w, n);
        },
        this);
    show(WinCountDown, false);
    m->onHoldTimer.add(
        [self](bool timing) {
            if (self) self->HoldTimer(timing);
        },
        this);
    if (objectCounter) objectCounter->setActive(false);
    m->onWaveStarted.add(
        [self](int w, int n) {
            if (self) self->WaveStarted(w, n);
        },
        this);
    show(WaveNum, false);
}

void HealthyCycleCanvas::onDestroy() {
    if (HealthyCycleLevelManager* m = manager_.get()) {
        m->onWaveCompleted.removeOwner(this);
        m->onHoldTimer.removeOwner(this);
        m->onWaveStarted.removeOwner(this);
    }
}

void HealthyCycleCanvas::onFrame() {
    HealthyCycleLevelManager* m = manager_.get();
    if (!m) return;
    // Rounded to the nearest second, not up: 2.6 left reads 3, and the last 0.4 reads 0.
    if (shown(WinCountDown)) WinCountDown->text = std::to_string(std::lround(m->WinSeconds()));
    if (objectCounter && objectCounter->activeFlag() && ObjectNum) {
        int total = m->TotalCubes();
        // CubesLeft counts the boxes still missing, so the difference is what lies on the plank: 5
        // asked for and 2 missing reads 3/5.
        ObjectNum->text = std::to_string(total - m->CubesLeft()) + "/" + std::to_string(total);
    }
}

void HealthyCycleCanvas::WaveStarted(int wave, int total) {
    if (objectCounter) objectCounter->setActive(true);
    show(WaveNum, true);
    if (UIText* t = WaveNum.get())
        t->show(translatable("Wave: {0}/{1}"), {std::to_string(wave), std::to_string(total)});
}

// The manager fires this on every step of a hold, so the same value arrives many times; setting
// the text active again must stay harmless.
void HealthyCycleCanvas::HoldTimer(bool isTiming) {
    show(WinCountDown, isTiming);
}

// Fired before the manager starts the next wave, whose WaveStarted switches the counter back on.
// Only after the last wave does the counter stay hidden.
void HealthyCycleCanvas::WaveCompleted(int wave, int total) {
    if (UIText* t = waveCompleteText.get())
        t->show(translatable("Wave {0} of {1} Completed!"),
                {std::to_string(wave), std::to_string(total)});
    show(waveCompleteText, true);
    start(HideWaveCompleted());
    if (objectCounter) objectCounter->setActive(false);
}

// Runs beside the next wave, which does not wait for the message to go.
Routine HealthyCycleCanvas::HideWaveCompleted() {
    co_await seconds(waveCompletedDisplayTime);
    show(waveCompleteText, false);
}

}  // namespace nl
