// The supplier return card: its action table and buttons, posting exactly once, cancelling with
// the reason rule, fixing through the quantity dialog, and a card closed while it works.
#include "returns_fixture.h"
#include "test_main.h"

namespace {

// The table as "key" or "key: why".
QStringList actsText(const DocActs& acts) {
    QStringList out;
    // A reason marks an action that is listed but refused: for "draft, neither right" the post act
    // reads "post: " plus kNoPost, and the same row expects no visible button at all.
    for (const DocAction& a : acts)
        out << (a.reason ? a.id + u": "_s + *a.reason : a.id);
    return out;
}

// Only the link to sr2 is added. The status stays as r had it, so a posted return remains POSTED
// and merely loses its fix action.
QJsonObject fixed(const QJsonObject& r) {
    return with(r, {{"correctedByReturnId", "sr2"}});
}

// These are compared word for word with what returnActs() gives, so they hold only for the Russian
// strings set in initTestCase().
const QString kNoPost = u"Нужно право проводить документы этого вида"_s;
const QString kNoFix = u"Нужно право создавать и проводить документы этого вида"_s;
const QString kNoDraft = u"Нужно право создавать документы этого вида"_s;

} // namespace

// Each test builds its own Returns, with its own fake server and window, so the requests it counts
// are its own. Only the application's strings are shared, and they are set once before the first
// test.
class ReturnCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // The acts column is the whole table, refused actions included; the buttons column holds only
    // what is visible on the card. They differ on purpose: "open" and "history" are acts without a
    // button among those compared, while the links to a correcting or corrected return are buttons
    // without an act.
    void actionsFollowStatusAndRights_data() {
        QTest::addColumn<QJsonObject>("supplierReturn");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("acts");
        QTest::addColumn<QStringList>("buttons");
        const QStringList all = kReturnRights;
        const QStringList orders{"stock.view", "po.create"};
        const QStringList none{"stock.view"};
        QTest::newRow("draft") << draftReturn() << all << QStringList{"open", "post", "history", "cancel"}
                               << QStringList{"cancelReturn", "postReturn"};
        // po.create without receipt.post is enough to post or cancel a draft. The same rights on a
        // posted return, further down, leave the fix action refused with kNoFix.
        QTest::newRow("draft, po.create alone")
            << draftReturn() << orders << QStringList{"open", "post", "history", "cancel"}
            << QStringList{"cancelReturn", "postReturn"};
        QTest::newRow("draft, neither right")
            << draftReturn() << none
            << QStringList{"open", u"post: "_s + kNoPost, "history", u"cancel: "_s + kNoDraft} << QStringList{};
        QTest::newRow("posted") << postedReturn() << all << QStringList{"open", "fix", "moves", "history"}
                                << QStringList{"returnDocument", "fixReturn"};
        QTest::newRow("posted, po.create alone")
            << postedReturn() << orders << QStringList{"open", u"fix: "_s + kNoFix, "moves", "history"}
            << QStringList{"returnDocument"};
        QTest::newRow("posted and corrected")
            << fixed(postedReturn()) << all << QStringList{"open", "moves", "history"}
            << QStringList{"correctedReturn", "returnDocument"};
        // A return that corrects sr0 can itself be fixed; what removes the fix action is having
        // been corrected, as in the row above. The link back to sr0 comes first among the buttons.
        QTest::newRow("correcting return")
            << with(postedReturn(), {{"correctionOfReturnId", "sr0"}}) << all
            << QStringList{"open", "fix", "moves", "history"}
            << QStringList{"correctionOfReturn", "returnDocument", "fixReturn"};
        QTest::newRow("another status") << with(draftReturn(), {{"status", "CANCELLED"}}) << all
                                        << QStringList{"open", "history"} << QStringList{};
    }
    // The same JSON is checked along two paths: parsed and handed straight to returnActs(), and
    // served to a card that loads it. The table is computed on the spot and compared at once,
    // while the buttons depend on the card's layout and are polled.
    void actionsFollowStatusAndRights() {
        QFETCH(QJsonObject, supplierReturn);
        QFETCH(QStringList, rights);
        QFETCH(QStringList, acts);
        QFETCH(QStringList, buttons);
        Returns r(rights);
        r.openLoaded(supplierReturn);
        QCOMPARE(actsText(returnActs(r.card, r.c(), SupplierReturn::fromJson(supplierReturn))), acts);
        QTRY_COMPARE(r.buttons(), buttons);
    }

    void headLinesAndHistory() {
        Returns r;
        r.openLoaded(fixed(postedReturn()));
        QStringList facts;
        // Facts are read as "label=value" in the order the head holds them, so a missing, extra or
        // moved fact fails the comparison. The fixture's createdAt of 06:10Z must read 11:10, and
        // its postedAt of 07:00Z must read 12:00.
        for (const DocFact* f : r.find(u"returnHead"_s)->findChildren<DocFact*>())
            facts << f->findChild<QLabel*>(u"factLabel"_s)->text() + u'=' +
                         spaced(f->findChild<QLabel*>(u"factValue"_s)->text());
        // The sample branch runs on UTC+5.
        QCOMPARE(facts, (QStringList{u"Поставщик=ТОО «Алма Фуд»"_s, u"Причина=Плесень на двух блоках"_s,
                                     u"Создан=26.12.2026 11:10"_s, u"Проведён=26.12.2026 12:00"_s,
                                     u"Ушло со склада на сумму=425,50 ₸"_s}));
        auto* table = r.find<TabroTable>(u"returnTable"_s);
        QVERIFY(table);
        QCOMPARE(table->params().rows.size(), size_t(2));
        const TabroTableRow& flour = table->params().rows.at(0);
        QCOMPARE(flour.key, u"returnRow-l1"_s);
        // The quantity cell keeps the base unit, 2500 g, and the kitchen unit goes into the cell's
        // detail as 2,5 kg. The second line has a comment, so its reason cell joins the code's
        // label and the comment with a colon.
        QCOMPARE(spaced(flour.cells), (QStringList{u"Мука"_s, u"2 500 г"_s, u"Брак"_s}));
        QCOMPARE(spaced(flour.styles.at(1).detail), u"2,5 кг"_s);
        QCOMPARE(table->params().rows.at(1).cells.at(2), u"Истёк срок: Треснули"_s);
        QStringList history;
        // Labels are collected rather than searched for, so a history that tells of the undone
        // posting twice would give 2 and fail.
        for (QLabel* l : r.card->frame()->findChildren<QLabel*>())
            if (l->text() == u"Отменено проведение"_s)
                history << l->text();
        QCOMPARE(history.size(), 1);

        // Narrow: one line per position, the comment left out.
        r.window->resize(700, 900);
        // The card changes its form through the event loop, so the table's disappearance is
        // awaited before the narrow row is looked up. In the wide form returnRow-l2 is only a row
        // key inside the table and not a widget of its own.
        QTRY_VERIFY(!r.find(u"returnTable"_s));
        auto* narrow = r.find(u"returnRow-l2"_s);
        QVERIFY(narrow);
        QCOMPARE(spaced(narrow->findChild<QLabel*>(u"returnLineText"_s)->text()), u"10 шт · Истёк срок"_s);
    }

    // The card's form follows its page's width class, never the window's: beside the navigation
    // a 1024 window leaves a medium page, which lists the positions one by one. A resize within
    // the class keeps the card's parts.
    void theFormFollowsThePagesWidthClass_data() { widthClassRows(); }
    // Both forms are checked from both sides: the expected one is there and the other one is not.
    // The widths come from the shared rows, where "within" is a second window width that stays in
    // the same class.
    void theFormFollowsThePagesWidthClass() {
        const auto [window, scale, wide, within] = widthClassRow();
        Returns r;
        r.openBeside(fixed(postedReturn()), window, scale);
        QTRY_COMPARE(r.card->width(), window.width() - kNavigationWidth);
        // A change of form may still be queued when the width is already right; without letting it
        // finish, the checks below could see the earlier form.
        QVERIFY(queuedWorkDone());
        QCOMPARE(r.card->wide(), wide);
        QCOMPARE(r.find(u"returnTable"_s) != nullptr, wide);
        QCOMPARE(r.find(u"returnRow-l2"_s) != nullptr, !wide);
        const QString linesKey = wide ? u"returnTable"_s : u"returnRow-l2"_s;
        // These pointers turn null if the card deletes the frame or the lines during the resize.
        // The null check below comes first, because a new widget could be given the address of a
        // deleted one and make a plain comparison pass.
        const QPointer<DocFrame> frame = r.card->frame();
        const QPointer<QWidget> lines = r.find(linesKey);
        r.window->resize(within, window.height());
        QTRY_COMPARE(r.card->width(), within - kNavigationWidth);
        QVERIFY(queuedWorkDone());
        QVERIFY(frame && lines);
        QCOMPARE(r.card->frame(), frame.data());
        QCOMPARE(r.find(linesKey), lines.data());
    }

    // The action given on opening belongs to the first load only. The first block dismisses the
    // confirmation it raised and loads the card again, which must not ask a second time; the
    // second block shows that "history" picks tab 1 instead of opening a dialog.
    void theInitialActionRunsOnceAfterTheFirstLoad() {
        {
            Returns r;
            r.openLoaded(draftReturn(), u"post"_s);
            QTRY_VERIFY(shownWidget(u"confirmPostReturn"_s));
            TabroRoute::of(shownWidget(u"confirmPostReturn"_s))->dismiss();
            QTRY_VERIFY(!shownWidget(u"confirmPostReturn"_s));
            // This is a second load of the same card, with the same answer from the server, so the
            // only thing that differs from the first is that the action has been used up.
            awaitTask(r.card->load());
            QVERIFY(queuedWorkDone()); // an asked-for posting would be asked at zero delay
            QVERIFY(!shownWidget(u"confirmPostReturn"_s));
            QCOMPARE(r.writes(r.path(u"sr1"_s, u"post"_s)).size(), 0);
        }
        {
            Returns r;
            r.openLoaded(draftReturn(), u"history"_s, 700);
            QTRY_COMPARE(r.card->frame()->parentWidget()->objectName(), u"frame-true"_s);
            QCOMPARE(r.card->frame()->shownTab(), 1);
        }
    }

    // Three presses are followed: one dismissed, one whose answer is lost and one that succeeds.
    // After a lost answer the card can't know whether the server posted the return, so it has to
    // repeat the same operation under the same key.
    void postingIsSentOnceUnderItsName() {
        Returns r;
        r.openLoaded(draftReturn());
        const QString post = r.path(u"sr1"_s, u"post"_s);
        // Dismissed: nothing goes.
        r.pressButton(u"postReturn"_s);
        QTRY_VERIFY(shownWidget(u"confirmPostReturn"_s));
        TabroRoute::of(shownWidget(u"confirmPostReturn"_s))->dismiss();
        QVERIFY(queuedWorkDone());
        QVERIFY(r.answered());
        QCOMPARE(r.writes(post).size(), 0);
        // The first answer is lost; the second press carries the same key.
        r.server().on("POST", post, FakeResponse::dropped());
        r.pressButton(u"postReturn"_s);
        QTRY_VERIFY(shownWidget(u"confirmPostReturn"_s));
        press(shownWidget(u"confirmPostReturn"_s));
        QTRY_VERIFY(!r.message().isEmpty());
        // One press may lead to more than one attempt, so the number is recorded instead of
        // assumed. With 1 lost attempt the next press must bring the total to 2, with 3 to 4.
        const qsizetype lost = r.writes(post).size();
        QVERIFY(lost >= 1);
        r.server().on("POST", post, FakeResponse::json(postedReturn()));
        r.pressButton(u"postReturn"_s);
        QTRY_VERIFY(shownWidget(u"confirmPostReturn"_s));
        press(shownWidget(u"confirmPostReturn"_s));
        QTRY_COMPARE(r.writes(post).size(), lost + 1);
        const QList<FakeRequest> sent = r.writes(post);
        QVERIFY(!sent.at(0).header("Idempotency-Key").isEmpty());
        // The key is compared over all the attempts, those of the lost press and the one that
        // succeeded. A fresh key on any of them would let the server take it for another posting.
        for (const FakeRequest& attempt : sent)
            QCOMPARE(attempt.header("Idempotency-Key"), sent.at(0).header("Idempotency-Key"));
        QCOMPARE(sent.last().json(), QJsonValue(QJsonObject{}));
        // The server still answers a GET with the draft here, so POSTED can only have come from
        // the answer to the posting itself.
        QTRY_COMPARE(r.card->shownReturn()->status, u"POSTED"_s);
        QTRY_COMPARE(r.message(), u"Возврат проведён"_s);
        QTRY_COMPARE(r.buttons(), (QStringList{"returnDocument", "fixReturn"}));
    }

    void anAlreadyRecordedPostReloadsAndSaysSo() {
        Returns r;
        r.openLoaded(draftReturn());
        r.server().on("POST", r.path(u"sr1"_s, u"post"_s),
                      FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED", "Ключ уже использован"));
        // The draft is already on screen, so the new GET answer is seen only if the card loads
        // again. The count of 2 at the end is the first load and exactly one reload.
        r.serve(postedReturn());
        r.pressButton(u"postReturn"_s);
        QTRY_VERIFY(shownWidget(u"confirmPostReturn"_s));
        press(shownWidget(u"confirmPostReturn"_s));
        QTRY_COMPARE(r.card->shownReturn()->status, u"POSTED"_s);
        QTRY_COMPARE(r.message(), Strings::of(r.card).operationRecorded());
        QCOMPARE(MessageArea::of(r.card)->shown()->actionKey, u"newOperation"_s);
        QCOMPARE(r.server().count("GET", kBase + "/supplier-returns/sr1"), 2);
    }

    // A reason needs three characters once trimmed, and a missing one is accepted only when the
    // rule is off. "  Брак партии " is sent without its outer spaces, and an empty optional reason
    // leaves the key out, so the body is {}.
    void cancelling_data() {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirms");
        QTest::addColumn<QJsonObject>("sent");
        QTest::newRow("required, given") << true << u"  Брак партии "_s << true
                                         << QJsonObject{{"reason", "Брак партии"}};
        QTest::newRow("required, empty") << true << QString() << false << QJsonObject{};
        QTest::newRow("required, two characters") << true << u"ок"_s << false << QJsonObject{};
        QTest::newRow("optional, empty") << false << QString() << true << QJsonObject{};
    }
    // The reason rule reaches the card through the signed-in state, by way of the second
    // constructor of Returns, and not through the return's own JSON.
    void cancelling() {
        QFETCH(bool, required);
        QFETCH(QString, typed);
        QFETCH(bool, confirms);
        QFETCH(QJsonObject, sent);
        Returns r(kReturnRights, required);
        r.openLoaded(draftReturn());
        const QString cancel = r.path(u"sr1"_s, u"cancel"_s);
        r.server().on("POST", cancel, FakeResponse::json(with(draftReturn(), {{"status", "CANCELLED"}})));
        r.pressButton(u"cancelReturn"_s);
        QTRY_VERIFY(shownField(u"reason"_s));
        QCOMPARE(shownWidget(u"reasonLabel"_s)->property("text").toString(),
                 required ? u"Причина"_s : u"Причина (необязательно)"_s);
        typeInto(shownField(u"reason"_s), typed);
        auto* confirm = qobject_cast<TabroButton*>(shownWidget(u"confirmReason"_s));
        QCOMPARE(confirm->face()->isEnabled(), confirms);
        // A disabled confirm button can't be clicked, so the dialog is dismissed instead. Queued
        // work and answers are waited out before counting, or a request sent late would go
        // unnoticed.
        if (!confirms) {
            TabroRoute::of(confirm)->dismiss();
            QVERIFY(queuedWorkDone());
            QVERIFY(r.answered());
            QCOMPARE(r.writes(cancel).size(), 0);
            return;
        }
        confirm->face()->click();
        QTRY_COMPARE(r.writes(cancel).size(), 1);
        QCOMPARE(r.writes(cancel).first().json(), QJsonValue(sent));
        QTRY_COMPARE(r.card->shownReturn()->status, u"CANCELLED"_s);
        QTRY_COMPARE(r.buttons(), QStringList{});
    }

    // Covers the whole path of a correction: the fields filled from the posted lines, the checks
    // on quantity and reason, a refusal that leaves the dialog open, and a second save that opens
    // the new return.
    void fixingSendsTheTypedQuantities() {
        Returns r(kReturnRights, false);
        QJsonObject posted = postedReturn();
        QJsonArray lines = posted.value("lines").toArray();
        QJsonObject first = lines.at(0).toObject();
        first.insert("qty", "2.500");
        // Qt's JSON values are copies, so the changed line has to be put back into the array, and
        // the array into the return. The quantity "2.500" is there to show that the field drops
        // trailing zeros and uses a comma: 2,5.
        lines[0] = first;
        posted.insert("lines", lines);
        r.openLoaded(posted);
        const QString correct = r.path(u"sr1"_s, u"correct"_s);
        // The queued refusal answers the first request only; from the second on, the answer
        // registered below applies.
        r.server().queue("POST", correct,
                         FakeResponse::json(refusal(u"RETURN_MORE_THAN_RECEIVED"_s, u"Больше, чем приняли"_s), 422));
        r.server().on("POST", correct, FakeResponse::json(with(posted, {{"id", "sr2"}}), 201));
        r.pressButton(u"fixReturn"_s);
        QTRY_VERIFY(shownField(u"fixReturnQty-l1"_s));
        QCOMPARE(shownField(u"fixReturnQty-l1"_s)->text(), u"2,5"_s);
        QCOMPARE(shownField(u"fixReturnQty-l2"_s)->text(), u"10"_s);
        QCOMPARE(shownWidget(u"fixReturnQty-l1Label"_s)->property("text").toString(), u"Мука, г"_s);
        QCOMPARE(shownWidget(u"fixReasonLabel"_s)->property("text").toString(),
                 u"Причина исправления (необязательно)"_s);
        auto* save = qobject_cast<TabroButton*>(shownWidget(u"saveReturnFix"_s));
        QVERIFY(save->face()->isEnabled());
        // Zero, a zero with decimals and an empty field all switch saving off. In the new-return
        // editor, by contrast, a zero merely leaves the line out.
        for (const QString& zero : {u"0"_s, u"0,0"_s, QString()}) {
            retype(shownField(u"fixReturnQty-l1"_s), zero);
            QVERIFY2(!save->face()->isEnabled(), qPrintable(zero));
        }
        retype(shownField(u"fixReturnQty-l1"_s), u"1,5"_s);
        typeInto(shownField(u"fixReason"_s), u"ок"_s);
        QVERIFY(!save->face()->isEnabled());
        // Typing goes on after what the field already holds, giving "ок пересчёт". Two characters
        // had blocked saving although the reason is optional: it may be empty but not too short.
        typeInto(shownField(u"fixReason"_s), u" пересчёт"_s);
        QVERIFY(save->face()->isEnabled());
        save->face()->click();
        // Refused: the dialog stays with the server's text.
        QTRY_COMPARE(r.writes(correct).size(), 1);
        QTRY_VERIFY(shownWidget(u"formError"_s));
        QCOMPARE(shownWidget(u"formError"_s)->property("text").toString(), u"Больше, чем приняли"_s);
        QVERIFY(r.opened.isEmpty());
        QTRY_VERIFY(save->face()->isEnabled());
        save->face()->click();
        QTRY_COMPARE(r.opened, QStringList{u"sr2"_s});
        // The refusal ended the first operation: the second attempt is a new one.
        const QList<FakeRequest> sent = r.writes(correct);
        QCOMPARE(sent.size(), 2);
        // A refusal is a definite answer, unlike a dropped connection, so keeping the key would
        // tie the corrected attempt to an operation that has already ended.
        QVERIFY(sent.at(1).header("Idempotency-Key") != sent.at(0).header("Idempotency-Key"));
        QJsonObject comment{{"receiptLineId", "g-l2"}, {"qty", "10"}, {"reasonCode", "EXPIRED"}};
        comment.insert("comment", "Треснули");
        // The body names the lines by receiptLineId, not by the return's own line ids, and turns
        // 1,5 into "1.5". The second line was not touched in the dialog and is sent all the same,
        // with its comment.
        QCOMPARE(sent.at(1).json(),
                 QJsonValue(QJsonObject{
                     {"reason", "ок пересчёт"},
                     {"lines", QJsonArray{QJsonObject{{"receiptLineId", "g-l1"}, {"qty", "1.5"}, {"reasonCode", "DEFECT"}},
                                          comment}}}));
    }

    // The server's refusal carries no id of the correcting return, so nothing is opened. The card
    // learns of sr2 from the reload, and its correctedReturn button then leads there.
    void anAlreadyRecordedFixClosesAndReloads() {
        Returns r;
        r.openLoaded(postedReturn());
        r.server().on("POST", r.path(u"sr1"_s, u"correct"_s),
                      FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED", "Ключ уже использован"));
        r.serve(fixed(postedReturn()));
        r.pressButton(u"fixReturn"_s);
        QTRY_VERIFY(shownField(u"fixReason"_s));
        typeInto(shownField(u"fixReason"_s), u"Пересчитали"_s);
        press(shownWidget(u"saveReturnFix"_s));
        QTRY_VERIFY(!shownWidget(u"saveReturnFix"_s));
        QTRY_VERIFY(r.card->shownReturn()->correctedByReturnId.has_value());
        QTRY_COMPARE(r.message(), Strings::of(r.card).operationRecorded());
        QVERIFY(r.opened.isEmpty());
        QTRY_COMPARE(r.buttons(), (QStringList{"correctedReturn", "returnDocument"}));
        r.pressButton(u"correctedReturn"_s);
        QCOMPARE(r.opened, QStringList{u"sr2"_s});
    }

    void closedDuringItsLoadAndDuringAPosting() {
        {
            Returns r;
            // Holding the answer fixes the order: the request has arrived, the card is deleted,
            // and only then does the answer go out. The pending "post" action must disappear with
            // the card and not raise its confirmation.
            FakeHold load;
            r.server().on("GET", kBase + "/supplier-returns/sr1", FakeResponse::json(draftReturn()).held(load));
            r.openCard(u"sr1"_s, u"post"_s);
            QVERIFY(r.find(u"returnLoading"_s));
            QVERIFY(load.waitForRequest());
            delete r.card.data();
            load.release(); // to a card that is gone
            QVERIFY(r.answered());
            QVERIFY(queuedWorkDone());
            QVERIFY(!shownWidget(u"confirmPostReturn"_s));
        }
        {
            Returns r;
            r.openLoaded(draftReturn());
            r.server().on("POST", r.path(u"sr1"_s, u"post"_s), FakeResponse::json(postedReturn()).delayHead(200));
            r.pressButton(u"postReturn"_s);
            QTRY_VERIFY(shownWidget(u"confirmPostReturn"_s));
            press(shownWidget(u"confirmPostReturn"_s));
            // Deleting the card any earlier could come before the request was sent, and nothing
            // would then be answered to a deleted card.
            QTRY_VERIFY(r.c().api().client()->inFlight() > 0);
            delete r.card.data();
            QVERIFY(r.answered()); // to a card that is gone
        }
    }
};

TABRO_TEST(ReturnCardTest)
#include "return_card_test.moc"
