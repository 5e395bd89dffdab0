// The integration wording in both languages: partner names from the registry or the code alone,
// failures, headlines, times and decimals; the registry belonging to one session; the hub or
// site wording of a connection; and the block with a raw error for support.
#include "integrations_fixture.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "state/common/loose_fields.h"
#include "test_main.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/partner_sites_tab.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Taken straight from the language's own texts, so the result does not depend on the language the
// app is set to. That lets one test compare Russian and Kazakh without switching.
const SitesTexts& ru() {
    return stringsFor(u"ru"_s).sites();
}
const SitesTexts& kk() {
    return stringsFor(u"kk"_s).sites();
}
// Turns a data row's language into its texts. Anything other than "kk" gives Russian.
const SitesTexts& texts(const QString& language) {
    return language == u"kk" ? kk() : ru();
}

// Builds a connection by the same parsing as a server answer. The code doubles as the id, since
// the names are looked up by code.
Integration record(const QString& code, const QString& provider, const QString& name) {
    return Integration::fromJson(QJsonObject{{"id", code}, {"code", code}, {"provider", provider}, {"name", name}});
}

// Takes the attempts as a raw JSON value so that a row can pass null as well as a number.
IntegrationEvent eventWith(const QString& status, const QJsonValue& attempts) {
    return IntegrationEvent::fromJson(
        QJsonObject{{"id", "e1"}, {"integrationCode", "WOLT"}, {"status", status}, {"attempts", attempts}});
}

// One text of a connection in its two forms. The getter is kept as a pointer to a const method, so
// one test body can call every row's getter on a hub's texts and on a site's.
struct Wording {
    // Used as the name of the data row, so a failure tells which text is wrong.
    const char* getter;
    QString (ConnectionTexts::*get)() const;
    QString hub;
    QString site;
};

// The rows are built once, at the first call, and shared by reference. The data function passes on
// just an index, and the test reads the same row again through it.
const QList<Wording>& wordings() {
    static const QList<Wording> rows{
        {"note", &ConnectionTexts::note,
         u"Wolt, Glovo и Яндекс Еда подключаются через посредника, например Kwaaka. Посредник берёт из Ovelka меню, "
         u"цены для агрегаторов и стоп-лист выбранных филиалов и передаёт их заказы. Заказ идёт на кухню как обычный "
         u"заказ агрегатора, деньги приходят от агрегатора. Цену считает Ovelka: если у агрегатора сумма другая, заказ "
         u"всё равно принимается, а разница видна в заказе."_s,
         u"Сайт или приложение сети, которые сделал другой разработчик, берут из Ovelka меню, цены сайта, стоп-лист, "
         u"филиалы и зоны доставки и присылают заказы. Заказ идёт на кухню, в доставку и на склад как обычный заказ "
         u"сайта. Цену считает Ovelka: если сумма на сайте другая, заказ не примется."_s},
        {"newButton", &ConnectionTexts::newButton, u"Подключить посредника"_s, u"Подключить сайт или приложение"_s},
        {"empty", &ConnectionTexts::empty, u"Посредник ещё не подключён."_s, u"Свой сайт ещё не подключён."_s},
        {"acceptSwitch", &ConnectionTexts::acceptSwitch, u"Принимать заказы через посредника"_s,
         u"Принимать заказы с сайта"_s},
        {"noKeys", &ConnectionTexts::noKeys, u"Ключей ещё нет: выпустите тестовый ключ для посредника."_s,
         u"Ключей ещё нет: выпустите тестовый ключ для разработчика сайта."_s},
        {"liveKeyText", &ConnectionTexts::liveKeyText,
         u"Передайте ключ посреднику. Скопируйте его сейчас: Ovelka хранит только его отпечаток, второй раз ключ не "
         u"показать. Потеряли ключ: выпустите новый, а старый отзовите."_s,
         u"Передайте ключ разработчику сайта. Скопируйте его сейчас: Ovelka хранит только его отпечаток, второй раз "
         u"ключ не показать. Потеряли ключ: выпустите новый, а старый отзовите."_s},
        {"secretFor", &ConnectionTexts::secretFor,
         u"Передайте его посреднику: по нему посредник проверяет, что уведомление пришло от Ovelka. Ключ "
         u"показывается один раз."_s,
         u"Передайте его разработчику сайта: по нему сайт проверяет, что уведомление пришло от Ovelka. Ключ "
         u"показывается один раз."_s},
        {"revokeNote", &ConnectionTexts::revokeNote,
         u"Посредник с этим ключом сразу перестанет получать меню и передавать заказы."_s,
         u"Сайт с этим ключом сразу перестанет получать меню и отправлять заказы."_s},
        {"nameHint", &ConnectionTexts::nameHint, u"Название посредника"_s, u"Сайт tasty-pizza.kz"_s},
        {"notificationsTitle", &ConnectionTexts::notificationsTitle, u"Уведомления о заказах и стоп-листе"_s,
         u"Уведомления о заказах"_s},
        {"notificationsText", &ConnectionTexts::notificationsText,
         u"Куда Ovelka сообщает посреднику, что заказ принят, готовится, готов, выдан или отменён, и что изменился "
         u"стоп-лист."_s,
         u"Куда Ovelka сообщает сайту, что заказ принят, готовится, в пути, доставлен или отменён."_s},
        {"urlLabel", &ConnectionTexts::urlLabel, u"Адрес посредника для уведомлений"_s,
         u"Адрес сайта для уведомлений"_s},
        {"checkOk", &ConnectionTexts::checkOk, u"Посредник принял проверку"_s, u"Сайт принял проверку"_s},
        {"checkFailed", &ConnectionTexts::checkFailed, u"Посредник не принял проверку"_s, u"Сайт не принял проверку"_s},
        {"requestsTitle", &ConnectionTexts::requestsTitle, u"Последние запросы посредника"_s,
         u"Последние запросы сайта"_s},
        {"noRequests", &ConnectionTexts::noRequests, u"Посредник ещё не обращался к Ovelka"_s,
         u"Сайт ещё не обращался к Ovelka"_s},
        {"rotateText", &ConnectionTexts::rotateText,
         u"Прежний ключ перестанет действовать сразу. Пока посредник не поставит новый, он будет отклонять "
         u"уведомления Ovelka."_s,
         u"Прежний ключ перестанет действовать сразу. Пока разработчик не поставит новый, сайт будет отклонять "
         u"уведомления Ovelka."_s},
    };
    return rows;
}

} // namespace

class IntegrationWordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // The registry outlives a single test. Emptied here, it cannot lend a name from one test
        // to the next.
        knownIntegrations().clear();
        setAppStrings(stringsFor(u"ru"_s));
    }

    void partnerNameFromTheCodeAlone_data() {
        QTest::addColumn<QString>("language");
        // An optional, so that a missing code and an empty one are separate cases. Both end in the
        // general word for an aggregator.
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("ru WOLT") << u"ru"_s << std::optional<QString>(u"WOLT"_s) << u"Wolt"_s;
        // A code without a known name is split at its underscores and each word gets a capital:
        // glovo_astana gives Glovo Astana.
        QTest::newRow("ru glovo_astana") << u"ru"_s << std::optional<QString>(u"glovo_astana"_s) << u"Glovo Astana"_s;
        QTest::newRow("ru none") << u"ru"_s << std::optional<QString>() << u"агрегатор"_s;
        QTest::newRow("ru empty") << u"ru"_s << std::optional<QString>(u""_s) << u"агрегатор"_s;
        QTest::newRow("ru mock is no test aggregator") << u"ru"_s << std::optional<QString>(u"mock"_s) << u"Mock"_s;
        // A known provider has its own name, so this is not the "Yandex Eda" that splitting the
        // code would give.
        QTest::newRow("ru YANDEX_EDA") << u"ru"_s << std::optional<QString>(u"YANDEX_EDA"_s) << u"Яндекс Еда"_s;
        // A double or trailing underscore leaves empty pieces, which are dropped: my__shop_ gives
        // My Shop, with one space. With underscores alone no word is left, and the general word
        // stands in.
        QTest::newRow("ru my__shop_") << u"ru"_s << std::optional<QString>(u"my__shop_"_s) << u"My Shop"_s;
        QTest::newRow("ru underscores only") << u"ru"_s << std::optional<QString>(u"__"_s) << u"агрегатор"_s;
        QTest::newRow("kk WOLT") << u"kk"_s << std::optional<QString>(u"WOLT"_s) << u"Wolt"_s;
        QTest::newRow("kk glovo_astana") << u"kk"_s << std::optional<QString>(u"glovo_astana"_s) << u"Glovo Astana"_s;
        QTest::newRow("kk none") << u"kk"_s << std::optional<QString>() << u"серіктес"_s;
        QTest::newRow("kk mock") << u"kk"_s << std::optional<QString>(u"mock"_s) << u"Mock"_s;
    }
    void partnerNameFromTheCodeAlone() {
        QFETCH(QString, language);
        QFETCH(std::optional<QString>, code);
        QFETCH(QString, name);
        // Nothing has been put into the registry, so the code is all there is to go by.
        QCOMPARE(partnerName(code, texts(language)), name);
    }

    void partnerNameFromTheRegistry_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        // The expected names are the same in both languages: they come from a provider's name, the
        // record or the code, not from the language's texts.
        for (const QString& language : {u"ru"_s, u"kk"_s}) {
            QTest::addRow("%s: wolt by its provider, not its own name", qPrintable(language))
                << language << u"WOLT_ALA"_s << u"Wolt"_s;
            QTest::addRow("%s: mock by its trimmed name", qPrintable(language))
                << language << u"MOCK_TEST"_s << u"Тестовая витрина"_s;
            QTest::addRow("%s: mock without a name by its code", qPrintable(language))
                << language << u"MOCK_EMPTY"_s << u"Mock Empty"_s;
            QTest::addRow("%s: a partner site by its name", qPrintable(language))
                << language << u"OWN_SITE"_s << u"Сайт сети"_s;
        }
    }
    void partnerNameFromTheRegistry() {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(QString, name);
        auto f = integrationsFixture();
        // The four records cover the choices in turn. WOLT_ALA has a name of its own, yet its
        // known provider wins and it reads Wolt. The mock's name is trimmed; blanks count as no
        // name, so MOCK_EMPTY falls back to its code. A partner site goes by its name.
        knownIntegrations().take(*f->controller, {record(u"WOLT_ALA"_s, u"wolt"_s, u"Вольт Алматы"_s),
                                                  record(u"MOCK_TEST"_s, u"mock"_s, u"  Тестовая витрина "_s),
                                                  record(u"MOCK_EMPTY"_s, u"mock"_s, u"   "_s),
                                                  record(u"OWN_SITE"_s, u"partner"_s, u"Сайт сети"_s)});
        QCOMPARE(partnerName(code, texts(language)), name);
    }

    // One network's names never show in another's events.
    void theRegistryBelongsToOneSession() {
        auto f = integrationsFixture();
        // The controller is handed over with the records, which ties the names to its session.
        knownIntegrations().take(*f->controller, {record(u"SHOP"_s, u"partner"_s, u"Наш сайт"_s)});
        QCOMPARE(partnerName(u"SHOP"_s, ru()), u"Наш сайт"_s);
        // The same user again keeps it.
        awaitTask(f->signIn());
        QCOMPARE(partnerName(u"SHOP"_s, ru()), u"Наш сайт"_s);
        awaitTask(f->controller->logout());
        // After the logout the stored name is gone and the code SHOP is turned into a word
        // instead.
        QCOMPARE(partnerName(u"SHOP"_s, ru()), u"Shop"_s);

        knownIntegrations().take(*f->controller, {record(u"SHOP"_s, u"partner"_s, u"Наш сайт"_s)});
        awaitTask(f->signIn());
        // Taken once more after the sign-in, so the registry surely holds the name when the next
        // user arrives and the last check has something to lose.
        knownIntegrations().take(*f->controller, {record(u"SHOP"_s, u"partner"_s, u"Наш сайт"_s)});
        // The next sign-in belongs to another company, co2, and comes without a logout in between.
        // The change of company alone must drop the names.
        f->server.on("GET", kBase + "/me", FakeResponse::json(meWith(kAllIntegrationRights, u"co2"_s)));
        awaitTask(f->signIn());
        QCOMPARE(partnerName(u"SHOP"_s, ru()), u"Shop"_s);
    }

    // The rows cover three things: the rounding of milliseconds to seconds, the Russian word forms
    // after a number, and which rule wins when a text fits several. Kazakh keeps one form for
    // every number.
    void errorInWords_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("kazakh");
        QTest::newRow("15000 ms") << u"POST /status: no answer in 15000 ms"_s << u"Wolt не ответил за 15 секунд"_s
                                  << u"Wolt 15 секунд ішінде жауап бермеді"_s;
        // Matches with a capital letter and without a space before "ms". 21 takes the singular
        // form "секунду", unlike 15 and 12.
        QTest::newRow("21000 ms") << u"No answer in 21000ms"_s << u"Wolt не ответил за 21 секунду"_s
                                  << u"Wolt 21 секунд ішінде жауап бермеді"_s;
        QTest::newRow("3000 ms") << u"no answer in 3000 ms"_s << u"Wolt не ответил за 3 секунды"_s
                                 << u"Wolt 3 секунд ішінде жауап бермеді"_s;
        QTest::newRow("12000 ms") << u"no answer in 12000 ms"_s << u"Wolt не ответил за 12 секунд"_s
                                  << u"Wolt 12 секунд ішінде жауап бермеді"_s;
        // Less than half a second rounds to 0, and the sentence still stands with that number.
        QTest::newRow("400 ms") << u"no answer in 400 ms"_s << u"Wolt не ответил за 0 секунд"_s
                                << u"Wolt 0 секунд ішінде жауап бермеді"_s;
        // Rounds to the nearest second, with the half going up: 1500 gives 2, while 1499 in the
        // next row gives 1.
        QTest::newRow("1500 ms rounds up") << u"no answer in 1500 ms"_s << u"Wolt не ответил за 2 секунды"_s
                                           << u"Wolt 2 секунд ішінде жауап бермеді"_s;
        QTest::newRow("1499 ms rounds down") << u"no answer in 1499 ms"_s << u"Wolt не ответил за 1 секунду"_s
                                             << u"Wolt 1 секунд ішінде жауап бермеді"_s;
        // The word is found whatever its case. No duration is given, so the sentence says late
        // without a number.
        QTest::newRow("a time-out") << u"Request TIMEOUT"_s << u"Wolt не ответил вовремя"_s
                                    << u"Wolt уақытында жауап бермеді"_s;
        QTest::newRow("a socket error") << u"socket hang up"_s << u"Нет связи с Wolt"_s
                                        << u"Wolt жүйесімен байланыс жоқ"_s;
        QTest::newRow("ECONNRESET") << u"read ECONNRESET"_s << u"Нет связи с Wolt"_s
                                    << u"Wolt жүйесімен байланыс жоқ"_s;
        QTest::newRow("503") << u"upstream 503 Service Unavailable"_s << u"У Wolt ошибка на его стороне"_s
                             << u"Wolt жағында қате болды"_s;
        QTest::newRow("422") << u"status 422"_s << u"Wolt отклонил запрос"_s << u"Wolt сұрауды қабылдамады"_s;
        QTest::newRow("401") << u"HTTP 401"_s << u"Wolt не принял ключ доступа"_s
                             << u"Wolt қолжетімділік кілтін қабылдамады"_s;
        QTest::newRow("404") << u"order 404"_s << u"Wolt не нашёл заказ"_s << u"Wolt тапсырысты таппады"_s;
        // A status code counts only as a whole number in the text: 4040 contains 404 but is not
        // read as a missing order, so the general wording is used.
        QTest::newRow("4040 is no whole-word code") << u"code 4040"_s << u"Wolt ответил ошибкой"_s
                                                    << u"Wolt қатемен жауап берді"_s;
        // Both a time-out and a 404 are in the text. The time-out is the stronger sign, so the
        // order of the rules matters: the other way round this would claim that the order was not
        // found.
        QTest::newRow("a time-out with 404 reads as late") << u"timed out waiting, last status 404"_s
                                                           << u"Wolt не ответил вовремя"_s
                                                           << u"Wolt уақытында жауап бермеді"_s;
        // The exact wait is preferred to the broken connection, because it tells the reader more.
        QTest::newRow("milliseconds with a socket read as no answer") << u"socket: no answer in 2000 ms"_s
                                                                      << u"Wolt не ответил за 2 секунды"_s
                                                                      << u"Wolt 2 секунд ішінде жауап бермеді"_s;
        QTest::newRow("nothing known") << u""_s << u"Wolt ответил ошибкой"_s << u"Wolt қатемен жауап берді"_s;
    }
    void errorInWords() {
        QFETCH(QString, raw);
        QFETCH(QString, russian);
        QFETCH(QString, kazakh);
        // The leading :: is needed: the test method has the same name and would hide the function
        // under test.
        QCOMPARE(::errorInWords(raw, u"Wolt"_s, ru()), russian);
        QCOMPARE(::errorInWords(raw, u"Wolt"_s, kk()), kazakh);
    }

    // The number of attempts shows up for DEAD alone; the other rows pass one that the headline
    // leaves out.
    void eventHeadline_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QJsonValue>("attempts");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("kazakh");
        QTest::newRow("DEAD 1") << u"DEAD"_s << QJsonValue(1) << u"Не удалось отправить в Wolt после 1 попытки"_s
                                << u"1 әрекеттен кейін Wolt жүйесіне жіберілмеді"_s;
        // 11 ends in 1 but takes the plural "попыток", while 1 and 21 take "попытки". A rule that
        // looked at the last digit alone would fail here.
        QTest::newRow("DEAD 11") << u"DEAD"_s << QJsonValue(11) << u"Не удалось отправить в Wolt после 11 попыток"_s
                                 << u"11 әрекеттен кейін Wolt жүйесіне жіберілмеді"_s;
        QTest::newRow("DEAD 21") << u"DEAD"_s << QJsonValue(21) << u"Не удалось отправить в Wolt после 21 попытки"_s
                                 << u"21 әрекеттен кейін Wolt жүйесіне жіберілмеді"_s;
        // A null count reads as 0 attempts, so the sentence stays whole.
        QTest::newRow("DEAD, no attempts") << u"DEAD"_s << QJsonValue() << u"Не удалось отправить в Wolt после 0 попыток"_s
                                           << u"0 әрекеттен кейін Wolt жүйесіне жіберілмеді"_s;
        QTest::newRow("DISMISSED") << u"DISMISSED"_s << QJsonValue(3) << u"Закрыто вручную · Wolt"_s
                                   << u"Қолмен жабылды · Wolt"_s;
        QTest::newRow("FAILED") << u"FAILED"_s << QJsonValue(2) << u"Не отправлено в Wolt, будет ещё попытка"_s
                                << u"Wolt жүйесіне жіберілмеді, тағы әрекет болады"_s;
        // A status the app does not know gets a neutral headline with the partner's name instead
        // of an empty line.
        QTest::newRow("an unknown status") << u"ODD"_s << QJsonValue(0) << u"Событие · Wolt"_s << u"Оқиға · Wolt"_s;
    }
    void eventHeadline() {
        QFETCH(QString, status);
        QFETCH(QJsonValue, attempts);
        QFETCH(QString, russian);
        QFETCH(QString, kazakh);
        QCOMPARE(::eventHeadline(eventWith(status, attempts), ru()), russian);
        QCOMPARE(::eventHeadline(eventWith(status, attempts), kk()), kazakh);
    }

    void timesDecimalsAndCapitals() {
        // Branch time six hours ahead of UTC (the fixture's fixed zone).
        chosenBranchZone() = [] { return std::optional<QString>(u"UTC+06:00"_s); };
        // 03:07 UTC plus six hours is 09:07 on the same day.
        QCOMPARE(integrations::dmyHm(u"2026-03-05T03:07:00Z"_s, ru()), u"05.03.2026 09:07"_s);
        // Text that is not a time comes back unchanged, so the reader still sees what the server
        // sent. A missing time gives the language's word for none.
        QCOMPARE(integrations::dmyHm(u"вчера"_s, ru()), u"вчера"_s);
        QCOMPARE(integrations::dmyHm(std::nullopt, ru()), u"нет"_s);
        QCOMPARE(integrations::dmyHm(std::nullopt, kk()), u"жоқ"_s);
        // Clears the zone again, so that the fixed one does not carry over into the tests that
        // follow.
        chosenBranchZone() = nullptr;

        // Decimals arrive as text or as numbers and must read alike: 25.50 loses its last zero and
        // gets a comma, 25.00 loses the whole fraction, while the zeros of 100 belong to the
        // number and stay. Null reads as 0.
        const QList<std::pair<QJsonValue, QString>> decimals{
            {u"25.50"_s, u"25,5"_s}, {u"25.00"_s, u"25"_s},    {u"0.00"_s, u"0"_s},
            {u"100"_s, u"100"_s},    {QJsonValue(), u"0"_s},   {QJsonValue(12.5), u"12,5"_s},
            {QJsonValue(100), u"100"_s}};
        // Through the records' own reader of a commission, as the screens get it.
        for (const auto& [value, shown] : decimals)
            QCOMPARE(decimalTextOf(looseOptText(value)), shown);
        QCOMPARE(decimalTextOf(std::optional<QString>()), u"0"_s);

        QCOMPARE(capitalized(QString()), QString());
        QCOMPARE(capitalized(u"ждёт отправки"_s), u"Ждёт отправки"_s);
        // Changes the first letter and leaves the rest as it is, so wOLT becomes WOLT and not
        // Wolt.
        QCOMPARE(capitalized(u"wOLT"_s), u"WOLT"_s);
    }

    void connectionWording_data() {
        QTest::addColumn<int>("row");
        // Each row carries an index into the shared list instead of copies of the long texts.
        for (int i = 0; i < wordings().size(); ++i)
            QTest::newRow(wordings()[i].getter) << i;
    }
    void connectionWording() {
        QFETCH(int, row);
        const Wording& w = wordings()[row];
        // The second argument chooses the wording, true for a hub and false for a site. The outer
        // brackets are needed because a call binds tighter than .* does.
        QCOMPARE((ConnectionTexts(ru(), true).*w.get)(), w.hub);
        QCOMPARE((ConnectionTexts(ru(), false).*w.get)(), w.site);
        // Each has its own Kazakh text, hub and site apart.
        const QString kkHub = (ConnectionTexts(kk(), true).*w.get)();
        const QString kkSite = (ConnectionTexts(kk(), false).*w.get)();
        // The Kazakh texts are not compared word for word. The checks find a text left empty, left
        // in Russian, or shared by the hub and the site by mistake.
        QVERIFY(!kkHub.isEmpty() && kkHub != w.hub);
        QVERIFY(!kkSite.isEmpty() && kkSite != w.site);
        QVERIFY(kkHub != kkSite);
    }

    // Made from the current texts at each build, the wording follows a change of language.
    void connectionWordingFollowsTheLanguage() {
        setAppStrings(stringsFor(u"kk"_s));
        // Built from the texts current at that moment. The later switch to Russian must show in a
        // newly built object, while this string stays Kazakh.
        const QString kazakh = ConnectionTexts(Strings::of().sites(), true).noRequests();
        setAppStrings(stringsFor(u"ru"_s));
        QCOMPARE(ConnectionTexts(Strings::of().sites(), true).noRequests(), u"Посредник ещё не обращался к Ovelka"_s);
        QVERIFY(kazakh != u"Посредник ещё не обращался к Ovelka"_s);
        QCOMPARE(kazakh, (ConnectionTexts(kk(), true).noRequests()));
    }

    // A partner's raw error may contain markup, and support needs it exactly as it came. The block
    // therefore starts closed, shows the text literally once opened, and closes again at a second
    // click.
    void errorDetailsOpensOntoTheRawText() {
        const KitScope kit({.reducedMotion = true, .language = u"kk"_s});
        setAppStrings(stringsFor(u"kk"_s));
        QWidget window;
        // The tags are deliberate: a label left to guess the format would take this for rich text
        // and show a bold 503 without them. The window owns the block and deletes it.
        auto* details = new ErrorDetails(u"<b>503</b> from upstream"_s, &window);
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(details->findChild<QLabel*>(u"errorDetailsTitle"_s)->text(), u"Қолдау қызметіне арналған толық мәлімет"_s);
        auto* text = details->findChild<QLabel*>(u"errorDetailsText"_s);
        QVERIFY(!text->isVisible());
        QTest::mouseClick(details->findChild<QWidget*>(u"errorDetailsToggle"_s), Qt::LeftButton);
        // Waited for rather than checked at once, since the opening may take a turn of the event
        // loop.
        QTRY_VERIFY(text->isVisible());
        QCOMPARE(text->text(), u"<b>503</b> from upstream"_s);
        QCOMPARE(text->textFormat(), Qt::PlainText);
        // Selectable by mouse, so the text can be copied into a message to support.
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        QTest::mouseClick(details->findChild<QWidget*>(u"errorDetailsToggle"_s), Qt::LeftButton);
        QTRY_VERIFY(!text->isVisible());
        setAppStrings(stringsFor(u"ru"_s));
    }
};

TABRO_TEST(IntegrationWordsTest)
#include "integration_words_test.moc"
