/*
 * Serves sized blocks from one last-in, first-out free list per 64-byte step, going to the heap
 * when a list is empty or the size is not recycled.
 */
#include "engine/RecycledBlocks.h"

#include <new>

namespace engine {

bool RecycledBlocks::Recycles(std::size_t steps) const {
#if defined(__SANITIZE_ADDRESS__)
  (void)steps;
  return false;
#else
  return steps < recycledSteps_ && steps < kMostSteps;
#endif
}

void* RecycledBlocks::Take(std::size_t size) {
  const std::size_t steps = StepsOf(size);
  if (!Recycles(steps)) return ::operator new(size);
  if (FreeBlock* block = free_[steps]) {
    free_[steps] = block->next;
    return block;
  }
  // Allocated at the full step, since the block may come back for a larger request: one of 65
  // bytes gets 128.
  return ::operator new(steps * kStep);
}

void RecycledBlocks::Give(void* block, std::size_t size) noexcept {
  const std::size_t steps = StepsOf(size);
  if (!Recycles(steps)) {
    ::operator delete(block);
    return;
  }
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = free_[steps];
  free_[steps] = freed;
}

}  // namespace engine
