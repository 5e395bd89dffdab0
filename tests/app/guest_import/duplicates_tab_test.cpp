// Likely duplicate guests: what a pair shows, which side a merge keeps, the reason asked before
// each change, and who may act at all.
#include "guest_import_fixture.h"
#include "test_main.h"
#include "ui/crm/duplicates_tab.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Base of the paths in these tests: the list is read from it, a search posts to `/scan` under it
// and a dismissal to `/<id>/dismiss`. A merge does not use it and posts under the customer who is
// kept.
const QString kPairs = kCrmBase + u"/crm/duplicates"_s;

// Side `a` is filled in and side `b` has no orders, a null last order and no addresses, so one
// pair covers both kinds of line. `leftName` is a JSON value and not a string so that a test can
// pass null for a guest without a name.
QJsonObject pair(const QString& id, const QJsonArray& reasons, const QJsonValue& leftName = "Айгерим") {
    return QJsonObject{{"id", id},
                       {"reasons", reasons},
                       {"a", QJsonObject{{"id", "g-a"},
                                         {"name", leftName},
                                         {"phone", "+77015550101"},
                                         {"ordersCount", 14},
                                         {"lastOrderAt", "2026-03-05T10:00:00Z"},
                                         {"addresses", QJsonArray{"ул. Абая 10"}}}},
                       {"b", QJsonObject{{"id", "g-b"},
                                         {"name", "Айгерим С."},
                                         {"phone", "+77015550107"},
                                         {"ordersCount", 0},
                                         {"lastOrderAt", QJsonValue()},
                                         {"addresses", QJsonArray{}}}}};
}

// Members are destroyed in reverse order: the window goes before the controller fixture that its
// tab refers to, and the zone goes last. The base receives the address of `window` before that
// member is constructed.
struct PairsWindow : ScreenHarness {
    FixedBranchZone zone;
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<DuplicatesTab> tab;

    PairsWindow(const QStringList& rights, const QJsonArray& pairs) : ScreenHarness(&window) {
        f = crmFixture(rights);
        // The answer has to be in place before the tab is created below, because the constructor
        // then waits for the tab to have its pairs.
        f->server.on("GET", kPairs, FakeResponse::json(QJsonObject{{"items", pairs}}));
        // Drops the requests made while signing in, so the tab's own first read is number 1 and
        // `reads()` is 2 after one reload.
        f->server.clearLog();
        window.resize(1100, 800);
        auto* layout = new QVBoxLayout(&window);
        tab = new DuplicatesTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(tab->pairs());
    }
    // Deletes the tab while the window and the controller still exist. A deleted child leaves its
    // parent's list, so the window does not delete it again.
    ~PairsWindow() { delete tab; }
    // The buttons of a pair are areas inside the one rows widget, not widgets of their own. The
    // area is looked up by its key, such as `keepB-d1`, and the click goes to the middle of its
    // box.
    void pressPart(const QString& key) const {
        DuplicateRows* rows = tab->rows();
        QTRY_VERIFY2(rows->part(key), qPrintable(key));
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->part(key)->box.center());
    }
    int reads() const { return f->server.count("GET", kPairs); }
};

} // namespace

class DuplicatesTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whatAPairShows() {
        PairsWindow w({"crm.view"}, {pair(u"d1"_s, {"SAME_NAME", "PHONE_TYPO"}, QJsonValue()),
                                     pair(u"d2"_s, {"SAME_ADDRESS", "NEW_RULE"})});
        const std::vector<DuplicateRow>& rows = w.tab->rows()->rows();
        QCOMPARE(rows.size(), size_t(2));
        QCOMPARE(rows[0].key, u"duplicate-d1"_s);
        // The reasons are joined in the order the server gave them: the name first, then the
        // phone.
        QCOMPARE(rows[0].alike, u"Похожи: одно имя, телефон отличается одной цифрой"_s);
        // The null name falls back to a fixed wording followed by the phone. Only the start is
        // compared, so the grouping of the digits is left open.
        QVERIFY2(rows[0].a.title.startsWith(u"Без имени · +7"_s), qPrintable(rows[0].a.title));
        QCOMPARE(rows[0].a.line, u"Заказов 14 · последний 05.03.2026"_s);
        QCOMPARE(rows[0].a.addresses, QStringList{u"ул. Абая 10"_s});
        QCOMPARE(rows[0].b.line, u"Заказов 0 · последний нет"_s);
        // `NEW_RULE` stands for a reason code the client has no wording for: it reads as "другое"
        // and the pair is still listed.
        QCOMPARE(rows[1].alike, u"Похожи: общий адрес, другое"_s);
        // Without the right to manage: the pairs, no search and no pair buttons.
        QVERIFY(!w.find(u"scanDuplicates"_s));
        QVERIFY(rows[0].actions.empty());
        QVERIFY(!w.tab->rows()->part(u"keepA-d1"_s));
    }

    // Keeping the right side puts `g-b` in the path as the survivor and `g-a` in the body as the
    // one merged away. Swapping the two would keep the wrong guest, so both are compared exactly.
    void keepRightSendsTheRightOne() {
        PairsWindow w({"crm.view", "crm.manage"}, {pair(u"d1"_s, {"SAME_NAME"})});
        w.pressPart(u"keepB-d1"_s);
        QTRY_VERIFY(w.find<QLineEdit>(u"reason"_s));
        QCOMPARE(w.text(u"reasonLabel"_s), u"Почему это один клиент"_s);
        // Five characters are too few: the confirm button stays disabled.
        w.type(u"reason"_s, u"12345"_s);
        QVERIFY(!w.enabled(u"confirmReason"_s));
        // The spaces around the text are cut before sending: the body below holds the ten
        // characters of "один гость".
        w.type(u"reason"_s, u"  один гость  "_s);
        QVERIFY(w.enabled(u"confirmReason"_s));
        w.press(u"confirmReason"_s);
        const QString merge = kCrmBase + u"/crm/customers/g-b/merge"_s;
        QVERIFY(w.f->server.waitForRequest("POST", merge));
        QCOMPARE(w.f->server.requests("POST", merge).first().json(),
                 QJsonValue(QJsonObject{{"mergedCustomerId", "g-a"}, {"reason", "один гость"}, {"candidateId", "d1"}}));
        // The first read belongs to the opening of the tab, the second follows the merge.
        QTRY_COMPARE(w.reads(), 2);
    }

    // A dismissal asks for a reason as well, but its body carries nothing else: the pair is named
    // by the path alone, and neither guest's id is sent.
    void differentPeople() {
        PairsWindow w({"crm.view", "crm.manage"}, {pair(u"d1"_s, {"SAME_NAME"})});
        w.pressPart(u"dismiss-d1"_s);
        QTRY_VERIFY(w.find<QLineEdit>(u"reason"_s));
        w.type(u"reason"_s, u"разные люди"_s);
        w.press(u"confirmReason"_s);
        const QString dismiss = kPairs + u"/d1/dismiss"_s;
        QVERIFY(w.f->server.waitForRequest("POST", dismiss));
        QCOMPARE(w.f->server.requests("POST", dismiss).first().json(), QJsonValue(QJsonObject{{"reason", "разные люди"}}));
        QTRY_COMPARE(w.reads(), 2);
    }

    void searchFindingNothingStillReloads() {
        // The empty braces give an empty list of pairs, which shows the `noDuplicates` part
        // instead of rows.
        PairsWindow w({"crm.view", "crm.manage"}, {});
        QTRY_VERIFY(w.shows(u"noDuplicates"_s));
        w.f->server.on("POST", kPairs + u"/scan"_s, FakeResponse::json(QJsonObject{{"found", 0}}));
        w.press(u"scanDuplicates"_s);
        QTRY_VERIFY(visibleNamed(u"messageText"_s));
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"messageText"_s))->text(), u"Новых вероятных дублей: 0"_s);
        // The search has no parameters, yet its body is an empty JSON object.
        QCOMPARE(w.f->server.requests("POST", kPairs + u"/scan"_s).first().json(), QJsonValue(QJsonObject()));
        QTRY_COMPARE(w.reads(), 2);
    }

    // `PairsWindow` waits for the pairs and so cannot stop halfway; this test builds the tab by
    // hand and holds the answer back.
    void closedMidRequest() {
        auto f = crmFixture({"crm.view", "crm.manage"});
        FakeHold gate;
        f->server.on("GET", kPairs, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(gate));
        QWidget window;
        auto* tab = new DuplicatesTab(*f->controller, &window);
        window.show();
        QVERIFY(gate.waitForRequest());
        // The order matters: the tab has to be gone before the gate opens, so that the answer
        // arrives for a widget that no longer exists.
        delete tab;
        gate.release();
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
};

TABRO_TEST(DuplicatesTabTest)
#include "duplicates_tab_test.moc"
