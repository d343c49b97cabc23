#pragma once
#include <cstddef>

namespace engine {

// Memory for objects that the same few kinds are made and dropped in many times a second (routine
// frames, the components of every copied tile): a freed block waits in a list by its size, in steps
// of 64 bytes, for the next object of that size instead of going back to the heap. Larger blocks,
// and every block in an address-sanitizer build (so a use after free is still caught), come from the
// heap as usual. One thread uses a list.
class RecycledBlocks {
 public:
  explicit constexpr RecycledBlocks(std::size_t largestRecycled) : recycledSteps_(StepsOf(largestRecycled) + 1) {}

  void* Take(std::size_t size);
  void Give(void* block, std::size_t size) noexcept;

 private:
  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kMostSteps = 128;  // blocks up to 8 KiB
  static constexpr std::size_t StepsOf(std::size_t size) { return (size + kStep - 1) / kStep; }
  bool Recycles(std::size_t steps) const;

  struct FreeBlock {
    FreeBlock* next;
  };
  FreeBlock* free_[kMostSteps] = {};
  std::size_t recycledSteps_;
};

}  // namespace engine
