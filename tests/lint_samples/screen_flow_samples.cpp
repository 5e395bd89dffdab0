// Samples for scripts/check-co-await judged as screen code, never compiled: every line marked
// "bad" must be reported and no other line. A screen awaits only through its flow's steps.

namespace {
// A free function of the file holds no screen: it awaits as it likes.
QCoro::Task<QJsonObject> readBoth(BusinessController& c, QString id) {
    auto firstCall = StockApi(c).document(id);
    QJsonObject first = co_await std::move(firstCall);
    co_return first;
}

// A lambda that takes a widget is held to steps, as a QPointer: nothing else can tell whether
// the widget still lives after the wait.
void pushPage(QWidget* context, QString title) {
    spawn([](QWidget* context, QString title) -> QCoro::Task<void> {
        auto pageCall = openFullPage(context, title);
        co_await std::move(pageCall); // bad
    }(context, title));
}

// One that takes a dialog of its own is too.
void sendFromDialog(TabroRoute* r, NameAsk ask) {
    spawn([](QPointer<TabroRoute> route, NameAsk ask) -> QCoro::Task<void> {
        auto sendCall = ask.send();
        co_await std::move(sendCall); // bad
        if (route)
            route->pop();
    }(r, ask));
}

// One that takes a screen to look at after its wait is held to steps.
QCoro::Task<void> reloadOf(QPointer<StockScreen> screen) {
    auto reloadCall = screen->reload();
    co_await std::move(reloadCall); // bad
}

// A free coroutine that touches the widget it was handed after a plain await.
QCoro::Task<std::optional<QString>> askName(QWidget* context, BusinessController& c) {
    auto namesCall = StockApi(c).names();
    const QStringList names = co_await std::move(namesCall); // bad
    showInfo(context, names.join(u", "_s));
    co_return names.value(0);
}

// The same stepping through the watch of the widget, or through its caller's ticket.
QCoro::Task<std::optional<QString>> askNameWatched(QWidget* context, BusinessController& c) {
    const TabroOwnerWatch page(context);
    auto namesCall = StockApi(c).names();
    const QStringList names = co_await page.step(namesCall);
    showInfo(page, names.join(u", "_s));
    co_return names.value(0);
}
QCoro::Task<void> askNameInFlow(TabroCallTicket& ticket, QWidget* context, BusinessController& c) {
    auto namesCall = StockApi(c).names();
    const QStringList names = co_await ticket.step(namesCall);
    showInfo(context, names.join(u", "_s));
}

// A hand-kept QPointer across a wait, in a lambda that captures nothing.
void pickDay(TabroButton* day) {
    spawn([day]() -> QCoro::Task<void> {
        QPointer<TabroButton> button(day);
        auto pickCall = pickDate(day);
        const std::optional<QDate> picked = co_await std::move(pickCall); // bad
        if (picked && button)
            button->setLabel(dmyDate(*picked));
    });
    QPointer<TabroButton> watched(day);
    spawn([watched]() -> QCoro::Task<void> {
        auto pickCall = pickDate(watched);
        co_await std::move(pickCall); // bad
    });
    spawn([button = QPointer<TabroButton>(day)]() -> QCoro::Task<void> {
        auto pickCall = pickDate(button);
        co_await std::move(pickCall); // bad
    });
}

// A free function that only hands the widget on, without waiting, needs no step.
QCoro::Task<bool> confirmDelete(QWidget* context) {
    return confirmAction(context, deleteText());
}
} // namespace

// A static member, as its header declares it, holds no screen either.
QCoro::Task<QJsonObject> StockScreen::_fetch(BusinessController& c, QString id) {
    auto documentCall = StockApi(c).document(id);
    co_return co_await std::move(documentCall);
}

// Unless it takes a widget.
QCoro::Task<void> StockScreen::_fetchInto(QWidget* page, BusinessController& c, QString id) {
    auto documentCall = StockApi(c).document(id);
    showDocument(page, co_await std::move(documentCall)); // bad
}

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
    auto everything = [&]() -> QCoro::Task<void> {
        co_await std::move(saveCall); // bad
    };
    // A lambda that holds nothing of the screen sends on its own.
    auto send = [c = &controller(), id](QJsonObject body) -> QCoro::Task<void> {
        auto sendCall = StockApi(*c).send(id, body);
        co_await std::move(sendCall);
    };
}

class Inline : public AppScreen {
    QCoro::Task<void> wait() {
        co_await std::move(waitCall); // bad
    }
};
