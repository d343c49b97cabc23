/*
 * Reads a whole fixture file in binary mode, so its line endings reach the stage reader as stored.
 */
#include "tests/puzzle/StageFixture.h"

#include <fstream>
#include <sstream>

#include "tests/support/TempDir.h"

std::string StageFixture(const std::string& name) {
  std::ifstream in(testsupport::FixtureDir() / "stages" / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
