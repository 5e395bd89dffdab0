// The recipe block's road from draft to active, its totals, what changed and the chef flags,
// against the fake server.
#include "api/api_exception.h"
#include "i18n/menu/menu_texts.h"
#include "i18n/menu/menu_texts_kk.h"
#include "kit_test_theme.h"
#include "recipe_test_parts.h"
#include "state/common/record_answers.h"
#include "test_main.h"
#include "ui/common/branch_clock.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/message_area.h"
#include "widgets/controls.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace recipe_tests;

namespace {

using Lines = QList<Obj>;

// A recipe "r" of "item:x" whose versions are kept as the workflow calls change them.
struct Road {
    // Holds its version list behind a shared pointer. The server handlers and a test's copy of the
    // pointer see one list, so a status changed by a POST, or a version a test appends or rewrites
    // later, shows up in the next GET.
    ServedRecipe recipe{.item = "x", .recipe = "r"};
    // Read anew at each cost request. While the object is empty the cost call answers 404, which
    // is how a test says that the version has no cost. Tests that want totals assign through the
    // pointer before they show the block.
    std::shared_ptr<Obj> cost = std::make_shared<Obj>();

    // The list is filled before the handlers are registered, and the handlers capture the shared
    // pointers by value and never the Road itself, so they do not depend on where the Road lives.
    // Tests that need another answer for one call register the exact path after the Road is built.
    Road(MenuFixture& m, const QList<Obj>& versions) {
        *recipe.versions = versions;
        recipe.serve(m.server());
        const auto list = recipe.versions;
        const auto kept = cost;
        m.server().on("GET", api("/recipe-versions/*/cost"), [kept](const FakeRequest&) {
            return kept->isEmpty() ? FakeResponse::error(404, "NOT_FOUND") : FakeResponse::json(*kept);
        });
        // Stands in for the workflow on the server. The id is matched with a slash on both sides,
        // so "v1" does not match a path of "v10". Nothing checks the status a version had before:
        // any version can take any step, and approving one leaves another active version as it
        // was. An id outside the list changes nothing and still gets a success answer. The reason
        // and the date in the request are not kept; tests read them from the recorded request
        // instead.
        const auto setStatus = [list](const FakeRequest& r, const QString& status) {
            for (Obj& v : *list)
                if (r.path.contains("/recipe-versions/" + v.value("id").toString() + "/"))
                    v.insert("status", status);
            return FakeResponse::json(Obj{{"status", status}});
        };
        m.server().on("POST", api("/recipe-versions/*/submit"),
                      [setStatus](const FakeRequest& r) { return setStatus(r, "ON_REVIEW"); });
        m.server().on("POST", api("/recipe-versions/*/approve"),
                      [setStatus](const FakeRequest& r) { return setStatus(r, "ACTIVE"); });
        m.server().on("POST", api("/recipe-versions/*/archive"),
                      [setStatus](const FakeRequest& r) { return setStatus(r, "ARCHIVED"); });
        // A version given back becomes a draft again, so after the reload the block treats it like
        // one that was never submitted.
        m.server().on("POST", api("/recipe-versions/*/return"),
                      [setStatus](const FakeRequest& r) { return setStatus(r, "DRAFT"); });
    }
};

// The usual content of a version where a test only needs it to have some. Its gross and net differ
// (100 and 90).
const Arr oneLine{lineOf("i-a", "g", "100", "90", "Мука")};

// Clicks a button of either kind by its key. A TabroButton counts as disabled when it has no
// action, and the click goes to its inner face widget; any other key must belong to a QPushButton.
// The checks are QtTest macros, so a failure is recorded and returns from this helper only: the
// calling test goes on to its next line.
void press(QWidget* in, const QString& key) {
    if (auto* button = child<TabroButton>(in, key)) {
        QVERIFY2(button->params().action, qPrintable(key + " is disabled"));
        QTest::mouseClick(button->face(), Qt::LeftButton);
    } else {
        auto* plain = child<QPushButton>(in, key);
        QVERIFY2(plain, qPrintable(key));
        QTest::mouseClick(plain, Qt::LeftButton);
    }
}

// False both for a button without an action and for a key that is not there at all. Where that
// difference matters, as in actionRow, look the button up first and ask this second.
bool enabled(QWidget* in, const QString& key) {
    auto* button = child<TabroButton>(in, key);
    return button && bool(button->params().action);
}

// Picks a day by emitting the calendar's own activated signal, the one a user causes with Enter or
// a double click, so no cell has to be found on the screen. The calendar's minimum and maximum are
// not applied to a day given this way. Waiting for the calendar to go lets a second pick in a row
// find the new calendar and not the old one.
void pickDay(QWidget* window, const QDate& day) {
    press(window, "pickApproveDay");
    QTRY_VERIFY(child(window, "datePickerCalendar"));
    auto* calendar = child<QCalendarWidget>(window, "datePickerCalendar");
    Q_EMIT calendar->activated(day);
    QTRY_VERIFY(!child(window, "datePickerCalendar"));
}

// Collects the text of every label below the widget, hidden and empty ones included, and gives an
// empty list for null. Tests that compare the whole list therefore also fail on an extra label or
// on a changed order, while those using contains() check one text only.
QStringList labelTexts(QWidget* in) {
    QStringList texts;
    if (in)
        for (QLabel* label : in->findChildren<QLabel*>())
            texts << label->text();
    return texts;
}

// Today is 10 March 2024 in a branch five hours ahead of UTC.
struct FixedDay {
    // Both old functions are saved by member initializers, which run before the constructor body
    // replaces them. A test may set menuNow() again after building a FixedDay: the destructor
    // still puts back the function from before.
    std::function<QDateTime()> wasNow = BranchClock::menuNow();
    std::function<std::optional<QString>()> wasZone = chosenBranchZone();
    FixedDay() {
        // 06:00 UTC is 11:00 in a branch at UTC+05:00, so the date is 10 March in both. Tests
        // about the difference between the two dates set another time themselves.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2024, 3, 10), QTime(6, 0), Qt::UTC); };
        chosenBranchZone() = [] { return std::optional<QString>(QStringLiteral("UTC+05:00")); };
    }
    // These functions are global, so without this the fixed time would leak into the tests that
    // run next. Tests declare FixedDay before the fixture and the window, so it goes last and
    // everything closing still sees the fixed day.
    ~FixedDay() {
        BranchClock::menuNow() = wasNow;
        chosenBranchZone() = wasZone;
    }
};

// Makes a signed-in fixture with exactly the given rights. Held by pointer, it keeps its address
// when returned, which matters because Drained keeps a reference to it. With reasonRequired left
// true, the fixture's own answer for the account stays in use.
std::unique_ptr<MenuFixture> fixture(const QStringList& rights, bool reasonRequired = true) {
    auto m = std::make_unique<MenuFixture>(rights, false);
    if (!reasonRequired) {
        // The changed account answer has to be registered before signIn(), so that an account read
        // while signing in already says that a reason is optional.
        m->server().on(
            "GET", MenuFixture::path("/me"),
            FakeResponse::json(sampleMeWith(rights, {{"features", Obj{{"stockReasonRequired", false}}}})));
    }
    m->signIn();
    return m;
}

// Declared after the fixture and before the window: once the window is gone, the calls and
// closed dialogs still running end before the server client goes.
struct Drained {
    // A plain reference, so the fixture has to outlive this object. Locals are destroyed in
    // reverse order, which is why the place of the declaration decides whether the draining
    // happens at the right moment.
    MenuFixture& m;
    ~Drained() {
        // What the closed window posted runs (and may send its last calls), then every answer lands.
        QCoreApplication::processEvents();
        // A call still unanswered here fails the test, even when all its own checks passed. The
        // macro then returns from the destructor, and the deferred deletes below are skipped.
        QVERIFY(m.answered());
        // processEvents() does not reliably run deletes asked for with deleteLater(), so they are
        // sent explicitly. Objects that still use the server client are thus destroyed while it
        // exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// Drives the real block through its widgets and checks both what it shows and what the fake server
// received. A slot with a _data twin runs once for each row of that table. Tests that show a block
// create the fixture first, then Drained, then the window, so that closing runs in the opposite
// order. Many end by waiting for the number of calls in flight to reach zero, so that a late
// request belongs to the test that caused it.
class RecipeWorkflowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The table of who may do what. The order of keys in the last column matters when there are
    // two: the first one has to stand before the second in the row.
    void actionRow_data() {
        QTest::addColumn<QStringList>("statuses"); // ids v1, v2, ...; v1 is the source of a draft v2
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<QStringList>("shown"); // key, then "+" enabled or "-" disabled
        const QStringList both{"recipe.edit", "recipe.approve"};
        // The second version is given v1 as its source, and that makes the first button
        // cancelChanges. The drafts in the next rows have no source and offer discardDraft in its
        // place.
        QTest::newRow("cloned draft, approver") << QStringList{"ACTIVE", "DRAFT"} << "v2" << both << true
                                                << QStringList{"cancelChanges+", "approveRecipe+"};
        QTest::newRow("new draft without lines, editor")
            << QStringList{"DRAFT"} << "v1" << QStringList{"recipe.edit"} << false
            << QStringList{"discardDraft+", "submitRecipe-"};
        QTest::newRow("draft without lines, approver") << QStringList{"DRAFT"} << "v1" << both << false
                                                       << QStringList{"discardDraft+", "approveRecipe-"};
        // The approval right alone offers nothing on a draft; with the edit right added, as in the
        // row above, the draft can be both discarded and approved.
        QTest::newRow("draft, approver without edit")
            << QStringList{"DRAFT"} << "v1" << QStringList{"recipe.approve"} << true << QStringList{};
        // Missing lines disable approval for a draft, but not for a version already on review:
        // compare "approveRecipe+" here with "approveRecipe-" in the draft row for an approver.
        QTest::newRow("on review without lines, approver")
            << QStringList{"ON_REVIEW"} << "v1" << QStringList{"recipe.approve"} << false
            << QStringList{"returnRecipe+", "approveRecipe+"};
        QTest::newRow("on review, editor")
            << QStringList{"ON_REVIEW"} << "v1" << QStringList{"recipe.edit"} << true << QStringList{};
        QTest::newRow("active, editor") << QStringList{"ACTIVE"} << "v1" << QStringList{"recipe.edit"} << true
                                        << QStringList{"editRecipe+"};
        // Even with both rights, the active version offers no edit button while another version is
        // on review, so a second one cannot be started from here.
        QTest::newRow("active beside one on review")
            << QStringList{"ACTIVE", "ON_REVIEW"} << "v1" << both << true << QStringList{};
        QTest::newRow("archived") << QStringList{"ARCHIVED", "ACTIVE"} << "v1" << both << true
                                  << QStringList{};
    }
    // Shows the version named in the row and reads which of the six workflow buttons exist and
    // whether they are enabled.
    void actionRow() {
        QFETCH(QStringList, statuses);
        QFETCH(QString, open);
        QFETCH(QStringList, rights);
        QFETCH(bool, lines);
        QFETCH(QStringList, shown);
        auto m = fixture(rights + QStringList{"recipe.view"});
        const Drained drained{*m};
        QList<Obj> versions;
        // Ids follow the position: index 0 becomes v1 with number 1, index 1 becomes v2. The
        // source link goes to index 1 whatever its status, so the v2 in the "archived" and "on
        // review" rows has one as well.
        for (qsizetype i = 0; i < statuses.size(); ++i)
            versions << versionOf("v" + QString::number(i + 1), int(i + 1), statuses[i],
                                  lines ? oneLine : Arr{}, i == 1 ? Obj{{"sourceVersionId", "v1"}} : Obj{});
        Road road(*m, versions);
        Shown s = showBlock(*m, {.id = "item:x", .title = "Техкарта", .openVersionId = open});
        // The chip of version 1 is awaited too, because it proves that the version list has
        // arrived. Looking at the buttons earlier could take a row not yet built for an empty one.
        QTRY_VERIFY(settled(s.block) && child(s.block, "recipeChip-1"));
        QStringList got;
        for (const char* key :
             {"cancelChanges", "discardDraft", "approveRecipe", "submitRecipe", "returnRecipe", "editRecipe"})
            if (child<TabroButton>(s.block, key))
                got << QString(key) + (enabled(s.block, key) ? "+" : "-");
        // Equal sizes together with every expected key being found mean that the two sets are the
        // same, so an extra button fails as surely as one that is absent. The found keys come in
        // the fixed order of the loop, which says nothing about the layout; that is checked next.
        QCOMPARE(got.size(), shown.size());
        for (const QString& key : shown)
            QVERIFY2(got.contains(key), qPrintable(got.join(',')));
        // chopped(1) removes the "+" or "-" mark, leaving the widget key. The positions in the
        // layout then show which button comes first.
        if (shown.size() == 2) {
            QLayout* row = child(s.block, "recipeActions")->layout();
            QVERIFY(row->indexOf(child(s.block, shown[0].chopped(1))) <
                    row->indexOf(child(s.block, shown[1].chopped(1))));
        }
    }

    // Each row is one passage through the approval dialog. An empty activeFrom means that there is
    // no active version, picks are the days chosen one after another, and answer is the key of the
    // button pressed in the recalculation question, empty when no question is expected. A row that
    // is not confirmable stops at the disabled button. One that is confirmable but not sent goes
    // back from the question.
    void approvalBody_data() {
        QTest::addColumn<QString>("activeFrom");
        QTest::addColumn<QList<QDate>>("picks");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("required");
        QTest::addColumn<int>("sales");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("confirmable");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<Obj>("body");
        const QDate later(2024, 3, 15), today(2024, 3, 10), past(2024, 3, 1);
        QTest::newRow("from now, no reason, optional")
            << "" << QList<QDate>{} << "" << false << 0 << "" << true << true << Obj{};
        // The day starts at midnight in the branch: 15 March 00:00 at UTC+05:00 is 14 March 19:00
        // UTC, which is why the sent date looks a day early.
        QTest::newRow("a later day five hours east")
            << "" << QList<QDate>{later} << "Новая закладка" << true << 0 << "" << true << true
            << Obj{{"changeReason", "Новая закладка"}, {"effectiveFrom", "2024-03-14T19:00:00.000Z"}};
        // Picking today after a later day drops the date from the body altogether, so the version
        // starts at the moment of approval and not at today's midnight. The reason is sent
        // trimmed: "  abc " becomes "abc".
        QTest::newRow("today returns to from now") << "" << QList<QDate>{later, today} << "  abc " << true
                                                   << 0 << "" << true << true << Obj{{"changeReason", "abc"}};
        // 1 March 00:00 in the branch is 29 February 19:00 UTC, 2024 being a leap year. With no
        // sales since that day nothing is asked, and the body has no recalcPast key.
        QTest::newRow("past day without sales")
            << "" << QList<QDate>{past} << "abc" << true << 0 << "" << true << true
            << Obj{{"changeReason", "abc"}, {"effectiveFrom", "2024-02-29T19:00:00.000Z"}};
        // Once the question has been asked, a refusal is sent as an explicit false. That is
        // different from the row above, where the key is absent because there was nothing to ask.
        QTest::newRow("past day, not recalculated")
            << "" << QList<QDate>{past} << "abc" << true << 3 << "noRecalc" << true << true
            << Obj{{"changeReason", "abc"},
                   {"effectiveFrom", "2024-02-29T19:00:00.000Z"},
                   {"recalcPast", false}};
        QTest::newRow("past day, recalculated")
            << "" << QList<QDate>{past} << "abc" << true << 3 << "recalc" << true << true
            << Obj{{"changeReason", "abc"},
                   {"effectiveFrom", "2024-02-29T19:00:00.000Z"},
                   {"recalcPast", true}};
        QTest::newRow("past day, back from the question")
            << "" << QList<QDate>{past} << "abc" << true << 3 << "recalcBack" << true << false << Obj{};
        // The active version starts at 1 March 19:00 UTC, which is 2 March 00:00 in the branch.
        // Picking 2 March would start both versions at the same moment, so it is refused; 3 March
        // is the first day allowed. A comparison by the UTC date would wrongly take 2 March for a
        // later day.
        QTest::newRow("the day the active version starts")
            << "2024-03-01T19:00:00.000Z" << QList<QDate>{QDate(2024, 3, 2)} << "abc" << true << 0 << ""
            << false << false << Obj{};
        QTest::newRow("a day before it") << "2024-03-01T19:00:00.000Z" << QList<QDate>{past} << "abc" << true
                                         << 0 << "" << false << false << Obj{};
        QTest::newRow("the day after it")
            << "2024-03-01T19:00:00.000Z" << QList<QDate>{QDate(2024, 3, 3)} << "abc" << true << 0 << ""
            << true << true << Obj{{"changeReason", "abc"}, {"effectiveFrom", "2024-03-02T19:00:00.000Z"}};
        // An optional reason may be left empty, as in the first row, but one that is typed still
        // needs three letters.
        QTest::newRow("two letters, optional")
            << "" << QList<QDate>{} << "ab" << false << 0 << "" << false << false << Obj{};
        // Three characters are typed but one is left after trimming, so the length is judged on
        // the trimmed text.
        QTest::newRow("one letter, required")
            << "" << QList<QDate>{} << " a " << true << 0 << "" << false << false << Obj{};
        QTest::newRow("empty, required")
            << "" << QList<QDate>{} << "" << true << 0 << "" << false << false << Obj{};
    }
    // Walks one row through the dialog: the days, the reason, the hints, the question about past
    // sales if there is one, and last the body that reached the server.
    void approvalBody() {
        QFETCH(QString, activeFrom);
        QFETCH(QList<QDate>, picks);
        QFETCH(QString, reason);
        QFETCH(bool, required);
        QFETCH(int, sales);
        QFETCH(QString, answer);
        QFETCH(bool, confirmable);
        QFETCH(bool, sent);
        QFETCH(Obj, body);
        const FixedDay fixed;
        auto m = fixture({"recipe.view", "recipe.edit", "recipe.approve"}, required);
        const Drained drained{*m};
        QList<Obj> versions;
        // The active version is added only for rows that need one. The version to approve is v2 in
        // both cases and already on review, so approving it takes no submit call first; the count
        // of submits is checked further down.
        if (!activeFrom.isEmpty())
            versions << versionOf("v1", 1, "ACTIVE", oneLine, Obj{{"effectiveFrom", activeFrom}});
        versions << versionOf("v2", 2, "ON_REVIEW", oneLine);
        Road road(*m, versions);
        // Registered for every row, also those that should not ask for it. The count near the end
        // then tells whether the block asked.
        m->server().on(
            "GET", api("/recipe-versions/v2/recalc-preview"),
            FakeResponse::json(Obj{{"sales", sales}, {"costBefore", "100"}, {"costAfter", "120.5"}}));
        Shown s = showBlock(*m, {.id = "item:x", .title = "Техкарта"});
        QTRY_VERIFY(settled(s.block) && child(s.block, "approveRecipe"));
        press(s.block, "approveRecipe");
        QWidget* w = s.window.get();
        QTRY_VERIFY(child(w, "approveDialog"));
        // The dialog opens on "from now", before any day has been picked.
        QCOMPARE(child<QLabel>(w, "approveDay")->text(), QString("Действует с: сегодня, с этой минуты"));
        for (const QDate& day : picks)
            pickDay(w, day);
        if (!picks.isEmpty() && picks.last() == QDate(2024, 3, 10))
            QCOMPARE(child<QLabel>(w, "approveDay")->text(), QString("Действует с: сегодня, с этой минуты"));
        else if (!picks.isEmpty())
            QCOMPARE(child<QLabel>(w, "approveDay")->text(),
                     "Действует с: " + picks.last().toString("dd.MM.yyyy"));
        auto* field = child<QLineEdit>(w, "reason");
        field->setText(reason);
        QCOMPARE(enabled(w, "confirmReason"), confirmable);
        // 2 March is the branch day on which the active version of the table starts, the same date
        // in all rows that have one. A row with another start would need this date and the text
        // below changed with it.
        const bool early = !activeFrom.isEmpty() && !picks.isEmpty() && picks.last() <= QDate(2024, 3, 2);
        QCOMPARE(child(w, "approveDayTooEarly")->isVisibleTo(w), early);
        if (early)
            QCOMPARE(child<QLabel>(w, "approveDayTooEarly")->text(),
                     QString("С этого дня уже действует другая версия: выберите день позже 02.03.2024"));
        // The hint about a past day gives way to the "too early" message: 1 March without an
        // active version shows the hint, 1 March before the active start shows only the message. 3
        // March, allowed and still before 10 March, shows the hint.
        QCOMPARE(child(w, "approvePastDay")->isVisibleTo(w),
                 !early && !picks.isEmpty() && picks.last() < QDate(2024, 3, 10));
        if (!confirmable)
            return;
        press(w, "confirmReason");
        const QString approvePath = api("/recipe-versions/v2/approve");
        // The question comes between the confirm button and the approval call, and it appears only
        // after the preview has answered, so it has to be awaited.
        if (!answer.isEmpty()) {
            QTRY_VERIFY(child(w, "recalcDialog"));
            QVERIFY(labelTexts(w).contains("Пересчитать 3 продажи с 01.03.2024?"));
            QCOMPARE(child<QLabel>(w, "recalcCost")->text(),
                     "Себестоимость: было " + RecipeLines::amountText(QString("100")) + ", станет " +
                         RecipeLines::amountText(QString("120.5")));
            press(w, answer);
        }
        // That nothing was sent can be checked only after the dialog has closed and no call is
        // running; a count taken earlier would be zero in either case.
        if (!sent) {
            QTRY_VERIFY(!child(w, "recalcDialog"));
            QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
            QCOMPARE(m->server().count("POST", approvePath), 0);
            return;
        }
        QTRY_COMPARE(m->server().count("POST", approvePath), 1);
        // The whole body is compared, so a key that should have been left out, such as
        // effectiveFrom for "from now", fails as well as a wrong value.
        QCOMPARE(m->server().requests("POST", approvePath).first().json().toObject(), body);
        QCOMPARE(m->server().count("POST", api("/recipe-versions/v2/submit")), 0);
        // Past sales matter only for a day before today, so the preview is asked for once then,
        // and not at all for today or a later day.
        const bool past = !picks.isEmpty() && picks.last() < QDate(2024, 3, 10);
        QCOMPARE(m->server().count("GET", api("/recipe-versions/v2/recalc-preview")), past ? 1 : 0);
        // The preview has to ask about the very moment that is approved afterwards. The colons of
        // the date are percent-encoded in the query, so "19:00:00.000Z" is expected as
        // "19%3A00%3A00.000Z".
        if (past)
            QCOMPARE(
                m->server().requests("GET", api("/recipe-versions/v2/recalc-preview")).first().query.query(),
                "from=" + body.value("effectiveFrom").toString().replace(":", "%3A"));
        QTRY_COMPARE(MessageArea::of(s.block)->shown()->text, QString("Версия утверждена"));
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
    }

    // Checks the earliest day offered, first on the function itself and then in the calendar, on a
    // date where the UTC day and the branch day differ.
    void theDayPickerBounds() {
        // Two years back from 29 February 2024 there is no such day, as 2022 is not a leap year,
        // so the bound falls on 28 February.
        QCOMPARE(RecipeVersions::firstApproveDay(QDate(2024, 2, 29)), QDate(2022, 2, 28));
        QCOMPARE(RecipeVersions::firstApproveDay(QDate(2024, 3, 10)), QDate(2022, 3, 10));
        const FixedDay fixed;
        // 28 February 20:00 UTC is already 01:00 on 29 February in the branch, so a calendar that
        // counted from the UTC date would have the wrong day selected.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2024, 2, 28), QTime(20, 0), Qt::UTC); };
        auto m = fixture({"recipe.view", "recipe.approve"});
        const Drained drained{*m};
        Road road(*m, {versionOf("v2", 2, "ON_REVIEW", oneLine)});
        Shown s = showBlock(*m, {.id = "item:x", .title = "Техкарта"});
        QTRY_VERIFY(child(s.block, "approveRecipe"));
        press(s.block, "approveRecipe");
        QTRY_VERIFY(child(s.window.get(), "approveDialog"));
        press(s.window.get(), "pickApproveDay");
        QTRY_VERIFY(child(s.window.get(), "datePickerCalendar"));
        auto* calendar = child<QCalendarWidget>(s.window.get(), "datePickerCalendar");
        QCOMPARE(calendar->minimumDate(), QDate(2022, 2, 28)); // 29 February in the branch
        // The upper bound is the last day of the year after the branch's current one: 2024 gives
        // 31 December 2025.
        QCOMPARE(calendar->maximumDate(), QDate(2025, 12, 31));
        QCOMPARE(calendar->selectedDate(), QDate(2024, 2, 29));
        // Leaving the calendar by its cancel button must keep the choice as it was, even though
        // the calendar opened with a day already selected.
        press(s.window.get(), "datePickerCancel");
        QTRY_VERIFY(!child(s.window.get(), "datePickerCalendar"));
        QCOMPARE(child<QLabel>(s.window.get(), "approveDay")->text(),
                 QString("Действует с: сегодня, с этой минуты"));
        s.window.reset(); // closed with the dialog open
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
    }

    // In Russian the noun depends on the last digits of the number: 1 and 21 take one form, 3 and
    // 22 another, 5 a third. 11 and 12 belong with 5 although they end in 1 and 2, and are in the
    // table for that reason. The Kazakh noun does not change after a number, so one row is enough.
    void recalcQuestionWords() {
        const MenuTexts ru;
        const MenuTextsKk kk;
        const QList<std::pair<int, QString>> table{{1, "продажу"},  {21, "продажу"}, {3, "продажи"},
                                                   {22, "продажи"}, {5, "продаж"},   {11, "продаж"},
                                                   {12, "продаж"}};
        for (const auto& [n, word] : table)
            QCOMPARE(ru.recalcQuestion(n, "01.03.2024"),
                     "Пересчитать " + QString::number(n) + " " + word + " с 01.03.2024?");
        QCOMPARE(kk.recalcQuestion(3, "01.03.2024"),
                 QString("01.03.2024 бастап 3 сатылымды қайта есептеу керек пе?"));
    }

    // Approving a draft takes two calls, submit and then approve. Here the first succeeds and the
    // second is refused, which leaves the version halfway: the block has to show it as it now is
    // on the server, not as the draft it was.
    void approverApprovesADraftThenARefusal() {
        auto m = fixture({"recipe.view", "recipe.edit", "recipe.approve"});
        const Drained drained{*m};
        Road road(*m, {versionOf("v1", 1, "DRAFT", oneLine)});
        // Takes the place of the Road's approve answer for this version, so its status is not
        // changed to active. The submit call still goes to the Road and moves the version to
        // review.
        m->server().on("POST", api("/recipe-versions/v1/approve"),
                       FakeResponse::error(422, "INVALID", "нельзя"));
        Shown s = showBlock(*m, {.id = "item:x", .title = "Техкарта"});
        QTRY_VERIFY(child(s.block, "approveRecipe"));
        QCOMPARE(child<TabroButton>(s.block, "approveRecipe")->params().label, QString("Утвердить черновик"));
        press(s.block, "approveRecipe");
        QTRY_VERIFY(child(s.window.get(), "approveDialog"));
        child<QLineEdit>(s.window.get(), "reason")->setText("Первая версия");
        press(s.window.get(), "confirmReason");
        QTRY_COMPARE(m->server().count("POST", api("/recipe-versions/v1/approve")), 1);
        // Takes the last part of the path of each POST the server got, in order. The exact
        // comparison also fails on a repeated submit or on an approval sent first.
        QStringList order;
        for (const FakeRequest& r : m->server().requests())
            if (r.method == "POST")
                order << r.path.section('/', -1);
        QCOMPARE(order, (QStringList{"submit", "approve"}));
        // Reloaded after the refusal: the version is under review now.
        QTRY_VERIFY(child(s.block, "returnRecipe"));
        // The label follows the status: for a draft it names the draft, on review it is the plain
        // word.
        QCOMPARE(child<TabroButton>(s.block, "approveRecipe")->params().label, QString("Утвердить"));
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
    }

    // Approval and the start of sales are separate steps. When the second fails, the user sees the
    // error, but the version stays approved and the host is still told of the change.
    void afterApprovalAFailedSaleIsShown() {
        auto m = fixture({"recipe.view", "recipe.edit", "recipe.approve"});
        const Drained drained{*m};
        Road road(*m, {versionOf("v1", 1, "ON_REVIEW", oneLine)});
        auto reasons = std::make_shared<QStringList>();
        auto changed = std::make_shared<int>(0);
        // The co_return after the throw is never reached, but it makes the lambda a coroutine. The
        // exception is then kept in the task and rises where the task is awaited; without it the
        // throw would happen in the call itself. The reason is taken by value, so it lives in the
        // coroutine's own frame.
        const auto putOnSale = [reasons](QString reason) -> QCoro::Task<void> {
            reasons->append(reason);
            throw ApiException(500, QStringLiteral("INTERNAL"), QStringLiteral("Продажу не включить"));
            co_return;
        };
        Shown s = showBlock(
            *m, {.id = "item:x", .title = "Техкарта", .putOnSale = putOnSale, .onChanged = [changed] {
                     ++*changed;
                 }});
        QTRY_VERIFY(child(s.block, "approveRecipe"));
        press(s.block, "approveRecipe");
        // The choice to start selling is there because putOnSale was given. The test does not
        // touch it, and the sale is still tried, so it is on from the start.
        QTRY_VERIFY(child(s.window.get(), "startSellingToo"));
        child<QLineEdit>(s.window.get(), "reason")->setText("Для запуска");
        press(s.window.get(), "confirmReason");
        // The reason typed for the approval is handed to the sale step as well.
        QTRY_COMPARE(*reasons, QStringList{"Для запуска"});
        QTRY_COMPARE(MessageArea::of(s.block)->shown()->tone, PageMessage::Tone::error);
        QTRY_COMPARE(*changed, 1);
        QVERIFY(child(s.block, "editRecipe")); // the approval stands
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
    }

    // The steps no other case presses: each runs its call, says what it says, opens the version
    // its row names and tells the host.
    void stepsMoveTheVersionOn_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("reason"); // typed into the reason dialog; empty: none is asked
        QTest::addColumn<QString>("path");   // the call, under the recipe's paths
        QTest::addColumn<Obj>("body");
        QTest::addColumn<QString>("said");   // the message after it; empty: none
        QTest::addColumn<QString>("opened"); // the chip marked after the reload
        QTest::newRow("submit") << "DRAFT" << QStringList{"recipe.edit"} << "submitRecipe"
                                << "" << "/recipe-versions/v1/submit" << Obj{}
                                << "Черновик отправлен на утверждение" << "1";
        QTest::newRow("give back") << "ON_REVIEW" << QStringList{"recipe.approve"} << "returnRecipe"
                                   << "Мало соли" << "/recipe-versions/v1/return" << Obj{{"reason", "Мало соли"}}
                                   << "" << "1";
        // Editing never touches the active version: a new draft is made from it, with the source
        // id and the same scope in the body, and the block then opens version 2 instead of the one
        // the button was pressed on.
        QTest::newRow("edit the active version")
            << "ACTIVE" << QStringList{"recipe.edit"} << "editRecipe"
            << "" << "/recipes/r/versions" << Obj{{"sourceVersionId", "v1"}, {"scopeType", "NETWORK"}}
            << "Создан черновик версии 2: правьте его, действующая не меняется" << "2";
    }
    void stepsMoveTheVersionOn() {
        QFETCH(QString, status);
        QFETCH(QStringList, rights);
        QFETCH(QString, button);
        QFETCH(QString, reason);
        QFETCH(QString, path);
        QFETCH(Obj, body);
        QFETCH(QString, said);
        QFETCH(QString, opened);
        auto m = fixture(rights + QStringList{"recipe.view"});
        const Drained drained{*m};
        Road road(*m, {versionOf("v1", 1, status, oneLine)});
        const auto versions = road.recipe.versions;
        // Creates what the edit step asks for. The draft is put into the shared list as well as
        // returned, because the block reloads the list and would not find version 2 otherwise. The
        // rows that do not edit never call it.
        m->server().on("POST", api("/recipes/r/versions"), [versions](const FakeRequest&) {
            const Obj draft = versionOf("v2", 2, "DRAFT", oneLine, Obj{{"sourceVersionId", "v1"}});
            versions->append(draft);
            return FakeResponse::json(draft, 201);
        });
        auto changed = std::make_shared<int>(0);
        Shown s = showBlock(*m, {.id = "item:x", .title = "Техкарта", .onChanged = [changed] { ++*changed; }});
        QTRY_VERIFY(settled(s.block) && child(s.block, button));
        press(s.block, button);
        if (!reason.isEmpty()) {
            QTRY_VERIFY(child(s.window.get(), "reason"));
            child<QLineEdit>(s.window.get(), "reason")->setText(reason);
            press(s.window.get(), "confirmReason");
        }
        QTRY_COMPARE(m->server().count("POST", api(path)), 1);
        // A request without a body also reads as an empty object, so for the submit row this says
        // only that no keys were sent.
        QCOMPARE(m->server().requests("POST", api(path)).first().json().toObject(), body);
        QTRY_COMPARE(*changed, 1);
        QTRY_VERIFY(child(s.block, "recipeChip-" + opened));
        // The selected mark is checked only when there are two versions to choose between, which
        // is so after the edit step. With one version, its chip being there is enough.
        if (versions->size() > 1)
            QTRY_VERIFY(child(s.block, "recipeChip-" + opened)->property("selected").toBool());
        // Checked after the host has been told, so a step that should stay silent has had its
        // chance to speak. Giving back is the silent one.
        if (said.isEmpty())
            QVERIFY(!MessageArea::of(s.block)->shown());
        else
            QCOMPARE(MessageArea::of(s.block)->shown()->text, said);
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
    }

    void discardAndCancelChanges_data() {
        QTest::addColumn<QList<Obj>>("versions");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("opened"); // the chip marked, or "" for none chosen
        // An active version beside the draft does not make the draft a set of changes: without a
        // source id it is still discarded, not cancelled. Afterwards the active version opens.
        QTest::newRow("discard beside an active version")
            << QList<Obj>{versionOf("v1", 1, "ACTIVE", oneLine), versionOf("v2", 2, "DRAFT", oneLine)}
            << "discardDraft"
            << "Не нужен"
            << "1";
        QTest::newRow("discard the only version")
            << QList<Obj>{versionOf("v1", 1, "DRAFT", oneLine)} << "discardDraft"
            << "Не нужен"
            << "";
        // The clone was made from v1, while v3 is active too and has a higher number. After
        // cancelling, the block returns to the source v1 and not to the newest active version. No
        // reason is asked here: the block sends a fixed text of its own.
        QTest::newRow("cancel the changes of a clone")
            << QList<Obj>{versionOf("v1", 1, "ACTIVE", oneLine), versionOf("v2", 2, "ARCHIVED", oneLine),
                          versionOf("v3", 3, "ACTIVE", oneLine),
                          versionOf("v4", 4, "DRAFT", oneLine, Obj{{"sourceVersionId", "v1"}})}
            << "cancelChanges"
            << "Изменения отменены"
            << "1";
    }
    void discardAndCancelChanges() {
        QFETCH(QList<Obj>, versions);
        QFETCH(QString, button);
        QFETCH(QString, reason);
        QFETCH(QString, opened);
        auto m = fixture({"recipe.view", "recipe.edit"});
        const Drained drained{*m};
        Road road(*m, versions);
        Shown s = showBlock(*m, {.id = "item:x", .title = "Техкарта"});
        QTRY_VERIFY(child(s.block, button));
        // In each row the draft under test is the last version, so a new row has to keep it at the
        // end.
        const QString draftId = versions.last().value("id").toString();
        press(s.block, button);
        // Only discarding opens the reason dialog; cancelling the changes of a clone sends its
        // call straight away.
        if (button == "discardDraft") {
            QTRY_VERIFY(child(s.window.get(), "reason"));
            child<QLineEdit>(s.window.get(), "reason")->setText(reason);
            press(s.window.get(), "confirmReason");
        }
        // Both buttons end in the same archive call and differ only in where the reason comes
        // from.
        const QString path = api("/recipe-versions/" + draftId + "/archive");
        QTRY_COMPARE(m->server().count("POST", path), 1);
        QCOMPARE(m->server().requests("POST", path).first().json().toObject().value("reason").toString(),
                 reason);
        if (opened.isEmpty()) {
            // The version is still in the list the server gives, now archived, and yet the block
            // shows that there is no recipe: an archived version alone does not count as one.
            QTRY_VERIFY(child(s.block, "noRecipe"));
        } else {
            // Ids here are "v" and the number, so mid(1) turns "v4" into the "4" used in the
            // chip's key. The edit button appearing means that an active version is open, and the
            // draft's chip has to be gone. If the wait fails, the last request path is printed to
            // show how far the block got.
            QTRY_VERIFY2(child(s.block, "editRecipe") && !child(s.block, "recipeChip-" + draftId.mid(1)),
                         qPrintable(m->server().requests().last().path));
            QTRY_COMPARE(m->server().count("GET", api("/recipe-versions/v" + opened)), 1);
        }
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
    }

    void totals_data() {
        QTest::addColumn<Obj>("cost");
        QTest::addColumn<QStringList>("texts"); // in the row, in order
        QTest::addColumn<bool>("rounded");
        // Amounts use a no-break space both between thousands and before the currency sign. An
        // ordinary space looks the same in a failure message but does not compare equal.
        const QString nb = QString(QChar(0xA0));
        const QString basis = "плановая себестоимость по себестоимости единицы на складе";
        // 1234.5 becomes "1 234,50", while the whole number 10 stays without decimals. Nothing
        // here has more than two decimals, so there is no rounding note.
        QTest::newRow("grouped amounts")
            << Obj{{"foodCost", "1234.5"},
                   {"packagingCost", "10"},
                   {"unitCost", "1244.5"},
                   {"complete", true}}
            << QStringList{"Продукты: 1" + nb + "234,50" + nb + "₸ · Упаковка и расходные материалы: 10" +
                               nb + "₸ · Выход: 250 г",
                           "Итого на порцию: 1" + nb + "244,50" + nb + "₸",
                           basis + " · действует во всей сети"}
            << false;
        // 0.125 is shown as 0,13, so a half goes up. This is also the row with "complete" set to
        // false, which adds the note that some items have no cost.
        QTest::newRow("half a tiyn rounds up, with the note")
            << Obj{{"foodCost", "0.125"}, {"packagingCost", "0"}, {"unitCost", "0.125"}, {"complete", false}}
            << QStringList{"Продукты: 0,13" + nb + "₸ · Упаковка и расходные материалы: 0" + nb +
                               "₸ · Выход: 250 г",
                           "Итого на порцию: 0,13" + nb + "₸", basis + " · действует во всей сети",
                           "Не у всех позиций есть себестоимость: итог неполный",
                           "Суммы округлены до тиына: итог может отличаться от суммы строк на 1 тиын"}
            << true;
        // 0.1249 goes down to 0,12, and the rounding note still appears because digits were
        // dropped. There is no "complete" key here and no note about items without a cost, so an
        // absent key does not count as false.
        QTest::newRow("below half a tiyn")
            << Obj{{"foodCost", "0.1249"}, {"packagingCost", "0"}, {"unitCost", "0.1249"}}
            << QStringList{"Продукты: 0,12" + nb + "₸ · Упаковка и расходные материалы: 0" + nb +
                               "₸ · Выход: 250 г",
                           "Итого на порцию: 0,12" + nb + "₸", basis + " · действует во всей сети",
                           "Суммы округлены до тиына: итог может отличаться от суммы строк на 1 тиын"}
            << true;
        // The three sums have at most two decimals; the note comes from the line amount 0.505
        // alone. The time is 4 March 21:30 UTC, which is 5 March 02:30 in the branch, and the
        // branch date is the one shown.
        QTest::newRow("a packaging line with three decimals, late in the UTC evening")
            << Obj{{"foodCost", "1"},
                   {"packagingCost", "0.5"},
                   {"unitCost", "1.5"},
                   {"at", "2024-03-04T21:30:00Z"},
                   {"lines", Arr{Obj{{"source", "PACKAGING"}, {"itemId", "p"}, {"amount", "0.505"}}}}}
            << QStringList{"Продукты: 1" + nb + "₸ · Упаковка и расходные материалы: 0,50" + nb +
                               "₸ · Выход: 250 г",
                           "Итого на порцию: 1,50" + nb + "₸", basis + " на 5 марта · действует во всей сети",
                           "Суммы округлены до тиына: итог может отличаться от суммы строк на 1 тиын"}
            << true;
        // The empty object makes the Road answer 404, and a single sentence takes the place of all
        // the sums.
        QTest::newRow("no cost answer")
            << Obj{} << QStringList{"Нет цены: по позиции не было поступлений"} << false;
    }
    void totals() {
        QFETCH(Obj, cost);
        QFETCH(QStringList, texts);
        QFETCH(bool, rounded);
        const FixedDay fixed;
        auto m = fixture({"recipe.view"});
        const Drained drained{*m};
        // The output quantity and unit are given here because the first text of each row with sums
        // ends in the yield, "250 г".
        Road road(*m,
                  {versionOf("v1", 1, "ACTIVE", oneLine, Obj{{"outputQty", "250"}, {"outputUnit", "g"}})});
        *road.cost = cost;
        Shown s = showBlock(*m, {.id = "item:x", .title = "Техкарта"});
        QTRY_VERIFY(settled(s.block) && child(s.block, "recipeCost"));
        // The full list is compared, so an unexpected note, or a note in another place, fails too.
        QCOMPARE(labelTexts(child(s.block, "recipeCost")), texts);
        QCOMPARE(bool(child(s.block, "recipeCostRounded")), rounded);
        // Numbers with two dots settle which digits count. Both results fit counting those between
        // the first and the second dot: "2" is one digit and needs no rounding, "234" is three and
        // does.
        QCOMPARE(RecipeLines::rounded(QString("1.2.345")), false);
        QCOMPARE(RecipeLines::rounded(QString("1.234.5")), true);
    }

    // Compares a draft with the version it was made from, first with enough changes to be folded
    // away and then with few enough to be listed at once.
    void changesAndTheDraftBanner() {
        auto m = fixture({"recipe.view", "recipe.edit"});
        const Drained drained{*m};
        // Against the draft below, flour changes in gross and net, sugar in net only, salt and
        // milk are gone and an egg is new. That makes five changed lines, since flour counts once.
        const Arr source{lineOf("a", "g", "100", "90", "Мука"), lineOf("b", "g", "50", "50", "Сахар"),
                         lineOf("c", "g", "10", "10", "Соль"), lineOf("d", "ml", "200", "200", "Молоко")};
        const Arr three{lineOf("a", "g", "120", "100", "Мука"), lineOf("b", "g", "50", "45", "Сахар"),
                        lineOf("e", "pcs", "2", "2", "Яйцо")};
        Road road(*m, {versionOf("v1", 1, "ACTIVE", source),
                       versionOf("v2", 2, "DRAFT", three, Obj{{"sourceVersionId", "v1"}})});
        *road.cost = Obj{{"unitCost", "12.5"}};
        Shown s = showBlock(*m, {.id = "item:x", .title = "Техкарта"});
        QTRY_VERIFY(child(s.block, "recipeDraftBanner"));
        QStringList texts = labelTexts(child(s.block, "recipeDraftBanner"));
        QVERIFY2(texts.contains("Черновик версии 2: изменения к версии 1"), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains("Изменено строк: 5"), qPrintable(texts.join('|')));
        // The five changes are listed only after this press; until then the banner gives their
        // number.
        press(s.block, "toggleChanges");
        QTRY_COMPARE(child<QPushButton>(s.block, "toggleChanges")->text(), QString("Скрыть изменения"));
        texts = labelTexts(child(s.block, "recipeDraftBanner"));
        // When the gross changed, only the gross is named, as for flour, whose net went from 90 to
        // 100 too. The net is named when it alone changed, as for sugar. Lines of the draft come
        // first in their own order, then the removed ones in the order of the source.
        QVERIFY2(
            texts.contains(QStringList{"Мука: было 100 г, стало 120 г", "Сахар, нетто: было 50 г, стало 45 г",
                                       "Яйцо: добавлен, 2 шт", "Соль: убран", "Молоко: убран"}
                               .join('\n')),
            qPrintable(texts.join('|')));
        // Two changes: both lines and no toggle.
        (*road.recipe.versions)[1].insert("lines",
                                          Arr{lineOf("a", "g", "120", "100", "Мука"), source[1], source[2]});
        // The new lines are already in the shared list, but the open block has loaded the old
        // ones. It is closed and a second one is shown, which loads the version anew.
        s.window.reset();
        Shown again = showBlock(*m, {.id = "item:x", .title = "Техкарта"});
        QTRY_VERIFY(child(again.block, "recipeDraftBanner"));
        texts = labelTexts(child(again.block, "recipeDraftBanner"));
        QVERIFY2(texts.contains("Мука: было 100 г, стало 120 г\nМолоко: убран"), qPrintable(texts.join('|')));
        QVERIFY(!child(again.block, "toggleChanges"));
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
    }

    // Checks which version is chosen to compare with, and how the server's answer becomes text,
    // first for the version on review and then from the history.
    void comparisonWithTheActiveVersion() {
        auto m = fixture({"recipe.view"});
        const Drained drained{*m};
        const Arr lines{lineOf("a", "g", "120", "100", "Мука")};
        // The last active version of any level is the one compared with.
        Road road(*m, {versionOf("v1", 1, "ARCHIVED", lines), versionOf("v2", 2, "ACTIVE", lines),
                       versionOf("v3", 3, "ACTIVE", lines, Obj{{"scopeType", "CITY"}, {"cityId", "c1"}}),
                       versionOf("v4", 4, "ON_REVIEW", lines)});
        // The answer holds one line of each kind. Flour has the same gross and another net, so the
        // text speaks of the net; the SAME line is left out. No units are sent here: the "г" for
        // flour has to come from the version's own lines, and the pepper, which is not among them,
        // is shown without one.
        m->server().on("GET", api("/recipe-versions/v4/compare"),
                       FakeResponse::json(
                           Obj{{"costBefore", "10"},
                               {"costAfter", "9.5"},
                               {"costDeltaPct", "-5"},
                               {"lines", Arr{Obj{{"change", "CHANGED"},
                                                 {"itemId", "a"},
                                                 {"itemName", "Мука"},
                                                 {"grossBefore", "120"},
                                                 {"grossAfter", "120"},
                                                 {"netBefore", "110"},
                                                 {"netAfter", "100"}},
                                             Obj{{"change", "SAME"}, {"itemId", "b"}, {"itemName", "Соль"}},
                                             Obj{{"change", "ADDED"},
                                                 {"itemId", "z"},
                                                 {"itemName", "Перец"},
                                                 {"grossAfter", "1.5"}}}}}));
        Shown s = showBlock(*m, {.id = "item:x", .title = "Техкарта"});
        QTRY_VERIFY(child(s.block, "compareVersions"));
        // Nothing is compared until the user asks for it.
        QVERIFY(!child(s.block, "recipeCompare"));
        press(s.block, "compareVersions");
        QTRY_VERIFY(child(s.block, "recipeCompare"));
        QCOMPARE(m->server().requests("GET", api("/recipe-versions/v4/compare")).first().query.query(),
                 QString("with=v3"));
        const QString nb = QString(QChar(0xA0));
        // The negative percentage is written with the true minus sign, U+2212, and not with a
        // hyphen. It is spelled by its code because the two are hard to tell apart.
        QCOMPARE(labelTexts(child(s.block, "recipeCompare")),
                 (QStringList{"Себестоимость: было 10" + nb + "₸, стало 9,50" + nb + "₸ (" + QChar(0x2212) +
                                  "5 %)",
                              "Мука, нетто: было 110 г, стало 100 г\nПерец: добавлен, 1,5"}));
        // From the history: against the version before it, with its number.
        press(s.block, "toggleVersions");
        QTRY_VERIFY(child(s.block, "versionRow-2"));
        // Registered only now, since the first part needs no answer for version 2. It has one
        // unchanged line and no percentage.
        m->server().on("GET", api("/recipe-versions/v2/compare"),
                       FakeResponse::json(Obj{{"costBefore", "10"},
                                              {"costAfter", "10"},
                                              {"lines", Arr{Obj{{"change", "SAME"}, {"itemId", "a"}}}}}));
        // A row of the history is a plain widget and not a button, so it is clicked directly and
        // not through press().
        QTest::mouseClick(child(s.block, "versionRow-2"), Qt::LeftButton);
        QTRY_COMPARE(m->server().count("GET", api("/recipe-versions/v2/compare")), 1);
        QCOMPARE(m->server().requests("GET", api("/recipe-versions/v2/compare")).first().query.query(),
                 QString("with=v1"));
        // The text names version 1, as the user did not choose what to compare with. Without a
        // percentage there are no brackets after the cost, and with no changed line the second
        // label is there but empty.
        QTRY_COMPARE(labelTexts(child(s.block, "recipeCompare")),
                     (QStringList{"Что изменилось по сравнению с версией 1. Себестоимость: было 10" + nb +
                                      "₸, стало 10" + nb + "₸",
                                  ""}));
        QTRY_COMPARE(m->c().api().client()->inFlight(), 0);
    }

    // Both rows see the checks; only the editor may close one.
    void chefFlags_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::newRow("editor") << QStringList{"recipe.view", "recipe.edit"};
        QTest::newRow("viewer") << QStringList{"recipe.view"};
    }
    void chefFlags() {
        QFETCH(QStringList, rights);
        auto m = fixture(rights);
        const Drained drained{*m};
        Road road(*m, {versionOf("v1", 1, "ACTIVE", oneLine), versionOf("v2", 2, "ARCHIVED", oneLine)});
        // f1 names no version and belongs to the recipe as a whole, f2 belongs to the open v1, f3
        // to v2, which is not open. That leaves two to show, and f3 must not be counted either.
        const QList<Obj> flags{
            Obj{{"id", "f1"}, {"message", "Проверьте выход"}},
            Obj{{"id", "f2"}, {"recipeVersionId", "v1"}, {"lineSequence", 2}, {"message", "Много соли"}},
            Obj{{"id", "f3"}, {"recipeVersionId", "v2"}, {"message", "Чужая версия"}}};
        auto resolved = std::make_shared<int>(0);
        m->server().on("POST", api("/recipe-review-flags/f2/resolve"), FakeResponse::json(Obj{}));
        Shown s =
            showBlock(*m, {.id = "item:x", .title = "Техкарта", .flags = recordsOf<RecipeReviewFlag>(flags), .onFlagResolved = [resolved] {
                               ++*resolved;
                           }});
        QTRY_VERIFY(settled(s.block) && child(s.block, "cardChefChecks"));
        QWidget* box = child(s.block, "cardChefChecks");
        QVERIFY(labelTexts(box).contains("Проверить шефу: 2"));
        // A flag with a line sequence is introduced by the line's number, one without it is shown
        // as its bare message.
        QVERIFY(labelTexts(child(box, "chefFlag-f2")).contains("Строка 2: Много соли"));
        QVERIFY(labelTexts(child(box, "chefFlag-f1")).contains("Проверьте выход"));
        QVERIFY(!child(box, "chefFlag-f3"));
        const bool edit = rights.contains("recipe.edit");
        QCOMPARE(bool(child(box, "resolve-f2")), edit);
        if (!edit)
            return;
        press(box, "resolve-f2");
        QTRY_VERIFY(child(s.window.get(), "reason"));
        child<QLineEdit>(s.window.get(), "reason")->setText("ок");
        // Two letters are too few here, as in the approval dialog.
        QVERIFY(!enabled(s.window.get(), "confirmReason")); // required
        child<QLineEdit>(s.window.get(), "reason")->setText(" Убрали соль ");
        press(s.window.get(), "confirmReason");
        QTRY_COMPARE(*resolved, 1);
        // The text was typed with spaces around it and is sent without them.
        QCOMPARE(
            m->server().requests("POST", api("/recipe-review-flags/f2/resolve")).first().json().toObject(),
            (Obj{{"resolution", "Убрали соль"}}));
        QCOMPARE(MessageArea::of(s.block)->shown()->text, QString("Отмечено: проверено"));
    }

    // Closes the window while the answer about past sales is still on its way. The code waiting
    // for it must not touch the block that is gone, nor go on to approve.
    void closedWithAPreviewInFlight() {
        const FixedDay fixed;
        auto m = fixture({"recipe.view", "recipe.approve"});
        const Drained drained{*m};
        Road road(*m, {versionOf("v2", 2, "ON_REVIEW", oneLine)});
        // Holds the answer back until release(). Its four sales would open the question if the
        // block were still there.
        FakeHold preview = m->held("GET", "/recipe-versions/v2/recalc-preview", Obj{{"sales", 4}});
        // Kept by pointer so that the window can be destroyed in the middle of the test, before
        // the fixture.
        auto s = std::make_unique<Shown>(showBlock(*m, {.id = "item:x", .title = "Техкарта"}));
        QTRY_VERIFY(child(s->block, "approveRecipe"));
        press(s->block, "approveRecipe");
        QTRY_VERIFY(child(s->window.get(), "approveDialog"));
        pickDay(s->window.get(), QDate(2024, 3, 1));
        child<QLineEdit>(s->window.get(), "reason")->setText("abc");
        press(s->window.get(), "confirmReason");
        // The request has to have reached the server before the window closes; otherwise the test
        // could end without any call in flight and prove nothing.
        QVERIFY(preview.waitForRequest());
        s.reset();
        preview.release(); // to a block that is gone
        // Waits until the released answer has been delivered, so that the count below is taken
        // after the waiting code had its chance to run.
        QVERIFY(m->answered());
        QCOMPARE(m->server().count("POST", api("/recipe-versions/v2/approve")), 0);
    }

    // The sample broth of the stand-in: its draft against the active version, the chef check it
    // carries, and the approval road from a past day.
    void gallery_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    // Takes pictures of the block, the approval dialog and the recalculation question in both
    // themes, with checks along the way that the sample data is the one expected.
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        const FixedDay fixed;
        // The sample data lies in 2026, so the clock is moved there; the zone set by FixedDay
        // stays.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2026, 2, 20), QTime(6, 0), Qt::UTC); };
        MenuFixture sample;
        MenuFixture& m = sample;
        const Drained drained{m};
        // Without a version id the check is shown whichever version opens, here the draft.
        const QList<Obj> flags{
            Obj{{"id", "f-2"}, {"lineSequence", 1}, {"message", "Проверьте потери при варке"}}};
        // The empty coroutine stands for a sale step that succeeds. Giving it makes the dialog
        // offer to start selling as well.
        Shown s = showBlock(m, {.id = "item:i-broth",
                                .title = "Техкарта",
                                .flags = recordsOf<RecipeReviewFlag>(flags),
                                .putOnSale = [](QString) -> QCoro::Task<void> { co_return; }});
        s.window->resize(760, 1400);
        s.window->setAutoFillBackground(true);
        QTRY_VERIFY(child(s.block, "recipeDraftBanner") && child(s.block, "cardChefChecks"));
        // With few changes the banner lists them at once and adds the cost before and after as a
        // last line of the same label. The comparison below keeps the cost out of the list of
        // lines.
        QVERIFY(labelTexts(child(s.block, "recipeDraftBanner"))
                    .contains("Говядина: было 350 г, стало 380 г\nСебестоимость: было " +
                              RecipeLines::amountText(QString("1344.80")) + ", стало " +
                              RecipeLines::amountText(QString("1449.80"))));
        press(s.block, "compareVersions");
        QTRY_VERIFY(child(s.block, "recipeCompare"));
        QVERIFY(labelTexts(child(s.block, "recipeCompare")).contains("Говядина: было 350 г, стало 380 г"));
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(g.shoot(s.window.get(), "recipe_workflow_block"));
        press(s.block, "approveRecipe");
        QTRY_VERIFY(child(s.window.get(), "approveDialog"));
        // The dialog opens with the list of changes as the reason. That is why the confirm button
        // can be pressed further down without typing anything.
        QCOMPARE(child<QLineEdit>(s.window.get(), "reason")->text(),
                 QString("Говядина: было 350 г, стало 380 г"));
        // 1 February lies before the fixed today, 20 February, so confirming leads to the question
        // about past sales and not straight to the approval.
        pickDay(s.window.get(), QDate(2026, 2, 1));
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(g.shoot(s.window.get(), "recipe_workflow_approve"));
        press(s.window.get(), "confirmReason");
        QTRY_VERIFY(child(s.window.get(), "recalcDialog"));
        // 21 takes the same noun form as 1.
        QVERIFY(labelTexts(s.window.get()).contains("Пересчитать 21 продажу с 01.02.2026?"));
        QVERIFY(child(s.window.get(), "recalcWithoutRecipe"));
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(g.shoot(s.window.get(), "recipe_workflow_recalc"));
        // The road ends by going back from the question, so the sample version is not approved.
        press(s.window.get(), "recalcBack");
        QTRY_VERIFY(!child(s.window.get(), "recalcDialog"));
    }
};

TABRO_TEST(RecipeWorkflowTest)
#include "recipe_workflow_test.moc"
