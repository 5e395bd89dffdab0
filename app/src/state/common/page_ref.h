#pragma once
// What a page or a window opened by reference names to be built again: the reference an area
// wrote, read once. The shell carries it as its JSON object (pinned windows keep it so); each
// area builds its page from the members it wrote. A member of another type reads as none.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct PageRef {
    // The record's id; a whole number by its digits.
    QString id;
    // A supplier's name, a problem's title: what the page shows before it has loaded.
    QString name;
    QString title;
    // A courier's user id, for the reconciliation.
    QString userId;
    // A stock item's id and, when one was chosen, the recipe version opened with it.
    QString itemId;
    std::optional<QString> versionId;

    RECORD_FIELDS(PageRef)
    // The members that are set; an empty text is left out.
    QJsonObject toJson() const;
    bool operator==(const PageRef&) const = default;
};
