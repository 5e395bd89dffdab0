// The catalogue root: language lookup, the short document number, add-on words and the
// root's texts with parameters.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "i18n/menu/menu_words_texts.h"

#include <QTest>

namespace {
// Returns a reference, not a copy. The identity checks below compare addresses, so repeated calls
// must reach the same object.
const Strings& ru() {
    return stringsFor(u"ru"_qs);
}
const Strings& kk() {
    return stringsFor(u"kk"_qs);
}
// Makes no-break spaces visible in expected texts: each underscore becomes U+00A0, so 1_ч 30_мин
// keeps an ordinary space only between its two parts. A text with a real underscore can't go
// through here.
QString nb(QString s) {
    return s.replace(u'_', QChar(0x00A0));
}
} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name plus
// _data, so the two names must change together. The class sits in a .cpp file, which is why the
// moc output is included at the end.
class RootTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageCodeGivesItsCatalogue_data() {
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<QString>("lang");
        QTest::newRow("kk") << std::optional<QString>(u"kk"_qs) << u"kk"_qs;
        QTest::newRow("ru") << std::optional<QString>(u"ru"_qs) << u"ru"_qs;
        // The match is exact: neither capitals nor a region suffix is folded to kk, so both rows
        // land on Russian, the fallback.
        QTest::newRow("upper KK") << std::optional<QString>(u"KK"_qs) << u"ru"_qs;
        QTest::newRow("kk_KZ") << std::optional<QString>(u"kk_KZ"_qs) << u"ru"_qs;
        // An optional that holds an empty string and an optional that holds nothing are different
        // inputs, and both must reach the fallback.
        QTest::newRow("empty") << std::optional<QString>(QString()) << u"ru"_qs;
        QTest::newRow("absent") << std::optional<QString>() << u"ru"_qs;
    }
    void languageCodeGivesItsCatalogue() {
        QFETCH(std::optional<QString>, code);
        QFETCH(QString, lang);
        const Strings& strings = stringsFor(code);
        QCOMPARE(strings.langCode(), lang);
        // Compares addresses, not contents: asking by the raw code and by the resolved language
        // has to give the very same object.
        QCOMPARE(&strings, &stringsFor(lang));
        QCOMPARE(strings.common().langCode(), lang);
        QCOMPARE(strings.appTitle(), u"Ovelka Zorizezo"_qs);
    }

    void groupsAreConstantsOfTheirLanguage() {
        QCOMPARE(&kk().docs(), &kk().docs());
        // The pointer form of dynamic_cast gives null on a type mismatch, so this tells which
        // class stands behind the base reference. The negated check on the Russian side shows that
        // the Kazakh class isn't used for both languages.
        QVERIFY(dynamic_cast<const DocsTextsKk*>(&kk().docs()));
        QVERIFY(!dynamic_cast<const DocsTextsKk*>(&ru().docs()));
        QVERIFY(dynamic_cast<const MenuTextsKk*>(&kk().menu()));
        QVERIFY(dynamic_cast<const ItemsTextsKk*>(&kk().items()));
        QVERIFY(dynamic_cast<const StockTextsKk*>(&kk().stock()));
    }

    // setAppStrings changes state that outlives this slot. Two switches in a row prove that the
    // later one wins, and the slot leaves Russian as the current catalogue.
    void currentCatalogueFollowsTheRootView() {
        setAppStrings(kk());
        QCOMPARE(appStrings().langCode(), u"kk"_qs);
        QCOMPARE(Strings::of(nullptr).langCode(), u"kk"_qs);
        setAppStrings(ru());
        QCOMPARE(Strings::of().langCode(), u"ru"_qs);
    }

    void shortDocumentNo_data() {
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("shortNo");
        QTest::newRow("receipt") << QVariant(u"RC-2024-000123"_qs) << u"№ 123"_qs;
        // Leading zeros are dropped, but a serial made of zeros alone still keeps one digit:
        // 000000 gives 0, not an empty number.
        QTest::newRow("all zeros") << QVariant(u"RC-2024-000000"_qs) << u"№ 0"_qs;
        QTest::newRow("write-off") << QVariant(u"WO-2025-000045"_qs) << u"№ 45"_qs;
        QTest::newRow("lower case, short") << QVariant(u"rc-2025-7"_qs) << u"№ 7"_qs;
        // From here on the strings miss the pattern, and a miss returns the input unchanged
        // instead of a guessed number.
        QTest::newRow("two-digit year") << QVariant(u"RC-24-000123"_qs) << u"RC-24-000123"_qs;
        QTest::newRow("cyrillic prefix") << QVariant(u"РК-2025-0001"_qs) << u"РК-2025-0001"_qs;
        QTest::newRow("missing hyphen") << QVariant(u"RC2025-0001"_qs) << u"RC2025-0001"_qs;
        // Digits must be ASCII. A digit class that accepts Unicode digits would let this year
        // through.
        QTest::newRow("arabic-indic digits") << QVariant(u"RC-٢٠٢٥-000123"_qs) << u"RC-٢٠٢٥-000123"_qs;
        // A plain $ in a regular expression also matches just before a final newline, so this row
        // fails if the end of the pattern is anchored that way.
        QTest::newRow("trailing newline") << QVariant(u"RC-2024-000123\n"_qs) << u"RC-2024-000123\n"_qs;
        // A variant holding an integer is turned into its digits, with no № sign added.
        QTest::newRow("bare number") << QVariant(123) << u"123"_qs;
    }
    void shortDocumentNo() {
        QFETCH(QVariant, number);
        QFETCH(QString, shortNo);
        // The slot has the same name as the function under test and hides it inside the class, so
        // the leading :: is needed to reach the free function.
        QCOMPARE(::shortDocumentNo(number), shortNo);
    }

    void addonWordsFindAddonCategories() {
        // The names mix languages, letter case and spelling, and one pattern must find them all.
        // QVERIFY2 prints the name that failed, as the loop has no row tags.
        for (const QString& name : {u"Добавки к пицце"_qs, u"Соусы и топпинги"_qs, u"Қоспалар"_qs,
                                    u"Add-ons"_qs, u"ADDONS"_qs, u"Модификаторы"_qs})
            QVERIFY2(addonWords().match(name).hasMatch(), qPrintable(name));
        QVERIFY(!addonWords().match(u"Напитки"_qs).hasMatch());
    }

    // Russian minutes follow the count's last digits, on the absolute value.
    void lockedMinutesCounts_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("word");
        // 21 ends in 1 and takes минуту, while 11 and 111 end in 11 and take минут. For -1 the
        // sign is printed but the word is chosen as for 1.
        const QList<std::pair<int, const char*>> rows{
            {0, "минут"},  {1, "минуту"},  {2, "минуты"},  {5, "минут"},   {11, "минут"},
            {14, "минут"}, {21, "минуту"}, {22, "минуты"}, {111, "минут"}, {-1, "минуту"}};
        for (const auto& [n, word] : rows)
            QTest::newRow(qPrintable(QString::number(n))) << n << QString::fromUtf8(word);
    }
    void lockedMinutesCounts() {
        QFETCH(int, minutes);
        QFETCH(QString, word);
        QCOMPARE(ru().lockedMinutes(minutes),
                 u"Слишком много попыток, попробуйте через "_qs + QString::number(minutes) + u' ' + word);
        // Kazakh keeps минуттан for every count, so the word column isn't used here.
        QCOMPARE(kk().lockedMinutes(minutes),
                 u"Әрекет тым көп, "_qs + QString::number(minutes) + u" минуттан кейін қайталаңыз"_qs);
    }

    void lockedForReadsTheKitDuration() {
        // A whole hour drops its minutes: 60 reads 1 ч, while 90 reads 1 ч 30 мин.
        QCOMPARE(ru().lockedFor(60), nb(u"Слишком много попыток, попробуйте через 1_ч"_qs));
        QCOMPARE(ru().lockedFor(90), nb(u"Слишком много попыток, попробуйте через 1_ч 30_мин"_qs));
        // The duration comes from the common texts, so this checks how the sentence is put
        // together and not how the duration is worded.
        QCOMPARE(kk().lockedFor(60),
                 u"Әрекет тым көп, "_qs + kk().common().inMinutes(60) + u" қайталаңыз"_qs);
    }

    void lookupsByKey() {
        // What an unknown key gives depends on the lookup: these five hand the key back, while
        // those further down use a default text or an empty string.
        QCOMPARE(ru().sectionName(u"nowhere"_qs), u"nowhere"_qs);
        QCOMPARE(kk().sectionTitle(u"nowhere"_qs), u"nowhere"_qs);
        QCOMPARE(ru().sectionGroup(u"nowhere"_qs), u"nowhere"_qs);
        QCOMPARE(ru().waitingKind(u"nowhere"_qs), u"nowhere"_qs);
        QCOMPARE(ru().quickAction(u"nowhere"_qs), u"nowhere"_qs);
        QCOMPARE(ru().sectionTitle(u"overview"_qs), u"Центр управления"_qs);
        QCOMPARE(ru().sectionTab(u"orders"_qs), u"Заказы"_qs);
        QCOMPARE(ru().sectionTab(u"branch"_qs), u"Филиал"_qs);
        QCOMPARE(kk().sectionTab(u"orders"_qs), u"Тапсырыстар"_qs);
        QCOMPARE(kk().sectionShort(u"orders"_qs), std::optional<QString>(u"Тапсырыс"_qs));
        // No value means that the section has no short name in this language. Kazakh has one for
        // the same key, so the two catalogues may differ.
        QCOMPARE(ru().sectionShort(u"orders"_qs), std::nullopt);
        QCOMPARE(ru().sectionShort(u"stock"_qs), std::optional<QString>(u"Склады"_qs));
        QCOMPARE(ru().searchGroup(u"staff"_qs), u"Сотрудники"_qs);
        // An unknown group reads as staff in both languages.
        QCOMPARE(ru().searchGroup(u"nowhere"_qs), u"Сотрудники"_qs);
        QCOMPARE(kk().searchGroup(u"nowhere"_qs), u"Қызметкерлер"_qs);
        QVERIFY(ru().searchWords(u"nowhere"_qs).isEmpty());
        QCOMPARE(ru().searchWords(u"pnl"_qs), u"прибыль убыток"_qs);
        QCOMPARE(ru().periodName(u"CUSTOM"_qs), u"Свой период"_qs);
        QCOMPARE(kk().periodName(u"DAYS_7"_qs), u"7 күн"_qs);
        QCOMPARE(ru().emptyChoice(u"nowhere"_qs), u"Выбрать пока не из чего"_qs);
        QCOMPARE(ru().downloadBusiness(u"android"_qs), u"Скачать Zorizezo для Android"_qs);
        // Any platform without its own text here, such as web, gets the Android wording.
        QCOMPARE(ru().downloadBusiness(u"web"_qs), u"Скачать Zorizezo для Android"_qs);
        QCOMPARE(kk().downloadBusiness(u"ios"_qs), u"iPhone үшін Zorizezo жүктеу"_qs);
    }

    // The new-document actions are the document texts' words, in the catalogue's language.
    void quickActionsBorrowTheDocumentWords() {
        QCOMPARE(ru().quickAction(u"newReceipt"_qs), u"Новая накладная"_qs);
        // Compared with the document texts themselves, so rewording them there keeps this line
        // valid. The dereference needs newOf to hold a value for RECEIPT.
        QCOMPARE(kk().quickAction(u"newReceipt"_qs), *kk().docs().newOf(u"RECEIPT"_qs));
        QCOMPARE(kk().quickAction(u"newWriteOff"_qs), u"Жаңа есептен шығару актісі"_qs);
        QCOMPARE(kk().quickAction(u"stopList"_qs), u"Стоп-парақ"_qs);
    }

    void textsWithParameters() {
        QCOMPARE(ru().waitingMore(3), u"Ещё 3: открыть раздел"_qs);
        QCOMPARE(kk().waitingMore(3), u"Тағы 3: бөлімді ашу"_qs);
        QCOMPARE(ru().placeElsewhere(u"Смены"_qs, u"Финансы"_qs), u"«Смены» в разделе «Финансы»"_qs);
        QCOMPARE(kk().placeElsewhere(u"Ауысымдар"_qs, u"Қаржы"_qs), u"«Ауысымдар» «Қаржы» бөлімінде"_qs);
        QCOMPARE(kk().placeOpen(u"Қаржы"_qs), u"«Қаржы» бөлімінде ашу"_qs);
        QCOMPARE(ru().optionalLabel(u"Причина"_qs), u"Причина (необязательно)"_qs);
        QCOMPARE(kk().phoneCodeLeft(u"4:05"_qs), u"Код бір рет қолданылады, тағы 4:05 жарамды"_qs);
        // The Kazakh text is expected to equal the Russian one, so changing one side alone breaks
        // this line.
        QCOMPARE(kk().profileOf(u"Айгерім"_qs), ru().profileOf(u"Айгерім"_qs));
    }

    void fixedTextsTheyShare() {
        QCOMPARE(kk().navHelpTitle(), u"Бүйір жолағын баптау"_qs);
        QCOMPARE(kk().navHelpTitle(), kk().navSetUp());
        QCOMPARE(ru().profile(), u"Профиль"_qs);
        QCOMPARE(kk().profile(), u"Профиль"_qs);
        QCOMPARE(ru().offline(), u"Нет связи. Повторите, когда появится интернет"_qs);
        QCOMPARE(kk().unknownError(), u"Болмады. Қайталап көріңіз"_qs);
    }
};

TABRO_TEST(RootTextsTest)
#include "root_texts_test.moc"
