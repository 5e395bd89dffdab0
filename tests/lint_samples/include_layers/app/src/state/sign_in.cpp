#include "money.h"
#include "i18n/stock.h" // bad
#include "ui/common/page.h" // bad
#include "ui/stock/stock_page.h" // bad
#include "generated_by_the_build.h"
