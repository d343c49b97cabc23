/*
 * Checks that a coupon code grants its table row once and is logged with its time of use. Each
 * test starts a new game, redeems codes through UseCoupon and reads the counts and couponLog; the
 * last one restarts to show that log and rewards were saved together.
 */
#include "tests/player/PlayerFixture.h"

namespace {

using Result = Inventory::CouponResult;

class Coupons : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    StartGame();
  }
};

TEST_F(Coupons, AListedCodeGrantsItsRowOnce) {
  EXPECT_EQ(Inventory::UseCoupon("WELCOME"), Result::Success);
  EXPECT_EQ(Inventory::gemRemain(), 10);
  // Five eggs come with the new game, so the row adds three.
  EXPECT_EQ(Inventory::GetEggCount(Global::Grade::Common), 8);
  EXPECT_EQ(Inventory::GetEggCount(Global::Grade::Rare), 1);
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::Bomb), 2);
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::AddMoveCount), 1);
  EXPECT_EQ(Inventory::couponLog().at("WELCOME"), Now());
  EXPECT_EQ(Inventory::UseCoupon("WELCOME"), Result::AlreadyUsed);
  EXPECT_EQ(Inventory::gemRemain(), 10);
}

TEST_F(Coupons, CodesMatchExactly) {
  // Letter case and outer spaces matter: nothing is trimmed or folded before the lookup, and an
  // empty code is simply unknown.
  for (const char* code : {"NOPE", "welcome", "WELCOME ", " WELCOME", ""})
    EXPECT_EQ(Inventory::UseCoupon(code), Result::Invalid) << '"' << code << '"';
  EXPECT_EQ(Inventory::gemRemain(), 0);
  EXPECT_TRUE(Inventory::couponLog().empty());
}

TEST_F(Coupons, AnEmptyRowStillCounts) {
  EXPECT_EQ(Inventory::UseCoupon("EMPTYGIFT"), Result::Success);
  EXPECT_TRUE(Inventory::couponLog().contains("EMPTYGIFT"));
}

TEST_F(Coupons, TheLogIsOnDiskWithTheRewards) {
  ASSERT_EQ(Inventory::UseCoupon("WELCOME"), Result::Success);
  Restart();
  EXPECT_EQ(Inventory::UseCoupon("WELCOME"), Result::AlreadyUsed);
  EXPECT_EQ(Inventory::gemRemain(), 10);
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::Bomb), 2);
  EXPECT_EQ(OnDisk("Coupon Log").at("WELCOME"), "2026-12-23T12:00:00Z");
}

}  // namespace
