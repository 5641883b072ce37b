/*
 * Checks TranslateKeyboard. It turns an SDL key or text event into KeyPressed, KeyReleased or
 * TextEntered, or into nothing. The events are built by hand from zeroed SDL_Events, with only the
 * fields the translator reads filled in.
 */
#include "platform/backend/sdl/input_translation.h"

#include <gtest/gtest.h>

#include <cstring>

namespace evap::platform {
namespace {

// Only the type, key code, modifier mask and repeat flag are set; every other field stays zero.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = code;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat;
  return event;
}

SDL_Event TextEvent(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // Copying at most one byte less than the buffer holds, into a zeroed event, always leaves the
  // text terminated.
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

TEST(TranslateKeyboardTest, KeysCarryTheirMeaningAndModifiers) {
  struct Case {
    SDL_Event event;
    std::optional<InputKind> expected;
    const char* why;
  };
  // Left and right modifiers map to one flag, Num Lock is dropped, and a repeat is an ordinary
  // press. A key code without a Key name yields nothing.
  const Case cases[] = {
      {KeyEvent(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL), KeyPressed{Key::kC, kWithCtrl}, "Ctrl+C"},
      {KeyEvent(SDL_KEYUP, SDLK_TAB, KMOD_RSHIFT), KeyReleased{Key::kTab, kWithShift},
       "right Shift counts as Shift"},
      {KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_RALT | KMOD_NUM), KeyPressed{Key::kEscape, kWithAlt},
       "Num Lock is no modifier"},
      {KeyEvent(SDL_KEYDOWN, SDLK_z), KeyPressed{Key::kZ, kNoModifiers}, "last letter"},
      {KeyEvent(SDL_KEYDOWN, SDLK_9), KeyPressed{Key::k9, kNoModifiers}, "last digit"},
      {KeyEvent(SDL_KEYDOWN, SDLK_F12), KeyPressed{Key::kF12, kNoModifiers}, "last function key"},
      {KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER), KeyPressed{Key::kEnter, kNoModifiers},
       "the keypad's Enter is Enter"},
      {KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT), KeyPressed{Key::kShift, kWithShift},
       "a modifier key itself"},
      {KeyEvent(SDL_KEYDOWN, SDLK_DELETE, KMOD_NONE, 1), KeyPressed{Key::kDelete, kNoModifiers},
       "a held key repeats as presses"},
      {KeyEvent(SDL_KEYDOWN, SDLK_F13), std::nullopt, "a key we have no name for"},
      {KeyEvent(SDL_KEYDOWN, SDLK_UNKNOWN), std::nullopt, "a remapped key: its text comes alone"},
      {TextEvent("a"), TextEntered{"a"}, "ASCII"},
      {TextEvent("\xE4\xB8\xAD\xE6\x96\x87"), TextEntered{"\xE4\xB8\xAD\xE6\x96\x87"},
       "Chinese from an input method"},
      {TextEvent("\xEF\xBC\x95\xEF\xBC\x90"), TextEntered{"\xEF\xBC\x95\xEF\xBC\x90"},
       "full-width digits"},
      {TextEvent(""), std::nullopt, "an empty commit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(TranslateKeyboard(c.event), c.expected);
  }
}

TEST(TranslateKeyboardTest, TextFillingTheWholeEventIsKept) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // Every byte but the final terminator is filled, which is the longest text one event can carry,
  // to show none of it is cut.
  std::memset(event.text.text, 'x', sizeof event.text.text - 1);
  EXPECT_EQ(TranslateKeyboard(event),
            InputKind{TextEntered{std::string(sizeof event.text.text - 1, 'x')}});
}

TEST(TranslateKeyboardTest, OtherEventsAreNotKeyboardInput) {
  // Mouse events yield nothing.
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  EXPECT_EQ(TranslateKeyboard(event), std::nullopt);
}

}  // namespace
}  // namespace evap::platform
