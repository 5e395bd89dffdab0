/*
 * Stops, channels, prices and hint answers run as coroutines under a string key in the host's
 * flows, and the waits inside them go through the ticket's step(). The usual path is a question
 * where one is needed, a MenuApi call wrapped in guard(), an early end when that gives nothing
 * back, a reload from the host, and then a message through done(), which may offer undo(). Prices
 * take another path: savePrice() catches the server's refusal itself and hands its text to the
 * caller. The flows hold a bare pointer to this object, so it has to outlive them.
 */
#include "ui/menu/menu_row_actions.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "state/common/business_controller.h"
#include "state/menu/menu_api.h"
#include "theme/tabro_theme.h"
#include "ui/common/ask_reason.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/menu/menu_host.h"
#include "widgets/components.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QSet>

#include <chrono>
#include <exception>

using namespace std::chrono_literals;

namespace {

const MenuTexts& menuTexts(const QWidget* w) {
    return Strings::of(w).menu();
}

// The question before a price overwrites the own prices below the level: none for cancel, false
// to keep them, true to make the price the same everywhere.
QCoro::Task<std::optional<bool>> askEverywhere(QWidget* context, QString title, QString text, QString cancel,
                                               QString keep, QString everywhere) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context,
        [=](TabroRoute* route) {
            auto* body = tabroMakeLabel(nullptr, text);
            body->setObjectName(QStringLiteral("priceQuestion.text"));
            body->setFixedWidth(420);
            tabroStyleLabel(body, 14, 400, TabroTheme::of().neutrals.text);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            row->addStretch(1);
            row->addWidget(new TabroButton({.label = cancel,
                                            .action = [route] { route->pop(QVariant()); },
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = QStringLiteral("priceCancel")}));
            row->addWidget(new TabroButton({.label = keep,
                                            .action = [route] { route->pop(QVariant(false)); },
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = QStringLiteral("priceKeepOwn")}));
            row->addWidget(new TabroButton({.label = everywhere,
                                            .action = [route] { route->pop(QVariant(true)); },
                                            .compact = true,
                                            .key = QStringLiteral("priceEverywhere")}));
            auto* frame = new TabroDialogFrame(
                TabroDialogFrameParams{.title = title, .content = body, .footer = footer});
            frame->setObjectName(QStringLiteral("priceQuestion"));
            return frame;
        },
        560);
    // The task is a named local, so it stays alive in the coroutine frame for the whole wait; the
    // waits in the flows below are written the same way.
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    // Two cases mean cancel: step() gave no answer, or the answer is the invalid QVariant that the
    // cancel button pops. The other two buttons pop valid variants, so keeping the own prices
    // (false) is not mistaken for leaving the question.
    if (!answer || !answer->isValid())
        co_return std::nullopt;
    co_return answer->toBool();
}

// Where a price goes: the view's place, or a level below it that keeps its own.
struct PriceLevel {
    // For the first level this is the view's scope as it stands; the levels below are given as
    // CITY with a cityId or RESTAURANT with a restaurantId.
    QString scope;
    std::optional<QString> cityId;
    std::optional<QString> restaurantId;
};

// The place first, then each level of ownIn once.
QList<PriceLevel> priceLevels(const ViewPlace& place, const QList<MenuOwnPrice>& ownIn, bool everywhere) {
    QList<PriceLevel> levels{{.scope = place.scope, .cityId = place.cityId, .restaurantId = place.restaurantId}};
    if (!everywhere)
        return levels;
    // With own prices in city 3, branch 7 and branch 7 again, the marks are c:3, r:7 and r:7, so
    // the list becomes the place, city 3 and branch 7. The prefix keeps a city and a branch with
    // equal ids apart.
    QSet<QString> seen;
    for (const MenuOwnPrice& own : ownIn) {
        const bool city = own.city();
        const QString id = (city ? own.cityId : own.restaurantId).value_or(QString());
        const QString mark = (city ? QStringLiteral("c:") : QStringLiteral("r:")) + id;
        if (seen.contains(mark))
            continue;
        seen.insert(mark);
        levels.append(city ? PriceLevel{.scope = QStringLiteral("CITY"), .cityId = id}
                           : PriceLevel{.scope = QStringLiteral("RESTAURANT"), .restaurantId = id});
    }
    return levels;
}

// What a price flow ends with: the refusal to show, or a failure for the caller.
struct PriceOutcome {
    // Both fields empty stands for success and for a cancelled question alike. The failure travels
    // as a value through the flow, and refusalOf() throws it again.
    std::optional<QString> refusal;
    std::exception_ptr failure;
};

// Unwraps the flow's result for savePrice(): no outcome at all gives none, like a success; a
// stored failure is rethrown to whoever awaits this task; otherwise the refusal, possibly none, is
// passed on.
QCoro::Task<std::optional<QString>> refusalOf(QCoro::Task<std::optional<PriceOutcome>> flow) {
    const std::optional<PriceOutcome> outcome = co_await std::move(flow);
    if (!outcome)
        co_return std::nullopt;
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    co_return outcome->refusal;
}

} // namespace

// An id that is not among the branches is returned as its own name, so a message still names
// something.
QString MenuRowActions::branchName(const QString& id) const {
    for (const Branch& branch : _host.business().branches())
        if (branch.id == id)
            return branch.name;
    return id;
}

QString MenuRowActions::where() const {
    return where(menuTexts(_host.page()));
}

QString MenuRowActions::where(const MenuTexts& m) const {
    const BusinessController& c = _host.business();
    const ViewPlace& place = c.place();
    if (place.scope == QLatin1String("CITY"))
        return m.forCity(c.cityNames().value(place.cityId.value_or(QString())));
    if (place.scope == QLatin1String("RESTAURANT"))
        return m.forBranch(branchName(place.restaurantId.value_or(QString())));
    // A scope other than the two above is worded as the whole network.
    return m.forNetwork();
}

QCoro::Task<void> MenuRowActions::stop(Dish dish, int off) {
    const QString id = dish.id;
    return _host.flows().runAwaited(
        QStringLiteral("stop:") + id,
        [this, name = dish.name, off, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            QWidget* page = _host.page();
            const MenuTexts& m = menuTexts(page);
            std::optional<QString> reason;
            // off chooses the direction: with 0 the dish is stopped and a reason is asked; with 3
            // it is returned after a confirmation, on below is true and the reason stays empty.
            // Leaving either question ends the flow before the server is called.
            if (off < 1) {
                auto reasonCall =
                    askReason(page, ReasonAsk{.title = m.stopTitle(name),
                                              .note = m.stopScopeNote(_host.listView().scope.branches)});
                reason = co_await ticket.step(reasonCall);
                if (!reason)
                    co_return;
            } else {
                auto confirmCall = confirmAction(page, m.giveBack(), QStringLiteral("confirmUnstop"),
                                                 m.unstopText(off), m.unstopTitle(name));
                const bool yes = co_await ticket.step(confirmCall);
                if (!yes)
                    co_return;
            }
            BusinessController* c = &_host.business();
            const bool on = off > 0;
            auto changeCall = guard(page, [c, on, id, reason] {
                return MenuApi(*c).setMenuAvailability(
                    QStringLiteral("STOP"), on,
                    MenuAvailabilityOptions{.productIds = {id}, .reason = reason});
            });
            const std::optional<MenuChange> change = co_await ticket.step(changeCall);
            if (!change)
                co_return;
            // The reload is awaited before the message, so the list has reloaded by the time the
            // undo is offered.
            auto loadCall = _host.reload(true);
            co_await ticket.step(loadCall);
            done(menuTexts(page).stopped(name, on, where()), change->changeId);
        });
}

QCoro::Task<void> MenuRowActions::channel(MenuChannelChange change) {
    // The key holds the record and the channel: dish 12 on WEB gives channel:12::WEB and category
    // 5 gives channel::5:WEB. Two channels of one dish therefore have separate flows.
    const QString key = QStringLiteral("channel:") + change.productId.value_or(QString()) + u':' +
                        change.categoryId.value_or(QString()) + u':' + change.code;
    return _host.flows().runAwaited(key, [this, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QWidget* page = _host.page();
        BusinessController* c = &_host.business();
        MenuAvailabilityOptions options{.channels = QStringList{change.code}};
        // A change that names just a dish is sent without a category, and one that names just a
        // category without a dish.
        if (change.productId)
            options.productIds = {*change.productId};
        if (change.categoryId)
            options.categoryIds = {*change.categoryId};
        auto changeCall = guard(page, [c, on = change.on, options] {
            return MenuApi(*c).setMenuAvailability(QStringLiteral("CHANNEL"), on, options);
        });
        const std::optional<MenuChange> answer = co_await ticket.step(changeCall);
        if (!answer)
            co_return;
        auto scopeCall = _host.reloadScope();
        co_await ticket.step(scopeCall);
        const MenuTexts& m = menuTexts(page);
        done(QStringLiteral("«") + change.name + QStringLiteral("»: ") + m.channel(change.code).toLower() +
                 u' ' + (change.on ? QStringLiteral("включён") : QStringLiteral("выключен")) + u' ' + where(),
             answer->changeId);
    });
}

void MenuRowActions::done(const QString& message, std::optional<QString> changeId, bool many) {
    QWidget* page = _host.page();
    // isVisibleTo() is still true for a page hidden merely because its window is, so that page
    // gets its message; a page that was itself hidden gets none.
    if (!page->isVisible() && !page->isVisibleTo(page->window()))
        return;
    MessageArea* area = MessageArea::of(page);
    area->hideMessage();
    const MenuTexts& m = menuTexts(page);
    PageMessage shown{.text = message,
                      .key = QStringLiteral("menuDone"),
                      .duration = many ? std::chrono::milliseconds(30s) : std::chrono::milliseconds(10s)};
    // Without a change id there is nothing to undo, and the message stands without a button.
    if (changeId) {
        shown.actionLabel = many ? m.undo30() : m.undo();
        shown.actionKey = QStringLiteral("menuUndo");
        // The bare actions pointer is used after menuPage was found alive, so this object must
        // last as long as the page. Once the page is gone, the undo goes straight to the server
        // with no reload and no message.
        const QPointer<QWidget> menuPage(page);
        const QPointer<BusinessController> controller(&_host.business());
        const QString id = *changeId;
        // The message outlives the page: an undo pressed after leaving is still sent.
        shown.onAction = [menuPage, controller, id, actions = this] {
            if (menuPage)
                actions->undo(id);
            else if (controller)
                spawn(MenuApi(*controller).undoMenuChange(id), QStringLiteral("menu undo"));
        };
    }
    area->showMessage(std::move(shown));
}

// Keyed by the change, so undos of different changes run apart. The closing message is a plain
// one, with no undo of the undo.
void MenuRowActions::undo(QString changeId) {
    _host.flows().run(QStringLiteral("undo:") + changeId, [this, changeId](TabroCallTicket& ticket)
                                                              -> QCoro::Task<void> {
        QWidget* page = _host.page();
        BusinessController* c = &_host.business();
        auto undoCall = guard(page, [c, changeId] { return MenuApi(*c).undoMenuChange(changeId); });
        const std::optional<MenuChange> undone = co_await ticket.step(undoCall);
        if (!undone)
            co_return;
        auto loadCall = _host.reload(true);
        co_await ticket.step(loadCall);
        showInfo(page, menuTexts(page).undone());
    });
}

QCoro::Task<std::optional<QString>>
MenuRowActions::savePrice(DishSize size, std::optional<MenuScopePrice> price, qint64 whole) {
    const QString sizeId = size.id;
    auto flow = _host.flows().runFor(QStringLiteral("price:") + sizeId, [this, sizeId, price, whole](
                                                                            TabroCallTicket& ticket)
                                                                            -> QCoro::Task<PriceOutcome> {
        QWidget* page = _host.page();
        BusinessController* c = &_host.business();
        // The place is copied before the question is shown, so the price goes to the place it was
        // typed for even when the view moves on meanwhile.
        const ViewPlace place = c->place();
        const QList<MenuOwnPrice> ownIn = price ? price->ownIn : QList<MenuOwnPrice>();
        bool everywhere = false;
        // Without own prices below, or without a price entry at all, there is no question and the
        // price goes to the place alone.
        if (!ownIn.isEmpty()) {
            const MenuTexts& m = menuTexts(page);
            const QString title = m.priceOfLevel(place.scope);
            auto askCall = askEverywhere(page, title, m.priceChangeText(title, int(ownIn.size())),
                                         Strings::of(page).common().cancel(), m.priceKeepOwn(), m.priceEverywhere());
            const std::optional<bool> choice = co_await ticket.step(askCall);
            if (!choice)
                co_return PriceOutcome{};
            everywhere = *choice;
        }
        std::optional<QString> refusal;
        try {
            // The levels are sent one after another, the place first. The first refusal ends the
            // loop: if the second of three is refused, the first has been sent and the third is
            // not.
            for (const PriceLevel& level : priceLevels(place, ownIn, everywhere)) {
                MenuPriceOptions options;
                // An id goes along for its own scope; for another scope both options stay empty.
                if (level.scope == QLatin1String("CITY"))
                    options.cityId = level.cityId;
                if (level.scope == QLatin1String("RESTAURANT"))
                    options.restaurantId = level.restaurantId;
                auto addCall = MenuApi(*c).addPrice(sizeId, whole, level.scope, options);
                co_await ticket.step(addCall);
            }
        } catch (const TabroFlowEnded&) {
            // Passed on before the catch-all below, which would otherwise turn the end of the flow
            // into a failure for the caller.
            throw;
        } catch (const ApiException& failure) {
            refusal = failure.userMessage(Strings::of());
        } catch (...) {
            co_return PriceOutcome{.failure = std::current_exception()};
        }
        // The reload is spawned, not awaited, so the refusal reaches the caller at once.
        if (refusal) {
            // What the server holds now is shown beside the refusal.
            spawn(_host.reloadScope(), QStringLiteral("menu prices"));
            co_return PriceOutcome{.refusal = refusal};
        }
        // On success the wait comes first, so the caller gets its answer after the reload.
        auto scopeCall = _host.reloadScope();
        co_await ticket.step(scopeCall);
        co_return PriceOutcome{};
    });
    return refusalOf(std::move(flow));
}

QCoro::Task<void> MenuRowActions::addonsOff(QString categoryId, QString name) {
    return _host.flows().runAwaited(QStringLiteral("addonsHint:") + categoryId, [this, categoryId, name](
                                                                                   TabroCallTicket& ticket)
                                                                                   -> QCoro::Task<void> {
        QWidget* page = _host.page();
        BusinessController* c = &_host.business();
        auto changeCall = guard(page, [c, categoryId] {
            // The request names two channels; the category's POS and AGGREGATOR channels are left
            // out of it.
            return MenuApi(*c).setMenuAvailability(
                QStringLiteral("CHANNEL"), false,
                MenuAvailabilityOptions{.categoryIds = {categoryId},
                                        .channels = QStringList{QStringLiteral("WEB"), QStringLiteral("APP")}});
        });
        const std::optional<MenuChange> change = co_await ticket.step(changeCall);
        if (!change)
            co_return;
        auto scopeCall = _host.reloadScope();
        co_await ticket.step(scopeCall);
        done(menuTexts(page).addonsHintOffDone(name, where()), change->changeId);
    });
}

QCoro::Task<void> MenuRowActions::addonsAreDishes(QString categoryId, QString name) {
    // The key is the one addonsOff() uses, so both answers to one category's hint stand under the
    // same key.
    return _host.flows().runAwaited(QStringLiteral("addonsHint:") + categoryId, [this, categoryId, name](
                                                                                   TabroCallTicket& ticket)
                                                                                   -> QCoro::Task<void> {
        QWidget* page = _host.page();
        BusinessController* c = &_host.business();
        auto answerCall = guard(page, [c, categoryId] { return MenuApi(*c).answerMenuHint(categoryId); });
        // This answer is a yes or no without a change id, so the message has no undo; the host is
        // told directly instead of being reloaded.
        const bool answered = co_await ticket.step(answerCall);
        if (!answered)
            co_return;
        _host.holdsDishes(categoryId);
        showInfo(page, menuTexts(page).addonsHintAnswered(name));
    });
}
