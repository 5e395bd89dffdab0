#include "ui/stock/stock_common.h"

#include "i18n/strings.h"
#include "state/models.h"
#include "state/money.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QChar nbsp(0x00A0);
const QChar minusSign(0x2212);

BigInt tenTo(qsizetype n) {
    BigInt p = 1;
    for (qsizetype i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// The exact decimal: mantissa / 10^scale, kept as it was written (1.50 stays (150, 2)).
struct ExactDec {
    BigInt mantissa = 0;
    qsizetype scale = 0;

    // Digits with at most one point and a leading minus, at least one digit.
    static ExactDec parse(const QString& text) {
        QStringView rest(text);
        const bool negative = rest.startsWith(u'-');
        if (negative)
            rest = rest.mid(1);
        const qsizetype point = rest.indexOf(u'.');
        const QStringView whole = point < 0 ? rest : rest.left(point);
        const QStringView fraction = point < 0 ? QStringView() : rest.mid(point + 1);
        if ((!whole.isEmpty() && !asciiDigits(whole)) || (!fraction.isEmpty() && !asciiDigits(fraction)) ||
            whole.size() + fraction.size() == 0)
            throw DecimalFormatError(QStringLiteral("not a decimal: \"%1\"").arg(text));
        ExactDec out;
        for (QStringView part : {whole, fraction})
            for (QChar c : part)
                out.mantissa = out.mantissa * 10 + (c.unicode() - u'0');
        if (negative)
            out.mantissa = -out.mantissa;
        out.scale = fraction.size();
        return out;
    }

    bool isZero() const { return mantissa == 0; }
    bool isNegative() const { return mantissa < 0; }
    BigInt magnitude() const { return mantissa < 0 ? BigInt(-mantissa) : mantissa; }

    // Half away from zero; never adds decimals.
    ExactDec round(qsizetype n) const {
        if (scale <= n)
            return *this;
        const BigInt d = tenTo(scale - n);
        BigInt q = magnitude() / d;
        const BigInt r = magnitude() % d;
        if (r * 2 >= d)
            q += 1;
        return {.mantissa = isNegative() ? BigInt(-q) : q, .scale = n};
    }

    // The value times 10^k.
    ExactDec shift(qsizetype k) const {
        if (k < scale)
            return {.mantissa = mantissa, .scale = scale - k};
        return {.mantissa = mantissa * tenTo(k - scale), .scale = 0};
    }

    int compareAbs(const BigInt& whole) const {
        const BigInt other = whole * tenTo(scale);
        const BigInt m = magnitude();
        return m < other ? -1 : (m > other ? 1 : 0);
    }

    QString toString() const {
        QString digits = QString::fromStdString(magnitude().str());
        if (digits.size() < scale + 1)
            digits.prepend(QString(scale + 1 - digits.size(), u'0'));
        QString whole = digits.left(digits.size() - scale);
        QString fraction = digits.right(scale);
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
        QString out = isNegative() ? QStringLiteral("-") : QString();
        out += whole;
        if (!fraction.isEmpty())
            out += u'.' + fraction;
        return out;
    }
};

// Both mantissas at the larger scale.
std::pair<ExactDec, ExactDec> aligned(const QString& a, const QString& b) {
    ExactDec x = ExactDec::parse(a);
    ExactDec y = ExactDec::parse(b);
    const qsizetype scale = std::max(x.scale, y.scale);
    x.mantissa *= tenTo(scale - x.scale);
    y.mantissa *= tenTo(scale - y.scale);
    x.scale = y.scale = scale;
    return {x, y};
}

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

QString numberOf(const ExactDec& value, bool signedForm) {
    QString plain = value.toString();
    const bool negative = plain.startsWith(u'-');
    if (negative)
        plain.remove(0, 1);
    const qsizetype point = plain.indexOf(u'.');
    QString out = grouped3(point < 0 ? plain : plain.left(point));
    if (point >= 0)
        out += u',' + plain.mid(point + 1);
    if (negative)
        return minusSign + out;
    if (signedForm && !value.isZero())
        return u'+' + out;
    return out;
}

// The kitchen unit a base unit is shown in, or none.
std::optional<QString> kitchenUnit(const QString& unit) {
    if (unit == u"g")
        return QStringLiteral("kg");
    if (unit == u"ml")
        return QStringLiteral("l");
    return std::nullopt;
}

ExactDec inKitchenUnits(const ExactDec& value, const QString& unit) {
    return kitchenUnit(unit) ? value.shift(-3).round(3) : value;
}

std::optional<QString> textOf(const QJsonValue& value) {
    const QString text = jsonDecimalText(value);
    if (text.isNull())
        return std::nullopt;
    return text;
}

std::optional<QString> stringOf(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

std::optional<QString> cleanedInput(const QString& typed, const QRegularExpression& pattern, bool allowZero) {
    QString cleaned;
    cleaned.reserve(typed.size());
    for (QChar c : typed) {
        if (c.isSpace() || c == nbsp || c == QChar(0x202F))
            continue;
        cleaned += c == u',' ? QChar(u'.') : c;
    }
    if (!pattern.match(cleaned).hasMatch())
        return std::nullopt;
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    if (!allowZero && !cleaned.contains(nonZero))
        return std::nullopt;
    return cleaned;
}

// ---- Arithmetic ----------------------------------------------------------------------------

QString decAdd(const QString& a, const QString& b) {
    const auto [x, y] = aligned(a, b);
    return ExactDec{.mantissa = x.mantissa + y.mantissa, .scale = x.scale}.toString();
}

QString decSub(const QString& a, const QString& b) {
    const auto [x, y] = aligned(a, b);
    return ExactDec{.mantissa = x.mantissa - y.mantissa, .scale = x.scale}.toString();
}

QString decMul(const QString& a, const QString& b) {
    const ExactDec x = ExactDec::parse(a);
    const ExactDec y = ExactDec::parse(b);
    return ExactDec{.mantissa = x.mantissa * y.mantissa, .scale = x.scale + y.scale}.toString();
}

bool decLess(const QString& a, const QString& b) {
    const auto [x, y] = aligned(a, b);
    return x.mantissa < y.mantissa;
}

QString decRound(const QString& a, int decimals) {
    return ExactDec::parse(a).round(std::max(decimals, 0)).toString();
}

namespace {

// Money in hundredths: the digits after the third decimal dropped, then half up on the third.
BigInt hundredthsOf(const QString& money) {
    ExactDec value = ExactDec::parse(money);
    if (value.scale > 3) {
        const BigInt cut = value.magnitude() / tenTo(value.scale - 3);
        value = {.mantissa = value.isNegative() ? BigInt(-cut) : cut, .scale = 3};
    }
    return value.shift(2).round(0).mantissa;
}

// Two decimals always; a minus only for a non-zero amount.
QString twoDecimals(const BigInt& hundredths) {
    const ExactDec value{.mantissa = hundredths, .scale = 2};
    QString digits = QString::fromStdString(value.magnitude().str());
    if (digits.size() < 3)
        digits.prepend(QString(3 - digits.size(), u'0'));
    return (value.isNegative() ? QStringLiteral("-") : QString()) + digits.left(digits.size() - 2) + u'.' +
           digits.right(2);
}

} // namespace

QString money2(const QString& money) {
    return twoDecimals(hundredthsOf(money));
}

QString subtractMoney(const QString& first, const QString& second) {
    return twoDecimals(hundredthsOf(first) - hundredthsOf(second));
}

QString decDiv(const QString& a, const QString& b, int decimals) {
    const ExactDec x = ExactDec::parse(a);
    const ExactDec y = ExactDec::parse(b);
    if (y.isZero())
        throw DecimalFormatError(QStringLiteral("division by zero"));
    const int n = std::max(decimals, 0);
    // a / b = (mx / 10^sx) / (my / 10^sy); scaled by 10^n it is mx * 10^(n + sy) / (my * 10^sx).
    const BigInt num = x.magnitude() * tenTo(n + y.scale);
    const BigInt den = y.magnitude() * tenTo(x.scale);
    BigInt q = num / den;
    if ((num % den) * 2 >= den)
        q += 1;
    const bool negative = (x.isNegative() != y.isNegative()) && q != 0;
    QString digits = QString::fromStdString(q.str());
    if (digits.size() < n + 1)
        digits.prepend(QString(n + 1 - digits.size(), u'0'));
    QString out = negative ? QStringLiteral("-") : QString();
    out += digits.left(digits.size() - n);
    if (n > 0)
        out += u'.' + digits.right(n);
    return out;
}

// ---- Display -------------------------------------------------------------------------------

QString numberText(const QString& value, bool signedForm) {
    try {
        return numberOf(ExactDec::parse(value), signedForm);
    } catch (const DecimalFormatError&) {
        return value;
    }
}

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

QString inputQtyText(const StockTexts& texts, const QString& qty, const QString& unit) {
    const QString n = numberText(qty);
    QString digits = n;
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

QString kitchenQtyText(const StockTexts& texts, const std::optional<QString>& qty, const QString& baseUnit) {
    if (!qty)
        return texts.noValue();
    try {
        return numberOf(inKitchenUnits(ExactDec::parse(*qty), baseUnit), false) + nbsp +
               kitchenUnitWord(texts, baseUnit);
    } catch (const DecimalFormatError&) {
        return *qty + nbsp + texts.unit(baseUnit);
    }
}

QString kitchenFieldText(const std::optional<QString>& qty, const QString& baseUnit) {
    if (!qty)
        return QString();
    try {
        return inKitchenUnits(ExactDec::parse(*qty), baseUnit).toString().replace(u'.', u',');
    } catch (const DecimalFormatError&) {
        return *qty;
    }
}

QString kitchenToBase(const QString& qty, const QString& baseUnit) {
    const ExactDec value = ExactDec::parse(qty);
    return (kitchenUnit(baseUnit) ? value.shift(3) : value).toString();
}

QString fieldNumber(const std::optional<QString>& value) {
    if (!value)
        return QString();
    try {
        return ExactDec::parse(*value).toString().replace(u'.', u',');
    } catch (const DecimalFormatError&) {
        return *value;
    }
}

// ---- Typed input ---------------------------------------------------------------------------

std::optional<QString> qtyOrNull(const QString& typed, bool allowZero) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}(\\.[0-9]{1,6})?")));
    return cleanedInput(typed, pattern, allowZero);
}

std::optional<QString> priceOrNull(const QString& typed) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,12}(\\.[0-9]{1,2})?")));
    return cleanedInput(typed, pattern, false);
}

// ---- Units and prices ----------------------------------------------------------------------

std::optional<QString> factorToBase(const QJsonObject& item, const QString& unit,
                                    const QList<QJsonObject>& units, const QList<QJsonObject>& conversions) {
    const QString base = item.value(u"baseUnit").toString();
    if (unit == base)
        return QStringLiteral("1");
    for (const QJsonObject& entry : units)
        if (entry.value(u"code").toString() == unit && entry.value(u"baseCode").toString() == base)
            return textOf(entry.value(u"factorToBase"));
    for (const QJsonObject& conversion : conversions)
        if (conversion.value(u"fromUnit").toString() == unit &&
            textOf(conversion.value(u"validTo")) == std::nullopt)
            return textOf(conversion.value(u"factorToBase"));
    return std::nullopt;
}

QList<UnitChoice> unitChoices(const StockTexts& texts, const QJsonObject& item,
                              const QList<QJsonObject>& units, const QList<QJsonObject>& conversions) {
    const QString base = item.value(u"baseUnit").toString();
    QList<UnitChoice> choices;
    QStringList offered;
    for (const QJsonObject& entry : units) {
        if (entry.value(u"baseCode").toString() != base)
            continue;
        const QString code = entry.value(u"code").toString();
        offered << code;
        choices.append({.code = code, .label = texts.unit(code)});
    }
    for (const QJsonObject& conversion : conversions) {
        const QString from = conversion.value(u"fromUnit").toString();
        if (textOf(conversion.value(u"validTo")) || offered.contains(from))
            continue;
        const std::optional<QString> factor = textOf(conversion.value(u"factorToBase"));
        QString factorText = texts.noValue();
        if (factor) {
            const QtyParts parts = qtyParts(texts, factor, base);
            factorText =
                parts.main + (parts.second ? QStringLiteral(" (") + *parts.second + u')' : QString());
        }
        choices.append({.code = from, .label = texts.unit(from) + QStringLiteral(" (") + factorText + u')'});
    }
    return choices;
}

std::optional<QString> lastPriceIn(const QJsonObject& lastReceipt, const QString& unit,
                                   const std::optional<QString>& factor) {
    const std::optional<QString> inputPrice = textOf(lastReceipt.value(u"inputUnitPrice"));
    if (stringOf(lastReceipt.value(u"inputUnit")) == unit && inputPrice)
        return inputPrice;
    const std::optional<QString> baseCost = textOf(lastReceipt.value(u"baseUnitCost"));
    if (!factor || !baseCost)
        return std::nullopt;
    // Money rounding: half up at the third decimal, on the magnitude.
    return moneyOfTiyn(tiynOf(decMul(*baseCost, *factor)));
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
    if (kitchen)
        cost = cost.shift(3);
    QString text = cost.round(2).toString();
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
    QStringList parts = day.split(u'-');
    std::reverse(parts.begin(), parts.end());
    return parts.join(u'.');
}

namespace {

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
    QString text = tenge(money);
    const qsizetype minus = text.indexOf(u'-');
    if (minus >= 0)
        text.replace(minus, 1, minusSign);
    return text;
}

QString movementWord(const Strings& strings, const QJsonObject& movement) {
    const QString type = movement.value(u"type").toString();
    const QJsonValue recostOf = movement.value(u"recostOf");
    if (type == u"REVALUATION" && !recostOf.isNull() && !recostOf.isUndefined())
        return strings.goods().recostMovement();
    return strings.stock().movementType(type);
}

QString documentState(const StockTexts& texts, const QJsonObject& document) {
    const QJsonValue reversedBy = document.value(u"reversedByDocumentId");
    if (!reversedBy.isNull() && !reversedBy.isUndefined())
        return texts.reversedState();
    return texts.documentStatus(document.value(u"status").toString()).value_or(texts.documentFallback());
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

QtyCell::QtyCell(QtyCellParams params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    QVBoxLayout* column = cellColumn(this);
    _main = cellLabel(this, column, QStringLiteral("qtyMain"));
    _second = cellLabel(this, column, QStringLiteral("qtySecond"));
    retranslate();
    restyle();
}

void QtyCell::retranslate() {
    const QtyParts parts = qtyParts(Strings::of(this).stock(), _params.qty, _params.baseUnit);
    _main->setText(parts.main);
    _second->setText(parts.second.value_or(QString()));
    _second->setVisible(parts.second.has_value());
}

void QtyCell::restyle() {
    const TabroTheme& t = theme();
    const bool negative = _params.qty && _params.qty->startsWith(u'-');
    const QColor colour =
        negative ? t.problem.foreground : (_params.muted ? t.neutrals.muted : t.neutrals.text);
    tabroStyleLabel(_main, 14, negative || _params.bold ? QFont::DemiBold : QFont::Normal, colour);
    tabroStyleLabel(_second, 12, QFont::Normal, t.neutrals.muted);
    update();
}

UnitCostCell::UnitCostCell(UnitCostCellParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    QVBoxLayout* column = cellColumn(this);
    _money = cellLabel(this, column, QStringLiteral("costMoney"));
    _unit = cellLabel(this, column, QStringLiteral("costUnit"));
    retranslate();
    restyle();
}

void UnitCostCell::retranslate() {
    const StockTexts& texts = Strings::of(this).stock();
    if (!_params.cost) {
        _money->setText(texts.noValue());
        _unit->hide();
        return;
    }
    const UnitCostParts parts = unitCostParts(texts, *_params.cost, _params.baseUnit);
    _money->setText(parts.money);
    _unit->setText(texts.perUnit(parts.unitWord));
    _unit->show();
}

void UnitCostCell::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_money, 14, QFont::Normal, t.neutrals.text);
    tabroStyleLabel(_unit, 12, QFont::Normal, t.neutrals.muted);
    update();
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

void InfoLine::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_text, 14, QFont::Normal, t.neutrals.text);
    _text->setText(QStringLiteral("<span style=\"color:%1\">%2: </span>%3")
                       .arg(t.neutrals.muted.name(), _labelText.toHtmlEscaped(), _value.toHtmlEscaped()));
    update();
}

QWidget* loadingNote(const QString& text, QWidget* parent) {
    auto* note = new QWidget(parent);
    note->setObjectName(QStringLiteral("loadingNote"));
    auto* box = new QVBoxLayout(note);
    box->setContentsMargins(24, 24, 24, 24);
    QLabel* label = tabroMakeLabel(note, text, true);
    label->setAlignment(Qt::AlignCenter);
    tabroStyleLabel(label, 14, QFont::Normal, TabroTheme::of(note).neutrals.muted);
    box->addWidget(label);
    return note;
}

QLabel* stockLabel(const QString& text, double size, int weight, const QColor& color, const QString& key) {
    QLabel* label = tabroMakeLabel(nullptr, text, true);
    if (!key.isEmpty())
        label->setObjectName(key);
    tabroStyleLabel(label, size, weight, color);
    return label;
}

QList<QJsonObject> documentLines(const QJsonObject& document) {
    QList<QJsonObject> lines;
    for (const QJsonValue& line : document.value(QStringLiteral("lines")).toArray())
        lines.append(line.toObject());
    return lines;
}
