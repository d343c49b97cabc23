#pragma once
#include <string>
#include <string_view>
#include <vector>

// One picture per breeder level, Beginner first: folder + " " + level name ("UI/Licence/Background",
// "UI/Licence/Level", "UI/ExpBar/Level").
std::vector<std::string> BreederLevelPictures(std::string_view folderAndKind);
