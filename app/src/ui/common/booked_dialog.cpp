#include "ui/common/booked_dialog.h"

#include "api/api_exception.h"
#include "api/lost_answer.h"
#include "async/owner_watch.h"
#include "widgets/overlay.h"

#include <QKeyEvent>
#include <QPointer>
#include <QVariant>

bool holdsDismissal(bool busy, const QObject* route, const QObject* watched, const QEvent* event) {
    // Compared as an object: the route may be going already.
    if (!busy || watched != route)
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return true;
    return event->type() == QEvent::MouseButtonPress;
}

std::optional<QString> sortSendFailure(std::exception_ptr failure, const OperationRecorded& ifBooked,
                                       BookedDialogEnd& end, const Strings& strings,
                                       const SendFailureTexts& texts) {
    try {
        std::rethrow_exception(failure);
    } catch (const OperationRecorded& recorded) {
        // Booked under this name already: a retry here could only fail, a new dialog could send
        // it twice.
        end.recorded = recorded;
    } catch (const FormatException&) {
        // A success of the wrong shape: the operation may be booked, so no retry under a new key.
        end.recorded = ifBooked;
    } catch (const ApiException& refusal) {
        return refusal.userMessage(strings);
    } catch (const OfflineException& lost) {
        return offlineKindOf(lost).maybeDone ? texts.unanswered : texts.offline;
    } catch (...) {
        return texts.failed;
    }
    return std::nullopt;
}

QCoro::Task<std::optional<QJsonObject>> bookedDialogResult(QWidget* context, TabroRoute* route,
                                                           std::shared_ptr<BookedDialogEnd> end,
                                                           PageRefresh refresh) {
    const TabroOwnerWatch<QWidget> caller(context);
    auto endedCall = TabroRoute::result(route);
    const std::optional<QVariant> value = co_await caller.step(endedCall);
    if (end->recorded) {
        auto recordedCall = page_frame_detail::afterRecorded(caller.owner(), *end->recorded, std::move(refresh));
        co_await caller.step(recordedCall);
        co_return std::nullopt;
    }
    if (value && value->metaType() == QMetaType::fromType<QJsonObject>())
        co_return value->value<QJsonObject>();
    co_return std::nullopt;
}
