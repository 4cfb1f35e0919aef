#pragma once

// A folder that is no layer, through which the model could reach the application.
#include "app/above.h"
