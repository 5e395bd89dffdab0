#pragma once
// A change answer of the menu (availability, bulk actions, attaching an add-on group, an undo):
// the change a later undo names. Read once; a missing, empty or non-text id means no undo.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct MenuChange {
    std::optional<QString> changeId;

    RECORD_FIELDS(MenuChange)
    bool operator==(const MenuChange&) const = default;
};
