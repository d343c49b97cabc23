#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// How long a sound file plays, read from its headers without decoding it. None when the file is
// not a well-formed file of that kind.

// RIFF/WAVE: the data chunk's size over the bytes per second of its "fmt " chunk.
std::optional<double> ReadWavLength(const std::filesystem::path& file);

// Ogg Vorbis or Opus: the last page's granule position over the stream's sample rate.
std::optional<double> ReadOggLength(const std::filesystem::path& file);

}  // namespace engine
