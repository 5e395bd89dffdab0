/*
 * Sends the two changes of a saved size that do not wait for the card's save. Each method hands a
 * coroutine to the card's call runner under a key made from the size id, wraps the API call so
 * that three known refusals read in the card's words, and passes it through the guard. The link's
 * onSaved runs only when the guarded call gave a result. A sale change waits for a reason first; a
 * production change prepares an edited copy of the size.
 */
#include "ui/menu/dish_size_changes.h"

#include "api/api_exception.h"
#include "async/awaiters.h"
#include "async/screen_calls.h"
#include "i18n/common/strings.h"
#include "state/menu/menu_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/guard.h"

#include <QHash>

namespace {

// The refusal of a sale or production change, with the three rules in the card's words.
template <typename Make> auto withRuleTexts(Make make, const MenuTexts& m) {
    const QHash<QString, QString> texts{{QStringLiteral("NO_VALID_RECIPE"), m.noValidRecipe()},
                                        {QStringLiteral("COMPOSITION_REQUIRED"), m.compositionRequired()},
                                        {QStringLiteral("COMPONENT_INACTIVE"), m.componentInactive()}};
    using Result = typename std::invoke_result_t<Make&>::value_type;
    // The captures live in this closure, not in the coroutine's frame, so the closure has to
    // outlive the task it returns. The texts are copied in, since the menu texts come only by
    // reference.
    return [make = std::move(make), texts]() -> QCoro::Task<Result> {
        try {
            auto call = make();
            if constexpr (std::is_void_v<Result>)
                co_await std::move(call);
            else
                co_return co_await std::move(call);
        } catch (const ApiException& e) {
            // A refusal with no rule, or with one outside the table, goes on unchanged. A match
            // such as NO_VALID_RECIPE keeps its status and code and takes the card's text.
            const std::optional<QString> rule = e.rule();
            if (rule && texts.contains(*rule))
                throw ApiException(e.statusCode, e.code, texts.value(*rule));
            throw;
        }
    };
}

} // namespace

DishSizeChanges::DishSizeChanges(DishCardLink link, const DishDraft* draft, QObject* parent)
    : QObject(parent), _link(std::move(link)), _draft(draft) {}

QCoro::Task<void> DishSizeChanges::setOnSale(DishSize size, bool onSale) {
    const QString id = size.id;
    return _link.calls->runAwaited(
        QStringLiteral("sale-") + id, [this, size, onSale, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const MenuTexts& m = Strings::of(_link.card).menu();
            const QString name = size.name;
            ReasonAsk ask{.title = onSale ? m.startSellingTitle(name) : m.stopSellingTitle(name),
                          .hint = onSale ? m.startSellingHint() : m.stopSellingHint()};
            auto askCall = askReason(_link.card, ask);
            const std::optional<QString> reason = co_await ticket.step(askCall);
            // Without a reason nothing is sent and onSaved is not called.
            if (!reason)
                co_return;
            BusinessController* c = _link.controller;
            auto saleCall = guard(_link.card, withRuleTexts(
                                                  [c, id, onSale, reason = *reason] {
                                                      return MenuApi(*c).setVariantOnSale(id, onSale, reason);
                                                  },
                                                  Strings::of(_link.card).menu()));
            const bool done = co_await ticket.step(saleCall);
            if (done)
                _link.onSaved();
        });
}

QCoro::Task<void> DishSizeChanges::setProduced(DishSize size, bool produced) {
    DishSize edited = size;
    edited.productionRequired = produced;
    // Only switching on fills in a place, and only when the size's own is absent or empty and the
    // size is not assembly only; switching off leaves the place alone. The draft is read at the
    // call, before the coroutine starts.
    if (produced && size.stationId.value_or(QString()).isEmpty() && !size.assemblyOnly && _draft->stationId)
        DishDraft::placeAt(edited, _draft->stationId);
    return _link.calls->runAwaited(
        QStringLiteral("produced-") + size.id,
        [this, size, edited](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = _link.controller;
            auto produceCall =
                guard(_link.card,
                      withRuleTexts([c, size, edited] { return MenuApi(*c).updateVariant(size, edited); },
                                    Strings::of(_link.card).menu()));
            const std::optional<DishSize> done = co_await ticket.step(produceCall);
            if (done)
                _link.onSaved();
        });
}

// ---- photo and mark ----------------------------------------------------------------------------

#include "moc_dish_size_changes.cpp"
