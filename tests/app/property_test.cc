// ReadProperty and WriteProperty: fresh copies and null texts, the
// conversions by property type, the common properties from the live control
// or the record, re-creation, and the failures.
#include <gtest/gtest.h>

#include <cstring>

#include "app/constant_pool.h"
#include "app/services.h"
#include "resources/main_window_ids.h"
#include "tests/app/runtime_harness.h"

namespace evap::app::testing {
namespace {

using namespace evap::resources;

// A harness that loads the main window as soon as it is built, so each test here starts against a
// live window. The helpers below only ever address the main window.
struct LoadedHarness : RuntimeHarness {
  explicit LoadedHarness(HarnessOptions harness_options = {})
      : RuntimeHarness(std::move(harness_options)) {
    Start();
  }
  // part defaults to kWholeValue, which means the whole property rather than one member of it.
  std::uint64_t Read(std::uint32_t id, std::uint32_t index, std::int32_t part = kWholeValue) {
    return runtime.ReadProperty(kMainWindowId, id, index, part);
  }
  void Write(std::uint32_t id, std::uint32_t index, std::uint64_t value,
             std::int32_t part = kWholeValue) {
    runtime.WriteProperty(kMainWindowId, id, index, part, value);
  }
  // Copies the runtime's text and then frees its block, which keeps the heap counts balanced. A
  // null value becomes "(null)" so that a null text can be told apart from an empty one.
  std::string ReadText(std::uint32_t id, std::uint32_t index) {
    char* text = TextOfValue(Read(id, index));
    std::string copy = text != nullptr ? text : "(null)";
    runtime.FreeValue(text);
    return copy;
  }
};

// The bytes of a byte array the runtime handed out: u32 length, then bytes.
std::vector<std::uint8_t> ArrayBytes(std::uint64_t value) {
  // The value carries a pointer to a native-order u32 length followed by that many bytes. The
  // length is taken with memcpy, so the pointer needs no u32 alignment. For example, length 4
  // followed by 42 4D 00 07 returns those four bytes.
  const auto* array = reinterpret_cast<const std::uint8_t*>(TextOfValue(value));
  std::uint32_t length = 0;
  std::memcpy(&length, array, 4);
  return {array + 4, array + 4 + length};
}

// Builds the same layout that ArrayBytes reads. For example, {0x42,0x4D,0,7} becomes eight bytes
// whose first four hold the length 4 in native byte order.
std::vector<std::uint8_t> MakeArray(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> array(4 + bytes.size());
  const auto length = static_cast<std::uint32_t>(bytes.size());
  std::memcpy(array.data(), &length, 4);
  std::copy(bytes.begin(), bytes.end(), array.begin() + 4);
  return array;
}

TEST(PropertyTest, ATextIsReadAsAFreshCopyAndAnEmptyOneAsNull) {
  LoadedHarness h;
  // An empty edit box reads as a null value and costs no allocation at all.
  EXPECT_EQ(h.Read(kOxygenEditBoxId, kTextProperty), 0u);
  EXPECT_EQ(h.runtime.Heap().GetCounts().allocations, 0u);

  h.world.Get(kOxygenEditBoxId).SetText("12.5");
  // Each read allocates its own block. Two reads make two allocations, and freeing both leaves no
  // live block.
  char* first = TextOfValue(h.Read(kOxygenEditBoxId, kTextProperty));
  char* second = TextOfValue(h.Read(kOxygenEditBoxId, kTextProperty));
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, "12.5");
  EXPECT_NE(first, second) << "every read is a copy of its own";
  h.runtime.FreeValue(first);
  h.runtime.FreeValue(second);
  EXPECT_EQ(h.runtime.Heap().GetCounts().allocations, 2u);
  EXPECT_EQ(h.runtime.Heap().LiveBlocks(), 0u);
}

TEST(PropertyTest, AWrittenTextIsCopiedAndNullOrThePoolsTextIsTheEmptyText) {
  LoadedHarness h;
  FakeComponent& box = h.world.Get(kResultEditBoxId);
  // A writable buffer is used so that changing it after the write shows the box kept its own copy.
  char text[] = "571.35";
  h.Write(kResultEditBoxId, kTextProperty, ValueOfText(text));
  text[0] = '9';
  EXPECT_EQ(box.Text(), "571.35");
  // A null value and the pool's empty text both write "". The allocation count stays 0, so writes
  // never use the value heap.
  h.Write(kResultEditBoxId, kTextProperty, ValueOfText(nullptr));
  EXPECT_EQ(box.Text(), "");
  box.SetText("x");
  h.Write(kResultEditBoxId, kTextProperty, ValueOfText(PoolEmptyText()));
  EXPECT_EQ(box.Text(), "");
  // Each of the three writes raised exactly one change event, and each event's result was 0.
  EXPECT_EQ(box.change_event_results, (std::vector<int>{0, 0, 0})) << "one change event a write";
  EXPECT_EQ(h.runtime.Heap().GetCounts().allocations, 0u);
}

TEST(PropertyTest, KindPropertiesAreConvertedByTheirType) {
  LoadedHarness h;
  constexpr std::uint32_t kLabel = kTitleLabelId;
  struct Row {
    std::uint32_t index;
    std::uint64_t written;
    std::uint64_t read;
    const char* why;
  };
  // Worked cases. For index 9, writing 0xFFFFFFFFFFFFFFFB keeps only the low word, so the read
  // gives 0x00000000FFFFFFFB. For index 11, writing 2 reads as 1, while 0x100000000 has a zero low
  // word and reads as 0.
  const Row rows[] = {
      {9, 0xFFFFFFFFFFFFFFFBu, 0x00000000FFFFFFFBu, "32-bit numbers in the low word only"},
      {10, 0x8000000000000001u, 0x8000000000000001u, "64-bit numbers in both words"},
      {11, 2, 1, "booleans read as 0 or 1; any other value written is true"},
      {11, 0x100000000u, 0, "a boolean's high word is not part of it"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    h.Write(kLabel, row.index, row.written);
    EXPECT_EQ(h.Read(kLabel, row.index), row.read);
  }

  // Index 12 takes a pointer to a length-prefixed array. Each read hands out a fresh array that
  // the caller must free. Writing 0 stores no bytes, yet the read still returns an array, of
  // length 0, that needs freeing.
  const std::vector<std::uint8_t> picture = {0x42, 0x4D, 0, 7};
  const std::vector<std::uint8_t> array = MakeArray(picture);
  h.Write(kLabel, 12, reinterpret_cast<std::uintptr_t>(array.data()));
  const std::uint64_t read = h.Read(kLabel, 12);
  EXPECT_EQ(ArrayBytes(read), picture) << "binary data as a fresh byte array";
  h.runtime.FreeValue(TextOfValue(read));
  h.Write(kLabel, 12, 0);
  const std::uint64_t none = h.Read(kLabel, 12);
  EXPECT_TRUE(ArrayBytes(none).empty()) << "null writes no bytes, read as an empty array";
  h.runtime.FreeValue(TextOfValue(none));
  // No live block is left, so the two freed arrays were the only blocks this test allocated.
  EXPECT_EQ(h.runtime.Heap().LiveBlocks(), 0u);
}

TEST(PropertyTest, AFontIsReadAndWrittenWholeOrByPart) {
  LoadedHarness h;
  constexpr std::uint32_t kLabel = kTitleLabelId;
  // Index 13 holds the font as one encoded block. Parts address its members: part 0 reads the
  // height, part 4 writes the weight, part 8 reads the char set and part 13 reads or writes the
  // face.
  constexpr std::uint32_t kFont = 13;
  ui::FontBlock font;
  font.height = -16;
  font.weight = 400;
  font.char_set = 134;
  font.SetFace("\xCB\xCE\xCC\xE5");  // 宋体
  // The encoded block travels as a length-prefixed byte array, the same way binary data does.
  const auto block = font.Encode();
  const std::vector<std::uint8_t> array = MakeArray({block.begin(), block.end()});
  h.Write(kLabel, kFont, reinterpret_cast<std::uintptr_t>(array.data()));

  // The height comes back in the low word. Casting it to i32 recovers -16.
  EXPECT_EQ(static_cast<std::int32_t>(h.Read(kLabel, kFont, 0)), -16);
  EXPECT_EQ(h.Read(kLabel, kFont, 8), 134u);
  char* face = TextOfValue(h.Read(kLabel, kFont, 13));
  EXPECT_STREQ(face, "\xCB\xCE\xCC\xE5");
  h.runtime.FreeValue(face);

  // Only the weight and the face are changed through parts. The expected block applies the same
  // two changes to the local font, so a match shows every other member kept its value.
  h.Write(kLabel, kFont, 700, 4);
  h.Write(kLabel, kFont, ValueOfText("\xBF\xAC\xCC\xE5_GB2312"), 13);  // 楷体_GB2312
  font.weight = 700;
  font.SetFace("\xBF\xAC\xCC\xE5_GB2312");
  const std::uint64_t whole = h.Read(kLabel, kFont);
  const auto expected = font.Encode();
  EXPECT_EQ(ArrayBytes(whole), std::vector<std::uint8_t>(expected.begin(), expected.end()))
      << "a part changes that member only";
  h.runtime.FreeValue(TextOfValue(whole));

  // A block of 59 bytes is written. Because it is not 60 bytes long, it reads back as an empty
  // array.
  const std::vector<std::uint8_t> short_block = MakeArray(std::vector<std::uint8_t>(59, 1));
  h.Write(kLabel, kFont, reinterpret_cast<std::uintptr_t>(short_block.data()));
  const std::uint64_t fallback = h.Read(kLabel, kFont);
  EXPECT_TRUE(ArrayBytes(fallback).empty()) << "not 60 bytes: the default font";
  h.runtime.FreeValue(TextOfValue(fallback));
}

TEST(PropertyTest, CommonPropertiesComeFromTheLiveControlElseFromTheRecord) {
  LoadedHarness h;
  // The rectangle and the disabled state are set on the window system directly, not through the
  // runtime. The reads below must therefore come from the live control.
  const platform::WindowId box = h.world.Get(kT10EditBoxId).Control();
  h.windows.SetWindowRect(box, platform::Rect::Sized(5, 6, 70, 20));
  h.windows.Enable(box, platform::Enablement::kDisabled);
  // Casting to i32 lets the left of -3 written later read back as -3.
  const auto number = [&](std::uint32_t index) {
    return static_cast<std::int32_t>(h.Read(kT10EditBoxId, index));
  };
  EXPECT_EQ(number(kLeftProperty), 5);
  EXPECT_EQ(number(kTopProperty), 6);
  EXPECT_EQ(number(kWidthProperty), 70);
  EXPECT_EQ(number(kHeightProperty), 20);
  EXPECT_EQ(number(kVisibleProperty), 1);
  EXPECT_EQ(number(kDisabledProperty), 1);
  // An empty tag reads as null. The pointer property reads as a four-byte array of zeros.
  EXPECT_EQ(h.Read(kT10EditBoxId, kTagProperty), 0u) << "an empty tag is null";
  EXPECT_EQ(ArrayBytes(h.Read(kT10EditBoxId, kPointerProperty)),
            (std::vector<std::uint8_t>{0, 0, 0, 0}))
      << "the default pointer's data";

  // The -3 passes through u32, so it sits in the value's low word. It reaches the control's
  // rectangle, which is checked at the next step.
  h.Write(kT10EditBoxId, kLeftProperty, static_cast<std::uint32_t>(-3));
  h.Write(kT10EditBoxId, kVisibleProperty, 0);
  h.Write(kT10EditBoxId, kTagProperty, ValueOfText("tagged"));
  EXPECT_EQ(h.windows.WindowRect(box), platform::Rect::Sized(-3, 6, 70, 20));
  EXPECT_FALSE(h.windows.IsVisible(box));
  EXPECT_EQ(h.ReadText(kT10EditBoxId, kTagProperty), "tagged");

  // Without its control the component answers from its record, which holds
  // what was written and otherwise the stored design.
  h.windows.Destroy(box);
  // The record answers with what was written: a left of -3 and visible 0. Top and width come from
  // the stored design, 71 and 78, not the control's 6 and 70. Disabled reads 0 because it was only
  // ever set on the control.
  EXPECT_EQ(number(kLeftProperty), -3);
  EXPECT_EQ(number(kTopProperty), 71);
  EXPECT_EQ(number(kWidthProperty), 78);
  EXPECT_EQ(number(kVisibleProperty), 0);
  EXPECT_EQ(number(kDisabledProperty), 0);
  // Neither live reads nor record reads show any error.
  EXPECT_TRUE(h.error_box.shown.empty());
}

TEST(PropertyTest, AWriteTheKindCannotShowRecreatesTheControlWithEventsDropped) {
  // Event 0 of the result box is bound to handler 0, and that handler fails the test if it runs.
  // The write must therefore record its change event (result 0) without dispatching it while the
  // control is re-created.
  HarnessOptions options;
  options.form = FormWithBindings({{kResultEditBoxId, 0, 0}});
  options.handlers = {[](RuntimeServices& runtime) {
    ADD_FAILURE() << "a handler ran during re-creation";
    (void)runtime;
  }};
  LoadedHarness h(std::move(options));
  FakeComponent& box = h.world.Get(kResultEditBoxId);
  const platform::WindowId old = box.Control();

  h.Write(kResultEditBoxId, 14, 1);  // kind property 6 asks for a new control
  // The write re-created the control once and destroyed the old one. The runtime's map now names
  // the new control, and the suppression count is back to 0. The value written reads back from the
  // new control.
  EXPECT_EQ(box.recreations, 1);
  EXPECT_EQ(box.change_event_results, std::vector<int>{0});
  EXPECT_NE(box.Control(), old);
  EXPECT_FALSE(h.windows.Exists(old));
  EXPECT_EQ(h.runtime.SuppressionCount(), 0);
  EXPECT_EQ(h.runtime.ControlOf(kMainWindowId, kResultEditBoxId), box.Control());
  EXPECT_EQ(h.Read(kResultEditBoxId, 14), 1u);
}

// Each row gets an allocator that always returns null. Only the last row gets as far as
// allocating: "1234" plus its terminator asks for 5 bytes. Every other row fails before any
// allocation is made.
TEST(PropertyTest, AccessThatCannotBeServedIsFatal) {
  struct Row {
    std::function<void(LoadedHarness&)> access;
    std::string message;
    const char* why;
  };
  const Row rows[] = {
      {[](LoadedHarness& h) { (void)h.runtime.ReadProperty(0x52010002, 0, 0, kWholeValue); },
       "未载入欲访问窗口组件所在的窗口", "reading in a window that is not loaded"},
      {[](LoadedHarness& h) { h.runtime.WriteProperty(0x52010002, 0, 8, kWholeValue, 0); },
       "未载入欲访问窗口组件所在的窗口", "writing in a window that is not loaded"},
      {[](LoadedHarness& h) { (void)h.Read(0x16010099, kLeftProperty); }, "未找到欲访问的窗口组件",
       "a component the window does not hold"},
      {[](LoadedHarness& h) {
         // Once the control is gone a kind property cannot be served, and the reported message is
         // the one for a window that is not loaded.
         h.windows.Destroy(h.world.Get(kOxygenEditBoxId).Control());
         (void)h.Read(kOxygenEditBoxId, kTextProperty);
       },
       "指定窗口尚未载入", "a kind property of a component without its control"},
      {[](LoadedHarness& h) { h.Write(kOxygenEditBoxId, 40, 0); }, "欲访问的属性不存在",
       "a kind property index the kind does not have"},
      {[](LoadedHarness& h) {
         h.world.Get(kOxygenEditBoxId).SetText("1234");
         (void)h.Read(kOxygenEditBoxId, kTextProperty);
       },
       "分配 5 字节内存失败!", "the value heap cannot give the copy"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    HarnessOptions options;
    options.allocate = [](std::size_t) -> void* { return nullptr; };
    LoadedHarness h(std::move(options));
    // A fatal access must end the process without running the end routine.
    h.runtime.RegisterEndRoutine([](RuntimeServices&) { ADD_FAILURE() << "end routine ran"; });
    row.access(h);
    // Every row shows the message-only error text and exits with status -1.
    EXPECT_EQ(h.ErrorBoxText(), ErrorTextFor(row.message));
    EXPECT_EQ(h.process.exit_status, -1);
  }
}

}  // namespace
}  // namespace evap::app::testing
