// Report texts with logic, in both languages: the choices by code and their last text, the counts
// and their Russian nouns, the parts that come and go, the Kazakh word order and case endings, and
// the spreadsheet heads that keep a per cent sign with its comma.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "text_pairs.h"

#include <QTest>

namespace {
// Returns the report group itself, not the whole set of strings, since all tests below stay within
// that group.
const ReportsTexts& ru() {
    return stringsFor(u"ru"_qs).reports();
}
const ReportsTexts& kk() {
    return stringsFor(u"kk"_qs).reports();
}
// A case ending as the Kazakh texts attach it: a hyphen and a word joiner before the suffix.
const QString kJoin = u"\u2011"_qs;
// The no-break blank looks like a plain one in an editor, so the expected texts spell it through
// this constant. kJoin is a single character, U+2011, the non-breaking hyphen. Together they hold
// a number, its sign and its ending on one line: "25", kNbsp, "%", kJoin, "дан".
const QString kNbsp = u"\u00A0"_qs;
} // namespace

class ReportsTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected words are given for each code, and the texts are fetched later in the test
    // itself. This differs from the pair tables below, which store the finished texts in their
    // rows.
    void channels_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::newRow("till") << u"POS"_qs << u"Касса"_qs << u"Касса"_qs;
        QTest::newRow("operator") << u"OPERATOR"_qs << u"Оператор"_qs << u"Қоңырау"_qs;
        QTest::newRow("own site") << u"PARTNER_SITE"_qs << u"Свой сайт"_qs << u"Өз сайты"_qs;
        QTest::newRow("app") << u"APP"_qs << u"Приложение"_qs << u"Қосымша"_qs;
        QTest::newRow("aggregator") << u"AGGREGATOR"_qs << u"Агрегатор"_qs << u"Агрегатор"_qs;
        // A missing code and an unlisted one are separate cases. Russian says "Канал" for both,
        // but Kazakh says "Арна" for the first and "Басқа арна" for the second, so merging the two
        // branches would break the Kazakh text.
        QTest::newRow("no code") << QString() << u"Канал"_qs << u"Арна"_qs;
        QTest::newRow("unlisted") << u"PHONE_BOT"_qs << u"Канал"_qs << u"Басқа арна"_qs;
    }
    void channels() {
        // QFETCH finds a column by the name of the variable, so these names must stay equal to the
        // ones given to addColumn.
        QFETCH(QString, code);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        // The fetched variables ru and kk hide the helper functions of the same names inside this
        // function, so the texts are reached through stringsFor directly.
        QCOMPARE(stringsFor(u"ru"_qs).reports().channel(code), ru);
        QCOMPARE(stringsFor(u"kk"_qs).reports().channel(code), kk);
    }

    void savedFiles() {
        // The file name goes into the text as it is. Russian sets it after the noun and Kazakh
        // before it, while the print message below puts it last in both languages and without
        // quotation marks.
        QCOMPARE(ru().fileSaved(u"a.xlsx"_qs), u"Файл «a.xlsx» сохранён"_qs);
        QCOMPARE(kk().fileSaved(u"a.xlsx"_qs), u"«a.xlsx» файлы сақталды"_qs);
        QCOMPARE(ru().pivotPrintSaved(u"p.html"_qs), u"Сохранено для печати: p.html"_qs);
        QCOMPARE(kk().pivotPrintSaved(u"p.html"_qs), u"Басып шығару үшін сақталды: p.html"_qs);
    }

    void ordersWord_data() {
        // The counts are 64-bit, so the loop variables below are declared qint64 too: the type
        // streamed into a row must be the type of the column, and a plain int would be refused
        // when the test runs.
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("noun");
        // Counts that end in 1 take the singular, except those that end in 11. 101 is here to show
        // that the rule looks at the last digits and not at the size of the number.
        for (const qint64 n : {1, 21, 101})
            QTest::newRow(qPrintable(QString::number(n))) << n << u"заказ"_qs;
        // The endings 2, 3 and 4 take the second form, also past a hundred: 104 ends in 04, so it
        // goes with 4.
        for (const qint64 n : {2, 3, 4, 22, 104})
            QTest::newRow(qPrintable(QString::number(n))) << n << u"заказа"_qs;
        // Everything else takes the third form, zero included. 11, 12 and 14 end in digits of the
        // other two groups and are told apart by their last two digits; 111 and 112 show that the
        // exception holds in every hundred.
        for (const qint64 n : {0, 5, 11, 12, 14, 111, 112})
            QTest::newRow(qPrintable(QString::number(n))) << n << u"заказов"_qs;
    }
    // The noun after a count, and the texts that write a count of orders with it.
    void ordersWord() {
        QFETCH(qint64, count);
        QFETCH(QString, noun);
        // The number is written without grouping of digits, just as the methods that take a count
        // are expected to write it.
        const QString n = QString::number(count);
        QCOMPARE(ru().ordersWord(count), noun);
        QCOMPARE(kk().ordersWord(count), u"тапсырыс"_qs);
        // The three texts that follow must agree with ordersWord on the noun. For 22 they read
        // "Ещё 22 заказа", the same with " · показать", and "22 заказа без выручки".
        QCOMPARE(ru().moreOrders(count), u"Ещё "_qs + n + u' ' + noun);
        QCOMPARE(kk().moreOrders(count), u"Тағы "_qs + n + u" тапсырыс"_qs);
        QCOMPARE(ru().moreOrdersShow(count), u"Ещё "_qs + n + u' ' + noun + u" · показать"_qs);
        QCOMPARE(kk().moreOrdersShow(count), u"Тағы "_qs + n + u" тапсырыс · көрсету"_qs);
        QCOMPARE(ru().noRevenueOrders(count), n + u' ' + noun + u" без выручки"_qs);
        // The count is passed as text here, so the method has to get the number back out of it to
        // choose the noun. The rows with "2,5" and with a grouped thousand in texts_data cover the
        // texts that are harder to read.
        QCOMPARE(ru().cancelsTotal(n, u"5 000 ₸"_qs),
                 u"Всего "_qs + n + u' ' + noun + u" на 5 000 ₸. Причина открывает заказы"_qs);
    }

    // Texts whose parts come, go or change with their arguments, and the last text of the choices.
    void texts_data() {
        addPairColumns();
        // A row takes its name and then four texts: the Russian one as given and as expected, then
        // the Kazakh pair in the same order.
        pairRow("pivot field payment", ru().pivotField(u"payment"_qs), u"Тип оплаты"_qs,
                kk().pivotField(u"payment"_qs), u"Төлем түрі"_qs);
        // The two languages differ in more than the word: the Kazakh name of this measure carries
        // the currency sign, the Russian one doesn't.
        pairRow("pivot measure margin", ru().pivotMeasure(u"margin"_qs), u"Маржа"_qs,
                kk().pivotMeasure(u"margin"_qs), u"Маржа, ₸"_qs);
        pairRow("pivot preset payment sets", ru().pivotPreset(u"paymentSets"_qs), u"Сочетания оплат"_qs,
                kk().pivotPreset(u"paymentSets"_qs), u"Төлемдер тіркесімі"_qs);
        // An unlisted unit is shown by its own code in both languages, so a quantity never stands
        // without a unit.
        pairRow("unit unlisted", ru().unit(u"box"_qs), u"box"_qs, kk().unit(u"box"_qs), u"box"_qs);
        pairRow("unit pieces", ru().unit(u"pcs"_qs), u"шт."_qs, kk().unit(u"pcs"_qs), u"дана"_qs);
        // The flag means descending: false gives "сначала меньше", true gives "сначала больше".
        // The column name comes from the caller, already in the language of the text.
        pairRow("sort ascending", ru().sortBy(u"Выручка"_qs, false), u"Выручка, сначала меньше"_qs,
                kk().sortBy(u"Түсім"_qs, false), u"Түсім, алдымен азы"_qs);
        pairRow("sort descending", ru().sortBy(u"Выручка"_qs, true), u"Выручка, сначала больше"_qs,
                kk().sortBy(u"Түсім"_qs, true), u"Түсім, алдымен көбі"_qs);
        // An empty end time means the shift is still open. The text then says so in place of the
        // closing time, and the Kazakh one changes its build too: "дан бастап" instead of "дан"
        // and "ге дейін".
        pairRow("shift open", ru().shift(u"01.03.2026"_qs, u"09:00"_qs, std::nullopt),
                u"Смена 01.03.2026, 09:00, открыта"_qs,
                kk().shift(u"01.03.2026"_qs, u"09:00"_qs, std::nullopt),
                u"01.03.2026 ауысымы, 09:00"_qs + kJoin + u"дан бастап, ашық"_qs);
        pairRow("shift closed", ru().shift(u"01.03.2026"_qs, u"09:00"_qs, u"18:00"_qs),
                u"Смена 01.03.2026, 09:00 до 18:00"_qs,
                kk().shift(u"01.03.2026"_qs, u"09:00"_qs, u"18:00"_qs),
                u"01.03.2026 ауысымы, 09:00"_qs + kJoin + u"дан 18:00"_qs + kJoin + u"ге дейін"_qs);
        // The flag has three states. True and false tell whether the goods were written off; an
        // empty optional is a case of its own, with a text that names the guest, the aggregator or
        // the closing of the day. Treating the empty state as false would claim "без списания".
        pairRow("cancel with write-off", ru().cancelKind(true), u"со списанием"_qs, kk().cancelKind(true),
                u"есептен шығарумен"_qs);
        pairRow("cancel without write-off", ru().cancelKind(false), u"без списания"_qs,
                kk().cancelKind(false), u"есептен шығарусыз"_qs);
        pairRow("cancel without a flag", ru().cancelKind(std::nullopt),
                u"гость, агрегатор или закрытие дня"_qs, kk().cancelKind(std::nullopt),
                u"қонақ, агрегатор немесе күнді жабу"_qs);
        // A fraction takes the form of "заказов", whatever digit it ends in. The text of the count
        // is shown unchanged, with its comma.
        pairRow("cancels of a count that is no whole number", ru().cancelsTotal(u"2,5"_qs, u"900 ₸"_qs),
                u"Всего 2,5 заказов на 900 ₸. Причина открывает заказы"_qs,
                kk().cancelsTotal(u"2,5"_qs, u"900 ₸"_qs),
                u"Барлығы 2,5 тапсырыс, сомасы 900 ₸. Себепті басып, оның тапсырыстарын ашыңыз"_qs);
        // The no-break blank between the groups must not hide the number: the count is read as
        // 1001, which ends in 01, so the noun is "заказ". In the literal the escape takes exactly
        // four hex digits, and the 001 after it belongs to the number.
        pairRow("cancels of a grouped count", ru().cancelsTotal(u"1\u00A0001"_qs, u"900 ₸"_qs),
                u"Всего 1\u00A0001 заказ на 900 ₸. Причина открывает заказы"_qs,
                kk().cancelsTotal(u"1\u00A0001"_qs, u"900 ₸"_qs),
                u"Барлығы 1\u00A0001 тапсырыс, сомасы 900 ₸. Себепті басып, оның тапсырыстарын ашыңыз"_qs);
        // An unlisted order status is shown by its code, as an unlisted unit is. The discrepancy
        // status, the risk kind and the receipts grouping below answer with a fixed text instead.
        pairRow("order status unlisted", ru().salesOrderStatus(u"COOKING"_qs), u"COOKING"_qs,
                kk().salesOrderStatus(u"COOKING"_qs), u"COOKING"_qs);
        // The text begins with a comma and a blank, because it continues a line the caller has
        // already begun. The Kazakh call gets the bare number, so the ending "нан" joins the
        // digits and not a currency sign.
        pairRow("change from", ru().changeFrom(u"5 000 ₸"_qs), u", сдача с 5 000 ₸"_qs,
                kk().changeFrom(u"5000"_qs), u", 5000"_qs + kJoin + u"нан қайтарым"_qs);
        pairRow("sales chart of profit", ru().salesChartTitle(true), u"Валовая прибыль, первые 10 строк"_qs,
                kk().salesChartTitle(true), u"Жалпы пайда, алғашқы 10 жол"_qs);
        // The earlier cost is optional. Without it the part after the comma goes away and the
        // share follows straight after the dot; with "400 ₸" the next row expects ", было 400 ₸"
        // in between.
        pairRow("portion without an earlier cost", ru().portionSub(u"420 ₸"_qs, std::nullopt, u"28 %"_qs),
                u"порция 420 ₸ · доля 28 %"_qs, kk().portionSub(u"420 ₸"_qs, std::nullopt, u"28 %"_qs),
                u"бір порция 420 ₸ · үлес 28 %"_qs);
        pairRow("portion with an earlier cost", ru().portionSub(u"420 ₸"_qs, u"400 ₸"_qs, u"28 %"_qs),
                u"порция 420 ₸, было 400 ₸ · доля 28 %"_qs,
                kk().portionSub(u"420 ₸"_qs, u"400 ₸"_qs, u"28 %"_qs),
                u"бір порция 420 ₸, бұрын 400 ₸ · үлес 28 %"_qs);
        // The previous share comes in with a plain blank before its sign and has to come out with
        // a no-break one, so "30,5 %" can't be split at the end of a line. The two limits come as
        // bare numbers and get their sign from the text.
        pairRow("cost goal, previous share with a plain blank",
                ru().costGoal(u"25"_qs, u"32"_qs, u"30,5 %"_qs),
                u"цель от 25 до 32"_qs + kNbsp + u"%, раньше 30,5"_qs + kNbsp + u'%',
                kk().costGoal(u"25"_qs, u"32"_qs, u"30,5 %"_qs),
                u"мақсат: 25"_qs + kNbsp + u'%' + kJoin + u"дан 32"_qs + kNbsp + u'%' + kJoin +
                    u"ға дейін, бұрын 30,5"_qs + kNbsp + u'%');
        // A share that already has the no-break blank must pass through unchanged, with no second
        // blank added.
        pairRow("cost goal, previous share with a no-break blank",
                ru().costGoal(u"25"_qs, u"32"_qs, u"30"_qs + kNbsp + u'%'),
                u"цель от 25 до 32"_qs + kNbsp + u"%, раньше 30"_qs + kNbsp + u'%',
                kk().costGoal(u"25"_qs, u"32"_qs, u"30"_qs + kNbsp + u'%'),
                u"мақсат: 25"_qs + kNbsp + u'%' + kJoin + u"дан 32"_qs + kNbsp + u'%' + kJoin +
                    u"ға дейін, бұрын 30"_qs + kNbsp + u'%');
        // The Kazakh ending follows the per cent sign, not the digit: it is "дан" after "5 %" here
        // and after "25 %" in the cost goal. Where the number stands without a sign the ending
        // changes with it, as the rows of menuNote show.
        pairRow("price growth goal", ru().grownNote(u"5"_qs), u"рост от 5 % за период"_qs,
                kk().grownNote(u"5"_qs), u"кезеңдегі өсім 5"_qs + kNbsp + u'%' + kJoin + u"дан бастап"_qs);
        // The four texts are the price, the unit, the earlier price and the change. Russian sets
        // the unit after the price, "900 ₸ за кг", while Kazakh opens with "1 кг:".
        pairRow("price per unit", ru().priceSub(u"900 ₸"_qs, u"кг"_qs, u"850 ₸"_qs, u"+5,9 %"_qs),
                u"900 ₸ за кг, было 850 ₸ (+5,9 %)"_qs,
                kk().priceSub(u"900 ₸"_qs, u"кг"_qs, u"850 ₸"_qs, u"+5,9 %"_qs),
                u"1 кг: 900 ₸, бұрын 850 ₸ (+5,9 %)"_qs);
        pairRow("recipe versions", ru().versionsMoved(3, 4), u"версия 3, теперь 4"_qs,
                kk().versionsMoved(3, 4), u"бұрын 3-нұсқа, енді 4-нұсқа"_qs);
        // An unlisted grouping falls back to the one by day. The next row passes the listed code
        // "day" and expects the same text, so the two rows hold the fallback and the listed case
        // together.
        pairRow("receipts grouping unlisted", ru().purchasesCut(u"week"_qs), u"По дням"_qs,
                kk().purchasesCut(u"week"_qs), u"Күндер бойынша"_qs);
        pairRow("receipts grouping by day", ru().purchasesCut(u"day"_qs), u"По дням"_qs,
                kk().purchasesCut(u"day"_qs), u"Күндер бойынша"_qs);
        pairRow("discrepancy status unlisted", ru().discrepancyStatus(u"OPEN"_qs), u"Открыто"_qs,
                kk().discrepancyStatus(u"OPEN"_qs), u"Ашық"_qs);
        // The word is in the genitive, "маржи" and "маржаның", since it is meant to stand after a
        // share: 80 % of something. Margin is what an unlisted basis falls back to.
        pairRow("basis unlisted", ru().shareOf(u"guests"_qs), u"маржи"_qs, kk().shareOf(u"guests"_qs),
                u"маржаның"_qs);
        // The second number is an addition to the first, not a limit of its own: with 80 and 15
        // group A reaches up to 80 % and group B takes the next 15, up to 95 %.
        pairRow("group thresholds", ru().abcThresholds(u"80"_qs, u"15"_qs),
                u"A до 80 %, B ещё 15"_qs + kNbsp + u'%', kk().abcThresholds(u"80"_qs, u"15"_qs),
                u"A: 80"_qs + kNbsp + u'%' + kJoin + u"ға дейін, B: тағы 15"_qs + kNbsp + u'%');
        // The repeat part arrives as "Мало данных" and is expected as "мало данных", because it
        // lands in the middle of a sentence; Kazakh does the same with "Дерек аз". The advice
        // "Оставить" keeps its capital. The last argument, the remark, is empty here and must
        // leave no comma behind.
        pairRow(
            "row subtitle without a remark",
            ru().menuRowSubtitle(u"A · A · B"_qs, u"Оставить"_qs, u"на продажу 900 ₸"_qs, u"120"_qs,
                                 u"100"_qs, u"Мало данных"_qs, QString()),
            u"A · A · B · Оставить, на продажу 900 ₸ · продано 120, раньше 100 · заказали снова мало данных"_qs,
            kk().menuRowSubtitle(u"A · A · B"_qs, u"Қалдыру"_qs, u"бір сатылымға 900 ₸"_qs, u"120"_qs,
                                 u"100"_qs, u"Дерек аз"_qs, QString()),
            u"A · A · B · Қалдыру, бір сатылымға 900 ₸ · сатылды 120, бұрын 100 · қайта тапсырыс дерек аз"_qs);
        // With a remark the line goes on after a comma. A repeat part that begins with a digit,
        // "40 %", comes out unchanged.
        pairRow("row subtitle with a remark",
                ru().menuRowSubtitle(u"A"_qs, u"Оставить"_qs, u"x"_qs, u"1"_qs, u"2"_qs, u"40 %"_qs,
                                     u"по категории 30 %"_qs),
                u"A · Оставить, x · продано 1, раньше 2 · заказали снова 40 %, по категории 30 %"_qs,
                kk().menuRowSubtitle(u"A"_qs, u"Қалдыру"_qs, u"x"_qs, u"1"_qs, u"2"_qs, u"40 %"_qs,
                                     u"санат бойынша 30 %"_qs),
                u"A · Қалдыру, x · сатылды 1, бұрын 2 · қайта тапсырыс 40 %, санат бойынша 30 %"_qs);
        pairRow("more than", ru().moreThan(u"30"_qs), u"Больше 30"_qs, kk().moreThan(u"30"_qs),
                u"30"_qs + kJoin + u"дан көп"_qs);
        // The Russian noun follows the number of days, "1 день" and "14 дней". The Kazakh "күн"
        // stays the same.
        pairRow("unsold for a day", ru().unsoldTitle(1), u"Не продаются 1 день и дольше"_qs,
                kk().unsoldTitle(1), u"1 күн және одан ұзақ сатылмайды"_qs);
        pairRow("unsold for days", ru().unsoldTitle(14), u"Не продаются 14 дней и дольше"_qs,
                kk().unsoldTitle(14), u"14 күн және одан ұзақ сатылмайды"_qs);
        // The count comes twice: as text to be shown and as a number to choose the noun. 1021 ends
        // in 21, so the noun is "гость"; the two arguments have to stand for the same count.
        pairRow("guests", ru().guests(u"1 021"_qs, 1021), u"1 021 гость"_qs, kk().guests(u"1 021"_qs, 1021),
                u"1 021 қонақ"_qs);
        pairRow("risk kind unlisted", ru().riskKind(u"TABLE_MOVE"_qs), u"Операция"_qs,
                kk().riskKind(u"TABLE_MOVE"_qs), u"Басқа операция"_qs);
        pairRow("goal unlisted", ru().goal(u"tipsPct"_qs), u"Подсказка: реже категории на,"_qs + kNbsp + u'%',
                kk().goal(u"tipsPct"_qs), u"Кеңес: санаттан сирек,"_qs + kNbsp + u'%');
        // In Russian a word follows the sign, so the blank before it stays plain. The Kazakh text
        // ends in the sign, and there the blank must be the no-break one.
        pairRow("goal with a plain blank before its sign", ru().goal(u"abcAPct"_qs),
                u"Главные блюда (группа A), % выручки"_qs, kk().goal(u"abcAPct"_qs),
                u"Басты тағамдар (A),"_qs + kNbsp + u'%');
        // The example is optional, while a row holds plain texts, so a missing one becomes an
        // empty text. It then fails against the sentence expected here and doesn't pass unnoticed.
        pairRow("goal example", ru().goalExample(u"xyzYPct"_qs).value_or(QString()),
                u"Например, 25: до 25 % группа Y, больше группа Z"_qs,
                kk().goalExample(u"xyzYPct"_qs).value_or(QString()),
                u"Мысалы, 25: 25 %-ға дейін Y тобы, одан көп Z тобы"_qs);
        // The period is made by effectPeriod of the same language and handed on, so 7 days arrive
        // as "за неделю". The text begins with a line break, since it is added below text that
        // already exists; the footer in the next row does the same.
        pairRow("hint effect", ru().taskEffect(ru().effectPeriod(7), u"80 000 ₸"_qs),
                u"\nЭффект за неделю: 80 000 ₸"_qs, kk().taskEffect(kk().effectPeriod(7), u"80 000 ₸"_qs),
                u"\nӘсері бір аптада: 80 000 ₸"_qs);
        pairRow("task footer", ru().taskFooter(), u"\nПодсказка «Обзора», подробности в «Отчётах»"_qs,
                kk().taskFooter(), u"\n«Шолу» кеңесі, толығы «Есептер» бөлімінде"_qs);
        pairRow("risk summary", ru().riskSummary(3),
                u"3 операции. Строка открывает свой заказ или операцию"_qs, kk().riskSummary(3),
                u"3 операция. Жол өз тапсырысын немесе операциясын ашады"_qs);
        // Months are counted from 1, so 5 is May. The Russian form is the genitive, ready to stand
        // after a day.
        pairRow("pivot months", ru().monthShort(5), u"мая"_qs, kk().monthShort(5), u"мам"_qs);
        // Numbers outside 1 to 12 give an empty text instead of reading past the list of months.
        // Both borders are checked, 0 here and 13 below.
        pairRow("month before the first", ru().monthShort(0), QString(), kk().monthShort(0), QString());
        pairRow("month after the last", ru().monthShort(13), QString(), kk().monthShort(13), QString());
    }
    void texts() { checkPair(); }

    // The pivot's rule: the basis and the two fixed sentences, then the split sentences in order.
    void pivotNote() {
        // The note is assembled from pieces, and this closing sentence comes last whatever the
        // flags are. It has no blank at its end, unlike the pieces that stand before it.
        const QString ruTail = u"Нажмите на ячейку, чтобы открыть её заказы"_qs;
        const QString kkTail = u"Ұяшықтың тапсырыстарын ашу үшін оны басыңыз"_qs;
        // The basis passed by the caller, here the single letter "Б", opens the note and gets its
        // full stop from the method.
        const QString ruHead =
            u"Б. Возвраты уменьшают продажи дня возврата. Средний чек считается по заказам целиком. "_qs;
        const QString kkHead =
            u"Б. Қайтарымдар қайтарылған күннің сатылымын азайтады. Орташа чек бүкіл тапсырыс бойынша есептеледі. "_qs;
        // Each sentence that depends on a flag ends in a blank, so it can be left out or put in
        // without touching its neighbours.
        const QString ruPayment =
            u"Заказ с несколькими оплатами делится между типами оплаты по суммам оплат. "_qs;
        const QString ruDiscount =
            u"Блюдо с несколькими скидками делится между ними по суммам скидок, скидка заказа "
            u"приходится на блюда по их доле в сумме заказа. "_qs;
        const QString kkPayment =
            u"Бірнеше төлеммен төленген тапсырыс төлем түрлеріне төлем сомалары бойынша бөлінеді. "_qs;
        const QString kkDiscount =
            u"Бірнеше жеңілдігі бар тағам оларға жеңілдік сомалары бойынша бөлінеді, тапсырыс "
            u"жеңілдігі тағамдарға тапсырыс сомасындағы үлесі бойынша түседі. "_qs;
        // With both flags off, the fixed sentences must meet the closing one directly, with one
        // blank between them.
        QCOMPARE(ru().pivotNote(u"Б"_qs, false, false), ruHead + ruTail);
        QCOMPARE(kk().pivotNote(u"Б"_qs, false, false), kkHead + kkTail);
        // With both flags on, the sentence about payments comes before the one about discounts, in
        // both languages.
        QCOMPARE(ru().pivotNote(u"Б"_qs, true, true), ruHead + ruPayment + ruDiscount + ruTail);
        QCOMPARE(kk().pivotNote(u"Б"_qs, true, true), kkHead + kkPayment + kkDiscount + kkTail);
    }

    // Counts whose Russian noun follows the count: the group's own nouns and the two-form ones.
    void counts_data() {
        addPairColumns();
        // After "из" the noun is in the genitive, so there are two forms and not three: "гостя"
        // for counts that end in 1, "гостей" for the rest. 21 takes the first one.
        pairRow("repeated of 21 guests", ru().repeatedOfGuests(u"5"_qs, u"21"_qs, 21),
                u"Заказали снова 5 из 21 гостя"_qs, kk().repeatedOfGuests(u"5"_qs, u"21"_qs, 21),
                u"Қайта тапсырыс бергендер: 21 қонақ ішінен 5"_qs);
        // 11 ends in 1 but belongs to the teens, so it takes "гостей" just as 25 does in the next
        // row.
        pairRow("repeated of 11 guests", ru().repeatedOfGuests(u"5"_qs, u"11"_qs, 11),
                u"Заказали снова 5 из 11 гостей"_qs, kk().repeatedOfGuests(u"5"_qs, u"11"_qs, 11),
                u"Қайта тапсырыс бергендер: 11 қонақ ішінен 5"_qs);
        pairRow("repeated of 25 guests", ru().repeatedOfGuests(u"5"_qs, u"25"_qs, 25),
                u"Заказали снова 5 из 25 гостей"_qs, kk().repeatedOfGuests(u"5"_qs, u"25"_qs, 25),
                u"Қайта тапсырыс бергендер: 25 қонақ ішінен 5"_qs);
        // The limits 10 and 25 are written into this common ending, so the calls below must pass
        // the same two numbers. Only the count of weeks changes between the rows.
        const QString xyzRu =
            u" периода. Вариация: отклонение продаж недели от среднего, в процентах от среднего. "
            u"X до 10 %, Y до 25 %, Z больше"_qs;
        const QString xyzKk =
            u" аптасында қаншалықты тұрақты сатылады. Ауытқу: апта сатылымының орташадан ауытқуы, "
            u"орташаның пайызымен. X: 10 %-ға дейін, Y: 25 %-ға дейін, Z: одан көп"_qs;
        const QString xyzHeadRu = u"XYZ: насколько ровно позиция продаётся по "_qs;
        const QString xyzHeadKk = u"XYZ: позиция кезеңнің "_qs;
        // "По" asks for the dative, again with two forms: "1 неделе" and "21 неделе", but "8
        // неделям". Kazakh writes the bare number and the same words after it for every count.
        pairRow("xyz of 1 week", ru().xyzNote(u"10"_qs, u"25"_qs, 1), xyzHeadRu + u"1 неделе"_qs + xyzRu,
                kk().xyzNote(u"10"_qs, u"25"_qs, 1), xyzHeadKk + u'1' + xyzKk);
        pairRow("xyz of 21 weeks", ru().xyzNote(u"10"_qs, u"25"_qs, 21), xyzHeadRu + u"21 неделе"_qs + xyzRu,
                kk().xyzNote(u"10"_qs, u"25"_qs, 21), xyzHeadKk + u"21"_qs + xyzKk);
        pairRow("xyz of 8 weeks", ru().xyzNote(u"10"_qs, u"25"_qs, 8), xyzHeadRu + u"8 неделям"_qs + xyzRu,
                kk().xyzNote(u"10"_qs, u"25"_qs, 8), xyzHeadKk + u'8' + xyzKk);
        // The list is deduced from its elements, so each must be the same pair of an int and a
        // QString. Seven days have a wording of their own without a number, "за неделю", while 1,
        // 3 and 14 show the number with its noun.
        for (const auto& [days, text] : {std::pair{1, u"за 1 день"_qs}, std::pair{3, u"за 3 дня"_qs},
                                         std::pair{14, u"за 14 дней"_qs}, std::pair{7, u"за неделю"_qs}}) {
            // Kazakh makes the same exception for 7, and otherwise puts the number before an
            // unchanging "күнде".
            const QString kkText = days == 7 ? u"бір аптада"_qs : QString::number(days) + u" күнде"_qs;
            pairRow(qPrintable(u"effect period of "_qs + QString::number(days)), ru().effectPeriod(days),
                    text, kk().effectPeriod(days), kkText);
        }
        for (const auto& [count, noun] :
             {std::pair{1, u"операция"_qs}, std::pair{2, u"операции"_qs}, std::pair{11, u"операций"_qs}}) {
            const QString n = QString::number(count);
            // qPrintable points into a temporary text that lives until the end of this statement,
            // so the row name is built inside the call and not kept in a variable.
            pairRow(qPrintable(u"operations "_qs + n), ru().operationsCount(count), n + u' ' + noun,
                    kk().operationsCount(count), n + u" операция"_qs);
        }
        // Receipts take their noun by the count as every other count of the group does.
        for (const auto& [count, noun] : {std::pair{1, u"приёмка"_qs}, std::pair{3, u"приёмки"_qs},
                                          std::pair{5, u"приёмок"_qs}, std::pair{21, u"приёмка"_qs}}) {
            const QString n = QString::number(count);
            pairRow(qPrintable(u"receipts "_qs + n), ru().receiptsCount(count), n + u' ' + noun,
                    kk().receiptsCount(count), n + u" қабылдау"_qs);
        }
    }
    void counts() { checkPair(); }

    void menuNote_data() {
        // Only the fewest number of guests changes between the rows; the shares, the basis and the
        // 30 days are the same in each.
        QTest::addColumn<int>("minGuests");
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("kazakh");
        // The Kazakh ending follows the number as it is spoken: "тен" after 5, "ден" after 1 and
        // after 21. Russian sets the noun in the genitive after "Меньше", so 1 and 21 take "гостя"
        // and 5 takes "гостей".
        QTest::newRow("5") << 5 << u"гостей"_qs << u"5"_qs + kJoin + u"тен"_qs;
        QTest::newRow("1") << 1 << u"гостя"_qs << u"1"_qs + kJoin + u"ден"_qs;
        QTest::newRow("21") << 21 << u"гостя"_qs << u"21"_qs + kJoin + u"ден"_qs;
    }
    // Six lines: the shares, the fixed lines, and the repeat rule with its window and fewest guests.
    void menuNote() {
        QFETCH(int, minGuests);
        QFETCH(QString, noun);
        QFETCH(QString, kazakh);
        // The first three texts are the shares of the groups A, B and C, and 80, 15 and 5 make up
        // 100. The basis follows in the genitive, then the window in days and the fewest guests.
        const QStringList russian = ru().menuNote(u"80"_qs, u"15"_qs, u"5"_qs, u"выручки"_qs, 30, minGuests);
        // The whole list is compared, so an added, dropped or moved line fails. The window of 30
        // days must show up twice in the last line: as the time for a repeat order and as the end
        // of the period whose new guests are left out.
        QCOMPARE(russian,
                 (QStringList{
                     u"Группа A: позиции, которые дают 80 % выручки"_qs,
                     u"Группа B: следующие 15"_qs + kNbsp + u'%',
                     u"Группа C: остальные 5"_qs + kNbsp + u'%',
                     u"Рядом то, что было за прошлый период той же длины"_qs,
                     u"Что сделать: по продажам и марже на одну продажу, сравнение внутри категории"_qs,
                     u"Заказали снова: сколько гостей заказали позицию ещё раз в течение 30 дней после "
                     u"первого заказа за период. Гости, впервые заказавшие её в последние 30 дней периода, "
                     u"не считаются: они ещё не успели. Заказы без гостя не считаются. Меньше "_qs +
                         QString::number(minGuests) + u' ' + noun + u": мало данных"_qs,
                 }));
        const QStringList kazakhLines =
            kk().menuNote(u"80"_qs, u"15"_qs, u"5"_qs, u"түсімнің"_qs, 30, minGuests);
        // The size is checked first because indexing a list past its end is not allowed; a failure
        // here leaves the function before the lines below are read.
        QCOMPARE(kazakhLines.size(), 6);
        QCOMPARE(kazakhLines[0], u"A тобы: түсімнің 80 %"_qs + kJoin + u"ын беретін позициялар"_qs);
        // The last line carries the ending that depends on the row: with 5 it closes with "5", the
        // joining hyphen and "тен аз қонақ".
        QCOMPARE(kazakhLines[5], u"Қайта тапсырыс: кезеңдегі алғашқы тапсырыстан кейін 30 күн ішінде "
                                 u"позицияға қайта тапсырыс берген "
                                 u"қонақтар саны. Позицияға кезеңнің соңғы 30 күнінде алғаш тапсырыс берген "
                                 u"қонақтар есептелмейді: "
                                 u"олар әлі үлгермеді. Қонақсыз тапсырыстар есептелмейді. "_qs +
                                     kazakh + u" аз қонақ: дерек аз"_qs);
    }

    // The label functions handed to the pivot screens give what the members give, in their language.
    void labelFunctions() {
        // The list holds addresses because an initializer list can't hold references. They point
        // at the objects the helpers return by reference, not at temporaries.
        for (const ReportsTexts* texts : {&ru(), &kk()}) {
            const auto field = texts->pivotFieldLabel();
            const auto measure = texts->pivotMeasureLabel();
            // The unknown code is included so that the function must give the same fallback as the
            // member, not only the same listed texts.
            for (const QString& code : {u"weekday"_qs, u"station"_qs, u"payment"_qs, u"unknown"_qs})
                QCOMPARE(field(code), texts->pivotField(code));
            for (const QString& code : {u"avgCheck"_qs, u"margin"_qs, u"unknown"_qs})
                QCOMPARE(measure(code), texts->pivotMeasure(code));
        }
        // The loop only compares the function with the member of the same object. This line sets
        // the Kazakh text itself, so a function that answers in Russian would be caught.
        QCOMPARE(kk().pivotFieldLabel()(u"station"_qs), u"Өндіріс цехы"_qs);
    }

    // Goals without an example have none, in both languages.
    void goalsWithoutExample() {
        // A goal key that isn't listed has no example, though goal() does answer such a key with a
        // fallback text. The check asks whether the optional is empty, so an example that is
        // present but blank would fail as well.
        for (const QString& key : {u"avgCheckTarget"_qs, u"repeatHintGapPct"_qs, u"unknown"_qs}) {
            QVERIFY(!ru().goalExample(key));
            QVERIFY(!kk().goalExample(key));
        }
    }

    // Spreadsheet heads that end in a per cent sign keep it on the comma's line.
    void spreadsheetHeads() {
        // The number of heads is fixed, so a column added to or taken from the sheet has to be
        // reflected here.
        QCOMPARE(ru().menuColumns().size(), 19);
        QCOMPARE(ru().repeatColumns().size(), 7);
        QCOMPARE(ru().costColumns().last(), u"Доля себестоимости,"_qs + kNbsp + u'%');
        // Indexes count from zero, so this is the sixth head. A column put in before it moves the
        // text to another index, and the same goes for the indexes 4 and 13 below.
        QCOMPARE(kk().pricesColumns()[5], u"Өсім,"_qs + kNbsp + u'%');
        QCOMPARE(ru().exceptionsColumns()[4], u"Доля,"_qs + kNbsp + u'%');
        QCOMPARE(kk().menuColumns()[13], u"Қайта тапсырыс,"_qs + kNbsp + u'%');
    }
};

// As the class is defined in this .cpp file, its generated moc code is included after it, at the
// very end.
TABRO_TEST(ReportsTextsTest)
#include "reports_texts_test.moc"
