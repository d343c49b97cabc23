#pragma once
#include <algorithm>
#include <vector>

namespace benchsupport {

// The value a `fraction` (0..1) of the measures lie under: 0.5 the median, 1 the largest; 0 for none.
inline double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
  return values[at];
}

}  // namespace benchsupport
