#pragma once
// Guest-care calls: the user's notifications and their settings, a branch's opening hours, guest
// ratings, the delivery heat map, taking over a CRM task; and the rights other sections ask.

#include "state/common/business_controller.h"
#include "state/common/notification_records.h"
#include "state/common/notification_settings_records.h"
#include "state/common/record_answers.h"
#include "state/guests/crm_customer_records.h"
#include "state/guests/crm_task_records.h"
#include "state/guests/crm_write_records.h"
#include "state/guests/customer_360_records.h"
#include "state/guests/rating_records.h"
#include "state/settings/hours_records.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

#include <QCoro/QCoroTask>

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
class GuestCareApi {
public:
    explicit GuestCareApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<NotificationInbox> notifications(bool unread = false) {
        return answerRecord<NotificationInbox>(_notifications(_c, unread));
    }
    // POST "/me/notifications/read": the given ids, or all when none are given; the new list.
    QCoro::Task<NotificationInbox> readNotifications(std::optional<QStringList> ids = std::nullopt) {
        return answerRecord<NotificationInbox>(_read(_c, std::move(ids)));
    }
    QCoro::Task<NotificationSettings> notificationSettings() {
        return answerRecord<NotificationSettings>(_settings(_c));
    }
    // The answer: the settings as saved.
    QCoro::Task<NotificationSettings> saveNotificationSettings(const NotificationSubscription& settings) {
        return answerRecord<NotificationSettings>(_saveSettings(_c, settings.toJson()));
    }

    // GET "/restaurants/{id}/hours": the week and the special days.
    QCoro::Task<BranchHours> branchHours(QString restaurantId) { return _hours(_c, std::move(restaurantId)); }
    // PUT the seven weekdays ("weekday" 1 to 7 and four times of day, null on a closed day).
    QCoro::Task<BranchHours> saveWeekHours(QString restaurantId, QList<HoursWeekday> week) {
        return _saveWeek(_c, std::move(restaurantId), std::move(week));
    }
    // The branch's hours to other branches, with or without the special days; the answer's
    // "restaurantIds" tell which took them.
    QCoro::Task<QStringList> copyHours(QString restaurantId, QStringList targets, bool specialDays) {
        return _copyHours(_c, std::move(restaurantId), std::move(targets), specialDays);
    }
    QCoro::Task<Ratings> ratings(QDate from, QDate to, bool low) { return _ratings(_c, from, to, low); }
    // GET and PUT "/review-invite-settings": the food score that earns an invitation and the
    // map cards' links of the network and of each branch.
    QCoro::Task<ReviewInviteSettings> reviewInviteSettings() { return _inviteSettings(_c); }
    // The food score and every link (a cleared one as null); a branch goes by its id and links.
    QCoro::Task<ReviewInviteSettings> saveReviewInviteSettings(ReviewInviteSettings settings) {
        return _saveInviteSettings(_c, std::move(settings));
    }
    QCoro::Task<Heatmap> deliveryHeatmap(QDate from, QDate to, QString restaurantId, QString layer) {
        return _heatmap(_c, from, to, std::move(restaurantId), std::move(layer));
    }
    // The orders in the map's cell at a point: the answer's "items", which it must have.
    QCoro::Task<QList<HeatmapOrder>> heatmapOrders(QDate from, QDate to, QString restaurantId, QString layer,
                                                   double lat, double lng) {
        return _heatmapOrders(_c, from, to, std::move(restaurantId), std::move(layer), lat, lng);
    }
    // Hands a CRM task to the user (its id given), with why.
    QCoro::Task<void> takeCrmTask(QString taskId, QString userId, QString reason) {
        return _take(_c, std::move(taskId), std::move(userId), std::move(reason));
    }

    // One guest's full card with the figures over the window in days; after a merge the answer's
    // "id" is the surviving guest.
    QCoro::Task<Customer360> customer360(QString id, int windowDays) {
        return _card(_c, std::move(id), windowDays);
    }
    // Who may be given a CRM task ("items": "userId", "name").
    QCoro::Task<QList<CrmAssignee>> crmAssignees() { return answerRecords<CrmAssignee>(_assignees(_c)); }
    // The built-in and the network's own segments.
    QCoro::Task<CrmSegments> segments() { return _segments(_c); }
    // The contact audiences picked so far.
    QCoro::Task<QList<CrmAudience>> audiences() { return _audiences(_c); }
    // The guests that match, the first hundred.
    QCoro::Task<CustomerList> customers(CustomersQuery which) { return _customers(_c, std::move(which)); }
    // The CRM tasks the user may see, or only the user's own.
    QCoro::Task<QList<CrmTask>> crmTasks(bool onlyMine) { return _tasks(_c, onlyMine); }
    QCoro::Task<void> startCrmTask(QString id) { return _taskAction(_c, std::move(id), QStringLiteral("start"), {}); }
    QCoro::Task<void> completeCrmTask(QString id, QString result) {
        return _taskAction(_c, std::move(id), QStringLiteral("complete"), {{QStringLiteral("result"), result}});
    }
    QCoro::Task<void> cancelCrmTask(QString id, QString reason) {
        return _taskAction(_c, std::move(id), QStringLiteral("cancel"), {{QStringLiteral("reason"), reason}});
    }
    // The answers of the four writes below are only the sign of success: an object must come.
    QCoro::Task<void> createCrmTask(NewCrmTask task) { return _createTask(_c, std::move(task)); }
    // A consent given or withdrawn in the card ("ALL" for every channel).
    QCoro::Task<void> recordConsent(QString customerId, QString channel, bool granted) {
        return _consent(_c, std::move(customerId), std::move(channel), granted);
    }
    // The birth date ("YYYY-MM-DD") or none to remove it, against the guest record's version.
    QCoro::Task<void> setCustomerBirthDate(QString customerId, qint64 version,
                                           std::optional<QString> birthDate) {
        return _birthDate(_c, std::move(customerId), version, std::move(birthDate));
    }
    // A guest's notes with the problem counters; the hidden ones too when asked.
    QCoro::Task<GuestNotes> guestNotes(QString customerId, bool hidden) {
        return _notes(_c, std::move(customerId), hidden);
    }
    QCoro::Task<void> addGuestNote(QString customerId, QString text) {
        return _addNote(_c, std::move(customerId), std::move(text));
    }
    // A hidden note leaves the card but stays in the history with the reason.
    QCoro::Task<void> hideGuestNote(QString noteId, QString reason) {
        return _hideNote(_c, std::move(noteId), std::move(reason));
    }
    static bool canManageGuestNotes(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("customer.note.manage"));
    }

    // A coordinate as the shortest decimal that reads back to it, a whole one with ".0".
    static QString coordinate(double value);

    static bool canSubscribe(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("notification.subscribe"));
    }

    static bool canManageHours(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("restaurant.hours.manage"));
    }
    static bool canSeeRatings(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("guest.rating.view"));
    }
    // A module the server did not list counts as on.
    static bool canSeeDeliveryMap(const BusinessController& c) {
        return (c.permissions().contains(QStringLiteral("analytics.view")) ||
                c.permissions().contains(QStringLiteral("pnl.view"))) &&
               c.hasModule(QStringLiteral("analytics"));
    }
    // Sees the branch's tasks without the "mine" filter and may take colleagues' branch tasks.
    static bool canSeeBranchTasks(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("customer.task.branch"));
    }

private:
    static QCoro::Task<QJsonObject> _notifications(BusinessController& c, bool unread);
    static QCoro::Task<QJsonObject> _read(BusinessController& c, std::optional<QStringList> ids);
    static QCoro::Task<QJsonObject> _settings(BusinessController& c);
    static QCoro::Task<QJsonObject> _saveSettings(BusinessController& c, QJsonObject settings);
    static QCoro::Task<BranchHours> _hours(BusinessController& c, QString restaurantId);
    static QCoro::Task<BranchHours> _saveWeek(BusinessController& c, QString restaurantId,
                                              QList<HoursWeekday> week);
    static QCoro::Task<QStringList> _copyHours(BusinessController& c, QString restaurantId, QStringList targets,
                                               bool specialDays);
    static QCoro::Task<Ratings> _ratings(BusinessController& c, QDate from, QDate to, bool low);
    static QCoro::Task<ReviewInviteSettings> _inviteSettings(BusinessController& c);
    static QCoro::Task<ReviewInviteSettings> _saveInviteSettings(BusinessController& c,
                                                                 ReviewInviteSettings settings);
    static QCoro::Task<Heatmap> _heatmap(BusinessController& c, QDate from, QDate to, QString restaurantId,
                                             QString layer);
    static QCoro::Task<QList<HeatmapOrder>> _heatmapOrders(BusinessController& c, QDate from, QDate to,
                                                          QString restaurantId, QString layer, double lat,
                                                          double lng);
    static QCoro::Task<void> _take(BusinessController& c, QString taskId, QString userId, QString reason);
    static QCoro::Task<Customer360> _card(BusinessController& c, QString id, int windowDays);
    static QCoro::Task<QList<QJsonObject>> _assignees(BusinessController& c);
    static QCoro::Task<CrmSegments> _segments(BusinessController& c);
    static QCoro::Task<QList<CrmAudience>> _audiences(BusinessController& c);
    static QCoro::Task<CustomerList> _customers(BusinessController& c, CustomersQuery which);
    static QCoro::Task<QList<CrmTask>> _tasks(BusinessController& c, bool onlyMine);
    static QCoro::Task<void> _taskAction(BusinessController& c, QString id, QString action, QJsonObject body);
    static QCoro::Task<void> _createTask(BusinessController& c, NewCrmTask task);
    static QCoro::Task<void> _consent(BusinessController& c, QString customerId, QString channel,
                                      bool granted);
    static QCoro::Task<void> _birthDate(BusinessController& c, QString customerId, qint64 version,
                                        std::optional<QString> birthDate);
    static QCoro::Task<GuestNotes> _notes(BusinessController& c, QString customerId, bool hidden);
    static QCoro::Task<void> _addNote(BusinessController& c, QString customerId, QString text);
    static QCoro::Task<void> _hideNote(BusinessController& c, QString noteId, QString reason);

    BusinessController& _c;
};
