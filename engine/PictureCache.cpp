#include "engine/PictureCache.h"

#include <SDL2/SDL_image.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/GeneratedPictures.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneList.h"
#include "engine/Surface.h"
#include "engine/SvgSize.h"

namespace engine {

int PictureCache::RoundUpToStep(float pixels) {
  int steps = static_cast<int>(std::ceil(std::max(pixels, 1.0f) / kSizeStep));
  return std::clamp(steps, 1, 4096 / kSizeStep) * kSizeStep;
}

Vec2 PictureCache::NaturalSize(const std::string& path) {
  if (const GeneratedPictures::Entry* generated = GeneratedPictures::Find(path))
    return {static_cast<float>(generated->image->width()), static_cast<float>(generated->image->height())};
  static std::map<std::string, Vec2> natural_;
  if (auto it = natural_.find(path); it != natural_.end()) return it->second;
  Vec2 size{};
  if (auto picture = Resources::LoadPicture(path)) {
    // An SVG's size is in its opening tag; rasterising the whole drawing to learn it costs up to
    // hundreds of milliseconds for a room. Unsized loading gives the document size of an SVG whose
    // tag gives none, or the PNG's pixels.
    std::optional<Vec2> header;
    if (picture->format == PictureRef::Format::Svg) header = ReadSvgSize(picture->file);
    if (header)
      size = *header;
    else if (SurfacePtr s{IMG_Load(picture->file.c_str())})
      size = {static_cast<float>(s->w), static_cast<float>(s->h)};
  }
  natural_[path] = size;
  return size;
}

namespace {

// The painted picture averaged into a w × h surface: each output pixel takes the mean of the source
// pixels it covers, weighted by alpha, so thin frame lines and rounded edges stay smooth.
SurfacePtr Downsample(const PixelImage& image, int w, int h) {
  SurfacePtr surface = CreateRgbaSurface(w, h);
  if (!surface || image.width() <= 0 || image.height() <= 0) return surface;
  SDL_LockSurface(surface.get());
  if (w == image.width() && h == image.height()) {
    // At its own size (a board drawn at the canvas's scale) each pixel is its own mean: the rows are
    // only turned over, and a clear pixel's colour counts as black, as in the sums below.
    for (int oy = 0; oy < h; ++oy) {
      const Rgba8* in = image.pixels().data() + static_cast<ptrdiff_t>(h - 1 - oy) * w;
      auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(oy) * surface->pitch);
      for (int x = 0; x < w; ++x) out[x] = in[x].a == 0 ? 0 : std::bit_cast<uint32_t>(in[x]);
    }
    SDL_UnlockSurface(surface.get());
    return surface;
  }
  const float sx = static_cast<float>(image.width()) / static_cast<float>(w);
  const float sy = static_cast<float>(image.height()) / static_cast<float>(h);
  // The source columns each output column averages, worked out once for all rows.
  std::vector<int> firstColumn(static_cast<size_t>(w)), endColumn(static_cast<size_t>(w));
  for (int ox = 0; ox < w; ++ox) {
    const int x0 = static_cast<int>(static_cast<float>(ox) * sx);
    firstColumn[static_cast<size_t>(ox)] = x0;
    endColumn[static_cast<size_t>(ox)] = std::min(image.width(), std::max(x0 + 1, static_cast<int>(static_cast<float>(ox + 1) * sx)));
  }
  const Rgba8* pixels = image.pixels().data();
  for (int oy = 0; oy < h; ++oy) {
    // Surfaces count rows from the top, the painted picture from the bottom.
    const int y0 = static_cast<int>(static_cast<float>(h - 1 - oy) * sy);
    const int y1 = std::min(image.height(), std::max(y0 + 1, static_cast<int>(static_cast<float>(h - oy) * sy)));
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(oy) * surface->pitch;
    for (int ox = 0; ox < w; ++ox) {
      const int x0 = firstColumn[static_cast<size_t>(ox)], x1 = endColumn[static_cast<size_t>(ox)];
      uint8_t* out = row + static_cast<ptrdiff_t>(ox) * 4;
      if (y0 >= y1 || x0 >= x1) {
        std::fill_n(out, 4, uint8_t{0});
        continue;
      }
      // Most of a painted board is one fill or clear: such a stretch's mean is any of its pixels,
      // found without sums or divisions (a clear one's colour counts as black, as in the sums).
      const Rgba8 first = pixels[static_cast<ptrdiff_t>(y0) * image.width() + x0];
      const uint32_t firstBits = std::bit_cast<uint32_t>(first);
      bool uniform = true;
      for (int y = y0; y < y1 && uniform; ++y) {
        const Rgba8* p = pixels + static_cast<ptrdiff_t>(y) * image.width();
        for (int x = x0; x < x1; ++x) uniform = uniform && std::bit_cast<uint32_t>(p[x]) == firstBits;
      }
      if (uniform) {
        const bool clear = first.a == 0;
        out[0] = clear ? 0 : first.r, out[1] = clear ? 0 : first.g, out[2] = clear ? 0 : first.b, out[3] = first.a;
        continue;
      }
      uint32_t r = 0, g = 0, b = 0, a = 0;
      for (int y = y0; y < y1; ++y) {
        const Rgba8* p = pixels + static_cast<ptrdiff_t>(y) * image.width();
        for (int x = x0; x < x1; ++x) {
          r += uint32_t{p[x].r} * p[x].a;
          g += uint32_t{p[x].g} * p[x].a;
          b += uint32_t{p[x].b} * p[x].a;
          a += p[x].a;
        }
      }
      const int count = (y1 - y0) * (x1 - x0);
      out[0] = a > 0 ? static_cast<uint8_t>(r / a) : 0;
      out[1] = a > 0 ? static_cast<uint8_t>(g / a) : 0;
      out[2] = a > 0 ? static_cast<uint8_t>(b / a) : 0;
      out[3] = static_cast<uint8_t>(a / static_cast<uint32_t>(count));
    }
  }
  SDL_UnlockSurface(surface.get());
  return surface;
}

}  // namespace

std::pair<int, int> PictureCache::GeneratedSize(const PixelImage& image, Vec2 pixelSize) {
  return {std::min(RoundUpToStep(pixelSize.x), std::max(image.width(), 1)),
          std::min(RoundUpToStep(pixelSize.y), std::max(image.height(), 1))};
}

std::optional<SurfaceRuns> PictureCache::DrawnCopy(const PixelImage& image, Vec2 pixelSize, uint32_t format) {
  const auto [w, h] = GeneratedSize(image, pixelSize);
  const SurfacePtr surface = Downsample(image, w, h);
  if (!surface) return std::nullopt;
  SurfaceRuns pixels = SurfaceRuns::Converted(*surface, format);
  if (pixels.width() != w || pixels.height() != h) return std::nullopt;
  return pixels;
}

std::shared_ptr<Texture> PictureCache::GetGenerated(const std::string& path, Vec2 pixelSize) {
  const GeneratedPictures::Entry* entry = GeneratedPictures::Find(path);
  const auto [w, h] = GeneratedSize(*entry->image, pixelSize);
  Generated& made = generated_[Key{path, w, h}];
  if (made.texture && made.version == entry->version) return made.texture;
  made.version = entry->version;
  made.texture = nullptr;
  if (std::optional<SurfaceRuns> drawn = GeneratedPictures::TakeDrawnCopy(path, w, h, renderer_.softwarePixelFormat()))
    made.texture = renderer_.CreateTexture(std::move(*drawn));
  else if (SurfacePtr surface = Downsample(*entry->image, w, h))
    made.texture = renderer_.CreateTexture(*surface);
  ++rasterCount_;
  return made.texture;
}

ScenePreparation::Output PictureCache::output() const { return {canvasScale_, renderer_.softwarePixelFormat()}; }

PictureCache::PictureCache(Renderer& renderer)
    : renderer_(renderer), rasteriser_(renderer.softwarePixelFormat()) {}

std::shared_ptr<Texture> PictureCache::Get(const std::string& path, Vec2 pixelSize) {
  if (GeneratedPictures::Find(path)) return GetGenerated(path, pixelSize);
  auto picture = Resources::LoadPicture(path);
  if (!picture) return nullptr;
  bool svg = picture->format == PictureRef::Format::Svg;
  Key key{path, svg ? RoundUpToStep(pixelSize.x) : 0, svg ? RoundUpToStep(pixelSize.y) : 0};
  if (svg && framesInScene_ < kFirstPictureFrames && !scene_.empty()) Note(key);
  const auto due = settling_.find(key);
  const bool settling = due != settling_.end() && due->second > frame_;
  auto made = textures_.find(key);
  if (made != textures_.end() && !settling) {
    if (due != settling_.end()) settling_.erase(due);
    return Drawn(made->second);
  }
  if (svg && (settling || !rasteriser_.Has(key))) {
    if (Entry* standIn = StandIn(key)) {
      // Asked for again the frame after: the size has settled, and its own raster is made meanwhile.
      auto [asked, first] = standingIn_.try_emplace(key, frame_);
      if (!first && asked->second == frame_ - 1 && made == textures_.end() && due == settling_.end()) {
        settling_[key] = frame_ + kSettleFrames;
        rasteriser_.Submit(key, picture->file, std::get<1>(key), std::get<2>(key));
      }
      asked->second = frame_;
      return Drawn(*standIn);
    }
  }
  if (due != settling_.end()) settling_.erase(due);
  if (made != textures_.end()) return Drawn(made->second);
  RasterisedPicture raster;
  if (!svg)
    raster.surface.reset(IMG_Load(picture->file.c_str()));
  else if (std::optional<RasterisedPicture> prepared = rasteriser_.Take(key))
    raster = std::move(*prepared);
  else
    raster = PictureRasteriser::Rasterise(picture->file, std::get<1>(key), std::get<2>(key), renderer_.softwarePixelFormat());
  Adopt(key, std::move(raster));
  return Drawn(textures_[key]);
}

const std::shared_ptr<Texture>& PictureCache::Drawn(Entry& entry) const {
  entry.lastUsed = frame_;
  if (entry.firstDrawn < 0) entry.firstDrawn = frame_;
  return entry.texture;
}

std::optional<float> PictureCache::StandInDistance(const Key& made, const Key& wanted) {
  const float across = static_cast<float>(std::get<1>(made)) / static_cast<float>(std::get<1>(wanted));
  const float down = static_cast<float>(std::get<2>(made)) / static_cast<float>(std::get<2>(wanted));
  if (std::min(across, down) < kStandInSmallest || std::max(across, down) > kStandInLargest) return std::nullopt;
  return std::fabs(std::log(across)) + std::fabs(std::log(down));
}

PictureCache::Entry* PictureCache::StandIn(const Key& key) {
  const std::string& path = std::get<0>(key);
  Entry* nearest = nullptr;
  float nearestDistance = 0;
  for (auto it = textures_.lower_bound(Key{path, 0, 0}); it != textures_.end() && std::get<0>(it->first) == path; ++it) {
    Entry& entry = it->second;
    if (!entry.texture || entry.firstDrawn < 0 || entry.firstDrawn >= frame_) continue;
    const std::optional<float> distance = StandInDistance(it->first, key);
    if (distance && (!nearest || *distance < nearestDistance)) nearest = &entry, nearestDistance = *distance;
  }
  return nearest;
}

void PictureCache::Adopt(const Key& key, RasterisedPicture picture) {
  std::shared_ptr<Texture> texture;
  if (picture.pixels)
    texture = renderer_.CreateTexture(std::move(*picture.pixels));
  else if (picture.surface)
    texture = renderer_.CreateTexture(*picture.surface);
  else
    Log::Error("could not decode the picture " + std::get<0>(key) + ": " + IMG_GetError());
  ++rasterCount_;
  Entry& entry = textures_[key];  // a failure is remembered too, so it is reported once
  if (entry.texture) bytes_ -= entry.texture->bytes();
  if (texture) bytes_ += texture->bytes();
  entry.texture = std::move(texture);
  entry.lastUsed = frame_;
}

void PictureCache::Prepare(const Key& key) {
  if (auto made = textures_.find(key); made != textures_.end()) {
    made->second.lastUsed = frame_;  // wanted again: the last to be let go while the loading screen is up
    return;
  }
  if (rasteriser_.Has(key)) return;
  if (auto picture = Resources::LoadPicture(std::get<0>(key)); picture && picture->format == PictureRef::Format::Svg)
    rasteriser_.Submit(key, picture->file, std::get<1>(key), std::get<2>(key));
}

namespace {
std::string ScenePath(int scene) {
  const auto& paths = SceneList::paths();
  return scene >= 0 && scene < static_cast<int>(paths.size()) ? paths[static_cast<size_t>(scene)] : std::string();
}
}  // namespace

void PictureCache::PreparePictures(const std::vector<ForeseenPicture>& pictures) {
  for (const ForeseenPicture& picture : pictures)
    Prepare(Key{picture.path, RoundUpToStep(picture.canvasSize.x * canvasScale_),
                RoundUpToStep(picture.canvasSize.y * canvasScale_)});
}

void PictureCache::PrepareScene(int scene) {
  const std::string path = ScenePath(scene);
  PreparePictures(Foreseen(path));
  if (auto it = firstPictures_.find(path); it != firstPictures_.end())
    for (const Key& key : it->second) Prepare(key);
}

void PictureCache::RememberFirstPicturesIn(std::filesystem::path file, int outputWidth, int outputHeight) {
  firstPicturesFile_ = std::move(file);
  outputWidth_ = outputWidth, outputHeight_ = outputHeight;
  std::ifstream in(firstPicturesFile_, std::ios::binary);
  if (!in) return;
  // {"output": [w, h], "scenes": {"<scene path>": [["<picture>", w, h], ...]}}; anything else is
  // ignored, and written afresh when the scenes next show.
  const nlohmann::json stored = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object() || stored.value("output", nlohmann::json()) != nlohmann::json{outputWidth, outputHeight}) return;
  const nlohmann::json scenes = stored.value("scenes", nlohmann::json::object());
  if (!scenes.is_object()) return;
  for (const auto& [path, pictures] : scenes.items()) {
    if (!pictures.is_array()) continue;
    std::set<Key>& keys = firstPictures_[path];
    for (const nlohmann::json& p : pictures)
      if (p.is_array() && p.size() == 3 && p[0].is_string() && p[1].is_number_integer() && p[2].is_number_integer())
        keys.insert(Key{p[0].get<std::string>(), p[1].get<int>(), p[2].get<int>()});
  }
}

void PictureCache::Note(const Key& key) {
  // A picture scaling in passes many sizes, each drawn from the raster of the first until one
  // settles (made on the workers meanwhile): only that first one is worth making ahead. Making
  // them all would take the memory of the scene's big pictures, and let those go again before the
  // scene's first frame.
  const std::string& path = std::get<0>(key);
  for (auto it = noted_.lower_bound(Key{path, 0, 0}); it != noted_.end() && std::get<0>(*it) == path; ++it)
    if (StandInDistance(*it, key)) return;
  noted_.insert(key);
}

void PictureCache::KeepNoted() {
  if (scene_.empty()) return;
  std::set<Key>& kept = firstPictures_[scene_];
  if (kept == noted_) return;
  kept = noted_;
  if (firstPicturesFile_.empty()) return;
  nlohmann::json scenes = nlohmann::json::object();
  for (const auto& [path, keys] : firstPictures_) {
    nlohmann::json& list = scenes[path] = nlohmann::json::array();
    for (const auto& [picture, w, h] : keys) list.push_back({picture, w, h});
  }
  // Only a cache (lost, the next start rasterises on the frames instead of ahead): no flush to wait for.
  WriteFileAtomically(firstPicturesFile_,
                      nlohmann::json{{"output", {outputWidth_, outputHeight_}}, {"scenes", scenes}}.dump() + "\n",
                      Durability::Kernel);
}

void PictureCache::AdoptPrepared(double budgetMs) {
  const auto start = std::chrono::steady_clock::now();
  do {
    std::optional<std::pair<Key, RasterisedPicture>> finished = rasteriser_.TakeFinished();
    if (!finished) return;
    Adopt(finished->first, std::move(finished->second));
  } while (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() < budgetMs);
}

void PictureCache::EndFrame(size_t budgetBytes) {
  if (bytes_ <= budgetBytes) return;
  std::vector<std::map<Key, Entry>::iterator> byAge;
  for (auto it = textures_.begin(); it != textures_.end(); ++it)
    if (it->second.texture && it->second.lastUsed < frame_) byAge.push_back(it);
  std::sort(byAge.begin(), byAge.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : byAge) {
    if (bytes_ <= budgetBytes) break;
    bytes_ -= it->second.texture->bytes();
    textures_.erase(it);
  }
}

void PictureCache::BeginFrame(int scene) {
  ++frame_;
  // A size no longer asked for no longer waits to settle.
  std::erase_if(standingIn_, [this](const auto& asked) { return asked.second < frame_ - 1; });
  std::erase_if(settling_, [this](const auto& settling) { return settling.second < frame_ - kSettleFrames; });
  const std::string path = ScenePath(scene);
  if (path != scene_) {
    // The scene is noted afresh at each visit: what it shows may have changed since (another room).
    if (framesInScene_ < kFirstPictureFrames) KeepNoted();
    scene_ = path;
    framesInScene_ = 0;
    noted_.clear();
  } else if (++framesInScene_ == kFirstPictureFrames) {
    KeepNoted();
  }
}

}  // namespace engine
