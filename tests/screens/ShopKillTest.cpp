// A kill in the middle of a purchase: the next run finds the gems and the goods of the same moment,
// before the purchase or after it, never the gems spent without the goods.
#include <functional>
#include <random>

#include "engine/SaveCodec.h"
#include "engine/SaveStore.h"
#include "player/SaveIdentifiers.h"
#include "screens/shop/ShopPopup_Panel.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/KilledChild.h"

namespace {

constexpr int kStartingGems = 9'000'000;  // more than a child can spend before it is killed

class ShopKillTest : public ScreensTest {
 protected:
  // The gems and bombs as the next run reads them (which first finishes what a kill cut through).
  std::pair<int, int> NextRunReads() const {
    engine::SaveStore store(saveDir->path());
    const int gems = store.Load<int>(Inventory::ids::gemRemain, -1, engine::codec::ToInt);
    const int bombs = store.Load<int>(Inventory::ids::ItemRemain(Global::ItemType::Bomb), 0, engine::codec::ToInt);
    return {gems, bombs};
  }
};

}  // namespace

TEST_F(ShopKillTest, TheGemsAndTheGoodsOfAPurchaseReachTheSaveTogether) {
  OpenMainScene();
  Inventory::AddGem(kStartingGems);
  const DB::ShopItem pack = DB::shopItems.Get("Item").back();  // the bomb pack: 3 bombs for 9 gems
  ASSERT_EQ(pack.itemType, DB::ShopItem::Type::Bomb);
  ASSERT_EQ(pack.price, 9);

  std::mt19937 random(20261225);
  int bought = 0;
  for (int run = 0; run < 30; ++run) {
    ASSERT_TRUE(testsupport::RunUntilKilled(
        [&](const std::function<void()>& started) {
          // The game as it runs, buying packs one after another until it is killed.
          testsupport::ForgetProcessState();
          engine::World game;
          if (!engine::SceneList::Load(game, engine::SceneList::IndexOf(ScenePaths::kMainScene))) return;
          game.Step();
          started();
          for (;;) ShopPopup_Panel::PurchaseItem(pack, nullptr);
        },
        random));

    const auto [gems, bombs] = NextRunReads();
    const int spent = kStartingGems - gems;
    ASSERT_EQ(spent % pack.price, 0) << "run " << run;
    ASSERT_EQ(spent / pack.price * 3, bombs) << "run " << run << ": gems and bombs of different moments";
    bought = bombs / 3;
  }
  EXPECT_GT(bought, 0) << "the kills landed among the purchases";
}
