#include "ui/finance/inbox_screen.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/finance.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/finance_api.h"
#include "state/money.h"
#include "ui/common/form_helpers.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/detail_sheet.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/finance_screen.h"
#include "ui/finance/period_bar.h"
#include "ui/finance/stat_tile.h"
#include "widgets/components.h"
#include "widgets/kit_control.h"

#include <QHBoxLayout>
#include <QJsonArray>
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
constexpr int kTileWidth = 226;

// A whole number of the server, 0 when absent or of another kind.
qint64 wholeNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return 0;
    return std::clamp<qint64>(value.toInteger(), -1'000'000'000, 1'000'000'000);
}

// Runs one read and gives its result, or none when it fails in any way (a branch read without a
// branch included).
template <typename Make>
auto _quiet(Make make) -> QCoro::Task<std::optional<typename std::invoke_result_t<Make&>::value_type>> {
    try {
        auto call = make();
        co_return co_await std::move(call);
    } catch (...) {
    }
    co_return std::nullopt;
}

// The six reads, all started before the first is awaited.
QCoro::Task<InboxAnswers> loadInbox(BusinessController* c, bool network, QDate today, QDate weekEnd,
                                    QString month) {
    auto dashboardCall = _quiet([c, network] { return FinanceApi(*c).moneyDashboard(network); });
    auto obligationsCall = _quiet([c, network, today, weekEnd] {
        return FinanceApi(*c).obligations({.from = today, .to = weekEnd, .network = network});
    });
    auto forecastCall = _quiet([c, network] { return FinanceApi(*c).cashForecast(std::nullopt, network); });
    auto checksCall = _quiet([c, month] { return FinanceApi(*c).periodChecks(month); });
    auto payrollCall = _quiet([c] { return FinanceApi(*c).payrollPeriods(); });
    auto alertsCall = _quiet([c] { return FinanceApi(*c).openAlerts(); });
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
    auto* row = new QWidget;
    row->setObjectName(key);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 0, 0, 0);
    line->setSpacing(4);
    auto* mark = new QLabel;
    mark->setPixmap(icon.toIcon(iconColor).pixmap(20, 20));
    mark->setFixedSize(20, 20);
    line->addWidget(mark, 0, Qt::AlignVCenter);
    line->addWidget(
        new TabroListRow({.title = title, .subtitle = subtitle, .onTap = std::move(onTap), .last = true}), 1);
    return row;
}

// The tiles of a section; on a re-text only their words change and no row of them is made.
QWidget* tileFlow(DrawnParts& parts, const std::vector<std::pair<QString, StatTileParams>>& tiles,
                  const QString& key) {
    QWidget* flow = parts.retexting() ? nullptr : new QWidget;
    WrapLayout* wrap = nullptr;
    if (flow) {
        flow->setObjectName(key);
        wrap = new WrapLayout(flow, 8);
    }
    for (const auto& [name, params] : tiles) {
        auto* tile = parts.part<StatTile>(
            [&] {
                StatTileParams sized = params;
                sized.width = kTileWidth;
                auto* made = new StatTile(sized);
                made->setObjectName(name);
                made->setFixedWidth(kTileWidth);
                return made;
            },
            [&](StatTile* kept) { kept->setTexts(params); });
        if (wrap)
            wrap->addWidget(tile);
    }
    return flow;
}

QWidget* titlePart(DrawnParts& parts, const QString& text) {
    return parts.part<QWidget>([&] { return sectionTitle(text); },
                               [&](QWidget* title) { title->findChild<QLabel*>()->setText(text); });
}

QWidget* rowPart(DrawnParts& parts, const QString& key, const TabroIcon& icon, const QColor& iconColor,
                 const QString& title, const QString& subtitle, std::function<void()> onTap) {
    return parts.part<QWidget>([&] { return iconRow(key, icon, iconColor, title, subtitle, std::move(onTap)); },
                               [&](QWidget* row) { row->findChild<TabroListRow*>()->setTexts(title, subtitle); });
}

QLabel* notePart(DrawnParts& parts, const QString& text, const QColor& color, const QString& key) {
    return parts.part<QLabel>([&] { return tabroPlainLabel(text, 14, 400, color, key); },
                              [&](QLabel* label) { label->setText(text); });
}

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

void addTo(QWidget* box, QWidget* part) {
    if (box && part)
        box->layout()->addWidget(part);
}

} // namespace

InboxScreen::InboxScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"inboxScreen"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(pagePadding(this));
    _redraw();
    QTimer::singleShot(0, this, [this] { spawn(_load(), u"finance home"_s); });
}

QList<QJsonObject> InboxScreen::_unpaid(const QList<QJsonObject>& obligations) {
    QList<QJsonObject> out;
    for (const QJsonObject& o : obligations) {
        const QString status = o.value(u"status"_s).toString();
        if (status != u"PAID"_s && status != u"CANCELLED"_s)
            out << o;
    }
    return out;
}

QList<QJsonObject> InboxScreen::_overdue(const QList<QJsonObject>& obligations) {
    QList<QJsonObject> out;
    for (const QJsonObject& o : _unpaid(obligations))
        if (o.value(u"overdue"_s).toBool())
            out << o;
    return out;
}

QCoro::Task<void> InboxScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _loading = true;
        _redraw();
        const QDateTime now = financeNow();
        auto loadCall = loadInbox(&controller(), _network, now.date(), now.addDays(7).date(), ym(now.date()));
        const InboxAnswers answers = co_await ticket.step(loadCall);
        _answers = answers;
        _loading = false;
        _redraw();
        Q_EMIT loaded();
    });
}

void InboxScreen::_setNetwork(bool network) {
    if (network == _network)
        return;
    _network = network;
    _redraw();
    spawn(_load(), u"finance home"_s);
}

void InboxScreen::_go(const QString& page, const QString& section) {
    if (FinanceScreen::open(this, page))
        return;
    if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
        scope->data().open(section);
}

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

QWidget* InboxScreen::_money() {
    const FinanceTexts& t = Strings::of(this).finance();
    const QJsonObject dash = _answers.dashboard.value_or(QJsonObject());
    const qint64 issues = wholeNumber(dash.value(u"openIssues"_s));
    const QJsonArray transit = dash.value(u"inTransit"_s).toArray();
    qint64 oldest = 0;
    for (const QJsonValue& entry : transit)
        oldest = std::max(oldest, wholeNumber(entry.toObject().value(u"ageDays"_s)));
    const QString inTransit =
        transit.isEmpty() ? t.none() : t.inTransitValue(int(transit.size()), int(oldest));
    const QColor error = theme().problem.foreground;
    QWidget* box = column(_parts, u"inboxMoney"_s);
    addTo(box, titlePart(_parts, t.inboxMoney()));
    addTo(box, tileFlow(_parts, {{u"tileTotal"_s,
                                        {.name = t.totalSystem(),
                                         .value = wholeAmount(dash.value(u"totalSystem"_s), t),
                                         .hint = t.inboxTotalHint(),
                                         .onTap = [this] { _go(u"accounts"_s); }}},
                                       {u"tilePending"_s,
                                        {.name = t.pendingExpenses(),
                                         .value = QString::number(dash.value(u"pending"_s).toArray().size()),
                                         .hint = t.pendingExpensesHint(),
                                         .onTap = [this] { _go(u"transactions"_s); }}},
                                       {u"tileUnclassified"_s,
                                        {.name = t.unclassified(),
                                         .value = QString::number(wholeNumber(dash.value(u"unclassified"_s))),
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
    const QList<QJsonObject> obligations = _answers.obligations.value_or(QList<QJsonObject>());
    // Only what is still to pay counts, as the tile's hint says; a paid or cancelled
    // obligation of the week counts nowhere.
    const QList<QJsonObject> unpaid = _unpaid(obligations);
    const QList<QJsonObject> overdue = _overdue(obligations);
    const QColor error = theme().problem.foreground;
    const QJsonObject gap = _answers.forecast ? _answers.forecast->value(u"gap"_s).toObject() : QJsonObject();
    const bool hasGap = !gap.isEmpty();
    QString gapText = t.none();
    if (hasGap)
        gapText = t.gapShort(dmy(gap.value(u"date"_s).toVariant()), wholeAmount(gap.value(u"deficit"_s), t));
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
    for (const QJsonObject& o : overdue) {
        const QString title =
            o.value(u"title"_s).toString() + u" · "_s + wholeAmount(o.value(u"remainingAmount"_s), t);
        const QString subtitle = t.dueOn(dmy(o.value(u"dueDate"_s).toVariant())) + u" · "_s +
                                 t.obligationKinds().value(o.value(u"kind"_s).toString()).value_or(QString());
        addTo(box, rowPart(_parts, u"overdue-"_s + str(o.value(u"id"_s).toVariant()), TabroIcon::named(u"warning"),
                           error, title, subtitle, [this] { _go(u"payments"_s); }));
    }
    return box;
}

QWidget* InboxScreen::_closing() {
    const FinanceTexts& t = Strings::of(this).finance();
    const std::optional<QJsonObject>& checks = _answers.checks;
    QString month = checks ? checks->value(u"month"_s).toString() : QString();
    if (month.isEmpty())
        month = ym(financeNow().date());
    QWidget* box = column(_parts, u"inboxClosing"_s);
    addTo(box, titlePart(_parts, t.inboxClosing(month)));
    const QJsonArray list = checks ? checks->value(u"checks"_s).toArray() : QJsonArray();
    if (checks && list.isEmpty())
        addTo(box, notePart(_parts, t.nothingBlocksClosing(), theme().neutrals.muted, u"closingNothing"_s));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject check = list[i].toObject();
        addTo(box, rowPart(_parts, u"closingCheck-"_s + QString::number(i), TabroIcon::named(u"rule"),
                           theme().attention.foreground, check.value(u"message"_s).toString(),
                           str(check.value(u"count"_s).toVariant()), [this] { _go(u"closing"_s); }));
    }
    return box;
}

QWidget* InboxScreen::_payroll() {
    const FinanceTexts& t = Strings::of(this).finance();
    QWidget* box = column(_parts, u"inboxPayroll"_s);
    addTo(box, titlePart(_parts, t.inboxPayroll()));
    if (!_answers.payroll)
        return box;
    QList<QJsonObject> waiting;
    for (const QJsonObject& p : *_answers.payroll) {
        const QString status = p.value(u"status"_s).toString();
        if (status == u"DRAFT"_s || status == u"CALCULATED"_s)
            waiting << p;
    }
    if (waiting.isEmpty())
        addTo(box, notePart(_parts, t.noPayrollWaiting(), theme().neutrals.muted, u"payrollNothing"_s));
    for (const QJsonObject& p : waiting) {
        const QString title = p.value(u"name"_s).toString() + u" · "_s +
                              t.payrollStatuses().value(p.value(u"status"_s).toString()).value_or(QString());
        const QString subtitle =
            t.datesFromTo(dmy(p.value(u"startDate"_s).toVariant()), dmy(p.value(u"endDate"_s).toVariant()));
        // There is no finance page for payroll: the shell's own section.
        addTo(box, rowPart(_parts, u"payroll-"_s + str(p.value(u"id"_s).toVariant()), TabroIcon::named(u"payments"),
                           theme().neutrals.icon, title, subtitle, [this] {
                               if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
                                   scope->data().open(u"payroll"_s);
                           }));
    }
    return box;
}

QWidget* InboxScreen::_signals() {
    const FinanceTexts& t = Strings::of(this).finance();
    QWidget* box = column(_parts, u"inboxSignals"_s);
    addTo(box, titlePart(_parts, t.signals()));
    if (!_answers.alerts)
        return box;
    if (_answers.alerts->isEmpty())
        addTo(box, notePart(_parts, t.noSignals(), theme().neutrals.muted, u"signalsNothing"_s));
    for (const QJsonObject& a : *_answers.alerts) {
        const bool critical = a.value(u"severity"_s).toString() == u"CRITICAL"_s;
        const QString subtitle = t.alertKinds().value(a.value(u"kind"_s).toString()).value_or(QString()) +
                                 u" · "_s + dmy(a.value(u"createdAt"_s).toVariant());
        addTo(box, rowPart(_parts, u"alert-"_s + str(a.value(u"id"_s).toVariant()),
                           critical ? TabroIcon::named(u"error") : TabroIcon::named(u"info"),
                           critical ? theme().problem.foreground : theme().neutrals.icon,
                           a.value(u"message"_s).toString(), subtitle, {}));
    }
    return box;
}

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

void InboxScreen::retranslate() {
    // The words only: the tiles, rows and the scroll stay; the scope bar re-texts itself.
    if (!_parts.retext([this] { _drawSections(nullptr); }))
        _redraw();
}

void InboxScreen::_redraw() {
    _root->setContentsMargins(pagePadding(this));
    int scrolled = 0;
    if (auto* before = _content ? _content->findChild<QScrollArea*>(u"inboxList"_s) : nullptr)
        scrolled = before->verticalScrollBar()->value();
    dropLater(_content);
    if (_loading && !_answers.dashboard && !_answers.obligations) {
        _parts.clear();
        _content = _skeleton();
        _root->addWidget(_content, 1);
        return;
    }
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
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedHeight(3);
        outer->addWidget(progress);
    }
    auto* body = new QWidget;
    auto* sections = new QVBoxLayout(body);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(4);
    _parts.draw([this, body] { _drawSections(body); });
    sections->addStretch(1);
    QScrollArea* scroll = detailScroll(body, u"inboxList"_s);
    outer->addWidget(scroll, 1);
    _content = page;
    _root->addWidget(_content, 1);
    if (scrolled > 0)
        QTimer::singleShot(0, scroll,
                           [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}
