/*
 * Shows the register of semi-finished items and opens their cards. load() fills _lines and
 * _categories, and _rebuild() then makes the page body anew from them together with the search
 * text, the chosen category and the show-deleted switch, so a change to that state shows only
 * after a rebuild. The table, the narrow cards and the spreadsheet take their rows from
 * matching(), which keeps them under the same filters. openCards() goes to the full page of items
 * and loads the register again after it, since items may have changed there.
 */
#include "ui/stock/items_register.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/common/xlsx.h"
#include "state/menu/menu_api.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/report_export.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_rows.h"
#include "ui/stock/first_show.h"
#include "ui/stock/item_picker.h"
#include "ui/stock/items_tab.h"
#include "ui/stock/stock_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/table.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The quantity stays text inside XlsxNumber, so no digits are lost to a floating-point conversion
// here. An absent value gives an invalid QVariant, not a zero.
QVariant numberCell(const std::optional<QString>& text) {
    return text ? QVariant::fromValue(XlsxNumber{*text}) : QVariant();
}
} // namespace

// Both filters must pass. The query has to be in lower case already: only the line's own texts are
// lowered before the comparison.
bool registerLineMatches(const InventoryItem& line, const std::optional<QString>& category,
                         const QString& query) {
    // A line without a category is compared as an empty string, so choosing a category with a code
    // leaves it out. With no category chosen the test is skipped and such lines stay.
    if (category && line.category.value_or(QString()) != *category)
        return false;
    if (query.isEmpty())
        return true;
    // One hit is enough, and absent texts are skipped: with the query "12" a line is kept if just
    // its barcode contains 12.
    for (const std::optional<QString>& text :
         {std::optional(line.name), line.article, line.barcode, line.code})
        if (text && text->toLower().contains(query))
            return true;
    return false;
}

// No stock gives an empty text, one warehouse its name, and several only their number: three
// stocks are worded as a count of 3.
QString registerWhere(const InventoryItem& line) {
    if (line.stocks.isEmpty())
        return QString();
    if (line.stocks.size() == 1)
        return line.stocks.first().warehouseName;
    return appStrings().goods().warehousesCount(int(line.stocks.size()));
}

// The scroll area and the search field must exist before the first _rebuild(), which uses both.
// That first build finds no lines yet and shows the loading note; load() then brings the real
// body.
ItemsRegisterPage::ItemsRegisterPage(BusinessController& controller, Warehouse warehouse, QWidget* chooser,
                                     QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)), _chooser(chooser) {
    setObjectName(QStringLiteral("itemsRegisterPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    root->addWidget(_scroll, 1);
    _search = new SearchField(
        [this](const QString& query) {
            // The same text reported again ends here, so the whole body isn't made anew for an
            // unchanged filter.
            if (_query == query)
                return;
            _query = query;
            _rebuild();
        },
        this);
    _search->setObjectName(QStringLiteral("registerSearch"));
    // Until a body takes the field into its controls it belongs to no layout, and would otherwise
    // be drawn over the page's corner.
    _search->hide();
    _rebuild();
    spawn(load(), QStringLiteral("register load"));
    // When another place asked for an inventory item, the cards open by themselves after the page
    // is first shown. No id is passed, so openCards() leaves the waiting request as it is.
    if (controller.hasFocus(QStringLiteral("inventory_item")))
        afterFirstShow(this, [this] { spawn(openCards(), QStringLiteral("register cards")); });
}

bool ItemsRegisterPage::_allows(const QString& action) const {
    return RightsTable::allowsAction(controller(), action);
}

// Gives an empty list both before loading and when nothing matches; a caller that must tell the
// two apart has to look at _lines, as _rebuild() does. The order of _lines is kept.
QList<InventoryItem> ItemsRegisterPage::matching() const {
    QList<InventoryItem> shown;
    if (!_lines)
        return shown;
    for (const InventoryItem& line : *_lines)
        if (registerLineMatches(line, _chosenCategory, _query))
            shown << line;
    return shown;
}

// The name is looked up in _categories, so it depends on the last load; a line without a category
// gives an empty text, which callers drop or show as a blank cell.
QString ItemsRegisterPage::_category(const InventoryItem& line) const {
    const QString code = line.category.value_or(QString());
    return code.isEmpty() ? QString() : itemGroupName(_categories, code);
}

// Only a switch between the wide and the narrow layout needs a new body; other changes of width
// class keep the present one.
void ItemsRegisterPage::widthChanged(WidthClass) {
    if (int(wideWidth()) != _builtWide)
        _rebuild();
}

// Lines and categories are fetched one after the other within a single guarded step, and the
// members are set only when both have come. The body is therefore never built from new lines with
// the categories of an earlier load.
QCoro::Task<void> ItemsRegisterPage::load() {
    // A switch flipped meanwhile starts its own load: the older answer is for the other view.
    return calls().runAwaited(QStringLiteral("load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Read once, before the first wait: the request keeps the view it was started for even if
        // _deleted changes while it runs.
        const bool active = !_deleted;
        auto loadCall =
            guard(this, [c, active]() -> QCoro::Task<QPair<QList<InventoryItem>, QList<StockCategory>>> {
                auto linesCall = StockApi(*c).itemsRegister(active, QStringLiteral("SEMI_FINISHED"));
                QList<InventoryItem> lines = co_await std::move(linesCall);
                auto categoriesCall = MenuApi(*c).itemCategories();
                QList<StockCategory> categories = co_await std::move(categoriesCall);
                co_return QPair<QList<InventoryItem>, QList<StockCategory>>(std::move(lines),
                                                                            std::move(categories));
            });
        const auto loaded = co_await ticket.step(loadCall);
        // Without an answer the members and the body stay as they were.
        if (!loaded)
            co_return;
        // Set before _rebuild(), which turns category codes into names through this list.
        _categories = loaded->second;
        _lines = loaded->first;
        _rebuild();
    });
}

// Puts a whole new body into the scroll area: the loading note while _lines holds nothing,
// otherwise the controls followed by the empty note, the table or the cards. The search field and
// the warehouse chooser outlive each body and are moved from one to the next.
void ItemsRegisterPage::_rebuild() {
    // The search is taken out of the old body and put into the new one: typing narrows the rows
    // and keeps the focus where it types. Every text is bound where it is made, so a change of
    // language words this body in place.
    const KeepFocus focus(this);
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& theme = TabroTheme::of(this);
    const bool wide = wideWidth();
    // Kept for widthChanged(), which compares it with the new width to decide on a rebuild.
    _builtWide = int(wide);
    const bool cost = StockApi(controller()).canSeeStockCost();
    // The controls and rows are the page's; a replaced body is hidden until it is deleted.
    _search->setParent(this);
    _search->hide();
    // The section's warehouse chooser is the section's: it must not go with the old body.
    if (_chooser) {
        _chooser->hide();
        _chooser->setParent(this);
    }
    // takeWidget() hands the old body over, so it must be deleted here. deleteLater() waits for
    // the event loop, so a widget whose handler is still running isn't destroyed under it.
    if (QWidget* old = _scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    // No value means not loaded yet, on the first show or after the show-deleted switch; a loaded
    // but empty list goes on to the full body and its own note.
    if (!_lines) {
        QWidget* note = loadingNote(QString());
        texts.text(note->findChild<QLabel*>(), &StockTexts::loadingItems);
        _scroll->setWidget(note);
        return;
    }
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("semisRegister"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(12);
    if (cost) {
        QLabel* hint = texts.text(tabroMakeLabel(body, QString()), &GoodsTexts::semisHint);
        hint->setObjectName(QStringLiteral("semisHint"));
        tabroStyleLabel(hint, 13, 400, theme.neutrals.muted);
        column->addWidget(hint);
    }
    auto* controls = new QHBoxLayout;
    controls->setSpacing(12);
    _search->setParent(body);
    // Both limits are set on each build because the same field lives on: the fixed 260 of the wide
    // layout would otherwise remain in the narrow one, where the field should stretch.
    _search->setMinimumWidth(wide ? 260 : 0);
    _search->setMaximumWidth(wide ? 260 : QWIDGETSIZE_MAX);
    controls->addWidget(_search, wide ? 0 : 1);
    // Needed each time, as the field was hidden above while the bodies were exchanged.
    _search->show();
    QStringList codes;
    // Codes come from all loaded lines, not from the matching ones, so choosing one category
    // doesn't remove the others from the list.
    for (const InventoryItem& line : *_lines) {
        const QString code = line.category.value_or(QString());
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    // Sorted by code and not by name, so the order depends neither on the order of the lines nor
    // on the language.
    std::sort(codes.begin(), codes.end());
    // With a single code there is little to choose: lines with codes A, A and none give one code
    // and no selector.
    if (codes.size() >= 2) {
        auto* select = new TabroSelect({}, body);
        select->setObjectName(QStringLiteral("registerCategory"));
        select->setMaximumWidth(260);
        texts.bind(select, [this, select, codes](const Strings& s) {
            const GoodsTexts& g = s.goods();
            // The empty string stands for all categories. It can't clash with a real code, since
            // empty codes were left out above.
            std::vector<std::pair<QVariant, QString>> options{{QVariant(QString()), g.allCategories()}};
            for (const QString& code : codes)
                options.emplace_back(QVariant(code), itemGroupName(_categories, code));
            select->setParams({.value = QVariant(_chosenCategory.value_or(QString())),
                               .options = options,
                               .onChanged =
                                   [this](const QVariant& v) {
                                       // Turns the empty string back into no value, the reverse of
                                       // what is passed as the selected value, so that
                                       // registerLineMatches() skips the category test.
                                       const QString code = v.toString();
                                       _chosenCategory =
                                           code.isEmpty() ? std::nullopt : std::optional<QString>(code);
                                       // The rebuild replaces the very selector that is calling,
                                       // so it is queued until this handler has returned. With the
                                       // page as its context, the queued call is dropped if the
                                       // page is destroyed first.
                                       QMetaObject::invokeMethod(this, [this] { _rebuild(); }, Qt::QueuedConnection);
                                   },
                               .label = g.colFolder()});
        });
        controls->addWidget(select);
    }
    controls->addWidget(texts.text(
        new TabroButton({.action =
                             [this] {
                                 // The flag is flipped before load() reads it, and the lines are
                                 // dropped so that the rebuild shows the loading note instead of
                                 // rows from the other view. The rebuild is queued because this
                                 // button belongs to the body being replaced.
                                 _deleted = !_deleted;
                                 _lines.reset();
                                 QMetaObject::invokeMethod(
                                     this, [this] { _rebuild(); }, Qt::QueuedConnection);
                                 spawn(load(), QStringLiteral("register load"));
                             },
                         .kind = TabroButtonKind::secondary,
                         .compact = true,
                         .key = QStringLiteral("showDeleted")},
                        body),
        [deleted = _deleted](const Strings& s) -> QString {
            return (deleted ? QStringLiteral("✓ ") : QString()) + s.goods().showDeleted();
        }));
    // Filtered once for this build; the download button, the empty note, the table and the cards
    // all go by this list.
    const QList<InventoryItem> shown = matching();
    // With no matching rows the button gets an empty function instead of an action. Otherwise
    // excel() filters again when pressed and doesn't use this list.
    controls->addWidget(texts.text(
        new TabroButton({.action = shown.isEmpty() ? std::function<void()>() : std::function<void()>([this] {
                             spawn(excel(), QStringLiteral("register excel"));
                         }),
                         .glyph = TabroIcon::named(u"download"),
                         .kind = TabroButtonKind::secondary,
                         .compact = true,
                         .key = QStringLiteral("registerExcel")},
                        body),
        &GoodsTexts::excel));
    // The right changes only the caption here; the button opens the same page either way.
    const bool edit = _allows(QStringLiteral("recipe/edit"));
    controls->addWidget(texts.text(
        new TabroButton({.action = [this] { spawn(openCards(), QStringLiteral("register cards")); },
                         .glyph = TabroIcon::named(u"chevron_right"),
                         .compact = true,
                         .key = QStringLiteral("registerCards")},
                        body),
        edit ? &GoodsTexts::addAndChange : &GoodsTexts::cards));
    if (_chooser) {
        controls->addWidget(_chooser);
        _chooser->show();
    }
    controls->addStretch(1);
    column->addLayout(controls);

    if (shown.isEmpty()) {
        auto* none = new QFrame(body);
        none->setFrameShape(QFrame::StyledPanel);
        auto* box = new QVBoxLayout(none);
        QLabel* text = tabroMakeLabel(none, QString());
        // Tells an empty register from filters that leave nothing of a filled one.
        if (_lines->isEmpty())
            texts.text(text, &GoodsTexts::noItems);
        else
            texts.text(text, &StockTexts::nothingFound);
        text->setObjectName(QStringLiteral("registerEmpty"));
        text->setAlignment(Qt::AlignCenter);
        tabroStyleLabel(text, 14, 400, theme.neutrals.muted);
        box->addWidget(text);
        column->addWidget(none);
    } else if (wide) {
        auto* table = new TabroTable({}, body);
        table->setObjectName(QStringLiteral("registerTable"));
        // The table's lines hold their words: made again, into the same table, in a new language.
        texts.bind(table, [this, table, shown, cost](const Strings& s) { table->setParams(_tableParams(s, shown, cost)); });
        column->addWidget(table);
    } else {
        auto* card = new QWidget(body);
        card->setObjectName(QStringLiteral("registerCard"));
        auto* box = new QVBoxLayout(card);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // A reference into the local list, which ends with this method. The handlers below
            // capture the line and its id by value, so they hold their own copies.
            const InventoryItem& line = shown[i];
            const QString& id = line.id;
            // Only a deleted line carries a chip; an active one has no trailing widget, hence the
            // check before its text is bound.
            TabroChip* trailing = line.active ? nullptr : new TabroChip(QString(), TabroStatus::neutral);
            auto* row = new TabroListRow(
                {.title = line.name,
                 .subtitle = QString(),
                 .trailing = trailing,
                 .onTap = [this, id] { spawn(openCards(id), QStringLiteral("register cards")); },
                 .last = i == shown.size() - 1},
                card);
            row->setObjectName(QStringLiteral("register-") + id);
            if (trailing)
                texts.text(trailing, &GoodsTexts::statusDeleted);
            // The row is made with an empty subtitle, and this binding fills it, now and after a
            // change of language.
            texts.bind(row, [this, row, line, cost](const Strings& s) {
                const GoodsTexts& g = s.goods();
                const StockTexts& t = s.stock();
                const QString& unit = line.baseUnit;
                QStringList first{line.article.value_or(QString()), _category(line)};
                // Empty parts go before joining so that no separator is left hanging: no article
                // and the category "Sauces" give "Sauces", not " · Sauces".
                first.removeAll(QString());
                QStringList lines{first.join(QStringLiteral(" · ")),
                                  g.onHandLine(qtyText(t, line.onHand, unit), registerWhere(line))};
                if (line.recipeOutputQty)
                    lines << g.yieldLine(qtyText(t, line.recipeOutputQty, unit));
                // Needs both the right to see costs and a known cost; the line is left out
                // otherwise.
                if (cost && line.recipeCost)
                    lines << g.recipeCostLine(moneyWhole(line.recipeCost), unitCostText(t, line.recipeUnitCost, unit));
                // With neither article nor category the first entry is empty and would show as a
                // blank line above the balance.
                lines.removeAll(QString());
                row->setTexts(line.name, lines.join(u'\n'));
            });
            box->addWidget(row);
        }
        column->addWidget(card);
    }
    column->addStretch(1);
    _scroll->setWidget(body);
}

// Columns, cells and styles are matched by position, so a new column needs an entry in all three
// at the same place. There are seven columns without costs and nine with them.
TabroTable::Params ItemsRegisterPage::_tableParams(const Strings& s, const QList<InventoryItem>& shown,
                                                   bool cost) {
    const GoodsTexts& g = s.goods();
    const StockTexts& t = s.stock();
    const TabroTheme& theme = TabroTheme::of(this);
    std::vector<TabroTableColumn> columns{{.caption = g.colName(), .share = 2.2},
                                          {.caption = g.colArticle(), .share = 1},
                                          {.caption = g.colFolder(), .share = 1.2},
                                          {.caption = g.colUnit(), .share = 0.7},
                                          {.caption = g.colBalance(), .share = 1.1, .numeric = true},
                                          {.caption = g.colYield(), .share = 1, .numeric = true}};
    if (cost) {
        columns.push_back({.caption = g.colRecipeCost(), .share = 1.1, .numeric = true});
        columns.push_back({.caption = g.colUnitCost(), .share = 1.1, .numeric = true});
    }
    columns.push_back({.caption = g.colStatus(), .share = 1});
    std::vector<TabroTableRow> rows;
    for (const InventoryItem& line : shown) {
        const QString& id = line.id;
        const QString& unit = line.baseUnit;
        const QtyParts onHand = qtyParts(t, line.onHand, unit);
        const std::optional<QString>& yield = line.recipeOutputQty;
        const QtyParts yieldParts = qtyParts(t, yield, unit);
        const TabroTableCellStyle muted{.color = theme.neutrals.muted};
        TabroTableCellStyle onHandStyle{.weight = 700, .detail = onHand.second.value_or(QString())};
        // A negative balance is recognised by the minus sign U+2212 in the formatted text, not by
        // the ASCII hyphen. This rests on qtyParts() writing negatives that way; if its format
        // changes, the colour is lost.
        if (onHand.main.contains(QChar(0x2212)))
            onHandStyle.color = theme.problem.foreground;
        TabroTableRow row{
            .cells = {line.name, line.article.value_or(QString()), _category(line), t.unit(unit),
                      onHand.main, yield ? yieldParts.main : g.noRecipe()},
            .onTap = [this, id] { spawn(openCards(id), QStringLiteral("register cards")); },
            .key = QStringLiteral("register-") + id,
            .styles = {{.weight = 600},
                       muted,
                       muted,
                       {},
                       onHandStyle,
                       yield ? TabroTableCellStyle{.detail = yieldParts.second.value_or(QString())} : muted}};
        // The cost cells stand between the yield and the status, as their columns do. An unknown
        // cost still adds an empty cell, or the status would slide into the wrong column.
        if (cost) {
            row.cells << (line.recipeCost ? stockTengeWhole(*line.recipeCost) : QString());
            row.cells << (line.recipeUnitCost ? unitCostText(t, line.recipeUnitCost, unit) : QString());
            row.styles.push_back({});
            row.styles.push_back({});
        }
        row.cells << (line.active ? g.statusActive() : g.statusDeleted());
        row.styles.push_back({.badge = line.active ? TabroStatus::success : TabroStatus::neutral});
        rows.push_back(std::move(row));
    }
    return {.columns = columns, .rows = std::move(rows), .spacing = 10, .fitRows = true};
}

// Not a coroutine itself: it returns the export's task, or a finished one when no line matches.
// Unlike the table, the sheet has a warehouse column and gets plain quantities as numbers, without
// the formatted units.
QCoro::Task<void> ItemsRegisterPage::excel() {
    const QList<InventoryItem> shown = matching();
    if (shown.isEmpty())
        return doneTask();
    const Strings& s = Strings::of(this);
    const GoodsTexts& g = s.goods();
    const bool cost = StockApi(controller()).canSeeStockCost();
    // Header and rows are built in the same order and under the same cost condition: eight columns
    // without costs, ten with them. A column added to one must be added to the other.
    QStringList header{g.colName(), g.colArticle(), g.colFolder(), g.colUnit(), g.colBalance(), g.colWarehouse(), g.colYield()};
    if (cost)
        header << g.colRecipeCost() << g.colUnitCost();
    header << g.colStatus();
    QList<QVariantList> rows;
    for (const InventoryItem& line : shown) {
        QVariantList row{line.name,
                         line.article.value_or(QString()),
                         _category(line),
                         s.stock().unit(line.baseUnit),
                         numberCell(line.onHand),
                         registerWhere(line),
                         numberCell(line.recipeOutputQty)};
        if (cost)
            row << numberCell(line.recipeCost) << numberCell(line.recipeUnitCost);
        row << (line.active ? g.statusActive() : g.statusDeleted());
        rows << row;
    }
    return exportExcel(this, controller(), g.semisFile(), header, rows);
}

// The item to show travels through the controller's focusRequest and not through ItemsTabParams,
// so it is set before the page is created. Without an id a request already waiting there is left
// untouched.
QCoro::Task<void> ItemsRegisterPage::openCards(std::optional<QString> itemId) {
    if (itemId)
        controller().focusRequest = QPair<QString, QString>(QStringLiteral("inventory_item"), *itemId);
    return calls().runAwaited(QStringLiteral("cards"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const Warehouse warehouse = _warehouse;
        auto pageCall = openFullPage(this, Strings::of(this).goods().secSemis(), [c, warehouse](QWidget*) {
            return static_cast<QWidget*>(new ItemsTab(*c, ItemsTabParams{.warehouse = warehouse}));
        });
        co_await ticket.step(pageCall);
        // The lines aren't reset first, so the old rows stay visible until the new answer comes.
        auto reloadCall = load();
        co_await ticket.step(reloadCall);
    });
}

#include "moc_items_register.cpp"
