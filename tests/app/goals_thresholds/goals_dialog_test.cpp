// The goals dialog against the fake server: the layout at the two widths, the fill, the sum
// fields regrouping while typed, what a save sends for what is typed and where it stops, the
// read-only form, a refused save, the goals button's reload and closing it while it saves.
#include "goals_fixture.h"
#include "test_main.h"
#include "ui/reports/goals_button.h"
#include "ui/reports/goals_dialog.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace goals_test;

using Typed = QList<std::pair<QString, QString>>;
// A list of pairs rather than a hash, so the fields are typed in the order a row gives them. The
// alias keeps the comma of the pair out of the macro argument.
Q_DECLARE_METATYPE(Typed)

namespace {
// An open goals dialog together with its pending result. The result is declared after the host, so
// it is destroyed before the window and the controller. The dialog pointer is borrowed and is not
// to be used once the dialog has closed.
struct GoalsRun {
    Host host;
    std::optional<TabroSharedTask<bool>> result;
    GoalsDialog* dialog = nullptr;

    explicit GoalsRun(QJsonObject record = goalsRecord(), QSize size = {1100, 900}) : host(u"ru"_s, size) {
        // Emplaced in the body because opening needs the window and the controller that the host
        // has just built. Holding the task lets a test ask whether the dialog has closed without
        // blocking on it.
        result.emplace(
            GoalsDialog::open(host.window.get(), *host.f->controller, AnalyticsSettings::fromJson(record)));
        // The inner parentheses hold an assignment: the lookup is repeated until it finds the
        // dialog, and the pointer found stays in the member.
        QTRY_VERIFY((dialog = host.openDialog<GoalsDialog>()));
    }
    void type(const Typed& typed) const {
        for (const auto& [key, text] : typed)
            host.type(key, text);
    }
};

// Lets expected texts be written with ordinary spaces, while the sum fields put no-break spaces
// between the groups.
QString nb(QString text) {
    return text.replace(u' ', kNoBreak);
}
} // namespace

class GoalsDialogTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // The two widths sit on either side of the switch: one pixel less than 700 already gives the
    // single column.
    void layoutByWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("pairs");
        QTest::newRow("699: one a line") << 699 << false;
        QTest::newRow("700: two a line, 620 wide") << 700 << true;
    }
    // Three neighbouring goals are enough to tell the layouts apart: in pairs the second stands
    // beside the first and the third starts a new line. Positions are mapped to the dialog,
    // because pos() is relative to each widget's own parent.
    void layoutByWidth() {
        QFETCH(int, width);
        QFETCH(bool, pairs);
        GoalsRun run(goalsRecord(), {width, 800});
        QWidget* first = run.host.need(u"goal-foodCostTargetMinPct"_s);
        QWidget* second = run.host.need(u"goal-foodCostTargetMaxPct"_s);
        QWidget* third = run.host.need(u"goal-laborTargetMinPct"_s);
        QVERIFY(first && second && third);
        // Before the layout has run, the positions below would mean nothing.
        QTRY_VERIFY(first->width() > 0);
        const QPoint a = first->mapTo(run.dialog, QPoint());
        const QPoint b = second->mapTo(run.dialog, QPoint());
        const QPoint c = third->mapTo(run.dialog, QPoint());
        if (pairs) {
            QCOMPARE(run.host.need(u"goalsContent"_s)->width(), 620);
            QCOMPARE(a.y(), b.y());
            // At least 16 pixels must lie between the right edge of the first field and the left
            // edge of the second.
            QVERIFY(b.x() >= a.x() + first->width() + 16);
            QCOMPARE(c.x(), a.x());
            QVERIFY(c.y() > a.y());
        } else {
            QCOMPARE(a.x(), b.x());
            QVERIFY(b.y() > a.y());
            // For the 699 row the bounds are 572 and 579, so a field wider than 572 passes. The
            // point is that it takes the whole line and not half of it.
            QVERIFY(first->width() > 620 - 48 || first->width() >= width - 120);
        }
    }

    void fill() {
        QJsonObject record = goalsRecord();
        // With the member gone from the record, its field must come up empty, which is checked
        // further down.
        record.remove("unsoldDays");
        GoalsRun run(record);
        // The record has 2500.5: the field shows a comma for the point and sets the thousands
        // apart.
        QCOMPARE(run.host.text(u"avgCheckTarget"_s), nb(u"2 500,5"_s));
        QCOMPARE(run.host.text(u"hintMinEffect"_s), nb(u"50 000"_s));
        QCOMPARE(run.host.text(u"foodCostTargetMaxPct"_s), u"32,5"_s);
        // A binary fraction reads as the server wrote it.
        QCOMPARE(run.host.text(u"cheaperSupplierPct"_s), u"0,1"_s);
        QCOMPARE(run.host.text(u"deliveryTargetMinutes"_s), u"45"_s);
        QCOMPARE(run.host.text(u"unsoldDays"_s), QString());
        QCOMPARE(run.host.text(u"goalsIntro"_s), Strings::of(run.dialog).reports().goalsManage());
        QCOMPARE(run.host.text(u"example-hintMinEffect"_s),
                 u"Например, 50 000: подсказка, которая даст меньше, не показывается"_s);
        // Not every goal has an example line; the average check is one without.
        QVERIFY(!run.host.find(u"example-avgCheckTarget"_s));
        QCOMPARE(run.host.need<QLineEdit>(u"goalsReason"_s)->maxLength(), 500);
    }

    void sumKeepsTheCursor() {
        GoalsRun run;
        auto* field = run.host.need<QLineEdit>(u"avgCheckTarget"_s);
        QVERIFY(field);
        run.host.type(u"avgCheckTarget"_s, u"1234567"_s);
        QCOMPARE(field->text(), nb(u"1 234 567"_s));
        QCOMPARE(field->cursorPosition(), field->text().size());
        // Delete the 4: the cursor stays behind the 3 while the groups move.
        field->setCursorPosition(5);
        // In 1 234 567 position 5 is just behind the 4. Three digits stay to its left, and in 123
        // 567 no space falls among them, so the cursor ends at 3.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), nb(u"123 567"_s));
        QCOMPARE(field->cursorPosition(), 3);
        // Grouping counts characters from the right up to the first comma and does not treat a
        // point as a separator: 12.5 has four, so a space lands behind the 1.
        QCOMPARE(_groupedSum(u"12.5"_s), nb(u"1 2.5"_s));
        // The minus stays in front without being counted, and everything from the first comma on
        // is left as typed, even a second comma.
        QCOMPARE(_groupedSum(u"-12345,67,8"_s), nb(u"-12 345,67,8"_s));
    }

    // The rows that save start from the untouched body and change at most one member in a copy of
    // it, so the comparison also shows that the other goals are still sent.
    void saves_data() {
        QTest::addColumn<Typed>("typed");
        // The body sent, or empty when the save stops with the label's message.
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("stopsAt");
        const QJsonObject untouched = goalsBody();
        QTest::newRow("nothing typed: every goal sent") << Typed{} << untouched << QString();
        QJsonObject sum = untouched;
        sum.insert("avgCheckTarget", "50000.5");
        QTest::newRow("a grouped sum with a comma")
            << Typed{{"avgCheckTarget", "50 000,5"}} << sum << QString();
        // The delivery time is a whole goal, so a fraction stops the save instead of being
        // rounded.
        QTest::newRow("a fraction in whole minutes")
            << Typed{{"deliveryTargetMinutes", "45,5"}} << QJsonObject() << u"Доставка не дольше, мин"_s;
        QTest::newRow("three decimals")
            << Typed{{"foodCostTargetMinPct", "25,555"}} << QJsonObject() << u"Себестоимость от, % выручки"_s;
        QJsonObject twoPlaces = untouched;
        twoPlaces.insert("foodCostTargetMinPct", "25.55");
        // Spaces around the number are dropped and the comma becomes a point, so the body has the
        // text 25.55. One more decimal, as in the row above, is refused.
        QTest::newRow("two decimals") << Typed{{"foodCostTargetMinPct", " 25,55 "}} << twoPlaces << QString();
        QJsonObject cleared = untouched;
        cleared.remove("unsoldDays");
        // An emptied goal is no error: its key is missing from the body, rather than sent as null
        // or as an empty text.
        QTest::newRow("a cleared goal left out") << Typed{{"unsoldDays", ""}} << cleared << QString();
        QJsonObject signedWhole = untouched;
        signedWhole.insert("repeatDays", 123456789);
        // The plus sign is accepted and does not reach the body, which carries the integer
        // 123456789.
        QTest::newRow("nine digits fit") << Typed{{"repeatDays", "+123456789"}} << signedWhole << QString();
        // The limit is on digits, not on what an int holds: 1234567890 would still fit in 32 bits.
        QTest::newRow("ten digits stop the save")
            << Typed{{"repeatDays", "1234567890"}} << QJsonObject() << u"Заказали снова: дней на повтор"_s;
        // This digit is a 4, the very value the record has, so the refusal is about the script and
        // not the range. The next row does the same with 80 for a decimal goal.
        QTest::newRow("Arabic-Indic digits in a whole goal")
            << Typed{{"forecastWeeks", u"\u0664"_s}} << QJsonObject()
            << u"Прогноз: прошлых недель в основе"_s;
        QTest::newRow("Arabic-Indic digits in a decimal goal")
            << Typed{{"abcAPct", u"\u0668\u0660"_s}} << QJsonObject()
            << u"Главные блюда (группа A), % выручки"_s;
        // The later goal is typed first and both are wrong; the message must name the one that
        // comes first in the list, whatever the order of typing.
        QTest::newRow("the first bad goal in list order")
            << Typed{{"xyzYPct", "x"}, {"laborTargetMaxPct", "1,2,3"}} << QJsonObject()
            << u"Зарплата до, % выручки"_s;
        QTest::newRow("a blank reason") << Typed{{"goalsReason", ""}} << untouched << QString();
        // Spaces alone count as no reason, so the body has no reason member at all.
        QTest::newRow("a reason of spaces") << Typed{{"goalsReason", "   "}} << untouched << QString();
        QJsonObject reasoned = untouched;
        reasoned.insert("reason", "Новый план");
        QTest::newRow("a reason, trimmed") << Typed{{"goalsReason", " Новый план "}} << reasoned << QString();
    }
    void saves() {
        QFETCH(Typed, typed);
        QFETCH(QJsonObject, body);
        QFETCH(QString, stopsAt);
        GoalsRun run;
        // The server answers with the body it was sent, so the save succeeds for whatever a row
        // types.
        run.host.f->server.on("PUT", kGoalsPath,
                              [](const FakeRequest& r) { return FakeResponse::json(r.json().toObject()); });
        run.type(typed);
        run.host.press(u"saveGoals"_s);
        // A stopped save must leave three traces: the message with the field's label, no request
        // written, and a dialog that is still open.
        if (!stopsAt.isEmpty()) {
            QTRY_COMPARE(Host::message(run.dialog), u"Проверьте число в поле «"_s + stopsAt + u"»"_s);
            QVERIFY(run.host.writes().isEmpty());
            QVERIFY(!run.result->isDone());
            return;
        }
        QTRY_VERIFY(run.result->isDone());
        QVERIFY(run.result->result());
        const QList<FakeRequest> sent = requestlog::to(run.host.f->server, kGoalsPath);
        // The record was handed to the dialog directly, so there is no GET to this path and the
        // single request must be the save.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QByteArray("PUT"));
        QCOMPARE(sent[0].json().toObject(), body);
    }

    void readOnly_data() {
        QTest::addColumn<QJsonValue>("canManage");
        QTest::newRow("false") << QJsonValue(false);
        // An undefined value stands for a record without the member; the test then inserts
        // nothing.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("not a truth value") << QJsonValue(u"true"_s);
    }
    void readOnly() {
        QFETCH(QJsonValue, canManage);
        QJsonObject record = goalsRecord(false);
        if (!canManage.isUndefined())
            record.insert("canManage", canManage);
        GoalsRun run(record);
        // A goal's key is also the name its field is looked up by, so walking the list checks
        // every goal.
        for (const Goal& goal : goalList())
            QVERIFY2(!run.host.need(goal.key)->isEnabled(), qPrintable(goal.key));
        QVERIFY(!run.host.find(u"saveGoals"_s));
        QVERIFY(!run.host.find(u"goalsBack"_s));
        QVERIFY(!run.host.find(u"goalsReason"_s));
        QCOMPARE(run.host.need<TabroButton>(u"closeGoals"_s)->params().label, u"Закрыть"_s);
        QCOMPARE(run.host.text(u"goalsIntro"_s), Strings::of(run.dialog).reports().goalsRead());
        run.host.press(u"closeGoals"_s);
        QTRY_VERIFY(run.result->isDone());
        // Closing the read-only form gives false, the same result as going back without saving.
        QVERIFY(!run.result->result());
    }

    void backClosesWithFalse() {
        GoalsRun run;
        QCOMPARE(run.host.need<TabroButton>(u"goalsBack"_s)->params().label, u"Назад"_s);
        QCOMPARE(run.host.need<TabroButton>(u"saveGoals"_s)->params().label, u"Сохранить"_s);
        run.host.press(u"goalsBack"_s);
        QTRY_VERIFY(run.result->isDone());
        QVERIFY(!run.result->result());
        QVERIFY(run.host.writes().isEmpty());
    }

    // A refused save keeps what is typed; the next one that lands closes the dialog, and the
    // goals button runs its owner's reload once.
    void refusedThenSavedThroughTheButton() {
        Host host;
        int reloads = 0;
        auto* button = new GoalsButton(
            *host.f->controller, [&reloads] { ++reloads; }, host.window.get());
        button->show();
        // Here the button loads the record itself before the dialog opens, so this answer has to
        // be in place before the press.
        host.f->server.on("GET", kGoalsPath, FakeResponse::json(goalsRecord()));
        host.f->server.on("PUT", kGoalsPath,
                          FakeResponse::error(422, u"VALIDATION"_s, u"Цели не сходятся"_s));
        host.press(u"networkGoals"_s);
        GoalsDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = host.openDialog<GoalsDialog>()));
        host.type(u"avgCheckTarget"_s, u"6000"_s);
        host.type(u"goalsReason"_s, u"План на лето"_s);
        host.press(u"saveGoals"_s);
        QTRY_COMPARE(Host::message(dialog), u"Цели не сходятся"_s);
        // The button is off while a save runs, so the second press has to wait until it is on
        // again.
        QTRY_VERIFY(host.enabled(u"saveGoals"_s));
        QCOMPARE(host.text(u"avgCheckTarget"_s), nb(u"6 000"_s));
        QCOMPARE(host.text(u"goalsReason"_s), u"План на лето"_s);
        QCOMPARE(reloads, 0);
        // Replaces the refusal set earlier, so the same typed values go through on the second try.
        host.f->server.on("PUT", kGoalsPath, FakeResponse::json(goalsRecord()));
        host.press(u"saveGoals"_s);
        QTRY_COMPARE(reloads, 1);
        QVERIFY(!host.openDialog<GoalsDialog>());
        const QList<FakeRequest> sent = requestlog::to(host.f->server, kGoalsPath);
        // One GET from the button, the refused PUT and the accepted one, which makes index 2 the
        // save that landed.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[2].json().toObject().value("reason"), QJsonValue(u"План на лето"_s));
        QCOMPARE(sent[2].json().toObject().value("avgCheckTarget"), QJsonValue(u"6000"_s));
    }

    void closedWhileSaving() {
        // Held by pointer so that the test can destroy the dialog's host itself at the end, while
        // the hold still exists.
        auto run = std::make_unique<GoalsRun>();
        FakeHold hold;
        FakeResponse held = FakeResponse::json(goalsRecord());
        run->host.f->server.on("PUT", kGoalsPath, held.held(hold));
        run->host.press(u"saveGoals"_s);
        // The dialog may be closed only after the request has reached the server, or the test
        // would not cover a save in flight.
        QVERIFY(run->host.f->server.waitForRequest("PUT", kGoalsPath));
        QVERIFY(!run->host.enabled(u"saveGoals"_s));
        // Calls the save directly, past the disabled button: a second save during the first must
        // send nothing, which the count of one write confirms below.
        run->dialog->_save();
        TabroRoute::of(run->dialog)->dismiss();
        QTRY_VERIFY(run->result->isDone());
        QVERIFY(!run->result->result());
        // The answer arrives after the dialog has closed. The result is already false by then, and
        // waiting for the client lets that late answer be handled before everything is torn down.
        hold.release();
        QVERIFY(allAnswered(*run->host.f->controller->api().client()));
        QCOMPARE(run->host.writes().size(), 1);
        run.reset();
    }

    // Built without GoalsRun, which is fixed to Russian. Comparing with the Russian words matters:
    // if Kazakh fell back to them, the other checks would still pass.
    void kazakh() {
        Host host(u"kk"_s);
        TabroSharedTask<bool> opened(GoalsDialog::open(host.window.get(), *host.f->controller,
                                                       AnalyticsSettings::fromJson(goalsRecord())));
        GoalsDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = host.openDialog<GoalsDialog>()));
        const ReportsTexts& kk = Strings::of(dialog).reports();
        QVERIFY(kk.goals() != u"Цели сети"_s);
        QCOMPARE(host.text(u"goalsIntro"_s), kk.goalsManage());
        QCOMPARE(host.need<TabroButton>(u"saveGoals"_s)->params().label, TabroStrings::of(dialog).save());
        QVERIFY(TabroStrings::of(dialog).save() != u"Сохранить"_s);
        // Closing the dialog lets the pending task finish before it and the host go out of scope.
        TabroRoute::of(dialog)->dismiss();
        QTRY_VERIFY(opened.isDone());
    }
};

TABRO_TEST(GoalsDialogTest)
#include "goals_dialog_test.moc"
