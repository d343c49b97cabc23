#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

inline std::string Le32(uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
inline std::string Le16(uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

// The bytes of a silent PCM wave file; `extraChunk` goes between "fmt " and "data", where writers
// put their LIST chunks.
inline std::string WavBytes(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames,
                            const std::string& extraChunk = "") {
  const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  std::string fmt = "fmt " + Le32(16) + Le16(1) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) +
                    Le16(bits);
  std::string data = "data" + Le32(frames * align) + std::string(frames * align, '\0');
  std::string body = "WAVE" + fmt + extraChunk + data;
  return "RIFF" + Le32(static_cast<uint32_t>(body.size())) + body;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A silent mono clip of the given length, written where the resources loader will find it.
inline void WriteSilentWav(const std::filesystem::path& file, double seconds) {
  constexpr uint32_t kRate = 8000;
  WriteBytes(file, WavBytes(kRate, 1, 8, static_cast<uint32_t>(seconds * kRate)));
}

}  // namespace testsupport
