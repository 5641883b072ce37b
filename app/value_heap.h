#pragma once

// ValueHeap: where the texts and blocks handed to program code live.  Blocks
// come from an allocation function (std::malloc unless a test injects one
// that fails) and go back with Free.  Address ranges registered as not owned
// (the constant pool) and null are never freed.
//
//     ValueHeap heap;
//     heap.AddUnownedRange(ConstantPoolBytes());
//     void* text = heap.Allocate(7);   // null when the block cannot be had
//     heap.Free(text);
//     heap.Free(PoolEmptyText());      // nothing
//
// Freeing an address the heap did not hand out, or freeing a block twice, is
// a broken invariant of the caller and stops the program.  Blocks still live
// when the heap goes are freed with it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_set>
#include <vector>

namespace evap::app {

class ValueHeap {
 public:
  // Answers a block that std::free can release, or null.  An empty function
  // stands for std::malloc.
  using AllocateFunction = std::function<void*(std::size_t bytes)>;

  struct Counts {
    std::size_t allocations = 0;  // blocks handed out
    std::size_t frees = 0;        // blocks given back
    std::size_t ignored = 0;      // Free of null or of an unowned address
  };

  explicit ValueHeap(AllocateFunction allocate = nullptr);
  ValueHeap(const ValueHeap&) = delete;
  ValueHeap& operator=(const ValueHeap&) = delete;
  ~ValueHeap();

  void AddUnownedRange(std::span<const std::uint8_t> range);
  bool IsUnowned(const void* address) const;

  // A block of at least `bytes` bytes, or null when it cannot be had.
  void* Allocate(std::size_t bytes);
  void Free(const void* block);

  Counts GetCounts() const { return counts_; }
  std::size_t LiveBlocks() const { return live_.size(); }

 private:
  AllocateFunction allocate_;
  std::vector<std::span<const std::uint8_t>> unowned_;
  std::unordered_set<const void*> live_;
  Counts counts_;
};

}  // namespace evap::app
