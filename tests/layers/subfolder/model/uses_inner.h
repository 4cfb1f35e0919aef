#pragma once

// A header in a sub-folder of the calculation, a layer above the model.
#include "calc/inner/table.h"
