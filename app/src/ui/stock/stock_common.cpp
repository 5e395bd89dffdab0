/*
 * Turns decimal texts for quantities, factors, prices and costs into display strings, and builds
 * the small cells and labels that show them. A value is parsed into ExactDec, moved by three
 * decimal places when its base unit is g or ml, and written by numberOf, which hands the whole
 * part to grouped3. Most display functions catch DecimalFormatError and fall back to the text they
 * were given, while kitchenToBase lets the error reach its caller. The cells keep their parameters
 * and build their texts inside a bound lambda, so the same parameters can be written again with
 * other Strings.
 */
#include "ui/stock/stock_common.h"

#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/money.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// No-break space: it keeps the digit groups of a number, and a number and its unit, on one line.
const QChar nbsp(0x00A0);
const QChar minusSign(0x2212);

// Expects bare digits without sign or point. A break goes before index i when the digits left, n -
// i, are a multiple of three: 1234567 has n = 7 and breaks at i = 1 and i = 4, giving 1 234 567.
// The i > 0 test keeps 123 from starting with a space.
QString grouped3(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += nbsp;
        out += digits.at(i);
    }
    return out;
}

// Works on the decimal text, so no digit is lost on the way: -1234.5 becomes −1 234,5. With
// signedForm a positive value gets a plus.
QString numberOf(const ExactDec& value, bool signedForm) {
    QString plain = value.toString();
    const bool negative = plain.startsWith(u'-');
    // The sign comes off before grouping, because grouped3 would count it as a digit and put a
    // space between the minus and 123 in -123.
    if (negative)
        plain.remove(0, 1);
    const qsizetype point = plain.indexOf(u'.');
    QString out = grouped3(point < 0 ? plain : plain.left(point));
    if (point >= 0)
        out += u',' + plain.mid(point + 1);
    if (negative)
        return minusSign + out;
    // Zero stays unsigned even in the signed form.
    if (signedForm && !value.isZero())
        return u'+' + out;
    return out;
}

// The kitchen unit a base unit is shown in, or none.
std::optional<QString> kitchenUnit(const QString& unit) {
    // Only g and ml have a larger unit here; for other units the empty result tells callers to
    // keep the base unit and not to scale.
    if (unit == u"g")
        return QStringLiteral("kg");
    if (unit == u"ml")
        return QStringLiteral("l");
    return std::nullopt;
}

// Divides by a thousand and keeps three decimals, so anything finer than a whole gram or
// millilitre is rounded: 1234.5678 g becomes 1.235.
ExactDec inKitchenUnits(const ExactDec& value, const QString& unit) {
    return kitchenUnit(unit) ? value.shift(-3).round(3) : value;
}

} // namespace

// ---- Display -------------------------------------------------------------------------------

QString numberText(const QString& value, bool signedForm) {
    try {
        return numberOf(ExactDec::parse(value), signedForm);
    } catch (const DecimalFormatError&) {
        return value;
    }
}

// The second part is filled only for a readable quantity in g or ml that is large enough. A
// missing quantity gives the "no value" text without a unit, and an unreadable one keeps its own
// text followed by the unit.
QtyParts qtyParts(const StockTexts& texts, const std::optional<QString>& qty, const QString& unit,
                  bool signedForm) {
    if (!qty)
        return {.main = texts.noValue(), .second = std::nullopt};
    ExactDec value;
    try {
        value = ExactDec::parse(*qty);
    } catch (const DecimalFormatError&) {
        return {.main = *qty + nbsp + texts.unit(unit), .second = std::nullopt};
    }
    QtyParts parts{.main = numberOf(value, signedForm) + nbsp + texts.unit(unit), .second = std::nullopt};
    const std::optional<QString> kitchen = kitchenUnit(unit);
    // The magnitude is compared, so -1500 g gets a kilogram form too; 999 g does not, and exactly
    // 1000 g does.
    if (kitchen && value.compareAbs(1000) >= 0)
        parts.second = numberOf(value.shift(-3).round(3), signedForm) + nbsp + texts.unit(*kitchen);
    return parts;
}

QString qtyText(const StockTexts& texts, const std::optional<QString>& qty, const QString& unit,
                bool signedForm) {
    const QtyParts parts = qtyParts(texts, qty, unit, signedForm);
    if (!parts.second)
        return parts.main;
    return parts.main + QStringLiteral(" (") + *parts.second + u')';
}

// The unit word may depend on the count, so a whole number is passed on beside the display text.
// For 12.5, or a number too large for qint64, the conversion fails and whole stays empty.
QString inputQtyText(const StockTexts& texts, const QString& qty, const QString& unit) {
    const QString n = numberText(qty);
    QString digits = n;
    // numberText has put grouping spaces into the number, and toLongLong would fail on them: 1 200
    // has to become 1200 first.
    digits.remove(nbsp);
    digits.remove(u' ');
    std::optional<qint64> whole;
    bool ok = false;
    const qint64 count = digits.toLongLong(&ok);
    if (ok && asciiDigits(digits))
        whole = count;
    return texts.inputQty(n, unit, whole);
}

QString kitchenUnitWord(const StockTexts& texts, const QString& baseUnit) {
    return texts.unit(kitchenUnit(baseUnit).value_or(baseUnit));
}

// Scales whatever the size, unlike qtyParts: 250 g is shown in kilograms here, while qtyParts
// would leave it in grams.
QString kitchenQtyText(const StockTexts& texts, const std::optional<QString>& qty, const QString& baseUnit) {
    if (!qty)
        return texts.noValue();
    try {
        return numberOf(inKitchenUnits(ExactDec::parse(*qty), baseUnit), false) + nbsp +
               kitchenUnitWord(texts, baseUnit);
    } catch (const DecimalFormatError&) {
        // The unreadable text was not scaled, so it takes the base unit's word and not the kitchen
        // one.
        return *qty + nbsp + texts.unit(baseUnit);
    }
}

// Meant for an editable field, so it has no grouping, unit or typographic minus; only the decimal
// point turns into a comma.
QString kitchenFieldText(const std::optional<QString>& qty, const QString& baseUnit) {
    if (!qty)
        return QString();
    try {
        return inKitchenUnits(ExactDec::parse(*qty), baseUnit).toString().replace(u'.', u',');
    } catch (const DecimalFormatError&) {
        return *qty;
    }
}

// The way back from kitchen units, without rounding: 1.5 for an item in g becomes 1500. A base
// value finer than a whole gram does not survive the round trip through kitchenFieldText, which
// rounds: 1234.5678 g is offered as 1,235 and comes back as 1235.
QString kitchenToBase(const QString& qty, const QString& baseUnit) {
    const ExactDec value = ExactDec::parse(qty);
    return (kitchenUnit(baseUnit) ? value.shift(3) : value).toString();
}

// Neither scales nor rounds, unlike kitchenFieldText, so it suits values that are already in the
// unit of the field.
QString fieldNumber(const std::optional<QString>& value) {
    if (!value)
        return QString();
    try {
        return ExactDec::parse(*value).toString().replace(u'.', u',');
    } catch (const DecimalFormatError&) {
        return *value;
    }
}

// ---- Units and prices ----------------------------------------------------------------------

std::optional<QString> factorToBase(const QString& baseUnit, const QString& unit,
                                    const QList<MeasureUnit>& units,
                                    const QList<ItemConversion>& conversions) {
    // The order decides: the base unit itself is 1, then the unit table, then the item's own
    // conversions. The first match ends the search, so a matching conversion without a factor
    // gives none.
    if (unit == baseUnit)
        return QStringLiteral("1");
    for (const MeasureUnit& entry : units)
        if (entry.code == unit && entry.baseCode == baseUnit)
            return entry.factorToBase;
    // A conversion that has a validTo is passed over whatever its date; only open-ended ones
    // count.
    for (const ItemConversion& conversion : conversions)
        if (conversion.fromUnit == unit && !conversion.validTo)
            return conversion.factorToBase;
    return std::nullopt;
}

QList<UnitChoice> unitChoices(const StockTexts& texts, const QString& baseUnit,
                              const QList<MeasureUnit>& units, const QList<ItemConversion>& conversions) {
    QList<UnitChoice> choices;
    // Codes taken from the unit table, so that a conversion from the same unit is not offered a
    // second time. The base unit itself is offered only if the table has an entry for it.
    QStringList offered;
    for (const MeasureUnit& entry : units) {
        if (entry.baseCode != baseUnit)
            continue;
        offered << entry.code;
        choices.append({.code = entry.code, .label = texts.unit(entry.code)});
    }
    for (const ItemConversion& conversion : conversions) {
        if (conversion.validTo || offered.contains(conversion.fromUnit))
            continue;
        // A conversion with an unknown factor is still offered, with the "no value" text in place
        // of the amount. A known factor of 1500 g reads as 1 500 g (1,5 kg) inside the label's own
        // brackets.
        QString factorText = texts.noValue();
        if (conversion.factorToBase) {
            const QtyParts parts = qtyParts(texts, conversion.factorToBase, baseUnit);
            factorText =
                parts.main + (parts.second ? QStringLiteral(" (") + *parts.second + u')' : QString());
        }
        choices.append({.code = conversion.fromUnit,
                        .label = texts.unit(conversion.fromUnit) + QStringLiteral(" (") + factorText + u')'});
    }
    return choices;
}

std::optional<QString> lastPriceIn(const ItemLastReceipt& lastReceipt, const QString& unit,
                                   const std::optional<QString>& factor) {
    // The price as entered comes first, since it needs no calculation or rounding.
    if (lastReceipt.inputUnit == unit && lastReceipt.inputUnitPrice)
        return lastReceipt.inputUnitPrice;
    // Otherwise the price is the cost of one base unit times the factor: 0.45 per g and a factor
    // of 1000 give 450. Without either number there is no price.
    if (!factor || !lastReceipt.baseUnitCost)
        return std::nullopt;
    // Money rounding: half up at the third decimal, on the magnitude.
    return moneyOfTiyn(tiynOf(decMul(*lastReceipt.baseUnitCost, *factor)));
}

UnitCostParts unitCostParts(const StockTexts& texts, const QString& costPerBase, const QString& baseUnit) {
    const std::optional<QString> kitchen = kitchenUnit(baseUnit);
    const QString unitWord = texts.unit(kitchen.value_or(baseUnit));
    ExactDec cost;
    try {
        cost = ExactDec::parse(costPerBase);
    } catch (const DecimalFormatError&) {
        return {.money = costPerBase, .unitWord = unitWord};
    }
    // A cost scales the opposite way to a quantity: 0.45 per gram is 450 per kilogram.
    if (kitchen)
        cost = cost.shift(3);
    QString text = cost.round(2).toString();
    // A single decimal is padded to two, so 12.5 becomes 12.50; a whole amount stays without
    // decimals.
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && text.size() - point - 1 == 1)
        text += u'0';
    return {.money = tenge(text), .unitWord = unitWord};
}

QString unitCostText(const StockTexts& texts, const std::optional<QString>& cost, const QString& baseUnit) {
    if (!cost)
        return texts.noValue();
    const UnitCostParts parts = unitCostParts(texts, *cost, baseUnit);
    return texts.costPer(parts.money, parts.unitWord);
}

// ---- Texts of documents and movements ------------------------------------------------------

QString dateText(const QString& day) {
    // The parts are only reversed, not checked as a date; a text without hyphens comes back
    // unchanged.
    QStringList parts = day.split(u'-');
    std::reverse(parts.begin(), parts.end());
    return parts.join(u'.');
}

namespace {

// Parses only to see whether it works and drops the result, so that the money functions below hand
// tenge nothing but readable decimals.
bool isDecimal(const QString& text) {
    try {
        ExactDec::parse(text);
        return true;
    } catch (const DecimalFormatError&) {
        return false;
    }
}

} // namespace

QString stockTenge(const QString& money) {
    return isDecimal(money) ? tenge(money) : money;
}

QString stockTengeWhole(const QString& money) {
    return isDecimal(money) ? tengeWhole(money) : money;
}

QString signedMoney(const QString& money) {
    if (!isDecimal(money))
        return money;
    // The minus is replaced in the finished text, at its first hyphen. A positive amount gets no
    // plus.
    QString text = tenge(money);
    const qsizetype minus = text.indexOf(u'-');
    if (minus >= 0)
        text.replace(minus, 1, minusSign);
    return text;
}

QString movementWord(const Strings& strings, const QString& type, bool recost) {
    if (type == u"REVALUATION" && recost)
        return strings.goods().recostMovement();
    return strings.stock().movementType(type);
}

// A reversal outranks the status, and a status without a label of its own gets the fallback word.
QString documentState(const StockTexts& texts, const StockDocument& document) {
    if (document.reversed())
        return texts.reversedState();
    return texts.documentStatus(document.status).value_or(texts.documentFallback());
}

// ---- Controls ------------------------------------------------------------------------------

namespace {

QLabel* cellLabel(QWidget* parent, QVBoxLayout* column, const QString& name) {
    QLabel* label = tabroMakeLabel(parent, {}, false);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(label, 0, Qt::AlignRight);
    return label;
}

QVBoxLayout* cellColumn(QWidget* cell) {
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace

// The labels are made before the binding because its lambda writes to both of them.
QtyCell::QtyCell(QtyCellParams params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    QVBoxLayout* column = cellColumn(this);
    _main = cellLabel(this, column, QStringLiteral("qtyMain"));
    _second = cellLabel(this, column, QStringLiteral("qtySecond"));
    boundTexts(this).bind(this, [this](const Strings& s) {
        const QtyParts parts = qtyParts(s.stock(), _params.qty, _params.baseUnit);
        _main->setText(parts.main);
        _second->setText(parts.second.value_or(QString()));
        // A hidden label takes no room in the layout, so a small quantity makes a one-line cell.
        _second->setVisible(parts.second.has_value());
    });
    // Tested on the raw text, which still has the ASCII hyphen; numberOf puts U+2212 in the
    // displayed one. A negative quantity is semi-bold in the problem ink even when the cell is
    // muted.
    const bool negative = _params.qty && _params.qty->startsWith(u'-');
    inkLabel(_main, 14, negative || _params.bold ? QFont::DemiBold : QFont::Normal,
             negative ? LabelInk::problem : (_params.muted ? LabelInk::muted : LabelInk::text));
    inkLabel(_second, 12, QFont::Normal, LabelInk::muted);
}

UnitCostCell::UnitCostCell(UnitCostCellParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    QVBoxLayout* column = cellColumn(this);
    _money = cellLabel(this, column, QStringLiteral("costMoney"));
    _unit = cellLabel(this, column, QStringLiteral("costUnit"));
    inkLabel(_money, 14, QFont::Normal, LabelInk::text);
    inkLabel(_unit, 12, QFont::Normal, LabelInk::muted);
    BoundTexts& texts = boundTexts(this);
    if (const std::optional<QString> cost = _params.cost) {
        // The lambda holds its own copy of the cost, because the variable of the if ends before
        // the lambda does.
        texts.bind(this, [this, cost = *cost](const Strings& s) {
            const UnitCostParts parts = unitCostParts(s.stock(), cost, _params.baseUnit);
            _money->setText(parts.money);
            _unit->setText(s.stock().perUnit(parts.unitWord));
        });
    } else {
        texts.text(_money, &StockTexts::noValue);
        _unit->hide();
    }
}

InfoLine::InfoLine(QString label, QString value, QWidget* parent)
    : TabroControl(parent), _labelText(std::move(label)), _value(std::move(value)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    _text = tabroMakeLabel(this, {}, true);
    _text->setObjectName(QStringLiteral("infoLine"));
    // Rich text only for the two colours: both parts are escaped, so outside text stays text.
    _text->setTextFormat(Qt::RichText);
    row->addWidget(_text);
    restyle();
}

// Label and value share one marked-up string, so changing either means building it again in
// restyle.
void InfoLine::setTexts(QString label, QString value) {
    _labelText = std::move(label);
    _value = std::move(value);
    restyle();
}

void InfoLine::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_text, 14, QFont::Normal, t.neutrals.text);
    // The three texts go into one arg call on purpose: chained calls would also replace a %2 or %3
    // that happens to stand inside a label or value.
    _text->setText(QStringLiteral("<span style=\"color:%1\">%2: </span>%3")
                       .arg(t.neutrals.muted.name(), _labelText.toHtmlEscaped(), _value.toHtmlEscaped()));
    update();
}

// The note belongs to the parent when there is one, otherwise to the caller.
QWidget* loadingNote(const QString& text, QWidget* parent) {
    auto* note = new QWidget(parent);
    note->setObjectName(QStringLiteral("loadingNote"));
    auto* box = new QVBoxLayout(note);
    box->setContentsMargins(24, 24, 24, 24);
    QLabel* label = tabroMakeLabel(note, text, true);
    label->setAlignment(Qt::AlignCenter);
    followTheme(label, 14, QFont::Normal, mutedInk);
    box->addWidget(label);
    return note;
}

// The label is made without a parent, so the caller owns it until it is put into a widget or a
// laid-out layout.
QLabel* stockLabel(const QString& text, double size, int weight, const QColor& color, const QString& key) {
    QLabel* label = tabroMakeLabel(nullptr, text, true);
    if (!key.isEmpty())
        label->setObjectName(key);
    tabroStyleLabel(label, size, weight, color);
    return label;
}

#include "moc_stock_common.cpp"
