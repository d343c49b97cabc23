// The coupon screen as a player uses it: the main scene's coupon control, the code typed into the
// field (Korean through the input method too) and the confirm button, each result told on screen.
#include <string>

#include "engine/SaveStore.h"
#include "player/SaveIdentifiers.h"
#include "screens/MainSceneControls.h"
#include "screens/coupon/Coupon.h"
#include "screens/rewards/RewardPopup.h"
#include "tests/screens/ScreensFixture.h"

namespace {

class CouponScreenTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    OpenMainScene();
  }
  Coupon& screen() { return *Named("Canvas/CouponPop").GetComponent<Coupon>(); }
  engine::GameObject& Field() { return Named("Canvas/CouponPop/Panel/CouponInput"); }
  engine::TextInput& input() { return *screen().couponInput.get(); }
  RewardPopup& reward() { return *Named("Canvas/RewardPopup").GetComponent<RewardPopup>(); }
  void OpenScreen() {
    Tap(Named(MainScene::ControlPath(MainSceneControl::Coupon).c_str()));
    StepSeconds(1);
  }
  void Submit() { Tap(Named("Canvas/CouponPop/Panel/Buttons/Confirm")); }
  void Type(const std::string& code) {
    Tap(Field());
    input().InsertText(code);
  }
  std::string Result() { return screen().resultLabel->text; }
  static nlohmann::json SavedLog() {
    return engine::SaveStore(engine::SaveStore::Shared().Folder()).Read(Inventory::ids::couponLog).value_or(nullptr);
  }
};

}  // namespace

TEST_F(CouponScreenTest, EachResultIsToldAndARedeemedCodeShowsWhatItGave) {
  struct Case {
    const char* typed;
    const char* told;
    int gems;
    bool rewardShown;
  };
  const Case cases[] = {
      {"NOPE", "없는 쿠폰 번호예요. 다시 확인해 주세요.", 0, false},
      {"welcome", "없는 쿠폰 번호예요. 다시 확인해 주세요.", 0, false},  // letter case counts
      {"WELCOME ", "쿠폰 선물을 받았어요!", 10, true},                   // a pasted space does not
      {"WELCOME", "이미 사용한 쿠폰이에요.", 10, false},
      {" \tEMPTYGIFT\n", "쿠폰 선물을 받았어요!", 10, false},  // logged, though it gives nothing to show
  };
  OpenScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    input().SetText("");
    Type(c.typed);
    Submit();
    EXPECT_EQ(Result(), c.told);
    EXPECT_EQ(Inventory::gemRemain(), c.gems);
    EXPECT_EQ(reward().isOpend(), c.rewardShown);
    if (reward().isOpend()) reward().ClosePopup();
    StepSeconds(1);
  }
  // The code's whole row was granted, and the log is kept at once: a kill cannot redeem it twice.
  EXPECT_EQ(Inventory::GetEggCount(Global::Grade::Common), 5 + 3);
  EXPECT_EQ(Milk(), 1);
  const nlohmann::json log = SavedLog();
  EXPECT_TRUE(log.contains("WELCOME")) << log;
  EXPECT_TRUE(log.contains("EMPTYGIFT")) << log;
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(CouponScreenTest, AKoreanCodeIsComposedInTheFieldAndTheFieldIsEmptyAtEachOpening) {
  OpenScreen();
  Tap(Field());
  ASSERT_TRUE(input().isFocused());
  input().SetComposition("쿠");  // the input method composing a syllable shows it in place
  EXPECT_EQ(input().compositionText(), "쿠");
  input().InsertText("쿠폰");
  input().SetComposition("");
  EXPECT_EQ(input().text(), "쿠폰");
  Submit();
  EXPECT_EQ(Result(), "없는 쿠폰 번호예요. 다시 확인해 주세요.");
  EXPECT_EQ(input().text(), "쿠폰") << "a refused code stays to be corrected";

  Tap(*Named("Canvas/CouponPop/Panel").Find("CloseButton"));
  StepSeconds(1);
  OpenScreen();
  EXPECT_EQ(input().text(), "");
  EXPECT_EQ(Result(), "");
  EXPECT_TRUE(input().placeholder->activeSelf());
}
