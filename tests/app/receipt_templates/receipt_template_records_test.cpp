// The receipt template records read from the server's objects: full objects, members missing or of
// another type (read as none or their default), numbers out of range, unknown codes kept; and the
// working copy's edits, which keep every member they do not touch.
#include "state/settings/receipt_template_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Turns JSON written in the tests into the receipt template records and checks what each member
// reads as, then edits a working copy and checks the JSON it gives back. Most cases are table
// tests: a method whose name ends in `_data` adds columns and rows, and Qt Test runs the method of
// the plain name once per row, which reads the columns by the same names. Each case builds its own
// input and expects its own results, so the tests share no state and may run in any order. None of
// them needs a window, a server or a running event loop.
class ReceiptTemplateRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A column's type has to be the exact type of the member it is compared with, since QTEST
    // converts nothing. The optionals are therefore spelled out, and an empty one says "none",
    // which a plain 0 or an empty text could not.
    void templateAnswer_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<std::optional<qint64>>("version");
        QTest::addColumn<bool>("own");
        QTest::addColumn<std::optional<QString>>("inheritedFrom");
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<std::optional<qint64>>("paperWidth");
        // Four elements in "blocks" give three codes: the number 3 is dropped because it is no
        // string, while "NEW_KIND" stays.
        QTest::newRow("full") << QJsonObject{{"version", 7},
                                             {"own", true},
                                             {"inheritedFrom", "STATION"},
                                             {"blocks", QJsonArray{"NUMBER", "ITEMS", 3, "NEW_KIND"}},
                                             {"paperWidth", 32}}
                              << std::optional<qint64>(7) << true << std::optional<QString>(u"STATION"_s)
                              << QStringList{u"NUMBER"_s, u"ITEMS"_s, u"NEW_KIND"_s}
                              << std::optional<qint64>(32);
        // Members without a value to fall back on read as none, while `own` becomes false and
        // `blocks` an empty list.
        QTest::newRow("missing") << QJsonObject{} << std::optional<qint64>() << false
                                 << std::optional<QString>() << QStringList{} << std::optional<qint64>();
        // Look-alikes are not converted: "7" does not become 7, "true" does not become true, and
        // the lone text "NUMBER" does not become a list of one.
        QTest::newRow("wrong types") << QJsonObject{{"version", "7"},
                                                    {"own", "true"},
                                                    {"inheritedFrom", 1},
                                                    {"blocks", "NUMBER"},
                                                    {"paperWidth", "48"}}
                                     << std::optional<qint64>() << false << std::optional<QString>()
                                     << QStringList{} << std::optional<qint64>();
        // Both are valid JSON numbers that a qint64 cannot hold: 2.5 has a fraction and 1e300 lies
        // far beyond about 9.2e18. They must read as none instead of being rounded or cut to the
        // limit.
        QTest::newRow("fractions and huge numbers")
            << QJsonObject{{"version", 2.5}, {"paperWidth", 1e300}} << std::optional<qint64>() << false
            << std::optional<QString>() << QStringList{} << std::optional<qint64>();
    }
    void templateAnswer() {
        QFETCH(QJsonObject, json);
        const ReceiptTemplateAnswer a = ReceiptTemplateAnswer::fromJson(json);
        QTEST(a.version, "version");
        QTEST(a.own, "own");
        QTEST(a.inheritedFrom, "inheritedFrom");
        QTEST(a.blocks, "blocks");
        QTEST(a.paperWidth, "paperWidth");
    }

    // The first block has members of the right types and must come back letter for letter. The
    // second has wrong types or gaps, where each member falls to its own default. The third
    // element is not an object at all.
    void blockDefaultsAndKeptCodes() {
        const ReceiptTemplate t = ReceiptTemplate::fromJson(QJsonObject{
            {"blocks",
             QJsonArray{
                 QJsonObject{{"type", "TEXT"},
                             {"size", "HUGE"},
                             {"bold", true},
                             {"align", "CENTER"},
                             {"after", "STARS"},
                             {"text", "Спасибо"},
                             {"textKk", "Рақмет"}},
                 QJsonObject{{"type", "ITEMS"},
                             {"size", 2},
                             {"bold", "yes"},
                             {"text", 5},
                             {"textKk", QJsonValue::Null},
                             {"details", QJsonArray{QJsonObject{{"type", "MODIFIERS"}, {"bold", true}}, 7}}},
                 "not a block"}},
            {"feedLines", 2.5},
            {"cut", 1},
            {"copies", QJsonValue::Null}});
        // The plain text still takes a place as a block with an empty type. Position i in the
        // records thus stays position i in the JSON array, which matters because the edit methods
        // address blocks by position.
        QCOMPARE(t.blocks().size(), 3);
        const ReceiptBlock& own = t.blocks().at(0);
        QCOMPARE(own.size, u"HUGE"_s);
        QCOMPARE(own.after, u"STARS"_s);
        QCOMPARE(own.align, u"CENTER"_s);
        QVERIFY(own.bold && !own.inverse);
        QCOMPARE(own.textKk, std::optional<QString>(u"Рақмет"_s));
        const ReceiptBlock& items = t.blocks().at(1);
        // The size was the number 2, and the other two members are absent: a wrong type and a gap
        // end in the same default.
        QCOMPARE(items.size, u"NORMAL"_s);
        QCOMPARE(items.align, u"LEFT"_s);
        QCOMPARE(items.after, u"NONE"_s);
        QVERIFY(!items.bold);
        // The two texts differ on purpose: an unusable `text` is an empty string, but a null
        // `textKk` is none, so "no Kazakh text" can be told from an empty one.
        QCOMPARE(items.text, QString());
        QCOMPARE(items.textKk, std::nullopt);
        // Details follow the rule of the blocks: the number 7 keeps its place as a detail with an
        // empty type.
        QCOMPARE(items.details.size(), 2);
        QCOMPARE(items.details.at(0).type, u"MODIFIERS"_s);
        QCOMPARE(items.details.at(0).size, u"NORMAL"_s);
        QVERIFY(items.details.at(0).bold);
        QCOMPARE(items.details.at(1).type, QString());
        QCOMPARE(t.blocks().at(2).type, QString());
        // The fraction 2.5 is not rounded to 2 or 3 but replaced by the default 4, and the cut
        // given as a number becomes "PARTIAL". Copies have no default, so null stays none.
        QCOMPARE(t.feedLines(), 4);
        QCOMPARE(t.cut(), u"PARTIAL"_s);
        QCOMPARE(t.copies(), std::nullopt);
    }

    // The form's edits change only what they name: members this program does not know, and the
    // blocks' own unknown members, travel back as they came.
    void editsKeepWhatTheyDoNotTouch() {
        // "font" sits inside a block and "density" beside the blocks, so the edits below have to
        // preserve extra members at both depths.
        const QJsonObject loaded{
            {"blocks", QJsonArray{QJsonObject{{"type", "NUMBER"}, {"font", "B"}},
                                  QJsonObject{{"type", "ITEMS"}, {"size", "TALL"}, {"bold", true}}}},
            {"feedLines", 3},
            {"copies", 2},
            {"density", 9}};
        ReceiptTemplate t = ReceiptTemplate::fromJson(loaded);
        // Two readings of the same JSON must be equal, or the inequality checked at the end would
        // prove nothing.
        QVERIFY(t == ReceiptTemplate::fromJson(loaded));

        // A detail switched on starts with the look of its block: block 1 is "TALL" and bold, so
        // the detail is too, and `inverse`, which the block lacks, is written as false.
        t.setDetail(1, u"MODIFIERS"_s, true);
        QCOMPARE(t.toJson().value("blocks").toArray().at(1).toObject().value("details"),
                 QJsonValue(QJsonArray{QJsonObject{
                     {"type", "MODIFIERS"}, {"size", "TALL"}, {"bold", true}, {"inverse", false}}}));
        // The second number is the detail's position within the block, not its type; "MODIFIERS"
        // is the only detail here, so it is 0.
        t.setDetailMember(1, 0, u"size"_s, u"BIG"_s);
        QCOMPARE(t.blocks().at(1).details.at(0).size, u"BIG"_s);
        // Switching off removes the whole detail, the size "BIG" set just above included.
        t.setDetail(1, u"MODIFIERS"_s, false);
        QCOMPARE(t.blocks().at(1).details.size(), 0);

        // The order is now ITEMS, NUMBER, so index 1 means the NUMBER block from here on. Its
        // "font" has to travel with it, which shows that the whole object moves and not just the
        // known members.
        t.moveBlock(0, 1);
        QCOMPARE(t.blocks().at(1).type, u"NUMBER"_s);
        QCOMPARE(t.toJson().value("blocks").toArray().at(1).toObject().value("font"), QJsonValue(u"B"_s));
        t.setBlockMember(1, u"bold"_s, true);
        t.setBlockMember(9, u"bold"_s, true); // past the end: nothing
        QVERIFY(t.blocks().at(1).bold);
        QCOMPARE(t.blocks().size(), 2);

        // No copies is written as an explicit null; the member is not left out of the JSON.
        t.setCopies(std::nullopt);
        QCOMPARE(t.toJson().value("copies"), QJsonValue(QJsonValue::Null));
        // This drops ITEMS and leaves NUMBER alone in the list. Inserting at 5 then lands at the
        // end, index 1: an insert past the end is pulled in, while a member set past the end was
        // ignored above.
        t.removeBlock(0);
        t.insertBlock(5, QJsonObject{{"type", "QR"}});
        QCOMPARE(t.blocks().size(), 2);
        QCOMPARE(t.blocks().at(1).type, u"QR"_s);
        QCOMPARE(t.toJson().value("density"), QJsonValue(9));
        QVERIFY(!(t == ReceiptTemplate::fromJson(loaded)));
    }

    void preview_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<std::optional<int>>("width");
        QTest::addColumn<std::optional<int>>("feedLines");
        QTest::addColumn<std::optional<QString>>("logoUrl");
        QTest::addColumn<std::optional<int>>("copies");
        // Width 32 and feed 12 lie on the edges of their ranges and must still be accepted.
        QTest::newRow("full") << QJsonObject{{"width", 32},
                                             {"feedLines", 12},
                                             {"logoUrl", "https://x.kz/l.png"},
                                             {"copies", 2},
                                             {"cut", "FULL"}}
                              << std::optional<int>(32) << std::optional<int>(12)
                              << std::optional<QString>(u"https://x.kz/l.png"_s) << std::optional<int>(2);
        QTest::newRow("missing") << QJsonObject{} << std::optional<int>() << std::optional<int>()
                                 << std::optional<QString>() << std::optional<int>();
        // A true is not taken for 1, nor the text "2" for 2, and a null logo reads the same as an
        // absent one.
        QTest::newRow("wrong types") << QJsonObject{{"width", "48"},
                                                    {"feedLines", true},
                                                    {"logoUrl", QJsonValue::Null},
                                                    {"copies", "2"}}
                                     << std::optional<int>() << std::optional<int>()
                                     << std::optional<QString>() << std::optional<int>();
        // Feed 13 is one past the greatest allowed. The value 1e12 does not fit a 32-bit int, so
        // it has to be checked before it is narrowed, or it could wrap into a plausible count.
        QTest::newRow("out of range")
            << QJsonObject{{"width", 400}, {"feedLines", 13}, {"copies", 1e12}} << std::optional<int>()
            << std::optional<int>() << std::optional<QString>() << std::optional<int>();
        // One below each lower edge: 31 where 32 passes, and -1 where the range starts at 0.
        QTest::newRow("below range") << QJsonObject{{"width", 31}, {"feedLines", -1}} << std::optional<int>()
                                     << std::optional<int>() << std::optional<QString>()
                                     << std::optional<int>();
        // 40.5 and 2.5 lie inside their ranges, so they are refused for the fraction alone.
        QTest::newRow("fractions") << QJsonObject{{"width", 40.5}, {"feedLines", 2.5}, {"copies", 1.5}}
                                   << std::optional<int>() << std::optional<int>() << std::optional<QString>()
                                   << std::optional<int>();
    }
    void preview() {
        QFETCH(QJsonObject, json);
        const ReceiptPreview p = ReceiptPreview::fromJson(json);
        QTEST(p.width, "width");
        QTEST(p.feedLines, "feedLines");
        QTEST(p.logoUrl, "logoUrl");
        QTEST(p.copies, "copies");
    }

    // Only an absent or null seller is missing; anything else the server sent is a seller.
    void seller_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("hasSeller");
        QTest::newRow("object") << QJsonObject{{"seller", QJsonObject{{"legalName", "ТОО"}}}} << true;
        QTest::newRow("null") << QJsonObject{{"seller", QJsonValue::Null}} << false;
        QTest::newRow("absent") << QJsonObject{} << false;
        QTest::newRow("text") << QJsonObject{{"seller", "ТОО"}} << true;
    }
    void seller() {
        QFETCH(QJsonObject, json);
        QTEST(ReceiptPreview::fromJson(json).hasSeller, "hasSeller");
    }

    void printLines() {
        const ReceiptPreview p = ReceiptPreview::fromJson(QJsonObject{
            {"lines",
             QJsonArray{QJsonObject{{"kind", "QR"},
                                    {"text", "https://x.kz"},
                                    {"size", "BIG"},
                                    {"bold", true},
                                    {"inverse", true}},
                        QJsonObject{{"kind", 1}, {"text", 12}, {"size", true}, {"bold", 1}}, "not a line"}}});
        // The plain text in the array still counts as a line, as with blocks.
        QCOMPARE(p.lines.size(), 3);
        QCOMPARE(p.lines[0].kind, u"QR"_s);
        QCOMPARE(p.lines[0].text, u"https://x.kz"_s);
        QCOMPARE(p.lines[0].size, u"BIG"_s);
        QVERIFY(p.lines[0].bold && p.lines[0].inverse);
        // An object whose members all have wrong types and an element that is no object must read
        // alike. Unlike a block's size, a line's size has no "NORMAL" to fall back on, and a bold
        // given as the number 1 is not true.
        for (const ReceiptPrintLine& odd : {p.lines[1], p.lines[2]}) {
            QCOMPARE(odd.kind, QString());
            QCOMPARE(odd.text, QString());
            QCOMPARE(odd.size, QString());
            QVERIFY(!odd.bold && !odd.inverse);
        }
    }

    void devices_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("nameKk");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<bool>("inactive");
        QTest::newRow("full") << QJsonObject{{"id", "p1"},
                                             {"name", "Кухня"},
                                             {"nameKk", "Ас үй"},
                                             {"purpose", "LABELS"},
                                             {"active", true}}
                              << u"p1"_s << u"Ас үй"_s << u"LABELS"_s << false;
        // `inactive` is the reverse of the server's "active", and an explicit false is what sets
        // it.
        QTest::newRow("switched off")
            << QJsonObject{{"id", "p2"}, {"active", false}} << u"p2"_s << QString() << QString() << true;
        // The number 0 is not a false: a device whose "active" has another type counts as switched
        // on.
        QTest::newRow("wrong types") << QJsonObject{{"id", 5},
                                                    {"nameKk", QJsonValue::Null},
                                                    {"purpose", 1},
                                                    {"active", 0}}
                                     << QString() << QString() << QString() << false;
    }
    void devices() {
        QFETCH(QJsonObject, json);
        const ReceiptDevice d = ReceiptDevice::fromJson(json);
        QTEST(d.id, "id");
        QTEST(d.nameKk, "nameKk");
        QTEST(d.purpose, "purpose");
        QTEST(d.inactive, "inactive");
    }
};

TABRO_TEST(ReceiptTemplateRecordsTest)
#include "receipt_template_records_test.moc"
