#pragma once
// The save chains of the menu's cards. A chain sends its steps one after another, each with
// the map the step before returned, and writes what went through into a progress the card
// keeps: a chain that fails half way leaves the card knowing what exists now, so the next
// attempt patches it instead of making it again.

#include "state/common/business_controller.h"
#include "state/common/record_edits.h"
#include "state/menu/dish_records.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// A card's record: the create (when there is no record yet), then one PATCH of what the card's
// edit changes in the record the previous step returned, then the card's further requests.
template <typename Record> struct MenuSaveSteps {
    std::function<QCoro::Task<Record>()> create{};
    // The record as the card's fields make it from the base.
    std::function<Record(const Record& base)> edited{};
    std::function<QCoro::Task<Record>(Record base, Record edited)> update{};
    // Further requests after the PATCH, given the record it (or the create) returned.
    std::function<QCoro::Task<Record>(Record current)> after{};
};
// The id of a record a card edits (the map kept whole for the PATCH against it): a text, or a
// number by its digits; "" for none.
QString menuRecordId(const QJsonObject& record);
// Gives the saved record. `created` holds the record once the create went through, and its
// newest state after a later step.
template <typename Record>
QCoro::Task<Record> saveMenuRecord(std::optional<Record> base, MenuSaveSteps<Record> steps,
                                   std::shared_ptr<std::optional<Record>> created) {
    if (!base) {
        auto createCall = steps.create();
        base = co_await std::move(createCall);
        *created = base;
    }
    Record current = *base;
    const Record edited = steps.edited(current);
    if (!differingKeys(current, edited).isEmpty()) {
        auto updateCall = steps.update(current, edited);
        current = co_await std::move(updateCall);
        // A later step may still fail: the adopted record is the newest one.
        if (*created)
            *created = current;
    }
    if (steps.after) {
        auto afterCall = steps.after(current);
        current = co_await std::move(afterCall);
    }
    co_return current;
}

// One size of a dish save, under the row key the card keeps for it (the create's
// idempotency key too).
struct DishSizeSave {
    QString rowKey;
    // The saved size; none: the size is created.
    std::optional<DishSize> variant{};
    // A saved size as the row edits it: its PATCH sends what differs from `variant`.
    std::optional<DishSize> edited{};
    // A new size: what its create sends.
    QString name{};
    std::optional<QString> sizeLabel{};
    bool kitchen = false;
    std::optional<QString> stationId{};
    bool assemblyOnly = false;
    bool bundle = false;
    // The size's recipe draft is made after it (a new kitchen size, or one whose draft failed).
    bool needsDraft = false;
    bool draftWanted = false;
    // The general price sent for the size, with the text it was typed as.
    std::optional<qint64> price{};
    QString typedPrice{};
};

struct DishSave {
    // The saved product; none: it is created first, in `categoryId`, under `createKey`.
    std::optional<Dish> product{};
    QString createKey{};
    QString name{};
    QString nameKk{};
    QString description{};
    QString descriptionKk{};
    std::optional<QString> categoryId{};
    bool isNew = false;
    std::optional<QString> newUntil{};
    QList<DishSizeSave> sizes{};

    // The stored product with the save's texts, category and mark: its PATCH sends what differs.
    Dish edited(const Dish& stored) const;
};

// What of a dish save went through, for the card to take over.
struct DishSizeSaved {
    std::optional<DishSize> variant{};
    std::optional<bool> needsDraft{};
    std::optional<QString> savedPrice{};
};
struct DishSaveProgress {
    std::optional<Dish> created{};
    QHash<QString, DishSizeSaved> sizes{};
};

// The product (create, then PATCH of what differs from the map it returned), then each size in
// order: its create or PATCH, its recipe draft, its general price. Gives the product's id.
QCoro::Task<QString> saveDish(BusinessController& c, DishSave save,
                              std::shared_ptr<DishSaveProgress> progress);
