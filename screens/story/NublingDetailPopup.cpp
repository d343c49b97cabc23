/*
 * Shows one Nubling and carries out what can be done from its detail: report its revealed
 * characteristics, open its diary or move to it in its room. OpenPopup sets the target that the
 * other methods work on, draws the saved state and starts the routine that lights newly earned
 * hearts. A report is paid and marked at once; its stamp is played afterwards by
 * CheckCharacteristic, when the reward popup is confirmed. While the popup is open, Update looks
 * for unseen diary pages about once a second.
 */
#include "screens/story/NublingDetailPopup.h"

#include <algorithm>
#include <cmath>

#include "data/DB.h"
#include "data/Global.h"
#include "data/Nubling.h"
#include "data/Utility.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Log.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "player/InventoryNubling.h"
#include "player/SaveScope.h"
#include "screens/collection/Collect_NublingSlot.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/room/RoomManager.h"
#include "screens/room/Room_Nubling.h"
#include "screens/story/NublingDiaryPopup.h"
#include "shell/SoundManager.h"
#include "ui/GaugeFill.h"
#include "ui/ParticleBurst.h"
#include "ui/UI_Confirm.h"

namespace {

constexpr int kCharacteristics = 4;
constexpr float kNoticeRefreshSeconds = 1;

// A line passes through two saved flags: collected makes its text readable, animated means it was
// reported. Revealed but not reported is what the report button pays for.
bool Revealed(const DB::Nubling& nubling, int index) {
  return Inventory::Nubling::IsCollect_Characteristic(nubling, index);
}
bool Reported(const DB::Nubling& nubling, int index) {
  return Inventory::Nubling::IsAnimated_Characteristic(nubling, index);
}

// Four numbered lines; `pending(i)` says whether revealed line i ends in the stamp's token (still
// to be reported) or in the reported mark.
template <class Pending>
std::string Lines(const DB::Nubling& nubling, Pending pending) {
  std::string text;
  for (int i = 0; i < kCharacteristics; ++i) {
    if (i > 0) text += "\n";
    text += std::to_string(i + 1) + ". ";
    if (!Revealed(nubling, i)) {
      text += "???";
      continue;
    }
    text += nubling.GetCharacteristic(i);
    text += pending(i) ? NublingDetailPopup::kAnimationToken
                       : "<sprite=" + std::to_string(NublingDetailPopup::kReportedSprite) + ">";
  }
  return text;
}

std::string Replaced(std::string text, const std::string& token, const std::string& by) {
  // The search goes on behind the inserted text, so a replacement that contained the token would
  // not be replaced again. The token must not be empty, or the loop would not end.
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
    text.replace(at, token.size(), by);
  return text;
}

}  // namespace

// Counts the unreported lines while the text is built, through the question asked for revealed
// lines. The returned text still holds the tokens; the caller replaces them before showing it.
std::string NublingDetailPopup::CharacteristicText(const DB::Nubling& nubling, int& newCharacteristicCount) {
  newCharacteristicCount = 0;
  return Lines(nubling, [&](int i) {
    const bool pending = !Reported(nubling, i);
    if (pending) ++newCharacteristicCount;
    return pending;
  });
}

bool NublingDetailPopup::HasUnreported(const DB::Nubling& nubling) {
  for (int i = 0; i < kCharacteristics; ++i)
    if (Revealed(nubling, i) && !Reported(nubling, i)) return true;
  return false;
}

// With 120 needed, 30 gives 0.25, -5 gives 0 and 150 gives 1. The last level has no next row and
// counts as full; a demand of 0 or less does too, which also avoids the division by zero.
float NublingDetailPopup::AffectionFill(const DB::Nubling& nubling) {
  const DB::LevelData* next = DB::NextAffectionRow(nubling.affectionLevel);
  if (!next) return 1;
  if (next->demandExp <= 0) return 1;
  // Affection can fall below 0 (neglect, wrong answers); the gauge shows that as empty.
  return std::clamp(static_cast<float>(nubling.affectionExp) / static_cast<float>(next->demandExp), 0.0f, 1.0f);
}

std::string NublingDetailPopup::AffectionLabel(const DB::Nubling& nubling) {
  if (!DB::NextAffectionRow(nubling.affectionLevel)) return "Max";
  // The share is rounded to the nearest percent, so 249 of 250 already reads "100%". "Max" is kept
  // for the last level.
  return std::to_string(static_cast<int>(std::lround(AffectionFill(nubling) * 100))) + "%";
}

void NublingDetailPopup::OpenPopup(DB::Nubling& nubling) {
  gameObject().SetActive(true);
  // The address is kept, not a copy, so the Nubling must stay in place for as long as it is the
  // target.
  targetNubling = &nubling;
  if (engine::Label* t = title.get()) t->text = nubling.ToString();
  if (engine::Image* icon = nublingIcon.get()) icon->picture = nubling.GetNublingSprite();

  // Common one filled star, Rare two, Epic three, Legend three rainbow stars.
  const int grade = static_cast<int>(nubling.grade);
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (engine::Image* star = stars[i].get()) {
      if (nubling.grade == Global::Grade::Legend)
        star->picture = starSprites[2];
      else
        star->picture = starSprites[i <= grade ? 1 : 0];
    }

  int newCount = 0;
  const std::string text = CharacteristicText(nubling, newCount);
  // A heart is lit by its animated mark, not by the level. One that is earned but not yet
  // celebrated stays unlit here, and the heart routine lights it with its burst.
  for (int i = 0; i < static_cast<int>(affectionHearts.size()); ++i)
    if (engine::Image* heart = affectionHearts[i].get())
      heart->picture = Inventory::Nubling::IsAnimated_Affection(nubling, i) ? heartOnSprite : heartOffSprite;

  UpdateAffectionExp();
  UpdateDiaryNotice();
  // Drops a stamp still waiting from an earlier report, so it can't play on the Nubling now shown.
  justReported_.clear();
  UI_PopupBehaviour::OpenPopup();
  // A routine left from an earlier opening is stopped first, so two of them don't work through the
  // hearts at once.
  StopRoutine(heartRoutine_);
  heartRoutine_ = StartRoutine(HeartEffectRoutine());
  // Tokens are removed, so a line still to be reported shows without a mark until its stamp plays.
  ShowCharacteristic(Replaced(text, kAnimationToken, ""));
  if (engine::GameObject* notice = reportNotice.get()) notice->SetActive(newCount > 0);
}

void NublingDetailPopup::ClosePopup() {
  UI_PopupBehaviour::ClosePopup();
  // Marks may have changed while the popup was open, so the Nubling's slot in the collection
  // redraws its icons if there is one.
  if (targetNubling)
    if (auto it = Collect_NublingSlot::instances.find(targetNubling); it != Collect_NublingSlot::instances.end())
      it->second->UpdateIcons();
}

void NublingDetailPopup::OpenDiaryPopup() {
  if (NublingDiaryPopup* diary = diaryPopup.get(); diary && targetNubling) diary->OpenPopup(*targetNubling);
}

void NublingDetailPopup::Update() {
  if (!isOpend()) return;
  // Adds a fixed frame length, and nothing while the popup is closed. The check catches diary
  // pages collected or seen since the last look.
  noticeRefreshDelta += static_cast<float>(engine::kFrameSeconds);
  if (noticeRefreshDelta > kNoticeRefreshSeconds) {
    noticeRefreshDelta = 0;
    UpdateDiaryNotice();
  }
}

void NublingDetailPopup::UpdateAffectionExp() {
  if (!targetNubling) return;
  if (GaugeFill* gauge = expGauge.get()) gauge->SetValue(AffectionFill(*targetNubling));
  if (engine::Label* label = expLabel.get()) label->text = AffectionLabel(*targetNubling);
}

void NublingDetailPopup::UpdateDiaryNotice() {
  if (!targetNubling) return;
  bool waiting = false;
  // A page counts as waiting when it is collected but not yet animated; one such page is enough to
  // show the notice.
  for (int i = 0; i < ContentNames::diaryPageCount; ++i)
    waiting = waiting || (Inventory::Nubling::IsCollect_Diary(*targetNubling, i) &&
                          !Inventory::Nubling::IsAnimated_Diary(*targetNubling, i));
  if (engine::GameObject* notice = diaryNotice.get()) notice->SetActive(waiting);
}

void NublingDetailPopup::ShowCharacteristic(const std::string& frame) {
  if (engine::Label* label = characteristic.get()) label->text = frame;
}

// Plays a burst on each heart that is earned but not yet marked, one after another, and lights it.
engine::Routine NublingDetailPopup::HeartEffectRoutine() {
  ParticleBurst* effect = heartEffect.get();
  if (!effect) co_return;
  engine::GameObject* holder = effect->gameObject().parent();
  // Clears bursts still active from an earlier opening. The template shares their parent, so it is
  // excluded by its address.
  for (size_t i = 0; i < holder->childCount(); ++i)
    if (engine::GameObject* child = holder->child(i); child != &effect->gameObject() && child->activeSelf())
      world().Destroy(*child);
  co_await engine::WaitSeconds(heartEffectDelay);
  for (int i = 0; i < static_cast<int>(affectionHearts.size()); ++i) {
    engine::Image* heart = affectionHearts[i].get();
    // At level 3 with hearts 0 and 1 already marked, only heart 2 plays: the marks rule out the
    // first two and the level the rest. Skipped hearts cost no waiting time.
    if (!targetNubling || !heart || i >= targetNubling->affectionLevel ||
        Inventory::Nubling::IsAnimated_Affection(*targetNubling, i))
      continue;
    // Marked before the burst, so a routine stopped halfway doesn't play the same heart again next
    // time.
    Inventory::Nubling::Animated_Affection(*targetNubling, i);
    heart->picture = heartOnSprite;
    engine::GameObject& copy = world().Instantiate(effect->gameObject(), holder);
    copy.transform().SetPosition(heart->transform().position());
    copy.SetActive(true);
    auto* burst = copy.GetComponent<ParticleBurst>();
    burst->Play();
    // The copy is removed once its burst has run, while the routine goes on to the next heart.
    world().Destroy(copy, burst->duration);
    co_await engine::WaitSeconds(heartEffectDelayPerHeart);
  }
}

// Needs a target, which ReportCharacteristic checks before calling. The indexes count from 0 in
// ascending order.
std::vector<int> NublingDetailPopup::GetReportableLevel() const {
  std::vector<int> indexes;
  for (int i = 0; i < kCharacteristics; ++i)
    if (Revealed(*targetNubling, i) && !Reported(*targetNubling, i)) indexes.push_back(i);
  return indexes;
}

void NublingDetailPopup::ReportCharacteristic() {
  if (!targetNubling) return;
  const std::vector<int> indexes = GetReportableLevel();
  if (indexes.empty()) {
    if (UI_Confirm* nothing = reportBreakPop.get()) nothing->OpenPopup();
    return;
  }
  // The rewards, the marks and the report's experience are one step, saved together: a report
  // paid is a report marked, whatever happens while its reward popup is open.
  DB::RewardBundle rewards;
  {
    Inventory::SaveScope scope;
    for (int i : indexes)
      if (const DB::LevelData* level = DB::affectionTable.Get(i + 1)) rewards += *level;
    Inventory::GrantRewards(rewards);
    for (int i : indexes) Inventory::Nubling::Animate_Characteristic(*targetNubling, i);
    // The breeder experience is paid per line: a value of 10 gives 20 for two lines.
    Inventory::AddBreederExp(DB::obtainExp.Get(Global::ObtainExp::Report) * static_cast<int>(indexes.size()));
  }
  // Once the marks are set, the flags no longer tell new lines from old ones, so the indexes are
  // kept here for the stamp.
  justReported_ = indexes;
  if (RewardPopup* popup = rewardPopup.get()) {
    // The reward popup is handed in from outside, so listeners left on it are dropped before this
    // one is added; otherwise a single confirm could run several.
    popup->onConfirm.RemoveAllListeners();
    engine::Ref<NublingDetailPopup> self = this;
    popup->onConfirm.AddListener([self] {
      if (NublingDetailPopup* detail = self.get()) detail->CheckCharacteristic();
    });
    popup->OpenRewardPopup(rewards);
  } else {
    // Without a reward popup there is no confirm to wait for, so the stamp starts right away.
    CheckCharacteristic();
  }
  if (engine::GameObject* notice = reportNotice.get()) notice->SetActive(false);
}

void NublingDetailPopup::CheckCharacteristic() {
  // Takes the listener off again, so a later confirm of the same popup for another reward doesn't
  // come back here.
  if (RewardPopup* popup = rewardPopup.get()) popup->onConfirm.RemoveAllListeners();
  UpdateAffectionExp();
  if (justReported_.empty() || !targetNubling) return;
  // Emptying the list as it is read makes a second call stop at the check above instead of playing
  // the stamp twice.
  const std::vector<int> lines = std::exchange(justReported_, {});
  // The token is put on the lines just reported, while those reported earlier get their final mark
  // and keep still during the stamp.
  reportText_ = Lines(*targetNubling, [&](int i) { return std::find(lines.begin(), lines.end(), i) != lines.end(); });
  StartRoutine(ReportCharacteristicRoutine());
}

engine::Routine NublingDetailPopup::ReportCharacteristicRoutine() {
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, ContentNames::reportCharacteristicSound);
  // The index serves as both delay and sprite number. Each step rewrites the whole text, so the
  // new lines are stamped together, and the last frame simply stays in place.
  for (size_t f = 0; f < reportAnimDelays.size(); ++f) {
    ShowCharacteristic(Replaced(reportText_, kAnimationToken, "<sprite=" + std::to_string(f) + ">"));
    co_await engine::WaitSeconds(reportAnimDelays[f]);
  }
}

void NublingDetailPopup::MoveToNubling() {
  if (!targetNubling || !isOpend()) return;
  // The room is changed and rebuilt only when the Nubling lives in another one; either way the
  // routine does the scrolling.
  if (targetNubling->parent != Global::currentRoom) {
    Global::currentRoom = targetNubling->parent;
    if (RoomManager* room = RoomManager::instance) room->RefreshRoom();
  }
  StartRoutine(MoveToNublingRoutine());
}

engine::Routine NublingDetailPopup::MoveToNublingRoutine() {
  // The room's pieces take their places on the next frame.
  co_await engine::WaitFrame{};
  RoomManager* room = RoomManager::instance;
  if (room && targetNubling)
    if (auto it = room->nublingInstances.find(targetNubling); it != room->nublingInstances.end())
      if (engine::GameObject* panel = roomContentPanel.get())
        Utility::MoveToTarget(panel->transform(), it->second->transform());
  // The parent is read before closing, and this popup closes first through its own ClosePopup,
  // which also refreshes the collection slot.
  UI_PopupBehaviour* parent = parentPopup.get();
  ClosePopup();
  if (parent) parent->ClosePopup();
}
