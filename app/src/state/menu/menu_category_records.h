#pragma once
// A menu category as its card reads it: names, the order number and whether it is shown. Read
// once; a member of another type reads as none.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct MenuCategory {
    QString id;
    // Texts in their text form: a number by its digits, "" for none.
    QString name;
    QString nameKk;
    // A whole number within the 64-bit range; none for anything else.
    std::optional<qint64> sortOrder;
    // Shown only when the server says true.
    bool active = false;
    // What a save sends in If-Match; none refuses the save.
    std::optional<qint64> version;
    // The object as it came, for the cards that still patch against it.
    QJsonObject raw;

    RECORD_FIELDS(MenuCategory)
    bool operator==(const MenuCategory&) const = default;
    // The category with the typed names and order number, as a save sends it.
    MenuCategory edited(const QString& name, const QString& nameKk, qint64 order) const;
};
