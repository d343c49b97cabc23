#pragma once
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"

namespace benchsupport {

// A benchmark's save folder — a fresh one of its own under the temporary folder, or one the caller
// keeps — with the wall clock pinned and the random source seeded as the tests pin them, so every
// run plays the same game. A fresh folder is removed when this goes.
class BenchSave {
 public:
  explicit BenchSave(const std::string& name, std::filesystem::path kept = {})
      : fresh_(kept.empty()),
        folder_(fresh_ ? std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())) : kept) {
    if (fresh_) std::filesystem::remove_all(folder_);
    engine::DataFolder::SetOverride(folder_);
    engine::WallClock::Set(*engine::WallClock::ParseIso8601("2026-12-23T09:00:00Z"));
    engine::Random::Shared().Seed(1);
  }
  ~BenchSave() {
    engine::DataFolder::ClearOverride();
    if (fresh_) std::filesystem::remove_all(folder_);
  }
  BenchSave(const BenchSave&) = delete;
  BenchSave& operator=(const BenchSave&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  bool fresh_;
  std::filesystem::path folder_;
};

// The log's errors on standard error, and nothing else of it, so a benchmark's figures stay readable.
inline void PrintOnlyLogErrors() {
  engine::Log::SetSink([](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
}

}  // namespace benchsupport
