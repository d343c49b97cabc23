#pragma once
#include "tools/content/ContentReport.h"
#include "tools/content/TableLines.h"

// Rules the loaded tables must meet beyond what the loader itself rejects: the pieces of content the
// game looks up by fixed keys, rooms that can hatch every grade their eggs draw, level tables in a
// usable order, a shop that sells what it lists. Runs on DB's maps after a good load.
class TableChecker {
 public:
  TableChecker(TableLines& lines, ContentReport& report) : lines_(lines), report_(report) {}
  void Run();

 private:
  void CheckRooms();
  void CheckGradeChances();
  void CheckRoomGrades();
  void CheckLevelTables();
  void CheckObtainTables();
  void CheckStageList();
  void CheckShop();
  void CheckPoses();
  void CheckIds();

  void Problem(std::string_view table, int line, const std::string& message);

  TableLines& lines_;
  ContentReport& report_;
};
