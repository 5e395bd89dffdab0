// The card's other operations: reversal (with the opening-balance guidance and the transfer
// notes), deletion, restore, unposting and cancelling with their dialogs, requests and outcomes;
// the editors' answers of fixes, revisions, corrections and copies; paying a receipt's supplier.
#include "doc_card_fixture.h"
#include "screen_harness.h"
#include "test_main.h"

#include "async/spawn.h"
#include "state/common/branch_records.h"
#include "state/common/money.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/stock/document_editor_screen.h"
#include "ui/stock/kept_document_screen.h"

#include <QLineEdit>

namespace {

// The common starting point: later overlays win, so a test changes just the fields it is about,
// such as type or deleted, and keeps status POSTED, number 7 and version 2.
const QJsonObject kPosted = with(writeOffDraft(), {{"status", "POSTED"}, {"docNo", 7}, {"version", 2}});

// A deleted document's card also reads its revisions.
void serveRevisions(Card& card, const QString& id = u"d1"_s);

// The profile route has to stand before signIn(), since the feature flag in it decides whether the
// dialogs demand a reason.
std::unique_ptr<ControllerFixture> signedIn(bool reasonsRequired) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    f->server.on("GET", kBase + "/me",
                 FakeResponse::json(sampleMeWith(
                     kCardRights, {{"features", QJsonObject{{"stockReasonRequired", reasonsRequired}}}})));
    awaitTask(f->signIn());
    // Lets the stock queue finish its start-up pass, so that its work does not run into the test's
    // own requests.
    awaitTask(f->controller->stockQueue().flush().wait());
    return f;
}

// Adds the routes a card needs beyond the document itself: one active warehouse and an empty
// revision list, which deleted documents read.
std::unique_ptr<Card> cardOf(bool reasonsRequired) {
    auto card = std::make_unique<Card>(signedIn(reasonsRequired));
    card->warehouses(QJsonArray{QJsonObject{{"id", "w1"}, {"name", "Кухня"}, {"active", true}}});
    serveRevisions(*card);
    return card;
}

QString actionPath(const QString& action, const QString& id = u"d1"_s) {
    return kBase + "/stock-documents/" + id + "/" + action;
}

// Enabled is read from the button's action: a button without one cannot be confirmed. It also
// returns false while no dialog is shown, so a check for "not enabled" needs the dialog awaited
// first.
bool confirmEnabled() {
    auto* ok = static_cast<TabroButton*>(shownWidget(u"confirmReason"_s));
    return ok && ok->params().action != nullptr;
}

// Clears the field with real key presses, so the dialog sees the same edits as from a user. An
// empty text leaves the field empty, which is how the optional case gets back to "no reason".
void typeReason(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeInto(field, text);
}

void serveRevisions(Card& card, const QString& id) {
    card.server().on("GET", kBase + "/stock-documents/" + id + "/revisions",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
}

// Null while no reason dialog is open, so callers wait on it before they type. The cast is
// unchecked: the widget named "reason" must be a QLineEdit.
QLineEdit* reasonField() {
    return static_cast<QLineEdit*>(shownWidget(u"reason"_s));
}

// Returns an empty string when the widget is absent or is not a label, so a comparison with an
// expected text fails instead of crashing.
QString shownText(const QString& key) {
    auto* label = qobject_cast<QLabel*>(shownWidget(key));
    return label ? label->text() : QString();
}


// Looks through all widgets of the application, because the kept screen need not be a child of the
// card, and tells one kept document from another by its press id.
bool keptScreenShown(const QString& pressId) {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* kept = qobject_cast<KeptDocumentScreen*>(w); kept && kept->pressId() == pressId)
            return true;
    return false;
}

// Stands in for the user finishing the editor: its window is closed with a ready result, and the
// card under test handles that result. The wait returns only from this helper when it fails, so
// the calling test runs on although it is already marked as failed.
void answerEditor(const DocumentEditorResult& answer) {
    QTRY_VERIFY(openEditor());
    closeWindowOf(openEditor(), QVariant::fromValue(answer));
}

// Shorthand for an editor that saved online: the answer carries a document and no kept id.
void answerEditor(const QJsonObject& saved) {
    answerEditor(DocumentEditorResult{.document = StockDocument::fromJson(saved)});
}

} // namespace

// A card is tested in two settings. Inside a list page the fixture plays the host, and its opened
// and changed members record what the card asked of it; on a full page of its own there is no such
// host, so the card itself has to be replaced or closed. Passing an action to open() starts that
// operation without a button press.
class DocCardActionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // The reads column counts how often the document is fetched: 1 is the opening alone, 2 adds a
    // reload. The host's change count is derived from it as reads minus one.
    void reasonDialogsRequestsAndOutcomes_data() {
        QTest::addColumn<QJsonObject>("document");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("reads");
        // An empty optional reason is left out of the request altogether: the body is an empty
        // object, with no blank "reason" in it.
        QTest::newRow("reverse, optional, left empty")
            << kPosted << u"reverse"_s << false << u"Почему документ неверный (необязательно)"_s << QString()
            << QJsonObject{} << with(kPosted, {{"reversedByDocumentId", "r1"}})
            << u"Документ отменён: остаток вернулся, документ остался в истории"_s << 2;
        // The typed text has spaces on both sides and the expected body has none, so the reason is
        // trimmed before it is sent.
        QTest::newRow("delete, required") << kPosted << u"delete"_s << true << u"Почему удаляете"_s
                                          << u"  Дубль  "_s << QJsonObject{{"reason", "Дубль"}}
                                          << with(kPosted, {{"deleted", true}}) << u"Документ удалён"_s << 2;
        // A plain request: no message, no reload; the answer is shown.
        QTest::newRow("cancel, required") << writeOffDraft() << u"cancel"_s << true << u"Причина"_s
                                          << u"Ошибка"_s << QJsonObject{{"reason", "Ошибка"}}
                                          << with(writeOffDraft(), {{"status", "CANCELLED"}}) << QString() << 1;
    }
    void reasonDialogsRequestsAndOutcomes() {
        QFETCH(QJsonObject, document);
        QFETCH(QString, action);
        QFETCH(bool, required);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(QJsonObject, body);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        QFETCH(int, reads);
        auto card = cardOf(required);
        card->serve(document);
        card->server().on("POST", actionPath(action), FakeResponse::json(answer));
        card->open(u"d1"_s, {.action = action});
        QTRY_VERIFY(reasonField());
        QCOMPARE(shownText(u"reasonLabel"_s), label);
        // Still untouched, the field is empty: that is acceptable exactly when the reason is
        // optional.
        QCOMPARE(confirmEnabled(), !required);
        // Two characters are too few even where the reason is optional, so the choice there is
        // between nothing and a proper reason.
        typeReason(reasonField(), u"ab"_s);
        QVERIFY(!confirmEnabled());
        // In the optional row this clears the field again, and confirming must become possible
        // once more.
        typeReason(reasonField(), typed);
        QVERIFY(confirmEnabled());
        // Changes the served document before the press, so a reload finds the state that the
        // operation has produced.
        card->serve(answer);
        press(shownWidget(u"confirmReason"_s));
        QTRY_COMPARE(card->server().requests("POST", actionPath(action)).size(), 1);
        QCOMPARE(card->server().requests("POST", actionPath(action)).first().json().toObject(), body);
        // Settles the cancel row, where the status changes to CANCELLED. The other two stay POSTED
        // throughout, so for them the message below is the real wait.
        QTRY_COMPARE(card->screen->loadedDocument()->status, answer.value("status").toString());
        QTRY_COMPARE(card->message(), message);
        QVERIFY(card->answered());
        QCOMPARE(card->count(u"/stock-documents/d1"_s), reads);
        QCOMPARE(card->changed, reads - 1);
    }

    // The type switches on an extra dialog in front of the reason, because a wrong opening balance
    // usually has a better remedy than a reversal. The test first backs out of it and then goes
    // through it.
    void openingReversalGuidanceComesFirst() {
        auto card = cardOf(true);
        const QJsonObject opening = with(kPosted, {{"type", "OPENING_BALANCE"}});
        card->serve(opening);
        card->open(u"d1"_s, {.action = u"reverse"_s});
        QTRY_VERIFY(shownWidget(u"confirmOpeningReversal"_s));
        // The first check ties the dialog to the string catalogue, the second pins how that text
        // begins, so swapping in another catalogue entry by mistake is noticed.
        QCOMPARE(shownText(u"confirmOpeningReversal.text"_s), Strings::of(card->screen).stock().openingMistakes());
        QVERIFY(shownText(u"confirmOpeningReversal.text"_s).startsWith(u"Ошиблись в количестве"_s));
        // "Назад" ends the reversal before any reason is asked.
        press(shownWidget(u"cancelAction"_s));
        QTRY_VERIFY(!shownWidget(u"confirmOpeningReversal"_s));
        // The operation has to be over, not merely hidden: it is answered, asks for no reason and
        // has posted nothing.
        QVERIFY(card->answered());
        QVERIFY(!reasonField());
        QVERIFY(card->server().requests("POST", actionPath(u"reverse"_s)).isEmpty());

        // The second attempt starts from the card's own button, which shows that backing out left
        // the card usable and that the button takes the same path as the action.
        card->pressButton(u"reverseDocument"_s);
        QTRY_VERIFY(shownWidget(u"confirmReverseOpening"_s));
        press(shownWidget(u"confirmReverseOpening"_s));
        QTRY_VERIFY(reasonField());
        QCOMPARE(shownText(u"reasonNote"_s),
                 u"Отмена проводится новым документом с обратными движениями. Этот документ останется в "
                 u"истории без изменений."_s);
    }

    // Without a destination name the note falls back to the general word for the recipient. In
    // transit the destination is not mentioned even though "Бар" is given, as the goods never
    // arrived there.
    void transferNotesNameBothSides_data() {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("note");
        QTest::newRow("received, no destination name")
            << QJsonObject{{"status", "RECEIVED"}, {"warehouseName", "Кухня"}}
            << u"Товар вернётся с «получателя» на «Кухня». На складе получателя он должен ещё быть. "
               u"Перемещение останется в истории"_s;
        QTest::newRow("in transit")
            << QJsonObject{{"status", "IN_TRANSIT"}, {"destinationName", "Бар"}, {"warehouseName", "Кухня"}}
            << u"Товар из пути вернётся на «Кухня», принять его уже нельзя. Перемещение останется в истории"_s;
    }
    void transferNotesNameBothSides() {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, note);
        auto card = cardOf(true);
        QJsonObject transfer = with(kPosted, {{"type", "TRANSFER"}});
        // The row's changes are laid over the transfer last, so their status replaces POSTED.
        card->serve(with(transfer, changes));
        card->open(u"d1"_s, {.action = u"reverse"_s});
        QTRY_VERIFY(reasonField());
        QCOMPARE(shownText(u"reasonNote"_s), note);
    }

    // Restoring needs a document that is already deleted, unposting one that is still posted; both
    // then get an answer with a new id, d2.
    void restoreAndUnpostHandTheNewVersionOn_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("confirmKey");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QJsonObject>("document");
        QTest::newRow("restore") << u"restore"_s << u"confirmRestore"_s
                                 << u"Удаление отменено: документ проведён снова"_s
                                 << with(kPosted, {{"deleted", true}});
        QTest::newRow("unpost") << u"unpost"_s << u"confirmUnpost"_s << u"Документ стал черновиком"_s << kPosted;
    }
    void restoreAndUnpostHandTheNewVersionOn() {
        QFETCH(QString, action);
        QFETCH(QString, confirmKey);
        QFETCH(QString, message);
        QFETCH(QJsonObject, document);
        // In a list page: the host reloads, then shows the new version.
        {
            // Each setting has its own block, so the first card is gone before the second opens.
            // Widgets are looked up by name alone, and a leftover dialog could be taken for the
            // new one.
            Card card;
            serveRevisions(card);
            card.serve(document);
            card.server().on("POST", actionPath(action), FakeResponse::json(with(kPosted, {{"id", "d2"}})));
            card.open(u"d1"_s, {.action = action});
            QTRY_VERIFY(shownWidget(confirmKey));
            press(shownWidget(confirmKey));
            // The host is asked to show d2, and the change count shows that it was told to reload
            // as well.
            QTRY_COMPARE(card.opened, QStringList{"d2"});
            QCOMPARE(card.changed, 1);
            QCOMPARE(card.message(), message);
        }
        // On its own page: a card for the new version takes its place.
        {
            Card card;
            serveRevisions(card);
            card.serve(document);
            // The replacing card loads d2 by itself, so that document must be served in addition
            // to the answer of the POST.
            card.serve(with(kPosted, {{"id", "d2"}}));
            card.server().on("POST", actionPath(action), FakeResponse::json(with(kPosted, {{"id", "d2"}})));
            card.window = std::make_unique<QWidget>();
            card.window->resize(1100, 900);
            card.window->show();
            BusinessController* c = &card.c();
            // Turns null when the screen is destroyed, which is how the test sees that the old
            // card has gone. The page builder fills it through a reference, so it has to outlive
            // that lambda.
            QPointer<DocumentScreen> own;
            // Spawned and not awaited, because the test must go on to press buttons while the page
            // is open.
            spawn(openFullPage(card.window.get(), u"cardPage"_s,
                               [c, &own, action](QWidget* w) -> QWidget* {
                                   own = new DocumentScreen(*c, u"d1"_s, {.action = action}, w);
                                   return own;
                               }),
                  u"card page"_s);
            QTRY_VERIFY(shownWidget(confirmKey));
            press(shownWidget(confirmKey));
            // Replacement takes both halves: the card for d2 is shown and the one for d1 no longer
            // exists.
            QTRY_VERIFY(shownWidget(u"documentScreen-d2"_s));
            QTRY_VERIFY(!own);
            QCOMPARE(card.server().requests("POST", actionPath(action)).size(), 1);
        }
    }

    void namedOperationsKeepTheirKeyAfterALostAnswer_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QJsonObject>("document");
        QTest::newRow("reverse") << u"reverse"_s << kPosted;
        QTest::newRow("delete") << u"delete"_s << kPosted;
        QTest::newRow("restore") << u"restore"_s << with(kPosted, {{"deleted", true}});
        QTest::newRow("unpost") << u"unpost"_s << kPosted;
    }
    // A lost answer leaves it unknown whether the server did the work. Repeating the operation
    // must therefore send the same Idempotency-Key, by which a server can recognise the repeat and
    // not carry it out twice.
    void namedOperationsKeepTheirKeyAfterALostAnswer() {
        QFETCH(QString, action);
        QFETCH(QJsonObject, document);
        // Reasons are optional here, so the dialog can be confirmed without typing.
        auto card = cardOf(false);
        card->serve(document);
        // Shared with the route's handler, which the server keeps, so one flag turns the dropped
        // connection into an answer between the two attempts.
        auto answers = std::make_shared<bool>(false);
        card->server().on("POST", actionPath(action), [answers](const FakeRequest&) {
            return *answers ? FakeResponse::json(kPosted) : FakeResponse::dropped();
        });
        // Reversal and deletion ask for a reason, while restore and unpost have dialogs of their
        // own. Waiting for whichever comes and pressing the one that is shown lets all four rows
        // share the steps.
        const auto run = [&] {
            QTRY_VERIFY(shownWidget(u"confirmReason"_s) || shownWidget(u"confirmRestore"_s) ||
                        shownWidget(u"confirmUnpost"_s));
            for (const QString& key : {u"confirmReason"_s, u"confirmRestore"_s, u"confirmUnpost"_s})
                if (QWidget* w = shownWidget(key))
                    press(w);
        };
        card->open(u"d1"_s, {.action = action});
        run();
        // The message marks the failure as reported; the status must still be the one from before
        // the attempt.
        QTRY_VERIFY(!card->message().isEmpty());
        QCOMPARE(card->status(), document.value("status").toString());
        // The same operation again, from a fresh card.
        *answers = true;
        // Destroys the screen but keeps the fixture and its server, so the key has to survive
        // outside the card and the log still holds both attempts.
        delete card->screen.data();
        card->open(u"d1"_s, {.action = action});
        run();
        // At least two, since a repeat made by the client itself would be fine too; the loop then
        // holds every logged request to the first one's key.
        QTRY_VERIFY(card->server().requests("POST", actionPath(action)).size() >= 2);
        const auto posts = card->server().requests("POST", actionPath(action));
        for (const FakeRequest& post : posts)
            QCOMPARE(post.header("Idempotency-Key"), posts.first().header("Idempotency-Key"));
    }

    // The reused-key answer is taken as a sign that the earlier deletion went through: the card
    // reloads and says that the operation is recorded, instead of showing the server's error.
    void anAlreadyRecordedDeletionReloadsAndSaysSo() {
        auto card = cardOf(false);
        card->serve(kPosted);
        card->server().on("POST", actionPath(u"delete"_s),
                          FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED", "Ключ уже использован"));
        card->open(u"d1"_s, {.action = u"delete"_s});
        QTRY_VERIFY(shownWidget(u"confirmReason"_s));
        // Served only after the dialog is open, so the card starts from the undeleted document and
        // can learn of the deletion only by reloading.
        card->serve(with(kPosted, {{"deleted", true}}));
        press(shownWidget(u"confirmReason"_s));
        QTRY_COMPARE(card->message(), Strings::of(card->screen).operationRecorded());
        QVERIFY(card->screen->loadedDocument()->deleted);
        // The message also offers a way to start afresh under a new operation.
        QCOMPARE(MessageArea::of(card->screen)->shown()->actionKey, u"newOperation"_s);
    }

    void editorsAnswersDecideWhatShows() {
        // Revision: the message with the version, then the host shows the new version.
        {
            Card card;
            card.serve(kPosted);
            card.open(u"d1"_s, {.action = u"edit"_s});
            // The version in the message comes from revisionNo, 3 here, and not from the version
            // field, which is still 2.
            answerEditor(with(kPosted, {{"id", "d3"}, {"revisionNo", 3}}));
            QTRY_COMPARE(card.opened, QStringList{"d3"});
            QCOMPARE(card.message(), u"Документ перепроведён: версия 3"_s);
            QCOMPARE(card.changed, 1);
        }
        // Fix of a receipt in the receipts page: the page's own form, no editor.
        {
            Card card;
            card.serve(with(kPosted, {{"type", "RECEIPT"}}));
            QList<StockDocument> fixed;
            // When the host supplies onFix, the card hands it the document and ends its own part,
            // so no editor may open.
            card.open(u"d1"_s, {.action = u"fix"_s, .onFix = [&fixed](const StockDocument& d) { fixed << d; }});
            QTRY_COMPARE(fixed.size(), 1);
            QVERIFY(card.answered());
            QVERIFY(!openEditor());
        }
        // Fix of a write-off: the host reloads and shows the fixing document.
        {
            Card card;
            card.serve(kPosted);
            // No onFix is given here, so the same action goes through the document editor.
            card.open(u"d1"_s, {.action = u"fix"_s});
            answerEditor(with(kPosted, {{"id", "d4"}}));
            QTRY_COMPARE(card.opened, QStringList{"d4"});
            QCOMPARE(card.changed, 1);
        }
        // Editing a draft's lines: the answer is shown, without a reload.
        {
            Card card;
            card.serve(writeOffDraft());
            card.openLoaded(u"d1"_s);
            card.pressButton(u"editDocument"_s);
            answerEditor(with(writeOffDraft(), {{"comment", "новые строки"}, {"version", 2}}));
            // Version 2 can only have come from the editor's answer: the document was fetched once
            // and the served draft was never changed.
            QTRY_COMPARE(card.screen->loadedDocument()->version, std::optional<qint64>(2));
            QCOMPARE(card.count(u"/stock-documents/d1"_s), 1);
            QCOMPARE(card.changed, 0);
        }
        // A copy kept offline opens the kept screen over the card; the host is told.
        {
            Card card;
            card.serve(kPosted);
            card.open(u"d1"_s, {.action = u"copy"_s});
            // A kept result carries an id and no document, so there is nothing for the host to
            // open, only a change to be told about.
            answerEditor(DocumentEditorResult{.kept = u"p9"_s});
            QTRY_VERIFY(keptScreenShown(u"p9"_s));
            QCOMPARE(card.changed, 1);
            QVERIFY(card.opened.isEmpty());
        }
    }

    // On its own page the card closes once the correction is kept, and the kept screen takes over;
    // in the list page case above it opens over the card.
    void aCorrectionKeptOfflineEndsOnTheKeptScreen() {
        Card card;
        // A reversed document is the starting point, as the correction replaces what the reversal
        // undid.
        const QJsonObject reversed = with(kPosted, {{"reversedByDocumentId", "r1"}});
        card.serve(reversed);
        card.window = std::make_unique<QWidget>();
        card.window->resize(1100, 900);
        card.window->show();
        BusinessController* c = &card.c();
        QPointer<DocumentScreen> own;
        spawn(openFullPage(card.window.get(), u"cardPage"_s,
                           [c, &own](QWidget* w) -> QWidget* {
                               own = new DocumentScreen(*c, u"d1"_s, {.action = u"open"_s}, w);
                               return own;
                           }),
              u"card page"_s);
        // The page is built asynchronously, so both the screen and its frame are awaited before
        // the button is searched for.
        QTRY_VERIFY(own && own->frame());
        QTRY_VERIFY(own->findChild<TabroButton*>(u"correctDocument"_s));
        own->findChild<TabroButton*>(u"correctDocument"_s)->face()->click();
        answerEditor(DocumentEditorResult{.kept = u"p7"_s});
        QTRY_VERIFY(!own);
        QTRY_VERIFY(keptScreenShown(u"p7"_s));
    }

    // The receipt is matched with the supplier's open items by document id. The first card finds
    // only d8, so the 100.00 left on that other receipt does not count and no payment form opens.
    void payingASupplierFindsTheReceiptsInvoice() {
        Card card;
        const QJsonObject receipt = with(kPosted, {{"type", "RECEIPT"}, {"supplierId", "s1"}});
        card.serve(receipt);
        const QString path = kBase + "/supplier-debts/s1/open-items";
        card.server().on("GET", path,
                         FakeResponse::json(QJsonObject{
                             {"name", "ТОО Молоко"},
                             {"items", QJsonArray{QJsonObject{{"id", "d8"}, {"remaining", "100.00"}}}}}));
        card.open(u"d1"_s, {.action = u"pay"_s});
        QTRY_COMPARE(card.message(), u"Неоплаченных накладных нет"_s);
        QVERIFY(!shownWidget(u"paySupplier"_s));

        // The same receipt, but now d1 is among the open items with 2500.50 left, so the form
        // opens for it.
        Card paid;
        paid.serve(receipt);
        paid.server().on("GET", path,
                         FakeResponse::json(QJsonObject{
                             {"name", "ТОО Молоко"},
                             {"items", QJsonArray{QJsonObject{{"id", "d1"}, {"remaining", "2500.50"}}}}}));
        paid.server().on("GET", kBase + "/financial-accounts",
                         FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{
                                                              {"id", "b1"}, {"name", "Kaspi"}, {"type", "BANK"},
                                                              {"status", "ACTIVE"}}}}}));
        paid.open(u"d1"_s, {.action = u"pay"_s});
        QTRY_VERIFY(shownWidget(u"payPost"_s));
        // The amount is filled in with what remains to be paid, in the form amountInputText gives
        // for input fields.
        QCOMPARE(qobject_cast<QLineEdit*>(shownWidget(u"payAmount"_s))->text(), amountInputText(u"2500.50"_s));
        QVERIFY(shownWidget(u"item-d1"_s));
        // Closes the form without paying, so no open dialog is left behind when the test ends.
        press(shownWidget(u"formCancel"_s));
    }
};

TABRO_TEST(DocCardActionsTest)
#include "doc_card_actions_test.moc"
