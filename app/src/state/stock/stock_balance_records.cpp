#include "state/stock/stock_balance_records.h"

#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

StockBalance StockBalance::fromJson(const QJsonObject& json) {
    return {.itemId = looseKey(json.value("itemId"_L1)).value_or(QString()),
            .itemName = looseString(json, "itemName"_L1),
            .itemType = looseString(json, "itemType"_L1),
            .itemArticle = looseOptText(json.value("itemArticle"_L1)),
            .itemCategory = looseOptText(json.value("itemCategory"_L1)),
            .baseUnit = looseString(json, "baseUnit"_L1),
            .onHand = looseOptText(json.value("onHand"_L1)),
            .reserved = looseOptText(json.value("reserved"_L1)),
            .available = looseOptText(json.value("available"_L1)),
            .avgUnitCost = looseOptText(json.value("avgUnitCost"_L1)),
            .value = looseOptText(json.value("value"_L1))};
}

QJsonObject StockBalance::toJson() const {
    QJsonObject json{{u"itemId"_s, itemId},
                     {u"itemName"_s, itemName},
                     {u"itemType"_s, itemType},
                     {u"baseUnit"_s, baseUnit}};
    const auto put = [&json](const QString& key, const std::optional<QString>& text) {
        if (text)
            json.insert(key, *text);
    };
    put(u"itemArticle"_s, itemArticle);
    put(u"itemCategory"_s, itemCategory);
    put(u"onHand"_s, onHand);
    put(u"reserved"_s, reserved);
    put(u"available"_s, available);
    put(u"avgUnitCost"_s, avgUnitCost);
    put(u"value"_s, value);
    if (!qty.isEmpty()) {
        QJsonObject byWarehouse;
        for (auto it = qty.cbegin(); it != qty.cend(); ++it)
            byWarehouse.insert(it.key(), it.value());
        json.insert(u"qty"_s, byWarehouse);
    }
    return json;
}

StockBalances StockBalances::fromJson(const QJsonObject& json) {
    StockBalances balances;
    const QList<QJsonObject> items = answerItems(json);
    balances.items.reserve(items.size());
    for (const QJsonObject& row : items)
        balances.items << StockBalance::fromJson(row);
    balances.hidden = looseObjects(json.value("hidden"_L1), StockBalance::fromJson);
    return balances;
}

StockMinLevel StockMinLevel::fromJson(const QJsonObject& json) {
    return {.itemId = looseKey(json.value("itemId"_L1)).value_or(QString()),
            .minQty = looseOptText(json.value("minQty"_L1)),
            .version = jsonInteger(json.value("version"_L1))};
}
