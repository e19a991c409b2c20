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
