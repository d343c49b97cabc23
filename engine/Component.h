#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Routine.h"

namespace engine {

class GameObject;
class World;
class Transform;
class CloneMap;

// Behaviour attached to an object. Lifecycle: Awake once when the object is first active in the
// tree; OnEnable each time it becomes active and enabled; Start before its first update; Update and
// LateUpdate every frame while active and enabled; OnDisable; OnDestroy at the end of the frame in
// which it was destroyed.
class Component {
 public:
  virtual ~Component() = default;
  // A copied template makes its components anew, many times a second for the board's tiles: their
  // memory is recycled by size.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in the tree and enabled: receives updates and may run routines.
  bool isActiveAndEnabled() const;

  // Routines belong to their component: they stop with StopRoutine, when the object goes inactive
  // and when it is destroyed. Starting one on an inactive object does nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  // A component with nothing to do may sleep: it gets no Update or LateUpdate until woken. Waking
  // from inside a phase of the frame takes effect after that phase.
  void SleepFrames() { asleep_ = true; }
  // Sleeps until `frame`, when it is woken before that frame's updates (or earlier by WakeFrames).
  void SleepFramesUntil(int64_t frame);
  void WakeFrames();
  bool isAsleep() const { return asleep_; }

  // Methods callable by name (GameObject::SendMessage), as layouts and fades do.
  void RegisterMethod(const std::string& name, std::function<void()> method);
  bool CallMethod(const std::string& name);

  // Copying a template copies its components. A component that can be copied overrides Clone
  // (usually via ClonableComponent) and may fix up references into the copied subtree in OnCloned.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  virtual void OnCloned(const CloneMap&) {}

  // A weak token that expires when the component is destroyed (see Ref<T>).
  std::weak_ptr<void> lifeToken() const { return life_; }

 protected:
  Component() = default;
  // A copy (for template cloning) takes the settings, never the run-time state or the object.
  Component(const Component& other) : enabled_(other.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions only note that the kind has no per-frame work, so the frame loop stops
  // visiting it: most components are plain data. Overrides never call them.
  virtual void Update() { usesUpdate_ = false; }
  virtual void LateUpdate() { usesLateUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroyed_ = false;
  bool objectDestroyed_ = false;  // its object is destroyed: noted here so the frame loops need not look
  bool usesUpdate_ = true;
  bool usesLateUpdate_ = true;
  bool awaitingStart_ = false;  // in the world's list of components to start
  bool asleep_ = false;
  bool ranRoutines_ = false;  // only components that ever ran a routine need stopping
  bool inUpdaters_ = false;      // in the world's Update list
  bool inLateUpdaters_ = false;  // in the world's LateUpdate list
  uint64_t order_ = 0;  // creation order: updates run in it
  int64_t wakeFrame_ = 0;  // the frame a timed sleep ends on
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  std::unordered_map<std::string, std::function<void()>> methods_;
};

// Gives a component a copy for template cloning through its copy constructor.
template <class Derived, class Base = Component>
class ClonableComponent : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::unique_ptr<Component>(new Derived(static_cast<const Derived&>(*this)));
  }

 protected:
  using Base::Base;
};

// A reference to a component that reads as null once the component is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target) {  // NOLINT: implicit, like a pointer
    if (target) life_ = target->lifeToken();
  }
  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
