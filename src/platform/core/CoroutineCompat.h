#pragma once
// Emscripten's library still ships coroutines under std::experimental; this is the one place that
// knows.
#if __has_include(<coroutine>)
#include <coroutine>
namespace nl::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace nl::co
#else
#include <experimental/coroutine>
namespace nl::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace nl::co
#endif

// Symmetric transfer (an awaiter that returns the next routine to run) relies on tail calls,
// which WebAssembly only has with -mtail-call, and which older phone browsers lack. Without them
// the next routine is resumed by an ordinary call instead (see Routine.h).
#if defined(__EMSCRIPTEN__) && !defined(__wasm_tail_call__)
#define NL_CO_NO_SYMMETRIC_TRANSFER 1
#endif
