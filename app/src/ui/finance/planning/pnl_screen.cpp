/*
 * Loads a profit and loss statement for a period, for one branch or the network, and draws it as
 * tiles over a table of lines or dishes, with the operations behind a chosen line beside it or in
 * a sheet. _load reads the choices, stores the answers in _statement, _branches and _breakdown,
 * and calls _redraw, which builds the widgets from those fields. _open goes through _fetch, which
 * keeps the operations in _drill. The builders read only stored state, so it has to be set before
 * the redraw that shows it. Language changes are handled by the widgets' own text bindings.
 */
#include "ui/finance/planning/pnl_screen.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/finance/cash_desk_texts.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/finance/finance_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/detail_sheet.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/period_bar.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/retext.h"
#include "ui/common/stat_tile.h"
#include "ui/common/theme_inks.h"
#include "ui/common/tile_grid.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/planning/planning_page_frame.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/row_shape.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The page's two kinds of call run under separate keys, so dropping the operations' read does not
// touch a load.
const QString kLoad = u"load"_s;
const QString kDrill = u"drill"_s;

QString percentOf(const std::optional<QString>& value, const FinanceTexts& t) {
    return pct(value, &t);
}

QString wholeOf(const std::optional<QString>& value, const FinanceTexts& t) {
    return moneyWhole(value, &t);
}

// A missing count is shown as 0, not as the "none" words used elsewhere.
QString ordersOf(const std::optional<qint64>& value) {
    return QString::number(value.value_or(0));
}

// Below a margin of 65 % a dish costs more than 35 % of its revenue; told on the exact digits.
bool costsTooMuch(const std::optional<QString>& margin) {
    // A margin of "64.99" is marked and "65" is not. A missing margin, or text that cannot be
    // compared as a decimal, leaves the dish unmarked instead of breaking the drawing of the
    // table.
    if (!margin)
        return false;
    try {
        return compareDecimal(*margin, u"65"_s) < 0;
    } catch (const std::exception&) {
        return false;
    }
}

// What one load brings. branches is filled only for the network and breakdown only in the dish
// view; otherwise they stay empty, and storing the whole set also clears what an earlier load left
// there.
struct PnlAnswers {
    PnlStatement statement;
    std::optional<PnlBranchFigures> branches;
    std::optional<PnlDishes> breakdown;
};

// The page's three reads, one after another, so that one failure fails the load.
QCoro::Task<PnlAnswers> loadPnl(BusinessController* c, QDate from, QDate to, bool network, bool dishes,
                                QString noBranch) {
    // Checked before any request is made. The words come in as a parameter, because this coroutine
    // has no widget to take the current language from.
    if (!network && !c->currentBranch())
        throw UserTextException(noBranch);
    const FinanceApi api(*c);
    auto statementCall = api.pnl({.from = from, .to = to, .network = network});
    // Each answer in a named local first: GCC 12 mishandles an await inside an aggregate's braces.
    const PnlStatement statement = co_await std::move(statementCall);
    PnlAnswers out{.statement = statement};
    if (network) {
        auto branchesCall = api.pnlBranches(from, to);
        const PnlBranchFigures branches = co_await std::move(branchesCall);
        out.branches = branches;
    }
    if (dishes) {
        // The dish read names its branch explicitly; for the network the id is left empty. The
        // statement read above gets only the network flag.
        const std::optional<QString> branch =
            !network && c->currentBranch() ? std::optional(c->currentBranch()->id) : std::nullopt;
        auto dishesCall = api.pnlDishes({.by = u"product"_s, .from = from, .to = to, .restaurantId = branch});
        out.breakdown = co_await std::move(dishesCall);
    }
    co_return out;
}

// The five tiles in rows of as many as fit (at most `most`).
// Named by their names, which follow the language: made from list(texts) and worded again by it.
TileGrid* statTiles(QWidget* owner, std::function<std::vector<StatTileParams>(const FinanceTexts&)> list, int most) {
    // Two lists of the same tiles: the first is moved into the grid, the second keeps the typed
    // pointers that the language handler needs later.
    std::vector<QWidget*> tiles;
    std::vector<StatTile*> made;
    for (const StatTileParams& params : list(Strings::of(owner).finance())) {
        auto* tile = new StatTile(params);
        tile->setObjectName(u"pnlStat-"_s + params.name);
        tiles.push_back(tile);
        made.push_back(tile);
    }
    auto* grid = new TileGrid(std::move(tiles), [most](double) { return most; });
    retextOnLanguage(grid, [owner, made, list] {
        const std::vector<StatTileParams> again = list(Strings::of(owner).finance());
        // Old tiles and new texts are matched by position alone, so list must give the same tiles
        // in the same order on every call. The size check only stops the loop from running past
        // the shorter of the two.
        for (size_t i = 0; i < made.size() && i < again.size(); ++i) {
            made[i]->setTexts(again[i]);
            made[i]->setObjectName(u"pnlStat-"_s + again[i].name);
        }
    });
    return grid;
}

// The statement as a card of rows on a narrow page: title left, amount right, subtotals on
// the info tone's background.
struct PnlLineRow {
    QString key;
    QString title;
    QString amount;
    bool subtotal = false;
    std::function<void()> onTap;
};

// A line without operations has an empty onTap. Only subtotals carry a tone; the text wraps
// because names can be longer than a narrow row.
TabroRowShape pnlLineShape(const PnlLineRow& row) {
    return {.title = row.title,
            .value = row.amount,
            .tone = row.subtotal ? std::optional(TabroStatus::info) : std::nullopt,
            .onTap = row.onTap,
            .wrap = true};
}

} // namespace

// ---- The operations of a line -------------------------------------------------------------------

DrillOperations::DrillOperations(DrillOperationsParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(u"drillOperations"_s);
    // The number of rows shown is held by a shared pointer, so a caller that passes its own keeps
    // it when this widget is made anew. Without one the list starts at a single page.
    if (!_params.shown)
        _params.shown = std::make_shared<int>(kPage);
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(8);
    _count = tabroMakeLabel(this, QString());
    _count->setObjectName(u"drillCount"_s);
    followTheme(_count, 12, 400, mutedInk);
    _column->addWidget(_count);
    _rows = new TabroRowList();
    _rows->setObjectName(u"drillRows"_s);
    _column->addWidget(_rows);
    _more = new TabroButton({.action = [this] { showMore(); },
                             .kind = TabroButtonKind::secondary,
                             .compact = true,
                             .key = u"drillMore"_s},
                            this);
    _column->addWidget(_more, 0, Qt::AlignLeft);
    // The three texts are computed from _params at the moment they are applied. That is why
    // showMore can change the shared count and then simply have all of them applied again.
    BoundTexts& texts = boundTexts(this);
    texts.text(_count, [this](const Strings& s) {
        return _params.truncated ? s.finance().firstShown(int(_params.items.size()))
                                 : s.finance().operationsOf(_params.count);
    });
    texts.bind(_rows, [this](const Strings& s) { _fillRows(s.finance()); });
    texts.text(_more, [this](const Strings& s) {
        // The button offers the next step and the whole rest. With a page of 50, 120 items and 50
        // shown, the rest is 70 and the text gets 50 and 70; after one press it gets 20 and 20.
        const int rest = _rest();
        return rest > 0 ? s.finance().showMoreOf(std::min(rest, kPage), rest) : QString();
    });
    _build();
}

// Raises the shared count by a page, then lets _build settle what is visible, and applies the
// texts last, so that a notice _build has just made is included and the rows are filled to the new
// count.
void DrillOperations::showMore() {
    *_params.shown += kPage;
    _build();
    boundTexts(this).applyAll();
}

// Counts the items received but not yet shown. The shown count grows by whole pages and may pass
// the end: 120 items with 150 shown would give -30, hence the floor at 0.
int DrillOperations::_rest() const {
    return std::max(0, int(_params.items.size()) - *_params.shown);
}

void DrillOperations::_fillRows(const FinanceTexts& t) {
    // Bounded by the list's size, since the shown count may be larger than it.
    const int shown = std::min(*_params.shown, int(_params.items.size()));
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(shown));
    const auto sourceLabel = t.sourceLabel();
    for (int i = 0; i < shown; ++i) {
        const PnlOperation& op = _params.items[i];
        rows.push_back({.key = u"drillOp-"_s + op.id,
                        .title = plainText(op.label),
                        .subtitle = sourceLabel(op.type) + u" · "_s +
                                    dmy(op.date ? QVariant(*op.date) : QVariant()),
                        .value = op.amount ? tenge(*op.amount) : t.none()});
    }
    _rows->setRows(std::move(rows));
}

// Sets what stands under the rows. Called from the constructor and after every showMore, so it
// must be able to run repeatedly.
void DrillOperations::_build() {
    const int rest = _rest();
    _more->setVisible(rest > 0);
    // The notice about a cut list waits until the last received row is shown; before that the
    // button still has rows to offer.
    const bool capped = _params.truncated && rest <= 0;
    // The notice is made once, on first need, and afterwards only shown or hidden, so its language
    // binding is registered a single time.
    if (capped && !_capped) {
        _capped =
            new TabroNotice({.tone = TabroStatus::attention, .text = QString(), .key = u"drillTruncated"_s});
        boundTexts(this).bind(_capped, [notice = _capped](const Strings& s) {
            notice->setTexts(s.finance().capped(), s.finance().narrowPeriod());
        });
        _column->addWidget(_capped);
    }
    if (_capped)
        _capped->setVisible(capped);
}

// ---- The page -----------------------------------------------------------------------------------

PnlScreen::PnlScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"pnlScreen"_s);
    // The page opens on the running month: from its start up to the present moment.
    _to = financeNow();
    _from = monthStart(_to.date());
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(pagePadding(this));
    _root->setSpacing(12);

    addRefreshKey(this, [this] { spawn(_load(), u"pnl"_s); });

    // A successful load asks the selected line's operations again, in the new language too.
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"pnl"_s); });
    _laidWide = _wide();
    _redraw();
    // Once the page stands in its window, so that a failure of the first load shows in its place.
    QTimer::singleShot(0, this, [this] { spawn(_load(), u"pnl"_s); });
}

PnlScreen::~PnlScreen() = default;

bool PnlScreen::_wide() const {
    return wideFrom(this, kWideFrom);
}

QString PnlScreen::_branchLabel() const {
    const auto& branch = controller().currentBranch();
    return branch ? branch->name : Strings::of(this).finance().branch();
}

// Finds a line by its code, not its translated name, and takes the first match. A statement
// without that line gives the "none" words, so a tile can still be drawn.
QString PnlScreen::_amountOf(const PnlStatement& statement, const QString& code, const FinanceTexts& texts) {
    for (const PnlLine& line : statement.lines)
        if (line.code == code)
            return wholeOf(line.amount, texts);
    return texts.none();
}

// Cuts the first word off branch names when all of them share it, to save width in the column
// captions. "Cafe North" and "Cafe South" become "North" and "South". If one name starts
// differently, or is nothing but the shared word, all names stay whole, so that captions are never
// blank or cut unevenly.
QStringList PnlScreen::_short(const QStringList& names) {
    if (names.size() < 2)
        return names;
    const QString word = names.first().section(u' ', 0, 0);
    const QString lead = word + u' ';
    for (const QString& name : names)
        if (!name.startsWith(lead) || name.size() <= lead.size())
            return names;
    QStringList out;
    for (const QString& name : names)
        out << name.mid(lead.size());
    return out;
}

// Reads the statement for the current choices and stores it. refetch tells whether a selected
// line's operations are read again too; with false they are kept if there are any.
QCoro::Task<void> PnlScreen::_load(bool refetch) {
    return calls().runAwaited(kLoad, [this, refetch](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The choices are copied before the first wait, so that all reads of one load speak of the
        // same period and scope even if the user changes them meanwhile.
        const QDate from = _from.date();
        const QDate to = _to.date();
        const bool network = _network;
        const bool dishes = _dishes;
        const QString noBranch = Strings::of(this).cashDesk().pickBranch();
        auto loadCall = guard(this, [c, from, to, network, dishes, noBranch] {
            return loadPnl(c, from, to, network, dishes, noBranch);
        });
        const std::optional<PnlAnswers> answers = co_await ticket.step(loadCall);
        if (!answers)
            co_return;
        // The same records again (a re-read in a new language): the page stands as drawn and
        // words itself.
        const bool same = _statement == answers->statement && _branches == answers->branches &&
                          _breakdown == answers->breakdown;
        // All three are replaced after the comparison and only once the whole load has succeeded;
        // a failed load returns above and leaves the earlier figures standing.
        _statement = answers->statement;
        _branches = answers->branches;
        _breakdown = answers->breakdown;
        if (_selected && (refetch || !_drill))
            _fetch(same);
        // Comes after _fetch, which may have reset _drill: the redraw then shows the panel with
        // its spinner and not with the operations of the earlier figures.
        if (!same)
            _redraw();
        Q_EMIT loaded();
    });
}

// Redraws at once so that the bar shows the new period; the figures below stay those of the
// earlier load until the new one answers.
void PnlScreen::_pickPeriod(const QDateTime& from, const QDateTime& to) {
    _from = from;
    _to = to;
    _redraw();
    spawn(_load(), u"pnl"_s);
}

// The selected line's operations belong to the old scope, so the selection is closed before the
// load. A repeated choice of the same scope does nothing.
void PnlScreen::_setNetwork(bool network) {
    if (network == _network)
        return;
    _network = network;
    _closeDrill();
    spawn(_load(), u"pnl"_s);
}

void PnlScreen::_setDishes(bool dishes) {
    if (dishes == _dishes)
        return;
    _dishes = dishes;
    // Cleared so that turning the dish view on shows a spinner until its answer comes, and turning
    // it off drops rows no longer needed.
    _breakdown.reset();
    _redraw();
    // The line's operations are those of the same period and scope: the panel comes back as it was.
    spawn(_load(false), u"pnl"_s);
}

// The order matters. _fetch creates _drill, without which _redrawPanel draws nothing, and _redraw
// then marks the row and, on a wide page, adds the panel. On a narrow page the sheet must be open
// before it is filled, because _redrawSheet ignores a closed one.
void PnlScreen::_open(const PnlLine& line) {
    _selected = line;
    _fetch();
    _redraw();
    if (_wide())
        return;
    _sheet.open(this);
    _redrawSheet();
}

// Reads the operations of the selected line into _drill. A fresh PnlDrill means "loading" to the
// panel; quiet keeps a finished one in place during the read, so a re-read after a language change
// does not flash a spinner or lose the number of rows shown.
void PnlScreen::_fetch(bool quiet) {
    if (!_selected) {
        calls().drop(kDrill);
        return;
    }
    // A quiet re-read shows the operations it has until others come.
    if (!quiet || !_drill || !_drill->done)
        _drill = PnlDrill{};
    // Code and span are copied, because the selection may be cleared or the period changed while
    // the answer is on its way.
    const QString code = _selected->code;
    const FinanceSpan span{.from = _from.date(), .to = _to.date(), .network = _network};
    calls().run(kDrill, [this, code, span, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<PnlDrillAnswer> answer;
        try {
            auto drillCall = FinanceApi(controller()).drillDown(code, span);
            answer = co_await ticket.step(drillCall);
        } catch (const TabroFlowEnded&) {
            // The end of the flow is passed on, not reported: otherwise it would be shown as an
            // error and the code below would overwrite _drill for a run that is over.
            throw;
        } catch (...) {
            showError(this, std::current_exception());
        }
        // The same operations came back, so the panel stays untouched with its scroll position and
        // shown rows. The signal is still sent, for those who wait for the read to end.
        if (quiet && _drill && _drill->done && _drill->answer == answer) {
            Q_EMIT drilled();
            co_return;
        }
        // A new record, so the shown count starts again with the new operations. The panel and the
        // sheet are both asked to redraw; each checks for itself whether it is in use.
        _drill = PnlDrill{.done = true, .answer = answer};
        _redrawPanel();
        _redrawSheet();
        Q_EMIT drilled();
    });
}

// Clears the selection and drops the read still under way, so that a late answer cannot fill
// _drill again. The redraw then removes the panel and the row's mark.
void PnlScreen::_closeDrill() {
    _selected.reset();
    _drill.reset();
    calls().drop(kDrill);
    _redraw();
}

// Rebuilds only when the width crosses kWideFrom, since the two layouts use different widgets;
// smaller changes are left to the layouts.
void PnlScreen::widthChanged(WidthClass) {
    if (_wide() != _laidWide)
        _redraw();
}

QWidget* PnlScreen::_bar() {
    // Built from the current choices and not updated afterwards: _redraw makes another bar when
    // one of them changes. The segments take their labels from functions, so they can follow the
    // language.
    auto* view = new FitSegmentedButton({.segments = {{.value = false,
                                                       .key = u"view-pnl"_s,
                                                       .labelOf = [](const Strings& s) { return s.finance().pnl(); }},
                                                      {.value = true,
                                                       .key = u"view-dishes"_s,
                                                       .labelOf = [](const Strings& s) { return s.finance().dishCost(); }}},
                                         .selected = _dishes,
                                         .onChanged = [this](const QVariant& value) { _setDishes(value.toBool()); }});
    view->setObjectName(u"pnlView"_s);
    // Both choices side by side: the wrapping bar would otherwise give it the room of one.
    view->setMinimumWidth(int(std::ceil(FitSegmentedButton::segmentWidth(view->widestLabel(), false) * 2)));
    return new PeriodBar({.from = _from,
                          .to = _to,
                          .onPeriod = [this](const QDateTime& from, const QDateTime& to) { _pickPeriod(from, to); },
                          .onRefresh = [this] { spawn(_load(), u"pnl"_s); },
                          .network = _network,
                          .onNetwork = [this](bool network) { _setNetwork(network); },
                          .branchLabel = _branchLabel(),
                          .extra = {view},
                          .now = financeNow});
}

QWidget* PnlScreen::_numbers(bool wide) {
    // Holds its own copy of the statement, because it runs again on a language change, after this
    // method has returned. The money notes and values are formatted anew each time, as their form
    // depends on the texts.
    const auto tiles = [s = *_statement, wide](const FinanceTexts& t) {
        const PnlKpi& kpi = s.kpi;
        // The statement counts in 64 bits and the text takes an int, so the count is clamped; a
        // missing one is taken as 0.
        const int orders = clampedInt(s.orders.value_or(0));
        const StatTileParams revenue{.name = t.revenue(),
                                     .value = _amountOf(s, u"NET_REVENUE"_s, t),
                                     .hint = t.netRevenueHint(),
                                     .note = t.ordersAfterDiscounts(orders)};
        const StatTileParams food{.name = t.foodCostPct(),
                                  .value = percentOf(kpi.foodCostPct, t),
                                  .hint = t.foodCostHint(),
                                  .note = t.foodToRevenue()};
        const StatTileParams labour{.name = t.laborPct(),
                                    .value = percentOf(kpi.laborCostPct, t),
                                    .hint = t.laborHint(),
                                    .note = t.laborToRevenue()};
        const StatTileParams margin{.name = t.grossMargin(),
                                    .value = percentOf(kpi.grossMarginPct, t),
                                    .hint = t.grossMarginHint(),
                                    .note = _amountOf(s, u"GROSS_PROFIT"_s, t)};
        const StatTileParams profit{.name = t.operatingProfit(),
                                    .value = _amountOf(s, u"OPERATING_PROFIT"_s, t),
                                    .hint = t.operatingProfitHint(),
                                    .note = t.ofRevenue(percentOf(kpi.operatingMarginPct, t))};
        // Five across on a wide page. With two per row on a narrow one the order changes, so that
        // revenue and profit share the first row, margin and food cost the second, and labour
        // stands last.
        return wide ? std::vector<StatTileParams>{revenue, food, labour, margin, profit}
                    : std::vector<StatTileParams>{revenue, profit, margin, food, labour};
    };
    TileGrid* grid = statTiles(this, tiles, wide ? 5 : 2);
    grid->setObjectName(u"pnlNumbers"_s);
    return grid;
}

// Draws the statement's lines: as a card of rows on a narrow page, without branch columns, and as
// a table with a column per branch on a wide one. In both a language change refills the same
// widget from copied lines, which keeps it in place.
QWidget* PnlScreen::_table(bool wide) {
    const QList<PnlLine> lines = _statement->lines;
    const QString selectedCode = _selected ? _selected->code : QString();
    if (!wide) {
        const auto rowsOf = [this, lines](const FinanceTexts& t) {
            std::vector<PnlLineRow> rows;
            for (const PnlLine& line : lines) {
                // Stays empty for a line without operations, and the row then has nothing to open.
                std::function<void()> tap;
                if (line.drillDown)
                    tap = [this, line] { _open(line); };
                rows.push_back({.key = u"pnlLine-"_s + line.code,
                                .title = line.name,
                                .amount = wholeOf(line.amount, t),
                                .subtotal = line.subtotal,
                                .onTap = tap});
            }
            return rows;
        };
        auto* list = new TabroShapedRows<PnlLineRow>(pnlLineShape);
        list->setRows(rowsOf(Strings::of(this).finance()));
        retextOnLanguage(list, [this, list, rowsOf] { list->setRows(rowsOf(Strings::of(this).finance())); });
        list->setDividers(true);
        list->setObjectName(u"pnlLines"_s);
        auto* card = new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)});
        card->setObjectName(u"pnlTable"_s);
        return card;
    }
    // Filled only by a network load; for a single branch the list is empty, and both the extra
    // columns and the closing rows fall away.
    const QList<PnlBranch> branches = _branches ? _branches->branches : QList<PnlBranch>();
    QStringList names;
    for (const PnlBranch& b : branches)
        names << b.name;
    const QStringList titles = _short(names);
    const auto paramsOf = [this, lines, branches, titles, selectedCode,
                           statement = *_statement](const FinanceTexts& t) -> TabroTable::Params {
        // Each row must follow this column order: name, total, one per branch, then the narrow
        // column for the open button. With three branches that makes six cells, so a new column
        // needs a cell in the lines and in the two closing rows alike.
        std::vector<TabroTableColumn> columns{
            {.caption = t.line(), .share = 2.2},
            {.caption = _network ? t.wholeNetwork() : _branchLabel(), .share = 1.2, .numeric = true}};
        for (const QString& title : titles)
            columns.push_back({.caption = title, .share = 1.1, .numeric = true});
        columns.push_back({.caption = QString(), .width = 40});
        std::vector<TabroTableRow> rows;
        for (const PnlLine& line : lines) {
            const QString& code = line.code;
            const bool subtotal = line.subtotal;
            const bool drillable = line.drillDown;
            const int weight = subtotal ? 700 : 400;
            // With nothing selected the selected code is empty too; the first test keeps a line
            // without a code from being marked then.
            TabroTableRow row{.highlighted = subtotal,
                              .selected = !code.isEmpty() && code == selectedCode,
                              .key = u"pnlLine-"_s + code};
            // Lines under a subtotal stand indented.
            row.cells << (subtotal ? QString() : u"\u2003"_s) + line.name << wholeOf(line.amount, t);
            row.styles.push_back({.weight = weight});
            row.styles.push_back({.weight = weight});
            for (const PnlBranch& b : branches) {
                // Branch amounts are looked up by code, as a branch need not have every line. A
                // missing one goes on as an empty value and still takes its cell, which keeps the
                // later branches under their own captions.
                const auto amount = b.lines.constFind(code);
                row.cells << wholeOf(amount == b.lines.cend() ? std::nullopt : std::optional(*amount), t);
                row.styles.push_back({.weight = weight});
            }
            row.cells << QString();
            // Pushed for every line, empty when it has no operations, so that styles and cells
            // stay in step. The button runs the same handler as a tap on the row.
            TabroTableCellStyle drill;
            if (drillable) {
                row.onTap = [this, line] { _open(line); };
                drill.parts = {{.key = u"drill-"_s + code,
                                .kind = TabroPartKind::button,
                                .icon = TabroIcon::named(u"chevron_right"),
                                .tooltip = t.openToOperations(),
                                .tone = TabroStatus::neutral,
                                .onPress = row.onTap}};
            }
            row.styles.push_back(std::move(drill));
            rows.push_back(std::move(row));
        }
        // Orders and food cost close the table only when there are branches to compare; for one
        // branch the tiles already tell both.
        if (!branches.isEmpty()) {
            TabroTableRow orders{.key = u"pnlOrders"_s};
            orders.cells << t.ordersCount() << ordersOf(statement.orders);
            TabroTableRow food{.key = u"pnlFoodCost"_s};
            food.cells << t.foodCostPctShort() << percentOf(statement.kpi.foodCostPct, t);
            for (const PnlBranch& branch : branches) {
                orders.cells << ordersOf(branch.orders);
                food.cells << percentOf(branch.foodCostPct, t);
            }
            orders.cells << QString();
            food.cells << QString();
            rows.push_back(std::move(orders));
            rows.push_back(std::move(food));
        }
        return {.columns = std::move(columns), .rows = std::move(rows), .fitRows = true};
    };
    auto* table = new TabroTable(paramsOf(Strings::of(this).finance()));
    table->setObjectName(u"pnlTable"_s);
    retextOnLanguage(table,
                     [this, table, paramsOf] { table->setParams(paramsOf(Strings::of(this).finance())); });
    return table;
}

QWidget* PnlScreen::_dishTable(bool wide) {
    // No breakdown yet: the view was just switched on and its load has not answered. An answer
    // without rows is a different case and gets words below.
    if (!_breakdown) {
        auto* spinner = new TabroSpinner();
        spinner->setObjectName(u"dishLoading"_s);
        return spinner;
    }
    const QList<PnlDish> dishes = _breakdown->rows;
    if (dishes.isEmpty())
        return wordedLabel(this, &FinanceTexts::noSales, 14, 400, mutedInk, u"noSales"_s);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (wide) {
        // Takes the dishes by value, since it is called again when the language changes. The same
        // holds for the narrow list's function.
        const auto paramsOf = [dishes](const FinanceTexts& t) -> TabroTable::Params {
            std::vector<TabroTableColumn> columns{{.caption = t.dishColumn(), .share = 2.2},
                                                  {.caption = t.ordersCount(), .share = 0.8, .numeric = true},
                                                  {.caption = t.revenue(), .share = 1.2, .numeric = true},
                                                  {.caption = t.costColumn(), .share = 1.2, .numeric = true},
                                                  {.caption = t.grossMargin(), .share = 1.0, .numeric = true},
                                                  {.caption = QString(), .share = 1.2}};
            std::vector<TabroTableRow> rows;
            for (const PnlDish& dish : dishes) {
                const bool mark = costsTooMuch(dish.grossMarginPct);
                TabroTableRow row{.key = u"dish-"_s + dish.key};
                row.cells << dish.label << ordersOf(dish.orders) << wholeOf(dish.netRevenue, t)
                          << wholeOf(dish.cogs, t) << percentOf(dish.grossMarginPct, t)
                          << (mark ? t.above() : QString());
                // Five styles for the five figures' cells; the sixth cell gets one only when the
                // dish is marked, so an unmarked row shows no badge.
                row.styles = {{.weight = 600}, {}, {}, {}, {}};
                if (mark)
                    row.styles.push_back({.badge = TabroStatus::problem});
                rows.push_back(std::move(row));
            }
            return {.columns = std::move(columns), .rows = std::move(rows), .fitRows = true};
        };
        auto* table = new TabroTable(paramsOf(Strings::of(this).finance()));
        table->setObjectName(u"dishTable"_s);
        retextOnLanguage(
            table, [this, table, paramsOf] { table->setParams(paramsOf(Strings::of(this).finance())); });
        column->addWidget(table);
    } else {
        const auto rowsOf = [dishes](const FinanceTexts& t) {
            std::vector<TabroRowValues> rows;
            for (const PnlDish& dish : dishes) {
                const bool mark = costsTooMuch(dish.grossMarginPct);
                rows.push_back({.key = u"dish-"_s + dish.key,
                                .title = dish.label,
                                .subtitle = t.dishLine(wholeOf(dish.cogs, t), percentOf(dish.grossMarginPct, t)),
                                .tone = mark ? std::optional(TabroStatus::problem) : std::nullopt,
                                .value = wholeOf(dish.netRevenue, t)});
            }
            return rows;
        };
        auto* list = new TabroRowList(rowsOf(Strings::of(this).finance()));
        list->setObjectName(u"dishTable"_s);
        retextOnLanguage(list, [this, list, rowsOf] { list->setRows(rowsOf(Strings::of(this).finance())); });
        column->addWidget(new TabroCard({.child = list, .padding = QMargins(0, 4, 0, 4)}));
    }
    column->addWidget(wordedLabel(this, &FinanceTexts::dishCostNote, 13, 400, mutedInk, u"dishCostNote"_s));
    return box;
}

// Makes the callout listing what the statement lacks, or returns null when nothing is missing,
// which the caller checks. Only the caption follows the language by itself; the messages come with
// the statement and change when a new one is drawn.
QWidget* PnlScreen::_missing(bool wide) {
    const QList<PnlMissing>& items = _statement->missing;
    if (items.isEmpty())
        return nullptr;
    const FinanceTexts& t = Strings::of(this).finance();
    std::vector<QWidget*> lines;
    QWidget* flow = nullptr;
    WrapLayout* wrap = nullptr;
    if (wide) {
        // On a wide page the labels flow side by side inside one widget, which the callout takes
        // as its single line; on a narrow page each label is a line of its own.
        flow = new QWidget;
        wrap = new WrapLayout(flow, 6);
        lines.push_back(flow);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const PnlMissing& item = items[i];
        QString text = plainText(item.message);
        // The dot separates neighbours in the flow, so the last item goes without it: three items
        // give "A ·", "B ·" and "C".
        if (wide && i + 1 < items.size())
            text += u" ·"_s;
        QLabel* label = themedLabel(text, 14, 400, inkOf(LabelInk::attention), u"missing-"_s + item.code);
        if (wide) {
            label->setWordWrap(false);
            wrap->addWidget(label);
        } else {
            lines.push_back(label);
        }
    }
    auto* box = new TabroCallout({.tone = TabroStatus::attention, .caption = t.whatIsMissing(), .lines = lines});
    box->setObjectName(u"pnlMissing"_s);
    retextOnLanguage(box, [this, box] { box->setCaption(Strings::of(this).finance().whatIsMissing()); });
    return box;
}

QWidget* PnlScreen::_companyNote() {
    // The note appears only for an amount that is there, is a number and is not zero. Text that
    // cannot be read as money leaves the note out instead of stopping the redraw.
    const std::optional<QString>& amount = _statement->unallocatedCompanyExpenses;
    if (!amount)
        return nullptr;
    try {
        if (moneySign(*amount) == 0)
            return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    return wordedLabel(
        this, [shown = tengeWholeOrAsIs(*amount)](const Strings& s) { return s.finance().companyExpenses(shown); }, 13,
        400, mutedInk, u"pnlCompanyNote"_s);
}

// Builds the selected line's operations. bare is the form for the sheet: no card, margins or close
// button. Needs _selected to be set, as it is read without a check; both callers test it first.
QWidget* PnlScreen::_drillPanel(bool bare) {
    const FinanceTexts& t = Strings::of(this).finance();
    const PnlLine& line = *_selected;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(bare ? 0 : 16, bare ? 0 : 14, bare ? 0 : 16, bare ? 0 : 14);
    column->setSpacing(6);
    auto* headRow = new QHBoxLayout;
    auto* head = new QVBoxLayout;
    head->setSpacing(4);
    head->addWidget(wordedLabel(
        this,
        [from = _from.date(), to = _to.date()](const Strings& s) {
            return s.finance().lineDrillDown(periodText(from, to, &s.finance()).toLower());
        },
        12, 400, mutedInk, u"drillPeriod"_s));
    head->addWidget(themedLabel(line.name, 20, 700, textInk, u"drillName"_s));
    // The total that came with the operations is preferred; until it is there, or if the answer
    // has none, the line's own amount stands in, so the heading is filled while the spinner turns.
    std::optional<QString> total = _drill && _drill->answer ? _drill->answer->total : std::nullopt;
    if (!total)
        total = line.amount;
    head->addWidget(wordedLabel(
        this, [total](const Strings& s) { return wholeOf(total, s.finance()); }, 16, 600, textInk, u"drillTotal"_s));
    headRow->addLayout(head, 1);
    if (!bare) {
        auto* close = boundTexts(this).tip(
            new TabroRoundButton(TabroRoundButton::Glyph::close, t.close(), [this] { _closeDrill(); }), &FinanceTexts::close);
        close->setObjectName(u"closeDrill"_s);
        headRow->addWidget(close, 0, Qt::AlignTop);
    }
    column->addLayout(headRow);
    if (const QString& formula = line.formula; !formula.isEmpty())
        column->addWidget(themedLabel(plainText(formula), 12, 400, mutedInk, u"drillFormula"_s));
    column->addWidget(detailDivider());
    if (!_drill || !_drill->done) {
        auto* spinner = new TabroSpinner(28);
        spinner->setObjectName(u"drillLoading"_s);
        column->addWidget(spinner, 0, Qt::AlignHCenter);
    } else {
        const QList<PnlOperation> items = _drill->answer ? _drill->answer->items : QList<PnlOperation>();
        if (items.isEmpty()) {
            column->addWidget(wordedLabel(this, &FinanceTexts::noPrimaryOperations, 14, 400, mutedInk, u"drillEmpty"_s));
        } else {
            // The server's count may exceed the rows sent when the list is cut; without a count
            // the number of rows received is used.
            const std::optional<qint64>& count = _drill->answer->count;
            // Passing the shared count from _drill keeps the rows the user has unfolded when the
            // panel is rebuilt, for instance after a change of width.
            column->addWidget(new DrillOperations({.items = items,
                                                   .count = count ? clampedInt(*count) : int(items.size()),
                                                   .truncated = _drill->answer->truncated,
                                                   .shown = _drill->shown}));
        }
    }
    column->addStretch(1);
    QScrollArea* scroll = detailScroll(body, u"drillDown"_s);
    if (bare)
        return scroll;
    auto* panel = new TabroCard({.child = scroll, .padding = QMargins(0, 0, 0, 0)});
    panel->setObjectName(u"drillPanel"_s);
    panel->setFixedWidth(kPanelWidth);
    return panel;
}

// Fills the open sheet anew, or empties it when the selection is gone; a closed sheet is left
// alone.
void PnlScreen::_redrawSheet() {
    if (_sheet.isOpen())
        _sheet.fill(_selected ? _drillPanel(true) : nullptr);
}

// Rebuilds everything under the bar from the stored state. It is called for new figures, choices,
// selection and layout, so anything that should outlast it, such as the scroll position, has to be
// carried over by hand.
void PnlScreen::_redraw() {
    const bool wide = _wide();
    _laidWide = wide;
    _root->setContentsMargins(pagePadding(this));
    // The bar is made again only when what it shows changed: new figures leave it, and the
    // focus in it, as they were.
    const QString barKey = _from.toString(Qt::ISODate) + u'|' + _to.toString(Qt::ISODate) + u'|' +
                           QString::number(_network) + QString::number(_dishes) + u'|' + _branchLabel();
    if (!_barHolder || barKey != _barKey) {
        dropLater(_barHolder);
        _barHolder = _bar();
        _root->insertWidget(0, _barHolder);
        _barKey = barKey;
    }
    int scrolled = 0;
    // Read while the old list still exists. The first draw and a loading card have no such list
    // and leave 0.
    if (auto* before = _content ? _content->findChild<QScrollArea*>(u"pnlList"_s) : nullptr)
        scrolled = before->verticalScrollBar()->value();
    // Both belong to the content about to be dropped. Clearing them first keeps _redrawPanel from
    // adding to the old row or dropping the old panel a second time.
    _panelRow = nullptr;
    _panel = nullptr;
    dropLater(_content);
    if (!_statement) {
        _content = new PageLoading(this);
        _content->setObjectName(u"pnlLoading"_s);
        _root->addWidget(_content, 1);
        return;
    }
    _content = new QWidget;
    auto* outer = new QVBoxLayout(_content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(12);
    auto* list = new QWidget;
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(12);
    // On a wide page the callout and tiles stay fixed above the scrolled list; on a narrow one
    // they scroll along with it, leaving the list more height.
    QVBoxLayout* top = wide ? outer : listColumn;
    if (QWidget* missing = _missing(wide))
        top->addWidget(missing);
    top->addWidget(_numbers(wide));
    listColumn->addWidget(_dishes ? _dishTable(wide) : _table(wide));
    if (QWidget* note = _companyNote())
        listColumn->addWidget(note);
    listColumn->addStretch(1);
    QScrollArea* scroll = detailScroll(list, u"pnlList"_s);
    if (wide) {
        _panelRow = new QHBoxLayout;
        _panelRow->setSpacing(14);
        _panelRow->addWidget(scroll, 1);
        outer->addLayout(_panelRow, 1);
        // Called once the row exists and holds the list, so the panel lands to its right.
        _redrawPanel();
    } else {
        outer->addWidget(scroll, 1);
    }
    _root->addWidget(_content, 1);
    // The list keeps its place: a line far down stays in view when its panel opens.
    if (scrolled > 0)
        QTimer::singleShot(0, scroll, [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}

// Replaces the side panel alone, so an answer for the selected line does not rebuild the list
// beside it.
void PnlScreen::_redrawPanel() {
    if (_panel)
        dropLater(_panel);
    // The old panel is already gone here, so each of these cases also serves to hide it. The dish
    // view shows no panel but keeps _selected and _drill, from which it returns later.
    if (!_panelRow || !_wide() || !_selected || !_drill || _dishes)
        return;
    _panel = _drillPanel(false);
    _panelRow->addWidget(_panel);
}

#include "moc_pnl_screen.cpp"
