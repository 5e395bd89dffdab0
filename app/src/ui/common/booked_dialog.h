#pragma once
// The shared ends of a dialog that sends one exactly-once money operation (a refund, a payment
// correction). While the operation is on its way the dialog cannot be dismissed, so its outcome
// always reaches the opener. An operation that may be booked although no answer shows it (the
// server reports it as already recorded, or its success has the wrong shape) closes the dialog
// without a result and without the offer to retry: the opener reloads and says so.

#include "api/operation_keys.h"
#include "ui/common/guard.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

class QEvent;
class QObject;
class QWidget;
class Strings;
class TabroRoute;

// What such a dialog leaves for its opener besides the route's value.
struct BookedDialogEnd {
    // The operation may be booked: the opener must read its data again and show the recorded message.
    std::optional<OperationRecorded> recorded;
    // A send failed: what the opener shows may be out of date.
    bool failed = false;
};

// True for Escape and a press on the route while busy: the filter swallows them.
bool holdsDismissal(bool busy, const QObject* route, const QObject* watched, const QEvent* event);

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

// Awaits the dialog's route: the object it closed with, or none. After a recorded end, refresh (the
// context's reload) runs and the recorded message shows, with the action that frees the name.
QCoro::Task<std::optional<QJsonObject>> bookedDialogResult(QWidget* context, TabroRoute* route,
                                                           std::shared_ptr<BookedDialogEnd> end,
                                                           PageRefresh refresh);
