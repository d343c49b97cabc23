/*
 * Drives animators frame by frame and checks which states, events and poses result, and on which
 * frame. Most scenarios write what the animator raises into a journal as text with the frame
 * number, so order and timing are compared in one go. States are entered through Play, through a
 * trigger taken up in a step, or by default on the first step, and their times count from that
 * frame at 60 frames a second. The later tests look at stretches in which nothing is due, where
 * time must still advance correctly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/World.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Writes "<what>@<frame>" for everything the animator raises.
struct Journal {
  World& world;
  std::vector<std::string> lines;
  // The returned function reads the frame when it is called, not when it is made. It points back
  // at this journal, which must therefore be alive whenever the animator raises something.
  std::function<void()> Note(std::string what) {
    return [this, what] { lines.push_back(what + "@" + std::to_string(world.frame())); };
  }
  void Watch(Animator& animator) {
    // The state's name is known only at the call, so the note is made and run on the spot.
    animator.onStateStart = [this](const std::string& s) { Note("start " + s)(); };
    animator.onStateEnd = [this](const std::string& s) { Note("end " + s)(); };
  }
};

// The dish's animator as the dish builds it in code.
Animator& AddDishAnimator(GameObject& object) {
  Animator& animator = object.AddComponent<Animator>();
  animator.AddState({.name = "Stay", .duration = 1.2f, .loop = true});
  animator.AddState({.name = "Move",
                     .duration = 0.6f,
                     .next = "Stay",
                     .events = {{0, "StartMoveAnim"}, {0.6f, "OnFinishedMoveAnim"}}});
  animator.AddState({.name = "Damaged", .duration = 0.35f, .next = "Stay"});
  animator.AddState({.name = "Pang", .duration = 0.5f, .events = {{0.5f, "Destroy"}}});
  for (const char* trigger : {"Move", "Damaged", "Pang"}) animator.AddTrigger(trigger, trigger);
  return animator;
}

// Sets the trigger from inside a frame's updates, which a test can't do by calling SetTrigger
// between steps.
struct Trigger : Component {
  Animator* animator = nullptr;
  int64_t onFrame = 0;
  void Update() override {
    if (world().frame() == onFrame) animator->SetTrigger("Move");
  }
};

}  // namespace

TEST(Animator, AnEndEventFiresOnTheFrameItsStateEnds) {
  World world;
  GameObject& object = world.CreateObject("popup");
  Animator& animator = object.AddComponent<Animator>();
  animator.AddState({.name = "Idle", .duration = 1, .loop = true});
  animator.AddState({.name = "MissionPopup", .duration = 0.5f, .events = {{0.5f, "OnAnimFinished"}}});
  Journal journal{world};
  journal.Watch(animator);
  animator.BindEvent("OnAnimFinished", journal.Note("finished"));

  // Play starts the state at once, still on frame 0, so the 0.5 s end falls on frame 30 and 29
  // steps must show nothing more.
  animator.Play("MissionPopup");  // frame 0
  world.StepFrames(29);
  EXPECT_EQ(journal.lines, std::vector<std::string>{"start MissionPopup@0"});
  world.Step();
  // The event at the very end comes before the end of the state. No start follows, because this
  // state has no next one.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start MissionPopup@0", "finished@30", "end MissionPopup@30"}));
  EXPECT_TRUE(animator.isHolding());
  // A held state must not raise its last event or its end again.
  world.StepFrames(60);
  EXPECT_EQ(journal.lines.size(), 3u);
  EXPECT_EQ(animator.currentState(), "MissionPopup");
}

TEST(Animator, StartsInItsDefaultStateWhenItFirstRuns) {
  World world;
  GameObject& dish = world.CreateObject("dish");
  Animator& animator = AddDishAnimator(dish);
  EXPECT_EQ(animator.currentState(), "");
  world.Step();
  EXPECT_EQ(animator.currentState(), "Stay");
}

TEST(Animator, ATriggerStartsItsStateOnTheFrameItIsSetAndCountsOnce) {
  World world;
  GameObject& dish = world.CreateObject("dish");
  Animator& animator = AddDishAnimator(dish);
  Journal journal{world};
  journal.Watch(animator);
  animator.BindEvent("StartMoveAnim", journal.Note("StartMoveAnim"));
  animator.BindEvent("OnFinishedMoveAnim", journal.Note("OnFinishedMoveAnim"));
  Trigger& trigger = dish.AddComponent<Trigger>();  // sets "Move" again in frame 10's updates
  trigger.animator = &animator;
  trigger.onFrame = 10;
  world.StepFrames(9);
  // Removes the note of Stay starting on frame 1, so the comparisons below begin with the trigger.
  journal.lines.clear();

  // A walk of several steps fires "Move" once per step; the state starts once.
  animator.SetTrigger("Move");
  animator.SetTrigger("Move");
  world.Step();  // frame 10: the component's trigger joins the two waiting ones
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start Move@10", "StartMoveAnim@10"}));
  world.StepFrames(40);
  // Move lasts 0.6 s, or 36 frames, from 10 to 46. On that last frame the order is final event,
  // end of the old state, start of the next.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start Move@10", "StartMoveAnim@10", "OnFinishedMoveAnim@46",
                                                     "end Move@46", "start Stay@46"}));
  EXPECT_EQ(animator.currentState(), "Stay");
}

TEST(Animator, TriggersWaitingTogetherPlayOneAfterAnotherInOrder) {
  World world;
  GameObject& dish = world.CreateObject("dish");
  Animator& animator = AddDishAnimator(dish);
  Journal journal{world};
  journal.Watch(animator);
  world.Step();
  animator.SetTrigger("Damaged");
  animator.SetTrigger("Pang");
  animator.SetTrigger("NoSuchTrigger");  // warned about and dropped
  world.StepFrames(2);
  // One waiting trigger is taken per frame, so Damaged gets a single frame before Pang replaces
  // it. States cut off by a trigger leave no "end" line.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start Stay@1", "start Damaged@2", "start Pang@3"}));
}

TEST(Animator, LoopsRepeatTheirEventsEveryCycleAndWrapThePose) {
  World world;
  GameObject& object = world.CreateObject("nubling");
  Animator& animator = object.AddComponent<Animator>();
  AnimationState idle{.name = "idle", .duration = 0.5f, .loop = true, .events = {{0.25f, "Step"}}};
  idle.tracks.positionY = Curve::Piecewise({{0, 0}, {0.5f, 30}});
  animator.AddState(idle);
  Journal journal{world};
  journal.Watch(animator);
  animator.BindEvent("Step", journal.Note("Step"));
  animator.Play("idle");
  world.StepFrames(61);
  // A cycle is 30 frames and the event lies 15 into it. Each completed cycle raises an end, but
  // the start is raised just once, on entry.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"start idle@0", "Step@15", "end idle@30", "Step@45", "end idle@60"}));
  // Frame 61 is one frame into the third cycle.
  EXPECT_NEAR(animator.stateTime(), 1.0f / 60, 1e-6f);
  // The track climbs 30 units in 30 frames, so one frame into the cycle the offset is 1. Without
  // wrapping it would be far beyond that.
  EXPECT_NEAR(animator.positionOffset().y, 1, 1e-4f);
}

TEST(Animator, PoseFollowsTheTracksOfTheCurrentState) {
  World world;
  GameObject& object = world.CreateObject("bunny");
  Animator& animator =
      object.AddComponent<Animator>(AnimationSet::LoadFile(testsupport::FixtureDir() / "anim" / "Bunny.json"));
  world.Step();          // enters "idle" on frame 1
  world.StepFrames(24);  // 0.4 s into idle
  EXPECT_NEAR(animator.positionOffset().y, 6, 1e-3f);
  EXPECT_NEAR(animator.scale().x, 1.02f, 1e-4f);
  EXPECT_NEAR(animator.scale().y, 0.98f, 1e-4f);
  EXPECT_EQ(animator.picture(), "Nubling/Bunny");
  world.StepFrames(24);  // 0.8 s
  EXPECT_EQ(animator.picture(), "Nubling/Bunny Blink");

  animator.SetTrigger("joy");
  // The trigger is taken in this step, so joy is at time 0 here and the 18 and 36 steps below
  // count from it.
  world.Step();
  EXPECT_EQ(animator.currentState(), "joy");
  EXPECT_EQ(animator.positionOffset().y, 0);  // joy leaves position at rest
  EXPECT_EQ(animator.picture(), "");
  EXPECT_FLOAT_EQ(animator.alpha(), 1);
  world.StepFrames(18);  // 0.3 s into joy
  EXPECT_NEAR(animator.scale().x, 1.15f, 1e-4f);
  // 18 + 36 = 54 frames, exactly 0.9 s. Idle takes over on that same frame with its own time at 0.
  world.StepFrames(36);  // 0.9 s: joy ends and gives way to idle
  EXPECT_EQ(animator.currentState(), "idle");
  EXPECT_EQ(animator.stateTime(), 0);
}

TEST(Animator, UnboundEventsCallTheMethodsOfTheObject) {
  struct Dish : Component {
    std::vector<int64_t> destroyed;
    void Awake() override {
      // No callback is bound to "Destroy", so the animator finds this method by name on its
      // object. It only records the frame; the dish stays alive.
      RegisterMethod("Destroy", [this] { destroyed.push_back(world().frame()); });
    }
  };
  World world;
  GameObject& object = world.CreateObject("dish");
  Dish& dish = object.AddComponent<Dish>();
  Animator& animator = AddDishAnimator(object);
  animator.Play("Pang");
  world.StepFrames(40);
  // Pang starts on frame 0 and its event lies at 0.5 s, so it comes on frame 30. The ten frames of
  // holding after it add no second call.
  EXPECT_EQ(dish.destroyed, std::vector<int64_t>{30});
}

TEST(Animator, ACallbackThatChangesStateCutsTheOldStatesRest) {
  World world;
  GameObject& object = world.CreateObject("object");
  Animator& animator = object.AddComponent<Animator>();
  // Both events are due on the same frame, 0.1 s or 6 frames in, and are raised in the order
  // listed, so Jump runs while Late is still waiting.
  animator.AddState({.name = "A", .duration = 0.1f, .next = "C", .events = {{0.1f, "Jump"}, {0.1f, "Late"}}});
  animator.AddState({.name = "B", .duration = 1});
  animator.AddState({.name = "C", .duration = 1});
  Journal journal{world};
  journal.Watch(animator);
  animator.BindEvent("Jump", [&] { animator.Play("B"); });
  animator.BindEvent("Late", journal.Note("Late"));
  animator.Play("A");
  world.StepFrames(20);
  // Switching inside the callback drops everything A still had to do: no Late, no end of A and no
  // move to C.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start A@0", "start B@6"}));
  EXPECT_EQ(animator.currentState(), "B");
}

TEST(Animator, TimeStandsStillWhileTheObjectIsSwitchedOff) {
  World world;
  GameObject& object = world.CreateObject("object");
  Animator& animator = object.AddComponent<Animator>();
  animator.AddState({.name = "A", .duration = 1});
  animator.Play("A");
  world.StepFrames(10);
  object.SetActive(false);
  world.StepFrames(100);
  object.SetActive(true);
  world.StepFrames(5);
  // Ten frames before and five after make 15. The hundred frames spent switched off add nothing.
  EXPECT_NEAR(animator.stateTime(), 15.0f / 60, 1e-6f);
}

TEST(Animator, ACopyTakesTheStatesButNotTheBindings) {
  World world;
  GameObject& original = world.CreateObject("dish");
  Animator& animator = AddDishAnimator(original);
  int calls = 0;
  // The callback captures this test's counter. Had the copy taken the binding along, its Move
  // would raise the count.
  animator.BindEvent("StartMoveAnim", [&] { ++calls; });
  // Off from here on, the original can't react itself, so a call could come only from the copy.
  // The copy starts switched off too and has to be turned on.
  original.SetActive(false);
  GameObject& copy = world.Instantiate(original, nullptr);
  copy.SetActive(true);
  Animator& copied = *copy.GetComponent<Animator>();
  world.Step();
  EXPECT_EQ(copied.currentState(), "Stay");
  copied.SetTrigger("Move");
  world.Step();
  EXPECT_EQ(copied.currentState(), "Move");
  EXPECT_EQ(calls, 0);
}

TEST(Animator, BetweenItsEventsItsTimeAndPoseStillMoveEveryFrame) {
  World world;
  GameObject& object = world.CreateObject("belt");
  Animator& animator = object.AddComponent<Animator>();
  AnimationState belt{.name = "Line", .duration = 0.5f, .loop = true, .events = {{0.1f, "Tick"}}};
  belt.tracks.positionX = Curve::Piecewise({{0, 0}, {0.5f, 30}});
  animator.AddState(belt);
  Journal journal{world};
  animator.BindEvent("Tick", journal.Note("Tick"));
  world.Step();  // enters "Line" on frame 1
  for (int64_t frame = 2; frame <= 70; ++frame) {
    world.Step();
    // Frames since entry, wrapped to the cycle: frame 31 gives 30 % 30 = 0, the start of the
    // second cycle. The track rises one unit per frame, so the same number is the expected offset.
    const int64_t into = (frame - 1) % 30;
    ASSERT_NEAR(animator.stateTime(), into / 60.0f, 1e-6f) << "frame " << frame;
    ASSERT_NEAR(animator.positionOffset().x, static_cast<float>(into), 1e-3f) << "frame " << frame;
  }
  // The event lies 6 frames into the cycle: 1 + 6 = 7, then every 30 frames.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Tick@7", "Tick@37", "Tick@67"}));
}

namespace {
// Switches an object off on one frame, at one point of the frame.
struct SwitchOff : Component {
  enum class When { Update, LateUpdate, EndOfFrame };
  GameObject* target = nullptr;
  When when = When::Update;
  int64_t onFrame = 0;
  void Update() override {
    if (world().frame() != onFrame) return;
    if (when == When::Update) target->SetActive(false);
    // The routine starts in this frame's update and waits for the end of the same frame, so all
    // three choices act on the chosen frame and differ only in the moment.
    if (when == When::EndOfFrame) StartRoutine(AtEndOfFrame());
  }
  void LateUpdate() override {
    if (world().frame() == onFrame && when == When::LateUpdate) target->SetActive(false);
  }
  Routine AtEndOfFrame() {
    co_await WaitEndOfFrame{};
    target->SetActive(false);
  }
};
}  // namespace

TEST(Animator, SwitchedOffWhileItSleepsItCountsTheFramesItWasUpdatedIn) {
  struct Case {
    const char* name;
    SwitchOff::When when;
    bool switchCreatedFirst;  // its late update comes before the animator's
    // Frame 11 is ten frames after entry on frame 1. It counts if the animator's late update ran
    // before the switch, giving 10, and otherwise not, giving 9.
    int64_t framesCounted;    // frames into the state when it comes back on
  };
  const Case cases[] = {
      {"in an update", SwitchOff::When::Update, false, 9},
      {"in a late update before the animator's", SwitchOff::When::LateUpdate, true, 9},
      {"in a late update after the animator's", SwitchOff::When::LateUpdate, false, 10},
      {"at the end of the frame", SwitchOff::When::EndOfFrame, false, 10},
  };
  for (const Case& c : cases) {
    World world;
    GameObject& holder = world.CreateObject("switch");
    GameObject& object = world.CreateObject("belt");
    // The order of creation decides whose late update comes first, so the component is added on
    // one side or the other of the animator.
    SwitchOff* switchOff = c.switchCreatedFirst ? &holder.AddComponent<SwitchOff>() : nullptr;
    Animator& animator = object.AddComponent<Animator>();
    animator.AddState({.name = "Line", .duration = 1, .loop = true});
    if (!switchOff) switchOff = &holder.AddComponent<SwitchOff>();
    switchOff->target = &object;
    switchOff->when = c.when;
    switchOff->onFrame = 11;
    world.StepFrames(20);  // enters "Line" on frame 1, switched off on frame 11
    // Read while the object is still off: frames 12 to 20 must not have been counted, although the
    // world went on stepping.
    EXPECT_NEAR(animator.stateTime(), c.framesCounted / 60.0f, 1e-6f) << c.name;
    object.SetActive(true);
    world.StepFrames(5);
    // Five more frames give 14 or 15. Time resumes from the stored value instead of catching up
    // with the frames missed.
    EXPECT_NEAR(animator.stateTime(), (c.framesCounted + 5) / 60.0f, 1e-6f) << c.name;
  }
}

TEST(Animator, AHoldingStateWakesWhenATriggerIsSet) {
  World world;
  GameObject& dish = world.CreateObject("dish");
  Animator& animator = AddDishAnimator(dish);
  Journal journal{world};
  journal.Watch(animator);
  world.Step();
  animator.Play("Pang");  // holds its last pose after 0.5 s
  world.StepFrames(100);
  EXPECT_TRUE(animator.isHolding());
  journal.lines.clear();
  // Pang ended on frame 31 and has been held since, with nothing left to happen by itself. The
  // trigger must still be noticed in the very next step, frame 102.
  animator.SetTrigger("Move");
  world.Step();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start Move@102"}));
}
