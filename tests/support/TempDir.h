#pragma once
#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder under the build tree for one test, removed when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Where the fixture files under tests/ live.
std::filesystem::path SourceDir();
std::filesystem::path FixtureDir();

}  // namespace testsupport
