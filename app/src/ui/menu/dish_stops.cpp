/*
 * Reads which branches have stopped sizes of one dish, draws a section with those branches, and
 * sends the requests that stop sizes or put them back on sale. load() fills _stops and then calls
 * onLoaded, and redraw() builds the section from _stops. stop() and lift() send their requests one
 * after another and both end in afterStops(), which reloads the menu and runs load() again. The
 * dish, the record and the place are read through the pointers in _p at each call, so what they
 * point to must outlive this widget.
 */
#include "ui/menu/dish_stops.h"

#include "async/awaiters.h"
#include "async/screen_calls.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "state/common/business_controller.h"
#include "state/menu/menu_api.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/dish_sizes.h"
#include "ui/menu/menu_card_parts.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/stop_dialog.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

// The layout starts empty and is filled by redraw(). No request is started here, so the owner has
// to call load() itself.
DishStops::DishStops(Params params, QWidget* parent) : QWidget(parent), _p(std::move(params)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
}

// A branch may have an entry with an empty list, which is no stop, so the lists are looked at and
// not just the size of the map.
bool DishStops::any() const {
    bool anyStop = false;
    for (const QList<MenuStop>& list : _stops)
        anyStop = anyStop || !list.isEmpty();
    return anyStop;
}

// Counts branches and not records: three stops in one branch and one in another give 2.
int DishStops::stoppedIn() const {
    int stoppedIn = 0;
    for (const QList<MenuStop>& list : _stops)
        stoppedIn += list.isEmpty() ? 0 : 1;
    return stoppedIn;
}

void DishStops::redraw(bool existing) {
    // A null widget stands for no section. makeSection() runs only when at least one list holds a
    // stop.
    dish_block::replaceContent(this, existing && any() ? makeSection() : nullptr);
}

QCoro::Task<void> DishStops::load() {
    // Without a record there is nothing to ask for: _stops stays as it was and onLoaded is not
    // called.
    if (!*_p.record)
        return doneTask();
    return _p.link.calls->runAwaited(QStringLiteral("stops"),
                                     [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                         BranchStopsWanted wanted;
                                         // Asks by dishSizes(), the same list makeSection() takes
                                         // its titles from. stoppedHere() and stop() go by
                                         // dishActiveSizes() instead.
                                         for (const DishSize& s : dishSizes(*_p.link.dish))
                                             wanted.sizeIds.insert(s.id);
                                         auto stopsCall = stopsAcrossBranches(*_p.link.controller, wanted);
                                         const BranchStops found = co_await ticket.step(stopsCall);
                                         // The whole map is replaced, so a branch whose stops are
                                         // gone keeps no old entry. This has to come before
                                         // onLoaded, since the section is drawn from _stops.
                                         _stops = found;
                                         _p.onLoaded();
                                     });
}

// ---- stops -------------------------------------------------------------------------------------

QList<MenuStop> DishStops::here() const {
    const std::optional<Branch>& here = _p.link.controller->currentBranch();
    // A branch with no entry falls through to the snapshot, as do the time before the first load
    // and a view with no current branch.
    if (here && _stops.contains(here->id))
        return _stops.value(here->id);
    return *_p.record ? _p.link.data->manualStops(**_p.record) : QList<MenuStop>();
}

bool DishStops::stoppedHere() const {
    const QList<DishSize> active = dishActiveSizes(*_p.link.dish);
    // all_of is true for an empty range, so without this a dish with no active sizes would count
    // as stopped.
    if (active.isEmpty())
        return false;
    QSet<QString> stopped;
    // Only stops set by hand can be given back; a branch that does not sell the size is no stop.
    for (const MenuStop& r : here())
        if (r.byHand())
            stopped.insert(r.productVariantId);
    // Each active size needs a stop: with sizes A and B and a hand stop on A alone, the result is
    // false. A stop in a single channel is enough for its size, and several stops of one size
    // count once in the set.
    return std::all_of(active.begin(), active.end(),
                       [&](const DishSize& s) { return stopped.contains(s.id); });
}

QString DishStops::where() const {
    const ViewPlace& place = _p.link.controller->place();
    if (place.scope == u"RESTAURANT") {
        for (const Branch& b : _p.link.controller->branches())
            if (place.restaurantId && b.id == *place.restaurantId)
                return b.name;
        // No branch in the list matches the place, or the place has no id, so there is no name to
        // give.
        return {};
    }
    if (place.scope == u"CITY")
        return place.cityId ? _p.link.controller->cityNames().value(*place.cityId) : QString();
    return Strings::of(_p.link.card).menu().allBranches().toLower();
}

QStringList DishStops::whereBranches() const {
    const ViewPlace& place = _p.link.controller->place();
    QStringList ids;
    for (const Branch& b : _p.link.controller->branches()) {
        // An empty optional is unequal to any id, so a restaurant place without an id yields no
        // branches.
        if (place.scope == u"RESTAURANT" && place.restaurantId != b.id)
            continue;
        // Two empty optionals compare equal, so the first test is what keeps branches without a
        // city out of a city place that has no id. Scopes other than these two take all branches.
        if (place.scope == u"CITY" && (!b.cityId || b.cityId != place.cityId))
            continue;
        ids << b.id;
    }
    return ids;
}

QCoro::Task<void> DishStops::lift(QString restaurantId, QList<MenuStop> records) {
    // Lifts in several branches may overlap: a key for each.
    return _p.link.calls->runAwaited(
        QStringLiteral("lift-") + restaurantId,
        [this, restaurantId, records](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // The controller and the name are taken before the first wait, so the requests need
            // nothing from this widget and the message names the dish as it was when the lift
            // began.
            BusinessController* c = _p.link.controller;
            const QString name = *_p.link.dish ? (*_p.link.dish)->name : QString();
            auto liftCall = guard(_p.link.card, [c, restaurantId, records]() -> QCoro::Task<void> {
                // Each record is lifted in its own channel. If a request throws, the earlier ones
                // have already taken effect and the later ones are not sent.
                for (const MenuStop& r : records) {
                    auto setCall =
                        MenuApi(*c).setStopList(r.productVariantId, r.onlyChannel(), restaurantId, false);
                    co_await std::move(setCall);
                }
            });
            const bool done = co_await ticket.step(liftCall);
            auto afterCall =
                afterStops(ticket, done ? std::optional(Strings::of(_p.link.card).menu().backOnSale(name))
                                        : std::nullopt);
            co_await ticket.step(afterCall);
        });
}

QCoro::Task<void> DishStops::afterStops(TabroCallTicket& ticket, std::optional<QString> said) {
    if (said)
        showInfo(_p.link.card, *said);
    // Whether or not every request went through: the menu and the stops agree again.
    _p.link.onReload();
    // The reload may have closed the card.
    if (!ticket.newest())
        co_return;
    // load() runs under its own key, "stops", but is awaited as a step of the stop or lift that
    // called it, so that flow lasts until the new stops are in.
    auto stopsCall = load();
    co_await ticket.step(stopsCall);
}

QCoro::Task<void> DishStops::stop() {
    return _p.link.calls->runAwaited(
        QStringLiteral("stop"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = _p.link.controller;
            StopOffer sizesOffered;
            for (const DishSize& s : dishActiveSizes(*_p.link.dish))
                sizesOffered << qMakePair(s.id, dishSizeTitle(s));
            StopOffer branchesOffered;
            for (const Branch& b : c->branches())
                branchesOffered << qMakePair(b.id, b.name);
            const std::optional<QString> current =
                c->currentBranch() ? std::optional(c->currentBranch()->id) : std::nullopt;
            const QString name = *_p.link.dish ? (*_p.link.dish)->name : QString();
            auto askCall =
                askStop(_p.link.card, branchesOffered, current, sizesOffered, name, whereBranches());
            const std::optional<StopChoice> choice = co_await ticket.step(askCall);
            // No choice means nothing was sent, so there is nothing to reload either.
            if (!choice)
                co_return;
            auto stopCall = guard(_p.link.card, [c, choice = *choice]() -> QCoro::Task<void> {
                // One request goes out for each pair: 2 branches and 3 sizes make 6, branch by
                // branch. An exception leaves both loops, and the stops set before it remain,
                // which is why afterStops() follows in either case.
                for (const QString& branch : choice.branches)
                    for (const QString& size : choice.sizes) {
                        auto setCall =
                            MenuApi(*c).setStopList(size, choice.channel, branch, true, choice.reason);
                        co_await std::move(setCall);
                    }
            });
            const bool done = co_await ticket.step(stopCall);
            auto afterCall =
                afterStops(ticket, done ? std::optional(Strings::of(_p.link.card).menu().stoppedToast(name))
                                        : std::nullopt);
            co_await ticket.step(afterCall);
        });
}

QWidget* DishStops::makeSection() {
    BoundTexts& texts = boundTexts(this);
    // A tap may come when this widget is already gone; the button's action checks the guarded
    // pointer before it starts a lift.
    const QPointer<DishStops> stops(this);
    const bool canStop = _p.link.allows(QStringLiteral("stopList/manage"));
    QHash<QString, QString> titles;
    for (const DishSize& s : dishSizes(*_p.link.dish))
        titles.insert(s.id, dishSizeTitle(s));
    // The captures are references to locals, so this may be called only while makeSection() runs;
    // what the button and the detail text keep for later is copied. The list must not be empty, as
    // its first record is read at once.
    const StoppedRow stopped = [&](const Branch& b, const QList<MenuStop>& list, QWidget* parent) {
        const MenuStop& first = list.first();
        const bool inactive = first.status == u"INACTIVE";
        auto* chip =
            texts.text(new TabroChip(QString(), inactive ? TabroStatus::attention : TabroStatus::problem),
                       inactive ? &MenuTexts::notSelling : &MenuTexts::markStop);
        // Status, channel, time and reason come from the first record alone, while the sizes are
        // gathered from the whole list.
        const std::optional<QString> channel = first.onlyChannel();
        QStringList seen;
        // A size stopped in two channels is named once, and a record whose size has no title is
        // left out.
        for (const MenuStop& r : list) {
            const QString title = titles.value(r.productVariantId);
            if (!title.isEmpty() && !seen.contains(title))
                seen << title;
        }
        // Each branch's time in its own zone.
        const QString when = BranchClock(b.timezone).format(stopMoment(first));
        const QString reason = first.reason.trimmed();
        // Takes the strings as an argument and holds copies of the rest, so the line can be put
        // together again in another language. With titles for two sizes it has three parts, the
        // first being both titles joined by a comma; with no titles it has two.
        const auto detail = [sizes = seen.join(QStringLiteral(", ")), inactive, channel, when,
                             reason](const Strings& now) {
            const MenuTexts& m = now.menu();
            const QString where = channel ? m.onlyIn(m.channel(*channel)) : m.everywhereLower();
            QStringList parts;
            if (!sizes.isEmpty())
                parts << sizes;
            parts << (inactive ? m.notSoldHere(where) : m.manualSince(where, when));
            parts << m.reasonOf(reason.isEmpty() ? m.reasonNotGiven() : reason);
            return parts.join(QStringLiteral(" · "));
        };
        // Only hand stops go back to sale; a branch that does not sell the dish has no button.
        QList<MenuStop> handStops;
        for (const MenuStop& r : list)
            if (r.byHand())
                handStops << r;
        // Stays null without the permission or without a hand stop, and the row is then made with
        // no button. Its key is the same string lift() runs under for this branch.
        TabroButton* lift = nullptr;
        if (canStop && !handStops.isEmpty())
            lift =
                new TabroButton({.action =
                                     [stops, id = b.id, handStops] {
                                         if (stops)
                                             spawn(stops->lift(id, handStops), QStringLiteral("dish lift"));
                                     },
                                 .kind = TabroButtonKind::secondary,
                                 .compact = true,
                                 .key = QStringLiteral("lift-") + b.id});
        if (lift)
            texts.text(lift, &MenuTexts::giveBack);
        return stopBranchRow(texts, b.id, b.name, chip, detail, lift, parent);
    };
    QWidget* body = stopRows(texts, _p.link.controller->branches(), _stops, &MenuTexts::onSale, stopped);
    auto* section = new CardSection({.body = body, .note = QString()});
    section->setObjectName(QStringLiteral("stopsSection"));
    texts.bind(section, [section](const Strings& now) {
        section->setTitle(now.menu().stopByBranches());
        section->setNote(now.menu().stopByBranchesNote());
    });
    return section;
}

#include "moc_dish_stops.cpp"
