#pragma once
#include <string>

// A defect in the shipped content, pointing where an author looks: the resource path, the line the
// record starts on and what is wrong — printed as "DB/Room:12: reason" by the table loader, the
// stage loader and the content checker alike. Line 0 means the whole file (for example, missing).
struct ContentError {
  std::string path;
  int line = 0;
  std::string reason;

  std::string ToString() const {
    return line > 0 ? path + ":" + std::to_string(line) + ": " + reason : path + ": " + reason;
  }
};
