/*
 * Adds one reward bundle to another by walking a list of member pointers.
 */
#include "data/RewardBundle.h"

#include "engine/Saturating.h"

namespace DB {

RewardBundle& RewardBundle::operator+=(const RewardBundle& other) {
  // A count added to RewardBundle must also join this list, or sums would leave it out.
  for (auto field : {&RewardBundle::rewardGem, &RewardBundle::rewardCommonEgg, &RewardBundle::rewardRareEgg,
                     &RewardBundle::rewardEpicEgg, &RewardBundle::rewardLegendEgg, &RewardBundle::rewardMilk,
                     &RewardBundle::rewardBomb, &RewardBundle::rewardHealthDrink, &RewardBundle::rewardShoes})
    this->*field = engine::SaturatingAdd(this->*field, other.*field);
  return *this;
}

}  // namespace DB
