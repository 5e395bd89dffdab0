#pragma once
// What the line dialogs of the stock editors share: the search dialog that picks the entry, the
// unit an item's line is counted in, the unit choice and the dialog itself, titled with the
// entry's name.

#include "ui/finance/form_dialog.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class StockTexts;

// One entry of the picker; a taken one is shown muted and cannot be picked.
struct PickEntryRow {
    QString id;
    QString title;
    // None: the title alone.
    QString subtitle;
    // Matched by the search besides the title.
    QString code;
    bool taken = false;
};
struct PickEntryParams {
    QString title;
    QString listKey;
    QList<PickEntryRow> rows;
    // Shown when the search matches nothing; none: the empty list.
    QString emptyText;
    // The empty text already shows when there are no rows at all.
    bool emptyAtOnce = false;
};
// The search dialog of the item and dish pickers: the index of the picked entry, or none.
QCoro::Task<std::optional<int>> pickEntry(QWidget* context, PickEntryParams params);

struct LineUnits {
    QString baseUnit;
    QList<UnitChoice> choices;
    // The line's unit, else the base unit's larger form (kg for g, l for ml), else the first choice.
    QString unit;

    QString labelOf(const QString& code) const;
    // The unit choice over the choices, showing value.
    TabroSelectParams selectParams(const QString& value) const;
};

// An item the units do not cover is counted in its own unit. The unit of the line edited, if any,
// comes first.
LineUnits lineUnits(const StockTexts& texts, const QString& baseUnit, const QList<MeasureUnit>& units,
                    const QList<ItemConversion>& conversions, const std::optional<QString>& editedUnit);

// The line's dialog: the name of what the line counts as its title, "done" on its action.
QCoro::Task<bool> lineFormDialog(QWidget* context, const QString& title,
                                 std::function<QList<QWidget*>(QWidget*, const FormEdit&)> body,
                                 std::function<bool()> valid);
