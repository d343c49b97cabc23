#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  // The world has stopped its objects' routines; what is left has no owner to tell.
  for (auto& slot : slots_)
    if (slot->root && !slot->running) slot->root.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  std::unique_ptr<RoutineSlot> slot;
  if (spare_.empty()) {
    slot = std::make_unique<RoutineSlot>();
  } else {
    slot = std::move(spare_.back());
    spare_.pop_back();
    // What Start and the first Resume do not set anew (a collected slot has let go of its condition).
    slot->waitFor = 0;
    slot->ended = false;
  }
  slot->id = nextId_++;
  slot->owner = &owner;
  ++owner.runningRoutines_;
  slot->root = routine.Release();
  slot->leaf = slot->root;
  slot->scheduler = this;
  slot->root.promise().slot = slot.get();
  RoutineSlot& ref = *slot;
  slots_.push_back(std::move(slot));
  RoutineHandle handle{ref.id};
  Resume(ref);
  return handle;
}

void RoutineScheduler::Resume(RoutineSlot& slot) {
  slot.wait = RoutineSlot::Wait::None;
  slot.askFrom = INT64_MAX;
  slot.until = nullptr;
  slot.running = true;
  slot.leaf.resume();
  slot.running = false;
  if (slot.root.done()) {
    std::exception_ptr failure = slot.root.promise().exception;
    End(slot);
    if (failure) std::rethrow_exception(failure);
  } else if (slot.ended && slot.root) {
    // Stopped while it ran (it stopped itself, or destroyed its own object): free it now that it
    // has suspended.
    slot.root.destroy();
    slot.root = {};
  }
}

void RoutineScheduler::End(RoutineSlot& slot) {
  if (!slot.ended) --slot.owner->runningRoutines_;
  slot.ended = true;
  slot.askFrom = INT64_MAX;
  anyEnded_ = true;
  if (!slot.running && slot.root) {
    slot.root.destroy();
    slot.root = {};
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (RoutineSlot* slot = Find(handle.id)) End(*slot);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (size_t i = 0; i < slots_.size() && owner.runningRoutines_ > 0; ++i) {
    RoutineSlot& slot = *slots_[i];
    if (slot.owner == &owner && !slot.ended) End(slot);
  }
}

RoutineSlot* RoutineScheduler::Find(uint64_t id) const {
  if (id == 0) return nullptr;
  // Slots stay in start order, so ids are sorted.
  auto it = std::lower_bound(slots_.begin(), slots_.end(), id,
                             [](const std::unique_ptr<RoutineSlot>& s, uint64_t v) { return s->id < v; });
  return (it != slots_.end() && (*it)->id == id) ? it->get() : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  RoutineSlot* slot = Find(handle.id);
  return slot && !slot->ended;
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return !s->ended; }));
}

bool RoutineScheduler::IsDue(const RoutineSlot& slot) const {
  switch (slot.wait) {
    case RoutineSlot::Wait::Frame:
      return frame_ >= slot.dueFrame;
    case RoutineSlot::Wait::Until:
      return slot.waitSetFrame < frame_ && slot.until && slot.until();
    case RoutineSlot::Wait::Routine:
      return !IsRunning({slot.waitFor});
    case RoutineSlot::Wait::EndOfFrame:
    case RoutineSlot::Wait::None:
      return false;
  }
  return false;
}

bool RoutineScheduler::ResumeDue() {
  bool resumed = false;
  // Routines started while this runs are appended; they have already run to their first wait.
  for (size_t i = 0; i < slots_.size(); ++i) {
    RoutineSlot& slot = *slots_[i];
    // Most routines wait a number of frames, and those not yet due are passed over on one number;
    // a frame wait that is asked is due.
    if (frame_ < slot.askFrom) continue;
    if (!slot.ended && !slot.running && (slot.wait == RoutineSlot::Wait::Frame || IsDue(slot))) {
      Resume(slot);
      resumed = true;
    }
  }
  return resumed;
}

int64_t RoutineScheduler::NextDueFrame() const {
  int64_t next = INT64_MAX;
  for (const auto& slot : slots_) {
    if (slot->ended) continue;
    if (slot->wait != RoutineSlot::Wait::Frame) return frame_ + 1;
    next = std::min(next, std::max(slot->dueFrame, frame_ + 1));
  }
  return next;
}

bool RoutineScheduler::ResumeEndOfFrame() {
  if (endOfFrameWaits_ == 0) return false;
  endOfFrameWaits_ = 0;
  std::vector<uint64_t> due;
  for (auto& slot : slots_)
    if (!slot->ended && slot->wait == RoutineSlot::Wait::EndOfFrame && slot->waitSetFrame <= frame_)
      due.push_back(slot->id);
  bool resumed = false;
  for (uint64_t id : due) {
    RoutineSlot* slot = Find(id);
    if (slot && !slot->ended && !slot->running && slot->wait == RoutineSlot::Wait::EndOfFrame) {
      Resume(*slot);
      resumed = true;
    }
  }
  return resumed;
}

void RoutineScheduler::Collect() {
  // Most frames end no routine: then there is nothing to look for.
  if (!anyEnded_) return;
  anyEnded_ = false;
  auto dead = [](const std::unique_ptr<RoutineSlot>& s) { return s->ended && !s->running && !s->root; };
  auto kept = slots_.begin();
  for (auto it = slots_.begin(); it != slots_.end(); ++it) {
    if (dead(*it)) {
      (*it)->until = nullptr;
      spare_.push_back(std::move(*it));
      continue;
    }
    if ((*it)->ended) anyEnded_ = true;  // still running: freed at a later collection
    if (kept != it) *kept = std::move(*it);
    ++kept;
  }
  slots_.erase(kept, slots_.end());
}

}  // namespace engine
