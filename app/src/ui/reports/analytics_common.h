#pragma once
// The report kit that every report screen is made of: the shared filter and report requests,
// the loader, the filter bar, the page parts and cells, the spreadsheet and print output, and the
// orders and receipt lines behind a figure.

#include "state/reports/report_filter.h"
#include "ui/common/report_cells.h"
#include "ui/common/report_export.h"
#include "ui/reports/goals_button.h"
#include "ui/reports/goals_dialog.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_orders.h"
#include "ui/reports/report_page.h"
