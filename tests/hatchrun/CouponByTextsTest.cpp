// The coupon screen driven the way a tester writes it, by the texts a player reads: the room's
// "쿠폰", the field's placeholder, a code typed (a Korean one too) and "쿠폰 사용하기", each result
// told on screen and a redeemed code's gift shown. Afterwards the save holds the gift and the code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/hatchrun/GameRun.h"
#include "tests/support/ProgramText.h"

namespace fs = std::filesystem;
using testsupport::SavedValue;

namespace {

const fs::path kRunDir = HATCH_RUN_DIR;

constexpr const char* kScript = R"(# the room, on a fresh save, after the first episode
expect 건너뛰기 10
taptext 건너뛰기
expect 알 부화하기 10
taptext 쿠폰
taptext 쿠폰 번호를 입력해 주세요
type WELCOMENUBLING
taptext 쿠폰 사용하기
expect 선물이 도착했어요! 5
expect 쿠폰 선물을 받았어요!
taptext 확인 5
# the field was emptied by the success; a Korean code is typed into it
taptext 쿠폰 번호를 입력해 주세요
type 너블링
taptext 쿠폰 사용하기
expect 없는 쿠폰 번호예요. 다시 확인해 주세요.
quit
)";

}  // namespace

TEST(CouponByTexts, AScriptOfVisibleTextsRedeemsACodeAndIsToldOfAnUnknownOne) {
  const fs::path save = kRunDir / "save-coupon", script = kRunDir / "coupon-by-text.txt",
                 log = kRunDir / "nubling-coupon.log";
  fs::remove_all(save);
  std::ofstream(script) << kScript;
  const std::string command =
      GameRun(save, "--seed 1 --script " + testsupport::ShellQuoted(script.string()) + " --frames 3600", log);
  ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::ReadText(log);

  // The code's row: 10 gems, 3 Common eggs (beside the first five), 1 milk; the code is logged.
  EXPECT_EQ(SavedValue(save, "GemRemain"), 10);
  EXPECT_EQ(SavedValue(save, "EggRemain").value("Common", -1), 8);
  EXPECT_EQ(SavedValue(save, "ItemRemain_Milk"), 1);
  EXPECT_TRUE(SavedValue(save, "Coupon Log").contains("WELCOMENUBLING"));
  EXPECT_EQ(SavedValue(save, "Coupon Log").size(), 1u);
}
