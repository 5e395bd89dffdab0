#pragma once
// The row of total cards the supplier lists open with: a muted caption over a bold amount,
// 240 wide on a wide page and full width otherwise.

#include "state/purchase/supplier_debts_api.h"
#include "ui/common/bound_texts.h"

#include <QString>

#include <vector>

class QWidget;
class TabroTheme;

struct SupplierTotal {
    QString key;
    TextOf caption;
    SupplierMoney value;
};

// The captions are bound in the owner's texts, so they follow the language in place.
QWidget* supplierTotalCards(QWidget* owner, const std::vector<SupplierTotal>& totals, bool wide,
                            const TabroTheme& theme);
