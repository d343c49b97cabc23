/*
 * Keeps the gem label current with a looping routine; starting it again replaces the loop that was
 * running.
 */
#include "screens/room/Resource_Gem.h"

#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"

std::string Resource_Gem::FormatCount(int count) {
  // Widened before taking the absolute value, since the lowest int has no positive counterpart in
  // int.
  const std::string digits = std::to_string(std::abs(static_cast<long long>(count)));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: for 1234567 that is before
    // index 1 (6 left) and index 4 (3 left). The i > 0 test prevents a leading comma, as in 123.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return count < 0 ? "-" + out : out;
}

void Resource_Gem::StartUpdate() {
  StopRoutine(refresh_);
  refresh_ = StartRoutine(Refresh());
}

engine::Routine Resource_Gem::Refresh() {
  while (true) {
    if (engine::Label* label = gemText.get()) label->text = FormatCount(Inventory::gemRemain());
    co_await engine::WaitSeconds(kRefreshSeconds);
  }
}

