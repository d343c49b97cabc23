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
#include "engine/SurfaceRuns.h"

namespace engine {

// A rasterised picture: in the software frame's pixel format, with its runs, when one was asked
// for, else as it came (RGBA).
struct RasterisedPicture {
  SurfacePtr surface;
  std::optional<SurfaceRuns> pixels;
  explicit operator bool() const { return surface || pixels; }
};

// Rasterises SVG files at given pixel sizes on worker threads, so a scene's pictures can be made
// while the loading screen is up instead of on the scene's first frame. It works on files and pixels
// only, never on the game's objects; the threads start with the first job.
class PictureRasteriser {
 public:
  using Key = std::tuple<std::string, int, int>;  // picture path, width, height

  // `pixelFormat`: the software frame's SDL pixel format, to have the pictures converted to it on
  // the workers too; 0 for plain surfaces.
  explicit PictureRasteriser(uint32_t pixelFormat = 0) : pixelFormat_(pixelFormat) {}
  ~PictureRasteriser();
  PictureRasteriser(const PictureRasteriser&) = delete;
  PictureRasteriser& operator=(const PictureRasteriser&) = delete;

  // Queues the file rasterised at w × h under `key`; a key already queued, in work or done stays.
  void Submit(const Key& key, std::filesystem::path file, int w, int h);
  bool Has(const Key& key) const;
  // Jobs not yet taken (queued, in work or done).
  size_t pending() const;
  // A finished job's picture (empty where the file could not be rasterised), each given once; none
  // while no job has finished.
  std::optional<std::pair<Key, RasterisedPicture>> TakeFinished();
  // The picture of `key`'s job, waited for (a job still queued is run here at once); none when there
  // is no such job.
  std::optional<RasterisedPicture> Take(const Key& key);

  // The rasterisation itself, as the workers run it.
  static RasterisedPicture Rasterise(const std::filesystem::path& file, int w, int h, uint32_t pixelFormat);

 private:
  enum class State { Queued, Working, Done };
  struct Job {
    std::filesystem::path file;
    int w = 0, h = 0;
    State state = State::Queued;
    RasterisedPicture result;
  };
  void Work();

  const uint32_t pixelFormat_;
  mutable std::mutex mutex_;
  std::condition_variable queued_, finished_;
  std::deque<Key> queue_;
  std::map<Key, Job> jobs_;
  std::vector<std::jthread> threads_;
  bool stopping_ = false;
};

}  // namespace engine
