#pragma once

// The coroutine support library under its standard names. Some standard libraries (the one of the browser
// build's compiler among them) still ship it only as <experimental/coroutine>; its types are brought into
// std so the tasks library is written once against the standard names.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

namespace std
{
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
