#pragma once
#include "ui/app_screen.h"
#include "state/money.h"
#include "../shell/workplace.h" // bad
#include "ui/menu/menu_common.h" // bad
