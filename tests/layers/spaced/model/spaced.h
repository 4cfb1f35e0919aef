#pragma once

// clang-format off
// Blanks before and after the hash hide no include.
#  include "app/above.h"
   # include <app/other.h>
// clang-format on
