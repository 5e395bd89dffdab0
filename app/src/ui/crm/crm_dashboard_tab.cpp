#include "state/guests/crm_api.h"
#include "ui/crm/crm_dashboard_tab.h"

#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "format/display_forms.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/sideways_scroll.h"
#include "ui/common/tab_frame.h"
#include "ui/control/control_common.h"
#include "ui/crm/crm_labels.h"
#include "ui/common/tile_grid.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;
const QString kRefresh = u"refresh"_s;

const QStringList kLifecycles{u"NO_ORDERS"_s, u"NEW"_s,  u"ACTIVE"_s,     u"SLEEPING"_s,
                              u"LOST"_s,      u"VIP"_s,  u"CHURN_RISK"_s, u"PROMO_DEPENDENT"_s};

constexpr int kCohortWidth = 120;
constexpr int kCustomersWidth = 100;
constexpr int kMonthWidth = 72;
constexpr int kMonths = 6;
constexpr int kSpacing = 10;

// The label, value, note and hint of one tile.
struct Tile {
    QString key; // empty: none
    QString label;
    QString value;
    QString note;
    QString hint;
};

QWidget* tileCard(const Tile& tile) {
    auto* card = new TabroMetricCard({.label = tile.label,
                                      .value = tile.value,
                                      .note = tile.note,
                                      .valueKey = tile.key + u"Value"_s,
                                      .hint = new HintIcon(tile.label, tile.hint)});
    if (!tile.key.isEmpty())
        card->setObjectName(tile.key);
    return card;
}

QWidget* tileGrid(const std::vector<Tile>& tiles) {
    std::vector<QWidget*> cards;
    for (const Tile& tile : tiles)
        cards.push_back(tileCard(tile));
    auto* grid = new TileGrid(std::move(cards), [](double) { return 1000; });
    grid->setPerRow(&CrmDashboardTab::tilesPerRow);
    return grid;
}

Tile rate(const QString& label, const CrmRate& r, const QString& key, const QString& about, const CrmTexts& t) {
    return {.key = key,
            .label = label,
            .value = r.percent ? TabroFormat::percent(*r.percent) : t.noData(),
            .note = t.ofTotal(r.numerator, r.denominator),
            .hint = t.howCounted(about, r.methodology)};
}

} // namespace

CrmDashboardTab::CrmDashboardTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(u"crmDashboard"_s);
    _column = scrollingColumn(this, u"crmDashboardList"_s, QMargins(16, 8, 16, 16), 0);
    QWidget* body = _column->parentWidget();
    _pageLoading = new PageLoading(this, nullptr, body);
    _pageLoading->setObjectName(u"crmDashboardLoading"_s);
    _column->addWidget(_pageLoading);

    _shown = new QWidget(body);
    _shown->setObjectName(u"crmDashboardShown"_s);
    _shown->hide();
    auto* shown = new QVBoxLayout(_shown);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->setSpacing(0);
    auto* head = new QHBoxLayout;
    _period = tabroMakeLabel(_shown, QString());
    _period->setObjectName(u"dashboardPeriod"_s);
    head->addWidget(_period, 1);
    if (c.canManageCrm()) {
        _recount = new TabroButton({.label = {},
                                    .action = [this] { _refresh(); },
                                    .glyph = TabroIcon::named(u"refresh"),
                                    .kind = TabroButtonKind::text,
                                    .key = u"refreshCrm"_s},
                                   _shown);
        head->addWidget(_recount, 0, Qt::AlignVCenter);
    }
    shown->addLayout(head);
    shown->addSpacing(8);
    _guestTiles = new QVBoxLayout;
    shown->addLayout(_guestTiles);
    shown->addSpacing(16);
    _rateTiles = new QVBoxLayout;
    shown->addLayout(_rateTiles);
    shown->addSpacing(16);
    _checksTitle = tabroMakeLabel(_shown, QString(), false);
    shown->addWidget(_checksTitle);
    shown->addSpacing(8);
    _checks = new QVBoxLayout;
    _checks->setSpacing(4);
    shown->addLayout(_checks);
    shown->addSpacing(16);
    _retentionTitle = tabroMakeLabel(_shown, QString());
    shown->addWidget(_retentionTitle);
    shown->addSpacing(8);
    // The cohort takes the room the figures leave; fixed columns stand right-aligned.
    std::vector<TabroTableColumn> columns{{.caption = {}, .share = 1},
                                          {.caption = {}, .numeric = true, .width = kCustomersWidth}};
    for (int n = 0; n < kMonths; ++n)
        columns.push_back({.caption = {}, .numeric = true, .width = kMonthWidth});
    _retention = new TabroTable({.columns = std::move(columns), .rows = {}, .spacing = kSpacing, .fitRows = true});
    _retention->setObjectName(u"retention"_s);
    const int least = kCohortWidth + kCustomersWidth + kMonths * kMonthWidth + (kMonths + 2) * kSpacing + 32;
    auto* sideways = new SidewaysScroll(_retention, least, _shown);
    sideways->setObjectName(u"retentionScroll"_s);
    shown->addWidget(sideways);
    _column->addWidget(_shown);
    _column->addStretch(1);

    // The desktop's pull to refresh.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { spawn(_load(), u"crm dashboard"_s); });
    retranslate();
    apply();
    spawn(_load(), u"crm dashboard"_s);
}

int CrmDashboardTab::tilesPerRow(int width) {
    return std::max(2, (width + 12) / 212);
}

QCoro::Task<void> CrmDashboardTab::_load() {
    BusinessController* c = &controller();
    return calls().runAwaited(kLoad, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dashboardCall = guard(this, [c] { return CrmApi(*c).crmDashboard(); });
        std::optional<CrmDashboard> answer = co_await ticket.step(dashboardCall);
        if (!answer)
            co_return;
        _answer = std::move(*answer);
        endLoading(_pageLoading);
        _redraw();
        Q_EMIT loaded();
    });
}

void CrmDashboardTab::_refresh() {
    BusinessController* c = &controller();
    calls().run(kRefresh, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto refreshCall = guard(this, [c] { return CrmApi(*c).refreshCrm(); });
        const auto done = co_await ticket.step(refreshCall);
        if (!done)
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
        // Done: the moment of the new computation, as the server now reports it.
        if (_answer)
            showInfo(this, Strings::of(this).bonus().computedOn(
                               CrmLabels::dmy(_answer->metricsAsOf.value_or(QString()), &Strings::of(this).crm())));
    });
    apply();
}

void CrmDashboardTab::apply() {
    // One request per press: the button rests until the server answered.
    if (_recount)
        _recount->setAction(calls().busy(kRefresh) ? std::function<void()>() : [this] { _refresh(); });
}

void CrmDashboardTab::_redraw() {
    const TabroTheme& th = theme();
    const CrmTexts& t = Strings::of(this).crm();
    if (_recount)
        _recount->setLabel(t.recount());
    _checksTitle->setText(t.avgCheckBySegment());
    _retentionTitle->setText(t.retention());
    for (QLabel* title : {_checksTitle, _retentionTitle})
        tabroStyleLabel(title, 16, 600, th.neutrals.text);
    tabroStyleLabel(_period, 13, 400, th.neutrals.muted);
    _shown->setVisible(_answer.has_value());
    if (!_answer)
        return;
    const CrmDashboard& d = *_answer;
    const auto day = [&t](const std::optional<QString>& at) { return CrmLabels::dmy(at.value_or(QString()), &t); };
    _period->setText(t.dashboardPeriod(day(d.from), day(d.to), day(d.metricsAsOf)));
    _drawTiles();
    _drawChecks();
    _drawRetention();
}

void CrmDashboardTab::_drawTiles() {
    const CrmTexts& t = Strings::of(this).crm();
    const CrmDashboard& d = *_answer;
    std::vector<Tile> guests{{.key = u"kpiCustomers"_s,
                              .label = t.customersWithOrders(),
                              .value = d.customers,
                              .note = {},
                              .hint = t.customersWithOrdersHint()}};
    for (const CrmDashboard::Segment& s : d.segments)
        guests.push_back({.key = u"kpi-"_s + s.code,
                          .label = kLifecycles.contains(s.code) ? t.segment(s.code) : t.otherSegment(),
                          .value = s.customers,
                          .note = {},
                          .hint = t.segmentHint(s.code)});
    const CrmDashboard::Value& v = d.ltv;
    std::vector<Tile> rates{
        rate(t.repeatRate(), d.repeatRate, u"kpiRepeat"_s, t.repeatRateAbout(), t),
        rate(t.reactivation(), d.reactivationRate, u"kpiReactivation"_s, t.reactivationAbout(), t),
        rate(t.ownChannels(), d.ownChannelShare, u"kpiOwn"_s, t.ownChannelsAbout(), t),
        {.key = u"kpiInterval"_s,
         .label = t.avgInterval(),
         .value = d.avgIntervalDays ? t.daysValue(decimalText(*d.avgIntervalDays)) : t.noData(),
         .note = {},
         .hint = t.avgIntervalHint()},
        {.key = u"kpiValue"_s,
         .label = t.ltvTitle(v.horizonDays),
         .value = CrmLabels::moneyWhole(v.revenuePerCustomer, &t),
         .note = t.ltvNote(CrmLabels::moneyWhole(v.marginPerCustomer, &t), v.customers),
         .hint = t.howCounted(t.ltvAbout(v.horizonDays), v.methodology)}};
    tabroEmptyLayout(_guestTiles);
    tabroEmptyLayout(_rateTiles);
    _guestTiles->addWidget(tileGrid(guests));
    _rateTiles->addWidget(tileGrid(rates));
}

void CrmDashboardTab::_drawChecks() {
    const TabroTheme& th = theme();
    const CrmTexts& t = Strings::of(this).crm();
    tabroEmptyLayout(_checks);
    for (const CrmDashboard::AvgCheck& a : std::as_const(_answer->avgCheckBySegment)) {
        QLabel* line = tabroPlainLabel(t.avgCheckRow(t.segment(a.lifecycle), CrmLabels::moneyWhole(a.avgCheck, &t), a.orders), 14, 400,
                                       th.neutrals.text, u"avgCheck-"_s + a.lifecycle);
        _checks->addWidget(line);
    }
}

void CrmDashboardTab::_drawRetention() {
    const CrmTexts& t = Strings::of(this).crm();
    TabroTable::Params params = _retention->params();
    params.columns[0].caption = t.cohort();
    params.columns[1].caption = t.customersColumn();
    for (int n = 0; n < kMonths; ++n)
        params.columns[size_t(2 + n)].caption = t.monthIndex(n);
    params.rows.clear();
    for (const CrmDashboard::Cohort& cohort : std::as_const(_answer->cohorts)) {
        TabroTableRow row{.cells = {cohort.month, cohort.customers}, .key = u"cohort-"_s + cohort.month};
        for (int n = 0; n < kMonths; ++n)
            row.cells << (n < cohort.retention.size() ? TabroFormat::percent(cohort.retention[n]) : QString());
        params.rows.push_back(std::move(row));
    }
    _retention->setParams(std::move(params));
}

#include "moc_crm_dashboard_tab.cpp"
