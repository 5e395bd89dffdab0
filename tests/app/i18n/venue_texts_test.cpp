// Venue settings, receipt and branches texts with logic, in both languages: the choices by code
// and their last texts, the Kazakh word order and case endings, the durations and the count forms.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "i18n/tabro_strings.h"
#include "i18n/tabro_strings_kk.h"
#include "text_pairs.h"

#include <QJsonValue>
#include <QTest>

#include <algorithm>

namespace {
// The reference is read after stringsFor has returned, so the texts object behind it must outlive
// that call. The caller does not own it.
const SettingsTexts& ruSettings() {
    return stringsFor(u"ru"_qs).settings();
}
// The Kazakh texts come back through the same SettingsTexts type as the Russian ones, which lets a
// row call one method on both languages and compare the results side by side.
const SettingsTexts& kkSettings() {
    return stringsFor(u"kk"_qs).settings();
}
} // namespace

// Equipment, stations, receipt settings and payment types.
class SettingsEquipmentTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this table with texts() by the _data suffix and runs texts() once per row, so
    // the two names must change together. A row streams four strings in a fixed order: the Russian
    // text, its expected wording, the Kazakh text, its expected wording. The texts are already
    // computed while the table is being built.
    void texts_data() {
        addPairColumns();
        const SettingsTexts& r = ruSettings();
        const SettingsTexts& k = kkSettings();
        // A code outside the known choices, used to reach the fallback of a method. Fallbacks
        // differ from method to method: an empty text, a general word, the code itself or one of
        // the known choices.
        const QString unknown = u"SOMETHING_NEW"_qs;
        // The expected value is a null QString, which Qt treats as equal to an empty one, so the
        // row holds whichever of the two the method returns.
        QTest::newRow("print purpose unknown")
            << r.printPurpose(unknown) << QString() << k.printPurpose(unknown) << QString();
        QTest::newRow("print connection unknown")
            << r.printConnection(unknown) << QString() << k.printConnection(unknown) << QString();
        // The fallback is a real language name, not an empty text or the code. Language names are
        // written in their own language, so both columns expect the same word.
        QTest::newRow("print language unknown is Russian in both")
            << r.printLanguage(unknown) << u"Русский"_qs << k.printLanguage(unknown) << u"Русский"_qs;
        QTest::newRow("print language empty")
            << r.printLanguage(QString()) << u"Русский"_qs << k.printLanguage(QString()) << u"Русский"_qs;
        QTest::newRow("print language Kazakh")
            << r.printLanguage(u"KK"_qs) << u"Қазақша"_qs << k.printLanguage(u"KK"_qs) << u"Қазақша"_qs;
        // An unknown device still gets a general word, and that word is translated, unlike the
        // language names above.
        QTest::newRow("device kind unknown")
            << r.deviceKind(unknown) << u"Устройство"_qs << k.deviceKind(unknown) << u"Құрылғы"_qs;
        QTest::newRow("payment kind unknown is its code")
            << r.paymentKind(unknown) << unknown << k.paymentKind(unknown) << unknown;
        QTest::newRow("payment kind hint unknown is empty")
            << r.paymentKindHint(unknown) << QString() << k.paymentKindHint(unknown) << QString();
        // Two methods are chained here: paymentKind falls back to the code, then kindIs puts the
        // prefix before it. The result is "Вид: " plus SOMETHING_NEW.
        QTest::newRow("kind is of an unknown kind")
            << r.kindIs(r.paymentKind(unknown)) << u"Вид: SOMETHING_NEW"_qs
            << k.kindIs(k.paymentKind(unknown)) << u"Түрі: SOMETHING_NEW"_qs;
        // kindIs keeps the capital of the caption after the colon, giving "Вид: В счёт зарплаты".
        // Compare themeIs below, which lower-cases the caption it inserts.
        QTest::newRow("kind is of payroll")
            << r.kindIs(r.paymentKind(u"PAYROLL"_qs)) << u"Вид: В счёт зарплаты"_qs
            << k.kindIs(k.paymentKind(u"PAYROLL"_qs)) << u"Түрі: Жалақы есебінен"_qs;
        // A row has one slot per language, so the two cases are split: DENY is tried in Russian
        // and an unknown code in Kazakh. Both must give the refusal wording.
        QTest::newRow("discount over a promotion, deny and any other code")
            << r.discountOverPromotionNote(u"DENY"_qs) << u"Ручная скидка к заказу с акцией не даётся"_qs
            << k.discountOverPromotionNote(unknown)
            << u"Акциясы бар тапсырысқа қолмен жеңілдік берілмейді"_qs;
        QTest::newRow("theme is lower-cases the whole caption")
            << r.themeIs(u"DARK"_qs) << u"тема тёмная"_qs << k.themeIs(u"LIGHT"_qs) << u"тақырыбы: ашық"_qs;
        // Codes are matched with their case: lower-case "light" is not LIGHT and lands on the dark
        // caption, as the empty code does.
        QTest::newRow("theme of any code but light is dark") << r.screenThemeName(u"light"_qs) << u"Тёмная"_qs
                                                             << k.screenThemeName(QString()) << u"Қараңғы"_qs;
        QTest::newRow("found via") << r.foundVia(u"USB"_qs, u"Касса 1"_qs)
                                   << u"Кабелем USB · компьютер «Касса 1»"_qs
                                   << k.foundVia(u"USB"_qs, u"Касса 1"_qs)
                                   << u"USB кабелімен · «Касса 1» компьютері"_qs;
        // The connection part adds nothing for an unknown code, while the separator and the
        // computer name stay. The expected text therefore starts with a space and the dot.
        QTest::newRow("found via an unknown connection")
            << r.foundVia(unknown, u"Касса 1"_qs) << u" · компьютер «Касса 1»"_qs
            << k.foundVia(unknown, u"Касса 1"_qs) << u" · «Касса 1» компьютері"_qs;
        // Russian puts the noun before the quoted name, Kazakh after it with the ending on the
        // noun. The name itself is never inflected here, so a name typed by a user can be inserted
        // as it is.
        QTest::newRow("category of") << r.categoryOf(u"Питание"_qs) << u"статья «Питание»"_qs
                                     << k.categoryOf(u"Питание"_qs) << u"«Питание» бабы"_qs;
        QTest::newRow("only station") << r.onlyStation(u"Пицца"_qs) << u"Только станция «Пицца»"_qs
                                      << k.onlyStation(u"Пицца"_qs) << u"«Пицца» станциясы ғана"_qs;
        QTest::newRow("station in Kazakh") << r.stationKkOf(u"Пицца"_qs) << u"Станция «Пицца» на казахском"_qs
                                           << k.stationKkOf(u"Пицца"_qs) << u"«Пицца» станциясы қазақша"_qs;
        // The name is not replaced by a general word when it is empty: both places where it stands
        // show bare quotes.
        QTest::newRow("replaces computer, an empty name")
            << r.replacesComputer(QString())
            << u"К филиалу уже подключён компьютер «». Если ввести код на другом компьютере, филиал будет "
               "работать через него, а «» отключится"_qs
            << k.replacesComputer(QString())
            << u"Филиалға «» компьютері қосылған. Кодты басқа компьютерде енгізсеңіз, филиал соның арқылы "
               "жұмыс істейді, ал «» ажыратылады"_qs;
        // Counts the quoted name in the finished text. If only one of its two places were filled,
        // the count would be 1. The number is turned into a string because the pair columns hold
        // strings.
        QTest::newRow("replaces computer names it twice")
            << QString::number(r.replacesComputer(u"Касса"_qs).count(u"«Касса»"_qs)) << u"2"_qs
            << QString::number(k.replacesComputer(u"Касса"_qs).count(u"«Касса»"_qs)) << u"2"_qs;
        // Both outcomes are joined with a slash so that one row covers true and false. If the two
        // captions were swapped, the joined text would differ.
        QTest::newRow("write-off") << r.writeOff(true) + u'/' + r.writeOff(false)
                                   << u"Со списанием/Без списания"_qs
                                   << k.writeOff(true) + u'/' + k.writeOff(false)
                                   << u"Есептен шығарумен/Есептен шығарусыз"_qs;
    }
    void texts() { checkPair(); }
};

// Branch card, kitchen blocks, opening hours and the work calendar.
class SettingsBranchCardTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Sixty minutes or more either way read as hours and minutes in the kit's words; anything else
    // keeps the typed text and takes the minutes word.
    void minutes_data() {
        // The typed text goes to minutes() as it is. The duration column holds the whole minutes
        // it should be read as, or -1 when the text must be kept. That marker cannot clash with a
        // real case, because a duration is expected only from 60 up or from -60 down.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("duration");
        QTest::newRow("45") << u"45"_qs << -1;
        QTest::newRow("60") << u"60"_qs << 60;
        QTest::newRow("90") << u"90"_qs << 90;
        QTest::newRow("-75 with a hyphen") << u"-75"_qs << -75;
        // The typographic minus sign U+2212 must be read like the hyphen: both spellings of -75
        // lead to the same duration.
        QTest::newRow("-75 with the minus sign") << u"\u221275"_qs << -75;
        // The comma counts as a decimal separator and the fraction is dropped from the duration,
        // so "90,4" is shown as 90 minutes.
        QTest::newRow("90,4 with a comma") << u"90,4"_qs << 90;
        // Read as one and a half, this is below sixty, so the typed text survives with its comma:
        // "1,5 мин" and not "1.5 мин" or "2 мин".
        QTest::newRow("1,5 with a comma") << u"1,5"_qs << -1;
        // The value just inside the limit on the negative side. It keeps its text, while -75 above
        // becomes a duration.
        QTest::newRow("-59") << u"-59"_qs << -1;
        QTest::newRow("not a number") << u"час"_qs << -1;
        QTest::newRow("inf is no number of minutes") << u"inf"_qs << -1;
    }
    void minutes() {
        QFETCH(QString, typed);
        QFETCH(int, duration);
        const bool asDuration = duration != -1;
        // The expected duration comes from the kit's own duration(), so this test does not fix the
        // hour and minute words. It fixes that minutes() hands over the right number: "90" must
        // read exactly like duration(90).
        QCOMPARE(ruSettings().minutes(typed),
                 asDuration ? TabroStrings().duration(duration) : typed + u" мин"_qs);
        QCOMPARE(kkSettings().minutes(typed),
                 asDuration ? TabroStringsKk().duration(duration) : typed + u" минут"_qs);
        // The network norm is expected to embed the result of minutes(), so one table covers both
        // methods: "45" ends in "45 мин", and "90" ends in the hours wording.
        QCOMPARE(ruSettings().emptyNetworkNorm(typed),
                 u"Пусто: норматив сети, "_qs + ruSettings().minutes(typed));
    }

    void hoursCopied_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("noun");
        // The Russian noun follows the last digits of the number. One and 21 take the singular,
        // but 11 does not, which is why it stands in the last group.
        for (int n : {1, 21})
            QTest::addRow("%d", n) << n << u"филиал"_qs;
        // Numbers ending in 2, 3 or 4 take this form, 22 included, unless they end in 12, 13 or
        // 14. Row names are built with addRow because they come from the number.
        for (int n : {2, 3, 4, 22})
            QTest::addRow("%d", n) << n << u"филиала"_qs;
        // The remaining numbers, with the exceptions that a check of the last digit alone gets
        // wrong: 11 and 111 end in 1, 12 ends in 2 and 14 in 4, yet all of them take this form.
        for (int n : {5, 11, 12, 14, 25, 111})
            QTest::addRow("%d", n) << n << u"филиалов"_qs;
    }
    void hoursCopied() {
        QFETCH(int, count);
        QFETCH(QString, noun);
        QCOMPARE(ruSettings().hoursCopied(count), u"График скопирован в %1 "_qs.arg(count) + noun);
        // In Kazakh the noun stays singular after a number and its case ending does not depend on
        // the count, so a single pattern serves all the rows.
        QCOMPARE(kkSettings().hoursCopied(count), u"Кесте %1 филиалға көшірілді"_qs.arg(count));
    }

    void kitchenModeHow() {
        // The three steps of the screen mode, in display order. The same list is expected for an
        // unknown mode, which makes KDS the fallback.
        const QStringList screens{u"Заказ приходит на экраны станций"_qs,
                                  u"Повар отмечает «Готово» на экране, списание по техкарте в этот момент"_qs,
                                  u"Сборка и касса видят, какие станции готовы"_qs};
        QCOMPARE(ruSettings().kitchenModeHow(u"KDS"_qs), screens);
        QCOMPARE(ruSettings().kitchenModeHow(u"SOMETHING_NEW"_qs), screens);
        // Only the third step of the mixed mode is fixed here, by its position. Moving the steps
        // around breaks this check even if their wording stays the same.
        QCOMPARE(ruSettings().kitchenModeHow(u"MIXED"_qs).at(2),
                 u"Станции по чеку нужен кухонный принтер"_qs);
        QCOMPARE(kkSettings().kitchenModeHow(u"PRINT_ONLY"_qs).at(0),
                 u"Тапсырыс станцияның асхана принтерінде басылады"_qs);
        // Each known mode must explain itself in exactly three steps. The checks above also pick
        // steps by index, and QList::at() requires the index to be within the list.
        for (const QString& mode : {u"PRINT_ONLY"_qs, u"MIXED"_qs, u"KDS"_qs})
            QCOMPARE(kkSettings().kitchenModeHow(mode).size(), 3);
    }

    void texts_data() {
        addPairColumns();
        const SettingsTexts& r = ruSettings();
        const SettingsTexts& k = kkSettings();
        const QString unknown = u"SOMETHING_NEW"_qs;
        // The day arrives as a ready caption and the field as a code. The method turns the code
        // into words and puts the day before them, so the caller passes a day already in the right
        // language.
        QTest::newRow("hours missing, last pickup")
            << r.hoursMissing(u"Пн"_qs, u"lastPickupAt"_qs) << u"Пн: укажите самовывоз до"_qs
            << k.hoursMissing(u"Дс"_qs, u"lastPickupAt"_qs) << u"Дс: алып кету соңы уақытын көрсетіңіз"_qs;
        QTest::newRow("hours missing, last delivery")
            << r.hoursMissing(u"Пн"_qs, u"lastDeliveryAt"_qs) << u"Пн: укажите доставка до"_qs
            << k.hoursMissing(u"Дс"_qs, u"lastDeliveryAt"_qs) << u"Дс: жеткізу соңы уақытын көрсетіңіз"_qs;
        // Opening is tried in both languages, closing only in Kazakh, where the two messages are
        // joined into one slot.
        QTest::newRow("hours missing, opening and closing")
            << r.hoursMissing(u"Пн"_qs, u"opensAt"_qs) << u"Пн: укажите открытие"_qs
            << k.hoursMissing(u"Дс"_qs, u"opensAt"_qs) + u" / "_qs + k.hoursMissing(u"Дс"_qs, u"closesAt"_qs)
            << u"Дс: ашылу уақытын көрсетіңіз / Дс: жабылу уақытын көрсетіңіз"_qs;
        // The ending is tied to the time with U+2011, a non-breaking hyphen, so a line break
        // cannot part them. It looks like an ordinary hyphen but compares as a different
        // character, so the escape must stay.
        QTest::newRow("delivery until") << r.deliveryUntil(u"23:00"_qs) << u"доставка до 23:00"_qs
                                        << k.deliveryUntil(u"23:00"_qs) << u"жеткізу 23:00\u2011ке дейін"_qs;
        // The endings follow how the numbers are read aloud: 1 takes "ден" and 720 takes "ға".
        // Changing a limit in the text may therefore mean changing the ending next to it as well.
        QTest::newRow("online cut-off format")
            << r.onlineCutoffFormat() << u"Приём заказов на сайте: целое число минут от 1 до 720 или пусто"_qs
            << k.onlineCutoffFormat()
            << u"Сайттағы тапсырыстарды қабылдау: 1\u2011ден 720\u2011ға дейінгі бүтін минут немесе бос"_qs;
        // An empty list leaves the lead-in alone, with its trailing space, in both languages.
        QTest::newRow("voice slots, none")
            << r.voiceSlots({}) << u"Можно подставить: "_qs << k.voiceSlots({}) << u"Қоюға болады: "_qs;
        // Four names meet three meanings, so {eta} repeats the wording of {time}. The braces
        // belong to the shown text. The literal is split over lines, and C++ joins adjacent pieces
        // before the _qs suffix applies, so pieces without the u prefix become part of the same
        // UTF-16 string.
        QTest::newRow("voice slots, the fourth takes the last meaning")
            << r.voiceSlots({u"n"_qs, u"type"_qs, u"time"_qs, u"eta"_qs})
            << u"Можно подставить: {n}: номер заказа, {type}: доставка, самовывоз или в зале, {time}: к "
               u"какому "
               "времени, {eta}: к какому времени"_qs
            << k.voiceSlots({u"n"_qs, u"type"_qs, u"time"_qs, u"eta"_qs})
            << u"Қоюға болады: {n}: тапсырыс нөмірі, {type}: жеткізу, өзі алып кету немесе залда, {time}: "
               u"қай "
               "уақытқа, {eta}: қай уақытқа"_qs;
        QTest::newRow("day kind unknown is its code")
            << r.dayKind(unknown) << unknown << k.dayKind(unknown) << unknown;
        // Three caption lookups are added together, so the result is empty only if each of them
        // returned nothing for the unknown code.
        QTest::newRow("levels outside the map have no caption")
            << r.normSource(unknown) + r.hoursLevel(unknown) + r.calendarLevel(unknown) << QString()
            << k.normSource(unknown) + k.hoursLevel(unknown) + k.calendarLevel(unknown) << QString();
        // The late tolerance serves as the catch-all label: a field code outside the known ones
        // gets this caption, not an empty text or its code.
        QTest::newRow("ready-time field outside the five is the late tolerance")
            << r.ertLabel(unknown) << u"Опоздание: позже обещания больше чем на, мин"_qs
            << k.ertLabel(unknown) << u"Кешігу: уәде етілген уақыттан артық, мин"_qs;
        QTest::newRow("copy text")
            << r.copyText(u"Центр"_qs) << u"Неделя филиала «Центр» заменит неделю выбранных филиалов."_qs
            << k.copyText(u"Центр"_qs)
            << u"«Центр» филиалының аптасы таңдалған филиалдардың аптасын алмастырады."_qs;
        QTest::newRow("replaces") << r.replaces(u"1 мая"_qs, u"Обычный"_qs) << u"1 мая, заменяет Обычный"_qs
                                  << k.replaces(u"1 мамыр"_qs, u"Әдеттегі"_qs)
                                  << u"1 мамыр, Әдеттегі орнына"_qs;
        // The way is given as a code and turned into words by the method. The printer wording is
        // checked in Russian and the screen wording in Kazakh.
        QTest::newRow("station way reason")
            << r.stationWayReason(u"Пицца"_qs, u"PRINT"_qs) << u"«Пицца»: чек на принтер"_qs
            << k.stationWayReason(u"Пицца"_qs, u"SCREEN"_qs) << u"«Пицца»: станция экраны"_qs;
        // Unlike stationWayReason, this method takes a ready text, here the caption from kdsMarks.
        // The quotes and the colon are the same in both languages, and the caption keeps its
        // capital after the colon.
        QTest::newRow("station reason reads alike")
            << r.stationReason(u"Пицца"_qs, r.kdsMarks(u"ORDERS"_qs)) << u"«Пицца»: Только заказы"_qs
            << k.stationReason(u"Пицца"_qs, k.kdsMarks(u"ORDERS"_qs)) << u"«Пицца»: Тек тапсырыстар"_qs;
    }
    void texts() { checkPair(); }
};

// Rules, ratings, map reviews and data export.
class SettingsRulesTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void downloaded_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("times");
        // One download is written out as a word, but only for exactly 1: 21 below keeps its
        // digits. The noun takes its other form after 2 and 22, but not after 12.
        QTest::newRow("1") << 1 << u"один раз"_qs;
        QTest::newRow("2") << 2 << u"2 раза"_qs;
        QTest::newRow("5") << 5 << u"5 раз"_qs;
        QTest::newRow("11") << 11 << u"11 раз"_qs;
        QTest::newRow("12") << 12 << u"12 раз"_qs;
        QTest::newRow("21") << 21 << u"21 раз"_qs;
        QTest::newRow("22") << 22 << u"22 раза"_qs;
    }
    void downloaded() {
        QFETCH(int, count);
        QFETCH(QString, times);
        // The text opens with a full stop and a space, so it is made to be appended to a sentence
        // that has no full stop of its own.
        QCOMPARE(ruSettings().downloaded(count, u"01.03.2025"_qs),
                 u". Скачано "_qs + times + u", последний 01.03.2025"_qs);
        // Kazakh also spells out a single download, with a capital because the word starts the
        // sentence: 1 gives "Бір рет", 2 gives "2 рет". The noun does not change.
        QCOMPARE(kkSettings().downloaded(count, u"01.03.2025"_qs),
                 u". "_qs + (count == 1 ? u"Бір"_qs : QString::number(count)) +
                     u" рет жүктелді, соңғысы: 01.03.2025"_qs);
    }

    void exportIntro_data() {
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("word");
        for (int n : {1, 21})
            QTest::addRow("%d", n) << n << u"час"_qs;
        // The last digit decides, not the size of the number: 24 ends in 4 and takes this form,
        // while 48 in the next group ends in 8 and does not.
        for (int n : {2, 24})
            QTest::addRow("%d", n) << n << u"часа"_qs;
        for (int n : {5, 11, 48})
            QTest::addRow("%d", n) << n << u"часов"_qs;
    }
    void exportIntro() {
        QFETCH(int, hours);
        QFETCH(QString, word);
        // Only the end of the text is compared, the part that holds the number and its noun. The
        // sentences before it can be reworded without touching this test.
        QVERIFY(ruSettings().exportIntro(hours).endsWith(u"скачать его можно %1 "_qs.arg(hours) + word +
                                                         u", только вам."_qs));
        QVERIFY(kkSettings().exportIntro(hours).endsWith(
            u"оны %1 сағат ішінде тек сіз жүктеп ала аласыз."_qs.arg(hours)));
    }

    // The rules screen maps the level codes of a rule through the function value.
    void forLevelAsAFunction() {
        const QStringList levels{u"NETWORK"_qs, u"CITY"_qs, u"RESTAURANT"_qs};
        // std::transform writes into elements that already exist and does not grow the list, so
        // words is created with the size of levels. An empty list here would be written past its
        // end.
        QStringList words(levels.size());
        // The function value has to carry its language along, since the algorithm passes it
        // nothing but the code. Taken from the Kazakh texts, it must return Kazakh words in the
        // order of the codes.
        std::transform(levels.begin(), levels.end(), words.begin(), kkSettings().forLevelFunction());
        QCOMPARE(words, (QStringList{u"бүкіл желі үшін"_qs, u"қала үшін"_qs, u"филиал үшін"_qs}));
    }

    void texts_data() {
        addPairColumns();
        const SettingsTexts& r = ruSettings();
        const SettingsTexts& k = kkSettings();
        const QString unknown = u"SOMETHING_NEW"_qs;
        // An unknown approval keeps its code as the caption, while its note in a row below falls
        // back to the wording for DENY. The two methods deliberately have different expectations
        // here.
        QTest::newRow("approval of an unknown code is the code")
            << r.approval(unknown) << unknown << k.approval(unknown) << unknown;
        QTest::newRow("approval confirm") << r.approval(u"CONFIRM"_qs) << u"С подтверждением"_qs
                                          << k.approval(u"CONFIRM"_qs) << u"Растаумен"_qs;
        // The Russian column fixes the wording itself. The Kazakh column only requires that an
        // unknown code and DENY read the same.
        QTest::newRow("approval note of an unknown code is the deny note")
            << r.approvalNote(unknown) << u"Никто не делает: касса и приложения откажут"_qs
            << k.approvalNote(unknown) << k.approvalNote(u"DENY"_qs);
        // The level codes become phrases joined by commas in the order given, with no "and" before
        // the last one.
        QTest::newRow("rule only at city and branch")
            << r.ruleOnlyAt({u"CITY"_qs, u"RESTAURANT"_qs})
            << u"Это правило задаётся только для города, для филиала."_qs
            << k.ruleOnlyAt({u"CITY"_qs, u"RESTAURANT"_qs})
            << u"Бұл ереже тек қала үшін, филиал үшін беріледі."_qs;
        // RESTAURANT is tried in Russian and an unknown code in Kazakh; both give the branch
        // wording, so the branch is the fallback.
        QTest::newRow("rule source of a branch") << r.ruleSource(u"RESTAURANT"_qs) << u"Задано для филиала"_qs
                                                 << k.ruleSource(unknown) << u"Филиал үшін берілген"_qs;
        QTest::newRow("range") << r.range(u"1"_qs, u"720"_qs, u"мин"_qs) << u"От 1 до 720 мин"_qs
                               << k.range(u"1"_qs, u"720"_qs, u"мин"_qs)
                               << u"1\u2011ден 720\u2011ға дейін мин"_qs;
        // With an empty unit the text must end right after the upper bound, without the space that
        // would otherwise stand before the unit.
        QTest::newRow("range without a unit")
            << r.range(u"0"_qs, u"100"_qs, QString()) << u"От 0 до 100"_qs
            << k.range(u"1"_qs, u"720"_qs, QString()) << u"1\u2011ден 720\u2011ға дейін"_qs;
        QTest::newRow("export status expired") << r.exportStatus(u"EXPIRED"_qs) << u"Срок прошёл"_qs
                                               << k.exportStatus(u"EXPIRED"_qs) << u"Мерзімі өтті"_qs;
        QTest::newRow("export preset all time") << r.exportPreset(u"all"_qs) << u"За всё время"_qs
                                                << k.exportPreset(u"all"_qs) << u"Барлық уақыт"_qs;
        // The expected text takes its hours and minutes from the kit's duration(), so lateBy is
        // checked for its prefix and for passing the number on.
        QTest::newRow("late by 75") << r.lateBy(75) << u"опоздание "_qs + TabroStrings().duration(75)
                                    << k.lateBy(75) << u"кешігу "_qs + TabroStringsKk().duration(75);
        // A negative number is passed to duration() with its sign: it is neither cut to zero nor
        // made positive.
        QTest::newRow("late by a negative number")
            << r.lateBy(-20) << u"опоздание "_qs + TabroStrings().duration(-20) << k.lateBy(-20)
            << u"кешігу "_qs + TabroStringsKk().duration(-20);
        QTest::newRow("heat layer low")
            << r.heatLayer(u"LOW"_qs) << u"Низкие оценки"_qs << k.heatLayer(u"LOW"_qs) << u"Төмен бағалар"_qs;
        QTest::newRow("ratings period month")
            << r.ratingsPeriod(u"MONTH"_qs) << u"30 дней"_qs << k.ratingsPeriod(u"MONTH"_qs) << u"30 күн"_qs;
        // The arguments keep one order, shown first and total second, although the Kazakh sentence
        // names the total first. Callers do not swap them by language: shownOf(3, 40) gives "3 из
        // 40" and "40 ішінен 3".
        QTest::newRow("shown of, Kazakh reversed")
            << r.shownOf(3, 40) << u"3 из 40"_qs << k.shownOf(3, 40) << u"40 ішінен 3"_qs;
        QTest::newRow("order number")
            << r.orderNo(u"1047"_qs) << u"Заказ № 1047"_qs << k.orderNo(u"1047"_qs) << u"№ 1047 тапсырыс"_qs;
        // The name comes with its own leading space and brackets and is appended as it is. An
        // empty name therefore leaves no stray space or empty brackets behind.
        QTest::newRow("operator rating with a name")
            << r.operatorRating(u"4,5"_qs, u" (Айгерим)"_qs) << u"оператор 4,5 (Айгерим)"_qs
            << k.operatorRating(u"4,5"_qs, QString()) << u"оператор: 4,5"_qs;
        QTest::newRow("change replaced")
            << r.changeReplaced(u"01.03"_qs, u"700"_qs) << u"Изменение с 01.03 на 700 будет заменено."_qs
            << k.changeReplaced(u"01.03"_qs, u"700"_qs) << u"01.03 күнгі «700» өзгерісі ауыстырылады."_qs;
        // The last argument is a finished phrase made by a sister method, either historyFrom with
        // a date or historyCancelled. historyLine only adds the comma before it.
        QTest::newRow("history line")
            << r.historyLine(u"Сеть"_qs, u"5"_qs, u"7"_qs, r.historyFrom(u"01.03"_qs))
            << u"Сеть: было 5, стало 7, с 01.03"_qs
            << k.historyLine(u"Желі"_qs, u"5"_qs, u"7"_qs, k.historyCancelled())
            << u"Желі: бұрын 5, енді 7, жоспарланған өзгеріс жойылды"_qs;
        // The leading comma marks this as a continuation, to be put straight after another text.
        QTest::newRow("export period")
            << r.exportPeriod(u"01.01"_qs, u"31.01"_qs) << u", с 01.01 по 31.01"_qs
            << k.exportPeriod(u"01.01"_qs, u"31.01"_qs) << u", 01.01 күнінен 31.01 күніне дейін"_qs;
    }
    void texts() { checkPair(); }
};

// Network settings, brand style, the first-run wizard, roles, modules and the password dialog.
class SettingsNetworkTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The roles screen names a system role in both languages at once, through a constant of each
    // class; a network's own role and an empty code come back as they are.
    void roleNameInAFixedLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("kazakh");
        QTest::newRow("owner") << u"OWNER"_qs << u"Собственник"_qs << u"Меншік иесі"_qs;
        QTest::newRow("accountant") << u"COST_ACCOUNTANT_FINANCE"_qs << u"Бухгалтер и финансы"_qs
                                    << u"Бухгалтер және қаржы"_qs;
        // A name that is not a system code passes through untouched in both languages, so a role
        // named by the network is never translated.
        QTest::newRow("own role") << u"Старший смены"_qs << u"Старший смены"_qs << u"Старший смены"_qs;
        QTest::newRow("lower-case code is no system role") << u"owner"_qs << u"owner"_qs << u"owner"_qs;
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void roleNameInAFixedLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, russian);
        QFETCH(QString, kazakh);
        // The objects are created directly and not through stringsFor, so each keeps its own
        // language whatever the screen uses. Being static, they are built once and shared by all
        // rows.
        static const SettingsTexts ru;
        static const SettingsTextsKk kk;
        QCOMPARE(ru.roleName(code), russian);
        QCOMPARE(kk.roleName(code), kazakh);
    }

    void counts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("branches");
        QTest::addColumn<QString>("cities");
        QTest::addColumn<QString>("overrides");
        // After the Russian preposition the noun has only two forms, singular and plural. So 1 and
        // 21 take this one, while 2, 5, 11 and 111 all share the other, unlike the three forms of
        // the branch and city columns.
        const QString one = u"городе или филиале"_qs;
        const QString many = u"городах или филиалах"_qs;
        QTest::newRow("1") << 1 << u"1 филиал"_qs << u"1 город"_qs << one;
        QTest::newRow("2") << 2 << u"2 филиала"_qs << u"2 города"_qs << many;
        QTest::newRow("3") << 3 << u"3 филиала"_qs << u"3 города"_qs << many;
        QTest::newRow("4") << 4 << u"4 филиала"_qs << u"4 города"_qs << many;
        QTest::newRow("5") << 5 << u"5 филиалов"_qs << u"5 городов"_qs << many;
        QTest::newRow("11") << 11 << u"11 филиалов"_qs << u"11 городов"_qs << many;
        QTest::newRow("12") << 12 << u"12 филиалов"_qs << u"12 городов"_qs << many;
        QTest::newRow("21") << 21 << u"21 филиал"_qs << u"21 город"_qs << one;
        QTest::newRow("23") << 23 << u"23 филиала"_qs << u"23 города"_qs << many;
        QTest::newRow("111") << 111 << u"111 филиалов"_qs << u"111 городов"_qs << many;
    }
    // Russian counts agree with their noun; the Kazakh ones keep one form.
    void counts() {
        QFETCH(int, count);
        QFETCH(QString, branches);
        QFETCH(QString, cities);
        QFETCH(QString, overrides);
        QCOMPARE(ruSettings().branches(count), branches);
        QCOMPARE(ruSettings().cities(count), cities);
        // The number goes into the pattern first and the noun phrase is added after it. For 21 the
        // text reads "Чаевые: в 21 городе или филиале своё значение", followed by the ending
        // common to all rows.
        QCOMPARE(ruSettings().templateOverrides(u"Чаевые"_qs, count),
                 u"Чаевые: в %1 "_qs.arg(count) + overrides + u" своё значение, там оно не изменится"_qs);
        QCOMPARE(kkSettings().branches(count), u"%1 филиал"_qs.arg(count));
        QCOMPARE(kkSettings().cities(count), u"%1 қала"_qs.arg(count));
        QCOMPARE(kkSettings().templateOverrides(u"Шай"_qs, count),
                 u"Шай: %1 қалада не филиалда өз мәні бар, онда ол өзгермейді"_qs.arg(count));
        QCOMPARE(kkSettings().menuItemsCount(count), u"%1 позиция"_qs.arg(count));
    }

    void texts_data() {
        addPairColumns();
        const SettingsTexts& r = ruSettings();
        const SettingsTexts& k = kkSettings();
        const QString unknown = u"SOMETHING_NEW"_qs;
        // An empty code means that no template is chosen, and it gets a full phrase of its own
        // instead of an empty caption.
        QTest::newRow("template of none") << r.templateName(QString()) << u"Не выбран, всё по умолчанию"_qs
                                          << k.templateName(QString()) << u"Таңдалмаған, бәрі әдепкідей"_qs;
        QTest::newRow("value words of truth values")
            << r.valueWords(true) + u'/' + r.valueWords(false) << u"включено/выключено"_qs
            << k.valueWords(true) + u'/' + k.valueWords(false) << u"қосулы/өшірулі"_qs;
        // The approval words are lower-case here because they stand inside a sentence; approval()
        // gives the same choice with a capital, as a caption.
        QTest::newRow("value words of an approval") << r.valueWords(u"CONFIRM"_qs) << u"с подтверждением"_qs
                                                    << k.valueWords(u"DENY"_qs) << u"болмайды"_qs;
        // A whole number shows no decimals, a fraction uses a point, and a text that is not an
        // approval code comes back unchanged. So 700, 2.5 and "700 ₸" each keep their own look.
        QTest::newRow("value words of numbers and texts")
            << r.valueWords(700) + u'/' + r.valueWords(2.5) + u'/' + r.valueWords(u"700 ₸"_qs)
            << u"700/2.5/700 ₸"_qs << k.valueWords(15) << u"15"_qs;
        // The summary is the fallback step: an unknown code gets its title. The Kazakh slot checks
        // the summary alone.
        QTest::newRow("step title of the summary and of any other step")
            << r.stepTitle(u"summary"_qs) + u'/' + r.stepTitle(unknown) << u"Что готово/Что готово"_qs
            << k.stepTitle(u"summary"_qs) << u"Не дайын"_qs;
        QTest::newRow("summary part of any other part")
            << r.summaryPart(unknown) << u"Сотрудники"_qs << k.summaryPart(unknown) << u"Қызметкерлер"_qs;
        // The till and an empty code share the plain name, while the staff code adds a word to it,
        // translated in Kazakh.
        QTest::newRow("store app of the till and of none")
            << r.storeAppName(u"pos"_qs) + u'/' + r.storeAppName(QString()) << u"Ovelka/Ovelka"_qs
            << k.storeAppName(u"staff"_qs) << u"Ovelka Қызметкер"_qs;
        // The limits are part of the sentence, and the Kazakh endings match the numbers as read
        // aloud: 10 takes "нан" and 128 takes "ге", each tied on with a non-breaking hyphen.
        QTest::newRow("password rules") << r.passwordRules()
                                        << u"От 10 до 128 символов, не совпадает с логином. После смены на "
                                           u"других устройствах нужно будет "
                                           "войти заново."_qs
                                        << k.passwordRules()
                                        << u"10\u2011нан 128\u2011ге дейін таңба, пайдаланушы атымен "
                                           u"бірдей болмауы керек. Ауыстырғаннан "
                                           "кейін басқа құрылғыларда қайта кіру керек болады."_qs;
        // The same limits of 10 and 128 are written out again in this shorter text, so a change of
        // either limit has to be made in both texts and in both languages.
        QTest::newRow("new password length")
            << r.newPasswordLength() << u"Новый пароль: от 10 до 128 символов"_qs << k.newPasswordLength()
            << u"Жаңа құпиясөз: 10\u2011нан 128\u2011ге дейін таңба"_qs;
        QTest::newRow("was and will be")
            << r.wasWillBe(u"можно"_qs, u"нельзя"_qs) << u"было можно, станет нельзя"_qs
            << k.wasWillBe(u"болады"_qs, u"болмайды"_qs) << u"бұрын: болады, енді: болмайды"_qs;
        // The measured ratio arrives as formatted text, with its decimal comma already in place.
        // The required 4,5:1 is part of the sentence and not an argument.
        QTest::newRow("white reads badly")
            << r.whiteReadsBadly(u"3,2"_qs) << u"Белый текст плохо читается · 3,2:1, нужно 4,5:1"_qs
            << k.whiteReadsBadly(u"3,2"_qs) << u"Ақ мәтін нашар оқылады · 3,2:1, 4,5:1 керек"_qs;
        // Switching off is tried in Russian and switching on in Kazakh; the next row splits the
        // two states the other way round.
        QTest::newRow("module switched")
            << r.moduleSwitched(u"Склад"_qs, false) << u"Модуль «Склад» выключен"_qs
            << k.moduleSwitched(u"Қойма"_qs, true) << u"«Қойма» модулі қосылды"_qs;
        QTest::newRow("module state")
            << r.moduleState(true) << u"Включён"_qs << k.moduleState(false) << u"Өшірулі"_qs;
    }
    void texts() { checkPair(); }
};

// Receipt layouts.
class ReceiptTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data() {
        addPairColumns();
        const ReceiptTexts& r = stringsFor(u"ru"_qs).receipts();
        const ReceiptTexts& k = stringsFor(u"kk"_qs).receipts();
        const QString unknown = u"SOMETHING_NEW"_qs;
        // The normal font size is the fallback for an empty and for an unknown code. The three
        // results are joined, so one row shows that they agree.
        QTest::newRow("font size normal, empty and unknown")
            << r.sizeName(u"NORMAL"_qs) + u'/' + r.sizeName(QString()) + u'/' + r.sizeName(unknown)
            << u"Обычный/Обычный/Обычный"_qs << k.sizeName(u"NORMAL"_qs) + u'/' + k.sizeName(QString())
            << u"Қалыпты/Қалыпты"_qs;
        // The same code has a different caption for a QR: NORMAL means small here and "Обычный"
        // for a font.
        QTest::newRow("QR size normal, empty and unknown")
            << r.qrSizeName(u"NORMAL"_qs) + u'/' + r.qrSizeName(QString()) + u'/' + r.qrSizeName(unknown)
            << u"Маленький/Маленький/Маленький"_qs << k.qrSizeName(u"NORMAL"_qs) << u"Кіші"_qs;
        // TALL is "Высокий" as a font and "Средний" as a QR size. The code alone does not decide
        // the caption, so the two methods cannot share one table.
        QTest::newRow("tall as a font and as a QR size")
            << r.sizeName(u"TALL"_qs) + u'/' + r.qrSizeName(u"TALL"_qs) << u"Высокий/Средний"_qs
            << k.sizeName(u"TALL"_qs) + u'/' + k.qrSizeName(u"TALL"_qs) << u"Биік/Орташа"_qs;
        QTest::newRow("first choices through the last row")
            << r.alignName(u"LEFT"_qs) + u'/' + r.afterName(u"NONE"_qs) + u'/' + r.cutName(u"PARTIAL"_qs)
            << u"Слева/Ничего/Частичный"_qs
            << k.alignName(u"LEFT"_qs) + u'/' + k.afterName(u"NONE"_qs) + u'/' + k.cutName(u"PARTIAL"_qs)
            << u"Сол жақта/Ештеңе/Жартылай"_qs;
        QTest::newRow("line kind and item detail unknown are their codes")
            << r.block(unknown) + u'/' + r.detail(unknown) << unknown + u'/' + unknown
            << k.block(unknown) + u'/' + k.detail(unknown) << unknown + u'/' + unknown;
        // An unknown level is described as the default layout and not as the branch one, which has
        // its own wording in the next row.
        QTest::newRow("inherited unknown is the default layout")
            << r.inherited(unknown)
            << u"Здесь печатается чек как в Ovelka по умолчанию. Измените и сохраните, и здесь будет свой "
               "вариант."_qs
            << k.inherited(unknown)
            << u"Мұнда чек Ovelka әдепкідегідей басылады. Өзгертіп сақтасаңыз, мұнда өз нұсқасы болады."_qs;
        QTest::newRow("inherited from the branch")
            << r.inherited(u"RESTAURANT"_qs)
            << u"Здесь печатается чек филиала. Измените и сохраните, и "
               "здесь будет свой вариант."_qs
            << k.inherited(u"RESTAURANT"_qs)
            << u"Мұнда филиалдың чегі басылады. Өзгертіп сақтасаңыз, мұнда "
               "өз нұсқасы болады."_qs;
        // The Kazakh case ending sits on the word for branch that follows the name, so the name is
        // inserted unchanged. This also decides the word order: the name has to open the sentence.
        QTest::newRow("seller missing starts with the branch in Kazakh")
            << r.sellerMissing(u"Центр"_qs)
            << u"У филиала Центр не заполнены реквизиты продавца: чек гостя выйдет без юрлица и БИН"_qs
            << k.sellerMissing(u"Центр"_qs)
            << u"Центр филиалының сатушы деректемелері толтырылмаған: қонақ чегі заңды тұлғасыз және БСН-сыз "
               "шығады"_qs;
        QTest::newRow("seller filled")
            << r.sellerFilled(u"Центр"_qs) << u"Реквизиты продавца филиала Центр заполнены"_qs
            << k.sellerFilled(u"Центр"_qs) << u"Центр филиалының сатушы деректемелері толтырылған"_qs;
        QTest::newRow("layout of a station") << r.forStation(u"Пицца"_qs) << u"Станция Пицца"_qs
                                             << k.forStation(u"Пицца"_qs) << u"Пицца станциясы"_qs;
    }
    void texts() { checkPair(); }
};

// Branch management.
class BranchesTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void counts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("dishes");
        QTest::addColumn<QString>("people");
        // Dishes have three Russian forms, but people have only two after "для": 1 and 21 take
        // "человека", and 0, 2, 5, 11 and 111 take "человек". A helper that picks among three
        // forms needs the last two to be equal here.
        QTest::newRow("0") << 0 << u"0 блюд"_qs << u"доступ для 0 человек"_qs;
        QTest::newRow("1") << 1 << u"1 блюдо"_qs << u"доступ для 1 человека"_qs;
        QTest::newRow("2") << 2 << u"2 блюда"_qs << u"доступ для 2 человек"_qs;
        QTest::newRow("5") << 5 << u"5 блюд"_qs << u"доступ для 5 человек"_qs;
        QTest::newRow("11") << 11 << u"11 блюд"_qs << u"доступ для 11 человек"_qs;
        QTest::newRow("12") << 12 << u"12 блюд"_qs << u"доступ для 12 человек"_qs;
        QTest::newRow("21") << 21 << u"21 блюдо"_qs << u"доступ для 21 человека"_qs;
        QTest::newRow("22") << 22 << u"22 блюда"_qs << u"доступ для 22 человек"_qs;
        QTest::newRow("111") << 111 << u"111 блюд"_qs << u"доступ для 111 человек"_qs;
    }
    // Russian counts agree with their noun; the Kazakh ones never change it.
    void counts() {
        QFETCH(int, count);
        QFETCH(QString, dishes);
        QFETCH(QString, people);
        const BranchesTexts& r = stringsFor(u"ru"_qs).branches();
        const BranchesTexts& k = stringsFor(u"kk"_qs).branches();
        QCOMPARE(r.dishes(count), dishes);
        QCOMPARE(r.people(count), people);
        QCOMPARE(k.dishes(count), u"%1 тағам"_qs.arg(count));
        QCOMPARE(k.warehouses(count), u"%1 қойма"_qs.arg(count));
        QCOMPARE(k.people(count), u"%1 адамға кіру рұқсаты"_qs.arg(count));
    }

    void texts_data() {
        addPairColumns();
        const BranchesTexts& r = stringsFor(u"ru"_qs).branches();
        const BranchesTexts& k = stringsFor(u"kk"_qs).branches();
        const QString unknown = u"SOMETHING_NEW"_qs;
        QTest::newRow("zone of Almaty reads alike")
            << r.zoneName(u"Asia/Almaty"_qs) << u"Алматы (Asia/Almaty)"_qs << k.zoneName(u"Asia/Almaty"_qs)
            << u"Алматы (Asia/Almaty)"_qs;
        // The city name is translated while the zone identifier in brackets stays the same, so the
        // zone can be recognised in either language.
        QTest::newRow("zone of Oral") << r.zoneName(u"Asia/Oral"_qs) << u"Уральск (Asia/Oral)"_qs
                                      << k.zoneName(u"Asia/Oral"_qs) << u"Орал (Asia/Oral)"_qs;
        // A zone without a known city is shown as its bare identifier, without brackets and
        // without a name before them.
        QTest::newRow("zone outside the table")
            << r.zoneName(u"UTC"_qs) << u"UTC"_qs << k.zoneName(u"UTC"_qs) << u"UTC"_qs;
        // Staff is the fallback part. The title is checked in Russian and the hint in Kazakh, so
        // the row covers both methods.
        QTest::newRow("part of staff and of any other code")
            << r.partTitle(u"staff"_qs) + u'/' + r.partTitle(unknown) << u"Сотрудники/Сотрудники"_qs
            << k.partHint(u"staff"_qs) + u'/' + k.partHint(unknown)
            << u"Таңдалған адамдарға жаңа филиалға кіру/Таңдалған адамдарға жаңа филиалға кіру"_qs;
        // The count and the list of numbers are separate arguments. The list is a ready text,
        // inserted after the number sign as it is, and the count in brackets is taken from its own
        // argument.
        QTest::newRow("orders in work with numbers")
            << r.busyOrders(2, u"12, 15"_qs) << u"заказы в работе (2): № 12, 15"_qs
            << k.busyOrders(2, u"12, 15"_qs) << u"жұмыстағы тапсырыстар (2): № 12, 15"_qs;
        // Without numbers the colon and the number sign must go too; the text ends at the bracket.
        // The count is still shown.
        QTest::newRow("orders in work without numbers")
            << r.busyOrders(3, QString()) << u"заказы в работе (3)"_qs << k.busyOrders(3, QString())
            << u"жұмыстағы тапсырыстар (3)"_qs;
        QTest::newRow("payment types")
            << r.paymentTypes(3) << u"3 способа оплаты"_qs << k.paymentTypes(3) << u"3 төлем тәсілі"_qs;
        QTest::newRow("recipes note")
            << r.recipesNote(5) << u"5 техкарт филиала придут черновиками: их утверждают на новой кухне."_qs
            << k.recipesNote(5)
            << u"Филиалдың 5 техкартасы жоба болып келеді: оларды жаңа асханада бекітеді."_qs;
        QTest::newRow("renamed") << r.renamed(u"Центр"_qs) << u"Филиал называется «Центр»"_qs
                                 << k.renamed(u"Центр"_qs) << u"Филиал енді «Центр» деп аталады"_qs;
        // The zone is passed as the finished caption from zoneName, not as an identifier, so the
        // caller has to take it from the texts of the same language.
        QTest::newRow("time zone changed")
            << r.timezoneChanged(u"Центр"_qs, r.zoneName(u"Asia/Aqtobe"_qs))
            << u"Филиал «Центр» работает по часам: Актобе (Asia/Aqtobe)"_qs
            << k.timezoneChanged(u"Центр"_qs, k.zoneName(u"Asia/Aqtobe"_qs))
            << u"«Центр» филиалы енді мына сағатпен жұмыс істейді: Ақтөбе (Asia/Aqtobe)"_qs;
        // The typed name comes first and the existing city second, although the text mentions the
        // existing one first. Swapping the arguments would offer the misspelt "Алмата" for
        // selection and announce "Алматы" as the new city.
        QTest::newRow("city similar")
            << r.citySimilar(u"Алмата"_qs, u"Алматы"_qs)
            << u"Похоже на «Алматы». Если это он, выберите его, иначе появится новый город "
               "«Алмата»"_qs
            << k.citySimilar(u"Алмата"_qs, u"Алматы"_qs)
            << u"«Алматы» қаласына ұқсайды. Егер сол болса, оны таңдаңыз, әйтпесе жаңа "
               "«Алмата» қаласы пайда болады"_qs;
    }
    void texts() { checkPair(); }
};

// Every test class above has its own line here. The classes use Q_OBJECT and are defined in a
// .cpp, so the generated .moc has to be included in the same source, after their definitions.
TABRO_TEST(SettingsEquipmentTextsTest)
TABRO_TEST(SettingsBranchCardTextsTest)
TABRO_TEST(SettingsRulesTextsTest)
TABRO_TEST(SettingsNetworkTextsTest)
TABRO_TEST(ReceiptTextsTest)
TABRO_TEST(BranchesTextsTest)
#include "venue_texts_test.moc"
