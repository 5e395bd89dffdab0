// The aggregators' orders through the fake server: the card's lines, the buttons by status and
// right, the chips (a chosen chip loads again, the newest choice wins), the refusal's reason
// rule, one request for a double press, and a tab closed mid-load and mid-action.
#include "integrations_fixture.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/integrations/card_list.h"
#include "ui/integrations/external_orders_tab.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Builds one pickup order that is mapped and not yet accepted, so its own number, status and total
// are null. The sums agree: 25.50 % of 5400.00 is 1377.00. The second line has a problem, so each
// default card shows one matched and one unmatched dish.
Obj order(const QString& id, const Obj& more = {}) {
    Obj json{{"id", id},
             {"status", "MAPPED"},
             {"integrationName", "Wolt Алматы"},
             {"externalNumber", "W-77"},
             {"externalOrderId", "ext-1"},
             {"orderNumber", QJsonValue()},
             {"orderStatus", QJsonValue()},
             {"fulfillment", "PICKUP"},
             {"restaurantName", "Абая"},
             {"receivedAt", "2026-03-05T08:20:00Z"},
             {"externalTotal", "5400.00"},
             {"coreTotal", QJsonValue()},
             {"commissionPercent", "25.50"},
             {"commissionAmount", "1377.00"},
             {"commissionDefault", false},
             {"priceMismatch", false},
             {"lines", Arr{Obj{{"quantity", "2"}, {"name", "Борщ"}},
                           Obj{{"quantity", "1"}, {"name", "Окрошка"}, {"problem", "UNKNOWN_SKU"}}}}};
    // A key in `more` replaces the default whole; giving `lines` drops both dishes.
    for (auto it = more.begin(); it != more.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

Obj items(const Arr& list) {
    return Obj{{"items", list}};
}

// Adds this tab's routes and its card helpers to the shared window. The routes are in place before
// open() sends the first load.
struct Tab : TabWindow<ExternalOrdersTab> {
    explicit Tab(const QStringList& rights = kAllIntegrationRights, const Arr& orders = Arr{order("o1")})
        : TabWindow(rights) {
        // Each load gets the same orders, whatever the actions did. Tests therefore judge an
        // action by its request, its message and the extra load, not by a changed card.
        f->server.on("GET", kBase + "/external-orders", FakeResponse::json(items(orders)));
        // Actions have routes for o1 alone; a test that presses a button of another order must add
        // its own.
        for (const char* action : {"accept", "reject", "import"})
            f->server.on("POST", kBase + "/external-orders/o1/" + action, FakeResponse::json(Obj{}));
    }
    IntegrationCardList* list() const { return tab->list(); }
    QString line(const QString& id, const QString& key) const { return list()->lineText(u"extOrder-"_s + id, key); }
    // The buttons are painted parts of a card and not widgets, so they are read from the card's
    // part keys, in the order they are held. The order must be in the list, as the index is not
    // checked.
    QStringList buttons(const QString& id) const {
        QStringList keys;
        const int at = list()->indexOf(u"extOrder-"_s + id);
        for (const TabroCellPart& p : list()->card(at).parts)
            keys << p.key;
        return keys;
    }
    // A failure returns from this helper only and prints the key; the calling test goes on.
    void press(const QString& key) const { QVERIFY2(pressCardPart(list(), key), qPrintable(key)); }
    // Counts from the start of the test, the opening load included, so callers compare with a
    // number taken earlier.
    int loads() const { return f->server.count("GET", kBase + "/external-orders"); }
};

} // namespace

class ExternalOrdersTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { setAppStrings(stringsFor(u"ru"_s)); }

    // Each button needs both a fitting status and its own right: order.accept to accept,
    // order.cancel to reject, integration.manage to import again. The rows with one right show
    // that no button leans on another's.
    void theButtonsByStatusAndRight_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("shown");
        const QStringList all = kAllIntegrationRights;
        QTest::newRow("mapped, all") << u"MAPPED"_s << all << QStringList{u"accept-o1"_s, u"reject-o1"_s};
        QTest::newRow("mapped, accept only") << u"MAPPED"_s << QStringList{u"order.accept"_s} << QStringList{u"accept-o1"_s};
        QTest::newRow("mapped, cancel only") << u"MAPPED"_s << QStringList{u"order.cancel"_s} << QStringList{u"reject-o1"_s};
        QTest::newRow("received") << u"RECEIVED"_s << all << QStringList{u"reject-o1"_s, u"reimport-o1"_s};
        QTest::newRow("mapping error") << u"MAPPING_ERROR"_s << all << QStringList{u"reject-o1"_s, u"reimport-o1"_s};
        QTest::newRow("mapping error, manage only") << u"MAPPING_ERROR"_s << QStringList{u"integration.manage"_s}
                                                    << QStringList{u"reimport-o1"_s};
        // In these four statuses even the full set of rights leaves no button.
        for (const QString& s : {u"ACCEPTED"_s, u"REJECTED"_s, u"CANCELLED"_s, u"COMPLETED"_s})
            QTest::newRow(qPrintable(s)) << s << all << QStringList{};
    }
    void theButtonsByStatusAndRight() {
        QFETCH(QString, status);
        QFETCH(QStringList, rights);
        QFETCH(QStringList, shown);
        const KitScope kit({.reducedMotion = true});
        Tab t(rights, Arr{order("o1", Obj{{"status", status}})});
        t.open();
        QCOMPARE(t.buttons(u"o1"_s), shown);
    }

    // o1 is the plain case, o2 has nulls where o1 has values and the other way round, and o3
    // covers a cancellation by the restaurant.
    void theCardLines() {
        const KitScope kit({.reducedMotion = true});
        Tab t(kAllIntegrationRights,
              Arr{order("o1"),
                  order("o2", Obj{{"externalNumber", QJsonValue()}, {"orderNumber", "1042"}, {"orderStatus", "COOKING"},
                                  {"restaurantName", QJsonValue()}, {"fulfillment", QJsonValue()},
                                  {"externalTotal", QJsonValue()}, {"coreTotal", "5200.00"}, {"commissionDefault", true},
                                  {"priceMismatch", true}, {"customerName", "Айгерим"}, {"error", "Позиция не найдена"},
                                  {"cancelReason", "Нет курьера"}, {"cancelledBy", "AGGREGATOR"}}),
                  order("o3", Obj{{"cancelReason", "Закончилось"}, {"cancelledBy", "RESTAURANT"}, {"lines", Arr{}}})});
        t.open();
        QCOMPARE(t.line(u"o1"_s, u"extTitle"_s), u"Wolt Алматы №W-77"_s);
        // 08:20 UTC is shown as 14:20, six hours ahead.
        QCOMPARE(t.line(u"o1"_s, u"extState"_s), u"Ждёт подтверждения · Самовывоз · Абая · получен 05.03.2026 14:20"_s);
        // The check stops at the first digit of each sum, so it does not depend on how thousands
        // are separated or the currency is written.
        QVERIFY(t.line(u"o1"_s, u"extMoney-o1"_s).startsWith(u"Сумма агрегатора 5"_s));
        QVERIFY(t.line(u"o1"_s, u"extMoney-o1"_s).contains(u" · комиссия 25,5 % = 1"_s));
        // The order has no total of its own yet, so that part of the line is left out.
        QVERIFY(!t.line(u"o1"_s, u"extMoney-o1"_s).contains(u"по ценам"_s));
        QCOMPARE(t.line(u"o1"_s, u"extLines"_s), u"2 × Борщ; 1 × Окрошка не сопоставлено с меню"_s);
        QCOMPARE(t.line(u"o1"_s, u"extGuest"_s), QString());

        // With no external number the title falls back to the external order id, ext-1.
        QCOMPARE(t.line(u"o2"_s, u"extTitle"_s), u"Wolt Алматы №ext-1 · заказ Ovelka №1042"_s);
        QCOMPARE(t.line(u"o2"_s, u"extState"_s),
                 u"Ждёт подтверждения · в Ovelka: Готовится · Способ получения уточняется · филиал не привязан · получен 05.03.2026 14:20"_s);
        const QString sums = t.line(u"o2"_s, u"extMoney-o2"_s);
        // A missing aggregator total is written as a word, while the order's own total, absent
        // from o1, now appears.
        QVERIFY2(sums.startsWith(u"Сумма агрегатора нет · по ценам Ovelka 5"_s), qPrintable(sums));
        QVERIFY2(sums.endsWith(u" (по умолчанию, сеть не задала) · суммы не совпали"_s), qPrintable(sums));
        QCOMPARE(t.line(u"o2"_s, u"extGuest"_s), u"Гость: Айгерим"_s);
        QCOMPARE(t.line(u"o2"_s, u"extError-o2"_s), u"Позиция не найдена"_s);
        QCOMPARE(t.line(u"o2"_s, u"extCancel"_s), u"Отмена (агрегатор): Нет курьера"_s);
        QCOMPARE(t.line(u"o3"_s, u"extCancel"_s), u"Отмена (ресторан): Закончилось"_s);
    }

    // A chip loads with its status; the selected one chosen again loads again; the newest wins.
    void theChips() {
        // The opening load has no filter. The chip is then pressed twice: the first load is held,
        // the second is answered at once, and the first is released last.
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        QCOMPARE(t.f->server.requests("GET", kBase + "/external-orders").value(0).query.toString(), QString());
        FakeHold first;
        t.f->server.queue("GET", kBase + "/external-orders", FakeResponse::json(items(Arr{order("old")})).held(first));
        t.f->server.queue("GET", kBase + "/external-orders", FakeResponse::json(items(Arr{order("new")})));
        t.h.press(u"extStatus-MAPPING_ERROR"_s);
        QVERIFY(first.waitForRequest());
        // The choice counts from the press, before its answer has come.
        QCOMPARE(t.tab->filter(), std::optional<QString>(u"MAPPING_ERROR"_s));
        // Pressing the chosen chip again must send a request and not be taken for no change.
        t.h.press(u"extStatus-MAPPING_ERROR"_s);
        QTRY_COMPARE(t.tab->orders()->first().id, u"new"_s);
        first.release();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QCOMPARE(t.tab->orders()->first().id, u"new"_s);
        const QList<FakeRequest> sent = t.f->server.requests("GET", kBase + "/external-orders");
        // One opening load and one for each press.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[2].query.toString(), u"status=MAPPING_ERROR"_s);
    }

    void aRefusalNeedsThreeCharacters() {
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        t.press(u"reject-o1"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        auto* field = qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s));
        // Four characters typed, but two once the outer spaces are gone, so it is too short.
        typeInto(field, u" аб "_s);
        // Holds if the button is disabled or if no refusal has been sent; the press below then
        // settles it.
        QVERIFY(!visibleNamed(u"confirmReason"_s)->isEnabled() || !t.f->server.count("POST", kBase + "/external-orders/o1/reject"));
        pressControl(visibleNamed(u"confirmReason"_s));
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QCOMPARE(t.f->server.count("POST", kBase + "/external-orders/o1/reject"), 0);
        field->clear();
        // Trimmed, this is exactly three characters, the shortest reason accepted. The body below
        // carries it without the spaces.
        typeInto(field, u" абв "_s);
        const int loads = t.loads();
        pressControl(visibleNamed(u"confirmReason"_s));
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        const QList<FakeRequest> sent = t.f->server.requests("POST", kBase + "/external-orders/o1/reject");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].json(), QJsonValue(Obj{{"reason", "абв"}, {"code", "GENERIC"}}));
        QTRY_COMPARE(t.message(), u"Отказ отправлен агрегатору"_s);
        QTRY_COMPARE(t.loads(), loads + 1);
    }

    // A second press while the first runs sends nothing more.
    void aDoublePressSendsOnce_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("accept") << u"MAPPED"_s << u"accept"_s << u"Заказ подтверждён и отправлен на кухню"_s;
        QTest::newRow("reimport") << u"RECEIVED"_s << u"import"_s << u"Импорт повторён"_s;
    }
    // Holds the first action's answer, clicks the same button again, and then checks that one
    // request, one message and one reload come of it.
    void aDoublePressSendsOnce() {
        QFETCH(QString, status);
        QFETCH(QString, action);
        QFETCH(QString, message);
        const KitScope kit({.reducedMotion = true});
        Tab t(kAllIntegrationRights, Arr{order("o1", Obj{{"status", status}})});
        FakeHold hold;
        const QString path = kBase + u"/external-orders/o1/"_s + action;
        t.f->server.on("POST", path, FakeResponse::json(Obj{}).held(hold));
        t.open();
        // The button's key and the action in the address differ for the import.
        const QString key = (action == u"accept" ? u"accept-o1"_s : u"reimport-o1"_s);
        t.press(key);
        QVERIFY(hold.waitForRequest());
        QTRY_VERIFY(!t.list()->part(key)->enabled);
        // Clicks the middle of the painted button directly, as a user would, although it is
        // disabled by now.
        QTest::mouseClick(t.list(), Qt::LeftButton, {}, t.list()->part(key)->box.center());
        // Counted before the release, so the reload that follows the answer is the one expected.
        const int loads = t.loads();
        hold.release();
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QCOMPARE(t.f->server.count("POST", path), 1);
        QTRY_COMPARE(t.message(), message);
        QTRY_COMPARE(t.loads(), loads + 1);
    }

    void aSwitchKeepsTheChipsAndRecoloursTheCards() {
        KitScope kit({.theme = kitTheme(TabroBrightness::light), .reducedMotion = true});
        Tab t;
        t.open();
        chipsKeptOverSwitches(t, kit, u"extStatus-ALL"_s);
    }

    // The cards are laid out once per answer; a new language writes them anew all the same.
    void aNewLanguageRewritesTheCards() {
        // The test asks for no load after the switch: the new words must come from the orders the
        // tab already has.
        const KitScope kit({.reducedMotion = true});
        Tab t;
        t.open();
        QVERIFY(t.line(u"o1"_s, u"extState"_s).startsWith(u"Ждёт подтверждения · "_s));
        setAppStrings(stringsFor(u"kk"_s));
        // The language is shared by the whole process, so it is put back even when a check fails.
        const auto back = qScopeGuard([] { setAppStrings(stringsFor(u"ru"_s)); });
        tabroAnnounceLanguage();
        const QString kk = stringsFor(u"kk"_s).sites().externalStatus(u"MAPPED"_s);
        // Were the two languages worded alike, the next check would pass on an unchanged card.
        QVERIFY(kk != u"Ждёт подтверждения"_s);
        QVERIFY2(t.line(u"o1"_s, u"extState"_s).startsWith(kk + u" · "_s), qPrintable(t.line(u"o1"_s, u"extState"_s)));
    }

    // Two separate blocks, so each case has its own server and the first is fully gone before the
    // second starts.
    void closedMidLoadAndMidAction() {
        const KitScope kit({.reducedMotion = true});
        {
            Tab t;
            FakeHold hold;
            t.f->server.on("GET", kBase + "/external-orders", FakeResponse::json(items({})).held(hold));
            // Not waiting for the answers here, as the load itself is held.
            t.open(false);
            QVERIFY(hold.waitForRequest());
            t.window.reset();
            hold.release();
            QVERIFY(allAnswered(*t.f->controller->api().client()));
            QVERIFY(!t.tab);
        }
        {
            Tab t;
            FakeHold hold;
            t.f->server.on("POST", kBase + "/external-orders/o1/accept", FakeResponse::json(Obj{}).held(hold));
            t.open();
            t.press(u"accept-o1"_s);
            QVERIFY(hold.waitForRequest());
            // Closes the tab with the accept request under way. Its answer arrives while the
            // controller still lives but the tab does not.
            t.window.reset();
            hold.release();
            QVERIFY(allAnswered(*t.f->controller->api().client()));
            QVERIFY(!t.tab);
        }
    }
};

TABRO_TEST(ExternalOrdersTabTest)
#include "external_orders_tab_test.moc"
