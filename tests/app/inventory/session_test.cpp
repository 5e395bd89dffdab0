// The count screen against the fake server: what each status offers to whom, the review with
// its finishing-without question, the approval's version, the inline count with its one
// operation per position, the dialog count, and the counts kept while the server is away.
#include "inventory_fixture.h"
#include "shown_texts.h"
#include "test_main.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/inventory_session_screen.h"
#include "ui/stock/stock_common.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// "~" stands for the no-break space of the shown texts.
QString nb(QString text) {
    // A plain space and U+00A0 look alike in the source but do not compare equal, so the expected
    // texts mark the place with a visible sign and are turned into the real text here.
    return text.replace(u'~', QChar(0x00A0));
}

const QStringList kRuns{"stock.view", "inventory.post"};
const QStringList kViews{"stock.view"};

// One position counted at 900 and two not counted, which reads "1 из 3" in the header. Many tests
// rely on i1 being a recount and on i2 and i3 being first counts.
QJsonArray mixedLines() {
    return {lineJson("1", {attemptJson("a1", 1, "900")}), lineJson("2"), lineJson("3")};
}

// Opens the count s1 and gives short ways to its positions. These are painted by CountLines and
// are not widgets, so they are reached by keys such as countSave-i2 and not by find().
struct Open {
    InventoryFixture x;
    InventorySessionScreen* screen = nullptr;

    // Returns only when the count, the three units and the frame are all there. The units come
    // separately from the count, and a quantity typed before them could not be read or shown in
    // its unit.
    Open(const QStringList& rights, QJsonObject count, bool reasonsRequired = true)
        : x(rights, reasonsRequired) {
        x.server().on("GET", kBase + kCount, FakeResponse::json(count));
        screen = x.show(new InventorySessionScreen(x.c(), u"s1"_s, true));
        QTRY_VERIFY(screen->session().has_value());
        QTRY_COMPARE(screen->units().size(), 3);
        QTRY_VERIFY(x.find<DocFrame>(u"frame-false"_s));
    }
    CountLines* lines() const { return screen->lines(); }
    void type(const QString& itemId, const QString& text) const { x.typeIn(lines(), itemId, text); }
    void press(const QString& key) const { x.press(lines(), key); }
    bool shows(const QString& key) const { return lines()->shows(key); }
    QString text(const QString& key) const { return lines()->partText(key); }
    // The number is shown as rich text, so what follows the last closing angle bracket is taken.
    // With no bracket lastIndexOf gives -1, and mid(0) keeps the whole text.
    QString counted() const {
        const QString shown = x.find<InfoLine>(u"countedNumber"_s)->textLabel()->text();
        return shown.mid(shown.lastIndexOf(u'>') + 1);
    }
};

} // namespace

class SessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty step means that no step button may be there, and an empty hint that the hint is not
    // compared. Each running status offers one way forward, and cancelling ends with the approval.
    void statusOffersByRight_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("whoNote");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("hint");
        QTest::newRow("draft") << "DRAFT" << true << "prepare" << true << false << "Черновик"
                               << "Список позиций ещё не составлен";
        QTest::newRow("counting") << "COUNTING" << true << "review" << true << false << "Идёт пересчёт"
                                  << QString();
        QTest::newRow("review") << "REVIEW" << true << "approve" << true << false << "Проверка итога"
                                << QString();
        QTest::newRow("approved") << "APPROVED" << true << "post" << false << false << "Утверждена"
                                  << QString();
        QTest::newRow("posted") << "POSTED" << true << "close" << false << false << "Проведена"
                                << "Итог проведён. Закройте инвентаризацию";
        QTest::newRow("closed") << "CLOSED" << true << QString() << false << false << "Закрыта"
                                << "Инвентаризация закрыта";
        // The same status as "counting" but without the right to run counts: the step and the
        // cancel button go, and the note on who approves takes their place.
        QTest::newRow("counter counting")
            << "COUNTING" << false << QString() << false << true << "Идёт пересчёт" << QString();
        QTest::newRow("viewer cancelled") << "CANCELLED" << false << QString() << false << false << "Отменена"
                                          << "Инвентаризация отменена";
        // A status the screen does not know gets a general title and no actions, so a new one on
        // the server cannot bring up a step that does not fit it.
        QTest::newRow("unknown status")
            << "ARCHIVED" << true << QString() << false << false << "Инвентаризация" << QString();
    }
    void statusOffersByRight() {
        QFETCH(QString, status);
        QFETCH(bool, runs);
        QFETCH(QString, step);
        QFETCH(bool, cancel);
        QFETCH(bool, whoNote);
        QFETCH(QString, line);
        QFETCH(QString, hint);
        // The viewer "u1" is a counter of this count.
        Open o(runs ? kRuns : kViews, countJson(status, mixedLines(), {{"counterIds", QJsonArray{"u1"}}}));
        QCOMPARE(o.x.text(u"countStep"_s), line);
        // Every step button is gathered instead of looking for the expected one, so an extra step
        // would fail the test as well. mid(5) drops "step-".
        QStringList steps;
        for (auto* b : o.x.window->findChildren<TabroButton*>())
            if (b->objectName().startsWith(u"step-"_s))
                steps << b->objectName().mid(5);
        QCOMPARE(steps, step.isEmpty() ? QStringList() : QStringList{step});
        QCOMPARE(o.x.find<TabroButton>(u"cancelCount"_s) != nullptr, cancel);
        QCOMPARE(o.x.visible(u"whoApproves"_s), whoNote);
        // A narrower window arranges the frame again; what the status hides stays hidden.
        o.x.window->resize(800, 900);
        // Waits until the frame has gone over to tabs at this width, since the checks after it are
        // about the new arrangement.
        QTRY_VERIFY(o.screen->frame()->tabs());
        QTRY_VERIFY(o.x.visible(u"countHead"_s));
        QCOMPARE(o.x.visible(u"whoApproves"_s), whoNote);
        if (!hint.isEmpty())
            QCOMPARE(o.x.text(u"countHint"_s), hint);
        if (status == u"ARCHIVED"_s)
            QVERIFY(!o.x.visible(u"countHint"_s));
        // Counting is open to those who run counts and to the count's counters alike.
        QCOMPARE(o.shows(u"countInline-i2"_s), status == u"COUNTING"_s || status == u"RECOUNT_REQUIRED"_s);
    }

    // Position 1 has the full set of facts, 2 a zero difference and 3 a document posted late. Only
    // 1 has an attempt, so the blind rule can be seen on the other two.
    void lineFactsFollowTheBlindRuleAndDifference() {
        // The final attempt is a1 although a2 came later, so the state must show 900 and not 1500.
        // The difference follows from it: 900 against 1000 in the books is -100, or -10 %.
        QJsonArray lines{
            lineJson("1", {attemptJson("a1", 1, "900"), attemptJson("a2", 2, "1500")},
                     {{"finalAttemptId", "a1"},
                      {"finalSystemQty", "1000"},
                      {"varianceQty", "-100"},
                      {"variancePct", "-10"},
                      {"varianceValue", "-50"}}),
            lineJson("2", {}, {{"varianceQty", "0.000"}}),
            lineJson("3", {},
                     {{"changes", QJsonArray{QJsonObject{{"quantity", "-30"},
                                                         {"documentType", "WRITE_OFF"},
                                                         {"externalNo", "15"},
                                                         {"occurredAt", "2025-03-10T04:00:00Z"},
                                                         {"postedAt", "2025-03-10T05:00:00Z"}}}}})};
        Open o(kRuns, countJson("COUNTING", lines, {{"blind", true}}));
        QCOMPARE(o.text(u"countState-i1"_s), nb(u"Посчитано: 900~г, 10.03.2025 09:00 (пересчётов: 2)"_s));
        const QString facts1 = o.text(u"countFacts-i1"_s);
        // The facts list both attempts, whichever is final. 1500 g is also given as 1,5 kg, while
        // 900 g, below one kilogram, stands alone.
        QVERIFY2(facts1.contains(nb(u"Попытки: 900~г; 1~500~г (1,5~кг)"_s)), qPrintable(facts1));
        // The count is blind, yet the book quantity is shown here, because this position has been
        // counted and the figure can no longer sway the counter.
        QVERIFY(facts1.contains(nb(u"В учёте на минуту пересчёта: 1~000~г (1~кг)"_s)));
        QCOMPARE(o.text(u"countDiff-i1"_s), nb(u"Разница: −100~г · −10 % · −50~₸"_s));
        // The server sends "0.000", which has to be read as a number: compared as text it would
        // not equal "0" and would be shown as a difference.
        QCOMPARE(o.text(u"countDiff-i2"_s), u"Разница: нет"_s);
        // Blind: no book balance on a position not counted yet.
        QVERIFY(!o.lines()->rowTexts(u"l2"_s).isEmpty());
        // The check just above that the row has texts matters: a loop over an empty list would
        // pass without having looked at anything.
        for (const QString& text : o.lines()->rowTexts(u"l2"_s))
            QVERIFY(!text.contains(u"При составлении"_s, Qt::CaseInsensitive));
        // The row must give both moments of the document, in local time: 04:00 UTC as 09:00, when
        // it happened, and 05:00 UTC as 10:00, when it was posted.
        bool late = false;
        for (const QString& text : o.lines()->rowTexts(u"l3"_s))
            late = late ||
                   text == nb(u"−30~г: акт списания 15 от 10.03.2025 09:00, проведён позже пересчёта: 10.03.2025 10:00"_s);
        QVERIFY(late);
        // A difference or a late document does not make a position counted; only an attempt does,
        // so 2 and 3 stay out.
        QCOMPARE(o.counted(), u"1 из 3"_s);
    }

    void reviewWithUncountedAsksToFinishWithout() {
        Open o(kRuns, countJson("COUNTING", mixedLines()));
        // The refusal names i3 alone although i2 has no attempt either. That gap is what shows
        // whose list the dialog uses.
        const QJsonObject refusal{
            {"error",
             QJsonObject{
                 {"code", "CONFLICT"},
                 {"message", "Не все позиции посчитаны"},
                 {"details", QJsonObject{{"rule", "UNCOUNTED_LINES"},
                                         {"lines", QJsonArray{QJsonObject{{"itemId", "i3"},
                                                                          {"itemName", "Позиция 3"}}}}}}}}};
        // One handler serves both presses and decides by the body: without skipUncounted it
        // refuses, with it the count moves to REVIEW. A missing key reads as undefined, which is
        // not equal to true.
        o.x.server().on("POST", kBase + kCount + "/review", [refusal](const FakeRequest& r) {
            if (r.json()["skipUncounted"] == QJsonValue(true))
                return FakeResponse::json(countJson("REVIEW", mixedLines()));
            return FakeResponse::json(refusal, 409);
        });
        o.x.click(u"step-review"_s);
        QTRY_VERIFY(o.x.find(u"finishWithoutDialog"_s));
        // Exactly the server's positions, not the screen's own idea of what is uncounted.
        QStringList names;
        for (QLabel* label : o.x.find(u"uncountedLines"_s)->findChildren<QLabel*>())
            if (label->objectName().startsWith(u"uncounted-"_s))
                names << label->objectName();
        QCOMPARE(names, QStringList{u"uncounted-i3"_s});
        // The refusal has become a question, so it must not be shown as an error too.
        QVERIFY(o.x.message().isEmpty());
        // Reasons are required: a short one stays in the dialog and asks for the reason.
        o.x.type(u"finishWithoutReason"_s, u"ок"_s);
        o.x.click(u"finishWithout"_s);
        // The two-letter reason is refused on the spot: the button marks what is missing, the
        // focus goes to the field, and the number of requests stays at one.
        QTRY_VERIFY(o.x.find<TabroButton>(u"finishWithout"_s)->showingMissing());
        QTRY_COMPARE(o.x.window->focusWidget(), o.x.find<QLineEdit>(u"finishWithoutReason"_s));
        QCOMPARE(o.x.writes(kCount + "/review").size(), 1);
        o.x.type(u"finishWithoutReason"_s, u"  Склад закрыт  "_s);
        o.x.click(u"finishWithout"_s);
        QTRY_COMPARE(o.screen->_status(), u"REVIEW"_s);
        const QList<FakeRequest> sent = o.x.writes(kCount + "/review");
        QCOMPARE(sent.size(), 2);
        // The reason is trimmed, and skipUncounted is sent only now, after the user has agreed to
        // finish without the positions.
        QCOMPARE(sent.at(1).json().toObject(),
                 (QJsonObject{{"skipUncounted", true}, {"reason", "Склад закрыт"}}));
        QVERIFY(!sent.at(1).header("Idempotency-Key").isEmpty());
    }

    void reviewRefusalShowsWithNothingCountedAndOptionalReasonIsLeftOut() {
        {
            // Neither position has an attempt. The server answers with the same UNCOUNTED_LINES
            // rule, but finishing without them would leave an empty count, so its message is shown
            // and no question is asked. The inner block ends this screen before the second one is
            // built.
            Open o(kRuns, countJson("COUNTING", {lineJson("2"), lineJson("3")}));
            QJsonObject details{{"rule", "UNCOUNTED_LINES"},
                                {"lines", QJsonArray{QJsonObject{{"itemId", "i2"}}}}};
            o.x.server().on(
                "POST", kBase + kCount + "/review",
                FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"},
                                                                     {"message", "Ничего не посчитано"},
                                                                     {"details", details}}}},
                                   409));
            o.x.click(u"step-review"_s);
            QTRY_VERIFY(o.x.message().contains(u"Ничего не посчитано"_s));
            QVERIFY(!o.x.find(u"finishWithoutDialog"_s));
        }
        // Now one position is counted and reasons are optional, so the question comes up and can
        // be answered without typing.
        Open o(kRuns, countJson("COUNTING", mixedLines()), false);
        QJsonObject details{{"rule", "UNCOUNTED_LINES"},
                            {"lines", QJsonArray{QJsonObject{{"itemId", "i2"}}}}};
        o.x.server().on("POST", kBase + kCount + "/review", [details](const FakeRequest& r) {
            if (r.json()["skipUncounted"] == QJsonValue(true))
                return FakeResponse::json(countJson("REVIEW", mixedLines()));
            return FakeResponse::json(
                QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"}, {"details", details}}}}, 409);
        });
        o.x.click(u"step-review"_s);
        QTRY_VERIFY(o.x.find(u"finishWithoutDialog"_s));
        o.x.click(u"finishWithout"_s);
        QTRY_COMPARE(o.x.writes(kCount + "/review").size(), 2);
        // The body has no reason key at all; an empty text is not sent in its place.
        QCOMPARE(o.x.writes(kCount + "/review").at(1).json().toObject(),
                 (QJsonObject{{"skipUncounted", true}}));
    }

    // The first approval meets a 409, as if somebody else had changed the count. The screen must
    // show the message and stay in REVIEW, from where the approval can be pressed again.
    void approvalSendsTheVersionAndAStaleOneStays() {
        Open o(kRuns, countJson("REVIEW", mixedLines()));
        o.x.server().queue("POST", kBase + kCount + "/approve",
                           FakeResponse::error(409, u"CONFLICT"_s, u"Инвентаризацию уже изменили"_s));
        o.x.click(u"step-approve"_s);
        o.x.click(u"confirmStep"_s);
        QTRY_VERIFY(o.x.message().contains(u"изменили"_s) || !o.x.message().isEmpty());
        // The count's version travels in If-Match in its quoted form, so the quotes belong to the
        // expected value.
        QCOMPARE(o.x.writes(kCount + "/approve").first().header("If-Match"), QByteArray("\"7\""));
        QCOMPARE(o.screen->_status(), u"REVIEW"_s);
        // The second approval opens a dialog with the same names, so the first one must be gone or
        // the click could land on it.
        QTRY_VERIFY(!o.x.find(u"confirmDialog"_s));
        // Set only after the refusal has been handled; from here on the approval goes through.
        o.x.server().on("POST", kBase + kCount + "/approve",
                        FakeResponse::json(countJson("APPROVED", mixedLines())));
        o.x.click(u"step-approve"_s);
        o.x.click(u"confirmStep"_s);
        QTRY_COMPARE(o.screen->_status(), u"APPROVED"_s);
    }

    // An empty sent column marks a text that must be refused before anything goes to the server.
    void inlineCountReadsTheQuantity_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        // Zero is a real result, an empty shelf, and must not be taken for a field left blank.
        QTest::newRow("zero") << "0"
                              << "0";
        // The space between groups is dropped and the comma becomes a point, so the server gets a
        // plain decimal number as text.
        QTest::newRow("groups and comma") << "1 234,5"
                                          << "1234.5";
        // Ten whole digits here and seven decimals in the next row are more than a quantity may
        // have. They are refused, not rounded or cut.
        QTest::newRow("ten digits") << "1234567890" << QString();
        QTest::newRow("seven decimals") << "1,1234567" << QString();
    }
    void inlineCountReadsTheQuantity() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        Open o(kRuns, countJson("COUNTING", mixedLines()));
        o.x.server().on("POST", kBase + kCount + "/counts",
                        FakeResponse::json(countJson("COUNTING", mixedLines())));
        o.type(u"i2"_s, typed);
        o.press(u"countSave-i2"_s);
        // A count of zero requests proves something only once nothing is under way, hence the wait
        // for answered() before it.
        if (sent.isEmpty()) {
            QVERIFY(o.x.answered()); // the refused press sent nothing
            QCOMPARE(o.x.writes(kCount + "/counts").size(), 0);
            return;
        }
        QTRY_COMPARE(o.x.writes(kCount + "/counts").size(), 1);
        // The inline field always counts in the unit of the position, here "g"; another unit is
        // the dialog's business.
        QCOMPARE(o.x.writes(kCount + "/counts").first().json().toObject(),
                 (QJsonObject{{"itemId", "i2"}, {"actualQty", sent}, {"unit", "g"}}));
    }

    void inlineCountRetriesWithTheSameKeyThenMovesOn() {
        Open o(kRuns, countJson("COUNTING", mixedLines()));
        const QString counts = kBase + kCount + "/counts";
        // Used up by the first press; the second one finds the standing answer below.
        o.x.server().queue("POST", counts, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        QJsonArray after = mixedLines();
        after[1] = lineJson("2", {attemptJson("a9", 1, "5")});
        o.x.server().on("POST", counts, FakeResponse::json(countJson("COUNTING", after)));
        // The read has to agree with the saved count. If the screen loaded the count again and got
        // the old lines, i2 would be uncounted once more.
        o.x.server().on("GET", kBase + kCount, FakeResponse::json(countJson("COUNTING", after)));
        o.type(u"i2"_s, u"5"_s);
        o.press(u"countSave-i2"_s);
        QTRY_COMPARE(o.x.writes(kCount + "/counts").size(), 1);
        QTRY_VERIFY(!o.x.message().isEmpty());
        // The typed text stays for the retry.
        QCOMPARE(o.x.find<QLineEdit>(u"countInline-i2"_s)->text(), u"5"_s);
        o.press(u"countSave-i2"_s);
        QTRY_COMPARE(o.x.writes(kCount + "/counts").size(), 2);
        const QList<FakeRequest> sent = o.x.writes(kCount + "/counts");
        // The failed count may have been recorded in spite of the 500. The same key makes the
        // second press the same operation, so i2 cannot end up with two attempts.
        QCOMPARE(sent.at(1).header("Idempotency-Key"), sent.at(0).header("Idempotency-Key"));
        QTRY_COMPARE(o.counted(), u"2 из 3"_s);
        // The next position still to count takes the focus.
        QTRY_COMPARE(o.x.window->focusWidget(), o.x.find<QLineEdit>(u"countInline-i3"_s));
    }

    // A long count paints only the rows in view; search and the focus reach lines past them.
    void aLongCountPaintsOnlyTheRowsInView() {
        QJsonArray lines;
        // Items run from i1 to i130, while painted rows are numbered from 0, so the last of them
        // is row 129.
        for (int i = 1; i <= 130; ++i)
            lines.append(lineJson(QString::number(i)));
        Open o(kRuns, countJson("COUNTING", lines));
        QTRY_VERIFY(o.shows(u"countInline-i1"_s));
        QTRY_COMPARE(o.lines()->lastPainted().first, 0);
        // The bound is loose, since the exact number depends on the height of the rows. It only
        // has to show that most of the 130 were not painted.
        QVERIFY(o.lines()->lastPainted().second < 40);
        // Every line counts in the header, painted or not.
        QCOMPARE(o.counted(), u"0 из 130"_s);

        // The search leaves a single position, one far below the first screenful. Its inline
        // control becomes reachable without scrolling.
        o.x.type(u"countSearch"_s, u"Позиция 120"_s);
        QTRY_COMPARE(o.lines()->shown().size(), size_t(1));
        QVERIFY(o.shows(u"countInline-i120"_s));
        QVERIFY(!o.shows(u"countInline-i2"_s));
        // The search has to be cleared first: with it in place i50 and i51 would not be among the
        // shown lines, and the focus could not move between them.
        o.x.type(u"countSearch"_s, QString());
        QTRY_COMPARE(o.lines()->shown().size(), size_t(130));

        // Counting a line hands the focus to the next one to count, wherever it stands.
        const QString counts = kBase + kCount + "/counts";
        QJsonArray after = lines;
        // Lines are stored from 0, so index 49 is position 50.
        after[49] = lineJson("50", {attemptJson("a50", 1, "5")});
        o.x.server().on("POST", counts, FakeResponse::json(countJson("COUNTING", after)));
        o.x.server().on("GET", kBase + kCount, FakeResponse::json(countJson("COUNTING", after)));
        o.type(u"i50"_s, u"5"_s);
        o.press(u"countSave-i50"_s);
        // The one field moves to the next uncounted position and takes its name, so finding it as
        // countInline-i51 shows where it now stands.
        QTRY_VERIFY(o.x.find<QLineEdit>(u"countInline-i51"_s));
        QTRY_COMPARE(o.x.window->focusWidget(), o.x.find<QLineEdit>(u"countInline-i51"_s));

        // Scrolled to the end, the last rows are painted, in the lines' order.
        auto* area = o.lines()->parentWidget();
        // Other widgets stand between the lines and the scroll area, so the parents are climbed
        // until one is a scroll area. If there is none the loop ends on null, which the check
        // after it reports.
        while (area && !qobject_cast<QScrollArea*>(area))
            area = area->parentWidget();
        QVERIFY(area);
        // The loop stopped on a successful qobject_cast, so the plain cast cannot meet another
        // type.
        auto* scroll = static_cast<QScrollArea*>(area);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // update() only asks for a repaint, which comes later from the event loop, so the painted
        // range is awaited and not read at once.
        o.lines()->update();
        QTRY_COMPARE(o.lines()->lastPainted().second, 129);
        // Compares places on the screen: position 129 must stand above 130.
        QVERIFY(o.lines()->partRect(u"countState-i129"_s).top() < o.lines()->partRect(u"countState-i130"_s).top());
    }

    // The positions are painted: counting, a reload and a longer count make and destroy no
    // widgets, and the one field is the same before and after.
    void countsAndReloadsMakeNoRowWidgets() {
        Open o(kRuns, countJson("COUNTING", mixedLines()));
        QTRY_VERIFY(o.shows(u"countInline-i2"_s));
        // Typing brings the one field to i3 and leaves a "1" there. That text is not saved, and
        // the last check of the test expects it still.
        o.type(u"i3"_s, u"1"_s);
        QLineEdit* field = o.lines()->field();
        // Takes every widget of the screen after carrying out the pending deletions; otherwise a
        // widget already given up would still be in the number.
        const auto widgets = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QList<QWidget*> all = o.screen->findChildren<QWidget*>();
            return QSet<QWidget*>(all.begin(), all.end());
        };
        const QSet<QWidget*> before = widgets();
        // For three positions the lines own a single child, the field. It is compared by address,
        // so a new field in its place would not pass.
        QCOMPARE(o.lines()->findChildren<QWidget*>(), QList<QWidget*>{field});

        QJsonArray after = mixedLines();
        after[1] = lineJson("2", {attemptJson("a9", 1, "5")});
        o.x.server().on("POST", kBase + kCount + "/counts", FakeResponse::json(countJson("COUNTING", after)));
        o.x.server().on("GET", kBase + kCount, FakeResponse::json(countJson("COUNTING", after)));
        o.type(u"i2"_s, u"5"_s);
        o.press(u"countSave-i2"_s);
        QTRY_COMPARE(o.counted(), u"2 из 3"_s);
        // The reload that follows a count must be over before the widgets are counted, or what it
        // makes or destroys would be missed.
        QTRY_VERIFY(o.x.answered());
        QCOMPARE(widgets().size(), before.size());
        QCOMPARE(o.lines()->findChildren<QWidget*>(), QList<QWidget*>{field});

        QJsonArray many;
        for (int i = 1; i <= 300; ++i)
            many.append(lineJson(QString::number(i)));
        // Hands the screen a longer count directly, with no request in between. None of the 300
        // has an attempt, so the header falls back to 0.
        o.screen->_publish(InventorySession::fromJson(countJson("COUNTING", many)));
        QCOMPARE(o.counted(), u"0 из 300"_s);
        QCOMPARE(widgets().size(), before.size());
        QCOMPARE(o.lines()->findChildren<QWidget*>(), QList<QWidget*>{field});
        // Typed text is kept by item, so it has outlived both the field's move to i2 and the
        // change to 300 lines.
        QCOMPARE(o.lines()->typed(u"i3"_s), u"1"_s);
    }

    void typingSurvivesAReload() {
        Open o(kRuns, countJson("COUNTING", mixedLines()));
        o.type(u"i3"_s, u"12"_s);
        // The address is kept to show that the reload left the very same field in place, along
        // with the text, and with it the user's cursor.
        QLineEdit* field = o.x.find<QLineEdit>(u"countInline-i3"_s);
        // Calls the load directly and waits for its end, so the checks see the lines after the
        // reload and not before it.
        awaitTask(o.screen->_load());
        QCOMPARE(o.x.find<QLineEdit>(u"countInline-i3"_s), field);
        QCOMPARE(field->text(), u"12"_s);
    }

    void dialogCountInAnotherUnitAndRecount() {
        Open o(kRuns, countJson("COUNTING", mixedLines()));
        // The answer repeats the lines unchanged, so i1 stays the only counted position and the
        // second half of the test can rely on that.
        o.x.server().on("POST", kBase + kCount + "/counts",
                        FakeResponse::json(countJson("COUNTING", mixedLines())));
        // Two units share the base "g": the other-unit button opens the dialog on "g".
        o.press(u"countLine-i2"_s);
        QTRY_VERIFY(o.x.find(u"countUnit"_s));
        auto* unit = o.x.find<TabroSelect>(u"countUnit"_s);
        QCOMPARE(unit->combo()->currentText(), u"г"_s);
        // i2 has no attempt, so this is a first count and no reason is asked for.
        QVERIFY(!o.x.find(u"countReason"_s));
        // Entry 1 is the kilogram. The activated signal is sent by hand, as setting the index in
        // code does not emit it.
        unit->combo()->setCurrentIndex(1);
        Q_EMIT unit->combo()->activated(1);
        o.x.type(u"countQty"_s, u"1,5"_s);
        o.x.click(u"saveCount"_s);
        QTRY_COMPARE(o.x.writes(kCount + "/counts").size(), 1);
        // The quantity goes out as typed, in the chosen unit: 1.5 kg and not 1500 g. Only the
        // comma is changed.
        QCOMPARE(o.x.writes(kCount + "/counts").at(0).json().toObject(),
                 (QJsonObject{{"itemId", "i2"}, {"actualQty", "1.5"}, {"unit", "kg"}}));
        // The next dialog uses the same field names, so the first one must be gone before they are
        // looked up again.
        QTRY_VERIFY(!o.x.find(u"formDialog"_s));
        // A recount needs its reason while reasons are required.
        o.press(u"countLine-i1"_s);
        QTRY_VERIFY(o.x.find(u"countReason"_s));
        o.x.type(u"countQty"_s, u"950"_s);
        // i1 already has an attempt, so a quantity alone is not enough and the button waits for
        // the reason.
        QVERIFY(!o.x.enabled(u"saveCount"_s));
        o.x.type(u"countReason"_s, u"Нашли ещё мешок"_s);
        QVERIFY(o.x.enabled(u"saveCount"_s));
        o.x.click(u"saveCount"_s);
        QTRY_COMPARE(o.x.writes(kCount + "/counts").size(), 2);
        QCOMPARE(o.x.writes(kCount + "/counts").at(1).json()["reason"].toString(), u"Нашли ещё мешок"_s);
        // Two separate counts need two keys. Under one key the second could be taken for a repeat
        // of the first.
        QVERIFY(o.x.writes(kCount + "/counts").at(1).header("Idempotency-Key") !=
                o.x.writes(kCount + "/counts").at(0).header("Idempotency-Key"));
    }

    // The recount dialog's reason line follows a language change; the typed reason stays.
    void theRecountReasonFollowsTheLanguage() {
        Open o(kRuns, countJson("COUNTING", mixedLines()));
        o.press(u"countLine-i1"_s);
        QTRY_VERIFY(o.x.find(u"countReason"_s));
        o.x.type(u"countReason"_s, u"Нашли"_s);
        QWidget* window = o.x.find(u"countReason"_s)->window();
        // The texts are gathered in Kazakh and the language is set back before the first check. A
        // failed check returns from the test at once, and the tests after it would otherwise run
        // in Kazakh.
        setAppLanguage(u"kk"_s);
        const QStringList shown = shownTexts(window);
        const QString typed = o.x.find<QLineEdit>(u"countReason"_s)->text();
        setAppLanguage(u"ru"_s);
        QVERIFY(shown.contains(stringsFor(u"kk"_s).stock().whyRecount()));
        // The old wording must be gone as well, which rules out a second line added beside the
        // first.
        QVERIFY(!shown.contains(stringsFor(u"ru"_s).stock().whyRecount()));
        QCOMPARE(typed, u"Нашли"_s);
    }

    // A new language: the frame, its buttons and the rows stay; the focused step button keeps the
    // focus and reads in the new language; nothing is read again.
    void aLanguageSwitchKeepsTheFrame() {
        Open o(kRuns, countJson("COUNTING", mixedLines()));
        const QPointer<DocFrame> frame = o.x.find<DocFrame>(u"frame-false"_s);
        const QPointer<TabroButton> step = o.x.find<TabroButton>(u"step-review"_s);
        QVERIFY(frame && step);
        // A widget has the keyboard focus only in the active window, so the window is activated
        // before the button's face is given the focus.
        QApplication::setActiveWindow(step->window());
        step->face()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(step->face()->hasFocus());
        const QPointer<CountLines> lines = o.lines();
        const QString label = step->params().label;
        const QString cancel = o.x.find<TabroButton>(u"cancelCount"_s)->params().label;
        // Everything asked so far must be answered before the requests are counted; one still on
        // its way would look as if the language had caused it.
        QVERIFY(allAnswered(*o.x.c().api().client()));
        const qsizetype sent = o.x.server().requests().size();

        setAppLanguage(u"kk"_s);
        // Six yes-or-no answers joined into one text, so a failure shows which of them broke:
        // 111110 means that all the widgets were kept but the focus was lost. They are collected
        // here and compared only after the language is back.
        const QString kept = QStringLiteral("%1%2%3%4%5%6")
                                 .arg(bool(frame))
                                 .arg(bool(step))
                                 .arg(bool(lines))
                                 .arg(o.x.find<DocFrame>(u"frame-false"_s) == frame.data())
                                 .arg(o.lines() == lines.data())
                                 .arg(tabroWaitFor(
                                     [&] { return step && QApplication::focusWidget() == step->face(); }, 5000));
        // If the button was destroyed the label is left empty, and the check below reports it
        // instead of reading through a null pointer.
        const QString labelAfter = step ? step->params().label : QString();
        const QString cancelAfter = o.x.find<TabroButton>(u"cancelCount"_s)->params().label;
        const QStringList shown = shownTexts(frame);
        const qsizetype after = o.x.server().requests().size();
        setAppLanguage(u"ru"_s);
        QCOMPARE(kept, u"111111"_s);
        // The label must differ from the Russian one and must not be empty, which a lost button
        // would give.
        QVERIFY(labelAfter != label && !labelAfter.isEmpty());
        QCOMPARE(cancelAfter, stringsFor(u"kk"_s).stock().cancelCount());
        QVERIFY(cancelAfter != cancel);
        QVERIFY(shown.contains(stringsFor(u"kk"_s).docs().more()));
        QCOMPARE(after, sent);
    }

    // The page's plain notes take the new words where they stand: the note while the count
    // loads, and the counter's note on who approves.
    void theNotesFollowTheLanguage() {
        // The plain fixture is used because Open returns only after the count has loaded, and the
        // loading note is gone by then.
        InventoryFixture x(kViews, true);
        FakeHold gate;
        x.server().on("GET", kBase + kCount,
                      FakeResponse::json(countJson("COUNTING", mixedLines(), {{"counterIds", QJsonArray{"u1"}}}))
                          .held(gate));
        auto* screen = x.show(new InventorySessionScreen(x.c(), u"s1"_s, true));
        // The request has arrived and its answer is held, so the loading note stays for as long as
        // the test needs it.
        QVERIFY(gate.waitForRequest());
        const QPointer<QLabel> loading = x.find(u"loadingCount"_s)->findChild<QLabel*>();
        QVERIFY(loading);
        setAppLanguage(u"kk"_s);
        const QString loadingAfter = loading ? loading->text() : QString();
        setAppLanguage(u"ru"_s);
        QCOMPARE(loadingAfter, stringsFor(u"kk"_s).stock().loadingCount());

        // Lets the answer through. The viewer is a counter without the right to run counts, so the
        // note on who approves appears with the frame.
        gate.release();
        QTRY_VERIFY(x.find<DocFrame>(u"frame-false"_s));
        QTRY_VERIFY(screen->session().has_value());
        const QPointer<QLabel> who = x.find<QLabel>(u"whoApproves"_s);
        QVERIFY(who && x.visible(u"whoApproves"_s));
        const QString before = who->text();
        setAppLanguage(u"kk"_s);
        const QString whoAfter = who ? who->text() : QString();
        // Both conditions are read while Kazakh is on: the note is alive, and a search by its name
        // gives that same widget.
        const bool same = who && x.find<QLabel>(u"whoApproves"_s) == who.data();
        setAppLanguage(u"ru"_s);
        QVERIFY(same);
        QCOMPARE(whoAfter, stringsFor(u"kk"_s).stock().whoApproves());
        QVERIFY(whoAfter != before);
    }

    void offlineCountIsKeptSentOnceAndReloads() {
        Open o(kRuns, countJson("COUNTING", mixedLines()));
        const QString counts = kBase + kCount + "/counts";
        // A gateway's 503 page counts as the server being away, unlike the 500 that asks for
        // another press, so the count is kept on the device and sent later.
        o.x.server().on("POST", counts, FakeResponse::gatewayPage(503));
        const int loads = o.x.gets(kCount);
        o.type(u"i2"_s, u"7"_s);
        o.press(u"countSave-i2"_s);
        QTRY_VERIFY(o.shows(u"countWaits-i2"_s));
        // The quantity now belongs to the queue. Left in the field as well, it could be sent a
        // second time.
        QCOMPARE(o.lines()->typed(u"i2"_s), QString());
        QCOMPARE(o.x.message(),
                 u"Нет связи. Нажатие сохранено на этом устройстве и уйдёт, когда связь вернётся"_s);
        QCOMPARE(o.text(u"countWaitsText-i2"_s), nb(u"Записано 7~г, ждёт отправки"_s));
        // A count waiting to be sent is already a count for the person at the shelf: one from the
        // server and one from the queue make 2.
        QCOMPARE(o.counted(), u"2 из 3"_s);
        QCOMPARE(o.screen->waiting(), 1);
        // The inline control gives way to the recount button.
        QVERIFY(!o.shows(u"countInline-i2"_s));
        QVERIFY(o.shows(u"countLine-i2"_s));
        // The failed attempt must be finished before the answers change. Otherwise it could take
        // the new one, and sentBefore would not be final.
        QTRY_VERIFY(o.x.c().api().client()->inFlight() == 0);

        QJsonArray after = mixedLines();
        after[1] = lineJson("2", {attemptJson("a9", 1, "7")});
        o.x.server().on("POST", counts, FakeResponse::json(countJson("COUNTING", after)));
        o.x.server().on("GET", kBase + kCount, FakeResponse::json(countJson("COUNTING", after)));
        const int sentBefore = o.x.writes(kCount + "/counts").size();
        // Any request that gets through shows that the server is back; the queue then sends the
        // kept count by itself, with no press on the screen.
        awaitTask(o.x.c().api().get(u"/me"_s)); // the link returns
        QTRY_VERIFY(o.x.c().stockQueue().presses().isEmpty());
        QTRY_COMPARE(o.screen->waiting(), 0);
        QTRY_VERIFY(o.x.gets(kCount) > loads);
        QTRY_VERIFY(!o.shows(u"countWaits-i2"_s));
        // Exactly one more request: the kept count goes out once, even though the screen is
        // loading again at the same time.
        QCOMPARE(o.x.writes(kCount + "/counts").size(), sentBefore + 1);
        // The waiting mark has given way to the state read from the server, so the position is now
        // counted by an attempt and not by the queue.
        QTRY_VERIFY(o.text(u"countState-i2"_s).startsWith(nb(u"Посчитано: 7~г"_s)));
    }

    void refusedKeptCountShowsUntilRead() {
        Open o(kRuns, countJson("COUNTING", mixedLines()));
        const QString counts = kBase + kCount + "/counts";
        o.x.server().on("POST", counts, FakeResponse::gatewayPage(503));
        o.type(u"i3"_s, u"4"_s);
        o.press(u"countSave-i3"_s);
        QTRY_VERIFY(o.shows(u"countWaits-i3"_s));
        QTRY_VERIFY(o.x.c().api().client()->inFlight() == 0);
        // This time the server is there and says no. Sending again would change nothing, so the
        // kept count turns from waiting into refused.
        o.x.server().on("POST", counts,
                        FakeResponse::error(422, u"VALIDATION_FAILED"_s, u"Позиция снята с учёта"_s));
        awaitTask(o.x.c().api().get(u"/me"_s));
        QTRY_VERIFY(o.shows(u"countRefused-i3"_s));
        QVERIFY(o.text(u"countRefused-i3"_s).startsWith(u"Не прошло: "_s));
        // Refused, it no longer counts the position.
        QCOMPARE(o.counted(), u"1 из 3"_s);
        // The refusal stays until the user marks it as read, and only that takes it out of the
        // queue as well.
        o.press(u"countRefusedRead-i3"_s);
        QTRY_VERIFY(!o.shows(u"countRefused-i3"_s));
        QVERIFY(o.x.c().stockQueue().counts(u"s1"_s).isEmpty());
    }

    void finalChoiceStartsOnTheNamedAttempt() {
        // The final attempt is a1 although a2 is later, so the dialog must start on the one that
        // the line names and not on the latest.
        QJsonArray lines{lineJson("1", {attemptJson("a1", 1, "900"), attemptJson("a2", 2, "950")},
                                  {{"finalAttemptId", "a1"}, {"reasonCode", "COUNT_ERROR"}})};
        Open o(kRuns, countJson("REVIEW", lines), false);
        o.x.server().on("POST", kBase + kCount + "/lines/l1/final",
                        FakeResponse::json(countJson("REVIEW", lines)));
        o.press(u"finalLine-i1"_s);
        QTRY_VERIFY(o.x.find(u"finalAttempts"_s));
        QVERIFY(o.x.find<QAbstractButton>(u"choice-a1"_s)->isChecked());
        // The reason saved earlier is chosen in advance, so changing only the attempt does not
        // lose it.
        QCOMPARE(o.x.find<TabroSelect>(u"varianceReason"_s)->combo()->currentText(), u"Ошибка пересчёта"_s);
        QTest::mouseClick(o.x.find<QAbstractButton>(u"choice-a2"_s), Qt::LeftButton);
        // The button is looked up again on each try, so the check holds even if choosing builds
        // the buttons anew.
        QTRY_VERIFY(o.x.find<QAbstractButton>(u"choice-a2"_s) &&
                    o.x.find<QAbstractButton>(u"choice-a2"_s)->isChecked());
        o.x.click(u"saveFinal"_s);
        QTRY_COMPARE(o.x.writes(kCount + "/lines/l1/final").size(), 1);
        // The new attempt goes out with the untouched reason, under the line's own address: l1
        // names the line, while i1 names its item.
        QCOMPARE(o.x.writes(kCount + "/lines/l1/final").at(0).json().toObject(),
                 (QJsonObject{{"attemptId", "a2"}, {"reasonCode", "COUNT_ERROR"}}));
    }

    void cancelWithAnOptionalReasonLeftEmpty() {
        Open o(kRuns, countJson("COUNTING", mixedLines()), false);
        o.x.server().on("POST", kBase + kCount + "/cancel",
                        FakeResponse::json(countJson("CANCELLED", mixedLines())));
        o.x.click(u"cancelCount"_s);
        o.x.click(u"confirmReason"_s);
        QTRY_COMPARE(o.screen->_status(), u"CANCELLED"_s);
        // With nothing typed the body is an empty object and holds no reason with an empty text.
        QCOMPARE(o.x.writes(kCount + "/cancel").first().json().toObject(), QJsonObject());
        QTRY_VERIFY(!o.x.find(u"cancelCount"_s));
    }

    void historyNamesTheCancelledCountAndOpensFirstWhenAsked() {
        InventoryFixture x(kRuns);
        x.server().on("GET", kBase + kCount,
                      FakeResponse::json(countJson("CANCELLED", {}, {{"cancelReason", "Не тот склад"}})));
        // At this width the frame works with tabs, as statusOffersByRight shows, so it can be seen
        // which one is in front.
        x.window->resize(800, 900);
        // The last argument asks for the history first; Open leaves it out. Here it brings tab 1
        // to the front instead of tab 0.
        auto* screen = x.show(new InventorySessionScreen(x.c(), u"s1"_s, true, true));
        QTRY_VERIFY(x.find<DocFrame>(u"frame-true"_s));
        QCOMPARE(screen->frame()->shownTab(), 1);
        // The reason for cancelling belongs to the same sentence as the status, so the whole text
        // is compared, in whichever label it stands.
        bool cancelled = false;
        for (QLabel* label : x.window->findChildren<QLabel*>())
            cancelled = cancelled || label->text() == u"Инвентаризация отменена. Причина: Не тот склад"_s;
        QVERIFY(cancelled);
    }

    void closedMidRequestThenQueueChange() {
        InventoryFixture x(kRuns);
        // The delay keeps the answer back long enough for the screen to be deleted while it is
        // still loading.
        x.server().on("GET", kBase + kCount,
                      FakeResponse::json(countJson("COUNTING", mixedLines())).delayHead(150));
        auto* screen = x.show(new InventorySessionScreen(x.c(), u"s1"_s, true));
        QTRY_VERIFY(x.c().api().client()->inFlight() > 0);
        delete screen;
        // The request has to come to its end without the screen that made it, and nothing may be
        // left in flight.
        QTRY_VERIFY(x.c().api().client()->inFlight() == 0);
        // A change of the queue after the screen went reaches nothing of it.
        x.server().on("POST", kBase + kCount + "/counts", FakeResponse::gatewayPage(503));
        // A count that is kept for later is reported by throwing PressKept. That is the expected
        // outcome here, and any other exception still fails the test.
        try {
            awaitTask(StockApi(x.c()).countInventoryLine(u"s1"_s, u"op1"_s, {.itemId = u"i2"_s, .actualQty = u"3"_s, .unit = u"g"_s}));
        } catch (const PressKept&) {
        }
        // The count did get into the queue, so the change that the deleted screen might have
        // listened for has really taken place.
        QTRY_COMPARE(x.c().stockQueue().counts(u"s1"_s).size(), 1);

        // Closed while an inline count is out.
        x.server().on("GET", kBase + kCount, FakeResponse::json(countJson("COUNTING", mixedLines())));
        x.server().on("POST", kBase + kCount + "/counts",
                      FakeResponse::json(countJson("COUNTING", mixedLines())).delayHead(150));
        auto* again = x.show(new InventorySessionScreen(x.c(), u"s1"_s, true));
        QTRY_VERIFY(again->lines()->shows(u"countInline-i3"_s));
        // Position i3 is used because the queue was given a count of i2 just above.
        x.typeIn(again->lines(), u"i3"_s, u"2"_s);
        x.press(again->lines(), u"countSave-i3"_s);
        QTRY_VERIFY(x.c().api().client()->inFlight() > 0);
        // Now a save is running and not a load. Its answer comes after the screen and its lines
        // are gone and must find nothing to update.
        delete again;
        QTRY_VERIFY(x.c().api().client()->inFlight() == 0);
    }
};

TABRO_TEST(SessionTest)
#include "session_test.moc"
