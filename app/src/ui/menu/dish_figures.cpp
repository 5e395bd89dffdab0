/*
 * Builds the price, cost and margin tiles and the box of cost warnings from the rows as typed and
 * the costs as loaded. Both leave out new sizes, as these have no cost to look up. The numbers are
 * worked out once per build, so the card must build the widgets again after a price or cost
 * changes, while the words around them are given as functions of the language. The widgets come
 * back without a parent, and the caller has to place them.
 */
#include "ui/menu/dish_figures.h"

#include "i18n/common/strings.h"
#include "state/common/money.h"
#include "theme/tabro_style.h"
#include "ui/common/card_parts.h"
#include "ui/common/value_texts.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/dish_card_part.h"
#include "widgets/components.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using dish_block::column;
using dish_block::label;

} // namespace

DishFigures::DishFigures(const QList<DishSizeRow>& rows, const QHash<QString, std::optional<QString>>& costs,
                         QWidget* context)
    : _rows(rows), _costs(costs), _context(context) {}

QWidget* DishFigures::tiles(bool wide) const {
    BoundTexts& texts = boundTexts(_context);
    // A figure missing is "none" in the language of the moment.
    QStringList labels;
    // Each saved size adds one entry to every list, none included, so the same position means the
    // same size in all three tiles.
    QList<std::optional<QString>> prices, costs, margins;
    for (const DishSizeRow& row : _rows) {
        if (!row.variant)
            continue;
        labels << row.label;
        const std::optional<qint64> price = wholeTenge(row.price);
        // No-break spaces keep a grouped number from being split at a line end.
        prices << (price ? std::optional(groupDigits(QString::number(*price)).replace(u' ', QChar(0xA0)))
                         : std::nullopt);
        const std::optional<QString> cost = dishCostOf(row, _costs);
        // The tile writes the unit once, after the last figure, so the one tengeWhole adds is cut
        // off; this counts on its taking exactly two characters.
        costs << (cost ? std::optional(tengeWhole(*cost).chopped(2)) : std::nullopt);
        const std::optional<qint64> margin = DishDraft::margin(row.price, cost);
        margins << (margin ? std::optional(QString::number(*margin)) : std::nullopt);
    }
    const QString line = DishDraft::sizeLine(labels);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("dishFigures"));
    followTheme(box, [box](const TabroTheme& th) {
        tabroSetBox(box, {.border = th.neutrals.outline, .borderWidth = 1, .radius = 10});
    });
    // The cast gives both branches one type, which the conditional needs.
    QBoxLayout* layout = wide ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    const auto tile = [&](const QString& key, TextOf caption, const QList<std::optional<QString>>& values,
                          const QString& unit) {
        auto* w = column(box, 2);
        w->setObjectName(key);
        w->layout()->addWidget(label(texts, w, std::move(caption), 12, QFont::Normal, mutedInk));
        // The values are captured by copy because the label words itself again after this call has
        // ended. Prices 3 290 and none read as "3 290 / ", the word for none, then the unit.
        const auto shown = [values, unit](const Strings& now) -> QString {
            const QString none = now.finance().none();
            QString text = values.isEmpty() ? QString() : values.front().value_or(none);
            for (qsizetype i = 1; i < values.size(); ++i)
                text += QStringLiteral(" / ") + values[i].value_or(none);
            return text + u' ' + unit;
        };
        auto* value = label(texts, w, shown, 16, QFont::Bold, textInk, key + QStringLiteral("Value"));
        w->layout()->addWidget(value);
        layout->addWidget(w, 1);
    };
    // Only the price caption names the sizes; their order holds for the other two tiles as well.
    tile(
        QStringLiteral("figurePrice"),
        [line](const Strings& now) -> QString {
            return line.isEmpty() ? now.menu().colPrice()
                                  : now.menu().colPrice() + QStringLiteral(" · ") + line;
        },
        prices, QStringLiteral("₸"));
    tile(QStringLiteral("figureCost"), &MenuTexts::costColumn, costs, QStringLiteral("₸"));
    tile(QStringLiteral("figureMargin"), &MenuTexts::marginColumn, margins, QStringLiteral("%"));
    return box;
}

QWidget* DishFigures::checks(const std::optional<MenuCostChecks>& checks) const {
    if (!checks)
        return nullptr;
    BoundTexts& texts = boundTexts(_context);
    // A bound that is not set becomes an empty text, and that side is then not checked.
    const QString min = checks->costMinPercent.value_or(QString());
    const QString max = checks->costMaxPercent.value_or(QString());
    // The count decides whether a message names its size: with a single saved size the name would
    // tell nothing.
    int saved = 0;
    for (const DishSizeRow& row : _rows)
        saved += row.variant ? 1 : 0;
    QList<TextOf> messages;
    for (const DishSizeRow& row : _rows) {
        if (!row.variant)
            continue;
        const std::optional<qint64> price = wholeTenge(row.price);
        const std::optional<QString> cost = dishCostOf(row, _costs);
        // A share needs both figures, so a size lacking one gives no warning.
        if (!price || !cost)
            continue;
        const QString size = saved >= 2 ? row.label.trimmed().replace(u' ', QChar(0xA0)) : QString();
        // Compares cost over price with the bound by multiplying, which avoids rounding and
        // division by a zero price. The bound is read in hundredths of a percent, hence the 10000.
        // For cost 700.00, price 3290 and a minimum of 25, 70000 × 10000 = 700 000 000 is below
        // 329000 × 2500 = 822 500 000, so the cost is low. A share equal to a bound passes.
        const Tiyn share = tiynOf(*cost) * 10000;
        const Tiyn base = Tiyn(*price) * 100;
        if (!min.isEmpty() && share < base * tiynOf(min))
            messages << TextOf(
                [min, size](const Strings& now) { return now.menu().checkCostLow(decimalText(min), size); });
        else if (!max.isEmpty() && share > base * tiynOf(max))
            messages << TextOf(
                [max, size](const Strings& now) { return now.menu().checkCostHigh(decimalText(max), size); });
    }
    // No box at all, rather than an empty one: the card hides the section on null.
    if (messages.isEmpty())
        return nullptr;
    auto* box = column(nullptr, 4);
    box->setObjectName(QStringLiteral("dishChecks"));
    box->layout()->setContentsMargins(14, 10, 14, 10);
    followTheme(box, [box](const TabroTheme& th) { tabroSetBox(box, {.fill = th.attention.background, .radius = 14}); });
    box->layout()->addWidget(
        label(texts, box, &MenuTexts::checksTitle, 14, QFont::Bold, inkOf(LabelInk::attention)));
    for (const TextOf& text : messages)
        box->layout()->addWidget(
            label(texts, box, text, 14, QFont::Normal, textInk, QStringLiteral("dishCheck")));
    box->layout()->addWidget(label(texts, box, &MenuTexts::checksNote, 12, QFont::Normal, mutedInk));
    return box;
}
