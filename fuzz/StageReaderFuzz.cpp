// The stage reader on any text: it never crashes, and a stage it accepts has the shape the board
// builder relies on without checking again.
#include "fuzz/FuzzInput.h"
#include "puzzle/StageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = ReadStageFile(fuzzing::AsText(data, size), "Fuzz.csv");
  const StageData* stage = std::get_if<StageData>(&read);
  if (!stage) {
    FUZZ_CHECK(std::get<StageFileError>(read).message.rfind("Fuzz.csv:", 0) == 0);
    return 0;
  }
  FUZZ_CHECK(stage->columns >= 1 && stage->columns <= kMaxStageColumns);
  FUZZ_CHECK(stage->rows >= 2 && stage->rows <= kMaxStageRows);
  FUZZ_CHECK(stage->cells.size() == static_cast<size_t>(stage->columns));
  for (const auto& column : stage->cells) FUZZ_CHECK(column.size() == static_cast<size_t>(stage->rows));
  FUZZ_CHECK(!stage->ableTileTypes.empty());
  for (const StageMissionRecord& mission : stage->missions)
    FUZZ_CHECK(mission.colourCounts.size() <= mission.colours.size());
  return 0;
}
