/*
 * Shows which recipes use a stock item and lets the user replace it in them with another item.
 * ItemUsageScreen loads the usage, draws it whole in _rebuild, and offers an export and a way to a
 * recipe. Its replace flow runs as one chain: choose the item, choose the moment, fetch a preview,
 * confirm on ReplacePreviewScreen, then load the usage again. An empty answer at a step before the
 * confirmation ends the chain with nothing replaced. ReplacePreviewScreen sends the replacement
 * itself and hands the result back through onDone, which the flow uses to close the page.
 */
#include "ui/stock/item_usage_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/common/xlsx.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/report_export.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/stock_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Plain text format keeps names from being read as markup: an item called "<b>Salt</b>" shows with
// its brackets. A size of 0 keeps the widget's own font size.
QLabel* plainLabel(const QString& text, QWidget* parent, int points = 0, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    if (points > 0)
        font.setPointSize(points);
    if (bold)
        font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

QWidget* panel(QWidget* parent, const QString& key) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(key);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// Ends when the page closes, whatever it answered.
QCoro::Task<void> closed(QCoro::Task<std::optional<QVariant>> pageCall) {
    co_await std::move(pageCall);
}
} // namespace

// Joins the kind of scope, its name and its start day, leaving out a part that is missing or empty
// so that no stray separator shows.
QString usageScopeText(const Strings& s, const BranchClock& clock, const ItemUsageVersion& version) {
    QStringList parts{s.stock().scope(version.scopeType)};
    if (version.scopeName && !version.scopeName->isEmpty())
        parts << *version.scopeName;
    // Keeps what stands before the first space of the formatted moment, so it depends on the
    // clock's format putting the day first, with a space before the time.
    if (version.effectiveFrom)
        parts << s.stock().effectiveFrom(clock.format(*version.effectiveFrom).section(u' ', 0, 0));
    return parts.join(QStringLiteral(" · "));
}

// With a second form of the quantity, the result reads as the main form followed by the second in
// brackets. An absent quantity is left to qtyText, which gets the unit but no number.
QString usageQtyText(const Strings& s, const std::optional<QString>& qty, const QString& baseUnit) {
    if (!qty)
        return qtyText(s.stock(), std::nullopt, baseUnit);
    const QtyParts parts = qtyParts(s.stock(), *qty, baseUnit);
    return parts.second ? parts.main + QStringLiteral(" (") + *parts.second + u')' : parts.main;
}

// ---- Item usage -----------------------------------------------------------------------------

ItemUsageScreen::ItemUsageScreen(BusinessController& controller, QString itemId, QString itemName,
                                 QWidget* parent)
    : AppScreen(controller, parent), _itemId(std::move(itemId)), _itemName(std::move(itemName)),
      _clock(chosenBranchClock()) {
    setObjectName(QStringLiteral("itemUsageScreen"));
    auto* root = new QVBoxLayout(this);
    auto* title = plainLabel(QString(), this, 18, true);
    title->setObjectName(QStringLiteral("usageTitle"));
    boundTexts(this).text(title,
                          [name = _itemName](const Strings& s) { return s.stock().whereUsedOf(name); });
    root->addWidget(title);
    _scroll = new QScrollArea(this);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    root->addWidget(_scroll, 1);
    // Drawn once before the load starts, so the page shows its searching line while the answer is
    // on its way.
    _rebuild();
    spawn(load(), QStringLiteral("item usage"));
}

// When the call brings nothing, _usage and the page stay as they were: the searching line on a
// first load, the earlier list on a reload.
QCoro::Task<void> ItemUsageScreen::load() {
    return calls().runAwaited(QStringLiteral("load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The request takes the controller and a copy of the id, so it does not reach into the
        // screen while it runs.
        BusinessController* c = &controller();
        const QString id = _itemId;
        // Kept in a named local so that the task lives in this coroutine's frame until the step
        // over it is finished.
        auto usageCall = guard(this, [c, id] { return StockApi(*c).itemUsage(id); });
        const std::optional<ItemUsage> usage = co_await ticket.step(usageCall);
        if (!usage)
            co_return;
        _usage = usage;
        _rebuild();
    });
}

// What the page draws comes from _usage, and load rebuilds the page itself after filling it, so
// there is nothing left to do here.
void ItemUsageScreen::apply() {}

void ItemUsageScreen::widthChanged(WidthClass) {
    // Rebuilds just when the layout would switch between columns and stacked lines. Other changes
    // of width are left to the layouts, which spares the scroll position.
    if (int(wideWidth()) != _builtWide)
        _rebuild();
}

// Builds a complete new body from _usage and the current width, then swaps it in at the end. It
// runs from the constructor, after a load and when the width class calls for the other layout. The
// text bindings hold copies of their values, as later rewording happens long after the loop
// variables are gone.
void ItemUsageScreen::_rebuild() {
    BoundTexts& texts = boundTexts(this);
    const bool wide = wideWidth();
    // Records the layout being built, for widthChanged to compare with.
    _builtWide = int(wide);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(12);
    if (!_usage) {
        column->addWidget(texts.text(plainLabel(QString(), body), &StockTexts::searchingRecipes));
        column->itemAt(0)->widget()->setObjectName(QStringLiteral("usageLoading"));
    } else {
        body->setObjectName(QStringLiteral("itemUsage"));
        body->setMaximumWidth(1000);
        const ItemUsage& usage = *_usage;
        const QString& unit = usage.baseUnit;
        const QList<ItemUsageRecipe>& recipes = usage.recipes;
        auto* head = new QHBoxLayout;
        auto* count = plainLabel(QString(), body, 18, true);
        texts.text(count, [n = int(recipes.size())](const Strings& s) { return s.stock().recipesCount(n); });
        count->setObjectName(QStringLiteral("usageCount"));
        head->addWidget(count, 1);
        // With no recipes there is nothing to export or replace, so neither button is made.
        // Replacing also needs the right to the action, while the export shows without that check.
        if (!recipes.isEmpty()) {
            head->addWidget(texts.text(
                new TabroButton({.action = [this] { spawn(excel(), QStringLiteral("usage excel")); },
                                 .glyph = TabroIcon::named(u"download"),
                                 .kind = TabroButtonKind::secondary,
                                 .key = QStringLiteral("usageExcel")},
                                body),
                &GoodsTexts::excel));
            if (RightsTable::allowsAction(controller(), QStringLiteral("recipe/replace")))
                head->addWidget(texts.text(
                    new TabroButton({.action = [this] { spawn(replace(), QStringLiteral("replace")); },
                                     .glyph = TabroIcon::named(u"refresh"),
                                     .key = QStringLiteral("replaceEverywhere")},
                                    body),
                    &StockTexts::replaceEverywhere));
        }
        column->addLayout(head);
        column->addWidget(texts.text(plainLabel(QString(), body), &StockTexts::versionRule));
        const qint64 modifiers = usage.modifiers;
        const qint64 packaging = usage.packaging;
        // Uses outside recipes are told even when the recipe list is empty. A count of zero is
        // left out: 2 modifiers and 0 packagings give one part with no comma.
        if (modifiers > 0 || packaging > 0) {
            auto* notice = new TabroNotice({.tone = TabroStatus::info,
                                            .text = QString(),
                                            .icon = TabroIcon::named(u"info"),
                                            .key = QStringLiteral("usageElsewhere")},
                                           body);
            texts.bind(notice, [notice, modifiers, packaging](const Strings& s) {
                QStringList parts;
                if (modifiers > 0)
                    parts << s.stock().modifiersCount(clampedInt(modifiers));
                if (packaging > 0)
                    parts << s.stock().packagingCount(clampedInt(packaging));
                notice->setTexts(s.stock().alsoElsewhere(), parts.join(QStringLiteral(", ")));
            });
            column->addWidget(notice);
        }
        if (recipes.isEmpty()) {
            QWidget* none = panel(body, QStringLiteral("usageNone"));
            (new QVBoxLayout(none))
                ->addWidget(texts.text(plainLabel(QString(), none), &StockTexts::inNoRecipe));
            column->addWidget(none);
        }
        const FinanceApi rights(controller());
        // One of these four rights is enough to get the button that opens a recipe; without them
        // the list can still be read.
        const bool mayOpen =
            rights.has(QStringLiteral("recipe.view")) || rights.has(QStringLiteral("recipe.edit")) ||
            rights.has(QStringLiteral("price.manage")) || rights.has(QStringLiteral("stoplist.manage"));
        for (const ItemUsageRecipe& recipe : recipes) {
            const QString& rid = recipe.recipeId;
            QWidget* box = panel(body, QStringLiteral("usage-") + rid);
            auto* lines = new QVBoxLayout(box);
            auto* top = new QHBoxLayout;
            top->addWidget(plainLabel(recipe.name, box, 0, true), 1);
            top->addWidget(texts.text(new TabroChip(QString(), TabroStatus::neutral, box),
                                      recipe.dish() ? TextOf(&StockTexts::dish) : TextOf(&StockTexts::prep)));
            lines->addLayout(top);
            for (const ItemUsageVersion& version : recipe.versions) {
                const QString& vid = version.versionId;
                const bool current = version.current;
                // These four wordings are shared by the wide and the narrow layout, so both show
                // the same facts. They keep their own copy of the version because they run again
                // whenever the texts are reworded.
                const auto no = [version](const Strings& s) { return s.stock().version(version.versionNo); };
                const auto status = [version](const Strings& s) {
                    return s.stock().recipeVersion(version.status);
                };
                // Needs the screen for its clock, unlike its neighbours, which hold values alone.
                const auto scope = [this, version](const Strings& s) {
                    return usageScopeText(s, _clock, version);
                };
                const auto qty = [version, unit](const Strings& s) {
                    return usageQtyText(s, version.grossQty, unit);
                };
                auto* line = new QWidget(box);
                line->setObjectName(QStringLiteral("version-") + vid);
                // Each line has a layout of its own, so fixed widths are what keep the columns
                // aligned from line to line. They take 110 + 150 + 120 + 92 = 472 pixels; the
                // scope stretches over the rest, at most 528 of the body's 1000 before margins and
                // spacing. Changing a width here shifts that column in all wide lines.
                if (wide) {
                    auto* row = new QHBoxLayout(line);
                    row->setContentsMargins(0, 0, 0, 0);
                    auto* a = texts.text(plainLabel(QString(), line), no);
                    a->setFixedWidth(110);
                    auto* b = texts.text(plainLabel(QString(), line), status);
                    b->setFixedWidth(150);
                    auto* q = texts.text(plainLabel(QString(), line), qty);
                    q->setFixedWidth(120);
                    q->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    row->addWidget(a);
                    row->addWidget(b);
                    row->addWidget(texts.text(plainLabel(QString(), line), scope), 1);
                    row->addWidget(q);
                    // Made for versions that are not current too; without the empty box their
                    // quantity would slide to the right, out of its column.
                    auto* now = new QWidget(line);
                    now->setFixedWidth(92);
                    auto* nowRow = new QHBoxLayout(now);
                    nowRow->setContentsMargins(0, 0, 0, 0);
                    nowRow->addStretch(1);
                    if (current)
                        nowRow->addWidget(texts.text(new TabroChip(QString(), TabroStatus::success, now),
                                                     &StockTexts::now));
                    row->addWidget(now);
                } else {
                    // The narrow form stacks the same facts in two lines: number, status and the
                    // mark of the current version above, scope and quantity below in smaller type.
                    auto* rows = new QVBoxLayout(line);
                    rows->setContentsMargins(0, 0, 0, 0);
                    rows->addWidget(
                        texts.text(plainLabel(QString(), line), [no, status, current](const Strings& s) {
                            QString first = no(s) + QStringLiteral(" · ") + status(s);
                            if (current)
                                first += QStringLiteral(" · ") + s.stock().nowLower();
                            return first;
                        }));
                    rows->addWidget(texts.text(plainLabel(QString(), line, 10),
                                               [scope, qty](const Strings& s) -> QString {
                                                   return scope(s) + QStringLiteral(" · ") + qty(s);
                                               }));
                }
                lines->addWidget(line);
            }
            // A recipe may have no version to open; then the button is left out, whatever the
            // rights.
            const std::optional<QString> open = recipe.versionToOpen();
            if (mayOpen && open) {
                const QString versionId = *open;
                lines->addWidget(texts.text(new TabroButton({.action =
                                                                 [this, versionId] {
                                                                     spawn(_openRecipe(versionId),
                                                                           QStringLiteral("open recipe"));
                                                                 },
                                                             .kind = TabroButtonKind::secondary,
                                                             .key = QStringLiteral("openRecipe-") + rid},
                                                            box),
                                            &GoodsTexts::openRecipe),
                                 0, Qt::AlignLeft);
            }
            column->addWidget(box);
        }
    }
    column->addStretch(1);
    // Taken out by hand because setWidget would delete the old body at once. Deferred deletion
    // lets a handler of one of its own widgets finish first, and hiding it keeps it from showing
    // meanwhile.
    if (QWidget* old = _scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    _scroll->setWidget(body);
}

// Writes one row per version, so a recipe with 3 versions gives 3 rows with the same name and
// kind, and a recipe without versions gives none. The rows are built in full before the export
// starts, so a reload during the export does not change them. Before the first load there is
// nothing to write and the finished task is returned.
QCoro::Task<void> ItemUsageScreen::excel() {
    if (!_usage)
        return doneTask();
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const GoodsTexts& g = s.goods();
    QList<QVariantList> rows;
    for (const ItemUsageRecipe& recipe : _usage->recipes) {
        const QString kind = recipe.dish() ? t.dish() : t.prep();
        for (const ItemUsageVersion& version : recipe.versions) {
            QVariantList row{QVariant(recipe.name), QVariant(kind),
                             QVariant(t.version(version.versionNo) + u' ' + t.recipeVersion(version.status))};
            // Wrapped so the cell is written as a number and not as text; a version without a
            // quantity leaves its cell empty. The order of cells here has to match the headings
            // passed below.
            row.append(version.grossQty ? QVariant::fromValue(XlsxNumber{*version.grossQty}) : QVariant());
            rows.append(row);
        }
    }
    // The report kit makes the suggested name a valid file name.
    return exportExcel(this, controller(), t.whereUsedOf(_itemName),
                       {g.colName(), t.dish(), t.version(QString()).trimmed(), g.colBalance()}, rows);
}

QCoro::Task<void> ItemUsageScreen::_openRecipe(QString versionId) {
    // Set before the page opens, so the request is already in place when the menu screen is
    // constructed.
    controller().focusRequest = QPair<QString, QString>(QStringLiteral("recipe_version"), versionId);
    BusinessController* c = &controller();
    const QString title = Strings::of(this).goods().secRecipes();
    // The page's answer is of no use here, so closed drops it and the task simply ends with the
    // page.
    return closed(
        openFullPage(this, title, [c](QWidget*) { return static_cast<QWidget*>(new MenuScreen(*c)); }));
}

QCoro::Task<void> ItemUsageScreen::replace() {
    if (!_usage)
        return doneTask();
    // The whole flow runs under one call name, from the list of items to the reload, and its
    // dialogs are awaited on the same ticket.
    return calls().runAwaited(QStringLiteral("replace"),
                              [this](TabroCallTicket& ticket) { return _replacing(ticket); });
}

// Each step needs the answer of the one before, and an empty answer ends the flow at once. Up to
// the confirmation on the preview page the calls made here fetch the items and the preview, so
// backing out needs no undoing.
QCoro::Task<void> ItemUsageScreen::_replacing(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto itemsCall = guard(this, [c] { return StockApi(*c).inventoryItems(); });
    const std::optional<QList<InventoryItem>> items = co_await ticket.step(itemsCall);
    if (!items || !_usage)
        co_return;
    const QString unit = _usage->baseUnit;
    // The call lists active items only.
    QList<InventoryItem> candidates;
    // The replacement carries no conversion of quantities, so the units must agree: 250 g of the
    // old item can become 250 g of another, but not 250 pieces. The item itself is left out, as
    // replacing it with itself means nothing.
    for (const InventoryItem& item : *items) {
        if (item.id != _itemId && item.baseUnit == unit)
            candidates.append(item);
    }
    auto pickCall = _pick(ticket, candidates);
    const std::optional<QString> chosen = co_await ticket.step(pickCall);
    if (!chosen)
        co_return;
    auto whenCall = _when(ticket);
    // Two levels of optional tell apart two kinds of empty: an empty outer value means the user
    // backed out, an empty inner one means from now on.
    const std::optional<std::optional<QDateTime>> when = co_await ticket.step(whenCall);
    if (!when)
        co_return;
    const QString itemId = _itemId;
    const QString replacementId = *chosen;
    const std::optional<QDateTime> from = *when;
    // Asked for the same moment that the page later sends with the confirmation, so the changes
    // shown belong to the replacement that is made.
    auto previewCall = guard(this, [c, itemId, replacementId, from] {
        return StockApi(*c).replacePreview(itemId, replacementId, from);
    });
    const std::optional<ItemReplacePreview> preview = co_await ticket.step(previewCall);
    if (!preview)
        co_return;
    const QString name = _itemName;
    const ItemReplacePreview shown = *preview;
    auto pageCall =
        openFullPage(this, Strings::of(this).stock().whatChanges(), [c, itemId, name, shown, from](QWidget*) {
            auto* page = new ReplacePreviewScreen(*c, itemId, name, shown, from);
            // Closing with the result is what marks success for the code that waits below.
            page->onDone = [page](const ItemReplaceResult& answer) {
                closeWindowOf(page, QVariant::fromValue(answer));
            };
            return static_cast<QWidget*>(page);
        });
    const std::optional<QVariant> result = co_await ticket.step(pageCall);
    // A page closed in another way brings no replacement result, so the flow stops without a
    // message and without a reload.
    if (!result || !result->canConvert<ItemReplaceResult>())
        co_return;
    const ItemReplaceResult answer = result->value<ItemReplaceResult>();
    showInfo(this, Strings::of(this).stock().replacedIn(
                       answer.newVersions,
                       answer.effectiveFrom ? _clock.format(*answer.effectiveFrom) : QString()));
    // Fetches the usage again so that the list shows the state after the replacement.
    auto reloadCall = load();
    co_await ticket.step(reloadCall);
}

// Gives the id of the chosen item, or nothing when the dialog ends without a choice. The dialog
// works on its own copy of the candidates and closes through the route.
QCoro::Task<std::optional<QString>> ItemUsageScreen::_pick(TabroCallTicket& ticket,
                                                           QList<InventoryItem> candidates) {
    const Strings& s = Strings::of(this);
    const QString title = s.stock().replaceWith(_itemName);
    TabroRoute* route = showTabroDialog(
        this,
        [candidates, title](TabroRoute* r) {
            const Strings& s = appStrings();
            auto* content = new QWidget;
            content->setFixedSize(480, 420);
            auto* column = new QVBoxLayout(content);
            column->addWidget(plainLabel(title, content, 0, true));
            auto* list = new QScrollArea(content);
            list->setObjectName(QStringLiteral("replacementPicker"));
            list->setWidgetResizable(true);
            // Builds the rows anew for each query. The query is compared as it comes with the
            // lowercased name, so it has to arrive in lower case: "flo" finds "Flour", "Flo" would
            // not. The candidates are held by value because this runs again long after the builder
            // has returned.
            const auto fill = [candidates, list, r](const QString& query) {
                const Strings& s = appStrings();
                auto* rows = new QWidget;
                auto* box = new QVBoxLayout(rows);
                int kept = 0;
                for (const InventoryItem& item : candidates) {
                    const QString& name = item.name;
                    if (!query.isEmpty() && !name.toLower().contains(query))
                        continue;
                    ++kept;
                    auto* row = new QPushButton(name + u'\n' + s.stock().itemType(item.type), rows);
                    row->setObjectName(QStringLiteral("replacement-") + item.id);
                    const QString id = item.id;
                    // The route is the context object, so the connection ends with it. The id is
                    // copied, since the loop variable is gone when the click comes.
                    QObject::connect(row, &QPushButton::clicked, r, [r, id] { r->pop(QVariant(id)); });
                    box->addWidget(row);
                }
                // Covers both an empty list of candidates and a query that fits none of them.
                if (kept == 0) {
                    auto* none = plainLabel(s.stock().noSameUnit(), rows);
                    none->setObjectName(QStringLiteral("noSameUnit"));
                    box->addWidget(none);
                }
                box->addStretch(1);
                // Taken out first, since setWidget would delete the old rows on the spot.
                if (QWidget* old = list->takeWidget()) {
                    old->hide();
                    old->deleteLater();
                }
                list->setWidget(rows);
            };
            auto* search = new SearchField(fill, content);
            column->addWidget(search);
            column->addWidget(list, 1);
            // The first filling is made by hand, with an empty query that keeps every candidate;
            // the search field calls the same function later.
            fill(QString());
            auto* cancel = new QPushButton(s.common().cancel(), content);
            cancel->setObjectName(QStringLiteral("replacementCancel"));
            QObject::connect(cancel, &QPushButton::clicked, r, [r] { r->dismiss(); });
            column->addWidget(cancel, 0, Qt::AlignRight);
            return content;
        },
        520);
    auto resultCall = TabroRoute::result(route);
    const std::optional<QVariant> picked = co_await ticket.step(resultCall);
    // A missing answer and an invalid one both count as no choice.
    if (!picked || !picked->isValid())
        co_return std::nullopt;
    co_return picked->toString();
}

// Has three outcomes: nothing when the user backs out of either dialog, an engaged but empty
// moment for now, or the moment of the chosen day. The second dialog opens just for another day.
QCoro::Task<std::optional<std::optional<QDateTime>>> ItemUsageScreen::_when(TabroCallTicket& ticket) {
    const Strings& s = Strings::of(this);
    const QString title = s.stock().fromWhen();
    TabroRoute* route = showTabroDialog(
        this,
        [title](TabroRoute* r) {
            const Strings& s = appStrings();
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->addWidget(plainLabel(title, content, 0, true));
            // Each entry holds the button's object name, its label and the value it closes the
            // dialog with. The values are compared in code below, so they must not be translated.
            for (const auto& [key, label, value] :
                 {std::tuple{QStringLiteral("replaceNow"), s.stock().now(), QStringLiteral("now")},
                  std::tuple{QStringLiteral("replaceDay"), s.stock().fromOtherDay(),
                             QStringLiteral("day")}}) {
                auto* option = new QPushButton(label, content);
                option->setObjectName(key);
                QObject::connect(option, &QPushButton::clicked, r, [r, value] { r->pop(QVariant(value)); });
                column->addWidget(option);
            }
            return content;
        },
        420);
    auto choiceCall = TabroRoute::result(route);
    const std::optional<QVariant> choice = co_await ticket.step(choiceCall);
    if (!choice || !choice->isValid())
        co_return std::nullopt;
    // The typed empty optional matters: it fills the outer value and leaves the inner one empty. A
    // plain nullopt would be taken for a cancelled dialog.
    if (choice->toString() == u"now")
        co_return std::optional<QDateTime>{};

    // Today is read from the branch clock, so the range follows the branch's calendar day even if
    // the device is in another time zone. It starts tomorrow, as a change for today is made with
    // the now option, and ends one year from today.
    const QDate today = _clock.now().date();
    const QDate first = today.addDays(1);
    const QDate last = today.addYears(1);
    TabroRoute* dayRoute = showTabroDialog(
        this,
        [first, last](TabroRoute* r) {
            const Strings& s = appStrings();
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            auto* calendar = new QCalendarWidget(content);
            calendar->setObjectName(QStringLiteral("replaceDate"));
            calendar->setDateRange(first, last);
            calendar->setSelectedDate(first);
            column->addWidget(calendar);
            auto* row = new QHBoxLayout;
            auto* cancel = new QPushButton(s.common().cancel(), content);
            cancel->setObjectName(QStringLiteral("replaceDateCancel"));
            QObject::connect(cancel, &QPushButton::clicked, r, [r] { r->dismiss(); });
            auto* ok = new QPushButton(QStringLiteral("OK"), content);
            ok->setObjectName(QStringLiteral("replaceDateOk"));
            // The date is read at the click, so it is the day selected then and not the one set at
            // the start.
            QObject::connect(ok, &QPushButton::clicked, r,
                             [r, calendar] { r->pop(QVariant(calendar->selectedDate())); });
            row->addStretch(1);
            row->addWidget(cancel);
            row->addWidget(ok);
            column->addLayout(row);
            return content;
        },
        420);
    auto dayCall = TabroRoute::result(dayRoute);
    const std::optional<QVariant> day = co_await ticket.step(dayCall);
    if (!day || !day->isValid())
        co_return std::nullopt;
    const QDate date = day->toDate();
    // Goes through the branch clock again, so the day means that day at the branch and not on the
    // device.
    co_return std::optional<QDateTime>(_clock.at(date.year(), date.month(), date.day()));
}

// ---- Replacement preview --------------------------------------------------------------------

ReplacePreviewScreen::ReplacePreviewScreen(BusinessController& controller, QString itemId, QString itemName,
                                           ItemReplacePreview preview, std::optional<QDateTime> effectiveFrom,
                                           QWidget* parent)
    : AppScreen(controller, parent), _itemId(std::move(itemId)), _itemName(std::move(itemName)),
      _preview(std::move(preview)), _effectiveFrom(std::move(effectiveFrom)), _clock(chosenBranchClock()) {
    setObjectName(QStringLiteral("replacePreviewScreen"));
    BoundTexts& texts = boundTexts(this);
    auto* root = new QVBoxLayout(this);
    root->addWidget(texts.text(plainLabel(QString(), this, 18, true), &StockTexts::whatChanges));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("replacePreview"));
    body->setMaximumWidth(880);
    auto* column = new QVBoxLayout(body);
    auto* summary = plainLabel(QString(), body, 17, true);
    texts.text(summary, [item = _itemName, replacement = _preview.replacementName](const Strings& s) {
        return s.stock().willReplace(item, replacement);
    });
    auto* moment = plainLabel(QString(), body);
    moment->setObjectName(QStringLiteral("replaceMoment"));
    // Without a moment the text says the change starts at confirmation, which is what an empty
    // moment stands for in the whole flow.
    texts.text(moment, [this](const Strings& s) -> QString {
        const StockTexts& t = s.stock();
        return (_effectiveFrom ? t.fromMoment(_clock.format(*_effectiveFrom)) : t.fromConfirmation()) +
               QStringLiteral(". ") + t.qtyStays();
    });
    column->addWidget(summary);
    column->addWidget(moment);
    // The preview is split in two: changes that can be made are listed and counted on the button,
    // blocked ones are listed apart with their cause. A preview may hold both, and then the
    // replacement goes ahead for the first kind alone.
    const QList<ItemReplaceChange> blocked = _preview.blockedChanges();
    const QList<ItemReplaceChange> doable = _preview.doable();
    const int doableCount = int(doable.size());
    auto* newCount = plainLabel(QString(), body, 14, true);
    newCount->setObjectName(QStringLiteral("newVersions"));
    texts.text(newCount, [doableCount](const Strings& s) { return s.stock().newVersions(doableCount); });
    column->addWidget(newCount);
    // The page still opens when nothing can be replaced, so the user can read why below; apply
    // then leaves the button without an action.
    if (doable.isEmpty()) {
        auto* none = texts.text(plainLabel(QString(), body), &StockTexts::cannotReplace);
        none->setObjectName(QStringLiteral("cannotReplace"));
        column->addWidget(none);
    } else {
        QWidget* card = panel(body, QStringLiteral("doableChanges"));
        auto* rows = new QVBoxLayout(card);
        for (const ItemReplaceChange& change : doable) {
            auto* row = new QWidget(card);
            row->setObjectName(QStringLiteral("change-") + change.versionId);
            auto* lines = new QVBoxLayout(row);
            lines->addWidget(plainLabel(change.name, row, 0, true));
            // The version number and scope are those the new version is made from. The name of the
            // scope is added when there is one, so a scope without a name shows its kind alone.
            lines->addWidget(texts.text(plainLabel(QString(), row), [change](const Strings& s) {
                QString scope = s.stock().scope(change.scopeType);
                if (change.scopeName && !change.scopeName->isEmpty())
                    scope += u' ' + *change.scopeName;
                return s.stock().newFromVersion(change.versionNo, scope);
            }));
            rows->addWidget(row);
        }
        column->addWidget(card);
    }
    if (!blocked.isEmpty()) {
        column->addWidget(
            texts.text(plainLabel(QString(), body, 14, true),
                       [n = int(blocked.size())](const Strings& s) { return s.stock().wontReplace(n); }));
        QWidget* card = panel(body, QStringLiteral("blockedChanges"));
        auto* rows = new QVBoxLayout(card);
        for (const ItemReplaceChange& change : blocked) {
            // The cause is shown as it came with the preview and does not pass through the
            // translated texts.
            auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                            .title = change.name,
                                            .text = change.blocked.value_or(QString()),
                                            .key = QStringLiteral("blocked-") + change.versionId},
                                           card);
            rows->addWidget(notice);
        }
        column->addWidget(card);
    }
    auto* reasonLabel = plainLabel(QString(), body);
    // Whether a reason is required is the network's setting, read as the words are made.
    texts.text(reasonLabel, [this](const Strings& s) {
        const QString reason = s.stock().replaceReason();
        return this->controller().stockReasonRequired() ? reason : s.optionalLabel(reason);
    });
    _reason = new QLineEdit(body);
    _reason->setObjectName(QStringLiteral("replaceReason"));
    _reason->setMaxLength(500);
    texts.placeholder(_reason, &StockTexts::replaceReasonHint);
    // Checked on each edit, so the button gains or loses its action as the reason becomes long
    // enough or too short.
    connect(_reason, &QLineEdit::textChanged, this, [this] { apply(); });
    column->addWidget(reasonLabel);
    column->addWidget(_reason);
    // Made without an action; apply decides whether it gets one.
    _confirm = new TabroButton({.glyph = TabroIcon::named(u"refresh"), .key = QStringLiteral("confirmReplace")}, body);
    texts.text(_confirm, [doableCount](const Strings& s) { return s.stock().replaceIn(doableCount); });
    column->addWidget(_confirm, 0, Qt::AlignRight);
    column->addStretch(1);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);
    // Comes last because it reads the reason field and sets the button, and both must exist by
    // then.
    apply();
}

// Counts characters after trimming. "abc" passes, "ab" fails even where the reason is optional,
// and a field of spaces counts as empty, which passes when no reason is required.
bool ReplacePreviewScreen::_reasonOk() const {
    const qsizetype length = _reason->text().trimmed().size();
    if (length >= 3)
        return true;
    return length == 0 && !controller().stockReasonRequired();
}

// Readiness is shown through the action itself: an empty function takes the press away. It has to
// be called after each change of _busy, since the button does not watch the flag.
void ReplacePreviewScreen::apply() {
    const bool ready = !_preview.doable().isEmpty() && _reasonOk() && !_busy;
    _confirm->setAction(ready ? std::function<void()>([this] { spawn(confirm(), QStringLiteral("replace")); })
                              : std::function<void()>());
}

QCoro::Task<void> ReplacePreviewScreen::confirm() {
    const QList<ItemReplaceChange> doable = _preview.doable();
    // Checked again although the button follows the same conditions, because the press is spawned
    // and the state may differ when it gets here.
    if (_busy || doable.isEmpty() || !_reasonOk())
        return doneTask();
    // Set before the call starts, so a second press finds it and returns; apply then takes the
    // action off the button.
    _busy = true;
    apply();
    return calls().runAwaited(QStringLiteral("confirm"), [this, doable](TabroCallTicket& ticket) {
        return _confirming(ticket, doable);
    });
}

// Sends the ids of the changes the page listed as doable, so the request covers what the user saw
// and leaves the blocked ones out. The reason is read here, trimmed, and may be empty when none is
// required.
QCoro::Task<void> ReplacePreviewScreen::_confirming(TabroCallTicket& ticket,
                                                    QList<ItemReplaceChange> doable) {
    BusinessController* c = &controller();
    QStringList ids;
    for (const ItemReplaceChange& change : doable)
        ids << change.versionId;
    const ItemReplacement replacement{.itemId = _itemId,
                                      .replacementId = _preview.replacementItemId,
                                      .effectiveFrom = _effectiveFrom,
                                      .reason = _reason->text().trimmed(),
                                      .versionIds = ids};
    auto replaceCall = guard(this, [c, replacement] { return StockApi(*c).replaceItem(replacement); });
    const std::optional<ItemReplaceResult> answer = co_await ticket.step(replaceCall);
    // Released before the answer is looked at, so after a failed call the button works again and
    // the typed reason is still there for another try.
    _busy = false;
    apply();
    // Runs last because the owner closes the page in it. A failed call gives no answer, so the
    // page stays open.
    if (answer && onDone)
        onDone(*answer);
}

#include "moc_item_usage_screen.cpp"
