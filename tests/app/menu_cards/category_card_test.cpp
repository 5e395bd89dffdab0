// The category card over a small snapshot: field checks, the dirty rules, the save chain with
// its create key, reordering, stops and lifts, and new inputs while dirty.
#include "card_host.h"
#include "kit_test_theme.h"
#include "menu_maps.h"
#include "test_main.h"

#include "async/spawn.h"
#include "state/menu/menu_api.h"
#include "ui/common/card_parts.h"
#include "ui/menu/category_card.h"
#include "ui/menu/order_section.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace {

// The default version 1 is what the tests expect back as the If-Match value "1" in quotes. Tests
// of a reload pass a higher one.
QJsonObject category(const QString& id, const QString& name, int order, int version = 1, bool active = true) {
    return {{"id", id}, {"name", name}, {"sortOrder", order}, {"version", version}, {"active", active}};
}
QJsonObject size(const QString& id, bool active) {
    return {{"id", id}, {"active", active}};
}
QJsonObject dish(const QString& id, const QString& name, const QString& categoryId, QJsonArray sizes) {
    return {{"id", id}, {"name", name}, {"categoryId", categoryId}, {"variants", sizes}};
}
// The Undefined default stands for a stop without a channel: the key is then left out of the
// record. A JSON null passed in would be written as a null channel instead.
QJsonObject stopOf(const QString& variant, const QJsonValue& channel = QJsonValue::Undefined) {
    QJsonObject stop{{"productVariantId", variant}, {"status", "STOP_LIST"}};
    if (!channel.isUndefined())
        stop.insert("channel", channel);
    return stop;
}

// Tests pick records by position: abc[0] is cA, the one with dishes, and abc[1] is cB, which has
// none. The orders go up in tens to 30, which the renumbering rows and the order 40 of a new
// category rest on.
const QList<QJsonObject> abc{category("cA", "Супы", 10), category("cB", "Горячее", 20),
                             category("cC", "Напитки", 30)};

// Both dishes belong to cA: d1 with two active sizes, v1 and v2, and d2 with v3, which is
// inactive. The stop line therefore counts out of 2, not 3.
MenuData snapshot(QList<QJsonObject> categories = abc, QList<QJsonObject> stops = {}) {
    return menuDataOf(MenuMaps{.categories = std::move(categories),
                               .products = {dish("d1", "Борщ", "cA", {size("v1", true), size("v2", true)}),
                                            dish("d2", "Солянка", "cA", {size("v3", false)})},
                               .variantStops = std::move(stops)});
}

QJsonObject body(const FakeRequest& r) {
    return r.json().toObject();
}

} // namespace

// Each test puts a card over the snapshot into a host window, works it through its widgets' object
// names, and then compares the recorded writes and the host's callback lists. The fixture is
// declared before the host in these tests, so the card is destroyed while the server and its
// client still exist.
class CategoryCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty error column means that the label must not show at all, not that it shows an empty
    // text.
    void fieldChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("orderError");
        QTest::newRow("spaces only") << "   "
                                     << "10"
                                     << "Введите название категории"
                                     << "";
        QTest::newRow("a fraction") << "Салаты"
                                    << "10.5"
                                    << ""
                                    << "Порядок: целое число, например 10";
        QTest::newRow("letters") << "Салаты"
                                 << "десять"
                                 << ""
                                 << "Порядок: целое число, например 10";
    }
    void fieldChecks() {
        QFETCH(QString, name);
        QFETCH(QString, order);
        QFETCH(QString, nameError);
        QFETCH(QString, orderError);
        MenuFixture m;
        CardHost h;
        h.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[1]), h.calls(),
                                "card-category-cB"));
        h.type("categoryName", name);
        h.type("categoryOrder", order);
        // One field is wrong in each row and the other is valid, so the checks below also prove
        // that an error appears at its own field alone.
        h.press("saveCategory");
        QCOMPARE(h.shows("categoryNameError"), !nameError.isEmpty());
        QCOMPARE(h.shows("categoryOrderError"), !orderError.isEmpty());
        if (!nameError.isEmpty())
            QCOMPARE(h.find<QLabel>("categoryNameError")->text(), nameError);
        if (!orderError.isEmpty())
            QCOMPARE(h.find<QLabel>("categoryOrderError")->text(), orderError);
        // The refusal happens in the card itself: the press leaves no write in the log.
        QVERIFY(requestlog::writes(m.server()).isEmpty());
    }

    // A negative order is a whole number: sent as typed, alone, with the record's version.
    void negativeOrderIsSent() {
        MenuFixture m;
        Records records(m, "menu-categories", abc);
        CardHost h;
        h.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[1]), h.calls(),
                                "card-category-cB"));
        h.type("categoryOrder", "-5");
        h.press("saveCategory");
        // The save finishes only after the answer arrives, so the callback is waited for; the log
        // is read after that.
        QTRY_COMPARE(h.saved, QStringList{"cB"});
        const QList<FakeRequest> sent = requestlog::writes(m.server());
        QCOMPARE(sent.size(), 1);
        // The whole body is compared, so sending the unchanged name along would fail here.
        QCOMPARE(body(sent[0]), (QJsonObject{{"sortOrder", -5}}));
        // The version travels in quotes. The store compares it with its own and would answer 409
        // to any other number.
        QCOMPARE(sent[0].header("If-Match"), QByteArray("\"1\""));
        QCOMPARE(h.dirty.last(), false);
    }

    // Two cards in turn: a new one, whose save button is there but disabled until it has a name,
    // and a saved one, whose button exists only while something differs from the record.
    void dirtyRules() {
        MenuFixture m;
        CardHost fresh;
        fresh.show(new CategoryCard(m.c(), snapshot(), std::nullopt, fresh.calls(), "card-category-new"));
        // The last category has order 30, so the new one is offered 40, one step of ten further.
        QCOMPARE(fresh.find<QLineEdit>("categoryOrder")->text(), QStringLiteral("40"));
        // Focus arrives once the window becomes active, which takes some turns of the event loop,
        // so this is polled.
        QTRY_COMPARE(QApplication::focusWidget(), fresh.find<QWidget>("categoryName"));
        fresh.type("categoryNameKk", "Сорпалар");
        // The Kazakh name alone does not make a category that can be saved, and the hint says
        // which field is lacking.
        QVERIFY(!fresh.enabled("saveCategory"));
        QCOMPARE(fresh.find<QLabel>("saveHint")->text(), QStringLiteral("Введите название"));
        fresh.type("categoryName", "Салаты");
        QVERIFY(fresh.enabled("saveCategory"));
        QCOMPARE(fresh.find<QLabel>("cardTitle")->text(), QStringLiteral("Салаты"));

        CardHost h;
        h.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[0]), h.calls(),
                                "card-category-cA"));
        // Null here means that a clean card has no save button at all, not a disabled one.
        QVERIFY(!h.find("saveCategory"));
        h.type("categoryName", "Супы и бульоны");
        QVERIFY(h.enabled("saveCategory"));
        // The trailing space is ignored in the comparison: "Супы " equals the stored "Супы", so
        // the card counts as clean again and the button goes.
        h.type("categoryName", "Супы ");
        QTRY_VERIFY(!h.find("saveCategory"));
        // Only the ends of the list are checked, as the number of reports in between is not part
        // of the rule.
        QCOMPARE(h.dirty.first(), true);
        QCOMPARE(h.dirty.last(), false);
    }

    // One create without a Kazakh name; with one, the create and a PATCH of nameKk alone that
    // carries the created version.
    void newCategoryCosts_data() {
        QTest::addColumn<QString>("nameKk");
        QTest::newRow("Russian only") << "";
        QTest::newRow("with Kazakh") << "Салаттар";
    }
    // No record store is set up here: the fixture's own server answers the create, and the version
    // it gives is the one the PATCH must carry.
    void newCategoryCosts() {
        QFETCH(QString, nameKk);
        MenuFixture m;
        CardHost h;
        auto* card =
            h.show(new CategoryCard(m.c(), snapshot(), std::nullopt, h.calls(), "card-category-new"));
        // The spaces around the name are typed on purpose; the create must carry it trimmed.
        h.type("categoryName", " Салаты ");
        if (!nameKk.isEmpty())
            h.type("categoryNameKk", nameKk);
        h.press("saveCategory");
        QTRY_COMPARE(h.saved.size(), 1);
        const QList<FakeRequest> sent = requestlog::writes(m.server());
        QCOMPARE(sent.size(), nameKk.isEmpty() ? 1 : 2);
        QCOMPARE(sent[0].path, m.path("/menu-categories"));
        QCOMPARE(body(sent[0]).value("name").toString(), QStringLiteral("Салаты"));
        QCOMPARE(body(sent[0]).value("sortOrder").toInt(), 40);
        // The card still gives the key after the save, so it can be compared with the one that was
        // sent.
        QCOMPARE(sent[0].header("Idempotency-Key"), card->createKey().toLatin1());
        if (!nameKk.isEmpty()) {
            QCOMPARE(sent[1].method, QByteArray("PATCH"));
            QCOMPARE(body(sent[1]), (QJsonObject{{"nameKk", nameKk}}));
            QCOMPARE(sent[1].header("If-Match"), QByteArray("\"1\""));
        }
        // onCreated is kept for a chain that breaks after the create. When the whole chain
        // succeeds, onSaved alone reports it.
        QVERIFY(h.created.isEmpty());
    }

    // The PATCH after the create fails: the screen adopts the created category and the next
    // save only patches it.
    void failureAfterTheCreate() {
        MenuFixture m;
        // The queued error serves one PATCH. The create before it and the PATCH of the second
        // press get the server's usual answers.
        m.server().queue("PATCH", m.path("/menu-categories/*"),
                         FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        CardHost h;
        auto* card =
            h.show(new CategoryCard(m.c(), snapshot(), std::nullopt, h.calls(), "card-category-new"));
        h.type("categoryName", "Салаты");
        h.type("categoryNameKk", "Салаттар");
        h.press("saveCategory");
        // The category exists on the server though the save failed, so the card hands its id to
        // the screen through onCreated and not through onSaved.
        QTRY_COMPARE(h.created.size(), 1);
        QVERIFY(h.saved.isEmpty());
        QVERIFY(h.shows("saveError"));
        // The Kazakh name has not reached the server, so the card is still dirty and can be saved
        // again.
        QVERIFY(card->dirty());
        // The card now holds the created record. Without it the next press would create a second
        // category.
        QCOMPARE(card->record()->id, h.created.front());
        h.press("saveCategory");
        QTRY_COMPARE(h.saved, h.created);
        const QList<FakeRequest> sent = requestlog::writes(m.server());
        // Three writes: the create, the PATCH that failed and its repeat. A second create would
        // show up as a different method and path in the last one.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[2].method, QByteArray("PATCH"));
        QCOMPARE(sent[2].path, m.path("/menu-categories/" + h.created.front()));
        QCOMPARE(body(sent[2]), (QJsonObject{{"nameKk", "Салаттар"}}));
    }

    // The create's answer is lost: the next press sends the same key, and the server has one
    // category for both.
    void sameKeyAfterADroppedAnswer() {
        MenuFixture m;
        // Shared between the handler and the test, so that clearing it below changes how later
        // requests are answered.
        auto dropping = std::make_shared<bool>(true);
        m.server().on("POST", m.path("/menu-categories"), [stand = m.stand, dropping](const FakeRequest& r) {
            // The request is answered in full before the flag is looked at, so the category is
            // created even when its answer is then dropped.
            FakeResponse answer = stand->answer(r);
            return *dropping ? FakeResponse::dropped() : answer;
        });
        CardHost h;
        auto* card =
            h.show(new CategoryCard(m.c(), snapshot(), std::nullopt, h.calls(), "card-category-new"));
        h.type("categoryName", "Салаты");
        h.press("saveCategory");
        QTRY_VERIFY(h.shows("saveError"));
        // The error may show before the save has ended; the next press has to come after that.
        QTRY_VERIFY(!card->saving());
        // With the answer lost the card knows no id, so it has no created category to report.
        QVERIFY(h.created.isEmpty());
        *dropping = false;
        h.press("saveCategory");
        QTRY_COMPARE(h.saved.size(), 1);
        const QList<FakeRequest> posts = m.server().requests("POST", m.path("/menu-categories"));
        // The number of posts is left open and each must carry the same key, since that is what
        // lets the server recognise a repeat.
        for (const FakeRequest& post : posts)
            QCOMPARE(post.header("Idempotency-Key"), card->createKey().toLatin1());
        // The list is asked of the server's stand directly, so what is counted is the state it
        // holds and not what the card believes.
        const FakeResponse list =
            m.stand->answer(FakeRequest{.method = "GET", .path = m.path("/menu-categories")});
        int salads = 0;
        // The comparison yields 0 or 1, so the sum is the number of categories with that name.
        for (const QJsonValue& v : QJsonDocument::fromJson(list.body).object().value("items").toArray())
            salads += v.toObject().value("name").toString() == u"Салаты";
        QCOMPARE(salads, 1);
    }

    // The screen reloads while the card is dirty: the typed text stays and the save carries
    // the reloaded version.
    void reloadWhileDirty() {
        MenuFixture m;
        // The store already holds version 4 while the card is built from version 1, so a save
        // without the reload would get 409.
        Records records(m, "menu-categories", {category("cA", "Супы", 10, 4), abc[1], abc[2]});
        CardHost h;
        auto* card = h.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[0]), h.calls(),
                                             "card-category-cA"));
        h.type("categoryName", "Первые блюда");
        // Someone else moved the category meanwhile: the untouched order takes the new value
        // and is not sent back over it.
        card->takeInputs(snapshot({category("cA", "Супы", 15, 4), abc[1], abc[2]}));
        // The two fields part ways: the name was typed and stays, the order was not touched and
        // goes from 10 to 15.
        QCOMPARE(h.find<QLineEdit>("categoryName")->text(), QStringLiteral("Первые блюда"));
        QCOMPARE(h.find<QLineEdit>("categoryOrder")->text(), QStringLiteral("15"));
        QVERIFY(card->dirty());
        h.press("saveCategory");
        QTRY_COMPARE(h.saved.size(), 1);
        const QList<FakeRequest> sent = requestlog::writes(m.server());
        QCOMPARE(sent.size(), 1);
        // Version 4 comes from takeInputs; the version 1 the card was opened with must be gone.
        QCOMPARE(sent[0].header("If-Match"), QByteArray("\"4\""));
        // The order 15 is missing from the body because it equals the reloaded record, and changes
        // are measured against that one.
        QCOMPARE(body(sent[0]), (QJsonObject{{"name", "Первые блюда"}}));

        // A clean card takes the reloaded fields.
        CardHost clean;
        auto* other = clean.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[1]),
                                                  clean.calls(), "card-category-cB"));
        // Nothing was typed here, so name, order and version may all be replaced, and the card
        // must not take the new values for edits.
        other->takeInputs(snapshot({abc[0], category("cB", "Вторые блюда", 25, 2), abc[2]}));
        QCOMPARE(clean.find<QLineEdit>("categoryName")->text(), QStringLiteral("Вторые блюда"));
        QCOMPARE(clean.find<QLineEdit>("categoryOrder")->text(), QStringLiteral("25"));
        QVERIFY(!other->dirty());
    }

    // After a move the categories are numbered 10, 20, 30 in their new sequence, and only those
    // whose number changed are sent, from the top down.
    void renumbering_data() {
        QTest::addColumn<QList<QJsonObject>>("categories");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("sent"); // id=order in the order sent
        // The new sequence is C, A, B: C goes from 30 to 10, A from 10 to 20 and B from 20 to 30,
        // so all three are sent.
        QTest::newRow("C to the top") << abc << 2 << 0 << QStringList{"cC=10", "cA=20", "cB=30"};
        // The new sequence is A, C, B. A keeps its 10 and is not sent.
        QTest::newRow("B below C") << abc << 1 << 2 << QStringList{"cC=20", "cB=30"};
        // The old numbers are not multiples of ten, so C goes from 9 to 30 and is sent although it
        // did not move.
        QTest::newRow("5, 7, 9") << QList<QJsonObject>{category("cA", "Супы", 5),
                                                       category("cB", "Горячее", 7),
                                                       category("cC", "Напитки", 9)}
                                 << 0 << 1 << QStringList{"cB=10", "cA=20", "cC=30"};
    }
    void renumbering() {
        QFETCH(QList<QJsonObject>, categories);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, sent);
        MenuFixture m;
        Records records(m, "menu-categories", categories);
        CardHost h;
        // The card is that of the first category whichever one moves, so the save below is
        // reported for cA even when cB or cC was moved.
        h.show(new CategoryCard(m.c(), snapshot(categories), MenuCategory::fromJson(categories[0]), h.calls(),
                                "card-category-cA"));
        auto* order = h.find<OrderSection>("categoryOrder-cA");
        QVERIFY(order && order->isVisibleTo(&h.window));
        const QString moved = categories[from].value("id").toString();
        // Arrows one step at a time, a drag by the handle otherwise.
        if (to == from - 1)
            h.press("orderUp-" + moved);
        else if (to == from + 1)
            h.press("orderDown-" + moved);
        else {
            // Dragged by the handle and let go over the top edge of the row it should take.
            QWidget* handle = h.find("orderHandle-" + moved);
            // This is the row now standing at the wanted place. Letting go near its top puts the
            // moved row before it, which suits a drag upwards such as 2 to 0.
            QWidget* target = h.find("order-" + categories[to].value("id").toString());
            QTest::mousePress(handle, Qt::LeftButton);
            // The release goes to the handle, where the press began, and its position is in the
            // handle's coordinates. The point 2 px below the target's top edge is therefore mapped
            // to the screen and back.
            QTest::mouseRelease(handle, Qt::LeftButton, {},
                                handle->mapFromGlobal(target->mapToGlobal(QPoint(5, 2))));
        }
        QTRY_COMPARE(h.saved, QStringList{"cA"});
        QStringList got;
        // Path and body are joined as id=order, so one comparison covers which categories were
        // sent, their numbers and the sequence of the requests.
        for (const FakeRequest& r : requestlog::writes(m.server()))
            got << r.path.section(u'/', -1) + "=" + QString::number(body(r).value("sortOrder").toInt());
        QCOMPARE(got, sent);
    }

    // A drag by the handle lands where the pointer lets go; the rest of the row does not drag.
    void dropPositions() {
        // The result is how many of the listed heights the pointer has passed: 0 passes none, 20
        // passes the 10 but not the 30, and 99 passes both. Two rows thus give three places.
        QCOMPARE(OrderSection::dropPosition({10, 30}, 0), 0);
        QCOMPARE(OrderSection::dropPosition({10, 30}, 20), 1);
        QCOMPARE(OrderSection::dropPosition({10, 30}, 99), 2);
    }

    void failedMoveRestoresAndReloads() {
        MenuFixture m;
        // The conflict is queued for this one request; the card has to put the rows back itself.
        m.server().queue("POST", m.path("/menu-categories/cA/product-order"),
                         FakeResponse::error(409, "CONFLICT", "changed"));
        CardHost h;
        h.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[0]), h.calls(),
                                "card-category-cA"));
        auto* order = h.find<OrderSection>("productOrder-cA");
        QVERIFY(order && order->isVisibleTo(&h.window));
        h.press("orderDown-d1");
        // Checked right after the press, before the event loop can bring the answer: the section
        // is busy and its arrows are off, so no second move can start on top of the first.
        QVERIFY(order->busy());
        QVERIFY(!h.find<QToolButton>("orderUp-d1")->isEnabled());
        // onSaved is called after the failure too, and that is what makes the screen load the menu
        // again.
        QTRY_COMPARE(h.saved, QStringList{"cA"});
        QCOMPARE(order->items().front().id, QStringLiteral("d1"));
        const QList<FakeRequest> sent = requestlog::writes(m.server());
        QCOMPARE(sent.size(), 1);
        // Dishes are ordered by one request with the full list of ids, unlike categories, which
        // get a PATCH for each changed number.
        QCOMPARE(body(sent[0]), (QJsonObject{{"productIds", QJsonArray{"d2", "d1"}}}));
    }

    // Stopped sizes off sale do not count, so the line never names more than there are; the
    // lift stays while any stop record exists.
    void stopLine_data() {
        QTest::addColumn<QList<QJsonObject>>("stops");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("stopAll");
        QTest::addColumn<bool>("lift");
        QTest::newRow("nothing stopped")
            << QList<QJsonObject>{} << "В филиале «Достык» все блюда категории в продаже" << true << false;
        // Two stop records, one for a channel and one without, name the same size v1, so it counts
        // once: 1 of 2.
        QTest::newRow("one size in two channels") << QList<QJsonObject>{stopOf("v1", "POS"), stopOf("v1")}
                                                  << "В филиале «Достык» на стопе 1 из 2" << true << true;
        // Three stops but 2 of 2, as v3 is inactive. With no active size left to stop, the stop
        // button goes.
        QTest::newRow("every size, one off sale")
            << QList<QJsonObject>{stopOf("v1"), stopOf("v2"), stopOf("v3")}
            << "В филиале «Достык» на стопе 2 из 2" << false << true;
        // The line reads as if nothing were stopped, yet the lift is offered, because the record
        // of v3 is still there to be removed.
        QTest::newRow("only the size off sale")
            << QList<QJsonObject>{stopOf("v3")} << "В филиале «Достык» все блюда категории в продаже" << true
            << true;
    }
    void stopLine() {
        QFETCH(QList<QJsonObject>, stops);
        QFETCH(QString, line);
        QFETCH(bool, stopAll);
        QFETCH(bool, lift);
        MenuFixture m;
        CardHost h;
        h.show(new CategoryCard(m.c(), snapshot(abc, stops), MenuCategory::fromJson(abc[0]), h.calls(),
                                "card-category-cA"));
        QCOMPARE(h.find<QLabel>("categoryStopState")->text(), line);
        QCOMPARE(h.shows("categoryStopOn"), stopAll);
        QCOMPARE(h.shows("categoryStopOff"), lift);
    }

    // The two halves separate the conditions: without dishes both the stop section and the dish
    // order are hidden, without a branch only the stop section is.
    void stopSectionNeedsABranchAndDishes() {
        MenuFixture m;
        CardHost withoutDishes;
        withoutDishes.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[1]),
                                            withoutDishes.calls(), "card-category-cB"));
        QVERIFY(!withoutDishes.shows("categoryStop"));
        QVERIFY(!withoutDishes.shows("productOrder-cB"));
        // The user's branches are gone since the sign-in: no branch is current.
        m.server().on("GET", m.path("/restaurants"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        // The card is made only after the reload has finished, so it sees no current branch from
        // the start.
        awaitTask(m.c().reloadBranches());
        QVERIFY(!m.c().currentBranch());
        CardHost h;
        h.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[0]), h.calls(),
                                "card-category-cA"));
        QVERIFY(!h.shows("categoryStop"));
        QVERIFY(h.shows("productOrder-cA"));
    }

    // Three branches: the second refuses, the third is never asked; the menu still reloads.
    void stopOverBranchesStopsAtTheFirstFailure() {
        MenuFixture m;
        // The queued answers are used before this standing one: the first request succeeds and the
        // second gets 403. A third would be answered here with success and so would show in the
        // log.
        m.server().on("PUT", m.path("/menu-categories/cA/availability"), FakeResponse::json(QJsonObject{}));
        m.server().queue("PUT", m.path("/menu-categories/cA/availability"),
                         FakeResponse::json(QJsonObject{}));
        m.server().queue("PUT", m.path("/menu-categories/cA/availability"),
                         FakeResponse::error(403, "FORBIDDEN", "no"));
        CardHost h;
        h.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[0]), h.calls(),
                                "card-category-cA"));
        h.press("categoryStopOn");
        QTRY_VERIFY(h.find("stopDialog"));
        // Only r1 and r3 are pressed, yet r2 is sent second: the dialog opens with the current
        // branch already chosen.
        h.press("stopBranch-r1");
        h.press("stopBranch-r3");
        h.press("stopReasonChip-NO_PRODUCT");
        h.press("confirmStop");
        // The first branch did change, so the save is reported in spite of the refusal by the
        // second.
        QTRY_COMPARE(h.saved, QStringList{"cA"});
        const QList<FakeRequest> sent = requestlog::writes(m.server());
        QCOMPARE(sent.size(), 2);
        // The reason is sent as the chip's text and not as its code, and there is no channel in
        // the body.
        QCOMPARE(body(sent[0]),
                 (QJsonObject{{"restaurantId", "r1"}, {"status", "STOP_LIST"}, {"reason", "Нет продукта"}}));
        QCOMPARE(body(sent[1]).value("restaurantId").toString(), QStringLiteral("r2"));
    }

    // Three stops over two sizes fall into two groups, POS and no channel. The request is for the
    // whole category, so one per group is enough.
    void liftSendsOneRequestPerChannel() {
        MenuFixture m;
        m.server().on("PUT", m.path("/menu-categories/cA/availability"), FakeResponse::json(QJsonObject{}));
        CardHost h;
        h.show(new CategoryCard(m.c(), snapshot(abc, {stopOf("v1", "POS"), stopOf("v2"), stopOf("v1")}),
                                MenuCategory::fromJson(abc[0]), h.calls(), "card-category-cA"));
        h.press("categoryStopOff");
        QTRY_VERIFY(h.find("confirmCategoryLift"));
        h.press("confirmCategoryLift");
        QTRY_COMPARE(h.saved, QStringList{"cA"});
        const QList<FakeRequest> sent = requestlog::writes(m.server());
        QCOMPARE(sent.size(), 2);
        QCOMPARE(body(sent[0]),
                 (QJsonObject{{"restaurantId", "r2"}, {"channel", "POS"}, {"status", "ACTIVE"}}));
        // The stops without a channel are lifted by a body without that key, in the same way as
        // they are recorded.
        QCOMPARE(body(sent[1]), (QJsonObject{{"restaurantId", "r2"}, {"status", "ACTIVE"}}));
    }

    // A card is a page of its own: its margins follow its own width class, and moving within a
    // class leaves them.
    void marginsFollowTheCardsClass_data() {
        // The third column is another width of the same class. The rows put 580 on the narrow side
        // with 16 px and 620 on the wider one with 24 px, so the change lies between them.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("sameClass");
        QTest::newRow("a side sheet") << 420 << 16 << 560;
        QTest::newRow("580 is still narrow") << 580 << 16 << 440;
        QTest::newRow("the page of a 1024 window") << 760 << 24 << 620;
        QTest::newRow("wide") << 1100 << 24 << 960;
    }
    void marginsFollowTheCardsClass() {
        QFETCH(int, width);
        QFETCH(int, side);
        QFETCH(int, sameClass);
        MenuFixture m;
        CardHost h;
        auto* card = h.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[0]), h.calls(),
                                             "card-category-cA"));
        const auto fit = [&](int to) {
            // The card is narrower or wider than wanted by the same amount as the window, so the
            // difference is added: a window 20 px wider than its card is set to 440 for a card of
            // 420.
            h.window.resize(h.window.width() + to - card->width(), 900);
            QTRY_COMPARE(card->width(), to);
        };
        // Read from the layout at each call, because the margins may change with every resize.
        const auto margin = [&] { return h.find("cardBottomBar")->layout()->contentsMargins().left(); };
        fit(width);
        QCOMPARE(margin(), side);
        // The header is remembered as an object: had the card rebuilt itself on the second resize,
        // another header would be found in its place.
        const QPointer<QWidget> header = card->findChild<CardHeader*>();
        fit(sameClass);
        QCOMPARE(margin(), side);
        QCOMPARE(card->findChild<CardHeader*>(), header.data());
    }

    void hiddenCategory() {
        MenuFixture m;
        QJsonObject hidden = abc[2];
        // The key is taken out and not set to false, so a record that does not say it is active
        // must count as hidden.
        hidden.remove("active");
        Records records(m, "menu-categories", {abc[0], abc[1], hidden});
        CardHost h;
        h.show(new CategoryCard(m.c(), snapshot({abc[0], abc[1], hidden}), MenuCategory::fromJson(hidden),
                                h.calls(), "card-category-cC"));
        QVERIFY(h.shows("cardHidden"));
        // A hidden category can be returned but not removed again.
        QVERIFY(!h.shows("removeCategory"));
        h.press("returnCard");
        QTRY_COMPARE(h.saved, QStringList{"cC"});
        // Returning is a PATCH of the one field, with the name and the order left alone.
        QCOMPARE(body(requestlog::writes(m.server()).front()), (QJsonObject{{"active", true}}));
    }

    // Closed while its save is on the way: the answer finds nothing to touch.
    void closedMidSave() {
        MenuFixture m;
        m.slow("PATCH", "/menu-categories/cA", category("cA", "Первые", 10, 2), 300);
        // Held by pointer so that the window and the card can be destroyed in the middle of the
        // test while the fixture lives on.
        auto h = std::make_unique<CardHost>();
        h->show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[0]), h->calls(),
                                 "card-category-cA"));
        h->type("categoryName", "Первые");
        h->press("saveCategory");
        // The request has to be on its way before the host goes, or closing would simply prevent
        // the save.
        QTRY_COMPARE(requestlog::writes(m.server()).size(), 1);
        h.reset();
        // Waiting until the client has nothing in flight gives a late answer the time to arrive.
        // The callbacks hold a pointer to the destroyed host, so reaching them now would be an
        // error.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
    }

    // Sections are parted by a 1 px line with room above and below it, not by a filled band.
    void sectionDividersAreLines() {
        const Gallery g(false, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m;
        CardHost h;
        h.show(new CategoryCard(m.c(), snapshot(), MenuCategory::fromJson(abc[0]), h.calls(),
                                "card-category-cA"));
        const QImage shot = h.window.grab().toImage();
        // Counts the dividers looked at, so that the test cannot pass by finding none.
        int seen = 0;
        for (QWidget* line : h.window.findChildren<QWidget*>(QStringLiteral("cardDivider"))) {
            if (!line->isVisibleTo(&h.window))
                continue;
            ++seen;
            // The point is the middle of the divider's top edge, in window coordinates to match
            // the picture.
            const QPoint at = line->mapTo(&h.window, QPoint(line->width() / 2, 0));
            const QColor ink = shot.pixelColor(at);
            // Nine pixels above and below must differ from the line itself. A filled band more
            // than 9 px high would have the same colour at the lower point.
            QVERIFY(shot.pixelColor(at - QPoint(0, 9)) != ink);
            QVERIFY(shot.pixelColor(at + QPoint(0, 9)) != ink);
        }
        QVERIFY(seen > 0);
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m;
        CardHost fresh;
        fresh.window.resize(720, 900);
        fresh.show(new CategoryCard(m.c(), snapshot(), std::nullopt, fresh.calls(), "card-category-new"));
        QVERIFY(g.shoot(&fresh.window, QStringLiteral("category_card_new")));
        CardHost h;
        h.window.resize(720, 1300);
        // The stop and the Kazakh name typed below bring the stop section and the unsaved state
        // into the picture.
        h.show(new CategoryCard(m.c(), snapshot(abc, {stopOf("v1", "POS")}), MenuCategory::fromJson(abc[0]),
                                h.calls(), "card-category-cA"));
        h.type("categoryNameKk", "Сорпалар");
        QVERIFY(g.shoot(&h.window, QStringLiteral("category_card")));
    }
};

TABRO_TEST(CategoryCardTest)
#include "category_card_test.moc"
