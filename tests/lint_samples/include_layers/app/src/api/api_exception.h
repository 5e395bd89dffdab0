#pragma once
#include "i18n/stock.h"
