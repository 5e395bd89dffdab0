// Stock texts with logic: code tables and their "otherwise", package words by count, the
// patterns with optional parts and the Kazakh word order and case endings.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "i18n/kk_case.h"

#include <QTest>

#include <functional>

namespace {
// Hands out a reference, and a later test takes the address of ru() and kk(), so what stock()
// returns has to outlive the call.
const StockTexts& ru() {
    return stringsFor(u"ru"_qs).stock();
}
const StockTexts& kk() {
    return stringsFor(u"kk"_qs).stock();
}
// Stands in for std::nullopt in the QString columns. It keeps "no text at all" apart from an empty
// text: an unknown documentStatus must show this marker, while an unknown itemType must give an
// empty string.
const QString none = u"<none>"_qs;

// Wraps the lookups that return an optional, so that they fit the same QString result as the plain
// ones.
QString shown(const std::optional<QString>& text) {
    return text.value_or(none);
}

// Every code table, by name, as one function from a code to its text (none when absent).
QString lookup(const StockTexts& s, const QString& table, const QString& code) {
    // Built once, on the first call, and shared by both languages. That works because the lambdas
    // capture nothing and get the texts object as an argument.
    static const QHash<QString, std::function<QString(const StockTexts&, const QString&)>> tables{
        {u"unit"_qs, [](const StockTexts& t, const QString& c) { return t.unit(c); }},
        {u"itemType"_qs, [](const StockTexts& t, const QString& c) { return t.itemType(c); }},
        {u"documentType"_qs, [](const StockTexts& t, const QString& c) { return t.documentType(c); }},
        {u"documentStatus"_qs,
         [](const StockTexts& t, const QString& c) { return shown(t.documentStatus(c)); }},
        {u"processHint"_qs, [](const StockTexts& t, const QString& c) { return t.processHint(c); }},
        {u"movementType"_qs, [](const StockTexts& t, const QString& c) { return t.movementType(c); }},
        {u"incomingKind"_qs, [](const StockTexts& t, const QString& c) { return t.incomingKind(c); }},
        {u"outgoingKind"_qs, [](const StockTexts& t, const QString& c) { return t.outgoingKind(c); }},
        {u"reportKind"_qs, [](const StockTexts& t, const QString& c) { return t.reportKind(c); }},
        {u"writeOffReason"_qs,
         [](const StockTexts& t, const QString& c) { return shown(t.writeOffReason(c)); }},
        {u"returnReason"_qs, [](const StockTexts& t, const QString& c) { return t.returnReason(c); }},
        {u"varianceReason"_qs,
         [](const StockTexts& t, const QString& c) { return shown(t.varianceReason(c)); }},
        {u"inventoryStatus"_qs,
         [](const StockTexts& t, const QString& c) { return shown(t.inventoryStatus(c)); }},
        {u"recipeVersion"_qs, [](const StockTexts& t, const QString& c) { return t.recipeVersion(c); }},
        {u"scope"_qs, [](const StockTexts& t, const QString& c) { return t.scope(c); }},
        {u"periodPreset"_qs, [](const StockTexts& t, const QString& c) { return t.periodPreset(c); }},
        {u"labelField"_qs, [](const StockTexts& t, const QString& c) { return t.labelField(c); }},
        {u"hvAction"_qs, [](const StockTexts& t, const QString& c) { return t.hvAction(c); }},
        {u"storedIn"_qs, [](const StockTexts& t, const QString& c) { return t.storedIn(c); }},
    };
    // The table name must match a key above exactly. For an unknown name value() returns an empty
    // std::function, and calling that throws std::bad_function_call instead of failing a
    // comparison.
    return tables.value(table)(s, code);
}
} // namespace

// Qt Test pairs a slot with its "_data" twin by name and runs it once per row, so the two must be
// renamed together. A failed QCOMPARE returns from the slot at once, and the comparisons after it
// are not reached for that row.
class StockTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codeTables_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ruText");
        QTest::addColumn<QString>("kkText");
        // The values are streamed in the order in which the columns were added above; a new column
        // needs a change in both places and in the QFETCH list.
        const auto row = [](const char* name, const QString& table, const QString& code, const QString& r,
                            const QString& k) { QTest::newRow(name) << table << code << r << k; };
        row("unit box", u"unit"_qs, u"box"_qs, u"коробка"_qs, u"қорап"_qs);
        row("unit bottle", u"unit"_qs, u"bottle"_qs, u"бутылка"_qs, u"бөтелке"_qs);
        // The Kazakh word is read from TabroStrings rather than spelled out, so the row checks
        // that the stock texts agree with the kit and survives a change of the kit's wording.
        row("unit kg is the kit's", u"unit"_qs, u"kg"_qs, u"кг"_qs,
            TabroStrings::forLanguage(u"kk"_qs).unit(u"kg"_qs));
        row("item type", u"itemType"_qs, u"SEMI_FINISHED"_qs, u"Полуфабрикаты"_qs,
            u"Жартылай фабрикаттар"_qs);
        // An unknown item type gives an empty text. A null QString equals an empty one, so the row
        // accepts either.
        row("item type unknown", u"itemType"_qs, u"DISH"_qs, QString(), QString());
        row("document type", u"documentType"_qs, u"TRANSFER_SETTLEMENT"_qs, u"Закрытие перемещения"_qs,
            u"Ауыстыруды жабу"_qs);
        // Here the "otherwise" is a generic word, so a document with an unfamiliar type still gets
        // a readable name.
        row("document type unknown", u"documentType"_qs, u"CASH"_qs, u"Документ"_qs, u"Құжат"_qs);
        row("document status", u"documentStatus"_qs, u"PARTIAL"_qs, u"Принят частично"_qs,
            u"Ішінара қабылданды"_qs);
        // The optional tables leave the fallback to the caller: nullopt comes back and shown()
        // turns it into the marker.
        row("document status unknown", u"documentStatus"_qs, u"DELETED"_qs, none, none);
        row("process hint shared row", u"processHint"_qs, u"PACKAGING"_qs,
            u"Расход по заказу: исправляется в заказе"_qs,
            u"Тапсырыс бойынша жұмсау: тапсырыста түзетіледі"_qs);
        row("process hint unknown", u"processHint"_qs, u"MANUAL"_qs, u"Создан системой"_qs,
            u"Жүйе жасаған"_qs);
        row("movement", u"movementType"_qs, u"REVALUATION"_qs, u"Переоценка остатка"_qs,
            u"Қалдықты қайта бағалау"_qs);
        row("movement unknown", u"movementType"_qs, u"SALE"_qs, u"Движение"_qs, u"Қозғалыс"_qs);
        // SALE has no incoming text, although the report table below does know it as an outgoing
        // kind.
        row("incoming unknown", u"incomingKind"_qs, u"SALE"_qs, QString(), QString());
        row("outgoing", u"outgoingKind"_qs, u"PRODUCTION_ISSUE"_qs, u"Отпуск в производство"_qs,
            u"Өндіріске босату"_qs);
        // The report has its own short word here: movementType gives "Переоценка остатка" for the
        // same code. The next two rows show that reportKind covers both incoming and outgoing
        // codes.
        row("report revaluation", u"reportKind"_qs, u"REVALUATION"_qs, u"Переоценка"_qs, u"Қайта бағалау"_qs);
        row("report incoming", u"reportKind"_qs, u"TRANSFER_IN"_qs, u"С другого склада"_qs,
            u"Басқа қоймадан"_qs);
        row("report outgoing", u"reportKind"_qs, u"SALE"_qs, u"Продажа"_qs, u"Сату"_qs);
        row("report unknown", u"reportKind"_qs, u"X"_qs, QString(), QString());
        row("write-off reason", u"writeOffReason"_qs, u"DAMAGE"_qs, u"Повреждение, бой"_qs,
            u"Зақымдану, сыну"_qs);
        row("write-off reason unknown", u"writeOffReason"_qs, u"THEFT"_qs, none, none);
        // An unknown return reason becomes "Другое", whereas unknown write-off and variance
        // reasons give no text. The three reason tables can't share one fallback.
        row("return reason unknown", u"returnReason"_qs, u"LATE"_qs, u"Другое"_qs, u"Басқа"_qs);
        row("variance reason unknown", u"varianceReason"_qs, u"THEFT"_qs, none, none);
        row("count status", u"inventoryStatus"_qs, u"RECOUNT_REQUIRED"_qs, u"Нужен повторный пересчёт"_qs,
            u"Қайта санау керек"_qs);
        row("count status unknown", u"inventoryStatus"_qs, u"OPEN"_qs, none, none);
        row("recipe version unknown", u"recipeVersion"_qs, u"ARCHIVED"_qs, QString(), QString());
        row("scope", u"scope"_qs, u"RESTAURANT"_qs, u"Филиал"_qs, u"Филиал"_qs);
        row("period preset", u"periodPreset"_qs, u"30"_qs, u"30 дней"_qs, u"30 күн"_qs);
        // Presets are looked up by text, "30" included. A code outside the table is shown as a
        // custom period.
        row("period preset unknown", u"periodPreset"_qs, u"quarter"_qs, u"Свой период"_qs, u"Өз кезеңі"_qs);
        row("label field", u"labelField"_qs, u"LOT"_qs, u"Партия"_qs, u"Партия нөмірі"_qs);
        row("label field unknown", u"labelField"_qs, u"PRICE"_qs, QString(), QString());
        row("history action", u"hvAction"_qs, u"RESTORE"_qs, u"Удаление отменено"_qs, u"Жою болдырылмады"_qs);
        // The code itself is the fallback here, so an unfamiliar history action stays visible
        // instead of turning blank.
        row("history action unknown", u"hvAction"_qs, u"MERGE"_qs, u"MERGE"_qs, u"MERGE"_qs);
        row("stored in grams", u"storedIn"_qs, u"g"_qs, u"Хранится в граммах"_qs, u"Граммен сақталады"_qs);
        row("stored in pieces", u"storedIn"_qs, u"pcs"_qs, u"Хранится в штуках"_qs, u"Данамен сақталады"_qs);
        // Grams and pieces have phrases of their own, while other units are put into a common
        // pattern. In Kazakh the unit's word is quoted and "бірлігімен" carries the case ending,
        // so the word itself needs none.
        row("stored in a package", u"storedIn"_qs, u"box"_qs, u"Хранится в коробка"_qs,
            u"«қорап» бірлігімен сақталады"_qs);
        row("stored in kilograms", u"storedIn"_qs, u"kg"_qs, u"Хранится в кг"_qs,
            u"«"_qs + TabroStrings::forLanguage(u"kk"_qs).unit(u"kg"_qs) + u"» бірлігімен сақталады"_qs);
    }
    // Russian is compared first, so a row that fails there says nothing about its Kazakh text.
    void codeTables() {
        QFETCH(QString, table);
        QFETCH(QString, code);
        QFETCH(QString, ruText);
        QFETCH(QString, kkText);
        QCOMPARE(lookup(ru(), table, code), ruText);
        QCOMPARE(lookup(kk(), table, code), kkText);
    }

    // A missing unit is a different case from an unknown code and must give an empty text in both
    // languages.
    void unitOfNoTextIsEmpty() {
        QCOMPARE(ru().unit(std::nullopt), QString());
        QCOMPARE(kk().unit(std::nullopt), QString());
    }

    void packageWordsFollowTheCount_data() {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::addColumn<QString>("ruText");
        // The typed parameter turns 1 or std::nullopt into std::optional<qint64>. Streamed
        // directly, they would have another type than the column, which Qt Test rejects at run
        // time.
        const auto row = [](const char* name, const QString& qty, const QString& unit,
                            std::optional<qint64> count,
                            const QString& text) { QTest::newRow(name) << qty << unit << count << text; };
        row("1", u"1"_qs, u"box"_qs, 1, u"1\u00A0коробка"_qs);
        // The last digit decides: 21 ends in 1 and takes the same form as 1, just as 22 below goes
        // with 2 and 4.
        row("21", u"21"_qs, u"box"_qs, 21, u"21\u00A0коробка"_qs);
        row("2", u"2"_qs, u"box"_qs, 2, u"2\u00A0коробки"_qs);
        row("4", u"4"_qs, u"box"_qs, 4, u"4\u00A0коробки"_qs);
        row("22", u"22"_qs, u"box"_qs, 22, u"22\u00A0коробки"_qs);
        row("5", u"5"_qs, u"box"_qs, 5, u"5\u00A0коробок"_qs);
        // 11 to 14 are the exception to the last-digit rule: 11 takes "коробок", not "коробка".
        // The last two digits have to be looked at first, which is why 111 (111 % 100 = 11) is
        // tested too.
        row("11", u"11"_qs, u"box"_qs, 11, u"11\u00A0коробок"_qs);
        row("14", u"14"_qs, u"box"_qs, 14, u"14\u00A0коробок"_qs);
        row("111", u"111"_qs, u"box"_qs, 111, u"111\u00A0коробок"_qs);
        // The quantity arrives already formatted, with a no-break space between the groups, and is
        // printed unchanged. The word follows the separate count, 1000.
        row("grouped thousand", u"1\u00A0000"_qs, u"box"_qs, 1000, u"1\u00A0000\u00A0коробок"_qs);
        // No whole count exists for 1,5, so nullopt is passed, and a fraction takes the same form
        // as 2.
        row("fraction", u"1,5"_qs, u"box"_qs, std::nullopt, u"1,5\u00A0коробки"_qs);
        // In C++ -2 % 10 is -2, which would miss the range 2 to 4, so the form has to be chosen
        // from the absolute value. The text itself uses the minus sign U+2212, not a hyphen.
        row("negative by its absolute value", u"\u22122"_qs, u"box"_qs, -2, u"\u22122\u00A0коробки"_qs);
        row("negative one", u"\u22121"_qs, u"bucket"_qs, -1, u"\u22121\u00A0ведро"_qs);
        // The stem changes as well, from "ведро" to "вёдер", so the form can't be made by adding
        // an ending to the base word.
        row("many buckets", u"5"_qs, u"bucket"_qs, 5, u"5\u00A0вёдер"_qs);
        row("kilograms do not change", u"5"_qs, u"kg"_qs, 5, u"5\u00A0кг"_qs);
        row("pieces do not change", u"2"_qs, u"pcs"_qs, 2, u"2\u00A0шт"_qs);
    }
    void packageWordsFollowTheCount() {
        QFETCH(QString, qty);
        QFETCH(QString, unit);
        QFETCH(std::optional<qint64>, count);
        QFETCH(QString, ruText);
        QCOMPARE(ru().inputQty(qty, unit, count), ruText);
        // A Kazakh noun keeps its form after a number, so one expected value, built from unit(),
        // serves whatever the count is.
        QCOMPARE(kk().inputQty(qty, unit, count), qty + QChar(0x00A0) + kk().unit(unit));
        // The comparison above takes its word from unit() and would pass with a wrong word on both
        // sides. The literal pins it down for boxes.
        if (unit == u"box")
            QCOMPARE(kk().inputQty(qty, unit, count), qty + u"\u00A0қорап"_qs);
    }

    // The function handed to the table reader must give the same words as unit(), or a file would
    // be read with other unit names than the screen shows.
    void unitWordsForTheTableReader() {
        const QStringList codes{u"kg"_qs, u"box"_qs, u"g"_qs};
        for (const StockTexts* s : {&ru(), &kk()}) {
            const auto word = s->unitFunction();
            QStringList words;
            for (const QString& code : codes)
                words.append(word(code));
            // The extra parentheses keep the commas inside the braces from being taken as macro
            // argument separators.
            QCOMPARE(words, (QStringList{s->unit(u"kg"_qs), s->unit(u"box"_qs), s->unit(u"g"_qs)}));
        }
        // The cell's text is quoted as it was typed, and the list of allowed units comes in
        // already joined.
        QCOMPARE(ru().csvBadUnit(u"ящ"_qs, u"кг, коробка"_qs),
                 u"единица «ящ» не подходит позиции (можно: кг, коробка)"_qs);
        QCOMPARE(kk().csvBadUnit(u"ящ"_qs, u"кг, қорап"_qs),
                 u"«ящ» бірлігі позицияға сәйкес келмейді (болады: кг, қорап)"_qs);
    }

    void warehousesWithoutANameGetTheGenericWords() {
        QCOMPARE(ru().fromWarehouse(std::nullopt), u"С другого склада"_qs);
        QCOMPARE(ru().toWarehouse(std::nullopt), u"На другой склад"_qs);
        QCOMPARE(kk().fromWarehouse(std::nullopt), u"Басқа қоймадан"_qs);
        QCOMPARE(kk().toWarehouse(std::nullopt), u"Басқа қоймаға"_qs);
        QCOMPARE(ru().fromWarehouse(u"Бар"_qs), u"С «Бар»"_qs);
        QCOMPARE(kk().toWarehouse(u"Бар"_qs), u"«Бар» қоймасына"_qs);
        // 35 is the exact length of the expected beginning, so the rest of the message is not
        // checked. A change of this wording needs a new number. The missing sender is replaced by
        // a generic word inside the same quotes.
        QCOMPARE(ru().dispatchText(std::nullopt, u"Бар"_qs).left(35),
                 u"Товар уйдёт со склада «отправителя»"_qs);
        QVERIFY(kk().reverseTransitTransfer(std::nullopt)
                    .startsWith(u"Жолдағы тауар «жіберуші қоймасына» қайтады"_qs));
    }

    // Russian puts the document's name into the accusative in lower case, as in "приходную
    // накладную", so each type needs its own form. Kazakh quotes the name unchanged and puts the
    // ending on "құжатын".
    void postDocumentTitleForEveryKindTheCardPosts_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("ruText");
        QTest::addColumn<QString>("kkText");
        QTest::newRow("receipt") << u"RECEIPT"_qs << u"Провести приходную накладную?"_qs
                                 << u"«Кіріс жүкқұжаты» құжатын өткізу керек пе?"_qs;
        QTest::newRow("write-off") << u"WRITE_OFF"_qs << u"Провести акт списания?"_qs
                                   << u"«Есептен шығару актісі» құжатын өткізу керек пе?"_qs;
        QTest::newRow("opening") << u"OPENING_BALANCE"_qs << u"Провести ввод начальных остатков?"_qs
                                 << u"«Бастапқы қалдықтарды енгізу» құжатын өткізу керек пе?"_qs;
        QTest::newRow("transfer") << u"TRANSFER"_qs << u"Провести внутреннее перемещение?"_qs
                                  << u"«Ішкі ауыстыру» құжатын өткізу керек пе?"_qs;
        QTest::newRow("processing") << u"PROCESSING"_qs << u"Провести акт переработки?"_qs
                                    << u"«Қайта өңдеу актісі» құжатын өткізу керек пе?"_qs;
        QTest::newRow("no revenue") << u"NO_REVENUE"_qs << u"Провести за счёт заведения?"_qs
                                    << u"«Мекеме есебінен» құжатын өткізу керек пе?"_qs;
    }
    void postDocumentTitleForEveryKindTheCardPosts() {
        QFETCH(QString, type);
        QFETCH(QString, ruText);
        QFETCH(QString, kkText);
        QCOMPARE(ru().postDocumentTitle(type), ruText);
        QCOMPARE(kk().postDocumentTitle(type), kkText);
    }

    void countScreenPatterns() {
        QCOMPARE(ru().skipUncountedTitle(1), u"Не посчитана 1 позиция. Завершить без неё?"_qs);
        QCOMPARE(ru().skipUncountedTitle(3), u"Не посчитано 3 позиции. Завершить без них?"_qs);
        // Two rules meet in this title. The verb and noun follow the last digit, so 21 reads
        // "посчитана 21 позиция" like 1, but the pronoun depends on the real number: "без неё" is
        // for exactly 1, and 21 takes "без них".
        QCOMPARE(ru().skipUncountedTitle(21), u"Не посчитана 21 позиция. Завершить без них?"_qs);
        QCOMPARE(kk().skipUncountedTitle(1), u"1 позиция саналмады. Онсыз аяқтау керек пе?"_qs);
        QCOMPARE(kk().skipUncountedTitle(3), u"3 позиция саналмады. Оларсыз аяқтау керек пе?"_qs);
        QCOMPARE(ru().finishWithout(1), u"Завершить без неё"_qs);
        QCOMPARE(ru().finishWithout(21), u"Завершить без них"_qs);
        QCOMPARE(kk().finishWithout(3), u"Оларсыз аяқтау"_qs);
        QCOMPARE(ru().notRecountedLine(2), u"2 позиции, остаток прежний"_qs);

        // A single count adds nothing, while 3 adds the number of recounts in brackets.
        QCOMPARE(ru().countedLine(u"5 кг"_qs, u"01.02.2025 10:00"_qs, 1),
                 u"Посчитано: 5 кг, 01.02.2025 10:00"_qs);
        QCOMPARE(ru().countedLine(u"5 кг"_qs, u"01.02.2025 10:00"_qs, 3),
                 u"Посчитано: 5 кг, 01.02.2025 10:00 (пересчётов: 3)"_qs);
        QCOMPARE(kk().countedLine(u"5 кг"_qs, u"10:00"_qs, 3), u"Саналды: 5 кг, 10:00 (санау саны: 3)"_qs);

        QCOMPARE(
            ru().lateChange(u"+2 кг"_qs, u"RECEIPT"_qs, u"Н-12"_qs, u"01.02 10:00"_qs, u"02.02 09:00"_qs),
            u"+2 кг: приходная накладная Н-12 от 01.02 10:00, проведён позже пересчёта: 02.02 09:00"_qs);
        // Without a document number its blank must go too, leaving one space before "от". The
        // type's name is in lower case because it stands in the middle of the line.
        QCOMPARE(
            ru().lateChange(u"+2 кг"_qs, u"WRITE_OFF"_qs, std::nullopt, u"01.02 10:00"_qs, u"02.02 09:00"_qs),
            u"+2 кг: акт списания от 01.02 10:00, проведён позже пересчёта: 02.02 09:00"_qs);
        QCOMPARE(
            kk().lateChange(u"+2 кг"_qs, u"RECEIPT"_qs, std::nullopt, u"01.02 10:00"_qs, u"02.02 09:00"_qs),
            u"+2 кг: кіріс жүкқұжаты, 01.02 10:00, санаудан кейін өткізілді: 02.02 09:00"_qs);
        QCOMPARE(ru().openCountTitle(std::nullopt), u"Инвентаризация не закрыта"_qs);
        QCOMPARE(kk().openCountTitle(u"Жоба"_qs), u"Түгендеу жабылмаған: Жоба"_qs);
    }

    void productionAndLabelPatterns() {
        QCOMPARE(ru().range(u"1"_qs, u"5"_qs), u"от 1 до 5"_qs);
        // Compares with kkCase first, to show that range() gets its endings there; the literal
        // after it checks that those endings are right. They follow the number as read aloud,
        // "бірден" and "беске", and are joined by the non-breaking hyphen U+2011.
        QCOMPARE(kk().range(u"1"_qs, u"5"_qs),
                 kkCase(u"1"_qs, KkCase::abl) + u' ' + kkCase(u"5"_qs, KkCase::dat) + u" дейін"_qs);
        QCOMPARE(kk().range(u"1"_qs, u"5"_qs), u"1\u2011ден 5\u2011ке дейін"_qs);
        QCOMPARE(ru().sizeMm(u"58"_qs, u"40"_qs), u"58\u00D740 мм"_qs);
        QCOMPARE(kk().sizeMm(u"58"_qs, u"40"_qs), u"Өлшемі 58\u00D740 мм"_qs);
        // Russian has one label for both values of the flag, while Kazakh switches between plural
        // and singular.
        QCOMPARE(ru().viewLabels(true), u"Этикетки"_qs);
        QCOMPARE(ru().viewLabels(false), u"Этикетки"_qs);
        QCOMPARE(kk().viewLabels(true), u"Жапсырмалар"_qs);
        QCOMPARE(kk().viewLabels(false), u"Жапсырма"_qs);

        // The two sums appear together or not at all. Here 500 ₸ is given but the norm's sum is
        // missing, so both are left out; the Kazakh case below is the reverse.
        QCOMPARE(ru().wasteLine(u"2"_qs, u"500 ₸"_qs, u"1,5"_qs, std::nullopt), u"2 кг; по норме 1,5 кг"_qs);
        QCOMPARE(ru().wasteLine(u"2"_qs, u"500 ₸"_qs, u"1,5"_qs, u"400 ₸"_qs),
                 u"2 кг, 500 ₸; по норме 1,5 кг, 400 ₸"_qs);
        QCOMPARE(kk().wasteLine(u"2"_qs, std::nullopt, u"1,5"_qs, u"400 ₸"_qs),
                 u"2 кг; норма бойынша 1,5 кг"_qs);
        // Cost and waste are independent optional parts, each bringing its own separator, so
        // leaving one out must not leave a stray comma or blank.
        QCOMPARE(ru().took(u"3 кг"_qs, std::nullopt, std::nullopt), u"взяли 3 кг"_qs);
        QCOMPARE(ru().took(u"3 кг"_qs, u"900 ₸"_qs, u"0,2 кг"_qs), u"взяли 3 кг на 900 ₸, отходы 0,2 кг"_qs);
        QCOMPARE(kk().took(u"3 кг"_qs, u"900 ₸"_qs, std::nullopt), u"3 кг алынды, сомасы 900 ₸"_qs);
        QCOMPARE(ru().madeDone(u"10 кг"_qs, u"Тесто"_qs, std::nullopt), u"Проведено: Тесто 10 кг"_qs);
        // The pattern adds "кг" to the waste here, whereas took() gets its waste with the unit
        // already in it. Passing "0,5 кг" would print the unit twice.
        QCOMPARE(ru().madeDone(u"10 кг"_qs, u"Тесто"_qs, u"0,5"_qs),
                 u"Проведено: Тесто 10 кг, отходы 0,5 кг"_qs);
        // The arguments keep their order in both languages, but Kazakh prints the quantity before
        // the name and Russian after it.
        QCOMPARE(kk().madeDone(u"10 кг"_qs, u"Қамыр"_qs, u"0,5"_qs),
                 u"Өткізілді: 10 кг Қамыр, қалдықтар 0,5 кг"_qs);
        // The sum above the norm depends on the cost: 100 ₸ is passed, yet without a cost it is
        // left out.
        QCOMPARE(ru().wasteRow(u"4"_qs, std::nullopt, u"100 ₸"_qs, u"3"_qs), u"4 кг · выпусков 3"_qs);
        QCOMPARE(ru().wasteRow(u"4"_qs, u"800 ₸"_qs, u"100 ₸"_qs, u"3"_qs),
                 u"4 кг, 800 ₸ · сверх нормы 100 ₸ · выпусков 3"_qs);
        QCOMPARE(kk().wasteRow(u"4"_qs, u"800 ₸"_qs, u"100 ₸"_qs, u"3"_qs),
                 u"4 кг, 800 ₸ · нормадан тыс 100 ₸ · шығарылым: 3"_qs);
        QCOMPARE(ru().wasteBatchLine(u"01.02"_qs, u"Айгуль"_qs, u"1"_qs, std::nullopt),
                 u"01.02 · Айгуль · отходы 1 кг"_qs);
    }

    void returnTitleShortensTheNumber() {
        QCOMPARE(ru().returnTitle(std::nullopt), u"Возврат"_qs);
        // A full number is cut to its last part without the leading zeros: "SR-2025-000045"
        // becomes 45 with "№" before it. A number of another shape, such as the plain "45" below,
        // is printed as it is and gets no "№".
        QCOMPARE(ru().returnTitle(u"SR-2025-000045"_qs), u"Возврат № 45"_qs);
        QCOMPARE(ru().returnTitle(u"45"_qs), u"Возврат 45"_qs);
        QCOMPARE(kk().returnTitle(u"SR-2025-000045"_qs), u"№ 45 қайтару"_qs);
        QCOMPARE(kk().returnTitle(std::nullopt), u"Қайтару"_qs);
        // The second and third arguments drop out separately, each with its own punctuation: the
        // comma goes with the second, the colon with the third.
        QCOMPARE(ru().rcLastReceipt(u"01.02.2025"_qs, std::nullopt, u"500 ₸"_qs),
                 u"Прошлый приход 01.02.2025: 500 ₸"_qs);
        QCOMPARE(kk().rcLastReceipt(u"01.02.2025"_qs, u"ЖШС «Сүт»"_qs, std::nullopt),
                 u"Өткен кіріс 01.02.2025, ЖШС «Сүт»"_qs);
    }

    void csvKeyFoldsCaseYoAndWhiteSpace_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("capitals with Ё") << u"ЁЛКА Свёкла"_qs << u"елка свекла"_qs;
        QTest::newRow("no-break space") << u"сыр\u00A0моцарелла"_qs << u"сыр моцарелла"_qs;
        // Blanks at both ends go, and a run of white space becomes one space, whether made of tabs
        // or spaces. With "ё" folded to "е", differently typed cells meet in the same key.
        QTest::newRow("tab and doubled blanks") << u"  сыр\t\tтвёрдый   кг "_qs << u"сыр твердый кг"_qs;
        QTest::newRow("line break") << u"сыр\nмягкий"_qs << u"сыр мягкий"_qs;
    }
    void csvKeyFoldsCaseYoAndWhiteSpace() {
        QFETCH(QString, cell);
        QFETCH(QString, key);
        // The key is made by a static method, so it can't depend on the language of a texts
        // object.
        QCOMPARE(StockTexts::csvKey(cell), key);
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included below, after the class is
// complete. Without it the class's meta-object code would be missing when linking.
TABRO_TEST(StockTextsTest)
#include "stock_texts_test.moc"
