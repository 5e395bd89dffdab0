// The ready promotions: what a card shows by its count, switching off and what it archives,
// the numbers dialog and what it sends, enabling through the builder, the columns by width, and
// closing mid-request.
#include "promotion_fixture.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "widgets/components.h"

using namespace Qt::StringLiterals;

namespace {

// Drives the ready-promotions view against a fake server and checks both what the cards show and
// what goes over the wire. Most cases build a ReadyWindow from template records, wait for its
// first load, script the server's further answers, then press controls found by object name.
// Results are read from the request log and two counters: templateReads() is 1 after the first
// load and 2 after a reload, and changes rises when a promotion is switched off or enabled but not
// when its numbers are saved.
QJsonArray threeTemplates() {
    return QJsonArray{readyTemplate(u"FIRST_ORDER"_s, QJsonValue()), readyTemplate(u"SECOND_ORDER"_s, 0),
                      readyTemplate(u"BIRTHDAY"_s, 3, QJsonArray{"p1", "p2", "p3"}),
                      readyTemplate(u"WIN_BACK"_s, 1, QJsonArray{"p4"})};
}

// Gives an empty string both when the window has no message area and when nothing is shown, so it
// can be polled with QTRY_COMPARE before the message appears.
QString readyMessage(QWidget* window) {
    const MessageArea* area = MessageArea::of(window);
    return area && area->shown() ? area->shown()->text : QString();
}

// Switches a template off with the reason given.
void switchOff(ReadyWindow& w, const QString& code, const QString& reason) {
    w.press(u"disable-"_s + code);
    // The reason field appears some time after the press, so nothing may be read or typed before
    // it is visible.
    QTRY_VERIFY(visibleNamed(u"reason"_s));
    QCOMPARE(w.text(u"reasonNote"_s), u"Акция уйдёт в архив. Включить её снова можно этой же кнопкой «Включить»"_s);
    w.type(u"reason"_s, reason);
    w.press(u"confirmReason"_s);
}

} // namespace

// The slots share no state: each builds its own window and fake server, so scripted answers and
// counters start afresh. A slot with a _data partner runs once per row of it.
class ReadyPromotionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardsByTheirCount() {
        ReadyWindow w(threeTemplates());
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.shows(u"template-BIRTHDAY"_s));
        QCOMPARE(w.text(u"readyNote"_s), u"Выберите готовую акцию, поправьте числа и включите её"_s);
        struct Card {
            QString code;
            QString chip;
        };
        // An empty chip text stands for a card that is not enabled. A null count and a count of 0
        // both give no chip, 1 gives the plain word, and 3 gives the word with the number.
        for (const Card& card : {Card{u"FIRST_ORDER"_s, {}}, Card{u"SECOND_ORDER"_s, {}},
                                 Card{u"BIRTHDAY"_s, u"Включено: 3"_s}, Card{u"WIN_BACK"_s, u"Включена"_s}}) {
            // A missing chip is compared as an empty string, which is how the table above writes
            // "no chip".
            const auto* chip = w.find<TabroChip>(u"enabledChip-"_s + card.code);
            QCOMPARE(chip ? chip->text() : QString(), card.chip);
            // Exactly one of the two buttons shows on a card, and the chip decides which, while
            // the numbers button is there in both states.
            QCOMPARE(w.shows(u"enable-"_s + card.code), card.chip.isEmpty());
            QCOMPARE(w.shows(u"disable-"_s + card.code), !card.chip.isEmpty());
            QVERIFY(w.shows(u"numbers-"_s + card.code));
        }
        QCOMPARE(w.text(u"numbersSource-BIRTHDAY"_s), u"Числа сети"_s);
        QCOMPARE(w.text(u"numbersSource-WIN_BACK"_s), u"Предложение Ovelka"_s);
    }

    // One switch-off becomes one archive request per promotion id, sent in the order of the
    // template's id list.
    void switchingOffArchivesInOrder() {
        ReadyWindow w(threeTemplates());
        QVERIFY(w.loaded());
        for (const char* id : {"p1", "p2", "p3"})
            w.f->server.on("POST", kPromotions + u"/"_s + QLatin1String(id) + u"/archive"_s, FakeResponse::json({}));
        QTRY_VERIFY(w.shows(u"disable-BIRTHDAY"_s));
        switchOff(w, u"BIRTHDAY"_s, u"  Сезон прошёл "_s);
        // The second template read comes after the last archive, so waiting for it makes the
        // request log complete before it is compared.
        QTRY_COMPARE(w.templateReads(), 2);
        QCOMPARE(requestlog::paths(requestlog::writes(w.f->server), kCrmBase),
                 (QStringList{u"POST /promotions/p1/archive"_s, u"POST /promotions/p2/archive"_s,
                              u"POST /promotions/p3/archive"_s}));
        // The reason was typed with blanks around it and must arrive trimmed in all three bodies.
        for (const QJsonObject& body : requestlog::bodies(requestlog::writes(w.f->server)))
            QCOMPARE(body, (QJsonObject{{"reason", "Сезон прошёл"}}));
        // Three archives count as one change, not three.
        QCOMPARE(w.changes, 1);
        QTRY_COMPARE(readyMessage(&w.window), u"Акция выключена"_s);
    }

    // The record says two promotions are enabled but lists no ids. There is nothing to archive, so
    // no write goes out, yet the list is read again and the change is counted.
    void switchingOffWithoutIds() {
        ReadyWindow w(QJsonArray{readyTemplate(u"WIN_BACK"_s, 2)});
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.shows(u"disable-WIN_BACK"_s));
        switchOff(w, u"WIN_BACK"_s, u"Не нужна"_s);
        QTRY_COMPARE(w.templateReads(), 2);
        QCOMPARE(w.changes, 1);
        QVERIFY(requestlog::writes(w.f->server).isEmpty());
    }

    // The second of three archives is refused with 409. The third is then never requested, which
    // leaves two writes, but p1 is already archived, so the list must still be reloaded and the
    // change counted.
    void aFailedArchiveStopsAndStillReloads() {
        ReadyWindow w(threeTemplates());
        QVERIFY(w.loaded());
        w.f->server.on("POST", kPromotions + u"/p1/archive"_s, FakeResponse::json({}));
        w.f->server.on("POST", kPromotions + u"/p2/archive"_s, FakeResponse::error(409, u"CONFLICT"_s, u"Уже в архиве"_s));
        QTRY_VERIFY(w.shows(u"disable-BIRTHDAY"_s));
        switchOff(w, u"BIRTHDAY"_s, u"Сезон прошёл"_s);
        QTRY_COMPARE(w.templateReads(), 2);
        QCOMPARE(requestlog::writes(w.f->server).size(), 2);
        QCOMPARE(w.changes, 1);
    }

    void goingBackFromTheReasonSendsNothing() {
        ReadyWindow w(threeTemplates());
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.shows(u"disable-BIRTHDAY"_s));
        w.press(u"disable-BIRTHDAY"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        w.pressKey(u"reason"_s, Qt::Key_Escape);
        QTRY_VERIFY(!visibleNamed(u"reason"_s));
        // The checks below prove that something did not happen, so they wait until the client has
        // no request open; read earlier, they could pass before a late request.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(requestlog::writes(w.f->server).isEmpty());
        QCOMPARE(w.templateReads(), 1);
    }

    // The rows show that each number has its own rule: "10,5" is accepted as a percent but refused
    // for withinDays, an amount with three decimals is refused, and a blank between thousands is
    // allowed.
    void numbersDialog_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("percent 10,5") << u"percent"_s << u"10,5"_s << true;
        QTest::newRow("within days 10,5") << u"withinDays"_s << u"10,5"_s << false;
        QTest::newRow("amount 12.345") << u"amount"_s << u"12.345"_s << false;
        QTest::newRow("amount with blanks") << u"amount"_s << u"1 500"_s << true;
    }
    void numbersDialog() {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        ReadyWindow w(QJsonArray{readyTemplate(u"SECOND_ORDER"_s, 0, {},
                                               QJsonObject{{"percent", 10}, {"withinDays", 14}, {"amount", "500.00"}})});
        QVERIFY(w.loaded());
        w.f->server.on("PUT", kTemplates + u"/SECOND_ORDER"_s, FakeResponse::json(QJsonObject{{"version", 5}}));
        QTRY_VERIFY(w.shows(u"numbers-SECOND_ORDER"_s));
        w.press(u"numbers-SECOND_ORDER"_s);
        QTRY_VERIFY(visibleNamed(u"templateValue-percent"_s));
        QCOMPARE(w.text(u"templateValue-amount"_s), u"500.00"_s);
        QCOMPARE(w.text(u"templateValue-withinDays"_s), u"14"_s);
        w.type(u"templateValue-"_s + key, typed);
        // Refused input shows itself as a disabled save button, so those rows end here without a
        // request.
        QCOMPARE(w.enabled(u"saveTemplateNumbers"_s), accepted);
        if (!accepted)
            return;
        w.press(u"saveTemplateNumbers"_s);
        QVERIFY(w.f->server.waitForRequest("PUT", kTemplates + u"/SECOND_ORDER"_s));
        // The percent is loaded as the number 10 but sent back as the string "10", while
        // withinDays stays a number and the amount stays a string.
        QJsonObject values{{"percent", "10"}, {"withinDays", 14}, {"amount", "500.00"}};
        // Only the two accepted rows get here: "10,5" goes out as "10.5" and "1 500" as "1500".
        // The fields not typed in keep their loaded values.
        values.insert(key, key == u"percent" ? u"10.5"_s : u"1500"_s);
        // The request carries version 4, the one in hand before the save; the 5 in the scripted
        // answer arrives too late for it.
        QCOMPARE(w.f->server.requests("PUT", kTemplates + u"/SECOND_ORDER"_s).first().json().toObject(),
                 (QJsonObject{{"values", values}, {"version", 4}}));
        QTRY_COMPARE(w.templateReads(), 2);
        QCOMPARE(w.changes, 0);
    }

    // Runs the builder twice on one card, first cancelled and then saved, so the counters show
    // that only the save has an effect.
    void enablingOpensTheBuilder() {
        ReadyWindow w(QJsonArray{readyTemplate(u"FIRST_ORDER"_s, 0)});
        QVERIFY(w.loaded());
        // Empty category and product lists are scripted before the builder is opened.
        w.f->server.on("GET", kCrmBase + "/menu-categories", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        w.f->server.on("GET", kCrmBase + "/products", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        w.f->server.on("POST", kPromotions, FakeResponse::json(QJsonObject{{"id", "p9"}}, 201));
        QTRY_VERIFY(w.shows(u"enable-FIRST_ORDER"_s));
        // Left without saving: nothing changes.
        w.press(u"enable-FIRST_ORDER"_s);
        QTRY_VERIFY(visibleNamed(u"promotionBuilder"_s));
        pressControl(visibleNamed(u"cancelPromotion"_s));
        QTRY_VERIFY(!visibleNamed(u"promotionBuilder"_s));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.templateReads(), 1);
        QCOMPARE(w.changes, 0);

        w.press(u"enable-FIRST_ORDER"_s);
        QTRY_VERIFY(visibleNamed(u"promotionBuilder"_s));
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed(u"promotionName"_s))->text(), u"Шаблон FIRST_ORDER"_s);
        pressControl(visibleNamed(u"savePromotion"_s));
        QTRY_VERIFY(!visibleNamed(u"promotionBuilder"_s));
        QTRY_COMPARE(w.templateReads(), 2);
        QCOMPARE(w.changes, 1);
        // The template's code travels with the new promotion and ties it to the card it was
        // enabled from.
        QCOMPARE(w.f->server.requests("POST", kPromotions).first().json().toObject().value("templateCode"),
                 QJsonValue("FIRST_ORDER"));
        QTRY_COMPARE(readyMessage(&w.window), u"Акция включена"_s);
    }

    // The limits are 900 and 600, both inclusive, and each is tested on both sides: 899 already
    // drops to two columns and 599 to one.
    void columnsByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("900") << 900 << 3;
        QTest::newRow("899") << 899 << 2;
        QTest::newRow("600") << 600 << 2;
        QTest::newRow("599") << 599 << 1;
    }
    void columnsByWidth() {
        QFETCH(int, width);
        QFETCH(int, columns);
        ReadyWindow w(threeTemplates(), width);
        QVERIFY(w.loaded());
        QTRY_COMPARE(w.view->columns(), columns);
        const QWidget* first = w.need(u"template-FIRST_ORDER"_s);
        const QWidget* second = w.need(u"template-SECOND_ORDER"_s);
        // Two cards share a top edge exactly when there is more than one column, so one comparison
        // covers all widths. It is retried because the layout may settle later than the column
        // count.
        QTRY_COMPARE(first->y() == second->y(), columns > 1);
    }

    void aLanguageSwitchReloads() {
        ReadyWindow w(threeTemplates());
        QVERIFY(w.loaded());
        awaitTask(w.f->controller->language().choose(u"kk"_s));
        QTRY_COMPARE(w.templateReads(), 2);
        // Just the first two characters are compared, so whatever follows the language code in the
        // header does not matter.
        QCOMPARE(w.f->server.requests("GET", kTemplates).last().header("Accept-Language").left(2), QByteArray("kk"));
    }

    // Builds the view by hand because the first answer has to be an error, while ReadyWindow is
    // given a list of templates.
    void failedFirstLoadRetries() {
        auto f = loyaltyFixture({"loyalty.manage"});
        f->server.on("GET", kTemplates, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        QWidget window;
        window.resize(1000, 700);
        auto* layout = new QVBoxLayout(&window);
        auto* view = new ReadyPromotions(*f->controller, [] {}, &window);
        layout->addWidget(view);
        window.show();
        QTRY_VERIFY(visibleNamed(u"loadRetry"_s));
        // The good answer replaces the failing one before the retry is pressed, otherwise the
        // retry would fail too.
        f->server.on("GET", kTemplates, FakeResponse::json(QJsonObject{{"items", threeTemplates()}}));
        pressControl(visibleNamed(u"loadRetry"_s));
        QTRY_VERIFY(view->templates());
        QTRY_VERIFY(window.findChild<QWidget*>(u"template-BIRTHDAY"_s));
    }

    void closedMidRequest() {
        ReadyWindow w(threeTemplates());
        QVERIFY(w.loaded());
        FakeHold gate;
        w.f->server.on("POST", kPromotions + u"/p1/archive"_s, FakeResponse::json({}).held(gate));
        QTRY_VERIFY(w.shows(u"disable-BIRTHDAY"_s));
        switchOff(w, u"BIRTHDAY"_s, u"Сезон прошёл"_s);
        // The view is deleted only once the archive request has reached the server, so its answer
        // is certain to come after the view is gone.
        QVERIFY(gate.waitForRequest());
        delete w.view;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(!w.view);
    }
};

TABRO_TEST(ReadyPromotionsTest)
#include "ready_promotions_test.moc"
