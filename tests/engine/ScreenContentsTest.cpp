// Reading the screen as a player does: which texts are shown, which button a text names, and the
// listing a tester dumps.
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/ScreenContents.h"
#include "engine/Visuals.h"
#include "engine/World.h"

using namespace engine;

namespace {

// A canvas to place buttons and popups on; each button is a picture with a label.
struct Canvas {
  World world;
  GameObject& canvas = world.CreateObject("Canvas");

  Canvas() {
    canvas.transform().MakeRect();
    canvas.transform().SetSizeDelta({1440, 2560});
    canvas.transform().SetLocalPosition({720, 1280, 0});
  }
  GameObject& Rect(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& o = parent.CreateChild(name);
    o.transform().MakeRect();
    o.transform().SetSizeDelta(size);
    o.transform().SetAnchoredPosition(position);
    return o;
  }
  Label& Text(GameObject& parent, const std::string& text) {
    GameObject& o = Rect(parent, "Text", {0, 0}, parent.transform().sizeDelta());
    auto& label = o.AddComponent<Label>();
    label.text = text;
    return label;
  }
  Button& MakeButton(GameObject& parent, const std::string& name, const std::string& text, Vec2 position) {
    GameObject& o = Rect(parent, name, position, {400, 150});
    o.AddComponent<Image>().picture = "UI/Button/Lemon";
    Text(o, text);
    return o.AddComponent<Button>();
  }
};

}  // namespace

TEST(ScreenContents, ALabelReadsAsItsShownTextWithoutTags) {
  struct Case {
    std::string text;
    bool richText;
    std::string shown;
  } cases[] = {
      {"<color=#FF7A7A>우유</color> 사기 <sprite=0>3", true, "우유 사기 3"},
      {"<size=40>(50%)</size>", true, "(50%)"},
      {"쓸 수\n없어요.", true, "쓸 수 없어요."},  // a wrapped phrase is still one phrase
      {"보이는<color=#FFFFFF00>숨은</color>", true, "보이는"},  // letters not revealed yet
      {"<b>typed</b>", false, "<b>typed</b>"},   // a typed text is shown as it is
  };
  for (const Case& c : cases) {
    World world;
    auto& label = world.CreateObject("Label").AddComponent<Label>();
    label.text = c.text;
    label.richText = c.richText;
    EXPECT_EQ(ShownText(label), c.shown) << c.text;
  }
}

TEST(ScreenContents, TheFrontMostTappableControlIsTheOneATextNames) {
  Canvas s;
  Button& behind = s.MakeButton(s.canvas, "Behind", "확인", {0, 400});
  GameObject& popup = s.Rect(s.canvas, "Popup", {0, 0}, {1440, 2560});
  Button& front = s.MakeButton(popup, "Front", "확인", {0, -400});
  Button& off = s.MakeButton(popup, "Off", "닫기", {0, 0});
  off.interactable = false;

  ScreenContents screen(s.world);
  EXPECT_EQ(screen.TappableControl("확인"), &front.gameObject());
  EXPECT_EQ(screen.TappableControl("닫기"), nullptr) << "not interactable";
  EXPECT_EQ(screen.TappableControl("확"), nullptr) << "a text matches whole";
  EXPECT_TRUE(screen.ShowsText("닫기"));

  // Hidden under a transparent group, the front button is not seen: the one behind it is named.
  popup.AddComponent<Group>().alpha = 0;
  EXPECT_EQ(ScreenContents(s.world).TappableControl("확인"), &behind.gameObject());
  EXPECT_FALSE(ScreenContents(s.world).ShowsText("닫기"));
}

TEST(ScreenContents, AControlCoveredByWhatLiesOverItIsNotTappable) {
  Canvas s;
  s.MakeButton(s.canvas, "Start", "시작", {0, 0});
  GameObject& dim = s.Rect(s.canvas, "Dim", {0, 0}, {1440, 2560});
  dim.AddComponent<Image>().color = {0, 0, 0, 0.5f};
  EXPECT_EQ(ScreenContents(s.world).TappableControl("시작"), nullptr);

  // A dim that lets taps through does not cover it.
  dim.AddComponent<Group>().blocksRaycasts = false;
  EXPECT_NE(ScreenContents(s.world).TappableControl("시작"), nullptr);
}

TEST(ScreenContents, ALabelOnANestedControlNamesThatControlNotTheOneAroundIt) {
  Canvas s;
  GameObject& row = s.Rect(s.canvas, "Row", {0, 0}, {1200, 400});
  row.AddComponent<Image>();
  row.AddComponent<Button>();
  Button& buy = s.MakeButton(row, "Buy", "구매하기", {300, 0});
  buy.interactable = false;
  // The buy button cannot act, so its text names nothing, though the row around it could be tapped.
  EXPECT_EQ(ScreenContents(s.world).TappableControl("구매하기"), nullptr);
  buy.interactable = true;
  EXPECT_EQ(ScreenContents(s.world).TappableControl("구매하기"), &buy.gameObject());
}

TEST(ScreenContents, TheListingGivesPathTextPictureScreenRectangleAndInteractable) {
  Canvas s;
  GameObject& bar = s.Rect(s.canvas, "TopBar", {0, 1000}, {1440, 200});
  GameObject& gem = s.Rect(bar, "Gem", {-520, 0}, {400, 150});
  gem.AddComponent<Image>().picture = "UI/Icon/Gem";
  s.Text(gem, "<b>0</b>");
  s.MakeButton(s.canvas, "Shop", "상점", {0, 0});
  GameObject& hidden = s.Rect(s.canvas, "Hidden", {0, 0}, {100, 100});
  hidden.AddComponent<Image>();
  hidden.SetActive(false);

  // A 720 × 1280 screen: half a pixel per canvas unit.
  const CanvasFit fit = CanvasFit::For(720, 1280);
  std::map<std::string, nlohmann::json> lines;
  const ScreenContents screen(s.world);
  for (const ScreenContents::Entry& entry : screen.entries()) {
    nlohmann::json line = nlohmann::json::parse(DescribeEntry(entry, fit));
    lines[line.at("path")] = line;
  }
  EXPECT_FALSE(lines.contains("Canvas/Hidden"));
  EXPECT_FALSE(lines.contains("Canvas")) << "draws nothing and takes no taps";
  EXPECT_EQ(lines.at("Canvas/TopBar/Gem"),
            (nlohmann::json{{"path", "Canvas/TopBar/Gem"},
                            {"text", ""},
                            {"picture", "UI/Icon/Gem"},
                            // centre (200, 2280) on the canvas → (100, 140) from the screen's top-left
                            {"rect", {0, 103, 200, 75}},
                            {"interactable", false}}));
  EXPECT_EQ(lines.at("Canvas/TopBar/Gem/Text").at("text"), "0");
  // A button reads as its label and takes taps, and so does the label on it.
  EXPECT_EQ(lines.at("Canvas/Shop").at("text"), "상점");
  EXPECT_EQ(lines.at("Canvas/Shop").at("rect"), (nlohmann::json{260, 603, 200, 75}));
  EXPECT_TRUE(lines.at("Canvas/Shop").at("interactable"));
  EXPECT_TRUE(lines.at("Canvas/Shop/Text").at("interactable"));
}
