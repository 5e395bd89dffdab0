// Online payment, cash desk, employee debt, accountant and roles texts with logic, in both
// languages: the choices by code, the parts that come and go, the Kazakh word order, the Russian
// count forms and the code maps.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "text_pairs.h"

#include <QTest>

namespace {
// Both helpers ask stringsFor by language code, so the tests go through the lookup instead of
// building a text class directly. The data functions keep references taken from the result until
// they end, so the object behind it has to outlive the call. The unnamed namespace keeps the names
// local to this source, and another test source can have its own ru() with another return type.
const Strings& ru() {
    return stringsFor(u"ru"_qs);
}
const Strings& kk() {
    return stringsFor(u"kk"_qs);
}

} // namespace

class OnlinePaymentTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls a slot ending in _data before the slot of the same name, then runs that slot
    // once for each row. The texts are produced here, while the rows are built, so a crash inside
    // a text method shows up in the data function and not in the comparison.
    void textsWithArguments_data() {
        // The columns have to exist before the first newRow. Each row then streams four values in
        // a fixed order: the Russian text as given, the Russian text expected, and the same two
        // for Kazakh.
        addPairColumns();
        const OnlinePaymentTexts& r = ru().onlinePayment();
        const OnlinePaymentTexts& k = kk().onlinePayment();
        QTest::newRow("live") << r.mode(u"PRODUCTION"_qs) << u"Рабочий режим"_qs << k.mode(u"PRODUCTION"_qs)
                              << u"Жұмыс режимі"_qs;
        QTest::newRow("sandbox") << r.mode(u"SANDBOX"_qs) << u"Тестовый режим банка"_qs
                                 << k.mode(u"SANDBOX"_qs) << u"Банктің сынақ режимі"_qs;
        // The code is matched with its case: "PRODUCTION" gives the live text, while "production"
        // gives the text of the bank's test mode. Anything that is not exactly the live code must
        // read as test mode, so a mistyped mode is not shown as live.
        QTest::newRow("lower-case live is not live")
            << r.mode(u"production"_qs) << u"Тестовый режим банка"_qs << k.mode(u"production"_qs)
            << u"Банктің сынақ режимі"_qs;
        // A null QString takes the same path as an unlisted code, so a connection without a mode
        // reads as test mode too.
        QTest::newRow("no mode") << r.mode(QString()) << u"Тестовый режим банка"_qs << k.mode(QString())
                                 << u"Банктің сынақ режимі"_qs;
        // The name is put between the quotation marks unchanged, in both languages. Russian has it
        // at the end of the phrase, Kazakh has it before "шотына", so the phrase can't be built by
        // gluing the name to a common prefix.
        QTest::newRow("account") << r.accountOf(u"Halyk · ИП"_qs) << u"Выручка на счёт «Halyk · ИП»"_qs
                                 << k.accountOf(u"Halyk · ИП"_qs) << u"Түсім «Halyk · ИП» шотына"_qs;
        // An empty name has no wording of its own: the quotation marks stay with nothing between
        // them.
        QTest::newRow("empty account name") << r.accountOf(QString()) << u"Выручка на счёт «»"_qs
                                            << k.accountOf(QString()) << u"Түсім «» шотына"_qs;
        QTest::newRow("pays through") << r.paysThrough(u"Сеть"_qs) << u"Платит через «Сеть»"_qs
                                      << k.paysThrough(u"Сеть"_qs) << u"«Сеть» арқылы төлейді"_qs;
        // The settings page lists the connections page under this label.
        QTest::newRow("tab") << r.tab() << u"Онлайн-оплата"_qs << k.tab() << u"Онлайн төлем"_qs;
        QTest::newRow("on") << r.on() << u"Включено"_qs << k.on() << u"Қосулы"_qs;
        QTest::newRow("off") << r.off() << u"Выключено"_qs << k.off() << u"Өшірулі"_qs;
    }
    // Takes no arguments, because all it needs is in the row QTest has made current.
    void textsWithArguments() { checkPair(); }
};

class CashDeskTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsWithArguments_data() {
        addPairColumns();
        const CashDeskTexts& r = ru().cashDesk();
        const CashDeskTexts& k = kk().cashDesk();
        // The shift number is an optional text: an empty optional means there is no shift to name,
        // and the part about the shift must vanish together with its comma.
        const std::optional<QString> none;
        const std::optional<QString> shift = u"12"_qs;
        // The arguments are the kind code, the optional shift number and the count of payments.
        // For CASH_SALE, no shift and 3, the line is the kind, a comma and the count: "Продажи,
        // оплат: 3".
        QTest::newRow("sales without a shift")
            << r.shiftLine(u"CASH_SALE"_qs, none, 3) << u"Продажи, оплат: 3"_qs
            << k.shiftLine(u"CASH_SALE"_qs, none, 3) << u"Сатылымдар, төлем саны: 3"_qs;
        // With a shift the same call gains a middle part, "смена № 12" in Russian and "№ 12
        // ауысым" in Kazakh, where the number comes before the noun.
        QTest::newRow("sales of a shift")
            << r.shiftLine(u"CASH_SALE"_qs, shift, 3) << u"Продажи, смена № 12, оплат: 3"_qs
            << k.shiftLine(u"CASH_SALE"_qs, shift, 3) << u"Сатылымдар, № 12 ауысым, төлем саны: 3"_qs;
        // The noun stands before the colon, so it keeps one form for every count: "оплат: 1" is
        // right here, and no choice of a count form is needed.
        QTest::newRow("refunds") << r.shiftLine(u"REFUND"_qs, shift, 1)
                                 << u"Возвраты, смена № 12, оплат: 1"_qs
                                 << k.shiftLine(u"REFUND"_qs, shift, 1)
                                 << u"Қайтарулар, № 12 ауысым, төлем саны: 1"_qs;
        QTest::newRow("corrections") << r.shiftLine(u"CORRECTION"_qs, none, 2)
                                     << u"Исправления оплат, оплат: 2"_qs
                                     << k.shiftLine(u"CORRECTION"_qs, none, 2)
                                     << u"Төлемдерді түзету, төлем саны: 2"_qs;
        // A kind that isn't listed is shown by its own code in both languages, so the line still
        // tells the kinds apart when a new one arrives before its text does.
        QTest::newRow("unknown kind shows its code")
            << r.shiftLine(u"GIFT_CARD"_qs, none, 4) << u"GIFT_CARD, оплат: 4"_qs
            << k.shiftLine(u"GIFT_CARD"_qs, none, 4) << u"GIFT_CARD, төлем саны: 4"_qs;
        // An empty shift number would leave a bare "№".
        QTest::newRow("empty shift number")
            << r.shiftLine(u"CASH_SALE"_qs, QString(), 3) << u"Продажи, оплат: 3"_qs
            << k.shiftLine(u"CASH_SALE"_qs, QString(), 3) << u"Сатылымдар, төлем саны: 3"_qs;
        // The arguments are the part and then the whole. Kazakh names the whole first, so 2 and 10
        // come out as "10 ішінен 2"; a swap of the two numbers would show in either language.
        QTest::newRow("changes of") << r.changesOf(2, 10) << u"Изменено 2 из 10"_qs << k.changesOf(2, 10)
                                    << u"10 ішінен 2 өзгертілді"_qs;
        QTest::newRow("day") << r.dayOf(u"05.03.2025"_qs) << u"Лист за 05.03.2025"_qs
                             << k.dayOf(u"05.03.2025"_qs) << u"05.03.2025 парағы"_qs;
        // Russian sets its words before the dates, "с" and "по", while Kazakh sets "бастап" and
        // "дейін" after them. The dates are ready texts and are not parsed or reformatted, as the
        // short "01.03" shows.
        QTest::newRow("period") << r.period(u"01.03"_qs, u"15.03"_qs) << u"с 01.03 по 15.03"_qs
                                << k.period(u"01.03"_qs, u"15.03"_qs) << u"01.03 бастап 15.03 дейін"_qs;
        QTest::newRow("changed by") << r.changedBy(u"Айгуль"_qs, u"05.03 10:00"_qs)
                                    << u"Сменил(а) статью: Айгуль, 05.03 10:00"_qs
                                    << k.changedBy(u"Айгуль"_qs, u"05.03 10:00"_qs)
                                    << u"Бапты ауыстырған: Айгуль, 05.03 10:00"_qs;
        // The old value comes first and the new one second. Both are plain texts, so the compiler
        // can't catch a swap; this row does, since the two names differ.
        QTest::newRow("changed fact")
            << r.changedFact(u"Закуп"_qs, u"Аренда"_qs) << u"Было: Закуп. Стало: Аренда"_qs
            << k.changedFact(u"Закуп"_qs, u"Аренда"_qs) << u"Бұрын: Закуп. Қазір: Аренда"_qs;
        // Only a comma joins the two parts, with no words around them, so both languages expect
        // the same text.
        QTest::newRow("who and when") << r.whoWhen(u"Ерлан"_qs, u"05.03"_qs) << u"Ерлан, 05.03"_qs
                                      << k.whoWhen(u"Ерлан"_qs, u"05.03"_qs) << u"Ерлан, 05.03"_qs;
    }
    void textsWithArguments() { checkPair(); }

    // The Russian noun follows the count; the Kazakh "рет" follows every count.
    void suggestionCountsTheTimes_data() {
        // The column types must match what the rows stream and what QFETCH reads: int for the
        // count and QString for the noun. QTest checks this while the test runs, not when it is
        // compiled.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("noun");
        // "Раз" serves both for one and for many, so only counts that end in 2, 3 or 4 outside the
        // teens change the word. That is why 2 and 22 take "раза", while 12 ends in 2 as well and
        // still takes "раз".
        QTest::newRow("1") << 1 << u"раз"_qs;
        QTest::newRow("2") << 2 << u"раза"_qs;
        QTest::newRow("5") << 5 << u"раз"_qs;
        QTest::newRow("12") << 12 << u"раз"_qs;
        QTest::newRow("21") << 21 << u"раз"_qs;
        QTest::newRow("22") << 22 << u"раза"_qs;
    }
    void suggestionCountsTheTimes() {
        QFETCH(int, count);
        QFETCH(QString, noun);
        // The expected text is put together from the number and the noun of the row, so the
        // sentence around them is written once for all six counts.
        const QString n = QString::number(count);
        QCOMPARE(ru().cashDesk().suggestion(u"Аренда"_qs, count),
                 u"Чаще всего относят на «Аренда»: "_qs + n + u' ' + noun);
        QCOMPARE(kk().cashDesk().suggestion(u"Аренда"_qs, count),
                 u"Көбіне «Аренда» бабына жатқызады: "_qs + n + u" рет"_qs);
    }

    void formsByCode() {
        // The codes are compared as a whole list, so their order and number matter, not just their
        // presence. Adding a form to the map means extending this list at the same place.
        QCOMPARE(ru().cashDesk().forms().codes(), (QStringList{u"KO1"_qs, u"KO2"_qs}));
        QCOMPARE(ru().cashDesk().forms().value(u"KO2"_qs), u"Расходный кассовый ордер"_qs);
        QCOMPARE(kk().cashDesk().forms().value(u"KO1"_qs), u"Кіріс кассалық ордері"_qs);
        // An unlisted form gives an empty optional, neither an empty text nor the code. This
        // differs from shiftLine, which falls back to the code, so a caller of the map has to
        // handle the missing value itself.
        QCOMPARE(ru().cashDesk().forms().value(u"KO3"_qs), std::nullopt);
    }
};

class EmployeeDebtTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsWithArguments_data() {
        addPairColumns();
        const EmployeeDebtTexts& r = ru().employeeDebts();
        const EmployeeDebtTexts& k = kk().employeeDebts();
        // The counts 1, 2 and 5 would need three different forms of the full Russian word. The
        // abbreviation "дн." avoids the choice, and the loop holds it to the same text for all
        // three. addRow is used because the row name is formatted from the number.
        for (int days : {1, 2, 5})
            QTest::addRow("%d days", days) << r.ageDays(days) << QString::number(days) + u" дн."_qs
                                           << k.ageDays(days) << QString::number(days) + u" күн"_qs;
        // The shift number is an int here, unlike the optional text that the cash desk's shiftLine
        // takes, so this line has no variant without a number.
        QTest::newRow("shift") << r.shiftOf(12, u"05.03.2025"_qs) << u"Смена № 12, 05.03.2025"_qs
                               << k.shiftOf(12, u"05.03.2025"_qs) << u"№ 12 ауысым, 05.03.2025"_qs;
        // The sum arrives as finished text with its currency sign. The method only adds the label,
        // so rounding and grouping of digits are the caller's work.
        QTest::newRow("open") << r.openOf(u"5 000 ₸"_qs) << u"Открыто: 5 000 ₸"_qs << k.openOf(u"5 000 ₸"_qs)
                              << u"Ашық: 5 000 ₸"_qs;
        QTest::newRow("surplus") << r.surplusOf(u"700 ₸"_qs) << u"Излишек: 700 ₸"_qs
                                 << k.surplusOf(u"700 ₸"_qs) << u"Артық ақша: 700 ₸"_qs;
        QTest::newRow("total") << r.totalOf(u"9 ₸"_qs) << u"Итого: 9 ₸"_qs << k.totalOf(u"9 ₸"_qs)
                               << u"Барлығы: 9 ₸"_qs;
    }
    void textsWithArguments() { checkPair(); }

    void operationKinds() {
        // All nine codes in the order the map must give them. A new kind has to be added here at
        // its own position, or the comparison of the lists fails.
        const QStringList codes{u"SHORTAGE"_qs,  u"GIVEN"_qs,    u"RETURNED"_qs,
                                u"WRITE_OFF"_qs, u"SURPLUS"_qs,  u"SUPPLIER"_qs,
                                u"WITHHELD"_qs,  u"REVERSAL"_qs, u"OTHER"_qs};
        QCOMPARE(ru().employeeDebts().kinds().codes(), codes);
        QCOMPARE(ru().employeeDebts().kinds().value(u"REVERSAL"_qs), u"Сторно"_qs);
        QCOMPARE(kk().employeeDebts().kinds().value(u"REVERSAL"_qs), u"Кері жазу"_qs);
        QCOMPARE(kk().employeeDebts().kinds().value(u"SUPPLIER"_qs), u"Есептелді: жеткізушіге төлем"_qs);
        // The map has an entry OTHER, yet an unlisted code doesn't fall into it: "FINE" gives an
        // empty optional.
        QCOMPARE(ru().employeeDebts().kinds().value(u"FINE"_qs), std::nullopt);
    }
};

class AccountantTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsWithArguments_data() {
        addPairColumns();
        const AccountantTexts& r = ru().accountant();
        const AccountantTexts& k = kk().accountant();
        // The second number is what is still open. At 0 the count gives way to words, "всё
        // разобрано", so the line never reads "не разобрано: 0"; at 3 the next row expects the
        // number back.
        QTest::newRow("all sorted out") << r.statementCounts(40, 0) << u"Строк: 40, всё разобрано"_qs
                                        << k.statementCounts(40, 0) << u"Жолдар: 40, бәрі талданды"_qs;
        QTest::newRow("some open") << r.statementCounts(40, 3) << u"Строк: 40, не разобрано: 3"_qs
                                   << k.statementCounts(40, 3) << u"Жолдар: 40, талданбаған: 3"_qs;
        // Two equal dates make a statement of a single day and take the short form with one date.
        // Different dates, as in the next row, take the form with a beginning and an end.
        QTest::newRow("statement of a day")
            << r.statementPeriod(u"05.03.2025"_qs, u"05.03.2025"_qs) << u"Выписка за 05.03.2025"_qs
            << k.statementPeriod(u"05.03.2025"_qs, u"05.03.2025"_qs) << u"05.03.2025 үзіндісі"_qs;
        QTest::newRow("statement of days") << r.statementPeriod(u"01.03.2025"_qs, u"05.03.2025"_qs)
                                           << u"Выписка с 01.03.2025 по 05.03.2025"_qs
                                           << k.statementPeriod(u"01.03.2025"_qs, u"05.03.2025"_qs)
                                           << u"01.03.2025 бастап 05.03.2025 дейінгі үзінді"_qs;
        // The second sum is optional. Without it the text ends after the rest, with no comma left
        // over; with "100 ₸" the row below expects ", закрывает 100 ₸" after it.
        QTest::newRow("rest alone") << r.invoiceRest(u"900 ₸"_qs, std::nullopt) << u"Осталось 900 ₸"_qs
                                    << k.invoiceRest(u"900 ₸"_qs, std::nullopt) << u"900 ₸ қалды"_qs;
        QTest::newRow("rest and covered")
            << r.invoiceRest(u"900 ₸"_qs, u"100 ₸"_qs) << u"Осталось 900 ₸, закрывает 100 ₸"_qs
            << k.invoiceRest(u"900 ₸"_qs, u"100 ₸"_qs) << u"900 ₸ қалды, 100 ₸ жабады"_qs;
        QTest::newRow("all clear") << r.allClear(u"05.03.2025"_qs) << u"Всё сходится на 05.03.2025"_qs
                                   << k.allClear(u"05.03.2025"_qs)
                                   << u"05.03.2025 күні бәрі сәйкес келеді"_qs;
        // The Kazakh sentence names the total before the shown part, 120 and then 50. Its expected
        // text is split over two adjacent literals, which the compiler joins before the suffix
        // applies, so the blank at the end of the first one is needed.
        QTest::newRow("shown")
            << r.shown(50, 120) << u"Показано 50 из 120. Остатки и итоги по всем операциям периода"_qs
            << k.shown(50, 120)
            << u"120 операцияның 50 көрсетілген. Қалдықтар мен қорытындылар кезеңнің барлық "
               u"операциясы бойынша"_qs;
        // Four texts in a row: the person, the date, the old item and the new one. The sentence
        // puts the date before the person, so its order is not the order of the arguments.
        QTest::newRow("changed") << r.changed(u"Ерлан"_qs, u"05.03.2025"_qs, u"Закуп"_qs, u"Аренда"_qs)
                                 << u"Статья изменена 05.03.2025, Ерлан: была «Закуп», стала «Аренда»"_qs
                                 << k.changed(u"Ерлан"_qs, u"05.03.2025"_qs, u"Закуп"_qs, u"Аренда"_qs)
                                 << u"Бап 05.03.2025 өзгертілді, Ерлан: «Закуп» болды, «Аренда» болды"_qs;
        QTest::newRow("print period")
            << r.printPeriod(u"01.03"_qs, u"05.03"_qs) << u"Период: с 01.03 по 05.03"_qs
            << k.printPeriod(u"01.03"_qs, u"05.03"_qs) << u"Кезең: 01.03 бастап 05.03 дейін"_qs;
        QTest::newRow("register file") << r.registerFile(u"Касса"_qs) << u"Реестр Касса"_qs
                                       << k.registerFile(u"Касса"_qs) << u"Касса тізілімі"_qs;
        QTest::newRow("transaction hint")
            << r.hintTransaction(u"05.03"_qs, u"Аренда"_qs) << u"Операция 05.03: Аренда"_qs
            << k.hintTransaction(u"05.03"_qs, u"Аренда"_qs) << u"05.03 операциясы: Аренда"_qs;
        QTest::newRow("income hint")
            << r.directionIncomeHint(u"Аренда"_qs)
            << u"«Аренда»: статья расхода, а вы ставите приход. Проверьте, что это возврат денег"_qs
            << k.directionIncomeHint(u"Аренда"_qs)
            << u"«Аренда» шығыс бабы, ал сіз кіріс қойып тұрсыз. Бұл ақшаның қайтарылуы екенін тексеріңіз"_qs;
    }
    void textsWithArguments() { checkPair(); }

    void codeMapsAndWeekdays() {
        const AccountantTexts& r = ru().accountant();
        const AccountantTexts& k = kk().accountant();
        // The list fixes both the set of the operation kinds and their order.
        QCOMPARE(r.kinds().codes(),
                 (QStringList{u"SHIFT"_qs, u"SETTLEMENT"_qs, u"TRANSFER"_qs, u"EXPENSE"_qs, u"INCOME"_qs,
                              u"SUPPLIER"_qs, u"ADJUSTMENT"_qs, u"REVERSAL"_qs}));
        QCOMPARE(k.kinds().value(u"SETTLEMENT"_qs), u"Ақша түсті"_qs);
        // REVERSAL is a code of two maps, the operation kinds and the posting relations. Its text
        // is looked up in each map separately, so a change in one doesn't carry over to the other.
        QCOMPARE(r.postingRelations().value(u"REVERSAL"_qs), u"Сторно"_qs);
        QCOMPARE(k.postingRelations().value(u"REVERSAL"_qs), u"Сторно операциясы"_qs);
        // Two of the codes are the separator characters themselves, and the tab goes by the word
        // "TAB".
        QCOMPARE(r.delimiters().codes(), (QStringList{u";"_qs, u","_qs, u"TAB"_qs}));
        // SHIFT belongs to the operation kinds, not to the kinds of a shift, so looking it up here
        // finds nothing.
        QCOMPARE(r.shiftKinds().value(u"SHIFT"_qs), std::nullopt);
        // Position plus one is the weekday: 1 is Monday, 7 is Sunday.
        QCOMPARE(r.weekdays().size(), 7);
        // A failed QCOMPARE leaves the test function, so the size checks also protect first() and
        // last() below, which must not be called on an empty list.
        QCOMPARE(k.weekdays().size(), 7);
        QCOMPARE(r.weekdays().first(), u"Понедельник"_qs);
        QCOMPARE(r.weekdays().last(), u"Воскресенье"_qs);
        QCOMPARE(k.weekdays().first(), u"Дүйсенбі"_qs);
        QCOMPARE(k.weekdays().last(), u"Жексенбі"_qs);
    }
};

class RolesTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void people_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("kazakh");
        // Zero has a sentence of its own without a number. From 1 on the number is shown with its
        // noun.
        QTest::newRow("0") << 0 << u"Ни у кого нет"_qs << u"Ешкімде жоқ"_qs;
        QTest::newRow("1") << 1 << u"1 человек"_qs << u"1 адам"_qs;
        QTest::newRow("2") << 2 << u"2 человека"_qs << u"2 адам"_qs;
        QTest::newRow("5") << 5 << u"5 человек"_qs << u"5 адам"_qs;
        // "Человек" serves for one and for many, so 11 and 21 look alike here. The telling rows
        // are 12 and 22: both end in 2, but only 22 takes "человека".
        QTest::newRow("11") << 11 << u"11 человек"_qs << u"11 адам"_qs;
        QTest::newRow("12") << 12 << u"12 человек"_qs << u"12 адам"_qs;
        QTest::newRow("21") << 21 << u"21 человек"_qs << u"21 адам"_qs;
        QTest::newRow("22") << 22 << u"22 человека"_qs << u"22 адам"_qs;
    }
    void people() {
        QFETCH(int, count);
        QFETCH(QString, russian);
        QFETCH(QString, kazakh);
        QCOMPARE(ru().roles().people(count), russian);
        QCOMPARE(kk().roles().people(count), kazakh);
    }

    // A listed code takes its text; an unknown and an empty code take the last text of the row.
    void choicesByCode_data() {
        addPairColumns();
        const RolesTexts& r = ru().roles();
        const RolesTexts& k = kk().roles();
        QTest::newRow("action listed")
            << r.actionName(u"EDIT"_qs) << u"Изменение"_qs << k.actionName(u"EDIT"_qs) << u"Өзгерту"_qs;
        // "APPROVE" and the empty code give the same text: the last text of the row stands for
        // whatever the method doesn't list.
        QTest::newRow("action unknown") << r.actionName(u"APPROVE"_qs) << u"Подтверждение"_qs
                                        << k.actionName(u"APPROVE"_qs) << u"Растау"_qs;
        QTest::newRow("action empty")
            << r.actionName(QString()) << u"Подтверждение"_qs << k.actionName(QString()) << u"Растау"_qs;
        QTest::newRow("group listed")
            << r.groupName(u"STAFF"_qs) << u"Персонал"_qs << k.groupName(u"STAFF"_qs) << u"Қызметкерлер"_qs;
        QTest::newRow("group unknown")
            << r.groupName(u"SITE"_qs) << u"Настройки"_qs << k.groupName(u"SITE"_qs) << u"Баптаулар"_qs;
        QTest::newRow("group empty") << r.groupName(QString()) << u"Настройки"_qs << k.groupName(QString())
                                     << u"Баптаулар"_qs;
        QTest::newRow("scope listed")
            << r.scopeName(u"CITY"_qs) << u"Город"_qs << k.scopeName(u"CITY"_qs) << u"Қала"_qs;
        QTest::newRow("scope unknown")
            << r.scopeName(u"SELF"_qs) << u"Только своё"_qs << k.scopeName(u"SELF"_qs) << u"Тек өзінікі"_qs;
        QTest::newRow("scope empty") << r.scopeName(QString()) << u"Только своё"_qs << k.scopeName(QString())
                                     << u"Тек өзінікі"_qs;
        QTest::newRow("scope hint listed")
            << r.scopeHint(u"RESTAURANT"_qs) << u"Один филиал: его выбирают, когда дают роль человеку"_qs
            << k.scopeHint(u"RESTAURANT"_qs) << u"Бір филиал: оны адамға рөл бергенде таңдайды"_qs;
        // The code is in lower case and counts as unknown. The text it falls back to speaks of the
        // person's own orders, shifts and earnings only, so an unrecognised code doesn't promise a
        // wider reach.
        QTest::newRow("scope hint unknown")
            << r.scopeHint(u"network"_qs) << u"Только свои заказы, смены и заработок"_qs
            << k.scopeHint(u"network"_qs) << u"Тек өз тапсырыстары, ауысымдары мен табысы"_qs;
        QTest::newRow("scope hint empty")
            << r.scopeHint(QString()) << u"Только свои заказы, смены и заработок"_qs << k.scopeHint(QString())
            << u"Тек өз тапсырыстары, ауысымдары мен табысы"_qs;
    }
    void choicesByCode() { checkPair(); }

    void textsWithArguments_data() {
        addPairColumns();
        const RolesTexts& r = ru().roles();
        const RolesTexts& k = kk().roles();
        // The argument is a list of right names, each put in quotation marks. One name stands
        // alone; two, as in the next row, are joined by "или" or "немесе", while the noun stays in
        // the singular.
        QTest::newRow("works with one right")
            << r.worksWith({u"Смены"_qs}) << u"Работает только вместе с правом «Смены»"_qs
            << k.worksWith({u"Смены"_qs}) << u"Тек «Смены» құқығымен бірге жұмыс істейді"_qs;
        QTest::newRow("works with two rights")
            << r.worksWith({u"Смены"_qs, u"Касса"_qs})
            << u"Работает только вместе с правом «Смены» или «Касса»"_qs
            << k.worksWith({u"Смены"_qs, u"Касса"_qs})
            << u"Тек «Смены» немесе «Касса» құқығымен бірге жұмыс істейді"_qs;
        QTest::newRow("chosen of") << r.chosenOf(3, 8) << u"3 из 8"_qs << k.chosenOf(3, 8)
                                   << u"8 ішінен 3"_qs;
        QTest::newRow("switch off title")
            << r.switchOffTitle(u"Кассир"_qs) << u"Отключить роль «Кассир»?"_qs
            << k.switchOffTitle(u"Кассир"_qs) << u"«Кассир» рөлін өшіру керек пе?"_qs;
        // The sentence carries its own full stop, so a caller that adds one would double it.
        QTest::newRow("default order set")
            << r.navDefaultSet(u"05.03.2025"_qs) << u"Сеть задала свой порядок 05.03.2025."_qs
            << k.navDefaultSet(u"05.03.2025"_qs) << u"Желі өз ретін 05.03.2025 белгіледі."_qs;
        // The settings page lists the roles page under this label.
        QTest::newRow("tab") << r.tab() << u"Роли и права"_qs << k.tab() << u"Рөлдер мен құқықтар"_qs;
    }
    void textsWithArguments() { checkPair(); }
};

// The classes with Q_OBJECT are defined in a .cpp file, so the code moc generates for them has to
// be included at the end, after all five class definitions.
TABRO_TEST(OnlinePaymentTextsTest)
TABRO_TEST(CashDeskTextsTest)
TABRO_TEST(EmployeeDebtTextsTest)
TABRO_TEST(AccountantTextsTest)
TABRO_TEST(RolesTextsTest)
#include "money_roles_texts_test.moc"
