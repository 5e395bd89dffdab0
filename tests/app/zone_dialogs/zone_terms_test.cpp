// The zone terms dialog against the fake server: what a new zone and a change send for what is
// typed, the checks in their order with their messages, the values it opens with, a refused
// save, and closing it while the save is under way.
#include "test_main.h"
#include "ui/delivery/zone_terms_dialog.h"
#include "zone_dialogs_fixture.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace zone_test;

using Typed = QList<std::pair<QString, QString>>;
// Lets the type travel through the test tables, which store their cells as QVariant. It is a list
// of pairs and not a map because the typing order matters and a field may come twice, the later
// text replacing the earlier.
Q_DECLARE_METATYPE(Typed)

namespace {
// Without a zone the dialog creates one, with a zone it edits that one. The task's result is the
// zone the save gave, or empty when the dialog was closed without one.
struct TermsRun {
    DialogHost host;
    std::optional<TabroSharedTask<std::optional<Zone>>> result;
    ZoneTermsDialog* dialog = nullptr;

    explicit TermsRun(std::optional<Zone> zone = std::nullopt) {
        result.emplace(ZoneTermsDialog::open(host.window.get(), *host.f->controller, std::move(zone)));
        QTRY_VERIFY((dialog = host.openDialog<ZoneTermsDialog>()));
    }
    void type(const Typed& typed) const {
        for (const auto& [key, text] : typed)
            host.type(key, text);
    }
};

// Echoes the sent terms and adds an id and a code. Nothing typed contains "z9", so finding it in
// the result proves that the dialog hands back the zone from the answer.
QJsonObject createdAnswer(const FakeRequest& request) {
    QJsonObject zone = request.json().toObject();
    zone.insert("id", "z9");
    zone.insert("code", "NEW");
    return zone;
}
} // namespace

class ZoneTermsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty swatch means that no colour is pressed, so the body must carry the colour the
    // dialog starts with.
    void newZoneBodies_data() {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QJsonObject>("body");
        // The terms left blank are absent from a new zone's body, not sent as null. The name
        // arrives without its outer spaces.
        const QJsonObject plain{
            {"restaurantId", "r2"}, {"name", "Центр"}, {"color", "#56DB40"}, {"fee", "500"}};
        QTest::newRow("a name and a fee only")
            << Typed{{"zoneName", "  Центр "}, {"zoneFee", "500"}} << QString() << plain;
        // The comma becomes a point and the digits stay: "1500,50" goes out as "1500.50", with its
        // last zero.
        QJsonObject comma = plain;
        comma.insert("fee", "1500.50");
        QTest::newRow("a comma as the point, sent as typed")
            << Typed{{"zoneName", "Центр"}, {"zoneFee", "1500,50"}} << QString() << comma;
        // Money goes out as strings and minutes as numbers: "2000,00" becomes "2000.00", while "
        // 40 " becomes 40. A fee of 0 is accepted here, unlike a free-delivery sum of 0 in the
        // checks below.
        QTest::newRow("every term and another colour")
            << Typed{{"zoneName", "Центр"},       {"zoneFee", "0"},
                     {"zonePromised", "45"},      {"zoneSla", " 40 "},
                     {"zoneMinOrder", "2000,00"}, {"zoneFreeFrom", "15000.5"}}
            << u"#ED4543"_s << QJsonObject{{"restaurantId", "r2"},  {"name", "Центр"},
                                           {"color", "#ED4543"},    {"fee", "0"},
                                           {"slaMinutes", 40},      {"promisedMinutes", 45},
                                           {"minOrder", "2000.00"}, {"freeFrom", "15000.5"}};
    }
    void newZoneBodies() {
        QFETCH(Typed, typed);
        QFETCH(QString, swatch);
        QFETCH(QJsonObject, body);
        TermsRun run;
        run.host.f->server.on("POST", kZonesPath,
                              [](const FakeRequest& r) { return FakeResponse::json(createdAnswer(r)); });
        // A reason is asked for when a zone is changed, so the field does not exist for a new one.
        QCOMPARE(run.host.find<QWidget>(u"zoneReason"_s), nullptr);
        // The name alone decides whether the button takes a press.
        QVERIFY(!run.host.enabled(u"saveZone"_s));
        run.type(typed);
        if (!swatch.isEmpty())
            run.host.press(u"zoneColor-"_s + swatch);
        QVERIFY(run.host.enabled(u"saveZone"_s));
        run.host.press(u"saveZone"_s);
        QTRY_VERIFY(run.result->isDone());
        const std::optional<Zone> created = run.result->result();
        QVERIFY(created && created->id == u"z9");
        const QList<FakeRequest> writes = run.host.writes();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes[0].path, kZonesPath);
        // The whole object is compared, so a key too many fails as surely as a missing one.
        QCOMPARE(writes[0].json().toObject(), body);
    }

    void theChecksInTheirOrder_data() {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("message");
        const DeliveryTexts& t = appStrings().delivery();
        const Typed ok{{"zoneName", "Центр"}, {"zoneFee", "500"}};
        // Adds to a valid name and fee. A row that gives zoneFee again types it twice, "500" and
        // then for instance "1 500", and the second text is the one checked.
        const auto with = [&ok](const Typed& more) { return ok + more; };
        // Both fields are wrong here; the name's message has to win, because the name is checked
        // first.
        QTest::newRow("a name of spaces")
            << Typed{{"zoneName", "   "}, {"zoneFee", "x"}} << t.zoneNameNeeded();
        QTest::newRow("no fee") << Typed{{"zoneName", "Центр"}} << t.feeNeeded();
        QTest::newRow("a thousands space in the fee") << with({{"zoneFee", "1 500"}}) << t.feeNeeded();
        QTest::newRow("a negative fee") << with({{"zoneFee", "-500"}}) << t.feeNeeded();
        // U+2212 is a different character from the hyphen in the row above, so it needs a row of
        // its own.
        QTest::newRow("a fee with the minus sign") << with({{"zoneFee", u"\u2212500"_s}}) << t.feeNeeded();
        QTest::newRow("the fee before the free-delivery sum")
            << with({{"zoneFee", "x"}, {"zoneFreeFrom", "0"}}) << t.feeNeeded();
        QTest::newRow("letters as the minimum order")
            << with({{"zoneMinOrder", "две"}}) << t.minOrderNeeded();
        QTest::newRow("a negative minimum order") << with({{"zoneMinOrder", "-100"}}) << t.minOrderNeeded();
        QTest::newRow("free delivery from 0") << with({{"zoneFreeFrom", "0"}}) << t.freeFromNeeded();
        // Zero is judged by value, not by spelling: "0,00" is refused just like "0".
        QTest::newRow("free delivery from 0,00") << with({{"zoneFreeFrom", "0,00"}}) << t.freeFromNeeded();
        QTest::newRow("free delivery from letters") << with({{"zoneFreeFrom", "abc"}}) << t.freeFromNeeded();
        QTest::newRow("promised 0") << with({{"zonePromised", "0"}}) << t.wholeMinutes(t.promisedToGuest());
        QTest::newRow("promised -5") << with({{"zonePromised", "-5"}}) << t.wholeMinutes(t.promisedToGuest());
        QTest::newRow("promised 12.5")
            << with({{"zonePromised", "12.5"}}) << t.wholeMinutes(t.promisedToGuest());
        // Both minute fields are wrong, and the message has to name the promise. The shared
        // wording takes the field's caption as its argument, which is how the two fields are told
        // apart.
        QTest::newRow("the promise before the target")
            << with({{"zonePromised", "0"}, {"zoneSla", "x"}}) << t.wholeMinutes(t.promisedToGuest());
        QTest::newRow("a target of letters")
            << with({{"zoneSla", "сорок"}}) << t.wholeMinutes(t.internalTarget());
    }
    // Saves through the button when it is enabled and directly when it is not, so the blank-name
    // row reaches the same checks as the others.
    void theChecksInTheirOrder() {
        QFETCH(Typed, typed);
        QFETCH(QString, message);
        TermsRun run;
        run.type(typed);
        // A blank name keeps the button off; the check still stands behind it.
        if (run.host.enabled(u"saveZone"_s))
            run.host.press(u"saveZone"_s);
        else
            run.dialog->_save();
        // Compared at once, without retrying: the checks answer within the save call, before any
        // request.
        QCOMPARE(DialogHost::message(run.dialog), message);
        QVERIFY(!run.result->isDone());
        // The last text typed into each field is still there.
        QMap<QString, QString> shown;
        // A later insert replaces the earlier one, so for "500" followed by "1 500" the map
        // expects "1 500" in the field.
        for (const auto& [key, text] : typed)
            shown.insert(key, text);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(run.host.text(it.key()), it.value());
        // Queued work gets its turn before the log is read; a request still waiting to go out
        // would otherwise be missed and the empty log would prove nothing.
        QVERIFY(queuedWorkDone());
        QVERIFY(run.host.writes().isEmpty());
    }

    void theValuesItOpensWith() {
        TermsRun run(Zone::fromJson(termsZone()));
        QCOMPARE(run.dialog->objectName(), u"zoneTermsDialog"_s);
        // The fee and the free-delivery sum shortened, the minimum order as the server wrote it.
        QCOMPARE(run.host.text(u"zoneName"_s), u"Центр"_s);
        QCOMPARE(run.host.text(u"zoneFee"_s), u"500"_s);
        QCOMPARE(run.host.text(u"zoneMinOrder"_s), u"2000.00"_s);
        QCOMPARE(run.host.text(u"zoneFreeFrom"_s), u"5000"_s);
        QCOMPARE(run.host.text(u"zonePromised"_s), u"50"_s);
        QCOMPARE(run.host.text(u"zoneSla"_s), u"40"_s);
        // Swatches are keyed by their colour value. The zone's own one is checked and another is
        // not, and the colour is also given in words, as tip and as accessible name.
        auto* chosen = run.host.need<QAbstractButton>(u"zoneColor-#56DB40"_s);
        QVERIFY(chosen && chosen->isChecked());
        QCOMPARE(chosen->toolTip(), u"Зелёный"_s);
        QCOMPARE(chosen->accessibleName(), u"Зелёный"_s);
        QVERIFY(!run.host.need<QAbstractButton>(u"zoneColor-#1E98FF"_s)->isChecked());
    }

    // What another user changed meanwhile in the name and the colour survives; the rest is sent
    // as shown, an empty field as null and an empty target left out.
    void aChangeGoesOverTheFreshZone() {
        TermsRun run(Zone::fromJson(termsZone()));
        // The server's copy differs from the one the dialog was opened with in name and colour,
        // the two fields this test leaves untouched.
        QJsonObject fresh = termsZone();
        fresh.insert("name", "Центр города");
        fresh.insert("color", "#1E98FF");
        run.host.f->server.on("GET", kZonesPath,
                              FakeResponse::json(QJsonObject{{"items", QJsonArray{fresh}}}));
        run.host.f->server.on("PUT", kZonesPath + u"/NEAR"_s, FakeResponse::json(termsZone()));
        // The same rule as for the order's reason: "ab" is too short with or without spaces around
        // it, and three characters after trimming are enough.
        run.host.type(u"zoneReason"_s, u"ab"_s);
        QVERIFY(!run.host.enabled(u"saveZone"_s));
        run.host.type(u"zoneReason"_s, u"  ab  "_s);
        QVERIFY(!run.host.enabled(u"saveZone"_s));
        run.host.type(u"zoneReason"_s, u"  абв  "_s);
        QVERIFY(run.host.enabled(u"saveZone"_s));
        // Three fields are emptied, and they do not end alike in the body: the free-delivery sum
        // and the promise become null, while slaMinutes is missing altogether.
        run.host.type(u"zoneFreeFrom"_s, QString());
        run.host.type(u"zonePromised"_s, QString());
        run.host.type(u"zoneSla"_s, QString());
        run.host.type(u"zoneFee"_s, u"700,5"_s);
        run.host.press(u"saveZone"_s);
        QTRY_VERIFY(run.result->isDone());
        QVERIFY(run.result->result().has_value());
        const QList<FakeRequest> puts = requestlog::to(run.host.f->server, kZonesPath + u"/NEAR"_s);
        QCOMPARE(puts.size(), 1);
        // Name and colour come from the fresh zone, not from the one shown. The untouched minimum
        // order goes back as "2000.00", and "700,5" goes out as "700.5" with no zero added.
        QCOMPARE(puts[0].json().toObject(), (QJsonObject{{"cityId", "c-almaty"},
                                                         {"name", "Центр города"},
                                                         {"color", "#1E98FF"},
                                                         {"fee", "700.5"},
                                                         {"promisedMinutes", QJsonValue::Null},
                                                         {"minOrder", "2000.00"},
                                                         {"freeFrom", QJsonValue::Null},
                                                         {"reason", "абв"}}));
    }

    // The counterpart of the test above: a name or colour the user did change wins over the fresh
    // zone's. The server's name is "Центр города" and the typed one "Центр-1", so the body shows
    // which was taken.
    void aTouchedNameAndColourAreSent() {
        TermsRun run(Zone::fromJson(termsZone()));
        QJsonObject fresh = termsZone();
        fresh.insert("name", "Центр города");
        run.host.f->server.on("GET", kZonesPath,
                              FakeResponse::json(QJsonObject{{"items", QJsonArray{fresh}}}));
        run.host.f->server.on("PUT", kZonesPath + u"/NEAR"_s, FakeResponse::json(termsZone()));
        run.host.type(u"zoneName"_s, u"Центр-1"_s);
        run.host.press(u"zoneColor-#595959"_s);
        run.host.type(u"zoneReason"_s, u"новое имя"_s);
        run.host.press(u"saveZone"_s);
        QTRY_VERIFY(run.result->isDone());
        // value(0) gives an empty request when nothing was sent, so the comparisons below fail
        // instead of reading past the end of the list.
        const QJsonObject body =
            requestlog::to(run.host.f->server, kZonesPath + u"/NEAR"_s).value(0).json().toObject();
        QCOMPARE(body.value("name"), QJsonValue("Центр-1"));
        QCOMPARE(body.value("color"), QJsonValue("#595959"));
        // Minutes left as they were are sent again as numbers, the target included; it is left out
        // when its field has been emptied.
        QCOMPARE(body.value("slaMinutes"), QJsonValue(40));
        QCOMPARE(body.value("promisedMinutes"), QJsonValue(50));
    }

    // The zones cannot be read afresh: no change is sent.
    void aFailedSaveKeepsEverything_data() {
        QTest::addColumn<bool>("editing");
        QTest::newRow("creating") << false;
        QTest::newRow("editing, the fresh zones refused") << true;
    }
    void aFailedSaveKeepsEverything() {
        QFETCH(bool, editing);
        // An empty optional opens the dialog for a new zone, so one test body covers both ways of
        // saving.
        TermsRun run(editing ? std::optional(Zone::fromJson(termsZone())) : std::nullopt);
        const FakeResponse refused =
            FakeResponse::error(409, u"CONFLICT"_s, u"Зона уже есть"_s);
        // Both requests get the same refusal: creating meets it at its POST, editing already at
        // the GET that reads the zones afresh.
        run.host.f->server.on("POST", kZonesPath, refused);
        run.host.f->server.on("GET", kZonesPath, refused);
        const Typed typed{
            {"zoneName", "Центр"}, {"zoneFee", "600"}, {"zoneMinOrder", "2500"}, {"zonePromised", "35"}};
        run.type(typed);
        // The reason field exists only while editing, and without a reason the button would not
        // take the press.
        if (editing)
            run.host.type(u"zoneReason"_s, u"дороже"_s);
        run.host.press(u"saveZone"_s);
        QTRY_COMPARE(DialogHost::message(run.dialog), u"Зона уже есть"_s);
        // Retried because the button comes back once the failed save has wound up, which may be
        // after the message appears.
        QTRY_VERIFY(run.host.enabled(u"saveZone"_s));
        QVERIFY(!run.result->isDone());
        for (const auto& [key, text] : typed)
            QCOMPARE(run.host.text(key), text);
        // Matters for editing: with the fresh zones refused there is nothing to lay the change
        // over, so no PUT may follow.
        QVERIFY(requestlog::to(run.host.f->server, kZonesPath + u"/NEAR"_s).isEmpty());
    }

    // A second press while the save runs sends nothing; the dialog closed under the request
    // takes its late answer quietly.
    void closedWhileSaving() {
        // On the heap so that the run can be destroyed by hand at the end, once the late answer
        // has been taken.
        auto run = std::make_unique<TermsRun>();
        FakeHold hold;
        FakeResponse held =
            FakeResponse::json(QJsonObject{{"id", "z9"}, {"code", "N"}, {"name", "Центр"}, {"fee", "1"}});
        run->host.f->server.on("POST", kZonesPath, held.held(hold));
        run->type({{"zoneName", "Центр"}, {"zoneFee", "1"}});
        run->host.press(u"saveZone"_s);
        // The request must have reached the server before the dialog is closed; otherwise the test
        // would cover closing before a save rather than during one.
        QVERIFY(run->host.f->server.waitForRequest("POST", kZonesPath));
        QVERIFY(!run->host.enabled(u"saveZone"_s));
        // The button is off by now, so the second save is called directly to reach the guard
        // behind it.
        run->dialog->_save();
        TabroRoute::of(run->dialog)->dismiss();
        QTRY_VERIFY(run->result->isDone());
        // Empty although the held answer carries a complete zone: the dialog was closed before it
        // came.
        QVERIFY(!run->result->result());
        hold.release();
        QVERIFY(allAnswered(*run->host.f->controller->api().client()));
        // Counted after everything has been answered, so a second POST would be in the log by now.
        QCOMPARE(run->host.writes().size(), 1);
        run.reset();
    }
};

TABRO_TEST(ZoneTermsTest)
#include "zone_terms_test.moc"
