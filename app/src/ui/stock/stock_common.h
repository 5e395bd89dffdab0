#pragma once
// The display of stock quantities, factors, prices and costs: exact decimal texts, whose
// arithmetic is state/stock/stock_decimal.h, never through floating point.
//
// The display functions never raise: a value they cannot read is shown as the server wrote it.

#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_decimal.h"
#include "state/stock/stock_document_records.h"
#include "ui/common/bound_texts.h"
#include "widgets/kit_control.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class Strings;
class StockTexts;
class QLabel;

// ---- Display of numbers and quantities -----------------------------------------------------

// 1 234 567,5 with no-break spaces, a decimal comma and the minus sign U+2212.
QString numberText(const QString& value, bool signedForm = false);

struct QtyParts {
    QString main;
    // The kilogram or litre form of a large gram or millilitre quantity.
    std::optional<QString> second;
};
QtyParts qtyParts(const StockTexts& texts, const std::optional<QString>& qty, const QString& unit,
                  bool signedForm = false);
// 1 500 г (1,5 кг); "нет" without a quantity.
QString qtyText(const StockTexts& texts, const std::optional<QString>& qty, const QString& unit,
                bool signedForm = false);
// A quantity in the unit it was entered in, with the package word of its number.
QString inputQtyText(const StockTexts& texts, const QString& qty, const QString& unit);

// Kitchen units: grams shown as kilograms, millilitres as litres.
QString kitchenUnitWord(const StockTexts& texts, const QString& baseUnit);
QString kitchenQtyText(const StockTexts& texts, const std::optional<QString>& qty, const QString& baseUnit);
QString kitchenFieldText(const std::optional<QString>& qty, const QString& baseUnit);
// A cleaned value typed in kitchen units, back in the base unit. Raises on a non-decimal.
QString kitchenToBase(const QString& qty, const QString& baseUnit);

// What an input field starts with: 12,5; empty for none.
QString fieldNumber(const std::optional<QString>& value);

// ---- Units and prices of an item -----------------------------------------------------------

// How many base units of an item of the base unit one unit holds, or none when it is not known.
std::optional<QString> factorToBase(const QString& baseUnit, const QString& unit,
                                    const QList<MeasureUnit>& units,
                                    const QList<ItemConversion>& conversions);

struct UnitChoice {
    QString code;
    QString label;
};
QList<UnitChoice> unitChoices(const StockTexts& texts, const QString& baseUnit,
                              const QList<MeasureUnit>& units, const QList<ItemConversion>& conversions);

// The price of the last receipt in the unit, or none when it cannot be told.
std::optional<QString> lastPriceIn(const ItemLastReceipt& lastReceipt, const QString& unit,
                                   const std::optional<QString>& factor);

struct UnitCostParts {
    QString money;
    QString unitWord;
};
UnitCostParts unitCostParts(const StockTexts& texts, const QString& costPerBase, const QString& baseUnit);
// 450 ₸ за кг; "нет" without a cost.
QString unitCostText(const StockTexts& texts, const std::optional<QString>& cost, const QString& baseUnit);

// ---- Texts of documents and movements ------------------------------------------------------

// The tenge forms of a money text from the server; a text that is no decimal stays as written.
QString stockTenge(const QString& money);
QString stockTengeWhole(const QString& money);

// 2024-03-05 reads 05.03.2024.
QString dateText(const QString& day);
// −1 500,5 ₸
QString signedMoney(const QString& money);
// A movement's word: its type's label, or the cost recalculation of a revaluation that recosts
// another movement.
QString movementWord(const Strings& strings, const QString& type, bool recost);
QString documentState(const StockTexts& texts, const StockDocument& document);

// ---- Controls ------------------------------------------------------------------------------

struct QtyCellParams {
    std::optional<QString> qty;
    QString baseUnit;
    bool bold = false;
    bool muted = false;
};

// A right-aligned quantity, with its kilogram or litre form under it.
class QtyCell : public TabroControl {
    Q_OBJECT
public:
    explicit QtyCell(QtyCellParams params, QWidget* parent = nullptr);
    QLabel* mainLabel() const { return _main; }
    QLabel* secondLabel() const { return _second; }

private:
    QtyCellParams _params;
    QLabel* _main;
    QLabel* _second;
};

struct UnitCostCellParams {
    std::optional<QString> cost;
    QString baseUnit;
};

// A right-aligned cost per kilogram, litre or base unit.
class UnitCostCell : public TabroControl {
    Q_OBJECT
public:
    explicit UnitCostCell(UnitCostCellParams params, QWidget* parent = nullptr);
    QLabel* moneyLabel() const { return _money; }
    QLabel* unitLabel() const { return _unit; }

private:
    UnitCostCellParams _params;
    QLabel* _money;
    QLabel* _unit;
};

// "Label: value", the label in the secondary colour.
class InfoLine : public TabroControl {
    Q_OBJECT
public:
    InfoLine(QString label, QString value, QWidget* parent = nullptr);
    QLabel* textLabel() const { return _text; }
    void setTexts(QString label, QString value);

protected:
    void restyle() override;

private:
    QString _labelText;
    QString _value;
    QLabel* _text;
};


// A centred note while a stock page loads or has nothing to show.
QWidget* loadingNote(const QString& text, QWidget* parent = nullptr);

// A wrapped plain-text label in the size, weight and colour, named by the key when given.
QLabel* stockLabel(const QString& text, double size, int weight, const QColor& color, const QString& key = {});
