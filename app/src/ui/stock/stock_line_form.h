#pragma once
// What the line dialogs of the stock editors share: the search dialog that picks the entry, the
// unit an item's line is counted in, the unit choice and the dialog itself, titled with the
// entry's name.

#include "ui/common/form_dialog.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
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

// The dialog of an item's line: its quantity and unit and, as the editor asks, the price with
// its caption naming the unit, the cost share, the lot, the expiry day and the line's sum.
class ItemLineDialog {
public:
    struct Values {
        QString qty;
        QString unit;
        QString price;
        QString lot;
        QString share;
        std::optional<QString> expiry;
    };
    struct Params {
        LineUnits units;
        bool priced = true;
        bool share = false;
        bool lots = false;
        bool expiry = false;
        // The help under the price, with its key when given; kept short, it shows three lines at most.
        QString priceHelp;
        QString priceHelpKey{};
        bool shortHelp = false;
        // The unit as the price caption names it.
        std::function<QString(const QString& unit)> unitLabel;
        // The price as sent, or none while the typed text does not read as one.
        std::function<std::optional<QString>(const QString& typed)> priceOf;
        std::function<QDate()> today;
        // The line's sum under the fields, when given.
        std::function<QString(const Values&)> sum{};
    };

    ItemLineDialog(Params params, Values start);
    // Whether the dialog was confirmed; the values then are the ones it holds.
    QCoro::Task<bool> open(QWidget* context, const QString& title);
    bool valid() const;
    const Values& values() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};
