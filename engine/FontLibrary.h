#pragma once
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The game's typeface, NanumSquareRound (Regular for body text, Bold for titles and numbers), found
// through fontconfig and opened at each pixel size that is asked for. When the face is missing, a
// Korean-capable face is used instead; when there is none at all, `error()` says what to install and
// text draws nothing.
class FontLibrary {
 public:
  static FontLibrary& Shared();
  ~FontLibrary();

  bool available() const { return !regularPath_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& regularPath() const { return regularPath_; }
  const std::string& boldPath() const { return boldPath_; }

  // The face at a pixel size, or null when no font was found.
  TTF_Font* Get(int pixelSize, bool bold);

 private:
  FontLibrary();
  std::string regularPath_, boldPath_, error_;
  std::map<std::pair<int, bool>, TTF_Font*> open_;
  // Each face's file, read once: every size is opened over it, so a size's first glyphs are read
  // from memory instead of with a seek and a read of the file each.
  std::map<bool, std::vector<char>> faces_;
};

}  // namespace engine
