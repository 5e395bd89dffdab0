/*
 * Loads the guest indicators in one request and draws them as tile grids, average check lines and
 * a retention table. An answer goes from _load() into _answer, and _redraw() rebuilds the content
 * from it; until the first answer the content stays hidden. Tiles, lines and the table are bound
 * to the language and word themselves again from figures already held, so a new language needs no
 * request. _refresh() asks the server to compute again and then goes through _load() like any
 * other load.
 */
#include "state/guests/crm_api.h"
#include "ui/crm/crm_dashboard_tab.h"

#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "format/display_forms.h"
#include "ui/common/bound_texts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/sideways_scroll.h"
#include "ui/common/tab_frame.h"
#include "ui/common/theme_inks.h"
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

// The two names keep the calls apart in calls(): apply() asks for kRefresh alone, so a plain load
// leaves the recount button active.
const QString kLoad = u"load"_s;
const QString kRefresh = u"refresh"_s;

// Codes the segment tiles name one by one; a code outside the list is labelled otherSegment() in
// _drawTiles().
const QStringList kLifecycles{u"NO_ORDERS"_s, u"NEW"_s,  u"ACTIVE"_s,     u"SLEEPING"_s,
                              u"LOST"_s,      u"VIP"_s,  u"CHURN_RISK"_s, u"PROMO_DEPENDENT"_s};

// The cohort column itself has no fixed width but takes the remaining share; this number only
// enters the least width given to SidewaysScroll.
constexpr int kCohortWidth = 120;
constexpr int kCustomersWidth = 100;
constexpr int kMonthWidth = 72;
// Used both where the constructor adds the month columns and where _drawRetention() fills them, as
// columns 2 to 7 after the cohort and the customers.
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

// A tile in the words of the texts given: bound, so a new language re-words the card in place.
using TileOf = std::function<Tile(const CrmTexts&)>;

// Builds the card from the current words, then binds it so that a language change calls `of` again
// and replaces the texts in place. The key is used only here, at construction, so it must not
// depend on the language. The binding holds its own copy of `of`, because the vector it came from
// is gone once _drawTiles() returns.
QWidget* tileCard(BoundTexts& texts, const TileOf& of, const CrmTexts& now) {
    const Tile tile = of(now);
    auto* hint = new HintIcon(tile.key, tile.label, tile.hint);
    auto* card = new TabroMetricCard({.label = tile.label,
                                      .value = tile.value,
                                      .note = tile.note,
                                      .valueKey = tile.key + u"Value"_s,
                                      .hint = hint});
    if (!tile.key.isEmpty())
        card->setObjectName(tile.key);
    texts.bind(card, [card, hint, of](const Strings& s) {
        const Tile words = of(s.crm());
        card->setTexts({.label = words.label, .value = words.value, .note = words.note});
        hint->setHint(words.hint);
        hint->setName(words.label);
    });
    return card;
}

// Both tile grids come from here and share CrmDashboardTab::tilesPerRow, so guests and rates break
// into rows by the same rule.
QWidget* tileGrid(BoundTexts& texts, const std::vector<TileOf>& tiles, const CrmTexts& now) {
    std::vector<QWidget*> cards;
    for (const TileOf& tile : tiles)
        cards.push_back(tileCard(texts, tile, now));
    auto* grid = new TileGrid(std::move(cards), [](double) { return 1000; });
    grid->setPerRow(&CrmDashboardTab::tilesPerRow);
    return grid;
}

// Without a percent the value reads as no data rather than as zero, while the note still shows the
// numerator and the denominator.
Tile rate(const QString& label, const CrmRate& r, const QString& key, const QString& about, const CrmTexts& t) {
    return {.key = key,
            .label = label,
            .value = r.percent ? TabroFormat::percent(*r.percent) : t.noData(),
            .note = t.ofTotal(r.numerator, r.denominator),
            .hint = t.howCounted(about, r.methodology)};
}

} // namespace

// Builds the widgets once and leaves the tile and check layouts empty for _redraw() to fill. The
// request starts last, when every pointer that _redraw() uses has been set.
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
    BoundTexts& texts = boundTexts(this);
    // The period is the answer's: set with each answer, and bound to follow the language.
    _period = texts.text(tabroMakeLabel(_shown, QString()), [this](const Strings& s) { return _periodText(s.crm()); });
    followTheme(_period, 13, 400, mutedInk);
    _period->setObjectName(u"dashboardPeriod"_s);
    head->addWidget(_period, 1);
    // The right is read once, here; without it _recount stays null, which is why apply() tests the
    // pointer.
    if (c.canManageCrm()) {
        _recount = texts.text(new TabroButton({.label = {},
                                               .action = [this] { _refresh(); },
                                               .glyph = TabroIcon::named(u"refresh"),
                                               .kind = TabroButtonKind::text,
                                               .key = u"refreshCrm"_s},
                                              _shown),
                              &CrmTexts::recount);
        head->addWidget(_recount, 0, Qt::AlignVCenter);
    }
    shown->addLayout(head);
    shown->addSpacing(8);
    // An empty layout keeps each group's place in the column, so a redraw can clear and fill one
    // group without disturbing its neighbours.
    _guestTiles = new QVBoxLayout;
    shown->addLayout(_guestTiles);
    shown->addSpacing(16);
    _rateTiles = new QVBoxLayout;
    shown->addLayout(_rateTiles);
    shown->addSpacing(16);
    shown->addWidget(followTheme(texts.text(tabroMakeLabel(_shown, QString(), false), &CrmTexts::avgCheckBySegment),
                                 16, 600, textInk));
    shown->addSpacing(8);
    _checks = new QVBoxLayout;
    _checks->setSpacing(4);
    shown->addLayout(_checks);
    shown->addSpacing(16);
    shown->addWidget(followTheme(texts.text(tabroMakeLabel(_shown, QString()), &CrmTexts::retention), 16, 600, textInk));
    shown->addSpacing(8);
    // The cohort takes the room the figures leave; fixed columns stand right-aligned.
    std::vector<TabroTableColumn> columns{{.caption = {}, .share = 1},
                                          {.caption = {}, .numeric = true, .width = kCustomersWidth}};
    // Captions stay empty at this point; _drawRetention() sets them together with the rows, in the
    // language of that moment.
    for (int n = 0; n < kMonths; ++n)
        columns.push_back({.caption = {}, .numeric = true, .width = kMonthWidth});
    _retention = new TabroTable({.columns = std::move(columns), .rows = {}, .spacing = kSpacing, .fitRows = true});
    _retention->setObjectName(u"retention"_s);
    // The language can change before an answer has come, and _drawRetention() reads _answer
    // without a check of its own.
    texts.bind(_retention, [this](const Strings&) {
        if (_answer)
            _drawRetention();
    });
    // With the widths above this is 120 + 100 + 6 * 72 + 8 * 10 + 32 = 764.
    const int least = kCohortWidth + kCustomersWidth + kMonths * kMonthWidth + (kMonths + 2) * kSpacing + 32;
    auto* sideways = new SidewaysScroll(_retention, least, _shown);
    sideways->setObjectName(u"retentionScroll"_s);
    shown->addWidget(sideways);
    _column->addWidget(_shown);
    _column->addStretch(1);

    // The desktop's pull to refresh.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    // The key works only while the focus is inside this tab, so the shortcut does not compete with
    // one on another screen of the same window.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { spawn(_load(), u"crm dashboard"_s); });
    _redraw();
    apply();
    spawn(_load(), u"crm dashboard"_s);
}

// Each tile counts as 212 with its gap, and 12 is added because the last tile in a row has no gap
// after it. A width of 1000 gives 1012 / 212 = 4 tiles; a width of 300 gives 1, which is raised to
// 2.
int CrmDashboardTab::tilesPerRow(int width) {
    return std::max(2, (width + 12) / 212);
}

// The constructor, the refresh shortcut and _refresh() all load through here. The task is
// returned, not spawned, so that _refresh() can wait for its end.
QCoro::Task<void> CrmDashboardTab::_load() {
    BusinessController* c = &controller();
    return calls().runAwaited(kLoad, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dashboardCall = guard(this, [c] { return CrmApi(*c).crmDashboard(); });
        std::optional<CrmDashboard> answer = co_await ticket.step(dashboardCall);
        // A request that brought no value changes nothing: an earlier answer and its drawing stay,
        // and loaded() is not emitted.
        if (!answer)
            co_return;
        _answer = std::move(*answer);
        endLoading(_pageLoading);
        _redraw();
        // Emitted after the redraw, so a listener finds the widgets already showing the new
        // answer.
        Q_EMIT loaded();
    });
}

// Runs the computation and the reload as one call. If the computation gives no result, the reload
// and the message are both skipped.
void CrmDashboardTab::_refresh() {
    BusinessController* c = &controller();
    calls().run(kRefresh, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto refreshCall = guard(this, [c] { return CrmApi(*c).refreshCrm(); });
        const auto done = co_await ticket.step(refreshCall);
        if (!done)
            co_return;
        // Awaited inside this call, so kRefresh stays busy until the reload is over and the
        // message below comes after it.
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
        // Done: the moment of the new computation, as the server now reports it.
        if (_answer)
            showInfo(this, Strings::of(this).bonus().computedOn(
                               CrmLabels::dmy(_answer->metricsAsOf.value_or(QString()), &Strings::of(this).crm())));
    });
    // Called as soon as the call has been started, so that the button's state is set again from
    // busy(kRefresh).
    apply();
}

// An empty function stands for no action; when kRefresh is no longer busy, the next apply() gives
// the action back.
void CrmDashboardTab::apply() {
    // One request per press: the button rests until the server answered.
    if (_recount)
        _recount->setAction(calls().busy(kRefresh) ? std::function<void()>() : [this] { _refresh(); });
}

// The early return is what lets _drawTiles(), _drawChecks() and _drawRetention() dereference
// _answer freely; call them only with an answer present.
void CrmDashboardTab::_redraw() {
    _shown->setVisible(_answer.has_value());
    if (!_answer)
        return;
    _period->setText(_periodText(Strings::of(this).crm()));
    _drawTiles();
    _drawChecks();
    _drawRetention();
}

// The label's language binding calls this as well as _redraw(), so it must cope with having no
// answer and then gives an empty text. A day missing from the answer is passed on as an empty
// text, which dmy() shows as the placeholder.
QString CrmDashboardTab::_periodText(const CrmTexts& t) const {
    if (!_answer)
        return {};
    const CrmDashboard& d = *_answer;
    const auto day = [&t](const std::optional<QString>& at) { return CrmLabels::dmy(at.value_or(QString()), &t); };
    return t.dashboardPeriod(day(d.from), day(d.to), day(d.metricsAsOf));
}

// Collects functions that make tiles, not finished tiles, because the words are needed again on
// each language change. Each function captures its figures by value, so later calls depend neither
// on _answer nor on the local `d`.
void CrmDashboardTab::_drawTiles() {
    const CrmDashboard& d = *_answer;
    std::vector<TileOf> guests{[customers = d.customers](const CrmTexts& t) {
        return Tile{.key = u"kpiCustomers"_s,
                    .label = t.customersWithOrders(),
                    .value = customers,
                    .note = {},
                    .hint = t.customersWithOrdersHint()};
    }};
    for (const CrmDashboard::Segment& s : d.segments)
        guests.push_back([s](const CrmTexts& t) {
            // A code outside kLifecycles still gets a key of its own: a code GOLD would give
            // kpi-GOLD with the general label, and its hint is still looked up by the code.
            return Tile{.key = u"kpi-"_s + s.code,
                        .label = kLifecycles.contains(s.code) ? t.segment(s.code) : t.otherSegment(),
                        .value = s.customers,
                        .note = {},
                        .hint = t.segmentHint(s.code)};
        });
    std::vector<TileOf> rates{
        [r = d.repeatRate](const CrmTexts& t) { return rate(t.repeatRate(), r, u"kpiRepeat"_s, t.repeatRateAbout(), t); },
        [r = d.reactivationRate](const CrmTexts& t) {
            return rate(t.reactivation(), r, u"kpiReactivation"_s, t.reactivationAbout(), t);
        },
        [r = d.ownChannelShare](const CrmTexts& t) { return rate(t.ownChannels(), r, u"kpiOwn"_s, t.ownChannelsAbout(), t); },
        [days = d.avgIntervalDays](const CrmTexts& t) {
            // Only a missing interval reads as no data; an interval of zero is a value and is
            // shown.
            return Tile{.key = u"kpiInterval"_s,
                        .label = t.avgInterval(),
                        .value = days ? t.daysValue(decimalText(*days)) : t.noData(),
                        .note = {},
                        .hint = t.avgIntervalHint()};
        },
        [v = d.ltv](const CrmTexts& t) {
            // The horizon comes with the answer and goes into both the title and the explanation,
            // so the words match the period the figures cover.
            return Tile{.key = u"kpiValue"_s,
                        .label = t.ltvTitle(v.horizonDays),
                        .value = CrmLabels::moneyWhole(v.revenuePerCustomer, &t),
                        .note = t.ltvNote(CrmLabels::moneyWhole(v.marginPerCustomer, &t), v.customers),
                        .hint = t.howCounted(t.ltvAbout(v.horizonDays), v.methodology)};
        }};
    // The grids of the earlier answer go first, otherwise each load would add another pair below
    // them.
    tabroEmptyLayout(_guestTiles);
    tabroEmptyLayout(_rateTiles);
    BoundTexts& texts = boundTexts(this);
    const CrmTexts& now = Strings::of(this).crm();
    _guestTiles->addWidget(tileGrid(texts, guests, now));
    _rateTiles->addWidget(tileGrid(texts, rates, now));
}

// Makes one line per segment in the order of the answer. The line keeps a copy of its record, so
// it can word itself again without reading _answer.
void CrmDashboardTab::_drawChecks() {
    tabroEmptyLayout(_checks);
    for (const CrmDashboard::AvgCheck& a : std::as_const(_answer->avgCheckBySegment)) {
        QLabel* line = boundTexts(this).text(
            themedLabel(QString(), 14, 400, textInk, u"avgCheck-"_s + a.lifecycle),
            [a](const Strings& s) {
                const CrmTexts& t = s.crm();
                return t.avgCheckRow(t.segment(a.lifecycle), CrmLabels::moneyWhole(a.avgCheck, &t), a.orders);
            });
        _checks->addWidget(line);
    }
}

// Starts from the table's present params, so the widths and spacing from the constructor stay and
// only captions and rows are replaced. It also serves as the table's language update.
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
        // Every row gets all six month cells. A cohort with three values fills months 0 to 2 and
        // leaves 3 to 5 blank, so a month without a value does not look like zero percent; values
        // past the sixth are not shown.
        for (int n = 0; n < kMonths; ++n)
            row.cells << (n < cohort.retention.size() ? TabroFormat::percent(cohort.retention[n]) : QString());
        params.rows.push_back(std::move(row));
    }
    _retention->setParams(std::move(params));
}

#include "moc_crm_dashboard_tab.cpp"
