/*
 * Draws a cash flow statement for a period, a scope, an optional account and a grouping by day or
 * month, and lets the user step down from a total to the operations behind it. The filters live in
 * the screen's members: a setter stores the new choice, redraws at once from the answer held so
 * far and starts a load, whose answer replaces report and accounts together and is drawn again. A
 * tap on a statement line asks the server for its operations, while a tap on a period lists the
 * lines already inside its row. An operation opens a card, which can lead on to its order.
 */
#include "ui/finance/cashflow_screen.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/finance.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/money.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/retext.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/budget_screen.h"
#include "ui/finance/detail_sheet.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/finance_windows.h"
#include "ui/finance/list_dialog.h"
#include "ui/finance/period_bar.h"
#include "ui/finance/stat_tile.h"
#include "ui/finance/tile_grid.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/components.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// kLoad, kDrill and kOperation are the keys under which calls() runs the page's three flows. Each
// flow has its own key, so a drill or an operation card is not filed under the same name as a
// reload.
const QString kLoad = u"load"_s;
const QString kDrill = u"drill"_s;
const QString kOperation = u"operation"_s;
const QString kWindow = u"window"_s;

// The amount of an operation row: its inflow when that is not zero, else its outflow with a
// leading "-". A missing or unreadable inflow counts as zero.
QString signedAmount(const QJsonObject& op, const FinanceTexts& t) {
    // The inflow alone decides the side of the row. With an inflow of "120.00" the outflow is not
    // even looked at; with "0.00" the code falls through to the outflow below.
    const QJsonValue inflow = op.value(u"inflow"_s);
    bool inflowShown = false;
    if (inflow.isString() || inflow.isDouble()) {
        try {
            // Parsed as Money rather than compared as text, so that "0", "0.00" and a numeric 0
            // are judged by value. Money::parse may throw on text it cannot read, and one bad row
            // must not stop the whole list from being drawn.
            inflowShown = !Money::parse(jsonDecimalText(inflow)).isZero();
        } catch (const std::exception&) {
            inflowShown = false;
        }
    }
    if (inflowShown)
        return exactAmount(inflow, t);
    const QJsonValue outflow = op.value(u"outflow"_s);
    const QString text = outflow.isString() || outflow.isDouble() ? jsonDecimalText(outflow) : u"0"_s;
    // The sign is added only where it is missing: "250.00" becomes "-250.00", and "-250.00" stays
    // as it is instead of getting a second minus. An outflow that is neither a string nor a number
    // enters here as "0".
    return exactAmount(text.startsWith(u'-') ? text : u"-"_s + text, t);
}

QString sectionLabel(const QString& code, const FinanceTexts& t) {
    // A code without a translation gives an empty label, not an error, so a section the texts do
    // not know still gets its tile or row with its amounts.
    return t.cashflowSections().value(code).value_or(QString());
}

// Carries both answers as one value, so that _load either receives the pair or nothing, and never
// has to draw a report beside accounts from a failed read.
struct CashflowAnswers {
    QJsonObject report;
    QList<QJsonObject> accounts;
};

// The page's two reads, one after the other, so that one failure fails the load.
QCoro::Task<CashflowAnswers> loadCashflow(BusinessController* c, CashflowQuery query) {
    // The query is a by-value parameter, so it lives in the coroutine's frame and can still be
    // read for the second call, after the first co_await has let the caller go on. The controller
    // comes as a plain pointer and must outlive both reads.
    const FinanceApi api(*c);
    auto reportCall = api.cashflow(query);
    const QJsonObject report = co_await std::move(reportCall);
    // The account list follows the scope alone: the chosen account plays no part in it.
    auto accountsCall = api.accounts(query.network);
    const QList<QJsonObject> accounts = co_await std::move(accountsCall);
    co_return CashflowAnswers{.report = report, .accounts = accounts};
}

} // namespace

CashflowScreen::CashflowScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"cashflowScreen"_s);
    // The opening period runs from the start of the current month to now: on 17 May it covers 1
    // May to 17 May. _from is derived from _to, so _to has to be set first.
    _to = financeNow();
    _from = monthStart(_to.date());
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(pagePadding(this));
    _root->setSpacing(12);
    // A change of language runs the whole load again with the filters as they stand, not just a
    // redraw, so the texts that come with the answer are asked for anew as well.
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"cashflow"_s); });
    // Needs _root and both dates, which the bar is built from. There is no report yet, so this
    // first draw puts up the bar and the loading placeholder.
    _redraw();
    // Once the page stands in its window, so that a failure of the first load shows in its place.
    QTimer::singleShot(0, this, [this] { spawn(_load(), u"cashflow"_s); });
}

QString CashflowScreen::_period(const QString& period, const TabroStrings& kit) {
    // The length tells the two groupings apart: ten characters, as in "2024-05-17", are a day, and
    // anything else is handed to budgetMonth as a month. The key itself is examined rather than
    // _groupBy, because after a switch of grouping the old answer stays on the page until the new
    // one arrives.
    if (period.size() == 10) {
        const QDate day = QDate::fromString(period, u"yyyy-MM-dd"_s);
        // Ten characters that are no real date, such as "2024-13-40", are shown as they came, so
        // the row keeps a title.
        return day.isValid() ? dmyDate(day) : period;
    }
    return budgetMonth(period, kit);
}

QStringList CashflowScreen::_sectionOrder(const QJsonObject& sections) {
    // The parsed answer keeps its keys sorted, not in the server's order: the statement's own
    // order of the known sections stands in for it.
    static const QStringList known{u"OPERATING"_s, u"INVESTING"_s, u"FINANCING"_s, u"TRANSFER"_s};
    // Worked through: with the keys TRANSFER, OPERATING and an unlisted "ABC", the first loop
    // yields OPERATING, TRANSFER and the second appends ABC. Known codes missing from the answer
    // get no tile.
    QStringList order;
    for (const QString& code : known)
        if (sections.contains(code))
            order << code;
    // Unlisted codes go last, in the sorted order of keys(), so a section added on the server
    // still appears on the page.
    for (const QString& code : sections.keys())
        if (!known.contains(code))
            order << code;
    return order;
}

QString CashflowScreen::_accountName(const QString& id) const {
    // Searches the accounts of the last successful load, which cover the scope that load was made
    // for. An id not among them gives an empty string.
    for (const QJsonObject& account : _accounts)
        if (account.value(u"id"_s).toString() == id)
            return account.value(u"name"_s).toString();
    return QString();
}

QCoro::Task<void> CashflowScreen::_load() {
    // Returns a task that the callers in this class hand to spawn, so none of them waits for the
    // answer; they have already redrawn by then.
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The filters are copied into a query when the body runs. A choice made while the request
        // is under way changes the members but not this query; the setter starts another load for
        // it.
        const CashflowQuery query{.from = _from.date(),
                                  .to = _to.date(),
                                  .accountId = _accountId,
                                  .groupBy = _groupBy,
                                  .network = _network};
        auto loadCall = guard(this, [c, query] { return loadCashflow(c, query); });
        const std::optional<CashflowAnswers> answers = co_await ticket.step(loadCall);
        // An empty result means the guarded read gave no answer. The page then keeps its previous
        // report and accounts, nothing is redrawn and loaded() is not emitted.
        if (!answers)
            co_return;
        // Both members are replaced before _redraw, because the redraw reads _accounts for the
        // bar's select and _report for the body. loaded() comes last, so its receivers find the
        // new answer already drawn.
        _report = answers->report;
        _accounts = answers->accounts;
        _redraw();
        Q_EMIT loaded();
    });
}

void CashflowScreen::_pickPeriod(const QDateTime& from, const QDateTime& to) {
    // Unlike the other setters this one does not compare with the current values: picking the same
    // period again reloads it. Both ends are stored before the redraw, since they are part of the
    // bar's key and a changed period makes the bar be built anew.
    _from = from;
    _to = to;
    _redraw();
    spawn(_load(), u"cashflow"_s);
}

void CashflowScreen::_setNetwork(bool network) {
    // Choosing the scope already in force must stop here: going on would clear the chosen account
    // and ask the server again for nothing.
    if (network == _network)
        return;
    _network = network;
    // The account list follows the scope: an account of the other scope is not offered.
    _accountId.reset();
    _redraw();
    spawn(_load(), u"cashflow"_s);
}

void CashflowScreen::_setAccount(const std::optional<QString>& accountId) {
    // Compares optionals, so "all accounts" chosen twice (nullopt against nullopt) counts as no
    // change and sends no request.
    if (accountId == _accountId)
        return;
    _accountId = accountId;
    _redraw();
    spawn(_load(), u"cashflow"_s);
}

void CashflowScreen::_setGroupBy(const QString& groupBy) {
    if (groupBy == _groupBy)
        return;
    // The grouping is not part of _barKey, so the redraw keeps the bar and its segmented button.
    // The heading above the periods changes at once; the rows follow when the answer comes.
    _groupBy = groupBy;
    _redraw();
    spawn(_load(), u"cashflow"_s);
}

TabroSelectParams CashflowScreen::_accountChoice() {
    // Builds the select's parameters afresh from _accounts and _accountId. The same function
    // serves the first build of the bar, a redraw that keeps the bar and a change of language, so
    // the three cannot drift apart.
    const FinanceTexts& t = Strings::of(this).finance();
    std::vector<std::pair<QVariant, QString>> options{{QString(), t.allAccounts()}};
    for (const QJsonObject& account : _accounts)
        options.push_back({account.value(u"id"_s).toString(), account.value(u"name"_s).toString()});
    return {.value = QVariant(_accountId.value_or(QString())),
            .options = options,
            .onChanged =
                [this](const QVariant& value) {
                    // The select works with plain strings and the query with an optional. An empty
                    // id is the "all accounts" entry and turns into nullopt here, the reverse of
                    // value_or above; without this the server would be asked for an account with
                    // an empty id.
                    const QString id = value.toString();
                    _setAccount(id.isEmpty() ? std::nullopt : std::optional(id));
                },
            .hint = t.allAccounts()};
}

QString CashflowScreen::_barKey() const {
    // Joins what is fixed in the bar when it is built: both ends of the period, the scope and the
    // branch name. Switching the scope turns the third part from "0" to "1", so the old key no
    // longer matches. Whatever new value PeriodBar is given at construction has to be added here
    // too, or a kept bar would go on showing the old one. Account and grouping are left out, since
    // their controls are updated in place or by the user's own click.
    const auto& branch = controller().currentBranch();
    return QStringList{_from.toString(Qt::ISODate), _to.toString(Qt::ISODate), _network ? u"1"_s : u"0"_s,
                       branch ? branch->name : QString()}
        .join(u'|');
}

QWidget* CashflowScreen::_bar() {
    const FinanceTexts& t = Strings::of(this).finance();
    auto* accounts = new TabroSelect(_accountChoice());
    accounts->setObjectName(u"accountFilter"_s);
    // Remembered so that _redraw can give the select new options and a new value without building
    // the bar again.
    _accountSelect = accounts;
    retextOnLanguage(accounts, [this, accounts] { accounts->setParams(_accountChoice()); });
    accounts->setMinimumWidth(200);
    accounts->setMaximumWidth(320);
    // The two segments get a minimum of twice the width the widest label needs, rounded up so that
    // no fraction is lost: 83.4 per segment makes 166.8 and thus 167. A third segment would need
    // the factor changed as well.
    auto* grouping = new FitSegmentedButton(
        {.segments = {{.value = u"day"_s,
                       .label = t.byDays(),
                       .key = u"groupBy-day"_s,
                       .labelOf = [](const Strings& s) { return s.finance().byDays(); }},
                      {.value = u"month"_s,
                       .label = t.byMonths(),
                       .key = u"groupBy-month"_s,
                       .labelOf = [](const Strings& s) { return s.finance().byMonths(); }}},
         .selected = _groupBy,
         .onChanged = [this](const QVariant& value) { _setGroupBy(value.toString()); }});
    grouping->setObjectName(u"groupBy"_s);
    // Both choices side by side: the wrapping bar would otherwise give it the room of one.
    grouping->setMinimumWidth(int(std::ceil(FitSegmentedButton::segmentWidth(grouping->widestLabel(), false) * 2)));
    // No branch gives no label at all. The name is also part of _barKey, so a change of branch
    // rebuilds the bar at the next redraw.
    const auto& branch = controller().currentBranch();
    return new PeriodBar({.from = _from,
                          .to = _to,
                          .onPeriod = [this](const QDateTime& from, const QDateTime& to) { _pickPeriod(from, to); },
                          .onRefresh = [this] { spawn(_load(), u"cashflow"_s); },
                          .network = _network,
                          .onNetwork = [this](bool network) { _setNetwork(network); },
                          .branchLabel = branch ? std::optional(branch->name) : std::nullopt,
                          .extra = {accounts, grouping}});
}

QWidget* CashflowScreen::_tiles() {
    const FinanceTexts& t = Strings::of(this).finance();
    // Requires a report: the optional is dereferenced unchecked. _redraw returns before this point
    // while none has arrived, and the same holds for the two tables.
    const QJsonObject& r = *_report;
    std::vector<StatTileParams> list{
        {.name = t.openingBalance(), .value = wholeAmount(r.value(u"openingBalance"_s), t), .hint = t.openingBalanceHint()},
        {.name = t.inflow(), .value = wholeAmount(r.value(u"inflow"_s), t), .hint = t.inflowHint()},
        {.name = t.outflow(), .value = wholeAmount(r.value(u"outflow"_s), t), .hint = t.outflowHint()},
        {.name = t.closingBalance(), .value = wholeAmount(r.value(u"closingBalance"_s), t), .hint = t.closingBalanceHint()},
    };
    const QJsonObject sections = r.value(u"sections"_s).toObject();
    // Runs parallel to the list of tiles, position by position: four fixed names for the four
    // fixed tiles, then one name for each section. With two sections both hold six entries and
    // keys[4] belongs to the first section. A tile added to one list needs its name at the same
    // place in the other.
    QStringList keys{u"cfOpening"_s, u"cfInflow"_s, u"cfOutflow"_s, u"cfClosing"_s};
    for (const QString& code : _sectionOrder(sections)) {
        const QString label = sectionLabel(code, t);
        list.push_back({.name = label, .value = wholeAmount(sections.value(code), t), .hint = t.sectionHint(label)});
        keys << u"cfSection-"_s + code;
    }
    std::vector<QWidget*> tiles;
    for (size_t i = 0; i < list.size(); ++i) {
        auto* tile = new StatTile(list[i]);
        tile->setObjectName(keys[qsizetype(i)]);
        tiles.push_back(tile);
    }
    // Two a row on a narrow page, so that the sections' long names stay readable.
    auto* grid = new TileGrid(std::move(tiles),
                              [this, most = _wide() ? 4 : 2](double width) { return cardsPerRow(this, most, width); });
    grid->setObjectName(u"cfTiles"_s);
    return grid;
}

QWidget* CashflowScreen::_linesTable() {
    const FinanceTexts& t = Strings::of(this).finance();
    // A missing or wrongly typed "lines" becomes an empty array and so ends in the "no movements"
    // label rather than in an empty table.
    const QJsonArray lines = _report->value(u"lines"_s).toArray();
    if (lines.isEmpty())
        return tabroPlainLabel(t.noMovements(), 14, 400, theme().neutrals.muted, u"cfNoLines"_s);
    if (_wide()) {
        const QColor primary = theme().palette.color;
        std::vector<TabroTableRow> rows;
        rows.reserve(size_t(lines.size()));
        for (const QJsonValue& value : lines) {
            const QJsonObject line = value.toObject();
            const QString section = line.value(u"section"_s).toString();
            // The five cells, the five styles and the five columns below match by position, so a
            // column moved or added has to be changed in all three. The tap handler holds its own
            // copy of the line, which stays valid when a later load replaces _report.
            rows.push_back({.cells = {sectionLabel(section, t), line.value(u"name"_s).toString(),
                                      wholeAmount(line.value(u"inflow"_s), t), wholeAmount(line.value(u"outflow"_s), t),
                                      wholeAmount(line.value(u"net"_s), t)},
                            .onTap = [this, line] { _drill(line); },
                            .key = u"cfLine-"_s + section + u'-' + line.value(u"code"_s).toString(),
                            .styles = {{}, {.weight = 500, .color = primary}, {}, {}, {.weight = 600}}});
        }
        auto* table = new TabroTable({.columns = {{.caption = t.section(), .share = 1.4},
                                                  {.caption = t.category(), .share = 1.6},
                                                  {.caption = t.inflow(), .numeric = true},
                                                  {.caption = t.outflow(), .numeric = true},
                                                  {.caption = t.total(), .numeric = true}},
                                      .rows = std::move(rows),
                                      .fitRows = true});
        table->setObjectName(u"cfLines"_s);
        return table;
    }
    // The narrow layout folds the table's columns into one row: name as title, section with inflow
    // and outflow beneath, net as the value. Row keys and the object name are those of the wide
    // table, so a lookup by name does not depend on the width.
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(lines.size()));
    for (const QJsonValue& value : lines) {
        const QJsonObject line = value.toObject();
        const QString section = line.value(u"section"_s).toString();
        rows.push_back({.key = u"cfLine-"_s + section + u'-' + line.value(u"code"_s).toString(),
                        .title = line.value(u"name"_s).toString(),
                        .subtitle = sectionLabel(section, t) + u" · "_s + t.inflow() + u' ' +
                                    wholeAmount(line.value(u"inflow"_s), t) + u" · "_s + t.outflow() + u' ' +
                                    wholeAmount(line.value(u"outflow"_s), t),
                        .value = wholeAmount(line.value(u"net"_s), t),
                        .onTap = [this, line] { _drill(line); }});
    }
    auto* list = new TabroRowList(std::move(rows));
    list->setObjectName(u"cfLines"_s);
    return new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
}

QWidget* CashflowScreen::_periodsTable() {
    const FinanceTexts& t = Strings::of(this).finance();
    const TabroStrings& kit = Strings::of(this).common();
    const QJsonArray periods = _report->value(u"periods"_s).toArray();
    if (periods.isEmpty())
        return tabroPlainLabel(t.noPeriods(), 14, 400, theme().neutrals.muted, u"cfNoPeriods"_s);
    // A year by days is hundreds of rows: painted, never a widget per cell.
    if (_wide()) {
        const QColor primary = theme().palette.color;
        std::vector<TabroTableRow> rows;
        rows.reserve(size_t(periods.size()));
        for (const QJsonValue& value : periods) {
            const QJsonObject row = value.toObject();
            const QString period = row.value(u"period"_s).toString();
            // The whole row goes to the tap handler, not just its key, because _openPeriod takes
            // the period's lines out of it. As above, cells, styles and columns match by position.
            rows.push_back({.cells = {_period(period, kit), wholeAmount(row.value(u"openingBalance"_s), t),
                                      wholeAmount(row.value(u"inflow"_s), t), wholeAmount(row.value(u"outflow"_s), t),
                                      wholeAmount(row.value(u"closingBalance"_s), t)},
                            .onTap = [this, row] { _openPeriod(row); },
                            .key = u"cfPeriod-"_s + period,
                            .styles = {{.weight = 500, .color = primary}, {}, {}, {}, {.weight = 600}}});
        }
        auto* table = new TabroTable({.columns = {{.caption = t.period(), .share = 1.4},
                                                  {.caption = t.atStart(), .numeric = true},
                                                  {.caption = t.inflow(), .numeric = true},
                                                  {.caption = t.outflow(), .numeric = true},
                                                  {.caption = t.atEnd(), .numeric = true}},
                                      .rows = std::move(rows),
                                      .fitRows = true});
        table->setObjectName(u"cfPeriods"_s);
        return table;
    }
    // Same rows for a narrow page: the closing balance is the value on the right and the other
    // three amounts share the subtitle. Keys stay equal to those of the wide table.
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(periods.size()));
    for (const QJsonValue& value : periods) {
        const QJsonObject row = value.toObject();
        const QString period = row.value(u"period"_s).toString();
        rows.push_back({.key = u"cfPeriod-"_s + period,
                        .title = _period(period, kit),
                        .subtitle = t.atStart() + u' ' + wholeAmount(row.value(u"openingBalance"_s), t) + u" · "_s +
                                    t.inflow() + u' ' + wholeAmount(row.value(u"inflow"_s), t) + u" · "_s + t.outflow() +
                                    u' ' + wholeAmount(row.value(u"outflow"_s), t),
                        .value = wholeAmount(row.value(u"closingBalance"_s), t),
                        .onTap = [this, row] { _openPeriod(row); }});
    }
    auto* list = new TabroRowList(std::move(rows));
    list->setObjectName(u"cfPeriods"_s);
    return new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
}

bool CashflowScreen::_wide() const {
    return wideFrom(this, kWideFrom);
}

void CashflowScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    // Redraws only when the width crosses the limit, not at each step of a drag. Crossing it needs
    // a full redraw, because tables and row lists are different widgets and the tile grid holds
    // the limit of four or two a row it was built with. Without a report there is only the
    // placeholder, which has no wide or narrow form.
    if (_report && _wide() != _laidWide)
        _redraw();
}

void CashflowScreen::_redraw() {
    const FinanceTexts& t = Strings::of(this).finance();
    // Recorded at each draw so that resizeEvent can tell whether the widgets on the page were laid
    // out for the other width.
    _laidWide = _wide();
    _root->setContentsMargins(pagePadding(this));
    // The bar stays while its period and scope do, so a choice in it keeps the focus when a
    // new answer (another account, a new language) is drawn.
    if (_barHolder && _accountSelect && _barKey() == _drawnBar) {
        // Even a kept bar needs this: the load may have brought other accounts, and the choice may
        // have been cleared or changed.
        _accountSelect->setParams(_accountChoice());
    } else {
        // Taken on the first draw and whenever the period, scope or branch differs from the drawn
        // one. _bar() also replaces _accountSelect, so from here on that pointer belongs to the
        // new bar.
        dropLater(_barHolder);
        _barHolder = _bar();
        _drawnBar = _barKey();
        // Placed at index 0 because the content may already be in the layout; the content itself
        // is appended, so it stays below the bar.
        _root->insertWidget(0, _barHolder);
    }
    int scrolled = 0;
    if (auto* before = _content ? _content->findChild<QScrollArea*>(u"cfList"_s) : nullptr)
        scrolled = before->verticalScrollBar()->value();
    dropLater(_content);
    // No answer has arrived yet, so the placeholder takes the content's place with the same
    // stretch. Everything below this block may rely on _report.
    if (!_report) {
        _content = new PageLoading(this);
        _content->setObjectName(u"cfLoading"_s);
        _root->addWidget(_content, 1);
        return;
    }
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(_tiles());
    if (const QString formula = _report->value(u"formula"_s).toString(); !formula.isEmpty())
        column->addWidget(tabroPlainLabel(formula, 13, 400, theme().neutrals.muted, u"cfFormula"_s));
    column->addWidget(_linesTable());
    QWidget* heading = sectionTitle(_groupBy == u"day"_s ? t.byDays() : t.byMonths());
    // The name goes to the label inside the heading, not to the heading itself, so sectionTitle
    // has to keep a QLabel among its children.
    heading->findChild<QLabel*>()->setObjectName(u"cfPeriodsHeading"_s);
    column->addWidget(heading);
    column->addWidget(_periodsTable());
    // Takes up the spare height, so that a short statement stays at the top instead of being
    // spread over the page.
    column->addStretch(1);
    QScrollArea* scroll = detailScroll(body, u"cfList"_s);
    _content = scroll;
    _root->addWidget(_content, 1);
    if (scrolled > 0)
        QTimer::singleShot(0, scroll, [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}

void CashflowScreen::_openPeriod(const QJsonObject& row) {
    const FinanceTexts& t = Strings::of(this).finance();
    const QString period = row.value(u"period"_s).toString();
    const QString label = _period(period, Strings::of(this).common());
    // The lines come with the period's row, so opening a period makes no request. An empty list
    // still opens the window, with "no movements" in place of the hint.
    const QJsonArray lines = row.value(u"lines"_s).toArray();
    QList<QWidget*> controls;
    controls << tabroPlainLabel(lines.isEmpty() ? t.noMovements() : t.cfPeriodHint(), 13, 400, theme().neutrals.muted,
                                u"cfPeriodNote"_s);
    if (!lines.isEmpty()) {
        std::vector<TabroRowValues> rows;
        for (const QJsonValue& value : lines) {
            const QJsonObject line = value.toObject();
            const QString section = line.value(u"section"_s).toString();
            // The period goes along with the line, so the drill covers this period only; a tap in
            // the main table passes none and covers the whole range.
            rows.push_back({.key = u"cfPeriodLine-"_s + section + u'-' + line.value(u"code"_s).toString(),
                            .title = line.value(u"name"_s).toString(),
                            .subtitle = sectionLabel(section, t),
                            .value = wholeAmount(line.value(u"net"_s), t),
                            .onTap = [this, line, period] { _drill(line, period); }});
        }
        auto* list = new TabroRowList(std::move(rows));
        list->setObjectName(u"cfPeriodLines"_s);
        controls << list;
    }
    spawn(listDialog(this, controls, u"cfPeriod"_s, t.cfPeriodTitle(label)), u"cashflow period"_s);
}

void CashflowScreen::_drill(const QJsonObject& line, const std::optional<QString>& period) {
    // Built at the tap, before the call starts, so the request carries the filters the user saw
    // when choosing the line. From and to are sent even when a period narrows the drill.
    const CashflowDrillQuery query{.from = _from.date(),
                                   .to = _to.date(),
                                   .accountId = _accountId,
                                   .section = line.value(u"section"_s).toString(),
                                   .code = line.value(u"code"_s).toString(),
                                   .period = period,
                                   .network = _network};
    calls().run(kDrill, [this, line, period, query](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto drillCall = guard(this, [c, query] { return FinanceApi(*c).cashflowDrillDown(query); });
        const std::optional<QJsonObject> answer = co_await ticket.step(drillCall);
        if (!answer)
            co_return;
        // Fetched after the wait, so no reference to texts is held across it.
        const FinanceTexts& t = Strings::of(this).finance();
        const QString when = period ? _period(*period, Strings::of(this).common())
                                    : periodText(_from.date(), _to.date(), &t);
        const QJsonArray items = answer->value(u"items"_s).toArray();
        const bool truncated = answer->value(u"truncated"_s).toBool();
        QList<QWidget*> controls;
        controls << tabroPlainLabel(t.cfDrillTotals(wholeAmount(answer->value(u"inflow"_s), t),
                                                    wholeAmount(answer->value(u"outflow"_s), t),
                                                    wholeAmount(answer->value(u"total"_s), t)),
                                    14, 600, theme().neutrals.text, u"cfDrillTotals"_s);
        const QJsonValue count = answer->value(u"count"_s);
        // Clamped as a 64-bit number before the cast, since a larger value would not fit an int:
        // 3,000,000,000 becomes 1,000,000,000 and -5 becomes 0. A count that is not a number gives
        // 0.
        const int counted = count.isDouble() ? int(std::clamp<qint64>(count.toInteger(), 0, 1'000'000'000)) : 0;
        // A cut-off answer names the rows actually received, a complete one the server's count.
        // With 200 items and truncated set the label speaks of the first 200, and the advice to
        // narrow the period follows.
        controls << tabroPlainLabel(truncated ? t.firstShown(int(items.size())) : t.operationsOf(counted), 13, 400,
                                    theme().neutrals.muted, u"cfDrillCount"_s);
        if (truncated)
            controls << tabroPlainLabel(t.narrowPeriod(), 13, 400, theme().attention.foreground,
                                        u"cfDrillNarrow"_s);
        std::vector<TabroRowValues> rows;
        rows.reserve(size_t(items.size()));
        for (const QJsonValue& value : items) {
            const QJsonObject op = value.toObject();
            const QString id = str(op.value(u"transactionId"_s).toVariant());
            QStringList title{t.transactionTypes().value(op.value(u"type"_s).toString()).value_or(QString())};
            // Empty parts are skipped, so the title has no dangling separators: a type with only a
            // comment reads "type · comment".
            for (const QString& part : {op.value(u"documentRef"_s).toString(), op.value(u"comment"_s).toString()})
                if (!part.isEmpty())
                    title << part;
            const QJsonValue day = op.value(u"businessDate"_s);
            // The business date is preferred; if it is missing, null or empty, the moment the
            // operation occurred stands in, so that the row still has a date.
            const bool hasDay = day.isString() && !day.toString().isEmpty();
            rows.push_back({.key = u"cfOp-"_s + id,
                            .title = title.join(u" · "_s),
                            .subtitle = dmy((hasDay ? day : op.value(u"occurredAt"_s)).toVariant()),
                            .value = signedAmount(op, t),
                            .onTap = [this, id] { _operation(id); }});
        }
        auto* list = new TabroRowList(std::move(rows));
        list->setObjectName(u"cfDrillRows"_s);
        controls << list;
        auto windowCall = listDialog(this, controls, u"cfDrill"_s, line.value(u"name"_s).toString() + u", "_s + when);
        co_await ticket.step(windowCall);
    });
}

void CashflowScreen::_operation(const QString& transactionId) {
    // Started from a row of the drill list, but under a key of its own. The row passes only the
    // id, and the card's fields are read anew from the server.
    calls().run(kOperation, [this, transactionId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto cardCall = guard(this, [c, transactionId] { return FinanceApi(*c).financialTransaction(transactionId); });
        const std::optional<QJsonObject> card = co_await ticket.step(cardCall);
        if (!card)
            co_return;
        const FinanceTexts& t = Strings::of(this).finance();
        const QColor text = theme().neutrals.text;
        QList<QWidget*> controls;
        // Captures by reference the list and the colour above, so it may be used only inside this
        // body. The lines appear in the window in the order of these calls.
        const auto line = [&](const QString& key, const QString& label, const QString& value) {
            controls << tabroPlainLabel(label + u": "_s + value, 14, 400, text, u"cfOp-"_s + key);
        };
        line(u"type"_s, t.type(), t.transactionTypes().value(card->value(u"type"_s).toString()).value_or(QString()));
        line(u"amount"_s, t.amount(), exactAmount(card->value(u"amount"_s), t));
        line(u"when"_s, t.when(), dmy(card->value(u"occurredAt"_s).toVariant()));
        line(u"status"_s, t.status(),
             t.transactionStatuses().value(card->value(u"status"_s).toString()).value_or(QString()));
        // The key's presence decides: an operation without a source or target account gets no such
        // line. The card holds ids only, and the names come from the accounts loaded for the page.
        if (card->contains(u"fromAccountId"_s))
            line(u"from"_s, t.from(), _accountName(card->value(u"fromAccountId"_s).toString()));
        if (card->contains(u"toAccountId"_s))
            line(u"to"_s, t.where(), _accountName(card->value(u"toAccountId"_s).toString()));
        // For fields that may be absent: missing, null and non-string members all read as an empty
        // string and leave no line behind, not a label without a value.
        const auto optional = [&](const QString& key, const QString& label, const QString& member) {
            const QString value = card->value(member).toString();
            if (!value.isEmpty())
                line(key, label, value);
        };
        optional(u"category"_s, t.category(), u"categoryName"_s);
        optional(u"counterparty"_s, t.counterparty(), u"counterparty"_s);
        optional(u"document"_s, t.document(), u"documentRef"_s);
        optional(u"reason"_s, t.comment(), u"reason"_s);
        const QJsonValue orderId = card->value(u"orderId"_s);
        // A missing member is undefined and an explicit JSON null is null, two different states in
        // Qt, so both are tested. Either one means there is no order and no button.
        if (!orderId.isUndefined() && !orderId.isNull()) {
            // The window's description is made now and copied into the button's action, so a later
            // click does not need this page or its controller to build it.
            const WindowSpec order = orderWindow(controller(), str(orderId.toVariant()));
            auto* open = new TabroButton({.label = t.cfOpenOrder(),
                                          .kind = TabroButtonKind::secondary,
                                          .compact = true,
                                          .key = u"cfOpenOrder"_s});
            // From the card's own window: the card outlives the page that opened it.
            open->setAction([open, order] { spawn(openWindow(open, order), u"cashflow order"_s); });
            controls << open;
        }
        auto windowCall = listDialog(this, controls, u"cfOperation"_s, t.operation());
        co_await ticket.step(windowCall);
    });
}
