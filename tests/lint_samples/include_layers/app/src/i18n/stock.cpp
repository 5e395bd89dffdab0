#include "format/display_forms.h"
#include "state/money.h" // bad
