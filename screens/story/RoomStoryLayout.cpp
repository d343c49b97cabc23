// The room's ways into a Nubling's story.
#include "engine/GameObject.h"
#include "screens/room/RoomHooks.h"
#include "screens/room/RoomManager.h"
#include "screens/story/NublingDetailPopup.h"
#include "screens/story/NublingQuizPopup.h"
#include "screens/story/Nubling_Webtoon.h"
#include "screens/story/StoryLayout.h"

void BuildRoomStory(engine::GameObject& canvas, RoomManager& room, RewardPopup& reward, engine::GameObject& roomStrip) {
  engine::Ref<NublingDetailPopup> detail = &BuildNublingDetailPopup(canvas, reward, roomStrip);
  engine::Ref<NublingQuizPopup> quiz = &BuildNublingQuizPopup(canvas);
  room.webtoon = &BuildWebtoon(canvas);
  // The hooks outlive the scene; through Refs they do nothing once it is gone.
  RoomHooks::openDetail = [detail](DB::Nubling& nubling) {
    if (NublingDetailPopup* popup = detail.get()) popup->OpenPopup(nubling);
  };
  RoomHooks::openQuiz = [quiz](DB::Nubling& nubling, Room_Nubling& asker) {
    if (NublingQuizPopup* popup = quiz.get()) popup->OpenPopup(nubling, &asker);
  };
}
