#pragma once
#include "widgets/tabro_label.h"
