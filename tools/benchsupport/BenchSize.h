#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

namespace benchsupport {

// The headless frame size of a benchmark: 720 × 1280 unless `--size WxH` (or `--size=WxH`) says
// otherwise (1440x2560 is the phone's full resolution). The option is taken out of argv, so the
// rest can go to Google Benchmark; a size that cannot be read ends the program with exit 2.
struct FrameSize {
  int width = 720, height = 1280;
};

inline FrameSize TakeSizeOption(int& argc, char** argv) {
  FrameSize size;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    if (arg == "--size" && i + 1 < argc)
      value = argv[++i];
    else if (arg.rfind("--size=", 0) == 0)
      value = arg.substr(7);
    else {
      argv[kept++] = argv[i];
      continue;
    }
    char x = 0, rest = 0;
    if (std::sscanf(value.c_str(), "%d%c%d%c", &size.width, &x, &size.height, &rest) != 3 || x != 'x' ||
        size.width <= 0 || size.height <= 0) {
      std::fprintf(stderr, "--size takes WIDTHxHEIGHT, e.g. 1440x2560, not \"%s\"\n", value.c_str());
      std::exit(2);
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  return size;
}

}  // namespace benchsupport
