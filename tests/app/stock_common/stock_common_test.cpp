// Exact stock decimals, their display and checks, units, document states and the badge.
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/inventory_item_records.h"
#include "test_main.h"
#include "ui/stock/doc_template.h"
#include "ui/stock/stock_common.h"

#include <QJsonArray>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// "~" stands for U+00A0 and "^" for the minus sign U+2212.
QString shown(const char16_t* text) {
    QString out = QString::fromUtf16(text);
    out.replace(u'~', QChar(0x00A0));
    out.replace(u'^', QChar(0x2212));
    return out;
}

// Turns a missing value into a visible word, so optional results fit the same string tables and a
// missing value is not mistaken for an empty string.
QString opt(const std::optional<QString>& value) {
    return value.value_or(QStringLiteral("<none>"));
}

// The texts are passed by hand to the functions that take them, so one table can check both
// languages whatever the application language is at that moment.
const StockTexts& ru() {
    return stringsFor(QStringLiteral("ru")).stock();
}
const StockTexts& kk() {
    return stringsFor(QStringLiteral("kk")).stock();
}

const std::optional<QString> none = std::nullopt;
// A present decimal for parameters that take an optional one; none above is the missing value,
// which the rows show as "нет" or as an empty field.
std::optional<QString> v(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// Qt Test fills the table of a slot from the slot with the same name plus _data, then runs the
// plain slot once per row, in declaration order. The application language is shared by all slots:
// it starts as Russian, and the one test that switches it puts Russian back for the gallery after
// it.
class StockCommonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the other slots. The widgets below are built without a texts argument, so
    // they need an application language to take their words from.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // The functions under test run here, while the table is being filled; the slot that follows
    // only compares two finished strings.
    void displayAndChecks_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const QString& actual, const char16_t* expected) {
            QTest::newRow(name) << actual << shown(expected);
        };
        row("number grouped", numberText("1234567.50"), u"1~234~567,5");
        row("number negative", numberText("-3.25"), u"^3,25");
        // A zero loses its minus as well as its decimals, and the signed form gives it no plus
        // either.
        row("number negative zero", numberText("-0.000"), u"0");
        row("number signed", numberText("5", true), u"+5");
        row("number signed zero", numberText("0", true), u"0");
        // From 1000 base units on, the larger unit follows in brackets: 1500 g adds 1,5 кг, 999 g
        // adds nothing, and exactly 1000 ml already counts.
        row("qty 1500 g", qtyText(ru(), v("1500"), "g"), u"1~500~г (1,5~кг)");
        row("qty 999 g", qtyText(ru(), v("999"), "g"), u"999~г");
        row("qty 1000 ml", qtyText(ru(), v("1000"), "ml"), u"1~000~мл (1~л)");
        // The main amount keeps all four decimals, while the bracketed one is rounded to three:
        // 1234.5678 g is 1.2345678 kg, shown as 1,235.
        row("qty 1234.5678 g", qtyText(ru(), v("1234.5678"), "g"), u"1~234,5678~г (1,235~кг)");
        // The threshold looks at the size without the sign, so -2500 ml gets its litres too, with
        // the minus on both amounts.
        row("qty -2500 ml", qtyText(ru(), v("-2500"), "ml"), u"^2~500~мл (^2,5~л)");
        row("qty 2500 pcs", qtyText(ru(), v("2500"), "pcs"), u"2~500~шт");
        row("qty none", qtyText(ru(), none, "g"), u"нет");
        row("qty signed", qtyText(ru(), v("1500"), "g", true), u"+1~500~г (+1,5~кг)");
        // Russian has three forms after a number. 1, 3 and 5 show one each; 11 goes with 5
        // although it ends in 1, 22 goes with 3, and a fraction such as 1.5 takes the genitive
        // singular.
        row("input 1 box", inputQtyText(ru(), "1", "box"), u"1~коробка");
        row("input 3 box", inputQtyText(ru(), "3", "box"), u"3~коробки");
        row("input 5 box", inputQtyText(ru(), "5", "box"), u"5~коробок");
        row("input 11 box", inputQtyText(ru(), "11", "box"), u"11~коробок");
        row("input 22 box", inputQtyText(ru(), "22", "box"), u"22~коробки");
        row("input 1.5 bag", inputQtyText(ru(), "1.5", "bag"), u"1,5~мешка");
        row("input 1000 box grouped", inputQtyText(ru(), "1000", "box"), u"1~000~коробок");
        row("input 2 kg plain word", inputQtyText(ru(), "2", "kg"), u"2~кг");
        row("input kazakh 5 box", inputQtyText(kk(), "5", "box"), u"5~қорап");
        row("input kazakh 1.5 bag", inputQtyText(kk(), "1.5", "bag"), u"1,5~қап");
        row("input kazakh 2 pcs", inputQtyText(kk(), "2", "pcs"), u"2~дана");
        // Kitchen amounts go to the larger unit even below 1000, so 250 g reads 0,25 кг where
        // qtyText would stay with grams.
        row("kitchen 250 g", kitchenQtyText(ru(), v("250"), "g"), u"0,25~кг");
        // 0.4 g is 0.0004 kg, which disappears at three decimals; the result is a plain 0 and not
        // an empty text.
        row("kitchen 0.4 g", kitchenQtyText(ru(), v("0.4"), "g"), u"0~кг");
        row("kitchen pcs", kitchenQtyText(ru(), v("3"), "pcs"), u"3~шт");
        // The text for an entry field carries no unit word, and a missing amount leaves the field
        // empty where the display functions write "нет".
        row("kitchen field 1500 ml", kitchenFieldText(v("1500"), "ml"), u"1,5");
        row("kitchen field none", kitchenFieldText(none, "ml"), u"");
        // The way back from a kitchen entry. The code names the base unit and not the unit typed
        // in: "1.5" with "g" means 1.5 kg and gives 1500 g.
        row("kitchen to base 1.5 g", kitchenToBase("1.5", "g"), u"1500");
        row("kitchen to base 0.0005 g", kitchenToBase("0.0005", "g"), u"0.5");
        row("kitchen word ml", kitchenUnitWord(ru(), "ml"), u"л");
        // The cost is stored per base unit and shown per larger one: 0.45 × 1000 = 450 per kg. A
        // whole sum shows no decimals, while 12.5 is padded to 12,50.
        row("cost 0.45 per g", unitCostText(ru(), v("0.45"), "g"), u"450~₸ за кг");
        row("cost 12.345 per pcs", unitCostText(ru(), v("12.345"), "pcs"), u"12,35~₸ за шт");
        row("cost 0.0125 per ml", unitCostText(ru(), v("0.0125"), "ml"), u"12,50~₸ за л");
        row("cost none", unitCostText(ru(), none, "g"), u"нет");
        row("cost kazakh", unitCostText(kk(), v("0.45"), "g"), u"кг үшін 450~₸");
        // Typed text is normalised before it is checked: outer spaces and no-break group spaces go
        // and the comma becomes a point, so the result can be passed on to the decimal functions.
        row("qtyOrNull grouped with comma", opt(qtyOrNull(shown(u" 1~234,5 "))), u"1234.5");
        // Zero counts as no quantity unless the caller allows it with the second argument.
        row("qtyOrNull zero", opt(qtyOrNull("0")), u"<none>");
        row("qtyOrNull zero allowed", opt(qtyOrNull("0", true)), u"0");
        // The limits are nine digits before the point and six after it. One digit more makes the
        // whole entry invalid; nothing is cut or rounded to fit.
        row("qtyOrNull nine digits", opt(qtyOrNull("123456789")), u"123456789");
        row("qtyOrNull ten digits", opt(qtyOrNull("1234567890")), u"<none>");
        row("qtyOrNull six decimals", opt(qtyOrNull("1.123456")), u"1.123456");
        row("qtyOrNull seven decimals", opt(qtyOrNull("1.1234567")), u"<none>");
        row("qtyOrNull negative", opt(qtyOrNull("-1")), u"<none>");
        // Entry is stricter than arithmetic here: decAdd accepts ".5" and "-1." further down, but
        // a typed quantity needs digits on both sides of its point.
        row("qtyOrNull leading point", opt(qtyOrNull(".5")), u"<none>");
        row("qtyOrNull trailing point", opt(qtyOrNull("5.")), u"<none>");
        row("qtyOrNull letters", opt(qtyOrNull("5kg")), u"<none>");
        // A price keeps its two decimals as typed, and a third decimal is refused, not rounded.
        row("priceOrNull grouped", opt(priceOrNull("1 500,00")), u"1500.00");
        row("priceOrNull zero", opt(priceOrNull("0.00")), u"<none>");
        row("priceOrNull three decimals", opt(priceOrNull("12.345")), u"<none>");
        row("priceOrNull negative", opt(priceOrNull("-5")), u"<none>");
        // An entry field gets a comma and no trailing zeros, but its minus stays a plain hyphen,
        // unlike the sign numberText puts out.
        row("field number", fieldNumber(v("12.500")), u"12,5");
        row("field number negative", fieldNumber(v("-2.50")), u"-2,5");
        row("field number none", fieldNumber(none), u"");
        // Results of the decimal functions use a point and drop trailing zeros, so 1.50 + 2.50 is
        // "4" and 1 - 1.000 is "0".
        row("add", decAdd("1.5", "2.25"), u"3.75");
        row("add drops trailing zeros", decAdd("1.50", "2.50"), u"4");
        row("sub to zero", decSub("1", "1.000"), u"0");
        row("mul", decMul("0.5", "0.25"), u"0.125");
        row("mul signs", decMul("-1.5", "2"), u"-3");
        row("add bare point parts", decAdd(".5", "-1."), u"-0.5");
        row("date", dateText("2024-03-05"), u"05.03.2024");
        // Money here is not padded, so 1500.5 keeps its single decimal, and a positive sum gets no
        // plus.
        row("signed money", signedMoney("-1500.5"), u"^1~500,5~₸");
        row("signed money positive", signedMoney("200"), u"200~₸");
    }
    void displayAndChecks() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Values are compared, not texts: 1.50 and 1.5 are equal, so neither is less. 0.0999 against
    // 0.1 would come out wrong if the digits after the point were read as whole numbers, 999
    // against 1.
    void comparisons() {
        QCOMPARE(decLess("1.50", "1.5"), false);
        QCOMPARE(decLess("-1", "0"), true);
        QCOMPARE(decLess("0.0999", "0.1"), true);
        QCOMPARE(decLess("-0.5", "-0.50"), false);
    }

    // The operands are longer than a 64-bit integer or a double can hold exactly, so arithmetic
    // that passed through either type would fail these checks.
    void productsAndSumsKeepEveryDigit() {
        QCOMPARE(decMul("12345678901234567890", "98765432109876543210"),
                 u"1219326311370217952237463801111263526900"_qs);
        QCOMPARE(decAdd("99999999999999999999.5", "0.5"), u"100000000000000000000"_qs);
        // The borrow has to run through all twenty decimals and then through every zero of the
        // whole part.
        QCOMPARE(decSub("10000000000000000000", "0.00000000000000000001"),
                 u"9999999999999999999.99999999999999999999"_qs);
        // A thousand additions of a value with three decimals give exactly a thousand times that
        // value; a small loss in each step would add up and show in the sum.
        QString sum = "0";
        for (int i = 0; i < 1000; ++i)
            sum = decAdd(sum, "12345678901234567.891");
        QCOMPARE(sum, u"12345678901234567891"_qs);
        // The left value is 2 to the power of 64. Held in an unsigned 64-bit integer it would wrap
        // to 0 and wrongly count as the smaller one.
        QCOMPARE(decLess("18446744073709551616", "18446744073709551615.9"), false);
        QCOMPARE(numberText("-12345678901234567890.25"), shown(u"^12~345~678~901~234~567~890,25"));
    }

    // Money reads the third digit on the magnitude; the decimal rounds half away from zero
    // at any place; neither borrows the other's rule.
    void roundingRulesStayApart_data() {
        // One value goes through four roundings: to hundredths as an integer of money, then as a
        // decimal to two, three and no places.
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("tiyn");
        QTest::addColumn<QString>("decimal2");
        QTest::addColumn<QString>("decimal3");
        QTest::addColumn<QString>("whole");
        QTest::newRow("0.125") << "0.125" << qint64(13) << "0.13"
                               << "0.125"
                               << "0";
        QTest::newRow("12.345") << "12.345" << qint64(1235) << "12.35"
                                << "12.345"
                                << "12";
        // A half at the whole place goes away from zero, giving -3; rounding halves upward would
        // give -2.
        QTest::newRow("-2.5") << "-2.5" << qint64(-250) << "-2.5"
                              << "-2.5"
                              << "-3";
        // The money rule looks at the third decimal, which is 0, and gives 0, while rounding to
        // three places sees the 5 behind it and gives 0.001.
        QTest::newRow("0.0005") << "0.0005" << qint64(0) << "0"
                                << "0.001"
                                << "0";
    }
    void roundingRulesStayApart() {
        QFETCH(QString, value);
        QFETCH(qint64, tiyn);
        QFETCH(QString, decimal2);
        QFETCH(QString, decimal3);
        QFETCH(QString, whole);
        // QCOMPARE needs the same type on both sides, so the sum is converted to the type of its
        // column.
        QCOMPARE(static_cast<qint64>(tiynOf(value)), tiyn);
        QCOMPARE(decRound(value, 2), decimal2);
        QCOMPARE(decRound(value, 3), decimal3);
        QCOMPARE(decRound(value, 0), whole);
    }

    // Arithmetic raises on a text that is not a decimal; display shows it as it came.
    void badTextsRaiseInArithmeticOnly() {
        // Each text is tried as the left and as the right operand, so both are known to be
        // checked. The comma in "1,5" is refused as well: typed text has to be normalised before
        // it reaches the arithmetic.
        for (const char* bad : {"1,5", "12a", "1.x", "1e5", "1.5.x", "1..9", "12.5.7", "", "-", ".", "-.", "+1",
                                "--1", "1-", " 1", "1 "}) {
            QVERIFY_THROWS_EXCEPTION(DecimalFormatError, decAdd(bad, "1"));
            QVERIFY_THROWS_EXCEPTION(DecimalFormatError, decAdd("1", bad));
            QVERIFY_THROWS_EXCEPTION(DecimalFormatError, kitchenToBase(bad, "g"));
            QCOMPARE(numberText(bad), QString::fromLatin1(bad));
            QCOMPARE(stockTenge(bad), QString::fromLatin1(bad));
        }
        QCOMPARE(numberText("1e5"), u"1e5"_qs);
        // Only the number is passed through as it came; the unit word is still added.
        QCOMPARE(qtyText(ru(), v("abc"), "g"), shown(u"abc~г"));
        // With no number to convert, the base unit stays: grams here, where a valid amount would
        // be shown in kilograms.
        QCOMPARE(kitchenQtyText(ru(), v("abc"), "g"), shown(u"abc~г"));
        QCOMPARE(fieldNumber(v("1,5")), u"1,5"_qs);
        // A cost that cannot be read gets no currency sign but keeps its "за кг".
        QCOMPARE(unitCostText(ru(), v("n/a"), "g"), u"n/a за кг"_qs);
        // A count that is not a number takes the same word form as a fraction does.
        QCOMPARE(inputQtyText(ru(), "x", "box"), shown(u"x~коробки"));
        QCOMPARE(signedMoney("1.x"), u"1.x"_qs);
    }

    void unitWordsInBothLanguages_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("kazakh");
        // The last row is a code without a word in either language; the code itself is then shown.
        const char* rows[][3] = {{"g", "г", "г"},
                                 {"kg", "кг", "кг"},
                                 {"ml", "мл", "мл"},
                                 {"l", "л", "л"},
                                 {"pcs", "шт", "дана"},
                                 {"box", "коробка", "қорап"},
                                 {"jar", "банка", "құты"},
                                 {"bag", "мешок", "қап"},
                                 {"bucket", "ведро", "шелек"},
                                 {"pack", "упаковка", "қаптама"},
                                 {"bottle", "бутылка", "бөтелке"},
                                 {"crate", "crate", "crate"}};
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                << QString::fromUtf8(r[2]);
    }
    void unitWordsInBothLanguages() {
        QFETCH(QString, code);
        QFETCH(QString, russian);
        QFETCH(QString, kazakh);
        QCOMPARE(ru().unit(code), russian);
        QCOMPARE(kk().unit(code), kazakh);
        // Kazakh has no number forms: every count takes the plain word.
        for (const char* n : {"1", "3", "5", "1.5"})
            QCOMPARE(inputQtyText(kk(), n, code), numberText(n) + QChar(0x00A0) + kazakh);
    }

    // Two sources can give a unit its factor, the general catalogue and the item's own
    // conversions. The lists below overlap on purpose, to fix which source wins and which entries
    // do not count.
    void unitsOfAnItem() {
        // The item is represented by its base unit alone.
        const QString item = u"g"_qs;
        // One unit that fits the item, one that measures from another base, and one that fits but
        // has a null factor.
        const QList<MeasureUnit> units = recordsOf<MeasureUnit>({
            {{"code", "kg"}, {"baseCode", "g"}, {"factorToBase", "1000"}},
            {{"code", "l"}, {"baseCode", "ml"}, {"factorToBase", "1000"}},
            {{"code", "jar"}, {"baseCode", "g"}, {"factorToBase", QJsonValue()}},
        });
        // The bag is in force, the box has an end set, kg and jar compete with the catalogue, and
        // the bucket has no factor at all.
        const QList<ItemConversion> conversions = recordsOf<ItemConversion>({
            {{"fromUnit", "bag"}, {"factorToBase", "25000"}, {"validTo", QJsonValue()}},
            {{"fromUnit", "box"}, {"factorToBase", "12"}, {"validTo", "2024-01-01T00:00:00Z"}},
            {{"fromUnit", "kg"}, {"factorToBase", "999"}},
            {{"fromUnit", "jar"}, {"factorToBase", "300"}},
            {{"fromUnit", "bucket"}},
        });
        // The base unit has the factor 1 although neither list contains it.
        QCOMPARE(opt(factorToBase(item, "g", units, conversions)), u"1"_qs);
        // The catalogue's 1000 wins over the 999 in the item's own conversions.
        QCOMPARE(opt(factorToBase(item, "kg", units, conversions)), u"1000"_qs);
        // The catalogue answers first, even without a factor.
        QCOMPARE(opt(factorToBase(item, "jar", units, conversions)), u"<none>"_qs);
        // The catalogue has no bag, so the item's conversion answers.
        QCOMPARE(opt(factorToBase(item, "bag", units, conversions)), u"25000"_qs);
        // The only box conversion has ended, so there is no factor, just as for a unit not listed
        // at all.
        QCOMPARE(opt(factorToBase(item, "box", units, conversions)), u"<none>"_qs);
        // The catalogue does have litres, but they count in ml, which says nothing about an item
        // kept in grams.
        QCOMPARE(opt(factorToBase(item, "l", units, conversions)), u"<none>"_qs);

        QStringList seen;
        // Catalogue units come first, then conversions. kg and jar appear once although both lists
        // have them, the ended box and the foreign litre are left out, and a bucket without a
        // factor is still offered, with "нет" in place of its size.
        for (const UnitChoice& choice : unitChoices(ru(), item, units, conversions))
            seen << choice.code + u'=' + choice.label;
        QCOMPARE(seen, (QStringList{u"kg=кг"_qs, u"jar=банка"_qs, shown(u"bag=мешок (25~000~г (25~кг))"),
                                    u"bucket=ведро (нет)"_qs}));
    }

    void lastReceiptPrice() {
        // Received by the box at 5400.00, with a cost of 450.00 for one base unit.
        const ItemLastReceipt inBoxes = ItemLastReceipt::fromJson(
            {{"inputUnit", "box"}, {"inputUnitPrice", "5400.00"}, {"baseUnitCost", "450.00"}});
        // Asked in the unit of the receipt, the recorded price comes back as it is and no factor
        // is needed.
        QCOMPARE(opt(lastPriceIn(inBoxes, "box", none)), u"5400.00"_qs);
        // In another unit the price is the base cost times that unit's factor: 450.00 × 25 =
        // 11250.00.
        QCOMPARE(opt(lastPriceIn(inBoxes, "bag", v("25"))), u"11250.00"_qs);
        const ItemLastReceipt third =
            ItemLastReceipt::fromJson({{"inputUnit", "kg"}, {"baseUnitCost", "0.333"}});
        // 0.333 × 3 = 0.999, rounded to two decimals and padded, gives 1.00.
        QCOMPARE(opt(lastPriceIn(third, "box", v("3"))), u"1.00"_qs);
        // The receipt was in kg, so a box without a factor has no price; none is guessed.
        QCOMPARE(opt(lastPriceIn(third, "box", none)), u"<none>"_qs);
        // A receipt without its price in the asked unit falls back on the base cost.
        const ItemLastReceipt noPrice = ItemLastReceipt::fromJson(
            {{"inputUnit", "box"}, {"inputUnitPrice", QJsonValue()}, {"baseUnitCost", "2"}});
        QCOMPARE(opt(lastPriceIn(noPrice, "box", v("10"))), u"20.00"_qs);
    }

    void documentAndMovementWords() {
        const Strings& s = stringsFor(u"ru"_qs);
        // A reversal outranks the status: the document is still POSTED, yet the word says it is
        // cancelled.
        QCOMPARE(documentState(s.stock(), StockDocument::fromJson({{"status", "POSTED"}, {"reversedByDocumentId", "r1"}})),
                 u"Отменён"_qs);
        // A null reversal id counts as no reversal, so the status decides.
        QCOMPARE(documentState(s.stock(), StockDocument::fromJson({{"status", "PARTIAL"}, {"reversedByDocumentId", QJsonValue()}})),
                 u"Принят частично"_qs);
        // A status without a word of its own falls back on the general word for a document.
        QCOMPARE(documentState(s.stock(), StockDocument::fromJson({{"status", "ODD"}})), u"Документ"_qs);
        QCOMPARE(documentState(stringsFor(u"kk"_qs).stock(), StockDocument::fromJson({{"reversedByDocumentId", "r1"}})),
                 u"Күші жойылды"_qs);
        // The flag matters for REVALUATION, where it picks between two wordings; an unknown
        // movement kind gets the general word.
        QCOMPARE(movementWord(s, u"REVALUATION"_qs, true), u"Пересчёт себестоимости"_qs);
        QCOMPARE(movementWord(s, u"REVALUATION"_qs, false), u"Переоценка остатка"_qs);
        QCOMPARE(movementWord(s, u"TRANSFER_IN"_qs, false), u"Получено с другого склада"_qs);
        QCOMPARE(movementWord(s, u"SOMETHING"_qs, false), u"Движение"_qs);
    }

    void stockDocumentStates_data() {
        QTest::addColumn<QJsonObject>("document");
        // The enum travels as an int, which the test table can store and print without knowing
        // DocState.
        QTest::addColumn<int>("state");
        const auto row = [](const char* name, const QJsonObject& d, DocState s) {
            QTest::newRow(name) << d << static_cast<int>(s);
        };
        // The order of the checks is deletion, then reversal, then status; this row has all three
        // and must come out as deleted.
        row("deleted before reversed",
            {{"deleted", true}, {"reversedByDocumentId", "r"}, {"status", "POSTED"}}, DocState::deleted);
        // Only a JSON true marks a deletion. The text "true" is ignored and the status decides.
        row("deleted as text is not", {{"deleted", "true"}, {"status", "DRAFT"}}, DocState::draft);
        row("reversed whatever the status",
            {{"deleted", false}, {"reversedByDocumentId", "r"}, {"status", "POSTED"}}, DocState::reversed);
        row("null reversal does not count", {{"reversedByDocumentId", QJsonValue()}, {"status", "POSTED"}},
            DocState::posted);
        row("draft", {{"status", "DRAFT"}}, DocState::draft);
        row("received transfer", {{"status", "RECEIVED"}}, DocState::posted);
        // A transfer on its way or received in part is still in work; only RECEIVED counts as
        // posted.
        row("dispatched transfer", {{"status", "DISPATCHED"}}, DocState::inWork);
        row("partial transfer", {{"status", "PARTIAL"}}, DocState::inWork);
        // The cancelled state is also the fallback: an unlisted or missing status lands here and
        // never shows as a draft or as posted.
        row("cancelled", {{"status", "CANCELLED"}}, DocState::reversed);
        row("unlisted status", {{"status", "ARCHIVED"}}, DocState::reversed);
        row("no status", {}, DocState::reversed);
    }
    void stockDocumentStates() {
        QFETCH(QJsonObject, document);
        QFETCH(int, state);
        QCOMPARE(static_cast<int>(stockDocState(StockDocument::fromJson(document))), state);
    }

    void countAndReturnStates() {
        const auto count = [](const char* status) {
            return static_cast<int>(countState(InventorySession::fromJson({{"status", status}})));
        };
        QCOMPARE(count("DRAFT"), int(DocState::draft));
        QCOMPARE(count("POSTED"), int(DocState::posted));
        QCOMPARE(count("CLOSED"), int(DocState::posted));
        QCOMPARE(count("CANCELLED"), int(DocState::reversed));
        // For counts the fallback is different: a session without a status is in work, while
        // documents and returns without a known status count as reversed.
        QCOMPARE(count("COUNTING"), int(DocState::inWork));
        QCOMPARE(static_cast<int>(countState(InventorySession::fromJson({}))), int(DocState::inWork));

        // A correcting return outranks the status, as a reversal does for documents, and a null id
        // again does not count.
        QCOMPARE(static_cast<int>(returnStateOf(SupplierReturn::fromJson({{"status", "DRAFT"}, {"correctedByReturnId", "x"}}))),
                 int(DocState::reversed));
        QCOMPARE(static_cast<int>(returnStateOf(SupplierReturn::fromJson({{"status", "DRAFT"}, {"correctedByReturnId", QJsonValue()}}))),
                 int(DocState::draft));
        QCOMPARE(static_cast<int>(returnStateOf(SupplierReturn::fromJson({{"status", "POSTED"}}))), int(DocState::posted));
        QCOMPARE(static_cast<int>(returnStateOf(SupplierReturn::fromJson({{"status", "SENT"}}))), int(DocState::reversed));
    }

    void badgeWordsAndTones() {
        const DocsTexts& ruDocs = stringsFor(u"ru"_qs).docs();
        const DocsTexts& kkDocs = stringsFor(u"kk"_qs).docs();
        // The document type changes the word for a draft receipt only: a draft write-off, or a
        // draft without a type, is "Черновик", and a posted receipt has the usual word.
        QCOMPARE(DocStatusBadge::label(ruDocs, DocState::draft, u"RECEIPT"_qs), u"Не проведена"_qs);
        QCOMPARE(DocStatusBadge::label(ruDocs, DocState::draft), u"Черновик"_qs);
        QCOMPARE(DocStatusBadge::label(ruDocs, DocState::draft, u"WRITE_OFF"_qs), u"Черновик"_qs);
        QCOMPARE(DocStatusBadge::label(ruDocs, DocState::posted, u"RECEIPT"_qs), u"Проведён"_qs);
        QCOMPARE(DocStatusBadge::label(kkDocs, DocState::draft, u"RECEIPT"_qs), u"Өткізілмеген"_qs);
        QCOMPARE(DocStatusBadge::label(kkDocs, DocState::refused), u"Өтпеді"_qs);
        // The tone depends on the state alone, so a draft receipt has another word than other
        // drafts but the same colour.
        QCOMPARE(DocStatusBadge::tone(DocState::draft), TabroStatus::attention);
        QCOMPARE(DocStatusBadge::tone(DocState::waiting), TabroStatus::info);
        QCOMPARE(DocStatusBadge::tone(DocState::inWork), TabroStatus::info);
        QCOMPARE(DocStatusBadge::tone(DocState::posted), TabroStatus::success);
        QCOMPARE(DocStatusBadge::tone(DocState::refused), TabroStatus::problem);
        QCOMPARE(DocStatusBadge::tone(DocState::deleted), TabroStatus::neutral);
        QCOMPARE(DocStatusBadge::tone(DocState::reversed), TabroStatus::neutral);
    }

    void rowSearch() {
        const DocRow row{.id = "d1",
                         .number = "С-12",
                         .subtitle = "Порча",
                         .warehouse = "Кухня",
                         .author = "Айгерим",
                         .lines = QList<DocRowLine>{{.name = "МОЛОКО 3,2%", .quantity = "1 л"}}};
        // An empty search keeps every row in the list.
        QVERIFY(row.matches(""));
        // Case is ignored for Cyrillic too, and the names of the document's lines are searched
        // along with its number and subtitle.
        QVERIFY(row.matches("молоко"));
        QVERIFY(row.matches("с-12"));
        QVERIFY(row.matches("порч"));
        // The warehouse and the author are not searched, although the row carries both.
        QVERIFY(!row.matches("кухня"));
        QVERIFY(!row.matches("айгерим"));
        // A row with an empty number is not found by digits, but its subtitle still finds it.
        const DocRow kept{.id = "kept-p1", .number = "", .subtitle = "Истёк срок"};
        QVERIFY(!kept.matches("12"));
        QVERIFY(kept.matches("срок"));
    }

    void cellsFollowTheLanguage() {
        QWidget page;
        auto* badge = new DocStatusBadge(DocState::draft, u"RECEIPT"_qs, &page);
        auto* qty = new QtyCell({.qty = "3", .baseUnit = "pcs"}, &page);
        auto* cost = new UnitCostCell({.cost = "0.45", .baseUnit = "g"}, &page);
        QCOMPARE(badge->label()->text(), u"Не проведена"_qs);
        // The new strings have to be in place before the retranslation, which is what makes the
        // existing cells under the page take their words again.
        setAppStrings(stringsFor(u"kk"_qs));
        tabroRetranslate(&page);
        QCOMPARE(badge->label()->text(), u"Өткізілмеген"_qs);
        QCOMPARE(qty->mainLabel()->text(), shown(u"3~дана"));
        QCOMPARE(cost->unitLabel()->text(), u"кг үшін"_qs);
        // The language belongs to the whole application, so it is put back for the tests that
        // follow; this also checks the switch in the other direction.
        setAppStrings(stringsFor(u"ru"_qs));
        tabroRetranslate(&page);
        QCOMPARE(qty->mainLabel()->text(), shown(u"3~шт"));
    }

    void controlsGallery_data() { Gallery::rows(); }
    void controlsGallery() {
        QFETCH(bool, dark);
        // Created before any widget and alive until the end of the slot, so the cells are built,
        // checked and shot under the same theme.
        const Gallery gallery(dark, QColor(0x2e7d32));
        QWidget page;
        page.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&page);
        // Four variants of one cell: bold with a second unit, negative, muted just below the
        // threshold, and without a value.
        auto* bold = new QtyCell({.qty = "1500", .baseUnit = "g", .bold = true}, &page);
        auto* negative = new QtyCell({.qty = "-2.5", .baseUnit = "pcs"}, &page);
        auto* muted = new QtyCell({.qty = "999", .baseUnit = "ml", .muted = true}, &page);
        auto* missing = new QtyCell({.qty = std::nullopt, .baseUnit = "g"}, &page);
        for (QWidget* w : std::initializer_list<QWidget*>{bold, negative, muted, missing})
            column->addWidget(w);
        auto* cost = new UnitCostCell({.cost = "0.45", .baseUnit = "g"}, &page);
        auto* noCost = new UnitCostCell({.cost = std::nullopt, .baseUnit = "g"}, &page);
        column->addWidget(cost);
        column->addWidget(noCost);
        column->addWidget(new InfoLine("Склад", "Кухня <b>1</b>", &page));
        // One badge for each state without a document type; the draft receipt, which has a word of
        // its own, is added after the loop.
        for (DocState state : {DocState::draft, DocState::inWork, DocState::posted, DocState::reversed,
                               DocState::waiting, DocState::refused, DocState::deleted})
            column->addWidget(new DocStatusBadge(state, std::nullopt, &page), 0, Qt::AlignLeft);
        column->addWidget(new DocStatusBadge(DocState::draft, u"RECEIPT"_qs, &page), 0, Qt::AlignLeft);
        column->addWidget(loadingNote("Загружаем документы…", &page));
        page.resize(360, 640);
        page.show();
        // isVisible() is true only when the parents are shown as well, so the visibility checks
        // below need the page on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QCOMPARE(bold->mainLabel()->text(), shown(u"1~500~г"));
        // In the cell the larger unit has a label of its own and no brackets, unlike the single
        // text of qtyText.
        QCOMPARE(bold->secondLabel()->text(), shown(u"1,5~кг"));
        QVERIFY(bold->secondLabel()->isVisible());
        // 999 ml is one short of a litre, so the second label stays hidden.
        QVERIFY(!muted->secondLabel()->isVisible());
        QCOMPARE(missing->mainLabel()->text(), u"нет"_qs);
        // A negative amount is heavier and takes the problem colour by itself; the cell was not
        // asked to be bold.
        QCOMPARE(negative->mainLabel()->font().weight(), QFont::DemiBold);
        QCOMPARE(negative->mainLabel()->palette().color(QPalette::WindowText), TabroTheme::of().problem.foreground);
        QCOMPARE(muted->mainLabel()->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.muted);
        QCOMPARE(cost->moneyLabel()->text(), shown(u"450~₸"));
        QCOMPARE(cost->unitLabel()->text(), u"за кг"_qs);
        QCOMPARE(noCost->moneyLabel()->text(), u"нет"_qs);
        // Without a cost the unit label is hidden, so "нет" stands alone and not next to "за кг".
        QVERIFY(!noCost->unitLabel()->isVisible());
        // The value is outside text: markup in it stays visible as text.
        QVERIFY(page.findChild<QLabel*>("infoLine")->text().contains(u"&lt;b&gt;1"_qs));
        // The picture is taken last, after the checks on the labels have passed.
        QVERIFY(gallery.shoot(&page, "stock_cells"));
    }
};

// The .moc line that follows is required because the Q_OBJECT class is defined in this .cpp and
// not in a header.
TABRO_TEST(StockCommonTest)
#include "stock_common_test.moc"
