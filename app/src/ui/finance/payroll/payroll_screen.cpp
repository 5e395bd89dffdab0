/*
 * Builds the payroll page from the list of periods and the detail of one period, and replaces its
 * whole content after a load, a selection or a change of scope. Data flows one way: _load reads
 * the periods and settles which one to show, _show stores its detail and picks a line, and
 * _fetchLine asks for that line's breakdown. The breakdown lands in the side panel on a wide page
 * and in the sheet on a narrow one. Approving, closing and calculating pass through _act, which
 * reloads after success, so the status on the page is again the server's. Waits can outlast what
 * was on screen when they began, so calls copy ids before waiting and _fetchLine compares them
 * again afterwards.
 */
#include "ui/finance/payroll/payroll_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "native/tabro_clipboard.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/staff/pay_rules_api.h"
#include "ui/common/area_registry.h"
#include "ui/common/ask_reason.h"
#include "ui/common/detail_sheet.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/more_menu.h"
#include "ui/common/page.h"
#include "ui/common/period_bar.h"
#include "ui/common/plain_table.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/tile_grid.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/approvals_screen.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/list_dialog.h"
#include "ui/finance/payroll/payroll_dialogs.h"
#include "ui/finance/payroll/payroll_summary.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Keys under which calls() runs the page's requests and dialogs. A key is also the handle for
// dropping a call, as _fetchLine does with kLine, so two unrelated calls must not share one.
const QString kLoad = u"load"_s;
const QString kShow = u"show"_s;
const QString kLine = u"line"_s;
const QString kAct = u"act"_s;
const QString kReason = u"reason"_s;
const QString kControl = u"control"_s;
const QString kCsv = u"csv"_s;
const QString kNewPeriod = u"newPeriod"_s;
const QString kSources = u"sources"_s;
const QString kAdjust = u"adjust"_s;
const QString kWaive = u"waive"_s;
// The kind a new period falls back to when the settings could not be read or name no kind.
const QString kHalfMonth = u"HALF_MONTH"_s;
// The typographic minus, not the hyphen; _cells puts it before a withheld amount.
const QChar kMinus = QChar(0x2212);

// A code's label; the empty text for a code outside the map.
QString labelOf(const TextMap& labels, const QString& code) {
    return labels.value(code).value_or(QString());
}

// The statuses in which the page still offers calculating, approving and adjusting. Any other text
// gives false, the empty one included, which is what _status returns while no detail is loaded.
bool isOpenStatus(const QString& status) {
    return status == u"DRAFT"_s || status == u"CALCULATED"_s;
}

using Amount = std::optional<QString>;

QString wholeOf(const Amount& value, const FinanceTexts& t) {
    return moneyWhole(value, &t);
}

// A missing quantity gives an empty text, so the table's cell stays blank instead of reading as
// zero hours.
QString quantityText(const Amount& text) {
    return text ? decimalText(*text) : QString();
}

// A period in the row of cards: its title and status line, the shown one with a 2 px border in
// the brand colour.
class PeriodCard : public TabroPressable {
public:
    PeriodCard(const QString& title, const QString& status, bool attention, bool selected,
               std::function<void()> onTap)
        : TabroPressable(nullptr, 10), _selected(selected), _attention(attention) {
        // As wide as its texts, from 150 to 240: a narrow row scrolls sideways instead of
        // squeezing the cards.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(14, 10, 14, 10);
        column->setSpacing(4);
        _title = tabroPlainLabel(title, 14, 600, theme().neutrals.text, u"periodTitle"_s);
        _status = tabroPlainLabel(status, 12, 400, theme().neutrals.muted, u"periodStatus"_s);
        // The card grows up to its widest; a title longer than that wraps instead of being cut.
        _title->setWordWrap(true);
        // The status never wraps, so its full width counts in sizeHint and a long one can push the
        // card towards its widest.
        _status->setWordWrap(false);
        column->addWidget(_title);
        column->addWidget(_status);
        setAccessibleName(title + u", "_s + status);
        setOnTap(std::move(onTap));
        // Must come after both labels exist, since it styles them. It also gives the status its
        // attention ink, which the label was not created with.
        restyle();
    }
    bool selected() const { return _selected; }
    // Serves a change of language. The size hint is computed from the texts, so the layout has to
    // be told to ask for it again.
    void setTexts(const QString& title, const QString& status) {
        _title->setText(title);
        _status->setText(status);
        setAccessibleName(title + u", "_s + status);
        updateGeometry();
    }
    // The wider of the two texts plus the side margins decides the width. With margins of 14 on
    // each side, a text of 100 px gives 128 and is raised to 150, one of 180 gives 208, and one of
    // 300 gives 328 and is cut back to 240, where the title wraps. The height is therefore asked
    // for that final width; a layout that has no height for a width answers -1, and its plain hint
    // is used instead.
    QSize sizeHint() const override {
        const QMargins m = layout()->contentsMargins();
        const int text = std::max(_title->fontMetrics().horizontalAdvance(_title->text()),
                                  _status->fontMetrics().horizontalAdvance(_status->text()));
        const int width = std::clamp(text + m.left() + m.right(), 150, 240);
        const int height = layout()->heightForWidth(width);
        return {width, height > 0 ? height : layout()->sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintSurface(QPainter& p) override {
        const TabroTheme& t = theme();
        p.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path, so the rectangle is drawn in by half the pen's width: 1 px
        // for the selected border, 0.5 px for the plain one. Without that the outer half of the
        // line would be clipped at the widget's edge.
        const double w = _selected ? 2 : 1;
        p.setPen(QPen(_selected ? t.palette.color : t.neutrals.border, w));
        p.setBrush(t.neutrals.surface);
        p.drawRoundedRect(QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2), 10, 10);
    }
    // Reads the theme afresh, so calling it again is enough to take up new colours. The border is
    // drawn in paintSurface, hence the update at the end.
    void restyle() override {
        const TabroTheme& t = theme();
        tabroStyleLabel(_title, 14, 600, t.neutrals.text);
        tabroStyleLabel(_status, 12, 400, _attention ? t.attention.foreground : t.neutrals.muted);
        update();
    }

private:
    bool _selected;
    bool _attention;
    QLabel* _title;
    QLabel* _status;
};

// A line of the narrow list's card: the lines are painted rows, never a widget each.
std::vector<TabroRowValues> phoneRows(const QList<PayrollLine>& lines, const FinanceTexts& t,
                                      const std::function<void(const PayrollLine&)>& select) {
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(lines.size()));
    for (const PayrollLine& line : lines) {
        // A missing shift count becomes 0 here, while the table leaves its cell empty. The tap
        // holds its own copies of the line and of select, because both arrive by reference and the
        // row is tapped long after this function has returned.
        rows.push_back({.key = u"line-"_s + line.id,
                        .title = line.employeeName,
                        .subtitle = t.phoneLine(line.positionName, line.restaurantName, int(line.shifts.value_or(0)),
                                                wholeOf(line.accrued, t), wholeOf(line.withheld, t)),
                        .value = wholeOf(line.payable, t),
                        .onTap = [select, line] { select(line); }});
    }
    return rows;
}


} // namespace

// ---- Texts and facts ----------------------------------------------------------------------------

QStringList PayrollScreen::_cells(const PayrollLine& line, const FinanceTexts& t) {
    // The order must match the columns and the styles in _tableParams, which are paired with these
    // cells by position. Zero deliveries, and the delivery and withheld amounts for which
    // payrollNoAmount holds, give blank cells. A withheld amount gets the minus in front, so 500
    // withheld reads as −500.
    return {line.employeeName,
            line.restaurantName,
            line.shifts ? QString::number(*line.shifts) : QString(),
            quantityText(line.hours),
            wholeOf(line.baseAmount, t),
            line.deliveries != 0 ? QString::number(line.deliveries) : QString(),
            payrollNoAmount(line.deliveryAmount) ? QString() : wholeOf(line.deliveryAmount, t),
            wholeOf(line.bonusAmount, t),
            wholeOf(line.accrued, t),
            payrollNoAmount(line.withheld) ? QString() : kMinus + wholeOf(line.withheld, t),
            wholeOf(line.payable, t)};
}

// ---- The page -----------------------------------------------------------------------------------

PayrollScreen::PayrollScreen(BusinessController& controller, std::optional<QString> periodId,
                             std::optional<QString> lineId, QWidget* parent)
    : AppScreen(controller, parent), _periodId(std::move(periodId)), _lineId(std::move(lineId)),
      _network(_lineId.has_value()) {
    // A page opened for a particular line starts in the whole network's scope, because _network is
    // set from the presence of _lineId; a page opened without one starts in the branch's scope.
    setObjectName(u"payrollScreen"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(pagePadding(this));
    _root->setSpacing(12);

    // Refreshing goes through _load, which prefers the period already on screen, so the key does
    // not throw the user back to another period.
    addRefreshKey(this, [this] { spawn(_load(), u"payroll"_s); });

    _laidWide = _wide();
    // Nothing is loaded yet, so this first drawing shows the loading bar in place of the period
    // cards.
    _redraw();
    // Once the page stands in its window, so that the first load knows the page's width.
    QTimer::singleShot(0, this, [this] { spawn(_load(), u"payroll"_s); });
}

PayrollScreen::~PayrollScreen() = default;

// Measured anew at each call. _laidWide instead remembers the form the present content was built
// in, and widthChanged compares the two.
bool PayrollScreen::_wide() const {
    return wideFrom(this, kWideFrom);
}

// The period whose figures are on screen, taken from the loaded detail and not from the last
// tapped card. While _show is still waiting for another period, actions therefore go on aiming at
// the one the user can see.
std::optional<QString> PayrollScreen::_id() const {
    if (!_detail)
        return std::nullopt;
    return _detail->period.id;
}

// Empty while no detail is loaded; that matches no status, so the checks on status fail by
// themselves.
QString PayrollScreen::_status() const {
    return _detail ? _detail->period.status : QString();
}

bool PayrollScreen::_open() const {
    return isOpenStatus(_status());
}

// Looks the line up by id in the present detail, so that after a reload the panel and the sheet
// are given the new figures and not those of the line as it was tapped.
std::optional<PayrollLine> PayrollScreen::_selectedLine() const {
    if (!_detail || !_selected)
        return std::nullopt;
    return _detail->line(*_selected);
}

// Picks the period in this order: the one on screen, the one the page was opened for, the first
// that is not closed, and the first of the list. With nothing shown or requested and the statuses
// CLOSED, APPROVED, DRAFT in that order, it picks the second. A failed list request leaves the
// earlier periods and detail standing.
QCoro::Task<void> PayrollScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto listCall = guard(this, [c] { return FinanceApi(*c).payrollPeriodList(); });
        const std::optional<QList<PayrollPeriod>> periods = co_await ticket.step(listCall);
        if (!periods)
            co_return;
        _periods = *periods;
        // The cards appear as soon as the list is known, before the slower step of asking for the
        // detail.
        _redraw();
        std::optional<QString> id = _id();
        if (!id)
            id = _periodId;
        for (const PayrollPeriod& period : *_periods) {
            // An id settled earlier ends the search at once, whether it came from the screen, from
            // the request or from the previous turn of the loop.
            if (id)
                break;
            if (period.status != u"CLOSED"_s)
                id = period.id;
        }
        // Reached without an id when every period is closed or the list is empty.
        if (!id && !_periods->isEmpty())
            id = _periods->first().id;
        // With no period at all _show is never reached, so the signal it would send is sent from
        // here.
        if (!id) {
            Q_EMIT loaded();
            co_return;
        }
        // Awaited as part of this call, so whoever awaits _load continues only after the detail
        // request has ended too. _newPeriod depends on that order.
        auto showCall = _show(*id);
        co_await ticket.step(showCall);
    });
}

// Loads one period in the current scope and puts it on screen. On failure the previous detail and
// selection stay as they were. The id is taken by value because it is used after this function has
// returned its task.
QCoro::Task<void> PayrollScreen::_show(QString periodId) {
    return calls().runAwaited(kShow, [this, periodId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The scope is fixed before the wait, so the request does not depend on a switch made
        // later.
        const bool network = _network;
        auto detailCall = guard(this, [c, periodId, network] { return FinanceApi(*c).payrollDetail(periodId, network); });
        const std::optional<PayrollDetail> detail = co_await ticket.step(detailCall);
        if (!detail)
            co_return;
        _detail = *detail;
        std::optional<PayrollLine> requested;
        std::optional<PayrollLine> first;
        // The selection survives a reload if its line is still in the detail; otherwise the
        // requested line is taken, then the first one. Say b was requested among a, b and c: the
        // first load selects b. If the user then picks c, a reload keeps c, and a period holding
        // neither b nor c falls back to its own first line. A detail without lines clears the
        // selection.
        bool kept = false;
        for (const PayrollLine& line : _detail->lines) {
            if (!first)
                first = line;
            if (_lineId && line.id == *_lineId)
                requested = line;
            if (_selected && line.id == *_selected)
                kept = true;
        }
        if (!kept)
            _selected = requested ? std::optional(requested->id)
                        : first   ? std::optional(first->id)
                                  : std::nullopt;
        // The requested line opens by itself once in the page's life; on a wide page the side
        // panel shows it already.
        const bool openRequested = requested && !_lineOpened && !_wide();
        // Set on a wide page too, where nothing is opened, so that a reload after the page has
        // turned narrow does not bring up the sheet unasked.
        if (requested)
            _lineOpened = true;
        // _select fetches the line, redraws and opens the sheet by itself, so the other branch has
        // to do its own fetching and redrawing. There _fetchLine goes first, because _redraw
        // builds the panel from _line.
        if (openRequested) {
            _select(*requested);
        } else {
            _fetchLine();
            _redraw();
            _redrawSheet();
        }
        Q_EMIT loaded();
    });
}

// The order matters: _fetchLine reads _selected, and _redraw builds the side panel from the
// request that _fetchLine has just put into _line. On a wide page the panel is the whole answer;
// on a narrow one the sheet follows.
void PayrollScreen::_select(const PayrollLine& line) {
    _selected = line.id;
    _fetchLine();
    _redraw();
    if (_wide())
        return;
    _openSheet();
}

// Starts the request for the selected line's breakdown and returns at once. The answer arrives
// later and redraws the panel and the sheet.
void PayrollScreen::_fetchLine() {
    const std::optional<QString> periodId = _id();
    if (!_selected || !periodId) {
        // With no line to show, the old request is forgotten and its call dropped, and
        // _redrawPanel then builds no panel.
        _line.reset();
        calls().drop(kLine);
        return;
    }
    const QString lineId = *_selected;
    // Replaces the previous request together with its detail, so the breakdown of one line cannot
    // appear under the name of another while the new answer is awaited.
    _line = PayrollLineRequest{.periodId = *periodId, .lineId = lineId};
    calls().run(kLine, [this, periodId = *periodId, lineId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<PayrollLineDetail> answer;
        try {
            auto lineCall = FinanceApi(controller()).payrollLine(periodId, lineId);
            answer = co_await ticket.step(lineCall);
        } catch (const TabroFlowEnded&) {
            // Has to pass through: the catch-all below would swallow it, and the coroutine would
            // go on to touch the page although its flow had ended.
            throw;
        } catch (...) {
            // Any failure reads as no breakdown, without a message; selecting again asks again.
        }
        // Only for the line and period still shown.
        if (!_line || _line->periodId != periodId || _line->lineId != lineId || _id() != periodId)
            co_return;
        // Set after a failure as well, with an empty detail, which is how a finished request
        // without a breakdown differs from one still waiting.
        _line->done = true;
        _line->detail = answer;
        // Redrawing these two is enough, since the table does not depend on the breakdown. Each of
        // them returns early when its part is not on screen.
        _redrawPanel();
        _redrawSheet();
        Q_EMIT lineFetched();
    });
}

// Opening comes first, because _redrawSheet does nothing while the sheet is closed.
void PayrollScreen::_openSheet() {
    _sheet.open(this);
    _redrawSheet();
}

void PayrollScreen::_setNetwork(bool network) {
    // Choosing the scope already in force neither redraws nor loads.
    if (network == _network)
        return;
    _network = network;
    // The switch and the approval button follow the new scope at once; the figures stay those of
    // the old scope until the load answers.
    _redraw();
    spawn(_load(), u"payroll"_s);
}

// Runs one change on the server under the guard. A failure ends it before the message and the
// reload, so the message appears only after success, and it appears before the reload has
// finished. Without a message the reloaded page is the only sign of success.
void PayrollScreen::_act(std::function<QCoro::Task<void>()> action, std::optional<QString> message) {
    calls().run(kAct, [this, action, message](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto actCall = guard(this, action);
        const bool done = co_await ticket.step(actCall);
        if (!done)
            co_return;
        if (message)
            showInfo(this, *message);
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// Checks the scope once more, so approval from a branch's view stops here even if the call did not
// come through the button's own check.
void PayrollScreen::_approve() {
    const std::optional<QString> id = _id();
    if (!id || !_network)
        return;
    BusinessController* c = &controller();
    // The action holds a copy of the id and the controller, not the page, so it approves the
    // period that was on screen at the press.
    _act([c, id = *id] { return FinanceApi(*c).approvePayroll(id); }, Strings::of(this).finance().periodApproved());
}

void PayrollScreen::_reopen() {
    const std::optional<QString> id = _id();
    if (!id)
        return;
    const FinanceTexts& t = Strings::of(this).finance();
    // The id and both texts are copied before the question is asked, so the period being reopened
    // is the one shown at the press, whatever is on screen when the answer comes. Cancelling the
    // question changes nothing.
    calls().run(kReason, [this, id = *id, title = t.unapprove(), label = t.reason()](
                             TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = askReason(this, {.title = title, .hint = label});
        const std::optional<QString> reason = co_await ticket.step(askCall);
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        // The reopening is a separate call under kAct, so the question's own call ends here
        // without waiting for it.
        _act([c, id, reason = *reason] { return FinanceApi(*c).reopenPayroll(id, reason); }, std::nullopt);
    });
}

// Asks for the check's result first and opens the window only once there is an answer to put in
// it.
void PayrollScreen::_control() {
    const std::optional<QString> id = _id();
    if (!id)
        return;
    calls().run(kControl, [this, id = *id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto controlCall = guard(this, [c, id] { return FinanceApi(*c).payrollControl(id); });
        const std::optional<PayrollControl> answer = co_await ticket.step(controlCall);
        if (!answer)
            co_return;
        auto windowCall = PayrollControlWindow::open(this, *answer);
        co_await ticket.step(windowCall);
    });
}

void PayrollScreen::_csv() {
    const std::optional<QString> id = _id();
    if (!id)
        return;
    calls().run(kCsv, [this, id = *id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The table is exported in the scope chosen on the page, so a branch's view copies the
        // branch's lines.
        const bool network = _network;
        auto csvCall = guard(this, [c, id, network] { return FinanceApi(*c).payrollCsv(id, network); });
        const std::optional<QString> text = co_await ticket.step(csvCall);
        if (!text)
            co_return;
        // As the server wrote it (the client has dropped the byte-order mark); never read here.
        TabroClipboard::write(*text);
        // The text is looked up after the wait, so it is in the language in use at that moment.
        showInfo(this, Strings::of(this).finance().csvCopied());
    });
}

// Rebuilds only when the border between the narrow and the wide form is crossed, say from wide to
// narrow; other changes of width are left to the layouts.
void PayrollScreen::widthChanged(WidthClass) {
    if (_wide() != _laidWide)
        _redraw();
}

// ---- Parts of the page --------------------------------------------------------------------------

QWidget* PayrollScreen::_actions(bool wide) {
    const FinanceTexts& t = Strings::of(this).finance();
    const bool manage = RightsTable::allowsAction(controller(), u"payroll/manage"_s);
    const QString status = _status();
    const bool open = isOpenStatus(status);
    auto* row = new QWidget;
    row->setObjectName(u"payrollActions"_s);
    // Beside the title the row stands as wide as its controls; in the narrow list it wraps.
    QLayout* wrap = wide ? static_cast<QLayout*>(new QHBoxLayout(row)) : new WrapLayout(row, 8);
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->setSpacing(8);
    const auto& branch = controller().currentBranch();
    QWidget* scope = scopeSwitch(branch ? std::optional(branch->name) : std::nullopt, _network,
                                 [this](bool network) { _setNetwork(network); });
    // A branch's own name stays; the generic words follow the language.
    if (auto* segmented = qobject_cast<TabroSegmented*>(scope))
        retextOnLanguage(segmented, [this, segmented, named = branch.has_value()] {
            const FinanceTexts& t = Strings::of(this).finance();
            TabroSegmented::Params params = segmented->params();
            // The first segment stands for the branch and the last for the whole network. Without
            // a current branch the first carries the generic word and has to be translated again.
            if (!named)
                params.segments.front().label = t.branch();
            params.segments.back().label = t.wholeNetwork();
            segmented->setParams(std::move(params));
        });
    wrap->addWidget(scope);
    if (!_detail)
        return row;
    // Captures the facts by value, so a change of language rebuilds the same menu with other
    // words. A manager sees three entries for a DRAFT period, the middle one offering the first
    // calculation; for CALCULATED that entry offers a recalculation, and for APPROVED it is gone.
    // The values stay the same in every language, which lets onSelected compare them.
    const auto items = [manage, open, status](const FinanceTexts& t) {
        std::vector<std::pair<QVariant, QString>> items{{u"payrollControl"_s, t.control()}};
        if (manage && open)
            items.push_back(
                {u"payrollCalculate"_s, status == u"DRAFT"_s ? t.calculatePayroll() : t.recalculate()});
        items.push_back({u"payrollCsv"_s, t.excelTable()});
        return items;
    };
    auto* more =
        new MoreMenu({.label = t.more(), .items = items(t), .onSelected = [this](const QVariant& value) {
                          const QString chosen = value.toString();
                          if (chosen == u"payrollControl"_s)
                              return _control();
                          if (chosen == u"payrollCsv"_s)
                              return _csv();
                          const std::optional<QString> id = _id();
                          if (chosen == u"payrollCalculate"_s && id) {
                              BusinessController* c = &controller();
                              _act([c, id = *id] { return FinanceApi(*c).calculatePayroll(id); },
                                   Strings::of(this).finance().calculated());
                          }
                      }});
    more->setObjectName(u"payrollMore"_s);
    retextOnLanguage(more, [this, more, items] {
        const FinanceTexts& t = Strings::of(this).finance();
        MoreMenuParams params = more->params();
        params.label = t.more();
        params.items = items(t);
        more->setParams(std::move(params));
    });
    wrap->addWidget(more);
    if (manage && open) {
        // A DRAFT period, or a calculated one with, say, 2 problem shifts, gets the button without
        // an action; only a calculated period with 0 problem shifts can be approved.
        const bool can = status == u"CALCULATED"_s && _detail->problemShifts() == 0;
        TabroButtonParams approve{.label = t.approve(), .key = u"approve"_s};
        if (can)
            approve.action = [this] { _approve(); };
        // In a branch's view the approval waits for the whole network's: the press only says so.
        if (!_network)
            approve.missing = t.approveFromNetwork();
        auto* button = new TabroButton(approve);
        retextOnLanguage(button, [this, button] {
            const FinanceTexts& t = Strings::of(this).finance();
            TabroButtonParams params = button->params();
            params.label = t.approve();
            // Translated only where the reason was set, since setting it here on the whole
            // network's view would hold back an approval that is allowed.
            if (params.missing)
                params.missing = t.approveFromNetwork();
            button->setParams(std::move(params));
        });
        wrap->addWidget(button);
    }
    // The two ways out of an approved period: back, after giving a reason, or on to closed.
    if (manage && status == u"APPROVED"_s) {
        auto* reopen = new TabroButton({.label = t.unapprove(),
                                        .action = [this] { _reopen(); },
                                        .kind = TabroButtonKind::secondary,
                                        .key = u"reopen"_s});
        retextOnLanguage(reopen,
                         [this, reopen] { reopen->setLabel(Strings::of(this).finance().unapprove()); });
        wrap->addWidget(reopen);
        auto* close = new TabroButton({.label = t.closePeriod(),
                                       .action =
                                           [this] {
                                               // The id is read at the press and not when the
                                               // button is built.
                                               const std::optional<QString> id = _id();
                                               if (!id)
                                                   return;
                                               BusinessController* c = &controller();
                                               _act([c, id = *id] { return FinanceApi(*c).closePayroll(id); },
                                                    Strings::of(this).finance().periodClosed());
                                           },
                                       .key = u"closePayroll"_s});
        retextOnLanguage(close,
                         [this, close] { close->setLabel(Strings::of(this).finance().closePeriod()); });
        wrap->addWidget(close);
    }
    return row;
}

// A calculated period has its own wording and the attention ink, because it waits for an approval;
// the other statuses take their label from the map. A tap only asks for the period: the border
// moves to this card when the detail arrives and the row is drawn again.
QWidget* PayrollScreen::_periodCard(const PayrollPeriod& period, bool selected) {
    const FinanceTexts& t = Strings::of(this).finance();
    const QString status = period.status;
    const bool calculated = status == u"CALCULATED"_s;
    const QString id = period.id;
    auto* card = new PeriodCard(periodTitle(period, t),
                                calculated ? t.calculatedWaiting() : labelOf(t.payrollStatuses(), status), calculated,
                                selected, [this, id] { spawn(_show(id), u"payroll"_s); });
    card->setObjectName(u"period-"_s + id);
    // The period is captured by value, since the card goes on being translated after the reference
    // has ended.
    retextOnLanguage(card, [this, card, period, status, calculated] {
        const FinanceTexts& t = Strings::of(this).finance();
        card->setTexts(periodTitle(period, t),
                       calculated ? t.calculatedWaiting() : labelOf(t.payrollStatuses(), status));
    });
    return card;
}

QWidget* PayrollScreen::_periodsRow(bool wide) {
    // No list yet is different from an empty list: the first shows the bar, the second a row that
    // holds at most the button for a new period.
    if (!_periods) {
        auto* bar = new QProgressBar;
        bar->setObjectName(u"periodsLoading"_s);
        // An equal minimum and maximum of 0 makes the bar a busy indicator without a percentage.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(4);
        return bar;
    }
    const std::optional<QString> shown = _id();
    auto* row = new QWidget;
    row->setObjectName(u"payrollPeriods"_s);
    QLayout* layout = wide ? static_cast<QLayout*>(new WrapLayout(row, 10)) : new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (const PayrollPeriod& period : *_periods)
        layout->addWidget(_periodCard(period, shown && period.id == *shown));
    if (RightsTable::allowsAction(controller(), u"payroll/manage"_s)) {
        auto* add = new TabroButton({.label = Strings::of(this).finance().newPeriod(),
                                     .action = [this] { spawn(_newPeriod(), u"payroll"_s); },
                                     .glyph = TabroIcon::named(u"add"),
                                     .kind = TabroButtonKind::secondary,
                                     .key = u"newPayrollPeriod"_s});
        retextOnLanguage(add, [this, add] { add->setLabel(Strings::of(this).finance().newPeriod()); });
        layout->addWidget(add);
    }
    if (wide)
        return row;
    // The cast holds because the wide form, which uses a WrapLayout, has already returned. The
    // stretch keeps the cards together at the left.
    static_cast<QHBoxLayout*>(layout)->addStretch(1);
    QScrollArea* scroll = detailScroll(row, u"payrollPeriodsScroll"_s);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The vertical bar is off, so the area has to be taller than its row or the cards would be
    // cut: a row of 60 px gives an area of 74.
    scroll->setFixedHeight(row->sizeHint().height() + 14);
    return scroll;
}

// Returns null when there are no problem shifts or the period is no longer open, and callers must
// check for that before adding it to a layout.
QWidget* PayrollScreen::_blocked(bool wide) {
    const int count = _detail ? _detail->problemShifts() : 0;
    if (count <= 0 || !_open())
        return nullptr;
    const FinanceTexts& t = Strings::of(this).finance();
    auto* open = new TabroButton({.label = t.openTimesheet(),
                                  .action =
                                      [this] {
                                          // Looked up at the press. Without a surrounding scope,
                                          // or with one that cannot open areas, the press does
                                          // nothing.
                                          const PageScope* scope = PageScope::maybeOf(this);
                                          if (scope && scope->data().open)
                                              scope->data().open(u"staff"_s);
                                      },
                                  .kind = TabroButtonKind::row,
                                  .key = u"openTimesheet"_s});
    auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                    .title = t.cannotApprove(t.shiftsWithProblem(count)),
                                    .text = t.fixShifts(),
                                    .icon = TabroIcon::named(u"warning"),
                                    .trailing = wide ? open : nullptr,
                                    .key = u"payrollBlocked"_s});
    // One handler translates both widgets. It can hold the button as well, because the button
    // lives beside the notice: inside it on a wide page, under it in the same box on a narrow one.
    retextOnLanguage(notice, [this, notice, open, count] {
        const FinanceTexts& t = Strings::of(this).finance();
        notice->setTexts(t.cannotApprove(t.shiftsWithProblem(count)), t.fixShifts());
        open->setLabel(t.openTimesheet());
    });
    if (wide)
        return notice;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(notice);
    column->addWidget(open, 0, Qt::AlignLeft);
    return box;
}

// The widgets are made without a parent, so the caller has to put each of them into a layout.
QList<QWidget*> PayrollScreen::_warnings() {
    QList<QWidget*> out;
    if (!_detail)
        return out;
    int i = 0;
    for (const PayrollWarning& warning : _detail->warnings) {
        // Problem shifts have their own notice in _blocked. Skipped warnings do not use up a
        // number: of three warnings with the second skipped, the keys end in 0 and 1.
        if (warning.code == u"PROBLEM_SHIFTS"_s)
            continue;
        out << new TabroNotice({.tone = TabroStatus::attention,
                                .title = plainText(warning.message),
                                .icon = TabroIcon::named(u"info"),
                                .key = u"payrollWarning-"_s + QString::number(i++)});
    }
    return out;
}

QString PayrollScreen::_noLines() const {
    const FinanceTexts& t = Strings::of(this).finance();
    const QString status = _status();
    // A draft has no lines because nothing was calculated; a period in another status was
    // calculated but has none in the chosen scope.
    return !_detail || status == u"DRAFT"_s ? t.notCalculated() : t.noLinesInBranch();
}

QLabel* PayrollScreen::_noLinesLabel() {
    QLabel* label = themedLabel(_noLines(), 14, 400, mutedInk, u"payrollNoLines"_s);
    // Asks _noLines again instead of keeping the first text, so both the language and the status
    // are current.
    retextOnLanguage(label, [this, label] { label->setText(_noLines()); });
    return label;
}

// A change of language replaces all the parameters, because the captions and the amounts inside
// the cells depend on the texts.
QWidget* PayrollScreen::_table() {
    auto* table = new TabroTable(_tableParams());
    table->setObjectName(u"payrollTable"_s);
    retextOnLanguage(table, [this, table] { table->setParams(_tableParams()); });
    return table;
}

// Needs a loaded detail, which it reads without checking; _redraw builds the table only when there
// is one with lines in it.
TabroTable::Params PayrollScreen::_tableParams() {
    const FinanceTexts& t = Strings::of(this).finance();
    // Rows are made long after this function returns, so they keep their own list. A new detail
    // arriving in the meantime cannot shift the indexes or shorten the list under a table that is
    // still on screen.
    const QList<PayrollLine> lines = _detail->lines;
    std::vector<TabroTableColumn> columns{{.caption = t.employee(), .share = 1.8},
                                          {.caption = t.branch(), .share = 1.3},
                                          {.caption = t.shiftsColumn(), .share = 0.8, .numeric = true},
                                          {.caption = t.hours(), .share = 0.7, .numeric = true},
                                          {.caption = t.base(), .share = 1.1, .numeric = true},
                                          {.caption = t.deliveriesColumn(), .share = 0.8, .numeric = true},
                                          {.caption = t.forDeliveries(), .share = 1.1, .numeric = true},
                                          {.caption = t.bonuses(), .share = 1.0, .numeric = true},
                                          {.caption = t.accrued(), .share = 1.2, .numeric = true},
                                          {.caption = t.withheld(), .share = 1.0, .numeric = true},
                                          {.caption = t.payable(), .share = 1.2, .numeric = true}};
    // The highlight is fixed for the life of these parameters; _select moves it by redrawing the
    // page.
    const QString selected = _selected.value_or(QString());
    // Rows are made as they are first painted: a period of thousands of lines makes only those
    // in view.
    const FinanceTexts* texts = &t;
    return TabroTable::Params{.columns = std::move(columns),
                              .spacing = 10,
                              .rowCount = int(lines.size()),
                              .makeRow =
                                  [this, lines, selected, texts](int index) {
                                      const PayrollLine& line = lines[index];
                                      const QString& id = line.id;
                                      TabroTableRow row{.cells = _cells(line, *texts),
                                                        .onTap = [this, line] { _select(line); },
                                                        .selected = !selected.isEmpty() && id == selected,
                                                        .key = u"line-"_s + id};
                                      // Styles are matched to the cells by position: the first
                                      // sets the employee's name over the position, which needs
                                      // the two-line rows asked for below, and the last makes the
                                      // payable amount bold.
                                      row.styles = {{.weight = 600,
                                                     .detail = line.positionName},
                                                    {}, {}, {}, {}, {}, {}, {}, {}, {}, {.weight = 700}};
                                      return row;
                                  },
                              .twoLines = true};
}

QWidget* PayrollScreen::_lineList() {
    const FinanceTexts& t = Strings::of(this).finance();
    const QList<PayrollLine> lines = _detail->lines;
    QWidget* child = nullptr;
    if (lines.isEmpty()) {
        child = _noLinesLabel();
    } else {
        // Holds the list of lines by value, so a translation rebuilds the same rows from the same
        // lines.
        const auto rows = [this, lines](const FinanceTexts& t) {
            return phoneRows(lines, t, [this](const PayrollLine& line) { _select(line); });
        };
        auto* list = new TabroRowList(rows(t));
        list->setObjectName(u"payrollLines"_s);
        retextOnLanguage(list, [this, list, rows] { list->setRows(rows(Strings::of(this).finance())); });
        child = list;
    }
    // A lone text gets padding on all sides, while rows reach the card's left and right edges.
    return new TabroCard({.child = child, .padding = lines.isEmpty() ? QMargins(16, 16, 16, 16) : QMargins(0, 4, 0, 4)});
}

// Builds the same breakdown for both places: bare for the sheet, not bare for the side panel. The
// sources can be opened in any status, but an adjustment needs both the right to adjust and an
// open period; otherwise no adjust action is handed over.
QWidget* PayrollScreen::_breakdown(const PayrollLine& line, bool bare) {
    PayrollBreakdown::Actions actions{
        .sources = [this](const PayrollLine& of, const PayrollComponent& component) {
            _sources(of, component);
        }};
    if (RightsTable::allowsAction(controller(), u"payroll/adjust"_s) && _open())
        actions.adjust = [this](const PayrollLine& of) {
            // The dialog stands over the page, not over the sheet.
            if (QWidget* sheet = _sheet.body())
                if (TabroRoute* route = TabroRoute::of(sheet))
                    route->dismiss();
            spawn(_adjust(of), u"payroll"_s);
        };
    return PayrollBreakdown(line, _line, std::move(actions)).make(bare);
}

void PayrollScreen::_redrawSheet() {
    if (!_sheet.isOpen())
        return;
    const std::optional<PayrollLine> line = _selectedLine();
    // A line that has left the detail empties the open sheet instead of leaving old figures in it.
    _sheet.fill(line ? _breakdown(*line, true) : nullptr);
}

void PayrollScreen::_redrawPanel() {
    // The old panel goes before the checks, so it disappears even when there is no line left to
    // replace it.
    if (_panel)
        dropLater(_panel);
    // _redraw sets _panelRow in the wide form only, so on a narrow page this ends here.
    if (!_panelRow || !_wide() || !_line)
        return;
    const std::optional<PayrollLine> line = _selectedLine();
    if (!line)
        return;
    _panel = _breakdown(*line, false);
    _panelRow->addWidget(_panel);
}

// Builds the content anew from the page's state and puts it in the old one's place. No part is
// updated in place, so whatever changes the state has to change it first and call this afterwards.
void PayrollScreen::_redraw() {
    const bool wide = _wide();
    _laidWide = wide;
    _root->setContentsMargins(pagePadding(this));
    // The table and the narrow list keep their place over a redraw.
    int scrolled = 0;
    // The position must be read before the old content is dropped. A wide page finds the table by
    // name, a narrow one the scroll area.
    if (_content) {
        if (auto* table = _content->findChild<TabroTable*>(u"payrollTable"_s))
            scrolled = table->verticalScrollBar()->value();
        else if (auto* list = _content->findChild<QScrollArea*>(u"payrollList"_s))
            scrolled = list->verticalScrollBar()->value();
    }
    // Both point into the content about to be dropped; left as they were, _redrawPanel would work
    // on widgets of the old page.
    _panelRow = nullptr;
    _panel = nullptr;
    // A redraw can begin with a tap inside this very content, as when a table row calls _select,
    // so the old widgets must outlast the handler that is still running.
    dropLater(_content);
    _content = new QWidget;
    auto* outer = new QVBoxLayout(_content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(12);
    QAbstractScrollArea* keep = nullptr;
    if (wide) {
        outer->addWidget(new PageTitle(_actions(true)));
        outer->addWidget(_periodsRow(true));
        if (QWidget* blocked = _blocked(true))
            outer->addWidget(blocked);
        for (QWidget* warning : _warnings())
            outer->addWidget(warning);
        if (_detail)
            outer->addWidget(PayrollSummary::tiles(*_detail));
        // Has to be set before _redrawPanel, which adds the side panel to this row.
        _panelRow = new QHBoxLayout;
        _panelRow->setSpacing(14);
        QWidget* inside = nullptr;
        const QList<PayrollLine> lines = _detail ? _detail->lines : QList<PayrollLine>();
        if (!_detail) {
            auto* choose = themedLabel(Strings::of(this).finance().choosePeriod(), 14, 400, mutedInk,
                                       u"payrollChoose"_s);
            retextOnLanguage(choose,
                             [this, choose] { choose->setText(Strings::of(this).finance().choosePeriod()); });
            inside = choose;
        } else if (lines.isEmpty())
            inside = _noLinesLabel();
        else
            inside = _table();
        if (auto* table = qobject_cast<TabroTable*>(inside))
            keep = table;
        auto* holder = new QWidget;
        auto* holderColumn = new QVBoxLayout(holder);
        holderColumn->setContentsMargins(0, 0, 0, 0);
        // A table takes all the height it can get, while a lone text keeps its own height and the
        // stretch below holds it at the top.
        holderColumn->addWidget(inside, keep ? 1 : 0);
        if (!keep)
            holderColumn->addStretch(1);
        auto* card = new TabroCard({.child = holder, .padding = keep ? QMargins(4, 4, 4, 4) : QMargins(16, 16, 16, 16)});
        card->setObjectName(u"payrollList"_s);
        _panelRow->addWidget(card, 1);
        outer->addLayout(_panelRow, 1);
        // Called after the card is in the row, so that the panel is appended to its right. It
        // draws what _line already holds and sends no request.
        _redrawPanel();
    } else {
        // On a narrow page everything scrolls as one column, so the position kept over a redraw is
        // that of the whole page, not of the lines alone.
        auto* list = new QWidget;
        auto* column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        if (_detail)
            column->addWidget(PayrollSummary::phoneHeader(*_detail));
        if (QWidget* blocked = _blocked(false))
            column->addWidget(blocked);
        column->addWidget(_periodsRow(false));
        for (QWidget* warning : _warnings())
            column->addWidget(warning);
        column->addWidget(_actions(false));
        if (_detail)
            column->addWidget(_lineList());
        column->addStretch(1);
        QScrollArea* scroll = detailScroll(list, u"payrollList"_s);
        keep = scroll;
        outer->addWidget(scroll, 1);
    }
    _root->addWidget(_content, 1);
    // The new scroll bar has no range until its contents are laid out, and a value of 400 set now
    // would be cut to 0. The timer runs after that, and with keep as its context it is cancelled
    // if another redraw deletes the widget first.
    if (keep && scrolled > 0)
        QTimer::singleShot(0, keep, [keep, scrolled] { keep->verticalScrollBar()->setValue(scrolled); });
}

// ---- Dialogs ------------------------------------------------------------------------------------

QCoro::Task<void> PayrollScreen::_newPeriod() {
    return calls().runAwaited(kNewPeriod, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Read once before the wait, so the proposal and the dialog work from the same day even if
        // the request runs past midnight.
        const QDateTime now = financeNow();
        BusinessController* c = &controller();
        // A failure is shown and the dialog opens all the same, with half months.
        auto settingsCall = guard(this, [c] { return PayRulesApi(*c).settings(); });
        const std::optional<PayrollSettings> settings = co_await ticket.step(settingsCall);
        // Failed settings and settings without a kind both end as an empty text, which the next
        // step turns into half months.
        QString kind = settings ? settings->periodKind.value_or(QString()) : QString();
        if (kind.isEmpty())
            kind = kHalfMonth;
        const PayrollNewPeriodDialog dialog(
            *c, PayrollNewPeriodDialog::proposal(now.date(), kind, Strings::of(this).finance()), now.date());
        auto dialogCall = dialog.open(this);
        // The dialog object stays in this coroutine until the window closes, because the created
        // period is read from it afterwards. Closing without creating ends the call with nothing
        // reloaded.
        const bool created = co_await ticket.step(dialogCall);
        const std::optional<PayrollPeriod> period = dialog.created();
        if (!created || !period)
            co_return;
        const QString id = period->id;
        // The reload brings the new period into the row of cards, but _load keeps to the period
        // already on screen, so the new one has to be shown by a request of its own.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
        if (id.isEmpty())
            co_return;
        auto showCall = _show(id);
        co_await ticket.step(showCall);
    });
}

void PayrollScreen::_sources(const PayrollLine& line, const PayrollComponent& component) {
    // Whether the period is open is settled when the window opens. The callback takes its
    // arguments by value and moves them on, since _waive runs on after the callback has returned.
    const PayrollSourcesWindow window(
        controller(), this, _open(),
        [this](PayrollComponent of, PayrollSource source, QPointer<QWidget> shown) {
            spawn(_waive(std::move(of), std::move(source), std::move(shown)), u"payroll"_s);
        });
    // The window object is copied into the call, because this function returns while the window is
    // still open.
    calls().run(kSources, [this, window, line, component](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto windowCall = window.open(this, line, component);
        co_await ticket.step(windowCall);
    });
}

QCoro::Task<void> PayrollScreen::_adjust(PayrollLine line) {
    return calls().runAwaited(kAdjust, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // A catalogue that failed to load is shown once and leaves a free adjustment.
        auto typesCall = guard(this, [c] { return PayRulesApi(*c).catalogueTypes(); });
        const std::optional<QList<AdjustmentType>> types = co_await ticket.step(typesCall);
        // Only active types are offered; a failed catalogue gives an empty list here, and the
        // dialog opens with it.
        QList<AdjustmentType> active;
        for (const AdjustmentType& type : types.value_or(QList<AdjustmentType>()))
            if (type.active == true)
                active << type;
        // Read after the wait, so the adjustment goes to the period on screen when the dialog
        // opens.
        const std::optional<QString> periodId = _id();
        if (!periodId)
            co_return;
        // The reload callback is handed to the dialog and must not assume the page still exists;
        // if the page is gone, it answers with a finished task.
        const QPointer<PayrollScreen> screen(this);
        auto dialogCall = PayrollAdjustDialog(*c, line, *periodId, active).open(this, [screen]() -> QCoro::Task<void> {
            return screen ? screen->_load() : doneTask();
        });
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // The line changes only under the breakdown: the user is told the adjustment went in.
        showInfo(this, Strings::of(this).finance().saved());
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// Asks for a reason, waives the fine, closes the sources window, then recalculates if the user
// may. The parameters are taken by value because they are needed after several waits.
QCoro::Task<void> PayrollScreen::_waive(PayrollComponent component, PayrollSource source,
                                        QPointer<QWidget> window) {
    return calls().runAwaited(
        kWaive, [this, component, source, window](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const FinanceTexts& asked = Strings::of(this).finance();
            auto askCall = askReason(this, {.title = asked.waiveFine(), .hint = asked.whyWaived()});
            const std::optional<QString> reason = co_await ticket.step(askCall);
            if (!reason)
                co_return;
            BusinessController* c = &controller();
            const QString shiftId = source.sourceId;
            // FINE_EARLY becomes EARLY, and any other kind is sent as LATE, so this must be called
            // for components that are fines.
            const QString kind = component.kind == u"FINE_EARLY"_s ? u"EARLY"_s : u"LATE"_s;
            auto waiveCall = guard(this, [c, shiftId, kind, reason = *reason] {
                return PayRulesApi(*c).waiveFine(shiftId, kind, reason);
            });
            const bool waived = co_await ticket.step(waiveCall);
            if (!waived)
                co_return;
            // Closed only after success, so a refused request leaves the sources in view. The user
            // may have closed the window during the question, and then the pointer is null.
            if (window)
                if (TabroRoute* route = TabroRoute::of(window))
                    route->dismiss();
            // Fetched again rather than reused from above, because the language may have changed
            // during the waits.
            const FinanceTexts& texts = Strings::of(this).finance();
            const std::optional<QString> periodId = _id();
            // The line changes only when the period is calculated again.
            if (!RightsTable::allowsAction(*c, u"payroll/manage"_s) || !periodId) {
                showInfo(this, texts.fineWaived());
                co_return;
            }
            // Not awaited: the recalculation runs as its own call and reports the waiver and the
            // new figures together. If it fails, that message does not appear although the fine
            // has already been waived.
            _act([c, id = *periodId] { return FinanceApi(*c).calculatePayroll(id); },
                 texts.fineWaivedRecalculated());
        });
}

namespace {
// The variable exists so that the registration runs during the program's static initialisation;
// its value is not read here. The page itself is made later, when the registry calls the function,
// and without a requested period or line.
[[maybe_unused]] const bool payrollSection = AreaRegistry::addSection(
    u"payroll"_s, [](BusinessController& c) -> QWidget* { return new PayrollScreen(c); });
} // namespace

#include "moc_payroll_screen.cpp"
