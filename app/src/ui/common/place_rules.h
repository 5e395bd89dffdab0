#pragma once
// The pure rules of places that the shell and the today screen share: the user's two sets of
// rights, whether the user acts in a section, the quick actions, old place ids and the label of
// a recent place.

#include "theme/tabro_icon.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class Strings;
struct RecentEntry;

// The two permission sets of the signed-in user.
struct Rights {
    QSet<QString> permissions;
    QSet<QString> network;

    static Rights of(const BusinessController& c);
};

struct QuickAction {
    TabroIcon icon;
    QString id;
    std::optional<QString> page;
    QSet<QString> rights;
    QString section;
};

struct MovedPlace {
    QString section;
    std::optional<QString> page;
    bool operator==(const MovedPlace&) const = default;
};

// Whether the user holds one of the section's action rights.
bool actsIn(const Rights& rights, const QString& section);
// Up to 4, in the table's order: the user holds one of the action's rights and its section is
// visible.
QList<QuickAction> quickActionsOf(const Rights& rights, const QSet<QString>& visible);
// Old place ids to the current ones ("waiting" -> "today"); other places as they are.
MovedPlace movedPlace(const QString& section, const std::optional<QString>& page);
// How a recent place reads in lists: a document by its kind and number, a found record by its
// section and name, a page by its section and page.
QString recentPlaceLabel(const Strings& strings, const RecentEntry& place);
// The recent places a list offers, newest first, with their labels: those that pass `shown`,
// each label once, since pages without a label of their own read as their section alone.
struct RecentPlaceRow {
    const RecentEntry* place;
    QString label;
};
QList<RecentPlaceRow> recentPlaceRows(const Strings& strings, const QList<RecentEntry>& places,
                                      const std::function<bool(const RecentEntry&)>& shown);
