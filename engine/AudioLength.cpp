#include "engine/AudioLength.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

namespace {

uint32_t U32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint64_t U64(const unsigned char* p) { return static_cast<uint64_t>(U32(p)) | static_cast<uint64_t>(U32(p + 4)) << 32; }

bool ReadExactly(std::ifstream& in, unsigned char* into, size_t count) {
  in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
  return static_cast<size_t>(in.gcount()) == count;
}

}  // namespace

std::optional<double> ReadWavLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const uint64_t fileSize = static_cast<uint64_t>(in.tellg());
  in.seekg(0);

  unsigned char riff[12];
  if (!ReadExactly(in, riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    return std::nullopt;

  uint32_t bytesPerFrame = 0, sampleRate = 0;
  uint64_t offset = 12;
  while (offset + 8 <= fileSize) {
    unsigned char header[8];
    in.seekg(static_cast<std::streamoff>(offset));
    if (!ReadExactly(in, header, 8)) return std::nullopt;
    const uint64_t size = U32(header + 4);
    const uint64_t body = offset + 8;
    if (std::memcmp(header, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !ReadExactly(in, fmt, 16)) return std::nullopt;
      sampleRate = U32(fmt + 4);
      bytesPerFrame = U16(fmt + 12);  // block align: one sample of every channel
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (sampleRate == 0 || bytesPerFrame == 0) return std::nullopt;  // data before its format
      // Writers that stream leave the size unset (0 or all ones): the data runs to the file's end.
      const uint64_t available = fileSize - body;
      const uint64_t dataBytes = (size == 0 || size > available) ? available : size;
      return static_cast<double>(dataBytes / bytesPerFrame) / sampleRate;
    }
    offset = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

std::optional<double> ReadOggLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;

  // The first page holds the identification header, which names the codec and its sample rate.
  std::array<unsigned char, 27 + 255> first{};
  if (!ReadExactly(in, first.data(), 27) || std::memcmp(first.data(), "OggS", 4) != 0) return std::nullopt;
  const int segments = first[26];
  if (!ReadExactly(in, first.data() + 27, static_cast<size_t>(segments))) return std::nullopt;
  unsigned char packet[19];
  if (!ReadExactly(in, packet, sizeof packet)) return std::nullopt;
  double rate = 0;
  uint64_t preSkip = 0;
  if (packet[0] == 1 && std::memcmp(packet + 1, "vorbis", 6) == 0) {
    rate = U32(packet + 12);
  } else if (std::memcmp(packet, "OpusHead", 8) == 0) {
    rate = 48000;  // Opus granules always count 48 kHz samples
    preSkip = U16(packet + 10);
  } else {
    return std::nullopt;
  }
  if (rate <= 0) return std::nullopt;

  // The last page's granule position is the number of samples in the whole stream.
  in.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff fileSize = in.tellg();
  const std::streamoff tailSize = std::min<std::streamoff>(fileSize, 65536);
  std::vector<unsigned char> tail(static_cast<size_t>(tailSize));
  in.seekg(fileSize - tailSize);
  if (!ReadExactly(in, tail.data(), tail.size())) return std::nullopt;
  constexpr size_t kPageHeader = 14;  // "OggS", version, flags, granule position
  if (tail.size() < kPageHeader) return std::nullopt;
  for (size_t i = tail.size() - kPageHeader + 1; i-- > 0;) {
    if (std::memcmp(tail.data() + i, "OggS", 4) != 0) continue;
    const uint64_t granule = U64(tail.data() + i + 6);
    if (granule == ~uint64_t{0} || granule < preSkip) return std::nullopt;
    return static_cast<double>(granule - preSkip) / rate;
  }
  return std::nullopt;
}

}  // namespace engine
