#pragma once
// An answer the user gave to a hint of the menu list (GET /menu/hint-answers): of which kind and
// about what. Read once; the kind stays as it came, a target that is no text or number is none.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct MenuHintAnswer {
    // "NOT_ADDONS" (the category is no category of add-ons) or another kind as it came; text only.
    QString kind;
    // Text, or a number by its digits.
    std::optional<QString> targetId;

    RECORD_FIELDS(MenuHintAnswer)
    bool operator==(const MenuHintAnswer&) const = default;
    bool notAddons() const { return kind == u"NOT_ADDONS"; }
};
