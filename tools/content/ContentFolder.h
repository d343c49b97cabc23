#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The resources folder under check. Lookups go through the game's own resource loader, so the
// checker finds a file exactly when the game would; problem lines name files as the author sees
// them, under the folder as it was given on the command line.
class ContentFolder {
 public:
  enum class Kind { Text, Picture, AnimationSet, Sound };

  // `root` as given (a relative folder stays relative in problem lines).
  explicit ContentFolder(std::filesystem::path root);

  bool Exists(Kind kind, std::string_view resourcePath) const;
  std::optional<std::string> Text(std::string_view resourcePath) const;
  // The file behind a resource path, or where it would be with the kind's first extension.
  std::string FileName(Kind kind, std::string_view resourcePath) const;
  std::string Display(const std::filesystem::path& file) const;
  std::optional<std::filesystem::path> File(Kind kind, std::string_view resourcePath) const;

 private:
  std::filesystem::path root_;
};
