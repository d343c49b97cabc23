/*
 * Shows a full-screen advert, counts it down and hands its caller one result. Show builds the
 * objects while the root is inactive and then wakes it, which lets Start launch the countdown and,
 * if asked for, the timed skip. The countdown, the timed skip and the button all end in Close;
 * OnDestroy answers when none of them got there. Both share answered_, so the first to set it
 * decides the result.
 */
#include "shell/RewardedAdvert.h"

#include <cmath>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "ui/UiBuild.h"

RewardedAdvert& RewardedAdvert::Show(engine::World& world, std::function<void(engine::AdResult)> onResult,
                                     std::optional<double> skipItselfAfter) {
  engine::GameObject& root = UiBuild::CanvasRoot(world, kObjectName);
  root.SetActive(false);  // wired before it wakes
  UiBuild::AddImage(root, Theme::kPlum);  // opaque: it catches every touch meant for the game

  engine::GameObject& card = UiBuild::Rect(root, "Card", {0.5f, 0.55f}, {0, 0}, {1160, 1400});
  UiBuild::AddPanel(card);
  engine::GameObject& column = UiBuild::Column(card, "Content", {.gap = Theme::kGapLarge});
  UiBuild::Picture(column, "Picture", "Egg/Legend", {640, 640});
  UiBuild::Text(column, "Line", Theme::Text::Heading, ContentNames::Layout::advertStandIn, {1000, 200});

  // The seconds left, in the corner, on a small panel of the theme.
  constexpr float kClock = 180;
  engine::GameObject& clock = UiBuild::Rect(root, "Countdown", {1, 1}, {-150, -150}, {kClock, kClock});
  UiBuild::AddPanel(clock);
  engine::Label& seconds = UiBuild::AddLabel(clock, Theme::Text::Number);
  seconds.text = std::to_string(static_cast<int>(kSeconds));

  auto& advert = root.AddComponent<RewardedAdvert>();
  // Start reads skipItselfAfter_ and Update writes through countdown_, so the fields are filled in
  // before the root is activated.
  advert.onResult_ = std::move(onResult);
  advert.skipItselfAfter_ = skipItselfAfter;
  advert.countdown_ = &seconds;
  advert.shownAt_ = world.time();
  engine::GameObject& dock = UiBuild::Band(root, "Dock", UiBuild::Edge::Bottom,
                                           Theme::Look(Theme::ButtonSize::Wide).size.y, 180);
  UiBuild::Button(dock, "Skip", {Theme::Tone::Lemon, Theme::ButtonSize::Wide}, ContentNames::Layout::buttonSkip,
                  [&advert] { advert.Skip(); });
  root.SetActive(true);
  engine::Log::Info("advert shown");
  return advert;
}

int RewardedAdvert::secondsLeft() const {
  // Rounds up, so 3.8 seconds left shows as 4. The tiny subtraction absorbs floating-point error:
  // 3.0000000001 would otherwise round up to 4 instead of 3. Past the end, max holds the value at
  // 0.
  return static_cast<int>(std::ceil(std::max(0.0, kSeconds - (world().time() - shownAt_)) - 1e-9));
}

void RewardedAdvert::Start() {
  StartRoutine(RunCountdown());
  if (skipItselfAfter_) StartRoutine(SkipAfter(*skipItselfAfter_));
}

void RewardedAdvert::Update() {
  if (engine::Label* label = countdown_.get()) label->text = std::to_string(secondsLeft());
}

engine::Routine RewardedAdvert::RunCountdown() {
  co_await engine::WaitSeconds(kSeconds);
  Close(engine::AdResult::Finished);
}

// A time longer than kSeconds has no effect: with 8 against 5, the countdown closes the advert
// first and Close stops this routine.
engine::Routine RewardedAdvert::SkipAfter(double seconds) {
  co_await engine::WaitSeconds(seconds);
  Skip();
}

void RewardedAdvert::Close(engine::AdResult result) {
  if (answered_) return;
  // Set before the object is destroyed, because OnDestroy would otherwise report Skipped on top of
  // this result.
  answered_ = true;
  engine::Log::Info(result == engine::AdResult::Finished ? "advert finished" : "advert skipped");
  StopAllRoutines();
  world().Destroy(gameObject());
  if (onResult_) onResult_(result);
}

void RewardedAdvert::OnDestroy() {
  // Taken away before it ended (its scene went): the player did not see it through.
  if (!answered_) {
    answered_ = true;
    engine::Log::Info("advert closed early");
    if (onResult_) onResult_(engine::AdResult::Skipped);
  }
}
