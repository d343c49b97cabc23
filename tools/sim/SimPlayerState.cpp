#include "tools/sim/SimPlayerState.h"

#include <filesystem>
#include <new>

#include "data/DB.h"
#include "data/Nubling.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "player/Inventory.h"
#include "player/SaveScope.h"

bool SimPlayerState::PrepareHatching() {
  if (!engine::Resources::LoadText("DB/Town") || !DB::LoadDB()) return false;
  // A save folder that does not exist: a fresh player, nothing read from the real one.
  engine::DataFolder::SetOverride(std::filesystem::temp_directory_path() / "nubling-sim-plays-without-a-save");
  // Changes are written when the outermost save scope closes; this one is opened in static storage
  // and never closed, not even at exit.
  alignas(Inventory::SaveScope) static unsigned char neverClosed[sizeof(Inventory::SaveScope)];
  static const bool opened = (new (neverClosed) Inventory::SaveScope(), true);
  (void)opened;
  Inventory::Reset();
  Inventory::Load();
  return true;
}

std::optional<HatchedNubling> SimPlayerState::DrawNubling(Global::Grade grade) {
  if (!DB::isDBLoaded) return std::nullopt;
  const Inventory::Nubling::Hatch hatch = Inventory::Nubling::DrawNubling(grade);
  if (!hatch.nubling) return std::nullopt;
  return HatchedNubling{hatch.nubling->id, hatch.metAgain, hatch.affectionGained};
}
