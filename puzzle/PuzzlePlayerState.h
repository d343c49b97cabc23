#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/Global.h"

// What an egg hatched: the Nubling's id and, for one the player already had, that it was met again
// and the affection that added.
struct HatchedNubling {
  std::string id;
  bool metAgain = false;
  int affectionGained = 0;

  bool operator==(const HatchedNubling&) const = default;
};

// What a stage asks of the player's state: the item stock, recording the clear and hatching the egg.
// The game plays against its saved state; the stage simulator against one held in memory.
class PuzzlePlayerState {
 public:
  virtual ~PuzzlePlayerState() = default;
  virtual bool IsStageClear(const std::string& stageID) = 0;
  virtual void ClearStage(const std::string& stageID) = 0;
  // The Nubling hatched from an egg of that grade; none when nothing could be drawn.
  virtual std::optional<HatchedNubling> DrawNubling(Global::Grade grade) = 0;
  virtual int ItemRemain(Global::ItemType itemType) = 0;
  // Takes one from the stock; false when there is none.
  virtual bool UsingItem(Global::ItemType itemType) = 0;
  virtual void AddItem(Global::ItemType itemType, int count) = 0;
  // The stage has been built, and later has ended (won, or lost with no continue left): the launch
  // that spent an egg on it hears of both, so the egg is never lost to a kill before its stage.
  virtual void StageStarted() {}
  virtual void StageEnded() {}
  // The board took a player's action (written as StageAction writes it) on that stage frame.
  virtual void ActionAccepted(int64_t /*stageFrame*/, const std::string& /*action*/) {}
};
