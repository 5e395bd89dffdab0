// The new-return editor: kitchen units, what may go back, reason codes per line, validity, the
// body, one operation per editor for every save attempt, values kept across receipts and a
// change of language.
#include "app_language.h"
#include "returns_fixture.h"
#include "shown_texts.h"
#include "test_main.h"

#include "i18n/stock/stock_texts.h"

namespace {

// Without a returned quantity the key is left out altogether, which differs from sending "0". The
// sample has both: line gl2 says "0" and gl4 says nothing.
QJsonObject receiptLine(const QString& id, int no, const QString& name, const QString& unit, const QString& qty,
                        std::optional<QString> returned = std::nullopt) {
    QJsonObject l{{"id", id}, {"lineNo", no}, {"itemName", name}, {"baseUnit", unit}, {"baseQty", qty}};
    if (returned)
        l.insert("returnedQty", *returned);
    return l;
}

// The quantities are picked for their remainders in base units: gl1 has 2000 - 500 = 1500 g left,
// gl3 has 1000 - 1000 = 0 ml. Both receipts have a line numbered 1, so values remembered by line
// number alone would leak from one receipt into the other.
QJsonArray sampleReceipts() {
    return QJsonArray{
        QJsonObject{{"id", "gr1"},
                    {"supplierName", "ТОО «Алма Фуд»"},
                    {"occurredAt", "2026-12-22T04:15:00Z"},
                    {"lines", QJsonArray{receiptLine("gl1", 1, "Мука", "g", "2000", "500"),
                                         receiptLine("gl2", 2, "Яйцо", "pcs", "90", "0"),
                                         receiptLine("gl3", 3, "Молоко", "ml", "1000", "1000"),
                                         receiptLine("gl4", 4, "Соус", "g", "300")}}},
        QJsonObject{{"id", "gr2"},
                    {"occurredAt", "2026-12-25T03:40:00Z"},
                    {"lines", QJsonArray{receiptLine("gm1", 1, "Сыр", "g", "1500")}}}};
}

// The receipts are registered in the constructor because the editor asks for them as it opens.
// Tests that need another list, or a slow one, start from plain Returns.
struct Editor : Returns {
    explicit Editor(bool reasonRequired = true) : Returns(kReturnRights, reasonRequired) {
        server().on("GET", kBase + "/goods-receipts", FakeResponse::json(QJsonObject{{"items", sampleReceipts()}}));
    }
    // Creates an editor only when there is none, so a second call picks another receipt in the
    // same editor. After a test deletes the editor the pointer is null, and the next call starts a
    // new one.
    void openAt(const QString& receipt) {
        if (!editor) {
            openEditor();
            QTRY_VERIFY(editor->receipts());
        }
        QTRY_VERIFY(find(u"pickReceipt-"_s + receipt));
        QTest::mouseClick(find(u"pickReceipt-"_s + receipt), Qt::LeftButton);
        QTRY_VERIFY(find(u"returnReason"_s));
    }
    QLineEdit* field(const QString& key) const { return find<QLineEdit>(key); }
    void code(int lineNo, int index) {
        auto* select = find<TabroSelect>(u"returnWhy-"_s + QString::number(lineNo));
        QVERIFY(select);
        // QComboBox emits activated only for a choice made by the user, so the signal is sent by
        // hand. The index is the place in the list of codes: 0 gives DEFECT, 1 the expired code
        // and 4 OTHER.
        Q_EMIT select->combo()->activated(index);
    }
    bool saveEnabled() const { return find<TabroButton>(u"saveReturn"_s)->face()->isEnabled(); }
    QString info(int lineNo) const { return spaced(find<QLabel>(u"returnInfo-"_s + QString::number(lineNo))->text()); }
    // The error label exists even while there is no error, so its own hidden flag is what counts.
    // Unlike isVisible(), that flag doesn't depend on whether the parents are shown.
    bool tooMuch(int lineNo) const {
        return !find<QLabel>(u"returnQtyError-"_s + QString::number(lineNo))->isHidden();
    }
};

} // namespace

// The step with the receipts and the step with the lines belong to one editor, and most checks
// here are about what it keeps when it moves between them, fails to save or changes language.
class ReturnEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void theReceiptStep() {
        Editor e;
        e.openEditor();
        // Checked without waiting, since the loading mark has to be there from the start, before
        // the receipts have come.
        QVERIFY(e.find(u"receiptsLoading"_s));
        QTRY_VERIFY(e.find(u"pickReceipt-gr1"_s));
        QCOMPARE(e.find<QLabel>(u"returnEditorTitle"_s)->text(), u"Возврат: какая приёмка"_s);
        // The list is asked for by warehouse and status. The id w1 is the one that openEditor()
        // gives to the editor.
        const FakeRequest load = e.server().requests("GET", kBase + "/goods-receipts").first();
        QCOMPARE(load.query.queryItemValue("warehouseId"), u"w1"_s);
        QCOMPARE(load.query.queryItemValue("status"), u"POSTED"_s);
        // The second receipt has no supplier.
        QVERIFY(e.find(u"pickReceipt-gr2"_s));
        QVERIFY(!e.find(u"noPostedReceipts"_s));

        // A second fixture with an empty list: the note stays, the empty mark appears, and there
        // is no save button, since that belongs to the lines' step.
        Returns none;
        none.server().on("GET", kBase + "/goods-receipts", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        none.openEditor();
        QTRY_VERIFY(none.find(u"noPostedReceipts"_s));
        QVERIFY(none.find(u"pickReceiptNote"_s));
        QVERIFY(!none.find(u"saveReturn"_s));
    }

    // A receipt that names no id cannot be returned against: it is left out, the rest still show.
    void aReceiptWithoutAnIdIsLeftOut() {
        Returns r;
        QJsonArray receipts = sampleReceipts();
        // Put first, so that a reader which gave up at the faulty receipt would lose the two good
        // ones after it. Three are served and two must remain.
        receipts.prepend(QJsonObject{{"supplierName", "Без номера"}, {"lines", QJsonArray{}}});
        r.server().on("GET", kBase + "/goods-receipts", FakeResponse::json(QJsonObject{{"items", receipts}}));
        r.openEditor();
        QTRY_VERIFY(r.editor->receipts());
        QCOMPARE(r.editor->receipts()->size(), 2);
        QVERIFY(r.find(u"pickReceipt-gr1"_s));
        QVERIFY(r.find(u"pickReceipt-gr2"_s));
    }

    void kitchenUnitsLeftAndTooMuch() {
        Editor e;
        e.openAt(u"gr1"_s);
        QCOMPARE(e.find<QLabel>(u"returnEditorTitle"_s)->text(), u"Возврат поставщику"_s);
        QCOMPARE(e.info(1), u"Принято 2 кг · уже вернули 0,5 кг · можно вернуть 1,5 кг"_s);
        QCOMPARE(e.info(2), u"Принято 90 шт · можно вернуть 90 шт"_s);
        QCOMPARE(e.info(3), u"Принято 1 л · уже вернули 1 л · можно вернуть 0 л"_s);
        QCOMPARE(e.find<QLabel>(u"returnQtyLabel-1"_s)->text(), u"Вернуть, кг"_s);
        QCOMPARE(e.find<QLabel>(u"returnQtyLabel-2"_s)->text(), u"Вернуть, шт"_s);
        typeInto(e.field(u"returnReason"_s), u"Плесень"_s);
        // 1,6 kg is 1600 g against 1500 g left, so it is refused. The exact remainder of 1,5 is
        // accepted a few lines below, which makes the limit inclusive.
        typeInto(e.field(u"returnQty-1"_s), u"1,6"_s);
        e.code(1, 0);
        QVERIFY(e.tooMuch(1));
        QCOMPARE(e.find<QLabel>(u"returnQtyError-1"_s)->text(), u"Больше, чем можно"_s);
        QVERIFY(!e.saveEnabled());
        retype(e.field(u"returnQty-1"_s), u"1,5"_s);
        QVERIFY(!e.tooMuch(1));
        QVERIFY(e.saveEnabled());
        // Nothing is left on the third line: any quantity is too much.
        typeInto(e.field(u"returnQty-3"_s), u"0,001"_s);
        e.code(3, 1);
        QVERIFY(e.tooMuch(3));
        QVERIFY(!e.saveEnabled());
        retype(e.field(u"returnQty-3"_s), u"ноль"_s);
        QVERIFY(e.saveEnabled());
        // A quantity without a code blocks saving; a code without a quantity is ignored.
        typeInto(e.field(u"returnQty-2"_s), u"12"_s);
        QVERIFY(!e.saveEnabled());
        e.code(2, 4);
        e.code(4, 2);
        QVERIFY(e.saveEnabled());
        QCOMPARE(e.find<TabroSelect>(u"returnWhy-2"_s)->shownText(), u"Другое"_s);
        QCOMPARE(e.editor->body().toJson(),
                 (QJsonObject{{"goodsReceiptId", "gr1"},
                              {"reason", "Плесень"},
                              {"lines", QJsonArray{QJsonObject{{"receiptLineId", "gl1"}, {"qty", "1500"}, {"reasonCode", "DEFECT"}},
                                                   QJsonObject{{"receiptLineId", "gl2"}, {"qty", "12"}, {"reasonCode", "OTHER"}}}}}));
        // Zero leaves a line out; with no line left saving is off.
        retype(e.field(u"returnQty-1"_s), u"0"_s);
        retype(e.field(u"returnQty-2"_s), QString());
        QVERIFY(!e.saveEnabled());
    }

    // The reason is trimmed before it is measured: " ок " counts as two characters and blocks
    // saving even where a reason is optional. Three characters are the least that passes.
    void theReasonRule_data() {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("required, empty") << true << QString() << false;
        QTest::newRow("required, two characters") << true << u"ок"_s << false;
        QTest::newRow("required, three") << true << u"Брак"_s << true;
        QTest::newRow("optional, empty") << false << QString() << true;
        QTest::newRow("optional, two characters") << false << u" ок "_s << false;
    }
    void theReasonRule() {
        QFETCH(bool, required);
        QFETCH(QString, reason);
        QFETCH(bool, enabled);
        Editor e(required);
        e.openAt(u"gr1"_s);
        QCOMPARE(e.find<QLabel>(u"returnReasonLabel"_s)->text(),
                 required ? u"Причина возврата"_s : u"Причина возврата (необязательно)"_s);
        typeInto(e.field(u"returnQty-2"_s), u"5"_s);
        e.code(2, 0);
        typeInto(e.field(u"returnReason"_s), reason);
        QCOMPARE(e.saveEnabled(), enabled);
        // An empty reason is left out of the body instead of being sent as an empty string.
        if (enabled)
            QCOMPARE(e.editor->body().toJson().contains("reason"), !reason.isEmpty());
    }

    // Quantities and codes belong to a receipt's line, while the reason belongs to the editor as a
    // whole. So on gr2 the first line is empty and the reason is still there, and going back to
    // gr1 brings back both the 1,2 and its code.
    void typedValuesSurviveAnotherReceipt() {
        Editor e;
        e.openAt(u"gr1"_s);
        typeInto(e.field(u"returnReason"_s), u"Плесень"_s);
        typeInto(e.field(u"returnQty-1"_s), u"1,2"_s);
        e.code(1, 1);
        QTest::mouseClick(e.find<TabroButton>(u"otherReceipt"_s)->face(), Qt::LeftButton);
        QTRY_VERIFY(e.find(u"pickReceipt-gr2"_s));
        e.openAt(u"gr2"_s);
        QCOMPARE(e.field(u"returnQty-1"_s)->text(), QString());
        QCOMPARE(e.field(u"returnReason"_s)->text(), u"Плесень"_s);
        QTest::mouseClick(e.find<TabroButton>(u"otherReceipt"_s)->face(), Qt::LeftButton);
        e.openAt(u"gr1"_s);
        QCOMPARE(e.field(u"returnQty-1"_s)->text(), u"1,2"_s);
        QCOMPARE(e.find<TabroSelect>(u"returnWhy-1"_s)->shownText(), u"Истёк срок"_s);
        QVERIFY(e.saveEnabled());
    }

    // A new language words the receipts to pick from in place, their rows kept.
    void aLanguageSwitchKeepsTheReceiptsToPickFrom() {
        Editor e;
        e.openEditor();
        QTRY_VERIFY(e.find(u"pickReceipt-gr1"_s));
        const QPointer<QWidget> row = e.find(u"pickReceipt-gr1"_s);
        const QPointer<QLabel> note = e.find<QLabel>(u"pickReceiptNote"_s);
        const QStringList russian = shownTexts(row);
        QVERIFY(russian.contains(u"ТОО «Алма Фуд»"_s) && russian.size() == 2);
        // The result is held until the test ends. The next test also looks for a change from
        // Russian to Kazakh, so it has to start in Russian again.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // Runs the deletions that deleteLater() has put off. If the row or the note had been
        // replaced instead of reworded, its pointer would be null by now and the next check would
        // fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const StockTexts& kk = stringsFor(u"kk"_s).stock();
        QVERIFY(row && row == e.find(u"pickReceipt-gr1"_s) && note &&
                note == e.find<QLabel>(u"pickReceiptNote"_s));
        QCOMPARE(note->text(), kk.pickReceiptNote());
        QCOMPARE(e.find<QLabel>(u"returnEditorTitle"_s)->text(), kk.whichReceipt());
        QVERIFY(shownTexts(row).contains(u"ТОО «Алма Фуд»"_s) && shownTexts(row) != russian);
    }

    // A new language re-texts the lines' step in place: the quantity typed, its focus and the
    // picked code stay, the captions read in the new language, nothing is sent.
    void aLanguageSwitchKeepsTheTypedLines() {
        Editor e;
        e.openAt(u"gr1"_s);
        typeInto(e.field(u"returnReason"_s), u"Плесень"_s);
        // The code is picked before the quantity is typed, so that the last focus taken is the
        // quantity field's, which the switch must leave alone.
        e.code(1, 1);
        const QPointer<QLineEdit> qty = e.field(u"returnQty-1"_s);
        qty->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(qty, u"1,2"_s);
        QTRY_VERIFY(qty->hasFocus());
        const QString info = e.info(1);
        const QString why = e.find<TabroSelect>(u"returnWhy-1"_s)->shownText();
        // Taken after the receipts have loaded, so an equal count at the end means that the change
        // of language fetched and sent nothing.
        const qsizetype sent = e.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY(qty && qty == e.field(u"returnQty-1"_s));
        QCOMPARE(qty->text(), u"1,2"_s);
        QVERIFY(qty->hasFocus());
        QVERIFY(e.info(1) != info);
        QVERIFY(e.find<TabroSelect>(u"returnWhy-1"_s)->shownText() != why);
        QVERIFY(e.find<QLabel>(u"returnEditorTitle"_s)->text() != u"Возврат поставщику"_s);
        QCOMPARE(e.field(u"returnReason"_s)->text(), u"Плесень"_s);
        QVERIFY(e.saveEnabled());
        QCOMPARE(e.server().requests().size(), sent);
    }

    // The key belongs to the editor and not to the press. After a dropped answer the return may or
    // may not exist on the server, so pressing save again has to repeat the first request, with
    // the same key and body, or it could create a second return.
    void everySaveOfOneEditorIsOneOperation() {
        Editor e;
        const QString create = kBase + "/supplier-returns";
        e.server().on("POST", create, FakeResponse::dropped());
        e.openAt(u"gr1"_s);
        typeInto(e.field(u"returnReason"_s), u"Плесень"_s);
        typeInto(e.field(u"returnQty-1"_s), u"1,5"_s);
        e.code(1, 0);
        e.pressButton(u"saveReturn"_s);
        QTRY_VERIFY(!e.message().isEmpty());
        const qsizetype lost = e.writes(create).size();
        QVERIFY(lost >= 1);
        QVERIFY(e.saved.isEmpty());
        // A failed save leaves the typed values in place, which is what lets the second press send
        // the same body.
        QCOMPARE(e.field(u"returnQty-1"_s)->text(), u"1,5"_s);
        e.server().on("POST", create, FakeResponse::json(draftReturn(u"sr9"_s), 201));
        e.pressButton(u"saveReturn"_s);
        QTRY_COMPARE(e.saved.size(), 1);
        QCOMPARE(e.saved.first().id, u"sr9"_s);
        const QList<FakeRequest> sent = e.writes(create);
        QCOMPARE(sent.size(), lost + 1);
        const QByteArray first = sent.at(0).header("Idempotency-Key");
        QVERIFY(!first.isEmpty());
        for (const FakeRequest& attempt : sent) {
            QCOMPARE(attempt.header("Idempotency-Key"), first);
            QCOMPARE(attempt.json(), sent.at(0).json());
        }
        // Another editor is another return.
        delete e.editor.data();
        e.openAt(u"gr1"_s);
        typeInto(e.field(u"returnReason"_s), u"Плесень"_s);
        typeInto(e.field(u"returnQty-1"_s), u"1,5"_s);
        e.code(1, 0);
        e.pressButton(u"saveReturn"_s);
        QTRY_COMPARE(e.writes(create).size(), lost + 2);
        QVERIFY(e.writes(create).last().header("Idempotency-Key") != first);
    }

    void closedWithARequestInFlight() {
        {
            Returns r;
            r.server().on("GET", kBase + "/goods-receipts",
                          FakeResponse::json(QJsonObject{{"items", sampleReceipts()}}).delayHead(200));
            r.openEditor();
            // The editor must be deleted while its request is really under way, or the test would
            // prove nothing; the delayed head keeps that moment open. Afterwards the count has to
            // fall back to zero with no editor there.
            QTRY_VERIFY(r.c().api().client()->inFlight() > 0);
            delete r.editor.data();
            QTRY_VERIFY(r.c().api().client()->inFlight() == 0);
        }
        {
            Editor e;
            e.server().on("POST", kBase + "/supplier-returns",
                          FakeResponse::json(draftReturn(u"sr9"_s), 201).delayHead(200));
            e.openAt(u"gr1"_s);
            typeInto(e.field(u"returnReason"_s), u"Плесень"_s);
            typeInto(e.field(u"returnQty-2"_s), u"3"_s);
            e.code(2, 0);
            e.pressButton(u"saveReturn"_s);
            QTRY_VERIFY(e.c().api().client()->inFlight() > 0);
            // While a save runs the editor is busy and its button is off, so a second press can't
            // overlap the first.
            QVERIFY(e.editor->busy());
            QVERIFY(!e.saveEnabled());
            delete e.editor.data();
            QVERIFY(e.answered()); // to an editor that is gone
            // The server did accept the return, but onSaved belongs to the editor and must not be
            // called once that is deleted.
            QVERIFY(e.saved.isEmpty());
        }
    }
};

TABRO_TEST(ReturnEditorTest)
#include "return_editor_test.moc"
