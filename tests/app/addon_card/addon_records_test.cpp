// The stored add-on read from the server's object: the full object, members missing or of another
// type (read as none), numbers kept to their exact digits, unknown codes kept; and the size rows
// a save sends.
#include "state/menu/addon_group_records.h"
#include "state/menu/addon_records.h"
#include "state/menu/menu_stock_item_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Prints a member read as none as a dash and an empty text as nothing, so the expected cells can
// tell the two apart. A stored text of "-" would look like none; no row here uses one for a
// member.
QString opt(const std::optional<QString>& text) {
    return text ? *text : QStringLiteral("-");
}

// One line per row, so a table cell shows every member read.
QString sizesOf(const Addon& a) {
    QStringList out;
    // Rows print in the order they were read, so the expected cell fixes their number and order as
    // well as their values. The default mark follows the price: s1 at 150.50 as the default gives
    // "s1=150.50*", and s2 with a null price gives "s2=-".
    for (const AddonSizeRow& r : a.variants)
        out << r.productVariantId + u'=' + opt(r.priceDelta) + (r.isDefault ? u"*" : u"");
    return out.join(u' ');
}

// Each member is followed by its own separator, so a value read into the wrong member changes the
// text. The first stock row of "full" prints as "i1@-:0.05/0.04/INCLUDED", where the dash after @
// is its null size.
QString stockOf(const Addon& a) {
    QStringList out;
    for (const AddonStockRow& r : a.deltas)
        out << r.itemId + u'@' + opt(r.productVariantId) + u':' + opt(r.grossQtyDelta) + u'/' +
                   opt(r.netQtyDelta) + u'/' + opt(r.costInclusion);
    return out.join(u' ');
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data fills in. The
// reading slots turn the record into one text and compare it through QTEST with the column named
// there, so a failure shows all members of the row side by side.
class AddonRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected cells are written in the format that read(), sizesOf() and stockOf() print. A
    // change to a separator or to the order of members there has to be made in every row here too.
    void read_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<QString>("sizes");
        QTest::addColumn<QString>("stock");
        // The kind, whether it is shown, and the version.
        QTest::addColumn<QString>("marks");
        // The kind and the second stock row's cost inclusion both hold a code outside any known
        // list and must come back as they were sent. The second size has a null price and no
        // isDefault, so it reads as a size without its own price and without the default mark.
        QTest::newRow("full")
            << QJsonObject{{"id", "m1"},
                           {"name", "Сыр"},
                           {"nameKk", "Ірімшік"},
                           {"article", "A-7"},
                           {"priceDelta", "150.00"},
                           {"groupId", "g1"},
                           {"kind", "SOMETHING_NEW"},
                           {"active", true},
                           {"version", 7},
                           {"variants", QJsonArray{QJsonObject{{"productVariantId", "s1"},
                                                               {"priceDelta", "150.50"},
                                                               {"isDefault", true}},
                                                   QJsonObject{{"productVariantId", "s2"},
                                                               {"priceDelta", QJsonValue()}}}},
                           {"deltas", QJsonArray{QJsonObject{{"itemId", "i1"},
                                                             {"productVariantId", QJsonValue()},
                                                             {"grossQtyDelta", "0.05"},
                                                             {"netQtyDelta", "0.04"},
                                                             {"costInclusion", "INCLUDED"}},
                                                 QJsonObject{{"itemId", "i2"},
                                                             {"productVariantId", "s1"},
                                                             {"grossQtyDelta", "0.2"},
                                                             {"netQtyDelta", "0.2"},
                                                             {"costInclusion", "SOMETHING_NEW"}}}}}
            << "m1"
            << "Сыр|Ірімшік|A-7|150.00"
            << "g1"
            << "s1=150.50* s2=-"
            << "i1@-:0.05/0.04/INCLUDED i2@s1:0.2/0.2/SOMETHING_NEW"
            << "SOMETHING_NEW|shown|7";
        // An empty object in an array still makes a row, which is why the cells hold "=-" and
        // "@-:-/-/-" and are not empty. The id, name, article and kind fall back to an empty text,
        // the price, group and version to none, and an add-on without "active" counts as hidden.
        QTest::newRow("missing") << QJsonObject{{"variants", QJsonArray{QJsonObject{}}},
                                                {"deltas", QJsonArray{QJsonObject{}}}}
                                 << ""
                                 << "|||-"
                                 << "-"
                                 << "=-"
                                 << "@-:-/-/-"
                                 << "|hidden|-";
        // The bare text "s1" among the sizes makes no row, while the object beside it does, so one
        // "=-" is expected and not two. Stock rows given as an object instead of an array make
        // none. The texts "true" and "3" count neither as a flag nor as a version, and a group id
        // sent as 7 reads as none.
        QTest::newRow("wrong types")
            << QJsonObject{{"id", true},
                           {"name", QJsonArray{"Сыр"}},
                           {"article", QJsonValue()},
                           {"priceDelta", true},
                           {"groupId", 7},
                           {"kind", QJsonArray{"ADD"}},
                           {"active", "true"},
                           {"version", "3"},
                           {"variants", QJsonArray{"s1", QJsonObject{{"productVariantId", QJsonArray{}},
                                                                     {"priceDelta", true},
                                                                     {"isDefault", "yes"}}}},
                           {"deltas", QJsonObject{{"itemId", "i1"}}}}
            << ""
            << "|||-"
            << "-"
            << "=-"
            << ""
            << "|hidden|-";
        // Numbers keep the digits the server wrote; ids sent as numbers read by their digits.
        QTest::newRow("numbers")
            << QJsonObject{{"id", 12},
                           {"article", 1001},
                           {"priceDelta", 12.5},
                           {"active", 1},
                           {"version", 2.5},
                           {"variants",
                            QJsonArray{QJsonObject{{"productVariantId", 5}, {"priceDelta", 150}},
                                       QJsonObject{{"productVariantId", "s2"}, {"priceDelta", 0.1}}}},
                           {"deltas", QJsonArray{QJsonObject{{"itemId", 3},
                                                             {"productVariantId", 9},
                                                             {"grossQtyDelta", 0.05},
                                                             {"netQtyDelta", 1e20},
                                                             {"costInclusion", 1}}}}}
            << "12"
            << "||1001|12.5"
            << "-"
            << "5=150 s2=0.1"
            << "3@9:0.05/100000000000000000000/-"
            << "|hidden|-";
    }
    // Runs once per row of read_data(). In the "numbers" row the version 2.5 is no whole number
    // and the flag 1 is not true, so the marks end in "|hidden|-". There 1e20 has to print with
    // all its digits and not as an exponent, and a cost inclusion of 1 is none.
    void read() {
        QFETCH(QJsonObject, json);
        const Addon a = Addon::fromJson(json);
        QTEST(a.id, "id");
        // Only the price goes through opt(): the name, the Kazakh name and the article are plain
        // texts with no state for none. With all four members absent the result is therefore
        // "|||-".
        QTEST(QStringList({a.name, a.nameKk, a.article, opt(a.priceDelta)}).join(u'|'), "fields");
        QTEST(opt(a.groupId), "groupId");
        QTEST(sizesOf(a), "sizes");
        QTEST(stockOf(a), "stock");
        // The sum is made a QString before the comparison: when Qt's string builder is switched
        // on, + yields a builder type, which would not match the QString column.
        QTEST(QString(a.kind + (a.active ? u"|shown|" : u"|hidden|") +
                      (a.version ? QString::number(*a.version) : u"-"_s)),
              "marks");
    }

    // A size row goes back with a null price for the general one and its default mark.
    void sizeRowSent() {
        // The price goes out as the text it was given, not as a JSON number, so its digits cannot
        // change on the way.
        QCOMPARE(AddonSizeRow::made("s1", QStringLiteral("12.5"), true).raw,
                 (QJsonObject{{"productVariantId", "s1"}, {"priceDelta", "12.5"}, {"isDefault", true}}));
        // No price must be sent as a null member. An object without the key would compare as
        // different, because QJsonValue() is null and the key still counts. The parentheses around
        // the expected object keep its commas from splitting the macro's arguments.
        QCOMPARE(
            AddonSizeRow::made("s2", std::nullopt, false).raw,
            (QJsonObject{{"productVariantId", "s2"}, {"priceDelta", QJsonValue()}, {"isDefault", false}}));
    }

    // A row sent back by the dish's add-on section keeps the members it does not know; only its
    // own price changes, and a new row holds only its size.
    void sizeRowSentBack_data() {
        QTest::addColumn<QJsonObject>("row");
        // The price column is a JSON value so that a row can hold null for the general price; the
        // test turns anything but a text into none.
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<QJsonObject>("sent");
        const QJsonObject stored{{"productVariantId", "s1"}, {"priceDelta", "250.00"}, {"note", "kept"}};
        QTest::newRow("own price") << stored << QJsonValue("12.5")
                                   << QJsonObject{{"productVariantId", "s1"},
                                                  {"priceDelta", "12.5"},
                                                  {"note", "kept"}};
        // Going back to the general price overwrites "250.00" with null and leaves the key in
        // place, so the server is told of the change and does not just miss a member.
        QTest::newRow("general price again")
            << stored << QJsonValue()
            << QJsonObject{{"productVariantId", "s1"}, {"priceDelta", QJsonValue::Null}, {"note", "kept"}};
        // This row gains a priceDelta key it never had. The price "0" is a price of its own and
        // must not be taken for none, and the default mark stays as it was stored.
        QTest::newRow("row without a price")
            << QJsonObject{{"productVariantId", "s2"}, {"isDefault", true}} << QJsonValue("0")
            << QJsonObject{{"productVariantId", "s2"}, {"isDefault", true}, {"priceDelta", "0"}};
    }
    // Follows a stored row through fromJson() and withPrice(). The raw object is checked once
    // after reading and once after pricing, so a lost member shows in which of the two steps it
    // went.
    void sizeRowSentBack() {
        QFETCH(QJsonObject, row);
        QFETCH(QJsonValue, price);
        QFETCH(QJsonObject, sent);
        const AddonSizeRow read = AddonSizeRow::fromJson(row);
        QCOMPARE(read.raw, row);
        // The row read is const, so withPrice() has to answer with a new row and leave the first
        // alone. A null in the column arrives as std::nullopt, which asks for the general price.
        const AddonSizeRow priced =
            read.withPrice(price.isString() ? std::optional(price.toString()) : std::nullopt);
        QCOMPARE(priced.raw, sent);
        QCOMPARE(priced.priceDelta.has_value(), price.isString());
        // A newly offered size carries neither a price nor a default mark, not even as null or
        // false. That sets offering() apart from made(), which writes both keys every time.
        QCOMPARE(AddonSizeRow::offering("s3").raw, (QJsonObject{{"productVariantId", "s3"}}));
    }

    // A stock item as the card names and offers it: only a false takes it off the choices, and a
    // unit that is no text is none.
    void stockItemRead_data() {
        // The expected text is id, name, type, unit and whether the item is offered. In "wrong
        // types" the type sent as 7 reads by its digits, the unit sent as 3 reads as none, and the
        // text "false" does not take the item off the choices.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("read");
        QTest::newRow("full") << QJsonObject{{"id", "i1"},
                                             {"name", "Сливки"},
                                             {"type", "SOMETHING_NEW"},
                                             {"baseUnit", "l"},
                                             {"active", true}}
                              << "i1|Сливки|SOMETHING_NEW|l|offered";
        QTest::newRow("missing") << QJsonObject{} << "|||-|offered";
        QTest::newRow("off") << QJsonObject{{"id", 5}, {"baseUnit", ""}, {"active", false}}
                             << "5|||(empty)|off";
        QTest::newRow("wrong types") << QJsonObject{{"id", true},
                                                    {"name", QJsonArray{}},
                                                    {"baseUnit", 3},
                                                    {"type", 7},
                                                    {"active", "false"}}
                                     << "||7|-|offered";
    }
    void stockItemRead() {
        QFETCH(QJsonObject, json);
        const MenuStockItem item = MenuStockItem::fromJson(json);
        // The unit has three outcomes that must stay apart: none prints as "-", an empty text as
        // "(empty)", and any other text as itself. Without the middle case an empty unit would
        // look like an empty name or type in the joined text.
        const QString unit =
            item.baseUnit ? (item.baseUnit->isEmpty() ? u"(empty)"_s : *item.baseUnit) : u"-"_s;
        QTEST(QStringList({item.id, item.name, item.type, unit, item.offered ? u"offered"_s : u"off"_s})
                  .join(u'|'),
              "read");
    }

    void costRead_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("cost");
        QTest::newRow("text") << QJsonObject{{"cost", "35.40"}} << "35.40";
        QTest::newRow("number keeps its digits") << QJsonObject{{"cost", 0.1}} << "0.1";
        QTest::newRow("missing") << QJsonObject{} << "-";
        QTest::newRow("wrong type") << QJsonObject{{"cost", true}} << "-";
    }
    // costOf() takes the server's whole answer and not an add-on, and gives the cost as optional
    // text. A cost sent as the number 0.1 has to come out as "0.1", without the longer digits a
    // binary fraction can print.
    void costRead() {
        QFETCH(QJsonObject, answer);
        QTEST(opt(Addon::costOf(answer)), "cost");
    }

    // A dish's link to a group; a position that is no whole number reads as none.
    void linkRead_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("read");
        QTest::newRow("full") << QJsonObject{{"productId", "p1"}, {"groupId", "g1"}, {"position", 2}}
                              << "p1|g1|2";
        QTest::newRow("missing") << QJsonObject{} << "||-";
        // Both ids may come as numbers and read by their digits, 12 and 7, while the position 1.5
        // is dropped and not rounded to 1 or 2.
        QTest::newRow("ids as numbers, position a fraction")
            << QJsonObject{{"productId", 12}, {"groupId", 7}, {"position", 1.5}} << "12|7|-";
        QTest::newRow("wrong types") << QJsonObject{{"productId", true},
                                                    {"groupId", QJsonArray{"g1"}},
                                                    {"position", "3"}}
                                     << "||-";
        // 1e30 is a whole number, yet far above the largest signed 64-bit value, about 9.2e18.
        // Converting such a double to an integer is undefined in C++, so the range has to be
        // checked before the conversion.
        QTest::newRow("position beyond 64 bits") << QJsonObject{{"position", 1e30}} << "||-";
    }
    void linkRead() {
        QFETCH(QJsonObject, json);
        const AddonGroupLink link = AddonGroupLink::fromJson(json);
        QTEST(QStringList(
                  {link.productId, link.groupId, link.position ? QString::number(*link.position) : u"-"_s})
                  .join(u'|'),
              "read");
    }
};

// The moc file comes last because a Q_OBJECT class defined in a .cpp needs its generated code
// compiled in the same file, after the class itself.
TABRO_TEST(AddonRecordsTest)
#include "addon_records_test.moc"
