#pragma once
// An add-on group as its card reads it: names, the rule of how many add-ons a guest takes, and
// whether it is shown; and a dish's link to a group. Read once; a member of another type reads as
// none.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct AddonGroup {
    QString id;
    // Texts in their text form: a number by its digits, "" for none.
    QString name;
    QString nameKk;
    // Whole numbers within the 64-bit range; none for anything else.
    std::optional<qint64> minSelect;
    // None: any number.
    std::optional<qint64> maxSelect;
    // Hidden only when the server says false.
    bool active = true;
    // What a save sends in If-Match; none refuses the save.
    std::optional<qint64> version;
    // The object as it came, for the cards that still patch against it.
    QJsonObject raw;

    RECORD_FIELDS(AddonGroup)
    bool operator==(const AddonGroup&) const = default;
    // The group with the typed name, Kazakh name and rule, as a save sends it; an emptied most
    // goes as null, which removes the upper bound. A least of 0 keeps a group that names none.
    AddonGroup edited(const QString& name, const QString& nameKk, qint64 least,
                      std::optional<qint64> most) const;
};

// A dish's link to an add-on group.
struct AddonGroupLink {
    QString productId;
    QString groupId;
    // A whole number; none sorts as 0.
    std::optional<qint64> position;

    RECORD_FIELDS(AddonGroupLink)
    bool operator==(const AddonGroupLink&) const = default;
};
