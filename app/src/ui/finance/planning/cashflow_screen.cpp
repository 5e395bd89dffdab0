/*
 * Draws the cash-flow report for a chosen period, scope, account and grouping, and leads from a
 * line or a period down to its operations and from an operation to its card. A changed filter goes
 * one way: the field is set, _redraw shows the choice, and _load asks for the report and the
 * accounts with the new fields. Both answers are stored together, and the page is drawn again only
 * when they differ from the shown ones. The builders under _body read _report without checking it,
 * so _redraw tells the frame whether there is one. Widgets that reword themselves later hold
 * copies of their records, never references into the report.
 */
#include "ui/finance/planning/cashflow_screen.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "ui/common/bound_texts.h"
#include "ui/common/code_words.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/amount_texts.h"
#include "ui/finance/planning/budget_screen.h"
#include "ui/common/detail_sheet.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/finance/list_dialog.h"
#include "ui/common/period_bar.h"
#include "ui/common/stat_tile.h"
#include "ui/common/tile_grid.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/components.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QComboBox>
#include <QLabel>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The load, the drill-down and the operation card run through calls() under separate keys. An
// operation is opened from a row of the drill dialog while the drill call still awaits that
// dialog, so the two must not be taken for one call.
const QString kLoad = u"load"_s;
const QString kDrill = u"drill"_s;
const QString kOperation = u"operation"_s;
const QString kWindow = u"window"_s;

QString sectionLabel(const QString& code, const FinanceTexts& t) {
    return codeWords::cashflowSections.of(t, code);
}

// Both answers travel as one value, so the guarded call yields the pair or nothing and a new
// report is never stored beside the accounts of an earlier load.
struct CashflowAnswers {
    CashflowReport report;
    QList<TillAccount> accounts;
};

// The page's two reads, one after the other, so that one failure fails the load.
QCoro::Task<CashflowAnswers> loadCashflow(BusinessController* c, CashflowQuery query) {
    // The query comes by value and the api is a local, so both live in the coroutine frame across
    // the two awaits. The controller is only pointed to and has to outlive the call.
    const FinanceApi api(*c);
    auto reportCall = api.cashflow(query);
    const CashflowReport report = co_await std::move(reportCall);
    // The account list follows the scope alone: the chosen account plays no part in it.
    auto accountsCall = api.accounts(query.network);
    const QList<TillAccount> accounts = co_await std::move(accountsCall);
    co_return CashflowAnswers{.report = report, .accounts = accounts};
}

// A wide table's columns and rows, made again in the new words and, for the rows' primary
// colour, the new theme.
QWidget* wordedTable(QWidget* owner, const QString& key,
                     std::function<std::vector<TabroTableColumn>(const FinanceTexts&)> columns,
                     std::function<std::vector<TabroTableRow>()> rows) {
    // The two functions are kept by the handlers below and called again long after the caller has
    // returned, so they must own what they capture. The owner is where the present words are
    // looked up each time.
    auto* table = new TabroTable({.columns = columns(Strings::of(owner).finance()), .rows = rows(), .fitRows = true});
    table->setObjectName(key);
    // Only the rows are remade for a theme: colours sit in the cell styles, the columns carry
    // none. rows() reads the theme itself, so the one handed in is not needed.
    restyleOnTheme(table, [table, rows](const TabroTheme&) { table->setRows(rows()); });
    retextOnLanguage(table, [owner, table, columns, rows] {
        // Starts from the table's present params and replaces only what holds words, so that
        // fitRows and the other settings stay as they are.
        TabroTable::Params again = table->params();
        again.columns = columns(Strings::of(owner).finance());
        again.rows = rows();
        table->setParams(std::move(again));
    });
    return table;
}

// A narrow list's painted rows, made again in the new words.
QWidget* wordedRows(QWidget* owner, const QString& key,
                    std::function<std::vector<TabroRowValues>(const FinanceTexts&)> rows) {
    // Here rows gets the finance texts as an argument, while the rows function of wordedTable
    // fetches them itself.
    auto* list = new TabroRowList(rows(Strings::of(owner).finance()));
    list->setObjectName(key);
    retextOnLanguage(list, [owner, list, rows] { list->setRows(rows(Strings::of(owner).finance())); });
    // The key names the list inside, not the card that is returned.
    return new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
}

} // namespace

// The frame gets callbacks rather than widgets. They read fields that the constructor body sets
// only afterwards, such as _from and _to, so the first drawing has to wait until those are in
// place.
CashflowScreen::CashflowScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent), _frame(this, {.loadingKey = u"cfLoading"_s,
                                                   .listKey = u"cfList"_s,
                                                   .bar = [this] { return _bar(); },
                                                   .body = [this](QVBoxLayout* column) { _body(column); },
                                                   .keptChoices = [this] { return _accountChoice(); }}) {
    setObjectName(u"cashflowScreen"_s);
    // _from is worked out from _to, so _to comes first.
    _to = financeNow();
    _from = monthStart(_to.date());
    // The captions made here reword themselves, but line names, account names and the formula are
    // shown as the server sent them; new words for those can come only with another load.
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"cashflow"_s); });
    // There is no report yet, so this drawing passes false to the frame and no body builder may
    // run.
    _redraw();
    // Once the page stands in its window, so that a failure of the first load shows in its place.
    QTimer::singleShot(0, this, [this] { spawn(_load(), u"cashflow"_s); });
}

// Tells a day from a month by length alone. "2026-03-12" has ten characters and is shown as a
// date; "2026-13-40" has ten as well but is no valid day and comes back unchanged; "2026-03" goes
// to budgetMonth. Dialog titles call this without holding the page.
QString CashflowScreen::_period(const QString& period, const TabroStrings& kit) {
    if (period.size() == 10) {
        const QDate day = QDate::fromString(period, u"yyyy-MM-dd"_s);
        return day.isValid() ? dmyDate(day) : period;
    }
    return budgetMonth(period, kit);
}

// Searches only the accounts of the last load. An id that is not among them gives an empty string,
// not the id.
QString CashflowScreen::_accountName(const QString& id) const {
    for (const TillAccount& account : _accounts)
        if (account.id == id)
            return account.name;
    return QString();
}

// The query is put together inside the call from the fields as they stand then, so a setter has to
// change its field before it spawns the load.
QCoro::Task<void> CashflowScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Only the dates are sent: a period ending on 12 March at 14:30 asks for the same days as
        // one ending on 12 March at 09:00.
        const CashflowQuery query{.from = _from.date(),
                                  .to = _to.date(),
                                  .accountId = _accountId,
                                  .groupBy = _groupBy,
                                  .network = _network};
        // The inner lambda captures the controller pointer and the query by value and does not
        // touch the page, whose fields may change while the answer is awaited.
        auto loadCall = guard(this, [c, query] { return loadCashflow(c, query); });
        // Without an answer the call ends here: the earlier report and accounts stay, nothing is
        // redrawn and loaded() is not emitted.
        const std::optional<CashflowAnswers> answers = co_await ticket.step(loadCall);
        if (!answers)
            co_return;
        // The same records again (a re-read in a new language): the page stands as drawn and
        // words itself.
        const bool same = _report == answers->report && _accounts == answers->accounts;
        // The comparison has to come before these two assignments, or it would always find the
        // records equal. On the first load _report is empty, which equals no report, so the first
        // answer is always drawn.
        _report = answers->report;
        _accounts = answers->accounts;
        if (!same)
            _redraw();
        // Emitted for every stored answer, also when the records were the same and nothing was
        // redrawn.
        Q_EMIT loaded();
    });
}

// Unlike the other setters this one does not compare with the present values, so picking the same
// period again loads again.
void CashflowScreen::_pickPeriod(const QDateTime& from, const QDateTime& to) {
    _from = from;
    _to = to;
    _redraw();
    spawn(_load(), u"cashflow"_s);
}

// An unchanged scope returns before anything is reset; otherwise setting the same scope again
// would drop the chosen account.
void CashflowScreen::_setNetwork(bool network) {
    if (network == _network)
        return;
    _network = network;
    // The account list follows the scope: an account of the other scope is not offered.
    _accountId.reset();
    _redraw();
    spawn(_load(), u"cashflow"_s);
}

// No value means all accounts. The account is not part of _barKey, so this choice does not change
// the key by which the bar is kept.
void CashflowScreen::_setAccount(const std::optional<QString>& accountId) {
    if (accountId == _accountId)
        return;
    _accountId = accountId;
    _redraw();
    spawn(_load(), u"cashflow"_s);
}

// The code is "day" or "month", the values of the bar's two segments, and goes into the query as
// it is. _body compares it with "day" and takes anything else for months.
void CashflowScreen::_setGroupBy(const QString& groupBy) {
    if (groupBy == _groupBy)
        return;
    _groupBy = groupBy;
    _redraw();
    spawn(_load(), u"cashflow"_s);
}

// The select has no empty choice of its own, so an empty string stands for all accounts in both
// directions: an unset _accountId is shown as "" and a picked "" is turned back into no account.
// The params are made from the current fields at every call, because the bar, the language handler
// and the frame all ask for them.
TabroSelectParams CashflowScreen::_accountChoice() {
    const FinanceTexts& t = Strings::of(this).finance();
    std::vector<std::pair<QVariant, QString>> options{{QString(), t.allAccounts()}};
    for (const TillAccount& account : _accounts)
        options.push_back({account.id, account.name});
    return {.value = QVariant(_accountId.value_or(QString())),
            .options = options,
            .onChanged =
                [this](const QVariant& value) {
                    const QString id = value.toString();
                    _setAccount(id.isEmpty() ? std::nullopt : std::optional(id));
                },
            .hint = t.allAccounts()};
}

// The bar is kept while this list stays equal, so it must hold whatever the bar takes at building
// and does not refresh by itself: both ends of the period with their times, the scope and the
// branch name. The account and the grouping are left out on purpose of keeping: their controls
// already show what was just picked. With no current branch the name is empty.
QStringList CashflowScreen::_barKey() const {
    const auto& branch = controller().currentBranch();
    return {_from.toString(Qt::ISODate), _to.toString(Qt::ISODate), _network ? u"1"_s : u"0"_s,
            branch ? branch->name : QString()};
}

QWidget* CashflowScreen::_bar() {
    const FinanceTexts& t = Strings::of(this).finance();
    auto* accounts = new TabroSelect(_accountChoice());
    accounts->setObjectName(u"accountFilter"_s);
    // The bar can outlive a load while the account options come with one. The frame therefore
    // holds this select and has _accountChoice as its keptChoices.
    _frame.keepSelect(accounts);
    retextOnLanguage(accounts, [this, accounts] { accounts->setParams(_accountChoice()); });
    accounts->setMinimumWidth(200);
    accounts->setMaximumWidth(320);
    // Each segment carries its word twice: label for the first drawing, labelOf to ask for it
    // again in another language.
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
    const auto& branch = controller().currentBranch();
    // The clock is passed as a function, not as a moment, since a kept bar may stand for a long
    // time after it was built.
    return new PeriodBar({.from = _from,
                          .to = _to,
                          .onPeriod = [this](const QDateTime& from, const QDateTime& to) { _pickPeriod(from, to); },
                          .onRefresh = [this] { spawn(_load(), u"cashflow"_s); },
                          .network = _network,
                          .onNetwork = [this](bool network) { _setNetwork(network); },
                          .branchLabel = branch ? std::optional(branch->name) : std::nullopt,
                          .extra = {accounts, grouping},
                          .now = financeNow});
}

QWidget* CashflowScreen::_tiles() {
    // A copy, because the texts lambda lives on in the language handler, when a later load may
    // already have replaced _report.
    const CashflowReport r = *_report;
    // One function makes the texts for the first drawing and for every rewording, so the order
    // stays the same: the four totals, then the sections in the report's order.
    const auto texts = [r](const FinanceTexts& t) {
        std::vector<StatTileParams> list{
            {.name = t.openingBalance(), .value = wholeAmountOf(r.openingBalance, t), .hint = t.openingBalanceHint()},
            {.name = t.inflow(), .value = wholeAmountOf(r.inflow, t), .hint = t.inflowHint()},
            {.name = t.outflow(), .value = wholeAmountOf(r.outflow, t), .hint = t.outflowHint()},
            {.name = t.closingBalance(), .value = wholeAmountOf(r.closingBalance, t), .hint = t.closingBalanceHint()},
        };
        for (const auto& [code, net] : r.sections) {
            const QString label = sectionLabel(code, t);
            list.push_back({.name = label, .value = wholeAmountOf(net, t), .hint = t.sectionHint(label)});
        }
        return list;
    };
    const std::vector<StatTileParams> list = texts(Strings::of(this).finance());
    // Runs parallel to the list of texts and must be extended together with it, as the loop below
    // pairs them by index. With two sections there are six of each, and keys[4] names the first
    // section's tile.
    QStringList keys{u"cfOpening"_s, u"cfInflow"_s, u"cfOutflow"_s, u"cfClosing"_s};
    for (const auto& [code, net] : r.sections)
        keys << u"cfSection-"_s + code;
    // The same tiles are listed twice: the first vector is moved into the grid, the second keeps
    // them as StatTile pointers for rewording.
    std::vector<QWidget*> tiles;
    std::vector<StatTile*> made;
    for (size_t i = 0; i < list.size(); ++i) {
        auto* tile = new StatTile(list[i]);
        tile->setObjectName(keys[qsizetype(i)]);
        tiles.push_back(tile);
        made.push_back(tile);
    }
    // Two a row on a narrow page, so that the sections' long names stay readable.
    auto* grid = new TileGrid(std::move(tiles),
                              [this, most = _wide() ? 4 : 2](double width) { return cardsPerRow(this, most, width); });
    grid->setObjectName(u"cfTiles"_s);
    // The new texts come from the same report copy, so there are as many as tiles and index i
    // still means the same tile.
    retextOnLanguage(grid, [this, made, texts] {
        const std::vector<StatTileParams> again = texts(Strings::of(this).finance());
        for (size_t i = 0; i < made.size() && i < again.size(); ++i)
            made[i]->setTexts(again[i]);
    });
    return grid;
}

QWidget* CashflowScreen::_linesTable() {
    // This is a reference into _report, but the lambdas below capture it by value and so keep a
    // list of their own. They run again on a change of theme or language, by which time the report
    // may be another.
    const QList<CashflowLine>& lines = _report->lines;
    if (lines.isEmpty())
        return boundTexts(this).text(themedLabel(QString(), 14, 400, mutedInk, u"cfNoLines"_s), &FinanceTexts::noMovements);
    if (_wide()) {
        // The names take the theme's primary colour.
        const auto rowsOf = [this, lines] {
            // Words and colour are looked up inside the lambda, so each remake takes the present
            // ones.
            const FinanceTexts& t = Strings::of(this).finance();
            const QColor primary = theme().palette.color;
            std::vector<TabroTableRow> rows;
            rows.reserve(size_t(lines.size()));
            for (const CashflowLine& line : lines) {
                const QString& section = line.section;
                // Styles go by position, like the cells: the second, the name, is coloured, and
                // the fifth, the net amount, is the heaviest. The key joins section and code, so
                // one code under two sections still gives two keys. The tap holds its own copy of
                // the line.
                rows.push_back({.cells = {sectionLabel(section, t), line.name, wholeAmountOf(line.inflow, t),
                                          wholeAmountOf(line.outflow, t), wholeAmountOf(line.net, t)},
                                .onTap = [this, line] { _drill(line); },
                                .key = u"cfLine-"_s + section + u'-' + line.code,
                                .styles = {{}, {.weight = 500, .color = primary}, {}, {}, {.weight = 600}}});
            }
            return rows;
        };
        return wordedTable(this, u"cfLines"_s,
                            [](const FinanceTexts& t) {
                                // The order of the columns has to match the order of the cells in
                                // rowsOf.
                                return std::vector<TabroTableColumn>{{.caption = t.section(), .share = 1.4},
                                                                     {.caption = t.category(), .share = 1.6},
                                                                     {.caption = t.inflow(), .numeric = true},
                                                                     {.caption = t.outflow(), .numeric = true},
                                                                     {.caption = t.total(), .numeric = true}};
                            },
                            rowsOf);
    }
    // The five columns fold into three places: the name is the title, section, inflow and outflow
    // share the subtitle, and the net amount is the value. Keys and taps are the same as in the
    // table.
    return wordedRows(this, u"cfLines"_s, [this, lines](const FinanceTexts& t) {
        std::vector<TabroRowValues> rows;
        rows.reserve(size_t(lines.size()));
        for (const CashflowLine& line : lines) {
            const QString& section = line.section;
            rows.push_back({.key = u"cfLine-"_s + section + u'-' + line.code,
                            .title = line.name,
                            .subtitle = sectionLabel(section, t) + u" · "_s + t.inflow() + u' ' +
                                        wholeAmountOf(line.inflow, t) + u" · "_s + t.outflow() + u' ' +
                                        wholeAmountOf(line.outflow, t),
                            .value = wholeAmountOf(line.net, t),
                            .onTap = [this, line] { _drill(line); }});
        }
        return rows;
    });
}

QWidget* CashflowScreen::_periodsTable() {
    // Captured by value below, for the same reason as the lines in _linesTable.
    const QList<CashflowPeriod>& periods = _report->periods;
    if (periods.isEmpty())
        return boundTexts(this).text(themedLabel(QString(), 14, 400, mutedInk, u"cfNoPeriods"_s), &FinanceTexts::noPeriods);
    // A year by days is hundreds of rows: painted, never a widget per cell.
    if (_wide()) {
        const auto rowsOf = [this, periods] {
            const FinanceTexts& t = Strings::of(this).finance();
            const TabroStrings& kit = Strings::of(this).common();
            const QColor primary = theme().palette.color;
            std::vector<TabroTableRow> rows;
            rows.reserve(size_t(periods.size()));
            for (const CashflowPeriod& row : periods) {
                const QString& period = row.period;
                // The tap keeps the whole period, its lines included, so _openPeriod needs neither
                // the report nor the server.
                rows.push_back({.cells = {_period(period, kit), wholeAmountOf(row.openingBalance, t),
                                          wholeAmountOf(row.inflow, t), wholeAmountOf(row.outflow, t),
                                          wholeAmountOf(row.closingBalance, t)},
                                .onTap = [this, row] { _openPeriod(row); },
                                .key = u"cfPeriod-"_s + period,
                                .styles = {{.weight = 500, .color = primary}, {}, {}, {}, {.weight = 600}}});
            }
            return rows;
        };
        return wordedTable(this, u"cfPeriods"_s,
                            [](const FinanceTexts& t) {
                                return std::vector<TabroTableColumn>{{.caption = t.period(), .share = 1.4},
                                                                     {.caption = t.atStart(), .numeric = true},
                                                                     {.caption = t.inflow(), .numeric = true},
                                                                     {.caption = t.outflow(), .numeric = true},
                                                                     {.caption = t.atEnd(), .numeric = true}};
                            },
                            rowsOf);
    }
    // The closing balance is the value of the row; the opening balance, inflow and outflow go into
    // the subtitle.
    return wordedRows(this, u"cfPeriods"_s, [this, periods](const FinanceTexts& t) {
        const TabroStrings& kit = Strings::of(this).common();
        std::vector<TabroRowValues> rows;
        rows.reserve(size_t(periods.size()));
        for (const CashflowPeriod& row : periods) {
            const QString& period = row.period;
            rows.push_back({.key = u"cfPeriod-"_s + period,
                            .title = _period(period, kit),
                            .subtitle = t.atStart() + u' ' + wholeAmountOf(row.openingBalance, t) + u" · "_s +
                                        t.inflow() + u' ' + wholeAmountOf(row.inflow, t) + u" · "_s + t.outflow() +
                                        u' ' + wholeAmountOf(row.outflow, t),
                            .value = wholeAmountOf(row.closingBalance, t),
                            .onTap = [this, row] { _openPeriod(row); }});
        }
        return rows;
    });
}

bool CashflowScreen::_wide() const {
    return wideFrom(this, kWideFrom);
}

// Compares with the layout last drawn, not with the width class handed in: only a crossing between
// table and list needs a new drawing. Until there is a report, neither has been laid out.
void CashflowScreen::widthChanged(WidthClass) {
    if (_report && _wide() != _laidWide)
        _redraw();
}

void CashflowScreen::_redraw() {
    // Noted at every drawing, whatever caused it, since widthChanged relies on it to tell how the
    // page stands now.
    _laidWide = _wide();
    // The bar stays while its period and scope do.
    _frame.draw(_report.has_value(), _barKey());
}

// Needs a report: the tiles, the formula and both tables dereference _report.
void CashflowScreen::_body(QVBoxLayout* column) {
    const FinanceTexts& t = Strings::of(this).finance();
    column->addWidget(_tiles());
    // Server text without a language handler; an empty formula takes no room on the page.
    if (const QString& formula = _report->formula; !formula.isEmpty())
        column->addWidget(themedLabel(formula, 13, 400, mutedInk, u"cfFormula"_s));
    column->addWidget(_linesTable());
    QWidget* heading = sectionTitle(_groupBy == u"day"_s ? t.byDays() : t.byMonths());
    // The label is looked up inside the widget that sectionTitle returns and used without a check,
    // so that heading has to contain a QLabel.
    QLabel* headingText = heading->findChild<QLabel*>();
    headingText->setObjectName(u"cfPeriodsHeading"_s);
    // Captures the grouping as it was when the heading was drawn; a later change of _groupBy
    // redraws the body and binds a new heading.
    boundTexts(this).text(headingText, [days = _groupBy == u"day"_s](const Strings& s) {
        return days ? s.finance().byDays() : s.finance().byMonths();
    });
    column->addWidget(heading);
    column->addWidget(_periodsTable());
}

// Opens at once, with no call to the server, because the period's lines came with the report. A
// period without lines shows only the note that there were no movements.
void CashflowScreen::_openPeriod(const CashflowPeriod& row) {
    const FinanceTexts& t = Strings::of(this).finance();
    const QString period = row.period;
    const QList<CashflowLine>& lines = row.lines;
    QList<QWidget*> controls;
    controls << themedLabel(lines.isEmpty() ? t.noMovements() : t.cfPeriodHint(), 13, 400, mutedInk,
                                u"cfPeriodNote"_s);
    if (!lines.isEmpty()) {
        std::vector<TabroRowValues> rows;
        for (const CashflowLine& line : lines) {
            const QString& section = line.section;
            // A tap passes the period along, so the drill-down asks for this line within this one
            // period, while a tap in the page's own table covers the whole span.
            rows.push_back({.key = u"cfPeriodLine-"_s + section + u'-' + line.code,
                            .title = line.name,
                            .subtitle = sectionLabel(section, t),
                            .value = wholeAmountOf(line.net, t),
                            .onTap = [this, line, period] { _drill(line, period); }});
        }
        auto* list = new TabroRowList(std::move(rows));
        list->setObjectName(u"cfPeriodLines"_s);
        controls << list;
    }
    // A function rather than a string, so the title can be asked for in whichever language is
    // current. The period is held by value, as the row it came from may be gone.
    const auto title = [period](const Strings& s) { return s.finance().cfPeriodTitle(_period(period, s.common())); };
    spawn(listDialog(this, controls, u"cfPeriod"_s, title), u"cashflow period"_s);
}

// Section and code together name the line to open. Without a period the operations of the whole
// span are asked for; with one, the span is still sent beside it.
void CashflowScreen::_drill(const CashflowLine& line, const std::optional<QString>& period) {
    // Taken at the press, before the call runs, so a filter changed while the answer is awaited
    // does not alter what was asked.
    const CashflowDrillQuery query{.from = _from.date(),
                                   .to = _to.date(),
                                   .accountId = _accountId,
                                   .section = line.section,
                                   .code = line.code,
                                   .period = period,
                                   .network = _network};
    calls().run(kDrill, [this, line, period, query](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto drillCall = guard(this, [c, query] { return FinanceApi(*c).cashflowDrillDown(query); });
        const std::optional<CashflowDrill> answer = co_await ticket.step(drillCall);
        if (!answer)
            co_return;
        // Fetched after the await, since the language may have changed in the meantime.
        const FinanceTexts& t = Strings::of(this).finance();
        // The line's name as it came; the period in the words of the language now.
        const auto title = [name = line.name, period, from = _from.date(), to = _to.date()](const Strings& s) -> QString {
            // For a line named "Rent" and the period "2026-03-12" this gives "Rent, " and that day
            // as a date; with no period the second part is the span from the first to the last
            // day.
            return name + u", "_s + (period ? _period(*period, s.common()) : periodText(from, to, &s.finance()));
        };
        const QList<CashflowOperation>& items = answer->items;
        const bool truncated = answer->truncated;
        QList<QWidget*> controls;
        controls << themedLabel(t.cfDrillTotals(wholeAmountOf(answer->inflow, t), wholeAmountOf(answer->outflow, t),
                                                    wholeAmountOf(answer->total, t)),
                                    14, 600, textInk, u"cfDrillTotals"_s);
        // A cut list is described by the number of rows that came, a complete one by the count in
        // the answer. The cut one also gets a line asking to narrow the period.
        controls << themedLabel(truncated ? t.firstShown(int(items.size())) : t.operationsOf(answer->count), 13,
                                    400, mutedInk, u"cfDrillCount"_s);
        if (truncated)
            controls << themedLabel(t.narrowPeriod(), 13, 400, inkOf(LabelInk::attention),
                                        u"cfDrillNarrow"_s);
        std::vector<TabroRowValues> rows;
        rows.reserve(size_t(items.size()));
        for (const CashflowOperation& op : items) {
            const QString id = op.transactionId;
            // Inside the loop this hides the dialog's title of the same name. Empty parts are
            // skipped, so a type with the document "A-7" and no comment reads as the type, " · "
            // and "A-7", with no separator left hanging.
            QStringList title{codeWords::transactionTypes.of(t, op.type)};
            for (const QString& part : {op.documentRef, op.comment})
                if (!part.isEmpty())
                    title << part;
            // The business date is preferred, and an empty one counts as missing. The time of
            // occurrence is the fallback; if that is absent too, dmy gets an invalid QVariant.
            const bool hasDay = op.businessDate && !op.businessDate->isEmpty();
            const std::optional<QString>& when = hasDay ? op.businessDate : op.occurredAt;
            // Rows show the exact signed amount, unlike the whole amounts in the totals above. The
            // tap holds only the id, and _operation reads the full card anew.
            rows.push_back({.key = u"cfOp-"_s + id,
                            .title = title.join(u" · "_s),
                            .subtitle = dmy(when ? QVariant(*when) : QVariant()),
                            .value = exactAmountOf(std::optional(op.signedAmount()), t),
                            .onTap = [this, id] { _operation(id); }});
        }
        auto* list = new TabroRowList(std::move(rows));
        list->setObjectName(u"cfDrillRows"_s);
        controls << list;
        auto windowCall = listDialog(this, controls, u"cfDrill"_s, title);
        // The call waits for the window, so it lasts as long as the drill dialog is open.
        co_await ticket.step(windowCall);
    });
}

// Needs only the id, so the card shows the transaction as the server has it now rather than what
// the drill list held.
void CashflowScreen::_operation(const QString& transactionId) {
    calls().run(kOperation, [this, transactionId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto cardCall =
            guard(this, [c, transactionId] { return FinanceApi(*c).financialTransaction(transactionId); });
        const std::optional<MoneyTransaction> card = co_await ticket.step(cardCall);
        if (!card)
            co_return;
        const FinanceTexts& t = Strings::of(this).finance();
        QList<QWidget*> controls;
        // Adds one "label: value" row to controls and names it after the key. Type, amount, time
        // and status go through it directly and are shown even when the value is empty.
        const auto line = [&](const QString& key, const QString& label, const QString& value) {
            controls << themedLabel(label + u": "_s + value, 14, 400, textInk, u"cfOp-"_s + key);
        };
        line(u"type"_s, t.type(), codeWords::transactionTypes.of(t, card->type));
        line(u"amount"_s, t.amount(), exactAmountOf(card->amount, t));
        line(u"when"_s, t.when(), dmy(card->occurredAt ? QVariant(*card->occurredAt) : QVariant()));
        line(u"status"_s, t.status(), codeWords::transactionStatuses.of(t, card->status));
        // A side without an account gets no row. The names come from the page's loaded accounts
        // through _accountName.
        if (card->fromAccountId)
            line(u"from"_s, t.from(), _accountName(*card->fromAccountId));
        if (card->toAccountId)
            line(u"to"_s, t.where(), _accountName(*card->toAccountId));
        // For fields a transaction may lack: an absent value is turned into an empty string by the
        // caller and then leaves no row.
        const auto optional = [&](const QString& key, const QString& label, const QString& value) {
            if (!value.isEmpty())
                line(key, label, value);
        };
        optional(u"category"_s, t.category(), card->categoryName.value_or(QString()));
        optional(u"counterparty"_s, t.counterparty(), card->counterparty.value_or(QString()));
        optional(u"document"_s, t.document(), card->documentRef.value_or(QString()));
        optional(u"reason"_s, t.comment(), card->reason.value_or(QString()));
        // Only a transaction tied to an order gets the button. The window's spec is made now and
        // copied into the action, so a press needs nothing from the page.
        if (card->orderId) {
            const WindowSpec order = orderWindow(controller(), *card->orderId);
            auto* open = new TabroButton({.label = t.cfOpenOrder(),
                                          .kind = TabroButtonKind::secondary,
                                          .compact = true,
                                          .key = u"cfOpenOrder"_s});
            // From the card's own window: the card outlives the page that opened it.
            open->setAction([open, order] { spawn(openWindow(open, order), u"cashflow order"_s); });
            controls << open;
        }
        auto windowCall = listDialog(this, controls, u"cfOperation"_s, [](const Strings& s) { return s.finance().operation(); });
        co_await ticket.step(windowCall);
    });
}

#include "moc_cashflow_screen.cpp"
