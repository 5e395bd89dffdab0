// Finance texts of the till shifts, the cash journal, the cash on cashiers, the accounts and the
// reconciliation: every text with values and every choice by code in both languages, with each
// language's own word order, and the code maps and lists these pages label with.
#include "test_main.h"

#include "finance_text_rows.h"
#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"

#include <QTest>


// The two big tables build their rows through financeTextRow, which receives finished strings, so
// every text method runs while the _data slot fills the table and not in the compare slot.
// financeTextCompare then checks one row at a time, Russian before Kazakh; since QCOMPARE returns
// on the first mismatch, a wrong Russian text hides a wrong Kazakh one in the same row until it is
// corrected. The slots at the end compare directly where two texts or whole maps have to be set
// against each other.
class FinanceTillAccountsTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Values arrive formatted; counts as whole numbers. The Kazakh order puts the value where the
    // language wants it (trAllocated names the type's amount first, mixupLine the order before the time).
    void textsWithValues_data() {
        // The columns have to exist before the first row, and each row streams its four values in
        // this same order.
        financeTextColumns();
        // The row name is what a failing run prints, so it repeats the method's name. Russian puts
        // the verb before the person, Kazakh after.
        financeTextRow("trAcceptedBy", ru().trAcceptedBy(u"Айгуль"_qs, u"12.03 18:40"_qs),
                       u"Принял Айгуль, 12.03 18:40"_qs, kk().trAcceptedBy(u"Айгуль"_qs, u"12.03 18:40"_qs),
                       u"Айгуль қабылдады, 12.03 18:40"_qs);
        financeTextRow("trCheckedBy", ru().trCheckedBy(u"Айгуль"_qs, u"12.03 18:40"_qs),
                       u"Проверил Айгуль, 12.03 18:40"_qs, kk().trCheckedBy(u"Айгуль"_qs, u"12.03 18:40"_qs),
                       u"Айгуль тексерді, 12.03 18:40"_qs);
        // In Kazakh the cash comes first and the person stands between it and the verb, so this
        // text cannot be made by putting a prefix before trAcceptedBy.
        financeTextRow("trCashAcceptedBy", ru().trCashAcceptedBy(u"Айгуль"_qs, u"12.03 18:40"_qs),
                       u"Наличные принял Айгуль, 12.03 18:40"_qs,
                       kk().trCashAcceptedBy(u"Айгуль"_qs, u"12.03 18:40"_qs),
                       u"Қолма-қол ақшаны Айгуль қабылдады, 12.03 18:40"_qs);
        // The quotes around the payment type come from the method; the caller passes the bare
        // name.
        financeTextRow("trCheckedInfo", ru().trCheckedInfo(u"Kaspi"_qs), u"Тип «Kaspi» проверен"_qs,
                       kk().trCheckedInfo(u"Kaspi"_qs), u"«Kaspi» түрі тексерілді"_qs);
        // The count stands after a colon, so the Russian noun keeps one form whatever the number;
        // "3 типа" and "5 типов" would need plural rules.
        financeTextRow("trCheckedMany", ru().trCheckedMany(3), u"Проверено типов оплат: 3"_qs,
                       kk().trCheckedMany(3), u"Тексерілген төлем түрлері: 3"_qs);
        financeTextRow("trNotChecked", ru().trNotChecked(3), u"Не проверено типов: 3"_qs,
                       kk().trNotChecked(3), u"Тексерілмеген түр: 3"_qs);
        financeTextRow("trOpsChecked", ru().trOpsChecked(3), u"Отмечено проверенными: 3"_qs,
                       kk().trOpsChecked(3), u"Тексерілді деп белгіленді: 3"_qs);
        financeTextRow("trSelected", ru().trSelected(3), u"Выбрано: 3"_qs, kk().trSelected(3),
                       u"Таңдалды: 3"_qs);
        // The Russian text starts in lower case because it can follow other words, as it does in
        // trTotal below.
        financeTextRow("trReceiptsCount", ru().trReceiptsCount(3), u"чеков: 3"_qs, kk().trReceiptsCount(3),
                       u"чек саны: 3"_qs);
        financeTextRow("trShowReceipts", ru().trShowReceipts(3), u"Чеки (3)"_qs, kk().trShowReceipts(3),
                       u"Чектер (3)"_qs);
        // The amount is formatted text and the count a whole number, so swapping these two
        // arguments would not compile, unlike in the methods that take several strings.
        financeTextRow("trTotal", ru().trTotal(u"5 000 ₸"_qs, 3), u"Итого 5 000 ₸, чеков: 3"_qs,
                       kk().trTotal(u"5 000 ₸"_qs, 3), u"Барлығы 5 000 ₸, чек саны: 3"_qs);
        // The method writes the U+2212 minus itself, so the amount is passed without a sign.
        financeTextRow("refunds", ru().refunds(u"5 000 ₸"_qs), u"возвраты \u22125 000 ₸"_qs,
                       kk().refunds(u"5 000 ₸"_qs), u"қайтарылғаны \u22125 000 ₸"_qs);
        // The arguments are the allocated part and then the whole. With 3 000 and 5 000 being
        // different, a swapped pair would show in either language.
        financeTextRow("trAllocated", ru().trAllocated(u"3 000 ₸"_qs, u"5 000 ₸"_qs),
                       u"Распределено 3 000 ₸ из 5 000 ₸"_qs, kk().trAllocated(u"3 000 ₸"_qs, u"5 000 ₸"_qs),
                       u"5 000 ₸ ішінен 3 000 ₸ бөлінді"_qs);
        financeTextRow("trLeft", ru().trLeft(u"5 000 ₸"_qs), u"Не распределено 5 000 ₸"_qs,
                       kk().trLeft(u"5 000 ₸"_qs), u"Бөлінбегені 5 000 ₸"_qs);
        // The value is the excess itself, not the sum allocated: Russian says "more by 5 000 ₸".
        financeTextRow("trOver", ru().trOver(u"5 000 ₸"_qs), u"Распределено больше на 5 000 ₸"_qs,
                       kk().trOver(u"5 000 ₸"_qs), u"5 000 ₸ артық бөлінді"_qs);
        financeTextRow("trDifference", ru().trDifference(u"5 000 ₸"_qs), u"Разница 5 000 ₸"_qs,
                       kk().trDifference(u"5 000 ₸"_qs), u"Айырмашылық 5 000 ₸"_qs);
        // Russian has two words, "Разница" above and "Расхождение" here, where Kazakh uses
        // "Айырмашылық" for both. The methods therefore can't be merged on the strength of the
        // Kazakh texts.
        financeTextRow("trOpsVariance", ru().trOpsVariance(u"5 000 ₸"_qs), u"Расхождение 5 000 ₸"_qs,
                       kk().trOpsVariance(u"5 000 ₸"_qs), u"Айырмашылық 5 000 ₸"_qs);
        financeTextRow("trDefaultAccount", ru().trDefaultAccount(u"Касса 1"_qs),
                       u"Счёт по умолчанию: Касса 1"_qs, kk().trDefaultAccount(u"Касса 1"_qs),
                       u"Әдепкі шот: Касса 1"_qs);
        // The locative ending falls on "шот", giving "шотында", so the quoted account name needs
        // no ending whatever its last letter.
        financeTextRow("trStaysOn", ru().trStaysOn(u"Касса 1"_qs), u"Деньги остаются на счёте «Касса 1»"_qs,
                       kk().trStaysOn(u"Касса 1"_qs), u"Ақша «Касса 1» шотында қалады"_qs);
        // The caller joins the two people with the arrow; the method adds the comma and places the
        // pair after it. The closing text differs in its verb alone.
        financeTextRow("trHandoverOpened", ru().trHandoverOpened(u"Айгуль → Ерлан"_qs),
                       u"Эту смену открыла передача кассы, Айгуль → Ерлан"_qs,
                       kk().trHandoverOpened(u"Айгуль → Ерлан"_qs),
                       u"Бұл ауысымды кассаны тапсыру ашты, Айгуль → Ерлан"_qs);
        financeTextRow("trHandoverClosed", ru().trHandoverClosed(u"Айгуль → Ерлан"_qs),
                       u"Эту смену закрыла передача кассы, Айгуль → Ерлан"_qs,
                       kk().trHandoverClosed(u"Айгуль → Ерлан"_qs),
                       u"Бұл ауысымды кассаны тапсыру жапты, Айгуль → Ерлан"_qs);
        // The first argument is what the cashier counted and the second what the system expects,
        // here 4 900 against 5 000. Both are strings, so the compiler would not notice a swap.
        financeTextRow("trCashierCount", ru().trCashierCount(u"4 900 ₸"_qs, u"5 000 ₸"_qs),
                       u"Кассир при закрытии: пересчитал 4 900 ₸, по системе 5 000 ₸"_qs,
                       kk().trCashierCount(u"4 900 ₸"_qs, u"5 000 ₸"_qs),
                       u"Кассир жабарда: 4 900 ₸ санады, жүйеде 5 000 ₸"_qs);
        financeTextRow("trCashCounted", ru().trCashCounted(u"5 000 ₸"_qs), u"пересчитали 5 000 ₸"_qs,
                       kk().trCashCounted(u"5 000 ₸"_qs), u"5 000 ₸ саналды"_qs);
        financeTextRow("trCashDiff", ru().trCashDiff(u"5 000 ₸"_qs), u"Расхождение с кассой: 5 000 ₸"_qs,
                       kk().trCashDiff(u"5 000 ₸"_qs), u"Кассамен айырмашылық: 5 000 ₸"_qs);
        // The amount is the upper bound of the difference, which Kazakh expresses with "аспай",
        // "not exceeding", placed after the amount.
        financeTextRow("mixupToleranceValue", ru().mixupToleranceValue(u"5 000 ₸"_qs),
                       u"Излишек и оплата отличаются не больше чем на 5 000 ₸"_qs,
                       kk().mixupToleranceValue(u"5 000 ₸"_qs),
                       u"Артық ақша мен төлем 5 000 ₸ аспай ерекшеленеді"_qs);
        // The shift number is text, not an integer. In Kazakh it goes before the noun, "№ 17
        // ауысым", and the texts below that mention a shift keep that order.
        financeTextRow("trShiftNo", ru().trShiftNo(u"17"_qs), u"Смена № 17"_qs, kk().trShiftNo(u"17"_qs),
                       u"№ 17 ауысым"_qs);
        financeTextRow("numberOf", ru().numberOf(u"17"_qs), u"№ 17"_qs, kk().numberOf(u"17"_qs), u"№ 17"_qs);
        // Russian ties the date to the shift with "за"; Kazakh sets it off with a comma, so the
        // date needs no case ending.
        financeTextRow("rcHead", ru().rcHead(u"17"_qs, u"12.03.2025"_qs), u"Смена № 17 за 12.03.2025"_qs,
                       kk().rcHead(u"17"_qs, u"12.03.2025"_qs), u"№ 17 ауысым, 12.03.2025"_qs);
        // Here "ауысым" takes the genitive, "ауысымның", and the report the possessive, "есебі".
        // The X and Z titles are separate methods with the same pattern.
        financeTextRow("tsPrintXTitle", ru().tsPrintXTitle(u"17"_qs), u"X-отчёт смены № 17"_qs,
                       kk().tsPrintXTitle(u"17"_qs), u"№ 17 ауысымның X-есебі"_qs);
        financeTextRow("tsPrintZTitle", ru().tsPrintZTitle(u"17"_qs), u"Z-отчёт смены № 17"_qs,
                       kk().tsPrintZTitle(u"17"_qs), u"№ 17 ауысымның Z-есебі"_qs);
        // Several printers arrive as one joined string, so the wording does not depend on how many
        // there are.
        financeTextRow("tsPrintedOn", ru().tsPrintedOn(u"Бар, Кухня"_qs),
                       u"Отправлено на принтер: Бар, Кухня"_qs, kk().tsPrintedOn(u"Бар, Кухня"_qs),
                       u"Принтерге жіберілді: Бар, Кухня"_qs);
        // The lower-case start lets the text continue a line. The Russian participle is feminine,
        // agreeing with "смена", so it would not fit a masculine noun.
        financeTextRow("openedAt", ru().openedAt(u"12.03 09:00"_qs), u"открыта 12.03 09:00"_qs,
                       kk().openedAt(u"12.03 09:00"_qs), u"ашылды 12.03 09:00"_qs);
        financeTextRow("closedAt", ru().closedAt(u"12.03 09:00"_qs), u"закрыта 12.03 09:00"_qs,
                       kk().closedAt(u"12.03 09:00"_qs), u"жабылды 12.03 09:00"_qs);
        financeTextRow("tsSelected", ru().tsSelected(3), u"Выбрано смен: 3"_qs, kk().tsSelected(3),
                       u"Таңдалған ауысым: 3"_qs);
        financeTextRow("jrOf", ru().jrOf(3), u"Смен в отчёте: 3"_qs, kk().jrOf(3), u"Есептегі ауысым: 3"_qs);
        // This text and cnOrders below are the same in Russian but not in Kazakh, which has
        // "тапсырыс" here and the plural "тапсырыстар" there. Using one for the other would go
        // unnoticed by a Russian reader.
        financeTextRow("jrOrders", ru().jrOrders(3), u"заказов: 3"_qs, kk().jrOrders(3), u"тапсырыс: 3"_qs);
        financeTextRow("cnOrders", ru().cnOrders(3), u"заказов: 3"_qs, kk().cnOrders(3),
                       u"тапсырыстар: 3"_qs);
        // Shifts come first, then paid orders. Both are numbers, so the unequal 2 and 41 are what
        // reveal a swap.
        financeTextRow("cnHead", ru().cnHead(2, 41), u"Смен: 2, оплаченных заказов: 41"_qs,
                       kk().cnHead(2, 41), u"Ауысымдар: 2, төленген тапсырыстар: 41"_qs);
        // The Russian word is cut to "чек." with a full stop, which avoids choosing between plural
        // forms after the number; Kazakh keeps the singular after any number.
        financeTextRow("rcCount", ru().rcCount(3), u"3 чек."_qs, kk().rcCount(3), u"3 чек"_qs);
        financeTextRow("operationsCount", ru().operationsCount(3), u"Операций: 3"_qs, kk().operationsCount(3),
                       u"Операция: 3"_qs);
        // This count is passed as text, while the counts of receipts and operations above are
        // integers.
        financeTextRow("paymentsCount", ru().paymentsCount(u"4"_qs), u"оплат: 4"_qs,
                       kk().paymentsCount(u"4"_qs), u"төлем: 4"_qs);
        // The quantity is text because it can be a fraction: "2,5" arrives with its decimal comma
        // and is followed by the unit.
        financeTextRow("tsPieces", ru().tsPieces(u"2,5"_qs), u"2,5 шт."_qs, kk().tsPieces(u"2,5"_qs),
                       u"2,5 дана"_qs);
        financeTextRow("allowedVariance", ru().allowedVariance(u"5 000 ₸"_qs),
                       u"Допустимое расхождение филиала: 5 000 ₸"_qs, kk().allowedVariance(u"5 000 ₸"_qs),
                       u"Филиалдың рұқсат етілген айырмашылығы: 5 000 ₸"_qs);
        financeTextRow("atDoor", ru().atDoor(u"5 000 ₸"_qs), u"у двери 5 000 ₸"_qs,
                       kk().atDoor(u"5 000 ₸"_qs), u"есік алдында 5 000 ₸"_qs);
        // The whole sentence stands before the colon, so the amount comes last in both languages
        // and needs no ending.
        financeTextRow("deductedFromCashier", ru().deductedFromCashier(u"5 000 ₸"_qs),
                       u"Записано удержанием из зарплаты кассира: 5 000 ₸"_qs,
                       kk().deductedFromCashier(u"5 000 ₸"_qs),
                       u"Кассир жалақысынан ұстап қалу ретінде жазылды: 5 000 ₸"_qs);
        // The reason is shown as it was typed and is not translated: the Kazakh text keeps the
        // Russian word.
        financeTextRow("cancelledWith", ru().cancelledWith(u"ошибка"_qs), u"Отменено: ошибка"_qs,
                       kk().cancelledWith(u"ошибка"_qs), u"Бас тартылды: ошибка"_qs);
        financeTextRow("reasonOf", ru().reasonOf(u"ошибка"_qs), u"Причина: ошибка"_qs,
                       kk().reasonOf(u"ошибка"_qs), u"Себебі: ошибка"_qs);
        // All six arguments are strings: the surplus, the payment type, the amount paid, the order
        // number, the time and who accepted it. The surplus of 1 500 and the payment of 1 450
        // differ, so exchanging them would fail. Kazakh moves order and time ahead of the payment
        // type, so the values have to be placed by meaning and not by a shared position.
        financeTextRow(
            "mixupLine",
            ru().mixupLine(u"1 500 ₸"_qs, u"Kaspi"_qs, u"1 450 ₸"_qs, u"203"_qs, u"12.03 09:00"_qs,
                           u"Айгуль"_qs),
            u"Излишек 1 500 ₸ почти равен оплате «Kaspi» 1 450 ₸ по заказу № 203 в 12.03 09:00 (принял Айгуль). Возможно, гость платил наличными."_qs,
            kk().mixupLine(u"1 500 ₸"_qs, u"Kaspi"_qs, u"1 450 ₸"_qs, u"203"_qs, u"12.03 09:00"_qs,
                           u"Айгуль"_qs),
            u"1 500 ₸ артық ақша № 203 тапсырыс бойынша 12.03 09:00 кезіндегі «Kaspi» 1 450 ₸ төлеміне тең дерлік (қабылдаған: Айгуль). Мүмкін, қонақ қолма-қол төлеген."_qs);
        // The number of the correction comes before that of the order. Kazakh turns "заказ № 203"
        // round to "№ 203 тапсырыс" but leaves the first part alone.
        financeTextRow("tillCorrectionRow", ru().tillCorrectionRow(u"88"_qs, u"203"_qs),
                       u"№ 88 · заказ № 203"_qs, kk().tillCorrectionRow(u"88"_qs, u"203"_qs),
                       u"№ 88 · № 203 тапсырыс"_qs);
        // The old payment way is the first argument and the new one the second; a swap would
        // report the correction backwards.
        financeTextRow("tillCorrectionWays", ru().tillCorrectionWays(u"Наличные"_qs, u"Kaspi"_qs),
                       u"Было: Наличные. Стало: Kaspi"_qs,
                       kk().tillCorrectionWays(u"Наличные"_qs, u"Kaspi"_qs),
                       u"Бұрын: Наличные. Енді: Kaspi"_qs);
        // The arguments are the discount's name, its kind and the amount. The method adds the
        // quotes, the comma before the kind and the U+2212 minus, so the amount is passed
        // unsigned.
        financeTextRow("rcDiscount", ru().rcDiscount(u"A"_qs, u"акция"_qs, u"5 000 ₸"_qs),
                       u"Скидка «A», акция: \u22125 000 ₸"_qs,
                       kk().rcDiscount(u"A"_qs, u"акция"_qs, u"5 000 ₸"_qs),
                       u"«A» жеңілдігі, акция: \u22125 000 ₸"_qs);
        // The other part of the payment arrives as one string, type and amount together, and is
        // put after "ещё" or "тағы".
        financeTextRow("rcMixed", ru().rcMixed(u"Kaspi 2 000 ₸"_qs),
                       u"Смешанная оплата: ещё Kaspi 2 000 ₸"_qs, kk().rcMixed(u"Kaspi 2 000 ₸"_qs),
                       u"Аралас төлем: тағы Kaspi 2 000 ₸"_qs);
        financeTextRow("rcOrderTotal", ru().rcOrderTotal(u"5 000 ₸"_qs), u"итог заказа 5 000 ₸"_qs,
                       kk().rcOrderTotal(u"5 000 ₸"_qs), u"тапсырыс жиыны 5 000 ₸"_qs);
        // The Russian verb is masculine whoever the person is, as the method receives a name and
        // no gender. The two texts below do the same; the Kazakh participles carry no gender at
        // all.
        financeTextRow("rcAppliedBy", ru().rcAppliedBy(u"Касса 1"_qs), u"дал Касса 1"_qs,
                       kk().rcAppliedBy(u"Касса 1"_qs), u"берген Касса 1"_qs);
        financeTextRow("rcApprovedBy", ru().rcApprovedBy(u"Касса 1"_qs), u"разрешил Касса 1"_qs,
                       kk().rcApprovedBy(u"Касса 1"_qs), u"рұқсат берген Касса 1"_qs);
        financeTextRow("rcRefundBy", ru().rcRefundBy(u"Касса 1"_qs), u"вернул Касса 1"_qs,
                       kk().rcRefundBy(u"Касса 1"_qs), u"қайтарған Касса 1"_qs);
        // As with shift numbers, Kazakh puts the table number before the noun: "5 үстел".
        financeTextRow("rcTable", ru().rcTable(u"5"_qs), u"стол 5"_qs, kk().rcTable(u"5"_qs), u"5 үстел"_qs);
        // This gives the same result as numberOf in both languages.
        financeTextRow("cjNo", ru().cjNo(u"17"_qs), u"№ 17"_qs, kk().cjNo(u"17"_qs), u"№ 17"_qs);
        financeTextRow("cuAfter", ru().cuAfter(u"5 000 ₸"_qs), u"остаток 5 000 ₸"_qs,
                       kk().cuAfter(u"5 000 ₸"_qs), u"қалдық 5 000 ₸"_qs);
        financeTextRow("cuWho", ru().cuWho(u"Касса 1"_qs), u"Кто записал: Касса 1"_qs,
                       kk().cuWho(u"Касса 1"_qs), u"Кім жазды: Касса 1"_qs);
        financeTextRow("cuComment", ru().cuComment(u"пересчитали дважды"_qs),
                       u"Комментарий: пересчитали дважды"_qs, kk().cuComment(u"пересчитали дважды"_qs),
                       u"Түсініктеме: пересчитали дважды"_qs);
        // Russian matches reasonOf above, but Kazakh says "Себеп" here and "Себебі", "its reason",
        // there, so the two are not interchangeable.
        financeTextRow("cuReasonOf", ru().cuReasonOf(u"ошибка"_qs), u"Причина: ошибка"_qs,
                       kk().cuReasonOf(u"ошибка"_qs), u"Себеп: ошибка"_qs);
        // The person who handed over is first and the one who accepted is second, the same
        // direction as the arrow in the handover texts above.
        financeTextRow("cuHandoverWho", ru().cuHandoverWho(u"Айгуль"_qs, u"Ерлан"_qs),
                       u"Кто передал: Айгуль · Кто принял: Ерлан"_qs,
                       kk().cuHandoverWho(u"Айгуль"_qs, u"Ерлан"_qs),
                       u"Тапсырған: Айгуль · Қабылдаған: Ерлан"_qs);
        financeTextRow("cuHandoverDiff", ru().cuHandoverDiff(u"5 000 ₸"_qs),
                       u"Разница при приёме: 5 000 ₸"_qs, kk().cuHandoverDiff(u"5 000 ₸"_qs),
                       u"Қабылдағандағы айырмашылық: 5 000 ₸"_qs);
        // Kazakh closes with the verb "болады", so the amount sits inside the sentence and cannot
        // simply be appended to a label.
        financeTextRow("cuFixAfter", ru().cuFixAfter(u"5 000 ₸"_qs), u"На кассире станет 5 000 ₸"_qs,
                       kk().cuFixAfter(u"5 000 ₸"_qs), u"Кассирде 5 000 ₸ болады"_qs);
        // The branch name is not quoted, and the genitive falls on "филиал", so the name itself
        // stays unchanged in Kazakh as well.
        financeTextRow("accountOfBranch", ru().accountOfBranch(u"Абай"_qs), u"Счёт филиала Абай"_qs,
                       kk().accountOfBranch(u"Абай"_qs), u"Абай филиалының шоты"_qs);
        financeTextRow("holderOf", ru().holderOf(u"Касса 1"_qs), u"У кого: Касса 1"_qs,
                       kk().holderOf(u"Касса 1"_qs), u"Кімде: Касса 1"_qs);
        financeTextRow("pettyNameOf", ru().pettyNameOf(u"Касса 1"_qs), u"Подотчёт: Касса 1"_qs,
                       kk().pettyNameOf(u"Касса 1"_qs), u"Есепке берілген ақша: Касса 1"_qs);
        // The amount is a proposal: the text tells the user that entering less leaves the rest in
        // transit. The next text uses the amount in transit as the upper limit.
        financeTextRow("acCloseHint", ru().acCloseHint(u"5 000 ₸"_qs),
                       u"Предложено 5 000 ₸. Если меньше, остаток останется в пути"_qs,
                       kk().acCloseHint(u"5 000 ₸"_qs),
                       u"Ұсынылғаны 5 000 ₸. Аз болса, қалғаны жолда қалады"_qs);
        financeTextRow("acCloseTooBig", ru().acCloseTooBig(u"5 000 ₸"_qs),
                       u"За эти дни в пути 5 000 ₸: больше закрыть нельзя"_qs,
                       kk().acCloseTooBig(u"5 000 ₸"_qs),
                       u"Бұл күндері жолда 5 000 ₸: одан көп жабуға болмайды"_qs);
        financeTextRow("acCommission", ru().acCommission(u"5 000 ₸"_qs), u"Комиссия банка: 5 000 ₸"_qs,
                       kk().acCommission(u"5 000 ₸"_qs), u"Банк комиссиясы: 5 000 ₸"_qs);
        // The amount is what remains after posting, so the caller does the subtraction and passes
        // the result.
        financeTextRow("acLeftAfter", ru().acLeftAfter(u"5 000 ₸"_qs),
                       u"После проведения в пути за эти дни останется 5 000 ₸"_qs,
                       kk().acLeftAfter(u"5 000 ₸"_qs),
                       u"Өткізгеннен кейін бұл күндері жолда 5 000 ₸ қалады"_qs);
        // The version is a whole number. Kazakh makes an ordinal of it with a hyphen, "3-нұсқа",
        // where Russian puts the number after the noun.
        financeTextRow("mrDone", ru().mrDone(3), u"Операция перепроведена: версия 3"_qs, kk().mrDone(3),
                       u"Операция қайта өткізілді: 3-нұсқа"_qs);
        financeTextRow("actualTitle", ru().actualTitle(u"Касса"_qs), u"Касса: фактический остаток"_qs,
                       kk().actualTitle(u"Касса"_qs), u"Касса: нақты қалдық"_qs);
        // The account name leads and is followed by a colon, which leaves it in its base form in
        // both languages.
        financeTextRow("reconciliationOfDay", ru().reconciliationOfDay(u"12.03.2025"_qs),
                       u"Сверка за 12.03.2025 · расхождение"_qs, kk().reconciliationOfDay(u"12.03.2025"_qs),
                       u"12.03.2025 салыстыруы · айырмашылық"_qs);
        // The opening balance is part of the heading, separated by a middle dot, and both
        // languages keep the amount at the end.
        financeTextRow("dayOperations", ru().dayOperations(u"5 000 ₸"_qs),
                       u"Операции дня · остаток на начало 5 000 ₸"_qs, kk().dayOperations(u"5 000 ₸"_qs),
                       u"Күн операциялары · басындағы қалдық 5 000 ₸"_qs);
        financeTextRow("recTotals", ru().recTotals(u"5 000 ₸"_qs, u"4 800 ₸"_qs, u"\u2212200 ₸"_qs),
                       u"Итого: система 5 000 ₸ · факт 4 800 ₸ · разница \u2212200 ₸"_qs,
                       kk().recTotals(u"5 000 ₸"_qs, u"4 800 ₸"_qs, u"\u2212200 ₸"_qs),
                       u"Барлығы: жүйе 5 000 ₸ · нақты 4 800 ₸ · айырмашылық \u2212200 ₸"_qs);
        financeTextRow("systemOf", ru().systemOf(u"5 000 ₸"_qs), u"Система: 5 000 ₸"_qs,
                       kk().systemOf(u"5 000 ₸"_qs), u"Жүйе: 5 000 ₸"_qs);
        // This differs from systemOf by more than the capital: there is no colon either, so
        // lower-casing that text would not give this one.
        financeTextRow("systemLower", ru().systemLower(u"5 000 ₸"_qs), u"система 5 000 ₸"_qs,
                       kk().systemLower(u"5 000 ₸"_qs), u"жүйе 5 000 ₸"_qs);
        financeTextRow("bySystemOf", ru().bySystemOf(u"5 000 ₸"_qs), u"По учёту 5 000 ₸"_qs,
                       kk().bySystemOf(u"5 000 ₸"_qs), u"Есеп бойынша 5 000 ₸"_qs);
        financeTextRow("factOf", ru().factOf(u"5 000 ₸"_qs), u"Факт 5 000 ₸"_qs, kk().factOf(u"5 000 ₸"_qs),
                       u"Нақты 5 000 ₸"_qs);
        financeTextRow("diffLower", ru().diffLower(u"5 000 ₸"_qs), u"разница 5 000 ₸"_qs,
                       kk().diffLower(u"5 000 ₸"_qs), u"айырмашылық 5 000 ₸"_qs);
        // The result equals that of trOpsVariance in both languages. This method is also called
        // with words in place of an amount, as missingValues_data shows.
        financeTextRow("varianceOf", ru().varianceOf(u"5 000 ₸"_qs), u"Расхождение 5 000 ₸"_qs,
                       kk().varianceOf(u"5 000 ₸"_qs), u"Айырмашылық 5 000 ₸"_qs);
        // Russian starts with the word and Kazakh with the amount, so a page can't add its own
        // label before the number and suit both.
        financeTextRow("extra", ru().extra(u"5 000 ₸"_qs), u"Лишние 5 000 ₸"_qs, kk().extra(u"5 000 ₸"_qs),
                       u"5 000 ₸ артық"_qs);
        // The trailing underscore is there because "short" is a C++ keyword; the row name can do
        // without it.
        financeTextRow("short", ru().short_(u"5 000 ₸"_qs), u"Не хватает 5 000 ₸"_qs,
                       kk().short_(u"5 000 ₸"_qs), u"5 000 ₸ жетпейді"_qs);
        // The explanation is free text and may contain a middle dot of its own, which passes
        // through untouched.
        financeTextRow("explainedLower", ru().explainedLower(u"п/п 41 · размен"_qs),
                       u"объяснено: п/п 41 · размен"_qs, kk().explainedLower(u"п/п 41 · размен"_qs),
                       u"түсіндірілді: п/п 41 · размен"_qs);
        financeTextRow("factComment", ru().factComment(u"пересчитали дважды"_qs),
                       u"комментарий к факту: пересчитали дважды"_qs,
                       kk().factComment(u"пересчитали дважды"_qs),
                       u"нақты сомаға түсініктеме: пересчитали дважды"_qs);
    }
    void textsWithValues() { financeTextCompare(); }

    // The first argument is the code, the same in both languages; the wording depends on it alone,
    // or on it and a flag. Rows with an unknown code fix what a user sees when a code arrives that
    // the texts do not know, and that differs from method to method.
    void choicesByCode_data() {
        financeTextColumns();
        financeTextRow("trStatus OPEN", ru().trStatus(u"OPEN"_qs), u"Открыта"_qs, kk().trStatus(u"OPEN"_qs),
                       u"Ашық"_qs);
        financeTextRow("trStatus NEEDS_REVIEW", ru().trStatus(u"NEEDS_REVIEW"_qs), u"Требует проверки"_qs,
                       kk().trStatus(u"NEEDS_REVIEW"_qs), u"Тексеру керек"_qs);
        financeTextRow("trStatus ACCEPTED", ru().trStatus(u"ACCEPTED"_qs), u"Принята"_qs,
                       kk().trStatus(u"ACCEPTED"_qs), u"Қабылданды"_qs);
        financeTextRow("trStatus CASH_ACCEPTED", ru().trStatus(u"CASH_ACCEPTED"_qs), u"Наличные приняты"_qs,
                       kk().trStatus(u"CASH_ACCEPTED"_qs), u"Қолма-қол алынды"_qs);
        // The status map says "Закрыта" for the same code; on the review a closed shift is not accepted yet.
        financeTextRow("trStatus CLOSED", ru().trStatus(u"CLOSED"_qs), u"Не принята"_qs,
                       kk().trStatus(u"CLOSED"_qs), u"Қабылданбаған"_qs);
        // An unknown status falls back to the text for CLOSED, so a newly added status would read
        // "Не принята" until it gets a branch of its own.
        financeTextRow("trStatus unknown", ru().trStatus(u"LOST"_qs), u"Не принята"_qs,
                       kk().trStatus(u"LOST"_qs), u"Қабылданбаған"_qs);
        // A hint tells what is left to do, so NEEDS_REVIEW, CASH_ACCEPTED and CLOSED have one
        // each.
        financeTextRow(
            "trStatusHint NEEDS_REVIEW", ru().trStatusHint(u"NEEDS_REVIEW"_qs),
            u"Касса сошлась с расхождением больше допустимого: проверьте и напишите причину"_qs,
            kk().trStatusHint(u"NEEDS_REVIEW"_qs),
            u"Касса рұқсат етілгеннен көп айырмашылықпен сәйкес келді: тексеріп, себебін жазыңыз"_qs);
        financeTextRow("trStatusHint CASH_ACCEPTED", ru().trStatusHint(u"CASH_ACCEPTED"_qs),
                       u"Наличные приняты: осталось проверить типы оплат и принять смену"_qs,
                       kk().trStatusHint(u"CASH_ACCEPTED"_qs),
                       u"Қолма-қол ақша қабылданды: төлем түрлерін тексеріп, ауысымды қабылдау қалды"_qs);
        financeTextRow("trStatusHint CLOSED", ru().trStatusHint(u"CLOSED"_qs),
                       u"Смена закрыта: проверьте типы оплат и примите смену"_qs,
                       kk().trStatusHint(u"CLOSED"_qs),
                       u"Ауысым жабылды: төлем түрлерін тексеріп, ауысымды қабылдаңыз"_qs);
        // An open shift and an accepted one get an empty hint. The check holds for a null or an
        // empty QString, since the two compare equal.
        financeTextRow("trStatusHint OPEN", ru().trStatusHint(u"OPEN"_qs), QString(),
                       kk().trStatusHint(u"OPEN"_qs), QString());
        financeTextRow("trStatusHint ACCEPTED", ru().trStatusHint(u"ACCEPTED"_qs), QString(),
                       kk().trStatusHint(u"ACCEPTED"_qs), QString());
        // The flag selects the whole sentence, because the Russian participle and the Kazakh verb
        // both change with it.
        financeTextRow("blindCount on", ru().blindCount(true), u"Пересчёт вслепую включён"_qs,
                       kk().blindCount(true), u"Кассаны соқыр санау қосылды"_qs);
        financeTextRow("blindCount off", ru().blindCount(false), u"Пересчёт вслепую выключен"_qs,
                       kk().blindCount(false), u"Кассаны соқыр санау өшірілді"_qs);
        financeTextRow("trOpsEmpty OUT", ru().trOpsEmpty(u"OUT"_qs), u"В смене не было изъятий"_qs,
                       kk().trOpsEmpty(u"OUT"_qs), u"Ауысымда кассадан алу болған жоқ"_qs);
        financeTextRow("trOpsEmpty IN", ru().trOpsEmpty(u"IN"_qs), u"В смене не было внесений"_qs,
                       kk().trOpsEmpty(u"IN"_qs), u"Ауысымда кассаға салу болған жоқ"_qs);
        // Without a direction the text is that for IN, so OUT is the code that has to be passed
        // explicitly.
        financeTextRow("trOpsEmpty empty", ru().trOpsEmpty(QString()), u"В смене не было внесений"_qs,
                       kk().trOpsEmpty(QString()), u"Ауысымда кассаға салу болған жоқ"_qs);
        // The expected notes are kept in variables because the IN pair serves two rows. Adjacent
        // literals are joined before the _qs suffix applies, so each pair of pieces forms one
        // string, and the blank at the end of the first piece is part of the text.
        const QString outRu =
            u"Введите сумму, которую получил сейф или банк. Расхождение только подсвечивается, "
            u"операция не меняется"_qs;
        const QString outKk =
            u"Сейф немесе банк алған соманы енгізіңіз. Айырмашылық тек белгіленеді, операция "
            u"өзгермейді"_qs;
        const QString inRu = u"Введите сумму, которую фактически внесли. Расхождение только подсвечивается, "
                             u"операция не меняется"_qs;
        const QString inKk =
            u"Кассаға нақты салынған соманы енгізіңіз. Айырмашылық тек белгіленеді, операция "
            u"өзгермейді"_qs;
        financeTextRow("trOpsNote OUT", ru().trOpsNote(u"OUT"_qs), outRu, kk().trOpsNote(u"OUT"_qs), outKk);
        financeTextRow("trOpsNote IN", ru().trOpsNote(u"IN"_qs), inRu, kk().trOpsNote(u"IN"_qs), inKk);
        // The note falls back in the same way as trOpsEmpty: no direction gives the IN wording, so
        // a page shows a matching note and empty text.
        financeTextRow("trOpsNote empty", ru().trOpsNote(QString()), inRu, kk().trOpsNote(QString()), inKk);
        // True stands for the Z report and false for the X report; just the letter changes.
        financeTextRow("byPaymentMethods Z", ru().byPaymentMethods(true), u"Z-отчёт: по способам оплаты"_qs,
                       kk().byPaymentMethods(true), u"Z-есеп: төлем тәсілдері бойынша"_qs);
        financeTextRow("byPaymentMethods X", ru().byPaymentMethods(false), u"X-отчёт: по способам оплаты"_qs,
                       kk().byPaymentMethods(false), u"X-есеп: төлем тәсілдері бойынша"_qs);
        financeTextRow("cnLineKind PRODUCTION_CONSUMPTION", ru().cnLineKind(u"PRODUCTION_CONSUMPTION"_qs),
                       u"Кухня по техкарте"_qs, kk().cnLineKind(u"PRODUCTION_CONSUMPTION"_qs),
                       u"Ас үй техкарта бойынша"_qs);
        financeTextRow("cnLineKind PACKAGING_CONSUMPTION", ru().cnLineKind(u"PACKAGING_CONSUMPTION"_qs),
                       u"Упаковка заказа"_qs, kk().cnLineKind(u"PACKAGING_CONSUMPTION"_qs),
                       u"Тапсырыс қаптамасы"_qs);
        // Kazakh spells out that a write-off is being reversed, where Russian has the one word
        // "Сторно". The texts correspond in use, not word for word.
        financeTextRow("cnLineKind REVERSAL", ru().cnLineKind(u"REVERSAL"_qs), u"Сторно"_qs,
                       kk().cnLineKind(u"REVERSAL"_qs), u"Есептен шығару сторносы"_qs);
        financeTextRow("cnLineKind REVALUATION", ru().cnLineKind(u"REVALUATION"_qs),
                       u"Пересчёт себестоимости"_qs, kk().cnLineKind(u"REVALUATION"_qs),
                       u"Өзіндік құнды қайта есептеу"_qs);
        // An unknown line kind gives an empty text and not the raw code, so a caller has to be
        // ready for a line without a label.
        financeTextRow("cnLineKind unknown", ru().cnLineKind(u"WRITE_OFF"_qs), QString(),
                       kk().cnLineKind(u"WRITE_OFF"_qs), QString());
        // The flag tells whether the opening came from a handover: the same OPEN code reads
        // "Принял кассу" with it and "Открыл кассу" without.
        financeTextRow("cuKind OPEN with a handover", ru().cuKind(u"OPEN"_qs, true), u"Принял кассу"_qs,
                       kk().cuKind(u"OPEN"_qs, true), u"Кассаны қабылдады"_qs);
        financeTextRow("cuKind OPEN without", ru().cuKind(u"OPEN"_qs, false), u"Открыл кассу"_qs,
                       kk().cuKind(u"OPEN"_qs, false), u"Кассаны ашты"_qs);
        financeTextRow("cuKind RELEASE", ru().cuKind(u"RELEASE"_qs, true), u"Передал кассу"_qs,
                       kk().cuKind(u"RELEASE"_qs, true), u"Кассаны тапсырды"_qs);
        financeTextRow("cuKind CLOSE", ru().cuKind(u"CLOSE"_qs, false),
                       u"Закрыл смену: продажи и операции кассы"_qs, kk().cuKind(u"CLOSE"_qs, false),
                       u"Ауысымды жапты: кассаның сатылымдары мен операциялары"_qs);
        financeTextRow("cuKind DIFFERENCE", ru().cuKind(u"DIFFERENCE"_qs, false), u"Расхождение пересчёта"_qs,
                       kk().cuKind(u"DIFFERENCE"_qs, false), u"Қайта санау айырмашылығы"_qs);
        financeTextRow("cuKind RECOUNT", ru().cuKind(u"RECOUNT"_qs, false), u"Пересчёт при приёме смены"_qs,
                       kk().cuKind(u"RECOUNT"_qs, false), u"Ауысымды қабылдағандағы қайта санау"_qs);
        financeTextRow("cuKind CORRECTION", ru().cuKind(u"CORRECTION"_qs, false), u"Исправление"_qs,
                       kk().cuKind(u"CORRECTION"_qs, false), u"Түзету"_qs);
        financeTextRow("cuKind INITIAL", ru().cuKind(u"INITIAL"_qs, false), u"Остаток на начало учёта"_qs,
                       kk().cuKind(u"INITIAL"_qs, false), u"Есеп басындағы қалдық"_qs);
        // For an unknown kind the neutral "Запись" is shown, even with the handover flag set.
        financeTextRow("cuKind unknown", ru().cuKind(u"BONUS"_qs, true), u"Запись"_qs,
                       kk().cuKind(u"BONUS"_qs, true), u"Жазба"_qs);
        financeTextRow("mrAction SAVE", ru().mrAction(u"SAVE"_qs), u"Изменена"_qs, kk().mrAction(u"SAVE"_qs),
                       u"Өзгертілді"_qs);
        // UNPOST means a return to draft and is worded so; the operation is not described as
        // deleted, which is the text for DELETE.
        financeTextRow("mrAction UNPOST", ru().mrAction(u"UNPOST"_qs), u"Возвращена в черновик"_qs,
                       kk().mrAction(u"UNPOST"_qs), u"Жобаға қайтарылды"_qs);
        financeTextRow("mrAction POST", ru().mrAction(u"POST"_qs), u"Проведена снова"_qs,
                       kk().mrAction(u"POST"_qs), u"Қайта өткізілді"_qs);
        financeTextRow("mrAction DELETE", ru().mrAction(u"DELETE"_qs), u"Удалена"_qs,
                       kk().mrAction(u"DELETE"_qs), u"Жойылды"_qs);
        // RESTORE is worded as the deletion being cancelled, so it reads as the counterpart of the
        // DELETE row above.
        financeTextRow("mrAction RESTORE", ru().mrAction(u"RESTORE"_qs), u"Удаление отменено"_qs,
                       kk().mrAction(u"RESTORE"_qs), u"Жою болдырылмады"_qs);
        // Here an unknown action is shown as its code, MERGE, in both languages. This is a third
        // kind of fallback beside the empty text of cnLineKind and the neutral word of cuKind.
        financeTextRow("mrAction unknown", ru().mrAction(u"MERGE"_qs), u"MERGE"_qs,
                       kk().mrAction(u"MERGE"_qs), u"MERGE"_qs);
        // An absent action stays empty, so there is no placeholder word in its place.
        financeTextRow("mrAction none", ru().mrAction(QString()), QString(), kk().mrAction(QString()),
                       QString());
        financeTextRow("processLabel PAYMENT", ru().processLabel(u"PAYMENT"_qs), u"оплата заказа"_qs,
                       kk().processLabel(u"PAYMENT"_qs), u"тапсырыс төлемі"_qs);
        financeTextRow("processLabel REFUND", ru().processLabel(u"REFUND"_qs), u"возврат по заказу"_qs,
                       kk().processLabel(u"REFUND"_qs), u"тапсырыс бойынша ақшаны қайтару"_qs);
        // The two courier codes must stay apart: a handover is cash being turned in, a settlement
        // is a debt being paid off.
        financeTextRow("processLabel COURIER_HANDOVER", ru().processLabel(u"COURIER_HANDOVER"_qs),
                       u"сдача наличных курьера"_qs, kk().processLabel(u"COURIER_HANDOVER"_qs),
                       u"курьердің қолма-қол ақшаны тапсыруы"_qs);
        financeTextRow("processLabel COURIER_SETTLEMENT", ru().processLabel(u"COURIER_SETTLEMENT"_qs),
                       u"погашение долга курьера"_qs, kk().processLabel(u"COURIER_SETTLEMENT"_qs),
                       u"курьер қарызын өтеу"_qs);
        // SETTLEMENT is also the tail of COURIER_SETTLEMENT, so the code has to be matched whole;
        // matching by ending would mix acquiring money with a courier's debt.
        financeTextRow("processLabel SETTLEMENT", ru().processLabel(u"SETTLEMENT"_qs),
                       u"зачисление эквайринга"_qs, kk().processLabel(u"SETTLEMENT"_qs),
                       u"эквайрингтен түскен ақша"_qs);
        // An unknown process still gets a general phrase, "создана процессом", and so does an
        // absent one in the next row. The label is therefore filled in for each code tried here.
        financeTextRow("processLabel unknown", ru().processLabel(u"PAYROLL"_qs), u"создана процессом"_qs,
                       kk().processLabel(u"PAYROLL"_qs), u"процесс жасаған"_qs);
        financeTextRow("processLabel none", ru().processLabel(QString()), u"создана процессом"_qs,
                       kk().processLabel(QString()), u"процесс жасаған"_qs);
    }
    void choicesByCode() { financeTextCompare(); }

    // What may be missing: a reason keeps its colon and blank, a discount without a kind drops the
    // kind's comma, a variance nothing was entered for says so.
    void missingValues_data() {
        financeTextColumns();
        // The expected text ends with a blank after the colon; trimming it, in the texts or in
        // this row, would break the comparison.
        financeTextRow("cancelledWith no reason", ru().cancelledWith(QString()), u"Отменено: "_qs,
                       kk().cancelledWith(QString()), u"Бас тартылды: "_qs);
        // With the kind absent the colon follows the name directly: "Скидка «A»: " and then the
        // signed amount.
        financeTextRow("rcDiscount without a kind", ru().rcDiscount(u"A"_qs, QString(), u"500 ₸"_qs),
                       u"Скидка «A»: \u2212500 ₸"_qs, kk().rcDiscount(u"A"_qs, QString(), u"500 ₸"_qs),
                       u"«A» жеңілдігі: \u2212500 ₸"_qs);
        // Each language passes its own notEntered words. They take the amount's place and read as
        // a sentence because "не введено" is neuter, like "Расхождение"; the masculine form would
        // not agree.
        financeTextRow("varianceOf not entered", ru().varianceOf(ru().notEntered()),
                       u"Расхождение не введено"_qs, kk().varianceOf(kk().notEntered()),
                       u"Айырмашылық енгізілмеген"_qs);
    }
    void missingValues() { financeTextCompare(); }

    // Russian tells the genders apart where Kazakh has one word, and the other way round.
    void wordsThatMeetOrPart() {
        // The neuter form goes with nouns such as "Расхождение", the masculine with masculine
        // nouns, so a page has to choose by the noun it labels.
        QCOMPARE(ru().notEntered(), u"не введено"_qs);
        QCOMPARE(ru().notEnteredMasc(), u"не введён"_qs);
        QCOMPARE(kk().notEntered(), u"енгізілмеген"_qs);
        // The Kazakh forms are compared with each other because the line above already fixes the
        // wording. Both methods stay callable, so pages need not know which language is active.
        QCOMPARE(kk().notEnteredMasc(), kk().notEntered());
        QCOMPARE(ru().safeDepositWithoutCategory(), u"Без статьи"_qs);
        // Here Russian is the language with one wording for two methods; Kazakh has "Бапсыз" and
        // "Бабы жоқ". Replacing one method with the other would change the Kazakh page.
        QCOMPARE(ru().unclassified(), ru().safeDepositWithoutCategory());
        QCOMPARE(kk().safeDepositWithoutCategory(), u"Бапсыз"_qs);
        QCOMPARE(kk().unclassified(), u"Бабы жоқ"_qs);
    }

    void mapsAndLists() {
        // The structure has to hold for both languages, so it is checked through the common base
        // type. A size check failing in this loop reports the same line for either language.
        for (const FinanceTexts* texts : {&ru(), &kk()}) {
            // The review names "CASH_ACCEPTED"; the status map leaves it to trStatus.
            QCOMPARE(texts->tillSessionStatuses().codes(),
                     QStringList({u"OPEN"_qs, u"CLOSED"_qs, u"NEEDS_REVIEW"_qs, u"ACCEPTED"_qs}));
            QVERIFY(!texts->tillSessionStatuses().value(u"CASH_ACCEPTED"_qs));
            // The order counts as well as the content. The first code is empty and has a label of
            // its own, covering deposits and withdrawals together, which is checked below.
            QCOMPARE(texts->cjKinds().codes(), QStringList({QString(), u"IN"_qs, u"OUT"_qs}));
            // The number of headings is fixed at 11, so a column added to one language alone would
            // fail here.
            QCOMPARE(texts->cjExcelHead().size(), 11);
            QCOMPARE(texts->cjExcelHead().front(), u"№"_qs);
            QCOMPARE(texts->sourceTypes().value(u"ADMIN"_qs), texts->sourceTypes().value(u"MANUAL"_qs));
            QCOMPARE(texts->trSteps().size(), 3);
        }
        // value() gives an optional; value_or turns an absent code into an empty text, so the
        // check fails with a readable mismatch and does not dereference an empty optional.
        QCOMPARE(ru().tillSessionStatuses().value(u"CLOSED"_qs).value_or(QString()), u"Закрыта"_qs);
        QCOMPARE(kk().tillSessionStatuses().value(u"CLOSED"_qs).value_or(QString()), u"Жабық"_qs);
        QCOMPARE(ru().cjKinds().value(QString()).value_or(QString()), u"Внесения и изъятия"_qs);
        QCOMPARE(kk().cjKinds().value(QString()).value_or(QString()), u"Кассаға салу және алу"_qs);
        QCOMPARE(ru().sourceTypes().value(u"ADMIN"_qs).value_or(QString()), u"вручную"_qs);
        QCOMPARE(kk().sourceTypes().value(u"ADMIN"_qs).value_or(QString()), u"қолмен"_qs);
        // The first and last headings are checked, which catches a shifted list that still has the
        // right length.
        QCOMPARE(ru().cjExcelHead().back(), u"Проверка"_qs);
        QCOMPARE(kk().cjExcelHead().back(), u"Тексеру"_qs);
        // The whole list is compared, so the order of the steps is fixed too: payments, then
        // withdrawals, then deposits.
        QCOMPARE(kk().trSteps(), QStringList({u"Төлемдер"_qs, u"Кассадан алу"_qs, u"Кассаға салу"_qs}));
        // These two checks fix what the maps leave out: jrKinds has no label for CORRECTION, and
        // rcOrderTypes, unlike cjKinds, has no entry for an empty code. A caller looking these up
        // gets an empty optional and has to handle it.
        QVERIFY(!ru().jrKinds().value(u"CORRECTION"_qs));
        QVERIFY(!kk().rcOrderTypes().value(QString()));
    }
};

TABRO_TEST(FinanceTillAccountsTextsTest)
#include "finance_till_accounts_texts_test.moc"
