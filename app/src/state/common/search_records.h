#pragma once
// What the shell's search shows of each kind of thing it finds, read once per answer: stock
// documents, suppliers, stock items, dishes with their sizes, recipes and employees.

#include "state/menu/dish_records.h"
#include "state/staff/staff_records.h"

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// Ids, codes and numbers below read as text also when the server sent a whole number; "" for none.
struct SearchDocument {
    QString id;
    QString type; // as it came
    QString docNo;
    std::optional<QString> supplierName; // set when the member is there at all
    QString reasonName;
    std::optional<QString> occurredAt; // the instant's text; the shown zone is the branch's
    QJsonObject raw;                   // for the stock area's own state label

    RECORD_FIELDS(SearchDocument)
    bool operator==(const SearchDocument&) const = default;
};

struct SearchSupplier {
    QString id;
    QString name;
    QString taxId;
    std::optional<QString> phone;
    bool merged = false; // `mergedIntoId` is set: the supplier lives on under another

    RECORD_FIELDS(SearchSupplier)
    bool operator==(const SearchSupplier&) const = default;
};

struct SearchItem {
    QString id;
    QString name;
    QString nameKk;
    QString type; // as it came

    RECORD_FIELDS(SearchItem)
    bool operator==(const SearchItem&) const = default;
};

struct SearchDishSize {
    QString id;
    std::optional<QString> sizeLabel;
    bool operator==(const SearchDishSize&) const = default;
};

struct SearchDish {
    QString id;
    QString name;
    QString nameKk;
    QList<SearchDishSize> variants;

    // The dish as the menu read it; a size without a label has none.
    static SearchDish of(const Dish& dish);
    bool operator==(const SearchDish&) const = default;
};

struct SearchEmployee {
    QString id;
    QString fullName;
    // None when the employee has none.
    std::optional<QString> phone;

    static SearchEmployee of(const StaffEmployee& employee);
    bool operator==(const SearchEmployee&) const = default;
};
