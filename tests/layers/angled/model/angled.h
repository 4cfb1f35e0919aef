#pragma once

// Brackets instead of quotes reach the application just the same.
#include <app/above.h>
