// Amounts, value rules, the line limit and the CSV reader of opening balances.

#include "i18n/stock/stock_texts.h"
#include "i18n/stock/stock_texts_kk.h"
#include "state/stock/opening_balance.h"
#include "test_main.h"
#include "ui/stock/opening_csv_words.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// The base class itself holds the Russian texts. It is built on first use and shared, so returning
// a reference is fine.
const StockTexts& ru() {
    static const StockTexts texts;
    return texts;
}

template <typename Record> QList<Record> recordsOf(const QList<QJsonObject>& objects) {
    QList<Record> out;
    for (const QJsonObject& object : objects)
        out << Record::fromJson(object);
    return out;
}

// Each entry serves a rule of the reader: flour can be found by code or by name, cheese tracks
// expiry, and the two sugars differ only in the case of their names, so that a search by name
// finds both.
QList<InventoryItem> items() {
    return recordsOf<InventoryItem>({QJsonObject{{"id", "flour"}, {"code", "F1"}, {"name", "Мука"}, {"baseUnit", "g"}},
            QJsonObject{{"id", "milk"}, {"code", "M1"}, {"name", "Молоко"}, {"baseUnit", "ml"}},
            QJsonObject{{"id", "egg"}, {"name", "Яйцо"}, {"baseUnit", "pcs"}},
            QJsonObject{{"id", "cheese"}, {"code", "C1"}, {"name", "Сыр"}, {"baseUnit", "g"}, {"trackExpiry", true}},
            // Its code is another item's name: the code wins.
            QJsonObject{{"id", "salt"}, {"code", "Яйцо"}, {"name", "Соль"}, {"baseUnit", "g"}},
            QJsonObject{{"id", "sugar1"}, {"name", "Сахар"}, {"baseUnit", "g"}},
            QJsonObject{{"id", "sugar2"}, {"name", "сахар"}, {"baseUnit", "g"}}});
}

// The base code ties units to items: flour is kept in g, so it accepts g and kg, and a refusal
// lists exactly those two as "г, кг".
QList<MeasureUnit> units() {
    return recordsOf<MeasureUnit>({QJsonObject{{"code", "g"}, {"baseCode", "g"}}, QJsonObject{{"code", "kg"}, {"baseCode", "g"}},
                                   QJsonObject{{"code", "ml"}, {"baseCode", "ml"}}, QJsonObject{{"code", "l"}, {"baseCode", "ml"}},
                                   QJsonObject{{"code", "pcs"}, {"baseCode", "pcs"}}});
}

// Each row as "line: item qty unit price" when good, "line! problem" when not.
QStringList read(const QString& text, const QSet<QString>& taken = {}, const StockTexts& texts = ru()) {
    QStringList out;
    for (const CsvRow& row : readOpeningCsv(text, {.items = items(), .units = units(), .takenItemIds = taken})) {
        // The item and value optionals may be dereferenced on a good row only; on any other row
        // the problem is the one to read.
        if (row.good())
            out << u"%1: %2 %3 %4 %5"_s.arg(row.line)
                       .arg(row.item->id, *row.qty, *row.unit, *row.unitPrice);
        else
            out << u"%1! %2"_s.arg(row.line).arg(csvProblemText(*row.problem, texts));
    }
    return out;
}

} // namespace

class OpeningRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineAmounts_data() {
        QTest::addColumn<QJsonValue>("qty");
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<QString>("sum"); // "-" for none
        // 1.5 × 0.333 = 0.4995, which rounds up to 0.50.
        QTest::newRow("half a tiyn up") << QJsonValue("1.5") << QJsonValue("0.333") << u"0.50"_s;
        // 1.5 × 0.01 = 0.015 lies exactly between two tiyn and goes up, where 1.4 × 0.01 = 0.014
        // goes down.
        QTest::newRow("exactly half") << QJsonValue("1.5") << QJsonValue("0.01") << u"0.02"_s;
        QTest::newRow("just under half") << QJsonValue("1.4") << QJsonValue("0.01") << u"0.01"_s;
        QTest::newRow("no rounding") << QJsonValue("2") << QJsonValue("100") << u"200.00"_s;
        QTest::newRow("leading zeros") << QJsonValue("0010") << QJsonValue("0.05") << u"0.50"_s;
        // A default QJsonValue is null, so a missing price gives no sum instead of a sum of zero.
        QTest::newRow("no price") << QJsonValue("2") << QJsonValue() << u"-"_s;
        QTest::newRow("letters") << QJsonValue("два") << QJsonValue("100") << u"-"_s;
        // Sums are taken from normalised text with a point. Turning a typed comma into a point is
        // the job of the value rules tested further down.
        QTest::newRow("comma is not read") << QJsonValue("1,5") << QJsonValue("100") << u"-"_s;
        // JSON numbers are accepted beside strings: 2.5 × 4 = 10.00.
        QTest::newRow("number from the server") << QJsonValue(2.5) << QJsonValue(4) << u"10.00"_s;
    }
    void lineAmounts() {
        QFETCH(QJsonValue, qty);
        QFETCH(QJsonValue, price);
        QFETCH(QString, sum);
        const std::optional<QString> got = lineSum(qty, price);
        QCOMPARE(got.value_or(u"-"_s), sum);
    }

    void productBeyondInt128IsExact() {
        // 15 digits times 23: a product of 38 digits, kept whole before it is rounded to tiyn.
        const auto tiyn = lineTiyn(u"999999999.999999"_s, u"99999999999999.999999999"_s);
        // The factors are 10^9 − 10^-6 and 10^14 − 10^-9, so the product is 10^23 − 10^8 − 1 +
        // 10^-15. The last term is far below half a tiyn and rounds away, leaving the whole number
        // expected here. A double keeps about 16 digits and could not give it.
        QVERIFY(tiyn);
        QCOMPARE(tiynText(*tiyn), u"99999999999999899999999.00"_s);
    }

    void documentSums() {
        QCOMPARE(documentSum({}), u"0.00"_s);
        // The second line has no price and the third an unreadable quantity. Both count as nothing
        // and do not void the total.
        const QList<QJsonObject> lines{QJsonObject{{"qty", "1.5"}, {"unitPrice", "0.333"}},
                                       QJsonObject{{"qty", "2"}},
                                       QJsonObject{{"qty", "x"}, {"unitPrice", "5"}},
                                       QJsonObject{{"qty", "1.5"}, {"unitPrice", "0.333"}}};
        // Each line rounded first: 0.50 + 0.50, not 0.999 rounded.
        QCOMPARE(documentSum(lines), u"1.00"_s);
        // Amounts under one tenge need a leading zero and two padded digits.
        QCOMPARE(tiynText(qint64(5)), u"0.05"_s);
        // The whole part of −5 tiyn is 0, which carries no sign, so the minus has to be written
        // separately.
        QCOMPARE(tiynText(qint64(-5)), u"-0.05"_s);
        QCOMPARE(tiynText(qint64(123456)), u"1234.56"_s);
    }

    void valueRules_data() {
        QTest::addColumn<bool>("price");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normal"); // "-" for refused
        // The comma becomes a point, but the trailing zero stays: the text is normalised and not
        // reformatted as a number.
        QTest::newRow("qty comma") << false << u"2,50"_s << u"2.50"_s;
        QTest::newRow("qty spaces") << false << u"1 000,250"_s << u"1000.250"_s;
        // Spreadsheets often group thousands with U+00A0, so it is dropped like a plain space.
        QTest::newRow("qty no-break space") << false << u"1\u00a0000"_s << u"1000"_s;
        QTest::newRow("qty zero") << false << u"0"_s << u"-"_s;
        // Zero is refused however it is written, so the test for it must look at the value and not
        // at the text "0".
        QTest::newRow("qty zeros") << false << u"0,000"_s << u"-"_s;
        QTest::newRow("qty negative") << false << u"-1"_s << u"-"_s;
        // With the comma turned into a point this would hold two points. It is refused, since
        // guessing which one groups thousands could change the amount.
        QTest::newRow("qty two points") << false << u"1.000,5"_s << u"-"_s;
        QTest::newRow("qty ten digits") << false << u"1234567890"_s << u"-"_s;
        QTest::newRow("qty seven decimals") << false << u"1.1234567"_s << u"-"_s;
        QTest::newRow("price spaces") << true << u"1 250,5"_s << u"1250.5"_s;
        QTest::newRow("price four decimals") << true << u"12.3456"_s << u"12.3456"_s;
        QTest::newRow("price smallest") << true << u"0,0001"_s << u"0.0001"_s;
        // Too many decimals are refused and never rounded; 0.0001 just above is the smallest price
        // that passes.
        QTest::newRow("price five decimals") << true << u"0,00015"_s << u"-"_s;
        QTest::newRow("price thirteen digits") << true << u"1234567890123"_s << u"-"_s;
        QTest::newRow("price zero") << true << u"0,00"_s << u"-"_s;
        QTest::newRow("price empty") << true << u""_s << u"-"_s;
    }
    void valueRules() {
        QFETCH(bool, price);
        QFETCH(QString, typed);
        QFETCH(QString, normal);
        // Quantities and prices have separate rules: a price may have up to four decimals, while a
        // quantity is refused at seven decimals or at ten digits.
        const std::optional<QString> got = price ? openingPriceOrNull(typed) : opening_balance::_qty(typed);
        QCOMPARE(got.value_or(u"-"_s), normal);
    }

    void lineLimit() {
        // The two arguments are added and 500 itself still fits: 480 + 20 passes, 480 + 21 does
        // not.
        QVERIFY(!openingOverLimit(480, 20));
        QVERIFY(openingOverLimit(480, 21));
        QVERIFY(openingOverLimit(0, 501));
    }

    void csv_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        const StockTexts& t = ru();
        QTest::newRow("bom, header, semicolons")
            << u"\ufeffПозиция;Количество;Ед;Цена\nМука;2,5;кг;450\n"_s << QStringList{u"2: flour 2.5 kg 450"_s};
        // F1 is the code of the flour, so the second row repeats the first although the two cells
        // differ. The carriage return must not end up in the price.
        QTest::newRow("no bom, tabs") << u"Мука\t1\tкг\t450\r\nF1\t2\tг\t1"_s
                                      << QStringList{u"1: flour 1 kg 450"_s, u"2! "_s + t.csvRepeat()};
        // The delimiter comes from the first record as read, outside its quotes.
        QTest::newRow("semicolon in quotes is no delimiter")
            << u"\"Мука; высший сорт\",1,кг,100\nМолоко,1,л,300"_s
            << QStringList{u"1! "_s + t.csvNoItem(u"Мука; высший сорт"_s), u"2: milk 1 l 300"_s};
        QTest::newRow("quoted line break in the first cell")
            << u"\"Мука;\nвысший\",1,кг,100\nМолоко,1,л,300"_s
            << QStringList{u"1! "_s + t.csvNoItem(u"Мука;\nвысший"_s), u"3: milk 1 l 300"_s};
        QTest::newRow("semicolons after a quoted comma")
            << u"\"Мука, высший\";1;кг;1\nF1;2;кг;1"_s
            << QStringList{u"1! "_s + t.csvNoItem(u"Мука, высший"_s), u"2: flour 2 kg 1"_s};
        // A first line of blank quoted cells and delimiters holds no cell, whichever delimiter the
        // file has: it decides nothing and is an empty line, never a row of one cell ";".
        QTest::newRow("blank quoted first line")
            << u"\"\";\" \"\nМука,\"2,5\",кг,450"_s << QStringList{u"2: flour 2.5 kg 450"_s};
        QTest::newRow("empty quoted cells first") << u"\"\";\"\"\nМука,1,kg,100"_s
                                                  << QStringList{u"2: flour 1 kg 100"_s};
        QTest::newRow("commas alone under semicolons") << u"Мука;1;кг;1\n,,\nМолоко;1;л;300"_s
                                                       << QStringList{u"1: flour 1 kg 1"_s, u"3: milk 1 l 300"_s};
        // Four quotes are a quoted cell holding one quote character, so this line is not blank. It
        // sets the semicolon as delimiter, and the second line then is a single cell.
        QTest::newRow("a doubled quote fills a cell")
            << u"\"\"\"\";x\nМука,1,кг,1"_s
            << QStringList{u"1! "_s + t.csvFourColumns(), u"2! "_s + t.csvFourColumns()};
        // Under commas 2,5 falls apart into two cells, making five. The user is told about the
        // decimal comma here, whereas five cells under semicolons are reported as too many
        // columns.
        QTest::newRow("unquoted decimal comma under commas")
            << u"Мука,2,5,кг,450"_s << QStringList{u"1! "_s + t.csvDecimalComma()};
        QTest::newRow("quoted decimal comma") << u"Мука,\"2,5\",кг,\"450,25\""_s
                                              << QStringList{u"1: flour 2.5 kg 450.25"_s};
        QTest::newRow("doubled quotes") << u"\"Сыр \"\"Эдам\"\"\";1;кг;1"_s
                                        << QStringList{u"1! "_s + t.csvNoItem(u"Сыр \"Эдам\""_s)};
        QTest::newRow("blank lines and a quoted break keep physical numbers")
            << u"Мука;1;кг;1\n\n  \n\"Мол\nоко\";1;л;1\nЯйцо;3;шт;60"_s
            << QStringList{u"1: flour 1 kg 1"_s, u"4! "_s + t.csvNoItem(u"Мол\nоко"_s),
                           u"6! "_s + t.csvBadUnit(u"шт"_s, u"г, кг"_s)};
        // The open quote swallows the rest of the text, the egg row included, so there is one
        // problem, at the line where the quote began.
        QTest::newRow("unclosed quote") << u"Мука;1;кг;1\n\"Молоко;1;л;1\nЯйцо;3;шт;60"_s
                                        << QStringList{u"1: flour 1 kg 1"_s, u"2! "_s + t.csvOpenQuote()};
        QTest::newRow("kazakh header") << u"Атауы;Саны;Бірлік;Бағасы\nМука;1;кг;1"_s
                                       << QStringList{u"2: flour 1 kg 1"_s};
        QTest::newRow("kazakh header, other word") << u"Атауы;Мөлшері;Бірлік;Бағасы\nМука;1;кг;1"_s
                                                   << QStringList{u"2: flour 1 kg 1"_s};
        // A header is looked for in the first record only; further down the same words are read as
        // an item name.
        QTest::newRow("header-like row later is data")
            << u"Мука;1;кг;1\nПозиция;Количество;Ед;Цена"_s
            << QStringList{u"1: flour 1 kg 1"_s, u"2! "_s + t.csvNoItem(u"Позиция"_s)};
        QTest::newRow("first row with a real quantity is data") << u"Молоко;2;л;300"_s
                                                                << QStringList{u"1: milk 2 l 300"_s};
        // The fifth cell is empty and is ignored; the same row with text in it is refused below.
        QTest::newRow("trailing delimiter") << u"Мука;1;кг;1;\n"_s << QStringList{u"1: flour 1 kg 1"_s};
        // An empty price is reported as a missing column and not as a bad price.
        QTest::newRow("empty price cell") << u"Мука;1;кг;;"_s << QStringList{u"1! "_s + t.csvFourColumns()};
        QTest::newRow("three cells") << u"Мука;1;кг"_s << QStringList{u"1! "_s + t.csvFourColumns()};
        QTest::newRow("five cells under semicolons") << u"Мука;1;кг;1;x"_s
                                                     << QStringList{u"1! "_s + t.csvMoreColumns()};
        QTest::newRow("kg with a dot in any case") << u"мука;1;КГ.;1"_s << QStringList{u"1: flour 1 kg 1"_s};
        QTest::newRow("package word") << u"Мука;1;коробка;1"_s
                                      << QStringList{u"1! "_s + t.csvBadUnit(u"коробка"_s, u"г, кг"_s)};
        // The litre is a known unit, but its base is ml and the flour's is g.
        QTest::newRow("unit of another base") << u"Мука;1;л;1"_s
                                              << QStringList{u"1! "_s + t.csvBadUnit(u"л"_s, u"г, кг"_s)};
        // The egg has this name and the salt has it as its code; the search by code comes first.
        QTest::newRow("code before name") << u"Яйцо;2;кг;1"_s << QStringList{u"1: salt 2 kg 1"_s};
        QTest::newRow("several by name") << u"Сахар;1;кг;1"_s << QStringList{u"1! "_s + t.csvSeveral(u"Сахар"_s)};
        QTest::newRow("tracked item") << u"C1;1;кг;1"_s << QStringList{u"1! "_s + t.csvTracked()};
        QTest::newRow("bad quantity") << u"Мука;много;кг;1"_s << QStringList{u"1! "_s + t.csvBadQty(u"много"_s)};
        // Five decimals break the price rule. The message quotes the cell as it was typed, comma
        // included.
        QTest::newRow("bad price") << u"Мука;1;кг;1,00001"_s << QStringList{u"1! "_s + t.csvBadPrice(u"1,00001"_s)};
        // A header without data gives no rows and no problem; the editor turns the empty list into
        // its "no rows" message.
        QTest::newRow("header only") << u"Позиция;Кол-во;Ед;Цена\n"_s << QStringList{};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void csv() {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        QCOMPARE(read(text), rows);
    }

    void itemAlreadyInDocumentIsARepeatInEveryRow() {
        const QString repeat = ru().csvRepeat();
        QCOMPARE(read(u"Мука;1;кг;1\nМолоко;1;л;1\nF1;2;кг;1"_s, {u"flour"_s}),
                 (QStringList{u"1! "_s + repeat, u"2: milk 1 l 1"_s, u"3! "_s + repeat}));
    }

    void problemsInTheUsersLanguage() {
        const StockTextsKk kk;
        QCOMPARE(read(u"Нет;1;кг;1"_s, {}, kk), QStringList{u"1! "_s + kk.csvNoItem(u"Нет"_s)});
        // A Kazakh text left untranslated would fall back to the Russian one of the base class and
        // compare equal here.
        QVERIFY(kk.csvOpenQuote() != ru().csvOpenQuote());
    }

    // The table beside the stand-in server's data, read against that data's items and units.
    void theSampleTableReadsAsDescribed() {
        // Reads the "items" array of a data file. A file that cannot be opened gives an empty
        // list, which then shows as a mismatch in the rows below.
        const auto listOf = [](const QString& name) {
            QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + name);
            if (!file.open(QIODevice::ReadOnly))
                return QList<QJsonObject>();
            QList<QJsonObject> out;
            for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).object().value("items").toArray())
                if (v.toObject().value("active") != QJsonValue(false))
                    out.append(v.toObject());
            return out;
        };
        QFile table((tabroSourceDir() + QStringLiteral("/tools/devserver/data/samples/opening-balance.csv")));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QList<CsvRow> rows = readOpeningCsv(
            QString::fromUtf8(table.readAll()),
            {.items = recordsOf<InventoryItem>(listOf(u"inventory-items.json"_s)),
             .units = recordsOf<MeasureUnit>(listOf(u"units.json"_s))});
        QStringList problems;
        for (const CsvRow& row : rows)
            problems << (row.problem ? csvProblemText(*row.problem, ru()) : u"ok"_s);
        // One entry for each row of the sample, so editing that table or the items it names means
        // updating this list too.
        QCOMPARE(problems, (QStringList{u"ok"_s, u"ok"_s, ru().csvBadUnit(u"коробка"_s, u"г, кг"_s), ru().csvRepeat(),
                                        u"ok"_s, ru().csvTracked()}));
        // Index 4 is the fifth row, one of the good ones; its price must come out with a point and
        // its trailing zero.
        QCOMPARE(rows.at(4).unitPrice.value_or(QString()), u"3900.50"_s);
    }

    void toLineCarriesNoLotOrExpiry() {
        const QList<CsvRow> rows = readOpeningCsv(u"Мука;1,5;кг;450"_s, {.items = items(), .units = units()});
        QCOMPARE(rows.size(), 1);
        const StockDraftLine line = rows.first().toLine();
        QCOMPARE(line.name, u"Мука"_s);
        // The whole object is compared, so any extra key fails the test. The name is for display
        // and stays out of what is sent.
        QCOMPARE(line.toJson(),
                 (QJsonObject{{"itemId", "flour"}, {"qty", "1.5"}, {"unit", "kg"}, {"unitPrice", "450"}}));
    }

    void newDocumentBody_data() {
        QTest::addColumn<std::optional<QDateTime>>("day");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QJsonObject>("extra");
        // Midnight of 9 March at UTC+5 is 19:00 on 8 March in UTC, so the date in the request is a
        // day earlier than the one chosen.
        const QDateTime day(QDate(2025, 3, 9), QTime(0, 0), QTimeZone(5 * 3600));
        // Without a chosen day the body has no "occurredAt", and a comment of blanks alone adds no
        // "comment" key.
        QTest::newRow("today, no comment") << std::optional<QDateTime>() << u"  \n "_s << QJsonObject{};
        QTest::newRow("another day, comment trimmed")
            << std::optional(day) << u"  с прошлой системы "_s
            << QJsonObject{{"occurredAt", "2025-03-08T19:00:00.000Z"}, {"comment", "с прошлой системы"}};
    }
    void newDocumentBody() {
        QFETCH(std::optional<QDateTime>, day);
        QFETCH(QString, comment);
        QFETCH(QJsonObject, extra);
        const StockDraftLine line{.itemId = u"flour"_s, .qty = u"1.5"_s, .unit = u"kg"_s, .unitPrice = u"450"_s};
        QJsonObject expected{{"type", "OPENING_BALANCE"},
                             {"warehouseId", "w1"},
                             {"lines", QJsonArray{line.toJson()}}};
        // The extra keys are merged into the common body, so the row with none also proves that
        // neither key is sent.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            expected.insert(it.key(), it.value());
        QCOMPARE((OpeningBalanceDraft{.warehouseId = u"w1"_s, .occurredAt = day, .comment = comment, .lines = {line}}
                      .toJson()),
                 expected);
    }
};

TABRO_TEST(OpeningRulesTest)
#include "opening_rules_test.moc"
