/*
 * Turns the network engine's callback answers into something a coroutine can await. fetch() puts a
 * shared Waiting between its own frame and the callback given to the engine; the first answer to
 * reach it is kept and resumes the waiter. The destructor drops the engine first and then settles
 * the exchanges whose waiters asked to be answered. Without an engine, calls do nothing, return
 * zero or answer with a connection error.
 */
#include "connect/pinned_client_io.h"

#include "native/tabro_network.h"

#include <coroutine>
#include <memory>

struct TabroPinnedClient::Waiting {
    std::coroutine_handle<> waiting;
    bool suspended = false;
    std::optional<TabroHttpAnswer> answer;

    // The flag is cleared before resuming, so one suspension is resumed at most once. An answer
    // that arrives before the flag is set is just stored.
    void answered(TabroHttpAnswer given) {
        if (answer)
            return;
        answer = std::move(given);
        if (std::exchange(suspended, false))
            waiting.resume();
    }
};

namespace {
// Resumes with the engine's answer.
class Exchange {
public:
    Exchange(TabroNetEngine* engine, TabroHttpRequest request, std::shared_ptr<TabroPinnedClient::Waiting> state)
        : _engine(engine), _request(std::move(request)), _state(std::move(state)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> waiting) {
        _state->waiting = waiting;
        // The callback holds its own reference to the state, so the state stays valid even if the
        // awaiting frame is gone when the answer comes.
        _engine->send(std::move(_request), [state = _state](TabroHttpAnswer answer) { state->answered(std::move(answer)); });
        // Answered while sending (it should not be): go on without suspending.
        _state->suspended = !_state->answer;
        return _state->suspended;
    }
    TabroHttpAnswer await_resume() { return std::move(*_state->answer); }

private:
    TabroNetEngine* _engine;
    TabroHttpRequest _request;
    std::shared_ptr<TabroPinnedClient::Waiting> _state;
};
} // namespace

TabroPinnedClient::TabroPinnedClient(QObject* parent) : QObject(parent), _engine(tabroNetEngine()) {}

TabroPinnedClient::~TabroPinnedClient() {
    // The engine drops every answer it still owes; those owed to waiters that may outlive the
    // client are given here.
    _engine.reset();
    // Resuming runs the waiters' code inside this destructor, so the list is walked from a local
    // copy. An entry whose frame has ended no longer locks and is skipped.
    const auto waiting = std::move(_answerWhenGone);
    for (const std::weak_ptr<Waiting>& entry : waiting) {
        if (const std::shared_ptr<Waiting> state = entry.lock()) {
            TabroHttpAnswer gone;
            gone.error = TabroHttpError::cancelled;
            gone.errorText = QStringLiteral("the HTTP client is gone");
            state->answered(std::move(gone));
        }
    }
}

// The lower-case form is what both pin() and the engine get; none removes the pin.
void TabroPinnedClient::setPin(std::optional<TabroPin> pin) {
    if (pin)
        pin->sha256 = pin->sha256.toLower();
    _pin = pin;
    if (_engine)
        _engine->setPin(std::move(pin));
}

int TabroPinnedClient::inFlight() const {
    return _engine ? _engine->inFlight() : 0;
}

QCoro::Task<TabroHttpAnswer> TabroPinnedClient::fetch(TabroHttpRequest request, WhenGone gone) {
    if (!_engine) {
        TabroHttpAnswer none;
        none.error = TabroHttpError::connection;
        none.errorText = QStringLiteral("the network is not available");
        none.unsent = true;
        co_return none;
    }
    const auto state = std::make_shared<Waiting>();
    if (gone == WhenGone::answered) {
        // Finished exchanges leave expired entries behind; clearing them here keeps the list from
        // growing with every fetch.
        std::erase_if(_answerWhenGone, [](const std::weak_ptr<Waiting>& entry) { return entry.expired(); });
        _answerWhenGone.push_back(state);
    }
    // A named awaiter: g++ 12 mishandles temporaries inside a co_await.
    Exchange exchange(_engine.get(), std::move(request), state);
    co_return co_await exchange;
}

void TabroPinnedClient::abortAll() {
    if (_engine)
        _engine->abortAll();
}

void TabroPinnedClient::clearConnectionCache() {
    if (_engine)
        _engine->clearConnectionCache();
}

qint64 TabroPinnedClient::mostHeld() const {
    return _engine ? _engine->mostHeld() : 0;
}

#include "moc_pinned_client_io.cpp"
