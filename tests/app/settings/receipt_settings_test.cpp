// The till and receipt tab: what it reads and in which order, the Kazakh names on paper, the
// seller of a branch's receipt, the two till rules, the cancel and delivery reasons, and the
// cancel reason picker of the dispatch board.
#include "app_language.h"
#include "settings_fixture.h"
#include "test_main.h"

#include "async/shared_task.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "state/control/receipts_control_api.h"
#include "ui/common/leave_guard.h"
#include "ui/receipts/cancel_reason_dialog.h"
#include "ui/receipts/receipt_settings_tab.h"
#include "widgets/components.h"

#include <QJsonDocument>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {
// The default rights include the one that brings the site contacts, and with them the seller
// section. loadOrder uses another set to see the tab without it.
const QStringList kRights{"site.document.manage"};

// Without extra members a station has neither "nameKk" nor "active", which is how s2 stands for a
// server that leaves them out.
QJsonObject station(const QString& id, const QString& name, QJsonObject extra = {}) {
    QJsonObject s{{"id", id}, {"name", name}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// The four cover the states the paper names depend on: s1 and s4 are on and have Kazakh names, s2
// has no "active" and still gets a field, and s3 is switched off and gets none.
QJsonArray sampleStations() {
    return {station("s1", "Горячий цех", {{"nameKk", "Ыстық цех"}, {"active", true}}),
            station("s2", "Пицца"),
            station("s3", "Бар", {{"active", false}}),
            station("s4", "Салаты", {{"nameKk", "Салат"}, {"active", true}})};
}

// cr1 is no write-off reason, so the picker leaves it out. cr2 is complete, and cr3 has no
// "active": the settings show it as off, while the picker still offers it.
QJsonArray sampleCancelReasons() {
    return {QJsonObject{{"id", "cr1"}, {"name", "Гость передумал"}, {"active", true}, {"writeOff", false}},
            QJsonObject{{"id", "cr2"}, {"name", "Испорчено"}, {"nameKk", "Бүлінген"}, {"active", true}, {"writeOff", true}},
            QJsonObject{{"id", "cr3"}, {"name", "Старое"}, {"writeOff", true}}};
}

QJsonArray sampleDeliveryReasons() {
    return {QJsonObject{{"id", "dr1"}, {"name", "Рядом с зоной"}, {"active", true}},
            QJsonObject{{"id", "dr2"}, {"name", "Постоянный"}, {"active", false}}};
}

// Only r1 has a seller. r2, the branch the tab opens on, has none, so the notice about a missing
// seller shows from the start.
QJsonObject sampleContacts() {
    return {{"restaurants",
             QJsonArray{QJsonObject{{"restaurantId", "r1"},
                                    {"seller", QJsonObject{{"legalName", "ТОО Овелка"},
                                                           {"taxId", "123456789012"},
                                                           {"address", "Алматы"}}}},
                        QJsonObject{{"restaurantId", "r2"}}}}};
}

QJsonObject items(const QJsonArray& list) {
    return {{"items", list}};
}

// Sets the standing answers for everything the tab reads and saves. Setting a route again replaces
// its answer, so a test can change one after this call, or call it again with other settings.
void serveTab(FakeServer& s, QJsonObject settings = {{"networkName", "Овелка"}, {"networkNameKk", "Овелка KZ"}}) {
    s.on("GET", kBase + "/company-settings", FakeResponse::json(settings));
    // The answer is the starting settings with the request's members laid over them, so the tab
    // gets its change back and can show it. Each answer starts from the same settings, so two
    // saves do not add up on the server.
    s.on("PATCH", kBase + "/company-settings", [settings](const FakeRequest& r) {
        QJsonObject stored = settings;
        const QJsonObject body = r.json().toObject();
        for (auto it = body.begin(); it != body.end(); ++it)
            stored.insert(it.key(), it.value());
        return FakeResponse::json(stored);
    });
    // The picker reads the list without a query and the settings tab with includeInactive=true.
    // Two routes let a test change one reader's list and leave the other alone.
    s.on("GET", kBase + "/cancel-reasons", FakeResponse::json(items(sampleCancelReasons())));
    s.on("GET", kBase + "/cancel-reasons?includeInactive=true", FakeResponse::json(items(sampleCancelReasons())));
    s.on("GET", kBase + "/delivery-reasons?includeInactive=true", FakeResponse::json(items(sampleDeliveryReasons())));
    s.on("PATCH", kBase + "/cancel-reasons/*", FakeResponse::json(QJsonObject{}));
    s.on("PATCH", kBase + "/delivery-reasons/*", FakeResponse::json(QJsonObject{}));
    s.on("GET", kBase + "/production-stations", FakeResponse::json(items(sampleStations())));
    // The id is the last part of the path, so a PATCH to /production-stations/s2 answers as "s2".
    // The Kazakh name is echoed back, which is what lets the tab count the station as saved.
    s.on("PATCH", kBase + "/production-stations/*", [](const FakeRequest& r) {
        const QString id = r.path.section(u'/', -1);
        QJsonObject answer{{"id", id}, {"name", "?"}, {"active", true}};
        answer.insert("nameKk", r.json().toObject().value("nameKk"));
        return FakeResponse::json(answer);
    });
    s.on("GET", kBase + "/site-contacts", FakeResponse::json(sampleContacts()));
    // The answer is the same sample whatever was sent, so a seller typed for r2 is not in it.
    // taxNumber uses this to see that the fields are filled from the answer.
    s.on("PATCH", kBase + "/site-contacts", FakeResponse::json(sampleContacts()));
    // Only the first branch's receipt has a seller.
    s.on("POST", kBase + "/receipt-template/preview", [](const FakeRequest& r) {
        // The preview depends on the branch named in the body: r1 gets its seller and any other
        // branch a null one.
        const bool first = r.json().toObject().value("restaurantId") == QJsonValue("r1");
        return FakeResponse::json(QJsonObject{
            {"seller", first ? QJsonValue(QJsonObject{{"legalName", "ТОО Овелка"}}) : QJsonValue(QJsonValue::Null)}});
    });
}

// Joins the page, the standing routes and the tab. A test calls open() first, then acts through
// settle() when it expects a save, or checks idle() when it expects none, and reads the outcome
// from writes(), sent() or message().
struct TabPage : SettingsPage {
    // A QPointer turns null when the tab is deleted, so the page is not left holding a dangling
    // pointer after closedMidSave.
    QPointer<ReceiptSettingsTab> tab;
    explicit TabPage(const QStringList& rights = kRights, const std::function<void(FakeServer&)>& routes = {})
        : SettingsPage(rights, [routes](FakeServer& s) {
              serveTab(s);
              // The test's own routes are applied after the standing ones, so they win where both
              // name the same request.
              if (routes)
                  routes(s);
          }) {}
    void open(bool waitPreview = true) {
        tab = new ReceiptSettingsTab(c());
        show(tab);
        // A load can end in two ways, with the settings or with the retry button, and waiting for
        // either lets failedLoadAndRetry use open() too. The preview is awaited only if the
        // settings came and a branch is chosen, since otherwise none is asked for.
        QTRY_VERIFY(tab->companySettings() || shown(u"loadRetry"_s));
        if (waitPreview && tab->companySettings() && tab->chosenBranch())
            QTRY_VERIFY(tab->preview());
        QVERIFY(idle());
        // The log is cleared once the load is over, so the counts and writes in a test cover only
        // what happened after opening.
        server().clearLog();
    }
    void settle(const std::function<void()>& act) {
        // The spy is made before the action, so a signal sent during the action itself is not
        // missed. An action that saves nothing should be followed by idle() instead, since this
        // helper waits for the signal.
        QSignalSpy settled(tab.data(), &ReceiptSettingsTab::settled);
        act();
        QTRY_VERIFY(!settled.isEmpty());
        QVERIFY(idle());
    }
    // Each request that changes something becomes one line of method, path without the base and
    // compact body, such as PATCH /production-stations/s2 {"nameKk":"…"}. QJsonObject keeps its
    // keys sorted, so the text does not depend on the order in which members were set.
    QStringList writes() const {
        QStringList out;
        for (const FakeRequest& r : requestlog::writes(f->server))
            out << QString::fromLatin1(r.method) + u' ' + r.path.mid(kBase.size()) + u' ' +
                       QString::fromUtf8(QJsonDocument(r.json().toObject()).toJson(QJsonDocument::Compact));
        return out;
    }
};
} // namespace

// These tests cover the load, the till rules, the Kazakh names and the seller. Most of them
// compare the exact list of requests, so a superfluous one fails a test just as a missing one
// does.
class ReceiptSettingsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One action of five reads in order, the contacts only with their right, then the preview.
    void loadOrder_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("reads");
        const QStringList withContacts{"GET /company-settings", "GET /cancel-reasons", "GET /site-contacts",
                                       "GET /production-stations", "GET /delivery-reasons",
                                       "POST /receipt-template/preview"};
        // The second list is the first without the contacts, so both rows expect the same order
        // for the rest.
        QStringList without = withContacts;
        without.removeAll(u"GET /site-contacts"_s);
        QTest::newRow("with the right") << kRights << withContacts;
        QTest::newRow("without the right") << QStringList{"device.manage"} << without;
    }
    void loadOrder() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, reads);
        TabPage p(rights);
        // The tab is built by hand because open() would clear the very log this test reads.
        p.tab = new ReceiptSettingsTab(p.c());
        p.show(p.tab);
        QTRY_VERIFY(p.tab->preview());
        QVERIFY(p.idle());
        QStringList seen;
        // Requests made by the page around the tab, such as the profile, branches and cities, are
        // filtered out. What is left must match the list exactly, in order and in number.
        for (const FakeRequest& r : p.server().requests())
            if (r.path.startsWith(kBase) && !r.path.startsWith(kBase + u"/me"_s) &&
                !r.path.endsWith(u"/restaurants"_s) && !r.path.endsWith(u"/cities"_s) &&
                !r.path.endsWith(u"/onboarding"_s) && !r.path.endsWith(u"/branch-edge"_s))
                seen << QString::fromLatin1(r.method) + u' ' + r.path.mid(kBase.size());
        QCOMPARE(seen, reads);
        // The settings have to manage switched-off reasons too, so their read asks for the
        // inactive ones. The path comparison above does not see the query.
        QCOMPARE(p.server().requests("GET", kBase + "/cancel-reasons").value(0).query.queryItemValue("includeInactive"),
                 u"true"_s);
        QCOMPARE(bool(p.shown(u"sellerSection"_s)), rights.contains(u"site.document.manage"_s));
        QVERIFY(p.shown(u"receiptSettings"_s));
    }

    // A failed read shows the loading frame's failure; its retry runs all five again.
    void failedLoadAndRetry() {
        // A queued answer is used once, before the standing route, so the first read of the
        // stations fails and the retry succeeds.
        TabPage p(kRights, [](FakeServer& s) {
            s.queue("GET", kBase + "/production-stations", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        });
        p.open();
        QVERIFY(!p.tab->companySettings());
        QVERIFY(!p.shown(u"receiptSettings"_s));
        p.click(u"loadRetry"_s);
        QTRY_VERIFY(p.tab->companySettings());
        QTRY_VERIFY(p.shown(u"receiptSettings"_s));
        // open() cleared the log after the failure, so a count of one for the company settings
        // shows that the retry repeats reads that had already succeeded.
        QCOMPARE(p.server().count("GET", kBase + "/company-settings"), 1);
        QCOMPARE(p.server().count("GET", kBase + "/production-stations"), 1);
    }

    // The shown option is the held record's: "Можно" when it has none, so choosing it sends
    // nothing; another one is sent and shown once the answer holds it.
    void discountRule() {
        TabPage p;
        p.open();
        // The served settings hold no discount rule, so the tab already shows ALLOW and this press
        // changes nothing. There is no save to wait for, hence idle() and not settle().
        p.click(u"discountOverPromotion-ALLOW"_s);
        QVERIFY(p.idle());
        QVERIFY(p.writes().isEmpty());
        p.settle([&] { p.click(u"discountOverPromotion-DENY"_s); });
        QCOMPARE(p.writes(), QStringList{u"PATCH /company-settings {\"discountOverPromotion\":\"DENY\"}"_s});
        QCOMPARE(p.message(), u"Правило скидки сохранено"_s);
        // The answer to the PATCH held DENY, so it is now the stored rule, and pressing it again
        // leaves the number of writes at one.
        p.click(u"discountOverPromotion-DENY"_s);
        QVERIFY(p.idle());
        QCOMPARE(p.writes().size(), 1);
    }

    void shiftCloseCheck_data() {
        QTest::addColumn<QJsonValue>("held");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("said");
        // Undefined marks the row where the member is left out of the settings altogether. The
        // other rows put their value in, including the text "true", which must count as off.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << true << u"Проверка закрытия смены включена"_s;
        QTest::newRow("a text") << QJsonValue("true") << true << u"Проверка закрытия смены включена"_s;
        QTest::newRow("false") << QJsonValue(false) << true << u"Проверка закрытия смены включена"_s;
        QTest::newRow("true") << QJsonValue(true) << false << u"Проверка закрытия смены выключена"_s;
    }
    // Only true shows the switch on: pressing it sends the other value.
    void shiftCloseCheck() {
        QFETCH(QJsonValue, held);
        QFETCH(bool, sent);
        QFETCH(QString, said);
        QJsonObject settings{{"networkName", "Овелка"}};
        if (!held.isUndefined())
            settings.insert("shiftCloseCheck", held);
        // serveTab runs a second time with this row's settings, which replaces both the read and
        // the PATCH answer built from them.
        TabPage p(kRights, [settings](FakeServer& s) { serveTab(s, settings); });
        p.open();
        p.settle([&] { p.click(u"shiftCloseCheck"_s); });
        QCOMPARE(p.sent("PATCH", u"/company-settings"_s), (QList<QJsonObject>{{{"shiftCloseCheck", sent}}}));
        QCOMPARE(p.message(), said);
    }

    void paperKk_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("writes");
        // The blanks around the name are cut before sending. A cleared name in the next row goes
        // as an empty text and not as null, and the network's name goes to the company settings
        // instead of a station.
        QTest::newRow("one station") << u"stationKk-s2"_s << u" Пицца кз "_s
                                     << QStringList{u"PATCH /production-stations/s2 {\"nameKk\":\"Пицца кз\"}"_s};
        QTest::newRow("a cleared station") << u"stationKk-s1"_s << QString()
                                           << QStringList{u"PATCH /production-stations/s1 {\"nameKk\":\"\"}"_s};
        QTest::newRow("the network") << u"networkNameKk"_s << u"Овелка Қазақстан"_s
                                     << QStringList{u"PATCH /company-settings {\"networkNameKk\":\"Овелка Қазақстан\"}"_s};
    }
    // Only what differs is sent, one request for each; with nothing changed there is no save.
    void paperKk() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, writes);
        TabPage p;
        p.open();
        // Stations switched off get no field; one without "active" does.
        QVERIFY(p.shown(u"stationKk-s2"_s));
        QVERIFY(!p.shown(u"stationKk-s3"_s));
        // The empty Kazakh field hints at the network's ordinary name from the same settings.
        QCOMPARE(p.shown<QLineEdit>(u"networkNameKk"_s)->placeholderText(), u"Овелка"_s);
        QVERIFY(!p.on(u"savePaperKk"_s));
        p.typeIn(field, typed);
        QVERIFY(p.on(u"savePaperKk"_s));
        p.settle([&] { p.click(u"savePaperKk"_s); });
        QCOMPARE(p.writes(), writes);
        QCOMPARE(p.message(), u"Названия сохранены"_s);
        // The answer became the new point of comparison, so the typed text no longer differs from
        // it and the button is off again.
        QVERIFY(!p.tab->_paperKkChanged());
        QVERIFY(!p.on(u"savePaperKk"_s));
    }

    // A save that fails part-way keeps what reached the server: only the failed station still
    // counts as changed, and the next save sends only it.
    void paperKkFailsPartWay() {
        TabPage p(kRights, [](FakeServer& s) {
            s.queue("PATCH", kBase + "/production-stations/s4", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        });
        p.open();
        // Two stations are changed so that the save has a first request that succeeds and a second
        // that fails.
        p.typeIn(u"stationKk-s1"_s, u"Ыстық"_s);
        p.typeIn(u"stationKk-s4"_s, u"Салаттар"_s);
        p.settle([&] { p.click(u"savePaperKk"_s); });
        QCOMPARE(p.message(), u"Сбой"_s);
        // Both requests went out, s1 with success and s4 with the error. Only s4 remains in the
        // changed list, and its typed text stays in the field so it can be sent again.
        QCOMPARE(p.writes().size(), 2);
        QCOMPARE(p.tab->_stationsChanged().size(), 1);
        QCOMPARE(p.tab->_stationsChanged()[0].id, u"s4"_s);
        QCOMPARE(p.shown<QLineEdit>(u"stationKk-s4"_s)->text(), u"Салаттар"_s);
        p.server().clearLog();
        // The queued failure is used up, so this time s4 gets the standing answer. s1 must not be
        // sent a second time.
        p.settle([&] { p.click(u"savePaperKk"_s); });
        QCOMPARE(p.writes(), QStringList{u"PATCH /production-stations/s4 {\"nameKk\":\"Салаттар\"}"_s});
    }

    void taxNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        // Length alone is not enough: the row with a letter has twelve characters and is still
        // refused. Empty is accepted, since a branch may have no tax number.
        QTest::newRow("eleven digits") << u"12345678901"_s << false;
        QTest::newRow("a letter") << u"1234567890a2"_s << false;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("twelve digits") << u"880101400123"_s << true;
    }
    // The current branch has no seller: the notice says so; a tax number is twelve digits or
    // nothing, and a saved seller is read again from the answer with a new preview.
    void taxNumber() {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        TabPage p;
        p.open();
        QCOMPARE(p.tab->chosenBranch(), std::optional<QString>(u"r2"_s));
        QVERIFY(p.shown<TabroNotice>(u"sellerMissing"_s));
        p.typeIn(u"sellerLegalName"_s, u" ИП Достык "_s);
        p.typeIn(u"sellerTaxId"_s, typed);
        // A refused number is reported without a request, so the test checks that nothing was
        // written and ends here.
        if (!sent) {
            p.click(u"saveSeller"_s);
            QCOMPARE(p.message(), u"БИН или ИИН: 12 цифр"_s);
            QVERIFY(p.idle());
            QVERIFY(p.writes().isEmpty());
            return;
        }
        p.settle([&] { p.click(u"saveSeller"_s); });
        // The name is trimmed, and a field left empty goes as null: always the address here, and
        // the tax number in the empty row.
        const QJsonObject entry{{"restaurantId", "r2"},
                                {"sellerLegalName", "ИП Достык"},
                                {"sellerTaxId", typed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(typed)},
                                {"sellerAddress", QJsonValue::Null}};
        QCOMPARE(p.sent("PATCH", u"/site-contacts"_s), (QList<QJsonObject>{{{"restaurants", QJsonArray{entry}}}}));
        QTRY_COMPARE(p.server().count("POST", kBase + "/receipt-template/preview"), 1);
        QCOMPARE(p.message(), u"Юрлицо филиала сохранено"_s);
        // The answer (the server's contacts) fills the fields again.
        QTRY_VERIFY(p.shown<QLineEdit>(u"sellerLegalName"_s));
        QCOMPARE(p.shown<QLineEdit>(u"sellerLegalName"_s)->text(), QString());
    }

    // Choosing a branch fills its seller and asks its preview; a preview failure is silent.
    void chooseBranch() {
        TabPage p;
        p.open();
        // The tab opens on r2, so choosing Абая moves it to r1, the branch with a seller.
        auto* branch = p.shown<TabroSelect>(u"receiptBranch"_s);
        QVERIFY(branch);
        const int abay = branch->combo()->findText(u"Абая"_s);
        branch->combo()->setCurrentIndex(abay);
        // Setting the index from code does not make QComboBox send activated, which Qt keeps for a
        // choice made by the user, so the signal is sent by hand.
        Q_EMIT branch->combo()->activated(abay);
        QTRY_COMPARE(p.server().count("POST", kBase + "/receipt-template/preview"), 1);
        QVERIFY(p.idle());
        QVERIFY(!p.shown(u"sellerMissing"_s));
        QCOMPARE(p.shown<QLineEdit>(u"sellerLegalName"_s)->text(), u"ТОО Овелка"_s);
        QCOMPARE(p.sent("POST", u"/receipt-template/preview"_s), (QList<QJsonObject>{{{"restaurantId", "r1"}}}));
        // Saving the seller asks for a new preview, and this queued failure meets that request.
        // The earlier preview must stay and the message must be that of the save, not of the
        // error.
        p.server().queue("POST", kBase + "/receipt-template/preview", FakeResponse::error(500, "INTERNAL_ERROR"));
        p.settle([&] { p.click(u"saveSeller"_s); });
        QVERIFY(p.idle());
        QVERIFY(p.tab->preview());
        QCOMPARE(p.message(), u"Юрлицо филиала сохранено"_s);
    }

    // Without a branch there is no preview and no notice, and no seller can be saved.
    void noBranch() {
        TabPage p;
        // The branches are emptied and read again before the tab is built, so it starts with no
        // current branch. open() then has no preview to wait for.
        p.server().on("GET", kBase + "/restaurants", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        awaitTask(p.c().reloadBranches());
        p.open();
        QVERIFY(!p.c().currentBranch());
        QVERIFY(p.tab->companySettings());
        QVERIFY(!p.tab->chosenBranch());
        QCOMPARE(p.server().count("POST", kBase + "/receipt-template/preview"), 0);
        QVERIFY(!p.shown(u"sellerMissing"_s));
        // The save button stays in place but is off, as there is no branch the seller could belong
        // to.
        QVERIFY(p.shown(u"saveSeller"_s));
        QVERIFY(!p.on(u"saveSeller"_s));
    }

    void guestReceiptLink_data() {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("leaving allowed") << true;
        QTest::newRow("leaving refused") << false;
    }
    // The link leaves only when the page allows it, with the request for the guest receipt.
    void guestReceiptLink() {
        QFETCH(bool, allowed);
        TabPage p;
        p.open();
        QStringList opened;
        // The hook records where the page would go. It holds a reference to a local list, so it is
        // taken away again below before that list goes out of scope.
        p.c().openPlace = [&opened](const QString& place, bool) { opened << place; };
        const LeaveCheck check = std::make_shared<const LeaveCheckFn>(
            [allowed]() -> QCoro::Task<bool> { co_return allowed; });
        LeaveGuard::set(check);
        p.click(u"openGuestReceipt"_s);
        // The check is a coroutine, so the decision to leave may come on a later turn of the event
        // loop. The place is compared only after queued work has run.
        QVERIFY(queuedWorkDone());
        LeaveGuard::clear(check);
        p.c().openPlace = nullptr;
        QCOMPARE(opened, allowed ? QStringList{"settings/receipts"} : QStringList());
        // Taking the request also clears it: the first call gives RECEIPT when leaving was
        // allowed, and the second gives nothing either way.
        QCOMPARE(takeReceiptsRequest(p.c()), allowed ? std::optional<QString>(u"RECEIPT"_s) : std::nullopt);
        QCOMPARE(takeReceiptsRequest(p.c()), std::nullopt);
    }

    // Closed while a rule is being saved: the answer that comes later touches nothing.
    void closedMidSave() {
        FakeHold gate;
        TabPage p(kRights, [&gate](FakeServer& s) {
            // This replaces the standing PATCH answer with one that waits for the gate, so the
            // save is still open when the tab is deleted.
            s.on("PATCH", kBase + "/company-settings", FakeResponse::json(QJsonObject{}).held(gate));
        });
        p.open();
        // settle() would not do here: it waits for a signal that cannot come while the answer is
        // held.
        p.click(u"discountOverPromotion-CONFIRM"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(p.tab->saving());
        delete p.tab.data();
        gate.release();
        QVERIFY(p.idle());
        QVERIFY(p.message().isEmpty());
    }
};

// These tests cover both lists of reasons: adding, the Kazakh name dialog and the switches, and
// that a change of language or theme leaves the tab's widgets and half-typed text in place.
class ReasonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new language words the tab where it stands: the same sections, a reason half typed keeps
    // its text and its button, and nothing is asked again.
    void aLanguageSwitchKeepsTheTab() {
        TabPage p;
        p.open();
        p.typeIn(u"newReason"_s, u"Гость ушёл"_s);
        // The pointers are taken before the switch and compared after it. A tab that was built
        // anew would show the same names on other widgets, and these guarded pointers would not
        // match them.
        const QPointer<QWidget> column = p.shown(u"receiptSettings"_s);
        const QPointer<QWidget> rules = p.shown(u"tillRulesSection"_s);
        QVERIFY(column && rules);
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        const SettingsTexts& kk = appStrings().settings();
        QCOMPARE(p.shown(u"receiptSettings"_s), column.data());
        QCOMPARE(p.shown(u"tillRulesSection"_s), rules.data());
        QCOMPARE(p.shown<QLineEdit>(u"newReason"_s)->text(), u"Гость ушёл"_s);
        QCOMPARE(p.shown<QLineEdit>(u"newReason"_s)->placeholderText(), kk.reasonName());
        QVERIFY(p.on(u"addReason"_s));
        QCOMPARE(p.shown<TabroButton>(u"addReason"_s)->params().label, kk.addReason());
        QStringList words;
        for (const QLabel* label : column->findChildren<QLabel*>())
            words << label->text();
        // The expected words come from the Kazakh texts themselves, so the check holds when a
        // translation changes. One text is taken from each of several sections, so a section left
        // in the old language is noticed.
        for (const QString& text : {kk.tillRules(), kk.cancelReasons(), kk.newReason(), kk.shiftCloseCheck()})
            QVERIFY2(words.contains(text), qPrintable(text));
        QVERIFY(p.server().requests().isEmpty());
    }

    // A new theme colours the tab where it stands: every section and row stays, a reason half
    // typed keeps its text and the focus, and a write-off reason's note takes the theme's ink.
    void aThemeSwitchKeepsTheTab() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        TabPage p;
        p.open();
        p.typeIn(u"newReason"_s, u"Гость ушёл"_s);
        const QPointer<QLineEdit> typed = p.shown<QLineEdit>(u"newReason"_s);
        p.window->activateWindow();
        // A widget gets keyboard focus only in an active window, so activation is awaited before
        // the field is focused.
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        typed->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(typed->hasFocus());
        // Work left over from opening is finished before the widgets are recorded. Otherwise one
        // due to go anyway would be counted as lost to the theme.
        QVERIFY(queuedWorkDone());
        const KeptWidgets kept(p.window.get());

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_s)));
        QCOMPARE(typed->text(), u"Гость ушёл"_s);
        QVERIFY(typed->hasFocus());
        const TabroTheme& dark = TabroTheme::of(typed);
        QVERIFY(dark.isDark());
        // cr3 is a write-off reason, so its note has the problem colour. The colours are compared
        // as plain RGB, which leaves transparency out.
        QCOMPARE(p.shown<QLabel>(u"reasonNote-cr3"_s)->palette().color(QPalette::WindowText).rgb(),
                 dark.problem.foreground.rgb());
        QVERIFY(p.server().requests().isEmpty());
    }

    void addEnabled_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        // The length is counted after trimming: five characters with one letter are still too
        // short. A cancel reason needs two letters and a delivery reason three, so "аб" passes in
        // one list and not in the other.
        QTest::newRow("cancel: one letter between blanks") << u"newReason"_s << u"addReason"_s << u"  а  "_s << false;
        QTest::newRow("cancel: two letters") << u"newReason"_s << u"addReason"_s << u" аб "_s << true;
        QTest::newRow("delivery: two letters") << u"newDeliveryReason"_s << u"addDeliveryReason"_s << u"аб"_s << false;
        QTest::newRow("delivery: three letters") << u"newDeliveryReason"_s << u"addDeliveryReason"_s << u"абв"_s << true;
    }
    void addEnabled() {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        TabPage p;
        p.open();
        p.typeIn(field, typed);
        QCOMPARE(p.on(button), enabled);
    }

    void add_data() {
        QTest::addColumn<bool>("delivery");
        QTest::addColumn<QString>("kk");
        QTest::addColumn<bool>("writeOff");
        QTest::addColumn<QJsonObject>("body");
        // An empty Kazakh name is left out of a new reason's body and not sent as an empty text.
        // "writeOff" is sent for cancel reasons even when false, and delivery reasons have no such
        // member.
        QTest::newRow("cancel, no Kazakh") << false << QString() << false
                                           << QJsonObject{{"name", "Гость ушёл"}, {"writeOff", false}};
        QTest::newRow("cancel, Kazakh and write-off")
            << false << u" Кетті "_s << true << QJsonObject{{"name", "Гость ушёл"}, {"writeOff", true}, {"nameKk", "Кетті"}};
        QTest::newRow("delivery, no Kazakh") << true << QString() << false << QJsonObject{{"name", "Гость ушёл"}};
    }
    // The new reason is sent as typed, then the fields are empty again and the list is read anew.
    void add() {
        QFETCH(bool, delivery);
        QFETCH(QString, kk);
        QFETCH(bool, writeOff);
        QFETCH(QJsonObject, body);
        TabPage p;
        p.open();
        // The fields of both lists follow one naming pattern, so the prefix plus "Kk" finds the
        // Kazakh field in each.
        const QString prefix = delivery ? u"newDeliveryReason"_s : u"newReason"_s;
        p.typeIn(prefix, u" Гость ушёл "_s);
        p.typeIn(prefix + u"Kk"_s, kk);
        if (writeOff)
            p.click(u"newReasonWriteOff"_s);
        p.settle([&] { p.click(delivery ? u"addDeliveryReason"_s : u"addReason"_s); });
        const QString path = delivery ? u"/delivery-reasons"_s : u"/cancel-reasons"_s;
        QCOMPARE(p.sent("POST", path), QList<QJsonObject>{body});
        QCOMPARE(p.server().count("GET", kBase + path), 1);
        QCOMPARE(p.shown<QLineEdit>(prefix)->text(), QString());
        QCOMPARE(p.shown<QLineEdit>(prefix + u"Kk"_s)->text(), QString());
        // A second reason is added without touching the write-off switch. After the row that
        // turned it on, false shows that the switch is reset together with the texts.
        if (!delivery) {
            p.typeIn(prefix, u"Снова"_s);
            p.settle([&] { p.click(u"addReason"_s); });
            QCOMPARE(p.sent("POST", path).value(1).value("writeOff"), QJsonValue(false));
        }
    }

    void kazakhName_data() {
        QTest::addColumn<bool>("delivery");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        // Empty is below the minimum length but allowed, because it is how a Kazakh name is
        // removed. The minimum applies only to a name that is given, and again after trimming.
        QTest::newRow("cancel, empty") << false << QString() << QString();
        QTest::newRow("cancel, one letter") << false << u"ә"_s << u"Название причины: от 2 символов"_s;
        QTest::newRow("cancel, two letters") << false << u"әб"_s << QString();
        QTest::newRow("delivery, two letters") << true << u" әб "_s << u"Название причины: от 3 символов"_s;
        QTest::newRow("delivery, three letters") << true << u"әбв"_s << QString();
    }
    // The dialog answers the trimmed text; an empty one clears the Kazakh name.
    void kazakhName() {
        QFETCH(bool, delivery);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        TabPage p;
        p.open();
        p.click(delivery ? u"deliveryReasonKk-dr1"_s : u"reasonKk-cr2"_s);
        QTRY_VERIFY(p.shown(u"reasonKkField"_s));
        // cr2 already has a Kazakh name and dr1 has none, so the dialog is seen both filled and
        // empty when it opens.
        QCOMPARE(p.shown<QLineEdit>(u"reasonKkField"_s)->text(), delivery ? QString() : u"Бүлінген"_s);
        p.typeIn(u"reasonKkField"_s, typed);
        const QString path = delivery ? u"/delivery-reasons/dr1"_s : u"/cancel-reasons/cr2"_s;
        // A name that is too short is refused with a message before any request is made.
        if (!refusal.isEmpty()) {
            p.click(u"saveReasonKk"_s);
            QTRY_COMPARE(p.message(), refusal);
            QVERIFY(p.idle());
            QVERIFY(p.writes().isEmpty());
            return;
        }
        p.settle([&] { p.click(u"saveReasonKk"_s); });
        QCOMPARE(p.sent("PATCH", path), (QList<QJsonObject>{{{"nameKk", typed.trimmed()}}}));
        QCOMPARE(p.message(), u"Причина на казахском сохранена"_s);
    }

    // Only true is on: a reason without "active" is switched on by its switch.
    void switchWithoutActive() {
        TabPage p;
        p.open();
        // The note joins two facts: the reason writes off, and it has no Kazakh name.
        QCOMPARE(p.label(u"reasonNote-cr3"_s), u"Со списанием · на казахском не задано"_s);
        p.settle([&] { p.click(u"reasonSwitch-cr3"_s); });
        QCOMPARE(p.sent("PATCH", u"/cancel-reasons/cr3"_s), (QList<QJsonObject>{{{"active", true}}}));
        // The list is read again after the switch, so the row shows the server's state. The log is
        // then cleared before the delivery reason, which is on and must send false.
        QCOMPARE(p.server().count("GET", kBase + "/cancel-reasons"), 1);
        p.server().clearLog();
        p.settle([&] { p.click(u"deliveryReasonSwitch-dr1"_s); });
        QCOMPARE(p.sent("PATCH", u"/delivery-reasons/dr1"_s), (QList<QJsonObject>{{{"active", false}}}));
    }
};

// The picker runs as a task while its dialog is open. It ends with the chosen reason and comment,
// or with no value when the user goes back or the reasons cannot be read.
class CancelReasonPickerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Write-off reasons only; confirm waits for a choice; a comment of blanks is no comment, and
    // the cancel request then carries no "reason".
    void pickAndCancel() {
        TabPage p;
        p.open();
        // The task is held and not awaited here, because it cannot finish until the test itself
        // has pressed something in the dialog.
        TabroSharedTask<std::optional<CancelReasonPick>> pick(pickCancelReason(
            p.window.get(), p.c(), [](const DeliveryTexts& d) { return d.cancelReadyTitle(7); },
            [](const DeliveryTexts& d) { return d.cancelReadyNote(); }));
        QTRY_VERIFY(p.shown(u"cancelReasonDialog"_s));
        // open() cleared the log, so the first request for this path is the picker's own, and it
        // does not ask for inactive reasons.
        QVERIFY(p.server().requests("GET", kBase + "/cancel-reasons").value(0).query.isEmpty());
        QVERIFY(!p.shown(u"cancelReason-cr1"_s));
        QVERIFY(p.shown(u"cancelReason-cr2"_s));
        QVERIFY(p.shown(u"cancelReason-cr3"_s));
        QVERIFY(!p.on(u"confirmCancelReason"_s));
        p.shown<QRadioButton>(u"cancelReason-cr3"_s)->click();
        p.typeIn(u"cancelComment"_s, u"   "_s);
        // Only a chosen reason is needed to confirm. The comment may be blank, and it comes back
        // as an empty string.
        QVERIFY(p.on(u"confirmCancelReason"_s));
        p.click(u"confirmCancelReason"_s);
        QTRY_VERIFY(pick.isDone());
        const std::optional<CancelReasonPick> picked = pick.result();
        QVERIFY(picked);
        QCOMPARE(picked->reasonId, u"cr3"_s);
        QCOMPARE(picked->comment, QString());
        awaitTask(ReceiptsControlApi::cancelOrderByReason(p.c(), u"o1"_s, picked->reasonId, picked->comment));
        QCOMPARE(p.sent("POST", u"/orders/o1/cancel"_s), (QList<QJsonObject>{{{"reasonId", "cr3"}}}));
        awaitTask(ReceiptsControlApi::cancelOrderByReason(p.c(), u"o1"_s, u"cr2"_s, u" сгорело "_s));
        // The second cancel shows the other side: a real comment is trimmed and sent as "reason"
        // beside the id.
        QCOMPARE(p.sent("POST", u"/orders/o1/cancel"_s).value(1),
                 (QJsonObject{{"reasonId", "cr2"}, {"reason", "сгорело"}}));
    }

    void noWriteOffReasons() {
        TabPage p(kRights, [](FakeServer& s) {
            // Only the route without a query is replaced. The tab reads with includeInactive=true
            // and still loads, and the picker is left with one reason that does not write off.
            s.on("GET", kBase + "/cancel-reasons",
                 FakeResponse::json(items({QJsonObject{{"id", "cr1"}, {"name", "Гость"}, {"active", true}}})));
        });
        p.open();
        TabroSharedTask<std::optional<CancelReasonPick>> pick(pickCancelReason(
            p.window.get(), p.c(), [](const DeliveryTexts&) { return u"Отмена"_s; },
            [](const DeliveryTexts&) { return QString(); }));
        QTRY_VERIFY(p.shown(u"cancelReasonDialog"_s));
        QVERIFY(p.shown(u"noCancelReasons"_s));
        QVERIFY(!p.shown(u"cancelReason-cr1"_s));
        QVERIFY(!p.on(u"confirmCancelReason"_s));
        // Going back is the only way on, since confirm is off with nothing to choose, and it ends
        // the task without a value.
        p.click(u"cancelReasonBack"_s);
        QTRY_VERIFY(pick.isDone());
        QCOMPARE(pick.result().has_value(), false);
    }

    void failedLoadAnswersNothing() {
        TabPage p(kRights, [](FakeServer& s) {
            // The tab opens as usual because its own read has a query and another route. Only the
            // picker meets the failure.
            s.on("GET", kBase + "/cancel-reasons", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        });
        p.open();
        TabroSharedTask<std::optional<CancelReasonPick>> pick(pickCancelReason(
            p.window.get(), p.c(), [](const DeliveryTexts&) { return u"Отмена"_s; },
            [](const DeliveryTexts&) { return QString(); }));
        // The task ends by itself: no dialog is opened, the server's message is shown, and the
        // caller gets no value, just as when the user goes back.
        QTRY_VERIFY(pick.isDone());
        QCOMPARE(pick.result().has_value(), false);
        QCOMPARE(p.message(), u"Сбой"_s);
        QVERIFY(!p.shown(u"cancelReasonDialog"_s));
    }
};

// Takes pictures of the tab and of the reason picker, once for each row of the gallery. Each
// picture has its own block, so the first page is gone before the second is built.
class ReceiptSettingsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { kitTestTheme(); }
    void tab_data() { Gallery::rows(); }
    void tab() {
        QFETCH(bool, dark);
        Gallery g(dark, QColor("#187256"));
        {
            TabPage p;
            p.window->resize(1000, 2600);
            p.window->setAutoFillBackground(true);
            p.open();
            QVERIFY(g.shoot(p.window.get(), u"receipt_settings"_s));
        }
        {
            TabPage p;
            p.window->resize(700, 700);
            p.window->setAutoFillBackground(true);
            p.open();
            TabroSharedTask<std::optional<CancelReasonPick>> pick(pickCancelReason(
                p.window.get(), p.c(), [](const DeliveryTexts& d) { return d.cancelReadyTitle(7); },
                [](const DeliveryTexts& d) { return d.cancelReadyNote(); }));
            QTRY_VERIFY(p.shown(u"cancelReasonDialog"_s));
            p.shown<QRadioButton>(u"cancelReason-cr2"_s)->click();
            QVERIFY(g.shoot(p.window.get(), u"cancel_reason_picker"_s));
            // The dialog is closed and the task awaited before the block ends, so the task does
            // not outlive the window it was given.
            p.click(u"cancelReasonBack"_s);
            QTRY_VERIFY(pick.isDone());
        }
    }
};

// Four test classes share this file, and the single .moc included at the end serves all of them.
TABRO_TEST(ReceiptSettingsTabTest)
TABRO_TEST(ReasonsTest)
TABRO_TEST(CancelReasonPickerTest)
TABRO_TEST(ReceiptSettingsGalleryTest)
#include "receipt_settings_test.moc"
