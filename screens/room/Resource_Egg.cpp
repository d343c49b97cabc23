/*
 * Keeps the egg label current with a routine that reads the inventory, writes the text and waits,
 * over and over until it is stopped.
 */
#include "screens/room/Resource_Egg.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"

// With 3 eggs below the cap and 3725 seconds left it gives "3 (62:05)": minutes run past 59, as
// there is no hour part.
std::string Resource_Egg::FormatCount(int total, int chargeRemainSeconds) {
  if (total >= Inventory::EGG_MAX) return std::to_string(total);
  // A negative remainder reads 00:00.
  const int seconds = std::max(0, chargeRemainSeconds);
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", seconds / 60, seconds % 60);
  return std::to_string(total) + " (" + time + ")";
}

void Resource_Egg::StartUpdate() {
  // Ends the earlier loop first, so a repeated call never leaves two running.
  StopRoutine(refresh_);
  refresh_ = StartRoutine(Refresh());
}

engine::Routine Resource_Egg::Refresh() {
  while (true) {
    if (engine::Label* label = eggText.get())
      label->text = FormatCount(Inventory::eggRemain(), Inventory::eggChargeRemainTime());
    co_await engine::WaitSeconds(kRefreshSeconds);
  }
}

