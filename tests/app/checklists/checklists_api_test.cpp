// The checklist server calls through the fake server (what each sends, with which key, and that
// the caller's map stays as it was), the calls that need a branch failing before sending
// without one, and the shared texts of the checklist screens as tables.
#include "checklists_fixture.h"
#include "i18n/common/strings.h"
#include "state/staff/checklists_api.h"
#include "raw_target.h"
#include "test_main.h"
#include "ui/staff/checklists_texts.h"

#include <QTest>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Runs checklist server calls against a fake server and compares the request recorded last with an
// expected row, then feeds tables of values to the text helpers of the checklist screens. A row of
// wires() pairs a call with its expected method, path, query, body and key; the data function
// passes the row's index and the test looks the row up again. Answers have to be registered before
// a call is awaited, since the call runs to its end inside the test. The constants below come in
// pairs, the value handed in and the JSON it must become, and a pair has to change together.
struct Wire {
    const char* label;
    // Takes the controller as an argument, so the shared static rows hold no fixture and each test
    // run brings its own.
    std::function<void(BusinessController&)> call;
    QByteArray method;
    // Compared in its percent-encoded form, so an id with a slash stays distinguishable: "a/b" has
    // to arrive as a%2Fb and not as two path segments.
    QString rawPath;
    QString query;
    // Undefined means the request must have no body at all. Obj{} is a different expectation: an
    // empty JSON object that really is sent, as for archive and end.
    QJsonValue body;
    // Whether the Idempotency-Key header must be there. In the table it is true for the POST and
    // PUT rows and false for the GET rows.
    bool keyed;
};

// Drops the task's result, so that calls with different result types all fit the void function of
// a row.
void run(auto task) {
    awaitTask(std::move(task));
}

// The body without the branch. The rows add restaurantId with plus(), because the call supplies it
// and the caller's handout does not carry it.
const Obj kAssignBody{{"templateId", "t1"}, {"target", "POSITION"}, {"positionId", "pos1"}, {"days", Arr{1, 3}},
                      {"dueTime", "10:00"}};
const Obj kIssueBody{{"templateId", "t1"}, {"target", "EMPLOYEE"}, {"employeeId", "e1"},
                     {"dueAt", "2025-03-02T04:30:00Z"}};
const Obj kTemplateBody{{"name", "Открытие"}, {"items", Arr{Obj{{"kind", "CHECK"}, {"title", "Касса"}, {"required", true}}}}};
// Leaves employeeId and dueAt unset. Bodies are compared as whole objects, so an unset field that
// went out as null or as empty text would fail the row.
const ChecklistHandout kAssign{
    .templateId = "t1", .target = "POSITION", .positionId = "pos1", .days = QList<int>{1, 3}, .dueTime = "10:00"};
const ChecklistHandout kIssue{
    .templateId = "t1", .target = "EMPLOYEE", .employeeId = "e1", .dueAt = "2025-03-02T04:30:00Z"};
const ChecklistTemplateDraft kTemplate{.name = "Открытие",
                                       .items = {{.kind = "CHECK", .title = "Касса", .required = true}}};

// Takes the body by value and changes the copy, so the shared constants stay as they are for the
// other rows.
Obj plus(Obj body, const QString& key, const QJsonValue& value) {
    body.insert(key, value);
    return body;
}

const QList<Wire>& wires() {
    // Built once, on the first call, and then shared, so the index from the data function means
    // the same row in the test. The value r2 in the expected queries and bodies is the branch the
    // fixture selects.
    static const QList<Wire> rows{
        {"checklistTemplates", [](auto& c) { run(ChecklistsApi(c).checklistTemplates()); }, "GET",
         "/checklist-templates", "", QJsonValue::Undefined, false},
        {"saveChecklistTemplate, new", [](auto& c) { run(ChecklistsApi(c).saveChecklistTemplate(std::nullopt, kTemplate)); },
         "POST", "/checklist-templates", "", kTemplateBody, true},
        {"saveChecklistTemplate, existing",
         [](auto& c) { run(ChecklistsApi(c).saveChecklistTemplate(u"a/b"_s, kTemplate)); }, "PUT",
         "/checklist-templates/a%2Fb", "", kTemplateBody, true},
        {"archiveChecklistTemplate", [](auto& c) { run(ChecklistsApi(c).archiveChecklistTemplate(u"t1"_s)); }, "POST",
         "/checklist-templates/t1/archive", "", Obj{}, true},
        {"assignChecklist", [](auto& c) { run(ChecklistsApi(c).assignChecklist(kAssign)); }, "POST",
         "/checklist-assignments", "", plus(kAssignBody, u"restaurantId"_s, u"r2"_s), true},
        {"endChecklistAssignment", [](auto& c) { run(ChecklistsApi(c).endChecklistAssignment(u"as1"_s)); }, "POST",
         "/checklist-assignments/as1/end", "", Obj{}, true},
        {"checklistRuns", [](auto& c) { run(ChecklistsApi(c).checklistRuns(QDate(2025, 3, 1))); }, "GET",
         "/checklist-runs", "restaurantId=r2&date=2025-03-01", QJsonValue::Undefined, false},
        {"checklistRun", [](auto& c) { run(ChecklistsApi(c).checklistRun(u"run 1"_s)); }, "GET",
         "/checklist-runs/run%201", "", QJsonValue::Undefined, false},
        {"issueChecklist", [](auto& c) { run(ChecklistsApi(c).issueChecklist(kIssue)); }, "POST",
         "/checklist-runs", "", plus(kIssueBody, u"restaurantId"_s, u"r2"_s), true},
        {"checklistPhoto, thumbnail", [](auto& c) { run(ChecklistsApi(c).checklistPhoto(u"ph1"_s)); }, "GET",
         "/checklist-photos/ph1/400", "", QJsonValue::Undefined, false},
        {"checklistPhoto, enlarged", [](auto& c) { run(ChecklistsApi(c).checklistPhoto(u"ph1"_s, 1600)); }, "GET",
         "/checklist-photos/ph1/1600", "", QJsonValue::Undefined, false},
    };
    return rows;
}

// Covers the reads; the writes get no answer here. The photo pattern has to span two segments, the
// id and the size, as in ph1/400, while a run's path has one segment after the prefix.
void answerEverything(FakeServer& server) {
    const Obj list{{"items", Arr{Obj{{"id", "x"}}}}};
    server.on("GET", kBase + "/checklist-templates", FakeResponse::json(list));
    server.on("GET", kBase + "/checklist-runs", FakeResponse::json(list));
    server.on("GET", kBase + "/checklist-runs/*", FakeResponse::json(Obj{{"id", "run 1"}}));
    // The hex escape ends at P, which is no hex digit, so the body is four bytes. The photo test
    // below expects exactly these bytes back.
    server.on("GET", kBase + "/checklist-photos/**", FakeResponse::text("\x89PNG", 200, "image/png"));
}

BranchClock zoneClock() {
    return plusFive();
}

} // namespace

class ChecklistsApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCallSendsWhatItShould_data() {
        QTest::addColumn<int>("row");
        // The index travels instead of the row, so the column needs nothing beyond a plain int,
        // and the label names the row in the test output.
        for (int i = 0; i < wires().size(); ++i)
            QTest::newRow(wires()[i].label) << i;
    }
    void everyCallSendsWhatItShould() {
        QFETCH(int, row);
        const Wire& wire = wires()[row];
        auto f = checklistsFixture();
        answerEverything(f->server);
        // Counted after the fixture is built, because it may have sent requests of its own. The
        // call has to add exactly one: a retry or a second lookup would fail here too.
        const int before = int(f->server.requests().size());
        wire.call(*f->controller);
        // Kept in a local because r below refers to an element of this list.
        const QList<FakeRequest> all = f->server.requests();
        QCOMPARE(all.size(), before + 1);
        const FakeRequest& r = all.last();
        QCOMPARE(r.method, wire.method);
        QCOMPARE(requestlog::rawPath(r, kBase), wire.rawPath);
        QCOMPARE(requestlog::rawQuery(r), wire.query);
        // A comparison of the JSON would not tell a missing body from an unreadable one, so rows
        // without a body check the raw bytes.
        if (wire.body.isUndefined())
            QVERIFY(r.body.isEmpty());
        else
            QCOMPARE(r.json(), wire.body);
        QCOMPARE(r.hasHeader("Idempotency-Key"), wire.keyed);
        // Holds for all rows, the PUT to an existing template included: the calls send no version
        // condition.
        QVERIFY(!r.hasHeader("If-Match"));
    }

    void answersAreReadAndTheCallersMapStaysAsItWas() {
        auto f = checklistsFixture();
        answerEverything(f->server);
        const QList<ChecklistRun> runs = awaitTask(ChecklistsApi(*f->controller).checklistRuns(kToday));
        // The expected run is read from the same one-field object by the same fromJson, so this
        // checks that the items list is unpacked, not how a run's fields are parsed.
        QCOMPARE(runs, (QList<ChecklistRun>{ChecklistRun::fromJson(Obj{{"id", "x"}})}));
        // A copy is handed in and compared with the constant afterwards, so a call that wrote the
        // branch into its argument would be noticed.
        ChecklistHandout handout = kAssign;
        awaitTask(ChecklistsApi(*f->controller).assignChecklist(handout));
        QCOMPARE(handout, kAssign);
        handout = kIssue;
        awaitTask(ChecklistsApi(*f->controller).issueChecklist(handout));
        QCOMPARE(handout, kIssue);
        // The branch goes with the caller's fields.
        QCOMPARE(f->server.requests().last().json().toObject().value(u"restaurantId"_s), u"r2"_s);
        QCOMPARE(awaitTask(ChecklistsApi(*f->controller).checklistPhoto(u"ph1"_s)), QByteArray("\x89PNG"));
    }

    // The answer is valid JSON with its list under another key. It has to throw; reading it as an
    // empty list would show the user that there are no templates.
    void aListWithoutItemsFails() {
        auto f = checklistsFixture();
        f->server.on("GET", kBase + "/checklist-templates", FakeResponse::json(Obj{{"templates", Arr{}}}));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(ChecklistsApi(*f->controller).checklistTemplates()));
    }

    void aPhotoOverTheCapFails() {
        auto f = checklistsFixture();
        // One byte over the cap, the smallest body that has to fail. The status is 200, so the
        // refusal comes from the size and not from the answer's code.
        f->server.on("GET", kBase + "/checklist-photos/ph1/1600",
                     FakeResponse::text(QByteArray(ChecklistsApi::photoCap + 1, 'x'), 200, "image/jpeg"));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(ChecklistsApi(*f->controller).checklistPhoto(u"ph1"_s, 1600)));
    }

    void withoutABranchNothingIsSent_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("checklistRuns") << 0;
        QTest::newRow("assignChecklist") << 1;
        QTest::newRow("issueChecklist") << 2;
    }
    void withoutABranchNothingIsSent() {
        QFETCH(int, which);
        // The false argument leaves the controller without a current branch. The next line makes
        // sure of it, as the rest of the test would prove nothing otherwise.
        auto f = checklistsFixture(false);
        QVERIFY(!f->controller->currentBranch());
        const auto before = f->server.requests().size();
        ChecklistsApi api(*f->controller);
        // Asks for std::logic_error, which is narrower than the std::exception accepted in the
        // tests of bad answers: a missing branch is a caller's mistake and not a failed request.
        if (which == 0)
            QVERIFY_THROWS_EXCEPTION(std::logic_error, awaitTask(api.checklistRuns(kToday)));
        else if (which == 1)
            QVERIFY_THROWS_EXCEPTION(std::logic_error, awaitTask(api.assignChecklist(kAssign)));
        else
            QVERIFY_THROWS_EXCEPTION(std::logic_error, awaitTask(api.issueChecklist(kIssue)));
        // The throw alone is not enough, since a call could send first and fail afterwards. The
        // unchanged count shows that it stopped before sending.
        QCOMPARE(f->server.requests().size(), before);
    }

    void theRight() {
        auto f = checklistsFixture();
        QVERIFY(ChecklistsApi::canManageChecklists(*f->controller));
        // A second, plain fixture that is signed in but not set up for checklists, so the right
        // has to come from the account's state and not merely from being signed in.
        auto g = std::make_unique<ControllerFixture>(u"ru"_s);
        awaitTask(g->signIn());
        QVERIFY(!ChecklistsApi::canManageChecklists(*g->controller));
    }

    // ---- texts, in a zone five hours ahead of UTC

    void hhmm_data() {
        // The value is optional because null, empty and unreadable text are separate inputs, and
        // all three must give empty text instead of an error.
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << std::optional<QString>() << QString();
        QTest::newRow("empty") << std::optional(u""_s) << QString();
        QTest::newRow("junk") << std::optional(u"вчера утром"_s) << QString();
        // A lone digit could pass for an hour in a lenient parser. It has to give nothing.
        QTest::newRow("a number's digits") << std::optional(u"5"_s) << QString();
        // The clock is five hours ahead, so 04:05 UTC is shown as 09:05.
        QTest::newRow("UTC instant") << std::optional(u"2025-03-01T04:05:00Z"_s) << u"09:05"_s;
        // The offset in the text counts: 23:59 at +05:00 is 18:59 UTC, and the clock turns it back
        // into 23:59. Ignoring the offset would add the five hours a second time and show 04:59.
        QTest::newRow("with an offset") << std::optional(u"2025-03-01T23:59:00+05:00"_s) << u"23:59"_s;
    }
    void hhmm() {
        QFETCH(std::optional<QString>, value);
        QFETCH(QString, text);
        QCOMPARE(_hhmm(zoneClock(), value), text);
    }

    void decimal_data() {
        // The column is a QJsonValue because a decimal may come as a number or as text. Both forms
        // get a decimal comma and the minus sign U+2212, not the hyphen.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("4.5") << QJsonValue(4.5) << u"4,5"_s;
        QTest::newRow("text -0.25") << QJsonValue(u"-0.25"_s) << u"\u22120,25"_s;
        QTest::newRow("10") << QJsonValue(10) << u"10"_s;
        // Text keeps the digits it came with, so "10.0" becomes 10,0, while the number 10 in the
        // row above has no fraction to keep.
        QTest::newRow("text 10.0") << QJsonValue(u"10.0"_s) << u"10,0"_s;
        QTest::newRow("-2.5") << QJsonValue(-2.5) << u"\u22122,5"_s;
        QTest::newRow("0.1, no binary tail") << QJsonValue(0.1) << u"0,1"_s;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QString();
    }
    void decimal() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QCOMPARE(checklistDecimalText(value), text);
    }

    void boundsAndHints_data() {
        QTest::addColumn<QJsonObject>("item");
        QTest::addColumn<QString>("bounds");
        QTest::addColumn<QString>("hint");
        // One bound is text and the other a number, on purpose: both forms have to read alike. The
        // unit is written once, after the last bound.
        QTest::newRow("both with a unit")
            << Obj{{"kind", "NUMBER"}, {"required", true}, {"min", "2"}, {"max", 6}, {"unit", "°C"}}
            << u"норма от 2 до 6 °C"_s << u"Число, обязательно, норма от 2 до 6 °C"_s;
        QTest::newRow("only max, no unit") << Obj{{"kind", "NUMBER"}, {"required", false}, {"max", 8}}
                                           << u"норма не больше 8"_s << u"Число, норма не больше 8"_s;
        QTest::newRow("only min, negative") << Obj{{"kind", "NUMBER"}, {"min", "-2.5"}, {"unit", "л"}}
                                            << u"норма не меньше \u22122,5 л"_s << u"Число, норма не меньше \u22122,5 л"_s;
        QTest::newRow("number without bounds") << Obj{{"kind", "NUMBER"}, {"required", false}} << QString()
                                               << u"Число"_s;
        QTest::newRow("optional check") << Obj{{"kind", "CHECK"}, {"required", false}} << QString() << u"Отметка"_s;
        // boundsText looks at the bounds whatever the kind, so it still gives a norm here.
        // itemHint is what leaves the norm out for a kind other than NUMBER.
        QTest::newRow("a check keeps no norm") << Obj{{"kind", "CHECK"}, {"required", true}, {"min", 1}}
                                               << u"норма не меньше 1"_s << u"Отметка, обязательно"_s;
        // A kind the texts do not know adds no word of its own, and the hint starts with the next
        // part, without a stray comma.
        QTest::newRow("unknown kind") << Obj{{"kind", "VIDEO"}, {"required", true}} << QString() << u"обязательно"_s;
    }
    void boundsAndHints() {
        QFETCH(QJsonObject, item);
        QFETCH(QString, bounds);
        QFETCH(QString, hint);
        const StaffTexts& t = appStrings().staff();
        QCOMPARE(boundsText(ChecklistItem::fromJson(item), t), bounds);
        QCOMPARE(itemHint(ChecklistItem::fromJson(item), t), hint);
    }

    void days_data() {
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("seven") << QList<int>{1, 2, 3, 4, 5, 6, 7} << u"каждый день"_s;
        // Seven entries count as every day, whatever they are: the list's length decides, not its
        // contents.
        QTest::newRow("any seven") << QList<int>{1, 1, 1, 1, 1, 1, 1} << u"каждый день"_s;
        QTest::newRow("weekend") << QList<int>{6, 7} << u"Сб, Вс"_s;
        QTest::newRow("odd") << QList<int>{1, 3, 5} << u"Пн, Ср, Пт"_s;
        // The names follow the order of the list, so {5, 1} gives Friday first. A caller that
        // wants them ascending has to sort before.
        QTest::newRow("as given") << QList<int>{5, 1} << u"Пт, Пн"_s;
        QTest::newRow("none") << QList<int>{} << QString();
    }
    void days() {
        QFETCH(QList<int>, days);
        QFETCH(QString, text);
        QCOMPARE(daysText(days, appStrings()), text);
    }

    void weekdaysFromJson() {
        // Keeps whole numbers from 1 to 7 in their order. Dropped are 0 and 8 as out of range, 2.5
        // as no whole number and "3" because it is text; what remains is 1, 7, 4.
        QCOMPARE(weekdaysOf(Arr{1, 7, 0, 8, 2.5, "3", 4}), (QList<int>{1, 7, 4}));
    }

    void status_data() {
        QTest::addColumn<QJsonObject>("run");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        // All three fields are set at once, so the row fixes the order of the checks: completedAt
        // first, then overdue, then the due time.
        QTest::newRow("completed wins over overdue")
            << Obj{{"completedAt", "2025-03-01T04:00:00Z"}, {"overdue", true}, {"dueAt", "2025-03-01T05:00:00Z"}}
            << u"Выполнен"_s << int(TabroStatus::success);
        QTest::newRow("overdue") << Obj{{"completedAt", QJsonValue::Null}, {"overdue", true}}
                                 << u"Не выполнен к сроку"_s << int(TabroStatus::problem);
        // With no completion and no overdue flag the text gives the due time in the branch's zone:
        // 05:00 UTC plus five hours is 10:00.
        QTest::newRow("pending") << Obj{{"dueAt", "2025-03-01T05:00:00Z"}, {"overdue", false}} << u"До 10:00"_s
                                 << int(TabroStatus::attention);
    }
    void status() {
        QFETCH(QJsonObject, run);
        QFETCH(QString, text);
        QFETCH(int, tone);
        const auto [shown, shownTone] = _status(ChecklistRun::fromJson(run), zoneClock(), appStrings().staff());
        QCOMPARE(shown, text);
        // The tone is compared as an int to match the column, which spares registering the enum
        // with the test library.
        QCOMPARE(int(shownTone), tone);
    }
};

TABRO_TEST(ChecklistsApiTest)
#include "checklists_api_test.moc"
