// Samples for scripts/check-co-await judged as screen code, never compiled: every line marked
// "bad" must be reported and no other line. A screen awaits only through its flow's steps.

namespace {
// A free function of the file holds no screen: it awaits as it likes.
QCoro::Task<QJsonObject> readBoth(BusinessController& c, QString id) {
    auto firstCall = StockApi(c).document(id);
    QJsonObject first = co_await std::move(firstCall);
    co_return first;
}

// One that takes a screen to look at after its wait is held to steps.
QCoro::Task<void> reloadOf(QPointer<StockScreen> screen) {
    auto reloadCall = screen->reload();
    co_await std::move(reloadCall); // bad
}
} // namespace

void StockScreen::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto rowsCall = StockApi(controller()).rows(_warehouseId);
        const QList<QJsonObject> rows = co_await ticket.step(rowsCall);
        auto moreCall = StockApi(controller()).more(_warehouseId);
        _more = co_await ticket.step(std::move(moreCall));
        co_await std::move(moreCall); // bad
        const auto plain = co_await moreCall; // bad
        co_await ticket.step(StockApi(controller()).rows(_warehouseId)); // bad
        co_await ticket.step(*pending); // bad
        if (co_await ticket.step(confirmCall)) {
            co_await confirm(this); // bad
        }
        for (const QJsonObject& row : rows) {
            auto sendCall = send(row);
            co_await ticket->through(sendCall);
        }
    });
}

QCoro::Task<void> StockScreen::_save(TabroCallTicket& ticket) {
    auto saveCall = StockApi(controller()).save(_body());
    try {
        co_await ticket.step(saveCall);
    } catch (const ApiException& error) {
        _show(error);
    } catch (...) { // bad
        _showUnknown();
    }
    try {
        co_await ticket.step(saveCall);
    } catch (const TabroFlowEnded&) {
        throw;
    } catch (...) {
        _showUnknown();
    }
    try {
        co_await ticket.through(saveCall);
    } catch (...) {
        _forget();
    }
    auto later = [this]() -> QCoro::Task<void> {
        co_await sleepFor(delay); // bad
    };
}

class Inline : public AppScreen {
    QCoro::Task<void> wait() {
        co_await std::move(waitCall); // bad
    }
};
