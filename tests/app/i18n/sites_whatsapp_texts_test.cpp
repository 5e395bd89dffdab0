// Sites and WhatsApp texts with logic, in both languages: the fallbacks of the choices by code, the
// Russian count words, the Kazakh case endings of days, the parts that come and go, the no-break
// spaces and the file size in megabytes.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "text_pairs.h"

#include <QTest>

namespace {
// The four accessors hand out references into the language catalogues, so the data slots can hold
// them in r and k without copying a text group.
const SitesTexts& ruSites() {
    return stringsFor(u"ru"_qs).sites();
}
const SitesTexts& kkSites() {
    return stringsFor(u"kk"_qs).sites();
}
const WhatsappTexts& ruWhatsapp() {
    return stringsFor(u"ru"_qs).whatsapp();
}
const WhatsappTexts& kkWhatsapp() {
    return stringsFor(u"kk"_qs).whatsapp();
}

// Stands for a code that the maps don't hold. Adding an entry with this code to a map would turn
// the fallback rows into checks of that entry.
const QString kUnknown = u"NO_SUCH_CODE"_qs;
// Spelled as a named constant because U+00A0 looks like an ordinary space in a literal, and a
// mismatch would be hard to spot.
const QChar kNbsp(0x00A0);
// What kkCase puts between a number and its ending.
const QString kJoin = u"\u2011"_qs;

// A row whose tag is made of two parts.
QTestData& rowOf(const QByteArray& name, const QByteArray& tail) {
    // The explicit QByteArray turns the sum into a real array even where + yields a builder
    // expression. newRow copies the tag, so the temporary only has to live until the end of the
    // call.
    return QTest::newRow(QByteArray(name + tail).constData());
}
} // namespace

// Most data slots fill four values per row: the Russian text, its expected value, the Kazakh text,
// its expected value. The texts are therefore produced while the table is built, and the test slot
// merely compares them. countWords and fileTooBig differ: their rows hold inputs and word parts,
// and the slot makes the calls.
class SitesTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A code outside a map, the missing one included, takes the map's last text; provider gives the
    // code back, and the link maps fall to their page texts.
    void choicesFallBack_data() {
        // The columns have to exist before the first row is added, and the values of a row must
        // follow their order and types.
        addPairColumns();
        const SitesTexts& r = ruSites();
        const SitesTexts& k = kkSites();
        // Runs the same rows for a code that is merely unknown and for a null string. The tail
        // keeps the tags apart, so a failure shows which of the two broke.
        for (const QString& code : {kUnknown, QString()}) {
            const QByteArray tail = code.isEmpty() ? " missing" : " unknown";
            rowOf("health", tail) << r.health(code) << u"Нет данных"_qs << k.health(code) << u"Дерек жоқ"_qs;
            rowOf("eventStatus", tail)
                << r.eventStatus(code) << u"Событие"_qs << k.eventStatus(code) << u"Оқиға"_qs;
            rowOf("externalStatus", tail) << r.externalStatus(code) << u"Статус уточняется"_qs
                                          << k.externalStatus(code) << u"Мәртебесі нақтылануда"_qs;
            rowOf("orderStatus", tail) << r.orderStatus(code) << u"Статус уточняется"_qs
                                       << k.orderStatus(code) << u"Мәртебесі нақтылануда"_qs;
            rowOf("fulfillment", tail) << r.fulfillment(code) << u"Способ получения уточняется"_qs
                                       << k.fulfillment(code) << u"Алу тәсілі нақтылануда"_qs;
            rowOf("mappingStatus", tail)
                << r.mappingStatus(code) << u"Не связана"_qs << k.mappingStatus(code) << u"Байланыспаған"_qs;
            rowOf("keyState", tail) << r.keyState(code) << u"Статус уточняется"_qs << k.keyState(code)
                                    << u"Мәртебесі нақтылануда"_qs;
            // The expected value is the input itself, so an unknown provider shows its raw code
            // and a missing one shows an empty text.
            rowOf("provider", tail) << r.provider(code) << code << k.provider(code) << code;
            // The link maps settle on the page wording, and the four rows agree with each other:
            // the kind, the label, the empty list and the prompt all speak of a page.
            rowOf("linkKind", tail) << r.linkKind(code) << u"Страница с текстом"_qs << k.linkKind(code)
                                    << u"Мәтіні бар бет"_qs;
            rowOf("targetLabel", tail)
                << r.targetLabel(code) << u"Страница"_qs << k.targetLabel(code) << u"Бет"_qs;
            rowOf("noTargets", tail) << r.noTargets(code) << u"Опубликованных страниц пока нет"_qs
                                     << k.noTargets(code) << u"Әзірге жарияланған бет жоқ"_qs;
            rowOf("linkMissing", tail) << r.linkMissing(code) << u"Выберите страницу с текстом"_qs
                                       << k.linkMissing(code) << u"Мәтіні бар бетті таңдаңыз"_qs;
            // The fallback is a real variant here, the phone one in Kazakh. The row for mobile-kk
            // below expects the same text, so an unknown variant can't be told from it by its
            // wording.
            rowOf("variant", tail) << r.variant(code) << u"Телефон и приложение · на казахском"_qs
                                   << k.variant(code) << u"Телефон және қосымша · қазақша"_qs;
            rowOf("pageStatus", tail)
                << r.pageStatus(code) << u"Черновик"_qs << k.pageStatus(code) << u"Жоба"_qs;
            rowOf("pageBannerStatus", tail)
                << r.pageBannerStatus(code) << u"Черновик"_qs << k.pageBannerStatus(code) << u"Жоба"_qs;
            // An unknown document kind reads as the public offer in both languages.
            rowOf("newVersionOf", tail) << r.newVersionOf(code) << u"Новая версия оферты"_qs
                                        << k.newVersionOf(code) << u"Офертаның жаңа нұсқасы"_qs;
        }
        // Codes compare exactly: another case is another code.
        QTest::newRow("health lower case")
            << r.health(u"ok"_qs) << u"Нет данных"_qs << k.health(u"ok"_qs) << u"Дерек жоқ"_qs;
        // Each language is tried with a different known code, so the two halves of this row aren't
        // translations of each other.
        QTest::newRow("provider known") << r.provider(u"yandex_eda"_qs) << u"Яндекс Еда"_qs
                                        << k.provider(u"mock"_qs) << u"Тексеру агрегаторы"_qs;
        // WOLT comes back in capitals, which shows that the code itself was returned and no lookup
        // ignoring case took place.
        QTest::newRow("provider other case")
            << r.provider(u"Wolt"_qs) << u"Wolt"_qs << k.provider(u"WOLT"_qs) << u"WOLT"_qs;
        QTest::newRow("variant mobile-kk")
            << r.variant(u"mobile-kk"_qs) << u"Телефон и приложение · на казахском"_qs
            << k.variant(u"mobile-kk"_qs) << u"Телефон және қосымша · қазақша"_qs;
        // Sets a variant with its own text against the fallback: a lookup that always gave the
        // last entry would pass the row above and fail here.
        QTest::newRow("variant desktop-kk")
            << r.variant(u"desktop-kk"_qs) << u"Сайт, компьютер · на казахском"_qs
            << k.variant(u"desktop-kk"_qs) << u"Компьютердегі сайт · қазақша"_qs;
    }
    // The rows already hold the actual texts, so nothing but the comparison is left to do.
    void choicesFallBack() { checkPair(); }

    // Russian words follow the count by the plural rule on its magnitude; the Kazakh word never moves.
    void countWords_data() {
        // One count feeds three sentences that need different grammatical cases, hence a column
        // for each word instead of a single plural form.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("attempts");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("times");
        QTest::newRow("1") << 1 << u"попытки"_qs << u"секунду"_qs << u"раз"_qs;
        // The three words part ways at 2: попыток, секунды, раза. Attempts has only two forms
        // after this preposition, one for counts like 1 and 21 and one for the rest.
        QTest::newRow("2") << 2 << u"попыток"_qs << u"секунды"_qs << u"раза"_qs;
        QTest::newRow("5") << 5 << u"попыток"_qs << u"секунд"_qs << u"раз"_qs;
        // 11 and 12 end in 1 and 2 but belong to the teens, so they take the same forms as 5. 21
        // and 22 below go back to the forms of 1 and 2.
        QTest::newRow("11") << 11 << u"попыток"_qs << u"секунд"_qs << u"раз"_qs;
        QTest::newRow("12") << 12 << u"попыток"_qs << u"секунд"_qs << u"раз"_qs;
        QTest::newRow("21") << 21 << u"попытки"_qs << u"секунду"_qs << u"раз"_qs;
        QTest::newRow("22") << 22 << u"попыток"_qs << u"секунды"_qs << u"раза"_qs;
        // The number is printed with its minus, yet the words are those of 1. A remainder taken
        // without the absolute value would be -1 and miss the singular.
        QTest::newRow("-1") << -1 << u"попытки"_qs << u"секунду"_qs << u"раз"_qs;
    }
    void countWords() {
        QFETCH(int, count);
        QFETCH(QString, attempts);
        QFETCH(QString, seconds);
        QFETCH(QString, times);
        // The same digits go into all six expected sentences, so the sign of a negative count must
        // show up in each of them.
        const QString n = QString::number(count);
        QCOMPARE(ruSites().eventDead(u"Wolt"_qs, count),
                 u"Не удалось отправить в Wolt после "_qs + n + u' ' + attempts);
        QCOMPARE(ruSites().partnerNoAnswerIn(u"Glovo"_qs, count),
                 u"Glovo не ответил за "_qs + n + u' ' + seconds);
        // The flag chooses between a dish and an add-on: true here gives блюдо, false in the
        // Kazakh call gives қоспа. The last argument is the number of waiting orders, kept at 2 so
        // that only the tested count varies.
        QCOMPARE(ruSites().exceptionLine(u"Wolt"_qs, u"05.03.2025 14:20"_qs, true, count, 2),
                 u"Wolt · блюдо · встречалась "_qs + n + u' ' + times +
                     u" · ждут заказов: 2 · последний раз 05.03.2025 14:20"_qs);
        // The Kazakh sentences may move the number, here to the very front, but the word after it
        // stays the same for every row.
        QCOMPARE(kkSites().eventDead(u"Wolt"_qs, count),
                 n + u" әрекеттен кейін Wolt жүйесіне жіберілмеді"_qs);
        QCOMPARE(kkSites().partnerNoAnswerIn(u"Glovo"_qs, count),
                 u"Glovo "_qs + n + u" секунд ішінде жауап бермеді"_qs);
        QCOMPARE(kkSites().exceptionLine(u"Wolt"_qs, u"05.03.2025 14:20"_qs, false, count, 2),
                 u"Wolt · қоспа · "_qs + n +
                     u" рет кездесті · күткен тапсырыс: 2 · соңғы рет 05.03.2025 14:20"_qs);
    }

    // The Kazakh day texts put the ending of the last word's spoken number, a date standing for its
    // year, after a hyphen and a word joiner; a word that is no number keeps the text as it is.
    void kazakhDayEndings_data() {
        addPairColumns();
        const SitesTexts& r = ruSites();
        const SitesTexts& k = kkSites();
        // The ending follows how the year is spoken: 2026 ends in алты, a back-vowel word closing
        // in a vowel, so the dative is ға. kJoin holds the number and its ending together on one
        // line.
        QTest::newRow("valid until a day of 2026")
            << r.validUntil(u"01.12.2026"_qs, u"запросов не было"_qs)
            << u"Действует до 01.12.2026, запросов не было"_qs
            << k.validUntil(u"01.12.2026"_qs, u"сұраулар болған жоқ"_qs)
            << u"01.12.2026"_qs + kJoin + u"ға дейін әрекет етеді, сұраулар болған жоқ"_qs;
        // An empty day has no last word to read a number from, so neither kJoin nor an ending is
        // added. The fixed parts of both sentences remain, including the space before дейін.
        QTest::newRow("valid until an empty day")
            << r.validUntil(QString(), u"запросов не было"_qs) << u"Действует до , запросов не было"_qs
            << k.validUntil(QString(), u"сұраулар болған жоқ"_qs)
            << u" дейін әрекет етеді, сұраулар болған жоқ"_qs;
        // The same year as above in another case: алты takes дан here, where the until form took
        // ға.
        QTest::newRow("from a day of 2026")
            << r.fromDay(u"05.03.2026"_qs) << u"С 05.03.2026"_qs << k.fromDay(u"05.03.2026"_qs)
            << u"05.03.2026"_qs + kJoin + u"дан бастап"_qs;
        // 2040 ends in қырық, whose last sound is voiceless, so the ending hardens from дан to
        // тан. Choosing by the final digit 0 alone wouldn't do, as the round tens are spoken with
        // different words.
        QTest::newRow("from a day of 2040")
            << r.fromDay(u"05.03.2040"_qs) << u"С 05.03.2040"_qs << k.fromDay(u"05.03.2040"_qs)
            << u"05.03.2040"_qs + kJoin + u"тан бастап"_qs;
        // The number doesn't have to be a date. The last word, 15, is spoken он бес, with a front
        // vowel and a voiceless end, which gives тен.
        QTest::newRow("from a text ending in a number")
            << r.fromDay(u"наурыз 15"_qs) << u"С наурыз 15"_qs << k.fromDay(u"наурыз 15"_qs)
            << u"наурыз 15"_qs + kJoin + u"тен бастап"_qs;
        // The last word isn't a number, so the text goes in untouched, followed by an ordinary
        // space.
        QTest::newRow("from a text ending in a word")
            << r.fromDay(u"ертең"_qs) << u"С ертең"_qs << k.fromDay(u"ертең"_qs) << u"ертең бастап"_qs;
        QTest::newRow("to a day of 2026")
            << r.toDay(u"31.12.2026"_qs) << u"По 31.12.2026"_qs << k.toDay(u"31.12.2026"_qs)
            << u"31.12.2026"_qs + kJoin + u"ға дейін"_qs;
        // Each date gets its own ending. The start, 2026, takes дан from алты, and the end, 2027,
        // takes ге because жеті has front vowels.
        QTest::newRow("period") << r.period(u"01.03.2026"_qs, u"31.03.2027"_qs)
                                << u"с 01.03.2026 по 31.03.2027"_qs
                                << k.period(u"01.03.2026"_qs, u"31.03.2027"_qs)
                                << u"01.03.2026"_qs + kJoin + u"дан 31.03.2027"_qs + kJoin + u"ге дейін"_qs;
        // With 2026 at both ends the second ending is ға, not the ге of the row above, so it is
        // worked out from the date and isn't a fixed part of the phrase.
        QTest::newRow("period of branch") << r.periodOfBranch(u"01.03.2026"_qs, u"31.03.2026"_qs)
                                          << u"с 01.03.2026 по 31.03.2026, по времени филиала"_qs
                                          << k.periodOfBranch(u"01.03.2026"_qs, u"31.03.2026"_qs)
                                          << u"01.03.2026"_qs + kJoin + u"дан 31.03.2026"_qs + kJoin +
                                                 u"ға дейін, филиал уақыты бойынша"_qs;
    }
    void kazakhDayEndings() { checkPair(); }

    void partsThatComeAndGo_data() {
        addPairColumns();
        const SitesTexts& r = ruSites();
        const SitesTexts& k = kkSites();
        // The last argument has three states. No value means that the venue has no key of its own,
        // and the line then says nothing about keys.
        QTest::newRow("venue on the network's key")
            << r.venue(u"1042"_qs, u"Абай"_qs, true, std::nullopt) << u"1042, филиал Абай"_qs
            << k.venue(u"1042"_qs, u"Абай"_qs, true, std::nullopt) << u"1042, Абай филиалы"_qs;
        // Two optional parts at once fix their order: the switched-off mark comes before the note
        // on the key.
        QTest::newRow("venue off with its own key")
            << r.venue(u"1042"_qs, u"Абай"_qs, false, true)
            << u"1042, филиал Абай, выключена, свой ключ доступа настроен"_qs
            << k.venue(u"1042"_qs, u"Абай"_qs, false, true)
            << u"1042, Абай филиалы, өшірулі, өз қолжетімділік кілті бапталған"_qs;
        // A value of false isn't the same as no value: it adds a part saying that the key isn't
        // set up.
        QTest::newRow("venue with its key not set")
            << r.venue(u"7"_qs, u"Сити"_qs, true, false)
            << u"7, филиал Сити, свой ключ доступа не настроен"_qs
            << k.venue(u"7"_qs, u"Сити"_qs, true, false)
            << u"7, Сити филиалы, өз қолжетімділік кілті бапталмаған"_qs;
        // The flags are reversed between the languages, so the row covers both states of each. The
        // percentage arrives as ready text and is printed as given, with a dot.
        QTest::newRow("settings line")
            << r.settingsLine(true, u"25.5"_qs, false)
            << u"Авто-приём включён · комиссия 25.5 % · связь с гостями по телефону нет"_qs
            << k.settingsLine(false, u"25.5"_qs, true)
            << u"Авто-қабылдау өшірулі · комиссия 25.5 % · қонақтармен телефон бойынша байланыстыру: иә"_qs;
        // The flag names who cancelled: true is the aggregator, false the restaurant. Each
        // language checks one side.
        QTest::newRow("cancelled") << r.cancelled(true, u"нет курьера"_qs)
                                   << u"Отмена (агрегатор): нет курьера"_qs << k.cancelled(false, u"жабық"_qs)
                                   << u"Бас тарту (мейрамхана): жабық"_qs;
        // The Russian call passes no value and the Kazakh one an empty string. Both have to read
        // as no branch chosen, and the page and phone rows below use the same split.
        QTest::newRow("sandbox without a branch")
            << r.sandbox(std::nullopt) << u"Тестовый филиал: не выбран"_qs << k.sandbox(QString())
            << u"Тест филиалы: таңдалмаған"_qs;
        QTest::newRow("sandbox") << r.sandbox(u"Абай"_qs) << u"Тестовый филиал: Абай"_qs
                                 << k.sandbox(u"Абай"_qs) << u"Тест филиалы: Абай"_qs;
        QTest::newRow("request without a duration") << r.requestMeta(u"TEST"_qs, std::nullopt) << u"TEST"_qs
                                                    << k.requestMeta(u"LIVE"_qs, std::nullopt) << u"LIVE"_qs;
        // Zero is a measured duration and is printed, while the row above has no duration and
        // drops the whole part. A plain test for zero would merge the two.
        QTest::newRow("request with a duration")
            << r.requestMeta(u"TEST"_qs, 0) << u"TEST, ответ за 0 мс"_qs << k.requestMeta(u"LIVE"_qs, 1250)
            << u"LIVE, жауап: 1250 мс"_qs;
        QTest::newRow("page without a city")
            << r.pageOf(std::nullopt) << u"Страница сети"_qs << k.pageOf(QString()) << u"Желі беті"_qs;
        // Kazakh puts the city before its noun, so the name lands at the front of the phrase
        // instead of the end.
        QTest::newRow("page of a city") << r.pageOf(u"Алматы"_qs) << u"Страница города Алматы"_qs
                                        << k.pageOf(u"Алматы"_qs) << u"Алматы қаласының беті"_qs;
        QTest::newRow("city phone without a phone")
            << r.cityPhoneEmpty(std::nullopt) << u"Если пусто, телефон не показывается"_qs
            << k.cityPhoneEmpty(QString()) << u"Бос болса, телефон көрсетілмейді"_qs;
        // With a network phone the hint names the number that stands in for the empty field.
        // Without one, in the row above, it says that no phone is shown.
        QTest::newRow("city phone") << r.cityPhoneEmpty(u"+7 700 000 00 00"_qs)
                                    << u"Если пусто, гости звонят на +7 700 000 00 00"_qs
                                    << k.cityPhoneEmpty(u"+7 700 000 00 00"_qs)
                                    << u"Бос болса, желі нөмірі: +7 700 000 00 00"_qs;
        // The guest-facing phrases stay Russian and Kazakh whatever the user's language.
        QTest::newRow("city titles when empty")
            << r.cityTitleKkEmpty(u"Алматы"_qs) << u"Если пусто: «Алматы қаласында»"_qs
            << k.cityTitleRuEmpty(u"Алматы"_qs) << u"Бос болса: «в городе Алматы»"_qs;
        // An empty base drops the full stop and the space along with it, so the hint starts
        // directly with its own sentence.
        QTest::newRow("picture hint without a base")
            << r.kkPictureHint(QString()) << u"Если нет, покажется русская"_qs << k.kkPictureHint(QString())
            << u"Болмаса, орысшасы көрсетіледі"_qs;
        QTest::newRow("picture hint")
            << r.kkPictureHint(u"3:1, от 1200×400"_qs) << u"3:1, от 1200×400. Если нет, покажется русская"_qs
            << k.kkPictureHint(u"3:1, кемінде 1200×400"_qs)
            << u"3:1, кемінде 1200×400. Болмаса, орысшасы көрсетіледі"_qs;
        // Four states make three lines. The first two arguments fill a line each, and the last
        // two, the Kazakh pictures for computer and phone, share the third.
        QTest::newRow("pictures summary")
            << r.picturesSummary(u"загружена"_qs, u"нет"_qs, u"нет"_qs, u"загружена"_qs)
            << u"Сайт, компьютер: загружена\nТелефон и приложение: нет\nНа казахском: компьютер нет, телефон загружена"_qs
            << k.picturesSummary(u"жүктелді"_qs, u"жоқ"_qs, u"жоқ"_qs, u"жүктелді"_qs)
            << u"Компьютердегі сайт: жүктелді\nТелефон және қосымша: жоқ\nҚазақша: компьютер жоқ, телефон жүктелді"_qs;
        // The flag changes only the closing sentence. The Russian half shows the wording without a
        // Kazakh version, the Kazakh half the wording with one.
        QTest::newRow("publish page without Kazakh")
            << r.publishPageBody(u"Доставка"_qs, false)
            << u"«Доставка» появится на сайте и в приложении, её можно будет открыть баннером. Казахского варианта нет: покажется русский"_qs
            << k.publishPageBody(u"Жеткізу"_qs, true)
            << u"«Жеткізу» сайтта және қосымшада пайда болады, оны баннер арқылы ашуға болады. Қазақша нұсқасы бар"_qs;
        // Both calls pass the used count first and the limit second, but the Kazakh phrase prints
        // the limit first: 200 таңбаның 12.
        QTest::newRow("counter") << r.counter(12, 200) << u"12 из 200"_qs << k.counter(12, 200)
                                 << u"200 таңбаның 12"_qs;
    }
    void partsThatComeAndGo() { checkPair(); }

    // Only the exact LIVE is a live key; the term dialog knows 90 and 180 days, any other is a year.
    void keys_data() {
        addPairColumns();
        const SitesTexts& r = ruSites();
        const SitesTexts& k = kkSites();
        // The optional type is spelled out in each pair so that the braces hold one element type
        // and the loop can deduce it. An optional with an empty string and one without a value are
        // separate rows.
        for (const auto& [name, mode] : {std::pair{"LIVE", std::optional<QString>(u"LIVE"_qs)},
                                         std::pair{"TEST", std::optional<QString>(u"TEST"_qs)},
                                         std::pair{"live", std::optional<QString>(u"live"_qs)},
                                         std::pair{"empty", std::optional<QString>(QString())},
                                         std::pair{"absent", std::optional<QString>()}}) {
            // Wrapping the tag in QByteArray compares characters. Comparing the two char pointers
            // would test addresses instead.
            const bool live = QByteArray(name) == "LIVE";
            rowOf("key mode ", name) << r.keyMode(mode) << (live ? u"Рабочий ключ"_qs : u"Тестовый ключ"_qs)
                                     << k.keyMode(mode) << (live ? u"Жұмыс кілті"_qs : u"Тест кілті"_qs);
            rowOf("new key ", name) << r.newKeyTitle(mode)
                                    << (live ? u"Новый рабочий ключ"_qs : u"Новый тестовый ключ"_qs)
                                    << k.newKeyTitle(mode)
                                    << (live ? u"Жаңа жұмыс кілті"_qs : u"Жаңа тест кілті"_qs);
        }
        // Terms are matched by exact value and not by range, so 30 days, though shorter than 90,
        // still reads as a year two rows below.
        QTest::newRow("term 90") << r.keyTerm(90) << u"3 месяца"_qs << k.keyTerm(90) << u"3 ай"_qs;
        QTest::newRow("term 180") << r.keyTerm(180) << u"Полгода"_qs << k.keyTerm(180) << u"Жарты жыл"_qs;
        QTest::newRow("term 365") << r.keyTerm(365) << u"Год"_qs << k.keyTerm(365) << u"Бір жыл"_qs;
        QTest::newRow("term 30") << r.keyTerm(30) << u"Год"_qs << k.keyTerm(30) << u"Бір жыл"_qs;
    }
    void keys() { checkPair(); }

    // Russian names the kind and quotes the name; Kazakh builds its own forms, and the two disagree on
    // what an unknown kind reads as.
    void links_data() {
        addPairColumns();
        const SitesTexts& r = ruSites();
        const SitesTexts& k = kkSites();
        // With the kind NONE the name is ignored, even though one is passed.
        QTest::newRow("target of nothing")
            << r.linkTarget(u"NONE"_qs, u"Пицца"_qs) << u"Ничего, только картинка"_qs
            << k.linkTarget(u"NONE"_qs, u"Пицца"_qs) << u"Ештеңе, тек сурет"_qs;
        // Russian puts the kind first and the name after it. Kazakh starts with the name and lets
        // the kind's noun carry the ending, so the two can't share one pattern.
        QTest::newRow("target of a category")
            << r.linkTarget(u"CATEGORY"_qs, u"Пицца"_qs) << u"Категория меню «Пицца»"_qs
            << k.linkTarget(u"CATEGORY"_qs, u"Пицца"_qs) << u"«Пицца» санаты"_qs;
        QTest::newRow("target of a page")
            << r.linkTarget(u"PAGE"_qs, u"Доставка"_qs) << u"Страница с текстом «Доставка»"_qs
            << k.linkTarget(u"PAGE"_qs, u"Жеткізу"_qs) << u"«Жеткізу» беті"_qs;
        // The languages part here: Russian treats an unknown kind as a page, Kazakh as a
        // promotion. Lining up the two fallbacks means changing this row too.
        QTest::newRow("target of an unknown kind")
            << r.linkTarget(kUnknown, u"Лето"_qs) << u"Страница с текстом «Лето»"_qs
            << k.linkTarget(kUnknown, u"Жаз"_qs) << u"«Жаз» акциясы"_qs;
        // linkTarget keeps the quotes around an empty name, unlike linkWords below, which switches
        // to a phrase without a name. The two halves also use different kinds, promotion and
        // product.
        QTest::newRow("target without a name")
            << r.linkTarget(u"PROMOTION"_qs, QString()) << u"Акция «»"_qs
            << k.linkTarget(u"PRODUCT"_qs, QString()) << u"«» позициясы"_qs;
        QTest::newRow("words of nothing") << r.linkWords(u"NONE"_qs, u"Пицца"_qs) << u"Ничего не открывает"_qs
                                          << k.linkWords(u"NONE"_qs, u"Пицца"_qs) << u"Ештеңе ашпайды"_qs;
        QTest::newRow("words of a product")
            << r.linkWords(u"PRODUCT"_qs, u"Маргарита"_qs) << u"Открывает позицию «Маргарита»"_qs
            << k.linkWords(u"PRODUCT"_qs, u"Маргарита"_qs) << u"«Маргарита» позициясын ашады"_qs;
        // For this method both languages read an unknown kind as a promotion, so Russian gives a
        // page in linkTarget and a promotion in linkWords for the same code.
        QTest::newRow("words of an unknown kind")
            << r.linkWords(kUnknown, u"Лето"_qs) << u"Открывает акцию «Лето»"_qs
            << k.linkWords(kUnknown, u"Жаз"_qs) << u"«Жаз» акциясын ашады"_qs;
        // Each entry carries the kind with its nameless phrase in both languages. The Kazakh
        // phrases are worded anew, with мәзір added for categories and products, and aren't the
        // named ones with the quotes removed.
        for (const auto& [kind, russian, kazakh] :
             {std::tuple{"CATEGORY", u"Открывает категорию"_qs, u"Мәзір санатын ашады"_qs},
              std::tuple{"PRODUCT", u"Открывает позицию"_qs, u"Мәзір позициясын ашады"_qs},
              std::tuple{"PAGE", u"Открывает страницу"_qs, u"Мәтіні бар бетті ашады"_qs},
              std::tuple{"PROMOTION", u"Открывает акцию"_qs, u"Акцияны ашады"_qs}}) {
            const QString code = QString::fromLatin1(kind);
            // No name at all and an empty name must give the same phrase, so each kind gets two
            // rows with equal expectations and tags that tell them apart.
            rowOf("words without a name ", kind)
                << r.linkWords(code, std::nullopt) << russian << k.linkWords(code, std::nullopt) << kazakh;
            rowOf("words with an empty name ", kind)
                << r.linkWords(code, QString()) << russian << k.linkWords(code, QString()) << kazakh;
        }
    }
    void links() { checkPair(); }

    // Megabytes of 1 048 576 bytes with one decimal and a comma, rounded in whole numbers.
    void fileTooBig_data() {
        // Qt Test checks the type of each value against its column, so the literals below are cast
        // to qint64. A bare int wouldn't fit.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("size");
        // 7654321 / 1048576 is about 7.2997, which rounds to 7,3. Dividing by a million would give
        // 7,7.
        QTest::newRow("7 654 321") << qint64(7654321) << u"7,3"_qs;
        QTest::newRow("5 bytes") << qint64(5) << u"0,0"_qs;
        QTest::newRow("one mebibyte") << qint64(1048576) << u"1,0"_qs;
        // A tenth is 104857.6 bytes and half of it 52428.8. 52429 extra bytes pass the half and
        // give 1,1, while 52428 in the next row stay below it and give 1,0.
        QTest::newRow("a tenth rounds half up") << qint64(1048576 + 52429) << u"1,1"_qs;
        QTest::newRow("just under half a tenth") << qint64(1048576 + 52428) << u"1,0"_qs;
        // 10443800 bytes are just under 9.96 megabytes. Rounding has to carry into the whole part
        // and print 10,0, not 9,10 or 9,0.
        QTest::newRow("9,96 reads 10,0") << qint64(10443800) << u"10,0"_qs;
    }
    void fileTooBig() {
        QFETCH(qint64, bytes);
        QFETCH(QString, size);
        // The second argument is the limit in megabytes and goes into the text as it is. The
        // method only words the message and doesn't compare the size with the limit, so even 5
        // bytes get the full sentence.
        QCOMPARE(ruSites().fileTooBig(bytes, 5),
                 u"Файл "_qs + size + u" МБ: можно не больше 5 МБ. Сохраните картинку в JPG или WebP"_qs);
        QCOMPARE(kkSites().fileTooBig(bytes, 5),
                 u"Файл "_qs + size +
                     u" МБ: ең көбі 5 МБ болуы керек. Суретті JPG немесе WebP форматында сақтаңыз"_qs);
    }

    // A number keeps to its sign and a percent or tenge sign to its number across a line break.
    void noBreakSpaces_data() {
        addPairColumns();
        const SitesTexts& r = ruSites();
        const SitesTexts& k = kkSites();
        QTest::newRow("order number") << r.orderNumber(u"15"_qs) << u"Заказ №"_qs + kNbsp + u"15"_qs
                                      << k.orderNumber(u"15"_qs) << u"№"_qs + kNbsp + u"15 тапсырыс"_qs;
        // The closing bracket follows the number directly in both languages, so the only no-break
        // space is the one after the № sign.
        QTest::newRow("in Ovelka number")
            << r.inTabroNumber(u"15"_qs) << u"(в Ovelka №"_qs + kNbsp + u"15)"_qs << k.inTabroNumber(u"15"_qs)
            << u"(Ovelka жүйесінде №"_qs + kNbsp + u"15)"_qs;
        // The languages differ on purpose in this table: Russian sets № right against the number,
        // Kazakh adds a colon and a no-break space. The order row below has the same difference.
        QTest::newRow("external title")
            << r.externalTitle(u"Wolt"_qs, u"A-7"_qs) << u"Wolt №A-7"_qs
            << k.externalTitle(u"Wolt"_qs, u"A-7"_qs) << u"Wolt: №"_qs + kNbsp + u"A-7"_qs;
        QTest::newRow("Ovelka order")
            << r.tabroOrder(u"15"_qs) << u"заказ Ovelka №15"_qs << k.tabroOrder(u"15"_qs)
            << u"Ovelka жүйесінде №"_qs + kNbsp + u"15 тапсырыс"_qs;
        // Two captions are joined with a bar so that one row covers both. Each must keep its
        // percent sign on the line of the word before it.
        QTest::newRow("commission captions")
            << r.commissionPercent() + u'|' + r.commissionTitle()
            << u"Комиссия,"_qs + kNbsp + u"%|Комиссия агрегатора,"_qs + kNbsp + u'%'
            << k.commissionPercent() + u'|' + k.commissionTitle()
            << u"Комиссия мөлшері,"_qs + kNbsp + u"%|Агрегатор комиссиясы,"_qs + kNbsp + u'%';
        QTest::newRow("hub commission")
            << r.hubCommissionLabel(u"Wolt"_qs) << u"Комиссия Wolt,"_qs + kNbsp + u'%'
            << k.hubCommissionLabel(u"Wolt"_qs) << u"Wolt комиссиясы,"_qs + kNbsp + u'%';
        // The Kazakh ending ден hangs on the tenge sign with a plain hyphen, not with kJoin, since
        // it is a fixed part of the sentence and doesn't depend on the number.
        QTest::newRow("hub threshold")
            << r.hubThreshold(u"500"_qs) << u"Сигнал о разнице сумм, если она больше 500"_qs + kNbsp + u'₸'
            << k.hubThreshold(u"500"_qs)
            << u"Сома айырмашылығы 500"_qs + kNbsp + u"₸-ден асса, белгі беріледі"_qs;
    }
    void noBreakSpaces() { checkPair(); }

    // Seven captions over the mapping table, the last one over the action column empty.
    void mappingHead() {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The empty seventh caption has to stay, or the list would be one short of the
        // table's columns.
        QCOMPARE(ruSites().mappingHead(),
                 (QStringList{u"Код у агрегатора"_qs, u"Название у агрегатора"_qs, u"Что это"_qs,
                              u"В меню"_qs, u"Связь"_qs, u"Заказов"_qs, QString()}));
        QCOMPARE(kkSites().mappingHead(),
                 (QStringList{u"Агрегатордағы коды"_qs, u"Агрегатордағы атауы"_qs, u"Бұл не"_qs,
                              u"Мәзірде"_qs, u"Байланыс"_qs, u"Тапсырыс саны"_qs, QString()}));
    }
};

// Works on the same four-value rows as the sites test, but both of its tables go through
// checkPair, including the one for counts.
class WhatsappTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Where a missing code differs from an unknown one, both have their own text; the other maps give
    // their last row for an unknown code and never the code itself.
    void choicesByCode_data() {
        addPairColumns();
        const WhatsappTexts& r = ruWhatsapp();
        const WhatsappTexts& k = kkWhatsapp();
        // An unknown delivery state gives an empty text rather than a default phrase, and an
        // absent one does the same, so nothing is claimed about the message.
        QTest::newRow("delivery unknown")
            << r.delivery(kUnknown) << QString() << k.delivery(kUnknown) << QString();
        QTest::newRow("delivery absent")
            << r.delivery(std::nullopt) << QString() << k.delivery(std::nullopt) << QString();
        QTest::newRow("delivery read")
            << r.delivery(u"READ"_qs) << u"прочитано"_qs << k.delivery(u"READ"_qs) << u"оқылды"_qs;
        // An absent limit and an empty one both say that Meta doesn't report it. Only a non-empty
        // unknown code is shown as it came, in the row for TIER_5K.
        QTest::newRow("limit absent") << r.limitName(std::nullopt) << u"Meta не сообщает"_qs
                                      << k.limitName(std::nullopt) << u"Meta хабарламайды"_qs;
        QTest::newRow("limit empty") << r.limitName(QString()) << u"Meta не сообщает"_qs
                                     << k.limitName(QString()) << u"Meta хабарламайды"_qs;
        QTest::newRow("limit unknown")
            << r.limitName(u"TIER_5K"_qs) << u"TIER_5K"_qs << k.limitName(u"TIER_5K"_qs) << u"TIER_5K"_qs;
        // The thousands are parted by an ordinary space here, so swapping in a no-break one would
        // fail the row.
        QTest::newRow("limit 1K with an ordinary space") << r.limitName(u"TIER_1K"_qs) << u"1 000 гостей"_qs
                                                         << k.limitName(u"TIER_1K"_qs) << u"1 000 қонақ"_qs;
        QTest::newRow("rejected absent") << r.rejected(std::nullopt) << u"Причину Meta не сообщила"_qs
                                         << k.rejected(std::nullopt) << u"Meta себебін хабарламады"_qs;
        QTest::newRow("rejected empty") << r.rejected(QString()) << u"Причину Meta не сообщила"_qs
                                        << k.rejected(QString()) << u"Meta себебін хабарламады"_qs;
        // An unknown reason is kept visible behind the usual lead-in, while an absent or empty one
        // replaces the whole sentence.
        QTest::newRow("rejected unknown") << r.rejected(u"NEW_RULE"_qs) << u"Причина: NEW_RULE"_qs
                                          << k.rejected(u"NEW_RULE"_qs) << u"Себебі: NEW_RULE"_qs;
        QTest::newRow("rejected scam") << r.rejected(u"SCAM"_qs) << u"Причина: похоже на мошенничество"_qs
                                       << k.rejected(u"SCAM"_qs) << u"Себебі: алаяқтыққа ұқсайды"_qs;
        QTest::newRow("language en_US")
            << r.language(u"en_US"_qs) << u"английский"_qs << k.language(u"en_US"_qs) << u"ағылшын тілі"_qs;
        QTest::newRow("language en") << r.language(u"en"_qs) << u"английский"_qs << k.language(u"en"_qs)
                                     << u"ағылшын тілі"_qs;
        // Language codes aren't matched by prefix: en and en_US are both known, but en_GB comes
        // back as the raw code.
        QTest::newRow("language other")
            << r.language(u"en_GB"_qs) << u"en_GB"_qs << k.language(u"uz"_qs) << u"uz"_qs;
        QTest::newRow("template name other") << r.templateName(u"promo_x"_qs) << u"promo_x"_qs
                                             << k.templateName(u"promo_x"_qs) << u"promo_x"_qs;
        // The lower-case new joins the unknown and the missing code to show that these maps also
        // compare case exactly.
        for (const QString& code : {kUnknown, QString(), u"new"_qs}) {
            // A null code would leave the tag without an ending, so it is spelled out as missing.
            // The other codes are plain ASCII and lose nothing in toLatin1.
            const QByteArray tail = " " + (code.isEmpty() ? QByteArray("missing") : code.toLatin1());
            rowOf("status", tail) << r.status(code) << u"Статус уточняется"_qs << k.status(code)
                                  << u"Мәртебесі нақтылануда"_qs;
            rowOf("number status", tail) << r.numberStatus(code) << u"Статус неизвестен"_qs
                                         << k.numberStatus(code) << u"Мәртебесі белгісіз"_qs;
            // An unknown quality reads as not rated yet, so a code without an entry doesn't pass
            // for a good or a bad rating.
            rowOf("quality", tail) << r.qualityName(code) << u"Ещё нет оценки"_qs << k.qualityName(code)
                                   << u"Әлі бағаланбаған"_qs;
            rowOf("template status", tail) << r.templateStatus(code) << u"Не используется"_qs
                                           << k.templateStatus(code) << u"Қолданылмайды"_qs;
        }
    }
    void choicesByCode() { checkPair(); }

    void counts_data() {
        addPairColumns();
        const WhatsappTexts& r = ruWhatsapp();
        const WhatsappTexts& k = kkWhatsapp();
        // The kit's duration: minutes alone under an hour, else hours and minutes.
        QTest::newRow("window of 0") << r.windowLeft(0) << u"Окно открыто ещё 0"_qs + kNbsp + u"мин"_qs
                                     << k.windowLeft(0) << u"Терезе тағы 0"_qs + kNbsp + u"мин ашық"_qs;
        // 90 minutes split into 1 hour and 30 minutes. Each number is tied to its unit by a
        // no-break space, and an ordinary space between the two parts leaves a place to wrap.
        QTest::newRow("window of 90")
            << r.windowLeft(90) << u"Окно открыто ещё 1"_qs + kNbsp + u"ч 30"_qs + kNbsp + u"мин"_qs
            << k.windowLeft(90) << u"Терезе тағы 1"_qs + kNbsp + u"сағ 30"_qs + kNbsp + u"мин ашық"_qs;
        // 1, 2, 5 and 21 would call for different Russian plural forms if a noun followed the
        // number. The phrase has none, so the words stay the same throughout.
        for (int n : {1, 2, 5, 21}) {
            const QString count = QString::number(n);
            QTest::newRow(qPrintable(u"unanswered "_qs + count))
                << r.unanswered(n) << count + u" без ответа"_qs << k.unanswered(n) << count + u" жауапсыз"_qs;
        }
        // The expected texts are written without kNbsp, unlike the order number of the sites
        // texts, so the two can't be swapped for one another.
        QTest::newRow("order") << r.orderNo(u"1024"_qs) << u"Заказ № 1024"_qs << k.orderNo(u"1024"_qs)
                               << u"№ 1024 тапсырыс"_qs;
        QTest::newRow("remove quick reply")
            << r.removeQuick(u"Спасибо"_qs) << u"Убрать ответ «Спасибо»"_qs << k.removeQuick(u"Рахмет"_qs)
            << u"«Рахмет» жауабын алып тастау"_qs;
    }
    void counts() { checkPair(); }
};

// Both classes are declared in this file, so a single moc include serves the two. It has to come
// after them because the generated code needs the complete classes.
TABRO_TEST(SitesTextsTest)
TABRO_TEST(WhatsappTextsTest)
#include "sites_whatsapp_texts_test.moc"
