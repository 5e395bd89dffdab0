#include "ui/menu/dish_card.h"

// The dish card's drawing: the header, figures, checks, photo row, stops, sizes and recipe
// sections made from the card's form and loaded details.

#include "async/awaiters.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/menu/menu_api.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/recipe_api.h"
#include "state/settings/kitchen_records.h"
#include "theme/tabro_style.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/common/value_texts.h"
#include "ui/menu/dish_addons.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/dish_card_part.h"
#include "ui/menu/dish_header.h"
#include "ui/menu/dish_main_fields.h"
#include "ui/menu/dish_photo.h"
#include "ui/menu/dish_recipe.h"
#include "ui/menu/dish_sizes.h"
#include "ui/menu/dish_stops.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/recipe_block.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using dish_block::column;
using dish_block::label;

} // namespace

// ---- drawing -----------------------------------------------------------------------------------

void DishCard::retranslate() {
    const MenuTexts& m = Strings::of(this).menu();
    _fields->retranslate();
    if (auto* remove = findChild<RemoveButton*>(QStringLiteral("removeDish")))
        remove->setText(m.removeFromMenu());
    if (auto* back = findChild<TabroButton*>(QStringLiteral("returnDishBottom")))
        back->setLabel(m.returnToMenu());
    _sizes->rebuild();
    _recipe->retranslate();
    redraw();
}

void DishCard::resizeEvent(QResizeEvent* event) {
    MenuEditCard::resizeEvent(event);
    _sizes->setWide(_sizes->width() >= 560 || (width() - 48 >= 560 && _sizes->width() == 0));
}

QWidget* DishCard::makeFigures() {
    const MenuTexts& m = Strings::of(this).menu();
    const QString none = Strings::of(this).finance().none();
    const TabroTheme& t = theme();
    QStringList labels, prices, costs, margins;
    for (const DishSizeRow& row : _draft.rows) {
        if (!row.variant)
            continue;
        labels << row.label;
        const std::optional<qint64> price = wholeTenge(row.price);
        prices << (price ? groupDigits(QString::number(*price)).replace(u' ', QChar(0xA0)) : none);
        const std::optional<QString> cost = costOf(row);
        costs << (cost ? tengeWhole(*cost).chopped(2) : none);
        const std::optional<qint64> margin = DishDraft::margin(row.price, cost);
        margins << (margin ? QString::number(*margin) : none);
    }
    const QString line = DishDraft::sizeLine(labels);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("dishFigures"));
    tabroSetBox(box, {.border = t.neutrals.outline, .borderWidth = 1, .radius = 10});
    const bool wide = _sizes->width() >= 380 || _sizes->width() == 0;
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

QWidget* DishCard::makeChecks() {
    if (!_checks)
        return nullptr;
    const MenuTexts& m = Strings::of(this).menu();
    const TabroTheme& t = theme();
    const QString min = _checks->costMinPercent.value_or(QString());
    const QString max = _checks->costMaxPercent.value_or(QString());
    int saved = 0;
    for (const DishSizeRow& row : _draft.rows)
        saved += row.variant ? 1 : 0;
    QStringList messages;
    for (const DishSizeRow& row : _draft.rows) {
        if (!row.variant)
            continue;
        const std::optional<qint64> price = wholeTenge(row.price);
        const std::optional<QString> cost = costOf(row);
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

void DishCard::redraw() {
    const Strings& s = Strings::of(this);
    const MenuTexts& m = s.menu();
    const bool canEdit = allows(QStringLiteral("recipe/edit"));
    const bool existing = _record.has_value();
    _fields->redraw(canEdit);
    _header->redraw(_fields->name().trimmed(), _fields->nameKk().trimmed(), _showMain);
    bool savedSizes = false;
    for (const DishSizeRow& row : _draft.rows)
        savedSizes = savedSizes || row.variant.has_value();
    dish_block::replaceContent(_figuresHolder, existing && savedSizes ? makeFigures() : nullptr);
    QWidget* checks = existing ? makeChecks() : nullptr;
    dish_block::replaceContent(_checksHolder, checks);
    _photo->redraw(existing);
    _stops->redraw(existing);
    const bool recipeShown = existing && _recipe->sizeId() && RecipeApi::canSeeRecipes(controller());
    if (recipeShown)
        _recipe->redraw();
    const bool active = existing && _dish->active;
    if (auto* remove = findChild<RemoveButton*>(QStringLiteral("removeDish")))
        remove->setVisible(active);
    if (auto* back = findChild<TabroButton*>(QStringLiteral("returnDishBottom")))
        back->setVisible(existing && !active);

    _sizes->enableProduced(!_dirty);

    std::optional<BarShape> bar;
    if (canEdit && (!existing || _dirty))
        bar = BarShape{.saveLabel = existing ? s.common().save() : m.createDish(),
                       .saveKey = QStringLiteral("saveDish"),
                       .cancel = existing && !_saving,
                       .hint = !existing && !_dirty ? std::optional<QString>(m.newDishNote()) : std::nullopt,
                       .enabled = _dirty && !_saving};
    layOut({{_header, true},
            {_figuresHolder, existing && savedSizes},
            {_checksHolder, checks != nullptr},
            {_whereHolder, existing && active && _options.whereSold},
            {_fields, _showMain},
            {_photo, existing},
            {_sizes, true},
            {_aggregatorsHolder, existing && _hasAggregators},
            {_recipe, recipeShown},
            {_addonsHolder, existing},
            {_stops, existing && _stops->any()},
            {_scheduleHolder, existing},
            {_removeHolder, existing && canEdit}},
           bar);
}
