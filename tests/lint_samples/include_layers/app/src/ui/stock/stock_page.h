#pragma once
#include "ui/menu/menu_common.h"
#include "ui/shell/workplace.h" // bad
