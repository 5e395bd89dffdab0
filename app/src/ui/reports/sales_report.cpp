/*
 * Shows the sales of the period and place chosen in the controller, either as a tree of branches,
 * days and orders or through a breakdown widget. _load() fills _s, form() picks a layout from _s,
 * and redraw() builds it; a tap changes _s and redraws. Days and orders are fetched when first
 * opened and kept until the next load. Every load raises _s.generation, and a drill-down compares
 * the number it started with before it stores its answer. The tree, the receipt and the breakdown
 * can be carried over from one rebuild to the next.
 */
#include "ui/reports/sales_report.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_theme.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/report_cells.h"
#include "ui/common/report_export.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/reports/order_receipt.h"
#include "ui/reports/report_page.h"
#include "ui/reports/sales_breakdown.h"
#include "ui/reports/sales_report_phone.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;

QString amountOr0(const std::optional<QString>& value) {
    return value.value_or(u"0"_s);
}
QString wholeOf(const std::optional<QString>& value) {
    return tengeWholeOrAsIs(amountOr0(value));
}
// Always a deduction, whichever sign the server gave it.
QString discountOf(const std::optional<QString>& value) {
    const QString amount = amountOr0(value);
    // Zero leaves here, so it is shown without a minus.
    if (moneySign(amount) == 0)
        return tengeWhole(u"0"_s);
    // Both "1500" and "-1500" come out as 1500 behind one U+2212 sign: a leading hyphen is cut off
    // first, or the amount would carry two signs.
    return u"\u2212"_s + tengeWhole(amount.startsWith(u'-') ? amount.mid(1) : amount);
}

} // namespace

SalesReport::SalesReport(BusinessController& controller, QWidget* parent)
    : TabroControl(parent), _c(controller) {
    setObjectName(u"salesReport"_s);
    // The layout must exist before _load(), which redraws at once and puts the content into it.
    // The place must be read before _load() too, because the first request already uses it.
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _fromPlace();
    connect(&_c, &BusinessController::viewChanged, this, &SalesReport::_viewChanged);
    _load();
}

SalesReport::~SalesReport() = default;

const ReportsTexts& SalesReport::texts() const {
    return Strings::of(this).reports();
}

// ---- Data --------------------------------------------------------------------------------------

void SalesReport::_fromPlace() {
    // At most one of city and branch is set here. Neither is set for any other scope, nor for a
    // RESTAURANT scope without a current branch, and the figures are then asked for the whole
    // network. The city's name belongs to the old place, so it is dropped and _load() looks it up
    // again.
    const ViewPlace& place = _c.place();
    _s.cityId = place.scope == u"CITY" ? place.cityId : std::nullopt;
    _s.restaurantId.reset();
    if (place.scope == u"RESTAURANT" && _c.currentBranch())
        _s.restaurantId = _c.currentBranch()->id;
    _s.cityName.reset();
}

void SalesReport::_viewChanged() {
    // Reading the place again also undoes the narrowing that _load() may have made after a
    // refusal.
    _fromPlace();
    _load();
}

QPair<QString, QString> SalesReport::_range() const {
    return {ymd(_s.from), ymd(_s.to)};
}

void SalesReport::_load() {
    // The number is raised before anything is cleared, so requests still running for the old
    // period can tell that they are late. After the clearing come the totals, the branch rows and,
    // for a city, its name, one after another. Totals and branches are stored together at the end,
    // because the tree needs both.
    const int g = ++_s.generation;
    // One period per load: the title, drill-downs and file use it even after midnight.
    const QPair<QDate, QDate> period = _c.periodRange();
    _s.from = period.first;
    _s.to = period.second;
    _s.pnl.reset();
    _s.branches.reset();
    _s.error.reset();
    _s.days.clear();
    _s.orders.clear();
    _s.shown.clear();
    _s.open.clear();
    _s.failed.clear();
    _s.moreLoading.clear();
    _s.orderId.reset();
    _s.orderChannel.reset();
    _s.phoneBranch.reset();
    _s.phoneDay.reset();
    // The cached cells go too: keys such as "total" and those of the branches come back in the
    // next load and would show the old amounts.
    _figures.clear();
    redraw();
    _calls.run(kLoad, [this, g](TabroCallTicket& ticket) -> QCoro::Task<void> {
        SalesTotal pnl;
        try {
            auto pnlCall = FinanceApi(_c).salesTotal(_s.from, _s.to, _s.cityId, _s.restaurantId);
            pnl = co_await ticket.step(pnlCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (const ApiException& e) {
            if (g != _s.generation)
                co_return;
            const std::optional<Branch>& branch = _c.currentBranch();
            // A refused view is narrowed step by step. Starting from the whole network with a
            // branch in a city, the first refusal sets that city and loads again; the second finds
            // a city already set and goes down to the branch; a third finds the branch set and is
            // shown as an error. A branch without a city skips the middle step. Each retry is a
            // full _load() with a new generation, so this one returns straight after it.
            if (e.code == u"FORBIDDEN" && !_s.restaurantId && branch) {
                if (!_s.cityId && branch->cityId) {
                    _s.cityId = branch->cityId;
                    _load();
                    co_return;
                }
                _s.cityId.reset();
                _s.restaurantId = branch->id;
                _load();
                co_return;
            }
            _s.error = e.message;
        } catch (...) {
            if (g != _s.generation)
                co_return;
            _s.error = errorMessage(std::current_exception(), Strings::of(this));
        }
        if (_s.error) {
            redraw();
            co_return;
        }
        QList<SalesBranchRow> branches;
        // For a single branch the totals are its figures already, so its one row is built from
        // them without a second request.
        if (!_s.restaurantId) {
            try {
                auto branchesCall = FinanceApi(_c).pnlBranchesIn(_s.from, _s.to, _s.cityId);
                branches = co_await ticket.step(branchesCall);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (const ApiException& e) {
                _s.error = e.message;
            } catch (...) {
                _s.error = errorMessage(std::current_exception(), Strings::of(this));
            }
            if (_s.error) {
                redraw();
                co_return;
            }
        } else {
            const std::optional<Branch>& branch = _c.currentBranch();
            const QString name = branch && !branch->name.isEmpty() ? branch->name : texts().excelBranch();
            branches.append(
                SalesBranchRow{.restaurantId = *_s.restaurantId, .name = name, .figures = pnl.figures});
        }
        // Only _fromPlace() clears the name, so a retry for the same city reuses the one found
        // before. A failure here does not fail the report.
        if (_s.cityId && !_s.cityName) {
            std::optional<QList<City>> cities;
            try {
                auto citiesCall = _c.cities();
                cities = co_await ticket.step(citiesCall);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                // The label stays "Город".
            }
            if (cities)
                _s.cityName = cityName(*cities, *_s.cityId);
        }
        // The awaits above may have let a newer load start; its cleared state must not be filled
        // with these figures.
        if (g != _s.generation)
            co_return;
        _s.pnl = pnl;
        _s.branches = branches;
        redraw();
    });
}

// Names the place for the total row, the spreadsheet and the breakdown. A branch that is unknown
// or has a blank name gets the general word for a branch, and a city gets the general word until
// its name has been found.
QString SalesReport::_levelName() const {
    if (_s.restaurantId) {
        const std::optional<Branch>& branch = _c.currentBranch();
        return branch && !branch->name.isEmpty() ? branch->name : texts().excelBranch();
    }
    if (!_s.cityId)
        return texts().wholeNetwork();
    return _s.cityName.value_or(texts().cityLevel());
}

QString SalesReport::wholePeriod(const QString& from, const QString& to, const ReportsTexts& t) {
    if (from == to)
        return dmy(QVariant(from));
    // No-break spaces keep a label from splitting the range over two lines.
    return t.fromTill(dmy(QVariant(from)), dmy(QVariant(to))).replace(u' ', QChar(0x00A0));
}

QString SalesReport::_avg(const SalesFigures& figures) {
    // A missing net counts as zero. A net of 10000 over 3 orders gives 3333.
    return tengeWhole(divideMoneyWhole(amountOr0(figures.net), figures.count()));
}

QString SalesReport::_dayName(const QString& day) const {
    // A key that is not a yyyy-MM-dd date is shown as it came. QDate numbers the weekdays from 1
    // for Monday, and weekdayShort() gets that number unchanged.
    const QDate date = QDate::fromString(day, u"yyyy-MM-dd"_s);
    if (!date.isValid())
        return day;
    const TabroStrings& kit = Strings::of(this).common();
    return kit.weekdayShort(date.dayOfWeek()) + u", "_s + kit.dayMonth(date.day(), date.month());
}

std::optional<SalesBranchRow> SalesReport::branchRow(const QString& id) const {
    if (_s.branches)
        for (const SalesBranchRow& b : *_s.branches)
            if (b.restaurantId == id)
                return b;
    return std::nullopt;
}

QList<SalesOrderItem> SalesReport::orderItems(const QString& day) const {
    // The argument is a dayKey() of branch and day, not the bare day, because two branches can
    // have the same day. An unknown key gives an empty list and adds nothing to the hash.
    return _s.orders.value(day).items;
}

// ---- Drill-down --------------------------------------------------------------------------------

QCoro::Task<bool> SalesReport::loadDays(TabroCallTicket& ticket, QString branchId, int generation) {
    // Serves both the opening of a branch and the spreadsheet. True means the days are now in
    // _s.days; false covers a missing answer as well as an outdated one, so a caller that must
    // tell them apart compares the generation itself. The branch id is taken by value because the
    // coroutine goes on after its first wait, when a caller's reference could be gone.
    BusinessController* c = &_c;
    const PnlBreakdownQuery query{.by = u"day"_s, .from = _s.from, .to = _s.to, .restaurantId = branchId};
    auto daysCall = guard(this, [c, query] { return FinanceApi(*c).pnlDays(query); });
    std::optional<QList<SalesDayRow>> answer = co_await ticket.step(daysCall);
    // An answer for an older load would land under new totals.
    if (generation != _s.generation)
        co_return false;
    if (!answer)
        co_return false;
    _s.days.insert(branchId, std::move(*answer));
    co_return true;
}

bool SalesReport::toggled(const QString& node) {
    // Closing forgets a failure, so that opening again asks again.
    _s.failed.remove(node);
    // QSet::remove() tells whether the node was there, so one call both closes an open node and
    // detects a closed one. The redraw comes before the caller starts a request, which lets the
    // waiting row appear at once.
    const bool opened = !_s.open.remove(node);
    if (opened)
        _s.open.insert(node);
    redraw();
    return opened;
}

void SalesReport::_toggleBranch(const QString& branchId) {
    // Closing needs no data, and days already read are used again.
    if (!toggled(branchId) || _s.days.contains(branchId))
        return;
    const int g = _s.generation;
    _calls.run(u"days-"_s + branchId, [this, branchId, g](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto daysCall = loadDays(ticket, branchId, g);
        const bool loaded = co_await ticket.step(daysCall);
        if (g != _s.generation)
            co_return;
        // The failure is shown in a row under the open branch; a branch closed in the meantime has
        // no such row.
        if (!loaded && _s.open.contains(branchId))
            _s.failed.insert(branchId);
        redraw();
    });
}

void SalesReport::_toggleDay(const QString& branchId, const QString& day) {
    const QString d = dayKey(branchId, day);
    // The opened state and the orders share this key, so the same day opens separately in each
    // branch.
    if (!toggled(d) || _s.orders.contains(d))
        return;
    const int g = _s.generation;
    const QDate date = QDate::fromString(day, u"yyyy-MM-dd"_s);
    _calls.run(u"orders-"_s + d, [this, branchId, d, date, g](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_c;
        auto ordersCall =
            guard(this, [c, date, branchId] { return FinanceApi(*c).salesOrders(date, date, branchId); });
        const std::optional<SalesDayOrders> answer = co_await ticket.step(ordersCall);
        if (g != _s.generation)
            co_return;
        if (answer) {
            _s.orders.insert(d, *answer);
            // The cells of all the orders are formatted here, once, so that painting a long day
            // while scrolling only looks them up.
            keepOrderFigures(d);
            // Five is also the default wherever _s.shown is read with value(d, 5); the places have
            // to change together.
            _s.shown.insert(d, 5);
        } else if (_s.open.contains(d)) {
            _s.failed.insert(d);
        }
        redraw();
    });
}

void SalesReport::_moreOrders(const QString& branchId, const QString& day) {
    const QString d = dayKey(branchId, day);
    // A tap while the request runs does nothing: no offset is asked twice.
    if (!_s.orders.contains(d) || _s.moreLoading.contains(d))
        return;
    // The request gets a copy of what has been read so far, so that it can tell where to go on.
    // The mark is set before the call starts, which is what makes the check above hold for a quick
    // second tap.
    const SalesDayOrders read = _s.orders.value(d);
    _s.moreLoading.insert(d);
    const int g = _s.generation;
    _calls.run(u"more-"_s + d, [this, d, read, day, branchId, g](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_c;
        auto moreCall =
            guard(this, [c, read, day, branchId] { return FinanceApi(*c).salesMoreOrders(read, day, branchId); });
        const std::optional<SalesDayOrders> answer = co_await ticket.step(moreCall);
        if (g != _s.generation)
            co_return;
        // Removed before the answer is looked at, so that after a failure the row can be tapped
        // again. The orders already read stay as they are. A newer load returns earlier, having
        // emptied the set itself.
        _s.moreLoading.remove(d);
        if (!answer || !_s.orders.contains(d)) {
            redraw();
            co_return;
        }
        // The old length has to be taken before the answer replaces the list, which it does whole
        // rather than being appended. With 45 rows allowed but only 30 there, the new limit is 30
        // + 20 = 50, not 65.
        const qsizetype shownBefore = _s.orders.value(d).items.size();
        _s.orders.insert(d, *answer);
        keepOrderFigures(d);
        // Up to 20 rows more than were shown, even when more were allowed than there were.
        _s.shown.insert(d, int(std::min<qsizetype>(_s.shown.value(d, 5), shownBefore)) + 20);
        redraw();
    });
}

void SalesReport::setMode(const QString& mode) {
    // Nothing is loaded or cleared, so coming back to the tree finds its figures and open nodes as
    // they were.
    _s.mode = mode;
    redraw();
}

void SalesReport::openBranchPage(const QString& branchId) {
    setPhone(branchId, std::nullopt);
    // _toggleBranch() flips the state, so a branch that is open without its days, for example
    // after a failure, is first marked closed. Otherwise the call would close it and ask for
    // nothing.
    if (!_s.days.contains(branchId)) {
        _s.open.remove(branchId);
        _toggleBranch(branchId);
    }
}

void SalesReport::openDayPage(const QString& branchId, const QString& day) {
    setPhone(branchId, day);
    const QString key = dayKey(branchId, day);
    // The same closing first as for a branch, this time with the day's combined key.
    if (!_s.orders.contains(key)) {
        _s.open.remove(key);
        _toggleDay(branchId, day);
    }
}

void SalesReport::showOrders(const QString& day, int count) {
    // Here too the day is the combined key, since rowMakers() and moreRow() look the limit up by
    // it.
    _s.shown.insert(day, count);
    redraw();
}

void SalesReport::setPhone(std::optional<QString> branch, std::optional<QString> day) {
    _s.phoneBranch = std::move(branch);
    _s.phoneDay = std::move(day);
    redraw();
}

// ---- Rows of the tree --------------------------------------------------------------------------

QStringList SalesReport::figures(const QString& key, const SalesFigures& f) const {
    // Formatted cells are kept per row key until _load() clears them, so a repaint costs one
    // lookup. On a hit the figures passed in are ignored; a key must therefore belong to one row,
    // which is why branches, days and orders carry different prefixes.
    const auto known = _figures.constFind(key);
    if (known != _figures.cend())
        return *known;
    // One order's average is its net in whole tenge: both round half up.
    const QString whole = wholeOf(f.net);
    const QStringList cells{f.orders.value_or(u"0"_s), wholeOf(f.gross), discountOf(f.discounts), whole,
                            f.count() == 1 ? whole : _avg(f)};
    _figures.insert(key, cells);
    return cells;
}

void SalesReport::keepOrderFigures(const QString& day) const {
    // The result is dropped: the call is made to fill the cache. The key has to match the one
    // rowMakers() gives an order's row, or the work is done twice.
    for (const SalesOrderItem& item : _s.orders.value(day).items)
        figures(u"order-"_s + item.id, item.figures);
}

TabroTableRow SalesReport::_row(const QString& key, const QString& label, const SalesFigures& f, int level,
                                std::optional<bool> open, bool highlighted, bool selected,
                                const QString& second, std::function<void()> onTap) const {
    const TabroTheme& t = TabroTheme::of(this);
    TabroTableRow row{.cells = QStringList{label} + figures(key, f),
                      .onTap = std::move(onTap),
                      .highlighted = highlighted,
                      .selected = selected,
                      .key = u"sales-"_s + key};
    // Level 0 is the total or a branch, 1 a day and 2 an order, so an order is indented by 36 and
    // set lighter. Without a value for open the row has no arrow, because nothing unfolds under
    // it.
    TabroTableCellStyle name{.weight = level >= 2 ? 500 : 600, .detail = second, .indent = 18 * level};
    name.mark = !open   ? TabroIcon()
                : *open ? TabroIcon::named(u"expand_more")
                        : TabroIcon::named(u"chevron_right");
    // One style per cell, in the order of the cells: label, orders, before discounts, discounts,
    // revenue, average.
    row.styles = {name, {}, {}, {.color = t.neutrals.muted}, {.weight = 600}, {}};
    return row;
}

TabroTableRow SalesReport::_note(const QString& text, int level, bool failure) const {
    const TabroTheme& t = TabroTheme::of(this);
    TabroTableRow row{.cells = {text, {}, {}, {}, {}, {}}};
    // The indent is 56 under a branch and 84 under a day, further in than the labels of the rows
    // themselves.
    row.styles = {{.color = failure ? t.status(TabroStatus::problem).foreground : t.neutrals.muted,
                   .indent = 28 + 28 * level}};
    return row;
}

TabroTableRow SalesReport::moreRow(const QString& branchId, const QString& day) const {
    const QString d = dayKey(branchId, day);
    const qsizetype count = orderItems(d).size();
    const int k = _s.shown.value(d, 5);
    // The row has two jobs. With 12 orders and a limit of 5, the rest is 7, and a tap only raises
    // the limit to 25. Once nothing is held back, the rest is zero or less, and a tap asks the
    // server for further orders instead.
    const qsizetype rest = count - k;
    const TabroTheme& t = TabroTheme::of(this);
    TabroTableRow row{.cells = {rest >= 1 ? texts().moreOrdersShow(rest) : texts().firstShownMore(int(count)),
                                {},
                                {},
                                {},
                                {},
                                {}},
                      .key = u"more-"_s + d};
    row.styles = {{.weight = 600, .color = t.action(), .indent = 56}};
    // The row is made in a const method, but its tap has to change the state.
    SalesReport* self = const_cast<SalesReport*>(this);
    if (rest >= 1)
        row.onTap = [self, d, k] {
            // The limit is captured by value; the redraw makes the row again with the new one.
            self->_s.shown.insert(d, k + 20);
            self->redraw();
        };
    else
        row.onTap = [self, branchId, day] { self->_moreOrders(branchId, day); };
    return row;
}

std::vector<TabroTableRow> SalesReport::treeRows() const {
    // Makes every row at once, unlike the table, which calls the makers one by one as it needs
    // them.
    std::vector<TabroTableRow> rows;
    for (const std::function<TabroTableRow()>& make : rowMakers())
        rows.push_back(make());
    return rows;
}

// Each row is made only when the table first paints or reads it: a day may hold thousands.
std::vector<std::function<TabroTableRow()>> SalesReport::rowMakers() const {
    std::vector<std::function<TabroTableRow()>> rows;
    if (!_s.pnl || !_s.branches)
        return rows;
    // The makers run after this method has returned, when the hashes in _s may have changed. They
    // therefore hold copies of the figures, ids and open states, and reach the report itself only
    // through this pointer.
    SalesReport* self = const_cast<SalesReport*>(this);
    const SalesFigures total = _s.pnl->figures;
    rows.push_back([self, total] {
        const auto [from, to] = self->_range();
        return self->_row(u"total"_s, self->_levelName(), total, 0, std::nullopt, true, false,
                          wholePeriod(from, to, self->texts()), {});
    });
    // The two texts are passed as member functions and called only when the row is made, so they
    // come out in the language of that moment. The list is captured by reference, which holds
    // because this helper is used only inside the method.
    const auto note = [self, &rows](bool failed, QString (ReportsTexts::*failure)() const,
                                    QString (ReportsTexts::*waiting)() const, int level) {
        rows.push_back([self, failed, failure, waiting, level] {
            return self->_note((self->texts().*(failed ? failure : waiting))(), level, failed);
        });
    };
    for (const SalesBranchRow& branch : *_s.branches) {
        const QString id = branch.restaurantId;
        const bool open = _s.open.contains(id);
        rows.push_back([self, branch, id, open] {
            return self->_row(u"branch-"_s + id, branch.name.value_or(QString()), branch.figures, 0, open,
                              false, false, {}, [self, id] { self->_toggleBranch(id); });
        });
        if (!open)
            continue;
        const auto days = _s.days.constFind(id);
        // An open branch without days is either waiting or has failed; both give one row in place
        // of the days. An empty list is a real answer and gets its own words below.
        if (days == _s.days.cend()) {
            note(_s.failed.contains(id), &ReportsTexts::salesFailed, &ReportsTexts::loadingDays, 1);
            continue;
        }
        if (days->isEmpty())
            note(false, &ReportsTexts::noSales, &ReportsTexts::noSales, 1);
        for (const SalesDayRow& day : *days) {
            const QString key = day.key;
            const QString d = dayKey(id, key);
            const bool dayOpen = _s.open.contains(d);
            rows.push_back([self, figures = day.figures, id, key, d, dayOpen] {
                return self->_row(u"day-"_s + d, self->_dayName(key), figures, 1, dayOpen, false, false, {},
                                  [self, id, key] { self->_toggleDay(id, key); });
            });
            if (!dayOpen)
                continue;
            if (!_s.orders.contains(d)) {
                note(_s.failed.contains(d), &ReportsTexts::ordersFailed, &ReportsTexts::loadingOrders, 2);
                continue;
            }
            const SalesDayOrders& dayOrders = *_s.orders.constFind(d);
            const QList<SalesOrderItem>& items = dayOrders.items;
            const int k = _s.shown.value(d, 5);
            for (qsizetype i = 0; i < std::min<qsizetype>(k, items.size()); ++i) {
                const SalesOrderItem& item = items[i];
                const QString orderId = item.id;
                // Worked out when the list is built, so choosing an order has to redraw for the
                // mark to move.
                const bool selected = _s.orderId == orderId;
                rows.push_back([self, item, orderId, selected] {
                    const std::optional<QString> channel = item.channel;
                    return self->_row(u"order-"_s + orderId, item.label, item.figures, 2, std::nullopt, false,
                                      selected, {}, [self, orderId, channel] {
                                          self->_s.orderId = orderId;
                                          self->_s.orderChannel = channel;
                                          self->redraw();
                                      });
                });
            }
            // The last row is needed when the limit hides orders already read, such as 5 of 12,
            // and also when all of them are shown but the server cut the list short.
            if (k < items.size() || dayOrders.truncated)
                rows.push_back([self, id, key] { return self->moreRow(id, key); });
        }
    }
    return rows;
}

void SalesReport::showRows() {
    // The table calls makeRow after this method has ended, so the makers live in a shared pointer
    // that the function keeps alive. Sharing also spares copying thousands of them whenever the
    // function is copied.
    auto makers = std::make_shared<std::vector<std::function<TabroTableRow()>>>(rowMakers());
    const ReportsTexts& t = texts();
    // The columns follow the cells of _row(): the label, then the five cells of figures() in their
    // order.
    _tree->setParams({.columns = {{.caption = t.colSalesTree(), .share = 3},
                                  {.caption = t.colOrders(), .share = 0.7, .numeric = true},
                                  {.caption = t.colBeforeDiscounts(), .share = 1.2, .numeric = true},
                                  {.caption = t.colDiscounts(), .share = 1, .numeric = true},
                                  {.caption = t.colRevenue(), .share = 1.2, .numeric = true},
                                  {.caption = t.colAvgCheck(), .share = 1, .numeric = true}},
                      .spacing = 10,
                      .rowCount = int(makers->size()),
                      .makeRow = [makers](int row) { return (*makers)[size_t(row)](); },
                      .twoLines = true});
}

// ---- Spreadsheet -------------------------------------------------------------------------------

void SalesReport::_treeExcel() {
    if (!_s.pnl || !_s.branches)
        return;
    const int g = _s.generation;
    _calls.run(u"excel"_s, [this, g](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Two name cells come in and five numbers are added, which fills the seven columns of the
        // header. Orders, amounts and discounts are passed on as the server gave them, without the
        // page's rounding or its minus sign; only the average is made whole.
        const auto figures = [](QVariantList line, const SalesFigures& f) {
            line << excelNumber(std::optional<QString>(f.orders.value_or(u"0"_s))) << excelNumber(f.gross)
                 << excelNumber(f.discounts) << excelNumber(f.net)
                 << excelNumber(std::optional<QString>(divideMoneyWhole(amountOr0(f.net), f.count())));
            return line;
        };
        QList<QVariantList> lines;
        // A copy, because a new load may reset _s.branches while the days are awaited.
        const QList<SalesBranchRow> branches = *_s.branches;
        for (const SalesBranchRow& branch : branches) {
            const QString& id = branch.restaurantId;
            const QString name = branch.name.value_or(QString());
            lines.append(figures({name, QString()}, branch.figures));
            // The file lists the days of every branch, opened or not. Missing ones are fetched one
            // branch after another and stay in _s.days, so opening those branches later asks for
            // nothing.
            if (!_s.days.contains(id)) {
                auto daysCall = loadDays(ticket, id, g);
                // No answer, or a newer load: no file.
                if (!co_await ticket.step(daysCall))
                    co_return;
            }
            for (const SalesDayRow& day : _s.days.value(id))
                lines.append(figures({name, dmy(QVariant(day.key))}, day.figures));
        }
        const ReportsTexts& t = texts();
        lines.append(figures({t.salesTotalRow(), QString()}, _s.pnl->figures));
        lines.append(
            QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
        const auto [from, to] = _range();
        lines.append(QVariantList{t.salesExcelPeriod(),
                                  from == to ? dmy(QVariant(from))
                                             : dmy(QVariant(from)) + u" - "_s + dmy(QVariant(to))});
        lines.append(QVariantList{t.salesExcelPlace(), _levelName()});
        const QStringList header{t.excelBranch(),  t.excelDay(),   t.colOrders(),  t.colBeforeDiscounts(),
                                 t.colDiscounts(), t.colRevenue(), t.colAvgCheck()};
        auto saveCall = exportExcel(this, _c, t.salesExcelTitle(u"tree"_s), header, lines);
        co_await ticket.step(saveCall);
    });
}

// ---- Views -------------------------------------------------------------------------------------

bool SalesReport::wide() const {
    return reportWide(this);
}

SalesReport::Form SalesReport::form() const {
    // The order matters. The breakdown comes first because it needs neither the totals nor the
    // branches, so it is shown even when they failed. The error comes before loading, since a
    // failed load leaves the totals empty as well.
    if (_s.mode != u"tree")
        return Form::breakdown;
    if (_s.error)
        return Form::error;
    if (!_s.pnl || !_s.branches)
        return Form::loading;
    return wide() ? Form::wide : Form::narrow;
}

void SalesReport::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    // Only the tree has two layouts by width. Redrawing just when the limit is crossed keeps a
    // resize from rebuilding the page at every step.
    const bool wasWide = _built == Form::wide;
    if ((_built == Form::wide || _built == Form::narrow) && wasWide != wide())
        redraw();
}

QWidget* SalesReport::title(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto [from, to] = _range();
    QLabel* name = inkedLabel(nullptr, texts().salesTitle(), 22, 700, LabelInk::text, u"salesTitle"_s);
    QLabel* period = inkedLabel(nullptr, wholePeriod(from, to, texts()), 15, 500, LabelInk::muted, u"salesPeriod"_s);
    row->addWidget(name, 0, Qt::AlignBaseline);
    row->addWidget(period, 1, Qt::AlignBaseline);
    // The period is captured as it was loaded, so a change of language rewrites its words but not
    // its days.
    retextOnLanguage(box, [this, name, period, from, to] {
        name->setText(texts().salesTitle());
        period->setText(wholePeriod(from, to, texts()));
    });
    return box;
}

QWidget* SalesReport::note(QWidget*) {
    QLabel* label = inkedLabel(nullptr, texts().salesNote(), 13, 400, LabelInk::muted, u"salesNote"_s);
    retextOnLanguage(label, [this, label] { label->setText(texts().salesNote()); });
    return label;
}

QWidget* SalesReport::modeBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    auto* row = new WrapLayout(bar, 10, true);
    row->setLineGap(10);
    row->setContentsMargins(0, 0, 0, 0);
    // The labels depend on the language, so the whole set is built by a function that runs now and
    // again after a change of language.
    const auto params = [this] {
        std::vector<TabroSegment> segments;
        for (const QString& mode : {u"tree"_s, u"product"_s, u"station"_s})
            segments.push_back({.value = mode, .label = texts().salesMode(mode), .key = u"salesMode-"_s + mode});
        return TabroSegmented::Params{.segments = segments,
                                      .selected = _s.mode,
                                      .onChanged = [this](const QVariant& v) { setMode(v.toString()); },
                                      .compact = true};
    };
    auto* choice = new TabroSegmented(params(), bar);
    choice->setObjectName(u"salesMode"_s);
    retextOnLanguage(choice, [choice, params] { choice->setParams(params()); });
    row->addWidget(choice);
    if (_s.mode == u"tree") {
        // Without figures the button gets no action. Going from loading to a loaded form rebuilds
        // the bar, so the flag is worked out again at the right time.
        const bool loaded = _s.pnl && _s.branches;
        _excelButton =
            new ReportBarButton({.label = texts().downloadExcel(),
                                 .glyph = TabroIcon::named(u"download"),
                                 .onTap = loaded ? std::function<void()>([this] { _treeExcel(); }) : nullptr,
                                 .key = u"salesTreeExcel"_s},
                                bar);
        retextOnLanguage(_excelButton, [this, button = _excelButton] { button->setLabel(texts().downloadExcel()); });
        row->addWidget(_excelButton);
    }
    return bar;
}

QWidget* SalesReport::side() {
    // Gives the widget for the side column. A receipt for the same order is handed back as it is,
    // so a redraw does not start it anew; another order gets a new one. The old receipt goes
    // through deleteLater(), because a signal from it may still be running.
    if (!_s.orderId) {
        if (_receipt)
            _receipt->deleteLater();
        auto* hint = inkedLabel(nullptr, texts().pickOrder(), 13, 400, LabelInk::muted, u"salesPickOrder"_s);
        retextOnLanguage(hint, [this, hint] { hint->setText(texts().pickOrder()); });
        auto* panel = new TabroPanel({.child = hint});
        panel->setObjectName(u"salesHint"_s);
        return panel;
    }
    if (!_receipt || _receipt->orderId() != *_s.orderId) {
        if (_receipt)
            _receipt->deleteLater();
        _receipt = new OrderReceipt(_c, *_s.orderId, _s.orderChannel);
        _receipt->setObjectName(u"salesReceipt-"_s + *_s.orderId);
    }
    return _receipt;
}

void SalesReport::placeSide() {
    if (!_sideScroll)
        return;
    QWidget* shown = _sideScroll->widget();
    QWidget* next = side();
    // The same receipt stays in place and keeps its scroll position.
    if (shown == next)
        return;
    // QScrollArea deletes its old widget when it gets a new one. If the receipt is still the one
    // shown, side() has returned the hint and already scheduled the receipt for deletion, so it is
    // taken out first and goes later.
    if (shown == _receipt)
        _sideScroll->takeWidget();
    _sideScroll->setWidget(next);
}

void SalesReport::retranslate() {
    // The plain labels change their own words. The tree's captions and rows are built from texts
    // and must be set again, and the breakdown receives the place as a finished string, which may
    // be a translated word.
    if (_built == Form::wide && _tree)
        showRows();
    if (_built == Form::breakdown && _breakdown) {
        SalesBreakdownInputs inputs = _breakdown->inputs();
        inputs.placeName = _levelName();
        _breakdown->setInputs(inputs);
    }
}

void SalesReport::redraw(bool force) {
    const Form now = form();
    if (!force && now == Form::wide && _built == Form::wide && _tree) {
        // Only the rows and the side change: the tree keeps its scroll position.
        showRows();
        placeSide();
        Q_EMIT redrawn();
        return;
    }
    // The tree, the receipt and the breakdown outlive a rebuild.
    if (_tree)
        _tree->setParent(this);
    // takeWidget() makes the scroll area let go of the receipt; otherwise it would be deleted
    // together with the old content.
    if (_receipt && _sideScroll && _sideScroll->widget() == _receipt)
        _sideScroll->takeWidget();
    if (_receipt)
        _receipt->setParent(this);
    if (_breakdown)
        _breakdown->setParent(this);
    // They are now children of the report itself and outside any layout, so they would lie over
    // the new content. The forms below that use one show it again.
    for (QWidget* kept : {static_cast<QWidget*>(_tree.data()), static_cast<QWidget*>(_receipt.data()),
                          static_cast<QWidget*>(_breakdown.data())})
        if (kept)
            kept->hide();
    // Later: a tap on a row of the old content may be what asked for this redraw.
    if (_content) {
        _column->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    // Set before the new content is built, because resizeEvent() and retranslate() go by it.
    _built = now;
    _content = new QWidget(this);
    _column->addWidget(_content);
    auto* outer = new QVBoxLayout(_content);
    outer->setContentsMargins(0, 0, 0, 0);
    const ReportsTexts& t = texts();
    // Most forms scroll as one page. The wide one does not, because there the table and the side
    // column take the height that is left and scroll separately.
    const auto pageColumn = [this, outer](bool scrolls) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(pagePadding(this));
        column->setSpacing(10);
        if (scrolls) {
            auto* scroll = new QScrollArea(_content);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidget(page);
            outer->addWidget(scroll);
        } else {
            page->setParent(_content);
            outer->addWidget(page);
        }
        return column;
    };
    if (now == Form::error) {
        QVBoxLayout* column = pageColumn(true);
        column->addWidget(title(nullptr));
        auto* notice = new TabroNotice(TabroNoticeParams{
            .tone = TabroStatus::problem, .title = t.reportFailed(), .text = *_s.error, .key = u"salesError"_s});
        // The message is copied, since _load() resets _s.error while this notice may still be
        // waiting for its deletion.
        retextOnLanguage(notice, [this, notice, error = *_s.error] { notice->setTexts(texts().reportFailed(), error); });
        column->addWidget(notice);
        auto* retry = new TabroButton(TabroButtonParams{.label = Strings::of(this).common().retry(),
                                                        .action = [this] { _load(); },
                                                        .glyph = TabroIcon::named(u"refresh"),
                                                        .kind = TabroButtonKind::secondary,
                                                        .key = u"salesRetry"_s});
        retextOnLanguage(retry, [this, retry] { retry->setLabel(Strings::of(this).common().retry()); });
        column->addWidget(retry, 0, Qt::AlignLeft);
        column->addStretch(1);
    } else if (now == Form::loading) {
        QVBoxLayout* column = pageColumn(true);
        column->addWidget(title(nullptr));
        column->addWidget(note(nullptr));
        // The bar is there while loading too, so the mode can be changed without waiting for the
        // totals.
        column->addWidget(modeBar(nullptr));
        auto* spinner = new TabroSpinner(36);
        spinner->setObjectName(u"salesLoading"_s);
        column->addSpacing(24);
        column->addWidget(spinner, 0, Qt::AlignCenter);
        column->addStretch(1);
    } else if (now == Form::breakdown) {
        QVBoxLayout* column = pageColumn(true);
        column->addWidget(title(nullptr));
        column->addWidget(modeBar(nullptr));
        const auto [from, to] = _range();
        SalesBreakdownInputs inputs{.mode = _s.mode,
                                    .from = from,
                                    .to = to,
                                    .placeName = _levelName(),
                                    .cityId = _s.cityId,
                                    .restaurantId = _s.restaurantId};
        // A kept breakdown only gets the new inputs, so switching between its modes does not
        // create a new widget.
        if (_breakdown)
            _breakdown->setInputs(inputs);
        else
            _breakdown = new SalesBreakdown(_c, inputs);
        column->addWidget(_breakdown);
        // Adding it to a layout does not undo the hide() above.
        _breakdown->show();
        column->addStretch(1);
    } else if (now == Form::wide) {
        QVBoxLayout* column = pageColumn(false);
        column->addWidget(title(nullptr));
        column->addWidget(note(nullptr));
        column->addWidget(modeBar(nullptr));
        auto* row = new QHBoxLayout;
        row->setSpacing(14);
        if (!_tree) {
            _tree = new TabroTable({});
            _tree->setObjectName(u"salesTree"_s);
        }
        showRows();
        auto* panel = new TabroPanel({.child = _tree, .padding = QMargins(16, 6, 16, 8)});
        _tree->show();
        row->addWidget(panel, 1);
        // The old scroll area went with the old content, so a new one is made on each full
        // rebuild, and placeSide() fills it from then on.
        _sideScroll = new QScrollArea;
        _sideScroll->setObjectName(u"salesSide"_s);
        _sideScroll->setWidgetResizable(true);
        _sideScroll->setFrameShape(QFrame::NoFrame);
        _sideScroll->setFixedWidth(384);
        _sideScroll->setWidget(side());
        if (_receipt)
            _receipt->show();
        row->addWidget(_sideScroll, 0);
        column->addLayout(row, 1);
    } else {
        QVBoxLayout* column = pageColumn(true);
        // The narrow form has no shortcut: every redraw builds this widget again. Which branch or
        // day page is open must therefore be kept in _s and not in the widget.
        column->addWidget(new SalesReportPhone(*this, _c, {title(nullptr), note(nullptr), modeBar(nullptr)}));
        column->addStretch(1);
    }
    // Only the wide form has a place for the receipt. The chosen order stays in _s, so returning
    // to the wide form makes a new receipt for it. The pointer is cleared now, because the
    // deletion happens later and a redraw before it must not reuse the widget.
    if (now != Form::wide && _receipt) {
        _receipt->deleteLater();
        _receipt = nullptr;
    }
    Q_EMIT redrawn();
}

#include "moc_sales_report.cpp"
