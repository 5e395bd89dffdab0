#pragma once
// The sections the home screen shows now: all the rights allow (with the refused page while a
// refused place is asked for), those the navigation lists (the hidden ones left out, unless
// current), their order with the pinned ones after the ungrouped, the current section and the
// one the navigation marks.

#include "ui/shell/workplace.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class BusinessController;
class Strings;

struct HomeSections {
    QList<BusinessSection> all;
    QList<BusinessSection> navigation;
    QList<BusinessSection> arranged;
    QStringList pinned;
    // Within all.
    const BusinessSection* current = nullptr;
    QString highlight;

    // For the place asked for; today, else the first shown, when it is none or unknown.
    static HomeSections of(BusinessController& controller, const std::optional<QString>& current,
                           const Strings& strings);
};
