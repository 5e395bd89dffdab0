// Street renames read from the server's object (the full answer, members missing or of another
// type, numbers out of range, unknown codes kept) and the body the rename dialog sends.
#include "state/delivery/street_rename_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Checks both directions of the street rename JSON: what StreetRenames::fromJson makes of an
// answer, and what StreetRenameEntry::toJson sends. QtTest calls each slot once per row of the
// slot with the same name plus _data, and QFETCH finds a column by its name, so the names and
// types in both must stay equal. A row holds the input together with the complete expected value,
// so a new member has to be added to both sides of a row to be covered.
class StreetRenameRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answer_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<StreetRenames>("read");
        // The numbers 7 and 15 are expected back as the texts "7" and "15". A revokedAt that holds
        // a time is expected as the flag revoked, and a mapState code the app does not know has to
        // come through unchanged.
        const Obj pair{{"id", 7},
                       {"oldName", "ул. Фурманова"},
                       {"newName", "пр. Назарбаева"},
                       {"sourceUrl", "https://adilet.zan.kz/rus/docs/1"},
                       {"sourceTitle", "Решение маслихата"},
                       {"decision", 15},
                       {"decidedOn", "2017-06-01"},
                       {"mapState", "SOMETHING_NEW"},
                       {"revokedAt", "2026-01-01T00:00:00Z"},
                       {"revokeReason", "ошибка"}};
        QTest::newRow("full")
            << Obj{{"mapStreets", 0},
                   {"renames", Arr{pair}},
                   {"suggested",
                    Arr{Obj{{"oldName", "ул. Абая"}, {"newName", "пр. Абая"}, {"level", "CITY"}}}}}
            << StreetRenames{.mapStreets = 0,
                             .renames = {StreetRename{.id = u"7"_s,
                                                      .oldName = u"ул. Фурманова"_s,
                                                      .newName = u"пр. Назарбаева"_s,
                                                      .sourceUrl = u"https://adilet.zan.kz/rus/docs/1"_s,
                                                      .sourceTitle = u"Решение маслихата"_s,
                                                      .decision = u"15"_s,
                                                      .decidedOn = u"2017-06-01"_s,
                                                      .mapState = u"SOMETHING_NEW"_s,
                                                      .revoked = true,
                                                      .revokeReason = u"ошибка"_s}},
                             .suggested = {StreetRename{
                                 .oldName = u"ул. Абая"_s, .newName = u"пр. Абая"_s, .level = u"CITY"_s}}};
        QTest::newRow("empty") << Obj{} << StreetRenames{};
        // A list element of the wrong type is not dropped: the number 5 and the object with
        // unusable members each give a default record, so two are expected. A null revokedAt does
        // not count as revoked, and an object in place of the suggested list gives an empty list.
        QTest::newRow("wrong types") << Obj{{"mapStreets", "0"},
                                            {"renames", Arr{5, Obj{{"oldName", Arr{}},
                                                                   {"revokedAt", QJsonValue::Null},
                                                                   {"mapState", true}}}},
                                            {"suggested", Obj{}}}
                                     << StreetRenames{.renames = {StreetRename{}, StreetRename{}}};
        // 1e20 does not fit in a 64-bit integer, whose limit is about 9.2e18, so the count has to
        // be checked before it is converted. It is then read like an absent one.
        QTest::newRow("count out of range") << Obj{{"mapStreets", 1e20}} << StreetRenames{};
        QTest::newRow("count with a fraction") << Obj{{"mapStreets", 0.5}} << StreetRenames{};
    }
    void answer() {
        QFETCH(QJsonObject, json);
        QFETCH(StreetRenames, read);
        const StreetRenames renames = StreetRenames::fromJson(json);
        QCOMPARE(renames.mapStreets, read.mapStreets);
        // A failed QCOMPARE leaves the slot, so past this line both lists have the same length and
        // the indexes in the loop are valid.
        QCOMPARE(renames.renames.size(), read.renames.size());
        for (qsizetype i = 0; i < read.renames.size(); ++i) {
            QCOMPARE(renames.renames[i].id, read.renames[i].id);
            QCOMPARE(renames.renames[i].decision, read.renames[i].decision);
            QCOMPARE(renames.renames[i].revoked, read.renames[i].revoked);
        }
        // The comparisons above name the field that differs; this one leaves the rest, such as the
        // suggested list, to the records' own equality.
        QVERIFY(renames == read);
    }

    void body_data() {
        QTest::addColumn<StreetRenameEntry>("entry");
        QTest::addColumn<QJsonObject>("body");
        const StreetRenameEntry least{.oldName = u"ул. Абая"_s,
                                      .newName = u"пр. Абая"_s,
                                      .sourceUrl = u"https://adilet.zan.kz/rus/docs/1"_s,
                                      .sourceTitle = u"Решение"_s};
        const Obj leastBody{{"oldName", "ул. Абая"},
                            {"newName", "пр. Абая"},
                            {"sourceUrl", "https://adilet.zan.kz/rus/docs/1"},
                            {"sourceTitle", "Решение"}};
        // JSON objects are equal only with the same set of keys, so this row fails if an unset
        // decision, date or note is sent as an empty string.
        QTest::newRow("the required four only") << least << leastBody;
        StreetRenameEntry all = least;
        all.decision = u"15"_s;
        all.decidedOn = u"2017-06-01"_s;
        all.note = u"из реестра"_s;
        Obj allBody = leastBody;
        // The decision number goes out as text, although the answer above holds it as the JSON
        // number 15.
        allBody.insert("decision", "15");
        allBody.insert("decidedOn", "2017-06-01");
        allBody.insert("note", "из реестра");
        QTest::newRow("with decision, date and note") << all << allBody;
    }
    void body() {
        QFETCH(StreetRenameEntry, entry);
        QFETCH(QJsonObject, body);
        QCOMPARE(entry.toJson(), body);
    }
};

TABRO_TEST(StreetRenameRecordsTest)
#include "street_rename_records_test.moc"
