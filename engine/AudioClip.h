#pragma once
#include <filesystem>
#include <string>

namespace engine {

// A sound file found under the resources: where it is and how long it plays. Decoding is the audio
// backend's business; the silent mixer only needs the length to keep the clip "playing".
struct AudioClip {
  enum class Format { Wav, Ogg };

  std::string path;            // resource path without extension, e.g. "Sounds/SFX/32. Move Tile"
  std::filesystem::path file;  // the file on disk
  Format format = Format::Wav;
  double lengthSeconds = 0;    // 0 when the file's header did not tell
};

}  // namespace engine
