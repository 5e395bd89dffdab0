// A bundle size's composition read from the server's object: the full object, members missing or
// of another type (read as none), numbers out of range; and the body its save writes.
#include "state/menu/bundle_composition_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

namespace {
// version|code,name,quantity:option/delta/default;...
QString shown(const SizeComposition& c) {
    // The record is flattened to one line of text, so a row can expect all of it at once and a
    // mismatch prints both sides whole. A dash stands for an absent version or code, which keeps
    // it apart from an empty name, written as nothing.
    QStringList slots;
    for (const CompositionSlot& s : c.slots) {
        QStringList options;
        for (const CompositionOption& o : s.options)
            options << o.productVariantId + u'/' + o.priceDelta + (o.isDefault ? u"/default"_qs : u""_qs);
        slots << s.code.value_or(u"-"_qs) + u',' + s.name + u',' + QString::number(s.quantity) + u':' +
                     options.join(u' ');
    }
    // With no slots nothing follows the bar, so an empty composition of version 2 reads as 2|.
    return (c.version ? QString::number(*c.version) : u"-"_qs) + u'|' + slots.join(u';');
}
} // namespace

// Reading and writing are tested apart: read() runs a row's object through
// SizeComposition::fromJson and compares the flattened record, while body() compares the JSON
// objects themselves, where the type of a value counts too.
class BundleCompositionRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("read");
        // A surcharge is kept as text: the text 150.00 stays with its zeros and the number 0.1
        // becomes the text 0.1. The second option has no default flag and so reads as not the
        // default.
        QTest::newRow("full")
            << QJsonObject{{"version", 5},
                           {"slots", QJsonArray{QJsonObject{
                                         {"code", "PIZZA"},
                                         {"name", "Пицца"},
                                         {"quantity", 2},
                                         {"options", QJsonArray{QJsonObject{{"productVariantId", "p30"},
                                                                            {"priceDelta", "150.00"},
                                                                            {"isDefault", true}},
                                                                QJsonObject{{"productVariantId", "p40"},
                                                                            {"priceDelta", 0.1}}}}}}}}
            << "5|PIZZA,Пицца,2:p30/150.00/default p40/0.1";
        // The defaults, seen from one slot with one bare option: no version, no code, an empty
        // name, quantity 1, then an empty size id and a surcharge of 0.
        QTest::newRow("missing") << QJsonObject{{"slots", QJsonArray{QJsonObject{
                                                              {"options", QJsonArray{QJsonObject{}}}}}}}
                                 << "-|-,,1:/0";
        // A code that is not text, a quantity that is no whole number and an odd default flag
        // read as none; an entry that is not an object keeps its place.
        QTest::newRow("wrong types")
            << QJsonObject{{"version", "5"},
                           {"slots", QJsonArray{QJsonObject{{"code", QJsonArray{}},
                                                            {"name", true},
                                                            {"quantity", "3"},
                                                            {"options",
                                                             QJsonArray{QJsonObject{{"productVariantId", 7},
                                                                                    {"priceDelta", true},
                                                                                    {"isDefault", "true"}}}}},
                                                "odd"}}}
            << "-|-,,1:7/0;-,,1:";
        // A version or quantity counts only as a whole number in range. 1.5 gives no version; the
        // quantities 0, 2.5, 1e19 and 3e9 fall back to 1. 3e9 is whole but above 2147483647, the
        // largest 32-bit int, and 1e19 does not fit a signed 64-bit integer either. The empty code
        // of the first slot reads as no code.
        QTest::newRow("numbers out of range")
            << QJsonObject{{"version", 1.5},
                           {"slots",
                            QJsonArray{QJsonObject{{"code", ""}, {"quantity", 0}},
                                       QJsonObject{{"quantity", 2.5}}, QJsonObject{{"quantity", 1e19}},
                                       QJsonObject{{"quantity", 3e9}}}}}
            << "-|-,,1:;-,,1:;-,,1:;-,,1:";
        // An object where the list should be gives no slots, and the version beside it is still
        // read.
        QTest::newRow("not a list") << QJsonObject{{"version", 2}, {"slots", QJsonObject{}}} << "2|";
    }
    void read() {
        QFETCH(QJsonObject, json);
        QTEST(shown(SizeComposition::fromJson(json)), "read");
    }

    void body() {
        // The second slot sets its name alone, so the quantity 1 and the empty option list in the
        // expected body come from the defaults of CompositionSlot.
        const QList<CompositionSlot> slots{
            {.code = u"PIZZA"_qs,
             .name = u"Пицца"_qs,
             .quantity = 2,
             .options = {{u"p30"_qs, u"150.5"_qs, true}, {u"p40"_qs, u"0"_qs, false}}},
            // A slot without its code is sent without one.
            {.name = u"Напиток"_qs}};
        // The body holds the slots and no version. The default flag is written out even when it is
        // false.
        QCOMPARE(
            SizeComposition::body(slots),
            (QJsonObject{
                {"slots",
                 QJsonArray{QJsonObject{{"code", "PIZZA"},
                                        {"name", "Пицца"},
                                        {"quantity", 2},
                                        {"options", QJsonArray{QJsonObject{{"productVariantId", "p30"},
                                                                           {"priceDelta", "150.5"},
                                                                           {"isDefault", true}},
                                                               QJsonObject{{"productVariantId", "p40"},
                                                                           {"priceDelta", "0"},
                                                                           {"isDefault", false}}}}},
                            QJsonObject{{"name", "Напиток"}, {"quantity", 1}, {"options", QJsonArray{}}}}}}));
        // What was read goes back as it came.
        const QJsonObject loaded{
            {"code", "SET"},
            {"name", "Сет"},
            {"quantity", 3},
            {"options", QJsonArray{QJsonObject{
                            {"productVariantId", "p1"}, {"priceDelta", "-20"}, {"isDefault", false}}}}};
        // The round trip holds because the object names all its members and gives the surcharge as
        // text. A missing flag would come back filled in and a number would come back as text, and
        // both would differ.
        QCOMPARE(CompositionSlot::fromJson(loaded).toJson(), loaded);
    }
};

TABRO_TEST(BundleCompositionRecordTest)
#include "bundle_composition_record_test.moc"
