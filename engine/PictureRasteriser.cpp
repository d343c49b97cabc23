#include "engine/PictureRasteriser.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

namespace engine {

namespace {
// Two pictures made at once: a room's big ones in parallel, a core left for the game's own frames,
// and the memory a big one takes while it is made (its drawing, its pixels twice) held twice at most.
unsigned WorkerCount() { return std::clamp(std::thread::hardware_concurrency(), 2u, 3u) - 1; }
}  // namespace

PictureRasteriser::~PictureRasteriser() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  threads_.clear();  // joins
}

RasterisedPicture PictureRasteriser::Rasterise(const std::filesystem::path& file, int w, int h, uint32_t pixelFormat) {
  RasterisedPicture picture;
  if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
    picture.surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
  }
  if (picture.surface && pixelFormat != 0) {
    picture.pixels.emplace(SurfaceRuns::Converted(*picture.surface, pixelFormat));
    picture.surface.reset();
  }
  return picture;
}

void PictureRasteriser::Submit(const Key& key, std::filesystem::path file, int w, int h) {
  {
    std::lock_guard lock(mutex_);
    if (jobs_.contains(key)) return;
    jobs_.emplace(key, Job{std::move(file), w, h});
    queue_.push_back(key);
    if (threads_.empty())
      for (unsigned i = 0; i < WorkerCount(); ++i) threads_.emplace_back([this] { Work(); });
  }
  queued_.notify_one();
}

bool PictureRasteriser::Has(const Key& key) const {
  std::lock_guard lock(mutex_);
  return jobs_.contains(key);
}

size_t PictureRasteriser::pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

void PictureRasteriser::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const Key key = queue_.front();
    queue_.pop_front();
    Job& job = jobs_.at(key);  // map nodes stay put while others come and go
    job.state = State::Working;
    const std::filesystem::path file = job.file;
    const int w = job.w, h = job.h;
    lock.unlock();
    RasterisedPicture result = Rasterise(file, w, h, pixelFormat_);
    lock.lock();
    job.result = std::move(result);
    job.state = State::Done;
    finished_.notify_all();
  }
}

std::optional<std::pair<PictureRasteriser::Key, RasterisedPicture>> PictureRasteriser::TakeFinished() {
  std::lock_guard lock(mutex_);
  auto it = std::find_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return job.second.state == State::Done; });
  if (it == jobs_.end()) return std::nullopt;
  std::pair<Key, RasterisedPicture> finished{it->first, std::move(it->second.result)};
  jobs_.erase(it);
  return finished;
}

std::optional<RasterisedPicture> PictureRasteriser::Take(const Key& key) {
  std::unique_lock lock(mutex_);
  auto it = jobs_.find(key);
  if (it == jobs_.end()) return std::nullopt;
  if (it->second.state == State::Queued) {
    // Needed now: no sense waiting for a worker to come round to it.
    std::erase(queue_, key);
    Job job = std::move(it->second);
    jobs_.erase(it);
    lock.unlock();
    return Rasterise(job.file, job.w, job.h, pixelFormat_);
  }
  finished_.wait(lock, [&] { return it->second.state == State::Done; });
  RasterisedPicture result = std::move(it->second.result);
  jobs_.erase(it);
  return result;
}

}  // namespace engine
