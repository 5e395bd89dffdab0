// Promo codes: a code's row, which promotions codes can be issued for, the issue dialog's
// checks and the request it sends, the count told after it, switching a code off, and closing
// mid-request.
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "loyalty_fixture.h"
#include "state/common/record_answers.h"
#include "test_main.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/loyalty/promo_codes_tab.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The same path serves reading the list (GET) and issuing codes (POST), so the tests tell the two
// apart by the method they pass to the fake server.
const QString kCodes = kCrmBase + u"/promo-codes"_s;
const QString kPromotions = kCrmBase + u"/promotions"_s;

// Builds one code as the server lists it. Entries in more replace the defaults, since insert
// overwrites an existing key: {"used", 3} leaves one "used" of 3. The id is "id-" plus the text,
// which the switch-off tests rely on for their address.
QJsonObject code(const QString& text, const QJsonObject& more = {}) {
    QJsonObject c{{"id", QString(u"id-"_s + text)}, {"code", text}, {"active", true}, {"promotionName", "Пицца"}, {"used", 0}};
    for (auto it = more.begin(); it != more.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

// The name and requiresCode sit inside "current", while id and status are at the top level. The
// name is derived from the id, so p3 becomes "Акция p3".
QJsonObject promotion(const QString& id, const QString& status, bool requiresCode) {
    return QJsonObject{{"id", id},
                       {"status", status},
                       {"current", QJsonObject{{"name", QString(u"Акция "_s + id)}, {"requiresCode", requiresCode}}}};
}

QJsonObject items(const QJsonArray& list) {
    return QJsonObject{{"items", list}};
}

// A shown window holding the tab, with a fake server behind it. Member order matters: members are
// destroyed in reverse, so the window and the tab inside it go before the fixture whose controller
// the tab was built with. The base gets the window's address before the window is constructed, so
// its constructor must not use the widget yet.
struct CodesWindow : ScreenHarness {
    FixedBranchZone zone;
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    // Becomes null when a test deletes the tab itself, so loaded() checks it before asking.
    QPointer<PromoCodesTab> tab;

    // The answers are registered before the tab is created, so its first requests already find
    // them. The log is cleared before that too, so request counts in the tests start with the
    // tab's own requests.
    explicit CodesWindow(FakeResponse list) : ScreenHarness(&window) {
        f = loyaltyFixture({"loyalty.manage"});
        f->server.on("GET", kCodes, std::move(list));
        // Two of the four can take codes: p-code and p-code2. p-public needs no code and p-old is
        // archived. p-public comes first so that taking simply the first promotion would show up
        // as a wrong promotionId in the request test.
        f->server.on("GET", kPromotions,
                     FakeResponse::json(items({promotion(u"p-public"_s, u"ACTIVE"_s, false),
                                               promotion(u"p-code"_s, u"ACTIVE"_s, true),
                                               promotion(u"p-old"_s, u"ARCHIVED"_s, true),
                                               promotion(u"p-code2"_s, u"ACTIVE"_s, true)})));
        f->server.clearLog();
        window.resize(900, 800);
        auto* layout = new QVBoxLayout(&window);
        tab = new PromoCodesTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        // qFail marks the test as failed but does not leave the constructor or the test body.
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    explicit CodesWindow(const QJsonArray& list = {}) : CodesWindow(FakeResponse::json(items(list))) {}

    // False when the list has not arrived within the wait or the tab is gone. Tests check this
    // first, since rows exist only after the answer has been handled.
    bool loaded() const {
        return tabroWaitFor([this] { return tab && tab->isLoaded(); }, kTabroTestWaitMs);
    }
    // Rows are keyed by "code-" plus the code's text, not by its id. The pointer can be null, so
    // check it before reading from it.
    const PromoCodeRow* row(const QString& text) const { return tab->rows()->row(u"code-"_s + text); }
    std::optional<TabroFoundPart> part(const QString& key) const { return tab->rows()->part(key); }
    // The leading :: is needed, as the member's own name hides the free function. A failed check
    // returns from this helper by default, not from the test that called it.
    void pressPart(const QString& key) const { QVERIFY2(::pressPart(tab->rows(), key), qPrintable(key)); }
    // The dialog opens only after the promotions have been answered, so the press is followed by a
    // wait. The per-customer field marks an open dialog because it is there for one code and for a
    // batch alike.
    bool openDialog() const {
        press(u"newCode"_s);
        return tabroWaitFor([] { return visibleNamed(u"codePerCustomer"_s) != nullptr; }, kTabroTestWaitMs);
    }
    void kind(bool batch) const {
        auto* segment = qobject_cast<QAbstractButton*>(visibleNamed(batch ? u"codeKind-batch"_s : u"codeKind-one"_s));
        QVERIFY(segment);
        segment->click();
    }
    void typeLine(const QString& name, const QString& text) const { QVERIFY2(setLine(name, text), qPrintable(name)); }
    bool saveEnabled() const { return actionEnabled(u"saveCode"_s); }
    // The cast is needed because a const method sees the window as const, while shownMessage takes
    // a plain pointer.
    std::optional<QString> message() const { return shownMessage(const_cast<QWidget*>(&window)); }
};

} // namespace

class PromoCodesTabTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // The subtitle's parts come in a fixed order: uses, per-guest limit, end date, then the
    // switched-off mark. A missing total drops "из N", and a missing end drops the date, but a
    // missing per-guest limit is spelled out.
    void aCodeRowReadsItsUses_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("switchOff");
        QTest::newRow("total, no per-guest limit, no end")
            << code(u"PIZZA500"_s, {{"used", 3}, {"maxUsesTotal", 50}})
            << u"Использован 3 из 50 · на клиента без лимита"_s << true;
        QTest::newRow("no limits")
            << code(u"PIZZA500"_s, {{"used", 0}}) << u"Использован 0 · на клиента без лимита"_s << true;
        // 19:30 UTC on 14 January is shown as 15 January, which holds only in a zone at least 4
        // hours 30 minutes ahead of UTC. Reading the date in UTC would give 14.01.2027.
        QTest::newRow("per guest and end, in the branch's day")
            << code(u"PIZZA500"_s, {{"used", 7}, {"maxUsesPerCustomer", 1}, {"validTo", "2027-01-14T19:30:00Z"}})
            << u"Использован 7 · на клиента 1 · до 15.01.2027"_s << true;
        QTest::newRow("switched off")
            << code(u"PIZZA500"_s, {{"used", 9}, {"maxUsesTotal", 10}, {"active", false}})
            << u"Использован 9 из 10 · на клиента без лимита · выключен"_s << false;
    }
    void aCodeRowReadsItsUses() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, subtitle);
        QFETCH(bool, switchOff);
        CodesWindow w(QJsonArray{json});
        QVERIFY(w.loaded());
        const PromoCodeRow* row = w.row(u"PIZZA500"_s);
        QVERIFY(row);
        QCOMPARE(row->title, u"PIZZA500 · Пицца"_s);
        QCOMPARE(row->subtitle, subtitle);
        // Must come before the tooltip check: when the part is missing, this fails and returns
        // before the empty optional is dereferenced.
        QCOMPARE(w.part(u"switchOff-PIZZA500"_s).has_value(), switchOff);
        if (switchOff)
            QCOMPARE(w.part(u"switchOff-PIZZA500"_s)->tooltip, u"Выключить"_s);
    }

    // Eligible means both ACTIVE and requiring a code, so of six promotions b and e remain, in the
    // order given. The last one, f, has no "current" at all and must be passed over like one that
    // needs no code.
    void onlyActiveCodePromotionsCanIssue() {
        const QList<CodePromotion> eligible = codePromotions(recordsOf<Promotion>(
            {promotion(u"a"_s, u"ACTIVE"_s, false), promotion(u"b"_s, u"ACTIVE"_s, true),
             promotion(u"c"_s, u"ARCHIVED"_s, true), promotion(u"d"_s, u"DRAFT"_s, true),
             promotion(u"e"_s, u"ACTIVE"_s, true), QJsonObject{{"id", "f"}, {"status", "ACTIVE"}}}));
        QCOMPARE(eligible.size(), 2);
        QCOMPARE(eligible[0].id, u"b"_s);
        QCOMPARE(eligible[0].name, u"Акция b"_s);
        QCOMPARE(eligible[1].id, u"e"_s);

        // Asked afresh at each press; none eligible: the message and no dialog.
        CodesWindow w;
        QVERIFY(w.loaded());
        // Replaces the answer set by the window. Each promotion fails one condition: p1 needs no
        // code, p2 is archived.
        w.f->server.on("GET", kPromotions,
                       FakeResponse::json(items({promotion(u"p1"_s, u"ACTIVE"_s, false),
                                                 promotion(u"p2"_s, u"ARCHIVED"_s, true)})));
        w.press(u"newCode"_s);
        QTRY_COMPARE(w.message(), std::optional<QString>(u"Сначала создайте акцию «Только по промокоду»"_s));
        QVERIFY(!visibleNamed(u"codePerCustomer"_s));
        w.f->server.on("GET", kPromotions, FakeResponse::json(items({promotion(u"p3"_s, u"ACTIVE"_s, true)})));
        QVERIFY(w.openDialog());
        // One request for each of the two presses, which also shows that loading the tab does not
        // ask for promotions.
        QCOMPARE(w.f->server.count("GET", kPromotions), 2);
        auto* select = qobject_cast<TabroSelect*>(visibleNamed(u"codePromotion"_s));
        QVERIFY(select);
        QCOMPARE(select->combo()->count(), 1);
        QCOMPARE(select->shownText(), u"Акция p3"_s);
    }

    // The same promotions under a label in another language: the choice takes the new label
    // (a chat card's and a review case's choice, filled again after a switch), and the same
    // label again leaves the choice alone.
    void theChoiceTakesANewLabel() {
        // The select and the shown string are kept across all three fills, so each fill meets the
        // state left by the one before.
        TabroSelect select({});
        QString shown;
        const QList<CodePromotion> promotions{{.id = u"p1"_s, .name = u"Акция p1"_s}};
        int chosen = 0;
        const auto fill = [&](const QString& label) {
            fillCodePromotions(&select, promotions, std::nullopt, label, shown, [&chosen](auto) { ++chosen; });
        };
        fill(u"Акция"_s);
        QCOMPARE(select.accessibleName(), u"Акция"_s);
        fill(u"Науқан"_s);
        QCOMPARE(select.accessibleName(), u"Науқан"_s);
        QCOMPARE(select.combo()->accessibleName(), u"Науқан"_s);
        // Clearing the name by hand works as a probe: if the repeated fill touched the select, the
        // label would come back. It stays empty, so nothing was rewritten.
        select.setAccessibleName(QString());
        fill(u"Науқан"_s);
        QCOMPARE(select.accessibleName(), QString());
        // Filling the choice must not count as the user choosing, so the callback has not run
        // once.
        QCOMPARE(chosen, 0);
    }

    // A code passes with Latin letters, digits and hyphens, not starting with a hyphen, and at
    // most 32 characters; two are too few. Lower case is accepted, since the request carries it in
    // capitals. An empty total or per-guest field means no limit, while any text there must be a
    // whole number. A batch count must be above zero.
    void theIssueDialogChecksWhatIsTyped_data() {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<QString>("typed"); // the code, or the count of a batch
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("perGuest");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("pizza500") << false << u"pizza500"_s << QString() << QString() << true;
        QTest::newRow("with a hyphen") << false << u"NY-2027"_s << u"100"_s << u"1"_s << true;
        QTest::newRow("two characters") << false << u"AB"_s << QString() << QString() << false;
        QTest::newRow("empty") << false << QString() << QString() << QString() << false;
        QTest::newRow("a blank") << false << u"PIZZA 500"_s << QString() << QString() << false;
        QTest::newRow("an underscore") << false << u"PIZZA_500"_s << QString() << QString() << false;
        QTest::newRow("hyphen first") << false << u"-PIZZA"_s << QString() << QString() << false;
        QTest::newRow("32 characters") << false << QString(32, u'A') << QString() << QString() << true;
        QTest::newRow("33 characters") << false << QString(33, u'A') << QString() << QString() << false;
        QTest::newRow("cyrillic") << false << u"ПИЦЦА500"_s << QString() << QString() << false;
        QTest::newRow("total not a number") << false << u"PIZZA"_s << u"сто"_s << QString() << false;
        QTest::newRow("per guest not a number") << false << u"PIZZA"_s << QString() << u"1.5"_s << false;
        QTest::newRow("batch of 10") << true << u"10"_s << QString() << QString() << true;
        QTest::newRow("batch of 0") << true << u"0"_s << QString() << QString() << false;
        QTest::newRow("batch empty") << true << QString() << QString() << QString() << false;
        QTest::newRow("batch abc") << true << u"abc"_s << QString() << QString() << false;
        QTest::newRow("batch negative") << true << u"-5"_s << QString() << QString() << false;
        QTest::newRow("batch, per guest") << true << u"25000"_s << QString() << u"2"_s << true;
    }
    void theIssueDialogChecksWhatIsTyped() {
        QFETCH(bool, batch);
        QFETCH(QString, typed);
        QFETCH(QString, total);
        QFETCH(QString, perGuest);
        QFETCH(bool, enabled);
        CodesWindow w;
        QVERIFY(w.loaded());
        QVERIFY(w.openDialog());
        QVERIFY(!w.saveEnabled()); // one code, nothing typed yet
        // The total is typed while the dialog is still on one code, before the kind is switched.
        // The code or count must wait until after the switch, as each kind has its own field.
        w.typeLine(u"codeTotal"_s, total);
        w.kind(batch);
        w.typeLine(batch ? u"codeCount"_s : u"codeText"_s, typed);
        w.typeLine(u"codePerCustomer"_s, perGuest);
        QCOMPARE(w.saveEnabled(), enabled);
    }

    // The total is checked for a batch too, though a batch request does not carry it. The count is
    // already a valid 10, so only the total can be what keeps saving off; once it is emptied, the
    // batch can be saved.
    void aWrongTotalKeepsABatchFromSaving() {
        CodesWindow w;
        QVERIFY(w.loaded());
        QVERIFY(w.openDialog());
        w.typeLine(u"codeTotal"_s, u"много"_s);
        w.kind(true);
        QCOMPARE(w.text(u"codeCount"_s), u"10"_s);
        QVERIFY(!w.saveEnabled());
        w.kind(false);
        QCOMPARE(w.text(u"codeTotal"_s), u"много"_s); // kept over the switch
        w.typeLine(u"codeTotal"_s, QString());
        w.kind(true);
        QVERIFY(w.saveEnabled());
    }

    // Empty limits are left out of the request, not sent as zero or null, and the comparison of
    // whole objects also fails on an extra key. The code is put in capitals and " 2 " is trimmed
    // to the number 2. No test picks a promotion, so p-code is the first eligible one, chosen by
    // default.
    void theRequestSent_data() {
        QTest::addColumn<bool>("batch");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("perGuest");
        QTest::addColumn<QJsonObject>("sent");
        QTest::newRow("one code, no total")
            << false << u"pizza500"_s << QString() << QString()
            << QJsonObject{{"promotionId", "p-code"}, {"code", "PIZZA500"}};
        QTest::newRow("one code, total 100")
            << false << u"Ny-27"_s << u"100"_s << u" 2 "_s
            << QJsonObject{{"promotionId", "p-code"}, {"code", "NY-27"}, {"maxUsesTotal", 100}, {"maxUsesPerCustomer", 2}};
        QTest::newRow("batch of 10, total left out")
            << true << u"10"_s << u"5"_s << QString() << QJsonObject{{"promotionId", "p-code"}, {"count", 10}};
        // 3000000000 is above the 32-bit signed maximum of 2147483647, so the count has to be read
        // and sent as a 64-bit number.
        QTest::newRow("batch with a per-guest limit")
            << true << u"3000000000"_s << QString() << u"1"_s
            << QJsonObject{{"promotionId", "p-code"}, {"count", 3000000000LL}, {"maxUsesPerCustomer", 1}};
    }
    void theRequestSent() {
        QFETCH(bool, batch);
        QFETCH(QString, typed);
        QFETCH(QString, total);
        QFETCH(QString, perGuest);
        QFETCH(QJsonObject, sent);
        CodesWindow w;
        // Three codes come back whatever was asked for. With 10 requested, a message saying 3 can
        // only come from the answer.
        w.f->server.on("POST", kCodes,
                       FakeResponse::json(items({code(u"A1B2"_s), code(u"C3D4"_s), code(u"E5F6"_s)}), 201));
        QVERIFY(w.loaded());
        QVERIFY(w.openDialog());
        w.typeLine(u"codeTotal"_s, total);
        w.kind(batch);
        w.typeLine(batch ? u"codeCount"_s : u"codeText"_s, typed);
        w.typeLine(u"codePerCustomer"_s, perGuest);
        QVERIFY(w.saveEnabled());
        w.press(u"saveCode"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kCodes));
        QTRY_VERIFY(!visibleNamed(u"codePerCustomer"_s));
        QCOMPARE(w.f->server.requests("POST", kCodes).first().json().toObject(), sent);
        // The count comes from the answer's list; then the list is read again.
        QTRY_COMPARE(w.message(), std::optional<QString>(u"Создано кодов: 3"_s));
        // The first GET is the tab's initial load, so the second is the re-read after issuing.
        QVERIFY(w.f->server.waitForRequest("GET", kCodes, 2));
    }

    void aRefusalStaysInTheDialog() {
        CodesWindow w;
        QVERIFY(w.loaded());
        // Queued answers are used up in order before the standing one: the first POST gets 503,
        // the second 409, the third 201.
        w.f->server.queue("POST", kCodes, FakeResponse::error(503, u"UNAVAILABLE"_s));
        w.f->server.queue("POST", kCodes, FakeResponse::error(409, u"CODE_TAKEN"_s, u"Такой код уже есть"_s));
        w.f->server.on("POST", kCodes, FakeResponse::json(items({code(u"PIZZA501"_s)}), 201));
        QVERIFY(w.openDialog());
        w.typeLine(u"codeText"_s, u"PIZZA500"_s);
        for (int attempt = 1; attempt <= 2; ++attempt) {
            // Waits for the button to be usable again, since the second press follows a refused
            // attempt.
            QTRY_VERIFY(w.saveEnabled());
            w.press(u"saveCode"_s);
            QVERIFY(w.f->server.waitForRequest("POST", kCodes, attempt));
        }
        QTRY_VERIFY(labelShown(u"Такой код уже есть"_s));
        // The refusal leaves the typed code in place, ready to be corrected.
        QCOMPARE(w.text(u"codeText"_s), u"PIZZA500"_s);
        w.typeLine(u"codeText"_s, u"PIZZA501"_s);
        QTRY_VERIFY(w.saveEnabled());
        w.press(u"saveCode"_s);
        QTRY_VERIFY(!visibleNamed(u"codeText"_s));
        const QList<FakeRequest> posts = w.f->server.requests("POST", kCodes);
        QCOMPARE(posts.size(), 3);
        // Sent again after a 503 under the same key; the corrected form after a refusal under a new one.
        QCOMPARE(posts[1].header("idempotency-key"), posts[0].header("idempotency-key"));
        QVERIFY(posts[2].header("idempotency-key") != posts[1].header("idempotency-key"));
        QTRY_COMPARE(w.message(), std::optional<QString>(u"Создано кодов: 1"_s));
    }

    void switchingACodeOff() {
        CodesWindow w(QJsonArray{code(u"PIZZA500"_s)});
        QVERIFY(w.loaded());
        const QString off = kCodes + u"/id-PIZZA500/deactivate"_s;
        // Holds the answer back so that the state during the request can be checked: the button is
        // still in the row but disabled.
        FakeHold gate;
        w.f->server.on("POST", off, FakeResponse::json(QJsonObject{}).held(gate));
        w.pressPart(u"switchOff-PIZZA500"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        QVERIFY(labelShown(u"Выключить PIZZA500"_s));
        // Two characters are too short for a reason, so the confirm button stays off.
        w.type(u"reason"_s, u"ab"_s);
        QVERIFY(!w.enabled(u"confirmReason"_s));
        w.type(u"reason"_s, u"утёк в сеть"_s);
        w.press(u"confirmReason"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(!w.part(u"switchOff-PIZZA500"_s)->enabled);
        // Has to be set before the release: the list is read again once the switch-off is
        // answered, and the old answer would show the code as still active.
        w.f->server.on("GET", kCodes, FakeResponse::json(items({code(u"PIZZA500"_s, {{"active", false}})})));
        gate.release();
        // The row itself stays in the list; only its button goes.
        QTRY_VERIFY(!w.part(u"switchOff-PIZZA500"_s));
        QCOMPARE(w.f->server.requests("POST", off).first().json(), QJsonValue(QJsonObject{{"reason", "утёк в сеть"}}));
        QVERIFY(w.row(u"PIZZA500"_s)->subtitle.endsWith(u" · выключен"_s));
        QTRY_COMPARE(w.message(), std::optional<QString>(u"Промокод выключен"_s));
    }

    void aRefusedSwitchOffLeavesTheListAndTheButton() {
        CodesWindow w(QJsonArray{code(u"PIZZA500"_s)});
        QVERIFY(w.loaded());
        const QString off = kCodes + u"/id-PIZZA500/deactivate"_s;
        w.f->server.on("POST", off, FakeResponse::error(404, u"NOT_FOUND"_s));
        w.pressPart(u"switchOff-PIZZA500"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        w.type(u"reason"_s, u"утёк в сеть"_s);
        w.press(u"confirmReason"_s);
        QVERIFY(w.f->server.waitForRequest("POST", off));
        // Without waiting for the refusal to be handled, the count below would pass even if a
        // re-read were about to follow.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Just the initial load: a refused switch-off does not read the list again.
        QCOMPARE(w.f->server.count("GET", kCodes), 1);
        QTRY_VERIFY(w.part(u"switchOff-PIZZA500"_s)->enabled);
    }

    void anEmptyList() {
        CodesWindow w;
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.shows(u"noCodes"_s));
        QCOMPARE(w.text(u"noCodes"_s), u"Промокодов нет"_s);
        QCOMPARE(w.text(u"newCode"_s), u"Промокод"_s);
    }

    // Deletes the tab while an answer is still on its way, first for the list and then for the
    // promotions. When the answer arrives, its handler must not touch the deleted tab or open a
    // dialog for it.
    void closedMidRequest() {
        {
            FakeHold gate;
            // loaded() is not asked here, as the list is held and the wait would only time out.
            CodesWindow w(FakeResponse::json(items({})).held(gate));
            QVERIFY(gate.waitForRequest());
            // Deleting a child widget takes it out of its parent, so the window does not delete it
            // a second time.
            delete w.tab.data();
            gate.release();
            QVERIFY(allAnswered(*w.f->controller->api().client()));
        }
        CodesWindow w;
        QVERIFY(w.loaded());
        FakeHold gate;
        w.f->server.on("GET", kPromotions, FakeResponse::json(items({promotion(u"p"_s, u"ACTIVE"_s, true)})).held(gate));
        w.press(u"newCode"_s);
        QVERIFY(gate.waitForRequest());
        delete w.tab.data();
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Lets work already queued run first; otherwise a dialog about to open would be missed by
        // the check below.
        QVERIFY(queuedWorkDone());
        QVERIFY(!visibleNamed(u"codePerCustomer"_s));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// for the test to link.
TABRO_TEST(PromoCodesTabTest)
#include "promo_codes_tab_test.moc"
