/*
 * Records each block it hands out in live_, so Free can check ownership before std::free; null and
 * addresses inside registered unowned ranges only count as ignored. Blocks still live are freed by
 * the destructor.
 */
#include "app/value_heap.h"

#include <cstdlib>
#include <functional>

#include "base/check.h"

namespace evap::app {

ValueHeap::ValueHeap(AllocateFunction allocate) : allocate_(std::move(allocate)) {
  if (!allocate_) allocate_ = [](std::size_t bytes) { return std::malloc(bytes); };
}

ValueHeap::~ValueHeap() {
  for (const void* block : live_)
    std::free(const_cast<void*>(block));
}

void ValueHeap::AddUnownedRange(std::span<const std::uint8_t> range) {
  unowned_.push_back(range);
}

bool ValueHeap::IsUnowned(const void* address) const {
  // std::less gives a total order on pointers, so testing an address against ranges it may lie
  // outside is well defined.
  const std::less<const void*> before;
  for (std::span<const std::uint8_t> range : unowned_) {
    const void* first = range.data();
    const void* end = range.data() + range.size();
    if (!before(address, first) && before(address, end)) return true;
  }
  return false;
}

void* ValueHeap::Allocate(std::size_t bytes) {
  // A zero-byte request still gets a block of its own, so it can be freed.
  void* block = allocate_(bytes == 0 ? 1 : bytes);
  if (block == nullptr) return nullptr;
  live_.insert(block);
  ++counts_.allocations;
  return block;
}

void ValueHeap::Free(const void* block) {
  if (block == nullptr || IsUnowned(block)) {
    ++counts_.ignored;
    return;
  }
  // An address neither live nor unowned, or a second Free of one block, aborts here.
  EVAP_CHECK(live_.erase(block) == 1);
  ++counts_.frees;
  std::free(const_cast<void*>(block));
}

}  // namespace evap::app
