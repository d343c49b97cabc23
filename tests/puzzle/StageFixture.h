#pragma once
#include <string>

// The text of a stage file kept as a fixture under tests/fixtures/stages/.
std::string StageFixture(const std::string& name);
