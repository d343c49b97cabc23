#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;

// One started routine and what it waits for.
struct RoutineSlot {
  enum class Wait { None, Frame, EndOfFrame, Until, Routine };

  uint64_t id = 0;
  Component* owner = nullptr;
  Routine::Handle root;
  Routine::Handle leaf;  // the innermost inline routine, the one that suspended
  Wait wait = Wait::None;
  int64_t waitSetFrame = 0;  // the frame on which the current wait began
  int64_t dueFrame = 0;
  // The routine phase passes over the routine before this frame: a frame wait's due frame; none
  // for a condition or another routine, which are asked every frame; never for an end-of-frame
  // wait or an ended routine.
  int64_t askFrom = INT64_MAX;
  std::function<bool()> until;
  uint64_t waitFor = 0;
  bool running = false;
  bool ended = false;
  class RoutineScheduler* scheduler = nullptr;
};

// Runs routines on game time. Each frame the routines whose wait has ended resume in the order they
// were started; the wake-up time only decides whether a routine is due.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const int64_t& currentFrame) : frame_(currentFrame) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait, like a call.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t runningCount() const;

  // Each is true when it resumed a routine.
  bool ResumeDue();         // the routine phase of a frame
  bool ResumeEndOfFrame();  // after late update
  void Collect();           // frees the frames of ended routines
  // The first frame after the current one on which a routine may resume: the current one's next
  // when one waits for a condition, another routine or the end of a frame.
  int64_t NextDueFrame() const;

  int64_t frame() const { return frame_; }
  // A routine began to wait for the end of the frame: only then is the list looked through.
  void NoteEndOfFrameWait() { ++endOfFrameWaits_; }

 private:
  void Resume(RoutineSlot& slot);
  void End(RoutineSlot& slot);
  RoutineSlot* Find(uint64_t id) const;
  bool IsDue(const RoutineSlot& slot) const;

  const int64_t& frame_;
  uint64_t nextId_ = 1;
  int endOfFrameWaits_ = 0;
  bool anyEnded_ = false;  // a routine ended since the last collection
  std::vector<std::unique_ptr<RoutineSlot>> slots_;
  std::vector<std::unique_ptr<RoutineSlot>> spare_;  // collected slots, reused by later starts
};

}  // namespace engine
