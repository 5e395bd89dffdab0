/*
 * Shows the cash forecast, the payment calendar for the next 30 days, the obligations and the
 * expected receipts on one page. The scope, account, category and grouping live in members; a
 * setter that changes one of them redraws at once with the figures already held and then starts
 * _load, which replaces all the answers together and redraws again. _redraw builds the whole page
 * from those members, so a new piece of state has to be set before it is called. Buttons in the
 * table rows go through _act, directly or after a question about the day or the reason, and a
 * successful action ends in a fresh load.
 */
#include "ui/finance/calendar_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/finance.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/money.h"
#include "theme/tabro_icon.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/finance/budget_screen.h"
#include "ui/finance/detail_sheet.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/money_form_parts.h"
#include "ui/finance/period_bar.h"
#include "ui/finance/plain_table.h"
#include "ui/finance/stat_tile.h"
#include "ui/finance/tile_grid.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// kLoad names the run that reads the figures, kAct the run that changes something. _act awaits
// _load inside its own run, so the two are active together and need different names.
const QString kLoad = u"load"_s;
const QString kAct = u"act"_s;
// Asking the day and the reason before an action; the action itself runs under kAct.
const QString kAsk = u"ask"_s;
// Width in pixels of the calendar's last column. _calendarTable uses it both to fix the label's
// width and to work out its height, so the two must stay the same number.
constexpr int kWhatWidth = 320;
// The label given to spawn with each _load started in the background.
const QString kWhat = u"calendar"_s;

// One full round of answers. _load copies it into the members in one go, with no wait in between,
// so the page does not mix the figures of two rounds.
struct CalendarAnswers {
    QJsonObject forecast;
    QJsonObject calendar;
    QList<QJsonObject> obligations;
    QList<QJsonObject> receipts;
    QList<QJsonObject> accounts;
    QList<QJsonObject> categories;
};

// The filters as they stood when the load began. The coroutine works from this copy, so a filter
// changed during the six reads does not split one round between two settings. No id means no
// filter. The scope goes to five of the reads, the account to the forecast and the calendar, the
// category and the grouping to the calendar alone.
struct CalendarAsk {
    bool network = false;
    std::optional<QString> accountId;
    std::optional<QString> categoryId;
    QString groupBy;
    QDateTime now;
};

// The six reads one after the other, so that one failure fails the load.
QCoro::Task<CalendarAnswers> loadCalendar(BusinessController* c, CalendarAsk ask) {
    // The api object stays in the coroutine's frame until the last read is done. The controller is
    // held by plain pointer and has to outlive the load.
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
    auto obligationsCall = api.obligations(ObligationsQuery{.network = ask.network});
    out.obligations = co_await std::move(obligationsCall);
    auto receiptsCall = api.receipts(ask.network);
    out.receipts = co_await std::move(receiptsCall);
    auto accountsCall = api.accounts(ask.network);
    out.accounts = co_await std::move(accountsCall);
    auto categoriesCall = api.categories();
    out.categories = co_await std::move(categoriesCall);
    co_return out;
}

// A code the map does not know gives an empty text, so a new status or kind from the server leaves
// its cell blank.
QString label(const TextMap& map, const QString& code) {
    return map.value(code).value_or(QString());
}

// No id stands for "all" and counts as offered whatever the list holds. A set id needs an option
// with the same id, so with an empty list, as before the first load, it counts as not offered.
bool offered(const QList<QJsonObject>& options, const std::optional<QString>& id) {
    if (!id)
        return true;
    return std::any_of(options.begin(), options.end(),
                       [&](const QJsonObject& o) { return o.value(u"id"_s).toString() == *id; });
}

// One line: the table takes its rows' heights from their cells' size hints, which a wrapping
// label does not give for its width.
QLabel* cell(const QString& text, const QColor& color, int weight = 400, const QString& key = {}) {
    QLabel* label = tabroPlainLabel(text, 14, weight, color, key);
    label->setWordWrap(false);
    return label;
}

// Callers fill in the label, the action and the key; the kind and the size are overwritten here on
// a copy, which keeps all the row buttons alike. An empty list still gives a widget, so the table
// cell is filled.
QWidget* buttonRow(const std::vector<TabroButtonParams>& buttons) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (const TabroButtonParams& b : buttons) {
        TabroButtonParams params = b;
        params.kind = TabroButtonKind::secondary;
        params.compact = true;
        row->addWidget(new TabroButton(std::move(params)));
    }
    row->addStretch(1);
    return box;
}

} // namespace

// The layout must exist before _redraw, which inserts into it. With no forecast yet, that first
// _redraw puts up the loading page, and the timer then starts the first load from the event loop.
// The timer is tied to this screen, so a screen destroyed before that starts no load.
CalendarScreen::CalendarScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"calendarScreen"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(pagePadding(this));
    _root->setSpacing(12);
    _redraw();
    // Once the page stands in its window, so that a failure of the first load shows in its place.
    QTimer::singleShot(0, this, [this] { spawn(_load(), kWhat); });
}

QDate CalendarScreen::today() const {
    return financeNow().date();
}

bool CalendarScreen::_acts() const {
    return FinanceApi(controller()).has(u"finance.transaction.create"_s);
}

// Empty in network scope even when a branch is current, and also when there is no current branch,
// so a caller can't tell the two cases apart from the result.
std::optional<QString> CalendarScreen::_branchId() const {
    if (_network || !controller().currentBranch())
        return std::nullopt;
    return controller().currentBranch()->id;
}

// Accounts of other types are left out of the filter. _load checks the chosen account against this
// same list, so an account whose type is not among the three is also dropped as a choice.
QList<QJsonObject> CalendarScreen::_accountOptions() const {
    static const QStringList kinds{u"CASH_REGISTER"_s, u"BANK"_s, u"PETTY_CASH"_s};
    QList<QJsonObject> out;
    for (const QJsonObject& a : _accounts)
        if (kinds.contains(a.value(u"type"_s).toString()))
            out << a;
    return out;
}

QList<QJsonObject> CalendarScreen::_categoryOptions() const {
    QList<QJsonObject> out;
    // Only a literal false hides a category: one without the "active" field, or with null in it,
    // stays in the list.
    for (const QJsonObject& c : _categories)
        if (c.value(u"active"_s) != QJsonValue(false))
            out << c;
    return out;
}

QString CalendarScreen::_bucket(const QString& period, const QString& groupBy, const FinanceTexts& texts,
                                const TabroStrings& kit) {
    // The length of the period tells a month from a day: "2025-03" has 7 characters and goes to
    // budgetMonth, while "2025-03-10" has 10 and is shown as a date. For weeks that date is the
    // one put into the "week from" text.
    if (period.size() == 7)
        return budgetMonth(period, kit);
    const QString day = dmy(QVariant(period));
    return groupBy == u"week"_s ? texts.weekFrom(day) : day;
}

// A receipt gets a plus and any other type a minus (U+2212, not a hyphen). A RECEIPT titled "Rent"
// starts with "+ Rent", an item of another type with the same title starts with "− Rent", and the
// amount follows.
QString CalendarScreen::_item(const QJsonObject& item, const FinanceTexts& texts) {
    const QString sign = item.value(u"type"_s).toString() == u"RECEIPT"_s ? u"+"_s : u"\u2212"_s;
    return sign + u' ' + item.value(u"title"_s).toString() + u' ' +
           wholeAmount(item.value(u"amount"_s), texts);
}

QCoro::Task<void> CalendarScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The moment is read once, so both ends of the calendar's range come from the same
        // instant: a load begun at 14:00 on 10 March asks for 10 March to 9 April.
        const CalendarAsk ask{.network = _network,
                              .accountId = _accountId,
                              .categoryId = _categoryId,
                              .groupBy = _groupBy,
                              .now = financeNow()};
        // The lambda takes the controller pointer and the filters by value and does not touch the
        // page, so the reads do not depend on the page's later state.
        auto loadCall = guard(this, [c, ask] { return loadCalendar(c, ask); });
        const std::optional<CalendarAnswers> answers = co_await ticket.step(loadCall);
        // Without a full set of answers the members stay as they were: the old figures remain, or
        // the loading page if there were none, and loaded is not emitted.
        if (!answers)
            co_return;
        _forecast = answers->forecast;
        _calendar = answers->calendar;
        _obligations = answers->obligations;
        _receipts = answers->receipts;
        _accounts = answers->accounts;
        _categories = answers->categories;
        // A remembered filter the lists no longer offer shows as "all": the figures follow it.
        const bool stale =
            !offered(_accountOptions(), _accountId) || !offered(_categoryOptions(), _categoryId);
        // The members are cleared directly and not through _setAccount or _setCategory, which
        // would each redraw and start a load of their own.
        if (!offered(_accountOptions(), _accountId))
            _accountId.reset();
        if (!offered(_categoryOptions(), _categoryId))
            _categoryId.reset();
        _redraw();
        // The figures just drawn were asked for with the dropped filter, so they are read again
        // without it. Say account "a7" was chosen and the new list lacks it: the first round
        // clears it and the second asks for all accounts. A cleared filter can't be stale again,
        // so this does not go round endlessly. loaded waits for the round whose filters held.
        if (stale) {
            spawn(_load(), kWhat);
            co_return;
        }
        Q_EMIT loaded();
    });
}

void CalendarScreen::_setNetwork(bool network) {
    if (network == _network)
        return;
    _network = network;
    // The accounts follow the scope; the category and the grouping stay.
    _accountId.reset();
    _changed();
}

// The redraw comes first so that the bar shows the new choice at once; the figures below are still
// the former ones until the load brings new answers.
void CalendarScreen::_changed() {
    _redraw();
    spawn(_load(), kWhat);
}

// Choosing the same account again costs no redraw and no requests; the other setters have the same
// check. No id means all accounts.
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

void CalendarScreen::_setGroupBy(const QString& groupBy) {
    if (groupBy == _groupBy)
        return;
    _groupBy = groupBy;
    _changed();
}

// An empty result means that no day was picked, and _reschedule then stops without changing
// anything.
QCoro::Task<std::optional<QDate>> CalendarScreen::_date(QDate initial) {
    return calendarDay(this, today(), initial);
}

// Runs one change and then reads everything again. The action gets the controller as an argument,
// so it must capture what else it needs by value, as the row it came from may be gone by the time
// it runs. An action without an answer ends here, before the reload.
void CalendarScreen::_act(Action action) {
    calls().run(kAct, [this, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The reload handed to guard may be called after the page has been destroyed. The pointer
        // is null by then, and a finished task is returned in place of a load.
        QPointer<CalendarScreen> page(this);
        auto actCall = guard(
            this, [c, action] { return action(*c); },
            [page]() -> QCoro::Task<void> { return page ? page->_load() : doneTask(); });
        const std::optional<QJsonObject> answer = co_await ticket.step(actCall);
        if (!answer)
            co_return;
        // Awaited inside the same run, so the action counts as running until the page shows its
        // result.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// Takes just the id out of the row's object; the action does not rely on the rest, which may be
// out of date by the time it runs.
void CalendarScreen::_approve(const QJsonObject& obligation) {
    const QString id = obligation.value(u"id"_s).toString();
    _act([id](BusinessController& c) { return FinanceApi(c).approveObligation(id); });
}

// Asks for the day, then for the reason, and sends the change when both are given. Leaving either
// question unanswered ends the run with nothing sent. The questions run under kAsk, and _act
// starts its own run under kAct once they are over.
void CalendarScreen::_reschedule(const QJsonObject& obligation) {
    const QString id = obligation.value(u"id"_s).toString();
    // The first ten characters are the date, with or without a time after it:
    // "2025-03-10T00:00:00" gives 10 March 2025. A missing or unreadable due date is invalid, and
    // the picker then opens on today.
    const QDate due = QDate::fromString(obligation.value(u"dueDate"_s).toString().left(10), Qt::ISODate);
    calls().run(kAsk, [this, id, due](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = _date(due.isValid() ? due : today());
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        if (!day)
            co_return;
        // The texts are fetched after the day has been picked and are not used past the next wait,
        // so no reference to them is kept while a question is open.
        const FinanceTexts& t = Strings::of(this).finance();
        auto reasonCall =
            askReason(this, ReasonAsk{.title = t.rescheduleTo(dmyDate(*day)), .hint = t.reason()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        const QDate picked = *day;
        const QString why = *reason;
        _act([id, picked, why](BusinessController& c) {
            return FinanceApi(c).rescheduleObligation(id, picked, why);
        });
    });
}

// The reason is not known when the button is pressed, so the caller passes a function that makes
// the action from it. It is called once, after the answer. The test is for an answer, not for its
// length: an empty text that comes back as an answer would go on to the action.
void CalendarScreen::_cancelWithReason(const QString& title, std::function<Action(QString reason)> action) {
    calls().run(kAsk, [this, title, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& t = Strings::of(this).finance();
        auto reasonCall = askReason(this, ReasonAsk{.title = t.cancelTitled(title), .hint = t.reason()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (reason)
            _act(action(*reason));
    });
}

void CalendarScreen::_cancelObligation(const QJsonObject& obligation) {
    const QString id = obligation.value(u"id"_s).toString();
    _cancelWithReason(obligation.value(u"title"_s).toString(), [id](QString reason) -> Action {
        return [id, reason](BusinessController& c) { return FinanceApi(c).cancelObligation(id, reason); };
    });
}

// A cancelled receipt goes through the same closeReceipt call as any other closing, with CANCELLED
// as the status and the reason beside it.
void CalendarScreen::_cancelReceipt(const QJsonObject& receipt) {
    const QString id = receipt.value(u"id"_s).toString();
    _cancelWithReason(receipt.value(u"title"_s).toString(), [id](QString reason) -> Action {
        const ReceiptClosing closing{.status = u"CANCELLED"_s, .reason = reason};
        return [id, closing](BusinessController& c) { return FinanceApi(c).closeReceipt(id, closing); };
    });
}

// ---- Layout

QWidget* CalendarScreen::_filter(const QString& hint, const QList<QJsonObject>& options, const QString& key,
                                 std::function<void(const std::optional<QString>&)> onChanged,
                                 const std::optional<QString>& selected) {
    // The first item has an empty value and stands for "all". The callback turns an empty value
    // back into no id, so an option with an empty id could not be told apart from it.
    std::vector<std::pair<QVariant, QString>> items{{QString(), hint}};
    for (const QJsonObject& o : options)
        items.push_back({o.value(u"id"_s).toString(), o.value(u"name"_s).toString()});
    // A remembered choice that is not offered shows as the first item.
    const QString value = offered(options, selected) ? selected.value_or(QString()) : QString();
    auto* select = new TabroSelect({.value = QVariant(value),
                                    .options = items,
                                    .onChanged =
                                        [onChanged](const QVariant& v) {
                                            const QString id = v.toString();
                                            onChanged(id.isEmpty() ? std::nullopt : std::optional(id));
                                        },
                                    .hint = hint});
    select->setObjectName(key);
    select->setMinimumWidth(180);
    select->setMaximumWidth(300);
    select->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return select;
}

// Built anew by each _redraw, so the selects take their options and choices from the current
// members and need no updating of their own.
QWidget* CalendarScreen::_bar() {
    const FinanceTexts& t = Strings::of(this).finance();
    std::vector<QWidget*> extra;
    extra.push_back(_filter(
        t.allAccounts(), _accountOptions(), u"paymentsAccount"_s,
        [this](const std::optional<QString>& id) { _setAccount(id); }, _accountId));
    extra.push_back(_filter(
        t.allCategories(), _categoryOptions(), u"paymentsCategory"_s,
        [this](const std::optional<QString>& id) { _setCategory(id); }, _categoryId));
    const auto button = [&](const QString& text, const QString& key, std::function<void()> action) {
        extra.push_back(new TabroButton({.label = text,
                                         .action = std::move(action),
                                         .kind = TabroButtonKind::secondary,
                                         .compact = true,
                                         .key = key}));
    };
    // Without a forecast there is nothing to try variants on, so the button stays in its place but
    // has no action until the first load is done.
    button(t.whatIf(), u"whatIf"_s, _forecast ? std::function<void()>([this] { _whatIf(); }) : nullptr);
    // The buttons that create something are left out altogether for a user who may not create
    // transactions; the same check empties the action column in both tables.
    if (_acts()) {
        button(t.obligation(), u"newObligation"_s, [this] { _newObligation(); });
        button(t.fromSource(), u"obligationFromSource"_s, [this] { _fromSource(); });
        button(t.income(), u"newReceipt"_s, [this] { _newReceipt(); });
    }
    // Without a current branch the bar gets no label for it, which is different from an empty
    // name.
    const auto& branch = controller().currentBranch();
    return new ScopeBar({.network = _network,
                         .onNetwork = [this](bool network) { _setNetwork(network); },
                         .onRefresh = [this] { spawn(_load(), kWhat); },
                         .branchLabel = branch ? std::optional(branch->name) : std::nullopt,
                         .extra = extra});
}

// Needs a forecast, which it reads without a check; _redraw returns before this call when there is
// none. The order is cash now, one tile per horizon, then the cash gap.
QWidget* CalendarScreen::_tiles() {
    const FinanceTexts& t = Strings::of(this).finance();
    const QColor error = theme().problem.foreground;
    const QJsonObject& f = *_forecast;
    std::vector<QWidget*> tiles;
    const auto add = [&](StatTileParams params, const QString& key) {
        auto* tile = new StatTile(std::move(params));
        tile->setObjectName(key);
        tiles.push_back(tile);
    };
    add({.name = t.cashNow(), .value = wholeAmount(f.value(u"openingCash"_s), t), .hint = t.cashNowHint()},
        u"cashNow"_s);
    for (const QJsonValue& value : f.value(u"horizons"_s).toArray()) {
        const QJsonObject h = value.toObject();
        // The count is clamped while it is still 64 bits wide, so that it fits an int: 3000000000
        // becomes 100000 and does not wrap round to a negative number.
        const int days = int(std::clamp<qint64>(h.value(u"days"_s).toInteger(), -100000, 100000));
        const QJsonValue gap = h.value(u"gap"_s);
        // An object under "gap" means that cash runs short within this horizon; null or a missing
        // field means it does not. Only the tile's accent depends on it.
        const bool short_ = gap.isObject();
        add({.name = t.inDays(days),
             .value = wholeAmount(h.value(u"projectedClosingCash"_s), t),
             .hint = t.inDaysHint(days),
             .accent = short_ ? std::optional(error) : std::nullopt},
            u"horizon-"_s + QString::number(days));
    }
    const QJsonValue gap = f.value(u"gap"_s);
    if (gap.isObject()) {
        const QJsonObject g = gap.toObject();
        const QString text = t.gapLong(
            dmy(g.value(u"date"_s).toVariant()), moneyWhole(jsonText(g, u"deficit"_s), &t),
            moneyWhole(jsonText(g, u"minBalance"_s), &t), dmy(g.value(u"minBalanceDate"_s).toVariant()));
        // The tile fits its value on one line: the lowest balance goes under it.
        add({.name = t.cashGap(),
             .value = text.section(u'\n', 0, 0),
             .hint = t.gapHint(),
             .accent = error,
             .note = text.section(u'\n', 1)},
            u"cashGap"_s);
    } else {
        add({.name = t.cashGap(), .value = t.none(), .hint = t.gapHint()}, u"cashGap"_s);
    }
    auto* grid = new TileGrid(std::move(tiles), [this](double width) { return cardsPerRow(this, 5, width); });
    grid->setObjectName(u"calendarTiles"_s);
    return grid;
}

// Reads _calendar without a check, which holds because _load sets it together with _forecast and
// _redraw has tested the latter. With nothing overdue it returns null, and the caller must then
// add no widget.
QWidget* CalendarScreen::_overdue() {
    const FinanceTexts& t = Strings::of(this).finance();
    const QJsonArray entries = _calendar->value(u"overdue"_s).toArray();
    if (entries.isEmpty())
        return nullptr;
    auto* box = new QWidget;
    box->setObjectName(u"overdueBlock"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(sectionTitle(t.overdue()));
    const QColor error = theme().problem.foreground;
    // The keys of the labels come from the position in the list, starting with 0:
    // "overdueTitle-0", "overdueDue-0" and so on. They follow the order of the answer and may name
    // another entry after a reload.
    int n = 0;
    for (const QJsonValue& value : entries) {
        const QJsonObject e = value.toObject();
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto* mark = new QLabel;
        mark->setPixmap(TabroIcon::named(u"warning").toIcon(error).pixmap(18, 18));
        mark->setAlignment(Qt::AlignTop);
        line->addWidget(mark);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        texts->addWidget(
            tabroPlainLabel(e.value(u"title"_s).toString() + u" · "_s + wholeAmount(e.value(u"amount"_s), t),
                            14, 500, theme().neutrals.text, u"overdueTitle-"_s + QString::number(n)));
        texts->addWidget(tabroPlainLabel(t.dueOn(dmy(e.value(u"date"_s).toVariant())) + u" · "_s +
                                             label(t.obligationKinds(), e.value(u"kind"_s).toString()),
                                         12, 400, error, u"overdueDue-"_s + QString::number(n)));
        line->addLayout(texts, 1);
        column->addWidget(row);
        ++n;
    }
    return box;
}

// Makes one row per bucket in the order of the answer. The planned items of a bucket are joined
// into a single label, which is the one cell here allowed to take several lines.
QWidget* CalendarScreen::_calendarTable() {
    const FinanceTexts& t = Strings::of(this).finance();
    const TabroStrings& kit = Strings::of(this).common();
    const QColor text = theme().neutrals.text;
    QList<QList<QWidget*>> rows;
    for (const QJsonValue& value : _calendar->value(u"buckets"_s).toArray()) {
        const QJsonObject b = value.toObject();
        QStringList items;
        for (const QJsonValue& item : b.value(u"items"_s).toArray())
            items << _item(item.toObject(), t);
        const QString period = b.value(u"period"_s).toString();
        QLabel* what =
            tabroPlainLabel(items.join(u"; "_s), 13, 400, theme().neutrals.muted, u"bucketItems-"_s + period);
        // A fixed width, so that the wrapped lines give the row its height.
        what->setWordWrap(true);
        what->setFixedWidth(kWhatWidth);
        // Has to come after the text, the wrapping and the width are set, since the height is
        // worked out from all three.
        what->setMinimumHeight(what->heightForWidth(kWhatWidth));
        rows << QList<QWidget*>{cell(_bucket(period, _groupBy, t, kit), text, 500, u"bucket-"_s + period),
                                cell(wholeAmount(b.value(u"openingCash"_s), t), text),
                                cell(wholeAmount(b.value(u"expectedInflow"_s), t), text),
                                cell(wholeAmount(b.value(u"requiredOutflow"_s), t), text),
                                cell(wholeAmount(b.value(u"projectedClosingCash"_s), t), text, 500),
                                what};
    }
    return plainTable({.headings = {t.period(), t.atStart(), t.inflow(), t.outflow(), t.atEnd(), t.what()},
                       .rows = rows,
                       .empty = t.nothingPlanned(),
                       .key = u"calendarTable"_s});
}

// The status decides the buttons: PLANNED gives approve, move and cancel; APPROVED and
// PARTIALLY_PAID give pay, move and cancel; PAID and CANCELLED give none. A status not named here
// still gets move and cancel.
QWidget* CalendarScreen::_obligationActions(const QJsonObject& o) {
    const FinanceTexts& t = Strings::of(this).finance();
    const QString id = o.value(u"id"_s).toString();
    const QString status = o.value(u"status"_s).toString();
    std::vector<TabroButtonParams> buttons;
    if (status == u"PLANNED"_s)
        buttons.push_back(
            {.label = t.approve(), .action = [this, o] { _approve(o); }, .key = u"approve-"_s + id});
    if (status == u"APPROVED"_s || status == u"PARTIALLY_PAID"_s)
        buttons.push_back({.label = t.pay(), .action = [this, o] { _pay(o); }, .key = u"pay-"_s + id});
    if (status != u"PAID"_s && status != u"CANCELLED"_s) {
        buttons.push_back(
            {.label = t.move(), .action = [this, o] { _reschedule(o); }, .key = u"move-"_s + id});
        buttons.push_back({.label = t.cancel(),
                           .action = [this, o] { _cancelObligation(o); },
                           .key = u"cancelObligation-"_s + id});
    }
    return buttonRow(buttons);
}

// A receipt can be marked as received or cancelled while it is EXPECTED; with any other status its
// row has no buttons.
QWidget* CalendarScreen::_receiptActions(const QJsonObject& r) {
    const FinanceTexts& t = Strings::of(this).finance();
    const QString id = r.value(u"id"_s).toString();
    std::vector<TabroButtonParams> buttons;
    if (r.value(u"status"_s).toString() == u"EXPECTED"_s) {
        buttons.push_back(
            {.label = t.received(), .action = [this, r] { _received(r); }, .key = u"received-"_s + id});
        buttons.push_back({.label = t.cancel(),
                           .action = [this, r] { _cancelReceipt(r); },
                           .key = u"cancelReceipt-"_s + id});
    }
    return buttonRow(buttons);
}

QWidget* CalendarScreen::_obligationsTable() {
    const FinanceTexts& t = Strings::of(this).finance();
    const QColor text = theme().neutrals.text;
    const QColor error = theme().problem.foreground;
    const bool acts = _acts();
    QList<QList<QWidget*>> rows;
    for (const QJsonObject& o : _obligations) {
        const QString id = o.value(u"id"_s).toString();
        // Taken from the answer and not worked out from the due date here. It adds a word to the
        // status and colours the date; the status code itself is unchanged, so the buttons stay
        // the same.
        const bool overdue = o.value(u"overdue"_s).toBool();
        QString status = label(t.obligationStatuses(), o.value(u"status"_s).toString());
        if (overdue)
            status += u" · "_s + t.overdueLower();
        QList<QWidget*> row{cell(o.value(u"title"_s).toString(), text, 500, u"obligation-"_s + id),
                            cell(label(t.obligationKinds(), o.value(u"kind"_s).toString()), text),
                            cell(o.value(u"counterparty"_s).toString(), text),
                            cell(dmy(o.value(u"dueDate"_s).toVariant()), overdue ? error : text, 400,
                                 u"obligationDue-"_s + id),
                            cell(wholeAmount(o.value(u"amount"_s), t), text),
                            cell(wholeAmount(o.value(u"remainingAmount"_s), t), text),
                            cell(status, text, 400, u"obligationStatus-"_s + id)};
        // A user without the right to act gets an empty widget, so the row still has eight cells
        // to match the eight headings.
        row << (acts ? _obligationActions(o) : new QWidget);
        rows << row;
    }
    return plainTable({.headings = {t.what(), t.kind(), t.counterparty(), t.due(), t.amount(), t.left(),
                                    t.status(), QString()},
                       .rows = rows,
                       .empty = t.noObligations(),
                       .key = u"obligationsTable"_s});
}

QWidget* CalendarScreen::_receiptsTable() {
    const FinanceTexts& t = Strings::of(this).finance();
    const QColor text = theme().neutrals.text;
    const bool acts = _acts();
    QList<QList<QWidget*>> rows;
    for (const QJsonObject& r : _receipts) {
        const QString id = r.value(u"id"_s).toString();
        const QJsonValue probability = r.value(u"probability"_s);
        // The probability may come as a number or as text. Zero is a value and is shown with the
        // percent sign, while null or a missing field shows the "none" text.
        const bool hasProbability = probability.isDouble() || probability.isString();
        QList<QWidget*> row{
            cell(r.value(u"title"_s).toString(), text, 500, u"receipt-"_s + id),
            cell(label(t.receiptKinds(), r.value(u"kind"_s).toString()), text),
            cell(dmy(r.value(u"expectedDate"_s).toVariant()), text),
            cell(wholeAmount(r.value(u"amount"_s), t), text),
            cell(hasProbability ? decimalText(jsonDecimalText(probability)) + u" %"_s : t.none(), text, 400,
                 u"receiptProbability-"_s + id),
            cell(wholeAmount(r.value(u"weightedAmount"_s), t), text),
            cell(label(t.receiptStatuses(), r.value(u"status"_s).toString()), text, 400,
                 u"receiptStatus-"_s + id)};
        row << (acts ? _receiptActions(r) : new QWidget);
        rows << row;
    }
    return plainTable({.headings = {t.what(), t.kind(), t.date(), t.amount(), t.probabilityColumn(),
                                    t.inForecast(), t.status(), QString()},
                       .rows = rows,
                       .empty = t.noReceipts(),
                       .key = u"receiptsTable"_s});
}

// Rebuilds the bar and the content from the members and updates nothing in place, so widgets made
// here must not be kept by others across a redraw. The margins are set again each time because the
// page padding is worked out from the widget as it is now.
void CalendarScreen::_redraw() {
    const FinanceTexts& t = Strings::of(this).finance();
    _root->setContentsMargins(pagePadding(this));
    // The call may come from a select inside this very bar, through _setAccount and _changed, so
    // the old bar has to survive until that callback has returned.
    dropLater(_barHolder);
    _barHolder = _bar();
    _root->insertWidget(0, _barHolder);
    int scrolled = 0;
    if (auto* before = _content ? _content->findChild<QScrollArea*>(u"calendarList"_s) : nullptr)
        scrolled = before->verticalScrollBar()->value();
    dropLater(_content);
    // A missing forecast means that no load has succeeded yet. The return here is what lets
    // _tiles, _overdue and the calendar table read their answers unchecked, so they must be called
    // below it.
    if (!_forecast) {
        _content = new PageLoading(this);
        _content->setObjectName(u"calendarLoading"_s);
        _root->addWidget(_content, 1);
        return;
    }
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(_tiles());
    if (const QString formula = _forecast->value(u"formula"_s).toString(); !formula.isEmpty()) {
        QLabel* note = tabroPlainLabel(formula, 13, 400, theme().neutrals.muted, u"forecastFormula"_s);
        note->setWordWrap(true);
        column->addWidget(note);
    }
    if (QWidget* overdue = _overdue())
        column->addWidget(overdue);
    auto* heading = new QWidget;
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->addWidget(sectionTitle(t.calendar30()), 1);
    // A press goes through _setGroupBy, which asks for the calendar again: the server does the
    // grouping, and the buckets already held are not regrouped here.
    auto* grouping = new FitSegmentedButton(
        {.segments = {{.value = u"day"_s, .label = t.groupDays(), .key = u"groupBy-day"_s},
                      {.value = u"week"_s, .label = t.groupWeeks(), .key = u"groupBy-week"_s},
                      {.value = u"month"_s, .label = t.groupMonths(), .key = u"groupBy-month"_s}},
         .selected = _groupBy,
         .onChanged = [this](const QVariant& value) { _setGroupBy(value.toString()); }});
    grouping->setObjectName(u"calendarGroupBy"_s);
    headingRow->addWidget(grouping, 0, Qt::AlignBottom);
    column->addWidget(heading);
    column->addWidget(_calendarTable());
    column->addWidget(sectionTitle(t.obligations()));
    column->addWidget(_obligationsTable());
    column->addWidget(sectionTitle(t.expectedReceipts()));
    column->addWidget(_receiptsTable());
    column->addStretch(1);
    QScrollArea* scroll = detailScroll(body, u"calendarList"_s);
    _content = scroll;
    _root->addWidget(_content, 1);
    if (scrolled > 0)
        QTimer::singleShot(0, scroll,
                           [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}
