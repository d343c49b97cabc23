#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/LifeToken.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class World;
class Transform;
class Component;

// The original → copy correspondence of a template copy, so copied components can point at their
// own copied neighbours instead of the template's.
class CloneMap {
 public:
  void Add(const GameObject* original, GameObject* copy) { objects_.push_back({original, copy}); }
  void Add(const Component* original, Component* copy) { components_.push_back({original, copy}); }
  void Clear() {
    objects_.clear();
    components_.clear();
  }
  GameObject* Map(GameObject* original) const {
    for (const auto& [from, to] : objects_)
      if (from == original) return to;
    return original;
  }
  template <class T>
  T* Map(T* original) const {
    for (const auto& [from, to] : components_)
      if (from == original) return static_cast<T*>(to);
    return original;
  }

 private:
  // A template is a handful of objects, copied many times a second: a list beats a hash table.
  std::vector<std::pair<const GameObject*, GameObject*>> objects_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

// While a template is copied, every Ref copied into the copy is noted here, so that once the whole
// copy exists each one is pointed at the copy of what it referred to (World::Instantiate). A
// component therefore declares a reference once, as a Ref field, and copying follows it.
class RefCopies {
 public:
  using Remap = void (*)(void* ref, const CloneMap& map);
  struct Noted {
    void* ref;
    Remap remap;
  };
  // Notes the Refs copied while it lives.
  class Recording {
   public:
    explicit Recording(std::vector<Noted>& into) : previous_(active_) { active_ = &into; }
    ~Recording() { active_ = previous_; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

   private:
    std::vector<Noted>* previous_;
  };

  static void Note(void* ref, Remap remap) {
    if (active_) active_->push_back({ref, remap});
  }
  // A noted Ref that goes away before the copy is complete (a temporary) is not pointed anywhere.
  static void Forget(void* ref) {
    if (!active_) return;
    for (auto it = active_->rbegin(); it != active_->rend(); ++it)
      if (it->ref == ref) {
        active_->erase(std::next(it).base());
        return;
      }
  }

 private:
  static inline std::vector<Noted>* active_ = nullptr;
};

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
  // A component whose Update has nothing to do for a while leaves the Update walk, keeping its
  // LateUpdate, until it resumes. Resuming from inside the Update walk takes effect after it.
  void PauseUpdate() { updatePaused_ = true; }
  void ResumeUpdate();
  // Said from an Update or LateUpdate that found nothing to do and would find nothing again until
  // other code changes what it reads (the frame count and game time play no part: a layout whose
  // children are as it left them). A frame in which every call said so, no routine resumed and
  // nothing started, came or went changes nothing; neither do the frames after it until a sleeper
  // or a routine is due, which a headless run may skip (World::IdleFramesAhead).
  void FoundNothingToDo() { foundNothingToDo_ = true; }

  // Methods callable by name (GameObject::SendMessage), as layouts and fades do.
  void RegisterMethod(const std::string& name, std::function<void()> method);
  bool CallMethod(const std::string& name);

  // Copying a template copies its components. Only the components of templates (tiles, board
  // objects, effects, the rows and slots a screen fills in) can be copied: they override Clone,
  // usually via ClonableComponent. They hold their references as Ref fields, which follow the copy
  // by themselves (a plain pointer would go on pointing into the template); OnCloned is for what is
  // not a reference (joining the copied toggle group), and runs once they all point into the copy.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  virtual void OnCloned(const CloneMap&) {}

  // A weak token that expires when the component is destroyed (see Ref<T>).
  const std::shared_ptr<int>& lifeToken() const { return life_; }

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
  friend class RoutineScheduler;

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
  bool updatePaused_ = false;
  bool inUpdaters_ = false;        // in the world's Update list
  bool inLateUpdaters_ = false;    // in the world's LateUpdate list
  bool foundNothingToDo_ = false;  // said so during its current Update or LateUpdate
  uint64_t order_ = 0;             // creation order: updates run in it
  int runningRoutines_ = 0;        // started and not ended: only a component with some needs stopping
  int64_t wakeFrame_ = 0;          // the frame a timed sleep ends on
  std::shared_ptr<int> life_ = MakeLifeToken();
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

// A reference to an object or a component that reads as null once it is destroyed, and that a
// template copy points at the copy's own object or component (RefCopies).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target) {  // NOLINT: implicit, like a pointer
    if (!target) return;
    life_ = target->lifeToken();
    remap_ = &Remap;
  }
  Ref(const Ref& other) : target_(other.target_), life_(other.life_), remap_(other.remap_) { NoteCopy(); }
  Ref& operator=(const Ref& other) {
    target_ = other.target_;
    life_ = other.life_;
    remap_ = other.remap_;
    NoteCopy();
    return *this;
  }
  ~Ref() { RefCopies::Forget(this); }

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }  // NOLINT: implicit, like a pointer

 private:
  void NoteCopy() {
    if (remap_) RefCopies::Note(this, remap_);
  }
  // Made where the Ref is first aimed, where T is known whole, so copies elsewhere need not know it.
  static void Remap(void* ref, const CloneMap& map) {
    Ref& self = *static_cast<Ref*>(ref);
    T* target = self.get();
    if (!target) return;
    if (T* copy = map.Map(target); copy != target) {
      self.target_ = copy;
      self.life_ = copy->lifeToken();
    }
  }

  T* target_ = nullptr;
  std::weak_ptr<void> life_;
  RefCopies::Remap remap_ = nullptr;  // none while it has never pointed anywhere
};

}  // namespace engine
