#pragma once

// A path that climbs out of the core altogether.
#include "../../outside.h"
