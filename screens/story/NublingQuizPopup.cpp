/*
 * Runs a quiz from opening to outcome. Opening gathers the localized texts for the Nubling's next
 * affection level, shuffles the answers and starts speaking the question. The first tap locks the
 * quiz, speaks the response and changes affection at once, while a delayed routine closes the
 * popup and, depending on the result, celebrates or tells the room piece. Question and response
 * share one speech label, so Talk keeps a single speech running.
 */
#include "screens/story/NublingQuizPopup.h"

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/Nubling.h"
#include "data/Utility.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Visuals.h"
#include "player/InventoryNubling.h"
#include "screens/room/Room_Nubling.h"
#include "shell/SoundManager.h"

namespace {

using ContentNames::QuizPart;

std::string QuizText(const DB::Nubling& nubling, int level, QuizPart part) {
  return Utility::GetLocalizedText(ContentNames::NublingQuizPhrase(nubling.id, level, part), "", "");
}

void PlaySfx(const ContentNames::SoundName& sound) {
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, sound);
}

// The byte offsets at which the text's characters (UTF-8 code points) begin.
std::vector<size_t> CharacterStarts(const std::string& text) {
  std::vector<size_t> starts;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. An "é" is C3 A9: C3 masks to
  // C0 and counts as a start, A9 masks to 80 and does not.
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  return starts;
}

}  // namespace

// Cuts at a character start, so a multi-byte character is not split. For "né!" the starts are 0, 1
// and 3; with 2 shown the cut is at byte 3, giving "né" followed by "!" in clear colour. Once all
// characters are shown, or the text is empty, it returns without tags.
std::string NublingQuizPopup::Revealed(const std::string& text, size_t shown) {
  const std::vector<size_t> starts = CharacterStarts(text);
  if (shown >= starts.size()) return text;
  const size_t at = starts[shown];
  return text.substr(0, at) + "<color=#0000>" + text.substr(at) + "</color>";
}

void NublingQuizPopup::OpenPopup(DB::Nubling& nubling, Room_Nubling* asker) {
  roomNubling = asker;
  // The quiz belongs to the level to be reached: a Nubling at level 2 gets the texts of level 3.
  // InitUI reads this data, so it comes later.
  InitQuestionData(nubling, nubling.affectionLevel + 1);
  UI_PopupBehaviour::OpenPopup();
  InitUI();
}

void NublingQuizPopup::InitQuestionData(DB::Nubling& nubling, int level) {
  // Answers are appended below, so without this reset a second opening would hold six and show the
  // first three, those of the earlier quiz.
  questionData = {};
  questionData.targetNubling = &nubling;
  questionData.question = QuizText(nubling, level, QuizPart::Question);
  std::vector<AnswerData> left{
      {true, Global::ObtainAffection::QuizCorrect, QuizText(nubling, level, QuizPart::SuccessChoice),
       QuizText(nubling, level, QuizPart::SuccessAnswer)},
      {false, Global::ObtainAffection::QuizWrong, QuizText(nubling, level, QuizPart::FailedChoice),
       QuizText(nubling, level, QuizPart::FailedAnswer)},
      {false, Global::ObtainAffection::QuizHugeWrong, QuizText(nubling, level, QuizPart::HugeChoice),
       QuizText(nubling, level, QuizPart::HugeAnswer)}};
  // Each display position in turn takes one of the answers left, drawn from the game's own source.
  while (!left.empty()) {
    // The upper bound has to be exclusive, as pick is used as an index. The draws choose among 3,
    // then 2, then 1 answers, and isCorrectAnswer moves with its text, so the position tells
    // nothing about correctness.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(left.size()));
    questionData.answerDatas.push_back(std::move(left[pick]));
    left.erase(left.begin() + pick);
  }
}

void NublingQuizPopup::InitUI() {
  answered_ = false;
  DB::Nubling& nubling = *questionData.targetNubling;
  if (engine::Image* icon = nublingIcon.get()) icon->picture = nubling.GetNublingSprite();
  if (engine::Label* name = nublingLabel.get()) name->text = nubling.ToString();
  // Indexing is in range because InitQuestionData leaves exactly kAnswers entries.
  for (int i = 0; i < kAnswers; ++i) {
    if (engine::Label* label = answers[i].get()) label->text = questionData.answerDatas[i].answer;
    if (engine::Button* button = answerBtns[i].get()) button->interactable = true;
  }
  if (engine::Button* back = moveBackBtn.get()) back->gameObject().SetActive(true);
  Talk(talkDelay, questionData.question);
}

void NublingQuizPopup::SelectedAnswer(int answerIndex) {
  // Only the first answer counts: a second tap, on any answer, changes nothing.
  if (answered_ || answerIndex < 0 || answerIndex >= kAnswers || !questionData.targetNubling) return;
  answered_ = true;
  const AnswerData& answer = questionData.answerDatas[answerIndex];
  DB::Nubling& nubling = *questionData.targetNubling;
  // The chosen answer keeps its colour; the others grey out.
  for (int i = 0; i < kAnswers; ++i)
    if (engine::Button* button = answerBtns[i].get()) button->interactable = i == answerIndex;
  if (engine::Button* back = moveBackBtn.get()) back->gameObject().SetActive(false);
  Talk(0, answer.response);
  PlaySfx(answer.isCorrectAnswer ? ContentNames::quizCorrectSound : ContentNames::quizWrongSound);
  const int affection = DB::obtainAffection.Get(answer.obtainAffection);
  Inventory::Nubling::AddAffection(nubling, affection, true);
  if (answer.isCorrectAnswer) {
    // A result of 0 leads to the celebration; with any other the quiz just closes after the
    // response.
    if (Inventory::Nubling::AffectionLevelUp(nubling) == 0)
      StartRoutine(DelayedRewardPopupRoutine());
    else
      StartRoutine(DelayedCloseRoutine());
  } else {
    StartRoutine(DelayedWrongRoutine(affection));
  }
  // Runs without waiting for the close, after affection and level have been updated above.
  if (Room_Nubling* piece = roomNubling.get()) piece->InitInteraction();
}

void NublingQuizPopup::Talk(float delay, std::string text) {
  // A new speech replaces the one still being spoken.
  StopRoutine(talk_);
  talk_ = StartRoutine(TalkRoutine(delay, std::move(text)));
}

// Takes the text by value because the coroutine lives on across its waits, when a caller's string
// could be gone.
engine::Routine NublingQuizPopup::TalkRoutine(float delay, std::string text) {
  engine::Label* speech = question.get();
  if (!speech) co_return;
  speech->text.clear();
  if (delay > 0) co_await engine::WaitSeconds(delay);
  PlaySfx(ContentNames::talkSound);
  const size_t length = CharacterStarts(text).size();
  // Step i shows i characters, so a text of three passes through 0, 1 and 2 visible ones; the
  // assignment after the loop shows the last and drops the colour tags.
  for (size_t i = 0; i < length; ++i) {
    speech->text = Revealed(text, i);
    co_await engine::WaitSeconds(talkInterval);
  }
  speech->text = text;
}

engine::Routine NublingQuizPopup::DelayedRewardPopupRoutine() {
  co_await engine::WaitSeconds(responseDuration);
  if (UI_PopupBehaviour* celebration = correctPopup.get()) celebration->OpenPopup();
  PlaySfx(ContentNames::affectionLevelUpSound);
  ClosePopup();
}

engine::Routine NublingQuizPopup::DelayedCloseRoutine() {
  co_await engine::WaitSeconds(responseDuration);
  ClosePopup();
}

engine::Routine NublingQuizPopup::DelayedWrongRoutine(int decreaseAffection) {
  // At the default timings, 1.8 seconds is room for about 45 characters of response at 0.04
  // seconds apiece.
  co_await engine::WaitSeconds(responseDuration);
  ClosePopup();
  // Looked up again after the wait, since the room piece may have gone in the meantime or may
  // never have been given.
  if (Room_Nubling* piece = roomNubling.get()) piece->DecreaseAffection(decreaseAffection);
}
