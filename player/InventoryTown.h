#pragma once
#include <string>

namespace DB {
class Town;
}

// Towns' open flags, saved as "Inventory_Town".
namespace Inventory::Town {

bool IsOpen(const DB::Town& town);
bool IsOpen(const std::string& townID);
// Opens and saves; false if already open (or unknown).
bool Open(DB::Town& town);
bool Open(const std::string& townID);

void Save();
void Load();

}  // namespace Inventory::Town
