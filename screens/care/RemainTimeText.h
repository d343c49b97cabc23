#pragma once
#include <string>

// The boost and care panels' time left: whole days from a day on ("1일"), else hours and minutes
// ("00:59"); seconds are not shown.
std::string RemainTimeText(int seconds);
