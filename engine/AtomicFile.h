#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Replaces `file` with `bytes` so that a crash or power cut leaves either the old file or the new
// one, never a torn mix: the bytes go to a temporary file beside it, are flushed to the disk, and
// the temporary file is renamed over the old one. Creates the folder when missing. False (and a log
// line) when anything fails; the old file is then left as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Temporary files are named `<file>.tmp-<process>-<n>`; one left behind by a crash can be swept.
inline constexpr const char* kTemporarySuffix = ".tmp-";

}  // namespace engine
