// The value heap and the constant pool.
#include <gtest/gtest.h>

#include <cstring>

#include "app/constant_pool.h"
#include "app/tagged_value.h"
#include "app/value_heap.h"

namespace evap::app {
namespace {

TEST(ValueHeapTest, NullAndTheConstantPoolAreNeverFreed) {
  ValueHeap heap;
  // Registers the pool's bytes as unowned, so any Free inside them is counted as ignored instead
  // of freed.
  heap.AddUnownedRange(ConstantPoolBytes());
  void* block = heap.Allocate(8);
  ASSERT_NE(block, nullptr);
  heap.Free(nullptr);
  heap.Free(PoolEmptyText());
  // The pool's first byte (the empty text) and its last byte are both inside the range. Together
  // with null they make three ignored frees against one real free.
  heap.Free(kConstantPool.data() + kConstantPoolSize - 1);
  heap.Free(block);
  EXPECT_EQ(heap.GetCounts().allocations, 1u);
  EXPECT_EQ(heap.GetCounts().frees, 1u);
  EXPECT_EQ(heap.GetCounts().ignored, 3u);
  EXPECT_EQ(heap.LiveBlocks(), 0u);
  // One past the pool's end is not unowned: the range is half-open.
  EXPECT_FALSE(heap.IsUnowned(kConstantPool.data() + kConstantPoolSize));
}

TEST(ValueHeapTest, AFailingAllocationAnswersNullAndCountsNothing) {
  // With an allocator that returns null, Allocate answers null and the allocation counter stays at
  // 0.
  ValueHeap heap([](std::size_t) -> void* { return nullptr; });
  EXPECT_EQ(heap.Allocate(16), nullptr);
  EXPECT_EQ(heap.GetCounts().allocations, 0u);
}

TEST(ValueHeapTest, BlocksLeftByTheProgramGoWithTheHeap) {
  ValueHeap heap;
  (void)heap.Allocate(100);
  (void)heap.Allocate(0);
  EXPECT_EQ(heap.LiveBlocks(), 2u);  // the sanitizer build checks they are freed
}

TEST(ValueHeapDeathTest, FreeingWhatTheHeapDidNotHandOutStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ValueHeap heap;
  char local[4] = {};
  EXPECT_DEATH(heap.Free(local), "invariant broken");
  void* block = heap.Allocate(4);
  heap.Free(block);
  EXPECT_DEATH(heap.Free(block), "invariant broken");
}

TEST(ConstantPoolTest, HoldsTheEmptyTextThenThreeDoubles) {
  // 25 bytes hold a 1-byte empty text followed by doubles at offsets 1, 9 and 17. These are
  // unaligned, so memcpy reads them.
  EXPECT_EQ(kConstantPoolSize, 25u);
  EXPECT_STREQ(PoolEmptyText(), "");
  const double expected[] = {1.5, 3.0, 11.0};
  for (std::size_t i = 0; i < 3; ++i) {
    double stored = 0;
    std::memcpy(&stored, kConstantPool.data() + 1 + 8 * i, 8);
    EXPECT_EQ(stored, expected[i]);
    EXPECT_EQ(PoolNumber(i), expected[i]);
  }
}

TEST(TaggedValueTest, ATextAddressUsesBothWordsOfThePayload) {
  const char* text = PoolEmptyText();
  const TaggedValue value = TaggedValue::Text(text);
  EXPECT_EQ(value.tag, kTextTag);
  EXPECT_EQ(value.AsText(), text);
  EXPECT_EQ(value.high, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(text) >> 32));
  const TaggedValue number = TaggedValue::Number(-0.0);
  EXPECT_EQ(number.tag, kNumberTag);
  // -0.0 has only the sign bit set, so the high word is 0x80000000 and the low word is 0.
  EXPECT_EQ(number.high, 0x80000000u);
  EXPECT_EQ(number.low, 0u);
}

}  // namespace
}  // namespace evap::app
