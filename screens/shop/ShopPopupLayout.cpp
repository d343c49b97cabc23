/*
 * Builds the shop's tree of objects and connects the references its classes work with.
 * BuildShopPopup makes the screen, then adds a button and a page for each entry of kTabs and hands
 * the pairs to the tab switcher. A page holds a scrolling list with one slot template, from which
 * the offers are copied. Its confirm and result popups hang from the shop's root instead, so they
 * are not part of what a tab switches.
 */
#include "screens/shop/ShopPopupLayout.h"

#include <array>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Visuals.h"
#include "screens/rewards/EggResultLayout.h"
#include "screens/shop/ShopConfirmPopup.h"
#include "screens/shop/ShopPopup.h"
#include "screens/shop/ShopPopup_Panel.h"
#include "screens/shop/ShopPopup_Slot.h"
#include "ui/TabUI.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using ContentNames::LayoutPhrase;
using engine::GameObject;
using engine::Vec2;

namespace {

// The screen-sized shop: the title band, a row of tabs and the list of the chosen tab.
const Vec2 kInside = Theme::Size(Theme::PopupSize::Screen) - Vec2{2 * Theme::kPanelPadding, 2 * Theme::kPanelPadding};
const float kTabHeight = Theme::Look(Theme::ButtonSize::Compact).size.y;
// What the title band, the tab row and the two small gaps between the three parts leave free. With
// an inside height of 1600, a band of 150, tabs of 110 and gaps of 20, the pages get 1300. The
// constants are initialised from top to bottom, so this one must stay below kInside and
// kTabHeight.
const Vec2 kPages{kInside.x, kInside.y - Theme::kTitleBand - kTabHeight - 2 * Theme::kGapSmall};
constexpr float kSlotHeight = 300;  // the icon, two lines of text and the buttons, with air
constexpr float kIconSize = 220;
constexpr float kTextWidth = 500;    // the longest title ("왕 퍼즐 꾸러미") in the heading style
constexpr float kAmountWidth = 160;  // "x28800" beside its bonus
const Vec2 kSaleSize{150, 70};       // a badge over the icon's corner

struct TabSpec {
  ShopTab tab;
  LayoutPhrase caption;
};
// The order matters: entries go into the switcher in this order, and ShopPopup::OpenPopup uses the
// ShopTab value as an index into it. An entry must therefore stand at the position of its enum
// value, or a request for one tab opens another.
const std::array<TabSpec, 4> kTabs{{{ShopTab::Item, Layout::shopTabItem},
                                    {ShopTab::Gem, Layout::shopTabGem},
                                    {ShopTab::Egg, Layout::shopTabEgg},
                                    {ShopTab::Care, Layout::shopTabCare}}};

// The hidden offer every slot of a list is copied from.
ShopPopup_Slot& BuildSlotTemplate(GameObject& list, ShopTab tab) {
  GameObject& entry = UiBuild::Box(list, "Slot", {kPages.x, kSlotHeight});
  UiBuild::AddPanel(entry);
  auto& slot = entry.AddComponent<ShopPopup_Slot>();
  // "x1" says what a good holds; a service or a boost is one by nature.
  slot.isCountTitle = tab != ShopTab::Care;
  GameObject& row = UiBuild::Row(entry, "Row", {.gap = Theme::kGapSmall, .padding = {40, 40, 0, 0}});
  slot.itemIcon = &UiBuild::Picture(row, "Icon", std::string(ContentNames::emptyIconPicture), {kIconSize, kIconSize});

  GameObject& texts = UiBuild::Box(row, "Texts", {kTextWidth, kSlotHeight});
  GameObject& column = UiBuild::Column(texts, "Column", {.gap = 0});
  slot.title = &UiBuild::Text(column, "Title", Theme::Text::Heading, {kTextWidth, Theme::Text::Heading.lineHeight()});
  slot.comment =
      &UiBuild::Text(column, "Comment", Theme::Text::Caption, {kTextWidth, Theme::Text::Caption.lineHeight()});

  GameObject& amount = UiBuild::Box(row, "Amount", {kAmountWidth, kSlotHeight});
  GameObject& amounts = UiBuild::Column(amount, "Column", {.gap = 0});
  slot.itemCount =
      &UiBuild::Text(amounts, "Count", Theme::Text::Number, {kAmountWidth, Theme::Text::Number.lineHeight()});
  slot.bonusCount =
      &UiBuild::Text(amounts, "Bonus", Theme::Text::Caption, {kAmountWidth, Theme::Text::Caption.lineHeight()});

  const UiBuild::ButtonStyle compact{Theme::Tone::Lemon, Theme::ButtonSize::Compact};
  slot.viewAdBtn = &UiBuild::Button(row, "ViewAdButton", compact, Layout::buttonWatchAd);
  slot.buyBtn = &UiBuild::Button(row, "BuyButton", {Theme::Tone::Sky, Theme::ButtonSize::Compact}, Layout::buttonBuy);
  // The label is found by its child name, "Text", and used at once, so the button builder has to
  // keep that name.
  slot.buyLabel = slot.buyBtn->gameObject().Find("Text")->GetComponent<engine::Label>();
  // The confirm popup reads showTitle and showPrice. Pointing them at the visible labels makes it
  // repeat what the player saw on the slot.
  slot.showTitle = slot.title;
  slot.showPrice = slot.buyLabel;

  // Anchored to the entry's top left corner. For a badge of 150 by 70 the offset is (95, -45),
  // which with a centred pivot leaves 20 units free on the left and 10 above.
  GameObject& sale = UiBuild::Rect(entry, "Sale", {0, 1}, {kSaleSize.x / 2 + 20, -kSaleSize.y / 2 - 10}, kSaleSize);
  // Takes the badge out of automatic layout, so it keeps its corner and lies over the row.
  sale.AddComponent<engine::LayoutIgnored>();
  UiBuild::AddImage(sale, Theme::kWhite, Theme::ButtonPicture(Theme::Tone::Strawberry)).slice = Theme::kButtonSlice;
  UiBuild::Text(sale, "Text", Theme::Text::Caption, Layout::shopSale, kSaleSize).color = Theme::kWhite;
  slot.saleImg = &sale;
  return slot;
}

// A scrolling column under `page` whose content receives the copied slots.
GameObject& BuildList(GameObject& page) {
  GameObject& view = UiBuild::Stretch(page, "List");
  view.AddComponent<engine::RectMask>();
  UiBuild::AddImage(view, Theme::kClear);  // catches the drags that scroll the list
  GameObject& content = UiBuild::Rect(view, "Content", {0.5f, 1}, {0, 0}, {kPages.x, kPages.y});
  // Anchor and pivot both sit at the top centre, so when fitContent changes the height, the
  // content grows downwards and the first slot stays at the top of the view.
  content.transform().SetPivot({0.5f, 1});
  auto& flow = content.AddComponent<engine::VerticalLayoutGroup>();
  flow.spacing = Theme::kGapSmall;
  flow.fitContent = true;
  flow.childAlignment = {0.5f, 0};
  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.content = &content;
  return content;
}

// The confirm popup: the title and comment at their anchored heights, the stock line between them
// and the item's amount, then Cancel and the buy button with the price.
ShopConfirmPopup& BuildConfirmPopup(GameObject& host, const std::string& name, LayoutPhrase message,
                                    ShopPopup_Panel& list) {
  // No column here: the labels stand at fixed heights, and ShopConfirmPopup::Place moves two of
  // them later, which a column layout would override.
  auto& popup = UiBuild::MakePopup<ShopConfirmPopup>(host, name, {.size = Theme::PopupSize::Stage, .column = false});
  GameObject& panel = UiBuild::PanelOf(popup);
  const float width = Theme::Size(Theme::PopupSize::Stage).x - 2 * Theme::kPanelPadding;
  // Makes a centred label whose y is measured from the middle of the panel, as Place expects, in a
  // box tall enough for the given number of text lines.
  auto label = [&panel, width](const char* part, const Theme::TextStyle& style, float y,
                               float lines) -> engine::Label& {
    GameObject& o = UiBuild::Rect(panel, part, {0.5f, 0.5f}, {0, y}, {width, style.lineHeight() * lines});
    return UiBuild::AddLabel(o, style);
  };
  popup.title = &label("Title", Theme::Text::Heading, ShopConfirmPopup::kTitleY, 1);
  // At 110 this line lies just 48 below the title's plain height of 158, which is why Open raises
  // the title to 208 when a stock is shown.
  popup.stockLabel = &label("Stock", Theme::Text::Caption, 110, 1);
  popup.itemCount = &label("Count", Theme::Text::Number, -60, 1);
  popup.comment = &label("Comment", Theme::Text::Body, ShopConfirmPopup::kCommentY, 3);
  popup.comment->text = UiBuild::Phrase(message);

  const float buttonHeight = Theme::Look(Theme::ButtonSize::Regular).size.y;
  // Anchored to the bottom edge. Adding half the button height puts the row's lower side one panel
  // padding above that edge, given a centred pivot: with a height of 120 and a padding of 40, the
  // centre is at 100.
  GameObject& buttons =
      UiBuild::Rect(panel, "Buttons", {0.5f, 0}, {0, Theme::kPanelPadding + buttonHeight / 2}, {width, buttonHeight});
  GameObject& line = UiBuild::Row(buttons, "Line");
  // Capturing the popup by reference holds because the button belongs to the popup's own tree and
  // goes with it.
  popup.backButton =
      &UiBuild::Button(line, "Cancel", {Theme::Tone::Peach}, Layout::buttonCancel, [&popup] { popup.ClosePopup(); });
  popup.buyButton =
      &UiBuild::Button(line, "BuyButton", {Theme::Tone::Mint}, Layout::buttonBuy, [&popup] { popup.Purchase(); });
  // The button's own label doubles as the price label, so the caption given above lasts until Open
  // copies the slot's price over it.
  popup.priceLabels.push_back(popup.buyButton->gameObject().Find("Text")->GetComponent<engine::Label>());
  // Purchase reaches the egg result popup and the gem shortage notice through this list.
  popup.panel = &list;
  return popup;
}

ShopPopup_Panel& BuildPage(GameObject& pages, GameObject& host, const TabSpec& spec, ShopPopup& shop) {
  // The name array is indexed by the enum value, so it must follow the order of ShopTab. The ID
  // also prefixes the popup names below, which keeps the pages' popups apart under their common
  // host.
  const std::string id(ContentNames::shopTabs[static_cast<size_t>(spec.tab)]);
  GameObject& page = UiBuild::Stretch(pages, id);
  auto& list = page.AddComponent<ShopPopup_Panel>();
  list.panelID = id;
  list.shop = &shop;
  list.popupSlot = &BuildSlotTemplate(BuildList(page), spec.tab);
  list.confirmPopup = &BuildConfirmPopup(host, id + "ConfirmPop", Layout::popupShopConfirmComment, list);
  // The same popup class with another message, for a care service that would replace a running
  // one.
  list.careDuplicatedPopup = &BuildConfirmPopup(host, id + "CareDuplicatedPop", Layout::popupCareDuplicated, list);
  list.boostAdResultPop = &UiBuild::MakeConfirm(host, id + "BoostAdResultPop", Layout::popupBoostAdResult);
  list.eggAdResultPop = &BuildEggResultPopup(host, id + "EggResultPop");
  return list;
}

}  // namespace

ShopPopup& BuildShopPopup(GameObject& canvas) {
  auto& shop = UiBuild::MakePopup<ShopPopup>(
      canvas, "ShopPop",
      {.size = Theme::PopupSize::Screen, .title = Layout::shopTitle, .closeButton = true, .gap = Theme::kGapSmall});
  GameObject& root = shop.gameObject();
  GameObject& panel = UiBuild::PanelOf(shop);
  GameObject& tabRow = UiBuild::Line(panel, "Tabs", kTabHeight);
  GameObject& pages = UiBuild::Box(panel, "Pages", kPages);
  auto& tabs = tabRow.AddComponent<TabUI>();
  tabs.defaultTabIndex = static_cast<int>(ShopTab::Item);  // the most-used tab
  for (const TabSpec& spec : kTabs) {
    const std::string id(ContentNames::shopTabs[static_cast<size_t>(spec.tab)]);
    engine::Button& button =
        UiBuild::Button(tabRow, id + "Tab", {Theme::Tone::Peach, Theme::ButtonSize::Compact}, spec.caption);
    ShopPopup_Panel& list = BuildPage(pages, root, spec, shop);
    // Button and page are stored as one entry, so an index picks a matching pair.
    tabs.tabs.push_back({.button = &button, .panels = {&list.gameObject()}});
  }
  // ShopPopup::OpenPopup needs this reference to choose a tab; without it the requested index is
  // dropped.
  shop.shopTab = &tabs;
  // Over the canvas, not the shop: the hatch screen's milk shop is short of gems too.
  shop.notEnoughGemsPop = &UiBuild::MakeConfirm(canvas, "GemShortagePop", Layout::popupNotEnoughGemsOffer,
                                                Layout::buttonGetGems, Layout::buttonCancel);
  return shop;
}
