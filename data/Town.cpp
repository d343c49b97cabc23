/*
 * Builds a town's display name; an unknown phrase gives an empty string.
 */
#include "data/Town.h"

#include "data/ContentNames.h"
#include "data/Utility.h"

namespace DB {

std::string Town::ToString() const {
  return Utility::GetLocalizedText(std::string(ContentNames::townPhrasePrefix) + id, "", "");
}

}  // namespace DB
