/*
 * Keeps the place and period buttons in step with the business controller and lets the open page
 * limit which places count. While its page is shown, a ViewUse holds an entry in a list attached
 * to the controller, and the last entry governs the place words and the rows of the place picker.
 * The buttons re-word themselves on signals from the controller and, for places, from that list. A
 * tap starts a coroutine that opens a dialog, waits for the answer and hands it to the controller.
 */
#include "ui/common/view_bar.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "ui/common/announcers.h"
#include "ui/common/branch_time.h"
#include "ui/common/controller_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/leave_guard.h"
#include "ui/common/place_picker.h"
#include "widgets/controls.h"
#include "widgets/date_range_picker.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// ---- Page needs ---------------------------------------------------------------------------------

void ViewNeedsList::setList(QList<std::shared_ptr<const ViewNeeds>> list) {
    _list = std::move(list);
    Q_EMIT changed();
}

ViewNeedsList* viewNeedsOf(BusinessController& controller) {
    // The list is a direct child of the controller, so all callers with the same controller share
    // one, and it is destroyed with it.
    if (auto* list = controller.findChild<ViewNeedsList*>(QString(), Qt::FindDirectChildrenOnly))
        return list;
    return new ViewNeedsList(&controller);
}

ViewNeeds openNeeds(BusinessController& controller) {
    const auto& list = viewNeedsOf(controller)->list();
    // Several pages may have entries at once; the one added last decides. With no entry the bar
    // behaves as for a page that shows a single branch.
    return list.isEmpty() ? ViewNeeds::branchOnly() : *list.last();
}

// The needs are held by a shared pointer, and the list compares pointers, not contents: two pages
// with equal needs have separate entries, and neither withdraws the other's.
ViewUse::ViewUse(QWidget* page, BusinessController& controller, QSet<QString> places, bool period)
    : QObject(page), _page(page), _list(viewNeedsOf(controller)),
      _mine(std::make_shared<const ViewNeeds>(ViewNeeds{std::move(places), period})),
      _watch(new ShownWatch(page, [this](bool shown) { announce(shown); })) {
    // The state at the start is announced here; should the watch report the same state again,
    // announce() drops it.
    announce(_watch->shown());
}

ViewUse::~ViewUse() {
    // Going away withdraws the needs after the current event.
    if (!_list || !_announced)
        return;
    // The timer hangs on the list because this object is gone by the time it fires, and the lambda
    // carries its own copies for the same reason. If the needs never reached the list, the removal
    // finds nothing.
    QTimer::singleShot(0, _list.data(), [list = _list, mine = _mine] {
        if (!list)
            return;
        auto kept = list->list();
        kept.removeAll(mine);
        list->setList(kept);
    });
}

void ViewUse::announce(bool shown) {
    if (shown == _announced)
        return;
    _announced = shown;
    // The lambda reads _announced when it runs, so a page shown and hidden within one event ends
    // in its last state. With this object as context, a timer still waiting when it is destroyed
    // does nothing.
    QTimer::singleShot(0, this, [this] {
        if (!_list)
            return;
        auto kept = _list->list();
        // Removing before appending keeps a single entry for the page and moves it to the end,
        // where openNeeds() looks.
        kept.removeAll(_mine);
        if (_announced && _page)
            kept.append(_mine);
        _list->setList(kept);
    });
}

// ---- Place words --------------------------------------------------------------------------------

namespace {
bool showsCities(const BusinessController& c) {
    return c.networkScope() || c.cityScope();
}

QString cityName(const BusinessController& c, const std::optional<QString>& id, const Strings& s) {
    // A missing id and an id without a known name both read as the general word for the user's
    // city.
    if (!id || !c.cityNames().contains(*id))
        return s.yourCity();
    return c.cityNames().value(*id);
}
} // namespace

// Builds the rows in display order, each with its depth of indentation. Every place the user may
// choose is listed here; placesFor() narrows the list to the open page.
QList<PlaceChoice> placeChoices(BusinessController& c, const Strings& s) {
    QList<PlaceChoice> choices;
    const bool network = c.networkScope();
    if (network)
        choices.append({0, s.wholeNetwork(), ViewPlace::network()});
    // Cities in the order of their first branch; a branch without a city is a group of its own.
    QList<QPair<std::optional<QString>, QList<Branch>>> groups;
    for (const Branch& branch : c.branches()) {
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return branch.cityId && g.first == branch.cityId; });
        if (found == groups.end())
            groups.append({branch.cityId, {branch}});
        else
            found->second.append(branch);
    }
    // Depths with the network in scope are 0 for the network, 1 for a city and 2 for a branch.
    // With only cities in scope they are 0 and 1, and with neither the branches stand at 0.
    const bool cities = showsCities(c);
    for (const auto& [cityId, branches] : groups) {
        if (cities && cityId)
            choices.append({network ? 1 : 0, cityName(c, cityId, s), ViewPlace::city(*cityId)});
        for (const Branch& branch : branches)
            choices.append(
                {(cities ? 1 : 0) + (network ? 1 : 0), branch.name, ViewPlace::restaurant(branch.id)});
    }
    return choices;
}

// The place the open page really shows. When the page does not accept the chosen scope the current
// branch stands in, but the controller's choice is untouched and counts again on a page that
// accepts it. Without a current branch the choice is returned as it is.
ViewPlace shownPlace(BusinessController& c) {
    const ViewPlace& place = c.place();
    if (openNeeds(c).accepts(place.scope))
        return place;
    const std::optional<Branch>& branch = c.currentBranch();
    return branch ? ViewPlace::restaurant(branch->id) : place;
}

QList<PlaceChoice> placesFor(const QList<PlaceChoice>& choices, const ViewNeeds& needs) {
    // A first pass finds which levels the page leaves out, as the rows below them have to move
    // left. With network and cities left out, a branch goes from depth 2 to 0; with the network
    // alone left out, a city goes from 1 to 0 and a branch from 2 to 1.
    bool networkLeft = false;
    bool citiesLeft = false;
    for (const PlaceChoice& choice : choices) {
        networkLeft |= choice.place.scope == u"NETWORK" && !needs.accepts(choice.place.scope);
        citiesLeft |= choice.place.scope == u"CITY" && !needs.accepts(choice.place.scope);
    }
    QList<PlaceChoice> kept;
    // Taken by value, because the depth is changed and the caller's list must stay as it is.
    for (PlaceChoice choice : choices) {
        if (!needs.accepts(choice.place.scope))
            continue;
        // One level less for each level of places left out above the row.
        choice.depth -= (networkLeft ? 1 : 0) + (citiesLeft && choice.place.scope == u"RESTAURANT" ? 1 : 0);
        choice.depth = std::max(0, choice.depth);
        kept.append(choice);
    }
    return kept;
}

// The name alone, for the bar without captions. A scope the page does not accept falls through to
// the current branch, as in shownPlace().
QString placeShort(BusinessController& c, const Strings& s) {
    const ViewPlace& place = c.place();
    const ViewNeeds needs = openNeeds(c);
    if (needs.accepts(place.scope) && place.scope == u"CITY")
        return cityName(c, place.cityId, s);
    if (needs.accepts(place.scope) && place.scope == u"NETWORK")
        return s.wholeNetwork();
    return c.currentBranch() ? c.currentBranch()->name : QString();
}

QString placeLabel(BusinessController& c, const Strings& s) {
    const ViewPlace& place = c.place();
    const std::optional<Branch>& branch = c.currentBranch();
    // Tells the user that the page covers this branch only, although a wider place is chosen.
    if (!openNeeds(c).accepts(place.scope))
        return s.onlyBranch(branch ? branch->name : QString());
    if (place.scope == u"NETWORK")
        return s.wholeNetwork();
    // The rest is a path from the widest level down, such as network > city > branch, with the
    // levels outside the user's scope left out.
    QStringList parts;
    if (c.networkScope())
        parts.append(s.networkWord());
    if (place.scope == u"CITY") {
        parts.append(place.cityId ? c.cityNames().value(*place.cityId) : QString());
        return parts.join(QStringLiteral(" > "));
    }
    if (showsCities(c) && branch && branch->cityId)
        parts.append(c.cityNames().value(*branch->cityId));
    parts.append(branch ? branch->name : QString());
    // An unknown city or a missing branch leaves an empty part, which would show as two separators
    // in a row.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" > "));
}

QString periodLabel(BusinessController& c, const Strings& s, bool shortForm) {
    const auto [from, to] = c.periodRange();
    // A period of one day shows a single date and not a range from the day to itself.
    const QString dates =
        from == to ? s.common().dayMonth(from.day(), from.month()) : s.common().period(from, to);
    // The word for a custom period says nothing about its days, so the dates stand alone, in the
    // short form too.
    if (c.period().preset == u"CUSTOM")
        return dates;
    const QString name = s.periodName(c.period().preset);
    return shortForm ? name : name + QStringLiteral(", ") + dates;
}

// ---- Pickers ------------------------------------------------------------------------------------

QCoro::Task<void> showPlacePicker(QWidget* context, BusinessController& controller) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    const ViewNeeds needs = openNeeds(controller);
    // The rows, the current place and the note are worked out once, before the dialog opens, and
    // the lambda that makes the picker holds copies of them.
    const QList<PlaceChoice> all = placeChoices(controller, Strings::of(context));
    const QList<PlaceChoice> choices = placesFor(all, needs);
    const ViewPlace current = shownPlace(controller);
    // A page that shows one branch says so above its branches rather than offering places it
    // would not show.
    const std::optional<QString> note =
        choices.size() < all.size() ? std::optional(Strings::of(context).placeBranchOnly()) : std::nullopt;
    TabroRoute* route = showTabroDialog(
        context, [choices, current, note](TabroRoute* r) { return new PlacePicker(choices, current, r, note); },
        440);
    auto chosenCall = TabroRoute::result(route);
    const std::optional<QVariant> chosen = co_await page.step(chosenCall);
    if (!chosen)
        co_return;
    // A result that holds no place changes nothing.
    if (!chosen->canConvert<ViewPlace>())
        co_return;
    const std::optional<ViewPlace> place = chosen->value<ViewPlace>();
    // The guard is asked after the choice and before anything changes, so a refusal leaves the
    // current place in force.
    auto allowCall = LeaveGuard::allow();
    if (!co_await page.step(allowCall))
        co_return;
    if (place->scope == u"RESTAURANT") {
        // The picker gives back only an id, while selectBranch() takes the branch itself, so it is
        // looked up in the controller's list as it is now. The list may have changed during the
        // waits; an id no longer in it ends the call without a change.
        for (const Branch& branch : c->branches())
            if (branch.id == place->restaurantId) {
                auto selectCall = c->selectBranch(branch);
                co_await page.step(selectCall);
                co_return;
            }
        co_return;
    }
    auto setCall = c->setPlace(*place);
    co_await page.step(setCall);
}

namespace {
const QStringList& presetOrder() {
    // The order of the tiles. The same codes name the tiles' objects and come back as the picker's
    // result.
    static const QStringList order{QStringLiteral("TODAY"),      QStringLiteral("YESTERDAY"),
                                   QStringLiteral("DAYS_7"),     QStringLiteral("DAYS_30"),
                                   QStringLiteral("THIS_MONTH"), QStringLiteral("LAST_MONTH"),
                                   QStringLiteral("CUSTOM")};
    return order;
}

// The period picker: title and close, the steps around the current period, one tile per preset.
QWidget* periodPicker(BusinessController& c, TabroRoute* route) {
    const Strings& s = stringsOf(c);
    auto* box = new TabroControl;
    box->setObjectName(QStringLiteral("periodPicker"));
    const TabroTheme& t = TabroTheme::of(box);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(8);
    column->addLayout(pickerHead(box, s.periodPickerTitle(), route, QStringLiteral("periodClose")));
    auto* steps = new QHBoxLayout;
    QLabel* now = tabroMakeLabel(box, periodLabel(c, s));
    now->setObjectName(QStringLiteral("periodNow"));
    now->setAlignment(Qt::AlignCenter);
    tabroStyleLabel(now, 15, 600, t.neutrals.text);
    steps->addWidget(periodStepButton(c, -1, box));
    steps->addWidget(now, 1);
    steps->addWidget(periodStepButton(c, +1, box));
    // The step buttons beside this label change the period while the picker stays open, so the
    // label has to follow. It is the connection's context, which ends the connection when the
    // picker goes.
    QObject::connect(&c, &BusinessController::viewChanged, now,
                     [now, &c] { now->setText(periodLabel(c, stringsOf(c))); });
    column->addLayout(steps);
    for (const QString& preset : presetOrder()) {
        // A tile only closes the dialog with its code; showPeriodPicker(), which waits for the
        // route's result, sets the period.
        auto* tile = new TabroChoiceTile(
            s.periodName(preset), c.period().preset == preset, [route, preset] { route->pop(preset); }, box);
        tile->setObjectName(QStringLiteral("period-") + preset);
        column->addWidget(tile);
    }
    return box;
}
} // namespace

QCoro::Task<void> showPeriodPicker(QWidget* context, BusinessController& controller) {
    BusinessController* c = &controller;
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context, [c](TabroRoute* r) { return periodPicker(*c, r); }, 400);
    auto presetCall = TabroRoute::result(route);
    const std::optional<QVariant> preset = co_await page.step(presetCall);
    if (!preset)
        co_return;
    const QString code = preset->toString();
    // Every preset but the custom one is complete in itself and is set at once. The custom one
    // goes on to a second dialog for its two days.
    if (code != u"CUSTOM") {
        c->setPeriod(ViewPeriod::of(code));
        co_return;
    }
    // Days may be picked from 1 January two calendar years back up to the controller's today, and
    // the picker opens on the range in force.
    const QDateTime today = c->viewToday();
    const auto [from, to] = c->periodRange();
    auto rangeCall =
        showTabroDateRangePicker(page,
                                 TabroDateRangeParams{.title = stringsOf(*c).periodName(code),
                                                      .first = QDate(today.date().year() - 2, 1, 1),
                                                      .last = today.date(),
                                                      .initial = qMakePair(from, to)},
                                 periodPickerFramed(page));
    const std::optional<QPair<QDate, QDate>> range = co_await page.step(rangeCall);
    // Leaving the second dialog without a range keeps the old period, even though the custom tile
    // was tapped.
    if (range)
        c->setPeriod(ViewPeriod::matching(range->first, range->second, today));
}

// ---- Buttons ------------------------------------------------------------------------------------

QToolButton* periodStepButton(BusinessController& c, int direction, QWidget* parent) {
    auto* step = new QToolButton(parent);
    const bool back = direction < 0;
    step->setObjectName(back ? QStringLiteral("periodBack") : QStringLiteral("periodForward"));
    step->setCursor(Qt::PointingHandCursor);
    step->setAutoRaise(true);
    // Run once now and again on viewChanged, so that the tip, the arrow's colour and the enabled
    // state all match the controller. The controller is held by reference and has to outlive the
    // button.
    const auto follow = [step, back, direction, &c] {
        step->setToolTip(back ? stringsOf(c).periodBack() : stringsOf(c).periodForward());
        QPixmap chevron =
            TabroIcon::named(u"chevron_right").toIcon(TabroTheme::of(step).neutrals.text).pixmap(20, 20);
        // One right-pointing drawing serves both directions, turned half round for the step back.
        step->setIcon(back ? QIcon(chevron.transformed(QTransform().rotate(180))) : QIcon(chevron));
        const ViewPeriod next = c.period().step(direction, c.viewToday());
        // Stepping back is not limited. Stepping forward is allowed while the next period begins
        // today or earlier, even if it would end after today.
        step->setEnabled(back || next.range(c.viewToday()).first <= c.viewToday().date());
    };
    follow();
    QObject::connect(&c, &BusinessController::viewChanged, step, follow);
    // The step is worked out from the period in force at the click, not from the one seen when the
    // button was last refreshed.
    QObject::connect(step, &QToolButton::clicked, step,
                     [&c, direction] { c.setPeriod(c.period().step(direction, c.viewToday())); });
    return step;
}

// Makes only an empty row. The button itself comes with the first show(), which the derived
// classes reach through apply().
ViewBarButton::ViewBarButton(BusinessController& controller, bool withCaption, QWidget* parent)
    : TabroControl(parent), _c(controller), _withCaption(withCaption) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
}

void ViewBarButton::show(const QString& key, QString value, QString label, QString caption,
                         std::function<void()> onTap) {
    // Copied before the text is moved into the parameters below.
    _value = value;
    TabroSelectButton::Params params{.value = std::move(value),
                                     .onTap = std::move(onTap),
                                     .icon = QIcon(),
                                     .label = std::move(label),
                                     .caption = _withCaption ? std::move(caption) : QString()};
    // One button for the bar's life: a new place, period or language only re-words it, and the
    // focus stays on it.
    if (_button) {
        _button->setParams(std::move(params));
        return;
    }
    _button = new TabroSelectButton(std::move(params));
    _button->setObjectName(key);
    static_cast<QHBoxLayout*>(layout())->addWidget(_button, 1);
}

PlaceButton::PlaceButton(BusinessController& controller, bool withCaption, QWidget* parent)
    : ViewBarButton(controller, withCaption, parent) {
    // The words and the number of choices depend on the controller's data and on the open page's
    // needs, so all three signals lead to apply().
    connect(&_c, &BusinessController::viewChanged, this, &PlaceButton::apply);
    connect(&_c, &BusinessController::changed, this, &PlaceButton::apply);
    connect(viewNeedsOf(_c), &ViewNeedsList::changed, this, &PlaceButton::apply);
    apply();
}

void PlaceButton::apply() {
    const Strings& s = stringsOf(_c);
    // Stays empty when there are fewer than two places. The count is taken before the page's needs
    // narrow the list, so the picker can still open on a page that shows one branch and explain
    // that with its note.
    std::function<void()> open;
    // Nothing to choose from one place.
    if (placeChoices(_c, s).size() >= 2)
        open = [this] { spawn(showPlacePicker(this, _c), QStringLiteral("the place picker")); };
    show(QStringLiteral("branch"), _withCaption ? placeLabel(_c, s) : placeShort(_c, s), s.whereTitle(),
         s.whereCaption(), std::move(open));
}

PeriodButton::PeriodButton(BusinessController& controller, bool withCaption, bool withSteps, QWidget* parent)
    : ViewBarButton(controller, withCaption, parent) {
    // The row's order follows the order of adding: the step back, then the button made by the
    // first apply(), then the step forward. Calling apply() later in the constructor would put the
    // button last.
    if (withSteps)
        layout()->addWidget(periodStepButton(_c, -1, this));
    connect(&_c, &BusinessController::viewChanged, this, &PeriodButton::apply);
    apply();
    if (withSteps)
        layout()->addWidget(periodStepButton(_c, +1, this));
}

void PeriodButton::apply() {
    const Strings& s = stringsOf(_c);
    // Without a caption the short form is used: the preset's name without its dates.
    show(QStringLiteral("period"), periodLabel(_c, s, !_withCaption), s.periodPickerTitle(), s.whenCaption(),
         [this] { spawn(showPeriodPicker(this, _c), QStringLiteral("the period picker")); });
}

#include "moc_view_bar.cpp"
