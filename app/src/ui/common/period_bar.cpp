/*
 * Builds the control rows that stand over report pages, and a separate scope switch that a page
 * can place by itself. Both bars get their refresh button and scope switch from the same helpers,
 * and a language change goes through retextScope, which sets new texts on the existing widgets.
 * Choices leave through the callbacks in the params: a picked range goes to onPeriod and a scope
 * choice to onNetwork. PeriodBar keeps the dates it was built with, so its label shows those dates
 * even after a pick.
 */
#include "ui/common/period_bar.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "widgets/controls.h"
#include "widgets/date_range_picker.h"
#include "widgets/screen_parts.h"

#include <QLayout>
#include <QPainter>
#include <QPointer>

namespace {
// The icons take the theme's icon colour when painted, so a new theme re-colours the bar in place.
QWidget* refreshButton(QWidget* parent, std::function<void()> onRefresh) {
    auto* button =
        new TabroRoundButton(TabroIcon::named(u"refresh").toIcon(),
                             Strings::of(parent).finance().refresh(), std::move(onRefresh), false, parent);
    // Both bars use this name for the button, so a search by name has to start from the bar meant.
    button->setObjectName(QStringLiteral("refresh"));
    return button;
}

// The shell's compact segments: the branch label ("false") and the whole network ("true").
FitSegmentedButton* fitScopeSwitch(QWidget* parent, const std::optional<QString>& branchLabel, bool network,
                                   std::function<void(bool)> onNetwork) {
    const FinanceTexts& t = Strings::of(parent).finance();
    auto* scope = new FitSegmentedButton(
        {.segments = {{.value = false,
                       .label = branchLabel.value_or(t.branch()),
                       .key = QStringLiteral("scope-false")},
                      {.value = true, .label = t.wholeNetwork(), .key = QStringLiteral("scope-true")}},
         .selected = network,
         .onChanged =
             [onNetwork = std::move(onNetwork)](const QVariant& value) {
                 // The handler is optional, and calling an empty std::function throws, so it is
                 // tested on each change.
                 if (onNetwork)
                     onNetwork(value.toBool());
             }},
        parent);
    scope->setObjectName(QStringLiteral("scope"));
    return scope;
}

// The switch's and the refresh button's texts in a new language.
void retextScope(FitSegmentedButton* scope, const std::optional<QString>& branchLabel, QWidget* refresh) {
    const FinanceTexts& t = Strings::of(scope).finance();
    // The labels go by position: the branch first and the whole network second, as the segments
    // were listed in fitScopeSwitch.
    scope->setLabels({branchLabel.value_or(t.branch()), t.wholeNetwork()});
    refresh->setToolTip(t.refresh());
    refresh->setAccessibleName(t.refresh());
}
} // namespace

PeriodBar::PeriodBar(PeriodBarParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("periodBar"));
    auto* row = new WrapLayout(this);
    // The label starts empty because retranslate() composes it from the dates at the end of the
    // constructor.
    _period = new TabroButton({.label = QString(),
                               .action = [this] { pick(); },
                               .icon = TabroIcon::named(u"calendar_today").toIcon(),
                               .kind = TabroButtonKind::secondary,
                               .compact = true,
                               .key = QStringLiteral("period")},
                              this);
    row->addWidget(_period);
    // The callbacks are copied here, not moved, since _params stays a member and is read again
    // later.
    _refresh = refreshButton(this, _params.onRefresh);
    row->addWidget(_refresh);
    _scope = fitScopeSwitch(this, _params.branchLabel, _params.network, _params.onNetwork);
    row->addWidget(_scope);
    for (QWidget* extra : _params.extra)
        row->addWidget(extra);
    // Must come last: it uses _period, _scope and _refresh, which are uninitialised pointers until
    // the lines above have set them.
    retranslate();
}

QPair<QDate, QDate> PeriodBar::pickable(const QDateTime& now) {
    // Only the date of now counts, not its time. With now on 10 March 2026 the last day is 14
    // April 2027.
    return {earliestDay(), now.date().addDays(400)};
}

void PeriodBar::retranslate() {
    // Starts from the button's current params, so its action, icon, kind and key survive and only
    // the label changes.
    TabroButtonParams period = _period->params();
    period.label = periodText(_params.from.date(), _params.to.date(), &Strings::of(this).finance());
    _period->setParams(std::move(period));
    retextScope(_scope, _params.branchLabel, _refresh);
}

void PeriodBar::pick() {
    const QPair<QDate, QDate> span = pickable(_params.now ? _params.now() : QDateTime::currentDateTime());
    TabroDateRangeParams picker{.title = Strings::of(this).periodPickerTitle(),
                                .first = span.first,
                                .last = span.second,
                                .initial = QPair<QDate, QDate>(_params.from.date(), _params.to.date())};
    // The picker's params are captured by value, because pick() may have returned, and its locals
    // gone, while the user is still choosing.
    _calls.run(QStringLiteral("pick"), [this, picker](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = showTabroDateRangePicker(this, picker, periodPickerFramed(this));
        const std::optional<QPair<QDate, QDate>> range = co_await ticket.step(pickCall);
        // Without a range there is nothing to report, and the page keeps its period.
        if (!range || !_params.onPeriod)
            co_return;
        // Both picked days count in full, in local time: choosing 3 May to 3 May reports 3 May
        // 00:00:00 to 3 May 23:59:59.
        _params.onPeriod(QDateTime(range->first, QTime(0, 0)), QDateTime(range->second, QTime(23, 59, 59)));
    });
}

ScopeBar::ScopeBar(ScopeBarParams params, QWidget* parent)
    : TabroControl(parent), _branchLabel(params.branchLabel) {
    // Of the params only the branch label is kept, since retranslate() needs it; the callbacks
    // move into the controls. The texts are already read while the controls are built, so no
    // retranslate() call is needed here.
    setObjectName(QStringLiteral("scopeBar"));
    auto* row = new WrapLayout(this);
    _scope = fitScopeSwitch(this, params.branchLabel, params.network, std::move(params.onNetwork));
    row->addWidget(_scope);
    _refresh = refreshButton(this, std::move(params.onRefresh));
    row->addWidget(_refresh);
    for (QWidget* extra : params.extra)
        row->addWidget(extra);
}

void ScopeBar::retranslate() {
    retextScope(_scope, _branchLabel, _refresh);
}

namespace {

TabroSegmented::Params scopeParams(const std::optional<QString>& branchLabel, bool network,
                                   std::function<void(bool)> onChanged) {
    // No widget is at hand to ask for its strings, so the application's are used. Both scopeSwitch
    // and setScopeSwitch build their params here, which keeps values, keys and order the same.
    const FinanceTexts& t = appStrings().finance();
    TabroSegmented::Params params;
    params.segments = {{false, branchLabel.value_or(t.branch()), QStringLiteral("scope-false")},
                       {true, t.wholeNetwork(), QStringLiteral("scope-true")}};
    params.selected = network;
    params.onChanged = [onChanged = std::move(onChanged)](const QVariant& value) {
        if (onChanged)
            onChanged(value.toBool());
    };
    return params;
}

} // namespace

QWidget* scopeSwitch(const std::optional<QString>& branchLabel, bool network,
                     std::function<void(bool)> onChanged) {
    // Made without a parent, so the caller must put it into a layout or give it one.
    auto* segmented = new TabroSegmented(scopeParams(branchLabel, network, std::move(onChanged)));
    segmented->setObjectName(QStringLiteral("scope"));
    return segmented;
}

void setScopeSwitch(QWidget* scope, const std::optional<QString>& branchLabel, bool network,
                    std::function<void(bool)> onChanged) {
    // The cast gives null for a null pointer or another kind of widget, and the call then does
    // nothing. The params are replaced as a whole, so the current choice and the handler must be
    // passed again along with the new label.
    if (auto* segmented = qobject_cast<TabroSegmented*>(scope))
        segmented->setParams(scopeParams(branchLabel, network, std::move(onChanged)));
}

#include "moc_period_bar.cpp"
