/*
 * Names one picture per breeder level in the order EnumMembers lists them, so a position in the
 * result matches that list.
 */
#include "screens/rewards/BreederLevelPictures.h"

#include "data/ContentNames.h"
#include "data/EnumNames.h"
#include "data/Global.h"

std::vector<std::string> BreederLevelPictures(std::string_view set) {
  std::vector<std::string> pictures;
  for (const auto& [level, name] : Global::EnumMembers<Global::BreederLevel>())
    pictures.push_back(ContentNames::BreederLevelPicture(set, name));
  return pictures;
}
