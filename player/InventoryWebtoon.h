#pragma once
#include <string>

// Story episodes viewed, in viewing order, saved as "Inventory_Webtoon".
namespace Inventory::Webtoon {

void Init();
// Adds a viewed episode and saves; false if already viewed.
bool Add(const std::string& episode);
bool IsExistEpisode();

void Save();
void Load();

}  // namespace Inventory::Webtoon
