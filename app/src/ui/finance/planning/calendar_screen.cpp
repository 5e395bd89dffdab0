/*
 * Shows the money planned for the coming days: forecast tiles, overdue payments, a calendar table,
 * and tables of obligations and expected receipts. _load takes a snapshot of the filters, makes
 * six reads in turn, stores the answers in the page's fields and redraws; the widgets are built
 * anew from those fields. A changed filter goes through _changed, which redraws and starts a load.
 * Actions on a row go through _act, after a day or a reason has been asked where one is needed,
 * and end in a load. Widgets keep copies of the records and functions for their words, so a change
 * of language needs no load.
 */
#include "ui/finance/planning/calendar_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page.h"
#include "ui/common/period_bar.h"
#include "ui/common/plain_table.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/stat_tile.h"
#include "ui/common/tile_grid.h"
#include "ui/finance/amount_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/planning/budget_screen.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
const QString kAct = u"act"_s;
// Asking the day and the reason before an action; the action itself runs under kAct.
const QString kAsk = u"ask"_s;
// The width in pixels of the column listing a period's items. The label is fixed to it and its
// height is measured for it, so both must use the same number or the wrapped lines no longer fit
// the row.
constexpr int kWhatWidth = 320;
const QString kWhat = u"calendar"_s;

// One load's answers, gathered here before the page sees them. _load copies them into its fields
// with no wait in between, so the page does not mix figures of two loads when a later read fails.
struct CalendarAnswers {
    CashForecast forecast;
    PaymentCalendar calendar;
    QList<PaymentObligation> obligations;
    QList<ExpectedReceipt> receipts;
    QList<MoneyAccountSummary> accounts;
    QList<MoneyCategory> categories;
};

// The filters as they stood when the load began, handed over by value: a filter changed while the
// reads are under way cannot make the later ones ask something else. One moment serves both ends
// of the calendar's range: 10 March, 09:00 asks for 10 March to 9 April.
struct CalendarAsk {
    bool network = false;
    std::optional<QString> accountId;
    std::optional<QString> categoryId;
    QString groupBy;
    QDateTime now;
};

// The six reads one after the other, so that one failure fails the load.
QCoro::Task<CalendarAnswers> loadCalendar(BusinessController* c, CalendarAsk ask) {
    // Lives in the coroutine's frame, as do the parameters taken by value, so it is still there
    // after each wait.
    const FinanceApi api(*c);
    CalendarAnswers out;
    auto forecastCall = api.cashForecast(ask.accountId, ask.network);
    out.forecast = co_await std::move(forecastCall);
    // 30 × 24 hours on in local time: across a clock change it is still the day a month on.
    auto calendarCall = api.paymentCalendar(CalendarQuery{.from = ask.now.date(),
                                                          .to = ask.now.addSecs(30 * 24 * 3600).date(),
                                                          .groupBy = ask.groupBy,
                                                          .accountId = ask.accountId,
                                                          .categoryId = ask.categoryId,
                                                          .network = ask.network});
    out.calendar = co_await std::move(calendarCall);
    // From here on the account and category filters are not sent. The account narrows the forecast
    // and the calendar, the category the calendar alone; the tables of obligations and receipts
    // follow just the scope.
    auto obligationsCall = api.obligations(ObligationsQuery{.network = ask.network});
    out.obligations = co_await std::move(obligationsCall);
    auto receiptsCall = api.receipts(ask.network);
    out.receipts = co_await std::move(receiptsCall);
    auto accountsCall = api.accounts(ask.network);
    out.accounts = co_await std::move(accountsCall);
    // Asked without the scope, which is why a chosen category can outlive a switch between branch
    // and network while the account is dropped.
    auto categoriesCall = api.categories();
    out.categories = co_await std::move(categoriesCall);
    co_return out;
}

// A code the catalogue does not know gives an empty text, not the raw code, so a new kind or
// status from the server shows as a blank cell.
QString label(const TextMap& map, const QString& code) {
    return map.value(code).value_or(QString());
}

// No choice counts as offered, since it stands for the "all" item at the head of a filter. _load
// relies on this: a filter it has reset passes the test the next time.
bool offered(const QList<std::pair<QString, QString>>& options, const std::optional<QString>& id) {
    if (!id)
        return true;
    return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == *id; });
}

// A date text of the server as dd.mm.yyyy; "" for none.
QString dayText(const std::optional<QString>& date) {
    return date ? dmy(QVariant(*date)) : QString();
}

// One line: the table takes its rows' heights from their cells' size hints, which a wrapping
// label does not give for its width.
QLabel* cell(const QString& text, const ThemeInk& ink, int weight = 400, const QString& key = {}) {
    QLabel* label = themedLabel(text, 14, weight, ink, key);
    label->setWordWrap(false);
    return label;
}

// Words of the catalogue in the language shown, read again on a change of language.
using Words = std::function<QString(const FinanceTexts&)>;

// Takes a function instead of a finished text, because it runs once now and again on each change
// of language. Whatever it captures must be held by value: the page's lists may have been replaced
// by a later load when it runs again.
QLabel* wordsCell(Words words, const ThemeInk& ink, int weight = 400, const QString& key = {}) {
    QLabel* label = cell(words(appStrings().finance()), ink, weight, key);
    retextOnLanguage(label, [label, words] { label->setText(words(appStrings().finance())); });
    return label;
}

// Relies on sectionTitle putting a QLabel inside its box. The label is looked up once here and the
// pointer kept, so a heading built without one would break at the next change of language.
QWidget* wordsTitle(Words words) {
    QWidget* box = sectionTitle(words(appStrings().finance()));
    QLabel* label = box->findChild<QLabel*>();
    retextOnLanguage(box, [label, words] { label->setText(words(appStrings().finance())); });
    return box;
}

// Fills in the label itself, so a label set in params by the caller is overwritten; the words come
// in through the second argument.
TabroButton* wordsButton(TabroButtonParams params, Words words) {
    params.label = words(appStrings().finance());
    auto* button = new TabroButton(std::move(params));
    retextOnLanguage(button, [button, words] { button->setLabel(words(appStrings().finance())); });
    return button;
}

// One button of a table row, its label kept as a function so that wordsButton can read it again in
// another language.
struct RowButton {
    Words label;
    std::function<void()> action;
    QString key;
};

// An empty list still gives a widget, holding nothing but the stretch, so the actions column has
// its cell even for a row on which nothing can be done.
QWidget* buttonRow(const std::vector<RowButton>& buttons) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (const RowButton& b : buttons) {
        row->addWidget(wordsButton(
            {.action = b.action, .kind = TabroButtonKind::secondary, .compact = true, .key = b.key}, b.label));
    }
    // Takes up the spare width, which keeps the buttons together at the left instead of spreading
    // them over the column.
    row->addStretch(1);
    return box;
}

// A table's headings and empty text follow the language; its cells re-text themselves.
QWidget* wordsTable(std::function<QStringList(const FinanceTexts&)> headings, Words empty,
                    QList<QList<QWidget*>> rows, const QString& key) {
    // Each row must hold as many cells as there are headings, in the same order: six for the
    // calendar, eight for obligations and for receipts. The headings are a function returning the
    // whole list, so a change of language replaces them together.
    const FinanceTexts& t = appStrings().finance();
    auto* table = new PlainTable({.headings = headings(t), .rows = std::move(rows), .empty = empty(t), .key = key});
    retextOnLanguage(table, [table, headings, empty] {
        const FinanceTexts& now = appStrings().finance();
        table->setWords(headings(now), empty(now));
    });
    return table;
}

} // namespace

CalendarScreen::CalendarScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _frame(this, {.loadingKey = u"calendarLoading"_s,
                                                   .listKey = u"calendarList"_s,
                                                   .bar = [this] { return _bar(); },
                                                   .body = [this](QVBoxLayout* column) { _body(column); }}) {
    setObjectName(u"calendarScreen"_s);
    // Draws the page before there is any answer: _forecast is still empty, so the frame is told
    // that there is no content yet.
    _redraw();
    // Once the page stands in its window, so that a failure of the first load shows in its place.
    QTimer::singleShot(0, this, [this] { spawn(_load(), kWhat); });
}

// Uses the same clock as the range that _load asks for, so the day pickers and the calendar agree
// on which day it is.
QDate CalendarScreen::today() const {
    return financeNow().date();
}

// One right decides for the whole page: the three buttons in the bar that create something, and
// the action cells of both tables. Reading, filtering and the what-if button do not ask for it.
bool CalendarScreen::_acts() const {
    return RightsTable::allowsAction(controller(), u"money/createOperation"_s);
}

// None means the whole network, and it is also the answer when the controller has no current
// branch, so a caller cannot tell the two apart from this value alone.
std::optional<QString> CalendarScreen::_branchId() const {
    if (_network || !controller().currentBranch())
        return std::nullopt;
    return controller().currentBranch()->id;
}

// The filter offers accounts of these three types; the others stay in _accounts without being
// listed. _load checks the chosen account against this same list, so a type left out here also
// cannot survive as a remembered filter.
CalendarScreen::Options CalendarScreen::_accountOptions() const {
    static const QStringList kinds{u"CASH_REGISTER"_s, u"BANK"_s, u"PETTY_CASH"_s};
    Options out;
    for (const MoneyAccountSummary& a : _accounts)
        if (kinds.contains(a.type))
            out.append({a.id, a.name});
    return out;
}

// Leaves out inactive categories. One that is switched off while it is chosen therefore disappears
// from the list, and the load that brings the news resets the filter.
CalendarScreen::Options CalendarScreen::_categoryOptions() const {
    Options out;
    for (const MoneyCategory& c : _categories)
        if (c.active)
            out.append({c.id, c.name});
    return out;
}

// The length of the period tells a month from a date, whatever the grouping: "2025-03" has seven
// characters and is written as a month. "2025-03-10" is written as 10.03.2025, and inside the
// "week from" wording when the grouping is by week; only groupBy can tell those two apart.
QString CalendarScreen::_bucket(const QString& period, const QString& groupBy, const FinanceTexts& texts,
                                const TabroStrings& kit) {
    if (period.size() == 7)
        return budgetMonth(period, kit);
    const QString day = dmy(QVariant(period));
    return groupBy == u"week"_s ? texts.weekFrom(day) : day;
}

// The sign comes from the side the item is on, not from its amount: a plus for a receipt, a true
// minus sign (not a hyphen) for anything else. A receipt titled Deposit reads "+ Deposit" followed
// by its amount.
QString CalendarScreen::_item(const CalendarItem& item, const FinanceTexts& texts) {
    const QString sign = item.receipt() ? u"+"_s : u"\u2212"_s;
    return sign + u' ' + item.title + u' ' + wholeAmountOf(item.amount, texts);
}

// Reads everything anew and redraws. It returns a task, so _act can wait for it, while the filters
// and the refresh button start it with spawn and go on.
QCoro::Task<void> CalendarScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const CalendarAsk ask{.network = _network,
                              .accountId = _accountId,
                              .categoryId = _categoryId,
                              .groupBy = _groupBy,
                              .now = financeNow()};
        auto loadCall = guard(this, [c, ask] { return loadCalendar(c, ask); });
        // No answers means the load did not succeed: the figures and filters from before stay as
        // they are, nothing is redrawn here and loaded() is not emitted.
        const std::optional<CalendarAnswers> answers = co_await ticket.step(loadCall);
        if (!answers)
            co_return;
        // The lists must be stored before the filters are tested below, because the options are
        // worked out from _accounts and _categories.
        _forecast = answers->forecast;
        _calendar = answers->calendar;
        _obligations = answers->obligations;
        _receipts = answers->receipts;
        _accounts = answers->accounts;
        _categories = answers->categories;
        // A remembered filter the lists no longer offer shows as "all": the figures follow it.
        const bool stale =
            !offered(_accountOptions(), _accountId) || !offered(_categoryOptions(), _categoryId);
        // The need for another load was noted before these resets; tested afterwards, both filters
        // would pass, since an empty one counts as offered.
        if (!offered(_accountOptions(), _accountId))
            _accountId.reset();
        if (!offered(_categoryOptions(), _categoryId))
            _categoryId.reset();
        _redraw();
        // The figures just stored were asked for with a filter that is now gone, so they are asked
        // for again without it. A reset filter passes offered(), so the repeated load does not
        // start yet another on its account. loaded() is left to that load, which means listeners
        // hear of figures that match the filters shown.
        if (stale) {
            spawn(_load(), kWhat);
            co_return;
        }
        Q_EMIT loaded();
    });
}

// Choosing the scope already in force does nothing: no redraw, no load and, above all, no loss of
// the chosen account. The other setters compare first in the same way.
void CalendarScreen::_setNetwork(bool network) {
    if (network == _network)
        return;
    _network = network;
    // The accounts follow the scope; the category and the grouping stay.
    _accountId.reset();
    _changed();
}

// Redraws at once so that the new choice shows while the server is being asked; until the answers
// come, the figures are those of the last load. The field must be set before this is called, as
// both the drawing and the load read it.
void CalendarScreen::_changed() {
    _redraw();
    spawn(_load(), kWhat);
}

void CalendarScreen::_setAccount(const std::optional<QString>& accountId) {
    if (accountId == _accountId)
        return;
    _accountId = accountId;
    _changed();
}

void CalendarScreen::_setCategory(const std::optional<QString>& categoryId) {
    if (categoryId == _categoryId)
        return;
    _categoryId = categoryId;
    _changed();
}

// Takes "day", "week" or "month", the values of the segments in _body. The same word is sent to
// the server as the grouping and later tells _bucket how to write a period.
void CalendarScreen::_setGroupBy(const QString& groupBy) {
    if (groupBy == _groupBy)
        return;
    _groupBy = groupBy;
    _changed();
}

QCoro::Task<std::optional<QDate>> CalendarScreen::_date(QDate initial) {
    return calendarDay(this, today(), initial);
}

// The common way for a row's action to reach the server: run it under guard, then load the page
// again so that statuses and forecast follow. The action is given the controller, not the page,
// and must carry its own copies of ids and reasons.
void CalendarScreen::_act(Action action) {
    calls().run(kAct, [this, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The refresh handed to guard may be called when the page is already gone; the pointer is
        // then null and a finished task is returned instead of a load.
        QPointer<CalendarScreen> page(this);
        auto actCall = guard(
            this, [c, action] { return action(*c); },
            [page]() -> QCoro::Task<void> { return page ? page->_load() : doneTask(); });
        // Without success there is no load from here. After success the load is awaited inside
        // this call, so the action counts as running under kAct until the page shows its result.
        const bool done = co_await ticket.step(actCall);
        if (!done)
            co_return;
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// The id is copied out before the call is made: the obligation is a reference, and the lambda may
// outlive what it refers to.
void CalendarScreen::_approve(const PaymentObligation& obligation) {
    const QString id = obligation.id;
    _act([id](BusinessController& c) { return FinanceApi(c).approveObligation(id); });
}

// Asks for a day, then for a reason, and sends both. Giving up at either question ends it with
// nothing sent.
void CalendarScreen::_reschedule(const PaymentObligation& obligation) {
    const QString id = obligation.id;
    // Keeps the date part of the text, so "2025-03-10T00:00:00" is read as 10 March 2025. A
    // missing or unreadable date gives an invalid QDate, and the picker then opens on today.
    const QDate due = QDate::fromString(obligation.dueDate.value_or(QString()).left(10), Qt::ISODate);
    calls().run(kAsk, [this, id, due](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = _date(due.isValid() ? due : today());
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        // Read after the picker has closed, not before it opened, so the title is in the language
        // shown at that time.
        const FinanceTexts& t = Strings::of(this).finance();
        auto reasonCall =
            askReason(this, ReasonAsk{.title = t.rescheduleTo(dmyDate(*day)), .hint = t.reason()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        const QDate picked = *day;
        const QString why = *reason;
        // Starts a call of its own under kAct and returns; the asking ends here without waiting
        // for the server.
        _act([id, picked, why](BusinessController& c) {
            return FinanceApi(c).rescheduleObligation(id, picked, why);
        });
    });
}

// Shared by obligations and receipts. The action passed in is not yet complete: it is a function
// that takes the reason and returns the call to make, since the reason is not known until the
// dialog has been answered. With no reason nothing is built or sent.
void CalendarScreen::_cancelWithReason(const QString& title, std::function<Action(QString reason)> action) {
    calls().run(kAsk, [this, title, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& t = Strings::of(this).finance();
        auto reasonCall = askReason(this, ReasonAsk{.title = t.cancelTitled(title), .hint = t.reason()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (reason)
            _act(action(*reason));
    });
}

void CalendarScreen::_cancelObligation(const PaymentObligation& obligation) {
    const QString id = obligation.id;
    _cancelWithReason(obligation.title, [id](QString reason) -> Action {
        return [id, reason](BusinessController& c) { return FinanceApi(c).cancelObligation(id, reason); };
    });
}

// A receipt has no cancelling call of its own here: it is closed with the status CANCELLED and the
// reason, whereas an obligation is cancelled by a separate call.
void CalendarScreen::_cancelReceipt(const ExpectedReceipt& receipt) {
    const QString id = receipt.id;
    _cancelWithReason(receipt.title, [id](QString reason) -> Action {
        const ReceiptClosing closing{.status = u"CANCELLED"_s, .reason = reason};
        return [id, closing](BusinessController& c) { return FinanceApi(c).closeReceipt(id, closing); };
    });
}

// ---- Layout

QWidget* CalendarScreen::_filter(Words hint, const Options& options, const QString& key,
                                 std::function<void(const std::optional<QString>&)> onChanged,
                                 const std::optional<QString>& selected) {
    // A remembered choice that is not offered shows as the first item.
    const QString value = offered(options, selected) ? selected.value_or(QString()) : QString();
    // Builds the whole set of parameters, run now and on each change of language, because the
    // first item and the hint are words. The value captured is the one at the time of drawing; a
    // new choice goes through _changed, which draws again.
    const auto params = [hint, options, value, onChanged] {
        const QString first = hint(appStrings().finance());
        std::vector<std::pair<QVariant, QString>> items{{QString(), first}};
        for (const auto& [id, name] : options)
            items.push_back({id, name});
        return TabroSelectParams{.value = QVariant(value),
                                 .options = items,
                                 .onChanged =
                                     [onChanged](const QVariant& v) {
                                         // The first item carries no id, which is turned into none
                                         // here, so the setters and the queries see "all" as the
                                         // absence of a filter.
                                         const QString id = v.toString();
                                         onChanged(id.isEmpty() ? std::nullopt : std::optional(id));
                                     },
                                 .hint = first};
    };
    auto* select = new TabroSelect(params());
    retextOnLanguage(select, [select, params] { select->setParams(params()); });
    select->setObjectName(key);
    // Long account names may widen the field up to 300, short ones leave it at 180 or more, and
    // the expanding policy shares out the room in the bar between those limits.
    select->setMinimumWidth(180);
    select->setMaximumWidth(300);
    select->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return select;
}

QWidget* CalendarScreen::_bar() {
    std::vector<QWidget*> extra;
    extra.push_back(_filter(
        [](const FinanceTexts& t) { return t.allAccounts(); }, _accountOptions(), u"paymentsAccount"_s,
        [this](const std::optional<QString>& id) { _setAccount(id); }, _accountId));
    extra.push_back(_filter(
        [](const FinanceTexts& t) { return t.allCategories(); }, _categoryOptions(), u"paymentsCategory"_s,
        [this](const std::optional<QString>& id) { _setCategory(id); }, _categoryId));
    const auto button = [&](Words text, const QString& key, std::function<void()> action) {
        extra.push_back(wordsButton(
            {.action = std::move(action), .kind = TabroButtonKind::secondary, .compact = true, .key = key},
            std::move(text)));
    };
    // Until a forecast has been loaded the button has no action. The redraw at the end of a load
    // is what gives it one.
    button([](const FinanceTexts& t) { return t.whatIf(); }, u"whatIf"_s,
           _forecast ? std::function<void()>([this] { _whatIf(); }) : nullptr);
    if (_acts()) {
        button([](const FinanceTexts& t) { return t.obligation(); }, u"newObligation"_s,
               [this] { _newObligation(); });
        button([](const FinanceTexts& t) { return t.fromSource(); }, u"obligationFromSource"_s,
               [this] { _fromSource(); });
        button([](const FinanceTexts& t) { return t.income(); }, u"newReceipt"_s, [this] { _newReceipt(); });
    }
    // With no current branch the scope bar gets no branch label, the same case in which _branchId
    // answers none.
    const auto& branch = controller().currentBranch();
    return new ScopeBar({.network = _network,
                         .onNetwork = [this](bool network) { _setNetwork(network); },
                         .onRefresh = [this] { spawn(_load(), kWhat); },
                         .branchLabel = branch ? std::optional(branch->name) : std::nullopt,
                         .extra = extra});
}

// Gives the tiles in a fixed order: cash now, one per horizon, then the gap, which has a tile
// whether or not there is one. The count depends on the horizons alone, so three of them make five
// tiles. _tiles relies on this when it matches new texts to existing tiles by position.
std::vector<std::pair<StatTileParams, QString>> CalendarScreen::_tileTexts(const CashForecast& f) const {
    const FinanceTexts& t = Strings::of(this).finance();
    const QColor error = theme().problem.foreground;
    std::vector<std::pair<StatTileParams, QString>> tiles;
    tiles.push_back({{.name = t.cashNow(), .value = wholeAmountOf(f.openingCash, t), .hint = t.cashNowHint()},
                     u"cashNow"_s});
    for (const CashHorizon& h : f.horizons) {
        const int days = h.days;
        tiles.push_back({{.name = t.inDays(days),
                          .value = wholeAmountOf(h.projectedClosingCash, t),
                          .hint = t.inDaysHint(days),
                          .accent = h.gap ? std::optional(error) : std::nullopt},
                         u"horizon-"_s + QString::number(days)});
    }
    if (const std::optional<CashGap>& g = f.gap) {
        // The text comes as several lines: the first becomes the tile's value and the rest its
        // note. "A\nB\nC" gives "A" as value and "B\nC" as note; a translation without a line
        // break would leave the note empty.
        const QString text = t.gapLong(dayText(g->date), moneyWhole(g->deficit, &t),
                                       moneyWhole(g->minBalance, &t), dayText(g->minBalanceDate));
        // The tile fits its value on one line: the lowest balance goes under it.
        tiles.push_back({{.name = t.cashGap(),
                          .value = text.section(u'\n', 0, 0),
                          .hint = t.gapHint(),
                          .accent = error,
                          .note = text.section(u'\n', 1)},
                         u"cashGap"_s});
    } else {
        tiles.push_back({{.name = t.cashGap(), .value = t.none(), .hint = t.gapHint()}, u"cashGap"_s});
    }
    return tiles;
}

QWidget* CalendarScreen::_tiles() {
    // A copy, because the functions below run on later changes of language or theme, when
    // _forecast may hold something else. They must describe the forecast these tiles were made
    // from.
    const CashForecast f = *_forecast;
    std::vector<QWidget*> tiles;
    std::vector<StatTile*> made;
    for (auto& [params, key] : _tileTexts(f)) {
        auto* tile = new StatTile(std::move(params));
        tile->setObjectName(key);
        tiles.push_back(tile);
        made.push_back(tile);
    }
    auto* grid = new TileGrid(std::move(tiles), [this](double width) { return cardsPerRow(this, 5, width); });
    grid->setObjectName(u"calendarTiles"_s);
    // Texts and accents are set on the tiles already standing, so the grid need not be rebuilt.
    // The keys are not used again, since object names do not depend on language.
    retextOnLanguage(grid, [this, f, made] {
        const auto texts = _tileTexts(f);
        for (size_t i = 0; i < made.size() && i < texts.size(); ++i)
            made[i]->setTexts(texts[i].first);
    });
    // A gap's accent in the new theme's colour, on the same tiles.
    restyleOnTheme(grid, [this, f, made](const TabroTheme&) {
        const auto texts = _tileTexts(f);
        for (size_t i = 0; i < made.size() && i < texts.size(); ++i)
            made[i]->setAccent(texts[i].first.accent);
    });
    return grid;
}

// Returns null when nothing is overdue, and _body then adds neither heading nor space.
QWidget* CalendarScreen::_overdue() {
    const QList<CalendarOverdue> entries = _calendar->overdue;
    if (entries.isEmpty())
        return nullptr;
    auto* box = new QWidget;
    box->setObjectName(u"overdueBlock"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(wordsTitle([](const FinanceTexts& t) { return t.overdue(); }));
    const ThemeInk error = inkOf(LabelInk::problem);
    // Rows are named by their position, so the names start at 0 again with each drawing and do not
    // identify an entry across loads.
    int n = 0;
    for (const CalendarOverdue& e : entries) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto* mark = new QLabel;
        // A pixmap has its colour baked in, so it has to be drawn again for each theme.
        followTheme(mark, [mark, error](const TabroTheme& th) {
            mark->setPixmap(TabroIcon::named(u"warning").toIcon(error(th)).pixmap(18, 18));
        });
        mark->setAlignment(Qt::AlignTop);
        line->addWidget(mark);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        // Title and due line are made together from one copied entry, so a change of language
        // updates both from the same record.
        const auto words = [e](const FinanceTexts& t) -> std::pair<QString, QString> {
            return {e.title + u" · "_s + wholeAmountOf(e.amount, t),
                    t.dueOn(dayText(e.date)) + u" · "_s + label(t.obligationKinds(), e.kind)};
        };
        const auto [title, due] = words(appStrings().finance());
        QLabel* titleLabel =
            themedLabel(title, 14, 500, textInk, u"overdueTitle-"_s + QString::number(n));
        QLabel* dueLabel = themedLabel(due, 12, 400, error, u"overdueDue-"_s + QString::number(n));
        texts->addWidget(titleLabel);
        texts->addWidget(dueLabel);
        retextOnLanguage(row, [titleLabel, dueLabel, words] {
            const auto [title, due] = words(appStrings().finance());
            titleLabel->setText(title);
            dueLabel->setText(due);
        });
        line->addLayout(texts, 1);
        column->addWidget(row);
        ++n;
    }
    return box;
}

QWidget* CalendarScreen::_calendarTable() {
    const ThemeInk text = textInk;
    const QString groupBy = _groupBy;
    QList<QList<QWidget*>> rows;
    for (const CalendarBucket& b : _calendar->buckets) {
        const QString period = b.period;
        // Joins the period's items into one text with "; " between them. It holds its own copy of
        // the list, since it is run again when the language changes.
        const auto items = [list = b.items](const FinanceTexts& t) {
            QStringList items;
            for (const CalendarItem& item : list)
                items << _item(item, t);
            return items.join(u"; "_s);
        };
        QLabel* what = themedLabel(items(appStrings().finance()), 13, 400, mutedInk,
                                       u"bucketItems-"_s + period);
        // A fixed width, so that the wrapped lines give the row its height.
        what->setWordWrap(true);
        what->setFixedWidth(kWhatWidth);
        what->setMinimumHeight(what->heightForWidth(kWhatWidth));
        // The words differ in length between languages, so the height is measured again after the
        // text is set. Without it a longer translation could be cut off at the height of the old
        // one.
        retextOnLanguage(what, [what, items] {
            what->setText(items(appStrings().finance()));
            what->setMinimumHeight(what->heightForWidth(kWhatWidth));
        });
        // Turns an amount into a function for wordsCell, holding the value by copy because the
        // bucket it came from lasts only as long as the loop.
        const auto amount = [](const std::optional<QString>& value) {
            return [value](const FinanceTexts& t) { return wholeAmountOf(value, t); };
        };
        rows << QList<QWidget*>{wordsCell(
                                    [period, groupBy](const FinanceTexts& t) {
                                        // The catalogue is read inside the function, so month
                                        // names change with the language too, while the grouping
                                        // is the one copied when the table was drawn.
                                        return _bucket(period, groupBy, t, appStrings().common());
                                    },
                                    text, 500, u"bucket-"_s + period),
                                wordsCell(amount(b.openingCash), text),
                                wordsCell(amount(b.expectedInflow), text),
                                wordsCell(amount(b.requiredOutflow), text),
                                wordsCell(amount(b.projectedClosingCash), text, 500),
                                what};
    }
    return wordsTable(
        [](const FinanceTexts& t) {
            return QStringList{t.period(), t.atStart(), t.inflow(), t.outflow(), t.atEnd(), t.what()};
        },
        [](const FinanceTexts& t) { return t.nothingPlanned(); }, rows, u"calendarTable"_s);
}

// The status decides the buttons: PLANNED can be approved, APPROVED and PARTIALLY_PAID can be
// paid, and moving or cancelling depends on open(). An open planned obligation thus shows approve,
// move and cancel; an open approved one pay, move and cancel. Each button keeps a copy of the
// record as it was drawn.
QWidget* CalendarScreen::_obligationActions(const PaymentObligation& o) {
    const QString& id = o.id;
    const QString& status = o.status;
    std::vector<RowButton> buttons;
    if (status == u"PLANNED"_s)
        buttons.push_back({[](const FinanceTexts& t) { return t.approve(); }, [this, o] { _approve(o); },
                           u"approve-"_s + id});
    if (status == u"APPROVED"_s || status == u"PARTIALLY_PAID"_s)
        buttons.push_back({[](const FinanceTexts& t) { return t.pay(); }, [this, o] { _pay(o); }, u"pay-"_s + id});
    if (o.open()) {
        buttons.push_back({[](const FinanceTexts& t) { return t.move(); }, [this, o] { _reschedule(o); },
                           u"move-"_s + id});
        buttons.push_back({[](const FinanceTexts& t) { return t.cancel(); }, [this, o] { _cancelObligation(o); },
                           u"cancelObligation-"_s + id});
    }
    return buttonRow(buttons);
}

// Both buttons depend on expected(); a receipt for which it is false keeps its row but gets an
// empty action cell.
QWidget* CalendarScreen::_receiptActions(const ExpectedReceipt& r) {
    const QString& id = r.id;
    std::vector<RowButton> buttons;
    if (r.expected()) {
        buttons.push_back({[](const FinanceTexts& t) { return t.received(); }, [this, r] { _received(r); },
                           u"received-"_s + id});
        buttons.push_back({[](const FinanceTexts& t) { return t.cancel(); }, [this, r] { _cancelReceipt(r); },
                           u"cancelReceipt-"_s + id});
    }
    return buttonRow(buttons);
}

QWidget* CalendarScreen::_obligationsTable() {
    const ThemeInk text = textInk;
    const ThemeInk error = inkOf(LabelInk::problem);
    const bool acts = _acts();
    QList<QList<QWidget*>> rows;
    for (const PaymentObligation& o : _obligations) {
        const QString& id = o.id;
        // Taken from the record as the server judged it, not worked out from the due date here. It
        // colours the date and adds a word to the status, so the two agree.
        const bool overdue = o.overdue;
        const auto status = [code = o.status, overdue](const FinanceTexts& t) {
            QString status = label(t.obligationStatuses(), code);
            if (overdue)
                status += u" · "_s + t.overdueLower();
            return status;
        };
        QList<QWidget*> row{
            cell(o.title, text, 500, u"obligation-"_s + id),
            wordsCell([kind = o.kind](const FinanceTexts& t) { return label(t.obligationKinds(), kind); },
                      text),
            cell(o.counterparty, text),
            cell(dayText(o.dueDate), overdue ? error : text, 400, u"obligationDue-"_s + id),
            wordsCell([amount = o.amount](const FinanceTexts& t) { return wholeAmountOf(amount, t); }, text),
            wordsCell([left = o.remainingAmount](const FinanceTexts& t) { return wholeAmountOf(left, t); },
                      text),
            wordsCell(status, text, 400, u"obligationStatus-"_s + id)};
        // Without the right to act the cell is an empty widget, not left out: the row must still
        // have eight cells to match the headings.
        row << (acts ? _obligationActions(o) : new QWidget);
        rows << row;
    }
    return wordsTable(
        [](const FinanceTexts& t) {
            return QStringList{t.what(), t.kind(), t.counterparty(), t.due(), t.amount(), t.left(),
                               t.status(), QString()};
        },
        [](const FinanceTexts& t) { return t.noObligations(); }, rows, u"obligationsTable"_s);
}

QWidget* CalendarScreen::_receiptsTable() {
    const ThemeInk text = textInk;
    const bool acts = _acts();
    QList<QList<QWidget*>> rows;
    for (const ExpectedReceipt& r : _receipts) {
        const QString& id = r.id;
        QList<QWidget*> row{
            cell(r.title, text, 500, u"receipt-"_s + id),
            wordsCell([kind = r.kind](const FinanceTexts& t) { return label(t.receiptKinds(), kind); }, text),
            cell(dayText(r.expectedDate), text),
            wordsCell([amount = r.amount](const FinanceTexts& t) { return wholeAmountOf(amount, t); }, text),
            wordsCell([probability = r.probability](const FinanceTexts& t)
                          -> QString { return probability ? decimalText(*probability) + u" %"_s : t.none(); },
                      text, 400, u"receiptProbability-"_s + id),
            wordsCell(
                [weighted = r.weightedAmount](const FinanceTexts& t) { return wholeAmountOf(weighted, t); },
                text),
            wordsCell(
                [status = r.status](const FinanceTexts& t) { return label(t.receiptStatuses(), status); },
                text, 400, u"receiptStatus-"_s + id)};
        // The same rule as for obligations: an empty widget keeps the eighth cell in place. The
        // weighted amount before it is shown as received; it is not computed from amount and
        // probability here.
        row << (acts ? _receiptActions(r) : new QWidget);
        rows << row;
    }
    return wordsTable(
        [](const FinanceTexts& t) {
            return QStringList{t.what(), t.kind(), t.date(), t.amount(), t.probabilityColumn(),
                               t.inForecast(), t.status(), QString()};
        },
        [](const FinanceTexts& t) { return t.noReceipts(); }, rows, u"receiptsTable"_s);
}

// The flag tells the frame whether there is content to lay out. The forecast stands for the other
// answers too, because _load stores all six together.
void CalendarScreen::_redraw() {
    _frame.draw(_forecast.has_value());
}

// Reads _forecast and _calendar without checking them, so it must not run before a load has
// succeeded.
void CalendarScreen::_body(QVBoxLayout* column) {
    column->addWidget(_tiles());
    // The server's own wording, shown as it came and left out when empty. It is not part of the
    // catalogue, so a change of language leaves it alone until the next load.
    if (const QString formula = _forecast->formula; !formula.isEmpty()) {
        QLabel* note = themedLabel(formula, 13, 400, mutedInk, u"forecastFormula"_s);
        note->setWordWrap(true);
        column->addWidget(note);
    }
    if (QWidget* overdue = _overdue())
        column->addWidget(overdue);
    auto* heading = new QWidget;
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->addWidget(wordsTitle([](const FinanceTexts& t) { return t.calendar30(); }), 1);
    const FinanceTexts& t = Strings::of(this).finance();
    auto* grouping = new FitSegmentedButton(
        {.segments = {{.value = u"day"_s, .label = t.groupDays(), .key = u"groupBy-day"_s},
                      {.value = u"week"_s, .label = t.groupWeeks(), .key = u"groupBy-week"_s},
                      {.value = u"month"_s, .label = t.groupMonths(), .key = u"groupBy-month"_s}},
         .selected = _groupBy,
         .onChanged = [this](const QVariant& value) { _setGroupBy(value.toString()); }});
    grouping->setObjectName(u"calendarGroupBy"_s);
    retextOnLanguage(grouping, [grouping] {
        const FinanceTexts& now = appStrings().finance();
        // Labels are matched to segments by position, so this order must stay the same as in the
        // list above: days, weeks, months.
        grouping->setLabels({now.groupDays(), now.groupWeeks(), now.groupMonths()});
    });
    headingRow->addWidget(grouping, 0, Qt::AlignBottom);
    column->addWidget(heading);
    column->addWidget(_calendarTable());
    column->addWidget(wordsTitle([](const FinanceTexts& t) { return t.obligations(); }));
    column->addWidget(_obligationsTable());
    column->addWidget(wordsTitle([](const FinanceTexts& t) { return t.expectedReceipts(); }));
    column->addWidget(_receiptsTable());
}

#include "ui/finance/planning/moc_calendar_screen.cpp"
