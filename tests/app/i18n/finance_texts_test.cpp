// Finance texts with logic: period texts in both languages, Kazakh case endings after dates
// and bounds, branch lists, durations, the code maps and the similar-names warning.
#include "test_main.h"

#include "finance_text_rows.h"
#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"

#include <QTest>

namespace {
// U+2011 is the no-break hyphen, which keeps a Kazakh case ending on the same line as the number
// before it. It looks like a plain "-" on screen but compares unequal to it, so the expected texts
// below are built from this constant.
const QString wj = QString(QChar(0x2011));
} // namespace

// Qt Test calls a slot named X_data once before X, then runs X for each row it added; the other
// slots run once. Expected texts are written out in full, so a changed wording, blank or dash in
// the texts fails here. Because Q_OBJECT stands in a .cpp file, the moc output has to be included
// after the class.
class FinanceTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void periodTextInBothLanguages_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("kazakh");
        // Both dates share a month, so it is named once: 1 and 15 March give "1-15 наурыз", with
        // no case endings.
        QTest::newRow("one month") << QDate(2025, 3, 1) << QDate(2025, 3, 15) << u"С 1 по 15 марта"_qs
                                   << u"1-15 наурыз"_qs;
        // Different months switch Kazakh to "from ... until": the first month takes the ablative
        // (ақпан, ақпаннан), the second the dative before "дейін" (наурыз, наурызға).
        QTest::newRow("two months") << QDate(2025, 2, 28) << QDate(2025, 3, 3)
                                    << u"С 28 февраля по 3 марта"_qs << u"28 ақпаннан 3 наурызға дейін"_qs;
        // The endings follow the last sound of the month: қыркүйек takes "-тен" where ақпан above
        // takes "-нан".
        QTest::newRow("september to october")
            << QDate(2025, 9, 20) << QDate(2025, 10, 10) << u"С 20 сентября по 10 октября"_qs
            << u"20 қыркүйектен 10 қазанға дейін"_qs;
        // Equal dates are not folded into one; the range form stays, "5-5 наурыз".
        QTest::newRow("one day") << QDate(2025, 3, 5) << QDate(2025, 3, 5) << u"С 5 по 5 марта"_qs
                                 << u"5-5 наурыз"_qs;
        // Two days a year apart would otherwise read as one and the same day.
        QTest::newRow("two years") << QDate(2025, 1, 5) << QDate(2026, 1, 5)
                                   << u"С 5 января 2025 по 5 января 2026"_qs
                                   << u"2025 ж. 5 қаңтардан 2026 ж. 5 қаңтарға дейін"_qs;
        // The years appear because they differ, not because the period is long: this one covers
        // seven days.
        QTest::newRow("across new year")
            << QDate(2025, 12, 29) << QDate(2026, 1, 4) << u"С 29 декабря 2025 по 4 января 2026"_qs
            << u"2025 ж. 29 желтоқсаннан 2026 ж. 4 қаңтарға дейін"_qs;
    }
    void periodTextInBothLanguages() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, russian);
        QFETCH(QString, kazakh);
        QCOMPARE(ru().periodText(from, to), russian);
        QCOMPARE(kk().periodText(from, to), kazakh);
    }

    void kazakhMonthsAndDateCases() {
        // Months count from 1, as QDate::month() does, so 1 is January and 12 is December.
        QCOMPARE(FinanceTextsKk::_month(1), u"қаңтар"_qs);
        QCOMPARE(FinanceTextsKk::_month(9), u"қыркүйек"_qs);
        QCOMPARE(FinanceTextsKk::_month(12), u"желтоқсан"_qs);
        // A text with no number in it comes back unchanged, without hyphen or ending.
        QCOMPARE(FinanceTextsKk::_dateCase(u"бүгін"_qs, KkCase::dat), u"бүгін"_qs);
        // The ending follows the last number as it is spoken: 2024 ends in "төрт", hence "ке";
        // 2025 in the next check ends in "бес", hence "тен" for the ablative.
        QCOMPARE(FinanceTextsKk::_dateCase(u"31.12.2024"_qs, KkCase::dat), u"31.12.2024"_qs + wj + u"ке"_qs);
        QCOMPARE(FinanceTextsKk::_dateCase(u"01.03.2025"_qs, KkCase::abl),
                 u"01.03.2025"_qs + wj + u"тен"_qs);
        QCOMPARE(FinanceTextsKk::_dateCase(u"12.03"_qs, KkCase::dat), u"12.03"_qs + wj + u"ке"_qs);
        // The ending follows the whole text, after what trails the number.
        QCOMPARE(FinanceTextsKk::_dateCase(u"5 мар."_qs, KkCase::abl), u"5 мар."_qs + wj + u"тен"_qs);
        // "05" is spoken as 5.
        QCOMPARE(FinanceTextsKk::_dateCase(u"01.05"_qs, KkCase::loc), u"01.05"_qs + wj + u"те"_qs);
    }

    void numberBounds() {
        // The minus expected here is U+2212, not the keyboard hyphen, and it stands directly
        // before the digits.
        QCOMPARE(ru().notLess(-50), u"Не меньше \u221250"_qs);
        QCOMPARE(ru().notLess(0), u"Не меньше 0"_qs);
        // The sign does not affect the ending: 50 is read "елу" and takes "ден", just as 100,
        // "жүз", does below.
        QCOMPARE(kk().notLess(-50), u"\u221250"_qs + wj + u"ден кем болмауы керек"_qs);
        QCOMPARE(kk().notLess(100), u"100"_qs + wj + u"ден кем болмауы керек"_qs);
        QCOMPARE(ru().notMore(100), u"Не больше 100"_qs);
        QCOMPARE(kk().notMore(100), u"100"_qs + wj + u"ден аспауы керек"_qs);
        QCOMPARE(kk().notMore(-5), u"-5 аспауы керек"_qs);
        // The smallest qint64 has no positive counterpart in the type (the maximum ends in 807),
        // so formatting it by negating the value first would overflow.
        QCOMPARE(ru().notLess(std::numeric_limits<qint64>::min()), u"Не меньше \u22129223372036854775808"_qs);
    }

    void branchListsAndDurations() {
        QCOMPARE(ru().ptInBranches({u"A"_qs, u"B"_qs}), u"A, B"_qs);
        QCOMPARE(ru().ptInBranches({u"A"_qs}), u"A"_qs);
        // Two names are still listed, while three turn into a count.
        QCOMPARE(ru().ptInBranches({u"A"_qs, u"B"_qs, u"C"_qs}), u"Филиалов: 3"_qs);
        QCOMPARE(kk().ptInBranches({u"A"_qs, u"B"_qs, u"C"_qs}), u"Филиалдар: 3"_qs);
        // QString equality treats null and empty as equal, so this accepts either for an empty
        // list.
        QCOMPARE(ru().ptInBranches({}), QString());
        QCOMPARE(kk().ptInBranches({}), QString());
        QCOMPARE(ru()._span(90), u"1\u00a0ч 30\u00a0мин"_qs);
        // The fraction of a minute is cut off, not rounded: 45.9 gives 45.
        QCOMPARE(ru()._span(45.9), u"45\u00a0мин"_qs);
        // The sign is written once, before the hours: -135 is 2 h 15 min with a minus in front.
        QCOMPARE(ru()._span(-135), u"\u22122\u00a0ч 15\u00a0мин"_qs);
        // Zero minutes are left out, so 120 reads as two hours alone.
        QCOMPARE(kk()._span(120), u"2\u00a0сағ"_qs);
        QCOMPARE(ru()._span(u"15"_qs), u"15 мин"_qs);
        QCOMPARE(kk()._span(u"15"_qs), u"15\u00a0мин"_qs);
    }

    void textsWithNames() {
        QCOMPARE(ru().accountClosed(u"Каспи"_qs), u"Каспи (закрыт)"_qs);
        // The name stays uninflected inside its quotes; the ending goes on the word for account,
        // "шоты" here and "шотына" for the direction "to" below.
        QCOMPARE(kk().accountNamed(u"Каспи"_qs), u"«Каспи» шоты"_qs);
        QCOMPARE(ru().fromAccountNamed(u"Каспи"_qs), u"из «Каспи»"_qs);
        QCOMPARE(kk().toAccountNamed(u"Каспи"_qs), u"«Каспи» шотына"_qs);
        QCOMPARE(ru().categoryOff(u"Аренда"_qs), u"Аренда (отключена)"_qs);
        QCOMPARE(kk().catDeleteTitle(u"Аренда"_qs), u"«Аренда» бабын жою керек пе?"_qs);
        QCOMPARE(ru().catDeleteTitle(u"Аренда"_qs), u"Удалить статью «Аренда»?"_qs);
        QCOMPARE(ru().branchesCount(4), u"филиалов: 4"_qs);
        QCOMPARE(kk().limitOf(u"5 000 ₸"_qs), u"лимиті 5 000 ₸"_qs);
        // The names arrive already quoted and joined; similarNames puts the list into its sentence
        // as it is.
        const QString names = u"«Аренда», «Аренда зала»"_qs;
        QCOMPARE(stringsFor(u"ru"_qs).accountant().similarNames(names),
                 u"Похожие названия уже есть: «Аренда», «Аренда зала». Проверьте, что это не то же самое"_qs);
        QCOMPARE(stringsFor(u"kk"_qs).accountant().similarNames(names),
                 u"Ұқсас атаулар бар: «Аренда», «Аренда зала». Бұл сол емес екенін тексеріңіз"_qs);
    }

    // Each map has the same codes, in the same order, in both languages, and a label for each.
    void codeMapsMatchAcrossLanguages() {
        // Each pair holds Russian first and Kazakh second, matching the [r, k] binding in the
        // loop.
        const std::vector<std::pair<const TextMap*, const TextMap*>> maps{
            {&ru().categoryKinds(), &kk().categoryKinds()},
            {&ru().counterpartyKinds(), &kk().counterpartyKinds()},
            {&ru().directions(), &kk().directions()},
            {&ru().typeEffects(), &kk().typeEffects()},
            {&ru().accountTypes(), &kk().accountTypes()},
            {&ru().reconciliationStatuses(), &kk().reconciliationStatuses()},
            {&ru().sourceTypes(), &kk().sourceTypes()},
        };
        for (const auto& [r, k] : maps) {
            // This has to come before the labels are read: QCOMPARE leaves the slot on a mismatch,
            // so the dereference of k->value(code) below relies on both maps having the same
            // codes.
            QCOMPARE(k->codes(), r->codes());
            for (const auto& [code, text] : *r) {
                QVERIFY(!text.isEmpty());
                QVERIFY(!k->value(code)->isEmpty());
            }
        }
        // The comparison above would still pass if both languages lost or gained the same code.
        // The fixed sizes and the first and last codes catch that, so adding a kind means updating
        // them.
        QCOMPARE(ru().categoryKinds().size(), 17);
        QCOMPARE(ru().categoryKinds().codes().first(), u"REVENUE"_qs);
        QCOMPARE(ru().categoryKinds().codes().last(), u"INVENTORY_PURCHASE"_qs);
        QCOMPARE(ru().sourceTypes().size(), 23);
        QCOMPARE(ru().sourceTypes().value(u"MANUAL"_qs), ru().sourceTypes().value(u"ADMIN"_qs));
        QCOMPARE(kk().sourceTypes().value(u"MANUAL"_qs), u"қолмен"_qs);
        QCOMPARE(ru().accountTypes().codes(),
                 (QStringList{u"CASH_REGISTER"_qs, u"COURIER_CASH"_qs, u"BANK"_qs, u"ACQUIRING_CLEARING"_qs,
                              u"AGGREGATOR_CLEARING"_qs, u"PETTY_CASH"_qs, u"MONEY_IN_TRANSIT"_qs,
                              u"EMPLOYEE_RECEIVABLE"_qs, u"SAFE"_qs}));
        QCOMPARE(kk().reconciliationStatuses().value(u"ISSUE"_qs), u"Айырмашылық бар"_qs);
        // An unknown code yields an empty optional, not an empty text.
        QCOMPARE(ru().directions().value(u"SIDEWAYS"_qs), std::nullopt);
        QCOMPARE(ru().ctHead().size(), 8);
        QCOMPARE(kk().ctHead().size(), 8);
        QCOMPARE(kk().ctHead().last(), u"Мәртебесі"_qs);
    }
};

TABRO_TEST(FinanceTextsTest)
#include "finance_texts_test.moc"
