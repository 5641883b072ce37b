#pragma once

// SDL's keyboard and text events as our input.  Pointer events need the
// window's place on the screen and are translated by the screen itself.

#include <SDL.h>

#include <optional>

#include "platform/backend/input.h"

namespace evap::platform {

// The key by its meaning in the current layout (SDL's key code, not the
// physical position), so Ctrl+C is C on any layout.  Keys we have no name for
// are kUnknown.
//
//     KeyFromSdl(SDLK_a) == Key::kA      KeyFromSdl(SDLK_KP_ENTER) == Key::kEnter
Key KeyFromSdl(SDL_Keycode code);

// Either Ctrl, either Shift, either Alt.
Modifiers ModifiersFromSdl(Uint16 state);

// SDL_KEYDOWN, SDL_KEYUP and SDL_TEXTINPUT.  A key we have no name for gives
// nothing: what it types arrives as text (a character typed through a
// remapped key or an input method comes only as text).  Repeats of a held key
// are presses again.  Any other event gives nothing.
std::optional<InputKind> TranslateKeyboard(const SDL_Event& event);

}  // namespace evap::platform
