// The variance investigation and its explanation against the fake server: the checks in their
// order and conditions, the day's operations, the right column on wide windows and the sheet on
// narrow ones, the explanation dialog's operations (each once), its rule and body, and where the
// dialog is not offered.
#include "reconciliation_fixture.h"
#include "shown_texts.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"

#include <QLineEdit>
#include <QPointer>

using namespace rec;

namespace {
// The day most tests show. The id in this path must agree with the "r1" given to summaryOf and
// recordOf below, since routes, request counts and the expected /explain calls are all built on
// it.
const QString kDay = QStringLiteral("/reconciliations/r1");

// Two lines whose variances have opposite signs: the bank has 6500 against an expected 7000, so
// -500 (a shortage), and the cash register 5100 against 5000, so +100 (a surplus). Only the bank
// line takes the settled flag. Requests name a line by its id ("lb", "lc"), while the page's
// buttons are named by account ("bank", "cash"), so a test needs both.
QJsonArray linesOfDay(bool settled = false) {
    return {lineOf("lb", "bank", "BANK", "7000.00", "6500.00", "-500.00", {{"settled", settled}}),
            lineOf("lc", "cash", "CASH_REGISTER", "5000.00", "5100.00", "100.00",
                   {{"actualComment", "пересчитали вечером"}})};
}

// The base answers: a list of one day, its record and an empty investigation for whichever line is
// asked about. Tests call this first and then register their own answer for the same path, relying
// on the later, more exact one being used. The list and the record get the same status, so the two
// never contradict each other.
void dayRoutes(FakeServer& s, const QString& status = QStringLiteral("ISSUE"), bool settled = false) {
    s.on("GET", b + "/reconciliations", items({summaryOf("r1", "2026-03-14", status)}));
    s.on("GET", b + kDay, FakeResponse::json(recordOf("r1", "2026-03-14", status, linesOfDay(settled))));
    s.on("GET", b + kDay + "/lines/*/operations", FakeResponse::json(emptyInvestigation()));
}

// The checks of the findings in their order: title, mark, text.
QList<QStringList> checksOf(QWidget* findings) {
    QList<QStringList> out;
    // Walks check-0, check-1 and so on, and stops at the first number not found. The checks must
    // therefore be numbered without gaps: with check-0 and check-2 only, the result would hold one
    // entry. Because the whole list is returned, comparing it also proves that no further check
    // follows.
    for (int i = 0;; ++i) {
        auto* check = findings->findChild<QWidget*>(u"check-"_s + QString::number(i));
        if (!check)
            return out;
        out << QStringList{check->findChild<QLabel*>(u"checkTitle"_s)->text(),
                           check->findChild<QLabel*>(u"checkMark"_s)->text(),
                           check->findChild<QLabel*>(u"checkText"_s)->text()};
    }
}

// Searches the widgets of the whole application, because the cards belong to a dialog and not to
// the page's own content. Hidden cards are skipped, so one left from a closed dialog does not
// count. The names are sorted because allWidgets promises no order; expected lists must be sorted
// too, which puts explainNoOperation before explainTx-t1.
QStringList optionKeys() {
    QStringList keys;
    for (QWidget* w : QApplication::allWidgets())
        if (w->isVisible() && qobject_cast<TabroOptionCard*>(w))
            keys << w->objectName();
    keys.sort();
    return keys;
}
} // namespace

// Each test builds its own RecPage with its own fake server, so only application-wide settings
// such as theme and language carry over between tests. Calls on the page look inside its window,
// while visibleNamed and the Hosted "Anywhere" helpers also reach dialogs and sheets. After a
// press the tests wait for the result and for loaded() before they compare texts or counts.
class VarianceInvestigationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the first test, so the theme is in place before any page is
    // built and measured.
    void initTestCase() { kitTestTheme(); }

    // A bank line with an empty investigation: late postings and unposted expenses, both checked,
    // no courier check, no operations; the findings stand in the right column, the row selected.
    void aBankLineWithNothingFound() {
        RecPage page([](FakeServer& s) { dayRoutes(s); });
        QVERIFY(page.loaded());
        page.press(u"investigate-bank"_s);
        QTRY_VERIFY(page.screen->investigation().has_value());
        QVERIFY(page.loaded());
        // Exactly one request, addressed by the line's id although the button was named by its
        // account.
        QCOMPARE(page.server().count("GET", b + kDay + "/lines/lb/operations"), 1);
        QCOMPARE(*page.screen->selectedLineId(), u"lb"_s);
        QVERIFY(page.shows(u"investigationColumn"_s));
        QVERIFY(page.line(u"bank"_s) && page.line(u"bank"_s)->selected);
        auto* findings = page.need<QWidget>(u"investigation"_s);
        QVERIFY(findings);
        QCOMPARE(page.text(u"investigationAccount"_s), u"Счёт bank"_s);
        QCOMPARE(page.text(u"investigationVariance"_s), QString(u"Не хватает "_s + tenge(u"500.00"_s)));
        QVERIFY(!page.find(u"investigationFactComment"_s));
        // The exact list also covers what must be absent: a courier check on this bank line would
        // add a third entry and fail the comparison.
        QCOMPARE(checksOf(findings),
                 (QList<QStringList>{
                     {u"Проведено позже"_s, u"Проверено"_s,
                      u"Других документов этого дня, проведённых после среза, нет"_s},
                     {u"Непроведённые расходы дня"_s, u"Проверено"_s, u"Нет"_s}}));
        QCOMPARE(page.text(u"noDayOperations"_s), u"Операций не было"_s);
        QCOMPARE(page.text(u"dayOperations"_s), u"Операции дня · остаток на начало нет"_s);
        QVERIFY(page.shows(u"explainHere-bank"_s));
    }

    // Beside the findings the lines' column is a table from 820 pixels of text, else cards.
    void theLinesBesideTheFindings_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("cards");
        QTest::newRow("1280") << 1280 << 1.0 << false;
        // A wide page of 1040 pixels of text; beside the findings under 820 of them.
        QTest::newRow("1300 at 1.25") << 1300 << 1.25 << true;
    }
    void theLinesBesideTheFindings() {
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(bool, cards);
        RecPage page([](FakeServer& s) { dayRoutes(s); }, width);
        // The scale is set before the page is loaded and measured. At 1.25 a window of 1300 pixels
        // holds 1300 / 1.25 = 1040 pixels of text.
        tabroSetTextScale(page.window.get(), scale);
        QVERIFY(page.loaded());
        page.press(u"investigate-bank"_s);
        QTRY_VERIFY(page.screen->investigation().has_value());
        QVERIFY(page.loaded());
        // Both rows must still be in the wide layout. Otherwise the second row could show cards
        // merely because the whole page had turned narrow, and the column's own limit would go
        // untested.
        QVERIFY(page.screen->wide());
        QVERIFY(page.shows(u"investigationColumn"_s));
        QVERIFY(dayLines(page.root()));
        QCOMPARE(dayLines(page.root())->cards(), cards);
    }

    // A cash register line: the courier check without courier cash, the hints first, the found
    // checks "Похоже", null amounts as "нет", the operations with their type labels.
    void aCashLineWithHintsAndItems() {
        RecPage page([](FakeServer& s) {
            dayRoutes(s);
            s.on("GET", b + kDay + "/lines/lc/operations",
                 FakeResponse::json(Obj{
                     {"openingBalance", "4000.00"},
                     {"operations", QJsonArray{operationOf("t1", "REVENUE_RECEIPT", "Смена 5", "1100.00"),
                                               operationOf("t2", "ODD", "Что-то", std::nullopt)}},
                     {"late", QJsonArray{operationOf("t3", "REFUND", "Возврат", std::nullopt)}},
                     {"courierCash", QJsonArray{}},
                     {"pending", QJsonArray{Obj{{"amount", "300.00"}, {"categoryName", QJsonValue()}},
                                            Obj{{"amount", QJsonValue()}, {"categoryName", "Продукты"}}}},
                     {"hints", QJsonArray{"Инкассация — после среза → проверьте акт…"}}}));
        });
        QVERIFY(page.loaded());
        page.press(u"investigate-cash"_s);
        QTRY_VERIFY(page.screen->investigation().has_value());
        QVERIFY(page.loaded());
        auto* findings = page.need<QWidget>(u"investigation"_s);
        QVERIFY(findings);
        QCOMPARE(page.text(u"investigationVariance"_s), QString(u"Лишние "_s + tenge(u"100.00"_s)));
        QCOMPARE(page.text(u"investigationFactComment"_s), u"комментарий к факту: пересчитали вечером"_s);
        // The hint's punctuation is simplified for display: the long dash becomes a comma, the
        // arrow a hyphen, and the closing ellipsis is dropped. In the last entry the first expense
        // has an amount but no category, so nothing follows its space, which gives the double
        // space before the dot; the second has a category but no amount and reads "нет Продукты".
        QCOMPARE(checksOf(findings),
                 (QList<QStringList>{
                     {u"Подсказка"_s, u"Похоже"_s, u"Инкассация, после среза - проверьте акт"_s},
                     {u"Проведено позже"_s, u"Похоже"_s, u"Возврат: нет"_s},
                     {u"Наличные у курьеров на срез"_s, u"Проверено"_s, u"На руках у курьеров 0 ₸"_s},
                     {u"Непроведённые расходы дня"_s, u"Похоже"_s, QString(tenge(u"300.00"_s) + u"  · нет Продукты"_s)}}));
        QCOMPARE(page.text(u"dayOperations"_s), QString(u"Операции дня · остаток на начало "_s + tenge(u"4000.00"_s)));
        QVERIFY(page.find(u"operation-t1"_s));
        // The type "ODD" and the null amount must not cost the operation its row.
        QVERIFY(page.find(u"operation-t2"_s));
        QVERIFY(!page.find(u"noDayOperations"_s));
        // The found property has to agree with the mark: check-0 is the hint, and check-2 is the
        // courier check, which stays false because courierCash is empty.
        QCOMPARE(findings->findChild<QWidget*>(u"check-0"_s)->property("found").toBool(), true);
        QCOMPARE(findings->findChild<QWidget*>(u"check-2"_s)->property("found").toBool(), false);
    }

    // Another day shown drops the investigation.
    void anotherDayDropsTheInvestigation() {
        RecPage page([](FakeServer& s) {
            dayRoutes(s);
            s.on("GET", b + "/reconciliations",
                 items({summaryOf("r1", "2026-03-14", "ISSUE"), summaryOf("r0", "2026-03-13", "CLOSED")}));
            // The second day has the very same lines, so a bank line exists there too. The
            // investigation must go because the day changed, not because its line disappeared.
            s.on("GET", b + "/reconciliations/r0", FakeResponse::json(recordOf("r0", "2026-03-13", "CLOSED", linesOfDay())));
        });
        QVERIFY(page.loaded());
        page.press(u"investigate-bank"_s);
        QTRY_VERIFY(page.screen->investigation().has_value());
        page.press(u"rec-r0"_s);
        QTRY_COMPARE(page.shownId(), u"r0"_s);
        QVERIFY(!page.screen->investigation());
        QVERIFY(!page.screen->selectedLineId());
        QVERIFY(!page.shows(u"investigationColumn"_s));
    }

    // An operation both of the day and late is offered once; two characters keep the action
    // off, three let it on; no operation and no document send the explanation alone.
    void explainingWithoutAnOperation() {
        RecPage page([](FakeServer& s) {
            dayRoutes(s);
            s.on("GET", b + kDay + "/lines/lb/operations",
                 FakeResponse::json(Obj{{"openingBalance", "0.00"},
                                        {"operations", QJsonArray{operationOf("t1", "EXPENSE", "", "-500.00"),
                                                                  operationOf("t2", "INCOME", "Доход", "20.00")}},
                                        {"late", QJsonArray{operationOf("t1", "EXPENSE", "", "-500.00"),
                                                            operationOf("t3", "REFUND", "Возврат", "-1.00")}},
                                        {"courierCash", QJsonArray{}},
                                        {"pending", QJsonArray{}},
                                        {"hints", QJsonArray{}}}));
            // The day as the server holds it, settled once explained.
            auto explained = std::make_shared<bool>(false);
            // Both handlers hold the same flag through a shared pointer, which keeps it alive
            // after the set-up function has returned. Reading the day gives an unsettled line
            // until the explanation is posted and a settled one afterwards, so the answer to the
            // post and a later reload agree.
            s.on("GET", b + kDay, [explained](const FakeRequest&) {
                return FakeResponse::json(recordOf("r1", "2026-03-14", "ISSUE", linesOfDay(*explained)));
            });
            s.on("POST", b + kDay + "/lines/lb/explain", [explained](const FakeRequest&) {
                *explained = true;
                return FakeResponse::json(recordOf("r1", "2026-03-14", "ISSUE", linesOfDay(true)));
            });
        });
        QVERIFY(page.loaded());
        page.press(u"explain-bank"_s);
        QTRY_VERIFY(visibleNamed(u"saveExplanation"_s));
        // Nothing was investigated beforehand, so opening the dialog itself has to fetch the
        // operations, and does so once.
        QCOMPARE(page.server().count("GET", b + kDay + "/lines/lb/operations"), 1);
        // The day brings t1 and t2, the late list t1 and t3: four entries, three distinct
        // operations. The card for no operation makes the fourth option.
        QCOMPARE(optionKeys(),
                 (QStringList{u"explainNoOperation"_s, u"explainTx-t1"_s, u"explainTx-t2"_s, u"explainTx-t3"_s}));
        auto* t1 = qobject_cast<TabroOptionCard*>(visibleNamed(u"explainTx-t1"_s));
        QVERIFY(t1);
        Hosted::typeAnywhere(u"explanation"_s, u"ин"_s);
        QVERIFY(!Hosted::enabledAnywhere(u"saveExplanation"_s));
        // The typed text replaces the earlier one, and the spaces at its ends do not count: " инк
        // " is three characters and is sent as "инк".
        Hosted::typeAnywhere(u"explanation"_s, u" инк "_s);
        QVERIFY(Hosted::enabledAnywhere(u"saveExplanation"_s));
        Hosted::pressAnywhere(u"saveExplanation"_s);
        QTRY_VERIFY(!visibleNamed(u"formDialog"_s));
        QVERIFY(page.loaded());
        // The body must hold the explanation alone. Empty keys for the operation or the document
        // would fail the comparison.
        QCOMPARE(page.bodiesTo(u"/explain"_s), (QList<QJsonObject>{{{"explanation", "инк"}}}));
        // Settled now: the line offers no explanation any more.
        QVERIFY(!page.hasLine(u"explain-bank"_s));
        QVERIFY(page.line(u"bank"_s));
        QCOMPARE(page.line(u"bank"_s)->status, u"Объяснено"_s);
    }

    // The held investigation of the line is used; a chosen operation and a document are sent.
    void explainingWithAnOperationAndADocument() {
        RecPage page([](FakeServer& s) {
            dayRoutes(s);
            s.on("GET", b + kDay + "/lines/lb/operations",
                 FakeResponse::json(Obj{{"openingBalance", "0.00"},
                                        {"operations", QJsonArray{operationOf("t1", "EXPENSE", "Аренда", "-500.00")}},
                                        {"late", QJsonArray{}},
                                        {"courierCash", QJsonArray{}},
                                        {"pending", QJsonArray{}},
                                        {"hints", QJsonArray{}}}));
        });
        QVERIFY(page.loaded());
        page.press(u"investigate-bank"_s);
        QTRY_VERIFY(page.screen->investigation().has_value());
        QVERIFY(page.loaded());
        page.press(u"explainHere-bank"_s);
        QTRY_VERIFY(visibleNamed(u"saveExplanation"_s));
        // Still one request: the one made by the investigation. A second would mean that the
        // dialog had ignored what the page already holds.
        QCOMPARE(page.server().count("GET", b + kDay + "/lines/lb/operations"), 1);
        Hosted::typeAnywhere(u"explanation"_s, u"аренда за март"_s);
        Hosted::pressAnywhere(u"explainTx-t1"_s);
        Hosted::typeAnywhere(u"explanationDocument"_s, u" п/п 41 "_s);
        Hosted::pressAnywhere(u"saveExplanation"_s);
        QTRY_VERIFY(!visibleNamed(u"formDialog"_s));
        QVERIFY(page.loaded());
        // The document is sent without the spaces typed around it, and the operation as its id,
        // taken from the chosen card.
        QCOMPARE(page.bodiesTo(u"/explain"_s),
                 (QList<QJsonObject>{
                     {{"explanation", "аренда за март"}, {"transactionId", "t1"}, {"documentRef", "п/п 41"}}}));
    }

    // An open dialog of a line follows a language change as if opened in the new language: its
    // title, captions, notes and the app's own option; the typed text and the focus stay.
    void openDialogsFollowTheLanguage_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("action");
        QTest::newRow("actual") << u"actual-bank"_s << u"actual"_s << u"saveActual"_s;
        QTest::newRow("explanation") << u"explain-bank"_s << u"explanation"_s << u"saveExplanation"_s;
    }
    void openDialogsFollowTheLanguage() {
        QFETCH(QString, open);
        QFETCH(QString, field);
        QFETCH(QString, action);
        RecPage page([](FakeServer& s) { dayRoutes(s); });
        QVERIFY(page.loaded());
        // The dialog's frame: the part that holds its title.
        const auto frame = [] {
            // Climbs from the dialog's content to the nearest ancestor that contains the title,
            // since the title lies outside the content itself. It is looked up anew on each call
            // because the dialog is closed and opened again later in the test. The result is null
            // when no dialog is visible.
            QWidget* part = visibleNamed(u"formDialog"_s);
            while (part && !part->findChild<QLabel*>(u"tabroDialogTitle"_s))
                part = part->parentWidget();
            return part;
        };
        page.press(open);
        QTRY_VERIFY(visibleNamed(action));
        QVERIFY(frame());
        // A guarded pointer: if the language change rebuilt the field, it would turn null and the
        // test would fail cleanly instead of touching a deleted widget.
        const QPointer<QLineEdit> typed = qobject_cast<QLineEdit*>(visibleNamed(field));
        QVERIFY(typed);
        typed->activateWindow();
        typed->setFocus(Qt::MouseFocusReason);
        // This text suits both rows: it is a valid amount for the one field and longer than the
        // three characters the other asks for.
        typeInto(typed, u"4500"_s);
        QTRY_VERIFY(typed->hasFocus());
        const QStringList before = shownTexts(frame());
        // Taken before the language changes, so the later comparison shows that neither the change
        // nor the two cancelled dialogs wrote anything to the server.
        const qsizetype writes = requestlog::writes(page.server(), u""_s).size();

        setAppLanguage(u"kk"_s);
        const QStringList after = shownTexts(frame());
        // Recorded while the first dialog is still open, but verified only at the end. A failed
        // check leaves the test function at once, so the comparisons wait until the language is
        // back to "ru" and do not pass "kk" on to later tests.
        const bool kept = typed && typed->text() == u"4500"_s && typed->hasFocus();
        Hosted::pressAnywhere(u"formCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"formDialog"_s));
        QVERIFY(page.loaded());
        // The same dialog opened from scratch in the new language gives the expected texts, so no
        // translations need to be written out here.
        page.press(open);
        QTRY_VERIFY(visibleNamed(action));
        const QStringList fresh = shownTexts(frame());
        Hosted::pressAnywhere(u"formCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"formDialog"_s));
        setAppLanguage(u"ru"_s);

        QVERIFY(kept);
        QCOMPARE(requestlog::writes(page.server(), u""_s).size(), writes);
        // Without this the next comparison could pass with nothing translated: before, after and
        // fresh would all be equal.
        QVERIFY(after != before);
        QCOMPARE(after, fresh);
    }

    // A failed investigation opens the dialog without the choice of operations.
    void aFailedInvestigationLeavesOnlyTheText() {
        RecPage page([](FakeServer& s) {
            dayRoutes(s);
            s.on("GET", b + kDay + "/lines/lb/operations", FakeResponse::error(500, "INTERNAL_ERROR", "нет данных"));
        });
        QVERIFY(page.loaded());
        page.press(u"explain-bank"_s);
        QTRY_VERIFY(visibleNamed(u"saveExplanation"_s));
        QVERIFY(page.message().has_value());
        // Even the card for no operation is absent, unlike after a successful answer, where it
        // stands beside the operations.
        QVERIFY(optionKeys().isEmpty());
        Hosted::pressAnywhere(u"formCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"formDialog"_s));
    }

    // No explanation button in a closed day's findings, nor for a settled line of an open one.
    void noExplanationWhenClosedOrSettled_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("settled");
        // Each row has a single reason for the missing button: here the line is unsettled and only
        // the day's status forbids it, while in the next row the day is open and only the settled
        // line does.
        QTest::newRow("closed") << u"CLOSED"_s << false;
        QTest::newRow("settled") << u"ISSUE"_s << true;
    }
    void noExplanationWhenClosedOrSettled() {
        QFETCH(QString, status);
        QFETCH(bool, settled);
        RecPage page([&](FakeServer& s) { dayRoutes(s, status, settled); });
        QVERIFY(page.loaded());
        // Depending on its status, the day may not be shown when the page opens; it is then chosen
        // from the list. The guard avoids pressing a day that is already shown.
        if (!page.screen->shown())
            page.press(u"rec-r1"_s);
        QTRY_VERIFY(page.screen->shown().has_value());
        QVERIFY(page.loaded());
        page.press(u"investigate-bank"_s);
        QTRY_VERIFY(page.screen->investigation().has_value());
        QVERIFY(page.loaded());
        // The findings must be present first, or the missing button below would prove nothing.
        QVERIFY(page.find(u"investigation"_s));
        QVERIFY(!page.find(u"explainHere-bank"_s));
        QVERIFY(!page.hasLine(u"explain-bank"_s));
    }

    // Narrow: the findings in a sheet; its button closes the sheet before the dialog opens.
    void theSheetClosesBeforeTheDialog() {
        RecPage page([](FakeServer& s) { dayRoutes(s); }, 700);
        QVERIFY(page.loaded());
        page.press(u"investigate-bank"_s);
        QTRY_VERIFY(visibleNamed(u"investigation"_s));
        QVERIFY(!page.shows(u"investigationColumn"_s));
        TabroRoute* sheet = TabroRoute::of(visibleNamed(u"investigation"_s));
        QVERIFY(sheet);
        // The sheet may be deleted once closed, so the later check accepts either a vanished sheet
        // or one that reports itself closed.
        const QPointer<TabroRoute> held(sheet);
        bool closedFirst = false;
        // Looks at the moment of closing whether the dialog is already visible. The flag starts as
        // false, so the test also fails if the sheet never signals that it closed.
        QObject::connect(sheet, &TabroRoute::closed, sheet, [&] { closedFirst = !visibleNamed(u"formDialog"_s); });
        Hosted::pressAnywhere(u"explainHere-bank"_s);
        QTRY_VERIFY(visibleNamed(u"saveExplanation"_s));
        QVERIFY(closedFirst);
        QTRY_VERIFY(!held || held->isClosed());
        // The investigation stays after the sheet: the dialog asked for nothing more.
        QCOMPARE(page.server().count("GET", b + kDay + "/lines/lb/operations"), 1);
        QVERIFY(page.screen->investigation().has_value());
        Hosted::pressAnywhere(u"formCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"formDialog"_s));
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so its generated moc code has to
// be included after the class, as the next line does.
TABRO_TEST(VarianceInvestigationTest)
#include "variance_investigation_test.moc"
