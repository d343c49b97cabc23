/*
 * Resolves the save folder from the override, the XDG variable or the home folder, in that order,
 * and creates it on demand. Both the environment and the override are process-wide, so each change
 * is undone after use.
 */
#include "engine/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied because setenv may invalidate the pointer getenv returned. A null
  // value unsets the variable, which differs from setting it to an empty string.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, ResolvesFromTheOverrideThenXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/x/data", "/home/p", "/x/data/nubling"},
      {nullptr, "/home/p", "/home/p/.local/share/nubling"},
      {"", "/home/p", "/home/p/.local/share/nubling"},
      {"relative/data", "/home/p", "/home/p/.local/share/nubling"},  // XDG ignores relative paths
  };
  // An unset, empty or relative XDG value falls back to the home folder. The override wins in each
  // case, whatever the environment says.
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataFolder::Path(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    DataFolder::SetOverride("/saves/here");
    EXPECT_EQ(DataFolder::Path(), fs::path("/saves/here"));
    DataFolder::ClearOverride();
  }
}

TEST(DataFolder, EnsureCreatesTheFolder) {
  testsupport::TempDir dir;
  // Neither "deep" nor "saves" exists yet, so Ensure has to create the parents as well.
  DataFolder::SetOverride(dir / "deep/saves");
  EXPECT_EQ(DataFolder::Ensure(), dir / "deep/saves");
  EXPECT_TRUE(fs::is_directory(dir / "deep/saves"));
  DataFolder::ClearOverride();
}
