// The audience picker: what a pick sends, what the page counts and when, which answer it shows,
// the guests it finds and lists, and Done while the pick is not ready.
#include "loyalty_fixture.h"
#include "shown_texts.h"
#include "test_clock.h"
#include "test_main.h"
#include "ui/loyalty/audience_pick_screen.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The two routes the fake server answers: a POST here is one count, a GET on kCustomers is one
// guest search, so the number of logged requests is the number of times the page asked.
const QString kPreview = kCrmBase + u"/crm/audiences/preview"_s;
const QString kCustomers = kCrmBase + u"/crm/customers"_s;

using Step = std::function<void(AudiencePick&)>;

// Builds a count answer in which everything but receive is zero or empty, then lays more over it.
// Keys are replaced whole, not merged: a row that gives notReceive has to spell out all three of
// its parts, because the default object is gone.
QJsonObject preview(int receive, const QJsonObject& more = {}) {
    QJsonObject p{{"receive", receive}, {"later", 0}, {"control", 0},
                  {"notReceive", QJsonObject{{"noConsent", 0}, {"contactLimit", 0}, {"removed", 0}}},
                  {"people", QJsonArray{}}, {"hasMore", false}};
    for (auto it = more.begin(); it != more.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

// Pairs of group key and label, in the form the page takes them. The prefix of the key decides
// where a tick ends up in the request: system:NEW is sent as NEW in systemSegments, segment:seg-7
// as seg-7 in segmentIds.
const QList<std::pair<QString, QString>> kGroups{{u"system:NEW"_s, u"Новые · 42"_s},
                                                 {u"system:LOST"_s, u"Потерянные · 211"_s},
                                                 {u"segment:seg-7"_s, u"Любят пиццу"_s}};

// One audience page in a shown window with its own fake server. The base class is initialised
// before the window member, so at that point its constructor can take the address but must not use
// the widget.
struct PickWindow : ScreenHarness {
    // Declared before window so that it is destroyed after it: the window deletes the page as its
    // child, and the page was given a reference to this fixture's controller.
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    // A guarded pointer, because the window owns the page and closedMidRequest deletes it by hand;
    // after that it reads as null.
    QPointer<AudiencePickScreen> page;
    // Filled by onDone and by nothing else, so an empty value means that Done did not hand a pick
    // back.
    std::optional<AudiencePick> returned;

    // The answer is registered and the log cleared before the page exists, because a page opened
    // with a ready pick counts at once. Registered later, the answer would miss that first
    // request; cleared later, the log could lose it. Both pauses are set to kTabroNeverMs, and the
    // tests end them by hand with pausePasses.
    explicit PickWindow(AudiencePick pick, FakeResponse answer = FakeResponse::json(preview(7)))
        : ScreenHarness(&window) {
        f = loyaltyFixture({"campaign.manage"});
        f->server.on("POST", kPreview, std::move(answer));
        f->server.clearLog();
        window.resize(900, 900);
        auto* layout = new QVBoxLayout(&window);
        page = new AudiencePickScreen(*f->controller,
                                      {.channel = u"SMS"_s,
                                       .controlPercent = u"10"_s,
                                       .groupLabels = kGroups,
                                       .pick = std::move(pick),
                                       .onDone = [this](const AudiencePick& p) { returned = p; },
                                       .countPauseMs = kTabroNeverMs,
                                       .findPauseMs = kTabroNeverMs},
                                      &window);
        layout->addWidget(page);
        window.show();
        // qFail records the failure but does not leave the constructor, so the test body still
        // runs afterwards.
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    QList<FakeRequest> previews() const { return f->server.requests("POST", kPreview); }
    // Gives an empty object when nothing was sent, so a comparison fails normally instead of
    // last() being called on an empty list.
    QJsonObject lastPreview() const { return previews().isEmpty() ? QJsonObject() : previews().last().json().toObject(); }
    // Tests call this before claiming that no further request went out or that a late answer
    // changed nothing; without the wait such a check could pass just because it ran too early.
    bool settled() const { return allAnswered(*f->controller->api().client()); }
    // Presses the group's row, which toggles it: a second tick of the same key takes the group out
    // again.
    void tick(const QString& key) const { press(u"audienceGroup-"_s + key); }
    // Ends the counting pause now. QVERIFY returns from this helper only, so after a failure here
    // the calling test carries on with its next line; the same holds for line().
    void counted() const { QVERIFY(pausePasses(page->countTimer())); }
    void line(const QString& name, const QString& text) const { QVERIFY2(setLine(name, text), qPrintable(name)); }
};

// The expected pick object: scope plus exactly the keys given. Which keys are present matters as
// much as their values, since the comparisons are of whole objects.
QJsonObject core(const QString& scope, const QJsonObject& more) {
    QJsonObject out{{"scope", scope}};
    for (auto it = more.begin(); it != more.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

} // namespace

// Lets Step be used as a test data column. The macro has to stand at global scope, hence its place
// after the unnamed namespace closes.
Q_DECLARE_METATYPE(Step)

class AudiencePickTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // Each row edits a pick that starts with system:NEW ticked in the GROUPS scope, and names the
    // object it must turn into. The single column is true just for one group with no guest added
    // or removed by hand; a lone removed guest already makes it false.
    void picksAgainstTheAudienceObject_data() {
        QTest::addColumn<Step>("steps");
        QTest::addColumn<QJsonObject>("core");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("single");
        const AudienceGuest aigerim{.name = u"Айгерим"_s, .phone = u"+77015550101"_s};
        // NEW is still ticked from the start, yet ALL sends neither groups nor added guests, only
        // the removed ones.
        QTest::newRow("all") << Step([](AudiencePick& p) { p.scope = u"ALL"_s; })
                             << core(u"ALL"_s, {{"removeCustomerIds", QJsonArray{}}}) << true << false;
        QTest::newRow("groups, none ticked")
            << Step([](AudiencePick& p) { p.setGroup(u"system:NEW"_s, false); })
            << core(u"GROUPS"_s, {{"segmentIds", QJsonArray{}}, {"systemSegments", QJsonArray{}},
                                  {"addCustomerIds", QJsonArray{}}, {"removeCustomerIds", QJsonArray{}}})
            << false << false;
        QTest::newRow("one group") << Step([](AudiencePick&) {})
                                   << core(u"GROUPS"_s, {{"segmentIds", QJsonArray{}}, {"systemSegments", QJsonArray{"NEW"}},
                                                         {"addCustomerIds", QJsonArray{}}, {"removeCustomerIds", QJsonArray{}}})
                                   << true << true;
        // PEOPLE leaves both group keys out altogether instead of sending them empty, and without
        // an added guest the pick is not ready.
        QTest::newRow("people, nobody") << Step([](AudiencePick& p) { p.scope = u"PEOPLE"_s; })
                                        << core(u"PEOPLE"_s, {{"addCustomerIds", QJsonArray{}}, {"removeCustomerIds", QJsonArray{}}})
                                        << false << false;
        // Changing the scope clears nothing. NEW is there from the start, seg-7 is ticked, g-1 is
        // added under PEOPLE, and back under GROUPS all three are sent together.
        QTest::newRow("groups to people and back keeps the groups")
            << Step([aigerim](AudiencePick& p) {
                   p.setGroup(u"segment:seg-7"_s, true);
                   p.scope = u"PEOPLE"_s;
                   p.add(u"g-1"_s, aigerim);
                   p.scope = u"GROUPS"_s;
               })
            << core(u"GROUPS"_s, {{"segmentIds", QJsonArray{"seg-7"}}, {"systemSegments", QJsonArray{"NEW"}},
                                  {"addCustomerIds", QJsonArray{"g-1"}}, {"removeCustomerIds", QJsonArray{}}})
            << true << false;
        QTest::newRow("people with one added")
            << Step([aigerim](AudiencePick& p) {
                   p.scope = u"PEOPLE"_s;
                   p.add(u"g-1"_s, aigerim);
               })
            << core(u"PEOPLE"_s, {{"addCustomerIds", QJsonArray{"g-1"}}, {"removeCustomerIds", QJsonArray{}}}) << true
            << false;
        // Removing works in two ways: g-1 was added by hand, so it just leaves the added list,
        // while g-2 was not, so it has to be named in removeCustomerIds. The result is no added
        // guests and g-2 alone removed.
        QTest::newRow("removing an added guest and a group guest")
            << Step([aigerim](AudiencePick& p) {
                   p.add(u"g-1"_s, aigerim);
                   p.remove(u"g-1"_s);
                   p.remove(u"g-2"_s);
               })
            << core(u"GROUPS"_s, {{"segmentIds", QJsonArray{}}, {"systemSegments", QJsonArray{"NEW"}},
                                  {"addCustomerIds", QJsonArray{}}, {"removeCustomerIds", QJsonArray{"g-2"}}})
            << true << false;
        // Giving back g-2 takes out that id alone; g-3 stays removed.
        QTest::newRow("returning a removed guest")
            << Step([](AudiencePick& p) {
                   p.remove(u"g-2"_s);
                   p.remove(u"g-3"_s);
                   p.giveBack(u"g-2"_s);
               })
            << core(u"GROUPS"_s, {{"segmentIds", QJsonArray{}}, {"systemSegments", QJsonArray{"NEW"}},
                                  {"addCustomerIds", QJsonArray{}}, {"removeCustomerIds", QJsonArray{"g-3"}}})
            << true << false;
        // Adding a guest also lifts an earlier removal, so g-1 ends up in the added list and not
        // in both.
        QTest::newRow("adding a removed guest")
            << Step([aigerim](AudiencePick& p) {
                   p.remove(u"g-1"_s);
                   p.add(u"g-1"_s, aigerim);
               })
            << core(u"GROUPS"_s, {{"segmentIds", QJsonArray{}}, {"systemSegments", QJsonArray{"NEW"}},
                                  {"addCustomerIds", QJsonArray{"g-1"}}, {"removeCustomerIds", QJsonArray{}}})
            << true << false;
    }
    void picksAgainstTheAudienceObject() {
        QFETCH(Step, steps);
        QFETCH(QJsonObject, core);
        QFETCH(bool, ready);
        QFETCH(bool, single);
        AudiencePick pick({u"system:NEW"_s});
        const AudiencePick original = pick.copy();
        AudiencePick changed = pick.copy();
        // The steps run on a copy, so the pick that started with one group stays as the thing to
        // compare at the end.
        steps(changed);
        QCOMPARE(recordBody(changed.toCore()), core);
        QCOMPARE(changed.ready(), ready);
        QCOMPARE(changed.isSingleGroup(), single);
        // A copy is its own.
        QCOMPARE(pick.toCore(), original.toCore());
    }

    void aPickNotReadyAsksNothingAndDoneSaysWhy_data() {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QString>("missing");
        QTest::newRow("groups") << u"GROUPS"_s << u"Выберите хотя бы одну группу"_s;
        QTest::newRow("people") << u"PEOPLE"_s << u"Найдите и добавьте хотя бы одного гостя"_s;
    }
    // Opens the page with an empty pick in either scope. Nothing may be sent, neither totals nor
    // the counting state may show, and Done must name what is missing instead of calling back.
    void aPickNotReadyAsksNothingAndDoneSaysWhy() {
        QFETCH(QString, scope);
        QFETCH(QString, missing);
        PickWindow w(AudiencePick({}, scope));
        // Queued work is run and requests are waited for first, so a request the page had merely
        // put off would be seen by the checks below.
        QVERIFY(queuedWorkDone());
        QVERIFY(w.settled());
        QVERIFY(w.previews().isEmpty());
        QVERIFY(!w.shows(u"audienceTotals"_s));
        QVERIFY(!w.shows(u"audienceCounting"_s));
        w.press(u"audienceDone"_s);
        QTRY_VERIFY(labelShown(missing));
        QVERIFY(!w.returned);
        // The hint about groups belongs to the GROUPS scope, so the PEOPLE row must not show it.
        QCOMPARE(w.shows(u"audienceGroupsHint"_s), scope == u"GROUPS");
    }

    void quickTicksCountOnceAfterTheLast() {
        PickWindow w(AudiencePick({u"system:NEW"_s}));
        QTRY_COMPARE(w.previews().size(), 1);  // opening counts at once
        QVERIFY(w.settled());
        QTRY_VERIFY(w.shows(u"audienceReceive"_s));
        w.tick(u"system:LOST"_s);
        w.tick(u"segment:seg-7"_s);
        // NEW was ticked from the start, so this press unticks it: after three presses the pick
        // holds LOST and seg-7, which is what the single request must carry.
        w.tick(u"system:NEW"_s);
        QVERIFY(w.page->countTimer()->isActive());
        // With the pause still running and nothing left unanswered, the one request in the log is
        // still the opening count.
        QVERIFY(w.settled());
        QCOMPARE(w.previews().size(), 1);
        w.counted();
        QTRY_COMPARE(w.previews().size(), 2);
        // Compares the whole body, which also proves that q is absent while the list search is
        // empty. The channel and the control percent come from the constructor unchanged, the
        // percent still as text.
        QCOMPARE(w.lastPreview(),
                 (QJsonObject{{"pick", core(u"GROUPS"_s, {{"segmentIds", QJsonArray{"seg-7"}},
                                                          {"systemSegments", QJsonArray{"LOST"}},
                                                          {"addCustomerIds", QJsonArray{}},
                                                          {"removeCustomerIds", QJsonArray{}}})},
                              {"channel", "SMS"},
                              {"controlPercent", "10"},
                              {"list", "RECEIVE"},
                              {"limit", 50}}));
        // Unticking the last group empties the pick: no count, no totals.
        w.tick(u"system:LOST"_s);
        w.tick(u"segment:seg-7"_s);
        // The page may stop the pause once the pick is empty or let it run out; both are accepted,
        // as long as no third request follows.
        QVERIFY(!w.page->countTimer()->isActive() || pausePasses(w.page->countTimer()));
        QVERIFY(w.settled());
        QCOMPARE(w.previews().size(), 2);
        QVERIFY(!w.shows(u"audienceTotals"_s));
    }

    void anOvertakenAnswerIsNotShown() {
        FakeHold slow;
        PickWindow w(AudiencePick({u"system:NEW"_s}), FakeResponse::json(preview(1)).held(slow));
        // The first request must have reached the server before the handler is replaced below;
        // otherwise it could get the new answer and there would be no old one to overtake.
        QVERIFY(slow.waitForRequest());
        QVERIFY(w.shows(u"audienceCounting"_s));
        w.f->server.on("POST", kPreview, FakeResponse::json(preview(9)));
        w.tick(u"system:LOST"_s);
        w.counted();
        QTRY_COMPARE(w.text(u"audienceReceive"_s), u"Получат: 9"_s);
        // The older answer, 1, is let go only after 9 is on screen. It must have been dealt with
        // before the text is read again, so settled() comes first and the second comparison does
        // not retry.
        slow.release();
        QVERIFY(w.settled());
        QCOMPARE(w.text(u"audienceReceive"_s), u"Получат: 9"_s);
        // A failure then shows its notice in place of the cards.
        w.f->server.on("POST", kPreview, FakeResponse::error(500, u"INTERNAL"_s));
        w.tick(u"segment:seg-7"_s);
        w.counted();
        QTRY_VERIFY(w.shows(u"audienceCountFailed"_s));
        QVERIFY(!w.shows(u"audienceTotals"_s));
        QCOMPARE(w.text(u"audienceCountFailed"_s), u"Не удалось посчитать. Попробуйте ещё раз"_s);
    }

    // Parts that are zero get no line. In the second row noConsent is 4, contactLimit 5 and
    // removed 0, so two reasons are listed and there is no line for removed.
    void totals_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("zeros") << preview(12) << QStringList{"audienceReceive", "audienceMayChange"};
        QTest::newRow("all parts")
            << preview(12, {{"later", 2}, {"control", 3},
                            {"notReceive", QJsonObject{{"noConsent", 4}, {"contactLimit", 5}, {"removed", 0}}}})
            << QStringList{"audienceReceive", "audienceLater", "audienceSkip", "audienceSkip-noConsent",
                           "audienceSkip-contactLimit", "audienceControl", "audienceMayChange"};
    }
    void totals() {
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, shown);
        PickWindow w(AudiencePick({u"system:NEW"_s}), FakeResponse::json(answer));
        QTRY_VERIFY(w.shows(u"audienceReceive"_s));
        QStringList lines;
        // Collects the named labels that are not hidden inside the window. The lists are compared
        // in order, so an extra, missing or moved line fails the row.
        for (QLabel* label : w.page->findChild<QWidget*>(u"audienceTotals"_s)->findChildren<QLabel*>())
            if (label->isVisibleTo(&w.window) && !label->objectName().isEmpty())
                lines << label->objectName();
        QCOMPARE(lines, shown);
        QCOMPARE(w.text(u"audienceReceive"_s), u"Получат: 12"_s);
        if (shown.contains(u"audienceSkip"_s)) {
            // The sum of the reasons, 4 + 5 + 0 = 9; the 2 for later and the 3 in the control
            // group are not part of it.
            QCOMPARE(w.text(u"audienceSkip"_s), u"Не получат: 9"_s);
            QCOMPARE(w.text(u"audienceControl"_s), u"Контрольная группа, ей не отправим: 3"_s);
        }
    }

    // Covers the three kinds of rows: g-1 is added by hand and can be removed, g-2 is removed and
    // can be returned, g-3 has no consent and gets neither button. g-2 also has no name, so the
    // page must supply words for it.
    void theListedGuests() {
        const QJsonArray people{
            QJsonObject{{"id", "g-1"}, {"name", "Айгерим"}, {"phone", "+77015550101"}, {"state", "RECEIVE"}, {"manual", true}},
            QJsonObject{{"id", "g-2"}, {"phone", "+77015550102"}, {"state", "REMOVED"}},
            QJsonObject{{"id", "g-3"}, {"name", "Сауле"}, {"phone", "+77015550103"}, {"state", "NO_CONSENT"}}};
        // g-1 is given to the pick as an added guest as well as marked manual in the answer, so
        // that pressing Remove has something to take out of the added list.
        PickWindow w(AudiencePick({u"system:NEW"_s}, u"GROUPS"_s, {{u"g-1"_s, {u"Айгерим"_s, u"+77015550101"_s}}}),
                     FakeResponse::json(preview(1, {{"people", people}, {"hasMore", true}})));
        QTRY_VERIFY(w.shows(u"audiencePerson-g-1"_s));
        QVERIFY(w.shows(u"audienceRemove-g-1"_s));
        QVERIFY(w.shows(u"audienceReturn-g-2"_s));
        QVERIFY(!w.find(u"audienceRemove-g-3"_s) && !w.find(u"audienceReturn-g-3"_s));
        QVERIFY(labelShown(u"+7 701 555 01 01 · добавлен вручную"_s));
        QVERIFY(labelShown(u"Без имени"_s));
        // hasMore is true in this answer, which is what brings up the advice to narrow the search.
        QVERIFY(w.shows(u"audienceNarrowSearch"_s));
        // An added guest leaves the added ones; a group's guest goes to the removed; return brings it back.
        w.press(u"audienceRemove-g-1"_s);
        // Leaving the added list is enough for g-1; it must not turn up among the removed too.
        QVERIFY(!w.page->pick().isAdded(u"g-1"_s));
        QVERIFY(w.page->pick().removed.isEmpty());
        w.press(u"audienceReturn-g-2"_s);
        QVERIFY(w.page->pick().removed.isEmpty());
        // The list switch counts at once; one character of the list search sends no q.
        const int before = int(w.previews().size());
        QVERIFY(w.settled());
        // Stops a pause the two presses may have left running, so that the next request can only
        // come from the list switch. The switch sends it without the pause being ended by hand.
        w.page->countTimer()->stop();
        w.press(u"audienceList-SKIP"_s);
        QTRY_COMPARE(int(w.previews().size()), before + 1);
        QCOMPARE(w.lastPreview().value("list"), QJsonValue("SKIP"));
        // Spaces do not count: this trims to one letter, so the count is sent again but without q.
        // The next text trims to two letters and is sent as q without its spaces.
        w.line(u"audienceListSearch"_s, u" а "_s);
        w.counted();
        QTRY_COMPARE(int(w.previews().size()), before + 2);
        QVERIFY(!w.lastPreview().contains("q"));
        w.line(u"audienceListSearch"_s, u" ай "_s);
        w.counted();
        QTRY_COMPARE(int(w.previews().size()), before + 3);
        QCOMPARE(w.lastPreview().value("q"), QJsonValue("ай"));
    }

    // A new language, and a count that brings the same answer again, keep the listed guests; their
    // words follow the language.
    void theListedGuestsStayOverALanguageSwitch() {
        const QJsonArray people{
            QJsonObject{{"id", "g-1"}, {"name", "Айгерим"}, {"phone", "+77015550101"}, {"state", "RECEIVE"}, {"manual", true}},
            QJsonObject{{"id", "g-2"}, {"phone", "+77015550102"}, {"state", "REMOVED"}}};
        PickWindow w(AudiencePick({u"system:NEW"_s}, u"GROUPS"_s, {{u"g-1"_s, {u"Айгерим"_s, u"+77015550101"_s}}}),
                     FakeResponse::json(preview(1, {{"people", people}})));
        QTRY_VERIFY(w.shows(u"audiencePerson-g-1"_s));
        QVERIFY(w.settled());
        // Guarded pointers tell a kept widget from a rebuilt one: they turn null if it is deleted,
        // and comparing them with a fresh lookup catches a new widget under the same name.
        const QPointer<QWidget> person = w.find(u"audiencePerson-g-1"_s);
        const QPointer<QWidget> total = w.find(u"audienceReceive"_s);
        // Causes a second count that gets the same answer, so the rows have to survive both a
        // repeated answer and the language switch.
        w.tick(u"system:LOST"_s);
        w.counted();
        QTRY_COMPARE(int(w.previews().size()), 2);
        QVERIFY(w.settled());
        // The language is shared by the whole application. Everything is therefore read into
        // locals first and Russian is restored before the first check, since a failing check
        // returns at once and would leave Kazakh on for the tests that follow.
        setAppLanguage(u"kk"_s);
        const CrmTexts& kk = stringsFor(u"kk"_s).crm();
        const bool kept = person && total && w.find(u"audiencePerson-g-1"_s) == person &&
                          w.find(u"audienceReceive"_s) == total;
        const QString remove = w.find<TabroButton>(u"audienceRemove-g-1"_s)->params().label;
        const QString back = w.find<TabroButton>(u"audienceReturn-g-2"_s)->params().label;
        const QString receive = w.text(u"audienceReceive"_s);
        const bool manual = labelShown(u"+7 701 555 01 01 · "_s + kk.audienceManual());
        setAppLanguage(u"ru"_s);
        QVERIFY(kept);
        QCOMPARE(remove, kk.remove());
        QCOMPARE(back, kk.returnLabel());
        QCOMPARE(receive, kk.audienceWillReceive(1));
        QVERIFY(manual);
        QVERIFY(labelShown(u"+7 701 555 01 01 · добавлен вручную"_s));
    }

    void findingGuests() {
        PickWindow w(AudiencePick({u"system:NEW"_s}));
        QJsonArray found;
        // Ten guests are offered so that the limit of the list shows: the eighth must appear and
        // the ninth must not exist.
        for (int i = 1; i <= 10; ++i)
            found.append(QJsonObject{{"id", QString(u"g-%1"_s.arg(i))}, {"name", QString(u"Гость %1"_s.arg(i))},
                                     {"phone", "+77015550101"}});
        FakeHold gate;
        w.f->server.on("GET", kCustomers, FakeResponse::json(QJsonObject{{"items", found}}).held(gate));
        // One character finds nothing.
        w.line(u"audienceFind"_s, u"А"_s);
        // One letter does not even start the search pause, so there is nothing to wait for.
        QVERIFY(!w.page->findTimer()->isActive());
        w.line(u"audienceFind"_s, u" Ай "_s);
        QVERIFY(pausePasses(w.page->findTimer()));
        QVERIFY(gate.waitForRequest());
        // The search text goes out without its surrounding spaces.
        QCOMPARE(w.f->server.requests("GET", kCustomers).first().query.queryItemValue("q"), u"Ай"_s);
        // Mend: shortened below two characters before the answer came, the list stays empty.
        w.line(u"audienceFind"_s, u"А"_s);
        gate.release();
        QVERIFY(w.settled());
        // The row may be missing or merely hidden; either counts as an empty list.
        QVERIFY(!w.find(u"audienceFound-g-1"_s) || !w.shows(u"audienceFound-g-1"_s));
        w.line(u"audienceFind"_s, u"Ай"_s);
        QVERIFY(pausePasses(w.page->findTimer()));
        QTRY_VERIFY(w.shows(u"audienceFound-g-8"_s));
        QVERIFY(!w.find(u"audienceFound-g-9"_s));
        w.press(u"audienceAdd-g-2"_s);
        // An added guest stays in the results, but its button is disabled so it cannot be added
        // twice; its neighbours stay enabled.
        QTRY_VERIFY(!w.enabled(u"audienceAdd-g-2"_s));
        QVERIFY(w.enabled(u"audienceAdd-g-3"_s));
        QCOMPARE(w.text(u"audienceAddedCount"_s), u"Добавлено вручную: 1"_s);
        w.press(u"audienceDone"_s);
        QVERIFY(w.returned);
        // Added guests are kept as pairs of id and guest, and the name comes from the search
        // result, not from another request.
        QCOMPARE(w.returned->added.first().first, u"g-2"_s);
        QCOMPARE(w.returned->added.first().second.name, u"Гость 2"_s);
    }

    void theAddCardFollowsTheScope() {
        PickWindow w(AudiencePick({u"system:NEW"_s}));
        QVERIFY(w.shows(u"audienceAddCard"_s));
        QCOMPARE(w.text(u"audienceAddTitle"_s), u"Добавить людей к группам"_s);
        w.press(u"audienceScope-PEOPLE"_s);
        QCOMPARE(w.text(u"audienceAddTitle"_s), u"Кому отправить: найдите гостей"_s);
        w.press(u"audienceScope-ALL"_s);
        QVERIFY(!w.shows(u"audienceAddCard"_s));
        // A change of scope waits for the counting pause, unlike the list switch. The comparison
        // below retries because the last logged request may still be the opening count.
        w.counted();
        QTRY_COMPARE(w.lastPreview().value("pick"), QJsonValue(core(u"ALL"_s, {{"removeCustomerIds", QJsonArray{}}})));
    }

    // Deletes the page while a count and a guest search are both unanswered, then lets the answers
    // in. Nothing may reach back to the deleted page.
    void closedMidRequest() {
        FakeHold gate;
        PickWindow w(AudiencePick({u"system:NEW"_s}), FakeResponse::json(preview(1)).held(gate));
        QVERIFY(gate.waitForRequest());
        w.f->server.on("GET", kCustomers, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(gate));
        w.line(u"audienceFind"_s, u"Ай"_s);
        QVERIFY(pausePasses(w.page->findTimer()));
        // Both requests wait on the same gate, so the test goes on only when the count and the
        // search are both under way.
        QTRY_COMPARE(gate.waiting(), 2);
        w.tick(u"system:LOST"_s);
        QVERIFY(w.page->countTimer()->isActive());
        w.page->hide();
        // Hiding the page cancels a pause that was running, so a hidden page does not start a
        // count.
        QVERIFY(!w.page->countTimer()->isActive());
        w.page->show();
        w.tick(u"system:LOST"_s);
        QPointer<QTimer> timer = w.page->countTimer();
        // Deleting the page directly is fine for the window: a child widget takes itself off its
        // parent, so it is not deleted a second time. The guarded timer turning null shows that
        // the timer went with the page.
        delete w.page.data();
        QVERIFY(!timer);
        gate.release();
        QVERIFY(w.settled());
        // Runs what the late answers may have queued while still inside this test, so a callback
        // into the deleted page would show up here and not in a later test.
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(AudiencePickTest)
#include "audience_pick_test.moc"
