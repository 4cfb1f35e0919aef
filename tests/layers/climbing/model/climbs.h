#pragma once

// A path relative to the model folder that climbs into the application.
#include "../app/above.h"
