// The cash operations step against the fake server: what an amount typed for an operation sends
// and how the row reads after it, what is refused before anything is sent, the walk that marks
// every pending operation with its booked amount, hidden and unmarkable rows, the row's layout
// by width, a mark already recorded, and the step closed while the walk runs.
#include "test_main.h"
#include "till_fixture.h"
#include "kit_test_theme.h"
#include "ui/common/inline_edit.h"
#include "ui/finance/till/till_cash_ops_step.h"
#include "widgets/components.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace till;

namespace {
// Both the list read and, through markPath, the marks hang off this path, so the fake server's
// routes and the request counts cannot drift apart.
const QString kOps = b + "/cash-operations";

// Operations built here share number, type, time and author, so a test tells rows apart by id,
// which is also the end of their widgets' names.
QJsonObject operation(const QString& id, const QString& amount, const QJsonArray& checks = {},
                      const QString& status = "POSTED") {
    QJsonObject op{{"id", id},
                   {"number", 7},
                   {"typeName", "Инкассация"},
                   {"occurredAt", "2026-12-19T05:00:00Z"},
                   {"createdByName", "Ким Дмитрий"},
                   {"amount", amount},
                   {"status", status},
                   {"restaurantId", "r1"}};
    // An operation without marks has no checks member at all, rather than an empty list.
    if (!checks.isEmpty())
        op.insert("checks", checks);
    return op;
}

// With no actual amount the member is left out, as for a question, which the tests here give
// without a sum.
QJsonObject mark(const QString& status, const std::optional<QString>& actual = std::nullopt) {
    QJsonObject check{{"status", status}};
    if (actual)
        check.insert("actualAmount", *actual);
    return check;
}

QString markPath(const QString& id) {
    return kOps + "/" + id + "/checks";
}

// The server's answer to a mark: the operation with the new mark on top.
FakeHandler marked(const QJsonObject& op) {
    // The operation is captured by value because the handler runs long after the argument is gone.
    // The answer echoes the amount from the request, so the chips a test sees follow from what the
    // step really sent. Earlier marks are dropped: the new one is the whole list.
    return [op](const FakeRequest& request) {
        QJsonObject answer = op;
        answer.insert("checks", QJsonArray{mark("CHECKED", request.json().toObject().value("actualAmount").toString())});
        return FakeResponse::json(answer);
    };
}

// One opened step with its fake server. The routes are set before the widget is made, since it
// reads the list as it opens, and the constructor returns after that read.
struct Step {
    Signed s;
    TillCashOpsStep* step = nullptr;
    Step(const QStringList& rights, const QJsonArray& ops, bool hideChecked = false, int width = 800,
         double textScale = 1.0)
        : s(rights) {
        s.server().on("GET", kOps, FakeResponse::json(list(ops)));
        // A default answer for marking each operation, so a test sets up only the answers that
        // differ, with queue() or a later on().
        for (const QJsonValue& op : ops)
            s.server().on("POST", markPath(op.toObject().value("id").toString()), marked(op.toObject()));
        step = s.showBeside(new TillCashOpsStep(s.c(), TillCashOpsParams{.sessionId = "s1", .direction = "OUT",
                                                                         .hideChecked = hideChecked}),
                            {width, 900}, textScale, 0);
        // Waits until the list has been read, so tests can look for rows at once. On a timeout the
        // macro returns from the lambda only, and the failure is recorded.
        [&] { QTRY_VERIFY(step->operations().has_value()); }();
    }
    // Looks the control up by name at each call, so a test does not hold on to one that has been
    // replaced.
    InlineEdit* actual(const QString& id) { return s.ui.find<InlineEdit>("trOpActual-" + id); }
    // Types into the operation's amount control as the user does and saves with Enter.
    void enter(const QString& id, const QString& text) {
        InlineEdit* edit = actual(id);
        // A failed check here leaves enter() and not the test that called it; the failure is
        // recorded, and the test's own checks still run.
        QVERIFY(edit);
        // The amount is shown as a button until it is clicked; typing needs the field that the
        // click opens.
        QTest::mouseClick(edit->findChild<QPushButton*>("inlineEditValue"), Qt::LeftButton);
        QVERIFY(edit->editing());
        // Clears the booked amount first, or the typed text would be added to it. For an empty
        // text the field stays empty, and Enter then tries to save just that.
        edit->field()->selectAll();
        QTest::keyClick(edit->field(), Qt::Key_Delete);
        typeInto(edit->field(), text);
        QTest::keyClick(edit->field(), Qt::Key_Return);
    }
    QList<FakeRequest> marks(const QString& id) const { return s.f->server.requests("POST", markPath(id)); }
};
} // namespace

class TillCashOpsStepTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What a typed amount sends and the row's chips after it; what is refused unsent.
    void amounts_data() {
        // An empty "sent" goes with a refusal, and an empty "difference" means that no difference
        // chip is there.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("refusal");
        // The space is dropped and the comma read as the decimal point, and the sum goes out with
        // two decimals. Against the booked 1000.00 that is 0.50 too much.
        QTest::newRow("1 000,5") << "1 000,5" << "1000.50" << "Расхождение +0,50\u00a0₸" << "";
        // 900 less the booked 1000 is −100; whole sums are shown without decimals, though 900.00
        // is sent.
        QTest::newRow("900") << "900" << "900.00" << "Расхождение −100\u00a0₸" << "";
        // Zero counts as an amount received, so the difference is the whole booked sum.
        QTest::newRow("0 is taken") << "0" << "0.00" << "Расхождение −1\u00a0000\u00a0₸" << "";
        // The mark is sent as for other amounts, but with nothing between the two sums there is no
        // chip.
        QTest::newRow("the booked amount") << "1000" << "1000.00" << "" << "";
        QTest::newRow("a minus") << "-" << "" << "" << "Сумма: число больше нуля";
        QTest::newRow("negative") << "-5" << "" << "" << "Сумма: число больше нуля";
        QTest::newRow("letters") << "тысяча" << "" << "" << "Сумма: число больше нуля";
        // An emptied field does not fall back to the booked amount; it is refused like letters.
        QTest::newRow("empty") << "" << "" << "" << "Сумма: число больше нуля";
    }
    void amounts() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(QString, difference);
        QFETCH(QString, refusal);
        Step t({"till.accept"}, {operation("o1", "1000.00")});
        QCOMPARE(t.s.ui.text("trOpAmount-o1"), QStringLiteral("1\u00a0000\u00a0₸"));
        t.enter("o1", typed);
        if (!refusal.isEmpty()) {
            QCOMPARE(t.actual("o1")->error().value_or(QString()), refusal);
            // Stands before the count, so that a request still on its way could not be missed by
            // it.
            QVERIFY(allAnswered(*t.s.c().api().client()));
            QCOMPARE(t.marks("o1").size(), 0);
            return;
        }
        // The chip comes with the server's answer, so the checks below wait for it first.
        QTRY_VERIFY(t.s.ui.find<TabroChip>("trOpMark-o1"));
        // Compares the whole body, so a member added to or missing from the request fails here
        // too.
        QCOMPARE(t.marks("o1").first().json().toObject(), (QJsonObject{{"status", "CHECKED"}, {"actualAmount", sent}}));
        QCOMPARE(t.s.ui.find<TabroChip>("trOpMark-o1")->text(), QStringLiteral("Проверено"));
        QCOMPARE(t.s.ui.find<TabroChip>("trOpMark-o1")->tone(), TabroStatus::success);
        auto* chip = t.s.ui.find<TabroChip>("trOpDiff-o1");
        // A missing chip reads as empty text, which lets the row with equal amounts use the same
        // comparison.
        QCOMPARE(chip ? chip->text() : QString(), difference);
        if (chip)
            QCOMPARE(chip->tone(), TabroStatus::attention);
        // The single operation is no longer pending, so both its own button and the one for the
        // whole step go away.
        QVERIFY(!t.s.ui.shows("trOpCheck-o1"));
        QVERIFY(!t.s.ui.shows("trOpsAllMatch-OUT"));
        QTRY_COMPARE(t.s.ui.text("trOpsAllChecked"), QStringLiteral("Все операции проверены"));
    }

    // The button marks the amount in the field; a refusal stands under the row and a new press
    // sends under a new key; a mark already recorded says so and reloads the step.
    void buttonAndRefusals() {
        Step t({"till.accept"}, {operation("o1", "250.00")});
        // Queued answers are used up by the next request, one per press, ahead of the default
        // answer set when the step was opened.
        t.s.server().queue("POST", markPath("o1"), FakeResponse::error(422, "VALIDATION_FAILED", "Смена закрыта"));
        t.s.ui.press("trOpCheck-o1");
        QTRY_COMPARE(t.s.ui.text("trOpError-o1"), QStringLiteral("Смена закрыта"));
        QVERIFY(t.s.ui.enabled("trOpCheck-o1"));
        t.s.server().queue("POST", markPath("o1"), FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        // Counted before the press, so the check below sees just the reload and not the read at
        // opening.
        const int reads = t.s.server().count("GET", kOps);
        t.s.ui.press("trOpCheck-o1");
        // The 409 is taken as a mark that exists already: the user gets a message and the step
        // reads the list again, instead of an error under the row.
        QTRY_VERIFY(t.s.message() && t.s.message()->key == u"operationRecorded");
        QTRY_COMPARE(t.s.server().count("GET", kOps), reads + 1);
        // The first refusal's text must not outlive the second attempt.
        QVERIFY(!t.s.ui.shows("trOpError-o1"));
        const QList<FakeRequest> sent = t.marks("o1");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].json().toObject().value("actualAmount").toString(), QStringLiteral("250.00"));
        // A repeated key could make a server answer with the first refusal again, so a new press
        // needs its own.
        QVERIFY(sent[0].header("Idempotency-Key") != sent[1].header("Idempotency-Key"));
    }

    // The walk marks one pending operation at a time with its booked amount; one refused keeps
    // its message; one marked by hand meanwhile is left be.
    void allMatch() {
        // What the walk meets in order: a is marked, b is refused, c is marked by hand before its
        // turn, d is pending because of its question, and e is checked already and passed over.
        const QJsonArray ops{operation("a", "1500"), operation("b", "200.00"), operation("c", "300.00"),
                             operation("d", "400.00", {mark("QUESTION")}), operation("e", "10.00", {mark("CHECKED", "10.00")})};
        Step t({"till.accept"}, ops);
        // Holding back a's answer stops the walk at its first step, long enough to look at it and
        // to mark c by hand.
        FakeHold first;
        t.s.server().on("POST", markPath("a"),
                        FakeResponse::json(QJsonObject{{"id", "a"}, {"amount", "1500"}, {"checks", QJsonArray{mark("CHECKED", "1500.00")}}})
                            .held(first));
        t.s.server().on("POST", markPath("b"), FakeResponse::error(422, "VALIDATION_FAILED", "Уже в сейфе"));
        t.s.ui.press("trOpsAllMatch-OUT");
        QVERIFY(first.waitForRequest());
        // The button is off while the walk runs, so a second walk cannot start beside it.
        QVERIFY(!t.s.ui.enabled("trOpsAllMatch-OUT"));
        // Nothing else has been sent while a is unanswered, which proves that the walk goes one by
        // one.
        QCOMPARE(t.marks("b").size() + t.marks("c").size() + t.marks("d").size(), 0);
        // Marked while the walk still waits on a, so the walk has to look at c's state when it
        // gets there and not at the state it started with.
        t.s.ui.press("trOpCheck-c");
        QTRY_VERIFY(t.s.ui.find<TabroChip>("trOpMark-c"));
        first.release();
        // The two are a and d. The refused b does not count, nor does c, which the user marked.
        QTRY_COMPARE(t.s.message()->text, QStringLiteral("Отмечено проверенными: 2"));
        // Booked as 1500 and sent as 1500.00: the walk puts amounts in the same two-decimal form
        // as typed ones.
        QCOMPARE(t.marks("a").first().json().toObject().value("actualAmount").toString(), QStringLiteral("1500.00"));
        // The one request is the press by hand.
        QCOMPARE(t.marks("c").size(), 1);
        QCOMPARE(t.marks("d").first().json().toObject().value("actualAmount").toString(), QStringLiteral("400.00"));
        QCOMPARE(t.marks("e").size(), 0);
        QCOMPARE(t.s.ui.text("trOpError-b"), QStringLiteral("Уже в сейфе"));
        // After the refusal b still has its amount ready for another try, in the form for editing,
        // without the zero decimals.
        QCOMPARE(t.step->typed("b"), QStringLiteral("200"));
    }

    // Reversed operations never show; checked ones hide on request; a question makes one pending
    // again; without the right the rows have no amount controls.
    void rows_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("hide");
        QTest::newRow("may mark") << QStringList{"till.accept"} << false;
        QTest::newRow("hide checked") << QStringList{"till.accept"} << true;
        QTest::newRow("may not mark") << QStringList{} << false;
    }
    void rows() {
        QFETCH(QStringList, rights);
        QFETCH(bool, hide);
        // One row per state: x is checked with 10 less than booked, y has a question on top of an
        // older check, and z is reversed.
        const QJsonArray ops{operation("x", "100.00", {mark("CHECKED", "90.00")}),
                             operation("y", "200.00", {mark("QUESTION"), mark("CHECKED", "200.00")}),
                             operation("z", "300.00", {}, "REVERSED")};
        Step t(rights, ops, hide);
        const bool may = !rights.isEmpty();
        // The reversed z is left out of the step's operations, not merely hidden, so it has no
        // widget either.
        QCOMPARE(t.step->operations()->size(), 2);
        QVERIFY(!t.s.ui.find("trOp-z"));
        // A checked row that is hidden still exists, which is why its chips can be read below in
        // both cases.
        QCOMPARE(t.s.ui.shows("trOp-x"), !hide);
        QCOMPARE(t.s.ui.find<TabroChip>("trOpDiff-x")->text(), QStringLiteral("Расхождение −10\u00a0₸"));
        QCOMPARE(t.s.ui.find<TabroChip>("trOpMark-y")->text(), QStringLiteral("Есть вопрос"));
        QCOMPARE(t.s.ui.find<TabroChip>("trOpMark-y")->tone(), TabroStatus::attention);
        QCOMPARE(t.s.ui.shows("trOpActual-y"), may);
        QCOMPARE(t.s.ui.shows("trOpCheck-y"), may);
        // A checked row loses its amount control even for a user with the right to mark.
        QVERIFY(!t.s.ui.shows("trOpActual-x"));
        QCOMPARE(t.s.ui.shows("trOpsAllMatch-OUT"), may);
        QVERIFY(!t.s.ui.shows("trOpsAllChecked"));
        // 05:00 UTC is shown as 10:00 in local time, and the given name is cut to an initial.
        QCOMPARE(t.s.ui.find<QLabel>("trOpFacts-x")->text(), QStringLiteral("10:00 · Ким Д."));
        QCOMPARE(t.s.ui.find<QLabel>("trOpTitle-x")->text(), QStringLiteral("№ 7 · Инкассация"));
        QCOMPARE(t.s.ui.text("cardSectionNote"),
                 QStringLiteral("Введите сумму, которую получил сейф или банк. Расхождение только подсвечивается, операция не меняется"));
        if (!may)
            return;
        t.s.ui.press("trOpCheck-y");
        // The chip is found even if the row has just been hidden, so the same wait serves both
        // settings.
        QTRY_COMPARE(t.s.ui.find<TabroChip>("trOpMark-y")->text(), QStringLiteral("Проверено"));
        // Hiding applies to a row as soon as it is checked, not just to those checked at opening.
        QCOMPARE(t.s.ui.shows("trOp-y"), !hide);
        QVERIFY(t.s.ui.shows("trOpsAllChecked"));
    }

    // A new theme re-colours the rows in place: the same rows and amount control, the amount
    // being typed and its focus kept, the rows' texts in the new theme's inks.
    void aThemeSwitchKeepsTheRows() {
        // Set before the step is made, so that its rows are first built in the light theme.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Step t({"till.accept"}, {operation("o1", "1000.00"), operation("o2", "500.00")});
        // A QPointer turns null when its widget is destroyed, so rows rebuilt under the same names
        // would be noticed below.
        const QPointer<QWidget> row = t.s.ui.find("trOp-o1");
        const QPointer<InlineEdit> edit = t.actual("o1");
        QVERIFY(row && edit);
        QTest::mouseClick(edit->findChild<QPushButton*>("inlineEditValue"), Qt::LeftButton);
        QVERIFY(edit->editing());
        edit->field()->selectAll();
        // Typed without Enter, so the amount exists in the field alone and would be lost with it.
        QTest::keyClicks(edit->field(), QStringLiteral("990"));
        QTRY_VERIFY(edit->field()->hasFocus());

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        // Rows might be dropped by a deferred delete, which takes effect once the event loop runs;
        // the pointers are looked at after that.
        QVERIFY(queuedWorkDone());
        QVERIFY(row && t.s.ui.find("trOp-o1") == row.data());
        QVERIFY(edit && t.actual("o1") == edit.data());
        QVERIFY(edit->editing());
        QCOMPARE(edit->field()->text(), QStringLiteral("990"));
        QVERIFY(edit->field()->hasFocus());
        // Fetched after the switch, so the expected colours are the dark theme's.
        const TabroTheme& dark = TabroTheme::of();
        QCOMPARE(t.s.ui.find<QLabel>("trOpTitle-o1")->palette().color(QPalette::WindowText), dark.neutrals.text);
        QCOMPARE(t.s.ui.find<QLabel>("trOpFacts-o1")->palette().color(QPalette::WindowText), dark.neutrals.muted);
        QCOMPARE(t.s.ui.find<QLabel>("cardSectionNote")->palette().color(QPalette::WindowText), dark.neutrals.muted);
    }

    // The amount control beside the facts from a row of 560 pixels of text.
    void layout_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("beside");
        QTest::newRow("559") << 559 << 1.0 << false;
        QTest::newRow("560") << 560 << 1.0 << true;
        // The limit grows with the text: 560 × 1.25 is 700, so 699 is one pixel short and 700 just
        // fits.
        QTest::newRow("699 at 1.25") << 699 << 1.25 << false;
        QTest::newRow("700 at 1.25") << 700 << 1.25 << true;
    }
    void layout() {
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(bool, beside);
        Step t({"till.accept"}, {operation("o1", "1000.00")}, false, width, scale);
        QWidget* row = t.s.ui.find("trOp-o1");
        // The row gets its final width from the layout some time after showing; measured earlier,
        // the positions would belong to another width.
        QTRY_COMPARE(row->width(), width);
        QVERIFY(queuedWorkDone());
        // Title, amount and control may sit in different parents, so positions are brought into
        // the row's own coordinates before they are compared.
        const QPoint facts = t.s.ui.find("trOpTitle-o1")->mapTo(row, QPoint(0, 0));
        const QPoint control = t.actual("o1")->mapTo(row, QPoint(0, 0));
        // Side by side, the control starts more than 100 pixels to the right of the title and no
        // lower than the amount; stacked, it starts near the title's left edge and below the
        // amount.
        QCOMPARE(control.x() > facts.x() + 100, beside);
        QCOMPARE(control.y() > t.s.ui.find("trOpAmount-o1")->mapTo(row, QPoint(0, 0)).y(), !beside);
    }

    // Closed while the walk waits for its first answer: nothing more is sent.
    void closedMidWalk() {
        Step t({"till.accept"}, {operation("a", "100.00"), operation("b", "200.00")});
        FakeHold gate;
        t.s.server().on("POST", markPath("a"), FakeResponse::json(operation("a", "100.00", {mark("CHECKED", "100.00")})).held(gate));
        t.s.ui.press("trOpsAllMatch-OUT");
        // The request has to be out before the step is deleted, or there would be no answer left
        // to arrive late.
        QVERIFY(gate.waitForRequest());
        // From here on the pointer in t is dangling, so the checks below go through the server and
        // the fixture, not the step.
        delete t.step;
        // The answer now arrives for a step that is gone; neither a crash nor a further request
        // may follow.
        gate.release();
        QVERIFY(allAnswered(*t.s.c().api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(t.marks("b").size(), 0);
        // An interrupted walk reports no count either.
        QVERIFY(!t.s.message());
    }
};

TABRO_TEST(TillCashOpsStepTest)
#include "till_cash_ops_step_test.moc"
