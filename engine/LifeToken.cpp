#include "engine/LifeToken.h"

#include <cstddef>

#include "engine/RecycledBlocks.h"

namespace engine {

namespace {
constinit RecycledBlocks tokenBlocks(128);

// Hands the token's shared block (its counts and the int) to the recycled blocks.
template <class T>
struct TokenAllocator {
  using value_type = T;
  TokenAllocator() = default;
  template <class U>
  TokenAllocator(const TokenAllocator<U>&) {}  // NOLINT: rebinding, as allocators do
  T* allocate(std::size_t n) { return static_cast<T*>(tokenBlocks.Take(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { tokenBlocks.Give(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const TokenAllocator<U>&) const {
    return true;
  }
};
}  // namespace

std::shared_ptr<int> MakeLifeToken() { return std::allocate_shared<int>(TokenAllocator<int>{}, 0); }

}  // namespace engine
