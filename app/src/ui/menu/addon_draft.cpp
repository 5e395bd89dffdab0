#include "ui/menu/addon_draft.h"

#include "format/display_forms.h"
#include "state/money.h"
#include "ui/common/card_parts.h"
#include "ui/common/value_texts.h"
#include "ui/menu/dish_addons.h"
#include "ui/menu/menu_card_parts.h"

namespace {

QList<QJsonObject> objectsOf(const QJsonValue& list) {
    QList<QJsonObject> out;
    for (const QJsonValue& v : list.toArray())
        if (v.isObject())
            out << v.toObject();
    return out;
}

// A stored quantity as the field shows it: decimal comma, the ASCII minus.
QString qtyText(const QJsonValue& value) {
    return decimalText(jsonDecimalText(value)).replace(QChar(0x2212), u'-');
}

bool sameQty(const QJsonValue& a, const QJsonValue& b) {
    return jsonDecimalText(a) == jsonDecimalText(b) ||
           (a.isDouble() && b.isDouble() && a.toDouble() == b.toDouble());
}

QJsonValue baseUnit(const MenuData& data, const QString& itemId) {
    const std::optional<QJsonObject> item = data.item(itemId);
    return item && item->value(u"baseUnit").isString() ? item->value(u"baseUnit")
                                                       : QJsonValue(QJsonValue::Null);
}

} // namespace

void AddonDraft::take(const QJsonObject& m) {
    if (m.value(u"groupId").isString())
        groupId = m.value(u"groupId").toString();
    chosenSizes.clear();
    sizePrices.clear();
    for (const QJsonObject& row : objectsOf(m.value(u"variants"))) {
        const QString size = menuText(row.value(u"productVariantId"));
        if (!chosenSizes.contains(size))
            chosenSizes << size;
        sizePrices.insert(size, addonPriceText(row.value(u"priceDelta")));
    }
    deltaRows.clear();
    sizeDeltas.clear();
    for (const QJsonObject& record : objectsOf(m.value(u"deltas"))) {
        const QJsonValue size = record.value(u"productVariantId");
        if (!size.isNull() && !size.isUndefined()) {
            sizeDeltas << record;
            continue;
        }
        const QJsonValue gross = record.value(u"grossQtyDelta");
        const QJsonValue net = record.value(u"netQtyDelta");
        deltaRows.append({menuText(record.value(u"itemId")), qtyText(gross),
                          sameQty(net, gross) ? QString() : qtyText(net)});
    }
}

QString AddonDraft::variantsKey(const QList<QJsonObject>& rows) {
    QStringList parts;
    for (const QJsonObject& row : rows) {
        const QJsonValue price = row.value(u"priceDelta");
        QString shown;
        if (!price.isNull() && !price.isUndefined()) {
            QString text = menuText(price);
            if (!text.contains(u'.'))
                text += QStringLiteral(".00");
            shown = addonPriceText(QJsonValue(text));
        }
        parts << menuText(row.value(u"productVariantId")) + u'=' + shown;
    }
    parts.sort();
    return parts.join(u';');
}

QString AddonDraft::storedVariantsKey(const QJsonObject& modifier) {
    return variantsKey(objectsOf(modifier.value(u"variants")));
}

QString AddonDraft::deltasKey() const {
    QStringList parts;
    for (const DeltaRow& row : deltaRows)
        parts << row.itemId + u'=' + row.gross.trimmed() + u'/' + row.net.trimmed();
    return parts.join(u';');
}

QList<QJsonObject> AddonDraft::variantItems(const std::optional<QJsonObject>& modifier) const {
    QHash<QString, bool> defaults;
    if (modifier)
        for (const QJsonObject& row : objectsOf(modifier->value(u"variants")))
            defaults.insert(menuText(row.value(u"productVariantId")), row.value(u"isDefault").toBool(false));
    QList<QJsonObject> items;
    for (const QString& size : chosenSizes) {
        // A text that is no amount falls back to the general price here; the save refuses it first.
        const std::optional<QJsonValue> price = sizePrice(sizePrices.value(size));
        items << QJsonObject{{"productVariantId", size},
                             {"priceDelta", price.value_or(QJsonValue(QJsonValue::Null))},
                             {"isDefault", defaults.value(size, false)}};
    }
    return items;
}

std::optional<QJsonValue> AddonDraft::sizePrice(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QJsonValue(QJsonValue::Null);
    if (text == u"0")
        return QJsonValue(QStringLiteral("0"));
    const std::optional<QString> amount = positiveDecimal(text, 2);
    if (!amount)
        return std::nullopt;
    return QJsonValue(*amount);
}

std::optional<QString> AddonDraft::badSizePrice() const {
    for (const QString& size : chosenSizes)
        if (!sizePrice(sizePrices.value(size)))
            return size;
    return std::nullopt;
}

bool AddonDraft::itemsKnown(const MenuData& data) const {
    for (const DeltaRow& row : deltaRows)
        if (!data.item(row.itemId))
            return false;
    for (const QJsonObject& record : sizeDeltas)
        if (!data.item(menuText(record.value(u"itemId"))))
            return false;
    return true;
}

std::optional<QJsonArray> AddonDraft::stockRows(const MenuData& data) const {
    QJsonArray rows;
    for (const DeltaRow& row : deltaRows) {
        const std::optional<QString> gross = positiveDecimal(row.gross);
        const QString netText = row.net.trimmed();
        const std::optional<QString> net = netText.isEmpty() ? std::nullopt : positiveDecimal(netText);
        if (!gross || (!netText.isEmpty() && !net))
            return std::nullopt;
        QJsonObject sent{{"itemId", row.itemId}, {"qty", *gross}, {"unit", baseUnit(data, row.itemId)}};
        if (net && *net != *gross)
            sent.insert(u"netQty", *net);
        rows.append(sent);
    }
    for (const QJsonObject& record : sizeDeltas) {
        QJsonObject sent{{"productVariantId", record.value(u"productVariantId")},
                         {"itemId", record.value(u"itemId")},
                         {"qty", record.value(u"grossQtyDelta")},
                         {"unit", baseUnit(data, menuText(record.value(u"itemId")))},
                         {"costInclusion", record.value(u"costInclusion")}};
        if (!sameQty(record.value(u"netQtyDelta"), record.value(u"grossQtyDelta")))
            sent.insert(u"netQty", record.value(u"netQtyDelta"));
        rows.append(sent);
    }
    return rows;
}
