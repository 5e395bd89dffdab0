// A transfer on the document card: its buttons and notes by status and right, the dispatch,
// the receipt dialog with the received quantities, and the settlement.
#include "../doc_card/doc_card_fixture.h"
#include "test_main.h"

#include <QLineEdit>

namespace {

// The base document is a dispatched transfer of one line, 250 g from w1 to w2. The tests pass in
// extra just the keys in which their case differs, so transfer({{"status", "PARTIAL"}}) is the
// same document half received. The quantity is a string in grams, while the dialog works in
// kilograms.
QJsonObject transfer(const QJsonObject& extra = {}, const QString& sent = u"250"_s) {
    return with(
        QJsonObject{
            {"id", "t1"},
            {"type", "TRANSFER"},
            {"status", "DISPATCHED"},
            {"occurredAt", "2024-03-14T09:30:00Z"},
            {"warehouseId", "w1"},
            {"destinationWarehouseId", "w2"},
            {"lines",
             QJsonArray{QJsonObject{
                 {"id", "L1"}, {"lineNo", 1}, {"itemName", "Мука"}, {"baseQty", sent}, {"baseUnit", "g"}}}}},
        extra);
}

const QString kTransfer = kBase + "/stock-documents/t1";

// Returns the object names in the order findChildren yields the buttons. The result is compared as
// a list, so the expected rows fix the order of the buttons as well as the set. Hidden buttons are
// skipped, which needs a card that is already on screen.
QStringList shownButtons(const Card& card) {
    QStringList keys;
    // The links to other documents are kit buttons too; they are no actions.
    static const QStringList links{u"docMore"_s, u"reversalOf"_s, u"reversedBy"_s, u"settlement"_s, u"openOrder"_s};
    for (const TabroButton* b : card.screen->frame()->findChildren<TabroButton*>())
        if (b->isVisible() && !links.contains(b->objectName()))
            keys << b->objectName();
    return keys;
}

// Notes are found by a running index, and the first index without a label ends the loop. The
// numbering must therefore start at 0 and have no gaps, or the later notes would go unseen.
QStringList notes(const Card& card) {
    QStringList shown;
    for (int i = 0; auto* note = card.find<QLabel>(u"documentNote-"_s + QString::number(i)); ++i)
        shown << note->text();
    return shown;
}

// The list is taken by value, so removing a right leaves the shared kCardRights as it was for the
// next test.
QStringList without(QStringList rights, const QString& right) {
    rights.removeAll(right);
    return rights;
}

// Builds a signed-in session in which the reason for a stock difference is optional. The caller
// owns the fixture and hands it to a Card.
std::unique_ptr<ControllerFixture> optionalReasons() {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    // Set before signIn, so that the session starts with the changed feature flag and not with the
    // fixture's usual answer.
    f->server.on("GET", kBase + "/me",
                 FakeResponse::json(
                     sampleMeWith(kCardRights, {{"features", QJsonObject{{"stockReasonRequired", false}}}})));
    awaitTask(f->signIn());
    awaitTask(f->controller->stockQueue().flush().wait());
    return f;
}

// Types as a user would: key events make the field emit textEdited, which setText does not. The
// old text is selected first, so the new text replaces it.
void type(QLineEdit* field, const QString& text) {
    field->selectAll();
    // keyClicks with an empty string sends no key at all and would leave the old text in place;
    // Backspace deletes the selection instead.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// A button counts as disabled when its action callback is empty, so the callback is what is looked
// at. A button that is not shown also gives false, which lets QTRY_VERIFY poll this while the
// dialog changes.
bool receiveEnabled() {
    auto* action = static_cast<TabroButton*>(shownWidget(u"confirmReceive"_s));
    return action && action->params().action != nullptr;
}

} // namespace

// Each slot builds its own Card with its own server answers, so the request counts and idempotency
// keys checked in one test owe nothing to another.
class TransferTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // Each row gives the keys changed on the dispatched base transfer, whether the user holds
    // receipt.post, and the exact buttons and notes in their order.
    void actionSetByStatusAndRight_data() {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<bool>("may");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("notes");
        const QString draftNote =
            u"Черновик не меняет склад. «Отправить»: товар уйдёт со склада отправителя и будет в пути"_s;
        const QString noRight = u"Отправить перемещение может тот, у кого есть право проводить приход"_s;
        const QString transit =
            u"Товар в пути. Получатель принимает то, что пришло; разница с причиной остаётся в пути до закрытия"_s;
        const QString partial =
            u"Принято не всё: разница в пути. «Закрыть перемещение»: недовезённое спишется по "
            u"цене отправки с причиной"_s;
        const QString sentNote = u"Отправленное перемещение не редактируется: ошибку исправляют отменой или "
                                 u"обратным перемещением"_s;
        QTest::newRow("draft") << QJsonObject{{"status", "DRAFT"}} << true
                               << QStringList{"cancelDocument", "editDocument", "dispatchTransfer"}
                               << QStringList{draftNote};
        // The draft is the one status here that explains the missing right with a note. The
        // received transfer below loses its buttons without such a note.
        QTest::newRow("draft without the right")
            << QJsonObject{{"status", "DRAFT"}} << false << QStringList{} << QStringList{draftNote, noRight};
        QTest::newRow("dispatched") << QJsonObject{} << true
                                    << QStringList{"fixDocument", "reverseDocument", "receiveTransfer"}
                                    << QStringList{transit, sentNote};
        // The status is still DISPATCHED, but the reversing document takes away both the buttons
        // and the note about goods in transit. The status alone does not decide what is shown.
        QTest::newRow("dispatched and reversed")
            << QJsonObject{{"reversedByDocumentId", "r1"}} << true << QStringList{} << QStringList{sentNote};
        // A partly received transfer can only be settled: the buttons to fix, reverse or receive
        // it are gone until the difference in transit is closed.
        QTest::newRow("partial") << QJsonObject{{"status", "PARTIAL"}} << true
                                 << QStringList{"settleTransfer"} << QStringList{partial, sentNote};
        QTest::newRow("received") << QJsonObject{{"status", "RECEIVED"}} << true
                                  << QStringList{"fixDocument", "reverseDocument"} << QStringList{sentNote};
        // Compare with the row above: the same status, but a settlement document removes fixing
        // and reversing.
        QTest::newRow("received and settled")
            << QJsonObject{{"status", "RECEIVED"}, {"settlementDocumentId", "s1"}} << true << QStringList{}
            << QStringList{sentNote};
        QTest::newRow("received without the right")
            << QJsonObject{{"status", "RECEIVED"}} << false << QStringList{} << QStringList{sentNote};
    }
    void actionSetByStatusAndRight() {
        QFETCH(QJsonObject, changes);
        QFETCH(bool, may);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, notes);
        Card card(may ? kCardRights : without(kCardRights, u"receipt.post"_s));
        card.serve(transfer(changes));
        card.openLoaded(u"t1"_s);
        QCOMPARE(shownButtons(card), buttons);
        // The fetched column named notes hides the helper function inside this slot, so the helper
        // has to be called with the leading colons.
        QCOMPARE(::notes(card), notes);
    }

    // Covers two things on one draft: the wording when neither warehouse has a name to show, and
    // the key under which a dispatch is repeated after its answer was lost.
    void dispatchTextFallsBackAndALostAnswerRetriesUnderTheSameKey() {
        Card card;
        card.serve(
            transfer({{"status", "DRAFT"}, {"warehouseId", "w9"}, {"destinationWarehouseId", QJsonValue()}}));
        card.openLoaded(u"t1"_s);
        // The handler holds a copy of this pointer, so setting the flag later changes its answer
        // without registering it again.
        auto answers = std::make_shared<bool>(false);
        card.server().on("POST", kTransfer + "/dispatch", [answers](const FakeRequest&) {
            return *answers ? FakeResponse::json(transfer()) : FakeResponse::dropped();
        });
        card.pressButton(u"dispatchTransfer"_s);
        QTRY_VERIFY(shownWidget(u"dispatchConfirm"_s));
        QStringList shown;
        for (const QLabel* l : shownWidget(u"dispatchConfirm"_s)->findChildren<QLabel*>())
            shown << l->text();
        // With neither name known the text must be the one built from two empty options. The next
        // two checks fix the general words for sender and receiver that stand in for the names.
        QVERIFY(shown.contains(Strings::of(card.screen).stock().dispatchText(std::nullopt, std::nullopt)));
        QVERIFY(shown.join(u' ').contains(u"со склада «отправителя»"_s));
        QVERIFY(shown.join(u' ').contains(u"пока «получатель»"_s));
        card.confirm(u"confirmDispatch"_s);
        QTRY_VERIFY(!card.message().isEmpty());
        // The lost dispatch is not kept in the stock queue, so nothing sends it later by itself
        // and the user has to press again.
        QVERIFY(card.c().stockQueue().presses().isEmpty());

        // Counted after the failed attempt, so that the later reads + 1 proves exactly one reload
        // caused by the successful dispatch.
        const int reads = card.count(u"/stock-documents/t1"_s);
        *answers = true;
        // The document must be served as dispatched before the press, because the card reads it
        // again after the success and its status is checked from that read.
        card.serve(transfer());
        card.pressButton(u"dispatchTransfer"_s);
        card.confirm(u"confirmDispatch"_s);
        QTRY_COMPARE(card.message(), u"Отправлено: товар в пути"_s);
        QCOMPARE(card.status(), u"DISPATCHED"_s);
        QCOMPARE(card.count(u"/stock-documents/t1"_s), reads + 1);
        const auto posts = card.server().requests("POST", kTransfer + "/dispatch");
        // Only a lower bound is fixed for the number of posts. What matters is that each of them
        // carries the key of the first.
        QVERIFY(posts.size() >= 2);
        for (const FakeRequest& post : posts)
            QCOMPARE(post.header("Idempotency-Key"), posts.first().header("Idempotency-Key"));
        // Without this check the comparison above would also pass if no post had a key at all.
        QVERIFY(!posts.first().header("Idempotency-Key").isEmpty());
    }

    // The sent quantity is in grams and the typed one in kilograms with a decimal comma: "0,2"
    // means 200 g against the 250 g sent, a shortage of 50 g. Rows with enabled false send
    // nothing, so their sentLine stays empty and is not compared.
    void receiptDialog_data() {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("typed"); // "=" leaves the field as it opened
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("more");
        QTest::addColumn<bool>("asksReason");
        QTest::addColumn<QJsonObject>("sentLine");
        // An empty reason leaves the key out of the expected line, since the request must not
        // carry an empty discrepancyReason.
        const auto line = [](const QString& qty, const QString& reason = {}) {
            QJsonObject l{{"lineId", "L1"}, {"receivedQty", qty}};
            if (!reason.isEmpty())
                l.insert("discrepancyReason", reason);
            return l;
        };
        QTest::newRow("unchanged") << "250" << true << "="
                                   << "" << true << false << false << line("250");
        // 0,3 kg is 300 g, more than the 250 g sent. This blocks the receipt, and no reason is
        // asked because none would make it valid.
        QTest::newRow("more") << "250" << true << "0,3"
                              << "" << false << true << false << QJsonObject{};
        QTest::newRow("less without reason") << "250" << true << "0,2"
                                             << "" << false << false << true << QJsonObject{};
        // The spaces do not count: " ab " has two characters left and is refused, while "  bag "
        // in the next row has three, passes, and is sent trimmed as "bag".
        QTest::newRow("less, two characters") << "250" << true << "0,2"
                                              << " ab " << false << false << true << QJsonObject{};
        QTest::newRow("less with reason") << "250" << true << "0,2"
                                          << "  bag " << true << false << true << line("200", "bag");
        QTest::newRow("less, optional reason left empty") << "250" << false << "0,2"
                                                          << "" << true << false << true << line("200");
        // Optional means that the reason may be left empty, not that it may be short: two
        // characters are refused here too.
        QTest::newRow("less, optional reason too short") << "250" << false << "0,2"
                                                         << "ab" << false << false << true << QJsonObject{};
        // Nothing received is a valid receipt as long as it has a reason; the line is sent with
        // "0" and is not dropped.
        QTest::newRow("zero") << "250" << true << "0"
                              << "lost" << true << false << true << line("0", "lost");
        // The comparison is by value and not by text: the field opens with "0,25", and "0,250"
        // still counts as the full 250 g.
        QTest::newRow("equal typed") << "250" << true << "0,250"
                                     << "" << true << false << false << line("250");
        QTest::newRow("letters") << "250" << true << "abc"
                                 << "" << false << false << false << QJsonObject{};
        // 0,1234567 kg would be 123.4567 g, less than was sent, yet no reason is asked: the number
        // has too many decimals and is treated as invalid input, like letters.
        QTest::newRow("seven decimals") << "250" << true << "0,1234567"
                                        << "" << false << false << false << QJsonObject{};
        // 1234.5678 g is 1.2345678 kg, which has seven decimals and would be refused if typed. A
        // field left as it opened must still pass and send the exact quantity that was dispatched.
        QTest::newRow("fine grams unchanged") << "1234.5678" << true << "="
                                              << "" << true << false << false << line("1234.5678");
        QTest::newRow("tiny grams unchanged") << "0.4" << true << "="
                                              << "" << true << false << false << line("0.4");
    }
    void receiptDialog() {
        QFETCH(QString, sent);
        QFETCH(bool, required);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QFETCH(bool, enabled);
        QFETCH(bool, more);
        QFETCH(bool, asksReason);
        QFETCH(QJsonObject, sentLine);
        // Card is built in two ways, so it is held by pointer and used through a reference below.
        auto owned = required ? std::make_unique<Card>() : std::make_unique<Card>(optionalReasons());
        Card& card = *owned;
        if (!required)
            card.warehouses(QJsonArray{QJsonObject{{"id", "w1"}, {"name", "Кухня"}, {"active", true}}});
        card.serve(transfer({}, sent));
        card.server().on("POST", kTransfer + "/receive",
                         FakeResponse::json(transfer({{"status", "RECEIVED"}}, sent)));
        card.openLoaded(u"t1"_s);
        card.pressButton(u"receiveTransfer"_s);
        QTRY_VERIFY(shownWidget(u"receivedQty-1"_s));
        auto* qty = static_cast<QLineEdit*>(shownWidget(u"receivedQty-1"_s));
        // 250 g opens as 0,25 kg, without a trailing zero. The other sent quantities are checked
        // only through the line that is posted.
        if (sent == u"250")
            QCOMPARE(qty->text(), u"0,25"_s);
        QCOMPARE(static_cast<QLabel*>(shownWidget(u"receivedLabel-1"_s))->text(), u"Принято, кг"_s);
        // Leaving the field alone is a case of its own, apart from typing the same number again.
        if (typed != u"=")
            type(qty, typed);
        QCOMPARE(shownWidget(u"moreThanSent-1"_s) != nullptr, more);
        QCOMPARE(shownWidget(u"discrepancy-1"_s) != nullptr, asksReason);
        if (asksReason) {
            QCOMPARE(static_cast<QLabel*>(shownWidget(u"discrepancyLabel-1"_s))->text(),
                     required ? u"Почему меньше"_s : u"Почему меньше (необязательно)"_s);
            if (!reason.isEmpty())
                type(static_cast<QLineEdit*>(shownWidget(u"discrepancy-1"_s)), reason);
        }
        QVERIFY(!shownWidget(u"formError"_s));
        QCOMPARE(receiveEnabled(), enabled);
        // For a blocked receipt the disabled button is the whole result; the rest of the slot
        // needs a request.
        if (!enabled)
            return;
        press(shownWidget(u"confirmReceive"_s));
        QTRY_COMPARE(card.message(), u"Принято"_s);
        const auto posts = card.server().requests("POST", kTransfer + "/receive");
        QCOMPARE(posts.size(), 1);
        // The whole array is compared, so an extra key in the line fails the test just as a wrong
        // quantity does.
        QCOMPARE(posts.first().json().toObject().value("lines").toArray(), QJsonArray{sentLine});
        QVERIFY(!shownWidget(u"receivedQty-1"_s));
    }

    // After a server error the dialog stays open with what was typed, and pressing again repeats
    // the same receipt under the same idempotency key.
    void refusedReceiptStaysAndARetryKeepsTheKey() {
        Card card;
        card.serve(transfer());
        auto answers = std::make_shared<int>(0);
        card.server().on("POST", kTransfer + "/receive", [answers](const FakeRequest&) {
            // The counter makes the first post fail and the later ones succeed, within one
            // handler.
            return ++*answers == 1 ? FakeResponse::error(500, "INTERNAL", "Сбой сервера")
                                   : FakeResponse::json(transfer({{"status", "PARTIAL"}}));
        });
        card.openLoaded(u"t1"_s);
        card.pressButton(u"receiveTransfer"_s);
        QTRY_VERIFY(shownWidget(u"receivedQty-1"_s));
        type(static_cast<QLineEdit*>(shownWidget(u"receivedQty-1"_s)), u"0,2"_s);
        type(static_cast<QLineEdit*>(shownWidget(u"discrepancy-1"_s)), u"torn"_s);
        press(shownWidget(u"confirmReceive"_s));
        QTRY_VERIFY(shownWidget(u"formError"_s));
        QCOMPARE(static_cast<QLineEdit*>(shownWidget(u"receivedQty-1"_s))->text(), u"0,2"_s);
        QCOMPARE(static_cast<QLineEdit*>(shownWidget(u"discrepancy-1"_s))->text(), u"torn"_s);
        card.serve(transfer({{"status", "PARTIAL"}}));
        // The button has no action again until the failed send is over, so the second press has to
        // wait for it.
        QTRY_VERIFY(receiveEnabled());
        press(shownWidget(u"confirmReceive"_s));
        QTRY_COMPARE(card.message(), u"Принято частично: разница в пути"_s);
        QCOMPARE(card.status(), u"PARTIAL"_s);
        const auto posts = card.server().requests("POST", kTransfer + "/receive");
        QCOMPARE(posts.size(), 2);
        QCOMPARE(posts.at(1).header("Idempotency-Key"), posts.at(0).header("Idempotency-Key"));
    }

    // A 409 saying that the key was already used means the receipt is on record. The dialog must
    // close and the card reload once, instead of showing an error to retry.
    void alreadyRecordedReceiptClosesAndReloads() {
        Card card;
        card.serve(transfer());
        card.server().on("POST", kTransfer + "/receive",
                         FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "Уже сделано"));
        card.openLoaded(u"t1"_s);
        const int reads = card.count(u"/stock-documents/t1"_s);
        card.pressButton(u"receiveTransfer"_s);
        QTRY_VERIFY(shownWidget(u"confirmReceive"_s));
        press(shownWidget(u"confirmReceive"_s));
        QTRY_VERIFY(!shownWidget(u"receivedQty-1"_s));
        QTRY_COMPARE(card.count(u"/stock-documents/t1"_s), reads + 1);
        QTRY_VERIFY(!card.message().isEmpty());
    }

    // The first attempt fails and the second succeeds. The reason dialog is opened anew each time,
    // yet both posts must share one key.
    void settlementWithAnEmptyOptionalReasonSendsAnEmptyBody() {
        Card card(optionalReasons());
        card.warehouses(QJsonArray{});
        card.serve(transfer({{"status", "PARTIAL"}}));
        // This is the standing answer; the queued error below is used up by the first post, and
        // the second post then gets this one.
        card.server().on("POST", kTransfer + "/settle",
                         FakeResponse::json(transfer({{"status", "RECEIVED"}})));
        // The first answer is lost: the retry goes out under the same key.
        card.server().queue("POST", kTransfer + "/settle", FakeResponse::error(500, "INTERNAL", "Сбой"));
        card.openLoaded(u"t1"_s);
        for (int attempt = 0; attempt < 2; ++attempt) {
            card.pressButton(u"settleTransfer"_s);
            QTRY_VERIFY(shownWidget(u"confirmReason"_s));
            // Served only before the second confirmation, so that the reload after the success
            // finds the settled document.
            if (attempt == 1)
                card.serve(transfer({{"status", "RECEIVED"}, {"settlementDocumentId", "s1"}}));
            press(shownWidget(u"confirmReason"_s));
            QTRY_VERIFY(!card.message().isEmpty());
        }
        // Waits for the exact text, because a message that is merely not empty could still be the
        // one from the failed attempt.
        QTRY_COMPARE(card.message(), u"Перемещение закрыто"_s);
        QCOMPARE(card.status(), u"RECEIVED"_s);
        const auto posts = card.server().requests("POST", kTransfer + "/settle");
        QCOMPARE(posts.size(), 2);
        // An empty optional reason is left out of the body altogether and not sent as an empty
        // string.
        QCOMPARE(posts.first().json().toObject(), QJsonObject{});
        QCOMPARE(posts.at(1).header("Idempotency-Key"), posts.at(0).header("Idempotency-Key"));
    }

    // The card is destroyed while its receipt is on the way; the late answer must find nothing to
    // touch.
    void cardClosedWhileTheReceiptSends() {
        Card card;
        card.serve(transfer());
        card.server().on("POST", kTransfer + "/receive", [](const FakeRequest&) {
            FakeResponse slow = FakeResponse::json(transfer({{"status", "RECEIVED"}}));
            return slow.delayHead(300);
        });
        card.openLoaded(u"t1"_s);
        card.pressButton(u"receiveTransfer"_s);
        QTRY_VERIFY(shownWidget(u"confirmReceive"_s));
        press(shownWidget(u"confirmReceive"_s));
        // The request has to be at the server before the card goes, or the test would delete a
        // card that is not sending. The 300 ms delay leaves time for that.
        QTRY_COMPARE(card.server().count("POST", kTransfer + "/receive"), 1);
        delete card.screen.data();
        card.window.reset();
        // The controller outlives the card, so its client can still finish the request. Reaching
        // zero shows that the answer was taken without the card.
        QTRY_VERIFY(card.c().api().client()->inFlight() == 0);
    }
};

TABRO_TEST(TransferTest)
#include "transfer_test.moc"
