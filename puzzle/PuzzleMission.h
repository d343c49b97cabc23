#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "puzzle/PuzzleTypes.h"

class PuzzleTile;

// One mission entry on screen: what to collect or clear, how many remain, and its icon, count and
// cleared mark. The stage is won when every registered mission is clear.
class PuzzleMission : public engine::ClonableComponent<PuzzleMission> {
 public:
  using MissionType = puzzle::MissionType;
  using TileType = puzzle::TileType;

  // The registered missions of the running stage, in creation order.
  static inline std::vector<PuzzleMission*> missions;

  MissionType missionType = MissionType::Normal;
  TileType tileType = TileType::Empty;
  bool isAllClearMission = false;
  int remainCount = 0;

  // ---- template settings ----
  bool addMissionList = false;  // copies of this template register in `missions`
  std::string countFormat = "{count}";
  engine::Ref<engine::Image> missionIcon;
  engine::Ref<engine::Label> missionText;
  engine::Ref<engine::GameObject> clearIcon;
  // A linked entry elsewhere on screen that mirrors this one.
  engine::Ref<engine::GameObject> goWordBox;
  engine::Ref<engine::Image> targrtIcon;
  engine::Ref<engine::Label> targrtText;
  engine::Ref<engine::GameObject> targrtClear;

  void Init(MissionType type, TileType colour, bool isAllClear, int count);
  // Links this entry to a bar entry: its "Icon", the label under it and "Icon/Clear" mirror this one.
  // From then on this entry shows the bar entry's live count, in its own format, and follows every
  // change of it: the mission popup never disagrees with the bar, even while the opening cascade pops.
  void SetWordBoxObject(engine::GameObject& wordBox);

  // The tile finished its flight into the egg.
  void OnTilePang(const PuzzleTile& tile);
  int GetRemainCount() const;
  bool isClear() const { return GetRemainCount() <= 0; }
  void UpdateMissionText();
  void UpdateMissionIcon();

  static void UpdateMission();
  static bool IsAllClear();
  static void OnPang(const PuzzleTile& tile);

  // What a count and its cleared mark were last set to show; a copied entry has shown nothing, and
  // neither has one linked anew (SetWordBoxObject).
  struct ShownCount {
    ShownCount() = default;
    ShownCount(const ShownCount&) {}
    ShownCount& operator=(const ShownCount&) = delete;
    const engine::Label* label = nullptr;
    const engine::GameObject* clearMark = nullptr;
    const std::string* format = nullptr;
    int remain = 0;
    bool shown = false;
  };

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
  engine::Ref<PuzzleMission> wordBoxEntry_;  // the bar entry this one shows
  engine::Ref<PuzzleMission> mirrorEntry_;   // the entry that shows this one
  ShownCount shownCount_, shownTargetCount_;
};
