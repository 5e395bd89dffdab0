/*
 * Turns a dish into an editable form and the form into what a save sends. Saved and new sizes
 * share one list of rows, told apart by whether the row has a variant. A row holds its price as
 * text beside savedPrice, and comparing the two decides whether the user changed it. After a save
 * `take` writes the progress back into the rows, so a repeated save sends only what is still open.
 * After a reload `retaken` compares the typed form with the old dish, key by key through `shown`,
 * and lays the differences over the fresh one.
 */
#include "ui/menu/dish_draft.h"

#include "api/uuid.h"
#include "format/display_forms.h"
#include "state/common/money.h"
#include "ui/common/card_parts.h"
#include "ui/menu/menu_card_parts.h"

#include <algorithm>

namespace {

// The mark of "none" among the shown texts.
const QString kNone = QStringLiteral("\x01");

} // namespace

QString DishSizeRow::id() const {
    return variant ? variant->id : QString();
}

// ---- taking the product ------------------------------------------------------------------------

DishDraft DishDraft::of(const std::optional<Dish>& p, const Source& source) {
    DishDraft d;
    if (p) {
        d.name = p->name;
        d.nameKk = p->nameKk;
        d.description = p->description;
        d.descriptionKk = p->descriptionKk;
        d.newMark = p->isNew;
        d.newUntil = p->newUntil;
        d.categoryId = p->categoryId;
        d.stationId = p->place();
    }
    // The fallbacks run in order: the dish's own category, the one given by the source, then the
    // first one.
    if (!d.categoryId)
        d.categoryId = source.categoryId;
    if (!d.categoryId)
        d.categoryId = source.firstCategoryId;
    for (const DishSize& s : p ? p->sizes : QList<DishSize>()) {
        // A saved size gets a new key at each fill, so save progress finds only rows of the form
        // it was sent from; across a reload saved rows are matched by variant id instead.
        DishSizeRow row{.variant = s,
                        .rowKey = uuidV7(),
                        .label = s.sizeLabel,
                        .name = s.name,
                        .labelKk = s.sizeLabelKk,
                        .nameKk = s.nameKk};
        row.open = source.open.contains(row.id());
        // Both price texts are still empty here and so count as equal, which lets setPrice fill
        // the two of them.
        d.setPrice(row, source.prices, source.now);
        d.rows << row;
    }
    return d;
}

QHash<QString, QString> DishDraft::shown() const {
    QHash<QString, QString> s;
    s.insert(QStringLiteral("name"), name);
    s.insert(QStringLiteral("nameKk"), nameKk);
    s.insert(QStringLiteral("description"), description);
    s.insert(QStringLiteral("descriptionKk"), descriptionKk);
    s.insert(QStringLiteral("categoryId"), categoryId.value_or(kNone));
    s.insert(QStringLiteral("isNew"), newMark ? QStringLiteral("1") : QStringLiteral("0"));
    s.insert(QStringLiteral("newUntil"), newUntil.value_or(kNone));
    // The mark keeps "not chosen" apart from the empty text, which is a choice of its own:
    // assembly.
    s.insert(QStringLiteral("stationId"), stationId.value_or(kNone));
    // New sizes get no keys, as they have no id; `retaken` carries those rows over whole.
    for (const DishSizeRow& row : rows) {
        if (!row.variant)
            continue;
        const QString id = row.id();
        s.insert(u"label-" + id, row.label);
        s.insert(u"name-" + id, row.name);
        s.insert(u"labelKk-" + id, row.labelKk);
        s.insert(u"nameKk-" + id, row.nameKk);
        s.insert(u"price-" + id, row.price);
    }
    return s;
}

DishDraft DishDraft::retaken(const DishDraft& typed, const std::optional<Dish>& old, const Dish& fresh,
                             const Source& source) {
    // The old product as it was shown: prices typed into saved rows are compared with what the
    // old record showed.
    DishDraft before = of(old, source);
    // The source already holds the newly loaded prices, so the old ones are put back from the
    // typed rows. With "3 290" saved, "3 500" typed and 3 400 loaded, the old text is "3 290" and
    // the typed one is kept; an untouched "3 290" equals the old text and gives way to "3 400".
    for (DishSizeRow& row : before.rows)
        for (const DishSizeRow& was : typed.rows)
            if (was.variant && was.id() == row.id())
                row.savedPrice = was.savedPrice, row.price = was.savedPrice;
    DishDraft d = of(fresh, source);
    // Which details are open follows the form on screen, not the set in the source.
    for (DishSizeRow& row : d.rows)
        for (const DishSizeRow& was : typed.rows)
            if (was.variant && was.id() == row.id())
                row.open = was.open;
    const QHash<QString, QString> then = before.shown();
    const QHash<QString, QString> now = typed.shown();
    // Gives the typed text only where it departs from the old one; none means the fresh value
    // stands. The texts are compared as they are, untrimmed.
    const auto kept = [&](const QString& key) -> std::optional<QString> {
        if (!now.contains(key) || now.value(key) == then.value(key))
            return std::nullopt;
        return now.value(key);
    };
    const auto orNone = [](const QString& t) {
        return t == kNone ? std::optional<QString>() : std::optional(t);
    };
    if (auto t = kept(QStringLiteral("name")))
        d.name = *t;
    if (auto t = kept(QStringLiteral("nameKk")))
        d.nameKk = *t;
    if (auto t = kept(QStringLiteral("description")))
        d.description = *t;
    if (auto t = kept(QStringLiteral("descriptionKk")))
        d.descriptionKk = *t;
    if (auto t = kept(QStringLiteral("categoryId")))
        d.categoryId = orNone(*t);
    if (auto t = kept(QStringLiteral("isNew")))
        d.newMark = *t == u"1";
    if (auto t = kept(QStringLiteral("newUntil")))
        d.newUntil = orNone(*t);
    if (auto t = kept(QStringLiteral("stationId")))
        d.stationId = orNone(*t);
    // These are the fresh dish's rows, so a saved size it no longer has drops out together with
    // its edits.
    for (DishSizeRow& row : d.rows) {
        const QString id = row.id();
        if (auto t = kept(u"label-" + id))
            row.label = *t;
        if (auto t = kept(u"name-" + id))
            row.name = *t;
        if (auto t = kept(u"labelKk-" + id))
            row.labelKk = *t;
        if (auto t = kept(u"nameKk-" + id))
            row.nameKk = *t;
        if (auto t = kept(u"price-" + id))
            row.price = *t;
    }
    // New rows go to the end with their keys intact. A row that `take` has given a variant is not
    // added, as it belongs to the fresh dish's sizes and would otherwise stand twice.
    for (const DishSizeRow& row : typed.rows)
        if (!row.variant)
            d.rows << row;
    return d;
}

// ---- dirtiness and refusals --------------------------------------------------------------------

bool DishDraft::differs(const std::optional<Dish>& product) const {
    // A category alone does not make a new dish dirty, since the form may open with one filled in.
    if (!product)
        return !name.trimmed().isEmpty() || !rows.isEmpty() || !description.trimmed().isEmpty();
    const Dish& p = *product;
    if (name.trimmed() != p.name || nameKk.trimmed() != p.nameKk || description.trimmed() != p.description ||
        descriptionKk.trimmed() != p.descriptionKk)
        return true;
    if (newMark != p.isNew || newUntil != p.newUntil || categoryId != p.categoryId)
        return true;
    // Prices are compared with savedPrice because they load apart from the dish; a row without a
    // variant is a change by itself.
    for (const DishSizeRow& row : rows) {
        if (!row.variant)
            return true;
        const DishSize& v = *row.variant;
        if (row.label.trimmed() != v.sizeLabel || row.name.trimmed() != v.name ||
            row.labelKk.trimmed() != v.sizeLabelKk || row.nameKk.trimmed() != v.nameKk ||
            !samePrice(row.price, row.savedPrice))
            return true;
    }
    return stationId != p.place();
}

// The checks run in the order of the form's needs and stop at the first hit, so one reason is
// given at a time.
DishDraft::Refusal DishDraft::refusal() const {
    if (name.trimmed().isEmpty())
        return Refusal::name;
    if (!categoryId)
        return Refusal::category;
    const bool newKitchen =
        std::any_of(rows.begin(), rows.end(), [](const DishSizeRow& r) { return !r.variant && r.kitchen; });
    // This tests for no choice, not for an empty text: assembly passes. Saved sizes do not demand
    // a place here, only new kitchen ones do.
    if (!stationId && newKitchen)
        return Refusal::station;
    // An empty price is allowed; only a text that yields no whole amount refuses the save.
    for (const DishSizeRow& row : rows)
        if (!row.price.trimmed().isEmpty() && !wholeTenge(row.price))
            return Refusal::price;
    return Refusal::none;
}

// ---- what a save sends -------------------------------------------------------------------------

DishSave DishDraft::save(const std::optional<Dish>& product, const QString& createKey, Rights rights) const {
    const QString trimmed = name.trimmed();
    DishSave s{.product = product,
               .createKey = createKey,
               .name = trimmed,
               .nameKk = nameKk.trimmed(),
               .description = description.trimmed(),
               .descriptionKk = descriptionKk.trimmed(),
               .categoryId = categoryId,
               .isNew = newMark,
               .newUntil = newUntil};
    const std::optional<QString> oldName = product ? std::optional(product->name) : std::nullopt;
    const std::optional<QString> oldPlace = product ? product->place() : std::nullopt;
    for (const DishSizeRow& row : rows) {
        const QString label = row.label.trimmed();
        DishSizeSave size{.rowKey = row.rowKey, .variant = row.variant, .needsDraft = row.needsDraft};
        if (!row.variant) {
            // A bundle is not cooked, whatever the row's kitchen flag says, and so gets neither a
            // station nor the assembly mark below.
            const bool kitchen = row.kitchen && !row.bundle;
            // Dish "Pizza" with label "30 см" makes "Pizza 30 см"; with no label the trim leaves
            // "Pizza".
            size.name = QString(trimmed + u' ' + label).trimmed();
            size.sizeLabel = label.isEmpty() ? std::nullopt : std::optional(label);
            size.kitchen = kitchen;
            // The place goes out in one of two forms: a real id as the station, the empty text as
            // assemblyOnly. With none chosen both stay unset.
            size.stationId = kitchen && stationId && !stationId->isEmpty() ? stationId : std::nullopt;
            size.assemblyOnly = kitchen && stationId && stationId->isEmpty();
            size.bundle = row.bundle;
            size.draftWanted = rights.recipes;
        } else {
            const DishSize& v = *row.variant;
            // A size named after the dish follows the dish's new name.
            QString sizeName = row.name.trimmed();
            const QString& storedName = v.name;
            // Rebuilt from the old dish name and stored label to see whether the stored name was
            // made that way. When "Pizza" becomes "Pie", a size stored as "Pizza 30 см" goes out
            // as "Pie 30 см", while one called "Large" keeps its name, as does one whose name was
            // edited in the row.
            const QString madeName =
                QString(oldName.value_or(trimmed) + u' ' + v.sizeLabel.trimmed()).trimmed();
            if (storedName == madeName && row.name == storedName)
                sizeName = QString(trimmed + u' ' + label).trimmed();
            // Emptied Kazakh texts go as null; an emptied name or label keeps the stored one.
            DishSize edited = v;
            if (!sizeName.isEmpty())
                edited.name = sizeName;
            if (!label.isEmpty())
                edited.sizeLabel = label;
            edited.sizeLabelKk = row.labelKk.trimmed();
            edited.nameKk = row.nameKk.trimmed();
            // Sizes may stand at different stations, so they are moved only when the dish's place
            // was changed in the form, and only the cooked ones.
            if (stationId && stationId != oldPlace && v.cooked())
                placeAt(edited, stationId);
            size.edited = edited;
        }
        const std::optional<qint64> price = wholeTenge(row.price);
        // With priceFailed set, savedPrice does not come from the latest load and proves no
        // change, so nothing is sent. Without the right to prices the rest of the size still goes.
        if (price && rights.prices && !row.priceFailed && !samePrice(row.price, row.savedPrice)) {
            size.price = price;
            size.typedPrice = row.price.trimmed();
        }
        s.sizes << size;
    }
    return s;
}

void DishDraft::take(const DishSaveProgress& progress) {
    // Only what the progress holds is overwritten. A size created before a later step failed now
    // has its variant, so the next save edits it instead of creating it twice, and a price that
    // got through no longer counts as changed.
    for (DishSizeRow& row : rows) {
        const auto it = progress.sizes.find(row.rowKey);
        if (it == progress.sizes.end())
            continue;
        if (it->variant)
            row.variant = *it->variant;
        if (it->needsDraft)
            row.needsDraft = *it->needsDraft;
        if (it->savedPrice)
            row.savedPrice = *it->savedPrice;
    }
}

// ---- prices and sizes --------------------------------------------------------------------------

void DishDraft::setPrice(DishSizeRow& row, const QHash<QString, QList<DishPrice>>& prices,
                         const QDateTime& now) const {
    const std::optional<DishPrice> general = generalPrice(prices.value(row.id()), now);
    const QString text = general ? wholeText(general->price.value_or(QString())) : QString();
    // This must run before savedPrice is replaced, as it asks whether the user had left the old
    // price alone. With "3 290" saved and "3 500" typed, a loaded 3 400 changes only savedPrice;
    // tested afterwards, an untouched "3 290" would look typed.
    if (samePrice(row.price, row.savedPrice))
        row.price = text;
    row.savedPrice = text;
}

void DishDraft::takePrices(const QHash<QString, QList<DishPrice>>& prices, const QDateTime& now) {
    for (DishSizeRow& row : rows) {
        if (!row.variant)
            continue;
        // A missing key means the load failed; a key with an empty list means the size has no
        // price, and its saved text becomes empty.
        row.priceFailed = !prices.contains(row.id());
        if (!row.priceFailed)
            setPrice(row, prices, now);
    }
}

bool DishDraft::placeMissing(const std::optional<Dish>& product) const {
    return !stationId && product && product->placeMissing();
}

std::optional<QString> DishDraft::firstKitchenSize() const {
    for (const DishSizeRow& row : rows)
        if (row.variant && row.variant->cooked())
            return row.id();
    // Filling puts saved rows first and addSize appends, so the fallback looks at the first row
    // alone.
    if (rows.isEmpty() || !rows.first().variant)
        return std::nullopt;
    return rows.first().id();
}

void DishDraft::addSize(const QString& rowKey) {
    // The first size of a dish starts as a kitchen one. For a saved last row the variant's own
    // value is asked first, because filling the form leaves the row's kitchen flag at its default.
    bool kitchen = true;
    if (!rows.isEmpty()) {
        const DishSizeRow& last = rows.last();
        kitchen = last.variant && last.variant->productionRequired ? *last.variant->productionRequired
                                                                   : last.kitchen;
    }
    rows << DishSizeRow{.rowKey = rowKey, .kitchen = kitchen};
}

// ---- the pure rules ----------------------------------------------------------------------------

std::optional<DishPrice> DishDraft::generalPrice(const QList<DishPrice>& rows, const QDateTime& now) {
    // The first match wins, so the order of the list matters. The start is included and the end is
    // not: at 10:00 a price ending at 10:00 is over and one starting then holds. A row without a
    // start is passed over.
    for (const DishPrice& row : rows) {
        if (row.scopeType != u"NETWORK" || row.channel)
            continue;
        if (!row.validFrom || *row.validFrom > now)
            continue;
        if (row.validTo && *row.validTo <= now)
            continue;
        return row;
    }
    return std::nullopt;
}

QString DishDraft::wholeText(const QString& amount) {
    // The fraction is cut, not rounded: "3290.90" also gives "3 290".
    return groupDigits(amount.section(u'.', 0, 0));
}

bool DishDraft::samePrice(const QString& a, const QString& b) {
    // Equal texts match even when they are no valid amount, so two empty prices are the same;
    // otherwise both must read as one amount.
    if (a.trimmed() == b.trimmed())
        return true;
    const std::optional<qint64> x = wholeTenge(a);
    return x && x == wholeTenge(b);
}

std::optional<qint64> DishDraft::margin(const QString& price, const std::optional<QString>& cost) {
    const std::optional<qint64> whole = wholeTenge(price);
    if (!cost || !whole)
        return std::nullopt;
    // Both sides are brought to tiyn before subtracting. Price 3290 and cost "987.00" leave
    // 2303.00, which is 70 percent of the price.
    const QString priceMoney = QString::number(*whole) + QStringLiteral(".00");
    const QString diff = moneyOfTiyn(tiynOf(priceMoney) - tiynOf(*cost));
    return sharePercent(diff, priceMoney);
}

QString DishDraft::sizeLine(const QStringList& given) {
    QStringList labels;
    for (const QString& l : given)
        if (!l.trimmed().isEmpty())
            labels << l.trimmed();
    // Each label must have a space before the shared last word, or cutting the word would leave
    // nothing of it. "30 см" and "0,5 л" share none and are joined whole.
    if (labels.size() >= 2) {
        const QString unit = labels.first().section(u' ', -1);
        const bool common = std::all_of(labels.begin(), labels.end(), [&](const QString& l) {
            return l.contains(u' ') && l.section(u' ', -1) == unit;
        });
        if (common) {
            QStringList cut;
            for (const QString& l : labels)
                cut << l.left(l.size() - unit.size()).trimmed();
            return cut.join(QStringLiteral(" / ")) + u' ' + unit;
        }
    }
    return labels.join(QStringLiteral(" / "));
}

void DishDraft::placeAt(DishSize& size, const std::optional<QString>& stationId) {
    // With no place chosen the size stays where it is.
    if (!stationId)
        return;
    if (stationId->isEmpty())
        size.assemblyOnly = true;
    else if (size.stationId.value_or(QString()) != *stationId)
        size.stationId = stationId;
}
