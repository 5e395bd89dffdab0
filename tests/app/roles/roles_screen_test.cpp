// The roles page: the list and its rows, the first role chosen once, the unsaved question
// before another role or a new one, and the list after a save whose reload failed.
#include "roles_fixture.h"
#include "test_main.h"

#include "ui/common/leave_guard.h"
#include "ui/common/page_loading.h"

using namespace Qt::StringLiterals;

// Each test builds its own server and window, so queued answers and request counts do not leak
// between tests. The fixture is declared before the window and is therefore destroyed after it.
class RolesScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theListAndTheFirstChoice() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        const auto& rows = w.screen->rows()->rows();
        QCOMPARE(rows.size(), 4);
        // The sample sends the name "Кухня" for this role; the row shows the title of the
        // ready-made role instead.
        QCOMPARE(rows[0].title, u"Повар"_s);
        QCOMPARE(rows[0].subtitle, u"2 человека · Готовая роль"_s);
        QCOMPARE(rows[1].subtitle, u"1 человек · Своя роль"_s);
        QCOMPARE(rows[2].subtitle, u"Ни у кого нет · Своя роль"_s);
        QCOMPARE(rows[3].chip, u"Отключена"_s);
        QVERIFY(rows[0].chip.isEmpty());
        // Wide: the first role once, after the frame, without a new card generation of its own.
        QTRY_COMPARE(w.screen->selected(), std::optional<QString>(u"r-cook"_s));
        QTRY_VERIFY(w.screen->rows()->rows()[0].selected);
        // Back to none (as a narrow layout's back does): not chosen again.
        spawn(w.screen->select(std::nullopt), u"test"_s);
        QTRY_VERIFY(!w.screen->selected());
        spawn(w.screen->load(), u"test"_s);
        QTRY_VERIFY(!w.screen->loading());
        // A second automatic choice would come as queued work after the load, so the queue is
        // drained before checking that nothing is selected.
        QVERIFY(queuedWorkDone());
        QVERIFY(!w.screen->selected());
        QVERIFY(w.shows(u"rolesLoading"_s) == false);
    }

    void aFailedFirstLoadWaitsForItsRetry() {
        auto f = rolesFixture();
        // The queued error is used up by one request; the retry then meets the fixture's standing
        // answer.
        f->server.queue("GET", kRoles, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        RolesWindow w(*f->controller);
        auto* loading = w.find<PageLoading>(u"rolesLoading"_s);
        QVERIFY(loading);
        QTRY_COMPARE(loading->waiting(), 1);
        QVERIFY(!w.screen->loaded());
        // The catalogue is not asked for while the list has failed, which is why settle can be
        // called only after the retry.
        QCOMPARE(f->server.count("GET", "/api/v1/permissions"), 0);
        loading->retry();
        w.settle(*f);
        QCOMPARE(w.screen->rows()->rows().size(), 4);
        QVERIFY(!w.shows(u"rolesLoading"_s));
    }

    void anEmptyListAndANarrowWindow() {
        auto f = rolesFixture();
        // Takes the place of the fixture's list of four before the window starts loading.
        f->server.on("GET", kRoles, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        RolesWindow w(*f->controller, 800);
        w.settle(*f);
        QVERIFY(w.shows(u"rolesEmpty"_s));
        QVERIFY(w.enabled(u"newRole"_s));
        // Without draining the queue, the missing card could just mean that the choice had not run
        // yet.
        QVERIFY(queuedWorkDone());
        QVERIFY(!w.card());
        w.startNew();
        QVERIFY(w.shows(u"roleCard"_s));
    }

    void unsavedEditsAskFirst() {
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        w.open(u"r-senior"_s);
        w.type(u"roleNameRu"_s, u"Старший смены"_s);
        QTRY_VERIFY(w.screen->dirty());
        QVERIFY(LeaveGuard::current());
        // The generation marks a rebuild of the card, so an unchanged number below shows that the
        // edited card itself was kept.
        const int generation = w.screen->generation();
        // Staying keeps the selection, the edits and the flag, for another role and a new one.
        for (const bool creating : {false, true}) {
            if (creating)
                w.press(u"newRole"_s);
            else
                w.tapRole(u"r-free"_s);
            // The tap only raises the question. The selection must still be r-senior after
            // staying, both for another role and for a new one.
            pressShown(u"stayOnCard"_s);
            QTRY_VERIFY(!visibleNamed(u"unsavedChanges"_s));
            QCOMPARE(w.screen->selected(), std::optional<QString>(u"r-senior"_s));
            QCOMPARE(w.screen->generation(), generation);
            QCOMPARE(w.text(u"roleNameRu"_s), u"Старший смены"_s);
            QVERIFY(w.screen->dirty());
        }
        w.tapRole(u"r-free"_s);
        // Discarding lets the waiting choice go through, and the guard goes with the edits.
        pressShown(u"discardChanges"_s);
        QTRY_COMPARE(w.screen->selected(), std::optional<QString>(u"r-free"_s));
        QVERIFY(!w.screen->dirty());
        QVERIFY(!LeaveGuard::current());
        QCOMPARE(w.text(u"roleNameRu"_s), u"Стажёр"_s);
    }

    void aFailedReloadAfterASavePatchesTheList_data() {
        QTest::addColumn<bool>("creating");
        QTest::newRow("an edited role") << false;
        QTest::newRow("a new role at the end") << true;
    }
    void aFailedReloadAfterASavePatchesTheList() {
        QFETCH(bool, creating);
        auto f = rolesFixture();
        RolesWindow w(*f->controller);
        w.settle(*f);
        if (creating) {
            w.startNew();
            // The sample r-free already has a scope; the new role is given one here before it is
            // saved.
            w.press(u"roleScope-CITY"_s);
        } else {
            w.open(u"r-free"_s);
        }
        w.type(u"roleNameRu"_s, u"Повар смены"_s);
        // Queued after settle, so the first load is over and the next list request, the reload
        // after the save, takes the error.
        f->server.queue("GET", kRoles, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        w.press(u"saveRole"_s);
        // Two list requests are the first load and the failed reload. Waiting for all answers
        // makes sure the failure has reached the page before the rows are read.
        QTRY_VERIFY(f->server.count("GET", kRoles) == 2 && allAnswered(*f->controller->api().client()));
        const QString id = creating ? u"r-new"_s : u"r-free"_s;
        QTRY_COMPARE(w.screen->selected(), std::optional<QString>(id));
        const auto& rows = w.screen->rows()->rows();
        QCOMPARE(rows.size(), creating ? 5 : 4);
        // The edited role keeps its place, index 2 of 4; the new one is appended, index 4 of 5.
        const int at = creating ? 4 : 2;
        QCOMPARE(rows[at].key, u"role-"_s + id);
        QCOMPARE(rows[at].title, u"Повар смены"_s);
        // Members the answer did not hold stay as the list had them.
        if (!creating)
            QCOMPARE(rows[at].subtitle, u"Ни у кого нет · Своя роль"_s);
        QVERIFY(rows[at].selected);
        QVERIFY(!w.screen->creating());
        // The card is named after the generation, so this waits until the card on show is the one
        // built for the latest generation.
        QTRY_COMPARE(w.card()->objectName(), u"role-"_s + QString::number(w.screen->generation()));
        QVERIFY(!w.shows(u"saveRole"_s));
    }
};

TABRO_TEST(RolesScreenTest)
#include "roles_screen_test.moc"
