#pragma once

// A header in a sub-folder of the model that includes the application.
#include "app/above.h"
