/*
 * Pays out a reward bundle by handing each amount to AddGem, AddItem or AddEgg.
 */
#include "player/Inventory.h"
#include "player/SaveScope.h"

namespace Inventory {

void GrantRewards(const DB::RewardBundle& rewards) {
  // One write of the changed groups for the whole bundle.
  SaveScope scope;
  AddGem(rewards.rewardGem);
  AddItem(Global::ItemType::Milk, rewards.rewardMilk);
  AddItem(Global::ItemType::Bomb, rewards.rewardBomb);
  AddItem(Global::ItemType::HealthDrink, rewards.rewardHealthDrink);
  AddItem(Global::ItemType::AddMoveCount, rewards.rewardShoes);
  // AddEgg does not stop at EGG_MAX, so reward eggs can fill the total past it and hold up the
  // time refill.
  AddEgg(Global::Grade::Common, rewards.rewardCommonEgg);
  AddEgg(Global::Grade::Rare, rewards.rewardRareEgg);
  AddEgg(Global::Grade::Epic, rewards.rewardEpicEgg);
  AddEgg(Global::Grade::Legend, rewards.rewardLegendEgg);
}

}  // namespace Inventory
