/*
 * Hands a behaviour's routines and delayed calls to the engine with the behaviour as their owner,
 * so that one owner's work can be stopped or queried together. Named operations are found through
 * the type's registered description.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace nl {

std::uint32_t Behaviour::start(Routine routine) {
    // A refused start returns 0 in place of a routine id.
    if (!object().activeInScene()) {
        Log::warning("A routine cannot start on the inactive object \"" + object().path() + "\".");
        return 0;
    }
    return engine().routines().start(std::move(routine), this);
}

void Behaviour::stop(std::uint32_t routineId) {
    engine().routines().stop(routineId);
}
void Behaviour::stopAllRoutines() {
    engine().routines().stopAll(this);
}

void Behaviour::callLater(float seconds, std::function<void()> fn, std::string key) {
    engine().callLater(*this, seconds, std::move(fn), std::move(key));
}

void Behaviour::callOperationLater(const std::string& operation, float seconds, OpArg arg) {
    // The operation's name doubles as the key, so cancelCalls(operation) finds this call. The name
    // is looked up when the delay ends, so an unknown one warns only then.
    callLater(
        seconds, [this, operation, arg] { callOperation(operation, arg); }, operation);
}

void Behaviour::cancelCalls(const std::string& operationOrKey) {
    engine().cancelCalls(*this, operationOrKey);
}
void Behaviour::cancelAllCalls() {
    engine().cancelCalls(*this, {});
}
bool Behaviour::hasCalls(const std::string& operationOrKey) const {
    return engine().hasCalls(*this, operationOrKey);
}

bool Behaviour::callOperation(const std::string& operation, const OpArg& arg) {
    const OpInfo* op = typeInfo() ? typeInfo()->op(operation) : nullptr;
    if (!op) {
        Log::warning("\"" + object().path() + "\" has no operation \"" + operation + "\".");
        return false;
    }
    // Describe::self() turns the void pointer back into a Component first, so it must be a
    // Component pointer that is passed.
    op->call(static_cast<Component*>(this), arg);
    return true;
}

}  // namespace nl
