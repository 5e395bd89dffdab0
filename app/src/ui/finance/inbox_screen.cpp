/*
 * Loads six finance reads side by side and shows them as one page of tiles and rows that lead to
 * the pages where the work is done. _load fills _answers in one go and calls _redraw, which builds
 * the page by running _drawSections over the section methods. The same section methods run again
 * without a parent when only words and colours change, updating the widgets held in _parts instead
 * of making new ones. That is why the helpers accept a null box, and why both passes must ask for
 * the same parts in the same order. A read that fails leaves its own answer empty and does not
 * stop the others.
 */
#include "ui/finance/inbox_screen.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "ui/common/code_words.h"
#include "ui/common/detail_sheet.h"
#include "ui/common/form_helpers.h"
#include "ui/common/page.h"
#include "ui/common/period_bar.h"
#include "ui/common/retext.h"
#include "ui/common/stat_tile.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/amount_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/finance_screen.h"
#include "widgets/components.h"
#include "widgets/kit_control.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
// Used for the real tiles and for the skeleton's blocks, so the page keeps its shape when the
// answers arrive.
constexpr int kTileWidth = 226;

// A day the server wrote, as dd.mm.yyyy; "" for none.
QString dayText(const std::optional<QString>& day) {
    return day ? dmy(QVariant(*day)) : QString();
}

// Runs one read and gives its result, or none when it fails in any way (a branch read without a
// branch included).
template <typename Make>
auto _quiet(Make make) -> QCoro::Task<std::optional<typename std::invoke_result_t<Make&>::value_type>> {
    // make() is called inside the try, so an error thrown while the read is being set up is caught
    // as well as one thrown while it runs. The callable is a by-value parameter and lives in the
    // coroutine frame, which keeps its captures alive across the await.
    try {
        auto call = make();
        co_return co_await std::move(call);
    } catch (...) {
    }
    // Reached only after a failure. The caller sees an empty optional and cannot tell what went
    // wrong.
    co_return std::nullopt;
}

// The six reads, all started before the first is awaited.
QCoro::Task<InboxAnswers> loadInbox(BusinessController* c, bool network, QDate today, QDate weekEnd,
                                    QString month) {
    // A QCoro task starts running when it is called, so these lines launch the reads and the
    // awaits below merely collect them. The wait is about as long as the slowest read instead of
    // the sum of all six. The captures are by value, except that the controller is held by pointer
    // and has to outlive the load.
    auto dashboardCall = _quiet([c, network] { return FinanceApi(*c).moneyDashboard(network); });
    // The range runs from today to the week's end as _load worked it out, so the answer covers the
    // days the payment tiles speak of.
    auto obligationsCall = _quiet([c, network, today, weekEnd] {
        return FinanceApi(*c).obligations({.from = today, .to = weekEnd, .network = network});
    });
    auto forecastCall = _quiet([c, network] { return FinanceApi(*c).cashForecast(std::nullopt, network); });
    auto checksCall = _quiet([c, month] { return FinanceApi(*c).periodChecks(month); });
    // A period without an id still shows.
    auto payrollCall = _quiet([c] { return FinanceApi(*c).payrollPeriods(); });
    auto alertsCall = _quiet([c] { return FinanceApi(*c).openAlerts(); });
    // The order of the awaits does not affect the result: each one fills its own field, and a read
    // that finished early keeps its value until it is collected.
    InboxAnswers out;
    out.dashboard = co_await std::move(dashboardCall);
    out.obligations = co_await std::move(obligationsCall);
    out.forecast = co_await std::move(forecastCall);
    out.checks = co_await std::move(checksCall);
    out.payroll = co_await std::move(payrollCall);
    out.alerts = co_await std::move(alertsCall);
    co_return out;
}

// A row of the page: its icon, then the title over the subtitle; pressable with a tap.
QWidget* iconRow(const QString& key, const TabroIcon& icon, const QColor& iconColor, const QString& title,
                 const QString& subtitle, std::function<void()> onTap) {
    // Made without a parent; addTo later places it in a section's column, and the layout takes it
    // over.
    auto* row = new QWidget;
    row->setObjectName(key);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 0, 0, 0);
    line->setSpacing(4);
    // The icon label is a direct child of the row, which is how rowPart finds it again when it has
    // to be recoloured.
    auto* mark = new QLabel;
    mark->setPixmap(icon.toIcon(iconColor).pixmap(20, 20));
    mark->setFixedSize(20, 20);
    line->addWidget(mark, 0, Qt::AlignVCenter);
    // The stretch of 1 gives the text all the width left beside the fixed icon.
    line->addWidget(
        new TabroListRow({.title = title, .subtitle = subtitle, .onTap = std::move(onTap), .last = true}), 1);
    return row;
}

// The tiles of a section; on a re-text only their words and colours change and no row of them
// is made.
QWidget* tileFlow(DrawnParts& parts, const std::vector<std::pair<QString, StatTileParams>>& tiles,
                  const QString& key) {
    // Null while re-texting, since the tiles already stand in the flow made earlier. The loop
    // below still runs, because it is what reaches the kept tiles.
    QWidget* flow = parts.retexting() ? nullptr : new QWidget;
    WrapLayout* wrap = nullptr;
    if (flow) {
        flow->setObjectName(key);
        wrap = new WrapLayout(flow, 8);
    }
    for (const auto& [name, params] : tiles) {
        // The first function makes a tile, the second brings a kept one up to date. Both capture
        // by reference, which holds because they are used within this call.
        auto* tile = parts.part<StatTile>(
            [&] {
                // A copy, because params is const here; callers leave the width out and get the
                // common one.
                StatTileParams sized = params;
                sized.width = kTileWidth;
                auto* made = new StatTile(sized);
                made->setObjectName(name);
                made->setFixedWidth(kTileWidth);
                return made;
            },
            [&](StatTile* kept) {
                // Words and accent are set separately. The accent has to follow on each pass,
                // since its colour comes from the theme and it may also be none.
                kept->setTexts(params);
                kept->setAccent(params.accent);
            });
        if (wrap)
            wrap->addWidget(tile);
    }
    return flow;
}

// Relies on sectionTitle putting a single label in its box: findChild takes the first one it
// meets.
QWidget* titlePart(DrawnParts& parts, const QString& text) {
    return parts.part<QWidget>([&] { return sectionTitle(text); },
                               [&](QWidget* title) { title->findChild<QLabel*>()->setText(text); });
}

// onTap is used only when the row is made. On a re-text the kept row goes on with the function it
// got then, so a tap must not depend on anything that changes between two full redraws.
QWidget* rowPart(DrawnParts& parts, const QString& key, const TabroIcon& icon, const QColor& iconColor,
                 const QString& title, const QString& subtitle, std::function<void()> onTap) {
    return parts.part<QWidget>([&] { return iconRow(key, icon, iconColor, title, subtitle, std::move(onTap)); },
                               [&](QWidget* row) {
                                   row->findChild<TabroListRow*>()->setTexts(title, subtitle);
                                   // Only direct children are searched, so a label inside the list
                                   // row cannot be mistaken for the icon. The pixmap is drawn
                                   // again because the colour is baked into it.
                                   row->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)
                                       ->setPixmap(icon.toIcon(iconColor).pixmap(20, 20));
                               });
}

// The colour is applied again on a re-text as well, since a theme change alters it while the label
// stays the same.
QLabel* notePart(DrawnParts& parts, const QString& text, const QColor& color, const QString& key) {
    return parts.part<QLabel>([&] { return tabroPlainLabel(text, 14, 400, color, key); },
                              [&](QLabel* label) {
                                  label->setText(text);
                                  tabroStyleLabel(label, 14, 400, color);
                              });
}

// The column has no margins of its own; the page's padding and the spacing between sections are
// set in _redraw.
QWidget* column(const QString& key) {
    auto* box = new QWidget;
    box->setObjectName(key);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    return box;
}

// A section's column; none on a re-text, where nothing is placed.
QWidget* column(const DrawnParts& parts, const QString& key) {
    return parts.retexting() ? nullptr : column(key);
}

// Does nothing when either side is null. That lets a section method run unchanged on both passes:
// on a re-text there is no box, and tileFlow gives no flow.
void addTo(QWidget* box, QWidget* part) {
    if (box && part)
        box->layout()->addWidget(part);
}

} // namespace

// Draws once at construction and puts the load off to the event loop, so the screen is complete
// before any read starts. With this as the timer's context, the load is dropped if the screen is
// destroyed first.
InboxScreen::InboxScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"inboxScreen"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(pagePadding(this));
    _redraw();
    QTimer::singleShot(0, this, [this] { spawn(_load(), u"finance home"_s); });
}

QList<PaymentObligation> InboxScreen::_unpaid(const QList<PaymentObligation>& obligations) {
    QList<PaymentObligation> out;
    for (const PaymentObligation& o : obligations)
        if (o.open())
            out << o;
    return out;
}

// Filters the unpaid list and not the full one, so an obligation marked overdue but no longer open
// is left out. The result is always part of _unpaid, which the subtraction in _payments depends
// on.
QList<PaymentObligation> InboxScreen::_overdue(const QList<PaymentObligation>& obligations) {
    QList<PaymentObligation> out;
    for (const PaymentObligation& o : _unpaid(obligations))
        if (o.overdue)
            out << o;
    return out;
}

// Shows the loading state, gathers the answers and draws them. The earlier answers stay in
// _answers during the wait, so a refresh keeps the old figures on screen. They are then replaced
// as a whole, which means a read that fails this time also clears what it had given before.
QCoro::Task<void> InboxScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _loading = true;
        _redraw();
        // The clock is read once, so day, week's end and month agree even if midnight passes in
        // between. On 2026-03-28 the range is 2026-03-28 to 2026-04-04 and the month is "2026-03".
        const QDateTime now = financeNow();
        auto loadCall = loadInbox(&controller(), _network, now.date(), now.addDays(7).date(), ym(now.date()));
        const InboxAnswers answers = co_await ticket.step(loadCall);
        _answers = answers;
        // Cleared before the redraw, which would otherwise draw the progress bar again. The signal
        // comes last, so a listener finds the finished page.
        _loading = false;
        _redraw();
        Q_EMIT loaded();
    });
}

// Choosing the scope already in force does nothing, which saves a load. Otherwise the page is
// redrawn first with the old answers and the scope bar on the new choice; the figures follow when
// the load ends.
void InboxScreen::_setNetwork(bool network) {
    if (network == _network)
        return;
    _network = network;
    _redraw();
    spawn(_load(), u"finance home"_s);
}

// Tries the finance section around this screen first. If there is none, or it does not list the
// page, the page scope opens the given section instead; without a scope the tap has no effect.
void InboxScreen::_go(const QString& page, const QString& section) {
    if (FinanceScreen::open(this, page))
        return;
    if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
        scope->data().open(section);
}

// Stands in for the first two sections: five blocks for the money tiles and three for the payment
// tiles, each group under a bar in place of its title.
QWidget* InboxScreen::_skeleton() {
    auto* box = column(u"inboxSkeleton"_s);
    auto* layout = static_cast<QVBoxLayout*>(box->layout());
    const auto tiles = [&](int count) {
        auto* flow = new QWidget;
        auto* wrap = new WrapLayout(flow, 8);
        for (int i = 0; i < count; ++i)
            wrap->addWidget(new TabroSkeleton(kTileWidth, 96, 12));
        layout->addWidget(flow);
    };
    layout->addWidget(new TabroSkeleton(180, 22, 6), 0, Qt::AlignLeft);
    tiles(5);
    layout->addWidget(new TabroSkeleton(180, 22, 6), 0, Qt::AlignLeft);
    tiles(3);
    layout->addStretch(1);
    return box;
}

// The five tiles are drawn even when the dashboard read failed, from a default-made
// MoneyDashboard, so the number of parts does not depend on the answer.
QWidget* InboxScreen::_money() {
    const FinanceTexts& t = Strings::of(this).finance();
    const MoneyDashboard dash = _answers.dashboard.value_or(MoneyDashboard());
    const int issues = dash.openIssues;
    // Starts at 0 and keeps the greatest age: three transfers aged 2, 5 and 1 days give a count of
    // 3 and an oldest of 5. With no transfers the tile says none and the age is not used.
    int oldest = 0;
    for (const MoneyInTransit& entry : dash.inTransit)
        oldest = std::max(oldest, entry.ageDays);
    const QString inTransit =
        dash.inTransit.isEmpty() ? t.none() : t.inTransitValue(int(dash.inTransit.size()), oldest);
    // Read from the theme on each pass, so that a re-text after a theme change puts the new colour
    // on the kept tiles.
    const QColor error = theme().problem.foreground;
    QWidget* box = column(_parts, u"inboxMoney"_s);
    addTo(box, titlePart(_parts, t.inboxMoney()));
    addTo(box, tileFlow(_parts,
                        {{u"tileTotal"_s,
                          {.name = t.totalSystem(),
                           .value = wholeAmountOf(dash.totalSystem, t),
                           .hint = t.inboxTotalHint(),
                           .onTap = [this] { _go(u"accounts"_s); }}},
                         {u"tilePending"_s,
                          {.name = t.pendingExpenses(),
                           .value = QString::number(dash.pending),
                           .hint = t.pendingExpensesHint(),
                           .onTap = [this] { _go(u"transactions"_s); }}},
                         {u"tileUnclassified"_s,
                          {.name = t.unclassified(),
                           .value = QString::number(dash.unclassified),
                           .hint = t.unclassifiedHint(),
                           .onTap = [this] { _go(u"transactions"_s); }}},
                         {u"tileIssues"_s,
                          {.name = t.issues(),
                           .value = QString::number(issues),
                           .hint = t.issuesHint(),
                           .onTap = [this] { _go(u"reconciliation"_s); },
                           .accent = issues >= 1 ? std::optional(error) : std::nullopt}},
                         {u"tileInTransit"_s,
                          {.name = t.inboxInTransit(),
                           .value = inTransit,
                           .hint = t.inTransitHint(),
                           .onTap = [this] { _go(u"accounts"_s); }}}},
                        u"moneyTiles"_s));
    return box;
}

QWidget* InboxScreen::_payments() {
    const FinanceTexts& t = Strings::of(this).finance();
    const QList<PaymentObligation> obligations = _answers.obligations.value_or(QList<PaymentObligation>());
    // Only what is still to pay counts, as the tile's hint says; a paid or cancelled
    // obligation of the week counts nowhere.
    const QList<PaymentObligation> unpaid = _unpaid(obligations);
    const QList<PaymentObligation> overdue = _overdue(obligations);
    const QColor error = theme().problem.foreground;
    // A forecast without a gap and a forecast that could not be read both end as no gap: the tile
    // says none and has no accent.
    const std::optional<CashGap> gap = _answers.forecast ? _answers.forecast->gap : std::nullopt;
    const bool hasGap = gap.has_value();
    QString gapText = t.none();
    if (gap)
        gapText = t.gapShort(dayText(gap->date), wholeAmountOf(gap->deficit, t));
    QWidget* box = column(_parts, u"inboxPayments"_s);
    addTo(box, titlePart(_parts, t.inboxPayments()));
    addTo(box, tileFlow(_parts, {{u"tileDueSoon"_s,
                                        {.name = t.dueIn7Days(),
                                         .value = QString::number(unpaid.size() - overdue.size()),
                                         .hint = t.dueIn7DaysHint(),
                                         .onTap = [this] { _go(u"payments"_s); }}},
                                       {u"tileOverdue"_s,
                                        {.name = t.inboxOverdue(),
                                         .value = QString::number(overdue.size()),
                                         .hint = t.overdueHint(),
                                         .onTap = [this] { _go(u"payments"_s); },
                                         .accent = overdue.isEmpty() ? std::nullopt : std::optional(error)}},
                                       {u"tileGap"_s,
                                        {.name = t.cashGap(),
                                         .value = gapText,
                                         .hint = t.inboxGapHint(),
                                         .onTap = [this] { _go(u"payments"_s); },
                                         .accent = hasGap ? std::optional(error) : std::nullopt}}},
                                      u"paymentTiles"_s));
    // Only overdue obligations get rows of their own; those due within the week appear as a number
    // in the tile.
    for (const PaymentObligation& o : overdue) {
        // Uses the amount still to pay, so a partly paid obligation shows what is left of it.
        const QString title = o.title + u" · "_s + wholeAmountOf(o.remainingAmount, t);
        const QString subtitle =
            t.dueOn(dayText(o.dueDate)) + u" · "_s + codeWords::obligationKinds.of(t, o.kind);
        addTo(box, rowPart(_parts, u"overdue-"_s + o.id, TabroIcon::named(u"warning"), error, title, subtitle,
                           [this] { _go(u"payments"_s); }));
    }
    return box;
}

QWidget* InboxScreen::_closing() {
    const FinanceTexts& t = Strings::of(this).finance();
    const std::optional<PeriodChecks>& checks = _answers.checks;
    // The month the server answered for comes first. The clock's month steps in when the read
    // failed or named none, so the title always has a month.
    QString month = checks ? checks->month : QString();
    if (month.isEmpty())
        month = ym(financeNow().date());
    QWidget* box = column(_parts, u"inboxClosing"_s);
    addTo(box, titlePart(_parts, t.inboxClosing(month)));
    const QList<PeriodCheck> list = checks ? checks->checks : QList<PeriodCheck>();
    // An empty list counts as good news only when the read succeeded. After a failed read the
    // section keeps its title alone and does not claim that nothing blocks the closing.
    if (checks && list.isEmpty())
        addTo(box, notePart(_parts, t.nothingBlocksClosing(), theme().neutrals.muted, u"closingNothing"_s));
    // The position serves as the row's key here. The check's message becomes the title and its
    // count the subtitle.
    for (qsizetype i = 0; i < list.size(); ++i) {
        const PeriodCheck& check = list[i];
        addTo(box, rowPart(_parts, u"closingCheck-"_s + QString::number(i), TabroIcon::named(u"rule"),
                           theme().attention.foreground, check.message, check.count,
                           [this] { _go(u"closing"_s); }));
    }
    return box;
}

QWidget* InboxScreen::_payroll() {
    const FinanceTexts& t = Strings::of(this).finance();
    QWidget* box = column(_parts, u"inboxPayroll"_s);
    addTo(box, titlePart(_parts, t.inboxPayroll()));
    // No answer leaves the title alone, so that a failed read is not shown as nothing waiting.
    if (!_answers.payroll)
        return box;
    // Keeps the periods in the states DRAFT and CALCULATED; one in any other state is not listed
    // and does not hold back the note below.
    QList<PayrollPeriod> waiting;
    for (const PayrollPeriod& p : *_answers.payroll)
        if (p.status == u"DRAFT"_s || p.status == u"CALCULATED"_s)
            waiting << p;
    if (waiting.isEmpty())
        addTo(box, notePart(_parts, t.noPayrollWaiting(), theme().neutrals.muted, u"payrollNothing"_s));
    for (const PayrollPeriod& p : waiting) {
        const QString title = p.name + u" · "_s + codeWords::payrollStatuses.of(t, p.status);
        const QString subtitle = t.datesFromTo(dmy(QVariant(p.startDate)), dmy(QVariant(p.endDate)));
        // There is no finance page for payroll: the shell's own section.
        addTo(box, rowPart(_parts, u"payroll-"_s + p.id, TabroIcon::named(u"payments"), theme().neutrals.icon,
                           title, subtitle, [this] {
                               if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
                                   scope->data().open(u"payroll"_s);
                           }));
    }
    return box;
}

// Lists the open alerts in the order received. A critical one differs by icon and colour, not by
// its place in the list.
QWidget* InboxScreen::_signals() {
    const FinanceTexts& t = Strings::of(this).finance();
    QWidget* box = column(_parts, u"inboxSignals"_s);
    addTo(box, titlePart(_parts, t.signals()));
    if (!_answers.alerts)
        return box;
    // The note and the rows exclude each other: an empty list makes the loop below do nothing.
    if (_answers.alerts->isEmpty())
        addTo(box, notePart(_parts, t.noSignals(), theme().neutrals.muted, u"signalsNothing"_s));
    for (const SystemAlert& a : *_answers.alerts) {
        const bool critical = a.critical();
        const QString subtitle =
            codeWords::alertKinds.of(t, a.kind) + u" · "_s + dayText(a.createdAt);
        // The empty function at the end means an alert row leads nowhere.
        addTo(box, rowPart(_parts, u"alert-"_s + a.id,
                           critical ? TabroIcon::named(u"error") : TabroIcon::named(u"info"),
                           critical ? theme().problem.foreground : theme().neutrals.icon, a.message, subtitle,
                           {}));
    }
    return box;
}

// Fixes the order of the sections and asks the rights on each pass. Money and signals are not tied
// to a right here, the other three are. The body is null on a re-text, and addTo then skips the
// placing while the section methods still run for their effect on the parts.
void InboxScreen::_drawSections(QWidget* body) {
    const FinanceApi finance(controller());
    addTo(body, _money());
    if (finance.has(u"dds.view"_s))
        addTo(body, _payments());
    if (finance.has(u"pnl.view"_s))
        addTo(body, _closing());
    if (finance.canSeePayroll())
        addTo(body, _payroll());
    addTo(body, _signals());
}

void InboxScreen::_redrawInPlace() {
    // The words and colours only: the tiles, rows and the scroll stay; the scope bar re-texts and
    // re-colours itself.
    if (!_parts.retext([this] { _drawSections(nullptr); }))
        _redraw();
}

// Replaces the whole content: the skeleton while the first answers are awaited, otherwise the
// scope bar, a progress bar when loading, and the scrolled sections. Layout and widgets are new
// each time, so whatever has to survive, such as the scroll position, is carried over by hand.
void InboxScreen::_redraw() {
    _root->setContentsMargins(pagePadding(this));
    // The position has to be read before the old content is dropped. A skeleton has no such scroll
    // area, so the value stays 0 after it.
    int scrolled = 0;
    if (auto* before = _content ? _content->findChild<QScrollArea*>(u"inboxList"_s) : nullptr)
        scrolled = before->verticalScrollBar()->value();
    dropLater(_content);
    // The skeleton shows only while neither of the first two sections has an answer. A refresh
    // over existing answers goes past this and keeps them visible under the progress bar.
    if (_loading && !_answers.dashboard && !_answers.obligations) {
        // The parts belong to the content just dropped, and a later re-text must not reach for
        // them.
        _parts.clear();
        _content = _skeleton();
        _root->addWidget(_content, 1);
        return;
    }
    // Without a current branch the scope bar gets no branch label.
    const auto& branch = controller().currentBranch();
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(4);
    outer->addWidget(new ScopeBar({.network = _network,
                                   .onNetwork = [this](bool network) { _setNetwork(network); },
                                   .onRefresh = [this] { spawn(_load(), u"finance home"_s); },
                                   .branchLabel = branch ? std::optional(branch->name) : std::nullopt}));
    if (_loading) {
        auto* progress = new QProgressBar;
        progress->setObjectName(u"inboxProgress"_s);
        // A range from 0 to 0 makes Qt show a busy bar with no percentage, fitting for reads whose
        // progress is unknown.
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedHeight(3);
        outer->addWidget(progress);
    }
    auto* body = new QWidget;
    auto* sections = new QVBoxLayout(body);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(4);
    // Runs the sections with a real body, making new parts; _redrawInPlace later runs the same
    // method with none.
    _parts.draw([this, body] { _drawSections(body); });
    // Takes up the spare height, so a short list of sections stays at the top instead of spreading
    // out.
    sections->addStretch(1);
    QScrollArea* scroll = detailScroll(body, u"inboxList"_s);
    outer->addWidget(scroll, 1);
    _content = page;
    _root->addWidget(_content, 1);
    // Put off to the event loop because the new scroll bar has no range before its contents are
    // laid out, and setValue would clamp the position to it. With the scroll area as context, the
    // call is dropped if another redraw has already destroyed it. A shorter page than before
    // simply ends at its last position.
    if (scrolled > 0)
        QTimer::singleShot(0, scroll,
                           [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}

#include "moc_inbox_screen.cpp"
