#pragma once

#include <valgrind/callgrind.h>

namespace tolvane {

// Under callgrind started with --collect-atstart=no, collects the instructions of what runs while
// one of these lives and nothing else, so that a benchmark's setup stays out of its figures.
// Outside callgrind it does nothing.
class Collected {
public:
  Collected() { CALLGRIND_TOGGLE_COLLECT; }
  ~Collected() { CALLGRIND_TOGGLE_COLLECT; }
  Collected(const Collected&) = delete;
  Collected& operator=(const Collected&) = delete;
};

}  // namespace tolvane
