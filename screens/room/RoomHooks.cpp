/*
 * Empties both hooks together, so neither keeps calling into a screen that is gone.
 */
#include "screens/room/RoomHooks.h"

namespace RoomHooks {
void Forget() {
  openDetail = nullptr;
  openQuiz = nullptr;
}
}  // namespace RoomHooks
