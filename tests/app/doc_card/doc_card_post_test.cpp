// The document card's action set and the posting road: online, offline through the stock
// queue, every refusal's dialog, and a card closed while it works.
#include "doc_card_fixture.h"
#include "store/store_lock.h"
#include "test_main.h"

namespace {

// The draft with three fields overridden, so id, type and lines stay those of writeOffDraft().
// Tests use it both as the answer to a POST and as the stored document, and the data rows derive
// other posted cases from it with a second with(). Adding a reversal or deletion field here would
// change the action set that the "posted write-off" row expects.
const QJsonObject kPosted = with(writeOffDraft(), {{"status", "POSTED"}, {"docNo", 7}, {"version", 2}});

// The list is taken by value, so the caller's rights stay as they were. removeAll() drops repeated
// entries too, and a right that isn't in the list changes nothing.
QStringList without(QStringList rights, const QStringList& gone) {
    for (const QString& right : gone)
        rights.removeAll(right);
    return rights;
}

// Two posts that carry the same key count as one operation, so the tests compare this header to
// tell a resend from a new posting.
QByteArray keyOfPost(const FakeRequest& r) {
    return r.header("Idempotency-Key");
}

} // namespace

// Qt Test runs the private slots by name. Each test function builds its own Card and so its own
// server routes and log; what they share is the string language set in initTestCase().
class DocCardPostTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. The expected texts below are Russian literals, so they match
    // only after these strings are installed.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // Supplies the rows for the test of the same name without "_data". Column names and types must
    // agree with the QFETCH lines there, since a mismatch shows up at run time and not when
    // compiling.
    void actionSetPerDocumentAndRights_data() {
        QTest::addColumn<QJsonObject>("document");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("notes");
        const QStringList all = kCardRights;
        // Adjacent literals join into one string, so the spaces at the ends of the pieces belong
        // to the expected text.
        const QString editable =
            u"Проведённый документ не переписывается. «Отменить проведение»: обратные движения новым "
            u"документом. «Исправить»: документ открывается как форма, старый отменяется, вместо "
            u"него проводится исправленный"_s;
        QTest::newRow("write-off draft")
            << writeOffDraft() << all << QStringList{"cancelDocument", "editDocument", "postDocument"}
            << QStringList{};
        // Taking away writeoff.approve removes postDocument alone. Cancelling and editing stay,
        // and a note explains who can post.
        QTest::newRow("write-off draft without the posting right")
            << writeOffDraft() << without(all, {"writeoff.approve"})
            << QStringList{"cancelDocument", "editDocument"}
            << QStringList{
                   "Черновик не меняет склад. Провести его может тот, у кого есть право проводить такие "
                   "документы"};
        QTest::newRow("posted write-off")
            << kPosted << all << QStringList{"reviseDocument", "fixDocument", "reverseDocument"}
            << QStringList{editable};
        // The source decides here: a receipt that came from a goods receipt offers no button even
        // with the full rights list, and its note sends the user to the supplier return instead.
        QTest::newRow("posted receipt of a goods receipt")
            << with(kPosted, {{"type", "RECEIPT"}, {"sourceType", "GOODS_RECEIPT"}}) << all << QStringList{}
            << QStringList{"Приход по приёмке закупа исправляется возвратом поставщику (раздел закупа)"};
        // With reversedByDocumentId alone the card offers a correction. Once correctedByDocumentId
        // is set as well, as in the next row, nothing is left to do and the list is empty.
        QTest::newRow("reversed write-off without a correction")
            << with(kPosted, {{"reversedByDocumentId", "r1"}}) << all << QStringList{"correctDocument"}
            << QStringList{};
        QTest::newRow("reversed write-off with its correction")
            << with(kPosted, {{"reversedByDocumentId", "r1"}, {"correctedByDocumentId", "c1"}}) << all
            << QStringList{} << QStringList{};
        // Compared with a posted write-off, reviseDocument is missing. The second sentence of the
        // note is read from the strings, so this row follows a change of that wording, while the
        // first sentence is fixed here.
        QTest::newRow("posted opening balance")
            << with(kPosted, {{"type", "OPENING_BALANCE"}}) << all
            << QStringList{"fixDocument", "reverseDocument"}
            << QStringList{u"Проведённый документ не редактируется. "_s +
                           Strings::of(nullptr).stock().openingMistakes()};
        // No latestRevisionId is given, so d1 counts as the latest and can be restored. The next
        // row names d9 as the latest, and restoring d1 is then not offered.
        QTest::newRow("deleted, its own latest revision")
            << with(kPosted,
                    {{"deleted", true}, {"reversedByDocumentId", "r1"}, {"correctedByDocumentId", "c"}})
            << all << QStringList{"restoreDocument"} << QStringList{};
        QTest::newRow("deleted, an older revision") << with(kPosted, {{"deleted", true},
                                                                      {"latestRevisionId", "d9"},
                                                                      {"reversedByDocumentId", "r1"},
                                                                      {"correctedByDocumentId", "c"}})
                                                    << all << QStringList{} << QStringList{};
        QTest::newRow("no revenue") << with(kPosted, {{"type", "NO_REVENUE"}}) << all << QStringList{}
                                    << QStringList{};
        // Viewing rights alone leave a draft without buttons, yet the note about who can post
        // still appears. An empty button list therefore doesn't imply an empty note list.
        QTest::newRow("processing draft without any right")
            << with(writeOffDraft(), {{"type", "PROCESSING"}}) << QStringList{"stock.view"} << QStringList{}
            << QStringList{
                   "Черновик не меняет склад. Провести его может тот, у кого есть право проводить такие "
                   "документы"};
    }
    // Runs once per data row. The routes must be registered before openLoaded(), because the card
    // asks for its document, and for related ones, while it loads.
    void actionSetPerDocumentAndRights() {
        QFETCH(QJsonObject, document);
        QFETCH(QStringList, rights);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, notes);
        Card card(rights);
        // An empty object stands for a document without listed revisions, so the rows needn't
        // describe any.
        card.server().on("GET", kBase + "/stock-documents/d1/revisions", FakeResponse::json(QJsonObject{}));
        // The other members of a corrections chain.
        for (const char* other : {"c", "c1", "r1"})
            card.serve(QJsonObject{{"id", other}, {"type", "WRITE_OFF"}, {"status", "POSTED"}});
        card.serve(document);
        card.openLoaded(u"d1"_s);
        // Kept in a variable because the set below is built from begin() and end(), which must
        // come from one and the same list.
        QStringList shown = card.buttons();
        // In the frame's order: the head shows them as given.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(buttons.begin(), buttons.end()));
        QStringList shownNotes;
        // Notes are numbered from 0 without gaps, and the first missing number ends the loop. With
        // two notes it reads documentNote-0 and documentNote-1, finds nothing for documentNote-2
        // and stops. The comparison that follows checks their order as well as their text.
        for (int i = 0; auto* note = card.find<QLabel>(u"documentNote-"_s + QString::number(i)); ++i)
            shownNotes << note->text();
        QCOMPARE(shownNotes, notes);
        // The button is looked up only in rows that expect it, as find() gives null for a missing
        // widget and the result is dereferenced at once.
        if (buttons.contains(u"postDocument"_s))
            QCOMPARE(card.find<TabroButton>(u"postDocument"_s)->params().kind, TabroButtonKind::main);
    }

    // The requested action belongs to the first load. After the dialog is cancelled the document
    // is loaded again, and the dialog must not come back, nor may a POST have been sent.
    void initialActionRunsOnceAfterTheFirstLoad() {
        Card card;
        card.serve(writeOffDraft());
        card.open(u"d1"_s, {.action = u"post"_s});
        QTRY_VERIFY(shownWidget(u"postConfirm"_s));
        QCOMPARE(card.find<QLabel>(u"docTitle"_s) != nullptr, true);
        press(shownWidget(u"cancelAction"_s));
        QTRY_VERIFY(!shownWidget(u"postConfirm"_s));
        // Calls the load directly to repeat it. The first load doesn't count as a change for the
        // host, while this one does, which makes the counter 1.
        awaitTask(card.screen->_load());
        QCOMPARE(card.changed, 1);
        QVERIFY(card.answered());
        QVERIFY(!shownWidget(u"postConfirm"_s));
        QVERIFY(card.server().requests("POST", card.postPath()).isEmpty());

        // The counterpart with "open": the card loads its document and no confirmation appears.
        Card opened;
        opened.serve(writeOffDraft());
        opened.openLoaded(u"d1"_s, {.action = u"open"_s});
        QVERIFY(opened.answered());
        QVERIFY(!shownWidget(u"postConfirm"_s));
    }

    // An embedded card leaves out the title bar. It starts with frame-false, and frame-true
    // appears once the history tab is shown.
    void menuEntriesRunTheirActions() {
        Card card;
        card.serve(with(kPosted, {{"reversedByDocumentId", "r1"}}));
        card.openLoaded(u"d1"_s, {.embedded = true}, 800);
        QVERIFY(!card.has(u"titledBar"_s));
        QVERIFY(card.has(u"frame-false"_s));
        // "reversal" opens the reversal through the host; "history" opens the history tab.
        card.screen->frame()->openMore();
        QTRY_VERIFY(card.screen->frame()->moreMenu());
        QTRY_VERIFY(shownWidget(u"menu-reversal"_s));
        QTest::mouseClick(shownWidget(u"menu-reversal"_s), Qt::LeftButton);
        QTRY_COMPARE(card.opened, QStringList{"r1"});
        // The first action has to be over before the menu is opened again, because entries are
        // disabled while the card is busy. An enabled button is the sign that it has ended.
        QTRY_VERIFY(card.find<TabroButton>(u"correctDocument"_s)->face()->isEnabled());
        card.screen->frame()->openMore();
        QTRY_VERIFY(shownWidget(u"menu-history"_s));
        QTest::mouseClick(shownWidget(u"menu-history"_s), Qt::LeftButton);
        QTRY_VERIFY(card.has(u"frame-true"_s));
        QVERIFY(card.screen->historyShown());
        QCOMPARE(card.screen->frame()->shownTab(), 1);
    }

    // A dropped connection leaves the sender not knowing whether the posting was recorded. The
    // card must stay a draft, show a message and keep the key, so that the next press repeats the
    // same operation instead of starting a second one.
    void onlinePostingReplacesTheDocumentAndALostAnswerKeepsTheKey() {
        Card card;
        const QJsonObject draft = with(writeOffDraft(), {{"type", "PROCESSING"}});
        card.serve(draft);
        card.openLoaded(u"d1"_s);
        // The handler holds its own share of the flag, so setting it later switches the answer
        // from a dropped connection to the posted document without registering the route again.
        auto answers = std::make_shared<bool>(false);
        card.server().on("POST", card.postPath(), [answers](const FakeRequest&) {
            return *answers ? FakeResponse::json(with(kPosted, {{"type", "PROCESSING"}}))
                            : FakeResponse::dropped();
        });
        card.pressButton(u"postDocument"_s);
        QTRY_VERIFY(shownWidget(u"postConfirm"_s));
        QCOMPARE(static_cast<TabroDialogFrame*>(shownWidget(u"postConfirm"_s))->titleLabel()->text(),
                 Strings::of(card.screen).stock().postDocumentTitle(u"PROCESSING"_s));
        card.confirm();
        QTRY_VERIFY(!card.message().isEmpty());
        QCOMPARE(card.status(), u"DRAFT"_s);
        QVERIFY(card.c().stockQueue().presses().isEmpty());

        // The count is taken here and not assumed to be 1, because a single press may send the
        // request more than once. If 2 were sent, the total after the next press must be 3.
        const int lost = card.server().count("POST", card.postPath());
        *answers = true;
        card.pressButton(u"postDocument"_s);
        card.confirm();
        QTRY_COMPARE(card.status(), u"POSTED"_s);
        QCOMPARE(card.message(), u"Проведено"_s);
        const auto posts = card.server().requests("POST", card.postPath());
        QCOMPARE(posts.size(), lost + 1);
        // Covers the lost attempts as well as the successful one: all of them must carry the key
        // of the first.
        for (const FakeRequest& post : posts)
            QCOMPARE(keyOfPost(post), keyOfPost(posts.first()));
        // One request for the document is the opening load. The posted state therefore came from
        // the POST answer itself, without a reload and without reporting a change.
        QCOMPARE(card.count(u"/stock-documents/d1"_s), 1);
        QCOMPARE(card.changed, 0);
        QVERIFY(!card.has(u"postDocument"_s));
        QVERIFY(card.has(u"reverseDocument"_s));
    }

    // Two clicks follow each other with no wait between them, and one confirmation is given.
    // Exactly one POST may result, and no second dialog may be left open at the end.
    void aSecondPressStartsNothingWhileTheFirstRuns() {
        Card card;
        card.serve(writeOffDraft());
        card.openLoaded(u"d1"_s);
        // The delayed answer keeps the posting running long enough to see the disabled button and
        // to press it again.
        card.server().on("POST", card.postPath(), FakeResponse::json(kPosted).delayHead(300));
        auto* post = card.find<TabroButton>(u"postDocument"_s);
        post->face()->click();
        post->face()->click();
        card.confirm();
        QTRY_VERIFY(card.server().count("POST", card.postPath()) == 1);
        // Busy: the buttons and the menu's entries are disabled; a press of them does nothing.
        QTRY_VERIFY(card.find<TabroButton>(u"postDocument"_s) &&
                    !card.find<TabroButton>(u"postDocument"_s)->face()->isEnabled());
        card.find<TabroButton>(u"postDocument"_s)->face()->click();
        card.screen->frame()->openMore();
        QTRY_COMPARE(card.status(), u"POSTED"_s);
        QVERIFY(card.answered());
        QCOMPARE(card.server().count("POST", card.postPath()), 1);
        QVERIFY(!shownWidget(u"postConfirm"_s));
    }

    // Follows one key through three stages: kept when the server can't be reached, still waiting
    // after a restart behind a failing gateway, and sent once when the link returns.
    void offlinePostingWaitsSurvivesARestartAndIsSentOnce() {
        auto first = std::make_unique<Card>();
        first->serve(writeOffDraft());
        first->openLoaded(u"d1"_s);
        // Nothing listens at this address, so the posting can't reach the server and has to be
        // kept.
        first->c().api().setBaseUrl(closedPortUrl());
        first->pressButton(u"postDocument"_s);
        first->confirm();
        QTRY_VERIFY(first->has(u"postWaits"_s));
        QCOMPARE(first->message(), Strings::of(first->screen).stock().pressKept());
        QCOMPARE(first->find<StatusBadge>(u"postWaits"_s)->label()->text(), u"Проведение ждёт отправки"_s);
        QCOMPARE(first->screen->frame()->findChild<DocStatusBadge*>()->label()->text(),
                 DocStatusBadge::label(Strings::of(first->screen).docs(), DocState::waiting));
        // While the posting waits, the card offers no action at all, so the draft can't be edited
        // or posted a second time from here.
        QVERIFY(first->buttons().isEmpty());
        // Copied now because this card and its queue are gone by the time the sent key is
        // compared.
        const QByteArray key = first->c().stockQueue().presses().first().key.toUtf8();
        // The fixture is about to be taken apart, so requests still running have to end first.
        QTRY_VERIFY(first->c().api().client()->inFlight() == 0);

        // The program starts again; the server's gateway is still down.
        delete first->screen.data();
        // The order matters: the screen is deleted while the fixture it works with still exists,
        // then the fixture moves into the restarted one, and the emptied Card goes last.
        auto f = restartOf(std::move(first->f), kCardRights);
        first.reset();
        f->server.on("GET", kBase + "/warehouses", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        f->server.on("GET", kBase + "/stock-documents/d1", FakeResponse::json(writeOffDraft()));
        // A gateway page isn't a decision about the posting. The press stays in the queue, unlike
        // with the 422 answers in the tests below, which settle it as refused.
        f->server.on("POST", kBase + "/stock-documents/d1/post", FakeResponse::gatewayPage(503));
        awaitTask(f->signIn());
        QTRY_VERIFY(f->controller->api().client()->inFlight() == 0);
        Card card(std::move(f));
        card.openLoaded(u"d1"_s);
        QTRY_VERIFY(card.c().api().client()->inFlight() == 0);
        QTRY_COMPARE(card.c().api().link(), TabroLink::offline);
        QVERIFY(card.has(u"postWaits"_s));
        QCOMPARE(card.c().stockQueue().presses().size(), 1);
        QVERIFY(card.buttons().isEmpty());
        QCOMPARE(card.changed, 0);

        // Both routes change together, so a reload after the posting sees the posted document.
        // Clearing the log makes the later counts cover only what happens after the link returns.
        card.server().on("POST", kBase + "/stock-documents/d1/post", FakeResponse::json(kPosted));
        card.server().on("GET", kBase + "/stock-documents/d1", FakeResponse::json(kPosted));
        card.server().clearLog();
        // The test doesn't flush the queue itself: one successful request is enough for the
        // waiting posting to go out.
        awaitTask(card.c().api().get("/me")); // the link returns
        QTRY_COMPARE(card.status(), u"POSTED"_s);
        QTRY_COMPARE(card.changed, 1);
        QVERIFY(card.answered());
        const auto posts = card.server().requests("POST", card.postPath());
        QCOMPARE(posts.size(), 1);
        // The key from before the restart must be the one sent, or the server would take the
        // resend for a different operation.
        QCOMPARE(keyOfPost(posts.first()), key);
        // Unlike a direct posting, a queued one is followed by a single reload of the document and
        // a single reported change.
        QCOMPARE(card.count(u"/stock-documents/d1"_s), 1);
        QCOMPARE(card.changed, 1);
        QVERIFY(!card.has(u"postWaits"_s));
    }

    // Another running copy holds the queue's lock: the posting waits in memory and the card says
    // so; once the lock is free the queue's pass stores it and sends it once, under its key.
    void aPostingHeldUpByAnotherCopyWaitsInMemory() {
        // Declared before the card, so it is destroyed after it and the journal's directory
        // outlives the store that uses it.
        TempSettings dir;
        const QString journal = dir.path() + u"/queue.journal"_s;
        Card card(kCardRights, std::make_shared<QueueOnDiskStore>(journal, std::chrono::milliseconds(200)));
        card.serve(writeOffDraft());
        card.openLoaded(u"d1"_s);
        // Built from the journal's own path, so it is the same lock the store needs. While it is
        // held, the press can't be written to disk.
        StoreLock other(journal + u".lock"_s);
        QVERIFY(other.tryLock());
        card.c().api().setBaseUrl(closedPortUrl());
        card.pressButton(u"postDocument"_s);
        card.confirm();
        QTRY_COMPARE(card.message(), Strings::of(card.screen).stock().pressInMemory());
        QTRY_VERIFY(card.has(u"postWaits"_s));
        // A copy, because the queue is empty by the time the key is compared. value(0) gives a
        // default press instead of asserting if the queue is empty.
        const StockPress kept = card.c().stockQueue().presses().value(0);
        QVERIFY(card.c().stockQueue().inMemory(kept.id));

        // The lock, the address and the routes are all put right before the flush, so that one
        // pass can both store the press and send it.
        other.unlock();
        card.c().api().setBaseUrl(card.server().url(kBase));
        card.server().on("POST", card.postPath(), FakeResponse::json(kPosted));
        card.server().on("GET", kBase + "/stock-documents/d1", FakeResponse::json(kPosted));
        card.server().clearLog();
        // Waits for the whole pass, so the queue and the log can be checked at once. The card
        // takes up the result on its own, hence the waiting check for its status.
        awaitTask(card.c().stockQueue().flush().wait());
        QVERIFY(card.c().stockQueue().presses().isEmpty());
        const auto posts = card.server().requests("POST", card.postPath());
        QCOMPARE(posts.size(), 1);
        QCOMPARE(keyOfPost(posts.first()), kept.key.toUtf8());
        QTRY_COMPARE(card.status(), u"POSTED"_s);
    }

    // A refusal of a waiting posting changes nothing on the server. The card rebuilds itself as a
    // draft with the reason on it, but neither reloads the document nor reports a change to the
    // host.
    void aRefusedQueuedPostingOnlyRebuilds() {
        Card card;
        card.serve(writeOffDraft());
        card.openLoaded(u"d1"_s);
        card.c().api().setBaseUrl(closedPortUrl());
        card.pressButton(u"postDocument"_s);
        card.confirm();
        QTRY_VERIFY(card.has(u"postWaits"_s));
        // The failed attempt must be finished before the address changes, so that it can't mix
        // with the pass started below.
        QTRY_VERIFY(card.c().api().client()->inFlight() == 0);

        card.c().api().setBaseUrl(card.server().url("/api/v1"));
        card.server().on("POST", card.postPath(),
                         FakeResponse::json(refusal(u"NEGATIVE_STOCK"_s, u"Не хватает молока"_s), 422));
        card.server().clearLog();
        awaitTask(card.c().stockQueue().flush().wait());
        QTRY_VERIFY(card.has(u"postRefused"_s));
        QCOMPARE(card.find<QLabel>(u"postRefused"_s)->text(), u"Не прошло: Не хватает молока"_s);
        QVERIFY(card.has(u"postRefusedRead"_s));
        QVERIFY(!card.has(u"postWaits"_s));
        // The three buttons of a write-off draft are back: cancel, edit and post.
        QTRY_COMPARE(card.buttons().size(), 3);
        QCOMPARE(card.screen->frame()->findChild<DocStatusBadge*>()->label()->text(),
                 DocStatusBadge::label(Strings::of(card.screen).docs(), DocState::draft));
        QCOMPARE(card.count(u"/stock-documents/d1"_s), 0);
        QCOMPARE(card.changed, 0);

        // Reading the refusal removes the notice, and the queue must then hold nothing for this
        // document.
        press(card.find(u"postRefusedRead"_s));
        QTRY_VERIFY(!card.has(u"postRefused"_s));
        QVERIFY(card.c().stockQueue().presses().isEmpty());
        QCOMPARE(card.changed, 0);
    }

    // The same refusal leads two ways. With stock.negative.post the card asks for the shortages
    // and offers to post anyway; without it the server's text is shown as a plain message.
    void negativeStockWithAndWithoutTheRight() {
        for (const bool right : {true, false}) {
            QStringList rights = kCardRights;
            if (right)
                rights << "stock.negative.post";
            Card card(rights);
            card.serve(writeOffDraft());
            card.openLoaded(u"d1"_s);
            card.server().on("POST", card.postPath(),
                             FakeResponse::json(refusal(u"NEGATIVE_STOCK"_s, u"Остатка не хватит"_s), 422));
            // The second item has no "short" value, to check that its line still appears with a
            // word in place of the quantity.
            card.server().on(
                "GET", kBase + "/stock-documents/d1/shortages",
                FakeResponse::json(QJsonObject{
                    {"items",
                     QJsonArray{QJsonObject{{"itemName", "Мука"}, {"short", "-1500"}, {"baseUnit", "g"}},
                                QJsonObject{{"itemName", "Соль"}, {"baseUnit", "g"}}}}}));
            card.pressButton(u"postDocument"_s);
            card.confirm();
            if (!right) {
                QTRY_COMPARE(card.message(), u"Остатка не хватит"_s);
                QVERIFY(card.answered());
                QVERIFY(!shownWidget(u"shortage"_s));
                // Without the right there is nothing to decide, so the list of shortages isn't
                // even requested.
                QCOMPARE(card.count(u"/stock-documents/d1/shortages"_s), 0);
                continue;
            }
            QTRY_VERIFY(shownWidget(u"shortage"_s));
            QCOMPARE(static_cast<QLabel*>(shownWidget(u"shortageMessage"_s))->text(), u"Остатка не хватит"_s);
            // The sign is dropped and the base unit is followed by the larger one: "-1500" in g
            // becomes 1 500 г, and 1500 / 1000 gives the 1,5 кг in brackets.
            QCOMPARE(spaced(static_cast<QLabel*>(shownWidget(u"shortLine-0"_s))->text()),
                     u"«Мука»: не хватает 1 500 г (1,5 кг)"_s);
            QCOMPARE(static_cast<QLabel*>(shownWidget(u"shortLine-1"_s))->text(),
                     u"«Соль»: не хватает нет"_s);
            QVERIFY(!shownWidget(u"noNegative"_s));
            // Back leaves the draft as it was.
            press(shownWidget(u"shortageBack"_s));
            QTRY_VERIFY(!shownWidget(u"shortage"_s));
            QCOMPARE(card.status(), u"DRAFT"_s);

            // The refusal has to be met again to reopen the dialog. The route is switched to
            // success only after that, so the success answers the press of postNegative.
            card.pressButton(u"postDocument"_s);
            card.confirm();
            QTRY_VERIFY(shownWidget(u"postNegative"_s));
            card.server().on("POST", card.postPath(), FakeResponse::json(kPosted));
            card.server().clearLog();
            press(shownWidget(u"postNegative"_s));
            QTRY_COMPARE(card.status(), u"POSTED"_s);
            QCOMPARE(card.message(), u"Проведено"_s);
            const auto posts = card.server().requests("POST", card.postPath());
            QCOMPARE(posts.size(), 1);
            // The whole body is compared, so the permission must be sent and no other field may go
            // with it.
            QCOMPARE(posts.first().json().toObject(), (QJsonObject{{"allowNegative", true}}));
        }
    }

    // The server's details decide what the dialog holds: a row for each candidate, or just the
    // text and the close button when the details are empty.
    void duplicateInvoiceWithAndWithoutCandidates() {
        for (const bool candidates : {true, false}) {
            Card card;
            const QJsonObject receipt = with(writeOffDraft(), {{"type", "RECEIPT"}});
            card.serve(receipt);
            card.openLoaded(u"d1"_s);
            QJsonObject details;
            // One candidate has every field and a text number. The other has no path, names or
            // date, and its number is a JSON number, so both forms of externalNo are covered.
            if (candidates)
                details.insert("candidates",
                               QJsonArray{QJsonObject{{"documentId", "g1"},
                                                      {"path", "GOODS_RECEIPT"},
                                                      {"externalNo", "A-17"},
                                                      {"supplierName", "ТОО Молоко"},
                                                      {"warehouseName", "Кухня"},
                                                      {"occurredAt", "2024-03-10T04:00:00Z"}},
                                          QJsonObject{{"documentId", "r2"}, {"externalNo", 17}}});
            card.server().on(
                "POST", card.postPath(),
                FakeResponse::json(refusal(u"DUPLICATE_INVOICE"_s, u"Такая накладная уже есть"_s, details),
                                   409));
            card.pressButton(u"postDocument"_s);
            card.confirm();
            QTRY_VERIFY(shownWidget(u"duplicateInvoice"_s));
            auto* frame = static_cast<TabroDialogFrame*>(shownWidget(u"duplicateInvoice"_s));
            QCOMPARE(frame->titleLabel()->text(), u"Эта накладная уже проведена"_s);
            QVERIFY(shownWidget(u"duplicateText"_s));
            QVERIFY(shownWidget(u"duplicateClose"_s));
            if (!candidates) {
                QVERIFY(frame->findChildren<TabroButton*>().size() == 1);
                press(shownWidget(u"duplicateClose"_s));
                QTRY_VERIFY(!shownWidget(u"duplicateInvoice"_s));
                QVERIFY(card.opened.isEmpty());
                continue;
            }
            auto* row = shownWidget(u"duplicate-g1"_s);
            QCOMPARE(row->findChild<QLabel*>(u"duplicateRowTitle"_s)->text(),
                     u"Приёмка по заказу поставщику · накладная A-17"_s);
            // The time is shown five hours ahead of the UTC value: 04:00Z on 10 March becomes
            // 09:00 the same day.
            QCOMPARE(row->findChild<QLabel*>(u"duplicateRowSubtitle"_s)->text(),
                     u"ТОО Молоко · Кухня · поступило 10.03.2024 09:00"_s);
            // Without a path the row is titled as an ordinary receipt, and the numeric 17 is
            // printed like a text number.
            QCOMPARE(shownWidget(u"duplicate-r2"_s)->findChild<QLabel*>(u"duplicateRowTitle"_s)->text(),
                     u"Приходная накладная 17"_s);
            // Pressing a candidate opens that document through the host and leaves this one a
            // draft.
            press(row);
            QTRY_COMPARE(card.opened, QStringList{"g1"});
            QCOMPARE(card.status(), u"DRAFT"_s);
        }
    }

    // An opening balance gets its own confirmation with four summary lines, and its own dialog
    // when the server says the balance is closed.
    void openingBalanceConfirmationAndItsClosedRefusal() {
        Card card;
        const QJsonObject opening{
            {"id", "d1"},
            {"type", "OPENING_BALANCE"},
            {"status", "DRAFT"},
            {"warehouseId", "w9"},
            {"occurredAt", "2024-03-01T00:00:00Z"},
            {"lines", QJsonArray{QJsonObject{{"lineNo", 1}, {"inputQty", "1.5"}, {"inputUnitPrice", "0.333"}},
                                 QJsonObject{{"lineNo", 2}, {"inputQty", "2"}, {"inputUnitPrice", "1000"}}}}};
        card.serve(opening);
        card.openLoaded(u"d1"_s);
        card.server().on(
            "POST", card.postPath(),
            FakeResponse::json(refusal(u"OPENING_BALANCE_CLOSED"_s, u"У позиции уже есть движения"_s), 422));
        card.pressButton(u"postDocument"_s);
        QTRY_VERIFY(shownWidget(u"confirmOpening"_s));
        QStringList lines;
        for (const InfoLine* line : shownWidget(u"confirmOpening"_s)->findChildren<InfoLine*>())
            lines << spaced(line->textLabel()->text());
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].contains(u"Склад"_s)); // not among the branch's warehouses
        QVERIFY(lines[1].contains(u"01.03.2024"_s));
        QVERIFY(lines[2].contains(u'2'));
        // The total is the sum of quantity times price, shown to two decimals: 1.5 × 0.333 =
        // 0.4995 and 2 × 1000 = 2000, together 2000.4995, shown as 2 000,50 ₸.
        QVERIFY(lines[3].contains(u"2 000,50 ₸"_s));
        card.confirm();
        QTRY_VERIFY(shownWidget(u"openingClosed"_s));
        QCOMPARE(static_cast<QLabel*>(shownWidget(u"openingClosedMessage"_s))->text(),
                 u"У позиции уже есть движения"_s);
        press(shownWidget(u"openingClosedRead"_s));
        QTRY_VERIFY(!shownWidget(u"openingClosed"_s));
        QCOMPARE(card.status(), u"DRAFT"_s);
        // Still the opening load alone: a refused posting doesn't make the card read the document
        // again.
        QCOMPARE(card.count(u"/stock-documents/d1"_s), 1);
        // Sent without a type: never kept offline.
        QCOMPARE(card.server().requests("POST", card.postPath()).first().json().toObject(), QJsonObject());

        card.c().api().setBaseUrl(closedPortUrl());
        card.pressButton(u"postDocument"_s);
        QTRY_VERIFY(shownWidget(u"confirmOpening"_s));
        card.confirm();
        // The failure as guard shows it; nothing waits in the queue.
        QTRY_VERIFY(!card.message().isEmpty() && card.message() != u"У позиции уже есть движения"_s);
        // For a write-off the same broken link would give the "kept" message. Here the user must
        // see a failure, as nothing will be sent later.
        QVERIFY(card.message() != Strings::of(card.screen).stock().pressKept());
        QVERIFY(card.c().stockQueue().presses().isEmpty());
        QVERIFY(!card.has(u"postWaits"_s));
    }

    // The server reports that the key was used before, so the posting may already be recorded. The
    // card reads the document again and shows what is stored instead of treating the answer as a
    // refusal.
    void anAlreadyRecordedPostingReloadsAndSaysSo() {
        Card card;
        card.serve(writeOffDraft());
        card.openLoaded(u"d1"_s);
        card.server().on("POST", card.postPath(),
                         FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED", "Ключ уже использован"));
        // Served after the opening load, so the card still holds the draft, and only a reload can
        // bring the posted state.
        card.serve(kPosted);
        card.pressButton(u"postDocument"_s);
        card.confirm();
        QTRY_COMPARE(card.status(), u"POSTED"_s);
        QTRY_COMPARE(card.message(), Strings::of(card.screen).operationRecorded());
        MessageArea* area = MessageArea::of(card.screen);
        // A message without a duration doesn't go away by itself; it stays with its newOperation
        // action for the user to deal with.
        QVERIFY(!area->shown()->duration);
        QCOMPARE(area->shown()->actionKey, u"newOperation"_s);
        QCOMPARE(card.changed, 1);
    }

    // While a posting runs the card's buttons stay the same, only not pressable; the posted
    // document's buttons press again.
    void aRunningPostingKeepsTheButtons() {
        Card card;
        card.serve(writeOffDraft());
        card.openLoaded(u"d1"_s);
        // A QPointer turns null when its widget is deleted. A rebuilt button therefore can't pass
        // for the old one, even if it were created at the same address.
        const QPointer<TabroButton> cancel = card.find<TabroButton>(u"cancelDocument"_s);
        const QPointer<QWidget> lines = card.find(u"documentLines"_s);
        QVERIFY(cancel && lines && cancel->face()->isEnabled());
        // Keeps the answer back until release(), so the checks in between don't depend on timing.
        FakeHold posting;
        card.server().on("POST", card.postPath(), FakeResponse::json(kPosted).held(posting));
        card.pressButton(u"postDocument"_s);
        card.confirm();
        QVERIFY(posting.waitForRequest());
        QVERIFY(cancel && card.find(u"cancelDocument"_s) == cancel.data());
        QVERIFY(lines && card.find(u"documentLines"_s) == lines.data());
        // The same button object is still there but disabled, which shows that the card switched
        // its state without being rebuilt.
        QVERIFY(!cancel->face()->isEnabled());
        posting.release();
        QTRY_VERIFY(card.answered());
        QTRY_VERIFY(card.find<TabroButton>(u"reverseDocument"_s) &&
                    card.find<TabroButton>(u"reverseDocument"_s)->face()->isEnabled());
    }

    // The screen is deleted at two moments when an answer is still due. The Card outlives it, so
    // the changed counter can be read afterwards and must stay 0.
    void closedDuringItsLoadAndDuringAPosting() {
        {
            Card card;
            card.server().on("GET", kBase + "/stock-documents/d1",
                             FakeResponse::json(writeOffDraft()).delayHead(200));
            card.open(u"d1"_s);
            // Makes sure the load has really begun; without this the screen could be deleted
            // before any request was sent.
            QTRY_VERIFY(card.c().api().client()->inFlight() > 0);
            delete card.screen.data();
            QTRY_VERIFY(card.c().api().client()->inFlight() == 0);
            QCOMPARE(card.changed, 0);
        }
        {
            Card card;
            card.serve(writeOffDraft());
            card.openLoaded(u"d1"_s);
            FakeHold posting;
            card.server().on("POST", card.postPath(), FakeResponse::json(kPosted).held(posting));
            card.server().on("GET", kBase + "/stock-documents/d1/shortages",
                             FakeResponse::json(QJsonObject{}));
            card.pressButton(u"postDocument"_s);
            card.confirm();
            // The POST has reached the server at this point, so the deletion falls between the
            // request and its answer.
            QVERIFY(posting.waitForRequest());
            delete card.screen.data();
            posting.release(); // to a card that is gone
            QVERIFY(card.answered());
            QCOMPARE(card.changed, 0);
        }
    }
};

// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// here, after the class.
TABRO_TEST(DocCardPostTest)
#include "doc_card_post_test.moc"
