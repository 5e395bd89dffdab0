#pragma once
// A stop record of a branch: of a dish size or of an add-on, for a channel. Read once; a member of
// another type reads as none, the status stays as it came.

#include <QJsonObject>
#include <QString>

#include <optional>

struct MenuStop {
    std::optional<QString> productVariantId;
    std::optional<QString> modifierId;
    std::optional<QString> channel;
    // "ACTIVE", "STOP_LIST", "INACTIVE" or another code as it came; "" for none.
    QString status;

    static MenuStop fromJson(const QJsonObject& json);
    // Stopped by hand.
    bool manual() const { return status == u"STOP_LIST"; }
};
