/*
 * Carries a component's own state changes to its world: enabling, sleeping, pausing and routines.
 * Flags on the component record what was asked, and the world is called to act on it. A component
 * starts without an object, so the calls that may come that early check for one first.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecycledBlocks.h"
#include "engine/World.h"

namespace engine {

namespace {
// Initialised at compile time, so components can be allocated even while other statics are being
// constructed.
constinit RecycledBlocks componentBlocks(8192);
}  // namespace

void* Component::operator new(std::size_t size) { return componentBlocks.Take(size); }

// The virtual destructor makes this the size of the actual derived type, the same that operator
// new was given.
void Component::operator delete(void* block, std::size_t size) noexcept { componentBlocks.Give(block, size); }

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::SleepFramesUntil(int64_t frame) {
  if (!object_ || destroyed_) return;
  asleep_ = true;
  world().WakeAt(*this, frame);
}

void Component::WakeFrames() {
  if (asleep_ && object_) world().WakeFrames(*this);
}

void Component::ResumeUpdate() {
  if (!updatePaused_) return;
  updatePaused_ = false;
  // A component still asleep stays out of the walk; only the pause is lifted.
  if (!asleep_ && object_) world().WakeFrames(*this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // On an inactive object only the setting is recorded, and no callback runs.
  if (!object_ || !object_->activeInHierarchy() || destroyed_) return;
  if (enabled && !enabledNotified_) {
    // Set before OnEnable runs, so that an OnEnable which disables the component again still gets
    // its matching OnDisable.
    enabledNotified_ = true;
    world().AwaitStart(*this);
    OnEnable();
  } else if (!enabled && enabledNotified_) {
    enabledNotified_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_ || !object_->activeInHierarchy() || object_->isDestroyed() || destroyed_) {
    Log::Warning("a routine was not started because its object '" + (object_ ? object_->name() : std::string()) +
                 "' is inactive or destroyed");
    return {};
  }
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle && object_) world().routines().Stop(handle);
  // Cleared even when nothing was stopped, so the caller never keeps a stale handle.
  handle = {};
}

void Component::StopAllRoutines() {
  if (object_ && runningRoutines_ > 0) world().routines().StopAllOf(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
  return handle && object_ && world().routines().IsRunning(handle);
}

void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
  methods_[name] = std::move(method);
}

bool Component::CallMethod(const std::string& name) {
  auto it = methods_.find(name);
  if (it == methods_.end()) return false;
  auto method = it->second;  // the call may register or drop methods
  method();
  return true;
}

}  // namespace engine
