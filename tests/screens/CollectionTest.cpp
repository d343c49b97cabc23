// The collection book driven by taps: opened from the main scene, its rooms' counts, its slots'
// marks, the detail a tap opens and the drag that opens nothing.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/Nubling.h"
#include "data/Room.h"
#include "engine/Button.h"
#include "engine/HeadlessBackend.h"
#include "engine/SaveStore.h"
#include "engine/ScenePreparation.h"
#include "engine/SceneRenderer.h"
#include "engine/ScrollView.h"
#include "engine/Visuals.h"
#include "player/InventoryNubling.h"
#include "screens/MainSceneControls.h"
#include "screens/collection/Collect_NublingSlot.h"
#include "screens/collection/CollectionLayout.h"
#include "screens/collection/CollectionLists.h"
#include "screens/collection/CollectionViewer.h"
#include "screens/story/NublingDetailPopup.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/Theme.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

namespace {

// Opens the collection book over the main scene and checks its counts, slot marks and popups, then
// the work done ahead of time for it and what it leaves undrawn. Most tests collect Nublings
// before the scene opens and reach the book through OpenCollection, after which Slot and Rate can
// find its parts. Slots are registered while the book is open and dropped as it closes, so they
// have to be looked up in between. The tests about pictures and texts put a RecordedPreparation in
// place before the scene, and the last one compares rendered frames.
class CollectionTest : public ScreensTest {
 protected:
  static DB::Nubling& Nubling(const char* id) { return *DB::nubling.Get(id); }
  // Start prompts can lie over the main scene, so they are dismissed before the control is tapped.
  // The cast is to a reference, so a popup of another type throws std::bad_cast instead of giving
  // a null viewer. The half second lets the opening play out before the caller taps inside.
  CollectionViewer& OpenCollection() {
    DismissStartPrompts();
    Tap(*world.Find(MainScene::ControlPath(MainSceneControl::Collection)));
    auto& viewer = dynamic_cast<CollectionViewer&>(*RoomManager::instance->nublingPop);
    StepSeconds(0.5);
    return viewer;
  }
  // The slots are keyed by the address of the Nubling's record, and at() throws if the book is
  // closed or has no slot for it.
  static Collect_NublingSlot& Slot(const char* id) { return *Collect_NublingSlot::instances.at(&Nubling(id)); }
  // Reads the mark's own switch, so the answer does not depend on whether the slot or its tab is
  // showing.
  static bool Marked(const Collect_NublingSlot& slot, const char* mark) {
    return slot.gameObject().Find(mark)->activeSelf();
  }
  // The rate label of a room's list.
  engine::Label& Rate(const char* roomID) {
    // The Nubling tab and the furniture tab both use this list type, so a room can match more than
    // once. The check for an active list picks the one on the open tab.
    for (RoomCollectionList* list :
         world.Find("Canvas/CollectionViewer")->GetComponentsInChildren<RoomCollectionList>())
      if (list->targetRoom == DB::room.Get(roomID) && list->gameObject().activeInHierarchy()) return *list->collectRate;
    throw std::runtime_error(std::string("no list of ") + roomID);
  }
};

// Notes the pictures and texts asked to be made ahead, in place of the renderer.
struct RecordedPreparation : engine::ScenePreparation {
  std::vector<ForeseenPicture> asked;
  std::vector<ForeseenText> texts;
  // Registers itself as the current preparation for as long as it lives, so a test builds it
  // before opening the scene to catch the requests made by the closed book.
  RecordedPreparation() { SetCurrent(this); }
  ~RecordedPreparation() override { SetCurrent(nullptr); }
  void PrepareScene(int) override {}
  void PreparePictures(const std::vector<ForeseenPicture>& pictures) override {
    // Requests are appended with repeats kept, so the size of the list counts requests and not
    // distinct pictures.
    asked.insert(asked.end(), pictures.begin(), pictures.end());
  }
  void PrepareTexts(const std::vector<ForeseenText>& foreseen) override {
    texts.insert(texts.end(), foreseen.begin(), foreseen.end());
  }
  // Reports nothing pending, so whoever asks is not kept waiting for work that is merely noted
  // here.
  size_t preparing() const override { return 0; }
  bool Asked(const std::string& picture) const {
    for (const ForeseenPicture& p : asked)
      if (p.path == picture) return true;
    return false;
  }
  // The scales a text was asked for at, from the smallest.
  std::vector<float> ScalesOf(const std::string& text) const {
    // An empty result means the text was not asked for at all, which is how the tests tell a
    // missing request from a wrong scale.
    std::vector<float> scales;
    for (const ForeseenText& t : texts)
      if (t.text == text) scales.push_back(t.scale);
    std::sort(scales.begin(), scales.end());
    return scales;
  }
};

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  // Goes row by row because a surface's pitch may be wider than its pixels, and the padding bytes
  // at the end of a row may differ between equal pictures. Four bytes are compared per pixel, so
  // both surfaces must be in the same 32-bit format.
  for (int y = 0; y < a.h; ++y)
    if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + static_cast<ptrdiff_t>(y) * a.pitch,
                    static_cast<const uint8_t*>(b.pixels) + static_cast<ptrdiff_t>(y) * b.pitch,
                    static_cast<size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

}  // namespace

TEST_F(CollectionTest, EachRoomReadsItsCollectedCountAndRate) {
  OpenMainSceneAfter([] { Inventory::Nubling::Collect("Cushimo"); });
  OpenCollection();
  EXPECT_EQ(Rate("Bunbear Livingroom").text, "1/5 <size=40>(20%)</size>");
  Tap(*world.Find("Canvas/CollectionViewer/Panel/" + std::string(CollectionLayout::kFurnitureTab)));
  // An empty room must read 0% without dividing by its total of zero.
  EXPECT_EQ(Rate("Cloud Loft").text, "0/0 <size=40>(0%)</size>") << "a room without furniture";
  // 3 / 7 is 0.4286, so 43% shows that the rate is rounded to the nearest percent and also holds
  // for a share that is not a round number.
  EXPECT_EQ(RoomCollectionList::RateText(3, 7, 3 / 7.0f), "3/7 <size=40>(43%)</size>");
}

TEST_F(CollectionTest, ATapOnACollectedNublingOpensItsDetailAndClearsItsNewMark) {
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Cushimo");
    Nubling("Cushimo").affectionLevel = 1;  // a characteristic to report
  });
  CollectionViewer& viewer = OpenCollection();
  ASSERT_TRUE(viewer.isOpend());
  EXPECT_EQ(Collect_NublingSlot::instances.size(), 11u) << "one slot per Nubling of the fixture";
  Collect_NublingSlot& slot = Slot("Cushimo");
  EXPECT_TRUE(Marked(slot, CollectionLayout::kNewMark));
  EXPECT_TRUE(Marked(slot, CollectionLayout::kReportMark));
  EXPECT_FALSE(Marked(slot, CollectionLayout::kEmptyMark));
  EXPECT_TRUE(Marked(Slot("Dustbun"), CollectionLayout::kEmptyMark)) << "a missing Nubling";

  Tap(slot.gameObject());
  NublingDetailPopup& detail = *slot.nublingDetailPopup;
  ASSERT_TRUE(detail.isOpend());
  EXPECT_EQ(detail.targetNubling, &Nubling("Cushimo"));
  EXPECT_FALSE(Marked(slot, CollectionLayout::kNewMark));
  // Looks in the saved text and not in the record in memory, so a flag that was set but not
  // written would fail. dump() without arguments puts no space after the colon, hence the exact
  // form searched for.
  EXPECT_TRUE(engine::SaveStore::Shared().Read(Inventory::ids::nubling)->dump().find("\"collectFlag\":8192") !=
              std::string::npos)
      << "seen, and saved";

  StepSeconds(0.5);
  detail.ClosePopup();
  StepSeconds(0.5);
  EXPECT_TRUE(viewer.isOpend()) << "back to the collection";
  // Seeing the detail clears the new mark but not the report mark, which stays while the
  // characteristic is there to report.
  EXPECT_TRUE(Marked(slot, CollectionLayout::kReportMark));
}

TEST_F(CollectionTest, ATapOnAMissingNublingOrADragAcrossTheSlotsOpensNothingButStillSounds) {
  HearTheGamesSounds();
  OpenMainSceneAfter([] { Inventory::Nubling::Collect("Cushimo"); });
  OpenCollection();
  NublingDetailPopup& detail = *Slot("Cushimo").nublingDetailPopup;
  Tap(Slot("Dustbun").gameObject());
  EXPECT_FALSE(detail.isOpend());
  EXPECT_TRUE(Played("4. OpenPopup2"));

  // Kept as a value, so the drag is measured from the first point even if the list moves the slot
  // along with it.
  const engine::Vec2 from = Centre(Slot("Cushimo").gameObject());
  input.PointerDown(0, from);
  // Six moves of 10 with a frame after each make a drag of 60, seen by the scene as it grows and
  // not as one jump.
  for (int f = 1; f <= 6; ++f) {
    input.PointerMove(0, {from.x, from.y + 10.0f * static_cast<float>(f)});
    world.Step();
  }
  // Released where the last move ended, and still over the slots, so it is the distance travelled
  // that keeps this from being a tap.
  input.PointerUp(0, {from.x, from.y + 60});
  world.Step();
  EXPECT_FALSE(detail.isOpend()) << "a drag is not a tap";
  EXPECT_TRUE(Marked(Slot("Cushimo"), CollectionLayout::kNewMark)) << "still new";
}

TEST_F(CollectionTest, TheRoomsStartPromptsLeadToTheCollection) {
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Cushimo");
    // Level 1 gives Cushimo a characteristic, which is what makes the room open this prompt at the
    // start.
    Nubling("Cushimo").affectionLevel = 1;
  });
  RoomManager& room = *RoomManager::instance;
  ASSERT_TRUE(room.existCharacteristicPop->isOpend());
  StepSeconds(1);
  Tap(*room.existCharacteristicPop->gameObject().FindInDescendants("OK"));
  StepSeconds(0.5);
  EXPECT_TRUE(room.nublingPop->isOpend());
  room.nublingPop->ClosePopup();
  // Two frames are enough for the slots to be dropped; any slot reference taken before the closing
  // must not be used after it.
  world.Step();
  world.Step();
  EXPECT_TRUE(Collect_NublingSlot::instances.empty()) << "torn down as it closes";
}

TEST_F(CollectionTest, ANublingCollectedAfterTheBooksPicturesWereMadeAheadShowsAsCollected) {
  RecordedPreparation preparation;
  OpenMainSceneAfter([] {});
  StepSeconds(2);  // the closed book has had its pictures made
  // A reference to the live record, so it follows the collecting further down without being
  // fetched again.
  const DB::Nubling& dustbun = Nubling("Dustbun");
  // The pictures must have been made while Dustbun was still missing, otherwise the test would not
  // cover the change.
  ASSERT_FALSE(dustbun.isCollected);
  EXPECT_TRUE(preparation.Asked(dustbun.GetNublingSprite()));
  const size_t askedWhileClosed = preparation.asked.size();

  Inventory::Nubling::Collect("Dustbun");
  OpenCollection();
  Collect_NublingSlot& slot = Slot("Dustbun");
  EXPECT_EQ(slot.icon->color.r, 1.0f) << "in colour, not a silhouette";
  EXPECT_EQ(slot.icon->picture, dustbun.GetNublingSprite());
  // The backgrounds are listed in the order of the grades, so the grade's number is the index, and
  // at() throws if a grade has no picture.
  EXPECT_EQ(slot.background->picture, slot.gradeBackground.at(static_cast<size_t>(dustbun.grade)));
  EXPECT_TRUE(preparation.Asked(slot.background->picture)) << "its grade's background was made too";
  EXPECT_TRUE(Marked(slot, CollectionLayout::kNewMark));
  EXPECT_FALSE(Marked(slot, CollectionLayout::kEmptyMark));
  EXPECT_GT(preparation.asked.size(), askedWhileClosed) << "the furniture tab's pictures, once the book is open";
}

// The frame that opens the book draws its own parts at the opening's first scale: those are made
// ahead too, the tab it opens on greyed.
TEST_F(CollectionTest, TheClosedBookHasItsOwnPicturesMadeAsItsOpeningDrawsThem) {
  RecordedPreparation preparation;
  OpenMainSceneAfter([] {});
  StepSeconds(2);
  // The book is not opened in this test, so these requests cannot have come from its opening.
  EXPECT_TRUE(preparation.Asked(Theme::kPanelPicture));
  EXPECT_TRUE(preparation.Asked(Theme::kDisabledButtonPicture));
  EXPECT_TRUE(preparation.Asked(Theme::kCloseButtonPicture));
}

// The closed book has the texts it opens on made at the sizes its opening draws them at: its own, and
// its first rooms' names and counts, as the counts are when it last closed.
TEST_F(CollectionTest, TheClosedBookHasTheTextsItOpensOnMadeWithTheCountsAsTheyAre) {
  RecordedPreparation preparation;
  OpenMainSceneAfter([] {});
  StepSeconds(2);
  const std::string livingroom = DB::room.Get("Bunbear Livingroom")->ToString();
  const std::vector<float> scales = preparation.ScalesOf(livingroom);
  // front() below needs at least one scale. They are sorted, so the first is the smallest the name
  // was asked for at.
  ASSERT_FALSE(scales.empty());
  EXPECT_LT(scales.front(), 0.8f) << "the panel's first frames are drawn small";
  // The comparison is exact: the opening must end on a scale of precisely 1, since a text made at
  // a nearby size would not be the one drawn.
  EXPECT_NE(std::find(scales.begin(), scales.end(), 1.0f), scales.end()) << "and the last at its own size";
  EXPECT_FALSE(preparation.ScalesOf("0/5 <size=40>(0%)</size>").empty());

  CollectionViewer& viewer = OpenCollection();
  const auto* tab = world.Find("Canvas/CollectionViewer/Panel/" + std::string(CollectionLayout::kNublingTab))
                        ->GetComponentsInChildren<engine::Label>()
                        .at(0);
  EXPECT_FALSE(preparation.ScalesOf(tab->text).empty()) << "the book's own texts";
  // Collected while the book is open, so the count made ahead earlier, 0/5, is out of date.
  // Closing must ask for 1/5, which is 20%, or the next opening would find its text not yet made.
  Inventory::Nubling::Collect("Cushimo");
  viewer.ClosePopup();
  StepSeconds(1);
  EXPECT_FALSE(preparation.ScalesOf("1/5 <size=40>(20%)</size>").empty()) << "the count as the book closed";
}

// What the book hides outside its window is what its clip would have cut away: a frame drawn with
// the hidden pieces shown again is the same, pixel for pixel, wherever the list has been dragged to.
TEST_F(CollectionTest, TheBookDrawsTheSameWithWhatLiesOutsideItsWindowHidden) {
  engine::HeadlessBackend backend(360, 640);
  engine::SceneRenderer renderer(backend);
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Cushimo");
    Inventory::Nubling::Collect("Dustbun");
  });
  CollectionViewer& viewer = OpenCollection();
  engine::GameObject& list = *UiBuild::PanelOf(viewer).Find(std::string("Lists/") + CollectionLayout::kNublingList);
  auto& scroll = *list.GetComponent<engine::ScrollView>();
  for (const float at : {1.0f, 0.6f, 0.25f, 0.0f}) {
    scroll.SetVerticalNormalizedPosition(at);
    // The step lets the book hide pieces for the new position before the frame is drawn. From the
    // second position on it also has to hide again what the pass before left shown.
    world.Step();
    renderer.Draw(world);
    // The first frame is read back before any piece is shown again, as the second drawing goes to
    // the same renderer.
    const engine::SurfacePtr culled = backend.renderer().ReadPixels();
    int hidden = 0;
    // The comma joins the count and the change of alpha into one statement, so both happen just
    // for the pieces that were hidden.
    for (engine::Group* piece : list.GetComponentsInChildren<engine::Group>(false))
      if (piece->alpha == 0) ++hidden, piece->alpha = 1;
    // Without a hidden piece the two frames would be the same drawing twice, and their comparison
    // would prove nothing.
    EXPECT_GT(hidden, 0) << "at " << at << ": the list is longer than its window";
    // Asks for a full repaint, so the second frame does not lean on what the first one left. The
    // world is not stepped in between, as that would give the book the chance to hide the pieces
    // again.
    renderer.RedrawWhole();
    renderer.Draw(world);
    EXPECT_TRUE(SamePixels(*culled, *backend.renderer().ReadPixels())) << "at " << at;
  }
}
