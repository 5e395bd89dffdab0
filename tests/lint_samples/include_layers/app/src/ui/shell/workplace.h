#pragma once
#include "ui/stock/stock_page.h"
#include "app_start.h" // bad
