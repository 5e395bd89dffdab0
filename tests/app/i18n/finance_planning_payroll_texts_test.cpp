// Finance texts of profit and loss, cash flow, the budget, the payment calendar, approvals, closing,
// the finance inbox and payroll: counts by the Russian plural rule, the scenario name with its signed
// shifts, the flags, the choices by code, the Kazakh date endings, and the maps these pages label with.
#include "test_main.h"

#include "finance_text_rows.h"
#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"

#include <QTest>

namespace {
// U+2011, the non-breaking hyphen that joins a Kazakh ending to a date. In a literal it looks like
// a plain hyphen, yet a plain one would fail the comparison, so the expected texts spell it
// through this constant.
const QString wj = QString(QChar(0x2011));
// U+00A0 looks like an ordinary space in a literal, so it is named for the same reason. It keeps a
// number or a sign on the same line as its neighbour.
const QString nbsp = QString(QChar(0x00a0));
} // namespace

// Most slots come in pairs. Qt Test calls the one ending in _data first to fill a table, then runs
// its partner once for each row, so the two names must match apart from that ending. The texts
// under test are produced while the table is filled; the partner only compares the stored strings.
// A failing row is reported by its tag, so tags should stay distinct within a table.
class FinancePlanningPayrollTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Russian counts choose their noun by the count; Kazakh never changes the noun.
    void countsByThePluralRule_data() {
        // Columns have to exist before the first row is added, so this call comes first in each
        // table that uses financeTextRow.
        financeTextColumns();
        // A row is the tag, the Russian result and its expected text, then the Kazakh result and
        // its expected text. The strings can be swapped without a compile error, so keep to this
        // order.
        financeTextRow("operationsOf 1", ru().operationsOf(1), u"1 операция"_qs, kk().operationsOf(1),
                       u"1 операция"_qs);
        financeTextRow("operationsOf 2", ru().operationsOf(2), u"2 операции"_qs, kk().operationsOf(2),
                       u"2 операция"_qs);
        financeTextRow("operationsOf 5", ru().operationsOf(5), u"5 операций"_qs, kk().operationsOf(5),
                       u"5 операция"_qs);
        // The last two digits are decisive before the last one. 11 ends in 1 but takes "операций",
        // while 21 goes by its 1 and takes "операция", and 22 goes by its 2 and takes "операции".
        financeTextRow("operationsOf 11", ru().operationsOf(11), u"11 операций"_qs, kk().operationsOf(11),
                       u"11 операция"_qs);
        financeTextRow("operationsOf 21", ru().operationsOf(21), u"21 операция"_qs, kk().operationsOf(21),
                       u"21 операция"_qs);
        financeTextRow("operationsOf 22", ru().operationsOf(22), u"22 операции"_qs, kk().operationsOf(22),
                       u"22 операция"_qs);
        // Only the noun follows the count; "Показаны первые" stays plural even before "21
        // операция".
        financeTextRow("firstShown 100", ru().firstShown(100), u"Показаны первые 100 операций"_qs,
                       kk().firstShown(100), u"Алғашқы 100 операция көрсетілді"_qs);
        financeTextRow("firstShown 21", ru().firstShown(21), u"Показаны первые 21 операция"_qs,
                       kk().firstShown(21), u"Алғашқы 21 операция көрсетілді"_qs);
        financeTextRow("firstShown 22", ru().firstShown(22), u"Показаны первые 22 операции"_qs,
                       kk().firstShown(22), u"Алғашқы 22 операция көрсетілді"_qs);
        // The whole run from 11 to 14 takes "операций". Going by the last digit alone, 11 would
        // give "операция" and 12 to 14 would give "операции", so each value gets its own row.
        for (int n = 11; n <= 14; ++n) {
            // constData() points into this array, which lives until the end of the iteration. The
            // number in the tag tells which count failed.
            const QByteArray name = "firstShown " + QByteArray::number(n);
            financeTextRow(name.constData(), ru().firstShown(n),
                           u"Показаны первые "_qs + QString::number(n) + u" операций"_qs, kk().firstShown(n),
                           u"Алғашқы "_qs + QString::number(n) + u" операция көрсетілді"_qs);
        }
        // The word follows the count to show next, never the total.
        financeTextRow("showMoreOf", ru().showMoreOf(21, 345), u"Показать ещё 21 операция из 345"_qs,
                       kk().showMoreOf(21, 345), u"Тағы 21 операция көрсету, барлығы 345"_qs);
        // Here too only the noun changes: "рассчитан" stays in the singular for 3 and 5.
        financeTextRow("employeesCalculated 1", ru().employeesCalculated(1), u"1 сотрудник · рассчитан"_qs,
                       kk().employeesCalculated(1), u"1 қызметкер · есептелді"_qs);
        financeTextRow("employeesCalculated 3", ru().employeesCalculated(3), u"3 сотрудника · рассчитан"_qs,
                       kk().employeesCalculated(3), u"3 қызметкер · есептелді"_qs);
        financeTextRow("employeesCalculated 5", ru().employeesCalculated(5), u"5 сотрудников · рассчитан"_qs,
                       kk().employeesCalculated(5), u"5 қызметкер · есептелді"_qs);
        financeTextRow("employeesCalculated 11", ru().employeesCalculated(11),
                       u"11 сотрудников · рассчитан"_qs, kk().employeesCalculated(11),
                       u"11 қызметкер · есептелді"_qs);
        financeTextRow("employeesCalculated 21", ru().employeesCalculated(21), u"21 сотрудник · рассчитан"_qs,
                       kk().employeesCalculated(21), u"21 қызметкер · есептелді"_qs);
        // 2 and 12 share their last digit but not their noun: "2 смены" against "12 смен". In
        // Kazakh the word for the problem stands between the number and the noun.
        financeTextRow("shiftsWithProblem 2", ru().shiftsWithProblem(2), u"2 смены с проблемой"_qs,
                       kk().shiftsWithProblem(2), u"2 мәселелі ауысым"_qs);
        financeTextRow("shiftsWithProblem 12", ru().shiftsWithProblem(12), u"12 смен с проблемой"_qs,
                       kk().shiftsWithProblem(12), u"12 мәселелі ауысым"_qs);
        // The abbreviations "сч." and "дн." hide the ending, so neither number needs a plural
        // form.
        financeTextRow("inTransitValue", ru().inTransitValue(2, 5), u"2 сч., до 5 дн."_qs,
                       kk().inTransitValue(2, 5), u"2 шот, 5 күнге дейін"_qs);
    }
    void countsByThePluralRule() { financeTextCompare(); }

    // Counts with a fixed noun used to read "1 заказов" and "21 смен"; the Kazakh texts stay as they were.
    void fixedNounCountsFollowTheCount_data() {
        // This table holds noun forms and not whole texts, because one count is checked against
        // several sentences built on three nouns. The column names and types must match the QFETCH
        // lines in the partner slot.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("delivery");
        // The six counts cover the three forms twice: 1 and 21 take the first, 2 and 22 the
        // second, 5 and 11 the third. 11 and 21 are the pair that breaks if only the last digit,
        // or only the value 1, is looked at.
        QTest::newRow("1") << 1 << u"заказ"_qs << u"смена"_qs << u"доставка"_qs;
        QTest::newRow("2") << 2 << u"заказа"_qs << u"смены"_qs << u"доставки"_qs;
        QTest::newRow("5") << 5 << u"заказов"_qs << u"смен"_qs << u"доставок"_qs;
        QTest::newRow("11") << 11 << u"заказов"_qs << u"смен"_qs << u"доставок"_qs;
        QTest::newRow("21") << 21 << u"заказ"_qs << u"смена"_qs << u"доставка"_qs;
        QTest::newRow("22") << 22 << u"заказа"_qs << u"смены"_qs << u"доставки"_qs;
    }
    void fixedNounCountsFollowTheCount() {
        // QFETCH declares a local variable named after the column and reads it from the current
        // row; a type other than the one in addColumn stops the test.
        QFETCH(int, count);
        QFETCH(QString, order);
        QFETCH(QString, shift);
        QFETCH(QString, delivery);
        const QString n = QString::number(count);
        QCOMPARE(ru().ordersAfterDiscounts(count), n + u' ' + order + u" · после скидок"_qs);
        // The amounts are passed as finished text, currency sign included, so only the shift count
        // is subject to the plural rule. The line break between the shifts and the amounts is part
        // of the text.
        QCOMPARE(ru().phoneLine(u"Повар"_qs, u"Центр"_qs, count, u"120 000 ₸"_qs, u"5 000 ₸"_qs),
                 u"Повар · Центр · "_qs + n + u' ' + shift + u"\nначислено 120 000 ₸ · удержано 5 000 ₸"_qs);
        QCOMPARE(ru().shiftsTimesRate(count, u"8 000 ₸"_qs), n + u' ' + shift + u" × 8 000 ₸"_qs);
        // An empty second argument leaves out the waived part together with its comma.
        QCOMPARE(ru().finesByThresholds(count, QString()), n + u' ' + shift + u" по порогам сети"_qs);
        QCOMPARE(ru().deliveriesTimesRate(count, u"300 ₸"_qs),
                 n + u' ' + delivery + u" × 300 ₸, только довезённые им"_qs);
        // The Kazakh expectations use the number but none of the noun columns: "тапсырыс",
        // "ауысым" and "жеткізу" stay the same in all six rows.
        QCOMPARE(kk().ordersAfterDiscounts(count), n + u" тапсырыс · жеңілдіктен кейін"_qs);
        QCOMPARE(kk().phoneLine(u"Аспаз"_qs, u"Орталық"_qs, count, u"120 000 ₸"_qs, u"5 000 ₸"_qs),
                 u"Аспаз · Орталық · "_qs + n + u" ауысым\nесептелді 120 000 ₸ · ұсталды 5 000 ₸"_qs);
        QCOMPARE(kk().shiftsTimesRate(count, u"8 000 ₸"_qs), n + u" ауысым × 8 000 ₸"_qs);
        QCOMPARE(kk().deliveriesTimesRate(count, u"300 ₸"_qs),
                 n + u" жеткізу × 300 ₸, тек өзі жеткізгендері"_qs);
    }

    // The shifts carry their sign, zero included; each clause follows only when given, in order.
    void scenarioNamesAndFlags_data() {
        financeTextColumns();
        // The expected minus is the sign U+2212, not the keyboard hyphen, so a number printed by
        // QString::number(-5) alone wouldn't match. Zero is written "+0", and both absent clauses
        // leave neither a comma nor a gap behind.
        financeTextRow("whatIfName shifts only", ru().whatIfName(-5, 0, std::nullopt, std::nullopt),
                       u"Сценарий: поступления −5 дн., платежи +0 дн."_qs,
                       kk().whatIfName(-5, 0, std::nullopt, std::nullopt),
                       u"Сценарий: түсімдер −5 күн, төлемдер +0 күн"_qs);
        // The shifts are numbers and get their sign from the method: 3 becomes "+3" and -2 becomes
        // "−2". The percentage is text that already carries its sign, so "−20" is inserted as it
        // is and only " %" is added.
        financeTextRow(
            "whatIfName both clauses", ru().whatIfName(3, -2, u"−20"_qs, u"150 000 ₸"_qs),
            u"Сценарий: поступления +3 дн., платежи −2 дн., поступления −20 %, дополнительный платёж 150 000 ₸"_qs,
            kk().whatIfName(3, -2, u"−20"_qs, u"150 000 ₸"_qs),
            u"Сценарий: түсімдер +3 күн, төлемдер −2 күн, түсімдер −20 %, қосымша төлем 150 000 ₸"_qs);
        // With the percentage absent, the extra payment follows the shifts directly. Each clause
        // brings its own comma, so either can be left out without the other.
        financeTextRow("whatIfName extra payment only", ru().whatIfName(0, 0, std::nullopt, u"10 ₸"_qs),
                       u"Сценарий: поступления +0 дн., платежи +0 дн., дополнительный платёж 10 ₸"_qs,
                       kk().whatIfName(0, 0, std::nullopt, u"10 ₸"_qs),
                       u"Сценарий: түсімдер +0 күн, төлемдер +0 күн, қосымша төлем 10 ₸"_qs);
        // The text ends in a space even when the hint is off. The same opening stands before the
        // hint when the flag is on, and there the space separates the two sentences; trimming the
        // expected text would fail this row.
        financeTextRow("cellNote off", ru().cellNote(false),
                       u"В ячейке: план / факт, ниже отклонение (факт − план). "_qs, kk().cellNote(false),
                       u"Ұяшықта: жоспар / нақты, төменде ауытқу (нақты − жоспар). "_qs);
        financeTextRow(
            "cellNote on", ru().cellNote(true),
            u"В ячейке: план / факт, ниже отклонение (факт − план). Нажмите ячейку месяца, чтобы задать план филиала."_qs,
            kk().cellNote(true),
            u"Ұяшықта: жоспар / нақты, төменде ауытқу (нақты − жоспар). Филиалдың жоспарын беру үшін ай ұяшығын басыңыз."_qs);
        // The same pattern as cellNote: a fixed opening with a trailing space, then the
        // instruction only when the flag is set.
        financeTextRow("noPlanYet off", ru().noPlanYet(false), u"Плана ещё нет: факт показан без плана. "_qs,
                       kk().noPlanYet(false), u"Әлі жоспар жоқ: нақты көрсеткіш жоспарсыз көрсетілген. "_qs);
        financeTextRow(
            "noPlanYet on", ru().noPlanYet(true),
            u"Плана ещё нет: факт показан без плана. Создайте версию и заполните план по месяцам."_qs,
            kk().noPlanYet(true),
            u"Әлі жоспар жоқ: нақты көрсеткіш жоспарсыз көрсетілген. Нұсқа жасап, жоспарды айлар бойынша толтырыңыз."_qs);
        // An absent actual value is replaced by the words for missing data. The verdict at the end
        // comes from the flag alone and isn't worked out from the value, so the caller has to pass
        // the two in agreement.
        financeTextRow("bonusCondition without actual",
                       ru().bonusCondition(u"Выручка филиала"_qs, std::nullopt, false),
                       u"Выручка филиала: факт нет данных, не выполнено"_qs,
                       kk().bonusCondition(u"Филиалдың түсімі"_qs, std::nullopt, false),
                       u"Филиалдың түсімі: нақты дерек жоқ, орындалмады"_qs);
        financeTextRow("bonusCondition met", ru().bonusCondition(u"Смен сотрудника"_qs, u"14"_qs, true),
                       u"Смен сотрудника: факт 14, выполнено"_qs,
                       kk().bonusCondition(u"Қызметкердің ауысым саны"_qs, u"14"_qs, true),
                       u"Қызметкердің ауысым саны: нақты 14, орындалды"_qs);
        // The two halves take opposite flags: Russian is checked with false and Kazakh with true.
        financeTextRow("conditionsMet", ru().conditionsMet(false), u"Условия не выполнены"_qs,
                       kk().conditionsMet(true), u"Шарттар орындалды"_qs);
        // In Kazakh the thresholds come before the count, so the sentence isn't a word-for-word
        // copy of the Russian order.
        financeTextRow("finesByThresholds without waived", ru().finesByThresholds(3, QString()),
                       u"3 смены по порогам сети"_qs, kk().finesByThresholds(3, QString()),
                       u"желі шектері бойынша 3 ауысым"_qs);
        // The waived part is itself a text from waivedCount, so it has to come from the same
        // language as the sentence around it. For 5 shifts with 1 waived, the comma and "снято 1"
        // follow the unchanged base text.
        financeTextRow("finesByThresholds with waived", ru().finesByThresholds(5, ru().waivedCount(1)),
                       u"5 смен по порогам сети, снято 1"_qs, kk().finesByThresholds(5, kk().waivedCount(1)),
                       u"желі шектері бойынша 5 ауысым, 1 алып тасталды"_qs);
        // The flag chooses the leading word: true gives the penalty, false the bonus. The name and
        // the amount are inserted as passed.
        financeTextRow("catalogueItem penalty", ru().catalogueItem(true, u"Опоздание"_qs, u"2 000 ₸"_qs),
                       u"Штраф: Опоздание, 2 000 ₸"_qs, kk().catalogueItem(true, u"Кешігу"_qs, u"2 000 ₸"_qs),
                       u"Айыппұл: Кешігу, 2 000 ₸"_qs);
        financeTextRow("catalogueItem bonus", ru().catalogueItem(false, u"Лучший месяц"_qs, u"10 000 ₸"_qs),
                       u"Премия: Лучший месяц, 10 000 ₸"_qs,
                       kk().catalogueItem(false, u"Үздік ай"_qs, u"10 000 ₸"_qs),
                       u"Сыйақы: Үздік ай, 10 000 ₸"_qs);
    }
    void scenarioNamesAndFlags() { financeTextCompare(); }

    // A choice compares its listed codes in turn and ends in its fixed text for any other code.
    void choicesByCode_data() {
        financeTextColumns();
        // PAYMENT and REFUND lead to one and the same hint, yet each has its own row because each
        // code is matched separately.
        financeTextRow("processHint PAYMENT", ru().processHint(u"PAYMENT"_qs),
                       u"Исправляется в заказе: отмена или возврат"_qs, kk().processHint(u"PAYMENT"_qs),
                       u"Тапсырыста түзетіледі: бас тарту немесе ақшаны қайтару"_qs);
        financeTextRow("processHint REFUND", ru().processHint(u"REFUND"_qs),
                       u"Исправляется в заказе: отмена или возврат"_qs, kk().processHint(u"REFUND"_qs),
                       u"Тапсырыста түзетіледі: бас тарту немесе ақшаны қайтару"_qs);
        financeTextRow("processHint none", ru().processHint(QString()),
                       u"Исправляется в процессе, который её создал"_qs, kk().processHint(QString()),
                       u"Оны жасаған процесте түзетіледі"_qs);
        // Lower-case "payment" ends in the general hint, just like the empty code: codes are
        // compared with their case.
        financeTextRow("processHint unknown", ru().processHint(u"payment"_qs),
                       u"Исправляется в процессе, который её создал"_qs, kk().processHint(u"payment"_qs),
                       u"Оны жасаған процесте түзетіледі"_qs);
        financeTextRow("approvalKind TILL", ru().approvalKind(u"TILL"_qs), u"Смена кассы"_qs,
                       kk().approvalKind(u"TILL"_qs), u"Касса ауысымы"_qs);
        // What an unknown code gives depends on the method. approvalKind and componentTitle return
        // an empty string, while approvalDone falls back to a general "Готово", so a caller that
        // shows a kind or a component title has to be ready for a blank.
        financeTextRow("approvalKind unknown", ru().approvalKind(u"INVOICE"_qs), QString(),
                       kk().approvalKind(u"INVOICE"_qs), QString());
        financeTextRow("approvalDone RECIPE", ru().approvalDone(u"RECIPE"_qs), u"Техкарта утверждена"_qs,
                       kk().approvalDone(u"RECIPE"_qs), u"Техкарта бекітілді"_qs);
        financeTextRow("approvalDone unknown", ru().approvalDone(u"INVOICE"_qs), u"Готово"_qs,
                       kk().approvalDone(u"INVOICE"_qs), u"Дайын"_qs);
        financeTextRow("componentTitle TILL_SHORTAGE_RETURN", ru().componentTitle(u"TILL_SHORTAGE_RETURN"_qs),
                       u"Возврат удержания"_qs, kk().componentTitle(u"TILL_SHORTAGE_RETURN"_qs),
                       u"Ұсталған ақшаны қайтару"_qs);
        financeTextRow("componentTitle unknown", ru().componentTitle(u"TIPS"_qs), QString(),
                       kk().componentTitle(u"TIPS"_qs), QString());
    }
    void choicesByCode() { financeTextCompare(); }

    // The labelling function belongs to the language that handed it out and outlives the read.
    void sourceLabelIsAFunctionOfTheLanguage() {
        // sourceLabel returns something callable that is stored here and used later, after the
        // expression that produced it has ended. Two separately obtained functions must agree for
        // each code, and the Kazakh one must keep its own language while the Russian ones are in
        // use.
        const auto first = ru().sourceLabel();
        const auto second = ru().sourceLabel();
        const auto kazakh = kk().sourceLabel();
        // The list mixes codes that have labels with an unlisted one and an empty one, so the
        // fallback is compared as well.
        for (const QString& code :
             {u"ORDER"_qs, u"STOCK_MOVEMENT"_qs, u"PAYROLL_LINE"_qs, u"PAYROLL_ADJUSTMENT"_qs,
              u"FINANCIAL_TRANSACTION"_qs, u"INVOICE"_qs, QString()})
            QCOMPARE(first(code), second(code));
        QCOMPARE(first(u"PAYROLL_ADJUSTMENT"_qs), u"Корректировка зарплаты"_qs);
        QCOMPARE(kazakh(u"FINANCIAL_TRANSACTION"_qs), u"Ақша операциясы"_qs);
        // An unlisted code and an empty one both read as a plain document, so the label isn't
        // blank in either case.
        QCOMPARE(first(u"INVOICE"_qs), u"Документ"_qs);
        QCOMPARE(first(QString()), u"Документ"_qs);
        QCOMPARE(kazakh(u"INVOICE"_qs), u"Құжат"_qs);
        QCOMPARE(kazakh(QString()), u"Құжат"_qs);
    }

    // Kazakh dates take their endings after the last number of the printed date: the year in
    // day.month.year, the day in year-month-day.
    void datesAndDurations_data() {
        financeTextColumns();
        // With both ends in March 2025 the month and the year are printed once: the days 16 and
        // 31, then "марта 2025". Kazakh starts with the year and joins the two days with a hyphen.
        financeTextRow("halfMonthPeriodName",
                       ru().halfMonthPeriodName(QDate(2025, 3, 16), QDate(2025, 3, 31)),
                       u"Зарплата с 16 по 31 марта 2025"_qs,
                       kk().halfMonthPeriodName(QDate(2025, 3, 16), QDate(2025, 3, 31)),
                       u"Жалақы: 2025 жылғы 16-31 наурыз"_qs);
        // The ending agrees with how the last number is spoken. 2025 takes "тен" and "ке" here; in
        // the next row 16 takes "дан" and 31 takes "ге". One fixed ending would therefore be wrong
        // for some dates, and the date format matters as much as the date.
        financeTextRow("datesFromTo", ru().datesFromTo(u"16.03.2025"_qs, u"31.03.2025"_qs),
                       u"с 16.03.2025 по 31.03.2025"_qs, kk().datesFromTo(u"16.03.2025"_qs, u"31.03.2025"_qs),
                       u"16.03.2025"_qs + wj + u"тен 31.03.2025"_qs + wj + u"ке дейін"_qs);
        financeTextRow("datesFromToTitle", ru().datesFromToTitle(u"2025-03-16"_qs, u"2025-03-31"_qs),
                       u"С 2025-03-16 по 2025-03-31"_qs,
                       kk().datesFromToTitle(u"2025-03-16"_qs, u"2025-03-31"_qs),
                       u"2025-03-16"_qs + wj + u"дан 2025-03-31"_qs + wj + u"ге дейін"_qs);
        // A date without a year ends in the month, so it's 03 that decides: it takes "ке", where
        // the day 12 would take "ге".
        financeTextRow("rescheduleTo", ru().rescheduleTo(u"12.03"_qs), u"Перенос срока на 12.03"_qs,
                       kk().rescheduleTo(u"12.03"_qs), u"Мерзімді 12.03"_qs + wj + u"ке ауыстыру"_qs);
        // Given a number, the method splits the minutes itself: 75 is 60 + 15 and is printed as 1
        // hour 15 minutes, with a no-break space between each number and its unit.
        financeTextRow("overtimeOf minutes", ru().overtimeOf(u"14.03"_qs, 75, u"22:00"_qs),
                       u"14.03: 1"_qs + nbsp + u"ч 15"_qs + nbsp +
                           u"мин после конца смены по плану, 22:00"_qs,
                       kk().overtimeOf(u"14.03"_qs, 75, u"22:00"_qs),
                       u"14.03: жоспар бойынша ауысым соңынан кейін 1"_qs + nbsp + u"сағ 15"_qs + nbsp +
                           u"мин, 22:00"_qs);
        // This overload takes the duration as text and adds only the unit, with no split into
        // hours. The Russian text has an ordinary space before "мин" and the Kazakh one a no-break
        // space, so the two expectations differ in more than words.
        financeTextRow("overtimeOf text", ru().overtimeOf(u"14.03"_qs, u"40"_qs, u"22:00"_qs),
                       u"14.03: 40 мин после конца смены по плану, 22:00"_qs,
                       kk().overtimeOf(u"14.03"_qs, u"40"_qs, u"22:00"_qs),
                       u"14.03: жоспар бойынша ауысым соңынан кейін 40"_qs + nbsp + u"мин, 22:00"_qs);
        // Below an hour the hours are left out altogether: 30 gives only minutes, not "0 ч 30
        // мин".
        financeTextRow(
            "earlyArrival", ru().earlyArrival(u"14.03"_qs, 30, u"09:00"_qs),
            u"Пришёл раньше плана 14.03 на 30"_qs + nbsp +
                u"мин: оплата с начала смены по плану, 09:00. Если просили выйти раньше, меняют план этого дня"_qs,
            kk().earlyArrival(u"14.03"_qs, 30, u"09:00"_qs),
            u"14.03 жоспардан 30"_qs + nbsp +
                u"мин ерте келді: төлем жоспар бойынша ауысымның басынан, 09:00. Ертерек шығуды сұраса, сол күннің жоспары өзгертіледі"_qs);
        // Russian puts the number after the noun; Kazakh puts it in front, joined by a hyphen, as
        // an ordinal.
        financeTextRow("recipeVersion", ru().recipeVersion(u"Плов"_qs, 3), u"Плов · версия 3"_qs,
                       kk().recipeVersion(u"Палау"_qs, 3), u"Палау · 3-нұсқа"_qs);
    }
    void datesAndDurations() { financeTextCompare(); }

    // The Russian word for a period is masculine and the one for a week is feminine, so the same
    // code needs two maps: "Открыт" and "Открыта". Kazakh has no grammatical gender, so there both
    // maps must hold the same words.
    void closingStatusesByGender() {
        QCOMPARE(ru().periodStatuses().value(u"OPEN"_qs), u"Открыт"_qs);
        QCOMPARE(ru().weekStatuses().value(u"OPEN"_qs), u"Открыта"_qs);
        QCOMPARE(ru().weekStatuses().value(u"CLOSED"_qs), u"Закрыта"_qs);
        QVERIFY(ru().periodStatuses().value(u"CLOSED"_qs) != ru().weekStatuses().value(u"CLOSED"_qs));
        // The code lists are compared before the loop. The loop walks only the period codes, so
        // without this check a code found only in the week map would go unnoticed.
        QCOMPARE(kk().periodStatuses().codes(), kk().weekStatuses().codes());
        for (const QString& code : kk().periodStatuses().codes())
            QCOMPARE(kk().periodStatuses().value(code), kk().weekStatuses().value(code));
        // A code outside the map gives an absent value that tests as false, not an empty label.
        QVERIFY(!ru().periodStatuses().value(u"REOPENED"_qs));
    }

    // A closing unit is shown with its title and its description; both languages list the same units.
    void closePeriodUnitsArePairs() {
        // List equality includes the order, so the units must come as day, week, month. The extra
        // parentheses keep the commas inside the braces from being read as separators of macro
        // arguments.
        QCOMPARE(ru().closePeriodUnits().codes(), (QStringList{u"DAY"_qs, u"WEEK"_qs, u"MONTH"_qs}));
        QCOMPARE(kk().closePeriodUnits().codes(), ru().closePeriodUnits().codes());
        const auto week = ru().closePeriodUnits().value(u"WEEK"_qs);
        // QVERIFY leaves the slot when the unit is absent, so the lines below don't dereference an
        // empty value.
        QVERIFY(week);
        QCOMPARE(week->title, u"Неделя"_qs);
        QCOMPARE(week->description, u"С понедельника по воскресенье"_qs);
        const auto month = kk().closePeriodUnits().value(u"MONTH"_qs);
        QVERIFY(month);
        QCOMPARE(month->title, u"Ай"_qs);
        QCOMPARE(month->description,
                 u"Пайда мен шығын көшірмесі сақталады, құжаттар өткен күнмен өткізілмейді"_qs);
        QVERIFY(!ru().closePeriodUnits().value(u"YEAR"_qs));
    }

    // The percent sign keeps to its word with a no-break space where a label ends on it.
    void percentLabelsKeepTheirSign() {
        // The expected text is put together from pieces so that the no-break space before the
        // closing percent sign can be seen.
        QCOMPARE(ru().bonusMetrics().value(u"EMPLOYEE_LATE_DELIVERY_PCT"_qs),
                 u"Опозданий сотрудника,"_qs + nbsp + u'%');
        QCOMPARE(kk().bonusMetrics().value(u"BRANCH_FOOD_COST_PCT"_qs),
                 u"Филиал өнімдерінің өзіндік құны, түсімнен"_qs + nbsp + u'%');
        // Here the sign is followed by another word and doesn't end the label, so an ordinary
        // space stands before it. Replacing each space before a percent sign with a no-break one
        // would fail this check.
        QCOMPARE(ru().bonusMetrics().value(u"BRANCH_FOOD_COST_PCT"_qs),
                 u"Себестоимость продуктов филиала, % выручки"_qs);
        // The method takes no argument: the threshold of 35 is part of the text itself, so
        // changing it means changing the text and this line together.
        QCOMPARE(ru().above(), u"выше 35"_qs + nbsp + u'%');
    }
};

// The moc include stays last because the generated code refers to the class defined above.
TABRO_TEST(FinancePlanningPayrollTextsTest)
#include "finance_planning_payroll_texts_test.moc"
