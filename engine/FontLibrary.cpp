/*
 * Finds a regular and a bold Korean-capable font file through fontconfig once, when the shared
 * library is first used, and opens them on request at each pixel size. The paths chosen by the
 * constructor decide everything after: an empty regular path means no font is available. Each
 * file's bytes are loaded once and shared by the fonts opened over them, so those bytes must
 * outlive the fonts.
 */
#include "engine/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>

#include "engine/Log.h"

namespace engine {

namespace {

// The file fontconfig picks for a pattern, or empty when its best match lacks what we asked for
// (fontconfig always answers with *some* face; a substitute without Hangul is no use).
std::string Match(const std::string& pattern, const char* requireFamily) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!pat) return {};
  // FcFontMatch expects both substitutions to have been made on the pattern, the configuration's
  // first and then the defaults.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  std::string path;
  if (match) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    FcLangSet* langs = nullptr;
    bool familyOk = !requireFamily || (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                                       std::string(reinterpret_cast<char*>(family)) == requireFamily);
    // Only a complete language mismatch is refused; a face that covers Korean for another
    // territory still counts.
    bool korean = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                  FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ko")) != FcLangDifferentLang;
    // The string belongs to the matched pattern, so it is copied into path before that pattern is
    // destroyed.
    if (familyOk && korean && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      path = reinterpret_cast<char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return path;
}

// The file in one read: a face is a megabyte, and read a character at a time it took milliseconds
// of the first frame that shows text.
std::vector<char> ReadWhole(const std::string& path) {
  // Opening at the end makes tellg() give the file's size, so the buffer is allocated once. A
  // failed open or a short read gives an empty vector, which Get takes as a sign to open by path.
  std::ifstream in{path, std::ios::binary | std::ios::ate};
  if (!in) return {};
  std::vector<char> bytes(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
  return bytes;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  // Both early returns leave the paths empty, which is how Get later knows to return null.
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error_ = std::string("the font renderer did not start: ") + TTF_GetError();
    Log::Error(error_);
    return;
  }
  if (!FcInit()) {
    error_ = "fontconfig did not start, so no font can be found";
    Log::Error(error_);
    return;
  }
  regularPath_ = Match("NanumSquareRound:style=Regular", "NanumSquareRound");
  boldPath_ = Match("NanumSquareRound:style=Bold", "NanumSquareRound");
  // The regular face decides for both: if it is missing, a bold one that was found is dropped too,
  // so the two styles come from the same kind of search.
  if (regularPath_.empty()) {
    regularPath_ = Match(":lang=ko", nullptr);
    boldPath_ = Match(":lang=ko:weight=bold", nullptr);
    if (!regularPath_.empty())
      Log::Warning("NanumSquareRound is not installed (Debian package fonts-nanum); using " + regularPath_);
  }
  if (boldPath_.empty()) boldPath_ = regularPath_;
  if (regularPath_.empty()) {
    error_ = "no Korean font found: install NanumSquareRound (Debian package fonts-nanum)";
    Log::Error(error_);
  }
}

FontLibrary::~FontLibrary() {
  // Runs before the members are destroyed, while the bytes the fonts read from are still there.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  if (!available()) return nullptr;
  // Clamped before the key is made, so sizes 0 and 1 share one entry, as do 1024 and 5000.
  pixelSize = std::clamp(pixelSize, 1, 1024);
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const std::string& path = bold ? boldPath_ : regularPath_;
  // Open fonts keep pointing into this buffer, so once filled it must not be resized or replaced.
  // Adding the other style to the map does not move it.
  std::vector<char>& face = faces_[bold];
  if (face.empty()) face = ReadWhole(path);
  // The 1 hands the memory stream to the font, which frees it on closing; the bytes themselves
  // stay with faces_.
  TTF_Font* font = face.empty()
                       ? TTF_OpenFont(path.c_str(), pixelSize)
                       : TTF_OpenFontRW(SDL_RWFromConstMem(face.data(), static_cast<int>(face.size())), 1, pixelSize);
  if (!font) Log::Error(std::string("could not open the font: ") + TTF_GetError());
  // A failed open is stored as null too, so the same size is neither tried nor logged again.
  open_[key] = font;
  return font;
}

}  // namespace engine
