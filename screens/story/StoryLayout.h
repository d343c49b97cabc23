#pragma once
#include <string>
#include <vector>

#include "engine/ScenePreparation.h"

namespace engine {
class GameObject;
}
class NublingDetailPopup;
class NublingQuizPopup;
class Nubling_Webtoon;
class RewardPopup;
class RoomManager;
class UI_PopupBehaviour;

// A Nubling's detail over `host`, with its diary and the notice that there is nothing to report.
// `parent`, when given, is the popup it is opened from (the collection), hidden behind it and closed
// with it by the move to the Nubling; `roomStrip` is the room strip that move scrolls.
NublingDetailPopup& BuildNublingDetailPopup(engine::GameObject& host, RewardPopup& reward,
                                            engine::GameObject& roomStrip, UI_PopupBehaviour* parent = nullptr);
// The quiz over `host`, with the popup that celebrates a new affection level.
NublingQuizPopup& BuildNublingQuizPopup(engine::GameObject& host);
// The episode viewer, over the whole of `host`.
Nubling_Webtoon& BuildWebtoon(engine::GameObject& host);
// An episode's first page at the sizes the viewer opening on it draws: on its first frame, and once
// it has settled. A page fills the screen, the largest picture of a scene opening on it.
std::vector<engine::ScenePreparation::ForeseenPicture> ForeseenWebtoonOpening(const std::string& episode);
// The room's ways to a Nubling's story: a long press to its detail, the quiz bubble to its quiz,
// the first start to the first episode.
void BuildRoomStory(engine::GameObject& canvas, RoomManager& room, RewardPopup& reward, engine::GameObject& roomStrip);

namespace StoryLayout {
// Children of the popups' panels that tests and scripts tap.
inline constexpr const char* kDiaryButton = "Buttons/DiaryButton";
inline constexpr const char* kReportButton = "Buttons/ReportButton";
inline constexpr const char* kMoveButton = "Buttons/MoveButton";
inline constexpr const char* kDiaryNotice = "Buttons/DiaryButton/Notice";
inline constexpr const char* kReportNotice = "Buttons/ReportButton/Notice";
inline constexpr const char* kDiarySlot = "Pages/Page";          // + the page's number, 1-4
inline constexpr const char* kAnswer = "Answers/Column/Answer";  // + the position, 1-3
inline constexpr const char* kWebtoonPage = "Page";
inline constexpr const char* kWebtoonSkip = "Skip";
}  // namespace StoryLayout
