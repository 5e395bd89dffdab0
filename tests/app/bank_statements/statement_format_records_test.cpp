// The statement formats answer read from the server's object: the edit right, the built-in
// format without an id, a format's layout with its column numbers in their text form, members
// missing or of another type read as none, and only a JSON false switching a format off.
#include "state/finance/statement_format_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks how the formats answer turns from JSON into `StatementFormats`, including the nested
// column table. `formats_data` sets each JSON object beside the expected record, and `formats`
// reads the JSON with `fromJson` and compares the whole tree at once. Expected records name just
// the members that differ from their defaults, so these rows also pin down the defaults of the
// three nested record types.
Q_DECLARE_METATYPE(StatementFormats)

class StatementFormatRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formats_data() {
        QTest::addColumn<QJsonObject>("json");
        // One column type is enough for the whole tree, since the formats and their tables are
        // held inside `StatementFormats`.
        QTest::addColumn<StatementFormats>("expected");

        // Column numbers come as JSON numbers but `inColumn` comes as the string "5"; both forms
        // must end up as text. `skipRows` is -2 to show that the reader keeps a negative count and
        // leaves any judgement of it to others.
        const QJsonObject table{{"name", "Kaspi CSV"},
                                {"encoding", "WINDOWS-1251"},
                                {"delimiter", "TAB"},
                                {"skipRows", -2},
                                {"dateFormat", "YYYY-MM-DD"},
                                {"decimalComma", false},
                                {"dateColumn", 1},
                                {"amountColumn", QJsonValue()},
                                {"inColumn", "5"},
                                {"outColumn", 6},
                                {"purposeColumn", 7},
                                {"counterpartyColumn", 8},
                                {"taxIdColumn", 9},
                                {"docNoColumn", 10}};
        // The first entry has a null id, which leaves the record's id at its default. The second
        // has no `active` member yet is expected equal to a record that does not set it, as is the
        // first with its explicit true, so a format counts as on unless told otherwise. The
        // numeric name 12 is read as "12". The null `amountColumn` has no counterpart in the
        // expected table.
        QTest::newRow("full")
            << QJsonObject{{"canEdit", true},
                           {"items",
                            QJsonArray{QJsonObject{{"id", QJsonValue()}, {"name", "1С"}, {"active", true}},
                                       QJsonObject{{"id", "f1"}, {"name", "Kaspi"}, {"table", table}},
                                       QJsonObject{{"id", "f2"}, {"name", 12}, {"active", false}}}}}
            << StatementFormats{
                   .canEdit = true,
                   .items = {StatementFormatRecord{.name = u"1С"_s},
                             StatementFormatRecord{.id = u"f1"_s,
                                                   .name = u"Kaspi"_s,
                                                   .table = {.name = u"Kaspi CSV"_s,
                                                             .encoding = u"WINDOWS-1251"_s,
                                                             .delimiter = u"TAB"_s,
                                                             .skipRows = -2,
                                                             .dateFormat = u"YYYY-MM-DD"_s,
                                                             .decimalComma = false,
                                                             .dateColumn = u"1"_s,
                                                             .inColumn = u"5"_s,
                                                             .outColumn = u"6"_s,
                                                             .purposeColumn = u"7"_s,
                                                             .counterpartyColumn = u"8"_s,
                                                             .taxIdColumn = u"9"_s,
                                                             .docNoColumn = u"10"_s}},
                             StatementFormatRecord{.id = u"f2"_s, .name = u"12"_s, .active = false}}};
        // With no members at all, the edit right and the list must both fall back to the record's
        // defaults.
        QTest::newRow("empty") << QJsonObject{} << StatementFormats{};
        // The string "true" does not grant the edit right, and `active` 0 does not switch a format
        // off, because neither is a JSON boolean. A fractional column such as 2.5 is not cut to 2:
        // `dateColumn` stays at its default. The string "no format" still takes a place in the
        // list, so two entries in give two default records out.
        QTest::newRow("wrong types")
            << QJsonObject{{"canEdit", "true"},
                           {"items", QJsonArray{QJsonObject{{"id", 5},
                                                            {"name", QJsonArray{}},
                                                            {"active", 0},
                                                            {"table", QJsonObject{{"encoding", 1},
                                                                                  {"skipRows", 1.5},
                                                                                  {"decimalComma", "yes"},
                                                                                  {"dateColumn", 2.5},
                                                                                  {"inColumn", true}}}},
                                                "no format"}}}
            // A number id is no id: the format reads as the built-in one and is never edited.
            << StatementFormats{.items = {StatementFormatRecord{}, StatementFormatRecord{}}};
    }
    void formats() {
        QFETCH(QJsonObject, json);
        QFETCH(StatementFormats, expected);
        // Equality covers the list length and order too, so an entry dropped or added by the
        // reader fails the row.
        QCOMPARE(StatementFormats::fromJson(json), expected);
    }
};

TABRO_TEST(StatementFormatRecordsTest)

#include "statement_format_records_test.moc"
