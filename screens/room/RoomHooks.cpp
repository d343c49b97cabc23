#include "screens/room/RoomHooks.h"

namespace RoomHooks {
void Forget() {
  showReward = nullptr;
  openDetail = nullptr;
  openQuiz = nullptr;
  openEpisode = nullptr;
}
}  // namespace RoomHooks
