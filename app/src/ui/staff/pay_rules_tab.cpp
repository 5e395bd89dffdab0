/*
 * Reads the pay rules from the server into one set of fields and draws the chosen view from them.
 * Showing the tab for the first time, F5 and each saved change lead to _load, which replaces the
 * fields together and calls _redraw. Until _positions is set by a first successful load, _redraw
 * shows the loading part in place of the scroll area. Switching the view or crossing between wide
 * and narrow only draws again from the fields already held. The section objects build the widgets,
 * and _redraw puts them in a fresh box under the switch.
 */
#include "ui/staff/pay_rules_tab.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/staff/pay_rules_api.h"
#include "state/staff/staff_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/segment_strip.h"
#include "ui/common/theme_inks.h"
#include "ui/staff/pay_form_fields.h"
#include "ui/staff/pay_time_rules.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// All loads share this key, which differs from the keys of changes, so a reload can run inside a
// change's own flow.
const QString kLoad = u"load"_s;

// Gathers the answers of one load away from the tab's fields, so a failure halfway leaves the old
// set whole instead of mixing old and new lists.
struct Loaded {
    QList<Position> positions;
    QList<CompensationRule> rates;
    QList<AdjustmentType> adjustmentTypes;
    QList<DayType> dayTypes;
    QList<ShiftPlan> shiftPlans;
    QList<BonusRule> bonusRules;
    PayrollSettings settings;
    QList<ZoneBranch> zones;
};

// Call after call: a failure stops the rest, and nothing of what came before is kept.
QCoro::Task<Loaded> loadAll(BusinessController& c, bool manage) {
    Loaded out;
    auto positionsCall = StaffApi(c).positions();
    out.positions = co_await std::move(positionsCall);
    auto ratesCall = PayRulesApi(c).rates();
    out.rates = co_await std::move(ratesCall);
    auto typesCall = PayRulesApi(c).catalogueTypes();
    out.adjustmentTypes = co_await std::move(typesCall);
    auto daysCall = PayRulesApi(c).dayTypes();
    out.dayTypes = co_await std::move(daysCall);
    auto plansCall = PayRulesApi(c).shiftPlans();
    out.shiftPlans = co_await std::move(plansCall);
    auto bonusesCall = PayRulesApi(c).bonusRules();
    out.bonusRules = co_await std::move(bonusesCall);
    auto settingsCall = PayRulesApi(c).settings();
    out.settings = co_await std::move(settingsCall);
    // Zones are asked for only with the manage right; without it the list stays empty and replaces
    // the earlier one in the tab.
    if (manage) {
        auto zonesCall = PayRulesApi(c).compensationZones();
        out.zones = co_await std::move(zonesCall);
    }
    co_return out;
}

QString segmentKey(PayRulesTab::View view) {
    switch (view) {
    case PayRulesTab::View::rates:
        return u"payRules-rates"_s;
    case PayRulesTab::View::catalogue:
        return u"payRules-catalogue"_s;
    case PayRulesTab::View::shifts:
        return u"payRules-shifts"_s;
    case PayRulesTab::View::days:
        return u"payRules-days"_s;
    case PayRulesTab::View::bonuses:
        // Leaves the switch for the return below, which also gives the function a result on its
        // last path. With no default label, a compiler can warn about a view added to the enum but
        // not here.
        break;
    }
    return u"payRules-bonuses"_s;
}

std::vector<TabroSegment> segmentsOf(const StaffTexts& t) {
    std::vector<TabroSegment> out;
    const std::pair<PayRulesTab::View, QString> views[] = {{PayRulesTab::View::rates, t.viewRates()},
                                                           {PayRulesTab::View::catalogue, t.viewCatalogue()},
                                                           {PayRulesTab::View::shifts, t.viewShifts()},
                                                           {PayRulesTab::View::days, t.viewDays()},
                                                           {PayRulesTab::View::bonuses, t.viewBonuses()}};
    // The enum's number is the segment's value, and onChanged casts it back to a View, so both
    // sides must use the same enum.
    for (const auto& [view, label] : views)
        out.push_back({.value = int(view), .label = label, .key = segmentKey(view)});
    return out;
}
} // namespace

PayRulesTab::PayRulesTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"payRulesTab"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    BoundTexts& texts = boundTexts(this);
    auto* waiting = tabroMakeLabel(nullptr, QString());
    waiting->setObjectName(u"loadingRules"_s);
    texts.text(waiting, &StaffTexts::loadingRules);
    inkLabel(waiting, 15, 400, LabelInk::muted);
    waiting->setAlignment(Qt::AlignCenter);
    _loading = new PageLoading(this, waiting, this);
    root->addWidget(_loading);

    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"payRules"_s);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget;
    _column = new QVBoxLayout(body);
    _column->setSpacing(16);
    _switch = new TabroSegmented({.segments = segmentsOf(Strings::of(this).staff()),
                                  .selected = int(_view),
                                  .onChanged = [this](const QVariant& v) { setView(View(v.toInt())); }});
    _switch->setObjectName(u"payRulesView"_s);
    // Starts from the switch's present params and replaces only the segments, so a change of
    // language keeps the selected view.
    texts.bind(_switch, [this](const Strings& s) {
        TabroSegmented::Params params = _switch->params();
        params.segments = segmentsOf(s.staff());
        _switch->setParams(std::move(params));
        // The strip scrolls the switch at its one-line width.
        _switch->resize(_switch->sizeHint());
    });
    _column->addWidget(new SegmentStrip(_switch));
    // The stretch stays last and takes the spare height, which keeps a short view at the top.
    _column->addStretch(1);
    _scroll->setWidget(body);
    root->addWidget(_scroll);

    // In place of the pull gesture: F5 loads everything again.
    addRefreshKey(this, [this] { spawn(_load(), u"pay rules"_s); })->setObjectName(u"payRulesRefresh"_s);

    // Has to come after the widgets are built: _redraw uses _loading, _scroll and _column, which
    // the class declares without initial values. With no data yet it shows the loading part.
    _redraw();
}

bool PayRulesTab::_manage() const {
    return RightsTable::allowsAction(controller(), u"payRules/manage"_s);
}

bool PayRulesTab::_wide() const {
    // Both must agree: the page's wide flag, taken as true when there is no scope, and the tab's
    // own width. A scope that is not wide gives false at any width.
    const PageScope* scope = PageScope::maybeOf(this);
    return (!scope || scope->data().wide) && wideWidth();
}

QString PayRulesTab::_today() const {
    // Goes by the same clock as _tomorrow, so the two days stay one apart unless midnight passes
    // between the calls.
    return ymd(payRulesNow()().date());
}

void PayRulesTab::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    // Looked for at each show until a scope is found, then connected once. Since _scope is a
    // QPointer, it becomes null if the scope is deleted, and the next show looks again.
    if (!_scope)
        if (PageScope* scope = PageScope::maybeOf(this)) {
            _scope = scope;
            // A new title (the section's, in a new language) leaves the view as it is; a new
            // wide flag moves the padding and, where the view's form changes, draws it again.
            connect(scope, &PageScope::changed, this, [this] {
                _column->setContentsMargins(pagePadding(this));
                if (_drawnWide && *_drawnWide != _wide())
                    _redraw();
            });
        }
}

void PayRulesTab::firstShow() {
    // Spawned because this is a plain function and cannot await the load.
    spawn(_load(), u"pay rules"_s);
}

void PayRulesTab::widthChanged(WidthClass) {
    // _drawnWide is empty until a view has been drawn, so nothing is redrawn during the first
    // load. Comparing with the drawn form also spares a rebuild when the width class changes but
    // _wide() does not.
    if (_drawnWide && *_drawnWide != _wide())
        _redraw();
}

void PayRulesTab::setView(View view) {
    // Set before _redraw, which chooses the section by it. Before the first load has finished the
    // choice is only remembered, and the load's own redraw then uses it.
    _view = view;
    TabroSegmented::Params params = _switch->params();
    params.selected = int(view);
    _switch->setParams(std::move(params));
    _redraw();
}

QCoro::Task<void> PayRulesTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Taken once before the first wait, so a change of rights during the load cannot alter
        // which calls it makes.
        const bool manage = _manage();
        auto loadCall = guard(this, [c, manage] { return loadAll(*c, manage); });
        const std::optional<Loaded> loaded = co_await ticket.step(loadCall);
        // No result leaves the fields and the drawn view as they were; before a first success the
        // loading part stays.
        if (!loaded)
            co_return;
        _positions = loaded->positions;
        _rates = loaded->rates;
        _adjustmentTypes = loaded->adjustmentTypes;
        _dayTypes = loaded->dayTypes;
        _shiftPlans = loaded->shiftPlans;
        _bonusRules = loaded->bonusRules;
        _settings = loaded->settings;
        _zones = loaded->zones;
        // Comes after all the fields are set, as the sections read them while building, and before
        // the signal, so its receivers find the new view in place.
        _redraw();
        Q_EMIT loadedData();
    });
}

void PayRulesTab::_redraw() {
    const bool shown = _positions.has_value();
    _loading->setVisible(!shown);
    _scroll->setVisible(shown);
    // The time rules outlive a redraw of their view and go with it.
    if (_payTime) {
        // Moved to the tab before the old box is dropped, since a Qt parent deletes its children
        // with itself. In any other view it is deleted here, and the QPointer turns null.
        if (_view == View::shifts && shown)
            _payTime->setParent(this);
        else
            delete _payTime;
    }
    // The old view may hold the sender of what is being handled.
    if (_viewBox)
        dropLater(_viewBox);
    const QMargins padding = pagePadding(this);
    _column->setContentsMargins(padding);
    if (!shown)
        return;
    _viewBox = new QWidget;
    _viewBox->setObjectName(u"payRulesBody"_s);
    auto* column = new QVBoxLayout(_viewBox);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const bool wide = _wide();
    // Records the form used for this drawing; showEvent's handler and widthChanged compare against
    // it. It is set for every view, though only rates and shifts are given the flag.
    _drawnWide = wide;
    if (_view == View::rates)
        for (QWidget* part : _rateSection._ratesView(wide))
            column->addWidget(part);
    else if (_view == View::bonuses)
        for (QWidget* part : _bonusSection._bonusesView())
            column->addWidget(part);
    else if (_view == View::days)
        for (QWidget* part : _listSection._daysView())
            column->addWidget(part);
    else if (_view == View::catalogue)
        for (QWidget* part : _listSection._catalogueView())
            column->addWidget(part);
    else if (_view == View::shifts)
        for (QWidget* part : _shiftSection._shiftsView(wide))
            column->addWidget(part);
    // Index 0 is the switch's strip and the stretch comes last, so 1 puts the view between them.
    _column->insertWidget(1, _viewBox);
    // Shown at once, not on the layout's later turn, so the view stands as soon as it is drawn.
    _viewBox->show();
}

// ---- Helpers of the views ----------------------------------------------------------------------

QString PayRulesTab::_tomorrow() {
    // Adding to the date carries over months and years: 31 January gives 1 February.
    return ymd(payRulesNow()().date().addDays(1));
}

QString PayRulesTab::_plain(const std::optional<QString>& amount) {
    QString text = amount.value_or(QString());
    // Cuts only an exact ".00": "1500.00" becomes "1500", while "1500.50" and "1500.0" stay as
    // they are.
    if (text.endsWith(u".00"))
        text.chop(3);
    return text;
}

QString PayRulesTab::_date(const std::optional<QString>& day) {
    return day ? dayText(*day) : QString();
}

QString PayRulesTab::_span(const std::optional<QString>& from, const std::optional<QString>& to,
                           const StaffTexts& texts) {
    // A missing end means an open span. A missing start is not treated apart: _date gives an empty
    // string for it inside the phrase.
    if (!to)
        return texts.since(_date(from));
    return texts.dateRange(_date(from), _date(to));
}

QString PayRulesTab::_span(const CompensationRule& rule, const StaffTexts& texts) {
    return _span(rule.effectiveFrom, rule.effectiveTo, texts);
}

QString PayRulesTab::_positionsText(const QStringList& ids) const {
    const StaffTexts& t = Strings::of(this).staff();
    // An empty list of ids stands for all positions, not for none.
    if (ids.isEmpty())
        return t.allPositionsLower();
    QStringList names;
    for (const QString& id : ids) {
        QString name;
        for (const Position& position : _positions.value_or(QList<Position>()))
            if (!id.isEmpty() && position.id == id) {
                name = position.name;
                break;
            }
        // Each id adds one entry, in the order given and with repeats kept. With one known id and
        // one unknown, the result is the name, a comma and the general word. Before the first load
        // every id gets that word.
        names << (name.isEmpty() ? t.positionLower() : name);
    }
    return names.join(u", "_s);
}

#include "moc_pay_rules_tab.cpp"
