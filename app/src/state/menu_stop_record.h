#pragma once
// A branch's availability row of a dish size or an add-on: whether it is stopped by hand, not
// sold there or on sale, on which channel, why and since when. Read once; a member of another
// type reads as none, codes stay as they came.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

struct MenuStop {
    // Text, or a number's digits; "" for none.
    QString productVariantId;
    QString modifierId;
    // "STOP_LIST" (by hand), "INACTIVE" (not sold there), "ACTIVE" or another status as it came.
    QString status;
    // "" or "*" for every channel.
    QString channel;
    QString reason;
    std::optional<QDateTime> updatedAt;

    static MenuStop fromJson(const QJsonObject& json);
    bool byHand() const { return status == u"STOP_LIST"; }
    // The one channel it holds for; none for every channel.
    std::optional<QString> onlyChannel() const;
};
