#pragma once
// The shared ends of a dialog that sends one exactly-once money operation (a refund, a payment
// correction). While the operation is on its way the dialog cannot be dismissed, so its outcome
// always reaches the opener. An operation that may be booked although no answer shows it (the
// server reports it as already recorded, or its success has the wrong shape) closes the dialog
// without a result and without the offer to retry: the opener reloads and says so.

#include "api/operation_keys.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "ui/common/busy_dismissal.h"
#include "ui/common/guard.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <QPointer>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;
class Strings;
class TabroButton;
class TabroDialogFrame;
class TabroLabelStyles;
class TabroRoute;
enum class TabroButtonKind;

// What such a dialog leaves for its opener besides the route's value.
struct BookedDialogEnd {
    // The operation may be booked: the opener must read its data again and show the recorded message.
    std::optional<OperationRecorded> recorded;
    // A send failed: what the opener shows may be out of date.
    bool failed = false;
};


// The route such a dialog closes and what it leaves its opener.
class BookedDialogRoute {
public:
    // Without an end of the opener's the dialog keeps one of its own.
    BookedDialogRoute(TabroRoute* route, std::shared_ptr<BookedDialogEnd> end);

    BookedDialogEnd& end() const { return *_end; }
    // Closed meanwhile: an answer has no one left to reach.
    bool gone() const;
    // Closes the route with the answer as its value, or with none.
    template <typename Answer> void close(const Answer& answer) const { _pop(QVariant::fromValue(answer)); }
    void close() const { _pop(QVariant()); }
    // Closes the route without a value when the end says the operation may be booked.
    bool closeIfRecorded() const;
    // The dialog's event filter on the route: see holdsDismissal.
    bool holds(bool busy, const QObject* watched, const QEvent* event) const;

private:
    void _pop(const QVariant& value) const;

    QPointer<TabroRoute> _route;
    // Compared as an object: the route may be going already.
    const QObject* _routeObject;
    std::shared_ptr<BookedDialogEnd> _end;
};

// What a send brought: the server's answer, or what it failed with.
template <typename Answer> struct BookedSend {
    std::optional<Answer> answer;
    std::exception_ptr failure;
};

// Awaits the send as a step of the ticket's flow. The flow's own end passes on; any other failure
// is kept for sortSendFailure.
template <typename Answer>
QCoro::Task<BookedSend<Answer>> awaitBookedSend(TabroCallTicket& ticket, QCoro::Task<Answer>& send) {
    BookedSend<Answer> outcome;
    try {
        outcome.answer = co_await ticket.step(send);
    } catch (const TabroFlowEnded&) {
        throw;
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

// The frame and footer of such a dialog: the content under a title set later, back and the send
// button on the right. The frame's close closes the route without a value, unless the dialog sends.
struct BookedDialogParts {
    TabroButton* back = nullptr;
    TabroButton* submit = nullptr;
    TabroDialogFrame* frame = nullptr;
};
struct BookedDialogFrame {
    QWidget* content = nullptr;
    QString backKey;
    QString submitKey;
    TabroButtonKind submitKind;
    // The dialog's; both live as long as it does.
    const BookedDialogRoute* booked = nullptr;
    const bool* sending = nullptr;
};
BookedDialogParts buildBookedDialog(QWidget* dialog, BookedDialogFrame params);

// A titled field: the label over the control, an optional hint under it.
QWidget* labelledField(QWidget* parent, QLabel* label, QWidget* control, QLabel* hint = nullptr);

// Why the operation is made: the muted label over a line of at most 500 characters named key, in
// a field of parent's; every edit runs changed.
struct BookedReason {
    QWidget* field = nullptr;
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
};
BookedReason makeBookedReason(QWidget* parent, TabroLabelStyles& styles, const QString& key,
                              std::function<void()> changed);
// Fewer than three characters besides white space: not yet a reason.
bool reasonTooShort(const QLineEdit* reason);

// The back button: the common "back" label, idle while the dialog sends.
void showBackButton(TabroButton* back, const Strings& strings, bool sending, std::function<void()> close,
                    const QString& key);

// The texts of a failed send that stays in the dialog.
struct SendFailureTexts {
    QString offline;
    QString failed;
    // The send left and no answer came: it may be booked, and only the same one may go again.
    QString unanswered;
};

// Sorts the failure of a send under the operation's name. One that may be booked goes into end
// and gives none; otherwise the message to show: a refusal's own, the unanswered or offline
// text, or the general one.
std::optional<QString> sortSendFailure(std::exception_ptr failure, const OperationRecorded& ifBooked,
                                       BookedDialogEnd& end, const Strings& strings,
                                       const SendFailureTexts& texts);

// What came of a send that sendBooked awaited.
struct BookedSendOutcome {
    // The route closed with the answer, or was gone before it came: nothing is left to show.
    bool ended = false;
    // A failure that stays in the dialog: its message, none when it may be booked (the end says
    // so, and closeIfRecorded closes the route).
    std::optional<QString> message;
};
struct BookedSendParams {
    // Its language words the failure as the answer comes.
    QWidget* dialog = nullptr;
    // The dialog's busy flag: cleared as the answer comes, before the route closes.
    bool* sending = nullptr;
    // The name a success of the wrong shape may be booked under.
    OperationRecorded ifBooked;
    std::function<SendFailureTexts(const Strings&)> texts;
};
// A send that failed, once its answer came and the route is still open: see BookedSendOutcome.
BookedSendOutcome bookedSendFailed(const BookedDialogRoute& booked, std::exception_ptr failure,
                                   const BookedSendParams& params);

// Awaits the send as a step of the ticket's flow; an answer closes the route with it.
template <typename Answer>
QCoro::Task<BookedSendOutcome> sendBooked(TabroCallTicket& ticket, const BookedDialogRoute& booked,
                                          QCoro::Task<Answer>& send, BookedSendParams params) {
    auto sendCall = awaitBookedSend(ticket, send);
    const BookedSend<Answer> sent = co_await ticket.step(sendCall);
    if (booked.gone())
        co_return BookedSendOutcome{.ended = true};
    // Idle before the route closes: a busy dialog holds its route.
    *params.sending = false;
    if (sent.answer) {
        booked.close(*sent.answer);
        co_return BookedSendOutcome{.ended = true};
    }
    co_return bookedSendFailed(booked, sent.failure, params);
}

// Awaits the dialog's route: the value it closed with, or none. After a recorded end, refresh (the
// context's reload) runs and the recorded message shows, with the action that frees the name.
QCoro::Task<std::optional<QVariant>> bookedDialogValue(QWidget* context, TabroRoute* route,
                                                       std::shared_ptr<BookedDialogEnd> end, PageRefresh refresh);

// The same, with the answer the dialog closed with.
template <typename Answer>
QCoro::Task<std::optional<Answer>> bookedDialogResult(QWidget* context, TabroRoute* route,
                                                      std::shared_ptr<BookedDialogEnd> end, PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> caller(context);
    auto valueCall = bookedDialogValue(context, route, std::move(end), std::move(refresh));
    const std::optional<QVariant> value = co_await caller.step(valueCall);
    if (value && value->metaType() == QMetaType::fromType<Answer>())
        co_return value->template value<Answer>();
    co_return std::nullopt;
}
