#include "ui/menu/recipe_lines.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "state/models.h"
#include "state/money.h"
#include "ui/common/card_parts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString recipeText(const QJsonValue& value) {
    return value.isString() ? value.toString() : QString();
}

std::optional<QString> recipeOptText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return jsonDecimalText(value);
    return std::nullopt;
}

QString recipeQty(const QJsonValue& value) {
    return value.isNull() || value.isUndefined() ? QString() : jsonDecimalText(value);
}

namespace {

QString itemOf(const QJsonObject& line) {
    return recipeText(line.value(u"itemId"));
}

// A gross and a net as typed: the gross must be a positive quantity, the net too when given.
struct Checked {
    std::optional<QString> gross;
    std::optional<QString> net;
    QString netText;
    bool ok = false;
};

Checked checked(const RecipeLines::Typed& typed) {
    Checked c{.gross = positiveDecimal(typed.gross), .netText = typed.net.trimmed()};
    c.net = c.netText.isEmpty() ? std::nullopt : positiveDecimal(c.netText);
    c.ok = c.gross && (c.netText.isEmpty() || c.net);
    return c;
}

} // namespace

void RecipeLines::take(QList<QJsonObject> lines) {
    _lines = std::move(lines);
    ++_generation;
    _typed.clear();
    for (const QJsonObject& line : _lines)
        _typed.insert(itemOf(line), Typed{.gross = plain(recipeQty(line.value(u"grossQtyNorm"))),
                                          .net = plain(recipeQty(line.value(u"netQtyNorm")))});
}

QSet<QString> RecipeLines::itemIds() const {
    QSet<QString> ids;
    for (const QJsonObject& line : _lines)
        ids.insert(itemOf(line));
    return ids;
}

bool RecipeLines::type(const QString& itemId, bool gross, const QString& text) {
    Typed& typed = _typed[itemId];
    (gross ? typed.gross : typed.net) = text;
    return std::exchange(typed.error, false);
}

std::optional<QJsonArray> RecipeLines::committed(const QString& itemId) {
    const auto found = _typed.find(itemId);
    if (found == _typed.end())
        return std::nullopt;
    const Checked c = checked(found.value());
    if (!c.ok) {
        found->error = true;
        return std::nullopt;
    }
    QJsonArray inputs = this->inputs();
    for (qsizetype i = 0; i < _lines.size(); ++i) {
        const QJsonObject& line = _lines[i];
        if (itemOf(line) != itemId)
            continue;
        const QString storedGross = recipeQty(line.value(u"grossQtyNorm"));
        const QString storedNet = recipeQty(line.value(u"netQtyNorm"));
        const QString unit = recipeText(line.value(u"baseUnit"));
        // A net that followed the gross and was not touched keeps following it.
        const bool dropNet = !c.net || (storedNet == storedGross && c.netText == plain(storedNet)) ||
                             *c.net == *c.gross || unit == u"pcs";
        QJsonObject entry = inputs[i].toObject();
        entry.insert(u"qty", *c.gross);
        entry.insert(u"unit", unit);
        entry.remove(u"netQty");
        if (!dropNet)
            entry.insert(u"netQty", *c.net);
        inputs[i] = entry;
        break;
    }
    return inputs;
}

QJsonArray RecipeLines::without(const QString& itemId) const {
    QJsonArray inputs;
    for (const QJsonObject& line : _lines)
        if (itemOf(line) != itemId)
            inputs.append(inputOf(line));
    return inputs;
}

QJsonArray RecipeLines::inputs() const {
    QJsonArray inputs;
    for (const QJsonObject& line : _lines)
        inputs.append(inputOf(line));
    return inputs;
}

void RecipeLines::pick(QJsonObject item) {
    _pending = std::move(item);
    _pendingTyped = Typed{};
}

bool RecipeLines::typePending(bool gross, const QString& text) {
    if (!gross) {
        _pendingTyped.net = text;
        return false;
    }
    _pendingTyped.gross = text;
    return std::exchange(_pendingTyped.error, false);
}

std::optional<QJsonArray> RecipeLines::added() {
    if (!_pending)
        return std::nullopt;
    const Checked c = checked(_pendingTyped);
    if (!c.ok) {
        _pendingTyped.error = true;
        return std::nullopt;
    }
    QJsonArray inputs = this->inputs();
    QJsonObject entry{{u"itemId"_s, _pending->value(u"id")},
                      {u"qty"_s, *c.gross},
                      {u"unit"_s, recipeText(_pending->value(u"baseUnit"))}};
    if (c.net && *c.net != *c.gross)
        entry.insert(u"netQty", *c.net);
    inputs.append(entry);
    _pending.reset();
    return inputs;
}

QJsonObject RecipeLines::qtyOf(const QJsonObject& line) {
    const QString gross = recipeQty(line.value(u"grossQtyNorm"));
    const QString net = recipeQty(line.value(u"netQtyNorm"));
    const bool sameNet = net == gross;
    const std::optional<QString> inputQty = recipeOptText(line.value(u"inputQty"));
    const std::optional<QString> inputUnit = recipeOptText(line.value(u"inputUnit"));
    if (inputQty && inputUnit) {
        if (sameNet)
            return QJsonObject{{u"qty"_s, *inputQty}, {u"unit"_s, *inputUnit}};
        if (const std::optional<QString> factor = recipeOptText(line.value(u"conversionFactor")))
            if (const std::optional<QString> quotient = exactQuotient(net, *factor))
                return QJsonObject{{u"qty"_s, *inputQty}, {u"unit"_s, *inputUnit}, {u"netQty"_s, *quotient}};
    }
    QJsonObject qty{{u"qty"_s, gross}, {u"unit"_s, recipeText(line.value(u"baseUnit"))}};
    if (!sameNet)
        qty.insert(u"netQty", net);
    return qty;
}

QJsonObject RecipeLines::inputOf(const QJsonObject& line) {
    QJsonObject input{{u"itemId"_s, line.value(u"itemId")}};
    const QJsonObject qty = qtyOf(line);
    for (auto it = qty.begin(); it != qty.end(); ++it)
        input.insert(it.key(), it.value());
    const auto passed = [&line](const char16_t* key, const QJsonValue& fallback) {
        const QJsonValue value = line.value(QStringView(key));
        return value.isNull() || value.isUndefined() ? fallback : value;
    };
    input.insert(u"massGainModel", passed(u"massGainModel", false));
    input.insert(u"lossType", passed(u"lossType", u"NONE"_s));
    input.insert(u"excludable", passed(u"excludable", false));
    input.insert(u"costInclusion", passed(u"costInclusion", u"FOOD"_s));
    for (const char16_t* key : {u"stationId", u"note"})
        if (const QJsonValue value = line.value(QStringView(key)); !value.isNull() && !value.isUndefined())
            input.insert(QStringView(key), value);
    return input;
}

bool RecipeLines::less(const std::optional<QString>& a, const QString& b) {
    if (!a)
        return false;
    // Spelled as BigInt: an expression template returned from here would point at its locals.
    const auto scaled = [](const QString& text) -> BigInt {
        const QStringList pieces = text.split(u'.');
        const QString whole = pieces.value(0).isEmpty() ? u"0"_s : pieces.value(0);
        BigInt integer = 0;
        if (asciiDigits(whole))
            integer = BigInt(whole.toStdString());
        QString fraction = pieces.value(1).left(6);
        fraction = fraction.leftJustified(6, u'0');
        const BigInt part = asciiDigits(fraction) ? BigInt(fraction.toStdString()) : BigInt(0);
        return integer * 1000000 + part;
    };
    return scaled(*a) < scaled(b);
}

QString RecipeLines::amountText(const std::optional<QString>& amount) {
    if (!amount)
        return QString();
    return tenge(moneyOfTiyn(tiynOf(*amount)));
}

QString RecipeLines::plain(const QString& quantity) {
    return decimalText(quantity).replace(QChar(0x2212), u'-');
}

bool RecipeLines::rounded(const std::optional<QString>& amount) {
    if (!amount)
        return false;
    const qsizetype point = amount->indexOf(u'.');
    if (point < 0)
        return false;
    const qsizetype next = amount->indexOf(u'.', point + 1);
    const qsizetype length = (next < 0 ? amount->size() : next) - point - 1;
    return length > 2;
}
