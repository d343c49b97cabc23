/*
 * Turns a resource path without extension into an asset by trying a fixed list of extensions under
 * the root folder. The Load functions share one route: Cached answers from the map for their asset
 * type, and on a miss runs their lambda, which calls FindFile and then reads, parses or measures
 * the file as the type needs. Cache keys hold the resource path but not the root, so SetRoot and
 * ClearRootOverride empty the maps along with changing the override.
 */
#include "engine/Resources.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/AudioLength.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::optional<std::filesystem::path>& RootOverride() {
  // Held inside a function so that it is constructed on first use, even when another file's static
  // initialisation asks for the root.
  static std::optional<std::filesystem::path> root;
  return root;
}

// Every lookup, found or not, is remembered under its path: content does not change while the game
// runs, and the sound manager asks for clips on every request.
template <class T>
std::unordered_map<std::string, std::optional<T>>& Cache() {
  // Each T gets its own map, so one path can be looked up as text and as an animation set without
  // the two results colliding.
  static std::unordered_map<std::string, std::optional<T>> cache;
  return cache;
}

// The first file "<root>/<path><extension>" that exists, in the order of the extensions given. The
// extension is appended, never substituted: names such as "32. Move Tile" contain dots.
template <size_t N>
std::optional<std::pair<std::filesystem::path, size_t>> FindFile(std::string_view path,
                                                                 const std::array<const char*, N>& extensions) {
  // The refusal is remembered by Cached like a missing file, so its warning is logged once per
  // path and asset type until the cache is cleared.
  if (!Resources::IsSafePath(path)) {
    Log::Warning("resource path refused (it must stay inside the resources folder): \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  const std::filesystem::path base = Resources::Root() / std::filesystem::path(std::string(path));
  for (size_t i = 0; i < N; ++i) {
    // += joins the text as it is; the / operator would make the extension a separate entry below a
    // folder.
    std::filesystem::path candidate = base;
    candidate += extensions[i];
    // With an error code passed in, a failed file check counts as not found instead of throwing.
    std::error_code error;
    // The index tells the caller which extension matched, and so which format the file has.
    if (std::filesystem::is_regular_file(candidate, error)) return std::make_pair(candidate, i);
  }
  return std::nullopt;
}

std::shared_ptr<const std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file passes: inserting no characters marks the output stream as failed, not the
  // input, so the result is an empty string.
  if (!in || in.bad()) {
    Log::Warning("resource could not be read: " + file.string());
    return nullptr;
  }
  return std::make_shared<const std::string>(std::move(text).str());
}

template <class T, class Load>
std::optional<T> Cached(std::string_view path, Load load) {
  auto& cache = Cache<T>();
  std::string key(path);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // Loaded before anything is stored, so a load that throws leaves no entry and the next call
  // tries again.
  std::optional<T> loaded = load();
  cache.emplace(std::move(key), loaded);
  return loaded;
}

}  // namespace

std::filesystem::path Resources::Root() {
  if (RootOverride()) return *RootOverride();
  // A variable that is set but empty counts as unset.
  if (const char* fromEnvironment = std::getenv("NUBLING_RESOURCES"); fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  return NUBLING_DEFAULT_RESOURCES;
}

void Resources::SetRoot(std::filesystem::path root) {
  RootOverride() = std::move(root);
  ClearCache();
}

void Resources::ClearRootOverride() {
  RootOverride().reset();
  ClearCache();
}

// A new cached asset type needs its own line here, or its entries outlive a change of root. Assets
// already handed out keep their content through their shared pointers.
void Resources::ClearCache() {
  Cache<TextAsset>().clear();
  Cache<PictureRef>().clear();
  Cache<AudioClip>().clear();
  Cache<AnimationSetAsset>().clear();
}

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  // The bound includes path.size() so that a trailing slash is refused: "DB/" leaves start at 3,
  // which yields an empty last part. For "DB/Town" start ends at 8, past the size of 7, and the
  // loop stops.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos ||
        part.find('\0') != std::string_view::npos)
      return false;
    start = end + 1;
  }
  return true;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
  // The order decides when several files share a name: .csv comes before .txt, and .txt before
  // .json.
  static constexpr std::array<const char*, 3> kExtensions{".csv", ".txt", ".json"};
  return Cached<TextAsset>(path, [&]() -> std::optional<TextAsset> {
    auto found = FindFile(path, kExtensions);
    if (!found) return std::nullopt;
    auto text = ReadWhole(found->first);
    if (!text) return std::nullopt;
    return TextAsset{std::string(path), found->first, std::move(text)};
  });
}

std::optional<AnimationSetAsset> Resources::LoadAnimationSet(std::string_view path) {
  static constexpr std::array<const char*, 1> kExtensions{".json"};
  return Cached<AnimationSetAsset>(path, [&]() -> std::optional<AnimationSetAsset> {
    auto found = FindFile(path, kExtensions);
    if (!found) return std::nullopt;
    auto text = ReadWhole(found->first);
    if (!text) return std::nullopt;
    std::string error;
    AnimationSet set = AnimationSet::Parse(*text, found->first.string(), &error);
    // A set that parsed with an error is dropped whole, and the empty result is remembered.
    if (!error.empty()) return std::nullopt;
    return AnimationSetAsset{std::string(path), found->first, std::make_shared<const AnimationSet>(std::move(set))};
  });
}

std::optional<PictureRef> Resources::LoadPicture(std::string_view path) {
  static constexpr std::array<const char*, 2> kExtensions{".svg", ".png"};
  // Matched to kExtensions by position, so the two arrays must be reordered or extended together.
  static constexpr std::array<PictureRef::Format, 2> kFormats{PictureRef::Format::Svg, PictureRef::Format::Png};
  return Cached<PictureRef>(path, [&]() -> std::optional<PictureRef> {
    auto found = FindFile(path, kExtensions);
    if (!found) return std::nullopt;
    return PictureRef{std::string(path), found->first, kFormats[found->second]};
  });
}

std::optional<AudioClip> Resources::LoadAudioClip(std::string_view path) {
  static constexpr std::array<const char*, 2> kExtensions{".wav", ".ogg"};
  static constexpr std::array<AudioClip::Format, 2> kFormats{AudioClip::Format::Wav, AudioClip::Format::Ogg};
  return Cached<AudioClip>(path, [&]() -> std::optional<AudioClip> {
    auto found = FindFile(path, kExtensions);
    if (!found) return std::nullopt;
    // The length starts at 0 and stays there when the file cannot be measured; the clip is still
    // returned and remembered.
    AudioClip clip{std::string(path), found->first, kFormats[found->second], 0};
    std::optional<double> length =
        clip.format == AudioClip::Format::Wav ? ReadWavLength(clip.file) : ReadOggLength(clip.file);
    if (length)
      clip.lengthSeconds = *length;
    else
      Log::Warning("sound length unknown, treated as 0 s: " + clip.file.string());
    return clip;
  });
}

}  // namespace engine
