#pragma once

#include "calc/uses_model.h"
