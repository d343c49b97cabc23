/*
 * Records in the shared RoutineSlot what a coroutine waits for as it suspends; the scheduler reads
 * that slot and later resumes its leaf. A routine awaited inline takes over its caller's slot, so
 * a chain of nested routines is one scheduled entry. When the inner one ends, control passes
 * straight back to its caller, which picks up a stored exception in await_resume.
 */
#include "engine/Routine.h"

#include "engine/GameTime.h"
#include "engine/RecycledBlocks.h"
#include "engine/RoutineScheduler.h"

namespace engine {

namespace {
RoutineSlot& SlotOf(Routine::Handle h) { return *h.promise().slot; }

void BeginWait(Routine::Handle h, RoutineSlot::Wait wait) {
  RoutineSlot& slot = SlotOf(h);
  // The scheduler resumes this handle, not the root, which may itself be suspended on an inner
  // routine.
  slot.leaf = h;
  slot.wait = wait;
  slot.waitSetFrame = slot.scheduler->frame();
  slot.askFrom = wait == RoutineSlot::Wait::Until || wait == RoutineSlot::Wait::Routine ? 0 : INT64_MAX;
}
}  // namespace

namespace {
// The same few routines run again and again: their frames are reused instead of going back to the heap.
constinit RecycledBlocks frames(2048);
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return frames.Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { frames.Give(frame, size); }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // Without a caller this is the root: the no-op handle returns control to the scheduler's Resume,
  // which then finds it done.
  if (h.promise().continuation) return h.promise().continuation;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
  handle_.promise().slot = caller.promise().slot;
  handle_.promise().continuation = caller;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void WaitFrame::await_suspend(Routine::Handle h) const {
  BeginWait(h, RoutineSlot::Wait::Frame);
  RoutineSlot& slot = SlotOf(h);
  // Set after BeginWait, which puts INT64_MAX in askFrom: a wait begun on frame 10 is due on 11.
  slot.dueFrame = slot.askFrom = slot.waitSetFrame + 1;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  BeginWait(h, RoutineSlot::Wait::Frame);
  RoutineSlot& slot = SlotOf(h);
  int64_t frames = SecondsToFramesForWait(seconds);
  slot.dueFrame = slot.askFrom = slot.waitSetFrame + frames;
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
  BeginWait(h, RoutineSlot::Wait::EndOfFrame);
  // Without this count ResumeEndOfFrame returns before looking at the slots.
  SlotOf(h).scheduler->NoteEndOfFrameWait();
}

void WaitUntil::await_suspend(Routine::Handle h) {
  BeginWait(h, RoutineSlot::Wait::Until);
  SlotOf(h).until = std::move(condition);
}

bool WaitRoutine::await_ready() const noexcept { return !routine; }

void WaitRoutine::await_suspend(Routine::Handle h) const {
  BeginWait(h, RoutineSlot::Wait::Routine);
  SlotOf(h).waitFor = routine.id;
}

}  // namespace engine
