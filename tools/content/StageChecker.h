#pragma once
#include <string>
#include <vector>

#include "puzzle/StageFile.h"
#include "tools/content/ContentFolder.h"
#include "tools/content/ContentReport.h"
#include "tools/content/TableLines.h"

// Every stage of the stage list: its file exists and reads through the puzzle's own stage reader,
// and what the reader accepts but the game cannot play is reported — boards too tall for their
// colours to come to rest, missions that never count down or are clear before the first move,
// dishes off the board or on top of each other, belts that turn back or carry holes, tickets over
// cells that can never pop, walls facing the edge.
class StageChecker {
 public:
  StageChecker(const ContentFolder& folder, TableLines& lines, ContentReport& report)
      : folder_(folder), lines_(lines), report_(report) {}
  void Run();
  // One stage file's text, named `file` in problem lines.
  void CheckStage(const std::string& file, const std::string& text);

 private:
  // Lines of the stage file's records, for pointing at a setting, a mission or a board row.
  struct Lines {
    int tileList = 0;
    int mission = 0;
    int move = 0;
    std::vector<int> rows;
    int Row(int y) const { return y < static_cast<int>(rows.size()) ? rows[y] : 0; }
  };
  static Lines FindLines(const std::string& text, const StageData& stage);

  void CheckSettings(const StageData& stage, const Lines& lines);
  void CheckMissions(const StageData& stage, const Lines& lines);
  void CheckDishes(const StageData& stage, const Lines& lines);
  void CheckBelts(const StageData& stage, const Lines& lines);
  void CheckTickets(const StageData& stage, const Lines& lines);
  void CheckWalls(const StageData& stage, const Lines& lines);

  const ContentFolder& folder_;
  TableLines& lines_;
  ContentReport& report_;
  std::string file_;
};
