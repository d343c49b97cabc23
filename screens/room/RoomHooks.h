#pragma once
#include <functional>

namespace DB {
class Nubling;
}
class Room_Nubling;

// Screens that the room's Nublings lead to but that are made elsewhere: the Nubling's detail and
// quiz. Each is set by the screen that supplies it; while one is unset the room does nothing
// visible for it.
namespace RoomHooks {
inline std::function<void(DB::Nubling&)> openDetail;
inline std::function<void(DB::Nubling&, Room_Nubling&)> openQuiz;

void Forget();
}  // namespace RoomHooks
