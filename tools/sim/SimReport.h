#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "puzzle/PuzzleObserver.h"

class PuzzleManager;

// Writes what happens in a simulated stage as JSON lines, each with its "event" and the "frame" it
// happened on. Quiet, only "start" and "end" go out; with no stream, nothing.
class SimReport : public PuzzleObserver {
 public:
  SimReport(std::ostream* out, bool quiet, const engine::World& world) : out_(out), quiet_(quiet), world_(world) {}

  void OnSpecial(const PuzzleTile& tile) override;
  void OnPang(const PuzzleTile& tile, puzzle::Cell cell, puzzle::SpecialTileType reason) override;
  void OnDamage(const PuzzleTile& tile) override;
  void OnShuffle() override;

  void Start(const std::string& stage, uint64_t seed, const PuzzleManager& board);
  void Board(const PuzzleManager& board);
  void Move(const std::string& move, bool accepted, const PuzzleManager& board);
  // Reports each mission whose remaining count changed since the last look.
  void Missions();
  void End(const std::string& result, const PuzzleManager& board);
  void Stall(const PuzzleManager& board);
  // How often the board was shuffled for want of a move.
  int shuffles() const { return shuffles_; }
  // The frame the board last popped or hit a tile on (0 before any): a cascade goes on popping, a
  // frozen board pops nothing more.
  int64_t lastPopFrame() const { return lastPopFrame_; }

 private:
  nlohmann::ordered_json Event(const char* name) const;
  void Write(const nlohmann::ordered_json& line, bool always = false);

  std::ostream* out_;
  bool quiet_;
  const engine::World& world_;
  std::vector<int> remain_;
  int shuffles_ = 0;
  int64_t lastPopFrame_ = 0;
};
