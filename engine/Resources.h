#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AnimationSet.h"
#include "engine/AudioClip.h"

namespace engine {

// A text file under the resources (.csv, .txt, .json). The content is shared by every copy.
struct TextAsset {
  std::string path;
  std::filesystem::path file;
  std::shared_ptr<const std::string> content;
  const std::string& text() const { return *content; }
};

// A picture found under the resources (.svg or .png). Only the file is resolved here; the renderer
// rasterises it at the size it is drawn.
struct PictureRef {
  enum class Format { Svg, Png };
  std::string path;
  std::filesystem::path file;
  Format format = Format::Svg;
};

// An animation set (.json) read from the resources; every copy shares the parsed states.
struct AnimationSetAsset {
  std::string path;
  std::filesystem::path file;
  std::shared_ptr<const AnimationSet> content;
  const AnimationSet& set() const { return *content; }
};

// Everything the game ships under the resources folder, loaded by path without extension
// ("DB/Town", "Sounds/SFX/32. Move Tile"). Each path is looked up once and remembered, found or
// not; a missing path gives none, never an exception. Paths may not leave the resources folder.
class Resources {
 public:
  // The folder: SetRoot (the --resources option) wins, then the NUBLING_RESOURCES environment
  // variable, then the source tree's resources/ recorded at configure time.
  static std::filesystem::path Root();
  static void SetRoot(std::filesystem::path root);
  static void ClearRootOverride();

  static std::optional<TextAsset> LoadText(std::string_view path);
  static std::optional<PictureRef> LoadPicture(std::string_view path);
  static std::optional<AudioClip> LoadAudioClip(std::string_view path);
  // None for a missing file, and for a malformed one (after logging where it is at fault).
  static std::optional<AnimationSetAsset> LoadAnimationSet(std::string_view path);

  // Forgets everything looked up so far (the root changed, or a tool rewrote content).
  static void ClearCache();

  // Whether a resource path is a plain relative path inside the folder: no "..", ".", empty parts,
  // backslashes or leading "/".
  static bool IsSafePath(std::string_view path);
};

}  // namespace engine
