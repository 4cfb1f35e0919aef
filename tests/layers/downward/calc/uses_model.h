#pragma once

// clang-format off
// Every way of including a lower layer, or a header of the same folder, passes.
#include <model/base.h>
#  include "../model/base.h"
#include "beside.h"
#include "calc/beside.h"
// clang-format on
