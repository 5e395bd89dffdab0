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
                         const QWidget* context)
    : _rows(rows), _costs(costs), _context(context) {}

QWidget* DishFigures::tiles(bool wide) const {
    const MenuTexts& m = Strings::of(_context).menu();
    const QString none = Strings::of(_context).finance().none();
    const TabroTheme& t = TabroTheme::of(_context);
    QStringList labels, prices, costs, margins;
    for (const DishSizeRow& row : _rows) {
        if (!row.variant)
            continue;
        labels << row.label;
        const std::optional<qint64> price = wholeTenge(row.price);
        prices << (price ? groupDigits(QString::number(*price)).replace(u' ', QChar(0xA0)) : none);
        const std::optional<QString> cost = dishCostOf(row, _costs);
        costs << (cost ? tengeWhole(*cost).chopped(2) : none);
        const std::optional<qint64> margin = DishDraft::margin(row.price, cost);
        margins << (margin ? QString::number(*margin) : none);
    }
    const QString line = DishDraft::sizeLine(labels);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("dishFigures"));
    tabroSetBox(box, {.border = t.neutrals.outline, .borderWidth = 1, .radius = 10});
    QBoxLayout* layout = wide ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 10);
    const auto tile = [&](const QString& key, const QString& caption, const QStringList& values,
                          const QString& unit) {
        auto* w = column(box, 2);
        w->setObjectName(key);
        w->layout()->addWidget(label(w, caption, 12, QFont::Normal, t.neutrals.muted));
        QString rest;
        for (qsizetype i = 1; i < values.size(); ++i)
            rest += QStringLiteral(" / ") + values[i];
        auto* value = label(w, values.value(0) + rest + u' ' + unit, 16, QFont::Bold, t.neutrals.text,
                            key + QStringLiteral("Value"));
        w->layout()->addWidget(value);
        layout->addWidget(w, 1);
    };
    tile(QStringLiteral("figurePrice"),
         line.isEmpty() ? m.colPrice() : m.colPrice() + QStringLiteral(" · ") + line, prices,
         QStringLiteral("₸"));
    tile(QStringLiteral("figureCost"), m.costColumn(), costs, QStringLiteral("₸"));
    tile(QStringLiteral("figureMargin"), m.marginColumn(), margins, QStringLiteral("%"));
    return box;
}

QWidget* DishFigures::checks(const std::optional<MenuCostChecks>& checks) const {
    if (!checks)
        return nullptr;
    const MenuTexts& m = Strings::of(_context).menu();
    const TabroTheme& t = TabroTheme::of(_context);
    const QString min = checks->costMinPercent.value_or(QString());
    const QString max = checks->costMaxPercent.value_or(QString());
    int saved = 0;
    for (const DishSizeRow& row : _rows)
        saved += row.variant ? 1 : 0;
    QStringList messages;
    for (const DishSizeRow& row : _rows) {
        if (!row.variant)
            continue;
        const std::optional<qint64> price = wholeTenge(row.price);
        const std::optional<QString> cost = dishCostOf(row, _costs);
        if (!price || !cost)
            continue;
        const QString size = saved >= 2 ? row.label.trimmed().replace(u' ', QChar(0xA0)) : QString();
        const Tiyn share = tiynOf(*cost) * 10000;
        const Tiyn base = Tiyn(*price) * 100;
        if (!min.isEmpty() && share < base * tiynOf(min))
            messages << m.checkCostLow(decimalText(min), size);
        else if (!max.isEmpty() && share > base * tiynOf(max))
            messages << m.checkCostHigh(decimalText(max), size);
    }
    if (messages.isEmpty())
        return nullptr;
    auto* box = column(nullptr, 4);
    box->setObjectName(QStringLiteral("dishChecks"));
    box->layout()->setContentsMargins(14, 10, 14, 10);
    tabroSetBox(box, {.fill = t.attention.background, .radius = 14});
    box->layout()->addWidget(label(box, m.checksTitle(), 14, QFont::Bold, t.attention.foreground));
    for (const QString& text : messages)
        box->layout()->addWidget(
            label(box, text, 14, QFont::Normal, t.neutrals.text, QStringLiteral("dishCheck")));
    box->layout()->addWidget(label(box, m.checksNote(), 12, QFont::Normal, t.neutrals.muted));
    return box;
}
