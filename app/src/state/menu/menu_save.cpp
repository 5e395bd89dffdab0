/*
 * Runs a dish save as one sequential coroutine: the product goes first because a new size is
 * created against it, then each size is finished before the next begins. `saveDish` is not a
 * coroutine itself and only starts `dishChain`. An exception from a request ends the chain, so
 * later sizes are not sent, while the shared progress stays with the caller.
 */
#include "state/menu/menu_save.h"

#include "state/common/loose_fields.h"
#include "state/menu/menu_api.h"
#include "state/menu/recipe_api.h"

namespace {

// The save and progress are taken by value so that the coroutine frame owns them while suspended;
// `c` is not owned and must outlive the task.
QCoro::Task<QString> dishChain(BusinessController* c, DishSave save,
                               std::shared_ptr<DishSaveProgress> progress) {
    Dish dish;
    if (save.product) {
        dish = *save.product;
    } else {
        auto createCall = MenuApi(*c).createProduct(save.categoryId.value_or(QString()), save.name,
                                                    save.description, save.createKey);
        dish = co_await std::move(createCall);
        progress->created = dish;
    }
    // A product just created passes here too: its create carries only category, name and
    // description, so nameKk, descriptionKk, isNew and newUntil can reach the server only through
    // this PATCH.
    const Dish edited = save.edited(dish);
    if (!differingKeys(dish, edited).isEmpty()) {
        auto updateCall = MenuApi(*c).updateProduct(dish, edited);
        dish = co_await std::move(updateCall);
        if (progress->created)
            progress->created = dish;
    }
    for (const DishSizeSave& size : save.sizes) {
        // Inserts an empty entry when the row has none, so unset members mean that step has not
        // been recorded.
        DishSizeSaved& saved = progress->sizes[size.rowKey];
        QString variantId = size.variant ? size.variant->id : QString();
        bool needsDraft = size.needsDraft;
        if (!size.variant) {
            auto createCall =
                MenuApi(*c).createVariant(dish,
                                          {.name = size.name,
                                           .sizeLabel = size.sizeLabel,
                                           .productionRequired = size.kitchen,
                                           .stationId = size.stationId,
                                           .assemblyOnly = size.assemblyOnly,
                                           .composite = size.bundle},
                                          size.rowKey);
            const DishSize variant = co_await std::move(createCall);
            saved.variant = variant;
            variantId = variant.id;
            // For a new size the caller's needsDraft is ignored: kitchen true with draftWanted
            // false gives false. It is recorded before the draft request, so a failure there
            // leaves true behind.
            needsDraft = size.kitchen && size.draftWanted;
            saved.needsDraft = needsDraft;
        } else if (size.edited && !differingKeys(*size.variant, *size.edited).isEmpty()) {
            auto updateCall = MenuApi(*c).updateVariant(*size.variant, *size.edited);
            saved.variant = co_await std::move(updateCall);
        }
        if (needsDraft) {
            auto draftCall = RecipeApi(*c).createRecipeWithDraft(variantId);
            co_await std::move(draftCall);
            saved.needsDraft = false;
        }
        // Tests presence, not value: a price of 0 is still sent.
        if (size.price) {
            auto priceCall = MenuApi(*c).addPrice(variantId, *size.price, QStringLiteral("NETWORK"));
            co_await std::move(priceCall);
            saved.savedPrice = size.typedPrice;
        }
    }
    co_return dish.id;
}

} // namespace

QString menuRecordId(const QJsonObject& record) {
    return looseText(record, QStringLiteral("id"));
}

Dish DishSave::edited(const Dish& stored) const {
    // Members not assigned below keep their stored values and so never count as differences.
    Dish dish = stored;
    dish.name = name;
    dish.description = description;
    dish.nameKk = nameKk;
    dish.descriptionKk = descriptionKk;
    dish.categoryId = categoryId;
    dish.isNew = isNew;
    dish.newUntil = newUntil;
    return dish;
}

QCoro::Task<QString> saveDish(BusinessController& c, DishSave save,
                              std::shared_ptr<DishSaveProgress> progress) {
    return dishChain(&c, std::move(save), std::move(progress));
}
