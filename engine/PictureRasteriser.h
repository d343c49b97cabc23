#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/Surface.h"

namespace engine {

// Rasterises SVG files at given pixel sizes on worker threads, so a scene's pictures can be made
// while the loading screen is up instead of on the scene's first frame. It works on files and pixels
// only, never on the game's objects; the threads start with the first job.
class PictureRasteriser {
 public:
  using Key = std::tuple<std::string, int, int>;  // picture path, width, height

  PictureRasteriser() = default;
  ~PictureRasteriser();
  PictureRasteriser(const PictureRasteriser&) = delete;
  PictureRasteriser& operator=(const PictureRasteriser&) = delete;

  // Queues the file rasterised at w × h under `key`; a key already queued, in work or done stays.
  void Submit(const Key& key, std::filesystem::path file, int w, int h);
  bool Has(const Key& key) const;
  // Jobs not yet taken (queued, in work or done).
  size_t pending() const;
  // A finished job's picture (null where the file could not be rasterised), each given once; none
  // while no job has finished.
  std::optional<std::pair<Key, SurfacePtr>> TakeFinished();
  // The picture of `key`'s job, waited for (a job still queued is run here at once); none when there
  // is no such job.
  std::optional<SurfacePtr> Take(const Key& key);

  // The rasterisation itself, as the workers run it.
  static SurfacePtr Rasterise(const std::filesystem::path& file, int w, int h);

 private:
  enum class State { Queued, Working, Done };
  struct Job {
    std::filesystem::path file;
    int w = 0, h = 0;
    State state = State::Queued;
    SurfacePtr result;
  };
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable queued_, finished_;
  std::deque<Key> queue_;
  std::map<Key, Job> jobs_;
  std::vector<std::jthread> threads_;
  bool stopping_ = false;
};

}  // namespace engine
