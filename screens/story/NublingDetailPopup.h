#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "ui/UI_PopupBehaviour.h"

namespace DB {
class Nubling;
}
namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine
class GaugeFill;
class NublingDiaryPopup;
class ParticleBurst;
class RewardPopup;
class UI_Confirm;

// The detail of one Nubling: its name, picture and grade stars, its four characteristics (those not
// revealed yet read "???"), its affection hearts and gauge, and the ways to its diary, to the report
// of newly revealed characteristics and to the Nubling in its room.
class NublingDetailPopup : public UI_PopupBehaviour {
 public:
  // Replaced in the characteristic text by a stamp frame while a report plays.
  static constexpr const char* kAnimationToken = "{CharacteristicAnimation}";
  // The picture index of the reported mark in the characteristic label's picture set.
  static constexpr int kReportedSprite = 8;

  engine::Ref<engine::Label> title;
  engine::Ref<engine::Image> nublingIcon;
  std::array<std::string, 3> starSprites;  // empty, filled, Legend
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Ref<engine::Label> characteristic;  // pictures: the stamp frames 0-7, the reported mark 8
  // One per affection level; a heart shows filled once its effect has played.
  std::vector<engine::Ref<engine::Image>> affectionHearts;
  std::string heartOnSprite, heartOffSprite;
  engine::Ref<GaugeFill> expGauge;
  engine::Ref<engine::Label> expLabel;
  engine::Ref<engine::GameObject> diaryNotice;
  engine::Ref<engine::GameObject> reportNotice;  // shown ("On") while a revealed characteristic waits
  engine::Ref<NublingDiaryPopup> diaryPopup;
  engine::Ref<RewardPopup> rewardPopup;
  engine::Ref<UI_Confirm> reportBreakPop;
  engine::Ref<ParticleBurst> heartEffect;  // hidden template; its copies burst over the hearts
  float heartEffectDelay = 0.45f;
  float heartEffectDelayPerHeart = 0.25f;
  std::vector<float> reportAnimDelays;
  engine::Ref<engine::GameObject> roomContentPanel;  // the room strip the move scrolls
  DB::Nubling* targetNubling = nullptr;
  float noticeRefreshDelta = 0;

  using UI_PopupBehaviour::OpenPopup;
  void OpenPopup(DB::Nubling& nubling);
  void ClosePopup() override;
  void OpenDiaryPopup();
  void MoveToNubling();
  void ReportCharacteristic();
  // The reward popup's confirm: the report's stamp plays over the lines just reported.
  void CheckCharacteristic();

  // Whether a revealed characteristic of the Nubling waits to be reported.
  static bool HasUnreported(const DB::Nubling& nubling);
  // The characteristic text of the Nubling, with the token on every revealed line not reported yet.
  static std::string CharacteristicText(const DB::Nubling& nubling, int& newCharacteristicCount);
  // "42%" of the way to the next level, never below 0; "Max" at the top level.
  static std::string AffectionLabel(const DB::Nubling& nubling);
  static float AffectionFill(const DB::Nubling& nubling);

 protected:
  void Update() override;

 private:
  std::vector<int> GetReportableLevel() const;
  void UpdateAffectionExp();
  void UpdateDiaryNotice();
  void ShowCharacteristic(const std::string& frame);
  engine::Routine HeartEffectRoutine();
  engine::Routine ReportCharacteristicRoutine();
  engine::Routine MoveToNublingRoutine();

  // The lines reported by the last report, whose stamp plays when its reward popup closes.
  std::vector<int> justReported_;
  std::string reportText_;  // the text of the report's stamp, the token on the lines just reported
  engine::RoutineHandle heartRoutine_;
};
