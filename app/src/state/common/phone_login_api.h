#pragma once
// A one-time code with which a phone signs in as this user.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

// The code as the phone QR sheet shows it. Read once; a member of another type reads as absent.
struct PhoneLoginCode {
    // What the QR code holds; "" when it is no text.
    QString qr;
    // None when absent or no date-time.
    std::optional<QDateTime> expiresAt;
    // Where to get the phone app, by platform; texts only.
    std::optional<QString> androidLink;
    std::optional<QString> iosLink;

    RECORD_FIELDS(PhoneLoginCode)
    bool operator==(const PhoneLoginCode&) const = default;
};

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
class PhoneLoginApi {
public:
    explicit PhoneLoginApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<PhoneLoginCode> phoneLoginCode() { return _code(_c); }

private:
    static QCoro::Task<PhoneLoginCode> _code(BusinessController& c);

    BusinessController& _c;
};
