/*
 * Draws each drop value from the current engine's random generator; with no engine the draw falls
 * back to the lower bound, for example 0.5 for the default box size.
 */
#include "levels/pressure/BalanceWaveData.h"

#include "platform/core/Engine.h"

namespace nl {

namespace {
float draw(float a, float b) {
    Engine* engine = Engine::current();
    return engine ? engine->random().range(a, b) : a;
}
}  // namespace

float BalanceWaveData::DropDistance() const {
    return draw(dropDistanceMin, dropDistanceMax);
}

float BalanceWaveData::DropInterval() const {
    return draw(dropIntervalMin, dropIntervalMax);
}

float BalanceWaveData::DropSize() const {
    return draw(dropSizeMin, dropSizeMax);
}

}  // namespace nl
