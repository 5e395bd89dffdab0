// The opening debts list and the rules its documents share with the page: the display state and
// the allowed actions over every kind of document with and without the right, the menu in its
// fixed order, each action's question, call, operation name and message, the list reloaded after
// every action (also a declined one), the show-deleted switch, and the table or the cards.
#include "opening_fixture.h"

#include "async/awaiters.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "widgets/kit_control.h"

using namespace opening;

namespace {
QString stateName(DocState state) {
    switch (state) {
    case DocState::deleted:
        return u"deleted"_s;
    case DocState::draft:
        return u"draft"_s;
    case DocState::reversed:
        return u"reversed"_s;
    case DocState::posted:
        return u"posted"_s;
    default:
        return u"other"_s;
    }
}

QStringList actsText(const OpeningActs& acts) {
    QStringList out;
    for (auto it = acts.begin(); it != acts.end(); ++it)
        out << (it.value() ? it.key() + u": "_s + *it.value() : it.key());
    out.sort();
    return out;
}

const QString kNoRight = u"Нет права вести начальные долги"_s;
} // namespace

class OpeningDebtsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    void rulesOverEveryKind_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("acts");
        const QString r = u": "_s + kNoRight;
        QTest::newRow("draft") << "draft" << true << "draft" << QStringList{"cancel", "open", "post"};
        QTest::newRow("draft, no right")
            << "draft" << false << "draft" << QStringList{"cancel" + r, "open", "post" + r};
        QTest::newRow("posted") << "posted" << true << "posted"
                                << QStringList{"delete", "edit", "open", "reverse", "unpost"};
        QTest::newRow("posted, no right")
            << "posted" << false << "posted"
            << QStringList{"delete" + r, "edit" + r, "open", "reverse" + r, "unpost" + r};
        QTest::newRow("older version") << "older" << true << "posted" << QStringList{"open", "reverse"};
        QTest::newRow("newest version")
            << "newest" << true << "posted"
            << QStringList{"delete", "edit", "open", "reverse", "unpost", "versions"};
        QTest::newRow("reversed") << "reversed" << true << "reversed"
                                  << QStringList{"open", "reverse: Проведение уже отменено"};
        QTest::newRow("reversed, no right")
            << "reversed" << false << "reversed" << QStringList{"open", "reverse: Проведение уже отменено"};
        QTest::newRow("the reversal") << "reversal" << true << "reversed"
                                      << QStringList{"open", "reverse: Это документ отмены проведения"};
        QTest::newRow("deleted current")
            << "deleted" << true << "deleted" << QStringList{"open", "restore", "versions"};
        QTest::newRow("deleted current, no right")
            << "deleted" << false << "deleted" << QStringList{"open", "restore" + r, "versions"};
        QTest::newRow("deleted older")
            << "deletedOlder" << true << "deleted" << QStringList{"open", "versions"};
    }
    void rulesOverEveryKind() {
        QFETCH(QString, id);
        QFETCH(bool, right);
        QFETCH(QString, state);
        QFETCH(QStringList, acts);
        Desk w(right ? QStringList{kManage, kView} : QStringList{kView});
        const OpeningDebt d = record(id);
        QCOMPARE(stateName(openingState(d)), state);
        QCOMPARE(actsText(openingActs(w.c(), Strings::of(w.page).suppliers(), d)), acts);
    }

    // The items keep their fixed order whatever the map holds; the title names the number; a
    // disabled item says why; the destructive ones are in the danger style.
    void theMenuInItsOrder_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("newest") << "newest" << true
                                << QStringList{"open", "edit", "unpost", "versions", "reverse", "delete"};
        QTest::newRow("draft, no right")
            << "draft" << false << QStringList{"open", "post: " + kNoRight, "cancel: " + kNoRight};
        QTest::newRow("deleted") << "deleted" << true << QStringList{"open", "restore", "versions"};
        QTest::newRow("reversal") << "reversal" << true
                                  << QStringList{"open", "reverse: Это документ отмены проведения"};
    }
    void theMenuInItsOrder() {
        QFETCH(QString, id);
        QFETCH(bool, right);
        QFETCH(QStringList, shown);
        ListPage w(right ? QStringList{kManage} : QStringList{kView}, 1200);
        QVERIFY(w.loadedTimes(1));
        const OpeningDebt d = record(id);
        auto picked = std::make_shared<QStringList>();
        showOpeningMenu(w.screen, d, openingActs(w.c(), Strings::of(w.page).suppliers(), d),
                        w.screen->mapToGlobal(QPoint(200, 200)),
                        [picked](const QString& key) { *picked << key; });
        QTRY_COMPARE(shownMenu(), shown);
        QVERIFY(visibleNamed(u"menu-open"_s));
        bool titled = false;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->isVisible())
                titled = titled || label->text() == u"Начальные долги № "_s + QString::number(d.number);
            if (auto* point = qobject_cast<TabroMenuPoint*>(widget); point && point->isVisible()) {
                const QString id = point->item().id;
                QCOMPARE(point->item().danger, id == u"reverse" || id == u"cancel" || id == u"delete");
            }
        }
        QVERIFY(titled);
        Hosted::pressAnywhere(u"menu-open"_s);
        QTRY_COMPARE(*picked, QStringList{u"open"_s});
    }

    // Each action asks its question, goes once under its name (a repeat after no answer would
    // carry the same key), tells its message and reloads the list.
    void eachActionSendsOnce_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("said");
        QTest::newRow("post") << "draft"
                              << "post" << QString() << QString() << Obj{} << "opening-debt-post:draft"
                              << "Проведено";
        QTest::newRow("unpost") << "posted"
                                << "unpost"
                                << "confirmUnpost" << QString() << Obj{} << "opening-debt-unpost:posted"
                                << "Документ стал черновиком";
        QTest::newRow("delete") << "posted"
                                << "delete"
                                << "confirmReason"
                                << " дубль " << Obj{{"reason", "дубль"}} << "opening-debt-delete:posted"
                                << "Документ удалён";
        QTest::newRow("restore") << "deleted"
                                 << "restore"
                                 << "confirmRestore" << QString() << Obj{} << "opening-debt-restore:deleted"
                                 << "Удаление отменено: документ проведён снова";
        QTest::newRow("reverse") << "posted"
                                 << "reverse"
                                 << "confirmReason"
                                 << "ошибка" << Obj{{"reason", "ошибка"}} << "opening-debt-reverse:posted"
                                 << QString();
        QTest::newRow("cancel") << "draft"
                                << "cancel"
                                << "confirmReason"
                                << "лишний" << Obj{{"reason", "лишний"}} << QString() << QString();
    }
    void eachActionSendsOnce() {
        QFETCH(QString, id);
        QFETCH(QString, key);
        QFETCH(QString, confirm);
        QFETCH(QString, reason);
        QFETCH(QJsonObject, body);
        QFETCH(QString, operation);
        QFETCH(QString, said);
        ListPage w({kManage}, 1200);
        QVERIFY(w.loadedTimes(1));
        // The key stored under the operation's name is the one the request must carry.
        const QString named =
            operation.isEmpty() ? QString() : awaitTask(w.c().api().keys()->open(operation));
        w.screen->act(record(id), key);
        if (!confirm.isEmpty())
            answerDialog(confirm, reason.isEmpty() ? std::nullopt : std::optional<QString>(reason));
        const QString path = kPath + u'/' + id + u'/' + key;
        QTRY_COMPARE(w.server().requests("POST", path).size(), 1);
        QCOMPARE(w.server().requests("POST", path).first().json().toObject(), body);
        if (!named.isEmpty())
            QCOMPARE(QString::fromLatin1(w.server().requests("POST", path).first().header("Idempotency-Key")),
                     named);
        QVERIFY(w.loadedTimes(2));
        if (said.isEmpty())
            QVERIFY(!w.message());
        else
            QTRY_COMPARE(w.message() ? w.message()->text : QString(), said);
    }

    // Declining the question sends nothing and still reads the list again.
    void aDeclinedQuestionSendsNothing_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("decline");
        QTest::newRow("unpost") << "posted"
                                << "unpost"
                                << "cancelAction";
        QTest::newRow("restore") << "deleted"
                                 << "restore"
                                 << "cancelAction";
        QTest::newRow("delete") << "posted"
                                << "delete"
                                << "reasonBack";
        QTest::newRow("reverse") << "posted"
                                 << "reverse"
                                 << "reasonBack";
        QTest::newRow("cancel") << "draft"
                                << "cancel"
                                << "reasonBack";
    }
    void aDeclinedQuestionSendsNothing() {
        QFETCH(QString, id);
        QFETCH(QString, key);
        QFETCH(QString, decline);
        ListPage w({kManage}, 1200);
        QVERIFY(w.loadedTimes(1));
        w.screen->act(record(id), key);
        answerDialog(decline);
        QVERIFY(w.loadedTimes(2));
        QVERIFY(allAnswered(*w.c().api().client()));
        QVERIFY(requestlog::writes(w.server()).isEmpty());
    }

    // A step the server already recorded shows the note that frees the name, and the list reloads.
    void anAlreadyRecordedStepShowsTheNote() {
        ListPage w({kManage}, 1200, [](FakeServer& s) {
            s.on("POST", kPath + "/draft/post", FakeResponse::error(409, u"IDEMPOTENCY_KEY_REUSED"_s));
        });
        QVERIFY(w.loadedTimes(1));
        w.screen->act(record("draft"), u"post"_s);
        QTRY_VERIFY(w.message() && w.message()->key == u"operationRecorded");
        QVERIFY(w.loadedTimes(2));
    }

    // A cancelled draft is never listed, also among the deleted; the switch's list stays shown
    // until its answer comes.
    void theListAndTheDeletedSwitch() {
        FakeHold gate;
        ListPage w({kView}, 1200);
        QVERIFY(w.loadedTimes(1));
        const QStringList plain{"draft", "posted", "older", "newest", "reversed", "reversal"};
        QCOMPARE(w.listedIds(), plain);
        QVERIFY(!w.screen->findChild<QWidget*>(u"newOpeningDebt"_s));
        w.server().on("GET", kPath, items(listed(true)).held(gate));
        auto* toggle = qobject_cast<TabroSwitchRow*>(w.screen->findChild<QWidget*>(u"showDeleted"_s));
        QVERIFY(toggle);
        w.screen->setShowDeleted(true);
        QVERIFY(gate.waitForRequest());
        QCOMPARE(w.server().requests("GET", kPath).last().rawTarget.endsWith("?deleted=true"), true);
        QCOMPARE(w.listedIds(), plain);
        QVERIFY(w.table());
        gate.release();
        QVERIFY(w.loadedTimes(2));
        QCOMPARE(w.listedIds(), plain + QStringList({"deleted", "deletedOlder"}));
        QCOMPARE(w.row("deleted")->cells[5], u"Удалён"_s);
    }

    // The row's cells and actions: tapping opens the page, the second press the menu.
    void aTableRow() {
        ListPage w({kManage}, 1200);
        QVERIFY(w.loadedTimes(1));
        QVERIFY(w.screen->findChild<QWidget*>(u"newOpeningDebt"_s));
        QTRY_VERIFY(w.row("posted"));
        const TabroTableRow* row = w.row("posted");
        QCOMPARE(row->cells, (QStringList{"2", "01.01.2026", "2", u"147\u00A0500\u00A0₸"_s, u"Смагулов Д."_s,
                                          "Проведён"}));
        QCOMPARE(w.row("draft")->cells[4], u"Иванова А."_s);
        QCOMPARE(w.row("reversal")->styles[3].color,
                 std::optional(TabroTheme::of(w.screen).problem.foreground));
        row->onMenu(w.screen->mapToGlobal(QPoint(100, 100)));
        QTRY_COMPARE(shownMenu().first(), u"open"_s);
        closeMenu();
        row->onTap();
        QTRY_VERIFY(visibleNamed(u"openingDebtPage"_s));
        auto* shownPage = qobject_cast<OpeningDebtPage*>(visibleNamed(u"openingDebtPage"_s));
        QTRY_VERIFY(shownPage->document() && shownPage->document()->id == u"posted");
        // Leaving the page reads the list again.
        Hosted::pressAnywhere(u"back"_s);
        QVERIFY(w.loadedTimes(2));
    }

    void tableOrCards_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("table");
        QTest::newRow("900 at 1.0") << 900 << 1.0 << true;
        QTest::newRow("899 at 1.0") << 899 << 1.0 << false;
        QTest::newRow("1349 at 1.5") << 1349 << 1.5 << false;
        QTest::newRow("1350 at 1.5") << 1350 << 1.5 << true;
    }
    void tableOrCards() {
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(bool, table);
        TabroTextScale::setFactor(scale);
        {
            ListPage w({kManage}, width);
            QVERIFY(w.loadedTimes(1));
            QTRY_COMPARE(w.table() != nullptr, table);
            auto* cards = w.screen->findChild<TabroRowList*>(u"openingCards"_s);
            QCOMPARE(cards != nullptr, !table);
            if (cards) {
                const TabroRowValues& card = cards->rows()[size_t(cards->indexOf(u"opening-posted"_s))];
                QCOMPARE(card.title, u"Начальные долги № 2, 01.01.2026"_s);
                QCOMPARE(card.badge, u"Проведён"_s);
            }
        }
        TabroTextScale::setFactor(1.0);
        ListPage empty({kManage}, 1000, [](FakeServer& s) { s.on("GET", kPath, items({})); });
        QVERIFY(empty.loadedTimes(1));
        QTRY_VERIFY(visibleNamed(u"openingEmpty"_s));
    }

    // A first load that failed offers its retry in place of the list.
    void aFailedFirstLoadOffersARetry() {
        ListPage w({kManage}, 1200, [](FakeServer& s) {
            s.queue("GET", kPath, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        });
        QTRY_VERIFY(visibleNamed(u"loadRetry"_s));
        Hosted::pressAnywhere(u"loadRetry"_s);
        QTRY_VERIFY(w.table());
        QCOMPARE(w.loads(), 2);
    }

    // Closed with its load on the way (under AddressSanitizer): nothing resumes into it.
    void closedMidLoad() {
        FakeHold gate;
        auto w = std::make_unique<ListPage>(QStringList{kManage}, 1200, [&gate](FakeServer& s) {
            s.on("GET", kPath, items(listed(false)).held(gate));
        });
        QVERIFY(gate.waitForRequest());
        delete w->screen;
        gate.release();
        QVERIFY(allAnswered(*w->c().api().client()));
    }
};

TABRO_TEST(OpeningDebtsTest)
#include "opening_debts_test.moc"
