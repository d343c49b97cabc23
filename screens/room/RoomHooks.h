#pragma once
#include <functional>
#include <string>

namespace DB {
class Nubling;
}
class Room_Nubling;

// Screens that the room leads to but that are made elsewhere: the Nubling's detail and quiz, and
// the episode viewer. Each is set by the screen that supplies it; while one is
// unset the room does nothing visible for it.
namespace RoomHooks {
inline std::function<void(DB::Nubling&)> openDetail;
inline std::function<void(DB::Nubling&, Room_Nubling&)> openQuiz;
// Opens an episode; false when no episode viewer exists.
inline std::function<bool(const std::string& episode)> openEpisode;

void Forget();
}  // namespace RoomHooks
