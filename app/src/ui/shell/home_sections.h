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
#include <vector>

class BusinessController;
class Strings;
class TabroStrings;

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

    // The heading a section stands under: the pinned sections' for a pinned one, else its
    // group's; none for an ungrouped one.
    std::optional<QString> headingOf(const BusinessSection& section, const TabroStrings& kit,
                                     const Strings& strings) const;
    // The classic tree's rows of the arranged sections; today carries the waiting count.
    std::vector<struct ClassicTreeRow> treeRows(int waiting, const TabroStrings& kit,
                                                const Strings& strings) const;
};
