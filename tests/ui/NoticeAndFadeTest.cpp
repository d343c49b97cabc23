// The ready-made notice and fade, built from their templates and driven by taps at their buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Builders.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "tests/ui/PointerDriver.h"
#include "ui/FadePop.h"
#include "ui/NoticePop.h"
#include "ui/PublicTemplates.h"

using engine::GameObject;
using uitest::StepSeconds;

namespace {

// Receives method calls by name and writes down which arrived, on which frame.
class Receiver : public engine::ClonableComponent<Receiver> {
 public:
  // The two lists grow together: entry i of one belongs to entry i of the other.
  std::vector<std::string> calls;
  std::vector<int64_t> frames;

 protected:
  void Awake() override {
    // Each lambda copies the pointer to its name; the names are string literals, so the pointers
    // stay valid after the loop.
    for (const char* method : {"Left", "Right", "Single", "LoadMainScene"})
      RegisterMethod(method, [this, method] {
        calls.emplace_back(method);
        frames.push_back(world().frame());
      });
  }
};

// The members are built in the order they are declared, the world before everything that uses it.
// The templates are registered in SetUp, before a test body can build from one.
class TemplateTest : public testing::Test {
 protected:
  void SetUp() override { PublicTemplates::Register(); }

  template <class Popup>
  Popup& Build(const std::string& name) {
    // The new object goes under the canvas, which is why the tests find it at paths such as
    // Canvas/NoticePop.
    GameObject* o = engine::Builders::Build(PublicTemplates::Path(name), world, &canvas);
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<Popup>();
  }

  engine::World world;
  uitest::PointerDriver pointer{world};
  GameObject& canvas = uitest::MakeCanvas(world);
  Receiver& receiver = world.CreateObject("Receiver").AddComponent<Receiver>();
  std::vector<std::string> callbacks;
};

}  // namespace

TEST_F(TemplateTest, ATwoButtonNoticeCallsTheRightMethodAndOkOrTheLeftAndCancel) {
  struct Case {
    std::string button;
    std::string method;
    std::string callback;
  } cases[] = {{"Right", "Right", "ok"}, {"Left", "Left", "cancel"}};
  for (const Case& c : cases) {
    // The receiver and the callback list serve both passes, so what the first one recorded must go
    // before the second.
    receiver.calls.clear();
    callbacks.clear();
    NoticePop& notice = Build<NoticePop>("NoticePop");
    notice.Init("방을 열까요?", &receiver.gameObject(), "Left", "Right");
    notice.OpenPopup([this] { callbacks.push_back("ok"); }, [this] { callbacks.push_back("cancel"); });
    // Lets the opening finish, since a popup that is still opening does not act on taps.
    StepSeconds(world, 0.5);
    EXPECT_FALSE(world.Find("Canvas/NoticePop/Panel/SingleButton")->activeSelf());
    EXPECT_EQ(world.Find("Canvas/NoticePop/Panel/Title")->GetComponent<engine::Label>()->text, "방을 열까요?");

    pointer.Tap("Canvas/NoticePop/Panel/DoubleButton/" + c.button);
    EXPECT_EQ(receiver.calls, std::vector<std::string>{c.method}) << c.button;
    EXPECT_EQ(callbacks, std::vector<std::string>{c.callback}) << c.button;
    EXPECT_FALSE(notice.isOpend());
    // It goes a second after the button, having faded out.
    StepSeconds(world, 0.9);
    EXPECT_NE(world.Find("Canvas/NoticePop"), nullptr);
    // With the 0.9 s before it this makes 1.1 s, so the two checks bracket the removal at one
    // second. The notice has to be gone before the next pass, which builds another at the same
    // path.
    StepSeconds(world, 0.2);
    EXPECT_EQ(world.Find("Canvas/NoticePop"), nullptr) << c.button;
  }
}

TEST_F(TemplateTest, ASingleButtonNoticeShowsOneRowAndCallsItsMethod) {
  NoticePop& notice = Build<NoticePop>("NoticePop");
  // Naming one method instead of two selects the row with the single button.
  notice.Init("알이 가득 찼어요.", &receiver.gameObject(), "Single");
  notice.OpenPopup();
  StepSeconds(world, 0.5);
  EXPECT_FALSE(world.Find("Canvas/NoticePop/Panel/DoubleButton")->activeSelf());
  pointer.Tap("Canvas/NoticePop/Panel/SingleButton/OK");
  EXPECT_EQ(receiver.calls, std::vector<std::string>{"Single"});
}

TEST_F(TemplateTest, ANoticeWhoseTargetIsGoneStillCloses) {
  NoticePop& notice = Build<NoticePop>("NoticePop");
  // The target exists but has no method registered under the right button's name, so the call
  // finds nothing and the notice must close all the same.
  notice.Init("알림", &receiver.gameObject(), "Left", "NoSuchMethod");
  notice.OpenPopup();
  StepSeconds(world, 0.5);
  pointer.Tap("Canvas/NoticePop/Panel/DoubleButton/Right");  // a name the target does not have
  EXPECT_FALSE(notice.isOpend());

  NoticePop& second = Build<NoticePop>("NoticePop");
  second.Init("알림", &receiver.gameObject(), "Single");
  // The target goes after Init has been given it and before the button is used, so the notice has
  // to cope with it at the moment of the call.
  world.Destroy(receiver.gameObject());
  second.OpenPopup();
  StepSeconds(world, 0.5);
  // Calls the button's handler directly, without a tap through hit testing.
  second.OnOK();
  EXPECT_FALSE(second.isOpend());
}

TEST_F(TemplateTest, AFadeCallsItsMethodHalfASecondAfterOpeningWhenItCoversTheScreen) {
  FadePop& fade = Build<FadePop>("FadePop");
  fade.Init(&receiver.gameObject(), "LoadMainScene");
  const int64_t opened = world.frame();
  fade.OpenPopup();
  StepSeconds(world, 1);
  ASSERT_EQ(receiver.calls, std::vector<std::string>{"LoadMainScene"});
  // Half a second is 30 frames. The frame number is taken just before the opening, so the
  // difference counts the whole delay.
  EXPECT_EQ(receiver.frames.front() - opened, 30);
  EXPECT_FLOAT_EQ(fade.popupGroup->alpha, 1) << "opaque before the scene changes behind it";
  EXPECT_TRUE(fade.popupGroup->blocksRaycasts);
}

TEST_F(TemplateTest, AFadeInALayoutWithoutTargetUncoversTheSceneAndGoes) {
  // Neither Init nor OpenPopup is called here, so the fade has to begin on its own from the frames
  // alone.
  FadePop& fade = Build<FadePop>("FadePop");
  fade.popupGroup->alpha = 1;  // the scene starts covered
  world.Step();
  StepSeconds(world, 0.2);
  // The cover still holds after 0.2 s; by 0.7 s it must be fully clear.
  EXPECT_FLOAT_EQ(fade.popupGroup->alpha, 1);
  StepSeconds(world, 0.5);
  EXPECT_FLOAT_EQ(fade.popupGroup->alpha, 0);
  EXPECT_FALSE(fade.popupGroup->blocksRaycasts);
  StepSeconds(world, 0.5);
  EXPECT_NE(world.Find("Canvas/FadePop"), nullptr);
  // The object is still there after about 1.2 s and gone after about 1.3 s, which brackets its end
  // at 1.25 s.
  StepSeconds(world, 0.1);
  EXPECT_EQ(world.Find("Canvas/FadePop"), nullptr) << "gone 1.25 s after the scene began";
}

TEST_F(TemplateTest, ClosingAFadeThatNeverOpenedStillFadesItOut) {
  FadePop& fade = Build<FadePop>("FadePop");
  fade.Init(&receiver.gameObject(), "");
  fade.popupGroup->alpha = 1;
  // Unlike an ordinary popup, where closing a closed one does nothing, the fade runs its closing
  // animation here. The alpha was set to 1 by hand so that the change can be seen.
  fade.ClosePopup();
  StepSeconds(world, 0.5);
  EXPECT_FLOAT_EQ(fade.popupGroup->alpha, 0);
  EXPECT_TRUE(receiver.calls.empty());
}
