#pragma once
#include <string>
#include <vector>

class PuzzleManager;
class PuzzleTile;

// The board read back in the stage file's own grammar, so tests and the simulator show cells the way
// stage authors write them: "Null", "Empty", "Muffin", "Cake+Ice+2", "Candy+Horizontal",
// "Juice+Stone+3", "Macaron+SpecialFood", "Muffin+Transform", with "+Invisible" on hidden cells.
std::string DescribeTile(const PuzzleTile& tile);
std::string DescribeCell(const PuzzleManager& board, int x, int y);
// rows[y][x].
std::vector<std::vector<std::string>> DescribeBoard(const PuzzleManager& board);
