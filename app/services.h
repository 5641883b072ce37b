#pragma once

// RuntimeServices: everything the program's own code may ask of the runtime.
//
// The program's routines (ProgramEntry, OnProgramStart, OnProgramEnd and the
// event handlers) take no arguments of their own: each gets this interface,
// which stands for the one runtime of the process, and reaches components
// only through it, by window id, ComponentId and property index.
//
//     void OnSomething(RuntimeServices& runtime) {
//       std::uint64_t value =
//           runtime.ReadProperty(0x52010001, 0x1601000D, kTextProperty, kWholeValue);
//       const char* text = TextOfValue(value);  // null: the empty text
//       ...
//       runtime.FreeValue(text);  // the caller owns what it read
//     }
//
// Texts are NUL-ended GBK.  A service that hands out a text or block gives a
// fresh one from the value heap, owned by the caller and released with
// FreeValue; null stands for the empty text.  A service that takes a text
// copies what it needs.  Failures are fatal: the runtime shows its error box
// and ends the process with status -1, so a service that returns has
// succeeded.  Every call belongs to the user-interface thread, except
// ExitProgram.

#include <cstddef>
#include <cstdint>
#include <span>

#include "app/tagged_value.h"

namespace evap::app {

class RuntimeServices;

// A handler, the start routine or the end routine.
using ProgramRoutine = void (*)(RuntimeServices& runtime);

// Where library commands get fresh blocks.
class ValueAllocator {
 public:
  virtual ~ValueAllocator() = default;
  // A fresh block of `bytes` bytes from the value heap, released with
  // FreeValue.  When it cannot be had the runtime reports "分配 N 字节内存失败!"
  // and ends the program.
  virtual void* AllocateValue(std::size_t bytes) = 0;
};

// A library command: the runtime zeroes `result` and calls the command with
// the arguments in order; the command fills in the result's payload and tag.
using LibraryCommand = void (*)(ValueAllocator& values, TaggedValue& result,
                                std::span<const TaggedValue> arguments);

// Property indexes common to every kind; kind properties start at 8.
inline constexpr std::uint32_t kLeftProperty = 0;
inline constexpr std::uint32_t kTopProperty = 1;
inline constexpr std::uint32_t kWidthProperty = 2;
inline constexpr std::uint32_t kHeightProperty = 3;
inline constexpr std::uint32_t kTagProperty = 4;
inline constexpr std::uint32_t kVisibleProperty = 5;
inline constexpr std::uint32_t kDisabledProperty = 6;
inline constexpr std::uint32_t kPointerProperty = 7;
inline constexpr std::uint32_t kFirstKindProperty = 8;
// Index 8 is the text of a window (its title), a label and an edit box.
inline constexpr std::uint32_t kTextProperty = 8;

// The part argument: -1 asks for the whole value.  For a font, 0 to 13 pick
// one member: 0 height, 1 width, 2 escapement, 3 orientation, 4 weight,
// 5 italic, 6 underline, 7 strike-out, 8 character set, 9 output precision,
// 10 clip precision, 11 quality, 12 pitch and family (numbers), 13 the face
// name (a text).
inline constexpr std::int32_t kWholeValue = -1;

// A text as a property value and back: the address in the 64-bit value.
inline std::uint64_t ValueOfText(const char* text) {
  return reinterpret_cast<std::uintptr_t>(text);
}
inline char* TextOfValue(std::uint64_t value) {
  return reinterpret_cast<char*>(static_cast<std::uintptr_t>(value));
}

class RuntimeServices : public ValueAllocator {
 public:
  // Start-up: the value heap, the program folder as current directory, the
  // message window, the component libraries, the form read and its
  // handlers resolved.  "载入窗口模板数据段出错!" when the form cannot be read.
  virtual void InitializeRuntime() = 0;
  // Builds the window from its stored design and shows it; a window that is
  // loaded already is brought forward instead.  "载入启动窗口失败" when there
  // is no such window or it cannot be built.
  virtual void LoadWindow(std::uint32_t window_id) = 0;
  // Runs the message loop until the last window has been closed; returns at
  // once when no window is loaded.
  virtual void RunMessageLoop() = 0;

  // A property of a component (component_id 0: the window itself) of a
  // loaded window.  Indexes 0-7 are common to every kind (left, top, width,
  // height, tag, visible, disabled, mouse pointer), 8 on the kind's own.
  // 32-bit numbers come in the low word, 64-bit ones in both, booleans as 0
  // or 1, a text as a fresh copy (null when empty), binary data as a fresh
  // byte array: a u32 length n, then n bytes.
  virtual std::uint64_t ReadProperty(std::uint32_t window_id, std::uint32_t component_id,
                                     std::uint32_t index, std::int32_t part) = 0;
  // Writes a property.  `value` holds a number as ReadProperty gives it, or
  // the address of a text (null: the empty text) or of a byte array.
  virtual void WriteProperty(std::uint32_t window_id, std::uint32_t component_id,
                             std::uint32_t index, std::int32_t part, std::uint64_t value) = 0;

  // Runs a library command with `arguments` and answers its result.
  virtual TaggedValue CallLibraryCommand(LibraryCommand command,
                                         std::span<const TaggedValue> arguments) = 0;
  // Gives a block back to the value heap; null and addresses inside the
  // constant pool do nothing.
  virtual void FreeValue(const void* block) = 0;

  // The routine run once at normal shutdown; a later call replaces it.
  virtual void RegisterEndRoutine(ProgramRoutine routine) = 0;

  // Called by a running handler: the event that runs it is answered with
  // `result` (the raising component sees the result flag 1 and the result),
  // e.g. 0 from a handler of a tab control's "page about to change" keeps
  // the page.  A later call in the same handler replaces the result; a
  // nested handler's result goes to its own event; outside a handler
  // nothing happens.
  virtual void DeliverEventResult(std::uint32_t result) = 0;
  // Shuts down and ends the process with `code` (-1 is seen as 255).  From
  // another thread the exit is handed to the user-interface thread.
  virtual void ExitProgram(int code) = 0;
};

}  // namespace evap::app
