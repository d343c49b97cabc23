/*
 * Turns the board's callbacks and the game's own calls into JSON lines, each built in full and
 * then passed to one writer that decides whether it goes out. Start comes first because it records
 * each mission's remaining count, which Missions later compares against. The shuffle count and the
 * frame of the last pop are kept even when nothing is printed, so the game can rely on them in
 * quiet runs.
 */
#include "tools/sim/SimReport.h"

#include <algorithm>

#include "puzzle/BoardText.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleDish.h"
#include "puzzle/objects/PuzzleTicket.h"

using nlohmann::ordered_json;

namespace {
// What a mission has left, as its counter shows it.
int Remain(const PuzzleMission& mission) { return std::max(0, mission.GetRemainCount()); }

// The dishes still in play and every ticket, in registry order.
ordered_json Dishes() {
  ordered_json dishes = ordered_json::array();
  for (const PuzzleDish* dish : PuzzleDish::dishes)
    dishes.push_back({{"x", dish->position.x}, {"y", dish->position.y}, {"hp", dish->dishHp}});
  return dishes;
}

ordered_json Tickets() {
  ordered_json tickets = ordered_json::array();
  for (const PuzzleTicket* ticket : PuzzleTicket::tickets) {
    tickets.push_back({{"x", ticket->position.x},
                       {"y", ticket->position.y},
                       {"w", ticket->size.x},
                       {"h", ticket->size.y},
                       {"screens", ticket->screens.size()},
                       {"opened", ticket->isOpened},
                       {"fake", ticket->isFakeScreen}});
  }
  return tickets;
}
}  // namespace

// The JSON type keeps insertion order, so "event" and "frame" lead the line whatever fields the
// caller adds after them.
ordered_json SimReport::Event(const char* name) const {
  ordered_json line;
  line["event"] = name;
  line["frame"] = world_.frame();
  return line;
}

// `always` overrides quiet but not a missing stream. Start, End and Stall pass it, so a stall is
// printed in quiet runs too.
void SimReport::Write(const ordered_json& line, bool always) {
  if (!out_ || (quiet_ && !always)) return;
  *out_ << line.dump() << '\n';
}

void SimReport::OnSpecial(const PuzzleTile& tile) {
  // The same test as in Write, made early to spare building a line that would be dropped.
  if (!out_ || quiet_) return;
  ordered_json line = Event("special");
  line["x"] = tile.cell().x;
  line["y"] = tile.cell().y;
  line["special"] = puzzle::Name(tile.specialTileType);
  Write(line);
}

void SimReport::OnPang(const PuzzleTile& tile, puzzle::Cell cell, puzzle::SpecialTileType reason) {
  // Set before the early return: the time of the last pop must stay right in a quiet run, or a
  // long cascade would look like a frozen board.
  lastPopFrame_ = world_.frame();
  if (!out_ || quiet_) return;
  ordered_json line = Event("pang");
  line["x"] = cell.x;
  line["y"] = cell.y;
  line["tile"] = DescribeTile(tile);
  line["reason"] = puzzle::Name(reason);
  Write(line);
}

void SimReport::OnDamage(const PuzzleTile& tile) {
  // A hit that does not remove the tile still counts as board activity, so it moves the same mark
  // as a pop.
  lastPopFrame_ = world_.frame();
  if (!out_ || quiet_) return;
  ordered_json line = Event("damage");
  line["x"] = tile.cell().x;
  line["y"] = tile.cell().y;
  line["tile"] = DescribeTile(tile);
  Write(line);
}

void SimReport::OnShuffle() {
  ++shuffles_;
  Write(Event("shuffle"));
}

void SimReport::Start(const std::string& stage, uint64_t seed, const PuzzleManager& board) {
  ordered_json line;
  line["event"] = "start";
  // Written by hand rather than through Event, which would give the world's current frame.
  line["frame"] = 0;  // the stage as it stands before the first frame of play
  line["stage"] = stage;
  line["seed"] = seed;
  line["columns"] = board.Length();
  line["rows"] = board.Rows();
  line["moves"] = board.moveRemain();
  ordered_json missions = ordered_json::array();
  // Clearing first lets the counts line up by index with the mission list, even if Start is called
  // again.
  remain_.clear();
  for (const PuzzleMission* mission : PuzzleMission::missions) {
    ordered_json entry;
    entry["type"] = puzzle::Name(mission->missionType);
    entry["tile"] = puzzle::Name(mission->tileType);
    entry["allClear"] = mission->isAllClearMission;
    entry["remain"] = Remain(*mission);
    missions.push_back(entry);
    remain_.push_back(Remain(*mission));
  }
  line["missions"] = missions;
  Write(line, true);
}

void SimReport::Board(const PuzzleManager& board) {
  if (!out_ || quiet_) return;
  ordered_json line = Event("board");
  line["rows"] = DescribeBoard(board);
  line["dishes"] = Dishes();
  line["tickets"] = Tickets();
  Write(line);
}

void SimReport::Move(const std::string& move, bool accepted, const PuzzleManager& board) {
  ordered_json line = Event("move");
  line["move"] = move;
  line["accepted"] = accepted;
  line["movesLeft"] = board.moveRemain();
  Write(line);
}

void SimReport::Missions() {
  if (!out_ || quiet_) return;  // nothing would be reported
  const std::vector<PuzzleMission*>& missions = PuzzleMission::missions;
  // Known counts survive the resize. A mission added since Start begins at 0, so it is reported on
  // this look only if it has something left.
  remain_.resize(missions.size(), 0);
  for (size_t i = 0; i < missions.size(); ++i) {
    const int remain = Remain(*missions[i]);
    // A mission going from 10 to 7 gives one line with "remain" 7; the next look finds 7 again and
    // writes nothing. Several drops between two looks come out as one line.
    if (remain == remain_[i]) continue;
    remain_[i] = remain;
    ordered_json line = Event("mission");
    line["index"] = i;
    line["remain"] = remain;
    Write(line);
  }
}

void SimReport::End(const std::string& result, const PuzzleManager& board) {
  ordered_json line = Event("end");
  line["result"] = result;
  line["movesLeft"] = board.moveRemain();
  Write(line, true);
}

// Describes what is holding the board up: the tiles still animating, the dishes still moving and
// the number of tiles in flight. Tiles and dishes at rest are left out of those lists, though the
// board rows are written whole.
void SimReport::Stall(const PuzzleManager& board) {
  ordered_json line = Event("stall");
  line["rows"] = DescribeBoard(board);
  ordered_json tiles = ordered_json::array();
  for (const PuzzleTile* tile : board.BoardTiles()) {
    if (!tile->isAnimating()) continue;
    ordered_json entry;
    entry["x"] = tile->cell().x;
    entry["y"] = tile->cell().y;
    entry["tile"] = DescribeTile(*tile);
    entry["moving"] = tile->isMoving;
    entry["landed"] = tile->isLand;
    entry["animations"] = tile->animationCount;
    // Where it is and where it is bound, in world units: a tile that cannot get there shows why.
    entry["position"] = {tile->position.x, tile->position.y};
    entry["cellPosition"] = {tile->cellPosition().x, tile->cellPosition().y};
    ordered_json path = ordered_json::array();
    // Only x and y are kept of each waypoint, to match the two positions above.
    for (const engine::Vec3& point : tile->waypoints) path.push_back({point.x, point.y});
    entry["waypoints"] = path;
    // The cell of the tile it last waited for or was stuck behind.
    if (const PuzzleTile* holder = tile->heldBy()) entry["heldBy"] = {holder->cell().x, holder->cell().y};
    tiles.push_back(entry);
  }
  line["animating"] = tiles;
  ordered_json dishes = ordered_json::array();
  for (const PuzzleDish* dish : PuzzleDish::dishes) {
    if (!dish->isDishMoving) continue;
    dishes.push_back({{"x", dish->position.x}, {"y", dish->position.y}, {"hp", dish->dishHp}});
  }
  line["dishes"] = dishes;
  line["inFlight"] = board.tilesInFlight();
  Write(line, true);
}
