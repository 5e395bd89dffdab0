/*
 * Shows the suppliers' balances for one day, as a table on a wide page and as cards on a narrow
 * one. load() stores the server's answer and, in the same go, rebuilds the search texts and the
 * list of places with a balance; such places are indexes into _answer->items, so the three belong
 * together. _shownIndexes() turns the filters into places, and the table, the cards, Excel and
 * print all take their rows through it. _showBar() keeps the bar in step with the state, redraw()
 * builds the whole body, and _showRows() swaps rows in the list that stands.
 */
#include "ui/suppliers/supplier_balance_screen.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/purchase/suppliers_texts.h"
#include "state/common/business_controller.h"
#include "state/control/receipts_control_api.h"
#include "state/purchase/supplier_debts_api.h"
#include "state/settings/company_settings_records.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/guard.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/report_export.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/suppliers/reconciliation_act_screen.h"
#include "ui/suppliers/supplier_cards.h"
#include "ui/suppliers/supplier_common.h"
#include "ui/suppliers/supplier_operations_screen.h"
#include "ui/suppliers/supplier_print.h"
#include "ui/suppliers/supplier_totals.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <numeric>

using namespace Qt::StringLiterals;
using namespace supplier_common;

namespace {
// Keys under which calls() runs the page's work. loading() asks about kLoad alone; Excel and print
// share kOutput, and the two pages opened from a row share kOpen.
const QString kLoad = u"load"_s;
const QString kOutput = u"output"_s;
const QString kOpen = u"open"_s;
const QString kPick = u"pickDay"_s;

// An empty function comes back when `on` is false, so the bar button is given no action at all
// until there is something to act on.
std::function<void()> enabledIf(bool on, std::function<void()> action) {
    return on ? std::move(action) : nullptr;
}

// A negative amount takes the problem colour; for zero and above the colour stays unset and the
// table's own applies.
TabroTableCellStyle sumStyle(const SupplierMoney& value, bool bold, const TabroTheme& theme) {
    TabroTableCellStyle style{.weight = bold ? 600 : 400, .shrink = true};
    if (isNegative(value))
        style.color = theme.problem.foreground;
    return style;
}
} // namespace

SupplierBalanceScreen::SupplierBalanceScreen(BusinessController& controller, QWidget* parent)
    : SupplierPeriodPage(controller, {}, parent) {
    setObjectName(u"supplierBalanceScreen"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _page = scrollingPage(outer, u"supplierBalance"_s);

    auto* bar = new QWidget;
    auto* wrap = new WrapLayout(bar, 10);
    wrap->setLineGap(10);
    wrap->setContentsMargins(0, 0, 0, 0);
    _dayButton = barButton(u"balanceDay"_s, {}, TabroIcon::named(u"event"), [this] { pickBalanceDay(); }, bar);
    _searchField = boundTexts(this).placeholder(new QLineEdit(bar), &SupplierTexts::searchHint);
    _searchField->setObjectName(u"balanceSearch"_s);
    _searchField->setClearButtonEnabled(true);
    _searchField->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    // setSearch() may write to the field itself, which fires this signal again; its check for
    // equal text ends that second call at once.
    connect(_searchField, &QLineEdit::textChanged, this, &SupplierBalanceScreen::setSearch);
    _zeroButton = barButton(u"balanceZero"_s, {}, TabroIcon::named(u"check_box_outline_blank"),
                            [this] { toggleZero(); }, bar);
    // Excel and print start without an action, since there is no answer yet; _showBar() gives them
    // one when _answer is set.
    _excelButton = barButton(u"balanceExcel"_s, u"Excel"_s, TabroIcon::named(u"download"), nullptr, bar);
    _printButton = barButton(u"balancePrint"_s, {}, TabroIcon::named(u"print"), nullptr, bar);
    for (QWidget* w : {static_cast<QWidget*>(_dayButton), static_cast<QWidget*>(_searchField),
                       static_cast<QWidget*>(_zeroButton), static_cast<QWidget*>(_excelButton),
                       static_cast<QWidget*>(_printButton)})
        wrap->addWidget(w);
    _page->addWidget(bar);
    _page->addSpacing(12);
    _page->addStretch(1);
    // Has to come after all the bar's widgets are made, because _showBar() writes to the buttons
    // and the search field. Nothing is loaded here.
    retranslate();
}

bool SupplierBalanceScreen::loading() const {
    return calls().busy(kLoad);
}

QString SupplierBalanceScreen::dayLabel() const {
    return dayText(_answer ? _answer->date : ymd(documentToday()));
}

// Picks the base set by the with-zero flag, then lets the search narrow it. With balances 500, 0
// and -200 the base is {0, 2} without zeros and {0, 1, 2} with them. The places hold for the
// present answer alone, so don't keep them over a load.
std::vector<int> SupplierBalanceScreen::_shownIndexes() const {
    if (!_answer)
        return {};
    const QString query = _search.trimmed();
    std::vector<int> all;
    if (_withZero) {
        all.resize(size_t(_answer->items.size()));
        std::iota(all.begin(), all.end(), 0);
    }
    // A reference, so the base set is not copied before the search goes through it.
    const std::vector<int>& among = _withZero ? all : _unsettled;
    return query.isEmpty() ? among : _texts.matching(query, &among);
}

QList<SupplierBalanceRow> SupplierBalanceScreen::shownRows() const {
    QList<SupplierBalanceRow> rows;
    if (!_answer)
        return rows;
    const std::vector<int> kept = _shownIndexes();
    rows.reserve(qsizetype(kept.size()));
    for (int i : kept)
        rows << _answer->items[i];
    return rows;
}

void SupplierBalanceScreen::retranslate() {
    // The body is bound where it is made; the bar's words follow the day and the filter.
    _showBar();
}

// Reads _day, _withZero, _answer and the page's width, so it has to be called after a change of
// the first three. The day button shows the day asked for, not the answer's date: with no day
// picked it says today.
void SupplierBalanceScreen::_showBar() {
    const SupplierTexts& t = Strings::of(this).suppliers();
    const QString day = _day ? dayText(ymd(*_day)) : t.today().toLower();
    setBarButton(_dayButton, t.onDate() + u": "_s + day, [this] { pickBalanceDay(); });
    TabroButtonParams zero = _zeroButton->params();
    zero.label = t.withZero();
    zero.glyph = _withZero ? TabroIcon::named(u"check_box") : TabroIcon::named(u"check_box_outline_blank");
    zero.action = [this] { toggleZero(); };
    _zeroButton->setParams(zero);
    const bool ready = _answer.has_value();
    // With the answer gone, as while a new day loads, both buttons lose their action again.
    setBarButton(_excelButton, t.excel(), enabledIf(ready, [this] { exportExcel(); }));
    setBarButton(_printButton, t.print(), enabledIf(ready, [this] { print(); }));
    _searchField->setMinimumWidth(wide() ? 280 : 0);
    _searchField->setMaximumWidth(wide() ? 280 : QWIDGETSIZE_MAX);
}

// Reached both from the field and from code. When called from code it also fills the field, and
// the signal that follows finds the text already equal.
void SupplierBalanceScreen::setSearch(const QString& text) {
    if (text == _search)
        return;
    _search = text;
    if (_searchField->text() != text)
        _searchField->setText(text);
    // Before the page has started the text is just kept; _shownIndexes() reads it when the list is
    // first built.
    if (started())
        _showRows();
}

// The quick way for a keystroke: the totals, the notice and the scrolling page are left as they
// are. When a search leaves no rows, redraw() puts a label in place of the list and both list
// pointers stay null, so the next text that finds something goes through redraw() too and gets a
// new list.
void SupplierBalanceScreen::_showRows() {
    std::vector<int> shown = _shownIndexes();
    // Nothing left (or nothing shown before) changes what stands under the totals.
    if (!_answer || shown.empty() || (wide() ? !_balanceTable : !_balanceCards)) {
        redraw();
        return;
    }
    // The table gets new parameters with a new row maker, while the cards already hold the whole
    // answer and need just the places to show.
    if (wide())
        _balanceTable->setParams(_tableParams(std::move(shown)));
    else
        _balanceCards->setShown(std::move(shown));
}

// Redraws at once from the answer in hand, so the list doesn't wait for the server. Switching
// zeros on also asks for the balances again; switching them off does not.
void SupplierBalanceScreen::toggleZero() {
    _withZero = !_withZero;
    _showBar();
    redraw();
    if (_withZero)
        load();
}

void SupplierBalanceScreen::pickBalanceDay() {
    calls().run(kPick, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dayCall = pickDay(this, _day.value_or(documentToday()));
        const std::optional<QDate> picked = co_await ticket.step(dayCall);
        // Closing the day picker without a choice leaves the day and the answer as they were.
        if (!picked)
            co_return;
        // Must be set before showAnew(), because load() copies _day when it starts.
        _day = *picked;
        showAnew();
    });
}

// The answer goes first: _showBar() then takes the actions from Excel and print, and redraw()
// shows the loading sign instead of the old day's amounts under the new day. The request comes
// last.
void SupplierBalanceScreen::showAnew() {
    _answer.reset();
    _showBar();
    redraw();
    load();
}

void SupplierBalanceScreen::load() {
    // Copied now, so the request keeps the day it was started for even if another is picked while
    // it waits.
    const std::optional<QDate> day = _day;
    calls().run(kLoad, [this, day](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto balancesCall = guard(this, [c, day] { return SupplierDebtsApi(*c).supplierBalances(day); });
        std::optional<SupplierBalances> answer = co_await ticket.step(balancesCall);
        // Without an answer nothing is touched, so the balances already on the page, if there are
        // any, stay.
        if (!answer)
            co_return;
        // From here to the end there is no co_await, so nothing else on this thread can see a new
        // answer with the old search texts or places. Keep it so when adding steps.
        _answer = std::move(*answer);
        // Folded once per answer, so a keystroke only compares.
        std::vector<QString> texts;
        texts.reserve(size_t(_answer->items.size()));
        // Text i must belong to item i, as the search gives back places. The line break keeps the
        // end of the name and the start of the tax id apart: "Alfa 12" and "345" would otherwise
        // run together and could be found by "1234".
        for (const SupplierBalanceRow& row : _answer->items)
            texts.push_back(row.name + u'\n' + row.taxId.value_or(QString()));
        _texts.setTexts(std::move(texts));
        // Judged by the balance alone, whatever the row's debt and advance are. The places go in
        // ascending, which keeps the server's order.
        _unsettled.clear();
        for (int i = 0; i < _answer->items.size(); ++i)
            if (!isZeroMoney(_answer->items[i].balance))
                _unsettled.push_back(i);
        // The signal goes out last, so a listener finds the bar and the list already showing the
        // new answer.
        _showBar();
        redraw();
        Q_EMIT loaded();
    });
}

// The closing row takes its totals from the answer instead of adding up the given rows, so it
// covers all suppliers even when a search has left just a few. The five cells must keep the order
// of the header in exportExcel().
QList<QVariantList> SupplierBalanceScreen::excelRows(const SupplierBalances& balances,
                                                     const QList<SupplierBalanceRow>& rows, const SupplierTexts& t) {
    QList<QVariantList> out;
    out.reserve(rows.size() + 1);
    for (const SupplierBalanceRow& r : rows)
        out << QVariantList{r.name, r.taxId.value_or(QString()), excelNumber(r.debt), excelNumber(r.advance),
                            excelNumber(r.balance)};
    out << QVariantList{t.total(), QString(), excelNumber(balances.totalDebt), excelNumber(balances.totalAdvance),
                        excelNumber(balances.total)};
    return out;
}

void SupplierBalanceScreen::exportExcel() {
    if (!_answer)
        return;
    // The answer, the rows and the day are copied before the work starts, so a new search or day
    // during the export doesn't change what is written.
    const SupplierBalances balances = *_answer;
    const QList<SupplierBalanceRow> rows = shownRows();
    const QString day = dayLabel();
    calls().run(kOutput, [this, balances, rows, day](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SupplierTexts& t = Strings::of(this).suppliers();
        const QStringList header{t.colSupplier(), t.bin(), t.colDebt(), t.colAdvance(), t.colBalance()};
        // The leading :: is needed: inside the class the plain name finds the member
        // exportExcel(), which hides the free function.
        auto exportCall =
            ::exportExcel(this, controller(), t.balanceFile(day), header, excelRows(balances, rows, t));
        co_await ticket.step(exportCall);
    });
}

// Asks for the company settings first, for the network's name. If they can't be had, or the name
// is empty, `network` stays unset and printing goes on without it.
void SupplierBalanceScreen::print() {
    if (!_answer)
        return;
    const SupplierBalances balances = *_answer;
    const QString day = dayLabel();
    calls().run(kOutput, [this, balances, day](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        std::optional<QString> network;
        try {
            auto settingsCall = ReceiptsControlApi::companySettings(*c);
            const CompanySettings settings = co_await ticket.step(settingsCall);
            if (!settings.networkName.isEmpty())
                network = settings.networkName;
        } catch (const TabroFlowEnded&) {
            // Has to stand before the catch-all, which would otherwise swallow the end of the flow
            // and go on to print.
            throw;
        } catch (...) {
            // Only the network line depends on it.
        }
        // The rows shown now, after the settings came.
        auto printCall = printBalances(this, *c, balances, day, network, shownRows());
        co_await ticket.step(printCall);
    });
}

void SupplierBalanceScreen::openOperations(const SupplierBalanceRow& row) {
    BusinessController* c = &controller();
    // The row is captured by value, since the caller's reference may point into an answer that is
    // replaced before the page is opened.
    calls().run(kOpen, [this, c, row](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"supplierOperations"_s, [c, row](QWidget* holder) -> QWidget* {
            return new SupplierOperationsScreen(*c, row.supplierId, row.name, holder);
        });
        co_await ticket.step(pageCall);
    });
}

void SupplierBalanceScreen::openAct(const SupplierBalanceRow& row) {
    BusinessController* c = &controller();
    const SupplierRef supplier{.id = row.supplierId, .name = row.name};
    calls().run(kOpen, [this, c, supplier](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pageCall = openFullPage(this, u"reconciliationAct"_s, [c, supplier](QWidget* holder) -> QWidget* {
            // Both ends of the period are left unset, so the balance day chosen here does not
            // carry over to the act.
            return new ReconciliationActScreen(*c, true, supplier, std::nullopt, std::nullopt, holder);
        });
        co_await ticket.step(pageCall);
    });
}

void SupplierBalanceScreen::menu(const SupplierBalanceRow& row, const QPoint& globalPos) {
    const SupplierTexts& t = Strings::of(this).suppliers();
    TabroMenuItem act{.id = u"act"_s,
                      .label = t.openAct(),
                      .glyph = TabroIcon::named(u"fact_check"),
                      .action = [this, row] { openAct(row); }};
    // Without the right the item stays in the menu with the reason beside it, instead of
    // vanishing.
    if (!SupplierDebtsApi(controller()).canSeeReconciliationAct())
        act.disabledReason = t.noRightAct();
    showTabroMenu(this,
                  {{.id = u"operations"_s,
                    .label = t.openOperations(),
                    .glyph = TabroIcon::named(u"receipt_long"),
                    .action = [this, row] { openOperations(row); }},
                   act},
                  globalPos, row.name);
}

// The second line under a name: the tax id, the till mark, both with a comma between, or an empty
// string when the row has neither. The twoLines test in _tableParams() checks the same two fields;
// a new part added here has to be added there as well.
QString SupplierBalanceScreen::_nameDetail(const SupplierBalanceRow& row) const {
    const SupplierTexts& t = Strings::of(this).suppliers();
    QStringList parts;
    if (row.taxId)
        parts << t.bin() + u' ' + *row.taxId;
    if (row.fromTill)
        parts << t.fromTill();
    return parts.join(u", "_s);
}

void SupplierBalanceScreen::redraw() {
    // Cleared before the new body is built, so _showRows() can't feed a list that is on its way
    // out. They are set again only where a table or cards are made, and stay null under the
    // loading sign and the empty label.
    _balanceTable = nullptr;
    _balanceCards = nullptr;
    BoundTexts& texts = boundTexts(this);
    // Repeated from _showBar() because a redraw may come after the page has turned from wide to
    // narrow or back.
    _searchField->setMinimumWidth(wide() ? 280 : 0);
    _searchField->setMaximumWidth(wide() ? 280 : QWIDGETSIZE_MAX);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const qint64 unlinked = _answer ? _answer->receiptsWithoutSupplier : 0;
    if (unlinked > 0) {
        auto* notice = new TabroNotice({.tone = TabroStatus::attention,
                                        .icon = TabroIcon::named(u"info"),
                                        .key = u"unlinkedReceipts"_s});
        // The count is captured by value: the text may be bound again in a new language after the
        // answer has gone.
        texts.bind(notice, [notice, n = int(unlinked)](const Strings& s) { notice->setTexts(s.suppliers().unlinked(n)); });
        column->addWidget(notice);
    }
    if (!_answer) {
        column->addWidget(new PageLoading(this));
        showBody(body);
        return;
    }
    column->addWidget(_totals());
    if (_shownIndexes().empty()) {
        // Whether a search is on is fixed when the label is made. That holds because with no rows
        // left _showRows() calls redraw(), which makes a new label for the new text.
        QLabel* empty = texts.text(tabroMakeLabel(body, QString()), [searching = !_search.isEmpty()](const Strings& s) {
            return searching ? s.suppliers().nothingFound() : s.suppliers().emptyBalance();
        });
        empty->setObjectName(u"balanceEmpty"_s);
        empty->setContentsMargins(16, 16, 16, 16);
        tabroStyleLabel(empty, 14, 400, theme().neutrals.muted);
        column->addWidget(empty);
    } else {
        column->addWidget(wide() ? _table() : _cards());
    }
    showBody(body);
}

// Needs _answer to be set; redraw() returns before this call when it isn't. The amounts are the
// answer's own, so the filters don't move them.
QWidget* SupplierBalanceScreen::_totals() {
    return supplierTotalCards(this,
                              {{u"totalDebt"_s, &SupplierTexts::totalDebt, _answer->totalDebt},
                               {u"totalAdvance"_s, &SupplierTexts::totalAdvance, _answer->totalAdvance},
                               {u"totalNet"_s, &SupplierTexts::colBalance, _answer->total}},
                              wide(), theme());
}

QWidget* SupplierBalanceScreen::_table() {
    // Made without rows: the binding gives it its captions and rows, and again in a new language.
    auto* table = new TabroTable({});
    table->setObjectName(u"supplierBalanceTable"_s);
    boundTexts(this).bind(table, [this, table](const Strings&) {
        // A table on its way out after the answer went keeps what it showed.
        if (_answer)
            table->setParams(_tableParams(_shownIndexes()));
    });
    // Points at the table itself and not at the panel returned, because _showRows() sets the rows
    // on the table.
    _balanceTable = table;
    return new TabroPanel({.child = table, .padding = QMargins(18, 14, 18, 14)});
}

// Needs _answer to be set and places that belong to it. The table has one row more than `shown`,
// the last being the total.
TabroTable::Params SupplierBalanceScreen::_tableParams(std::vector<int> shown) {
    const SupplierTexts& t = Strings::of(this).suppliers();
    // A copy, which the row maker below keeps: rows may still be painted after _answer is reset or
    // replaced. The list of rows shares its data, so this costs little.
    const SupplierBalances totals = *_answer;
    const TabroTheme th = theme();
    // Has to be counted before `shown` is moved into the row maker, which leaves it empty; the
    // same goes for twoLines.
    const int count = int(shown.size()) + 1;
    // A row's cells and second line are made when it is painted, not for every row a keystroke leaves.
    const bool twoLines = std::any_of(shown.cbegin(), shown.cend(), [&totals](int i) {
        const SupplierBalanceRow& r = totals.items[i];
        return r.taxId || r.fromTill;
    });
    const QString totalLabel = t.total();
    auto makeRow = [this, shown = std::move(shown), totals, th, count, totalLabel](int index) -> TabroTableRow {
        if (index == count - 1) {
            return {.cells = {totalLabel, sumText(totals.totalDebt), sumText(totals.totalAdvance), sumText(totals.total)},
                    .highlighted = true,
                    .key = u"balanceTotal"_s,
                    .styles = {{.weight = 600}, sumStyle(totals.totalDebt, true, th),
                               sumStyle(totals.totalAdvance, true, th), sumStyle(totals.total, true, th)}};
        }
        // For shown {0, 2} the count is 3: table rows 0 and 1 lead to items 0 and 2, and row 2 was
        // taken by the total above.
        const SupplierBalanceRow& r = totals.items[shown[size_t(index)]];
        TabroTableCellStyle name{.weight = 600, .detail = _nameDetail(r)};
        // A zero debt or advance is left blank, but the balance is written even when it is zero.
        // Cells and styles follow the order of the four columns below.
        return {.cells = {r.name, isZeroMoney(r.debt) ? QString() : sumText(r.debt),
                          isZeroMoney(r.advance) ? QString() : sumText(r.advance), sumText(r.balance)},
                .onTap = [this, r] { openOperations(r); },
                .onMenu = [this, r](QPoint at) { menu(r, at); },
                .key = u"supplier-"_s + r.supplierId,
                .styles = {name, sumStyle(r.debt, false, th), sumStyle(r.advance, false, th),
                           sumStyle(r.balance, true, th)}};
    };
    return {.columns = {{.caption = t.colSupplier(), .share = 3},
                        {.caption = t.colDebt(), .share = 1.4, .numeric = true},
                        {.caption = t.colAdvance(), .share = 1.4, .numeric = true},
                        {.caption = t.colBalance(), .share = 1.4, .numeric = true}},
            .fitRows = true,
            .rowCount = count,
            .makeRow = std::move(makeRow),
            .twoLines = twoLines};
}

QWidget* SupplierBalanceScreen::_cards() {
    auto* list = new SupplierCards({});
    list->setObjectName(u"supplierBalanceCards"_s);
    // A card for every row of the answer, once: a keystroke only picks the ones shown.
    boundTexts(this).bind(list, [this, list](const Strings&) {
        if (!_answer)
            return;
        // The order matters: setCards() shows all cards again, so the filter has to be set after
        // it.
        list->setCards(_cardList(_answer->items));
        list->setShown(_shownIndexes());
    });
    _balanceCards = list;
    return new TabroMenuRegion(list, [list](const QPoint& at) { list->menuAt(at); });
}

// Makes one card for each row and skips none, so card i stands for item i and the places from
// _shownIndexes() fit both.
std::vector<SupplierCard> SupplierBalanceScreen::_cardList(const QList<SupplierBalanceRow>& rows) {
    const SupplierTexts& t = Strings::of(this).suppliers();
    std::vector<SupplierCard> cards;
    cards.reserve(size_t(rows.size()));
    for (const SupplierBalanceRow& r : rows) {
        SupplierCard card{.key = u"supplier-"_s + r.supplierId,
                          .lines = {{.text = r.name, .weight = 600}},
                          .onTap = [this, r] { openOperations(r); },
                          .onMenu = [this, r](QPoint at) { menu(r, at); }};
        if (const QString detail = _nameDetail(r); !detail.isEmpty())
            card.lines.push_back({.text = detail, .size = 12, .muted = true});
        // A card has a single sum whose caption follows the sign: -200 goes under the advance
        // caption, 500 and 0 under the debt one. The amount keeps its sign.
        SupplierCardLine sum =
            sumCardLine(isNegative(r.balance) ? t.colAdvance() : t.colDebt(), r.balance, true);
        sum.gapBefore = 4;
        card.lines.push_back(std::move(sum));
        cards.push_back(std::move(card));
    }
    return cards;
}

#include "moc_supplier_balance_screen.cpp"
