#pragma once

#include "editors/edit.h"
#include "file/save.h"
