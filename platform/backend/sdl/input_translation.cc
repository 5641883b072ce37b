/*
 * Turns SDL keyboard and text events into our input kinds. KeyFromSdl maps letter, digit and
 * function-key codes by their offset from the first code of each run, and looks every other code
 * up in a small table. TranslateKeyboard combines that key with ModifiersFromSdl for key presses
 * and releases, and copies the typed bytes of text events.
 */
#include "platform/backend/sdl/input_translation.h"

#include <cstring>
#include <string>

namespace evap::platform {
namespace {

// One SDL key code and the key it stands for; several codes may share a key, such as both Enter
// keys or left and right Shift.
struct NamedKey {
  SDL_Keycode code;
  Key key;
};

// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {SDLK_BACKSPACE, Key::kBackspace}, {SDLK_TAB, Key::kTab},
    {SDLK_RETURN, Key::kEnter},        {SDLK_KP_ENTER, Key::kEnter},
    {SDLK_ESCAPE, Key::kEscape},       {SDLK_SPACE, Key::kSpace},
    {SDLK_PAGEUP, Key::kPageUp},       {SDLK_PAGEDOWN, Key::kPageDown},
    {SDLK_END, Key::kEnd},             {SDLK_HOME, Key::kHome},
    {SDLK_LEFT, Key::kLeft},           {SDLK_UP, Key::kUp},
    {SDLK_RIGHT, Key::kRight},         {SDLK_DOWN, Key::kDown},
    {SDLK_INSERT, Key::kInsert},       {SDLK_DELETE, Key::kDelete},
    {SDLK_LSHIFT, Key::kShift},        {SDLK_RSHIFT, Key::kShift},
    {SDLK_LCTRL, Key::kControl},       {SDLK_RCTRL, Key::kControl},
    {SDLK_LALT, Key::kAlt},            {SDLK_RALT, Key::kAlt},
};
// clang-format on

Key Offset(Key first, int by) {
  // Counts on each run of our keys (kA..kZ, k0..k9, kF1..kF12) being consecutive, as SDL's codes
  // are: Offset(Key::kA, 2) is kC.
  return static_cast<Key>(static_cast<int>(first) + by);
}

}  // namespace

Key KeyFromSdl(SDL_Keycode code) {
  // SDL's letter codes are the lowercase ASCII letters, so SDLK_c - SDLK_a is 2, which gives kC.
  if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::kA, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::k0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::kF1, code - SDLK_F1);
  // A linear search of the short table; codes outside it fall through to kUnknown.
  for (const NamedKey& named : kNamedKeys) {
    if (named.code == code) return named.key;
  }
  return Key::kUnknown;
}

Modifiers ModifiersFromSdl(Uint16 state) {
  return Modifiers{.ctrl = (state & KMOD_CTRL) != 0,
                   .shift = (state & KMOD_SHIFT) != 0,
                   .alt = (state & KMOD_ALT) != 0};
}

std::optional<InputKind> TranslateKeyboard(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const Key key = KeyFromSdl(event.key.keysym.sym);
      // No key event for an unnamed key; what it types still comes as SDL_TEXTINPUT.
      if (key == Key::kUnknown) return std::nullopt;
      const Modifiers modifiers = ModifiersFromSdl(event.key.keysym.mod);
      if (event.type == SDL_KEYDOWN) return KeyPressed{key, modifiers};
      return KeyReleased{key, modifiers};
    }
    case SDL_TEXTINPUT: {
      // The text is a fixed char array; strnlen stops at its size even without a terminating zero,
      // and empty text gives nothing.
      std::string text(event.text.text, strnlen(event.text.text, sizeof event.text.text));
      if (text.empty()) return std::nullopt;
      return TextEntered{std::move(text)};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace evap::platform
