// The returns page of a warehouse: its rows, rights and sums, the row menu that opens the card
// with an action, reloading when the card closes, and a new return opened once saved.
#include "returns_fixture.h"
#include "test_main.h"

namespace {

// Runs the returns tab against canned server answers and checks what it shows and what it asks
// for. Most tests start from Tab, which registers the list and every return in it before opening
// the page, then waits for the load; the two load tests use the bare Returns fixture to control
// the first answer themselves. Opening, replacing and closing cards is followed through the card's
// object name and the number of list requests, so both are part of what the tests rely on.
QJsonArray sampleList() {
    QJsonObject noSupplier = draftReturn(u"sr3"_s);
    noSupplier.remove("supplierName");
    noSupplier.insert("number", "SR-2026-000003");
    return QJsonArray{draftReturn(u"sr1"_s), with(postedReturn(u"sr2"_s), {{"number", "SR-2026-000002"}}), noSupplier};
}

// A tab that has finished its first load by the time the constructor ends. Answers must be
// registered before openTab(), because opening sends the list request.
struct Tab : Returns {
    explicit Tab(const QStringList& rights = kReturnRights, QJsonArray list = sampleList()) : Returns(rights) {
        server().on("GET", kBase + "/supplier-returns", FakeResponse::json(QJsonObject{{"items", list}}));
        // Each listed return also gets its own answer, since a card opened from a row reads that
        // return separately.
        for (const QJsonValue& r : list)
            serve(r.toObject());
        openTab();
        QTRY_VERIFY(tab->returns());
        QCoreApplication::processEvents();
    }
    // Counts from the start of the test, the first load included, so tests compare it with an
    // earlier reading.
    int listLoads() const { return f->server.count("GET", kBase + "/supplier-returns"); }
    // An unknown id, or a list with no rows yet, gives a default DocRow.
    DocRow row(const QString& id) const {
        for (const DocRow& r : tab->list()->params().rows.value_or(QList<DocRow>()))
            if (r.id == id)
                return r;
        return {};
    }
};

} // namespace

class ReturnsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void rowsOfTheReturns() {
        Tab t;
        const FakeRequest load = t.server().requests("GET", kBase + "/supplier-returns").first();
        QCOMPARE(load.query.queryItemValue("warehouseId"), u"w1"_s);
        const DocList* list = t.tab->list();
        QCOMPARE(list->params().title, u"Возвраты поставщикам"_s);
        QVERIFY(t.find(u"newReturn"_s));
        const DocRow draft = t.row(u"sr1"_s);
        QCOMPARE(draft.number, u"№ 14"_s);
        // A draft is dated by its creation, a posted return by its posting (branch time, UTC+5).
        QCOMPARE(draft.date, u"26.12.2026"_s);
        // 06:10 UTC is 11:10 at the branch, so the shown day stays the 26th.
        QCOMPARE(draft.occurredAt, QDateTime::fromString(u"2026-12-26T06:10:00Z"_s, Qt::ISODate));
        QCOMPARE(t.row(u"sr2"_s).occurredAt, QDateTime::fromString(u"2026-12-26T07:00:00Z"_s, Qt::ISODate));
        QCOMPARE(draft.warehouse, u"Кухня"_s);
        QCOMPARE(draft.author, u"Айгерим"_s);
        QCOMPARE(draft.state, DocState::draft);
        QVERIFY(!draft.total);
        QCOMPARE(spaced(*t.row(u"sr2"_s).total), u"426 ₸"_s);
        QCOMPARE(list->params().sumTitle, std::optional<QString>(u"Сумма"_s));
        // Grams are shown in the base unit and again in kilograms, 2500 / 1000 = 2,5; pieces have
        // no larger unit to add.
        QCOMPARE(spaced(draft.lines->at(0).quantity), u"2 500 г (2,5 кг)"_s);
        QCOMPARE(spaced(draft.lines->at(1).quantity), u"10 шт"_s);
        QVERIFY(!draft.lines->at(0).amount);
        QCOMPARE(t.row(u"sr3"_s).subtitle, QString());
        // Three rows give one subject: the shared supplier is listed once and the row without a
        // supplier adds nothing.
        QCOMPARE(list->subjects(), QStringList{u"ТОО «Алма Фуд»"_s});
    }

    // With viewing alone the list still loads, but the new button and all sums are gone, even for
    // the posted return. The forbidden actions stay in the row menu, disabled with a reason.
    void rightsDecideTheNewButtonAndTheSums() {
        Tab t(QStringList{"stock.view"});
        QVERIFY(!t.find(u"newReturn"_s));
        QVERIFY(!t.tab->list()->params().sumTitle);
        QVERIFY(!t.row(u"sr2"_s).total);
        // Joining the id with the reason lets one contains() check both that the action is
        // disabled and why.
        QStringList menu;
        for (const TabroMenuItem& item : t.tab->list()->rowMenuItems(t.row(u"sr1"_s)))
            if (item.disabledReason)
                menu << item.id + u": "_s + *item.disabledReason;
        QVERIFY(menu.contains(u"post: Нужно право проводить документы этого вида"_s));
        QVERIFY(menu.contains(u"cancel: Нужно право создавать документы этого вида"_s));
    }

    void anEmptyWarehouse() {
        // An empty array still counts as loaded: returns() is set, and the list shows its empty
        // text.
        Tab t(kReturnRights, QJsonArray{});
        QTRY_VERIFY(t.tab->list()->isVisible());
        QCOMPARE(t.tab->list()->params().emptyText, u"Возвратов пока нет"_s);
        QVERIFY(t.tab->list()->shownRows().isEmpty());
    }

    void aRowMenuOpensTheCardWithItsAction() {
        Tab t;
        const int before = t.listLoads();
        // Calls the item's action directly, which does what choosing it would without opening a
        // popup.
        for (const TabroMenuItem& item : t.tab->list()->rowMenuItems(t.row(u"sr1"_s)))
            if (item.id == u"post")
                item.action();
        QTRY_VERIFY(t.tab->card());
        // The name is built as return, id, action, with null in place of a missing action.
        QCOMPARE(t.tab->card()->objectName(), u"return-sr1-post"_s);
        QTRY_VERIFY(shownWidget(u"confirmPostReturn"_s));
        // Dismissed without confirming, so the draft is not posted.
        TabroRoute::of(shownWidget(u"confirmPostReturn"_s))->dismiss();
        // Another action on the same return is a fresh card; open counts as none.
        const QPointer<ReturnScreen> first = t.tab->card();
        t.tab->open(u"sr1"_s, u"open"_s);
        QCOMPARE(t.tab->card()->objectName(), u"return-sr1-null"_s);
        // The QPointer turns null once the replaced card is destroyed, which may happen only after
        // the event loop runs.
        QTRY_VERIFY(!first);
        // Replacing one card with another is not closing: the list is read again only after
        // close(), and then exactly once.
        QCOMPARE(t.listLoads(), before);
        t.tab->close();
        QVERIFY(!t.tab->card());
        QTRY_COMPARE(t.listLoads(), before + 1);
    }

    void aFixOpensTheCorrectingReturnInPlace() {
        Tab t;
        t.tab->open(u"sr2"_s);
        QTRY_VERIFY(t.tab->card() && t.tab->card()->frame());
        // The correcting return must be served before the fix is saved, because the tab goes on to
        // load it by the id in the 201 answer.
        t.serve(with(postedReturn(u"sr7"_s), {{"correctionOfReturnId", "sr2"}}));
        t.server().on("POST", t.path(u"sr2"_s, u"correct"_s), FakeResponse::json(postedReturn(u"sr7"_s), 201));
        t.pressButton(u"fixReturn"_s);
        QTRY_VERIFY(shownField(u"fixReason"_s));
        typeInto(shownField(u"fixReason"_s), u"Пересчитали"_s);
        press(shownWidget(u"saveReturnFix"_s));
        QTRY_COMPARE(t.tab->card()->objectName(), u"return-sr7-null"_s);
        QTRY_VERIFY(t.tab->card()->frame());
        QVERIFY(t.tab->card()->findChild<TabroButton*>(u"correctionOfReturn"_s));
    }

    void aSavedNewReturnOpensInTheCard() {
        Tab t;
        const QJsonObject receipt{
            {"id", "gr1"},
            {"occurredAt", "2026-12-22T04:15:00Z"},
            {"lines", QJsonArray{QJsonObject{
                          {"id", "gl1"}, {"lineNo", 1}, {"itemName", "Яйцо"}, {"baseUnit", "pcs"}, {"baseQty", "90"}}}}};
        t.server().on("GET", kBase + "/goods-receipts", FakeResponse::json(QJsonObject{{"items", QJsonArray{receipt}}}));
        // The answer is fixed whatever was typed, so sr9 on the card proves that the tab opens the
        // id the server returned.
        t.server().on("POST", kBase + "/supplier-returns", FakeResponse::json(draftReturn(u"sr9"_s), 201));
        t.serve(draftReturn(u"sr9"_s));
        t.pressButton(u"newReturn"_s);
        QTRY_VERIFY(shownWidget(u"pickReceipt-gr1"_s));
        QTest::mouseClick(shownWidget(u"pickReceipt-gr1"_s), Qt::LeftButton);
        QTRY_VERIFY(shownField(u"returnQty-1"_s));
        typeInto(shownField(u"returnQty-1"_s), u"3"_s);
        typeInto(shownField(u"returnReason"_s), u"Битые"_s);
        // QComboBox emits activated only on a user's choice, not when the index is set from code,
        // so the signal is emitted by hand to stand for picking the first reason.
        Q_EMIT qobject_cast<TabroSelect*>(shownWidget(u"returnWhy-1"_s))->combo()->activated(0);
        press(shownWidget(u"saveReturn"_s));
        QTRY_VERIFY(!shownWidget(u"returnEditorScreen"_s));
        QTRY_VERIFY(t.tab->card());
        QCOMPARE(t.tab->card()->returnId(), u"sr9"_s);
        QCOMPARE(t.writes(kBase + "/supplier-returns").size(), 1);
    }

    // The queued error is used up by the first request, and the retry then gets the standing
    // answer with three rows.
    void aFailedLoadRetriesInItsLoadingView() {
        Returns r;
        r.server().queue("GET", kBase + "/supplier-returns", FakeResponse::error(500, "INTERNAL", "Сбой"));
        r.server().on("GET", kBase + "/supplier-returns", FakeResponse::json(QJsonObject{{"items", sampleList()}}));
        r.openTab();
        PageLoading* loading = nullptr;
        // The pointer is looked up again on each try, as the loading view may not exist at first;
        // the null check has to come before waiting().
        QTRY_VERIFY((loading = r.tab->list()->findChild<PageLoading*>()) && loading->waiting() == 1);
        // After a failure the returns are unset, which differs from an empty list.
        QVERIFY(!r.tab->returns());
        loading->retry();
        QTRY_VERIFY(r.tab->returns());
        QCOMPARE(r.tab->returns()->size(), 3);
    }

    void closedWithALoadInFlight() {
        Returns r;
        FakeHold load;
        r.server().on("GET", kBase + "/supplier-returns", FakeResponse::json(QJsonObject{{"items", sampleList()}}).held(load));
        r.openTab();
        // The request must have reached the server before the tab is deleted, otherwise no load
        // would be in flight.
        QVERIFY(load.waitForRequest());
        delete r.tab.data();
        load.release(); // to a tab that is gone
        QVERIFY(r.answered());
    }
};

TABRO_TEST(ReturnsTabTest)
#include "returns_tab_test.moc"
