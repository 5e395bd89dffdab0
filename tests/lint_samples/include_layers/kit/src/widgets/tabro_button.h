#pragma once
#include "widgets/tabro_label.h"
#include "state/money.h" // bad
