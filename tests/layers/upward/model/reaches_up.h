#pragma once

// A model header that includes the application: the layer check must refuse it.
#include "app/above.h"
