// The waiting decisions read from the server's answer: the kinds in order and without doubles,
// the counts per place, the texts of each kind, the courier branch, a malformed answer, and who
// sees the approvals section.
#include "await_task.h"
#include "i18n/common/strings.h"
#include "state/common/decision_records.h"
#include "state/common/model_reader.h"
#include "state/common/today_api.h"
#include "test_main.h"
#include "today_fixture.h"
#include "ui/finance/approvals_screen.h"

using namespace Qt::StringLiterals;

namespace {

// Expected texts are compared against this table, so a literal such as "Беру" in the rows below is
// the Russian wording of the item's text.
const Strings& ru() {
    return stringsFor(u"ru"_s);
}

// Runs both steps, JSON to Decisions and then Decisions to Waiting, so an exception from either
// one reaches the caller; malformed() relies on that. The controller matters too: courierBranch()
// gets different titles from the same transfer depending on the controller's branches.
Waiting waitingFrom(BusinessController& controller, const QJsonObject& answer) {
    return waitingOf(controller, Decisions::fromJson(answer));
}

// Joins place and id, for example "delivery/x1", and keeps the list order, so one comparison
// checks sorting, dropped doubles and the place given to each kind.
QStringList keysOf(const Waiting& waiting) {
    QStringList out;
    for (const WaitingItem& item : waiting.items)
        out << item.place + u'/' + item.id;
    return out;
}

// A transfer with every field the reader needs; only the branch varies. malformed_data() takes one
// field away from it to get a broken one.
Obj transfer(const QString& restaurantId) {
    return Obj{{"id", "cs1"},          {"restaurantId", restaurantId}, {"courierUserId", "u9"},
               {"courierName", "Асет"}, {"method", "KASPI_GOLD_TRANSFER"}, {"amount", "4150.50"},
               {"status", "PENDING"},   {"createdAt", "2026-03-15T06:05:00Z"}};
}

} // namespace

// Qt Test calls each private slot, running a slot named with _data first to supply the rows. Each
// test builds its own PageFixture, so no controller state passes from one row to the next.
class WaitingOfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void orderAndDoubles() {
        PageFixture x(kTodayRights);
        // Six items go in and five come out: the two problems share a place and the id x1, while
        // the chat and the returned order have the same id in other places.
        const Obj answer{
            {"returnedOrders", group(1, {Obj{{"id", "x1"}, {"number", 7}, {"status", "RETURNED"}, {"total", "10"}}})},
            {"problems", group(2, {problem(u"x1"_s, u"Первая"_s), problem(u"x1"_s, u"Вторая"_s)})},
            {"chats", group(1, {Obj{{"id", "x1"}, {"guestName", "Алия"}}})},
            {"payroll", group(1, {Obj{{"period", Obj{{"id", "pp1"}}}}})},
            {"tills", group(1, {Obj{{"id", "ts1"}, {"restaurantId", "r1"}, {"status", "NEEDS_REVIEW"}}})},
        };
        const Waiting waiting = waitingFrom(x.controller(), answer);
        // Kind order whatever the answer's order; the first of a place and id wins, the same id
        // in other places stays.
        QCOMPARE(keysOf(waiting), (QStringList{u"problems/x1"_s, u"approvals/payroll-pp1"_s,
                                               u"approvals/till-ts1"_s, u"messages/x1"_s, u"delivery/x1"_s}));
        // The keys can't tell which double was kept; the title shows it was the first.
        QCOMPARE(waiting.items[0].title(ru()), u"Первая"_s);
        QVERIFY(waiting.items[1].approval);
        // A label doesn't imply an action: the payroll item has the approve label but nothing to
        // run directly.
        QVERIFY(!waiting.items[1].action);
        QCOMPARE((*waiting.items[1].actionLabel)(ru()), ru().finance().approve());
    }

    void counts() {
        PageFixture x(kTodayRights);
        // As asked with rows 0: counts and a total, no items.
        const Obj answer{{"total", 8},
                         {"tills", Obj{{"count", 3}}},
                         {"problems", Obj{{"count", 2}}},
                         {"payroll", Obj{{"count", 2}}},
                         {"expenses", Obj{{"count", 1}, {"items", Arr{}}}},
                         {"chats", Obj{{"count", "4"}}},
                         {"reviews", QJsonValue()}};
        const Waiting waiting = waitingFrom(x.controller(), answer);
        // Groups without items are valid and give an empty list, not an error.
        QVERIFY(waiting.items.isEmpty());
        // Kinds are summed by place: tills 3, payroll 2 and expenses 1 make approvals 6. The chats
        // count is the string "4" and reviews is null, so neither adds anything, and their place
        // is left out instead of being listed with 0.
        QCOMPARE(waiting.counts, (QList<QPair<QString, int>>{{u"problems"_s, 2}, {u"approvals"_s, 6}}));
        QCOMPARE(waiting.total, 8);
        QCOMPARE(waitingFrom(x.controller(), Obj{}).total, 0);
    }

    // An empty label stands for an item with no actionLabel; "acts" says whether the item carries
    // an action of its own.
    void texts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Obj>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("acts");
        QTest::newRow("owned problem") << u"problems"_s << problem(u"p1"_s, u"Холодильник"_s, u"Ким"_s)
                                       << u"Холодильник"_s << u"Абая · Срочно · Ким"_s << QString() << false;
        // With no title the type name is used, and with no owner the item offers to take the
        // problem. The owned row above has neither label nor action.
        QTest::newRow("problem to take") << u"problems"_s
                                         << Obj{{"id", "p2"}, {"typeName", "Опоздание"}, {"severity", "P3"}}
                                         << u"Опоздание"_s << u"Обычно"_s << u"Беру"_s << true;
        QTest::newRow("till request") << u"tillRequests"_s
                                      << Obj{{"id", "tr1"}, {"kind", "SHIFT_CLOSE"}, {"restaurantName", "Абая"},
                                             {"orderNumber", 15}, {"requestedByName", "Ким"}}
                                      << ru().delivery().endShift() << u"Абая · заказ № 15 · Ким"_s
                                      << u"Подтвердить"_s << true;
        // The unanswered part appears only above zero: 2 gives "2 без ответа", while 0 in the next
        // row leaves just the branch. That row also shows the phone replacing a missing guest
        // name.
        QTest::newRow("chat with unanswered") << u"chats"_s
                                              << Obj{{"id", "c1"}, {"guestName", "Алия"}, {"restaurantName", "Абая"},
                                                     {"unanswered", 2}}
                                              << u"Алия"_s << u"Абая · 2 без ответа"_s << u"Открыть чат"_s << false;
        QTest::newRow("chat all answered, no name")
            << u"chats"_s << Obj{{"id", "c2"}, {"phone", "+77010000001"}, {"restaurantName", "Абая"}, {"unanswered", 0}}
            << u"+77010000001"_s << u"Абая"_s << u"Открыть чат"_s << false;
        QTest::newRow("review without comment") << u"reviews"_s << Obj{{"id", "r1"}, {"orderNo", 1042}, {"food", 2}}
                                                << u"Заказ № 1042 · Еда: 2 из 5"_s << u"Гость не написал текст"_s
                                                << u"Ответить"_s << false;
        // Missing reason and address leave no stray separators. The total is a string here and a
        // number in the next row; both are accepted.
        QTest::newRow("returned order alone")
            << u"returnedOrders"_s << Obj{{"id", "o1"}, {"number", 3001}, {"status", "RETURNED"}, {"total", "5400.00"}}
            << u"заказ № 3001"_s << u"Не вручён"_s << u"Решить"_s << false;
        QTest::newRow("returned order with reason and address")
            << u"returnedOrders"_s
            << Obj{{"id", "o2"},
                   {"number", 3002},
                   {"status", "RETURNED"},
                   {"total", 10},
                   {"returnReason", "Нет дома"},
                   {"deliveryAddress", Obj{{"address", "Абая 1"}}}}
            << u"заказ № 3002"_s << u"Не вручён · Нет дома · Абая 1"_s << u"Решить"_s << false;
    }
    void texts() {
        QFETCH(QString, kind);
        QFETCH(Obj, item);
        PageFixture x(kTodayRights);
        const Waiting waiting = waitingFrom(x.controller(), Obj{{kind, group(1, {item})}});
        QCOMPARE(waiting.items.size(), 1);
        const WaitingItem& made = waiting.items.first();
        QTEST(made.title(ru()), "title");
        QTEST(made.subtitle(ru()), "subtitle");
        QTEST(made.actionLabel ? (*made.actionLabel)(ru()) : QString(), "label");
        // Checks only that an action is present; it is never run here.
        QTEST(bool(made.action), "acts");
        // Only chats and reviews carry a focus among these kinds, and its id must equal the item's
        // id.
        if (kind == u"chats"_s || kind == u"reviews"_s) {
            QVERIFY(made.focus);
            QCOMPARE(made.focus->kind, kind == u"chats"_s ? u"guest_chat"_s : u"review_case"_s);
            QCOMPARE(made.focus->id, made.id);
        } else {
            QVERIFY(!made.focus);
        }
    }

    // Texts are made when shown: one summary reads in either language.
    void language() {
        PageFixture x(kTodayRights);
        const Waiting waiting = waitingFrom(
            x.controller(), Obj{{"reviews", group(1, {Obj{{"id", "r1"}, {"orderNo", 5}, {"food", 2}}})}});
        const Strings& kk = stringsFor(u"kk"_s);
        QCOMPARE(waiting.items[0].subtitle(kk), kk.bonus().noComment());
        // Without this check, a table holding the same text in both languages would let the
        // comparison above pass for a subtitle fixed in Russian.
        QVERIFY(waiting.items[0].subtitle(kk) != waiting.items[0].subtitle(ru()));
    }

    // The branch name is added only when there are several branches and one matches: r1 gives
    // "Абая", the unknown r9 gives no name and no error.
    void courierBranch_data() {
        QTest::addColumn<bool>("oneBranch");
        QTest::addColumn<QString>("restaurantId");
        QTest::addColumn<QString>("title");
        QTest::newRow("one branch") << true << u"r1"_s << u"Перевод Kaspi Gold · Асет"_s;
        QTest::newRow("several, matching") << false << u"r1"_s << u"Перевод Kaspi Gold · Асет · Абая"_s;
        QTest::newRow("several, none matching") << false << u"r9"_s << u"Перевод Kaspi Gold · Асет"_s;
    }
    void courierBranch() {
        QFETCH(bool, oneBranch);
        QFETCH(QString, restaurantId);
        PageFixture x(kTodayRights, [&](FakeServer& s) {
            if (oneBranch)
                s.on("GET", kApi + u"/restaurants"_qs, FakeResponse::json(Obj{{"items", Arr{branchJson(
                                                                                  "r1", "Абая", "c1", "Asia/Almaty")}}}));
        });
        // Confirms the setup first: if the fixture's default answer had a single branch, the
        // "several" rows would test the wrong case.
        QCOMPARE(x.controller().branches().size() > 1, !oneBranch);
        const Waiting waiting =
            waitingFrom(x.controller(), Obj{{"courierTransfers", group(1, {transfer(restaurantId)})}});
        QCOMPARE(waiting.items.size(), 1);
        // The server's id cs1 gets a prefix, as payroll and till ids do in orderAndDoubles().
        QCOMPARE(waiting.items[0].id, u"transfer-cs1"_s);
        QTEST(waiting.items[0].title(ru()), "title");
    }

    // The flag follows from the list having entries, so an empty list and a missing one read the
    // same.
    void failed_data() {
        QTest::addColumn<Obj>("answer");
        QTest::addColumn<bool>("failed");
        QTest::newRow("payroll failed") << Obj{{"failed", Arr{"payroll"}}} << true;
        QTest::newRow("empty list") << Obj{{"failed", Arr{}}} << false;
        QTest::newRow("missing") << Obj{} << false;
    }
    void failed() {
        QFETCH(Obj, answer);
        PageFixture x(kTodayRights);
        QTEST(waitingFrom(x.controller(), answer).failed, "failed");
    }

    void malformed_data() {
        QTest::addColumn<Obj>("answer");
        QTest::newRow("problem without id") << Obj{{"problems", group(1, {Obj{{"title", "Без id"}}})}};
        QTest::newRow("review without order") << Obj{{"reviews", group(1, {Obj{{"id", "r1"}}})}};
        QTest::newRow("payroll without period") << Obj{{"payroll", group(1, {Obj{{"totals", Obj{}}}})}};
        QTest::newRow("recipe without version") << Obj{{"recipes", group(1, {Obj{{"name", "Плов"}}})}};
        Obj noCourier = transfer(u"r1"_s);
        // Starting from a complete transfer makes the courier id the only possible cause of the
        // error.
        noCourier.remove("courierUserId");
        QTest::newRow("transfer without courier") << Obj{{"courierTransfers", group(1, {noCourier})}};
        QTest::newRow("returned order without total")
            << Obj{{"returnedOrders", group(1, {Obj{{"id", "o1"}, {"number", 1}, {"status", "RETURNED"}}})}};
        // A number in place of a group is refused, unlike the null that counts() accepts.
        QTest::newRow("kind not an object") << Obj{{"chats", 3}};
        QTest::newRow("item not an object") << Obj{{"chats", group(1, {"c1"})}};
    }
    void malformed() {
        QFETCH(Obj, answer);
        PageFixture x(kTodayRights);
        // The error must come while the list is being built, before any title is read, and must be
        // a ModelReadError; quietly skipping the bad item would fail here.
        QVERIFY_THROWS_EXCEPTION(ModelReadError, waitingFrom(x.controller(), answer));
    }

    // payroll.manage opens the section only together with payroll.view, whereas till.accept is
    // enough alone.
    void seesApprovalsRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("sees");
        QTest::newRow("payroll.manage alone") << QStringList{u"payroll.manage"_s} << false;
        QTest::newRow("payroll with finance view") << QStringList{u"payroll.manage"_s, u"payroll.view"_s} << true;
        QTest::newRow("till.accept alone") << QStringList{u"till.accept"_s} << true;
    }
    void seesApprovalsRights() {
        QFETCH(QStringList, rights);
        // The row's rights replace kTodayRights, so no other right can open the section.
        PageFixture x(rights);
        QTEST(seesApprovals(x.controller()), "sees");
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in this .cpp and not
// in a header.
TABRO_TEST(WaitingOfTest)
#include "waiting_test.moc"
