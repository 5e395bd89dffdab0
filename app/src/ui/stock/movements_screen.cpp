/*
 * Shows the stock movements of one item in one warehouse, either as a short block embedded in
 * another page or as a full page with a period filter and further pages. The constructor draws a
 * loading note and starts the load; the load draws the first page of movements, then asks for the
 * lots and draws again. The period, the movements, the cursor, the paging flag and the lots are
 * the shared state, and a change to them shows only after _rebuild, which throws the body away and
 * makes a new one. A new period empties the list and loads from the start, and each load drops a
 * further page still on its way.
 */
#include "ui/stock/movements_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/stock/stock_texts.h"
#include "state/common/business_controller.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/stock_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/stock/item_usage_screen.h"
#include "ui/stock/stock_common.h"
#include "ui/stock/stock_reports.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/date_range_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The balance row, the item filling in what it lacks.
StockBalance rowOf(const InventoryItem& item, const std::optional<StockBalance>& balance) {
    // Only an empty id, name or unit is taken from the item; what the balance already says wins.
    // With no balance all three come from the item, and the quantities and the value stay as a
    // fresh row has them.
    StockBalance row = balance.value_or(StockBalance{});
    if (row.itemId.isEmpty())
        row.itemId = item.id;
    if (row.itemName.isEmpty())
        row.itemName = item.name;
    if (row.baseUnit.isEmpty())
        row.baseUnit = item.baseUnit;
    return row;
}

QLabel* styled(QWidget* parent, const QString& text, double px, int weight, const QColor& color, bool wrap = true) {
    QLabel* l = tabroMakeLabel(parent, text, wrap);
    tabroStyleLabel(l, px, weight, color);
    return l;
}

QString dayText(const QDate& day) {
    return day.toString(u"dd.MM.yyyy"_s);
}

const QString kLoad = u"load"_s;
// A load drops the page asked before it.
const QString kMore = u"more"_s;
} // namespace

// The title bar goes into the root layout and not into the body, so _rebuild never touches it. The
// drawing comes before the load, and as there are no movements yet it gives the loading note.
MovementsScreen::MovementsScreen(BusinessController& controller, Warehouse warehouse, StockBalance itemRow,
                                 bool embedded, QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)), _item(std::move(itemRow)),
      _embedded(embedded), _clock(reportClock(controller)) {
    setObjectName(u"movementsScreen"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    if (!_embedded) {
        auto* bar = new TitledBar(_item.itemName);
        bar->setObjectName(u"movementsBar"_s);
        _root->addWidget(bar);
    }
    _rebuild();
    spawn(_load(), u"movements"_s);
}

// For a caller that holds the item's record and perhaps no balance: rowOf makes the row, and the
// other constructor does the rest, the load included.
MovementsScreen::MovementsScreen(BusinessController& controller, Warehouse warehouse, const InventoryItem& item,
                                 std::optional<StockBalance> balance, bool embedded, QWidget* parent)
    : MovementsScreen(controller, std::move(warehouse), rowOf(item, balance), embedded, parent) {}

QString MovementsScreen::_unit() const {
    return _item.baseUnit;
}

// Asks for one page of at most 50 movements; no cursor means the first page. Ids, period and
// cursor are copied into the call now, so a period picked while it is on its way does not alter
// it.
QCoro::Task<std::optional<StockMovementPage>> MovementsScreen::_page(std::optional<QString> cursor) {
    BusinessController* c = &controller();
    const QString warehouseId = _warehouse.id;
    const QString itemId = _item.itemId;
    MovementsPage page{.cursor = cursor};
    // The picked days become moments by the report clock. Without a period both ends stay unset
    // and the request has no limits in time.
    if (_period) {
        const StockPeriod p{.preset = u"custom"_s, .from = _period->first, .to = _period->second};
        page.from = p.start(_clock);
        page.to = p.end(_clock);
    }
    return guard(this, [c, warehouseId, itemId, page] { return StockApi(*c).itemMovements(warehouseId, itemId, 50, page); });
}

QCoro::Task<void> MovementsScreen::_load() {
    // These resets run at once, before anything is awaited. Without a cursor _more does nothing
    // until the new first page is in. The flag is cleared here because a page call that is dropped
    // does not get to clear it itself, and the button would stay on its loading words.
    _cursor.reset();
    _moreLoading = false;
    calls().drop(kMore);
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = _page(std::nullopt);
        const std::optional<StockMovementPage> answer = co_await ticket.step(pageCall);
        // Without an answer nothing changes and the lots are not asked for.
        if (!answer)
            co_return;
        _movements = answer->items;
        _cursor = answer->nextCursor;
        // Drawn before the lots are asked for, so that the movements do not wait for them.
        _rebuild();
        BusinessController* c = &controller();
        const QString warehouseId = _warehouse.id;
        const QString itemId = _item.itemId;
        // This call is not wrapped in guard, unlike the one for the page, so its failure arrives
        // here as an exception and ends quietly.
        try {
            auto lotsCall = StockApi(*c).itemLots(warehouseId, itemId);
            const QList<StockLot> lots = co_await ticket.step(lotsCall);
            _lots = lots;
            _rebuild();
        } catch (const TabroFlowEnded&) {
            // Passed on, since it tells that this run has ended, not that the lots failed; the
            // catch below would swallow it and let the run go on.
            throw;
        } catch (...) {
            // The lots are extras: their failure keeps the ones shown.
        }
    });
}

QCoro::Task<void> MovementsScreen::_more() {
    // There is nothing to ask for after the last page, while the first page is still loading, or
    // while a further page is on its way. The caller still gets a finished task that it can spawn.
    if (!_cursor || !_movements || _moreLoading)
        return doneTask();
    // Set and drawn before the call, so the button loses its action and shows the loading words at
    // once.
    _moreLoading = true;
    _rebuild();
    return calls().runAwaited(kMore, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = _page(_cursor);
        const std::optional<StockMovementPage> answer = co_await ticket.step(pageCall);
        // Cleared with or without an answer. After a failure the cursor is unchanged, so the
        // button comes back and asks for the same page again.
        _moreLoading = false;
        // The page is added to the end: 50 rows shown and 50 more give 100. The list is there, as
        // setPeriod, which empties it, starts a load in the same go, and that load drops this run.
        if (answer) {
            *_movements << answer->items;
            _cursor = answer->nextCursor;
        }
        _rebuild();
    });
}

void MovementsScreen::setPeriod(std::optional<QPair<QDate, QDate>> period) {
    _period = period;
    // Emptied first so that the page shows the loading note and not the rows of the old period
    // under the new one.
    _movements.reset();
    _rebuild();
    spawn(_load(), u"movements"_s);
}

QCoro::Task<void> MovementsScreen::_pickPeriod() {
    return calls().runAwaited(u"period"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QDate first(2020, 1, 1);
        // The last day that can be picked is today by the report clock, which may differ from the
        // day on this computer.
        const QDate last = StockPeriod::today(_clock);
        // The picker opens on the current period, fitted between the first and last day; with no
        // period it has no starting choice.
        TabroDateRangeParams picker{
            .title = Strings::of(this).stock().allTime(),
            .first = first,
            .last = last,
            .initial = _period ? clampedRange(_period->first, _period->second, first, last) : std::nullopt};
        auto pickCall = showTabroDateRangePicker(this, picker, periodPickerFramed(this));
        const std::optional<QPair<QDate, QDate>> picked = co_await ticket.step(pickCall);
        // A picker closed without a choice leaves the period as it is. The load that setPeriod
        // starts is spawned on its own and not awaited here.
        if (picked)
            setPeriod(picked);
    });
}

void MovementsScreen::_allTime() {
    setPeriod(std::nullopt);
}

// Names the document behind a movement, with its number where it has one, then the supplier and
// the write-off reason after a colon. Document D with supplier S and reason R gives "D: S, r", the
// reason in small letters; with neither of them it is just "D".
QString MovementsScreen::_source(const StockTexts& texts, const StockMovement& m) {
    const QString& code = m.documentType;
    const std::optional<QString>& no = m.documentExternalNo;
    const QString document = no && !no->isEmpty() ? texts.documentNo(code, *no) : texts.documentType(code);
    QStringList extras;
    const QString supplier = m.documentSupplierName.value_or(QString());
    if (!supplier.isEmpty())
        extras << supplier;
    if (m.documentReasonCode)
        extras << texts.writeOffReason(*m.documentReasonCode).value_or(QString()).toLower();
    // A reason code without words of its own has left an empty string, which would otherwise give
    // a stray colon or comma.
    extras.removeAll(QString());
    return extras.isEmpty() ? document : document + u": "_s + extras.join(u", "_s);
}

QString MovementsScreen::titleOf(const StockMovement& m) const {
    const StockTexts& texts = Strings::of(this).stock();
    const QString word = movementWord(Strings::of(this), m.type, m.recostOf.has_value());
    // A movement of no quantity is titled by its word alone, with no zero after it.
    if (!_nonZero(m.quantity))
        return word;
    return word + u' ' + qtyText(texts, m.quantity, _unit(), true);
}

// Gives one to four lines in a fixed order: time and source, money, balance after, and on the full
// page the notes on posting. A line with nothing to say is left out, not kept blank.
QStringList MovementsScreen::subtitleOf(const StockMovement& m) const {
    const StockTexts& texts = Strings::of(this).stock();
    const auto at = [this](const std::optional<QDateTime>& moment) {
        return moment ? _clock.format(*moment) : QString();
    };
    QStringList lines{at(m.occurredAt) + u" · "_s + _source(texts, m)};
    QStringList money;
    const bool moved = _nonZero(m.quantity);
    // A cost per unit is shown only where goods moved; a movement of no quantity can still have an
    // amount below.
    if (moved && m.unitCost)
        money << texts.atCost(unitCostText(texts, m.unitCost, _unit()));
    if (const std::optional<QString>& amount = m.amount) {
        QString sum = stockTenge(*amount);
        // The sum is shown without its sign: the first minus is cut from the finished text, so
        // "-500" becomes "500". A sum with no minus is left alone.
        const qsizetype minus = sum.indexOf(u'-');
        if (minus >= 0)
            sum.remove(minus, 1);
        money << texts.worth(sum);
    }
    if (!money.isEmpty())
        lines << money.join(u" · "_s);
    if (const std::optional<QString>& after = m.balanceAfter)
        lines << texts.balanceAfter(qtyText(texts, after, _unit()));
    if (!_embedded) {
        QStringList late;
        // The seconds are divided as whole numbers, so the note starts at a full hour: 3599 s give
        // 59 and no note, 3600 s give 60 and the note. The sign is dropped, so a posting an hour
        // or more before the movement's own time counts too.
        if (m.occurredAt && m.postedAt && std::abs(m.occurredAt->secsTo(*m.postedAt) / 60) > 59)
            late << texts.postedLater(at(m.postedAt));
        if (m.actorName && !m.actorName->isEmpty())
            late << texts.postedByName(*m.actorName);
        if (m.offline)
            late << texts.offline();
        if (m.tempNegative)
            late << texts.wentNegative();
        if (!late.isEmpty())
            lines << late.join(u" · "_s);
    }
    return lines;
}

QWidget* MovementsScreen::_lotsBlock() {
    // No block at all when there are no lots, which is also so until they have arrived; the
    // callers add it only when they get one.
    if (_lots.isEmpty())
        return nullptr;
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& th = theme();
    const QString unit = _unit();
    auto* block = new QWidget;
    block->setObjectName(u"movementLots"_s);
    auto* v = new QVBoxLayout(block);
    v->setContentsMargins(0, 8, 0, 8);
    v->setSpacing(6);
    v->addWidget(texts.text(styled(block, QString(), 14, 600, th.neutrals.text), &StockTexts::lotsTitle));
    for (const StockLot& lot : _lots) {
        auto* line = new QWidget(block);
        line->setObjectName(u"lot-"_s + lot.id);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 2, 0, 2);
        auto* left = new QVBoxLayout;
        left->setSpacing(0);
        auto* top = new QHBoxLayout;
        // The moment in the branch's zone, or the day, does not change with the language.
        const std::optional<QString> until = lot.expiresAt    ? std::optional(_clock.format(*lot.expiresAt))
                                             : lot.expiryDate ? std::optional(dateText(*lot.expiryDate))
                                                              : std::nullopt;
        // An exact moment of expiry wins over a bare day, and a lot with neither gets the words
        // for no expiry. The text is held by value, as the binding is used again after this loop.
        auto* expiryLabel = texts.text(styled(line, QString(), 14, 400, th.neutrals.text, false),
                                       [until](const Strings& s) -> QString {
                                           return until ? s.stock().goodUntil(*until) : s.stock().noExpiry();
                                       });
        expiryLabel->setObjectName(u"lotExpiry"_s);
        top->addWidget(expiryLabel);
        const QString& state = lot.state;
        // Only these two states get a chip; a lot in another state shows its expiry alone.
        if (state == u"EXPIRED" || state == u"EXPIRING") {
            auto* chip = new TabroChip(QString(), state == u"EXPIRED" ? TabroStatus::problem : TabroStatus::attention,
                                       line);
            texts.text(chip, state == u"EXPIRED" ? &StockTexts::expired : &StockTexts::expiring);
            chip->setObjectName(u"lotState"_s);
            top->addWidget(chip);
        }
        top->addStretch(1);
        left->addLayout(top);
        if (const std::optional<QString>& no = lot.lotNo) {
            // The number is copied into the binding, because the lot it comes from goes when the
            // next load replaces the list.
            auto* noLabel = texts.text(styled(line, QString(), 12, 400, th.neutrals.muted, false),
                                       [no = *no](const Strings& s) { return s.stock().lot(no); });
            noLabel->setObjectName(u"lotNo"_s);
            left->addWidget(noLabel);
        }
        h->addLayout(left, 1);
        // Only the main form of the quantity is shown here; the tiles of the summary show the
        // second form as well.
        auto* qty = texts.text(styled(line, QString(), 14, 600, th.neutrals.text, false),
                               [onHand = lot.onHand, unit](const Strings& s) { return qtyParts(s.stock(), onHand, unit).main; });
        qty->setObjectName(u"lotQty"_s);
        h->addWidget(qty);
        v->addWidget(line);
    }
    return block;
}

QWidget* MovementsScreen::_reports() {
    BoundTexts& texts = boundTexts(this);
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 4, 0, 4);
    h->setSpacing(8);
    BusinessController* c = &controller();
    // Copies for the buttons' actions, which run long after this method has returned.
    const Warehouse scope = _warehouse;
    const StockBalance item = _item;
    auto* card = new TabroButton({.action =
                                      [this, c, scope, item] {
                                          spawn(openItemCard(this, *c, scope, item), u"item card"_s);
                                      },
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"openItemCard"_s},
                                 row);
    card->setObjectName(u"openItemCard"_s);
    texts.text(card, &StockTexts::itemReport);
    h->addWidget(card);
    // Without the right to see usage the button is not made at all, rather than shown switched
    // off.
    if (StockApi(controller()).canSeeUsage()) {
        auto* usage = new TabroButton({.action =
                                           [this, c, id = _item.itemId, name = _item.itemName] {
                                               // The page's maker takes only the controller, the id
                                               // and the name, and not this screen, so the page
                                               // does not lean on a body that may be rebuilt
                                               // meanwhile.
                                               pushReportPage(this, Strings::of(this).stock().whereUsed(),
                                                              [c, id, name](QWidget*) -> QWidget* {
                                                                  return new ItemUsageScreen(*c, id, name);
                                                              });
                                           },
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"openUsage"_s},
                                      row);
        usage->setObjectName(u"openUsage"_s);
        texts.text(usage, &StockTexts::whereUsed);
        h->addWidget(usage);
    }
    h->addStretch(1);
    return row;
}

// The head of the embedded form: the item's name, its quantities and the way to the full list. The
// quantities are those of the row the screen was opened with; _load brings movements and lots but
// does not renew that row.
QWidget* MovementsScreen::_summary() {
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& th = theme();
    const QString unit = _unit();
    auto* box = new QWidget;
    box->setObjectName(u"movementsSummary"_s);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->addWidget(texts.text(styled(box, QString(), 13, 500, th.neutrals.muted), &StockTexts::movementsNewestFirst), 1);
    BusinessController* c = &controller();
    const Warehouse warehouse = _warehouse;
    const StockBalance item = _item;
    auto* all = new TabroButton({.action =
                                     [this, c, warehouse, item, name = _item.itemName] {
                                         pushReportPage(this, name,
                                                        [c, warehouse, item](QWidget* window) -> QWidget* {
                                                            // The full page is this same class with embedding
                                                            // off. It shares nothing with this block and loads
                                                            // its own movements and lots.
                                                            return new MovementsScreen(*c, warehouse, item, false,
                                                                                       window);
                                                        });
                                     },
                                 .kind = TabroButtonKind::row,
                                 .compact = true,
                                 .key = u"openMovements"_s},
                                box);
    all->setObjectName(u"openMovements"_s);
    texts.text(all, &StockTexts::allMovements);
    head->addWidget(all);
    v->addLayout(head);
    v->addWidget(styled(box, _item.itemName, 20, 700, th.neutrals.text));
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(10);
    // A tile's quantity, with its kilogram or litre form under it where it has one.
    auto tile = [&](QString (StockTexts::*caption)() const, const std::optional<QString>& qty, const QString& key,
                    const std::optional<QString>& money = std::nullopt) {
        auto* t = new QWidget(box);
        t->setObjectName(key);
        auto* tv = new QVBoxLayout(t);
        tv->setContentsMargins(0, 0, 0, 0);
        tv->setSpacing(0);
        tv->addWidget(texts.text(styled(t, QString(), 12, 400, th.neutrals.muted, false), caption));
        QLabel* value = styled(t, QString(), 16, 700, th.neutrals.text, false);
        tv->addWidget(value);
        // Money comes as ready text and is set once. A quantity is bound instead, since its words
        // depend on the language.
        if (money) {
            value->setText(*money);
        } else {
            QLabel* second = styled(t, QString(), 12, 400, th.neutrals.muted, false);
            tv->addWidget(second);
            // One binding writes both labels, as both forms come from the same split of the
            // quantity. The second label is hidden when there is no second form, so it leaves no
            // blank line.
            texts.bind(value, [value, second, qty, unit](const Strings& s) {
                const QtyParts parts = qtyParts(s.stock(), qty, unit);
                value->setText(parts.main);
                second->setText(parts.second.value_or(QString()));
                second->setVisible(parts.second.has_value());
            });
        }
        tv->addStretch(1);
        tiles->addWidget(t, 1, Qt::AlignTop);
    };
    tile(&StockTexts::balanceWord, _item.onHand, u"tileOnHand"_s);
    tile(&StockTexts::freeQty, _item.available, u"tileAvailable"_s);
    // An item without a value gets no third tile. The quantity is passed as none here, because the
    // tile shows the money and does not look at it.
    if (const std::optional<QString>& value = _item.value)
        tile(&StockTexts::value, std::nullopt, u"tileValue"_s, moneyWhole(value));
    v->addLayout(tiles);
    return box;
}

// Makes the rows for the first movements, up to the given count. The list starts empty and is
// filled only in the binding, which reads the movements afresh each time it runs.
QWidget* MovementsScreen::_rows(int most, bool full) {
    Q_UNUSED(full);
    auto* list = new StockRowList(std::vector<StockListRow>());
    list->setObjectName(u"movementRows"_s);
    // The rows are worded from the movements: made again, into the same list, in a new language.
    boundTexts(this).bind(list, [this, list, most](const Strings&) {
        // A list of an earlier load can still be waiting to go.
        if (!_movements)
            return;
        std::vector<StockListRow> rows;
        // The smaller of the two counts: with a limit of 3, two movements give 2 rows and fifty
        // give 3.
        const int n = std::min<int>(most, int(_movements->size()));
        rows.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            const StockMovement& m = _movements->at(i);
            // Copied for the tap, since the movement itself lies in a list that a further page can
            // move in memory and a load replaces.
            const QString documentId = m.documentId;
            // Each row but the last has a divider under it.
            rows.push_back({.key = u"movement-"_s + m.id,
                            .title = titleOf(m),
                            .subtitle = subtitleOf(m),
                            .onTap = [this, documentId] { openStockDocument(this, controller(), documentId); },
                            .divider = i + 1 < n});
        }
        list->setRows(std::move(rows));
    });
    return list;
}

// Replaces the body to match the present state, and must be called after each change to it. The
// movements decide the form: unset gives the loading note, otherwise the embedded block or the
// full page is made.
void MovementsScreen::_rebuild() {
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& th = theme();
    const QString unit = _unit();
    int keepScroll = 0;
    if (_body) {
        // Only a body with a list has an offset to keep. After the loading note it stays 0, so a
        // new period starts at the top.
        if (auto* old = qobject_cast<StockReportScroll*>(_body))
            keepScroll = old->verticalScrollBar()->value();
        _root->removeWidget(_body);
        // Hidden now and deleted later: the click on the button for more rows leads straight here,
        // and that button lies in this body, so deleting at once would destroy it in the middle of
        // its own click.
        _body->hide();
        _body->deleteLater();
        _body = nullptr;
    }
    if (!_movements) {
        _body = loadingNote(QString());
        _body->setObjectName(u"movementsLoading"_s);
        texts.text(_body->findChild<QLabel*>(), &StockTexts::loadingMovements);
        // The full page lets the note take the free height; the embedded one keeps it to its own
        // size.
        _root->addWidget(_body, _embedded ? 0 : 1);
        return;
    }
    auto* scroll = new StockReportScroll(_embedded ? 100000 : 880, 12, this);
    scroll->setObjectName(u"movements"_s);
    QVBoxLayout* column = scroll->column();
    column->setSpacing(8);
    // The embedded form has no period, no further pages and no closing line, only the summary, the
    // reports, the lots and at most three movements.
    if (_embedded) {
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(_summary());
        column->addWidget(_reports());
        if (QWidget* lots = _lotsBlock())
            column->addWidget(lots);
        if (_movements->isEmpty())
            column->addWidget(
                texts.text(styled(scroll->widget(), QString(), 14, 400, th.neutrals.muted), &StockTexts::noMovements));
        else
            column->addWidget(_rows(3, false));
        column->addStretch(1);
    } else {
        // Adds a line of label and value whose words are made anew for each language. The function
        // is copied into the binding, which goes on living after this call has ended.
        const auto info = [&](std::function<std::pair<QString, QString>(const StockTexts&)> words) {
            auto* line = new InfoLine(QString(), QString());
            texts.bind(line, [line, words](const Strings& s) {
                const auto [label, value] = words(s.stock());
                line->setTexts(label, value);
            });
            column->addWidget(line);
        };
        info([name = _warehouse.name](const StockTexts& t) { return std::pair(t.warehouse(), name); });
        // The quantity is worded inside the function because its unit may read differently in
        // another language; the money below is formatted once and only its label changes.
        info([onHand = _item.onHand, unit](const StockTexts& t) {
            return std::pair(t.balanceWord(), qtyText(t, onHand, unit));
        });
        if (const std::optional<QString>& cost = _item.avgUnitCost)
            info([cost, unit](const StockTexts& t) { return std::pair(t.cost(), unitCostText(t, cost, unit)); });
        if (const std::optional<QString>& value = _item.value)
            info([money = moneyWhole(value)](const StockTexts& t) { return std::pair(t.balanceValue(), money); });
        column->addWidget(_reports());
        if (QWidget* lots = _lotsBlock())
            column->addWidget(lots);
        column->addWidget(
            texts.text(styled(scroll->widget(), QString(), 13, 400, th.neutrals.muted), &StockTexts::movementsRule));
        auto* periodRow = new QHBoxLayout;
        periodRow->setSpacing(8);
        auto* period = new TabroButton(
            {.action = [this] { spawn(_pickPeriod(), u"movements period"_s); },
             .kind = TabroButtonKind::secondary,
             .compact = true,
             .key = u"movementPeriod"_s});
        period->setObjectName(u"movementPeriod"_s);
        // A picked period is shown as two days in figures, which need no rewording, so this label
        // is set once and not bound.
        if (_period)
            period->setLabel(dayText(_period->first) + u" · "_s + dayText(_period->second));
        else
            texts.text(period, &StockTexts::allTime);
        periodRow->addWidget(period);
        // The way back to all movements is offered only while a period narrows the list.
        if (_period) {
            auto* all = new TabroButton({.action = [this] { _allTime(); },
                                         .kind = TabroButtonKind::row,
                                         .compact = true,
                                         .key = u"movementAllTime"_s});
            all->setObjectName(u"movementAllTime"_s);
            texts.text(all, &StockTexts::allTime);
            periodRow->addWidget(all);
        }
        periodRow->addStretch(1);
        column->addLayout(periodRow);
        if (_movements->isEmpty()) {
            // An empty period does not mean an item without movements, so the two cases have
            // different words.
            auto* empty = texts.text(styled(scroll->widget(), QString(), 14, 400, th.neutrals.muted),
                                     _period ? &StockTexts::noMovementsInPeriod : &StockTexts::noMovements);
            empty->setObjectName(u"movementsEmpty"_s);
            column->addWidget(empty);
        } else {
            column->addWidget(new TabroPanel({.child = _rows(int(_movements->size()), true),
                                              .padding = QMargins(0, 4, 0, 4)}));
        }
        // A cursor means the server has more, so the button is shown. Without one the closing line
        // tells that the list is complete, and an empty list gets neither, having its own words
        // above.
        if (_cursor) {
            // While a page is on its way the button has an empty action, so a second click asks
            // for nothing; _more checks the same flag as well.
            auto* more = new TabroButton({.action = _moreLoading ? std::function<void()>()
                                                                 : std::function<void()>([this] {
                                                                       spawn(_more(), u"movements page"_s);
                                                                   }),
                                          .kind = TabroButtonKind::secondary,
                                          .fullWidth = true,
                                          .key = u"moreMovements"_s});
            more->setObjectName(u"moreMovements"_s);
            texts.text(more, _moreLoading ? &StockTexts::loading : &StockTexts::showMore);
            column->addWidget(more);
        } else if (!_movements->isEmpty()) {
            auto* end = texts.text(styled(scroll->widget(), QString(), 13, 400, th.neutrals.muted),
                                   _period ? &StockTexts::allPeriodMovements : &StockTexts::allItemMovements);
            end->setObjectName(u"movementsEnd"_s);
            column->addWidget(end);
        }
        column->addStretch(1);
    }
    // Remembered so that the next rebuild can find this body and take it away.
    _body = scroll;
    _root->addWidget(scroll, 1);
    // Hands the new list the offset read from the old one, so that adding a page or the lots is
    // not meant to send the reader back to the top.
    if (!_embedded)
        scroll->verticalScrollBar()->setValue(keepScroll);
}

#include "moc_movements_screen.cpp"
