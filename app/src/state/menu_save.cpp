/*
 * Saves menu records step by step: create when there is none, send only what differs, then do the
 * follow-up work. saveMenuRecord() runs this order with steps its caller supplies; saveDish() runs
 * it for a dish and then goes through its sizes, drafts and prices. Each step is awaited before
 * the next. What was created is noted in an object shared with the caller, who can still read it
 * there when a later step fails.
 */
#include "state/menu_save.h"

#include "state/loose_fields.h"
#include "state/menu_api.h"
#include "state/recipe_api.h"

#include <QLocale>

namespace {

// Digits come without an exponent: an id sent as 1000000 reads "1000000", not "1e+06". Anything
// but a text or a number gives "".
QString textOf(const QJsonValue& value) {
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.isString() ? value.toString() : QString();
}

// Keeps an empty text apart from none, which textOf() alone would merge.
std::optional<QString> optText(const QJsonValue& value) {
    if (!value.isString() && !value.isDouble())
        return std::nullopt;
    return textOf(value);
}

// What the PATCH of the product sends, against the map the server holds now.
QJsonObject productChanges(const DishSave& save, const QJsonObject& dish) {
    QJsonObject patch;
    // A missing member reads as "", so an empty description on a product without one sends
    // nothing, while emptying an existing one sends "".
    const auto differs = [&](const char* key, const QString& value) {
        if (value != textOf(dish.value(QLatin1String(key))))
            patch.insert(QLatin1String(key), value);
    };
    differs("name", save.name);
    differs("description", save.description);
    differs("nameKk", save.nameKk);
    differs("descriptionKk", save.descriptionKk);
    // Removing the category sends an explicit null; without the key it would look like no change.
    if (save.categoryId != optText(dish.value(u"categoryId")))
        patch.insert(u"categoryId", save.categoryId ? QJsonValue(*save.categoryId) : QJsonValue());
    if (save.isNew != dish.value(u"isNew").toBool(false))
        patch.insert(u"isNew", save.isNew);
    if (save.newUntil != optText(dish.value(u"newUntil")))
        patch.insert(u"newUntil", save.newUntil ? QJsonValue(*save.newUntil) : QJsonValue(QJsonValue::Null));
    return patch;
}

// The save and the progress are taken by value, so they live in the coroutine as long as it runs.
// The controller is only pointed to and must outlive the chain.
QCoro::Task<QString> dishChain(BusinessController* c, DishSave save,
                               std::shared_ptr<DishSaveProgress> progress) {
    QJsonObject dish;
    if (save.product) {
        dish = *save.product;
    } else {
        auto createCall = MenuApi(*c).createProduct(save.categoryId.value_or(QString()), save.name,
                                                    save.description, save.createKey);
        dish = co_await std::move(createCall);
        // Noted before the patch, so that its failure does not hide that the product already
        // exists.
        progress->created = dish;
    }
    // A product just created is compared too: its creation sent only the category, name and
    // description, and the patch brings the rest.
    const QJsonObject patch = productChanges(save, dish);
    if (!patch.isEmpty()) {
        auto updateCall = MenuApi(*c).updateProduct(dish, patch);
        dish = co_await std::move(updateCall);
        if (progress->created)
            progress->created = dish;
    }
    for (const DishSizeSave& size : save.sizes) {
        DishSizeSaved& saved = progress->sizes[size.rowKey];
        QString variantId = size.variant ? textOf(size.variant->value(u"id")) : QString();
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
            const QJsonObject variant = co_await std::move(createCall);
            saved.variant = variant;
            variantId = textOf(variant.value(u"id"));
            // For a new size the needsDraft passed in is not used: a draft is made only for a
            // kitchen size that wants one.
            needsDraft = size.kitchen && size.draftWanted;
            // Stays true until the draft call has succeeded, so a failure in between leaves the
            // size marked as still lacking its draft.
            saved.needsDraft = needsDraft;
        } else if (!size.changes.isEmpty()) {
            auto updateCall = MenuApi(*c).updateVariant(*size.variant, size.changes);
            saved.variant = co_await std::move(updateCall);
        }
        if (needsDraft) {
            auto draftCall = RecipeApi(*c).createRecipeWithDraft(variantId);
            co_await std::move(draftCall);
            saved.needsDraft = false;
        }
        if (size.price) {
            auto priceCall = MenuApi(*c).addPrice(variantId, *size.price, QStringLiteral("NETWORK"));
            co_await std::move(priceCall);
            // Set only once the price went through, and to the price as typed, not the value sent.
            saved.savedPrice = size.typedPrice;
        }
    }
    co_return textOf(dish.value(u"id"));
}

} // namespace

QString menuRecordId(const QJsonObject& record) {
    return looseText(record, QStringLiteral("id"));
}

QCoro::Task<QJsonObject> saveMenuRecord(std::optional<QJsonObject> base, MenuSaveSteps steps,
                                        std::shared_ptr<std::optional<QJsonObject>> created) {
    // steps.create is needed only without a base, but created must never be null: an update reads
    // it even when a base was given.
    if (!base) {
        auto createCall = steps.create();
        base = co_await std::move(createCall);
        *created = base;
    }
    QJsonObject current = *base;
    const QJsonObject changes = steps.changes(current);
    if (!changes.isEmpty()) {
        auto updateCall = steps.update(current, changes);
        current = co_await std::move(updateCall);
        // A later step may still fail: the adopted record is the newest one.
        if (*created)
            *created = current;
    }
    // The result of this optional step is returned but not noted in created.
    if (steps.after) {
        auto afterCall = steps.after(current);
        current = co_await std::move(afterCall);
    }
    co_return current;
}

// Not a coroutine itself: it passes the controller on as a pointer and returns the task of the
// chain.
QCoro::Task<QString> saveDish(BusinessController& c, DishSave save,
                              std::shared_ptr<DishSaveProgress> progress) {
    return dishChain(&c, std::move(save), std::move(progress));
}
