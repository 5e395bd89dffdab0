// CRM and bonus texts with logic, in both languages: the choices by code, the parts that come
// and go, the Kazakh word order and case endings, and the Russian count forms.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "i18n/tabro_strings.h"
#include "text_pairs.h"

#include <QJsonObject>
#include <QTest>

#include <functional>

namespace {
// Compares the Russian and Kazakh wording built by CrmTexts and BonusTexts with literal expected
// strings. Small helpers fetch one catalogue by language code and return it by reference, so the
// catalogue has to outlive the call. Tests of count forms carry the input in a data column and
// call the catalogue in the test body. Tests of text pairs call it while the rows are being built,
// so only finished strings reach checkPair. Expected texts spell out the no-break spaces and
// hyphens they depend on, since a plain space or hyphen would make the comparison fail.
const CrmTexts& ruCrm() {
    return stringsFor(u"ru"_qs).crm();
}
const CrmTexts& kkCrm() {
    return stringsFor(u"kk"_qs).crm();
}
const BonusTexts& ruBonus() {
    return stringsFor(u"ru"_qs).bonus();
}
const BonusTexts& kkBonus() {
    return stringsFor(u"kk"_qs).bonus();
}
} // namespace

// Covers texts about guests, their import and their consents. Qt Test runs the private slots and
// takes a slot ending in _data as the table for the slot of the same name, so the two must be
// renamed together.
class CrmGuestTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_data() {
        // QFETCH finds a column by its name and type, so "count" as int and "russian" as QString
        // must match the fetches in rows().
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("russian");
        // Russian picks the noun by the last digits: 11 to 14 take the many form, otherwise a last
        // digit of 1 takes the singular and 2 to 4 the few form. So 21 gives "строка" like 1,
        // while 11 gives "строк" although it also ends in 1.
        QTest::newRow("0") << 0 << u"0 строк"_qs;
        QTest::newRow("1") << 1 << u"1 строка"_qs;
        QTest::newRow("3") << 3 << u"3 строки"_qs;
        QTest::newRow("5") << 5 << u"5 строк"_qs;
        QTest::newRow("11") << 11 << u"11 строк"_qs;
        QTest::newRow("21") << 21 << u"21 строка"_qs;
    }
    // The row count and the two texts built on it.
    void rows() {
        QFETCH(int, count);
        QFETCH(QString, russian);
        // The Kazakh noun stays the same after a number, so the expected text can be built from
        // the count alone and needs no column of its own.
        const QString kazakh = QString::number(count) + u" жол"_qs;
        QCOMPARE(ruCrm().rows(count), russian);
        QCOMPARE(kkCrm().rows(count), kazakh);
        QCOMPARE(ruCrm().loadRows(count), u"Загрузить: "_qs + russian);
        QCOMPARE(kkCrm().loadRows(count), u"Жүктеу: "_qs + kazakh);
        QCOMPARE(ruCrm().moreRows(count), u"И ещё "_qs + russian + u": они загрузятся так же"_qs);
        QCOMPARE(kkCrm().moreRows(count), u"Тағы "_qs + kazakh + u": олар да осылай жүктеледі"_qs);
    }

    // The orders noun of the frequency follows the count; a count that is no whole number keeps the
    // many form, and the Kazakh text never changes its noun.
    void rfmFrequency_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("noun");
        QTest::newRow("1") << u"1"_qs << u"заказ"_qs;
        QTest::newRow("2") << u"2"_qs << u"заказа"_qs;
        QTest::newRow("5") << u"5"_qs << u"заказов"_qs;
        QTest::newRow("11") << u"11"_qs << u"заказов"_qs;
        QTest::newRow("21") << u"21"_qs << u"заказ"_qs;
        QTest::newRow("22") << u"22"_qs << u"заказа"_qs;
        // The many form fits 1000 and is also the fallback for text that is not a number, so this
        // row passes on either path. The 1 001 row tells them apart: its last digits 01 give
        // "заказ" only if the no-break space is skipped and the whole number is read.
        QTest::newRow("1 000 grouped") << u"1 000"_qs << u"заказов"_qs;
        QTest::newRow("1 001 grouped by no-break space") << u"1\u00A0001"_qs << u"заказ"_qs;
        QTest::newRow("not a whole number") << u"1,5"_qs << u"заказов"_qs;
    }
    void rfmFrequency() {
        QFETCH(QString, frequency);
        QFETCH(QString, noun);
        // All three arguments arrive as ready text, and only the frequency decides a word form.
        // The recency needs none because the Russian text uses the abbreviation "дн.".
        QCOMPARE(ruCrm().rfm(u"3"_qs, frequency, u"12 000 ₸"_qs),
                 u"Давность 3 дн. с последнего заказа · частота "_qs + frequency + u' ' + noun +
                     u" · сумма 12 000 ₸"_qs);
        QCOMPARE(kkCrm().rfm(u"3"_qs, frequency, u"12 000 ₸"_qs),
                 u"Соңғы тапсырыстан бері 3 күн · жиілігі "_qs + frequency +
                     u" тапсырыс · сомасы 12 000 ₸"_qs);
    }

    void textsWithLogic_data() {
        // The columns have to exist before the first newRow, and values are matched to them by
        // position. Each row streams four strings: the Russian result, the Russian expectation,
        // the Kazakh result and the Kazakh expectation.
        addPairColumns();
        const CrmTexts& r = ruCrm();
        const CrmTexts& k = kkCrm();
        // A missing recency puts "нет" or "жоқ" where the number would stand and keeps the words
        // around it, so the line has the same parts as with a value.
        QTest::newRow("rfm without recency")
            << r.rfm(std::nullopt, u"5"_qs, u"9 000 ₸"_qs)
            << u"Давность нет дн. с последнего заказа · частота 5 заказов · сумма 9 000 ₸"_qs
            << k.rfm(std::nullopt, u"5"_qs, u"9 000 ₸"_qs)
            << u"Соңғы тапсырыстан бері жоқ күн · жиілігі 5 тапсырыс · сомасы 9 000 ₸"_qs;
        // In Kazakh the date comes first and the noun after it takes an ending, "саясаты". Without
        // a date the noun is bare and capitalised, "Саясат", so cutting the date out of the dated
        // text would not give the right result.
        QTest::newRow("policy with date")
            << r.policyAccepted(u"01.02.2025"_qs) << u"Принята политика от 01.02.2025"_qs
            << k.policyAccepted(u"01.02.2025"_qs) << u"01.02.2025 саясаты қабылданды"_qs;
        QTest::newRow("policy without date") << r.policyAccepted(std::nullopt) << u"Принята политика"_qs
                                             << k.policyAccepted(std::nullopt) << u"Саясат қабылданды"_qs;
        // The shown count is an int while the total is text already grouped by the caller. Russian
        // names the shown count first and Kazakh the total first, so the values change places
        // although the arguments keep their order.
        QTest::newRow("shown network")
            << r.customersShown(50, u"1 200"_qs, u"NETWORK"_qs, u"05.03.2025"_qs)
            << u"Показано 50 из 1 200 гостей сети · данные на 05.03.2025"_qs
            << k.customersShown(50, u"1 200"_qs, u"NETWORK"_qs, u"05.03.2025"_qs)
            << u"Желінің 1 200 қонағының 50 көрсетілді · деректер 05.03.2025 күнгі"_qs;
        QTest::newRow("shown city") << r.customersShown(5, u"80"_qs, u"CITY"_qs, u"05.03.2025"_qs)
                                    << u"Показано 5 из 80 гостей города · данные на 05.03.2025"_qs
                                    << k.customersShown(5, u"80"_qs, u"CITY"_qs, u"05.03.2025"_qs)
                                    << u"Қаланың 80 қонағының 5 көрсетілді · деректер 05.03.2025 күнгі"_qs;
        // The two halves use different codes on purpose of coverage: RESTAURANT in Russian and
        // lower-case "city" in Kazakh. Both end at the branch text, which also shows that the
        // scope code is matched with its exact case.
        QTest::newRow("shown other scope")
            << r.customersShown(5, u"80"_qs, u"RESTAURANT"_qs, u"05.03.2025"_qs)
            << u"Показано 5 из 80 гостей филиала · данные на 05.03.2025"_qs
            << k.customersShown(5, u"80"_qs, u"city"_qs, u"05.03.2025"_qs)
            << u"Филиалдың 80 қонағының 5 көрсетілді · деректер 05.03.2025 күнгі"_qs;
        // The Kazakh total takes an ending that follows how the number is read aloud: 120 ends in
        // "жиырма", which calls for "дан". It is joined by U+2011, a hyphen at which the line does
        // not break. A dash cannot be read as a number, so the next row expects no ending and no
        // hyphen.
        QTest::newRow("of total 120") << r.ofTotal(u"30"_qs, u"120"_qs) << u"30 из 120"_qs
                                      << k.ofTotal(u"30"_qs, u"120"_qs) << u"120\u2011дан 30"_qs;
        QTest::newRow("of total unreadable")
            << r.ofTotal(u"30"_qs, u"—"_qs) << u"30 из —"_qs << k.ofTotal(u"30"_qs, u"—"_qs) << u"— 30"_qs;
        // U+00A0 ties the date to the word before it, so wrapping cannot leave the date alone on
        // the next line. The text also starts with its own separator, ready to be appended to
        // another one.
        QTest::newRow("guest since keeps the date on its line")
            << r.guestSince(u"01.02.2024"_qs) << u" · гость с\u00A001.02.2024"_qs
            << k.guestSince(u"01.02.2024"_qs) << u" · тіркелген күні:\u00A001.02.2024"_qs;
        // The first number is the one kept and the second the one merged into it. Both are plain
        // strings, so the compiler would not notice them swapped; this row would.
        QTest::newRow("merge") << r.keepMerge(u"+7 701"_qs, u"+7 702"_qs)
                               << u"Оставить +7 701, влить +7 702"_qs
                               << k.keepMerge(u"+7 701"_qs, u"+7 702"_qs)
                               << u"+7 701 қалдыру, +7 702 біріктіру"_qs;
        // The reason is inserted as it comes: the Kazakh half passes a Russian reason and expects
        // it back untranslated. Only the row label around it changes, from "Строка 4" to "4-жол".
        QTest::newRow("row") << r.rowError(u"4"_qs, u"нет телефона"_qs) << u"Строка 4: нет телефона"_qs
                             << k.rowError(u"4"_qs, u"нет телефона"_qs) << u"4-жол: нет телефона"_qs;
        QTest::newRow("consent granted")
            << r.consentGranted(u"SMS"_qs) << u"СМС: согласие дано"_qs << k.consentGranted(u"SMS"_qs)
            << u"СМС-хабарлама: келісім берілді"_qs;
        QTest::newRow("consent revoked unknown channel")
            << r.consentRevoked(u"EMAIL"_qs) << u"Другой канал: согласие снято"_qs
            << k.consentRevoked(u"EMAIL"_qs) << u"Басқа арна: келісім алынды"_qs;
        // The two parts are joined by an empty line and a heading, and each brings its own full
        // stop, so the text adds no punctuation after them.
        QTest::newRow("how counted") << r.howCounted(u"Доля."_qs, u"так."_qs)
                                     << u"Доля.\n\nКак считается: так."_qs
                                     << k.howCounted(u"Үлес."_qs, u"осылай."_qs)
                                     << u"Үлес.\n\nҚалай есептеледі: осылай."_qs;
    }
    void textsWithLogic() { checkPair(); }

    // A listed code takes its text; an unknown and an empty code take the last text, the import
    // kinds and actions the code itself.
    void choicesByCode_data() {
        addPairColumns();
        const CrmTexts& r = ruCrm();
        const CrmTexts& k = kkCrm();
        QTest::newRow("segment listed")
            << r.segment(u"VIP"_qs) << u"Особые гости"_qs << k.segment(u"VIP"_qs) << u"Ерекше қонақтар"_qs;
        QTest::newRow("segment unknown")
            << r.segment(u"GOLD"_qs) << u"Другой"_qs << k.segment(u"GOLD"_qs) << u"Басқа"_qs;
        // Codes are compared with exact case, so "vip" gets the same text as the unlisted GOLD.
        QTest::newRow("segment lower case")
            << r.segment(u"vip"_qs) << u"Другой"_qs << k.segment(u"vip"_qs) << u"Басқа"_qs;
        QTest::newRow("segment empty")
            << r.segment(QString()) << u"Другой"_qs << k.segment(QString()) << u"Басқа"_qs;
        QTest::newRow("import kind listed")
            << r.guestImportKind(u"GUEST_ORDERS"_qs) << u"История заказов"_qs
            << k.guestImportKind(u"GUEST_ORDERS"_qs) << u"Тапсырыстар тарихы"_qs;
        QTest::newRow("import kind unknown") << r.guestImportKind(u"BONUSES"_qs) << u"BONUSES"_qs
                                             << k.guestImportKind(u"BONUSES"_qs) << u"BONUSES"_qs;
        QTest::newRow("import action unknown")
            << r.importAction(u"MERGE"_qs) << u"MERGE"_qs << k.importAction(u"MERGE"_qs) << u"MERGE"_qs;
        QTest::newRow("import about orders")
            << r.guestImportAbout(u"GUEST_ORDERS"_qs)
            << u"Телефон, дата, сумма и состав заказа. Хранится архивом для карточки гостя, в отчёты не входит"_qs
            << k.guestImportAbout(u"GUEST_ORDERS"_qs)
            << u"Телефон, күні, сомасы және тапсырыс құрамы. Қонақ картасы үшін мұрағат ретінде сақталады, есептерге кірмейді"_qs;
        QTest::newRow("task status unknown") << r.taskStatus(u"WAITING"_qs) << u"Статус уточняется"_qs
                                             << k.taskStatus(u"WAITING"_qs) << u"Мәртебесі нақтылануда"_qs;
    }
    void choicesByCode() { checkPair(); }
};

class CrmCampaignTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The days and guests nouns follow the count in Russian; a guests count that is no whole
    // number keeps the many form; the Kazakh noun never changes.
    void countForms_data() {
        // One count drives both nouns, so a row holds the day form and the guest form side by
        // side: 22 expects "дня" and "клиента", 11 expects "дней" and "клиентов".
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("daysNoun");
        QTest::addColumn<QString>("guestsNoun");
        QTest::newRow("1") << 1 << u"день"_qs << u"клиент"_qs;
        QTest::newRow("2") << 2 << u"дня"_qs << u"клиента"_qs;
        QTest::newRow("5") << 5 << u"дней"_qs << u"клиентов"_qs;
        QTest::newRow("11") << 11 << u"дней"_qs << u"клиентов"_qs;
        QTest::newRow("21") << 21 << u"день"_qs << u"клиент"_qs;
        QTest::newRow("22") << 22 << u"дня"_qs << u"клиента"_qs;
    }
    void countForms() {
        QFETCH(int, count);
        QFETCH(QString, daysNoun);
        QFETCH(QString, guestsNoun);
        const QString n = QString::number(count);
        QCOMPARE(ruCrm().forDays(count), u"за "_qs + n + u' ' + daysNoun);
        QCOMPARE(kkCrm().forDays(count), u"соңғы "_qs + n + u" күн"_qs);
        QCOMPARE(ruCrm().days(count), n + u' ' + daysNoun);
        // The group texts take the guests count as a string, unlike forDays and days, which take
        // an int. The noun therefore depends on reading the number back out of the text.
        QCOMPARE(ruCrm().campaignGroup(u"CONTROL"_qs, n), u"Контроль · "_qs + n + u' ' + guestsNoun);
        QCOMPARE(kkCrm().campaignGroup(u"CONTROL"_qs, n), u"Бақылау тобы · "_qs + n + u" қонақ"_qs);
        // Only the noun after the guests count changes its form; "купили 3" stays as it is. The
        // share is passed as a bare "12", and the text adds the percent sign and the brackets.
        QCOMPARE(ruCrm().audienceGroup(u"TREATMENT"_qs, n, u"3"_qs, u"12"_qs, u"9 000 ₸"_qs, u"4 000 ₸"_qs),
                 u"Воздействие: "_qs + n + u' ' + guestsNoun +
                     u", купили 3 (12%), выручка 9 000 ₸, маржа 4 000 ₸"_qs);
    }
    void guestsCountAsText() {
        // An empty group code falls to "Воздействие", which leaves the count as the one thing that
        // differs between these three lines. 1 001 takes the singular by its last digits, and the
        // dash, which holds no number, takes the many form.
        QCOMPARE(ruCrm().campaignGroup(QString(), u"1 000"_qs), u"Воздействие · 1 000 клиентов"_qs);
        QCOMPARE(ruCrm().campaignGroup(QString(), u"1 001"_qs), u"Воздействие · 1 001 клиент"_qs);
        QCOMPARE(ruCrm().campaignGroup(QString(), u"—"_qs), u"Воздействие · — клиентов"_qs);
        QCOMPARE(
            kkCrm().audienceGroup(u"CONTROL"_qs, u"21"_qs, u"3"_qs, u"12"_qs, u"9 000 ₸"_qs, u"4 000 ₸"_qs),
            u"Бақылау тобы: 21 қонақ, 3 сатып алды (12%), түсім 9 000 ₸, маржа 4 000 ₸"_qs);
    }

    void textsWithLogic_data() {
        addPairColumns();
        const CrmTexts& r = ruCrm();
        const CrmTexts& k = kkCrm();
        // Words replace the number at exactly 1, not at each count that takes the singular form. 0
        // and 2 both go to the label with a colon, so that wording needs no noun agreement.
        QTest::newRow("groups 0") << r.audienceSummaryGroups(0) << u"Группы: 0"_qs
                                  << k.audienceSummaryGroups(0) << u"Топтар: 0"_qs;
        QTest::newRow("groups 1") << r.audienceSummaryGroups(1) << u"Одна группа"_qs
                                  << k.audienceSummaryGroups(1) << u"Бір топ"_qs;
        QTest::newRow("groups 2") << r.audienceSummaryGroups(2) << u"Группы: 2"_qs
                                  << k.audienceSummaryGroups(2) << u"Топтар: 2"_qs;
        // A part is left out when its count is zero or less, and the comma appears only between
        // two parts. So (0, 0) gives an empty string, (3, 0) gives "добавлено 3", and the -1 in
        // the next row's Kazakh call counts as nothing removed.
        QTest::newRow("hand none") << r.audienceSummaryHand(0, 0) << QString() << k.audienceSummaryHand(0, 0)
                                   << QString();
        QTest::newRow("hand added only") << r.audienceSummaryHand(3, 0) << u"добавлено 3"_qs
                                         << k.audienceSummaryHand(3, -1) << u"қосылды 3"_qs;
        QTest::newRow("hand both") << r.audienceSummaryHand(3, 2) << u"добавлено 3, убрано 2"_qs
                                   << k.audienceSummaryHand(3, 2) << u"қосылды 3, алынды 2"_qs;
        QTest::newRow("hand removed only")
            << r.audienceSummaryHand(0, 2) << u"убрано 2"_qs << k.audienceSummaryHand(0, 2) << u"алынды 2"_qs;
        // The flag says whether the window is still running and only adds the note in brackets at
        // the end; the same call with false gives the same text without it.
        QTest::newRow("attribution open")
            << r.attributionUntil(u"14"_qs, u"20.03.2025"_qs, true)
            << u"Окно атрибуции 14 дн. до 20.03.2025 (ещё идёт)"_qs
            << k.attributionUntil(u"14"_qs, u"20.03.2025"_qs, true)
            << u"Атрибуция кезеңі 14 күн, мерзімі: 20.03.2025 (әлі жүріп жатыр)"_qs;
        QTest::newRow("attribution final") << r.attributionUntil(u"14"_qs, u"20.03.2025"_qs, false)
                                           << u"Окно атрибуции 14 дн. до 20.03.2025"_qs
                                           << k.attributionUntil(u"14"_qs, u"20.03.2025"_qs, false)
                                           << u"Атрибуция кезеңі 14 күн, мерзімі: 20.03.2025"_qs;
        // Without loyalty the bonus and balance tokens leave the list together with their commas,
        // while the name and the promo code stay.
        QTest::newRow("tokens with loyalty")
            << r.tokensHelp(true) << u"Подстановки: {имя}, {бонусы}, {баланс}, {промокод}"_qs
            << k.tokensHelp(true) << u"Алмастырулар: {аты}, {бонус}, {қалдық}, {код}"_qs;
        QTest::newRow("tokens without loyalty") << r.tokensHelp(false) << u"Подстановки: {имя}, {промокод}"_qs
                                                << k.tokensHelp(false) << u"Алмастырулар: {аты}, {код}"_qs;
        // Joining the four tokens lets one row check them all. They are spelled differently in the
        // two languages, {имя} against {аты}, and must match what tokensHelp lists.
        QTest::newRow("token texts") << r.tokenName() + r.tokenBonus() + r.tokenBalance() + r.tokenCode()
                                     << u"{имя}{бонусы}{баланс}{промокод}"_qs
                                     << k.tokenName() + k.tokenBonus() + k.tokenBalance() + k.tokenCode()
                                     << u"{аты}{бонус}{қалдық}{код}"_qs;
        QTest::newRow("condition unknown")
            << r.condition(u"birthday"_qs) << u"Условие"_qs << k.condition(u"birthday"_qs) << u"Шарт"_qs;
        QTest::newRow("condition listed") << r.condition(u"orderHour"_qs) << u"Час заказа"_qs
                                          << k.condition(u"orderHour"_qs) << u"Тапсырыс сағаты"_qs;
        QTest::newRow("group missing code")
            << r.group(QString()) << u"Воздействие"_qs << k.group(QString()) << u"Әсер ету тобы"_qs;
        // The halves of a row need not share an argument: here each language checks another
        // exclusion code, NO_CONSENT in Russian and FREQUENCY in Kazakh.
        QTest::newRow("exclusion") << r.exclusion(u"NO_CONSENT"_qs, u"4"_qs) << u"без согласия 4"_qs
                                   << k.exclusion(u"FREQUENCY"_qs, u"4"_qs) << u"хабарлама шегінен тыс 4"_qs;
        QTest::newRow("template kind other") << r.templateKind(u"MARKETING"_qs) << u"Маркетинговое"_qs
                                             << k.templateKind(QString()) << u"Маркетингтік"_qs;
        // The double braces belong to the text itself, so 2 has to come out as {{2}}. Kazakh puts
        // the number before the noun.
        QTest::newRow("param") << r.param(2) << u"Параметр {{2}}"_qs << k.param(2) << u"{{2}} параметрі"_qs;
        QTest::newRow("data as of") << r.dataAsOf(u"05.03.2025"_qs) << u"данные на 05.03.2025"_qs
                                    << k.dataAsOf(u"05.03.2025"_qs) << u"деректер 05.03.2025 күнгі"_qs;
    }
    void textsWithLogic() { checkPair(); }

    // Each figure follows its label, in the order of the labels; an empty one leaves the label.
    void campaignRecords() {
        // Designated initialisers must follow the order in which the fields are declared. The
        // brackets mark where each amount begins and ends and show that the line inserts it
        // unchanged: [90000.00] comes back with its zeros and without grouping or a currency sign.
        const CampaignGroupFigures group{.buyers = u"12"_qs,
                                         .orders = u"15"_qs,
                                         .revenue = u"[90000.00]"_qs,
                                         .grossProfit = u"[40000]"_qs,
                                         .avgCheck = u"[6000]"_qs,
                                         .repeatBuyers = u"3"_qs,
                                         .discountCost = u"[1500]"_qs,
                                         .redeemedBonus = u"[0]"_qs};
        QCOMPARE(
            ruCrm().campaignGroupLine(group),
            u"Купили 12 · заказов 15 · выручка [90000.00] · валовая прибыль [40000] · средний чек [6000] · "
            u"повторно 3 · скидки [1500] · бонусами [0]"_qs);
        QCOMPARE(
            kkCrm().campaignGroupLine(group),
            u"Сатып алды 12 · тапсырыстар 15 · түсім [90000.00] · жалпы пайда [40000] · орташа чек [6000] · "
            u"қайталап 3 · жеңілдіктер [1500] · бонуспен [0]"_qs);
        // No error count is set here, so the expected text ends with the label "ошибок " and its
        // trailing space.
        const CampaignMessageFigures counts{.sent = u"10"_qs,
                                            .delivered = u"9"_qs,
                                            .opened = u"5"_qs,
                                            .clicked = u"2"_qs,
                                            .deferred = u"1"_qs,
                                            .skipped = u"0"_qs};
        QCOMPARE(
            ruCrm().campaignMessages(counts),
            u"Сообщения: отправлено 10 · доставлено 9 · открыто 5 · переходов 2 · отложено 1 · пропущено 0 · "
            u"ошибок "_qs);
    }

    // Handed out as a label function, the slot label still answers in the catalogue's language.
    void valueSlotAsLabelFunction() {
        // bind_front stores the pointer to the catalogue and not a copy, so the catalogue must
        // live as long as the function. Calling label(3) then runs valueSlot(3) on the Kazakh
        // texts, with no language passed along.
        const std::function<QString(int)> label = std::bind_front(&CrmTexts::valueSlot, &kkCrm());
        QCOMPARE(label(3), u"3-мән"_qs);
        QCOMPARE(ruCrm().valueSlot(3), u"Значение 3"_qs);
    }
};

// Covers promo codes, promotions and their phases. Many values here are optional, and a missing
// one either drops its part of the text or is replaced by a word.
class CrmLoyaltyTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsWithLogic_data() {
        addPairColumns();
        const CrmTexts& r = ruCrm();
        const CrmTexts& k = kkCrm();
        // The arguments are the uses so far, the total limit, the limit per guest and the last
        // day. Without a total limit " из 100" disappears, and without a date the tail does too,
        // but a missing guest limit is stated in words, "без лимита".
        QTest::newRow("uses without limits or date")
            << r.codeUses(u"3"_qs, std::nullopt, std::nullopt, std::nullopt)
            << u"Использован 3 · на клиента без лимита"_qs
            << k.codeUses(u"3"_qs, std::nullopt, std::nullopt, std::nullopt)
            << u"Пайдаланылды: 3 · бір қонаққа шектеусіз"_qs;
        QTest::newRow("uses with everything")
            << r.codeUses(u"3"_qs, u"100"_qs, u"1"_qs, u"31.03.2025"_qs)
            << u"Использован 3 из 100 · на клиента 1 · до 31.03.2025"_qs
            << k.codeUses(u"3"_qs, u"100"_qs, u"1"_qs, u"31.03.2025"_qs)
            << u"Пайдаланылды: 3 / 100 · бір қонаққа 1 · мерзімі: 31.03.2025"_qs;
        // Kazakh writes each date after a label and a colon, so the dates themselves need no case
        // ending. The end part comes with its own comma only when there is an end date.
        QTest::newRow("period without end")
            << r.period(u"01.03.2025"_qs, std::nullopt) << u"с 01.03.2025"_qs
            << k.period(u"01.03.2025"_qs, std::nullopt) << u"Басталуы: 01.03.2025"_qs;
        QTest::newRow("period with end")
            << r.period(u"01.03.2025"_qs, u"31.03.2025"_qs) << u"с 01.03.2025 по 31.03.2025"_qs
            << k.period(u"01.03.2025"_qs, u"31.03.2025"_qs)
            << u"Басталуы: 01.03.2025, аяқталуы: 31.03.2025"_qs;
        // The Kazakh ending "ден" fits the currency word, which is read last in "5 000 ₸", and is
        // joined by the no-break hyphen U+2011. With a dash in place of the amount, the next row
        // expects "бастап" without any ending.
        QTest::newRow("from an amount") << r.fromSum(u"5 000 ₸"_qs) << u"от 5 000 ₸"_qs
                                        << k.fromSum(u"5 000 ₸"_qs) << u"5 000 ₸\u2011ден бастап"_qs;
        QTest::newRow("from a dash") << r.fromSum(u"—"_qs) << u"от —"_qs << k.fromSum(u"—"_qs)
                                     << u"— бастап"_qs;
        QTest::newRow("phase unknown")
            << r.phase(u"archived"_qs) << u"Закончилась"_qs << k.phase(u"archived"_qs) << u"Аяқталды"_qs;
        QTest::newRow("phase listed")
            << r.phase(u"planned"_qs) << u"Запланирована"_qs << k.phase(u"planned"_qs) << u"Жоспарланған"_qs;
        // No value and an empty value are different here. nullopt means that no filter is chosen
        // and gives "Все", while an empty string is treated as an unknown code and gives the
        // finished phase, "Закончились".
        QTest::newRow("phase filter missing")
            << r.phaseFilter(std::nullopt) << u"Все"_qs << k.phaseFilter(std::nullopt) << u"Барлығы"_qs;
        QTest::newRow("phase filter empty code is a code") << r.phaseFilter(QString()) << u"Закончились"_qs
                                                           << k.phaseFilter(QString()) << u"Аяқталғандар"_qs;
        // Both answers are joined so that one row checks true and false: "да" and "нет" make
        // "данет".
        QTest::newRow("yes") << r.yes(true) + r.yes(false) << u"данет"_qs << k.yes(true) + k.yes(false)
                             << u"иәжоқ"_qs;
        QTest::newRow("percent off") << r.percentOff(u"10"_qs) << u"Скидка 10\u00A0%"_qs
                                     << k.percentOff(u"10"_qs) << u"Жеңілдік 10\u00A0%"_qs;
        // The arguments are the amount and then the date, the order Russian prints them in. Kazakh
        // prints the date first, after its label, and the amount last.
        QTest::newRow("expires") << r.expires(u"500"_qs, u"01.04.2025"_qs) << u"Сгорит 500 01.04.2025"_qs
                                 << k.expires(u"500"_qs, u"01.04.2025"_qs)
                                 << u"Мерзімі өтеді: 01.04.2025, 500"_qs;
        // The period phrase is built first and passed in as finished text, so both calls must use
        // the same catalogue; otherwise the line would mix two languages.
        QTest::newRow("economics") << r.economics(r.economicsPeriod(u"month"_qs))
                                   << u"Экономика за этот месяц"_qs
                                   << k.economics(k.economicsPeriod(u"month"_qs))
                                   << u"Экономикасы осы айда"_qs;
        QTest::newRow("source version") << r.sourceVersion(u"Лето"_qs, 2) << u"«Лето» · версия 2"_qs
                                        << k.sourceVersion(u"Лето"_qs, 2) << u"«Лето» · 2-нұсқа"_qs;
    }
    void textsWithLogic() { checkPair(); }
};

// Covers bonus texts: guest and order counts, lateness, months and reviews of the kind that carry
// tags and answers.
class BonusTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void guests_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("russian");
        // Rows are grouped by the noun form they expect, and the number serves as the row name.
        // 101 takes the singular because its last two digits are 01.
        for (int n : {1, 21, 101})
            QTest::addRow("%d", n) << n << QString::number(n) + u" гость"_qs;
        for (int n : {2, 4, 22})
            QTest::addRow("%d", n) << n << QString::number(n) + u" гостя"_qs;
        // 12 to 14 end in 2 to 4 but still take the many form, and 111 follows 11 and not 101.
        // These rows would fail if only the last digit were looked at.
        for (int n : {0, 5, 11, 12, 13, 14, 111})
            QTest::addRow("%d", n) << n << QString::number(n) + u" гостей"_qs;
    }
    // The guests count and the two Russian texts built on it.
    void guests() {
        QFETCH(int, count);
        QFETCH(QString, russian);
        const QString n = QString::number(count);
        QCOMPARE(ruBonus().guests(count), russian);
        QCOMPARE(kkBonus().guests(count), n + u" қонақ"_qs);
        QCOMPARE(ruBonus().withoutTier(count), u"Без уровня: "_qs + russian);
        QCOMPARE(kkBonus().withoutTier(count), u"Деңгейсіз: "_qs + n + u" қонақ"_qs);
        QCOMPARE(ruBonus().shareNote(count), u"от "_qs + russian + u" с заказом до начала месяца"_qs);
        // The Kazakh noun takes the ending "тан" in this sentence, so the expectation is written
        // out around the number and not built from guests(count).
        QCOMPARE(kkBonus().shareNote(count), u"ай басына дейін тапсырыс берген "_qs + n + u" қонақтан"_qs);
    }

    void textsWithLogic_data() {
        addPairColumns();
        const BonusTexts& r = ruBonus();
        const BonusTexts& k = kkBonus();
        QTest::newRow("1 order") << r.ordersAndRevenue(1, u"3 000 ₸"_qs) << u"1 заказ на 3 000 ₸"_qs
                                 << k.ordersAndRevenue(1, u"3 000 ₸"_qs) << u"1 тапсырыс, 3 000 ₸"_qs;
        QTest::newRow("12 orders") << r.ordersAndRevenue(12, u"30 000 ₸"_qs) << u"12 заказов на 30 000 ₸"_qs
                                   << k.ordersAndRevenue(12, u"30 000 ₸"_qs) << u"12 тапсырыс, 30 000 ₸"_qs;
        // As with the audience groups, exactly 1 drops the number and takes a singular word, while
        // 0 and 2 use the label with a colon.
        QTest::newRow("enabled 0") << r.enabledCount(0) << u"Включено: 0"_qs << k.enabledCount(0)
                                   << u"Қосулы: 0"_qs;
        QTest::newRow("enabled 1") << r.enabledCount(1) << u"Включена"_qs << k.enabledCount(1)
                                   << u"Қосулы"_qs;
        QTest::newRow("enabled 2") << r.enabledCount(2) << u"Включено: 2"_qs << k.enabledCount(2)
                                   << u"Қосулы: 2"_qs;
        // The Russian expectation asks TabroStrings for the duration, so it checks only that the
        // line uses that shared wording. The Kazakh one fixes "45 минут" literally; for 75
        // minutes, past the hour, both languages rely on duration().
        QTest::newRow("late 45") << r.courierLate(u"Арман"_qs, 45)
                                 << u"Арман, опоздал на "_qs +
                                        TabroStrings::forLanguage(u"ru"_qs).duration(45)
                                 << k.courierLate(u"Арман"_qs, 45) << u"Арман, 45 минут кешікті"_qs;
        QTest::newRow("late 75") << r.courierLate(u"Арман"_qs, 75)
                                 << u"Арман, опоздал на "_qs +
                                        TabroStrings::forLanguage(u"ru"_qs).duration(75)
                                 << k.courierLate(u"Арман"_qs, 75)
                                 << u"Арман, "_qs + TabroStrings::forLanguage(u"kk"_qs).duration(75) +
                                        u" кешікті"_qs;
        // Months count from 1, so 3 is March. Kazakh puts the year first, followed by a comma and
        // the month in lower case.
        QTest::newRow("month title") << r.monthTitle(2025, 3) << u"Март 2025"_qs << k.monthTitle(2025, 3)
                                     << u"2025, наурыз"_qs;
        // A month outside 1 to 12 empties the whole title and does not leave the year standing
        // alone. 13 and 0 check both ends of the range.
        QTest::newRow("month title out of range")
            << r.monthTitle(2025, 13) << QString() << k.monthTitle(2025, 0) << QString();
        QTest::newRow("month name 0") << r.monthName(0) << QString() << k.monthName(0) << QString();
        QTest::newRow("month name 13") << r.monthName(13) << QString() << k.monthName(13) << QString();
        QTest::newRow("lost in") << r.lostIn(r.monthName(12)) << u"Ушли в декабре"_qs
                                 << k.lostIn(k.monthName(12)) << u"Желтоқсанда кеткендер"_qs;
        // The odd capital inside the word shows that the rest of the month is left as given.
        // Kazakh raises the first letter because the month opens the line, "мАмырда" to "МАмырда",
        // and adds no further ending, so the month must already come in the form the sentence
        // needs.
        QTest::newRow("lost in keeps the rest")
            << r.lostIn(u"мАе"_qs) << u"Ушли в мАе"_qs << k.lostIn(u"мАмырда"_qs) << u"МАмырда кеткендер"_qs;
        QTest::newRow("tag unknown") << r.tag(u"RUDE"_qs) << u"Другое"_qs << k.tag(u"RUDE"_qs) << u"Басқа"_qs;
        // The channel code chooses the wording: APP names WhatsApp or SMS, while WHATSAPP, checked
        // in the Kazakh half, names WhatsApp alone.
        QTest::newRow("answer help") << r.answerHelp(u"APP"_qs) << u"Уйдёт гостю в WhatsApp или SMS сети"_qs
                                     << k.answerHelp(u"WHATSAPP"_qs) << u"Қонаққа WhatsApp арқылы кетеді"_qs;
        QTest::newRow("version") << r.version(3, u"01.03.2025"_qs) << u"Версия 3, действует с 01.03.2025"_qs
                                 << k.version(3, u"01.03.2025"_qs)
                                 << u"3-нұсқа, 01.03.2025 бастап жарамды"_qs;
    }
    void textsWithLogic() { checkPair(); }
};

// Each test class has its own line here. The classes use Q_OBJECT inside a .cpp file, so the moc
// output included at the end must come after their definitions and carry this file's base name.
TABRO_TEST(CrmGuestTextsTest)
TABRO_TEST(CrmCampaignTextsTest)
TABRO_TEST(CrmLoyaltyTextsTest)
TABRO_TEST(BonusTextsTest)
#include "crm_bonus_texts_test.moc"
