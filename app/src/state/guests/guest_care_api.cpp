/*
 * Sends the requests for notifications, branch hours, ratings, review invites, the delivery
 * heatmap, and CRM guests, tasks, audiences and notes. Each coroutine builds its query or body,
 * starts one call on the controller's API and waits for it. Where an answer is wanted, it goes
 * through answerObject or answerItems and, if there is a record for it, on to that record's
 * fromJson. Arguments come by value and live in the coroutine's frame, while the controller is a
 * reference and must outlive the call.
 */
#include "state/guests/guest_care_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/display_forms.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QLocale>

QCoro::Task<QJsonObject> GuestCareApi::_notifications(BusinessController& c, bool unread) {
    ApiQuery query{{QStringLiteral("app"), QStringLiteral("BUSINESS")}};
    // The key is sent only to narrow the list and is left out otherwise, never sent as "false".
    // The filters "low", "mine" and "hidden" further down work the same way.
    if (unread)
        query.append({QStringLiteral("unread"), QStringLiteral("true")});
    auto notificationsCall = c.api().get(QStringLiteral("/me/notifications"), query);
    const QJsonValue answer = co_await std::move(notificationsCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> GuestCareApi::_read(BusinessController& c, std::optional<QStringList> ids) {
    QJsonObject body;
    // No list and an empty list are different requests: none sends {}, while an empty list sends
    // {"ids": []}. A caller with nothing to mark must not replace one with the other.
    if (ids)
        body.insert(QStringLiteral("ids"), QJsonArray::fromStringList(*ids));
    auto readCall = c.api().post(QStringLiteral("/me/notifications/read"), body);
    const QJsonValue answer = co_await std::move(readCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> GuestCareApi::_settings(BusinessController& c) {
    auto settingsCall = c.api().get(QStringLiteral("/me/notification-settings"));
    const QJsonValue answer = co_await std::move(settingsCall);
    co_return answerObject(answer);
}

// The settings go out just as given. The result is the server's answer to the put, not the object
// passed in, so callers should go on with the returned one.
QCoro::Task<QJsonObject> GuestCareApi::_saveSettings(BusinessController& c, QJsonObject settings) {
    auto saveCall = c.api().put(QStringLiteral("/me/notification-settings"), settings);
    const QJsonValue answer = co_await std::move(saveCall);
    co_return answerObject(answer);
}

QCoro::Task<BranchHours> GuestCareApi::_hours(BusinessController& c, QString restaurantId) {
    auto hoursCall = c.api().get(apiPath({QStringLiteral("restaurants"), restaurantId, QStringLiteral("hours")}));
    const QJsonValue answer = co_await std::move(hoursCall);
    co_return BranchHours::fromJson(answerObject(answer));
}

QCoro::Task<BranchHours> GuestCareApi::_saveWeek(BusinessController& c, QString restaurantId,
                                                 QList<HoursWeekday> week) {
    // The days go out together under "week", in the order of the list, and the hours returned are
    // read from the answer to this same put, so no second request is needed.
    QJsonArray days;
    for (const HoursWeekday& day : week)
        days.append(day.toJson());
    auto saveCall =
        c.api().put(apiPath({QStringLiteral("restaurants"), restaurantId, QStringLiteral("hours")}),
                    QJsonObject{{QStringLiteral("week"), days}});
    const QJsonValue answer = co_await std::move(saveCall);
    co_return BranchHours::fromJson(answerObject(answer));
}

QCoro::Task<QStringList> GuestCareApi::_copyHours(BusinessController& c, QString restaurantId, QStringList targets,
                                                  bool specialDays) {
    const QJsonObject body{{QStringLiteral("restaurantIds"), QJsonArray::fromStringList(targets)},
                           {QStringLiteral("specialDays"), specialDays}};
    auto copyCall = c.api().post(
        apiPath({QStringLiteral("restaurants"), restaurantId, QStringLiteral("hours"), QStringLiteral("copy")}), body);
    const QJsonValue answer = co_await std::move(copyCall);
    // One per branch that took them, whatever form its id came in.
    QStringList took;
    // An id that looseKey can't turn into a key is kept as an empty text, not skipped. Three
    // entries therefore always give three texts and the size still tells how many branches took
    // the hours, but a caller that looks the ids up must expect "".
    for (const QJsonValue& id : answerObject(answer).value(QStringLiteral("restaurantIds")).toArray())
        took << looseKey(id).value_or(QString());
    co_return took;
}

QCoro::Task<Ratings> GuestCareApi::_ratings(BusinessController& c, QDate from, QDate to, bool low) {
    ApiQuery query{{QStringLiteral("from"), ymd(from)}, {QStringLiteral("to"), ymd(to)}};
    if (low)
        query.append({QStringLiteral("low"), QStringLiteral("true")});
    auto ratingsCall = c.api().get(QStringLiteral("/ratings"), query);
    const QJsonValue answer = co_await std::move(ratingsCall);
    co_return Ratings::fromJson(answerObject(answer));
}

QCoro::Task<ReviewInviteSettings> GuestCareApi::_inviteSettings(BusinessController& c) {
    auto settingsCall = c.api().get(QStringLiteral("/review-invite-settings"));
    const QJsonValue answer = co_await std::move(settingsCall);
    co_return ReviewInviteSettings::fromJson(answerObject(answer));
}

QCoro::Task<ReviewInviteSettings> GuestCareApi::_saveInviteSettings(BusinessController& c,
                                                                    ReviewInviteSettings settings) {
    // A missing link is written as an explicit JSON null, so its key stays in the body. An
    // undefined value would drop the key from the object, and the request would no longer say that
    // there is no link.
    const auto link = [](const std::optional<QString>& url) {
        return url ? QJsonValue(*url) : QJsonValue(QJsonValue::Null);
    };
    // Each branch is sent with its id and its two links, and a branch without links still gets a
    // row with two nulls.
    QJsonArray branches;
    for (const ReviewInviteBranch& branch : settings.branches)
        branches.append(QJsonObject{{QStringLiteral("restaurantId"), branch.restaurantId},
                                    {QStringLiteral("gisUrl"), link(branch.gisUrl)},
                                    {QStringLiteral("googleUrl"), link(branch.googleUrl)}});
    const QJsonObject body{{QStringLiteral("minFood"), settings.minFood},
                           {QStringLiteral("gisUrl"), link(settings.gisUrl)},
                           {QStringLiteral("googleUrl"), link(settings.googleUrl)},
                           {QStringLiteral("branches"), branches}};
    auto saveCall = c.api().put(QStringLiteral("/review-invite-settings"), body);
    const QJsonValue answer = co_await std::move(saveCall);
    // The settings returned are read from the answer, not copied from the argument.
    co_return ReviewInviteSettings::fromJson(answerObject(answer));
}

namespace {
// Shared by the map and its order list, so that the same arguments select the same period, branch
// and layer in both. All four keys are always sent, even when restaurantId or layer is empty.
ApiQuery heatmapQuery(QDate from, QDate to, const QString& restaurantId, const QString& layer) {
    return ApiQuery{{QStringLiteral("from"), ymd(from)},
                    {QStringLiteral("to"), ymd(to)},
                    {QStringLiteral("restaurantId"), restaurantId},
                    {QStringLiteral("layer"), layer}};
}
} // namespace

QCoro::Task<Heatmap> GuestCareApi::_heatmap(BusinessController& c, QDate from, QDate to, QString restaurantId,
                                                QString layer) {
    auto heatmapCall =
        c.api().get(QStringLiteral("/analytics/delivery-heatmap"), heatmapQuery(from, to, restaurantId, layer));
    const QJsonValue answer = co_await std::move(heatmapCall);
    co_return Heatmap::fromJson(answerObject(answer));
}

QString GuestCareApi::coordinate(double value) {
    // 'f' keeps the shortest round-trip digits without an exponent.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // The shortest form of 55.0 is "55", which gets its ".0" here; 54.98 already has a point and
    // stays as it is.
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

QCoro::Task<QList<HeatmapOrder>> GuestCareApi::_heatmapOrders(BusinessController& c, QDate from, QDate to,
                                                             QString restaurantId, QString layer, double lat,
                                                             double lng) {
    ApiQuery query = heatmapQuery(from, to, restaurantId, layer);
    // The point is added to the query of the map itself. Both numbers go through coordinate(), so
    // a longitude of 73.0 is sent as "73.0".
    query.append({QStringLiteral("lat"), coordinate(lat)});
    query.append({QStringLiteral("lng"), coordinate(lng)});
    auto ordersCall = c.api().get(QStringLiteral("/analytics/delivery-heatmap/orders"), query);
    const QJsonValue answer = co_await std::move(ordersCall);
    QList<HeatmapOrder> orders;
    for (const QJsonObject& item : answerItems(answer))
        orders.append(HeatmapOrder::fromJson(item));
    co_return orders;
}

// Taking a task is a reassign with userId as the new assignee. Nothing of the changed task is
// returned, so a caller that shows it has to load the tasks again.
QCoro::Task<void> GuestCareApi::_take(BusinessController& c, QString taskId, QString userId, QString reason) {
    const QJsonObject body{{QStringLiteral("assigneeUserId"), userId}, {QStringLiteral("reason"), reason}};
    auto takeCall =
        c.api().post(apiPath({QStringLiteral("crm"), QStringLiteral("tasks"), taskId, QStringLiteral("reassign")}), body);
    co_await std::move(takeCall);
}

QCoro::Task<CrmSegments> GuestCareApi::_segments(BusinessController& c) {
    auto segmentsCall = c.api().get(QStringLiteral("/crm/segments"));
    const QJsonValue answer = co_await std::move(segmentsCall);
    co_return CrmSegments::fromJson(answerObject(answer));
}

QCoro::Task<QList<CrmAudience>> GuestCareApi::_audiences(BusinessController& c) {
    auto audiencesCall = c.api().get(QStringLiteral("/crm/audiences"));
    const QJsonValue answer = co_await std::move(audiencesCall);
    QList<CrmAudience> audiences;
    // Each item becomes one audience, in the order of the answer; no items give an empty list.
    for (const QJsonObject& item : answerItems(answer))
        audiences << CrmAudience::fromJson(item);
    co_return audiences;
}

QCoro::Task<CustomerList> GuestCareApi::_customers(BusinessController& c, CustomersQuery which) {
    ApiQuery query;
    // The three filters are independent: each is sent when it is set, and several can go together.
    // A search that is set but empty is still sent as an empty "q", so a caller who wants no
    // search must leave it unset.
    if (which.search)
        query.append({QStringLiteral("q"), *which.search});
    if (which.segment)
        query.append({QStringLiteral("segment"), *which.segment});
    if (which.segmentId)
        query.append({QStringLiteral("segmentId"), *which.segmentId});
    query.append({QStringLiteral("sort"), which.sort});
    // One call asks for at most 100 guests and there is no paging here, so a longer result has to
    // be narrowed by the search or a segment.
    query.append({QStringLiteral("limit"), QStringLiteral("100")});
    auto customersCall = c.api().get(QStringLiteral("/crm/customers"), query);
    const QJsonValue answer = co_await std::move(customersCall);
    co_return CustomerList::fromJson(answerObject(answer));
}

QCoro::Task<QList<CrmTask>> GuestCareApi::_tasks(BusinessController& c, bool onlyMine) {
    // The query stays unset, not just empty, when the tasks of everyone are wanted.
    std::optional<ApiQuery> query;
    if (onlyMine)
        query = ApiQuery{{QStringLiteral("mine"), QStringLiteral("true")}};
    auto tasksCall = c.api().get(QStringLiteral("/crm/tasks"), query);
    const QJsonValue answer = co_await std::move(tasksCall);
    QList<CrmTask> tasks;
    for (const QJsonObject& item : answerItems(answer))
        tasks << CrmTask::fromJson(item);
    co_return tasks;
}

// The action is the last part of the path: id "5" with action "done" posts to the parts crm,
// tasks, 5, done. The body is sent unchanged, so the caller has to give the one that fits the
// action.
QCoro::Task<void> GuestCareApi::_taskAction(BusinessController& c, QString id, QString action, QJsonObject body) {
    auto actionCall = c.api().post(apiPath({QStringLiteral("crm"), QStringLiteral("tasks"), id, action}), body);
    co_await std::move(actionCall);
}

// After a merge the card can carry another id than the one asked for, so later calls for this
// guest should take the id from the card.
QCoro::Task<Customer360> GuestCareApi::_card(BusinessController& c, QString id, int windowDays) {
    const ApiQuery query{{QStringLiteral("window"), QString::number(windowDays)}};
    auto cardCall = c.api().get(apiPath({QStringLiteral("crm"), QStringLiteral("customers"), id}), query);
    const QJsonValue answer = co_await std::move(cardCall);
    co_return Customer360::fromJson(answerObject(answer));
}

QCoro::Task<QList<QJsonObject>> GuestCareApi::_assignees(BusinessController& c) {
    auto assigneesCall = c.api().get(QStringLiteral("/crm/assignees"));
    const QJsonValue answer = co_await std::move(assigneesCall);
    // The items stay plain JSON objects, unlike tasks and audiences, which are turned into records
    // here.
    co_return answerItems(answer);
}

QCoro::Task<void> GuestCareApi::_createTask(BusinessController& c, NewCrmTask task) {
    // recordBody writes the body from the member table of NewCrmTask, so a new member reaches the
    // server only once it has its row there.
    auto createCall = c.api().post(QStringLiteral("/crm/tasks"), recordBody(task));
    const QJsonValue answer = co_await std::move(createCall);
    answerObject(answer);
}

QCoro::Task<void> GuestCareApi::_consent(BusinessController& c, QString customerId, QString channel,
                                         bool granted) {
    // Giving and withdrawing a consent are the same post and differ only in "granted". The source
    // is fixed, so callers can't choose another one.
    const QJsonObject body{{QStringLiteral("channel"), channel},
                           {QStringLiteral("granted"), granted},
                           {QStringLiteral("source"), QStringLiteral("CRM")}};
    auto consentCall = c.api().post(
        apiPath({QStringLiteral("crm"), QStringLiteral("customers"), customerId, QStringLiteral("consents")}),
        body);
    co_await std::move(consentCall);
}

QCoro::Task<void> GuestCareApi::_birthDate(BusinessController& c, QString customerId, qint64 version,
                                           std::optional<QString> birthDate) {
    // Without a date the key is sent as null, which asks to clear the birth date; a body without
    // the key would not mention it at all. The version goes beside the body as ApiVersion, and the
    // guest's card carries one.
    const QJsonObject body{{QStringLiteral("birthDate"), birthDate ? QJsonValue(*birthDate) : QJsonValue()}};
    auto patchCall = c.api().patch(apiPath({QStringLiteral("crm"), QStringLiteral("customers"), customerId}),
                                   body, ApiVersion(version));
    const QJsonValue answer = co_await std::move(patchCall);
    answerObject(answer);
}

QCoro::Task<GuestNotes> GuestCareApi::_notes(BusinessController& c, QString customerId, bool hidden) {
    std::optional<ApiQuery> query;
    if (hidden)
        query = ApiQuery{{QStringLiteral("hidden"), QStringLiteral("true")}};
    auto notesCall =
        c.api().get(apiPath({QStringLiteral("customers"), customerId, QStringLiteral("notes")}), query);
    const QJsonValue answer = co_await std::move(notesCall);
    co_return GuestNotes::fromJson(answerObject(answer));
}

QCoro::Task<void> GuestCareApi::_addNote(BusinessController& c, QString customerId, QString text) {
    // Notes are kept under "customers", not under "crm/customers" like the card and the consents.
    auto addCall = c.api().post(apiPath({QStringLiteral("customers"), customerId, QStringLiteral("notes")}),
                                QJsonObject{{QStringLiteral("text"), text}});
    const QJsonValue answer = co_await std::move(addCall);
    answerObject(answer);
}

QCoro::Task<void> GuestCareApi::_hideNote(BusinessController& c, QString noteId, QString reason) {
    // A note is addressed by its own id, so the guest's id is not needed. Nothing of the note is
    // returned; a list on screen has to be read again to show the change.
    auto hideCall = c.api().post(apiPath({QStringLiteral("customer-notes"), noteId, QStringLiteral("hide")}),
                                 QJsonObject{{QStringLiteral("reason"), reason}});
    const QJsonValue answer = co_await std::move(hideCall);
    answerObject(answer);
}
