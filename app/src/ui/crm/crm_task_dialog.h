#pragma once
// Setting a CRM task for one guest: why, what to do, who does it and by when. The dialog sends
// the task itself and stays open with everything typed when the server refuses it.

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

class BusinessController;
class QWidget;

class NewTaskDialog {
public:
    static constexpr const char16_t* kReasons[] = {u"CALL",      u"CHECK_PROBLEM",    u"VIP_CONTACT",
                                                   u"COMPLAINT", u"SERVICE_RECOVERY", u"OTHER"};
    // True once a task was created; false after "Назад" or a dismissal.
    static QCoro::Task<bool> show(QWidget* context, BusinessController& controller, QString customerId);
    // The moment in UTC with milliseconds and "Z".
    static QString utcText(const QDateTime& moment);
};
