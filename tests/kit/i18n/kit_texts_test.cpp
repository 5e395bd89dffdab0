// Kit texts: every member in both languages, Kazakh case endings, dates and durations.
#include "test_main.h"

#include "i18n/kk_case.h"
#include "i18n/tabro_strings.h"
#include "i18n/tabro_strings_kk.h"

#include <QTest>

namespace {
// Checks the texts of the kit in two layers. KkCaseTest covers kkCase and kkDuration, which hang
// Kazakh endings on numbers; KitTextsTest covers the Russian and Kazakh catalogues, whose Kazakh
// sentences carry the same endings. Fixed texts are walked through a list of member pointers and
// only compared between languages, while texts with parameters are mostly compared word for word.
// Expected strings are put together with the no-break hyphen here, which stands between a number
// and its ending, and with no-break blanks from the helper below.
const QString kJoin = QString(QChar(0x2011));
// Taken by value because replace() edits in place; the caller's string stays as it was.
QString nb(QString s) { return s.replace(u'_', QChar(0x00A0)); }
} // namespace

class KkCaseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One number per spoken word of the ending table, each in all three cases.
    void everyNumberEnding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("endings");  // dat, abl, loc
        // The last spoken word decides: 21 goes like 1, 45 like 5, 1500 like 100, and 2000000 by
        // the word for million. A time on the full hour goes by the hour, so 10:00 is like 10;
        // otherwise by the minutes, so 12:45 is like 5. The ablative needs its own column: 10 and
        // 30 share "ға" and "да" but split into "нан" and "дан".
        const QList<std::pair<const char*, QStringList>> rows{
            {"0", {"ге", "ден", "де"}},          {"1", {"ге", "ден", "де"}},        {"2", {"ге", "ден", "де"}},
            {"3", {"ке", "тен", "те"}},          {"4", {"ке", "тен", "те"}},        {"5", {"ке", "тен", "те"}},
            {"6", {"ға", "дан", "да"}},          {"7", {"ге", "ден", "де"}},        {"8", {"ге", "ден", "де"}},
            {"9", {"ға", "дан", "да"}},          {"10", {"ға", "нан", "да"}},       {"20", {"ға", "дан", "да"}},
            {"30", {"ға", "дан", "да"}},         {"40", {"қа", "тан", "та"}},       {"50", {"ге", "ден", "де"}},
            {"60", {"қа", "тан", "та"}},         {"70", {"ке", "тен", "те"}},       {"80", {"ге", "нен", "де"}},
            {"90", {"ға", "нан", "да"}},         {"100", {"ге", "ден", "де"}},      {"1000", {"ға", "нан", "да"}},
            {"2000000", {"ға", "нан", "да"}},    {"3000000000", {"қа", "тан", "та"}}, {"1 250 ₸", {"ге", "ден", "де"}},
            {"21", {"ге", "ден", "де"}},         {"1500", {"ге", "ден", "де"}},     {"1 500", {"ге", "ден", "де"}},
            {"2 000 000", {"ға", "нан", "да"}},  {"45", {"ке", "тен", "те"}},       {"10:00", {"ға", "нан", "да"}},
            {"0:00", {"ге", "ден", "де"}},       {"9:30", {"ға", "дан", "да"}},     {"12:45", {"ке", "тен", "те"}},
        };
        for (const auto& [text, endings] : rows)
            QTest::newRow(text) << QString::fromUtf8(text) << endings;
    }
    void everyNumberEnding() {
        QFETCH(QString, text);
        QFETCH(QStringList, endings);
        // The indexes follow the column order: dative, ablative, locative. The text itself must
        // come back untouched before the hyphen.
        QCOMPARE(kkCase(text, KkCase::dat), text + kJoin + endings[0]);
        QCOMPARE(kkCase(text, KkCase::abl), text + kJoin + endings[1]);
        QCOMPARE(kkCase(text, KkCase::loc), text + kJoin + endings[2]);
    }

    void groupedWithNoBreakSpaces() {
        QCOMPARE(kkCase(nb(u"1_500"_qs), KkCase::abl), nb(u"1_500"_qs) + kJoin + u"ден");
        // Narrow no-break spaces group digits too, so this is read as two million, not as a bare 2
        // or 000, and the separators stay in the result.
        const QString narrow = u"2"_qs + QChar(0x202F) + u"000" + QChar(0x202F) + u"000";
        QCOMPARE(kkCase(narrow, KkCase::dat), narrow + kJoin + u"ға");
        // Decimals are accepted when the currency sign follows, since its word then takes the
        // ending; a bare "2,5" is left alone below.
        QCOMPARE(kkCase(nb(u"12_345,50_₸"_qs), KkCase::dat), nb(u"12_345,50_₸"_qs) + kJoin + u"ге");
    }

    void notANumberStaysUnchanged() {
        // Left without an ending: signed numbers, bare decimals, words, nothing at all, times
        // without two minute digits or with three hour digits, and a number beyond 64 bits.
        for (const QString& text : {u"-5"_qs, u"−5"_qs, u"2,5"_qs, u"1.5"_qs, u"бес"_qs, u""_qs, u"10:5"_qs,
                                    u"123:45"_qs, u"99999999999999999999999"_qs})
            QCOMPARE(kkCase(text, KkCase::dat), text);
    }

    void durations() {
        // Only the last unit carries the ending. 125 is 2 hours 5 minutes, so the hours shorten to
        // "сағ" and the minutes are declined; 120 has no minutes left, so the hours are declined
        // instead. Zero still names minutes. The blank between the two units is an ordinary one,
        // so a line may break there.
        QCOMPARE(kkDuration(45), nb(u"45_минуттан"_qs));
        QCOMPARE(kkDuration(120), nb(u"2_сағаттан"_qs));
        QCOMPARE(kkDuration(125), nb(u"2_сағ 5_минуттан"_qs));
        QCOMPARE(kkDuration(0), nb(u"0_минуттан"_qs));
    }
};

// Holds the two catalogues against each other and against fixed wording. Most slots build a
// catalogue directly, so the chosen language plays no part in them.
class KitTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A Kazakh member that is missing would silently show Russian.
    void everyFixedTextHasItsKazakhForm() {
        const TabroStrings& ru = TabroStrings::forLanguage(u"ru"_qs);
        const TabroStrings& kk = TabroStrings::forLanguage(u"kk"_qs);
        // With an empty list the loop below would pass without checking anything.
        QVERIFY(!TabroStrings::fixedTexts().empty());
        for (const TabroStrings::FixedText& text : TabroStrings::fixedTexts()) {
            // One member pointer is called on both catalogues, so each pair comes from the same
            // entry.
            const QString r = (ru.*text.get)();
            const QString k = (kk.*text.get)();
            QVERIFY2(!r.isEmpty() && !k.isEmpty(), text.name);
            // The flag is checked both ways: a marked text must be equal, an unmarked one must
            // differ, so a wrong mark fails as well.
            if (text.sameInBoth)
                QCOMPARE(k, r);
            else
                QVERIFY2(k != r, text.name);
        }
    }

    void textsWithParametersInBothLanguages() {
        const TabroStrings ru;
        const TabroStringsKk kk;
        // For texts whose exact wording is not fixed here: both must exist and must not be the
        // same.
        const auto bothDiffer = [](const QString& r, const QString& k) { return !r.isEmpty() && !k.isEmpty() && r != k; };
        QVERIFY(bothDiffer(ru.network(u"Кафе"_qs), kk.network(u"Кафе"_qs)));
        QCOMPARE(ru.network(u"Кафе"_qs), u"Сеть «Кафе»"_qs);
        QCOMPARE(kk.network(u"Кафе"_qs), u"«Кафе» желісі"_qs);
        QCOMPARE(ru.stepOf(2, 5), u"Шаг 2 из 5"_qs);
        QCOMPARE(kk.stepOf(2, 5), u"2-қадам, барлығы 5"_qs);
        QCOMPARE(ru.changeFrom(nb(u"5_000_₸"_qs)), nb(u"Сдача с 5_000_₸"_qs));
        // The currency word decides, not the number: a bare 5 000 would end in "нан" like 1000,
        // but with the sign it takes "ден".
        QCOMPARE(kk.changeFrom(nb(u"5_000_₸"_qs)), nb(u"5_000_₸"_qs) + kJoin + u"ден қайтарым");
        QCOMPARE(ru.fromTo(u"09:00"_qs, u"18:00"_qs), u"с 09:00 до 18:00"_qs);
        // The start takes the ablative and the end the dative: 09:00 goes like 9 with "дан", 18:00
        // like 8 with "ге".
        QCOMPARE(kk.fromTo(u"09:00"_qs, u"18:00"_qs), u"09:00"_qs + kJoin + u"дан 18:00" + kJoin + u"ге дейін");
        QCOMPARE(kk.until(u"18:30"_qs), u"18:30"_qs + kJoin + u"ға дейін");
        QCOMPARE(ru.monthYear(2025, 3), u"Март 2025"_qs);
        QCOMPARE(kk.monthYear(2025, 3), u"2025 ж. наурыз"_qs);
        // Weekdays count from Monday as 1, as in QDate, so 7 is Sunday and 4 is Thursday.
        QCOMPARE(ru.weekdayLong(7), u"Воскресенье"_qs);
        QCOMPARE(kk.weekdayShort(4), u"Бс"_qs);
        QCOMPARE(kk.monthName(9), u"Қыркүйек"_qs);
        QCOMPARE(ru.inMinutes(90), nb(u"через 1_ч 30_мин"_qs));
        QCOMPARE(kk.inMinutes(10), nb(u"10_минуттан кейін"_qs));
        // The plural starts at two; zero roles still read as singular.
        QCOMPARE(ru.aboutRole(0), u"Роль"_qs);
        QCOMPARE(ru.aboutRole(1), u"Роль"_qs);
        QCOMPARE(ru.aboutRole(2), u"Роли"_qs);
        QCOMPARE(kk.aboutRole(3), u"Рөлдер"_qs);
        // Without a network name the sentence speaks of the network in general instead of leaving
        // empty quotes.
        QCOMPARE(ru.changeNetworkText(std::nullopt),
                 u"Приложение выйдет и забудет сеть на этом устройстве. Потом войдите своим номером и паролем."_qs);
        QCOMPARE(kk.changeNetworkText(u"Дәм"_qs),
                 u"Қолданба шығып, «Дәм» желісін осы құрылғыда ұмытады. Содан кейін өз нөміріңізбен және құпиясөзіңізбен кіріңіз."_qs);
        // Each bound gets its own ending: 10 takes "нан", and 128 goes by its final 8 and takes
        // "ге".
        QCOMPARE(kk.newPasswordLength(), u"Жаңа құпиясөз: 10"_qs + kJoin + u"нан 128" + kJoin + u"ге дейін таңба");
        QCOMPARE(ru.pinnedOf(3), u"3 из 5"_qs);
        QCOMPARE(kk.pinnedOf(3), u"5 ішінен 3"_qs);
        QCOMPARE(kk.versionAndBuild(u"1.0.1"_qs, u"42"_qs), u"1.0.1, 42 құрастыру"_qs);
        QCOMPARE(ru.unit(u"pcs"_qs), u"шт"_qs);
        QCOMPARE(kk.unit(u"pcs"_qs), u"дана"_qs);
        // An unknown unit is shown as it came, and case counts: "PCS" is not "pcs".
        QCOMPARE(kk.unit(u"PCS"_qs), u"PCS"_qs);
        QCOMPARE(kk.unit(u"kg"_qs), u"кг"_qs);
        QVERIFY(bothDiffer(ru.kaspiTo(false), kk.kaspiTo(false)));
        QVERIFY(bothDiffer(ru.cashTo(false), kk.cashTo(false)));
        QVERIFY(bothDiffer(ru.cardTo(true), kk.cardTo(true)));
        QVERIFY(bothDiffer(ru.deleteAccountSentAt(u"7 марта"_qs), kk.deleteAccountSentAt(u"7 наурыз"_qs)));
        QVERIFY(bothDiffer(ru.updateVersions(u"1"_qs, u"2"_qs), kk.updateVersions(u"1"_qs, u"2"_qs)));
        QVERIFY(bothDiffer(ru.updateOpenFailed(u"App Store"_qs), kk.updateOpenFailed(u"App Store"_qs)));
        QVERIFY(bothDiffer(ru.backupLeft(3), kk.backupLeft(3)));
        QVERIFY(bothDiffer(ru.totpAccount(u"a"_qs), kk.totpAccount(u"a"_qs)));
        QVERIFY(bothDiffer(ru.userWithRole(u"a"_qs, u"b"_qs), kk.userWithRole(u"a"_qs, u"b"_qs)));
        QVERIFY(bothDiffer(ru.newPasswordRules(), kk.newPasswordRules()));
    }

    void durations() {
        const TabroStrings ru;
        const TabroStringsKk kk;
        QCOMPARE(ru.duration(0), nb(u"0_мин"_qs));
        QCOMPARE(ru.duration(45), nb(u"45_мин"_qs));
        QCOMPARE(ru.duration(60), nb(u"1_ч"_qs));
        QCOMPARE(ru.duration(135), nb(u"2_ч 15_мин"_qs));
        // One minus stands before the whole duration: -90 is minus (1 h 30 min), not minus one
        // hour plus 30.
        QCOMPARE(ru.duration(-90), QChar(0x2212) + nb(u"1_ч 30_мин"_qs));
        QCOMPARE(kk.duration(135), nb(u"2_сағ 15_мин"_qs));
        QCOMPARE(kk.minutesShort(5), ru.minutesShort(5));
        QCOMPARE(ru.durationDecimal(u"-75"_qs), QChar(0x2212) + nb(u"1_ч 15_мин"_qs));
        // From an hour up the fraction is dropped, 60.4 giving 1 h; below an hour it stays, so
        // 59.5 is not rounded up into an hour.
        QCOMPARE(ru.durationDecimal(u"60.4"_qs), nb(u"1_ч"_qs));
        QCOMPARE(ru.durationDecimal(u"59.5"_qs), nb(u"59,5_мин"_qs));
        QCOMPARE(ru.durationDecimal(u"12.5"_qs), nb(u"12,5_мин"_qs));
        QCOMPARE(kk.durationDecimal(u"-120"_qs), QChar(0x2212) + nb(u"2_сағ"_qs));
        // Text that is no number is kept and still gets the unit.
        QCOMPARE(ru.durationDecimal(u"abc"_qs), nb(u"abc_мин"_qs));
    }

    void periods_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::newRow("one day") << QDate(2025, 3, 7) << QDate(2025, 3, 7) << u"7 марта"_qs << u"7 наурыз"_qs;
        // Each part is written as seldom as it can be: a shared month once, both months when they
        // differ, and the years only when the period crosses into another one.
        QTest::newRow("one month") << QDate(2025, 3, 1) << QDate(2025, 3, 15) << u"с 1 по 15 марта"_qs
                                   << u"1-15 наурыз"_qs;
        QTest::newRow("one year") << QDate(2025, 4, 28) << QDate(2025, 9, 3) << u"с 28 апреля по 3 сентября"_qs
                                  << u"28 сәуірден 3 қыркүйекке дейін"_qs;
        QTest::newRow("two years") << QDate(2024, 12, 30) << QDate(2025, 1, 2)
                                   << u"с 30 декабря 2024 по 2 января 2025"_qs
                                   << u"2024 ж. 30 желтоқсаннан 2025 ж. 2 қаңтарға дейін"_qs;
    }
    void periods() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        // The same dates go to both catalogues, so a row pins the two wordings together.
        QCOMPARE(TabroStrings().period(from, to), ru);
        QCOMPARE(TabroStringsKk().period(from, to), kk);
    }

    void catalogueByLanguage() {
        // Only the exact code "kk" selects Kazakh; other case, a country suffix, another language
        // or an empty code falls back to Russian.
        QCOMPARE(TabroStrings::forLanguage(u"kk"_qs).langCode(), u"kk"_qs);
        for (const QString& code : {u"ru"_qs, u"en"_qs, u"KK"_qs, u"kk_KZ"_qs, u""_qs})
            QCOMPARE(TabroStrings::forLanguage(code).langCode(), u"ru"_qs);
        QCOMPARE(TabroStrings::of().close(), u"Закрыть"_qs);  // nothing chosen yet: Russian
    }
};

TABRO_TEST(KkCaseTest)
TABRO_TEST(KitTextsTest)
#include "kit_texts_test.moc"
