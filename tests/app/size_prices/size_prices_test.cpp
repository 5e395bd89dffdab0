// The price block of one size against a scripted server: the state of each row on the branch's
// clock, the checks and the body of a new price, what the guest pays on every channel (loaded
// at once, retried after a failure), the names of scopes, and the block closed mid-load.
#include "../menu_cards/card_host.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "state/menu/menu_api.h"
#include "ui/common/branch_clock.h"
#include "ui/menu/size_prices.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"

#include <QComboBox>
#include <QLabel>
#include <QTimeZone>

namespace {

// The id v1 ties the fixtures together: menuWith() gives it to the size in a menu, the price
// routes carry it in their path, and the block's widgets end their names with it.
const QJsonObject plovSize{{"id", "v1"}, {"version", 3}, {"name", "Плов"}};

// 15:00:30 at the branches of Almaty (UTC+5).
const QDateTime kNow(QDate(2026, 3, 10), QTime(10, 0, 30), QTimeZone::utc());

// Replaces the clock function shared by the whole process for as long as the object lives. Declare
// it before the Block, so that the block is built under the fixed time and destroyed before the
// real clock returns.
struct FixedNow {
    explicit FixedNow(QDateTime now) { BranchClock::menuNow() = [now] { return now; }; }
    ~FixedNow() {
        // Puts back the system clock, not the function found on construction, so a nested FixedNow
        // would end the outer one as well.
        BranchClock::menuNow() = [] { return QDateTime::currentDateTime(); };
    }
};

// An amount as shown: its groups and the sign apart by no-break spaces.
QString amount(QString shown) {
    // Every space in the argument is replaced, so pass just the amount. Text around it with
    // ordinary spaces, such as the scope, is appended afterwards.
    return shown.replace(u' ', QChar(0x00A0));
}

// Gives the server's form in UTC with a trailing Z: kNow becomes 2026-03-10T10:00:30Z.
QString iso(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODate);
}

QJsonObject priceRow(const QString& id, const QJsonObject& extra = {}) {
    // The default row is a network price without channel, aggregator or end. Its start at midnight
    // UTC reads as 05:00 at the branch.
    QJsonObject row{{"id", id}, {"scopeType", "NETWORK"}, {"price", "2490.00"}, {"validFrom", "2026-01-01T00:00:00Z"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        row.insert(it.key(), it.value());
    // Members of extra have replaced defaults of the same name, so a test names just what differs.
    return row;
}

// Rows go through the same fromJson() the tests use elsewhere, so they are written as server JSON
// and not as filled structs.
QList<DishPrice> pricesOf(const QList<QJsonObject>& rows) {
    QList<DishPrice> prices;
    for (const QJsonObject& row : rows)
        prices << DishPrice::fromJson(row);
    return prices;
}

// A branch menu holding the size with these members, or without it (null).
QJsonObject menuWith(const QJsonValue& size) {
    // Another size priced 990.00 is in every menu. A block that took the first variant instead of
    // matching the id would show that price.
    QJsonArray variants{QJsonObject{{"id", "other"}, {"price", "990.00"}}};
    // An object without a price still puts the size in the menu. That differs from null, which
    // leaves it out, and the tests use both cases.
    if (size.isObject()) {
        QJsonObject v = size.toObject();
        v.insert("id", "v1");
        variants.append(v);
    }
    return QJsonObject{
        {"categories",
         QJsonArray{QJsonObject{{"id", "c"}, {"products", QJsonArray{QJsonObject{{"id", "p"}, {"variants", variants}}}}}}}};
}

// GET /menu answers by channel key ("POS", "AGGREGATOR:wolt"); a key not given has no size.
void routeMenus(MenuFixture& m, const QHash<QString, QJsonValue>& sizes, int delayMs = 0) {
    // The handler outlives this call, so it holds its own copies of the map and the delay.
    m.server().on("GET", m.path("/menu"), [sizes, delayMs](const FakeRequest& r) {
        QString key = r.query.queryItemValue("channel");
        // Requests for one aggregator carry the same channel as the general one, so the code is
        // added to the key to tell them apart.
        if (r.query.hasQueryItem("aggregator"))
            key += u':' + r.query.queryItemValue("aggregator");
        // A key missing from the map gives a null value, which menuWith() turns into a menu
        // without the size. An empty map therefore means the size is sold nowhere.
        FakeResponse answer = FakeResponse::json(menuWith(sizes.value(key)));
        // The delay holds back the answer while the request is already in the log, so tests can
        // look at the state in between.
        answer.delayHead(delayMs);
        return answer;
    });
}

void routeAggregators(MenuFixture& m) {
    // Two aggregators on top of the six channels make the eight menu requests that the tests below
    // count.
    m.server().on("GET", m.path("/aggregators"),
                  FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"code", "wolt"}, {"title", "Wolt"}},
                                                                      QJsonObject{{"code", "glovo"}, {"title", "Glovo"}}}}}));
}

QList<FakeRequest> menuRequests(const FakeServer& server) {
    return server.requests("GET", MenuFixture::path("/menu"));
}

// Shows one price block in a host window and counts its reloads. The block asks the server once it
// is built, so the routes a test relies on must be set first.
struct Block {
    CardHost h;
    // Guarded, because the widget can be destroyed apart from this struct; the pointer then
    // becomes null.
    QPointer<SizePrices> block;
    int reloads = 0;

    Block(MenuFixture& m, const QList<QJsonObject>& rows) {
        // The reload callback keeps this address, so a Block must stay where it was built while
        // its widget lives.
        int* count = &reloads;
        block = h.show(new SizePrices(m.c(), {.size = DishSize::fromJson(plovSize),
                                              .rows = pricesOf(rows),
                                              .onReload = [count]() -> QCoro::Task<void> {
                                                  // Just counts. It brings no new rows, so after a
                                                  // reload the block still shows the old ones unless a
                                                  // test calls setRows().
                                                  ++*count;
                                                  co_return;
                                              }}));
    }
    // A missing label reads as empty text, so an empty result does not prove that the label
    // exists.
    QString textOf(const QString& name) const {
        auto* l = h.find<QLabel>(name);
        return l ? l->text() : QString();
    }
    void pick(const QString& select, int index) const {
        auto* s = h.find<TabroSelect>(select);
        // A failed check leaves just this helper, not the calling test, though the test is still
        // marked as failed.
        QVERIFY2(s, qPrintable(select));
        s->combo()->setCurrentIndex(index);
        // Setting the index from code does not emit activated(), which Qt reserves for a choice by
        // the user, so the signal is sent by hand.
        Q_EMIT s->combo()->activated(index);
    }
    QString error() const { return textOf("errorText"); }
    bool says(const QString& text) const {
        // Searches the whole window and not just the block, so messages shown outside it are found
        // too. The text must match exactly.
        for (QLabel* l : h.window.findChildren<QLabel*>())
            if (l->text() == text && l->isVisible())
                return true;
        return false;
    }
};

} // namespace

// Each test builds its own fixture, sets the routes and then creates the Block. Tests that depend
// on the time put a FixedNow ahead of all that. Most results arrive through the event loop, so
// they are awaited with the QTRY macros, while a plain QCOMPARE marks what must already hold at
// that point.
class SizePricesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- the rows ----

    void rowState_data() {
        // The period includes its start and excludes its end. Both limits are tested with the very
        // second of the clock.
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone"); // 0 info, 1 muted, 2 success
        QTest::addColumn<bool>("endable");
        const QString now = iso(kNow);
        // One minute on is 15:01:30 at the branch and is shown as 15:01, since the texts carry no
        // seconds.
        const QString later = iso(kNow.addSecs(60));
        // The start is shown in branch time: 10:00:30 UTC reads as 15:00.
        QTest::newRow("starts exactly now: in force")
            << QJsonObject{{"validFrom", now}} << "Действует с 10.03.2026 15:00" << 2 << false;
        QTest::newRow("ends exactly now: ended")
            << QJsonObject{{"validTo", now}} << "Действовала до 10.03.2026 15:00" << 1 << false;
        // In force with a known end, so both moments appear in the text.
        QTest::newRow("ends later") << QJsonObject{{"validTo", later}}
                                    << "Действует с 01.01.2026 05:00 до 10.03.2026 15:01" << 2 << false;
        QTest::newRow("a later aggregator price cannot be ended")
            << QJsonObject{{"validFrom", later}, {"aggregator", "wolt"}} << "Начнёт действовать 10.03.2026 15:01" << 0
            << false;
        // The end button needs two things at once: an aggregator on the row and a period that has
        // begun and not ended. The rows around this one each miss one of them.
        QTest::newRow("a current aggregator price can be ended")
            << QJsonObject{{"aggregator", "wolt"}} << "Действует с 01.01.2026 05:00" << 2 << true;
        QTest::newRow("an ended aggregator price cannot")
            << QJsonObject{{"aggregator", "wolt"}, {"validTo", now}} << "Действовала до 10.03.2026 15:00" << 1 << false;
    }
    void rowState() {
        QFETCH(QJsonObject, extra);
        QFETCH(QString, text);
        QFETCH(int, tone);
        QFETCH(bool, endable);
        const FixedNow fixed(kNow);
        MenuFixture m;
        routeAggregators(m);
        routeMenus(m, {});
        Block b(m, {priceRow("p1", extra)});
        // Read without waiting, since the state needs just the row and the clock and no answer
        // from the server.
        QCOMPARE(b.textOf("priceState-p1"), text);
        const TabroTheme& t = TabroTheme::of(b.block);
        // The order matches the tone column: 0 info, 1 muted, 2 success.
        const QColor colours[] = {t.info.foreground, t.neutrals.muted, t.success.foreground};
        // The colour is taken from _state() for an equal row, not from the label's palette.
        QCOMPARE(b.block->_state(DishPrice::fromJson(priceRow("p1", extra))).color(t), colours[tone]);
        QCOMPARE(b.h.find("endPrice-p1") != nullptr, endable);
        // The aggregator's title once the list came.
        if (extra.contains("aggregator"))
            QTRY_COMPARE(b.textOf("priceWhat-p1"), amount("2 490 ₸") + QStringLiteral(" · Вся сеть · везде · Wolt"));
    }

    void whereNames_data() {
        QTest::addColumn<bool>("citiesLoad");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("where");
        // Without the city list the block can still compare ids: c1 is the city of the current
        // branch, so it gets its own wording, and c2 is just another city.
        QTest::newRow("the branch's city, not loaded")
            << false << QJsonObject{{"scopeType", "CITY"}, {"cityId", "c1"}} << "Город филиала";
        QTest::newRow("another city, not loaded")
            << false << QJsonObject{{"scopeType", "CITY"}, {"cityId", "c2"}} << "Другой город";
        QTest::newRow("a loaded city") << true << QJsonObject{{"scopeType", "CITY"}, {"cityId", "c2"}} << "Астана";
        QTest::newRow("a branch") << true << QJsonObject{{"scopeType", "RESTAURANT"}, {"restaurantId", "r1"}} << "Абая";
        // r9 is not among the known branches, so a general wording stands in for the name even
        // though the lists have loaded.
        QTest::newRow("an unknown branch")
            << true << QJsonObject{{"scopeType", "RESTAURANT"}, {"restaurantId", "r9"}} << "Другой филиал";
    }
    void whereNames() {
        QFETCH(bool, citiesLoad);
        QFETCH(QJsonObject, extra);
        QFETCH(QString, where);
        MenuFixture m;
        routeMenus(m, {});
        // Must be set before the Block is built, because the cities are requested as it loads.
        if (!citiesLoad)
            m.server().on("GET", m.path("/cities"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        Block b(m, {priceRow("p1", extra)});
        // The request has to be out before the text is compared. For the rows without cities the
        // fallback wording would match even if nothing had been asked.
        QTRY_VERIFY(!m.server().requests("GET", m.path("/cities")).isEmpty());
        QTRY_COMPARE(b.textOf("priceWhat-p1"), amount("2 490 ₸") + QStringLiteral(" · ") + where + QStringLiteral(" · везде"));
        // A failed city list is expected to cost just the name, with no error text in the block.
        QVERIFY(b.error().isEmpty());
    }

    void readOnlyWithoutPriceRight() {
        MenuFixture m({"recipe.view", "recipe.edit"});
        routeMenus(m, {});
        // An aggregator price in force would normally have an end button, as rowState() shows, so
        // its absence here comes from the rights.
        Block b(m, {priceRow("p1", {{"aggregator", "wolt"}})});
        // A note takes the place of the buttons.
        QVERIFY(b.h.shows("pricesChangedBy-v1"));
        QVERIFY(!b.h.find("newPrice-v1"));
        QVERIFY(!b.h.find("endPrice-p1"));
    }

    void endingAnAggregatorPrice_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("ended: message and reload") << false;
        QTest::newRow("refused: error, no reload") << true;
    }
    void endingAnAggregatorPrice() {
        QFETCH(bool, fails);
        MenuFixture m;
        routeMenus(m, {});
        // A refusal carries its own message, which the block is expected to show word for word.
        m.server().on("POST", m.path("/product-variants/v1/prices/p1/end"),
                      fails ? FakeResponse::error(409, "CONFLICT", "Уже закрыта") : FakeResponse::json(QJsonObject{}));
        Block b(m, {priceRow("p1", {{"aggregator", "wolt"}})});
        b.h.press("endPrice-p1");
        if (fails) {
            QTRY_COMPARE(b.error(), QStringLiteral("Уже закрыта"));
        } else {
            QTRY_COMPARE(b.reloads, 1);
            QVERIFY(b.says(QStringLiteral("Цена агрегатора больше не действует")));
        }
        // For a refusal the error text was awaited first, so the answer has been handled by the
        // time the count is compared with zero.
        QCOMPARE(b.reloads, fails ? 0 : 1);
    }

    // ---- a new price ----

    void addChecksAndBody_data() {
        // Each step is a name and a value joined by a colon, run in order by addChecksAndBody(). A
        // step without a value, such as later, is a button press.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QJsonObject>("sent"); // empty: nothing sent
        QTest::addColumn<QString>("error");
        // What the untouched form sends for a price of 100: the city of the branch, with no
        // channel, no start and no reason. Other rows state their difference from it.
        const QJsonObject city{{"scopeType", "CITY"}, {"cityId", "c1"}, {"price", "100"}};
        const auto with = [&](const QJsonObject& more) {
            QJsonObject body = city;
            for (auto it = more.begin(); it != more.end(); ++it)
                body.insert(it.key(), it.value());
            return body;
        };
        const QString priceError = QStringLiteral("Цена: целое число тенге, например 3290");
        const QString past = QStringLiteral("Дата и время уже прошли: выберите будущий момент или «Сразу»");
        // The space is dropped before the check, so grouped digits are accepted and the body holds
        // 3290.
        QTest::newRow("3 290 with a space")
            << QStringList{"price:3 290"} << with({{"price", "3290"}}) << QString();
        // Zero, a leading zero, a fraction and ten digits all end in the same message.
        for (const char* bad : {"0", "03290", "3290.5", "1234567890"})
            QTest::newRow(bad) << QStringList{QStringLiteral("price:") + bad} << QJsonObject() << priceError;
        QTest::newRow("a two-letter reason") << QStringList{"price:100", "reason:ок"} << QJsonObject()
                                             << "Причина: не короче 3 букв или оставьте пустой";
        // The reason is trimmed first, so spaces alone count as empty and the body has no reason
        // member at all.
        QTest::newRow("a reason of spaces is none") << QStringList{"price:100", "reason:   "} << city << QString();
        // Trimmed before it is measured and sent: five characters typed, three letters in the
        // body.
        QTest::newRow("three letters") << QStringList{"price:100", "reason: Акц "} << with({{"reason", "Акц"}})
                                       << QString();
        // Choosing later proposes the next day at midnight. 00:00 on the 11th at UTC+5 is 19:00 on
        // the 10th in UTC.
        QTest::newRow("later: tomorrow's 00:00 of the branch")
            << QStringList{"price:100", "later"} << with({{"validFrom", "2026-03-10T19:00:00Z"}}) << QString();
        QTest::newRow("an hour ago") << QStringList{"price:100", "later", "date:2026-03-10", "time:14:00"}
                                     << QJsonObject() << past;
        // The clock stands at 15:00:30, so 15:00 is already thirty seconds gone.
        QTest::newRow("the minute under way") << QStringList{"price:100", "later", "date:2026-03-10", "time:15:00"}
                                              << QJsonObject() << past;
        // 15:01 at the branch is sent as 10:01:00 UTC, with zero seconds.
        QTest::newRow("the next minute") << QStringList{"price:100", "later", "date:2026-03-10", "time:15:01"}
                                         << with({{"validFrom", "2026-03-10T10:01:00Z"}}) << QString();
        // The time typed in between must not leak into the body: after returning to now there is
        // no validFrom.
        QTest::newRow("back to right away") << QStringList{"price:100", "later", "time:14:00", "now"} << city
                                            << QString();
        // The numbers are positions in the selects: channel 5 is the aggregators and aggregator 1
        // is wolt.
        QTest::newRow("one aggregator") << QStringList{"price:100", "channel:5", "aggregator:1"}
                                        << with({{"channel", "AGGREGATOR"}, {"aggregator", "wolt"}}) << QString();
        // The choice of wolt is made first and the channel changed after it. The body must then
        // hold WEB without the aggregator member.
        QTest::newRow("leaving the aggregators drops it")
            << QStringList{"price:100", "channel:5", "aggregator:1", "channel:3"} << with({{"channel", "WEB"}})
            << QString();
        // Another scope replaces the city wholly: restaurantId appears and cityId is gone.
        QTest::newRow("one branch") << QStringList{"price:100", "scope:2"}
                                    << QJsonObject{{"scopeType", "RESTAURANT"}, {"restaurantId", "r1"}, {"price", "100"}}
                                    << QString();
        // The last of the six scopes. A network price names neither a city nor a branch.
        QTest::newRow("the network")
            << QStringList{"price:100", "scope:5"} << QJsonObject{{"scopeType", "NETWORK"}, {"price", "100"}} << QString();
    }
    void addChecksAndBody() {
        QFETCH(QStringList, steps);
        QFETCH(QJsonObject, sent);
        QFETCH(QString, error);
        const FixedNow fixed(kNow);
        MenuFixture m;
        routeAggregators(m);
        routeMenus(m, {});
        m.server().on("POST", m.path("/product-variants/v1/prices"), FakeResponse::json(QJsonObject{{"id", "new"}}));
        Block b(m, {});
        b.h.press("newPrice-v1");
        // The form opens through the event loop, so it is awaited before its fields are used.
        QTRY_VERIFY(b.h.find("priceForm-v1"));
        // Scopes and the aggregator choice need the cities and the aggregators.
        QTRY_COMPARE(b.h.find<TabroSelect>("priceScope")->combo()->count(), 6);
        QTRY_COMPARE(m.server().requests("GET", m.path("/aggregators")).size(), 1);
        for (const QString& step : steps) {
            const QString what = step.section(u':', 0, 0);
            // Takes everything after the first colon, so time:15:00 gives 15:00 and not 15.
            const QString value = step.section(u':', 1);
            if (what == u"price")
                b.h.type("priceAmount", value);
            else if (what == u"reason")
                b.h.type("priceReason", value);
            else if (what == u"later" || what == u"now") {
                b.h.press(what == u"later" ? "priceLater" : "priceNow");
                // The date button exists just while a later start is chosen, so its coming or
                // going shows that the press took effect.
                QTRY_COMPARE(b.h.find("priceDate") != nullptr, what == u"later");
            } else if (what == u"date" || what == u"time") {
                b.h.press(what == u"date" ? "priceDate" : "priceTime");
                if (what == u"date") {
                    QTRY_VERIFY(b.h.window.findChild<TabroDatePicker*>());
                    // The picker's result signal is sent directly, which stands in for clicking
                    // through the calendar.
                    Q_EMIT b.h.window.findChild<TabroDatePicker*>()->done(QDate::fromString(value, Qt::ISODate));
                } else {
                    QTRY_VERIFY(b.h.window.findChild<TabroTimePicker*>());
                    Q_EMIT b.h.window.findChild<TabroTimePicker*>()->done(QTime::fromString(value, "HH:mm"));
                }
                // The picker must be gone before the next step, or that step could find the old
                // one.
                QTRY_VERIFY(!b.h.window.findChild<TabroDatePicker*>() && !b.h.window.findChild<TabroTimePicker*>());
            } else {
                // Builds the object name from the step: channel becomes priceChannel. The wait
                // matters for priceAggregator, which appears after the aggregator channel has been
                // picked.
                QTRY_VERIFY(b.h.find(QStringLiteral("price") + what[0].toUpper() + what.mid(1)));
                b.pick(QStringLiteral("price") + what[0].toUpper() + what.mid(1), value.toInt());
            }
        }
        // Cleared right before saving, so the writes counted below come from this press alone.
        m.server().clearLog();
        b.h.press("savePrice");
        if (sent.isEmpty()) {
            // An error of the price stands beside its field and the others in the general error
            // text. The field's text is taken first when it has one.
            QTRY_COMPARE(b.textOf("priceAmountError").isEmpty() ? b.error() : b.textOf("priceAmountError"), error);
            QVERIFY(requestlog::writes(m.server()).isEmpty());
            // The form stays open after a refused check, so the input can be corrected.
            QVERIFY(b.h.find("priceForm-v1"));
            return;
        }
        QTRY_COMPARE(b.reloads, 1);
        QCOMPARE(requestlog::writes(m.server()).size(), 1);
        // The whole body is compared, so a member that should be left out fails the test just like
        // a wrong value.
        QCOMPARE(requestlog::writes(m.server())[0].json().toObject(), sent);
        QVERIFY(b.says(QStringLiteral("Цена сохранена")));
        // The form closes; opened again it starts empty.
        QTRY_VERIFY(!b.h.find("priceForm-v1"));
        b.h.press("newPrice-v1");
        QTRY_VERIFY(b.h.find("priceAmount"));
        // A successful save discards the input, whereas cancelling keeps it, as the next test
        // shows.
        QCOMPARE(b.h.find<QLineEdit>("priceAmount")->text(), QString());
    }

    void aPriceErrorGoesWithTyping() {
        MenuFixture m;
        routeMenus(m, {});
        Block b(m, {});
        b.h.press("newPrice-v1");
        QTRY_VERIFY(b.h.find("priceAmount"));
        // A comma and a fraction are no whole number, so saving must show the error beside the
        // field.
        b.h.type("priceAmount", "12,5");
        b.h.press("savePrice");
        QTRY_VERIFY(b.h.shows("priceAmountError"));
        // Typed after the existing text, so the field holds 12,50. That is still no valid price:
        // the error goes because of the typing and not because the value became right.
        typeInto(b.h.find<QLineEdit>("priceAmount"), "0");
        QVERIFY(!b.h.shows("priceAmountError"));
        // Closing keeps what was typed.
        b.h.press("cancelPrice");
        // The button returns once the form is closed, and it has to be there before it can be
        // pressed again.
        QTRY_VERIFY(b.h.find("newPrice-v1"));
        b.h.press("newPrice-v1");
        QTRY_VERIFY(b.h.find("priceAmount"));
        QCOMPARE(b.h.find<QLineEdit>("priceAmount")->text(), QStringLiteral("12,50"));
    }

    // Tomorrow is the branch's next calendar day, whatever the machine's date and however long
    // the day is.
    void startIsTheBranchsNextDay_data() {
        // In Almaty it is 01:30 on the 11th, so the next day starts at 00:00 on the 12th, which is
        // 19:00 UTC on the 11th. In Berlin it is 23:30 on the 28th. Midnight of the 29th still has
        // the winter offset of one hour, which gives 23:00 UTC on the 28th.
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("validFrom");
        QTest::addColumn<QString>("shown");
        // 01:30 on the 11th in Almaty while it is still the 10th in UTC and to the west.
        QTest::newRow("Almaty ahead of the machine")
            << "Asia/Almaty" << QDateTime(QDate(2026, 3, 10), QTime(20, 30), QTimeZone::utc()) << "2026-03-11T19:00:00Z"
            << "12.03.2026 00:00";
        // 23:30 before the clocks go forward: the 29th has 23 hours.
        QTest::newRow("Berlin before the summer time")
            << "Europe/Berlin" << QDateTime(QDate(2026, 3, 28), QTime(22, 30), QTimeZone::utc())
            << "2026-03-28T23:00:00Z" << "29.03.2026 00:00";
    }
    void startIsTheBranchsNextDay() {
        QFETCH(QString, zone);
        QFETCH(QDateTime, now);
        QFETCH(QString, validFrom);
        QFETCH(QString, shown);
        const FixedNow fixed(now);
        // Built without signing in, so that the branch list can be replaced before the sign-in
        // reads it.
        MenuFixture m(menuRights(), false);
        // Branch r2 with the zone of the row. The sign-in follows, so the block gets this zone as
        // that of its branch.
        m.server().on("GET", m.path("/restaurants"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{branchJson("r2", "Достык", "c1", zone)}}}));
        m.signIn();
        routeMenus(m, {});
        m.server().on("POST", m.path("/product-variants/v1/prices"), FakeResponse::json(QJsonObject{{"id", "new"}}));
        Block b(m, {});
        b.h.press("newPrice-v1");
        QTRY_VERIFY(b.h.find("priceLater"));
        b.h.press("priceLater");
        QTRY_VERIFY(b.h.find("priceDate"));
        // Date and time are the labels of two buttons. Joined by a space they must show the
        // branch's midnight.
        QCOMPARE(b.h.find<TabroButton>("priceDate")->params().label + u' ' +
                     b.h.find<TabroButton>("priceTime")->params().label,
                 shown);
        b.h.type("priceAmount", "100");
        m.server().clearLog();
        b.h.press("savePrice");
        QTRY_COMPARE(requestlog::writes(m.server()).size(), 1);
        // validFrom alone is compared, since the rest of the body is covered by
        // addChecksAndBody().
        QCOMPARE(requestlog::writes(m.server())[0].json().toObject().value("validFrom").toString(), validFrom);
    }

    // ---- what the guest pays ----

    void guestPaysOnEveryChannel() {
        MenuFixture m;
        routeAggregators(m);
        // The answers mix the cases: WEB has the size without a price, OPERATOR and APP lack the
        // size, and glovo has a price but is inactive.
        routeMenus(m, {{"POS", QJsonObject{{"price", "2390.00"}}},
                       {"WEB", QJsonObject{{"availability", "ACTIVE"}}},
                       {"AGGREGATOR", QJsonObject{{"price", "2590.50"}, {"availability", "INACTIVE"}}},
                       {"AGGREGATOR:wolt", QJsonObject{{"price", "2790.00"}}},
                       {"AGGREGATOR:glovo", QJsonObject{{"price", "2590.00"}, {"availability", "INACTIVE"}}},
                       {"KIOSK", QJsonObject{{"price", "2390.00"}}}});
        Block b(m, {});
        QTRY_VERIFY(b.h.find("guestPaysTable-v1"));
        // A missing size and a size without a price read the same. Inactive hides the price of
        // glovo, while the general AGGREGATOR row still shows its 2590.50.
        const QList<std::pair<QString, QString>> expected{
            {"POS", "2 390 ₸"},           {"OPERATOR", "Цена не задана"}, {"WEB", "Цена не задана"},
            {"APP", "Цена не задана"},    {"AGGREGATOR", "2 590,50 ₸"},    {"AGGREGATOR-wolt", "2 790 ₸"},
            {"AGGREGATOR-glovo", "Скрыто"}, {"KIOSK", "2 390 ₸"}};
        // Just the amounts contain no-break spaces. The wordings have ordinary ones and are
        // compared as they stand.
        for (const auto& [id, value] : expected)
            QCOMPARE(b.textOf("guestPays-v1-" + id), value.endsWith(u'₸') ? amount(value) : value);
        QVERIFY(b.says(QStringLiteral("Что гость платит сейчас в филиале «Достык»")));
        // The three spaces set an aggregator in under its channel and are part of the label.
        QVERIFY(b.says(QStringLiteral("   Wolt")));
        // Every channel and each aggregator once, with the branch.
        QStringList asked;
        for (const FakeRequest& r : menuRequests(m.server())) {
            QCOMPARE(r.query.queryItemValue("restaurantId"), QStringLiteral("r2"));
            asked << r.query.queryItemValue("channel") + u' ' + r.query.queryItemValue("aggregator");
        }
        // The requests go out together and may arrive in any order, so the list is sorted first.
        // An entry ending in a space has no aggregator.
        asked.sort();
        QCOMPARE(asked, (QStringList{"AGGREGATOR ", "AGGREGATOR glovo", "AGGREGATOR wolt", "APP ", "KIOSK ",
                                     "OPERATOR ", "POS ", "WEB "}));
    }

    void guestPaysNothingSold() {
        MenuFixture m;
        routeAggregators(m);
        // No menu holds the size. Compare guestPaysOnEveryChannel(), where one channel with a
        // price is enough for the table to appear.
        routeMenus(m, {});
        Block b(m, {});
        QTRY_VERIFY(b.h.shows("notSoldNow-v1"));
        QCOMPARE(b.textOf("notSoldNow-v1"),
                 QStringLiteral("Сейчас размер не продаётся: он снят с продажи или блюдо скрыто"));
    }

    // One failed channel fails the whole table; the retry asks every channel again.
    void guestPaysFailsThenRetrySucceeds() {
        MenuFixture m;
        routeAggregators(m);
        routeMenus(m, {{"POS", QJsonObject{{"price", "2390.00"}}}});
        // The queued error serves one WEB request. The retry then gets the menu routed above.
        m.server().queue("GET", m.path("/menu?channel=WEB"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        Block b(m, {});
        QTRY_VERIFY(b.h.shows("guestPaysFailed-v1"));
        QCOMPARE(b.textOf("guestPaysFailed-v1"), QStringLiteral("Не удалось узнать цены"));
        QVERIFY(!b.h.find("guestPaysTable-v1"));
        // The failure is told in its own label with a retry button, and the general error text
        // stays empty.
        QVERIFY(b.error().isEmpty());
        m.server().clearLog();
        b.h.press("guestPaysRetry-v1");
        QTRY_VERIFY(b.h.find("guestPaysTable-v1"));
        QCOMPARE(b.textOf("guestPays-v1-POS"), amount("2 390 ₸"));
        // Six channels and two aggregators, including the seven requests that had succeeded
        // before.
        QCOMPARE(menuRequests(m.server()).size(), 8);
    }

    // The requests go out together: one after another, the second would wait for the first
    // answer, two seconds away. (The client keeps at most six connections to a server, so the
    // last two follow the first answers.)
    void guestPaysAsksEveryChannelAtOnce() {
        MenuFixture m;
        routeAggregators(m);
        // Every answer is held for two seconds, which leaves time to count requests before the
        // first one arrives.
        routeMenus(m, {{"POS", QJsonObject{{"price", "2390.00"}}}}, 2000);
        Block b(m, {});
        // The limit of 1500 ms ends before any answer can come, so six requests in the log prove
        // that none waited for another.
        QTRY_COMPARE_WITH_TIMEOUT(menuRequests(m.server()).size(), 6, 1500);
        QVERIFY(b.h.shows("guestPaysLoading-v1"));
        QTRY_COMPARE_WITH_TIMEOUT(menuRequests(m.server()).size(), 8, 5000);
        // Two rounds of two seconds are needed, six requests and then two, so the wait is longer
        // than the usual five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(b.h.find("guestPaysTable-v1"), 8000);
    }

    void newRowsAskAgain() {
        MenuFixture m;
        routeAggregators(m);
        routeMenus(m, {{"POS", QJsonObject{{"price", "2390.00"}}}});
        Block b(m, {priceRow("p1")});
        QTRY_VERIFY(b.h.find("guestPaysTable-v1"));
        m.server().clearLog();
        // A new list with equal content. Rows are compared by value, so this must not start
        // another load.
        b.block->setRows(pricesOf({priceRow("p1")}));
        QVERIFY(m.answered());
        QVERIFY(menuRequests(m.server()).isEmpty());
        // One row more means that the prices may have changed, so the channels are asked again.
        b.block->setRows(pricesOf({priceRow("p1"), priceRow("p2", {{"price", "2590.00"}})}));
        QTRY_VERIFY(b.h.find("price-p2"));
        QTRY_COMPARE(menuRequests(m.server()).size(), 8);
        // Cities and aggregators are not asked again.
        QCOMPARE(m.server().requests("GET", m.path("/aggregators")).size(), 0);
        QCOMPARE(m.server().requests("GET", m.path("/cities")).size(), 0);
    }

    // Before a sign-in there is no branch: no table and nothing asked.
    void withoutABranch() {
        MenuFixture m(menuRights(), false);
        // Guards the premise: with a current branch the checks below would test something else.
        QVERIFY(!m.c().currentBranch());
        routeMenus(m, {});
        Block b(m, {priceRow("p1")});
        // The rows themselves need no branch and are still listed.
        QVERIFY(b.h.shows("price-p1"));
        QVERIFY(!b.h.find("guestPays-v1"));
        QVERIFY(m.answered());
        QVERIFY(menuRequests(m.server()).isEmpty());
    }

    void closedMidLoad() {
        MenuFixture m;
        // Aggregators answer after 100 ms and menus after 300 ms, so the block can be closed while
        // answers are still due.
        m.slow("GET", "/aggregators", QJsonObject{{"items", QJsonArray{QJsonObject{{"code", "wolt"}}}}}, 100);
        routeMenus(m, {}, 300);
        // On the heap, so that it can be destroyed in the middle of the test while the fixture and
        // its server live on.
        auto* b = new Block(m, {priceRow("p1")});
        // Waits until a menu request is on its way. Deleting earlier would not cover that stage of
        // the load.
        QTRY_VERIFY(!menuRequests(m.server()).isEmpty());
        delete b;
        // The requests left behind must come to an end, and whatever runs on their completion must
        // not touch the deleted block.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // ---- screenshots ----

    void gallery_data() { Gallery::rows(); }
    // Takes two pictures in each theme, the block with its table and then the open form. The clock
    // is fixed so that states and dates are the same on every run.
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        const FixedNow fixed(kNow);
        MenuFixture m;
        routeAggregators(m);
        routeMenus(m, {{"POS", QJsonObject{{"price", "2390.00"}}},
                       {"OPERATOR", QJsonObject{{"price", "2390.00"}}},
                       {"WEB", QJsonObject{{"price", "2490.00"}}},
                       {"APP", QJsonObject{{"price", "2490.00"}}},
                       {"AGGREGATOR", QJsonObject{{"price", "2590.00"}}},
                       {"AGGREGATOR:wolt", QJsonObject{{"price", "2790.00"}}},
                       {"AGGREGATOR:glovo", QJsonObject{{"price", "2590.00"}, {"availability", "INACTIVE"}}},
                       {"KIOSK", QJsonObject{{"availability", "ACTIVE"}}}});
        // Against the fixed time these rows cover each state: the old price ended on 1 January,
        // the next one starts in April, and the others are in force.
        Block b(m, {priceRow("p-net"),
                    priceRow("p-city", {{"scopeType", "CITY"}, {"cityId", "c1"}, {"price", "2390.00"},
                                        {"validFrom", "2026-02-01T00:00:00Z"}, {"reason", "Цены Алматы"}}),
                    priceRow("p-wolt", {{"channel", "AGGREGATOR"}, {"aggregator", "wolt"}, {"price", "2790.00"}}),
                    priceRow("p-old", {{"price", "2290.00"}, {"validFrom", "2025-06-01T00:00:00Z"},
                                       {"validTo", "2026-01-01T00:00:00Z"}}),
                    priceRow("p-next", {{"price", "2590.00"}, {"validFrom", "2026-04-01T00:00:00Z"}})});
        b.h.window.resize(640, 1200);
        // The stretch takes up the spare height, so the block keeps its natural height instead of
        // being spread over the window.
        static_cast<QVBoxLayout*>(b.h.window.layout())->addStretch(1);
        QTRY_VERIFY(b.h.find("guestPaysTable-v1"));
        // Waits for the city's name, or the picture could show the fallback wording used before
        // the cities load.
        QTRY_COMPARE(b.textOf("priceWhat-p-city"), amount("2 390 ₸") + QStringLiteral(" · Алматы · везде"));
        QVERIFY(g.shoot(b.block, "dish_block_prices"));
        b.h.press("newPrice-v1");
        QTRY_VERIFY(b.h.find("priceForm-v1"));
        b.pick("priceChannel", 5);
        // This select appears after the aggregator channel has been chosen, so it is awaited
        // before picking wolt in it.
        QTRY_VERIFY(b.h.find("priceAggregator"));
        b.pick("priceAggregator", 1);
        b.h.press("priceLater");
        // The later start adds the date and time buttons, which must be laid out before the
        // picture is taken.
        QTRY_VERIFY(b.h.find("priceDate"));
        b.h.type("priceAmount", "2 890");
        b.h.type("priceReason", "Комиссия Wolt");
        QVERIFY(g.shoot(b.block, "dish_block_prices_form"));
    }
};

TABRO_TEST(SizePricesTest)
#include "size_prices_test.moc"
