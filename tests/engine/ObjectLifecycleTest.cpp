/*
 * Checks what a world does to its objects from creation to destruction: the order of component
 * callbacks, copying of subtrees, lookup by name or path, calls by method name, and rectangle
 * placement. For the callback tests, recorder components append "tag:event" to a shared journal,
 * which the fixture points at a fresh log for each test, and the expected list then pins both
 * which callbacks ran and in what order. Tests clear the log after their set-up steps when only
 * later events matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Null outside a running test, in which case recorders write nothing.
std::vector<std::string>* journal = nullptr;

// The tag is copied along with the component, so a clone writes under the same tag as its
// template. The log alone cannot tell the two apart; a test has to keep one of them inactive.
struct Recorder : ClonableComponent<Recorder> {
  std::string tag;
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  void Note(const char* what) {
    if (journal) journal->push_back(tag + ":" + what);
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class Lifecycle : public testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  // Runs before the fixture's members are destroyed, so any callback made while the world is torn
  // down is not recorded.
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> log;
  World world;
};

}  // namespace

TEST_F(Lifecycle, CreatedAtOnceStartedOnFirstFrameUpdatedInCreationOrder) {
  world.CreateObject("a").AddComponent<Recorder>("a");
  world.CreateObject("b").AddComponent<Recorder>("b");
  // No frame has run yet: adding a component to an active object wakes and enables it within the
  // call.
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable"}));
  log.clear();
  world.Step();
  // Each phase finishes for both objects before the next begins, so an update can rely on the
  // other component having started.
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update", "a:late", "b:late"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstShownAndEnableEachTime) {
  GameObject& o = world.CreateObject("o");
  o.SetActive(false);
  o.AddComponent<Recorder>("o");
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  o.SetActive(false);
  o.SetActive(true);
  // Waking happens once, at the first activation; the second adds only an enable.
  EXPECT_EQ(log, (std::vector<std::string>{"o:awake", "o:enable", "o:disable", "o:enable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
  GameObject& parent = world.CreateObject("p");
  parent.AddComponent<Recorder>("p");
  parent.CreateChild("c").AddComponent<Recorder>("c");
  world.Step();
  log.clear();
  world.Destroy(parent);
  EXPECT_TRUE(parent.isDestroyed());
  world.Step();
  // The two walks run in opposite directions: disabling goes from the parent down, destroying from
  // the child up, so a child's OnDestroy runs while its parent has yet to get its own. No update
  // appears, although a whole frame was stepped after the call.
  EXPECT_EQ(log, (std::vector<std::string>{"p:disable", "c:disable", "c:destroy", "p:destroy"}));
  EXPECT_EQ(world.rootCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsItsTime) {
  GameObject& o = world.CreateObject("o");
  Ref<GameObject> ref(&o);
  world.Destroy(o, 0.5);
  // Half a second is 30 frames of 1/60 s, so the object must outlast 29 and be gone after the
  // next. The reference does not keep it alive, and it tests false from then on; the plain
  // reference o must not be used after that.
  world.StepFrames(29);
  EXPECT_TRUE(ref);
  world.Step();
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ComponentsAddedDuringAFrameStartOnTheNext) {
  struct Spawner : Component {
    void Update() override {
      // The frame check limits this to a single spawn. The object appears in the middle of the
      // Update phase, and it wakes at once but gets no start, update or late update until frame 2.
      if (world().frame() == 1) world().CreateObject("late").AddComponent<Recorder>("late");
    }
  };
  world.CreateObject("s").AddComponent<Spawner>();
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"late:awake", "late:enable"}));
  world.Step();
  EXPECT_EQ(log.at(2), "late:start");
}

TEST_F(Lifecycle, InstantiateCopiesTheSubtreeAndWakesOnlyWhenComplete) {
  GameObject& templ = world.CreateObject("Template");
  // The template is switched off before its recorders are added, so it never wakes in this test,
  // and the copy takes over the inactive state. Entries in the log can therefore only come from
  // the copy.
  templ.SetActive(false);
  templ.AddComponent<Recorder>("t");
  templ.CreateChild("Label").AddComponent<Recorder>("label");
  templ.transform().SetLocalPosition({10, 20, 0});
  GameObject& copy = world.Instantiate(templ, nullptr);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_TRUE(log.empty());
  copy.SetActive(true);
  // One activation wakes the whole subtree, parent first, and each recorder is enabled before the
  // next one wakes.
  EXPECT_EQ(log, (std::vector<std::string>{"t:awake", "t:enable", "label:awake", "label:enable"}));
  EXPECT_EQ(copy.transform().localPosition(), (Vec3{10, 20, 0}));
  ASSERT_NE(copy.Find("Label"), nullptr);
  EXPECT_NE(copy.Find("Label"), templ.Find("Label"));
}

TEST_F(Lifecycle, ACopysReferencesPointIntoTheCopyWithoutBeingListedAgain) {
  // A row template as a screen fills a list with: a reference to its own label, to a picture in a
  // child, a list of both, one in a nested record, and one to the screen outside the row.
  struct Row : ClonableComponent<Row> {
    Ref<Label> label;
    Ref<GameObject> icon;
    std::vector<Ref<GameObject>> parts;
    struct Anim {
      Ref<GameObject> target;
    } anim;
    Ref<GameObject> screen;
    Ref<Label> gone;  // to a label destroyed before the copy: stays none
  };
  GameObject& screen = world.CreateObject("Screen");
  GameObject& templ = screen.CreateChild("Row");
  templ.SetActive(false);
  Label& text = templ.AddComponent<Label>();
  GameObject& icon = templ.CreateChild("Icon");
  GameObject& spent = templ.CreateChild("Spent");
  Row& row = templ.AddComponent<Row>();
  row.label = &text;
  row.icon = &icon;
  row.parts = {Ref<GameObject>(&templ), Ref<GameObject>(&icon)};
  row.anim.target = &icon;
  row.screen = &screen;
  row.gone = &spent.AddComponent<Label>();
  world.Destroy(spent);
  // Destruction completes at the end of a frame, so this step is needed for row.gone to read as
  // none before the copy is made.
  world.Step();

  GameObject& copy = world.Instantiate(templ, &screen);
  const Row& made = *copy.GetComponent<Row>();
  GameObject* copiedIcon = copy.Find("Icon");
  ASSERT_NE(copiedIcon, &icon);
  EXPECT_EQ(made.label.get(), copy.GetComponent<Label>());
  EXPECT_EQ(made.icon.get(), copiedIcon);
  // The list's first entry pointed at the template's root, so it has to become the root of the
  // copy.
  EXPECT_EQ(made.parts.at(0).get(), &copy);
  EXPECT_EQ(made.parts.at(1).get(), copiedIcon);
  EXPECT_EQ(made.anim.target.get(), copiedIcon);
  EXPECT_EQ(made.screen.get(), &screen) << "outside the copy: the same screen";
  EXPECT_EQ(made.gone.get(), nullptr);
  // The template keeps its own.
  EXPECT_EQ(row.icon.get(), &icon);

  // A copied reference still reads as none once what it points at is destroyed.
  world.Destroy(*copiedIcon);
  world.Step();
  EXPECT_EQ(made.icon.get(), nullptr);
}

TEST_F(Lifecycle, ACopiedToggleJoinsTheCopiedGroup) {
  GameObject& templ = world.CreateObject("Tabs");
  templ.SetActive(false);
  ToggleGroup& group = templ.AddComponent<ToggleGroup>();
  Toggle& first = templ.CreateChild("First").AddComponent<Toggle>();
  Toggle& second = templ.CreateChild("Second").AddComponent<Toggle>();
  first.SetGroup(&group);
  second.SetGroup(&group);
  GameObject& copy = world.Instantiate(templ, nullptr);
  copy.SetActive(true);
  Toggle& a = *copy.Find("First")->GetComponent<Toggle>();
  Toggle& b = *copy.Find("Second")->GetComponent<Toggle>();
  // The group is a reference to another component inside the copied subtree. If it still named the
  // template's group, switching the copies would involve the template's toggles.
  EXPECT_EQ(a.group(), copy.GetComponent<ToggleGroup>());
  a.SetIsOn(true);
  b.SetIsOn(true);
  EXPECT_FALSE(a.isOn()) << "one of the copied group on at a time";
  EXPECT_FALSE(first.isOn() || second.isOn()) << "the template's toggles are left alone";
}

TEST_F(Lifecycle, FindIsDepthFirstEachObjectBeforeItsChildren) {
  GameObject& a = world.CreateObject("A");
  // This Target lies two levels down but under the root created first, so it comes before the
  // later root of the same name. A search going level by level would return the other one.
  GameObject& deep = a.CreateChild("X").CreateChild("Target");
  GameObject& later = world.CreateObject("Target");
  EXPECT_EQ(world.FindByName("Target"), &deep);
  EXPECT_EQ(world.FindAllByName("Target"), (std::vector<GameObject*>{&deep, &later}));
  EXPECT_EQ(world.Find("A/X/Target"), &deep);
  EXPECT_EQ(world.Find("A/Missing"), nullptr);
}

TEST_F(Lifecycle, MethodsAreCalledByName) {
  struct Screen : Component {
    int loads = 0;
    // Awake runs inside AddComponent on an active object, so the method can be called below
    // without stepping a frame.
    void Awake() override { RegisterMethod("LoadMainScene", [this] { ++loads; }); }
  };
  GameObject& o = world.CreateObject("screen");
  auto& screen = o.AddComponent<Screen>();
  EXPECT_TRUE(o.SendMessage("LoadMainScene"));
  EXPECT_FALSE(o.SendMessage("Nope"));
  EXPECT_EQ(screen.loads, 1);
}

TEST_F(Lifecycle, RectTransformsFollowAnchorsAndPivot) {
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.transform().MakeRect();
  canvas.transform().SetSizeDelta({1440, 2560});
  canvas.transform().SetLocalPosition({720, 1280, 0});
  GameObject& button = canvas.CreateChild("Button");
  button.transform().MakeRect();
  button.transform().SetAnchors({1, 1}, {1, 1});  // top-right corner
  button.transform().SetPivot({1, 1});
  button.transform().SetSizeDelta({200, 100});
  button.transform().SetAnchoredPosition({-20, -30});
  // Centred on (720, 1280), the canvas has its top-right corner at (1440, 2560). The button's
  // pivot is its own top-right corner, so the offset gives 1440 - 20 = 1420 and 2560 - 30 = 2530.
  EXPECT_EQ(button.transform().position(), (Vec3{1420, 2530, 0}));
  GameObject& fill = canvas.CreateChild("Fill");
  fill.transform().MakeRect();
  fill.transform().SetAnchors({0, 0}, {1, 1});
  fill.transform().SetSizeDelta({-100, -100});
  // For stretched anchors the size delta is added to the parent's size: 1440 - 100 = 1340 and 2560
  // - 100 = 2460.
  EXPECT_EQ(fill.transform().rectSize(), (Vec2{1340, 2460}));
  // Setting a world position must read back unchanged even on a rectangle whose place is derived
  // from its parent's anchors.
  fill.transform().SetPosition({100, 100, 0});
  EXPECT_EQ(fill.transform().position(), (Vec3{100, 100, 0}));
}
