/*
 * Draws two control reports, a journal of risk events and a summary of exceptions by employee and
 * approver, and opens the record behind an event. In both screens a ReportLoader fetches for the
 * current filter, its changed signal stores the answer in _answer, and _redraw rebuilds the bar
 * and then the body from it. Changes of language and theme do not refetch: they make the rows
 * again from the stored answer and set them on the existing tables. Taps go through
 * openRiskEventOnce, which admits one opening at a time and lets openRiskEvent choose between a
 * cash transaction, a custody card and an order. The free functions for an event's kind and sum
 * are shared by tables, dialogs and the Excel export, so these agree on the words.
 */
#include "ui/reports/risk_reports.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/business_controller.h"
#include "state/control/receipts_control_api.h"
#include "state/finance/finance_api.h"
#include "state/finance/till_custody_records.h"
#include "state/reports/report_filter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/code_words.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/relocalized.h"
#include "ui/common/report_cells.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/custody_card.h"
#include "ui/orders/order_card_dialog.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first three name kinds of running call in a TabroScreenCalls. Two actions that share a name
// there share its busy state, so different actions need different names.
const QString kOpen = u"open"_s;
const QString kExcel = u"excel"_s;
const QString kOperations = u"operations"_s;
const QString kDot = u" \u00B7 "_s;

// Treats a missing text and an empty one alike, for fields where neither gives anything to show or
// to look up.
bool nonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// The event's time as dmyHm writes it, through a clock made once for the whole list.
QString whenText(const RiskEvent& event, BranchWallClock& clock) {
    // The clock returns nothing when it cannot place the time; dmyHm then writes the text, so a
    // row still gets its time cell from the same value.
    const std::optional<BranchWallClock::Wall> wall = clock.of(event.occurredAt);
    if (!wall)
        return dmyHm(event.occurredAt);
    return wall->date.toString(u"dd.MM.yyyy"_s) + u", "_s + wall->time.toString(u"HH:mm"_s);
}

QWidget* gap(int height) {
    auto* spacer = new QWidget;
    spacer->setFixedHeight(height);
    return spacer;
}

// Carries over the period and the place. Person, approver and kind stay unset, meaning no limit on
// them, until the caller fills them in.
RiskEventsQuery queryOf(const ReportFilter& filter) {
    return RiskEventsQuery{.period = ControlPeriod{.from = filter.from,
                                                   .to = filter.to,
                                                   .cityId = filter.scope.cityId,
                                                   .restaurantId = filter.scope.restaurantId}};
}

// The cash transaction behind an event, in a sheet that follows the language while open.
void showTransactionSheet(QWidget* context, const RiskEvent& event, const MoneyTransaction& tx) {
    // The event and the transaction are captured by value twice, by the sheet's builder and by the
    // Relocalized inside it, because the inner one runs again at a language switch, long after
    // this function's references are gone.
    showTabroSheet(
        context,
        [event, tx](TabroRoute* route) -> QWidget* {
            auto* holder = new Relocalized([event, tx, route]() -> QWidget* {
                // Read inside the rebuilt part on purpose: taken outside, the sheet would keep the
                // words of the language it was opened in.
                const Strings& s = appStrings();
                const ReportsTexts& r = s.reports();
                const FinanceTexts& f = s.finance();
                std::vector<std::pair<QString, QString>> lines{
                    {f.amount(), money(tx.amount, &f)},
                    {f.when(), dmyHm(tx.occurredAt ? QVariant(*tx.occurredAt) : QVariant())},
                    {f.branch(), event.restaurantName}};
                // A field that is absent gets no line at all. With three lines before these four
                // and the status after them, the sheet has between 4 and 8 lines.
                const auto optional = [&lines](const QString& label, const std::optional<QString>& value) {
                    if (value)
                        lines.emplace_back(label, *value);
                };
                optional(r.riskCashType(), tx.cashOperationTypeName);
                optional(f.counterparty(), tx.counterparty);
                optional(f.comment(), tx.reason);
                optional(f.whoPosted(), event.userName);
                // The status is stored as a code and turned into words in the finance texts of the
                // current language.
                lines.emplace_back(f.status(), codeWords::transactionStatuses.of(f, tx.status));
                auto* card = new QWidget;
                auto* column = new QVBoxLayout(card);
                column->setContentsMargins(0, 0, 0, 0);
                column->setSpacing(0);
                // The index names the lines and marks the last one: with 4 lines, i = 3 gives 3 +
                // 1 == 4. Names follow the position shown, so txLine-3 is the cash type when there
                // is one and otherwise the next line present.
                for (size_t i = 0; i < lines.size(); ++i) {
                    auto* line = new TabroListRow(
                        {.title = lines[i].first, .value = lines[i].second, .last = i + 1 == lines.size()});
                    line->setObjectName(u"txLine-"_s + QString::number(i));
                    column->addWidget(line);
                }
                auto* framed = new TabroCard({.child = card, .padding = QMargins(16, 4, 16, 4)});
                const QString title = r.riskKind(event.kind) + u": "_s + r.riskCashOperation().toLower();
                auto* sheet = new TabroSheet(
                    {.title = title, .children = {framed}, .closeKey = u"txSheetClose"_s, .onClose = [route] {
                         route->dismiss();
                     }});
                sheet->setObjectName(u"txSheet"_s);
                return sheet;
            });
            holder->setObjectName(u"txSheetHolder"_s);
            return holder;
        },
        560);
}

// The cashier's custody card on a page of its own; the back button closes it.
void showCustodyPage(QWidget* context, BusinessController& c, const TillCustodyRow& listed) {
    // The reference points into the list held by openCustody, which ends right after this call,
    // while the page's builder may run later; hence the copy.
    const TillCustodyRow row = listed;
    BusinessController* controller = &c;
    // Opening the page is a task of its own that nobody here waits for, so openCustody can finish,
    // and free its busy mark, while the page is still open.
    spawn(openFullPage(context, u"riskCustodyPage"_s,
                       [controller, row](QWidget*) -> QWidget* {
                           auto* page = new QWidget;
                           page->setObjectName(u"riskCustody"_s);
                           auto* column = new QVBoxLayout(page);
                           column->setContentsMargins(16, 12, 16, 12);
                           column->setSpacing(8);
                           auto* header = new QHBoxLayout;
                           // The route is looked up at the tap, since the page is not yet part of
                           // one while it is being built. Without a route the tap does nothing.
                           auto* back = new TabroRoundButton(
                               TabroIcon::named(u"arrow_back").toIcon(TabroTheme::of().neutrals.icon),
                               QString(), [page] {
                                   if (TabroRoute* route = TabroRoute::of(page))
                                       route->dismiss();
                               });
                           back->setObjectName(u"riskCustodyBack"_s);
                           header->addWidget(back);
                           // Rebuilt on a language switch; the card below keeps its state.
                           auto* title = new Relocalized([] {
                               return tabroPlainLabel(appStrings().finance().tabCustody(), 22, 700,
                                                      TabroTheme::of().neutrals.text, u"riskCustodyTitle"_s);
                           });
                           header->addWidget(title, 1);
                           column->addLayout(header);
                           // Stands outside the Relocalized title so that a language switch does
                           // not make the card again.
                           column->addWidget(new CustodyCard(*controller, CustodyCardParams{.row = row}), 1);
                           return page;
                       }),
          u"risk custody page"_s);
}

// Finds the custody row that belongs to an event and shows its card. The event is taken by value
// because this is a coroutine: a reference could be left hanging once the caller goes on during
// the wait.
QCoro::Task<void> openCustody(QWidget* context, BusinessController& c, RiskEvent event) {
    // Ties the wait below to the widget the card will be opened from, as context is used again
    // after the answer arrives.
    const TabroOwnerWatch<QWidget> page(context);
    const std::optional<QString> branch = event.restaurantId;
    BusinessController* controller = &c;
    // The list is asked for the event's own branch, not for the one chosen in the filter; an event
    // without a branch passes that absence on.
    auto custodyCall =
        guard(context, [controller, branch] { return FinanceApi(*controller).tillCustody(branch); });
    const std::optional<QList<TillCustodyRow>> rows = co_await page.step(custodyCall);
    // No list means the guarded call gave no result. The function ends without the message at its
    // end, which is meant for a list that came but lacks the row.
    if (!rows)
        co_return;
    // Ids compare in their text form, "" for one left out, as the custody rows give them.
    const QString cashier = event.cashierUserId.value_or(QString());
    const QString account = event.accountId.value_or(QString());
    // Both ids have to match. An event for cashier "7" with no account finds the row ("7", "") but
    // not ("7", "12"). The first match is shown and ends the search.
    for (const TillCustodyRow& row : *rows) {
        if (row.userId == cashier && row.accountId == account) {
            showCustodyPage(context, c, row);
            co_return;
        }
    }
    showInfo(context, Strings::of(context).reports().riskCustodyMissing());
}

// Fetches the transaction by the event's entity id and opens its sheet. openRiskEvent has already
// checked that the id is there and not empty, so the fallback to an empty string is not reached
// from it.
QCoro::Task<void> openTransaction(QWidget* context, BusinessController& c, RiskEvent event) {
    const TabroOwnerWatch<QWidget> page(context);
    const QString id = event.entityId.value_or(QString());
    BusinessController* controller = &c;
    auto txCall =
        guard(context, [controller, id] { return FinanceApi(*controller).financialTransaction(id); });
    const std::optional<MoneyTransaction> tx = co_await page.step(txCall);
    if (!tx)
        co_return;
    showTransactionSheet(context, event, *tx);
}

// A report page's bar and body boxes inside a ReportPage under the loader's placeholder.
ReportPage* reportFrame(QWidget* screen, ReportLoader* loader, QVBoxLayout*& barBox, QVBoxLayout*& body,
                        const QString& key) {
    // Lays out three parts in a fixed order: bar, loader's placeholder, body. The two boxes go
    // back to the caller, which empties and refills them at each redraw; the page, its scroll
    // area's key and the placeholder stay, and so the frame is built once per screen.
    auto* bar = new QWidget;
    barBox = new QVBoxLayout(bar);
    barBox->setContentsMargins(0, 0, 0, 0);
    auto* bodyHolder = new QWidget;
    body = new QVBoxLayout(bodyHolder);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(12);
    // Pulling to refresh asks the same loader as a changed filter does, so both end in the same
    // changed signal and redraw.
    auto* page = new ReportPage({.children = {bar, loader->placeholder(), bodyHolder},
                                 .onRefresh = [loader] { loader->reload(); },
                                 .listKey = key});
    page->setObjectName(key);
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page);
    return page;
}

QWidget* panelOf(ReportTable* table) {
    return new TabroPanel({.child = table});
}

// The approver's dialog names who made the operation, the employee's who confirmed it.
QString operationSecondLine(const RiskEvent& event, bool approver, const ReportsTexts& t) {
    // Time and branch come first in both dialogs. For an approver a missing user name is replaced
    // by the general word for an employee; in the employee's dialog a missing approver adds
    // nothing, as an operation may have needed no approval.
    QStringList parts{dmyHm(event.occurredAt), event.restaurantName};
    if (approver) {
        const QString who = event.userName.value_or(QString());
        parts << (who.isEmpty() ? t.employee() : who);
    } else if (event.approvedByName) {
        parts << t.approvedBy(*event.approvedByName);
    }
    if (nonEmpty(event.reason))
        parts << *event.reason;
    // Removes blank parts before joining, so that an empty branch name gives "time · name" and not
    // "time ·  · name".
    parts.removeAll(QString());
    return parts.join(kDot);
}

// Joins what was done, the order number if there is one and the sum. An event without an amount
// has an empty sum, which is dropped before the join and leaves no trailing dot.
QString operationFirstLine(const RiskEvent& event, const ReportsTexts& t) {
    QStringList parts{riskKindText(event, t)};
    if (event.orderNumber)
        parts << u"№ "_s + *event.orderNumber;
    parts << riskEventSum(event);
    parts.removeAll(QString());
    return parts.join(kDot);
}

} // namespace

// ---- One event ---------------------------------------------------------------------------------

const QStringList& riskKinds() {
    // The order here is the order of the journal's kind menu. The codes are also what chooseKind
    // receives, so a new code must be one the journal service accepts, or be translated in fetch
    // as CANCEL_AFTER_KITCHEN is.
    static const QStringList kinds{u"CANCEL"_s,
                                   u"CANCEL_AFTER_KITCHEN"_s,
                                   u"ITEM_REMOVED"_s,
                                   u"EDIT_AFTER_PAYMENT"_s,
                                   u"DISCOUNT"_s,
                                   u"REFUND"_s,
                                   u"DRAWER_OPEN"_s,
                                   u"FOREIGN_PIN"_s,
                                   u"CASH_IN"_s,
                                   u"CASH_OUT"_s,
                                   u"RECEIPT_REPRINT"_s,
                                   u"CUSTODY_CORRECTION"_s,
                                   u"PAYMENT_CORRECTION"_s};
    return kinds;
}

// Two kinds are made finer by a flag on the event. A FOREIGN_PIN that failed reads as WRONG_PIN,
// and a CANCEL after the kitchen reads as CANCEL_AFTER_KITCHEN, the same words the kind menu uses
// for that pick. The stored kind itself is not altered.
QString riskKindText(const RiskEvent& event, const ReportsTexts& t) {
    if (event.kind == u"FOREIGN_PIN" && event.failed)
        return t.riskKind(u"WRONG_PIN"_s);
    if (event.kind == u"CANCEL" && event.afterKitchen)
        return t.riskKind(u"CANCEL_AFTER_KITCHEN"_s);
    return t.riskKind(event.kind);
}

// Gives the sum as shown, empty when there is no amount, even if a change is present. A custody
// correction shows its signed change in place of the amount; one without a change falls through to
// the plain amount like the other kinds.
QString riskEventSum(const RiskEvent& event) {
    const std::optional<QString>& amount = event.amount;
    if (!amount)
        return QString();
    if (event.kind == u"CUSTODY_CORRECTION") {
        const std::optional<QString>& change = event.change;
        if (nonEmpty(change)) {
            // The hyphen is cut off and a true minus sign put before the formatted rest: "-1500"
            // becomes the minus followed by the text for "1500", and "1500" gets a plus. The
            // direction of a correction is thus visible either way.
            if (change->startsWith(u'-'))
                return QChar(0x2212) + tengeWholeOrAsIs(change->mid(1));
            return u"+"_s + tengeWholeOrAsIs(*change);
        }
    }
    return moneyWholeOrAsIs(amount);
}

// Says whether a tap on the event leads anywhere, by the same split of types that openRiskEvent
// uses; the two must be changed together. A financial_transaction with an order id but no entity
// id does not open, while an event of another type with just an order id does.
bool riskEventOpens(const RiskEvent& event) {
    const QString type = event.entityType.value_or(QString());
    if (type == u"financial_transaction" || type == u"till_custody_entry")
        return nonEmpty(event.entityId);
    return nonEmpty(event.orderId);
}

// Not a coroutine itself: it picks the task to run and returns it. For an event that cannot be
// opened it returns a task that finishes at once, so callers can await the result without a test
// of their own.
QCoro::Task<void> openRiskEvent(QWidget* context, BusinessController& c, RiskEvent event) {
    if (!riskEventOpens(event))
        return []() -> QCoro::Task<void> { co_return; }();
    const QString type = event.entityType.value_or(QString());
    if (type == u"financial_transaction")
        return openTransaction(context, c, std::move(event));
    if (type == u"till_custody_entry")
        return openCustody(context, c, std::move(event));
    // What is left has an order id, as riskEventOpens asks for one for the types not handled
    // above.
    return openOrderCard(context, c, event.orderId.value_or(QString()));
}

// The busy mark belongs to the calls object passed in, so one opening at a time holds for that
// screen or dialog and not for the whole program. A second tap during the first is dropped, not
// queued.
void openRiskEventOnce(QWidget* context, TabroScreenCalls& calls, BusinessController& c, RiskEvent event) {
    if (calls.busy(kOpen) || !riskEventOpens(event))
        return;
    BusinessController* controller = &c;
    // The widget may be destroyed before the call's body starts; the weak pointer then reads as
    // null and the body ends.
    const QPointer<QWidget> where(context);
    calls.run(kOpen, [where, controller, event](TabroCallTicket& ticket) -> QCoro::Task<void> {
        if (!where)
            co_return;
        // Held in a named variable because step waits on it; it lives in the coroutine's frame
        // until the wait is over.
        auto openCall = openRiskEvent(where, *controller, event);
        co_await ticket.step(openCall);
    });
}

// ---- The picker --------------------------------------------------------------------------------

RiskPick::RiskPick(RiskPickParams params, QWidget* parent)
    : TabroSelectButton({.value = params.current,
                         .onTap = {},
                         .icon = params.glyph.toIcon(),
                         .label = params.title + u": "_s + params.current,
                         .caption = params.title},
                        parent),
      _pick(std::move(params)) {
    // The base class is given the first look without a tap action, and params is moved into _pick
    // after that, as bases are built before members. This call then adds the action and the
    // enabled state from one place.
    _apply();
}

// Replaces the title, the options and the callback together on the same button, so a language
// switch need not recreate it.
void RiskPick::setPick(RiskPickParams params) {
    _pick = std::move(params);
    _apply();
}

// A menu needs at least two options to offer a choice. The journal's employee pick starts with
// "all employees" alone, 1 < 2, so it is disabled until an answer brings a name.
void RiskPick::_apply() {
    const bool choice = _pick.options.size() >= 2;
    setEnabled(choice);
    // The action is also left empty for a disabled pick, so the button has neither state nor
    // callback that would open a menu.
    setParams({.value = _pick.current,
               .onTap = choice ? std::function<void()>([this] { open(); }) : std::function<void()>(),
               .icon = _pick.glyph.toIcon(),
               .label = _pick.title + u": "_s + _pick.current,
               .caption = _pick.title});
}

// Returns the open menu's route, or null when the pick is disabled; a caller outside the tap has
// to allow for null.
TabroRoute* RiskPick::open() {
    if (!isEnabled())
        return nullptr;
    std::vector<TabroMenuItem> items;
    for (size_t i = 0; i < _pick.options.size(); ++i) {
        const RiskPickOption& option = _pick.options[i];
        // The action may outlive the button: a pick rebuilds the bar.
        auto onPick = _pick.onPick;
        // Copied apart from the option, which lives in _pick and may be replaced by setPick while
        // the menu is open.
        const std::optional<QString> value = option.value;
        // An option without a value stands for no limit and gets the id "all". The key is built
        // from the button's object name and the position: "riskKind-0" is the first line of the
        // kind menu, so the object name should be set before opening.
        items.push_back(TabroMenuItem{.id = option.value.value_or(u"all"_s),
                                      .label = option.text,
                                      .action =
                                          [onPick, value] {
                                              if (onPick)
                                                  onPick(value);
                                          },
                                      .key = objectName() + u"-"_s + QString::number(i)});
    }
    // Taken in global coordinates at the moment of opening, so the menu follows a button that has
    // moved since it was made.
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    return showTabroMenu(this, items,
                         TabroMenuAnchor{.globalRect = anchor, .gap = 4, .minWidth = 220, .maxWidth = 320});
}

// ---- The journal -------------------------------------------------------------------------------

RiskJournalReport::RiskJournalReport(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"riskJournal"_s);
    BusinessController* c = &controller;
    // The function reads _employee and _kind at each fetch and not once here. That is why choosing
    // a person or a kind needs no more than setting the field and asking for a reload.
    _loader = new ReportLoaderOf<RiskEvents>(this, controller, [this, c](ReportFilter filter) {
        return fetch(*c, std::move(filter), _employee, _kind);
    });
    reportFrame(this, _loader, _barBox, _body, u"riskJournalPage"_s);
    // The order counts: _learn must see the new answer before _redraw makes the employee pick, or
    // new names would be missing from the menu until the next load.
    connect(_loader, &ReportLoader::changed, this, [this] {
        _answer = _loader->data();
        _learn();
        _redraw();
    });
    // Shows the bar before the loader's first signal; without an answer the body stays empty.
    _redraw();
}

// Turns the screen's picks into a query. An absent employee or kind is passed on as absent and
// sets no limit.
QCoro::Task<RiskEvents> RiskJournalReport::fetch(BusinessController& c, ReportFilter filter,
                                                 std::optional<QString> employee,
                                                 std::optional<QString> kind) {
    RiskEventsQuery query = queryOf(filter);
    query.userId = std::move(employee);
    // The menu's code is not sent as such: it becomes kind CANCEL with afterKitchen set. A plain
    // CANCEL leaves that flag unset, so it does not ask for either sort in particular.
    if (kind == u"CANCEL_AFTER_KITCHEN") {
        query.kind = u"CANCEL"_s;
        query.afterKitchen = true;
    } else {
        query.kind = std::move(kind);
    }
    return ReceiptsControlApi::riskJournal(c, std::move(query));
}

// Counts the rows of the table now shown, so it is 0 before the first answer and while a reload
// has emptied the body.
int RiskJournalReport::rowCount() const {
    return _table ? _table->params().rowCount : 0;
}

// Makes the row by the table's own function, giving the same content the table would draw. The
// index must lie within rowCount; with no table an empty row comes back.
ReportRow RiskJournalReport::row(int index) const {
    return _table ? _table->params().makeRow(index) : ReportRow{};
}

// Adds to _known and does not clear it. With one employee chosen, the answer holds just that
// person's events, and the menu would otherwise shrink to a single name. A later answer overwrites
// the name kept for an id; a missing name is kept as an empty text.
void RiskJournalReport::_learn() {
    if (!_answer)
        return;
    for (qsizetype i = 0; i < _answer->size(); ++i)
        if (const std::optional<QString> id = _answer->userIdOf(i))
            _known.insert(*id, _answer->userNameOf(i).value_or(QString()));
}

// Covers three cases: no id means everybody, a known name is used as it is, and an id that is
// unknown or has no name gets the general word for an employee.
QString RiskJournalReport::_employeeName(const std::optional<QString>& id) const {
    const ReportsTexts& t = Strings::of(this).reports();
    if (!id)
        return t.allEmployees();
    const QString name = _known.value(*id);
    return name.isEmpty() ? t.employee() : name;
}

// Builds the menu from everyone seen so far, with "all employees" first. People without a name
// sort by an empty text and so come right after it, each under the general word but with an id of
// their own.
std::vector<RiskPickOption> RiskJournalReport::employeeOptions() const {
    const ReportsTexts& t = Strings::of(this).reports();
    std::vector<std::pair<QString, QString>> people;
    for (auto it = _known.cbegin(); it != _known.cend(); ++it)
        people.emplace_back(it.value(), it.key());
    // Plain code-unit order of the names; the id keeps equal names in a stable order.
    std::sort(people.begin(), people.end());
    std::vector<RiskPickOption> out{{.text = t.allEmployees(), .value = std::nullopt}};
    for (const auto& [name, id] : people)
        out.push_back({.text = name.isEmpty() ? t.employee() : name, .value = id});
    return out;
}

// Thirteen kinds plus "all operations" make 14 options, whatever the answer holds; this pick is
// therefore enabled from the start.
std::vector<RiskPickOption> RiskJournalReport::kindOptions() const {
    const ReportsTexts& t = Strings::of(this).reports();
    std::vector<RiskPickOption> out{{.text = t.allOperations(), .value = std::nullopt}};
    for (const QString& code : riskKinds())
        out.push_back({.text = t.riskKind(code), .value = code});
    return out;
}

// An absent id lifts the limit. The field has to be set before the reload, which reads it when it
// builds the query.
void RiskJournalReport::chooseEmployee(std::optional<QString> id) {
    _employee = std::move(id);
    // The reload redraws at once, without the old answer.
    _loader->reload();
}

void RiskJournalReport::chooseKind(std::optional<QString> code) {
    _kind = std::move(code);
    // The reload redraws at once, without the old answer.
    _loader->reload();
}

// Seven columns, in the order in which _eventRow lists its cells; adding or moving one means doing
// the same there. The Excel columns are a separate list.
std::vector<ReportColumn> RiskJournalReport::_eventColumns(const ReportsTexts& t) {
    return {{.label = t.colWhen(), .flex = 1.2},
            {.label = t.colBranch(), .flex = 1.3},
            {.label = t.colEmployee(), .flex = 1.4},
            {.label = t.colOperation(), .flex = 2},
            {.label = t.colApproved(), .flex = 1.3},
            {.label = t.colOrderRef(), .flex = 0.7},
            {.label = t.colSum(), .flex = 0.9, .numeric = true}};
}

// Makes one row in two forms from the same facts: the cells for the columns, and a title, subtitle
// and value for the compact form. The clock and the sums in making are shared with the other rows
// of the same table parameters.
ReportRow RiskJournalReport::_eventRow(const RiskEvent& event, RowMaking& making) {
    const ReportsTexts& t = Strings::of(this).reports();
    const QColor muted = theme().neutrals.muted;
    const QString when = whenText(event, making.clock);
    const QString& branch = event.restaurantName;
    const QString who = nonEmpty(event.userName) ? *event.userName : t.employee();
    const QString operation = riskKindText(event, t);
    const std::optional<QString>& reason = event.reason;
    const std::optional<QString>& approver = event.approvedByName;
    const std::optional<QString>& number = event.orderNumber;
    // Sums repeat across a long journal, and each is an exact decimal rounding.
    const QString sumKey =
        event.kind + u'|' + event.amount.value_or(QString()) + u'|' + event.change.value_or(QString());
    // The key joins kind, amount and change, for example "CUSTODY_CORRECTION|1500|-200". The kind
    // is needed since it decides whether the change counts, and the bar keeps "1" with "23" apart
    // from "12" with "3".
    auto known = making.sums.constFind(sumKey);
    if (known == making.sums.cend())
        known = making.sums.insert(sumKey, riskEventSum(event));
    const QString sum = *known;
    QStringList subtitle{when, who};
    if (number)
        subtitle << u"№ "_s + *number;
    if (approver)
        subtitle << t.approvedBy(*approver);
    subtitle << branch;
    if (nonEmpty(reason))
        subtitle << *reason;
    // An event without a branch name, say, would otherwise leave two dots side by side in the
    // joined text.
    subtitle.removeAll(QString());
    // A missing approver or order number is shown as a muted word for "none", while a missing
    // reason just leaves the operation's cell with one line. The compact value is absent, not
    // empty, when the event has no amount.
    ReportRow row{.id = u"risk-"_s + event.id,
                  .cells = {report::numCell(when), report::numCell(branch),
                            report::numCell(who, std::nullopt, true),
                            report::nameCell(operation, nonEmpty(reason) ? reason : std::nullopt),
                            approver ? report::numCell(*approver) : report::numCell(t.none(), muted),
                            number ? report::numCell(u"№ "_s + *number) : report::numCell(t.none(), muted),
                            report::numCell(sum, std::nullopt, true)},
                  .title = operation,
                  .subtitle = subtitle.join(kDot),
                  .value = event.amount ? std::optional<QString>(sum) : std::nullopt};
    // Rows that lead nowhere get no tap action. The event is captured by value because the row can
    // be tapped long after the reference passed in here has ended.
    if (riskEventOpens(event)) {
        BusinessController* c = &controller();
        row.onTap = [this, c, event] { openRiskEventOnce(this, calls(), *c, event); };
    }
    return row;
}

// Assembled from the current choice, the known names and the current language at each call, so the
// redraw and the language binding can both use it.
RiskPickParams RiskJournalReport::_employeesPick() {
    return {.glyph = TabroIcon::named(u"person"),
            .title = Strings::of(this).reports().colEmployee(),
            .current = _employeeName(_employee),
            .options = employeeOptions(),
            .onPick = [this](std::optional<QString> id) { chooseEmployee(std::move(id)); }};
}

// The current text is the word for the chosen code, or "all operations" when _kind is absent.
RiskPickParams RiskJournalReport::_kindsPick() {
    const ReportsTexts& t = Strings::of(this).reports();
    return {.glyph = TabroIcon::named(u"filter_list"),
            .title = t.colOperation(),
            .current = _kind ? t.riskKind(*_kind) : t.allOperations(),
            .options = kindOptions(),
            .onPick = [this](std::optional<QString> code) { chooseKind(std::move(code)); }};
}

// The bar, its picks, the heading and the panel re-colour themselves; the rows take the new
// theme's colours in place.
void RiskJournalReport::restyle() {
    // The muted colour is written into the cells when a row is made, so the rows need new
    // parameters to pick up another theme.
    if (_table && _answer)
        _table->setParams(_tableParams());
}

void RiskJournalReport::widthChanged(WidthClass) {
    // Redraws when the width crosses the line between the wide and the narrow form, not at each
    // resize. _shownWide holds the form the present body was made for; without an answer there is
    // no body to adapt.
    if (_answer && reportWide(this) != _shownWide)
        _redraw();
}

// Rebuilds the whole screen below the frame. The bar is made again as well, because the picks'
// options and the presence of the Excel action depend on the answer.
void RiskJournalReport::_redraw() {
    const ReportsTexts& t = Strings::of(this).reports();
    tabroEmptyLayout(_barBox);
    // The export is offered once there is an answer, so a reload that has dropped the old one also
    // takes the action away.
    const bool loaded = _answer.has_value();
    auto* employees = new RiskPick(_employeesPick());
    employees->setObjectName(u"riskEmployee"_s);
    _employees = employees;
    auto* kinds = new RiskPick(_kindsPick());
    kinds->setObjectName(u"riskKind"_s);
    _kinds = kinds;
    ReportFilterBarParams bar{.controller = &controller(), .extra = {employees, kinds}, .note = t.riskNote()};
    if (loaded)
        bar.onExcel = [this] { _excel(); };
    _bar = new ReportFilterBar(std::move(bar));
    // The bar and its picks stay over a change of language (a focused pick keeps the focus).
    BoundTexts& texts = boundTexts(this);
    // Captures the bar made just now and not the member, which will point to another bar after the
    // next redraw.
    texts.bind(_bar, [bar = _bar.data()](const Strings& s) { bar->setNote(s.reports().riskNote()); });
    texts.bind(employees, [this, employees](const Strings&) { employees->setPick(_employeesPick()); });
    texts.bind(kinds, [this, kinds](const Strings&) { kinds->setPick(_kindsPick()); });
    _barBox->addWidget(_bar);
    _redrawBody();
}

void RiskJournalReport::_redrawBody() {
    const ReportsTexts& t = Strings::of(this).reports();
    tabroEmptyLayout(_body);
    // The emptied layout drops its widgets later, so the old table may still exist here. Clearing
    // the pointer makes restyle, rowCount and the language binding stop using it at once.
    _table.clear();
    if (!_answer)
        return;
    // Noted before the table is made, as widthChanged compares against the form in which this body
    // was built.
    _shownWide = reportWide(this);
    BoundTexts& texts = boundTexts(this);
    auto* heading = new ReportHeading(t.riskTitle(), t.riskSummary(_answer->size()));
    // The count is copied, so the heading keeps the number of the answer it was made for without
    // reading _answer again.
    texts.bind(heading, [heading, count = _answer->size()](const Strings& s) {
        heading->setTexts(s.reports().riskTitle(), s.reports().riskSummary(count));
    });
    _body->addWidget(heading);
    auto* table = new ReportTable(_tableParams());
    table->setObjectName(u"riskTable"_s);
    _table = table;
    // The rows are made again in the new words, on the table there; a table of a body that went
    // (it is dropped later) is left alone.
    texts.bind(table, [this, table](const Strings&) {
        if (_table == table && _answer)
            table->setParams(_tableParams());
    });
    _body->addWidget(panelOf(table));
}

// Needs an answer: the callers check for one before calling, and the next lines read it without a
// test.
ReportTableParams RiskJournalReport::_tableParams() {
    const ReportsTexts& t = Strings::of(this).reports();
    // A copy that makeRow keeps, so rows asked for later still come from the answer the row count
    // was taken from, even after _answer has been replaced or dropped.
    const RiskEvents events = *_answer;
    // Rows are made as the table first needs them: a journal may hold tens of thousands.
    auto making = std::make_shared<RowMaking>(RowMaking{.clock = BranchWallClock(chosenBranchClock())});
    // One event with a reason is enough to give the table two-line rows, and the scan stops there.
    // It has to be known up front, because the rows themselves are not made yet.
    bool twoLines = false;
    for (qsizetype i = 0; i < events.size() && !twoLines; ++i)
        twoLines = events.hasReason(i);
    return {.columns = _eventColumns(t),
            .emptyText = t.noRisk(),
            .rowCount = int(events.size()),
            .makeRow = [this, making, events](int i) { return _eventRow(events.at(i), *making); },
            .twoLines = twoLines};
}

QStringList RiskJournalReport::excelHeader() const {
    return Strings::of(this).reports().riskColumns();
}

// Eight cells per event, in the order of riskColumns. The rows come straight from the answer and
// not from the table, so the export does not depend on which rows have been made.
QList<QVariantList> RiskJournalReport::excelRows() const {
    const ReportsTexts& t = Strings::of(this).reports();
    // Leaves the cell blank for an absent text, where the table would put a word such as the one
    // for "none".
    const auto cell = [](const std::optional<QString>& text) { return text ? QVariant(*text) : QVariant(); };
    QList<QVariantList> out;
    BranchWallClock clock(chosenBranchClock());
    for (qsizetype i = 0; _answer && i < _answer->size(); ++i) {
        // The last two cells are given as numbers for the sheet. The amount is the event's plain
        // amount, not the signed change that the table shows for a custody correction.
        const RiskEvent& event = _answer->at(i);
        out << QVariantList{
            whenText(event, clock),         event.restaurantName,     cell(event.userName),
            riskKindText(event, t),         cell(event.reason),       cell(event.approvedByName),
            excelNumber(event.orderNumber), excelNumber(event.amount)};
    }
    return out;
}

// The header and the rows are gathered when the call starts, so the file holds the answer of that
// moment even if the filter changes while it is being saved.
void RiskJournalReport::_excel() {
    calls().run(kExcel, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = exportExcel(this, controller(), Strings::of(this).reports().riskTitle(),
                                    excelHeader(), excelRows());
        co_await ticket.step(saveCall);
    });
}

// ---- The exceptions ----------------------------------------------------------------------------

ExceptionsReport::ExceptionsReport(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"exceptionsReport"_s);
    BusinessController* c = &controller;
    // Just the period part of the query is used; it also carries the city and the restaurant.
    // There are no picks on this screen, so the filter alone decides what is fetched.
    _loader = new ReportLoaderOf<ExceptionsAnswer>(this, controller, [c](ReportFilter filter) {
        return ReceiptsControlApi::exceptionsReport(*c, queryOf(filter).period);
    });
    reportFrame(this, _loader, _barBox, _body, u"exceptionsPage"_s);
    connect(_loader, &ReportLoader::changed, this, [this] {
        _answer = _loader->data();
        _redraw();
    });
    // The same first drawing as in the journal: a bar without the Excel action, above an empty
    // body.
    _redraw();
}

// Writes each kind with its count, so CANCEL with 3 and REFUND without a count give "word 3, word
// 0". A line with no kinds gives an empty text.
QString ExceptionsReport::_kinds(const ExceptionLine& line, const ReportsTexts& t) {
    QStringList parts;
    for (const RiskKindCount& kind : line.kinds)
        parts << t.riskKind(kind.kind) + u' ' + kind.count.value_or(u"0"_s);
    return parts.join(u", "_s);
}

// A missing share is told apart from a share of zero: the first gets the short "no revenue" words,
// the second is written as a percentage.
QString ExceptionsReport::_share(const ExceptionLine& line, const ReportsTexts& t) {
    if (!line.sharePct)
        return t.noRevenueShort();
    return report::percent(line.sharePct, &t);
}

// Puts the network's share and the factor into the sentence under the title. An answer without a
// factor is described with "2".
QString ExceptionsReport::headingText(const ExceptionsAnswer& answer, const ReportsTexts& t) {
    return t.exceptionsText(report::percent(answer.networkSharePct, &t),
                            decimalText(answer.factor.value_or(u"2"_s)));
}

// The bar, the headings and the panels re-colour themselves; the rows take the new theme's
// colours in place.
void ExceptionsReport::restyle() {
    // The attention and muted colours are fixed in the cells, as in the journal, so both tables
    // need their rows made again.
    _retable();
}

void ExceptionsReport::widthChanged(WidthClass) {
    // The same rule as in the journal: a redraw happens when the form changes, not at each new
    // width.
    if (_answer && reportWide(this) != _shownWide)
        _redraw();
}

// The bar has a note and no picks. As the body is redrawn last, it can rely on the old bar being
// gone.
void ExceptionsReport::_redraw() {
    const ReportsTexts& t = Strings::of(this).reports();
    tabroEmptyLayout(_barBox);
    const bool loaded = _answer.has_value();
    ReportFilterBarParams bar{.controller = &controller(), .note = t.exceptionsNote()};
    if (loaded)
        bar.onExcel = [this] { _excel(); };
    _bar = new ReportFilterBar(std::move(bar));
    boundTexts(this).bind(_bar, [bar = _bar.data()](const Strings& s) { bar->setNote(s.reports().exceptionsNote()); });
    _barBox->addWidget(_bar);
    _redrawBody();
}

// Fills _employeeRows and _approverRows, which the two parameter functions then read. Both are
// cleared before the test for an answer, so a dropped answer leaves no old rows behind.
void ExceptionsReport::_makeRows() {
    const ReportsTexts& t = Strings::of(this).reports();
    const TabroTheme& th = theme();
    _employeeRows.clear();
    _approverRows.clear();
    if (!_answer)
        return;
    const ExceptionsAnswer& data = *_answer;
    const ReportBadge above{.tone = TabroStatus::attention, .text = t.aboveAverage()};
    for (const ExceptionLine& line : data.employees) {
        const bool flagged = line.flagged;
        const bool noShare = !line.sharePct;
        const QString& name = line.name;
        const QString share = _share(line, t);
        const QString sum = moneyWhole(line.amount);
        report::ReportCell shareCell = report::numCell(share);
        // Being flagged wins over having no share, so the warning colour is not lost to the muted
        // one. A line with neither keeps the default colour.
        if (flagged)
            shareCell = report::numCell(share, th.attention.foreground, true);
        else if (noShare)
            shareCell = report::numCell(share, th.neutrals.muted);
        // The tap action below copies the name and the id, since the line belongs to an answer
        // that a reload may replace.
        const QString& userId = line.userId;
        // The flag shows in several places: under the name in the wide form, as a badge in the
        // compact one, and as a highlighted row. The subtitle uses the long "no revenue" words
        // where the cell has the short ones.
        _employeeRows.push_back(
            {.id = u"exception-"_s + userId,
             .cells = {flagged ? report::ReportCell{.text = name,
                                                    .weight = 600,
                                                    .detail = t.aboveAverage(),
                                                    .detailBadge = TabroStatus::attention}
                               : report::nameCell(name),
                       report::numCell(_kinds(line, t)), report::numCell(sum, std::nullopt, true),
                       report::numCell(moneyWhole(line.revenue)), shareCell},
             .title = name,
             .subtitle = (noShare ? t.noOwnRevenueLong() : t.shareOfPct(share)) + kDot +
                         t.operationsCount(line.operations()),
             .value = sum,
             .badge = flagged ? std::optional<ReportBadge>(above) : std::nullopt,
             .onTap = [this, name, userId] { _operations(name, userId, false); },
             .highlighted = flagged});
    }
    // Online sales have no person behind them, so their row comes after the employees and has
    // neither a tap action nor a flag.
    if (data.online) {
        const ExceptionLine& online = *data.online;
        const QString sum = moneyWhole(online.amount);
        QStringList subtitle{t.onlineChannels()};
        // The compact text leaves out a missing share, while the share column still says that
        // there is no revenue.
        if (online.sharePct)
            subtitle << t.shareOfPct(_share(online, t));
        subtitle << t.operationsCount(online.operations());
        _employeeRows.push_back(
            {.id = u"exception-online"_s,
             .cells = {report::nameCell(t.online(), t.onlineChannels()), report::numCell(_kinds(online, t)),
                       report::numCell(sum, std::nullopt, true), report::numCell(moneyWhole(online.revenue)),
                       report::numCell(_share(online, t))},
             .title = t.online(),
             .subtitle = subtitle.join(kDot),
             .value = sum});
    }
    // Approvers are listed by what they confirmed, with a count in place of revenue and share. The
    // title for the dialog is made here in the current language; the row's own title stays the
    // bare name.
    for (const ExceptionLine& line : data.approvers) {
        const QString& name = line.name;
        const QString& userId = line.userId;
        const QString sum = moneyWhole(line.amount);
        const QString title = t.approvedByTitle(name);
        _approverRows.push_back({.id = u"approver-"_s + userId,
                                 .cells = {report::nameCell(name), report::numCell(_kinds(line, t)),
                                           report::numCell(line.count.value_or(QString())),
                                           report::numCell(sum, std::nullopt, true)},
                                 .title = name,
                                 .subtitle = _kinds(line, t),
                                 .value = sum,
                                 .onTap = [this, title, userId] { _operations(title, userId, true); }});
    }
}

// Five columns matching the five cells of the employee and online rows. The rows are those of the
// last _makeRows, which must have run for the current answer and language.
ReportTableParams ExceptionsReport::_employeesParams(const ReportsTexts& t) const {
    return {.columns = {{.label = t.colEmployee(), .flex = 1.8},
                        {.label = t.colOperations(), .flex = 2.4},
                        {.label = t.colSum(), .flex = 1, .numeric = true},
                        {.label = t.colRevenue(), .flex = 1, .numeric = true},
                        {.label = t.colShare(), .flex = 0.8, .numeric = true}},
            .rows = _employeeRows,
            .emptyText = t.noExceptions()};
}

// Four columns for the four approver cells; the same need for a recent _makeRows applies.
ReportTableParams ExceptionsReport::_approversParams(const ReportsTexts& t) const {
    return {.columns = {{.label = t.colWhoApproved(), .flex = 1.8},
                        {.label = t.colOperations(), .flex = 2.4},
                        {.label = t.allTotal(), .flex = 0.7, .numeric = true},
                        {.label = t.colSum(), .flex = 1, .numeric = true}},
            .rows = _approverRows,
            .emptyText = t.noApprovals()};
}

// Makes the rows again and sets them on both tables without replacing a widget. It does nothing
// unless both exist, since _makeRows renews the two lists together.
void ExceptionsReport::_retable() {
    if (!_employees || !_approvers)
        return;
    _makeRows();
    const ReportsTexts& t = Strings::of(this).reports();
    _employees->setParams(_employeesParams(t));
    _approvers->setParams(_approversParams(t));
}

// Forgets the old tables before anything else, so that a restyle or a language switch cannot reach
// them while they wait to be deleted.
void ExceptionsReport::_redrawBody() {
    tabroEmptyLayout(_body);
    _employees.clear();
    _approvers.clear();
    // Comes before the test for an answer so that the stored rows are emptied too when there is
    // none.
    _makeRows();
    if (!_answer)
        return;
    _shownWide = reportWide(this);
    const ExceptionsAnswer& data = *_answer;
    const ReportsTexts& t = Strings::of(this).reports();
    BoundTexts& texts = boundTexts(this);
    auto* heading = new ReportHeading(t.exceptionsTitle(), headingText(data, t));
    // Holds its own copy of the answer, because the sentence has to be formed again in the new
    // language from the shares and the factor.
    texts.bind(heading, [heading, data](const Strings& s) {
        heading->setTexts(s.reports().exceptionsTitle(), headingText(data, s.reports()));
    });
    _body->addWidget(heading);
    _employees = new ReportTable(_employeesParams(t));
    _employees->setObjectName(u"exceptionsTable"_s);
    // The rows are made again in the new words, on the tables there; tables of a body that went
    // (dropped later) are left alone.
    texts.bind(_employees, [this, table = _employees.data()](const Strings&) {
        if (_employees == table)
            _retable();
    });
    _body->addWidget(panelOf(_employees));
    _body->addWidget(gap(8));
    auto* approvedHeading = new ReportHeading(t.whoApproved(), t.whoApprovedNote());
    texts.bind(approvedHeading, [approvedHeading](const Strings& s) {
        approvedHeading->setTexts(s.reports().whoApproved(), s.reports().whoApprovedNote());
    });
    _body->addWidget(approvedHeading);
    _approvers = new ReportTable(_approversParams(t));
    _approvers->setObjectName(u"approversTable"_s);
    _body->addWidget(panelOf(_approvers));
}

// Loads and shows the operations behind one row. The flag says which side the person was on, and
// so decides both the query and what the second line of each operation names.
void ExceptionsReport::_operations(const QString& title, const QString& userId, bool approver) {
    // One dialog per tap: a second tap while the first still reads does nothing.
    if (calls().busy(kOperations))
        return;
    BusinessController* c = &controller();
    // Taken at the tap and used for the query and for the dialog's subtitle, so the period named
    // there is the one that was asked for, even if the filter moves on meanwhile.
    const ReportFilter filter = reportFilterOf(*c).value();
    calls().run(kOperations,
                [this, c, filter, title, userId, approver](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    RiskEventsQuery query = queryOf(filter);
                    // The same id goes into one of two fields: those the person approved, or those
                    // the person made.
                    if (approver)
                        query.approvedBy = userId;
                    else
                        query.userId = userId;
                    auto eventsCall =
                        guard(this, [c, query] { return ReceiptsControlApi::riskEvents(*c, query); });
                    const std::optional<QList<RiskEvent>> events = co_await ticket.step(eventsCall);
                    if (!events)
                        co_return;
                    // A list that came back empty still opens the dialog, with a count of 0; an
                    // absent one has ended the call above.
                    const QList<RiskEvent> shown = *events;
                    showTabroDialog(
                        this,
                        [c, title, filter, shown, approver](TabroRoute* route) -> QWidget* {
                            const ReportsTexts& t = appStrings().reports();
                            auto* list = new TabroControl;
                            list->setObjectName(u"operationsList"_s);
                            auto* column = new QVBoxLayout(list);
                            column->setContentsMargins(0, 0, 0, 0);
                            column->setSpacing(0);
                            // The lines' openings, one at a time; they go with the dialog.
                            auto* openings = new TabroScreenCalls(list);
                            for (qsizetype i = 0; i < shown.size(); ++i) {
                                const RiskEvent& event = shown[i];
                                std::function<void()> onTap;
                                // An operation with nothing to open keeps an empty action, the
                                // same test as for the journal's rows.
                                if (riskEventOpens(event))
                                    onTap = [list, openings, c, event] {
                                        openRiskEventOnce(list, *openings, *c, event);
                                    };
                                auto* line =
                                    new TabroListRow({.title = operationFirstLine(event, t),
                                                      .subtitle = operationSecondLine(event, approver, t),
                                                      .onTap = onTap,
                                                      .last = i + 1 == shown.size()});
                                line->setObjectName(u"operation-"_s + event.id);
                                column->addWidget(line);
                            }
                            // The count is the number of operations in the list, joined by the dot
                            // with the period that was queried.
                            auto* frame = new TabroDialogFrame(
                                {.title = title,
                                 .subtitle = t.operationsCount(shown.size()) + kDot +
                                             periodText(filter.from, filter.to, &appStrings().finance()),
                                 .content = list,
                                 .onClose = [route] { route->dismiss(); }});
                            frame->setObjectName(u"operationsDialog"_s);
                            return frame;
                        },
                        720);
                });
}

QStringList ExceptionsReport::excelHeader() const {
    return Strings::of(this).reports().exceptionsColumns();
}

// Puts three sorts of line into one sheet of six columns: employees, then online sales, then
// approvers. Each line must fill six cells in the order of exceptionsColumns. Without an answer
// the list is empty.
QList<QVariantList> ExceptionsReport::excelRows() const {
    QList<QVariantList> out;
    if (!_answer)
        return out;
    const ReportsTexts& t = Strings::of(this).reports();
    const ExceptionsAnswer& data = *_answer;
    for (const ExceptionLine& line : data.employees)
        out << QVariantList{line.name,
                            _kinds(line, t),
                            excelNumber(line.amount),
                            excelNumber(line.revenue),
                            excelNumber(line.sharePct),
                            line.flagged ? t.yesLower() : t.none()};
    // The last cell is left blank, since the question whether the share is above the average is
    // put to employees only.
    if (data.online) {
        const ExceptionLine& online = *data.online;
        out << QVariantList{t.online(),
                            _kinds(online, t),
                            excelNumber(online.amount),
                            excelNumber(online.revenue),
                            excelNumber(online.sharePct),
                            QVariant()};
    }
    // The name is wrapped in words that mark an approver, because these lines share a sheet with
    // the employees. Revenue, share and flag do not apply and stay blank, which keeps the columns
    // aligned.
    for (const ExceptionLine& line : data.approvers)
        out << QVariantList{t.approvedByRow(line.name),
                            _kinds(line, t),
                            excelNumber(line.amount),
                            QVariant(),
                            QVariant(),
                            QVariant()};
    return out;
}

// Works as the journal's export does, with a file name of its own in place of the report's title.
void ExceptionsReport::_excel() {
    calls().run(kExcel, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = exportExcel(this, controller(), Strings::of(this).reports().exceptionsFile(),
                                    excelHeader(), excelRows());
        co_await ticket.step(saveCall);
    });
}

#include "moc_risk_reports.cpp"
