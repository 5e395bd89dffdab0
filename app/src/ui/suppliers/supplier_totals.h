#pragma once
// The row of total cards the supplier lists open with: a muted caption over a bold amount,
// 240 wide on a wide page and full width otherwise.

#include "state/purchase/supplier_debts_api.h"

#include <QString>

#include <vector>

class QWidget;
class TabroTheme;

struct SupplierTotal {
    QString key;
    QString caption;
    SupplierMoney value;
};

QWidget* supplierTotalCards(const std::vector<SupplierTotal>& totals, bool wide, const TabroTheme& theme);
