// The quiz a Nubling asks, and the popup that celebrates its new affection level.
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "screens/story/NublingQuizPopup.h"
#include "screens/story/StoryLayout.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr float kQuizWidth = 1260;  // the stage popup's inside
constexpr float kQuizIconSize = 300;
constexpr Vec2 kSpeech{kQuizWidth, 380};
constexpr Vec2 kAnswer{kQuizWidth, 170};
}  // namespace

// The widgets are made once here and filled by InitUI at each opening. The button actions hold
// quiz by reference, so they must not outlive it.
NublingQuizPopup& BuildNublingQuizPopup(GameObject& host) {
  auto& quiz = UiBuild::MakePopup<NublingQuizPopup>(
      host, "NublingQuizPopup", {.size = Theme::PopupSize::Stage, .title = Layout::quizTitle, .gap = Theme::kGapSmall});
  GameObject& panel = UiBuild::PanelOf(quiz);
  GameObject& who = UiBuild::Line(panel, "Nubling", kQuizIconSize, {.gap = Theme::kGap});
  quiz.nublingIcon = &UiBuild::Picture(who, "Icon", "", {kQuizIconSize, kQuizIconSize});
  quiz.nublingLabel = &UiBuild::Text(who, "Name", Theme::Text::Heading, {600, kQuizIconSize});

  GameObject& bubble = UiBuild::Box(panel, "Speech", kSpeech);
  UiBuild::AddPanel(bubble).raycastTarget = false;
  quiz.question =
      &UiBuild::Text(bubble, "Question", Theme::Text::Body, {kSpeech.x - 2 * Theme::kPanelPadding, kSpeech.y});

  // Room for three answers and the two gaps between them: 3 * 170 = 510, plus two small gaps. The
  // names Answers, Column and Answer1 to Answer3 form the path in StoryLayout::kAnswer, so a
  // renaming has to be made in both places.
  GameObject& answers =
      UiBuild::Column(UiBuild::Box(panel, "Answers", {kQuizWidth, 3 * kAnswer.y + 2 * Theme::kGapSmall}), "Column",
                      {.gap = Theme::kGapSmall});
  for (int i = 0; i < NublingQuizPopup::kAnswers; ++i) {
    // The answer's own words are set at each opening.
    engine::Button& button =
        UiBuild::Button(answers, "Answer" + std::to_string(i + 1), {Theme::Tone::Sky, Theme::ButtonSize::Wide},
                        Layout::quizTitle, [&quiz, i] { quiz.SelectedAnswer(i); });
    // Replaces the Wide size, so that an answer spans the quiz's full width, 1260 by 170.
    button.gameObject().transform().SetSizeDelta(kAnswer);
    quiz.answerBtns[i] = &button;
    // Relies on the button having a child named Text that carries the label, since the result of
    // Find is used unchecked.
    quiz.answers[i] = button.gameObject().Find("Text")->GetComponent<engine::Label>();
  }
  quiz.moveBackBtn = &UiBuild::Button(panel, "Back", {Theme::Tone::Peach, Theme::ButtonSize::Regular},
                                      Layout::buttonClose, [&quiz] { quiz.ClosePopup(); });
  quiz.backButton = quiz.moveBackBtn;
  // Built on the host rather than in the quiz's panel: DelayedRewardPopupRoutine opens it and then
  // closes the quiz, which it has to outlast.
  quiz.correctPopup = &UiBuild::MakeConfirm(host, "AffectionLevelUpPop", Layout::popupAffectionLevelUp);
  return quiz;
}
