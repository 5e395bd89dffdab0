/*
 * Holds the lines of the loaded recipe version beside the raw text typed for each item, and builds
 * from them the whole list of inputs that a change sends. take() replaces lines and texts together
 * and raises the generation. type() and typePending() store text and may lift an error mark, while
 * committed() and added() check the text, and set the mark when it is refused. Quantities stay
 * decimal strings on the way through, so nothing is lost to floating point.
 */
#include "ui/menu/recipe_lines.h"

#include "format/display_forms.h"
#include "state/common/money.h"
#include "ui/common/card_parts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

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
    // A net left empty passes, while one that was typed and refused fails: both leave c.net
    // without a value, so netText has to tell them apart.
    c.ok = c.gross && (c.netText.isEmpty() || c.net);
    return c;
}

} // namespace

void RecipeLines::take(QList<RecipeVersionLine> lines) {
    _lines = std::move(lines);
    ++_generation;
    _typed.clear();
    for (const RecipeVersionLine& line : _lines)
        _typed.insert(line.itemId, Typed{.gross = plain(line.grossQtyNorm), .net = plain(line.netQtyNorm)});
}

QSet<QString> RecipeLines::itemIds() const {
    QSet<QString> ids;
    for (const RecipeVersionLine& line : _lines)
        ids.insert(line.itemId);
    return ids;
}

bool RecipeLines::type(const QString& itemId, bool gross, const QString& text) {
    // Indexing creates an empty entry for an item that has none yet, so the text is kept even
    // without a matching line.
    Typed& typed = _typed[itemId];
    (gross ? typed.gross : typed.net) = text;
    return std::exchange(typed.error, false);
}

std::optional<QList<RecipeLineInput>> RecipeLines::committed(const QString& itemId) {
    const auto found = _typed.find(itemId);
    if (found == _typed.end())
        return std::nullopt;
    const Checked c = checked(found.value());
    if (!c.ok) {
        found->error = true;
        return std::nullopt;
    }
    QList<RecipeLineInput> inputs = this->inputs();
    for (qsizetype i = 0; i < _lines.size(); ++i) {
        const RecipeVersionLine& line = _lines[i];
        if (line.itemId != itemId)
            continue;
        const QString& storedGross = line.grossQtyNorm;
        const QString& storedNet = line.netQtyNorm;
        const QString& unit = line.baseUnit;
        // A net that followed the gross and was not touched keeps following it.
        const bool dropNet = !c.net || (storedNet == storedGross && c.netText == plain(storedNet)) ||
                             *c.net == *c.gross || unit == u"pcs";
        // With 350 stored for both and the gross retyped as 400, the net text still reads 350, so
        // the gross goes out alone. A net retyped as 300 goes out with it.
        inputs[i] =
            inputs[i].withQty({.qty = *c.gross, .unit = unit, .netQty = dropNet ? std::nullopt : c.net});
        break;
    }
    return inputs;
}

QList<RecipeLineInput> RecipeLines::without(const QString& itemId) const {
    QList<RecipeLineInput> inputs;
    for (const RecipeVersionLine& line : _lines)
        if (line.itemId != itemId)
            inputs.append(line.input());
    return inputs;
}

QList<RecipeLineInput> RecipeLines::inputs() const {
    QList<RecipeLineInput> inputs;
    for (const RecipeVersionLine& line : _lines)
        inputs.append(line.input());
    return inputs;
}

void RecipeLines::pick(InventoryItem item) {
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

std::optional<QList<RecipeLineInput>> RecipeLines::added() {
    if (!_pending)
        return std::nullopt;
    const Checked c = checked(_pendingTyped);
    if (!c.ok) {
        _pendingTyped.error = true;
        return std::nullopt;
    }
    QList<RecipeLineInput> inputs = this->inputs();
    inputs.append({.itemId = _pending->id,
                   .qty = *c.gross,
                   .unit = _pending->baseUnit,
                   .netQty = c.net && *c.net != *c.gross ? c.net : std::nullopt});
    // Cleared last, as the new input reads its id and unit from the pending item; a refusal above
    // leaves the item pending for another try.
    _pending.reset();
    return inputs;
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
    // take() fills the fields with this text and committed() compares the net against it again.
    // Both must use the same spelling, or an untouched net would pass for an edited one.
    return decimalText(quantity).replace(QChar(0x2212), u'-');
}

bool RecipeLines::rounded(const std::optional<QString>& amount) {
    if (!amount)
        return false;
    const qsizetype point = amount->indexOf(u'.');
    if (point < 0)
        return false;
    // Counts the digits written after the first point, up to a second point or the end: 12.30 has
    // two and gives false, 12.345 has three and gives true.
    const qsizetype next = amount->indexOf(u'.', point + 1);
    const qsizetype length = (next < 0 ? amount->size() : next) - point - 1;
    return length > 2;
}
