/*
 * Loads, filters, sorts and shows stock balances, for one warehouse or merged over several. A load
 * stores its answer in _rows or _summaryRows and calls _rebuild, which makes the bars and an empty
 * rows box; _refreshRows then fills that box through a cached BalanceIndex. A change of search,
 * type or sort goes through _setView and redraws the rows without a load, while a change of day or
 * mode drops both lists first. Quantities are summed and compared as scaled whole numbers, not as
 * floating point.
 */
#include "ui/stock/balances_tab.h"

#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/goods_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/settings/company_settings_records.h"
#include "state/finance/finance_api.h"
#include "state/common/money.h"
#include "state/common/branch_records.h"
#include "state/control/receipts_control_api.h"
#include "state/common/record_answers.h"
#include "state/stock/stock_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/branch_clock.h"
#include "ui/common/contents.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/menu_screen.h"
#include "ui/common/report_export.h"
#include "ui/stock/balances_print.h"
#include "ui/stock/movements_screen.h"
#include "ui/stock/stock_common.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The item types offered as filters, in this order, by the segments of the wide bar and the menu
// of the narrow one. Their codes go into BalancesView::type as they are; an empty text there
// stands for all types.
const QStringList kTypes{u"RAW"_s, u"SEMI_FINISHED"_s, u"PACKAGING"_s, u"CONSUMABLE"_s};

// The kind of items shown in the select of the narrow bar: "Вид" and the one chosen (all).
void showItemType(TabroSelectButton* button, const QString& type, const Strings& s) {
    const StockTexts& t = s.stock();
    TabroSelectButton::Params params = button->params();
    params.value = type.isEmpty() || t.itemType(type).isEmpty() ? t.all() : t.itemType(type);
    params.caption = s.goods().colType();
    params.label = params.caption + u": "_s + params.value;
    button->setParams(std::move(params));
}
// loadOne keeps a count if its status is in this list. A new status stays out of the cards above
// the balances until its code is put here.
const QStringList kOpenStatuses{u"DRAFT"_s,  u"PREPARED"_s, u"COUNTING"_s, u"RECOUNT_REQUIRED"_s,
                                u"REVIEW"_s, u"APPROVED"_s, u"POSTED"_s};

// A plain decimal text: an optional minus, digits, an optional fraction.
bool plainDecimal(QStringView text) {
    // At least one digit is needed and at most one point: "-12.5", "5." and ".5" pass, while "",
    // "-", "1e3", "+5" and "1,5" fail. digitsOf skips characters it does not know, so texts should
    // pass this test before they get there.
    if (text.startsWith(u'-'))
        text = text.mid(1);
    bool digits = false, point = false;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// An unreadable figure counts as nothing, as the sums and sorts must go on.
QString decOrZero(const std::optional<QString>& text) {
    return text && plainDecimal(*text) ? *text : u"0"_s;
}

// Looks for a digit from 1 to 9, which tells a nonzero figure from zero without parsing: "0.05" is
// true, while "0.00", "-0" and the empty text are false.
bool hasDigit(const QString& text) {
    for (QChar c : text)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

bool isNegative(const std::optional<QString>& qty) {
    return qty && qty->startsWith(u'-');
}

QLabel* mutedText(const QString& text, QWidget* parent, int size = 13) {
    auto* label = tabroMakeLabel(parent, text);
    followTheme(label, size, 400, mutedInk);
    label->setWordWrap(true);
    return label;
}

struct OneWarehouse {
    StockBalances balances;
    // The open counts, in the server's order.
    QList<InventorySession> counts;
};

// Asks for the balances first and then for the inventory counts. An exception from either leaves
// the coroutine without a result, so balances are not shown with the counts missing. The id and
// day are taken by value because the coroutine can run on after its caller's statement has ended.
QCoro::Task<OneWarehouse> loadOne(BusinessController* c, QString id, std::optional<QDateTime> asOf,
                                  bool includeEmpty) {
    auto balancesCall = StockApi(*c).balancesOf(asOf, includeEmpty, id);
    StockBalances balances = co_await std::move(balancesCall);
    OneWarehouse one{.balances = std::move(balances)};
    auto countsCall = StockApi(*c).inventorySessions(id);
    const QList<InventorySession> counts = co_await std::move(countsCall);
    for (const InventorySession& count : counts)
        if (kOpenStatuses.contains(count.status))
            one.counts.append(count);
    co_return one;
}

// Strictly one warehouse after another; any failure fails the whole summary.
QCoro::Task<QList<StockBalance>> loadSummary(BusinessController* c, QList<Warehouse> warehouses,
                                             std::optional<QDateTime> asOf, bool includeEmpty) {
    // The answers stay in the order of the warehouse list. mergeBalances takes an item's name,
    // type and unit from the first warehouse that has it, so this order decides which row supplies
    // them.
    QList<QPair<QString, QList<StockBalance>>> answers;
    for (const Warehouse& w : warehouses) {
        const QString id = w.id;
        auto balancesCall = StockApi(*c).balancesOf(asOf, includeEmpty, id);
        StockBalances balances = co_await std::move(balancesCall);
        answers.append({id, std::move(balances.items)});
    }
    co_return mergeBalances(answers);
}

const QString kLoad = u"load"_s;
} // namespace

// ---- Rules ---------------------------------------------------------------------------------

bool balanceIsZero(const QString& onHand) {
    // An empty text counts as zero too, and that is what callers here pass for an absent quantity.
    return !hasDigit(onHand);
}

// Applies the same type, sign and text conditions as BalanceIndex::visible, one row at a time. The
// hidden rows go through here, so a rule changed in one place has to change in the other. The name
// and article are lower-cased but view.query is not; it has to arrive in lower case.
bool balanceMatches(const StockBalance& row, const BalancesView& view) {
    if (!view.type.isEmpty() && row.itemType != view.type)
        return false;
    if (view.negativeOnly && !isNegative(row.onHand))
        return false;
    if (view.query.isEmpty())
        return true;
    return row.itemName.toLower().contains(view.query) ||
           row.itemArticle.value_or(QString()).toLower().contains(view.query);
}

namespace {

// A plain decimal text's digits as a whole number and the count of its decimals.
std::pair<BigInt, qsizetype> digitsOf(const QString& plain) {
    // Reads "-12.50" as -1250 with 2 decimals: the point is left out of the number and the digits
    // after it are counted. Trailing zeros are kept, as callers bring numbers to a common scale
    // later. The minus is applied last, since the loop skips it.
    BigInt mantissa = 0;
    qint64 run = 0;
    int runDigits = 0;
    qsizetype decimals = -1;
    for (QChar c : plain) {
        if (c == u'.') {
            decimals = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            continue;
        // Eighteen digits at a time in 64 bits, then into the wide number.
        run = run * 10 + (c.unicode() - u'0');
        // Eighteen nines fit in a signed 64-bit number, nineteen do not. A twenty-digit text is
        // therefore folded in after its eighteenth digit, and the last two stay in run for the
        // step below the loop.
        if (++runDigits == 18) {
            mantissa = mantissa * BigInt(1'000'000'000'000'000'000LL) + run;
            run = 0;
            runDigits = 0;
        }
        if (decimals >= 0)
            ++decimals;
    }
    if (runDigits) {
        // The digits left over shift the number by their own count: with two left, the mantissa is
        // multiplied by 100 before they are added. At most 17 can be left, so scale stays within
        // 64 bits.
        qint64 scale = 1;
        for (int i = 0; i < runDigits; ++i)
            scale *= 10;
        mantissa = mantissa * scale + run;
    }
    if (plain.startsWith(u'-'))
        mantissa = -mantissa;
    return {mantissa, std::max<qsizetype>(decimals, 0)};
}

// Multiplies by ten to the power n without overflowing the 64-bit factor: for n = 20 the first
// loop multiplies by ten to the 18th once and the second makes 100. For n = 0 the value comes back
// unchanged.
BigInt timesTenTo(BigInt value, qsizetype n) {
    for (; n >= 18; n -= 18)
        value *= BigInt(1'000'000'000'000'000'000LL);
    qint64 rest = 1;
    for (; n > 0; --n)
        rest *= 10;
    return value * rest;
}

// Plain decimal texts as whole numbers at their largest scale: compared exactly, as numbers.
std::vector<BigInt> decimalKeys(const std::vector<QString>& texts) {
    // The texts need one scale before they can be compared, so the first pass finds the largest.
    // For "1.5", "12" and "0.25" it is 2, and the keys become 150, 1200 and 25. The keys keep the
    // order of the texts, so key i belongs to row i.
    std::vector<std::pair<BigInt, qsizetype>> parsed;
    parsed.reserve(texts.size());
    qsizetype scale = 0;
    for (const QString& text : texts) {
        parsed.push_back(digitsOf(text));
        scale = std::max(scale, parsed.back().second);
    }
    std::vector<BigInt> keys;
    keys.reserve(parsed.size());
    for (auto& [mantissa, decimals] : parsed)
        keys.push_back(decimals == scale ? std::move(mantissa) : timesTenTo(std::move(mantissa), scale - decimals));
    return keys;
}

// An exact sum of plain decimal texts, written as the decimal arithmetic writes it.
struct DecimalSum {
    // The sum is mantissa divided by ten to the power scale. The scale grows to the largest number
    // of decimals added so far and does not shrink, so no digit is lost on the way.
    BigInt mantissa = 0;
    qsizetype scale = 0;

    // Brings both numbers to the larger scale before adding. After 1.5 the state is 15 at scale 1;
    // adding 0.25 first makes it 150 at scale 2, then 175. The text has to be a plain decimal,
    // which mergeBalances ensures with decOrZero.
    void add(const QString& plain) {
        auto [m, decimals] = digitsOf(plain);
        if (decimals > scale) {
            mantissa = timesTenTo(std::move(mantissa), decimals - scale);
            scale = decimals;
        } else if (decimals < scale) {
            m = timesTenTo(std::move(m), scale - decimals);
        }
        mantissa += m;
    }
    QString text() const {
        const bool negative = mantissa < 0;
        QString digits = QString::fromStdString((negative ? BigInt(-mantissa) : mantissa).str());
        // Leading zeros are added until there is a digit before the point: -5 at scale 2 becomes
        // "005" and then "-0.05".
        if (digits.size() < scale + 1)
            digits.prepend(QString(scale + 1 - digits.size(), u'0'));
        QString fraction = digits.right(scale);
        // Trailing zeros of the fraction go, and with them a bare point: 1750 at scale 3 gives
        // "1.75", 2000 gives "2". Zeros of the whole part are out of reach, since fraction holds
        // just the last scale digits.
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
        QString out = negative ? u"-"_s : QString();
        out += digits.left(digits.size() - scale);
        if (!fraction.isEmpty())
            out += u'.' + fraction;
        return out;
    }
};

} // namespace

// Fills several lists in one pass, with position i in each of them standing for row i. visible
// returns such positions and rowsAt turns them back into rows, so no list may be reordered alone.
// Names and articles are lower-cased once here, not again for each search.
BalanceIndex::BalanceIndex(QList<StockBalance> rows) : _rows(std::move(rows)) {
    _types.reserve(size_t(_rows.size()));
    _negative.reserve(size_t(_rows.size()));
    std::vector<QString> texts;
    texts.reserve(size_t(_rows.size()));
    // Read without detaching: the tab knows its rows by the data this list shares with them.
    _names.reserve(size_t(_rows.size()));
    for (const StockBalance& row : std::as_const(_rows)) {
        _types.push_back(row.itemType);
        _negative.push_back(isNegative(row.onHand));
        _names.push_back(row.itemName.toLower());
        // The query is lower-cased as the names are; a separator no typed text holds keeps the
        // name and the article apart.
        texts.push_back(_names.back() + u'\x1f' + row.itemArticle.value_or(QString()).toLower());
    }
    _search.setTexts(std::move(texts));
}

// Makes the order for a sort once and keeps it in _orders. A sort other than qty or value counts
// as name, so unknown codes share one entry. The result refers into _orders; use it before another
// order is inserted.
const std::vector<int>& BalanceIndex::_order(const QString& sort) const {
    const QString kind = sort == u"qty"_s || sort == u"value"_s ? sort : u"name"_s;
    if (const auto made = _orders.constFind(kind); made != _orders.cend())
        return *made;
    const int n = int(_rows.size());
    std::vector<int> order;
    if (kind == u"name"_s) {
        // Lower-cased names are compared by character code, not by a language's alphabet; Cyrillic
        // ё, for one, comes after я.
        order = tabroSortedRows(n, [this](int a, int b) { return _names[size_t(a)] < _names[size_t(b)]; });
    } else if (kind == u"value"_s) {
        // Money as whole tiyn, the largest first; what is no amount (nullopt) after every amount.
        std::vector<std::optional<qint64>> keys;
        // An absent or unreadable value goes in as "0" and is sorted as such. Swapping a and b in
        // the comparison gives the falling order, and an empty optional is less than a number, so
        // it lands at the end.
        keys.reserve(size_t(n));
        for (const StockBalance& row : _rows)
            keys.push_back(tabroMoneyTiyn(decOrZero(row.value)));
        order = tabroSortedRows(n, [&keys](int a, int b) { return keys[size_t(b)] < keys[size_t(a)]; });
    } else {
        // Quantities differ in their number of decimals and can be longer than 64 bits hold, so
        // they are compared by exact keys. As texts, "9" would rank above "10".
        std::vector<QString> texts;
        texts.reserve(size_t(n));
        for (const StockBalance& row : _rows)
            texts.push_back(decOrZero(row.onHand));
        const std::vector<BigInt> keys = decimalKeys(texts);
        // The largest first.
        order = tabroSortedRows(n, [&keys](int a, int b) { return keys[size_t(b)] < keys[size_t(a)]; });
    }
    return *_orders.insert(kind, std::move(order));
}

// Walks the cached order and drops what the type and sign filters exclude, so the survivors stay
// sorted. The text search comes last and gets the survivors as its candidates. The positions
// returned belong to this index and mean nothing in another.
std::vector<int> BalanceIndex::visible(const BalancesView& view) const {
    const std::vector<int>& order = _order(view.sort);
    std::vector<int> kept;
    kept.reserve(order.size());
    for (int i : order) {
        if (!view.type.isEmpty() && _types[size_t(i)] != view.type)
            continue;
        if (view.negativeOnly && !_negative[size_t(i)])
            continue;
        kept.push_back(i);
    }
    if (view.query.isEmpty())
        return kept;
    return _search.matching(view.query, &kept);
}

QList<StockBalance> BalanceIndex::rowsAt(const std::vector<int>& indexes) const {
    QList<StockBalance> out;
    out.reserve(qsizetype(indexes.size()));
    for (int i : indexes)
        out.append(_rows.at(i));
    return out;
}

// Builds an index for this single call. For repeated calls over a long list it is cheaper to hold
// a BalanceIndex, as the tab does.
QList<StockBalance> visibleBalances(const QList<StockBalance>& rows, const BalancesView& view) {
    const BalanceIndex index(rows);
    return index.rowsAt(index.visible(view));
}

QList<StockBalance> mergeBalances(const QList<QPair<QString, QList<StockBalance>>>& byWarehouse) {
    // One pass over every warehouse's rows, summing exactly; the sums are written once at the end.
    struct Merged {
        // The row of the warehouse where the item was met first. It supplies the name, type and
        // unit; its quantity and value are replaced at the end by the two sums.
        StockBalance first;
        DecimalSum onHand;
        DecimalSum value;
    };
    std::vector<Merged> merged;
    // Maps an item to its position in merged. A pointer would not do, as push_back may move the
    // whole vector to new memory.
    QHash<QString, size_t> byItem;
    for (const auto& [warehouseId, rows] : byWarehouse) {
        for (const StockBalance& row : rows) {
            auto it = byItem.find(row.itemId);
            if (it == byItem.end()) {
                it = byItem.insert(row.itemId, merged.size());
                merged.push_back({.first = row});
            }
            Merged& sum = merged[*it];
            // An absent quantity makes no entry in qty but counts as zero in the total. The pivot
            // shows such a warehouse as a muted zero.
            if (row.onHand)
                sum.first.qty.insert(warehouseId, *row.onHand);
            sum.onHand.add(decOrZero(row.onHand));
            // A summary row that started without a value stays without one.
            if (sum.first.value && row.value)
                sum.value.add(decOrZero(row.value));
        }
    }
    QList<StockBalance> out;
    out.reserve(qsizetype(merged.size()));
    for (Merged& sum : merged) {
        StockBalance row = std::move(sum.first);
        row.onHand = sum.onHand.text();
        // The average price is worked out anew from the totals. With 10 units worth 1000 and 30
        // worth 5000 the total is 40 units worth 6000, so the price is 150, not the mean of the
        // two warehouse prices.
        row.avgUnitCost.reset();
        if (row.value) {
            row.value = sum.value.text();
            // A zero total would mean a division by zero, and a negative one gives no meaningful
            // price; both leave the average absent while the value stays.
            if (sum.onHand.mantissa > 0)
                row.avgUnitCost = decDiv(*row.value, *row.onHand, 6);
        }
        out.append(std::move(row));
    }
    return out;
}

// ---- The tab -------------------------------------------------------------------------------

BalancesTab::BalancesTab(BusinessController& controller, Warehouse warehouse, QList<Warehouse> warehouses,
                         BalancesActions actions, QWidget* parent)
    : AppScreen(controller, parent), _warehouse(std::move(warehouse)), _warehouses(std::move(warehouses)),
      _actions(std::move(actions)) {
    setObjectName(u"balancesTab"_s);
    // The desktop's refresh key loads again; the shown rows stay until the answer.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { spawn(_load(), u"balances"_s); });
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    // Nothing is loaded yet, so this puts up the loading note. The first request is sent by
    // firstShow.
    _rebuild();
}

BalancesTab::~BalancesTab() = default;

void BalancesTab::firstShow() {
    spawn(_load(), u"balances"_s);
}

// Rebuilds when the new width class calls for another layout, not for each change of class. While
// the loading note is up _shownLayout is empty and there is nothing to lay out again. The rows
// already loaded are used, without a request.
void BalancesTab::widthChanged(WidthClass now) {
    if (_shownLayout && *_shownLayout != _layoutFor(now))
        _rebuild();
}

// The names are shifted by one step: the medium width class takes the wide layout, and the wide
// class takes the widest one, which can have the movements beside the table.
BalancesTab::Layout BalancesTab::_layoutFor(WidthClass form) {
    switch (form) {
    case WidthClass::narrow:
        return Layout::narrow;
    case WidthClass::medium:
        return Layout::wide;
    case WidthClass::wide:
        break;
    }
    return Layout::widest;
}

// Decides whether average prices and values appear in the tables, the spreadsheet and the print,
// and whether the sort by value is offered. It is asked again at each use instead of being stored.
bool BalancesTab::_withCost() const {
    return FinanceApi(controller()).has(u"stock.cost.view"_s);
}

// The end of the chosen day in the branch's time zone: 23:59:00 plus 59,999 milliseconds is
// 23:59:59.999, so the day's last minute is covered. Without a chosen day no moment is passed on.
std::optional<QDateTime> BalancesTab::_asOf() const {
    if (!_day)
        return std::nullopt;
    const auto& branch = controller().currentBranch();
    const BranchClock clock(branch ? branch->timezone : std::nullopt);
    return clock.at(_day->year(), _day->month(), _day->day(), 23, 59).addMSecs(59'999);
}

QString BalancesTab::_dayText() const {
    return _day ? dmyDate(*_day) : QString();
}

QCoro::Task<void> BalancesTab::_load() {
    // The mode is read once, before the request, and the answer goes into the list of that same
    // mode even if the user has switched meanwhile. A load that gives no answer returns early and
    // leaves the lists as they were.
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const std::optional<QDateTime> asOf = _asOf();
        const bool includeEmpty = _includeEmpty;
        if (_summary) {
            const QList<Warehouse> warehouses = _warehouses;
            auto summaryCall = guard(this, [c, warehouses, asOf, includeEmpty] {
                return loadSummary(c, warehouses, asOf, includeEmpty);
            });
            const std::optional<QList<StockBalance>> merged = co_await ticket.step(summaryCall);
            if (!merged)
                co_return;
            _summaryRows = *merged;
        } else {
            const QString id = _warehouse.id;
            auto loadCall =
                guard(this, [c, id, asOf, includeEmpty] { return loadOne(c, id, asOf, includeEmpty); });
            std::optional<OneWarehouse> answer = co_await ticket.step(loadCall);
            if (!answer)
                co_return;
            _rows = std::move(answer->balances.items);
            _hidden = std::move(answer->balances.hidden);
            _counts = std::move(answer->counts);
        }
        // A full rebuild and not just new rows: the count cards lie outside the rows box, and the
        // loading note has to give way to the page.
        _rebuild();
    });
}

// Drops both lists at once, so figures of the previous day or mode are not seen under the new
// settings. With no list loaded _rebuild shows the loading note until the answer comes.
void BalancesTab::_reload() {
    _rows.reset();
    _summaryRows.reset();
    _rebuild();
    spawn(_load(), u"balances"_s);
}

void BalancesTab::_setDay(std::optional<QDate> day) {
    _day = day;
    _reload();
}

void BalancesTab::_setSummary(bool on) {
    // Choosing the mode already shown would otherwise throw away its rows and load them again.
    if (on == _summary)
        return;
    _summary = on;
    _reload();
}

// Unlike _reload this keeps the present rows on screen until the answer. The rebuild before the
// load is for the check mark, which is set when the button is made.
void BalancesTab::_setIncludeEmpty(bool on) {
    _includeEmpty = on;
    _rebuild();
    spawn(_load(), u"balances"_s);
}

void BalancesTab::_setView(BalancesView view) {
    _view = std::move(view);
    _refreshRows();
}

// The days offered end with today by the branch's clock and start on 1 January three years back:
// on any day of 2030, from 1 January 2027. If no date is picked the tab stays as it is.
QCoro::Task<void> BalancesTab::_pickDay() {
    return calls().runAwaited(u"day"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const auto& branch = controller().currentBranch();
        const BranchClock clock(branch ? branch->timezone : std::nullopt);
        const QDate today = clock.now().date();
        auto pickCall = showTabroDatePicker(this, {.title = Strings::of(this).goods().onDate(),
                                                   .first = QDate(today.year() - 3, 1, 1),
                                                   .last = today,
                                                   .initial = _day.value_or(today)});
        const std::optional<QDate> picked = co_await ticket.step(pickCall);
        if (picked)
            _setDay(*picked);
    });
}

// Returns the index of the mode shown, or null while its rows are not loaded. QList copies share
// their data, so the index and the tab hold the same pointer until a load brings a new list.
// Changing the stored rows in place would detach them and cause a needless new index.
const BalanceIndex* BalancesTab::_index() const {
    const std::optional<QList<StockBalance>>& rows = _summary ? _summaryRows : _rows;
    std::optional<BalanceIndex>& index = _summary ? _summaryIndex : _rowsIndex;
    if (!rows) {
        index.reset();
        return nullptr;
    }
    // The index holds the list it was made of, so the same data means the same load.
    if (!index || index->rows().constData() != rows->constData() || index->rows().size() != rows->size()) {
        index.emplace(*rows);
        // Lines made from an earlier load would show its figures.
        if (!_summary)
            _lines.clear();
    }
    return &*index;
}

// Filters afresh on each call, so the spreadsheet and print callbacks get the rows as the view
// stands when they are pressed. While nothing is loaded the list is empty.
QList<StockBalance> BalancesTab::visibleRows() const {
    const BalanceIndex* index = _index();
    return index ? index->rowsAt(index->visible(_view)) : QList<StockBalance>();
}

QList<StockBalance> BalancesTab::visibleHidden() const {
    QList<StockBalance> kept;
    for (const StockBalance& row : _hidden)
        if (balanceMatches(row, _view))
            kept.append(row);
    return kept;
}

std::optional<QString> BalancesTab::selectedItem() const {
    return _selectedIn(visibleRows());
}

// The row last pressed wins as long as it is among the rows given; otherwise the first row stands
// in. _tapped is not cleared here, so if a search hides item B the first row is selected, and B is
// selected again when the search is lifted.
std::optional<QString> BalancesTab::_selectedIn(const QList<StockBalance>& rows) const {
    if (rows.isEmpty())
        return std::nullopt;
    if (_tapped)
        for (const StockBalance& row : rows)
            if (row.itemId == *_tapped)
                return _tapped;
    return rows.first().itemId;
}

void BalancesTab::_rebuild() {
    const KeepFocus focus(this);
    if (_search) {
        // The search field is moved out of the old body before that is dropped, so the widget
        // survives with what was typed; _searchField puts it into the new bar.
        _search->setParent(this);
        _search->hide();
    }
    dropLater(_body);
    // These point into the body just dropped. _refreshRows uses them when they are set, so they
    // must be empty until the new body has made its own.
    _rowsBox = nullptr;
    _rowsPanel = nullptr;
    _side = nullptr;
    // Forgotten so that _refreshRows fills the new side box even if the selected item is the same
    // as before.
    _sideItem.reset();
    _reportExcel = nullptr;
    _reportPrint = nullptr;
    _negativeToggle = nullptr;
    _typeButton = nullptr;
    BoundTexts& texts = boundTexts(this);
    // Without rows for this mode the page is just the loading note. The empty _shownLayout keeps
    // _refreshRows and widthChanged from working on a page that is not there.
    const std::optional<QList<StockBalance>>& loaded = _summary ? _summaryRows : _rows;
    if (!loaded) {
        _shownLayout.reset();
        _body = emptyNote(QString(), u"loadingBalances"_s, this);
        texts.text(_body->findChild<QLabel*>(), &StockTexts::loadingBalances);
        _layout->addWidget(_body);
        _body->show();
        return;
    }
    // A width of 0 says nothing about the window yet, so the wide layout is taken; widthChanged
    // can replace it later.
    const Layout layout = width() > 0 ? _layoutFor(widthClass()) : Layout::wide;
    _shownLayout = layout;

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"balancesScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(12);
    if (layout != Layout::narrow) {
        auto* rule = new TabroNotice({.tone = TabroStatus::info, .key = u"balanceRule"_s});
        texts.bind(rule, [rule](const Strings& s) { rule->setTexts(s.stock().balanceRuleTitle(), s.stock().balanceRuleText()); });
        column->addWidget(rule);
    }
    for (const InventorySession& count : _counts)
        column->addWidget(_openCount(count));
    column->addWidget(layout == Layout::narrow ? _narrowBar() : _wideBar());
    // The narrow layout has no report bar; _moreMenu offers its day, mode, export and print
    // actions.
    if (layout != Layout::narrow)
        column->addWidget(_reportBar());
    if (_day) {
        QLabel* note = texts.text(mutedText(QString(), page),
                                  [day = _dayText()](const Strings& s) { return s.goods().asOfNote(day); });
        note->setObjectName(u"asOfNote"_s);
        column->addWidget(note);
    }
    // What the view narrows is drawn again inside this box alone, so the bars keep their focus.
    _rowsBox = new QWidget(page);
    auto* rowsLayout = new QVBoxLayout(_rowsBox);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(12);
    column->addWidget(_rowsBox);
    if (layout != Layout::widest)
        column->addSpacing(24);
    column->addStretch(1);
    scroll->setWidget(page);

    // The movements beside the table belong to one warehouse, so the summary gets no side box even
    // in the widest layout. _side then stays empty and _refreshRows skips that part.
    if (layout == Layout::widest && !_summary) {
        auto* split = new QWidget(this);
        auto* row = new QHBoxLayout(split);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(14);
        row->addWidget(scroll, 1);
        _side = new QWidget;
        _side->setObjectName(u"balancesSide"_s);
        _side->setFixedWidth(width() >= 1300 ? 384 : 340);
        auto* panelLayout = new QVBoxLayout(_side);
        panelLayout->setContentsMargins(0, 16, 16, 16);
        row->addWidget(_side);
        _body = split;
    } else {
        scroll->setParent(this);
        _body = scroll;
    }
    _layout->addWidget(_body);
    _body->show();
    // Last, because it needs the rows box, the side box and the report buttons made above: it
    // fills the first two and gives the buttons their actions.
    _refreshRows();
}

// ---- Row panels ------------------------------------------------------------------------------

namespace {

// The balance rows drawn: a table line's texts, the pivot over the warehouses and the narrow
// list. A panel made before takes the new rows in place.
class BalanceRowPanels {
public:
    // What the panels need from the tab, so that the class does not depend on BalancesTab itself.
    // context supplies the language and theme and is not owned.
    struct Params {
        const QWidget* context = nullptr;
        bool cost = false;
        QList<Warehouse> warehouses;
        // A row pressed: its movements.
        std::function<void(const StockBalance&)> onOpen;
    };
    explicit BalanceRowPanels(Params params) : _p(std::move(params)) {}

    // Static because the table's makeRow calls it for a row long after the panels object of
    // _rowsPanelOf is gone.
    static TabroTableRow line(const QWidget* context, const StockBalance& row, bool cost);
    QWidget* pivot(const QList<StockBalance>& rows, QWidget* reuse) const;
    QWidget* narrow(const QList<StockBalance>& rows, QWidget* reuse) const;

private:
    Params _p;
};

} // namespace

// Makes the panel for a kind of rows, or gives reuse its new rows and returns it. The panels
// object lives just for this call; what has to last is copied into the widgets. The kinds selects
// and table are the same table and differ in what a press does: select the item, or open its
// movements.
QWidget* BalancesTab::_rowsPanelOf(const QString& kind, const QList<StockBalance>& rows, QWidget* reuse) {
    const QPointer<BalancesTab> tab(this);
    const BalanceRowPanels panels({.context = this,
                                   .cost = _withCost(),
                                   .warehouses = _warehouses,
                                   .onOpen = [tab](const StockBalance& row) {
                                       if (tab)
                                           spawn(tab->_openMovements(row), u"balance movements"_s);
                                   }});
    return kind == u"pivot"_s    ? panels.pivot(rows, reuse)
           : kind == u"narrow"_s ? panels.narrow(rows, reuse)
                                 : _balanceTable(rows, kind == u"selects"_s, reuse);
}

// The type button and the row panels hold finished words, so they are made again here in the new
// language.
void BalancesTab::retranslate() {
    if (_typeButton)
        showItemType(_typeButton, _view.type, Strings::of(this));
    _relineRows();
}

// The panel's lines hold their words and colours.
void BalancesTab::_relineRows() {
    _lines.clear();
    // No panel, or one already taken out of the box, means there is nothing on screen to correct;
    // the emptied _lines are filled again when lines are next needed.
    if (!_rowsPanel || _rowsPanel->parentWidget() != _rowsBox)
        return;
    const QList<StockBalance> rows = visibleRows();
    if (!rows.isEmpty())
        _rowsPanelOf(_rowsKind, rows, _rowsPanel);
}

void BalancesTab::_refreshRows() {
    if (!_rowsBox || !_shownLayout)
        return;
    const std::optional<QList<StockBalance>>& loaded = _summary ? _summaryRows : _rows;
    const Layout layout = *_shownLayout;
    // The panel of rows stays while it shows the same kind of rows: narrowing only gives it others.
    const QString kind = _summary && layout != Layout::narrow ? u"pivot"_s
                         : layout == Layout::narrow           ? u"narrow"_s
                         : layout == Layout::widest           ? u"selects"_s
                                                              : u"table"_s;
    QWidget* keep = _rowsPanel && _rowsPanel->parentWidget() == _rowsBox && _rowsKind == kind ? _rowsPanel.data() : nullptr;
    for (QWidget* old : _rowsBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (old != keep)
            dropLater(old);
    auto* column = static_cast<QVBoxLayout*>(_rowsBox->layout());
    const QList<StockBalance> rows = visibleRows();
    const QList<StockBalance> hidden = visibleHidden();
    // Two kinds of empty page get different words: nothing was loaded for this mode, or there are
    // rows and the view lets none through.
    if (rows.isEmpty() && hidden.isEmpty()) {
        QLabel* empty = boundTexts(this).text(mutedText(QString(), _rowsBox, 14), loaded && loaded->isEmpty()
                                                                                      ? &StockTexts::emptyStock
                                                                                      : &StockTexts::nothingFound);
        empty->setObjectName(u"balancesEmpty"_s);
        column->addWidget(empty);
    }
    if (!hidden.isEmpty())
        column->addWidget(_hiddenBlock(hidden));
    if (!rows.isEmpty()) {
        QWidget* panel = _rowsPanelOf(kind, rows, keep);
        // A kept panel is already in the layout, above a hidden block added just now. Taking it
        // out and adding it again puts it back at the bottom; for a new panel the removal does
        // nothing.
        column->removeWidget(panel);
        column->addWidget(panel);
        _rowsPanel = panel;
        _rowsKind = kind;
    } else if (keep) {
        // The loop above spared this panel for reuse, but there are no rows to give it.
        dropLater(keep);
        _rowsPanel = nullptr;
    }
    // Widgets added to a parent that is already visible stay hidden until they are shown
    // explicitly.
    for (QWidget* w : _rowsBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->show();
    // The side panel is made afresh only for another item.
    if (_side) {
        const std::optional<QString> selected = _selectedIn(rows);
        if (!_sideItem || *_sideItem != selected) {
            _sideItem = selected;
            for (QWidget* old : _side->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                dropLater(old);
            // With no rows there is no selected item and no panel, and the side box stays empty.
            if (QWidget* panel = _movementsPanel(rows, width())) {
                _side->layout()->addWidget(panel);
                panel->show();
            }
        }
    }
    // The bars show what the view now holds. Rebuilt parts are dropped later, detached, and can
    // outlive the tab: their callbacks watch it.
    const QPointer<BalancesTab> tab(this);
    // With no rows the two buttons get an empty function in place of an action. The callbacks hold
    // no copy of the rows; they ask visibleRows when pressed.
    const bool hasRows = !rows.isEmpty();
    if (_reportExcel)
        _reportExcel->setAction(hasRows ? std::function<void()>([tab] {
            if (tab)
                spawn(tab->_excel(tab->visibleRows()), u"balances excel"_s);
        })
                                        : std::function<void()>());
    if (_reportPrint)
        _reportPrint->setAction(hasRows ? std::function<void()>([tab] {
            if (tab)
                spawn(tab->_print(tab->visibleRows()), u"balances print"_s);
        })
                                        : std::function<void()>());
    if (_negativeToggle) {
        // The bar is not rebuilt when the view changes, so the check mark is brought up to date
        // here.
        TabroButtonParams params = _negativeToggle->params();
        params.glyph = _view.negativeOnly ? TabroIcon::named(u"check") : TabroIcon();
        _negativeToggle->setParams(params);
    }
    if (_typeButton)
        showItemType(_typeButton, _view.type, Strings::of(this));
}

// One field serves both bars and lives through rebuilds. _wideBar gives it a fixed width of 280,
// which sets its minimum and maximum, so both limits are lifted before it is handed to the next
// bar; otherwise the narrow bar could not stretch it.
QWidget* BalancesTab::_searchField() {
    if (_search) {
        _search->setMinimumWidth(0);
        _search->setMaximumWidth(QWIDGETSIZE_MAX);
        _search->show();
        return _search;
    }
    const QPointer<BalancesTab> tab(this);
    // A query equal to the present one is ignored, which saves a redraw. _edit just makes a
    // callback and the last brackets run it at once, which is why query can be captured by
    // reference.
    auto* search = new SearchField([tab](const QString& query) {
        if (tab && tab->_view.query != query)
            tab->_edit([&](BalancesView& view) { view.query = query; })();
    });
    search->setObjectName(u"menuSearch"_s);
    search->field()->setText(_view.query);
    _search = search;
    return search;
}

// Turns a change of the view into a callback for a button. The view is copied when the callback
// runs, not when it is made, so a button made earlier does not undo filters set since.
std::function<void()> BalancesTab::_edit(std::function<void(BalancesView&)> change) {
    const QPointer<BalancesTab> tab(this);
    return [tab, change] {
        if (!tab)
            return;
        BalancesView view = tab->_view;
        change(view);
        tab->_setView(view);
    };
}

QWidget* BalancesTab::_wideBar() {
    BoundTexts& texts = boundTexts(this);
    const QPointer<BalancesTab> tab(this);
    auto* bar = new QWidget;
    bar->setObjectName(u"balancesBar"_s);
    auto* row = new WrapLayout(bar, 10);
    // Used for the first words and again when the language changes, so the codes and keys stay the
    // same while the labels vary. The empty code at the front stands for all types.
    const auto typeSegments = [](const StockTexts& t) {
        std::vector<TabroSegment> segments{{QString(), t.all(), u"itemType-all"_s}};
        for (const QString& type : kTypes)
            segments.push_back({type, t.itemType(type), u"itemType-"_s + type});
        return segments;
    };
    auto* types = new TabroSegmented({.segments = typeSegments(Strings::of(this).stock()),
                                      .selected = _view.type,
                                      .onChanged =
                                          [tab](const QVariant& v) {
                                              if (!tab)
                                                  return;
                                              BalancesView view = tab->_view;
                                              view.type = v.toString();
                                              tab->_setView(view);
                                          },
                                      .compact = true});
    types->setObjectName(u"itemType"_s);
    texts.bind(types, [types, typeSegments](const Strings& s) {
        TabroSegmented::Params params = types->params();
        params.segments = typeSegments(s.stock());
        types->setParams(std::move(params));
    });
    row->addWidget(types);
    QWidget* search = _searchField();
    search->setFixedWidth(280);
    row->addWidget(search);
    auto* empty = new TabroButton({.action = [tab] { if (tab) tab->_setIncludeEmpty(!tab->_includeEmpty); },
                                   .glyph = _includeEmpty ? TabroIcon::named(u"check") : TabroIcon(),
                                   .kind = TabroButtonKind::secondary,
                                   .compact = true,
                                   .key = u"includeEmpty"_s});
    texts.text(empty, &StockTexts::outOfStock);
    texts.toolTip(empty, &StockTexts::finishedHint);
    row->addWidget(empty);
    row->addWidget(texts.text(new TabroButton({.action = [tab] { if (tab) tab->_hint(); },
                                               .glyph = TabroIcon::named(u"info"),
                                               .kind = TabroButtonKind::secondary,
                                               .compact = true,
                                               .key = u"balanceHint"_s}),
                              &StockTexts::howCounted));
    if (_actions.note) {
        QLabel* note = texts.text(mutedText(QString(), bar), _actions.note);
        note->setObjectName(u"accountantNote"_s);
        row->addWidget(note);
    }
    if (_actions.openingBalances)
        row->addWidget(texts.text(new TabroButton({.action = _actions.openingBalances,
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = u"openingBalances"_s}),
                                  &StockTexts::openingBalances));
    if (_actions.branchWarehouses)
        row->addWidget(texts.text(new TabroButton({.action = _actions.branchWarehouses,
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = u"branchWarehouses"_s}),
                                  &StockTexts::branchWarehouses));
    if (_actions.newWriteOff)
        row->addWidget(texts.text(new TabroButton({.action = _actions.newWriteOff,
                                                   .glyph = TabroIcon::named(u"add"),
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = u"newWriteOffTop"_s}),
                                  [](const Strings& s) { return s.docs().newOf(u"WRITE_OFF"_s).value_or(QString()); }));
    return bar;
}

QWidget* BalancesTab::_narrowBar() {
    const Strings& s = Strings::of(this);
    const QPointer<BalancesTab> tab(this);
    auto* bar = new QWidget;
    bar->setObjectName(u"balancesBar"_s);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(_searchField(), 1);
    // The kind of items shown: its words and the one chosen, set with the bar's other states.
    auto* type = new TabroSelectButton({});
    type->setObjectName(u"itemType"_s);
    _typeButton = type;
    // The parameters are set after construction because onTap needs the button's own pointer to
    // place the menu. This call sets just onTap; showItemType below starts from these parameters,
    // so it adds the words and keeps the callback.
    type->setParams({.onTap = [tab, type] {
        if (!tab)
            return;
        const StockTexts& t = Strings::of(tab).stock();
        std::vector<TabroMenuItem> items;
        const auto choose = [tab](const QString& code) {
            return [tab, code] {
                if (!tab)
                    return;
                BalancesView view = tab->_view;
                view.type = code;
                tab->_setView(view);
            };
        };
        items.push_back({.id = u"all"_s, .label = t.all(), .action = choose(QString()), .key = u"itemType-all"_s});
        for (const QString& code : kTypes)
            items.push_back({.id = code, .label = t.itemType(code), .action = choose(code), .key = u"itemType-"_s + code});
        showTabroMenu(tab, items, TabroMenuAnchor{.globalRect = QRect(type->mapToGlobal(QPoint()), type->size())});
    }});
    showItemType(type, _view.type, s);
    row->addWidget(type);
    auto* more =
        new TabroRoundButton(TabroIcon::named(u"more_horiz").toIcon(TabroTheme::of(this).neutrals.icon),
                             TabroStrings::of(this).more(), {});
    more->setObjectName(u"balanceMore"_s);
    boundTexts(this).tip(more, &TabroStrings::more);
    more->setOnTap([tab, more] {
        if (tab)
            tab->_moreMenu(more);
    });
    row->addWidget(more);
    return bar;
}

// The menu is made anew at each press, so its check marks show the present state and need no
// updating. It is the narrow layout's way to the actions the other layouts have in their bars. The
// entry that goes back to the present appears while a day is chosen.
void BalancesTab::_moreMenu(QWidget* anchor) {
    const Strings& s = Strings::of(this);
    const StockTexts& t = s.stock();
    const GoodsTexts& g = s.goods();
    const QPointer<BalancesTab> tab(this);
    const auto checked = [](bool on) { return on ? TabroIcon::named(u"check") : TabroIcon(); };
    std::vector<TabroMenuItem> items;
    items.push_back({.id = u"empty"_s, .label = t.outOfStock(), .glyph = checked(_includeEmpty),
                     .action = [tab] { if (tab) tab->_setIncludeEmpty(!tab->_includeEmpty); },
                     .key = u"includeEmpty"_s});
    items.push_back({.id = u"hint"_s, .label = t.howCounted(), .action = [tab] { if (tab) tab->_hint(); },
                     .key = u"balanceHint"_s});
    items.push_back({.id = u"day"_s, .label = g.onDate(),
                     .action = [tab] { if (tab) spawn(tab->_pickDay(), u"balances day"_s); },
                     .key = u"balanceDay"_s});
    if (_day)
        items.push_back({.id = u"now"_s, .label = g.now(), .action = [tab] { if (tab) tab->_setDay(std::nullopt); },
                         .key = u"balanceNow"_s});
    if (_warehouses.size() > 1)
        items.push_back({.id = u"summary"_s, .label = g.modeSummary(), .glyph = checked(_summary),
                         .action = [tab] { if (tab) tab->_setSummary(!tab->_summary); },
                         .key = u"mode-summary"_s});
    items.push_back({.id = u"negative"_s, .label = g.negativeOnly(), .glyph = checked(_view.negativeOnly),
                     .action = _edit([](BalancesView& view) { view.negativeOnly = !view.negativeOnly; }),
                     .key = u"negativeOnly"_s});
    // One entry switches between two orders: from qty back to name, and from any other order to
    // qty. Sorting by value is not offered in this menu.
    items.push_back({.id = u"sortQty"_s, .label = g.sortQty(), .glyph = checked(_view.sort == u"qty"_s),
                     .action = _edit([](BalancesView& view) { view.sort = view.sort == u"qty"_s ? u"name"_s : u"qty"_s; }),
                     .key = u"balanceSortQty"_s});
    items.push_back({.id = u"excel"_s, .label = g.excel(),
                     .action = [tab] { if (tab) spawn(tab->_excel(tab->visibleRows()), u"balances excel"_s); },
                     .key = u"balanceExcel"_s});
    items.push_back({.id = u"print"_s, .label = g.print(),
                     .action = [tab] { if (tab) spawn(tab->_print(tab->visibleRows()), u"balances print"_s); },
                     .key = u"balancePrint"_s});
    if (_actions.openingBalances)
        items.push_back({.id = u"opening"_s, .label = t.openingBalances(), .action = _actions.openingBalances,
                         .key = u"openingBalancesMore"_s});
    if (_actions.branchWarehouses)
        items.push_back({.id = u"warehouses"_s, .label = t.branchWarehouses(), .action = _actions.branchWarehouses,
                         .key = u"branchWarehousesMore"_s});
    showTabroMenu(this, items, TabroMenuAnchor{.globalRect = QRect(anchor->mapToGlobal(QPoint()), anchor->size())});
}

// Builds the line of report controls. The negative filter and the two export buttons are kept in
// members because _refreshRows updates them after each change of the view, while the day buttons
// are made anew by the rebuild that follows _setDay.
QWidget* BalancesTab::_reportBar() {
    BoundTexts& texts = boundTexts(this);
    const QPointer<BalancesTab> tab(this);
    auto* bar = new QWidget;
    bar->setObjectName(u"reportBar"_s);
    auto* row = new WrapLayout(bar, 10);
    if (_warehouses.size() > 1) {
        const auto modes = [](const GoodsTexts& g) {
            return std::vector<TabroSegment>{{false, g.modeByWarehouse(), u"mode-warehouse"_s},
                                             {true, g.modeSummary(), u"mode-summary"_s}};
        };
        auto* mode = new TabroSegmented({.segments = modes(Strings::of(this).goods()),
                                         .selected = _summary,
                                         .onChanged = [tab](const QVariant& v) { if (tab) tab->_setSummary(v.toBool()); },
                                         .compact = true});
        mode->setObjectName(u"balanceMode"_s);
        texts.bind(mode, [mode, modes](const Strings& s) {
            TabroSegmented::Params params = mode->params();
            params.segments = modes(s.goods());
            mode->setParams(std::move(params));
        });
        row->addWidget(mode);
    }
    row->addWidget(texts.text(new TabroButton({.action = [tab] { if (tab) spawn(tab->_pickDay(), u"balances day"_s); },
                                               .kind = TabroButtonKind::secondary,
                                               .compact = true,
                                               .key = u"balanceDay"_s}),
                              [day = _day ? std::optional(_dayText()) : std::nullopt](const Strings& s) -> QString {
                                  return s.goods().onDate() + u": "_s + day.value_or(s.goods().now().toLower());
                              }));
    if (_day)
        row->addWidget(texts.text(new TabroButton({.action = [tab] { if (tab) tab->_setDay(std::nullopt); },
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = u"balanceNow"_s}),
                                  &GoodsTexts::now));
    _negativeToggle = new TabroButton({.action = _edit([](BalancesView& view) { view.negativeOnly = !view.negativeOnly; }),
                                       .glyph = _view.negativeOnly ? TabroIcon::named(u"check") : TabroIcon(),
                                       .kind = TabroButtonKind::secondary,
                                       .compact = true,
                                       .key = u"negativeOnly"_s});
    texts.text(_negativeToggle, &GoodsTexts::negativeOnly);
    row->addWidget(_negativeToggle);
    auto* sort = new TabroSelect({});
    sort->setObjectName(u"balanceSort"_s);
    sort->setMaximumWidth(320);
    // Sorting by value goes with the permission to see values; without it the choice has two
    // entries instead of three.
    const bool cost = _withCost();
    texts.bind(sort, [this, tab, sort, cost](const Strings& s) {
        const GoodsTexts& g = s.goods();
        std::vector<std::pair<QVariant, QString>> sorts{{u"name"_s, g.sortName()}, {u"qty"_s, g.sortQty()}};
        if (cost)
            sorts.push_back({u"value"_s, g.sortValue()});
        sort->setParams({.value = _view.sort,
                                  .options = sorts,
                                  .onChanged =
                                      [tab](const QVariant& v) {
                                          if (!tab)
                                              return;
                                          BalancesView view = tab->_view;
                                          view.sort = v.isValid() ? v.toString() : u"name"_s;
                                          // The new view waits for the next turn of the event
                                          // loop, so the select's own handler has returned before
                                          // the rows are redrawn.
                                          QTimer::singleShot(0, tab, [tab, view] {
                                              if (tab)
                                                  tab->_setView(view);
                                          });
                                      },
                                  .label = s.stock().colItem()});
    });
    row->addWidget(sort);
    // Their actions follow the rows shown.
    _reportExcel = new TabroButton({.glyph = TabroIcon::named(u"download"),
                                    .kind = TabroButtonKind::secondary,
                                    .compact = true,
                                    .key = u"balanceExcel"_s});
    texts.text(_reportExcel, &GoodsTexts::excel);
    row->addWidget(_reportExcel);
    _reportPrint = new TabroButton({.kind = TabroButtonKind::secondary, .compact = true, .key = u"balancePrint"_s});
    texts.text(_reportPrint, &GoodsTexts::print);
    row->addWidget(_reportPrint);
    return bar;
}

// The texts are copied into the builder function, which does not refer back to the tab. An open
// dialog thus keeps the words it was opened with.
void BalancesTab::_hint() {
    const StockTexts& t = Strings::of(this).stock();
    const QString title = t.hintTitle();
    const QString text = t.hintText();
    const QString read = t.understood();
    showTabroDialog(
        this,
        [title, text, read](TabroRoute* route) -> QWidget* {
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(0, 0, 0, 0);
            QLabel* label = tabroMakeLabel(body, text);
            label->setWordWrap(true);
            label->setObjectName(u"balanceHintText"_s);
            column->addWidget(label);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(new TabroButton(
                {.label = read, .action = [route] { route->pop(true); }, .compact = true, .key = u"balanceHintRead"_s}));
            auto* frame = new TabroDialogFrame({.title = title, .content = body, .footer = footer});
            frame->setObjectName(u"balanceHintDialog"_s);
            return frame;
        },
        480);
}

QWidget* BalancesTab::_openCount(const InventorySession& count) {
    BoundTexts& texts = boundTexts(this);
    const auto& branch = controller().currentBranch();
    const BranchClock clock(branch ? branch->timezone : std::nullopt);
    // The start time is formatted once, in the branch's time zone, while the words around it
    // follow the language. A count without a start time says that it has not started.
    const std::optional<QString> at = count.startedAt ? std::optional(clock.format(*count.startedAt)) : std::nullopt;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel* title = texts.text(tabroMakeLabel(body, QString()), [status = count.status](const Strings& s) {
        return s.stock().openCountTitle(s.stock().inventoryStatus(status));
    });
    tabroStyleLabel(title, 14, QFont::DemiBold, TabroTheme::of(this).neutrals.text);
    column->addWidget(title);
    column->addWidget(texts.text(mutedText(QString(), body), [at](const Strings& s) {
        const StockTexts& t = s.stock();
        return t.openCountSubtitle(at ? t.countStartedAt(*at) : t.countNotStarted());
    }));
    const QPointer<BalancesTab> tab(this);
    // A press leads to the inventory section, not to this one count; the count's id is used just
    // for the card's object name.
    auto* card = new TabroCard({.child = body, .onTap = [tab] {
                                    if (tab)
                                        SectionContents::open(tab, u"inventory"_s);
                                }});
    card->setObjectName(u"openCount-"_s + count.id);
    return card;
}

QWidget* BalancesTab::_hiddenBlock(const QList<StockBalance>& hidden) {
    BoundTexts& texts = boundTexts(this);
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    QLabel* note = texts.text(tabroMakeLabel(block, QString()),
                              [n = int(hidden.size())](const Strings& s) { return s.stock().hiddenByCount(n); });
    note->setObjectName(u"hiddenByCount"_s);
    note->setWordWrap(true);
    inkLabel(note, 13, 400, LabelInk::attention);
    column->addWidget(note);
    for (const StockBalance& row : hidden) {
        // The last row is found by comparing addresses, which works because row refers to the
        // element inside hidden and not to a copy.
        auto* tile = new TabroListRow({.title = row.itemName, .subtitle = QString(), .last = &row == &hidden.last()});
        tile->setObjectName(u"hidden-"_s + row.itemId);
        texts.bind(tile, [tile, name = row.itemName, type = row.itemType](const Strings& s) {
            tile->setTexts(name, s.stock().hiddenLine(s.stock().itemType(type)));
        });
        column->addWidget(tile);
    }
    return block;
}

namespace {

// Gives a quantity cell in two parts: the style is returned and the words are written to *text,
// which has to point to a string. A second part of the quantity, if there is one, becomes the
// detail of the cell.
TabroTableCellStyle qtyStyle(const QWidget* context, const StockTexts& t, const std::optional<QString>& qty,
                             const QString& unit, bool bold, bool muted, QString* text) {
    const QtyParts parts = qtyParts(t, qty, unit);
    *text = qty ? parts.main : t.noValue();
    TabroTableCellStyle style{.weight = bold ? int(QFont::DemiBold) : 400};
    // The digit test keeps "-0.00" from being marked as a shortage. A real negative takes the
    // problem colour and the heavier weight even where the caller asked for muted.
    const bool negative = qty && qty->startsWith(u'-') && hasDigit(*qty);
    if (negative) {
        style.weight = QFont::DemiBold;
        style.color = TabroTheme::of(context).problem.foreground;
    } else if (muted) {
        style.color = TabroTheme::of(context).neutrals.muted;
    }
    if (parts.second)
        style.detail = *parts.second;
    return style;
}

// The unit cost over its unit word, and the value in whole tenge.
void costCells(TabroTableRow& line, const StockTexts& t, const StockBalance& row, const QString& unit) {
    // Adds two cells and two styles in either case, to match the two cost columns of both tables.
    // A missing price shows the no-value text, a missing value an empty cell.
    if (const auto& unitCost = row.avgUnitCost) {
        const UnitCostParts parts = unitCostParts(t, *unitCost, unit);
        line.cells << parts.money;
        line.styles.push_back({.detail = parts.unitWord});
    } else {
        line.cells << t.noValue();
        line.styles.push_back({});
    }
    line.cells << (row.value ? tengeWholeOrAsIs(*row.value) : QString());
    line.styles.push_back({});
}

} // namespace

// Makes one table line without selection or press action; those are added by the caller. Cells and
// styles run in parallel and follow the columns of _balanceTable: five in all, or seven with
// costs.
TabroTableRow BalanceRowPanels::line(const QWidget* context, const StockBalance& row, bool cost) {
    const StockTexts& t = Strings::of(context).stock();
    const QString& unit = row.baseUnit;
    TabroTableRow line;
    line.key = u"balance-"_s + row.itemId;
    QStringList kind{t.itemType(row.itemType)};
    if (row.itemArticle && !row.itemArticle->isEmpty())
        kind << *row.itemArticle;
    // A type without a text would leave a stray separator in front of the article, so empty parts
    // are taken out before the join.
    kind.removeAll(QString());
    // A painted line has no room for a chip beside the name: the mark leads the second line.
    if (balanceIsZero(row.onHand.value_or(QString())))
        kind.prepend(t.outOfStock());
    line.cells << row.itemName;
    line.styles.push_back({.weight = QFont::DemiBold, .detail = kind.join(u" · "_s)});
    QString text;
    // qtyStyle overwrites text each time, so it has to run before the cell is added; swapping the
    // two steps would show the previous column's quantity.
    line.styles.push_back(qtyStyle(context, t, row.onHand, unit, true, false, &text));
    line.cells << text;
    line.styles.push_back(qtyStyle(context, t, row.reserved, unit, false, true, &text));
    line.cells << text;
    line.styles.push_back(qtyStyle(context, t, row.available, unit, false, false, &text));
    line.cells << text;
    if (cost)
        costCells(line, t, row, unit);
    // The line opens the item's movements: the icon says so.
    line.cells << QString();
    line.styles.push_back({.mark = TabroIcon::named(u"open_in_new")});
    return line;
}

// Rows are items and columns are warehouses, then the total and, with permission, the two costs:
// three warehouses with costs make seven columns. The lines add their cells in the same order.
// They have no press action, so onOpen is not used here.
QWidget* BalanceRowPanels::pivot(const QList<StockBalance>& rows, QWidget* reuse) const {
    const Strings& s = Strings::of(_p.context);
    const StockTexts& t = s.stock();
    const bool cost = _p.cost;
    std::vector<TabroTableColumn> columns{{.caption = t.colItem(), .share = 2.4}};
    for (const Warehouse& w : _p.warehouses)
        columns.push_back({.caption = w.name, .share = 1.2, .numeric = true});
    columns.push_back({.caption = s.goods().total(), .share = 1.2, .numeric = true});
    if (cost) {
        columns.push_back({.caption = t.colAvgPrice(), .share = 1.2, .numeric = true});
        columns.push_back({.caption = t.colValue(), .share = 1.1, .numeric = true});
    }
    std::vector<TabroTableRow> lines;
    for (const StockBalance& row : rows) {
        const QString& unit = row.baseUnit;
        TabroTableRow line;
        line.key = u"pivot-"_s + row.itemId;
        line.cells << row.itemName;
        line.styles.push_back({.weight = QFont::DemiBold, .detail = t.itemType(row.itemType)});
        QString text;
        for (const Warehouse& w : _p.warehouses) {
            // Telling a missing entry from a stored zero decides the colour: both read as zero,
            // but the missing one is muted.
            const auto qty = row.qty.constFind(w.id);
            const bool missing = qty == row.qty.cend();
            line.styles.push_back(qtyStyle(_p.context, t, missing ? u"0"_s : *qty, unit, false, missing, &text));
            line.cells << text;
        }
        line.styles.push_back(qtyStyle(_p.context, t, row.onHand, unit, true, false, &text));
        line.cells << text;
        if (cost) {
            costCells(line, t, row, unit);
        }
        lines.push_back(std::move(line));
    }
    // The table is looked up inside the old panel by its object name. If the name set below were
    // changed alone, the search would fail and a second panel would be made.
    if (TabroTable* table = reuse ? reuse->findChild<TabroTable*>(u"pivotTable"_s) : nullptr) {
        table->setParams({.columns = columns, .rows = std::move(lines), .fitRows = true});
        return reuse;
    }
    auto* table = new TabroTable({.columns = columns, .rows = std::move(lines), .fitRows = true});
    table->setObjectName(u"pivotTable"_s);
    return new TabroPanel({.title = QString(), .child = table, .padding = QMargins(0, 8, 0, 8)});
}

// Packs an item into a title and a few lines of text, since this layout has no columns: type and
// quantity, then reserve and costs when there is something to say.
QWidget* BalanceRowPanels::narrow(const QList<StockBalance>& rows, QWidget* reuse) const {
    const StockTexts& t = Strings::of(_p.context).stock();
    const bool cost = _p.cost;
    std::vector<TabroRowValues> values;
    values.reserve(size_t(rows.size()));
    for (const StockBalance& row : rows) {
        const QString& unit = row.baseUnit;
        QStringList lines{t.typeAndQty(t.itemType(row.itemType), qtyText(t, row.onHand, unit))};
        if (hasDigit(row.reserved.value_or(QString())))
            lines << t.reserveLine(qtyText(t, row.reserved, unit), qtyText(t, row.available, unit));
        // Costs only for those who may see them, as the table and the spreadsheet.
        const std::optional<QString>& unitCost = row.avgUnitCost;
        const std::optional<QString>& value = row.value;
        // Price and value together make the full cost line. A value without a price, as a merged
        // item with a negative total can have, gets the value alone; without a price, a zero value
        // adds no line.
        if (cost && unitCost && value)
            lines << t.costLine(unitCostText(t, unitCost, unit), moneyWhole(value));
        else if (cost && value && hasDigit(*value))
            lines << t.worthCap(moneyWhole(value));
        const bool zero = balanceIsZero(row.onHand.value_or(QString()));
        // The press callback holds its own copy of onOpen and the row, as the panels object is
        // gone by the time it runs.
        values.push_back({.key = u"balance-"_s + row.itemId,
                          .title = row.itemName,
                          .subtitle = lines.join(u'\n'),
                          .badge = zero ? t.outOfStock() : QString(),
                          .badgeTone = TabroStatus::problem,
                          .onTap = [onOpen = _p.onOpen, row] { onOpen(row); }});
    }
    if (auto* list = reuse ? reuse->findChild<TabroRowList*>(u"balanceRows"_s) : nullptr) {
        list->setRows(std::move(values));
        return reuse;
    }
    auto* list = new TabroRowList(std::move(values));
    list->setObjectName(u"balanceRows"_s);
    auto* card = new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
    card->setObjectName(u"balanceList"_s);
    return card;
}

// Builds the table of one warehouse, with lines made on demand by makeLine. selects picks what a
// press does: beside the movements box it selects the item, without the box it opens the movements
// page.
QWidget* BalancesTab::_balanceTable(const QList<StockBalance>& rows, bool selects, QWidget* reuse) {
    const StockTexts& t = Strings::of(this).stock();
    const bool cost = _withCost();
    std::vector<TabroTableColumn> columns{{.caption = t.colItem(), .share = 2.4},
                                          {.caption = t.colBalance(), .share = 1.2, .numeric = true},
                                          {.caption = t.colReserved(), .share = 1.1, .numeric = true},
                                          {.caption = t.colFree(), .share = 1.2, .numeric = true}};
    if (cost) {
        columns.push_back({.caption = t.colAvgPrice(), .share = 1.2, .numeric = true});
        columns.push_back({.caption = t.colValue(), .share = 1.1, .numeric = true});
    }
    columns.push_back({.caption = QString(), .width = 28});
    // Fixed at this moment and captured by makeLine. A later press therefore needs _refreshRows to
    // hand the table a makeLine with the new selection.
    const std::optional<QString> selected = selects ? _selectedIn(rows) : std::nullopt;
    const QPointer<BalancesTab> tab(this);
    // A row's line is made when it first comes into view, pressed or read: a warehouse may hold
    // tens of thousands of items. Its texts are made once per load and kept by item; the view
    // only narrows and orders them.
    const auto makeLine = [tab, rows, selected, selects, cost](int index) {
        const StockBalance& row = rows[index];
        const QString itemId = row.itemId;
        // The table can outlive the tab; it then gets a line with a key and no cells.
        if (!tab)
            return TabroTableRow{.key = u"balance-"_s + itemId};
        auto made = tab->_lines.find(itemId);
        if (made == tab->_lines.end())
            made = tab->_lines.insert(itemId, BalanceRowPanels::line(tab, row, cost));
        // The cached line is copied, and the copy gets the selection and the press action. Written
        // into the cache, they would stay with the item after the selection had moved on.
        TabroTableRow line = *made;
        line.selected = selected && *selected == itemId;
        if (selects)
            line.onTap = [tab, itemId] {
                if (!tab)
                    return;
                tab->_tapped = itemId;
                // The refresh gives this same table new parameters, so it waits until the press
                // has been handled.
                QTimer::singleShot(0, tab, [tab] {
                    if (tab)
                        tab->_refreshRows();
                });
            };
        else
            line.onTap = [tab, row] {
                if (tab)
                    spawn(tab->_openMovements(row), u"balance movements"_s);
            };
        return line;
    };
    // The item cell carries the kind under the name; only without one are lines made to see.
    bool twoLines = false;
    // A cheap look at the data first: a type text, an article or a zero balance is enough to count
    // on a second line, and the search stops at the first such row.
    for (qsizetype i = 0; i < rows.size() && !twoLines; ++i) {
        const StockBalance& row = rows[i];
        twoLines = !t.itemType(row.itemType).isEmpty() || !row.itemArticle.value_or(QString()).isEmpty() ||
                   balanceIsZero(row.onHand.value_or(QString()));
    }
    // Makes lines only when no row passed the test above. A second line can still come from a
    // quantity split in two or from a price with its unit, so lines are made until one has a
    // detail.
    for (qsizetype i = 0; i < rows.size() && !twoLines; ++i) {
        const TabroTableRow line = makeLine(int(i));
        twoLines = std::any_of(line.styles.begin(), line.styles.end(), [](const auto& s) { return !s.detail.isEmpty(); });
    }
    TabroTable::Params params{.columns = columns,
                              .fitRows = true,
                              .rowCount = int(rows.size()),
                              .makeRow = makeLine,
                              .twoLines = twoLines};
    if (TabroTable* table = reuse ? reuse->findChild<TabroTable*>(u"balanceTable"_s) : nullptr) {
        table->setParams(std::move(params));
        return reuse;
    }
    auto* table = new TabroTable(std::move(params));
    table->setObjectName(u"balanceTable"_s);
    return new TabroPanel({.title = QString(), .child = table, .padding = QMargins(0, 8, 0, 8)});
}

// Makes the movements of the selected item for the side box, or returns null when there are no
// rows. The last argument of MovementsScreen is true here and false on the full page of
// _openMovements.
QWidget* BalancesTab::_movementsPanel(const QList<StockBalance>& rows, int) {
    const std::optional<QString> selected = _selectedIn(rows);
    if (!selected)
        return nullptr;
    StockBalance row;
    for (const StockBalance& r : rows)
        if (r.itemId == *selected)
            row = r;
    row.itemId = *selected;
    auto* movements = new MovementsScreen(controller(), _warehouse, row, true);
    auto* card = new TabroCard({.child = movements, .padding = QMargins(0, 0, 0, 0)});
    card->setObjectName(u"movements-"_s + *selected);
    return card;
}

// row is taken by value and captured, since the page can stay open long after the press that
// passed it. Once the page call has finished the balances are loaded again, and the rows on screen
// stay until the answer.
QCoro::Task<void> BalancesTab::_openMovements(StockBalance row) {
    return calls().runAwaited(u"movements"_s, [this, row](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const Warehouse warehouse = _warehouse;
        auto pageCall = openFullPage(this, row.itemName, [c, warehouse, row](QWidget*) {
            return static_cast<QWidget*>(new MovementsScreen(*c, warehouse, row, false));
        });
        co_await ticket.step(pageCall);
        spawn(_load(), u"balances"_s);
    });
}

// Exports the rows it is given, in their order, and returns the task of exportExcel directly.
// Headers and cells are matched by position: four item columns, the warehouses in summary mode,
// the total, then price and value with permission. A summary of two warehouses with costs has
// nine.
QCoro::Task<void> BalancesTab::_excel(QList<StockBalance> rows) {
    const Strings& s = Strings::of(this);
    const GoodsTexts& g = s.goods();
    const StockTexts& t = s.stock();
    const bool cost = _withCost();
    // Empty for a single warehouse, so the two loops over it add nothing and need no test of the
    // mode.
    const QList<Warehouse> perWarehouse = _summary ? _warehouses : QList<Warehouse>();
    const auto& branch = controller().currentBranch();
    QString title =
        g.balancesFile() + u' ' + (_summary ? (branch ? branch->name : QString()) : _warehouse.name);
    if (_day)
        title += u' ' + _dayText();
    QStringList header{g.colName(), g.colArticle(), g.colFolder(), g.colUnit()};
    for (const Warehouse& w : perWarehouse)
        header << w.name;
    header << (_summary ? g.total() : g.colBalance());
    if (cost)
        header << g.colCost() << t.colValue();
    QList<QVariantList> lines;
    for (const StockBalance& row : rows) {
        QVariantList line{row.itemName, row.itemArticle.value_or(QString()),
                          row.itemCategory.value_or(QString()), t.unit(row.baseUnit)};
        for (const Warehouse& w : perWarehouse)
            line << excelNumber(std::optional(row.qty.value(w.id, u"0"_s)));
        line << excelNumber(row.onHand);
        if (cost)
            line << excelNumber(row.avgUnitCost) << excelNumber(row.value);
        lines.append(line);
    }
    return exportExcel(this, controller(), title, header, lines);
}

// The rows are those passed in at the press. Language, branch, mode and day are read after the
// company settings arrive, so no reference to them is held across that wait.
QCoro::Task<void> BalancesTab::_print(QList<StockBalance> rows) {
    return calls().runAwaited(u"print"_s, [this, rows](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        std::optional<QString> network;
        // If the settings cannot be had, or hold no name, network stays empty and the sheet is
        // printed without that line.
        try {
            auto settingsCall = ReceiptsControlApi::companySettings(*c);
            const CompanySettings settings = co_await ticket.step(settingsCall);
            if (!settings.networkName.isEmpty())
                network = settings.networkName;
        } catch (const TabroFlowEnded&) {
            // Caught apart from the rest because the handler below would swallow it and go on to
            // print in a flow that has ended.
            throw;
        } catch (...) {
            // Only the network line depends on it.
        }
        const Strings& s = Strings::of(this);
        const auto& branch = c->currentBranch();
        const BranchClock clock(branch ? branch->timezone : std::nullopt);
        const QString date = _day ? _dayText() : clock.format(clock.now());
        const QString place = _summary ? s.goods().allWarehouses() : _warehouse.name;
        // The warehouse list is what makes the sheet print one column per warehouse; the empty one
        // gives the balance, reserve and free columns.
        const QString html = balancesPrintHtml(date, s.goods(), _withCost(), network, place, rows, s.stock(),
                                               _summary ? _warehouses : QList<Warehouse>());
        auto printCall = printHtmlPage(this, *c, s.goods().balancesPrintTitle(), html);
        co_await ticket.step(printCall);
    });
}

#include "moc_balances_tab.cpp"
