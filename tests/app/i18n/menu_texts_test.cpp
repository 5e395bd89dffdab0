// Menu texts with logic: Russian count forms, Kazakh word order and case endings, optional
// parts and lookups with their fallbacks.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"

#include <QTest>

namespace {
// The tests call this afresh for each phrase and keep no copy. It hands out a reference, so the
// menu texts behind stringsFor must outlive the call.
const MenuTexts& ru() {
    return stringsFor(u"ru"_qs).menu();
}
const MenuTexts& kk() {
    return stringsFor(u"kk"_qs).menu();
}
// "-" and a word joiner stand before a Kazakh case ending.
QString join(QString s) {
    // Expected texts spell the hyphen as a caret because U+2011, the non-breaking hyphen, looks
    // like an ordinary one in source. "5^тен 2" becomes "5‑тен 2" with U+2011 before the ending.
    // The argument is a copy, so the caller's string stays as it was.
    return s.replace(u'^', QChar(0x2011));
}
} // namespace

// Qt Test runs the private slots as separate tests and pairs a slot with the one of the same name
// ending in _data, which supplies its rows. Expected texts are written out in full, so a changed
// wording has to be changed here as well.
class MenuTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countForms_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("dishes");
        QTest::addColumn<QString>("branches");
        QTest::addColumn<QString>("sales");
        QTest::addColumn<QString>("groups");
        // Russian picks the form by the last digits: 1 and 21 take "блюдо", 2 and 22 "блюда", 0
        // and 5 "блюд". 11, 14 and 111 end in 1 or 4 but still take "блюд", as numbers ending in
        // 11 to 14 do. -1 counts like 1. The branch column has just two forms, since "в филиале"
        // becomes "в филиалах" for whatever does not count like 1.
        const QList<QStringList> rows{
            {"0", "блюд", "филиалах", "продаж", "групп"},    {"1", "блюдо", "филиале", "продажу", "группа"},
            {"2", "блюда", "филиалах", "продажи", "группы"}, {"5", "блюд", "филиалах", "продаж", "групп"},
            {"11", "блюд", "филиалах", "продаж", "групп"},   {"14", "блюд", "филиалах", "продаж", "групп"},
            {"21", "блюдо", "филиале", "продажу", "группа"}, {"22", "блюда", "филиалах", "продажи", "группы"},
            {"111", "блюд", "филиалах", "продаж", "групп"},  {"-1", "блюдо", "филиале", "продажу", "группа"},
        };
        // The first cell serves twice, as the row's name in the test output and, parsed, as the
        // count.
        for (const QStringList& r : rows)
            QTest::newRow(qPrintable(r[0])) << r[0].toInt() << r[1] << r[2] << r[3] << r[4];
    }
    void countForms() {
        QFETCH(int, count);
        QFETCH(QString, dishes);
        QFETCH(QString, branches);
        QFETCH(QString, sales);
        QFETCH(QString, groups);
        // The number is printed with its sign, so the last row expects "-1 блюдо".
        const QString n = QString::number(count);
        QCOMPARE(ru().dishesCount(count), n + u' ' + dishes);
        // A Kazakh noun stays singular after a number, so one expected text fits all the rows and
        // the data needs no Kazakh column.
        QCOMPARE(kk().dishesCount(count), n + u" тағам"_qs);
        QCOMPARE(ru().stopManyTitle(count), u"На стоп: "_qs + n + u' ' + dishes);
        QCOMPARE(ru().stoppedInBranches(count), u"на стопе в "_qs + n + u' ' + branches);
        QCOMPARE(kk().stoppedInBranches(count), n + u" филиалда стопта"_qs);
        QCOMPARE(ru().otherwiseIn(count), u"в "_qs + n + u' ' + branches + u" иначе"_qs);
        QCOMPARE(ru().recalcQuestion(count, u"01.03.2025"_qs),
                 u"Пересчитать "_qs + n + u' ' + sales + u" с 01.03.2025?"_qs);
        // The arguments keep the Russian order, count and then date, while the Kazakh sentence
        // opens with the date.
        QCOMPARE(kk().recalcQuestion(count, u"01.03.2025"_qs),
                 u"01.03.2025 бастап "_qs + n + u" сатылымды қайта есептеу керек пе?"_qs);
        QCOMPARE(ru().dishGroupsNote(count), n + u' ' + groups + u" · порядок меняет ручка слева"_qs);
    }

    void stopButtonLabel_data() {
        QTest::addColumn<int>("stopped");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("kazakh");
        // When stopped equals total the label is the plain word without numbers. That covers 1 of
        // 1, 3 of 3 and also 0 of 0, where there is no branch at all.
        QTest::newRow("one branch") << 1 << 1 << u"На стопе"_qs << u"Стопта"_qs;
        QTest::newRow("no branch") << 0 << 0 << u"На стопе"_qs << u"Стопта"_qs;
        QTest::newRow("all") << 3 << 3 << u"На стопе"_qs << u"Стопта"_qs;
        // Kazakh names the total first and puts the ending on it: "2 из 5" turns into "5‑тен 2".
        QTest::newRow("2 of 5") << 2 << 5 << u"2 из 5"_qs << join(u"5^тен 2"_qs);
        QTest::newRow("2 of 6") << 2 << 6 << u"2 из 6"_qs << join(u"6^дан 2"_qs);
        QTest::newRow("1 of 10") << 1 << 10 << u"1 из 10"_qs << join(u"10^нан 1"_qs);
        // 22 is read "жиырма екі", so the ending follows "екі" and is "ден", the same as for a
        // plain 2.
        QTest::newRow("3 of 22") << 3 << 22 << u"3 из 22"_qs << join(u"22^ден 3"_qs);
    }
    // Kazakh takes the ending the total's last word needs, not a fixed "-ден".
    void stopButtonLabel() {
        QFETCH(int, stopped);
        QFETCH(int, total);
        QFETCH(QString, russian);
        QFETCH(QString, kazakh);
        QCOMPARE(ru().stopShort(stopped, total), russian);
        QCOMPARE(kk().stopShort(stopped, total), kazakh);
    }

    void channels() {
        QCOMPARE(ru().channel(u"OPERATOR"_qs), u"Оператор по телефону"_qs);
        QCOMPARE(kk().channel(u"OPERATOR"_qs), u"Телефон операторы"_qs);
        QCOMPARE(kk().channel(u"AGGREGATOR"_qs), u"Агрегаторлар"_qs);
        QCOMPARE(kk().channel(u"APP"_qs), u"Қосымша"_qs);
        QCOMPARE(ru().channel(u"KIOSK"_qs), u"Киоск"_qs);
        // A code the lookup does not know gives the general "other channel" text instead of the
        // code itself. Lowercase "pos" ends up there too.
        QCOMPARE(ru().channel(u"pos"_qs), u"Другой канал"_qs);
        QCOMPARE(kk().channel(u"TELEGRAM"_qs), u"Басқа арна"_qs);
        // The place is a ready phrase from forNetwork or forBranch, put in whole. The channel name
        // is passed as "Сайт" but reads "сайт" inside the sentence; channelOffIn below starts with
        // the name and keeps its capital.
        QCOMPARE(ru().channelMany(2, u"Сайт"_qs, true, ru().forNetwork()),
                 u"2 блюда: сайт включён для всей сети"_qs);
        QCOMPARE(kk().channelMany(2, u"Сайт"_qs, false, kk().forNetwork()),
                 u"2 тағам: бүкіл желі үшін сайт өшірілді"_qs);
        QCOMPARE(kk().channelSwitched(u"Лагман"_qs, u"Касса"_qs, true, kk().forBranch(u"Орталық"_qs)),
                 u"«Лагман»: касса «Орталық» филиалында қосылды"_qs);
        QCOMPARE(ru().channelOffIn(u"Сайт"_qs, 2, 5), u"Сайт: не продаётся в 2 из 5"_qs);
    }

    void placePhrases() {
        // An empty city gives an empty phrase, not "в городе" with nothing after it.
        QVERIFY(ru().forCity(QString()).isEmpty());
        QVERIFY(kk().forCity(QString()).isEmpty());
        QCOMPARE(ru().forCity(u"Алматы"_qs), u"в городе Алматы"_qs);
        QCOMPARE(kk().forCity(u"Алматы"_qs), u"Алматы қаласында"_qs);
        // The flag means that the dish is on sale again: true reads "снято со стопа", false in the
        // Kazakh line below reads as being on stop. Swapping the two would tell the user the
        // opposite.
        QCOMPARE(ru().stopped(u"Плов"_qs, true, ru().forBranch(u"Центр"_qs)),
                 u"«Плов»: снято со стопа в филиале «Центр»"_qs);
        QCOMPARE(kk().stopped(u"Палау"_qs, false, kk().forNetwork()), u"«Палау»: бүкіл желі үшін стопта"_qs);
    }

    void addonHintNamesTheOthers() {
        // The number counts the other addons besides the one named. With 0 the sentence stays
        // singular and has no "и ещё" part; with 2 the verb and the noun turn plural.
        QCOMPARE(
            ru().addonsHintText(u"Сырный соус"_qs, 0, u"Соусы"_qs),
            u"«Сырный соус» продаётся отдельным блюдом: гости видят категорию «Соусы» на сайте и в приложении."_qs);
        QCOMPARE(
            ru().addonsHintText(u"Сырный соус"_qs, 2, u"Соусы"_qs),
            u"«Сырный соус» и ещё 2 продаются отдельными блюдами: гости видят категорию «Соусы» на сайте и в приложении."_qs);
        QCOMPARE(
            kk().addonsHintText(u"Ірімшік тұздығы"_qs, 2, u"Тұздықтар"_qs),
            u"«Ірімшік тұздығы» және тағы 2 бөлек тағам ретінде сатылады: қонақтар сайт пен қолданбада «Тұздықтар» санатын көреді."_qs);
    }

    void choiceRuleWithKazakhEndings() {
        // A missing upper bound means no limit, whereas a lower bound of 0 is an ordinary number
        // and is printed as "от 0".
        QCOMPARE(ru().ruleRange(2, std::nullopt), u"от 2 до любого числа"_qs);
        QCOMPARE(ru().ruleRange(0, 3), u"от 0 до 3"_qs);
        QCOMPARE(kk().ruleRange(2, std::nullopt), join(u"2^ден бастап, шектеусіз"_qs));
        // Each bound takes its own ending by the way it is read: "ден" after 0, 1 and 2, "ке"
        // after 3 (үш), "ға" after 6 (алты).
        QCOMPARE(kk().ruleRange(0, 3), join(u"0^ден 3^ке дейін"_qs));
        QCOMPARE(kk().ruleRange(1, 6), join(u"1^ден 6^ға дейін"_qs));
    }

    void scheduleTimesTakeEndings() {
        QCOMPARE(ru().outShown(), u"Вне расписания блюдо видно серым: «Доступно с 12:00»"_qs);
        QCOMPARE(kk().outShown(),
                 join(u"Кестеден тыс тағам сұр түспен көрінеді: «12:00^ден бастап қолжетімді»"_qs));
        QCOMPARE(kk().showGrey(), join(u"Сұр түспен көрсету: «12:00^ден бастап қолжетімді»"_qs));
        // The ending follows the hour as spoken: 15:00 takes "ке" after "бес", 12:00 takes "ден"
        // after "екі". The intro is longer than this, so just the fragment with the times is
        // looked for.
        QVERIFY(kk().categoryScheduleIntro().contains(join(u"12:00^ден 15:00^ке дейін бизнес-ланч"_qs)));
    }

    void costChecksAddTheSizeOnlyWhenThereIsOne() {
        // The number and the percent sign are held together by a no-break space. It looks like a
        // plain space in a failure message but does not compare equal to one.
        const QString nbsp(QChar(0x00A0));
        QCOMPARE(ru().checkCostHigh(u"35"_qs, u"30 см"_qs),
                 u"Себестоимость больше 35"_qs + nbsp + u"% цены · 30 см"_qs);
        // An empty size drops the " · " separator along with the size.
        QCOMPARE(ru().checkCostLow(u"10"_qs, QString()), u"Себестоимость меньше 10"_qs + nbsp + u"% цены"_qs);
        QCOMPARE(kk().checkCostHigh(u"35"_qs, QString()),
                 u"Өзіндік құны бағаның 35"_qs + nbsp + u"%-ынан көп"_qs);
        QCOMPARE(kk().checkPriceZero(u"0,5 л"_qs), u"Бағасы 0 ₸ · 0,5 л"_qs);
        QCOMPARE(ru().photoHelpLines().size(), 2);
        QCOMPARE(kk().photoHelpLines().first(), u"JPEG, PNG немесе WebP, 800×800 шаршы жақсырақ"_qs);
    }

    void reorderedArguments() {
        // Both languages take stopped, total and branch in this order. Kazakh prints the branch
        // first, then the total, then the stopped count, so 2 and 5 change places in the text.
        QCOMPARE(ru().categoryStoppedCount(2, 5, u"Центр"_qs), u"В филиале «Центр» на стопе 2 из 5"_qs);
        QCOMPARE(kk().categoryStoppedCount(2, 5, u"Орталық"_qs),
                 u"«Орталық» филиалында стопта: 5 ішінен 2"_qs);
        QCOMPARE(kk().offInPart(2, 5), u"5 филиалдың 2-інде сатылмайды"_qs);
        // The status is looked up first and its text passed in, so this also fixes that DRAFT
        // reads "жоба" in lower case, fit for the middle of a line.
        QCOMPARE(kk().versionHead(u"3"_qs, kk().recipeStatus(u"DRAFT"_qs)), u"3-нұсқа · жоба"_qs);
        QCOMPARE(kk().compareChanged(u"Ұн"_qs, u"100 г"_qs, u"120 г"_qs),
                 u"Ұн: 100 г болған, 120 г болды"_qs);
        // Here the two languages are compared with each other: the same status and version must
        // give the same text in both.
        QCOMPARE(ru().statusOfVersion(u"в архиве"_qs, u"2"_qs),
                 kk().statusOfVersion(u"в архиве"_qs, u"2"_qs));
    }

    void optionalParts() {
        QCOMPARE(ru().compareCost(u"500 ₸"_qs, u"550 ₸"_qs, u"+10"_qs),
                 u"Себестоимость: было 500 ₸, стало 550 ₸ (+10 %)"_qs);
        // Without a percentage the brackets go as well, so no empty "( %)" is left behind.
        QCOMPARE(kk().compareCost(u"500 ₸"_qs, u"550 ₸"_qs, std::nullopt),
                 u"Өзіндік құны: 500 ₸ болған, 550 ₸ болды"_qs);
        QCOMPARE(ru().needSubtitle(std::nullopt), u"Заявки кухонь ваших филиалов"_qs);
        QCOMPARE(kk().needSubtitle(u"10:15"_qs),
                 u"Филиалдарыңыздағы асханалардың өтінімдері · жаңартылды: 10:15"_qs);
        QCOMPARE(ru().lastReceipt(u"01.02.2025"_qs, std::nullopt, std::nullopt),
                 u"Прошлый приход 01.02.2025"_qs);
        QCOMPARE(ru().lastReceipt(u"01.02.2025"_qs, u"Агро"_qs, u"500 ₸"_qs),
                 u"Прошлый приход 01.02.2025, Агро: 500 ₸"_qs);
        // Supplier and price drop out separately. With the supplier missing, the comma before it
        // goes and the price still follows the colon.
        QCOMPARE(kk().lastReceipt(u"01.02.2025"_qs, std::nullopt, u"500 ₸"_qs),
                 u"Өткен кіріс 01.02.2025: 500 ₸"_qs);
        QCOMPARE(ru().paymentDelayValue(std::nullopt), u"Без отсрочки"_qs);
        QCOMPARE(kk().paymentDelayValue(u"14"_qs), u"14 күн"_qs);
        // A cancelled receipt and an unknown status both have no note, which is a missing value
        // and not an empty string. For DRAFT below, it is enough that a note exists.
        QCOMPARE(ru().receiptNote(u"CANCELLED"_qs), std::nullopt);
        QCOMPARE(kk().receiptNote(u"UNKNOWN"_qs), std::nullopt);
        QVERIFY(ru().receiptNote(u"DRAFT"_qs));
    }

    void pricesWithPackages() {
        QCOMPARE(ru().priceOf(u"1 200 ₸"_qs, std::nullopt), u"1 200 ₸"_qs);
        QCOMPARE(ru().priceOf(u"1 200 ₸"_qs, u"box"_qs), u"1 200 ₸ за коробку"_qs);
        QCOMPARE(kk().priceOf(u"1 200 ₸"_qs, u"box"_qs), u"қорап үшін 1 200 ₸"_qs);
        QCOMPARE(ru().perUnit(u"pcs"_qs), u"шт"_qs);
        QCOMPARE(kk().perUnit(u"pcs"_qs), u"дана"_qs);
        QCOMPARE(kk().perUnit(u"kg"_qs), u"кг"_qs);
        // An unknown unit comes back as its own code in both languages, so a price still shows
        // what it is for.
        QCOMPARE(ru().perUnit(u"crate"_qs), u"crate"_qs);
        QCOMPARE(kk().perUnit(u"crate"_qs), u"crate"_qs);
        QCOMPARE(ru().firstPrice(std::nullopt), u"Цена, ₸"_qs);
        QCOMPARE(kk().firstPrice(u"bag"_qs), u"1 қап үшін баға, ₸"_qs);
        // A missing old price reads as a first price, a missing new one as "без цены". The two
        // cases have different sentences, so the order of the optional arguments matters.
        QCOMPARE(ru().priceChange(u"Мука"_qs, std::nullopt, u"500 ₸"_qs), u"Мука: первая цена 500 ₸"_qs);
        QCOMPARE(ru().priceChange(u"Мука"_qs, u"500 ₸"_qs, std::nullopt),
                 u"Мука: было 500 ₸, стало без цены"_qs);
        QCOMPARE(kk().priceChange(u"Ұн"_qs, u"500 ₸"_qs, std::nullopt), u"Ұн: бұрын 500 ₸, қазір бағасыз"_qs);
    }

    void lookupsWithTheirFallbacks() {
        QCOMPARE(ru().filterName(u"chef"_qs), u"Проверить шефу"_qs);
        QCOMPARE(kk().filterName(u"noPhoto"_qs), u"Фото жоқ"_qs);
        // The fallbacks differ in case: an unknown recipe status starts with a small letter, an
        // unknown order status with a capital.
        QCOMPARE(ru().recipeStatus(u"NEW"_qs), u"статус уточняется"_qs);
        QCOMPARE(ru().orderStatus(u"CLOSED_SHORT"_qs), u"Закрыт с недопоставкой"_qs);
        QCOMPARE(kk().orderStatus(u"NEW"_qs), u"Мәртебесі нақтылануда"_qs);
        QCOMPARE(kk().receiptStatus(u"READY_TO_POST"_qs), u"Өткізуге дайын"_qs);
        QCOMPARE(ru().stopReason(u"OTHER"_qs), u"Закончилась упаковка"_qs);
        QCOMPARE(kk().sendChannel(u"WHATSAPP"_qs), u"WhatsApp"_qs);
        QCOMPARE(ru().priceOfLevel(u"NETWORK"_qs), u"Цена сети"_qs);
        // This lookup answers DISH with an empty text, not with a fallback phrase.
        QVERIFY(ru().itemKind(u"DISH"_qs).isEmpty());
        QCOMPARE(kk().unitName(u"pcs"_qs), u"Дана"_qs);
        // Zero is said in words, "nowhere", instead of as a number. Russian puts the number after
        // a colon, "блюд: 3", so the noun need not agree with it.
        QCOMPARE(kk().addonDishesCount(0), u"еш жерде"_qs);
        QCOMPARE(ru().addonDishesCount(3), u"блюд: 3"_qs);
    }
};

// The moc include below must stay: the class with Q_OBJECT is defined in this .cpp, so its
// generated code has to be compiled together with it.
TABRO_TEST(MenuTextsTest)
#include "menu_texts_test.moc"
