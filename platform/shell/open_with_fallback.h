#pragma once

// Opening a web address or a "mailto:" address as the link line does, with
// the desktop's opener first and the default web browser after it:
//
//     OpenWithFallback(shell, "http://shop.example/")
//         xdg-open http://shop.example/            opened: success
//         otherwise the text/html handler, e.g.  firefox-esr http://shop.example/
//
// It may take seconds: call it from a worker, never from the thread that
// runs the windows.

#include <string_view>

#include "base/result.h"
#include "platform/shell/shell.h"

namespace evap::platform {

// The MIME type whose default handler is the fallback.
inline constexpr std::string_view kWebPageType = "text/html";

// Succeeds when the opener or the fallback handler took `target` (UTF-8).
// An empty target, or one starting with "-" that a program would take for
// an option, is refused before anything runs.
[[nodiscard]] Status OpenWithFallback(Shell& shell, std::string_view target);

}  // namespace evap::platform
