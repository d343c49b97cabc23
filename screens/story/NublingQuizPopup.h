#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/Global.h"
#include "engine/Routine.h"
#include "ui/UI_PopupBehaviour.h"

namespace DB {
class Nubling;
}
namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
class Room_Nubling;

// The quiz a Nubling asks when its affection is full: the question spoken letter by letter and three
// answers in a random order. The right one raises its affection level; a wrong one costs affection.
// Only the first answer counts.
class NublingQuizPopup : public UI_PopupBehaviour {
 public:
  struct AnswerData {
    bool isCorrectAnswer = false;
    Global::ObtainAffection obtainAffection = Global::ObtainAffection::QuizWrong;
    std::string answer;    // the button's text
    std::string response;  // what the Nubling says to it
  };
  struct QuestionData {
    DB::Nubling* targetNubling = nullptr;
    std::string question;
    std::vector<AnswerData> answerDatas;  // in display order
  };
  static constexpr int kAnswers = 3;

  engine::Ref<engine::Image> nublingIcon;
  engine::Ref<engine::Label> nublingLabel;
  engine::Ref<engine::Label> question;  // the speech
  std::array<engine::Ref<engine::Button>, kAnswers> answerBtns;
  std::array<engine::Ref<engine::Label>, kAnswers> answers;
  engine::Ref<engine::Button> moveBackBtn;
  float responseDuration = 1.8f;
  float talkDelay = 0.35f;
  float talkInterval = 0.04f;
  engine::Ref<UI_PopupBehaviour> correctPopup;  // celebrates the new affection level
  engine::Ref<Room_Nubling> roomNubling;        // the room piece that asked
  QuestionData questionData;

  using UI_PopupBehaviour::OpenPopup;
  void OpenPopup(DB::Nubling& nubling, Room_Nubling* asker);
  // The answer buttons' action, with the display position 0, 1 or 2.
  void SelectedAnswer(int answerIndex);

  // The speech as it is revealed: the first `shown` characters visible, the rest laid out but clear.
  static std::string Revealed(const std::string& text, size_t shown);

 private:
  void InitQuestionData(DB::Nubling& nubling, int level);
  void InitUI();
  void Talk(float delay, std::string text);
  engine::Routine TalkRoutine(float delay, std::string text);
  engine::Routine DelayedRewardPopupRoutine();
  engine::Routine DelayedCloseRoutine();
  engine::Routine DelayedWrongRoutine(int decreaseAffection);

  bool answered_ = false;
  engine::RoutineHandle talk_;
};
