// The texts of one journal entry, its list row and its row of the wide table.
#include "journal_fixture.h"
#include "test_main.h"
#include "ui/journal/journal_common.h"

using namespace jr;

namespace {

// Expected labels mostly come from the same strings the code uses; the Russian literals in the
// tests fix the final wording, so they rely on the application strings being Russian.
const JournalTexts& texts() {
    return appStrings().journal();
}

} // namespace

// Calls the text functions directly on records read from JSON; no sign-in, server or shown window
// is involved.
class JournalRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void labels() {
        const JournalTexts& t = texts();
        struct Case {
            const char* name;
            QJsonObject entry;
            // The results expected from journalWhen, journalObject, journalPlace and
            // journalDevice, in this order.
            QString when, object, place, device;
        };
        const QJsonObject noKeys;
        // An absent part leaves no separator behind: a date alone has no trailing space, and an
        // empty number gives "Заказ" without the number sign. The place is the exception to empty
        // results: without a restaurant it names the whole network.
        const std::vector<Case> cases{
            {"nothing at all", noKeys, QString(), QString(), t.wholeNetwork(), QString()},
            {"date without time",
             QJsonObject{{"date", "24.12.2026"},
                         {"object", QJsonObject{{"name", "Смена"}, {"number", "15"}}}},
             u"24.12.2026"_qs, t.objectNo(u"Смена"_qs, u"15"_qs), t.wholeNetwork(), QString()},
            {"time without date and an empty number",
             QJsonObject{{"time", "15:20"},
                         {"object", QJsonObject{{"name", "Заказ"}, {"number", ""}}},
                         {"restaurant", QJsonObject{{"name", "Абая"}}}},
             u"15:20"_qs, u"Заказ"_qs, u"Абая"_qs, QString()},
            {"a number without a name and a device with only a station",
             QJsonObject{{"object", QJsonObject{{"number", "7"}}},
                         {"device", QJsonObject{{"station", "Зал"}}}},
             QString(), t.objectNo(QString(), u"7"_qs), t.wholeNetwork(), u"Зал"_qs},
            {"a device of no texts",
             QJsonObject{{"device", QJsonObject{{"name", 5}, {"station", ""}}},
                         {"restaurant", QJsonValue::Null}},
             QString(), QString(), t.wholeNetwork(), QString()},
            {"a full device",
             QJsonObject{
                 {"device", QJsonObject{{"name", "Касса 1"}, {"station", "Зал"}, {"address", "10.0.0.5"}}}},
             QString(), QString(), t.wholeNetwork(), u"Касса 1 · Зал · 10.0.0.5"_qs},
        };
        for (const Case& c : cases) {
            const JournalEntry e = read(c.entry);
            QVERIFY2(journalWhen(e) == c.when, c.name);
            QVERIFY2(journalObject(e, t) == c.object, c.name);
            QVERIFY2(journalPlace(e, t) == c.place, c.name);
            QVERIFY2(journalDevice(e) == c.device, c.name);
        }
        // The cases above compare with objectNo itself and would not notice a change in it. This
        // pins its output, including the no-break space that keeps the sign and the number on one
        // line.
        QCOMPARE(t.objectNo(u"Смена"_qs, u"15"_qs), u"Смена №\u00A015"_qs);
    }

    void roles() {
        struct Case {
            const char* name;
            QJsonArray roles;
            // No value stands for a dictionary that is not there; the roles are then shown as they
            // came.
            std::optional<QJsonObject> words;
            QString shown;
        };
        // "Қоймашы" matches the nameKk of the role and is shown by its name, "Кладовщик". A role
        // the dictionary lacks keeps its text and its place in the comma-separated line.
        const std::vector<Case> cases{
            {"none", QJsonArray{}, dictionary(), QString()},
            {"repeated", QJsonArray{"Кладовщик", "Кладовщик"}, dictionary(), u"Кладовщик"_qs},
            {"by the Kazakh name", QJsonArray{"Қоймашы"}, dictionary(), u"Кладовщик"_qs},
            {"unknown kept", QJsonArray{"Сомелье", "Кладовщик"}, dictionary(), u"Сомелье, Кладовщик"_qs},
            {"no dictionary", QJsonArray{"Қоймашы"}, std::nullopt, u"Қоймашы"_qs},
        };
        for (const Case& c : cases) {
            // The explicit optional gives both branches a common type; a plain JournalWords and
            // nullopt have none.
            const std::optional<JournalWords> words = c.words ? std::optional(readWords(*c.words)) : std::nullopt;
            QVERIFY2(journalRoles(read(QJsonObject{{"roles", c.roles}}), words, appStrings()) == c.shown, c.name);
        }
    }

    // The same tone has to come out of the status function, the tile and the table row, so that
    // one entry looks alike in each.
    void resultTones() {
        struct Case {
            QString code;
            TabroStatus tone;
        };
        // An empty code is neutral, like success.
        const std::vector<Case> cases{{u"SUCCESS"_qs, TabroStatus::neutral},
                                      {u"ERROR"_qs, TabroStatus::problem},
                                      {u"REJECTED"_qs, TabroStatus::attention},
                                      {QString(), TabroStatus::neutral}};
        QWidget context;
        for (const Case& c : cases) {
            QJsonObject e = entry();
            // The name is the same for all codes, so a tone can come from the code alone.
            e.insert("result", code(c.code, u"Итог"_qs));
            QCOMPARE(journalStatus(read(e)), c.tone);
            const JournalTileTexts tile = journalTileTexts(JournalTile{.entry = read(e)}, appStrings());
            // A tile shows the result only as a chip, and only when it is toned.
            QCOMPARE(tile.result.isEmpty(), c.tone == TabroStatus::neutral);
            QCOMPARE(tile.resultTone, c.tone);
            const TabroTableRow row = journalTableRow(&context, read(e), std::nullopt, {});
            // Unlike the tile, the table names the result even when it is neutral; just the badge
            // is left out.
            QCOMPARE(row.cells.at(6), u"Итог"_qs);
            QCOMPARE(row.styles.at(6).badge.has_value(), c.tone != TabroStatus::neutral);
            // A neutral row has no badge, so reading it without this check would dereference an
            // empty optional.
            if (c.tone != TabroStatus::neutral)
                QCOMPARE(*row.styles.at(6).badge, c.tone);
        }
    }

    void tileLines() {
        const JournalTexts& t = texts();
        QJsonObject e = entry(u"e5"_qs);
        const JournalTileTexts full =
            journalTileTexts(JournalTile{.entry = read(e), .words = readWords(dictionary())}, appStrings());
        // Keys end in the entry's id, so parts of different tiles can be told apart.
        QCOMPARE(full.key, u"journalEntry-e5"_qs);
        QCOMPARE(full.when, u"24.12.2026 15:20"_qs);
        QCOMPARE(full.high, t.importanceChip(u"Высокая"_qs));
        // The dictionary form "Высокая" loses its capital inside the chip. The line before cannot
        // show this, as it calls the same function that builds the text.
        QCOMPARE(full.high, u"Важность: высокая"_qs);
        QCOMPARE(full.highPart.key, u"journalHigh-e5"_qs);
        QCOMPARE(full.highPart.text, full.high);
        QCOMPARE(full.textPart.key, u"journalText-e5"_qs);
        QCOMPARE(full.textPart.text, u"Проведён документ списания № 12"_qs);
        QCOMPARE(full.reason, u"Причина: Бой при приёмке"_qs);
        QCOMPARE(full.actor, u"Айгерим Сарсенова · Кладовщик"_qs);
        // The order is restaurant, section, object, origin, then the device's name, station and
        // address.
        QCOMPARE(full.context,
                 u"Абая · Склад · Списание №\u00A012 · Бэк-офис · Ноутбук · Офис · 10.0.0.5"_qs);
        const JournalTileTexts compact =
            journalTileTexts(JournalTile{.entry = read(e), .compact = true}, appStrings());
        // The compact tile drops the section, the object and the device, leaving the restaurant
        // and the origin.
        QCOMPARE(compact.context, u"Абая · Бэк-офис"_qs);

        // No restaurant, no importance, no reason, no actor.
        for (const char* key : {"restaurant", "importance", "reason", "actor", "roles"})
            e.remove(QLatin1String(key));
        // With these members removed the lines must be empty, not a bare label such as "Причина:".
        // The context still starts with a place, because a missing restaurant reads as the whole
        // network.
        const JournalTileTexts bare =
            journalTileTexts(JournalTile{.entry = read(e), .compact = true}, appStrings());
        QVERIFY(bare.high.isEmpty());
        QVERIFY(bare.reason.isEmpty());
        QVERIFY(bare.actor.isEmpty());
        QCOMPARE(bare.context, u"Вся сеть · Бэк-офис"_qs);
    }

    void tableRowAndColumns() {
        QWidget context;
        bool tapped = false;
        const TabroTableRow row =
            journalTableRow(&context, read(entry(u"e9"_qs)), readWords(dictionary()), [&tapped] { tapped = true; });
        QCOMPARE(row.key, u"journalRow-e9"_qs);
        // The cells hold the main line of each column; the date, roles, reason and origin go into
        // the styles' detail under the same index.
        QCOMPARE(row.cells, (QStringList{u"15:20"_qs, u"Айгерим Сарсенова"_qs, u"Абая"_qs, u"Склад"_qs,
                                         u"Проведён документ списания № 12"_qs, u"Списание №\u00A012"_qs,
                                         u"Успешно"_qs}));
        QCOMPARE(row.styles.at(0).detail, u"24.12.2026"_qs);
        QCOMPARE(row.styles.at(1).detail, u"Кладовщик"_qs);
        QCOMPARE(row.styles.at(4).detail, u"Причина: Бой при приёмке"_qs);
        // Of the device just the name appears here, while the tile also gives the station and
        // address.
        QCOMPARE(row.styles.at(6).detail, u"Важность: высокая · Бэк-офис · Ноутбук"_qs);
        QVERIFY(!row.highlighted && !row.selected);
        // The row must carry the callback it was given; calling it sets the captured flag.
        row.onTap();
        QVERIFY(tapped);
        const std::vector<TabroTableColumn> columns = journalColumns(texts());
        // One column for each of the seven cells above. This also guards the loop below, which
        // indexes shares by the number of columns and would run past its end if there were more.
        QCOMPARE(int(columns.size()), 7);
        const std::vector<double> shares{0.8, 1.4, 1.0, 1.05, 2.4, 1.1, 1.15};
        for (size_t i = 0; i < columns.size(); ++i)
            QCOMPARE(columns[i].share, shares[i]);
        // The last column pairs the result in the cell with the origin in its detail, and the
        // caption names both.
        QCOMPARE(columns[6].caption, u"Результат и источник"_qs);
    }
};

TABRO_TEST(JournalRowsTest)
#include "journal_rows_test.moc"
