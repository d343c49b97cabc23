/*
 * Gives each test a scratch folder named after the test, and finds the source and fixture folders,
 * with environment variables taking precedence over the built-in defaults.
 */
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace testsupport {

namespace {
std::filesystem::path BaseDir() {
  if (const char* binary = std::getenv("NUBLING_BINARY_DIR")) return std::filesystem::path(binary) / "test-tmp";
  return std::filesystem::temp_directory_path() / "nubling-tests";
}
}  // namespace

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  // Parameterized test names contain slashes, which would otherwise make nested folders.
  for (char& c : name)
    if (c == '/') c = '_';
  // The process id separates parallel runs; the counter separates several folders within one test.
  path_ = BaseDir() / (name + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path SourceDir() {
  if (const char* source = std::getenv("NUBLING_SOURCE_DIR")) return source;
  return NUBLING_TEST_SOURCE_DIR;
}

std::filesystem::path FixtureDir() { return SourceDir() / "tests" / "fixtures"; }

}  // namespace testsupport
