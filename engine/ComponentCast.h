#pragma once
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;

// A component as a T, or null: what dynamic_cast answers, for the many lookups a frame makes. A
// failed dynamic_cast walks the class tree comparing type names; whether a kind of component is a T
// never changes, so each kind is asked once and remembered (per thread, as worlds may run on
// several). A component of exactly the kind asked for needs no cast at all.
template <class T>
T* ComponentCast(Component* component) {
  const std::type_info* kind = &typeid(*component);
  if constexpr (std::is_base_of_v<Component, T>)
    if (kind == &typeid(T)) return static_cast<T*>(component);
  thread_local std::vector<std::pair<const std::type_info*, bool>> known;
  for (const auto& [seen, isT] : known)
    if (seen == kind) return isT ? dynamic_cast<T*>(component) : nullptr;
  T* cast = dynamic_cast<T*>(component);
  known.emplace_back(kind, cast != nullptr);
  return cast;
}

}  // namespace engine
