// The add-on card's choices and rows as a value, without widgets: a stored add-on taken and
// sent back unchanged, the size prices a save refuses, and the stock rows it sends.
#include "menu_maps.h"
#include "test_main.h"

#include "ui/menu/addon_draft.h"

#include <QJsonArray>
#include <QTest>

namespace {

QJsonObject stored() {
    return {
        {"id", "m1"},
        {"groupId", "g1"},
        {"variants",
         QJsonArray{QJsonObject{{"productVariantId", "s2"}, {"priceDelta", QJsonValue()}},
                    QJsonObject{{"productVariantId", "s1"}, {"priceDelta", 150}, {"isDefault", true}}}},
        {"deltas", QJsonArray{QJsonObject{{"itemId", "i1"}, {"grossQtyDelta", "0.05"}, {"netQtyDelta", 0.05}},
                              QJsonObject{{"productVariantId", "s1"},
                                          {"itemId", "i2"},
                                          {"grossQtyDelta", "0.2"},
                                          {"netQtyDelta", "0.15"},
                                          {"costInclusion", "INCLUDED"}}}}};
}

MenuData items() {
    MenuMaps f;
    f.items = {QJsonObject{{"id", "i1"}, {"name", "Сыр"}, {"baseUnit", "KG"}},
               QJsonObject{{"id", "i2"}, {"name", "Соус"}, {"baseUnit", "L"}}};
    return menuDataOf(f);
}

} // namespace

class AddonDraftTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What a stored add-on is taken as goes back as the same sizes: a loaded card is clean.
    void aStoredAddonTakenAndSentBack() {
        AddonDraft d;
        d.take(Addon::fromJson(stored()));
        QCOMPARE(d.groupId, std::optional<QString>("g1"));
        QCOMPARE(d.chosenSizes, (QStringList{"s2", "s1"}));
        QCOMPARE(d.sizePrices.value("s2"), QString());
        QCOMPARE(d.deltaRows.size(), 1);
        QCOMPARE(d.deltaRows[0].gross, QStringLiteral("0,05"));
        QCOMPARE(d.deltaRows[0].net, QString());
        QCOMPARE(d.sizeDeltas.size(), 1);
        const QList<AddonSizeRow> sent = d.variantItems(Addon::fromJson(stored()));
        QCOMPARE(sent[1].raw.value("isDefault").toBool(), true);
        QCOMPARE(sent[0].raw.value("priceDelta"), QJsonValue(QJsonValue::Null));
        const QList<AddonSizeRow> rows = Addon::fromJson(stored()).variants;
        QCOMPARE(AddonDraft::variantsKey(sent), AddonDraft::variantsKey(rows));
        // Order-free, 150 and 150.00 alike; another price is another key.
        QCOMPARE(AddonDraft::variantsKey({rows[1], rows[0]}), AddonDraft::variantsKey(rows));
        AddonSizeRow dearer = rows[1];
        dearer.priceDelta = "150.00";
        QCOMPARE(AddonDraft::variantsKey({rows[0], dearer}), AddonDraft::variantsKey(rows));
        dearer.priceDelta = "160";
        QVERIFY(AddonDraft::variantsKey({rows[0], dearer}) != AddonDraft::variantsKey(rows));
    }

    // The save names the first chosen size whose price is no amount; an emptied price is the
    // add-on's own again and "0" is free.
    void theFirstBadSizePriceIsNamed() {
        AddonDraft d;
        d.chosenSizes = {"s1", "s2", "s3", "s4", "s5"};
        d.sizePrices = {{"s1", "100"}, {"s2", ""}, {"s3", "0"}, {"s4", "1,234"}, {"s5", "дёшево"}};
        QCOMPARE(d.badSizePrice(), std::optional<QString>("s4"));
        d.sizePrices.insert("s4", "12,5");
        QCOMPARE(d.badSizePrice(), std::optional<QString>("s5"));
        d.chosenSizes.removeLast();
        QCOMPARE(d.badSizePrice(), std::nullopt);
        QCOMPARE(d.variantItems(std::nullopt)[3].raw.value("priceDelta"), QJsonValue("12.5"));
    }

    // A size's stock row goes back exactly as it came, whatever its members' types: replacing the
    // general rows must not change it.
    void aSizesStockRowTravelsUnchanged() {
        AddonDraft d;
        d.take(Addon::fromJson(QJsonObject{
            {"id", "m1"},
            {"deltas", QJsonArray{QJsonObject{{"productVariantId", 5},
                                              {"itemId", "i1"},
                                              {"grossQtyDelta", 0.25},
                                              {"netQtyDelta", 0.2},
                                              {"costInclusion", QJsonValue()}}}}}));
        const std::optional<QList<AddonDeltaLine>> rows = d.stockRows(items());
        QVERIFY(rows);
        QCOMPARE(rows->size(), 1);
        QCOMPARE(rows->at(0).toJson(), (QJsonObject{{"productVariantId", 5},
                                                    {"itemId", "i1"},
                                                    {"qty", 0.25},
                                                    {"unit", "KG"},
                                                    {"costInclusion", QJsonValue()},
                                                    {"netQty", 0.2}}));
    }

    // Stock rows go in the items' base units, with a net quantity only where it differs; the
    // rows of single sizes go as they were stored.
    void stockRowsSent() {
        AddonDraft d;
        d.take(Addon::fromJson(stored()));
        d.deltaRows << AddonDraft::DeltaRow{.itemId = "i2", .gross = "1,5", .net = "1,2"};
        d.deltaRows << AddonDraft::DeltaRow{.itemId = "i9", .gross = "2", .net = "2"};
        QVERIFY(!d.itemsKnown(items()));
        const std::optional<QList<AddonDeltaLine>> rows = d.stockRows(items());
        QVERIFY(rows);
        QCOMPARE(rows->size(), 4);
        QCOMPARE(rows->at(0).toJson(), (QJsonObject{{"itemId", "i1"}, {"qty", "0.05"}, {"unit", "KG"}}));
        QCOMPARE(rows->at(1).toJson(),
                 (QJsonObject{{"itemId", "i2"}, {"qty", "1.5"}, {"unit", "L"}, {"netQty", "1.2"}}));
        QCOMPARE(rows->at(2).toJson(), (QJsonObject{{"itemId", "i9"}, {"qty", "2"}, {"unit", QJsonValue()}}));
        QCOMPARE(rows->at(3).toJson(), (QJsonObject{{"productVariantId", "s1"},
                                                    {"itemId", "i2"},
                                                    {"qty", "0.2"},
                                                    {"unit", "L"},
                                                    {"costInclusion", "INCLUDED"},
                                                    {"netQty", "0.15"}}));
        for (const QString& bad : {QStringLiteral("0"), QStringLiteral("abc")}) {
            AddonDraft wrong = d;
            wrong.deltaRows[0].gross = bad;
            QVERIFY2(!wrong.stockRows(items()), qPrintable(bad));
            wrong = d;
            wrong.deltaRows[0].net = bad;
            QVERIFY2(!wrong.stockRows(items()), qPrintable(bad));
        }
    }
};

TABRO_TEST(AddonDraftTest)
#include "addon_draft_test.moc"
