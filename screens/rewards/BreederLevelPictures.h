#pragma once
#include <string>
#include <string_view>
#include <vector>

// One picture of a set per breeder level, Beginner first (ContentNames::breederLevelPictureSets).
std::vector<std::string> BreederLevelPictures(std::string_view set);
