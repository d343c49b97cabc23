/*
 * Resolves resource paths to files through engine::Resources and turns files back into names under
 * the folder as given. The constructor sets the loader's shared root, so lookups follow whichever
 * ContentFolder was built last. File holds the lookup for each kind; Exists and FileName build on
 * it, while Text asks the loader directly.
 */
#include "tools/content/ContentFolder.h"

#include "engine/Resources.h"

using engine::Resources;

ContentFolder::ContentFolder(std::filesystem::path root) : root_(std::move(root)) {
  Resources::SetRoot(root_);
  Resources::ClearCache();
}

std::optional<std::filesystem::path> ContentFolder::File(Kind kind, std::string_view path) const {
  switch (kind) {
    case Kind::Text:
      if (auto asset = Resources::LoadText(path)) return asset->file;
      break;
    case Kind::Picture:
      if (auto picture = Resources::LoadPicture(path)) return picture->file;
      break;
    case Kind::AnimationSet:
      if (auto set = Resources::LoadAnimationSet(path)) return set->file;
      // A malformed set loads as none; it is still there, to be reported with its parse error.
      if (auto text = Resources::LoadText(path); text && text->file.extension() == ".json") return text->file;
      break;
    case Kind::Sound:
      if (auto clip = Resources::LoadAudioClip(path)) return clip->file;
      break;
  }
  return std::nullopt;
}

bool ContentFolder::Exists(Kind kind, std::string_view path) const { return File(kind, path).has_value(); }

std::optional<std::string> ContentFolder::Text(std::string_view path) const {
  auto asset = Resources::LoadText(path);
  if (!asset) return std::nullopt;
  return asset->text();
}

std::string ContentFolder::FileName(Kind kind, std::string_view path) const {
  if (auto file = File(kind, path)) return Display(*file);
  // Indexed by the value of Kind, so the order must follow the enum: Picture is 1 and takes
  // ".svg".
  static constexpr std::string_view kFirstExtension[] = {".csv", ".svg", ".json", ".wav"};
  return (root_ / (std::string(path) + std::string(kFirstExtension[static_cast<int>(kind)]))).generic_string();
}

std::string ContentFolder::Display(const std::filesystem::path& file) const {
  const std::filesystem::path inside = file.lexically_relative(Resources::Root());
  // An empty result means no relative path could be formed, and a leading ".." means the file lies
  // outside the root; both keep their own name.
  if (inside.empty() || *inside.begin() == "..") return file.generic_string();
  return (root_ / inside).generic_string();
}
