// Review cases against the fake server: the calls and their bodies, the cases tab (the case asked
// for, the filters, the promotions, the refresh while shown, answers that come late) and the
// case card (what a closed or read-only case shows, the conditions of its buttons, the bodies
// its actions send, the compensation sent once, stale versions read again).
#include "app_language.h"
#include "settings_fixture.h"

#include "state/guests/reviews_api.h"
#include "ui/common/announcers.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "ui/ratings/ratings_section.h"
#include "ui/ratings/review_case_card.h"
#include "ui/ratings/review_cases_tab.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace {

// Path shared by every case route. Counting requests under it takes in the list with any status
// query but not the cases below it: opening c2 reads /review-cases/c2 and leaves the list count as
// it was.
const QString kCases = kBase + u"/review-cases"_s;

// A whole case that can be worked on: IN_WORK, canWork true, version 3 and no compensation. A test
// passes in more only what differs, so {{"version", 7}} gives the same case at version 7.
QJsonObject caseJson(const QString& id, QJsonObject more = {}) {
    QJsonObject c{{"id", id},
                  {"version", 3},
                  {"status", "IN_WORK"},
                  {"canWork", true},
                  {"orderNo", 101},
                  {"food", 2},
                  {"channel", "WHATSAPP"},
                  {"comment", "Пицца пришла холодной"},
                  {"guestName", "Айгерим"},
                  {"guestPhone", "+77010000001"},
                  {"restaurantName", "Абая"},
                  {"orderTotal", "4500.50"},
                  {"orderType", "DELIVERY"},
                  {"courierName", "Ерлан"},
                  {"lateMinutes", 25},
                  {"tags", QJsonArray{"LATE"}},
                  {"messages", QJsonArray()},
                  {"closeNote", ""}};
    // insert() replaces the value of a key already there. A null passed in more stays in the
    // object as null, which is how the tests get a case without a guest name, total or courier.
    for (auto it = more.begin(); it != more.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

QJsonObject listJson(const QStringList& ids, std::optional<int> inWork = std::nullopt) {
    QJsonArray items;
    for (const QString& id : ids)
        items.append(QJsonObject{{"id", id},
                                 {"orderNo", 100 + items.size()},
                                 {"food", 2},
                                 {"restaurantName", "Абая"},
                                 {"createdAt", "2026-03-01T20:30:00Z"}});
    QJsonObject list{{"items", items}};
    if (inWork)
        list.insert("inWork", *inWork);
    return list;
}

// The status sits on the promotion itself, while requiresCode and the name sit in its current
// part, so a reader has to look at both levels to pick the active ones that need a code.
QJsonObject promotion(const QString& id, const QString& status, bool code) {
    return {{"id", id}, {"status", status}, {"current", QJsonObject{{"requiresCode", code}, {"name", QString(u"Акция "_s + id)}}}};
}

// Answers that let the tab and any case open. Routes a test adds afterwards, for the same path or
// for a single case, take precedence over these.
void caseRoutes(FakeServer& s) {
    s.on("GET", kCases, FakeResponse::json(listJson({u"c1"_s, u"c2"_s}, 2)));
    // The last part of the path becomes the id of the answer, so /review-cases/c2 returns case c2
    // and the tests can open any id without a route of its own.
    s.on("GET", kCases + u"/*"_s, [](const FakeRequest& r) {
        return FakeResponse::json(caseJson(r.path.section(u'/', -1)));
    });
    // Four promotions, of which only p1 and p4 fit a promo code compensation: p2 needs no code and
    // p3 is archived.
    s.on("GET", kBase + u"/promotions"_s,
         FakeResponse::json(QJsonObject{{"items", QJsonArray{promotion(u"p1"_s, u"ACTIVE"_s, true),
                                                             promotion(u"p2"_s, u"ACTIVE"_s, false),
                                                             promotion(u"p3"_s, u"ARCHIVED"_s, true),
                                                             promotion(u"p4"_s, u"ACTIVE"_s, true)}}}));
}

const QStringList kRights{u"guest.rating.view"_s, u"loyalty.manage"_s};

// A page with the case routes in place before a test's own are added. The tab is null until open()
// runs, and the pointer is not cleared when a test deletes the tab, so it must not be used after
// that.
struct CasesPage : SettingsPage {
    ReviewCasesTab* tab = nullptr;
    explicit CasesPage(const QStringList& rights = kRights, const std::function<void(FakeServer&)>& more = {})
        : SettingsPage(rights, [&](FakeServer& s) {
              caseRoutes(s);
              if (more)
                  more(s);
          }) {
        window->resize(1400, 900);
    }
    // Without a focus no particular case is asked for. The poll settings matter only to tests of
    // the refresh, which pass a period of a few milliseconds and a lifecycle they drive
    // themselves.
    void open(std::optional<QString> focus = std::nullopt, ReviewCasesPoll poll = {}) {
        tab = new ReviewCasesTab(c(), std::move(focus), nullptr, poll);
        show(tab);
    }
    template <typename T = QWidget> T* in(const QString& key) const { return shown<T>(key); }
    // A chip takes presses only while it has a change callback, so that is what counts as on. A
    // chip that is not there gives false as well.
    bool chipOn(const QString& code) const {
        auto* chip = shown<TabroFilterChip>(u"caseReason-"_s + code);
        return chip && bool(chip->params().onChanged);
    }
    // False means either not selected or not there. A test that needs to tell the two apart also
    // looks the chip up by its key.
    bool chipSelected(const QString& code) const {
        auto* chip = shown<TabroFilterChip>(u"caseReason-"_s + code);
        return chip && chip->params().selected;
    }
    // A failed QVERIFY returns from this helper only; the failure is recorded, but the calling
    // test goes on to its next line. The click lands 8 pixels from the left edge at half height,
    // whatever the width of the chip.
    void toggleChip(const QString& code) const {
        auto* chip = shown<TabroFilterChip>(u"caseReason-"_s + code);
        QVERIFY(chip);
        QTest::mouseClick(chip, Qt::LeftButton, {}, QPoint(8, chip->height() / 2));
    }
    // Replaces the whole text rather than adding to it. setPlainText still emits textChanged, so
    // the tab learns of the reply as it would from typing.
    void typeReply(const QString& text) const {
        auto* field = shown<QPlainTextEdit>(u"caseReply"_s);
        QVERIFY(field);
        field->setPlainText(text);
    }
};

} // namespace

// Qt Test runs each private slot as one test. The class has no members, so nothing is carried from
// one test to the next through it. The QTRY_ checks run the event loop until they hold or time
// out, while the plain ones look at the state right now; swapping one for the other changes what a
// test proves.
class ReviewCasesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void callsAsTheServerExpects() {
        SettingsPage p({u"guest.rating.view"_s}, [](FakeServer& s) {
            // The double star also covers the deeper paths such as /messages and /close. The id "c
            // 1" has a space on purpose: it has to arrive as c%201 in the target.
            s.on("GET", kCases + u"/**"_s, FakeResponse::json(caseJson(u"c 1"_s)));
            s.on("POST", kCases + u"/**"_s, FakeResponse::json(caseJson(u"c 1"_s)));
            s.on("PUT", kCases + u"/**"_s, FakeResponse::json(caseJson(u"c 1"_s)));
            s.on("GET", kCases, FakeResponse::json(listJson({u"c1"_s})));
        });
        (void)p.idle();
        // Whatever the page asked for while starting is dropped from the log once it has settled,
        // so the log holds the calls made below.
        p.server().clearLog();
        ReviewsApi api(p.c());
        QCOMPARE(awaitTask(api.reviewCases(u"CLOSED"_s)).items.size(), 1);
        awaitTask(api.reviewCase(u"c 1"_s));
        awaitTask(api.reviewReply(u"c 1"_s, u"Извините нас"_s));
        awaitTask(api.reviewTags(u"c 1"_s, {u"COLD"_s, u"LATE"_s}, 3));
        awaitTask(api.reviewCompensate(u"c 1"_s, {.kind = "POINTS", .amount = "500"}));
        awaitTask(api.reviewCompensate(u"c 1"_s, {.kind = "PROMO_CODE", .promotionId = "p1"}));
        awaitTask(api.reviewClose(u"c 1"_s, u"Извинились"_s, 4));
        struct Expected {
            QByteArray method;
            QByteArray target;
            std::optional<QJsonValue> body;
        };
        // In the order of the calls above. A GET has no body to compare. The compensation bodies
        // also show that a field left unset is not sent: POINTS goes without promotionId,
        // PROMO_CODE without amount.
        const QList<Expected> expected{
            {"GET", "/review-cases?status=CLOSED", {}},
            {"GET", "/review-cases/c%201", {}},
            {"POST", "/review-cases/c%201/messages", QJsonObject{{"body", "Извините нас"}}},
            {"PUT", "/review-cases/c%201/tags", QJsonObject{{"tags", QJsonArray{"COLD", "LATE"}}, {"version", 3}}},
            {"POST", "/review-cases/c%201/compensation", QJsonObject{{"kind", "POINTS"}, {"amount", "500"}}},
            {"POST", "/review-cases/c%201/compensation", QJsonObject{{"kind", "PROMO_CODE"}, {"promotionId", "p1"}}},
            {"POST", "/review-cases/c%201/close", QJsonObject{{"note", "Извинились"}, {"version", 4}}},
        };
        QList<FakeRequest> r;
        for (const FakeRequest& request : p.server().requests())
            if (request.path.startsWith(kCases))
                r.append(request);
        // The sizes are compared first, because the loop indexes both lists by the same number and
        // a missing request would run past the end.
        QCOMPARE(r.size(), expected.size());
        for (qsizetype i = 0; i < r.size(); ++i) {
            QCOMPARE(r[i].method, expected[i].method);
            QCOMPARE(r[i].rawTarget, QByteArray("/api/v1") + expected[i].target);
            if (expected[i].body)
                QCOMPARE(r[i].json(), *expected[i].body);
            // Versions go in the bodies only.
            QVERIFY(!r[i].hasHeader("If-Match"));
            // Writes carry the key whatever their method, the PUT of the tags included; reads
            // carry none.
            QCOMPARE(r[i].hasHeader("Idempotency-Key"), r[i].method != "GET");
        }
    }

    // A compensation whose answer was lost goes again under the same key: the guest gets it once.
    void aCompensationGoesOnce() {
        SettingsPage p({u"guest.rating.view"_s});
        // Every answer is lost until the line comes back.
        auto lose = std::make_shared<bool>(true);
        p.server().on("POST", kCases + u"/c1/compensation"_s, [lose](const FakeRequest&) {
            return *lose ? FakeResponse::dropped() : FakeResponse::json(caseJson(u"c1"_s));
        });
        ReviewsApi api(p.c());
        const ReviewGift body{.kind = "POINTS", .amount = "500"};
        bool failed = false;
        // awaitTask throws when the call fails. The failure is expected here and caught, so that
        // the same body can be sent a second time.
        try {
            awaitTask(api.reviewCompensate(u"c1"_s, body));
        } catch (const std::exception&) {
            failed = true;
        }
        QVERIFY(failed);
        *lose = false;
        awaitTask(api.reviewCompensate(u"c1"_s, body));
        const QList<FakeRequest> sent = p.server().requests("POST", kCases + u"/c1/compensation"_s);
        // At least two, not exactly two: the test leaves room for more than one attempt within a
        // call. The first request is one whose answer was lost and the last is the one answered,
        // so equal keys on these two tie both calls together.
        QVERIFY(sent.size() >= 2);
        QCOMPARE(sent.last().header("Idempotency-Key"), sent.first().header("Idempotency-Key"));
    }

    void recordsReadWithTheirGaps() {
        const ReviewCase read = ReviewCase::fromJson(caseJson(
            u"c1"_s, {{"food", 2.5},
                      {"lateMinutes", 1e30},
                      {"compensation", QJsonObject{{"kind", "PROMO_CODE"}, {"ref", "SORRY10"}}},
                      {"messages", QJsonArray{QJsonObject{{"author", "u7"}, {"body", "<b>Извините</b>"}}}}}));
        // The rating is kept as text, so 2.5 does not lose its half.
        QCOMPARE(read.food, u"2.5"_s);
        // 1e30 does not fit 64 bits; the value is held at the largest qint64 instead of
        // overflowing.
        QCOMPARE(read.lateMinutes, std::numeric_limits<qint64>::max());
        QCOMPARE(read.compensation->ref, u"SORRY10"_s);
        // A message without a user name reads as having none; the author id "u7" is not put in its
        // place.
        QCOMPARE(read.messages.first().userName, std::nullopt);
        const ReviewCaseList list = ReviewCaseList::fromJson(listJson({u"c1"_s}));
        // A missing count stays missing rather than turning into 0, which would claim that nothing
        // is in work.
        QCOMPARE(list.inWork, std::nullopt);
        QCOMPARE(list.items.first().comment, std::nullopt);
    }

    // ---- the tab

    void aFocusCaseOpensAtOnceEvenClosed() {
        CasesPage p(kRights, [](FakeServer& s) {
            // c9 is in none of the list's rows, so the card can only come from the read of the
            // case itself.
            s.on("GET", kCases + u"/c9"_s,
                 FakeResponse::json(caseJson(u"c9"_s, {{"status", "CLOSED"}, {"closeNote", "Извинились"}})));
        });
        p.open(u"c9"_s);
        QTRY_VERIFY(p.tab->card());
        QCOMPARE(p.tab->card()->id, u"c9"_s);
        QTRY_VERIFY(p.tab->list());
        // The list still starts with the cases in work, although the case asked for is closed: the
        // focus does not move the filter.
        QVERIFY(p.server().requests("GET", kCases).first().rawTarget.endsWith("/review-cases?status=IN_WORK"));
        QCOMPARE(p.label(u"caseClosed"_s), u"Закрыт: Извинились"_s);
        auto* filter = p.in<TabroSegmented>(u"reviewCasesFilter"_s);
        QCOMPARE(filter->params().segments.front().label, u"В работе 2"_s);
        // Rows: title, comment or its stand-in, the branch and the day in the branch's zone.
        auto* rows = p.in<ReviewCaseRows>(u"reviewCasesList"_s);
        QVERIFY(rows);
        QCOMPARE(rows->row(u"reviewCase-c1"_s)->title, u"Заказ № 100 · Еда: 2 из 5"_s);
        QCOMPARE(rows->row(u"reviewCase-c1"_s)->subtitle, u"Гость не написал текст\nАбая, 02.03.2026"_s);
        QVERIFY(!rows->row(u"reviewCase-c1"_s)->selected);
    }

    // The section hands the case asked for to its tab; a section made again opens none.
    void theSectionHandsOverTheCaseAskedFor() {
        CasesPage p;
        // The request is a pair of a kind and an id; the section acts on it while it is being
        // built.
        p.c().focusRequest = QPair<QString, QString>(u"review_case"_s, u"c2"_s);
        p.show(new RatingsSection(p.c()));
        QTRY_VERIFY(p.shown<ReviewCasesTab>(u"reviewCasesTab"_s));
        auto* tab = p.shown<ReviewCasesTab>(u"reviewCasesTab"_s);
        QCOMPARE(tab->selected(), std::optional(u"c2"_s));
        QTRY_VERIFY(tab->card() && tab->card()->id == u"c2");
        // Built from the same context after the first section has taken the request, so it finds
        // none left. It is never shown on the page, so the test deletes it itself.
        auto* again = new RatingsSection(p.c());
        QVERIFY(!again->findChild<ReviewCasesTab*>()->selected());
        delete again;
    }

    void closedShowsTheLoadingFrameAndKeepsTheCard() {
        // Declared before the page and therefore destroyed after it, so the hold outlives the
        // server whose answer it keeps back. The other tests with a hold keep this order too.
        FakeHold closed;
        CasesPage p(kRights, [&](FakeServer& s) {
            // The route names the query, so only the CLOSED list is held; the IN_WORK list still
            // comes from the common routes.
            s.on("GET", kCases + u"?status=CLOSED"_s, FakeResponse::json(listJson({})).held(closed));
        });
        p.open(u"c1"_s);
        QTRY_VERIFY(p.tab->card() && p.tab->list());
        pressControl(p.in(u"reviewCasesFilter-CLOSED"_s));
        QVERIFY(closed.waitForRequest());
        // The old rows go as soon as the filter changes, while the answer is still held. Otherwise
        // cases in work would stand under the closed filter until it came.
        QVERIFY(!p.tab->list());
        QVERIFY(p.in(u"reviewCasesPane"_s)->findChild<PageLoading*>()->isVisible());
        QCOMPARE(p.tab->card()->id, u"c1"_s);
        QVERIFY(p.in(u"reviewCaseCard"_s));
        // No count while there is no list.
        QCOMPARE(p.in<TabroSegmented>(u"reviewCasesFilter"_s)->params().segments.front().label, u"В работе"_s);
        closed.release();
        QTRY_VERIFY(p.tab->list());
        QTRY_COMPARE(p.label(u"reviewCasesEmpty"_s), u"Плохих отзывов нет"_s);
    }

    void promotionsOnlyForLoyaltyManagers() {
        {
            CasesPage p({u"guest.rating.view"_s});
            p.open();
            QTRY_VERIFY(p.tab->list());
            // Waiting until the page is idle gives a stray request time to go out; a count of 0
            // taken earlier would prove nothing.
            QVERIFY(p.idle());
            QCOMPARE(p.server().count("GET", kBase + u"/promotions"_s), 0);
            QVERIFY(p.tab->fields().codePromotions.isEmpty());
        }
        CasesPage p;
        p.open();
        QTRY_COMPARE(p.tab->fields().codePromotions.size(), 2);
        QCOMPARE(p.tab->fields().codePromotions[0].id, u"p1"_s);
        QCOMPARE(p.tab->fields().codePromotions[1].id, u"p4"_s);
        // A failed read keeps them, and says nothing.
        p.server().on("GET", kBase + u"/promotions"_s, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        // Loading the list reads the promotions along with it, which brings their count from 1 to
        // 2.
        p.tab->loadList();
        QTRY_COMPARE(p.server().count("GET", kBase + u"/promotions"_s), 2);
        QVERIFY(p.idle());
        QCOMPARE(p.tab->fields().codePromotions.size(), 2);
        QCOMPARE(p.message(), QString());
    }

    void refreshesOnlyWhileShown() {
        CasesPage p;
        AppLifecycle lifecycle;
        auto* document = new OpenDocument(p.window.get());
        // A period of 20 ms lets several refreshes pass within the test; the first three reads
        // show that the timer is driving them.
        p.open(std::nullopt, {.period = std::chrono::milliseconds(20), .lifecycle = &lifecycle});
        QTRY_VERIFY(p.server().count("GET", kCases) >= 3);
        document->setShown(false);
        QVERIFY(p.idle());
        int reads = p.server().count("GET", kCases);
        // The poll goes on ticking while the tab is hidden, it just does not read. Waiting for
        // three more ticks shows that reads were due and were skipped, not that the timer had yet
        // to fire.
        int ticks = p.tab->poll()->ticks();
        QTRY_VERIFY(p.tab->poll()->ticks() >= ticks + 3);
        QCOMPARE(p.server().count("GET", kCases), reads);
        // Reported before the document is shown again, so the two conditions are seen apart:
        // showing it reads once even in the background, and the ticks after that read nothing.
        lifecycle.report(Qt::ApplicationInactive);
        document->setShown(true);
        QTRY_COMPARE(p.server().count("GET", kCases), reads + 1); // shown again: at once
        QVERIFY(p.idle());
        reads = p.server().count("GET", kCases);
        ticks = p.tab->poll()->ticks();
        QTRY_VERIFY(p.tab->poll()->ticks() >= ticks + 3);
        QCOMPARE(p.server().count("GET", kCases), reads); // in the background
        lifecycle.report(Qt::ApplicationActive);
        QTRY_VERIFY(p.server().count("GET", kCases) > reads);
        // The refresh never reads the card again.
        QCOMPARE(p.server().count("GET", kCases + u"/c1"_s), 0);
    }

    // A new language re-words the open case in place: the typed reply stays, with the focus, and
    // the server is asked nothing.
    void theOpenCaseKeepsTheReplyOverALanguageChange() {
        CasesPage p;
        p.open(u"c1"_s);
        QTRY_VERIFY(p.in(u"caseReply"_s));
        QVERIFY(p.idle());
        // A QPointer turns null when its object is destroyed, so a card rebuilt for the new
        // language would be noticed instead of leaving a dangling pointer.
        QPointer<ReviewCaseCard> card = p.in<ReviewCaseCard>(u"reviewCaseCard"_s);
        auto* reply = p.in<QPlainTextEdit>(u"caseReply"_s);
        reply->setFocus();
        reply->insertPlainText(u"Извините"_s);
        p.server().clearLog();
        const auto back = switchAppLanguage(u"kk"_s);
        const BonusTexts& kk = stringsFor(u"kk"_s).bonus();
        QVERIFY(card);
        QCOMPARE(p.in<ReviewCaseCard>(u"reviewCaseCard"_s), card.data());
        QCOMPARE(p.in<TabroButton>(u"caseSendReply"_s)->params().label, kk.sendAnswer());
        QCOMPARE(p.in<TabroButton>(u"caseClose"_s)->params().label, kk.close());
        QCOMPARE(reply->accessibleName(), kk.answer());
        QCOMPARE(reply->toPlainText(), u"Извините"_s);
        QTRY_VERIFY(reply->hasFocus());
        // Settling first gives a request set off by the language change time to reach the log
        // before the log is checked for being empty.
        QVERIFY(p.idle());
        QVERIFY(p.server().requests().isEmpty());
    }

    void anotherCaseKeepsTheAmountAndEmptiesTheReply() {
        CasesPage p;
        p.open(u"c1"_s);
        QTRY_VERIFY(p.in(u"caseReply"_s));
        p.typeReply(u"Извините"_s);
        // 700 is the value followed through the switch. The reply and the closing note are about
        // the case being left, so only the amount may still be there afterwards.
        p.typeIn(u"caseAmount"_s, u"700"_s);
        p.typeIn(u"caseCloseNote"_s, u"Позвонили"_s);
        auto* rows = p.in<ReviewCaseRows>(u"reviewCasesList"_s);
        QTRY_VERIFY(rows);
        // A real click in the middle of the row, so the switch goes through the list as it does
        // for a user, not through openCase().
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(u"reviewCase-c2"_s).center());
        QTRY_VERIFY(p.tab->card() && p.tab->card()->id == u"c2");
        QTRY_VERIFY(p.in(u"caseReply"_s));
        QCOMPARE(p.in<QPlainTextEdit>(u"caseReply"_s)->toPlainText(), QString());
        QCOMPARE(p.in<QLineEdit>(u"caseCloseNote"_s)->text(), QString());
        QCOMPARE(p.in<QLineEdit>(u"caseAmount"_s)->text(), u"700"_s);
        QVERIFY(rows->row(u"reviewCase-c2"_s)->selected);
    }

    void aLateCardForAnotherCaseIsDropped() {
        FakeHold first;
        CasesPage p(kRights, [&](FakeServer& s) {
            s.on("GET", kCases + u"/c1"_s, FakeResponse::json(caseJson(u"c1"_s)).held(first));
        });
        p.open(u"c1"_s);
        QVERIFY(first.waitForRequest());
        // c2 is asked for while c1 is still held, so the answers arrive in the opposite order of
        // the requests: c2 first, c1 last. The last to arrive must not win.
        p.tab->openCase(u"c2"_s);
        QTRY_VERIFY(p.tab->card());
        first.release();
        QVERIFY(p.idle());
        QCOMPARE(p.tab->card()->id, u"c2"_s);
        // The tab's own record and the one the card view draws are checked separately, since a
        // late answer could reach either.
        QCOMPARE(p.tab->cardView()->record().id, u"c2"_s);
    }

    // An action's answer is the card of its own case only: here it comes after another was opened.
    void anActionAnsweredAfterAnotherCaseOpened() {
        FakeHold reply;
        CasesPage p(kRights, [&](FakeServer& s) {
            s.on("POST", kCases + u"/c1/messages"_s,
                 FakeResponse::json(caseJson(u"c1"_s, {{"version", 4}})).held(reply));
        });
        p.open(u"c1"_s);
        QTRY_VERIFY(p.in(u"caseReply"_s));
        p.typeReply(u"  Извините нас  "_s);
        QTRY_VERIFY(p.on(u"caseSendReply"_s));
        p.click(u"caseSendReply"_s);
        QVERIFY(reply.waitForRequest());
        QVERIFY(p.tab->fields().busy);
        // While an action is under way neither the send button nor the reason chips can start a
        // second one.
        QVERIFY(!p.on(u"caseSendReply"_s) && !p.chipOn(u"COLD"_s));
        QVERIFY(p.in<QPlainTextEdit>(u"caseReply"_s)->isEnabled()); // fields stay editable
        // Taken before c2 is opened. Opening a case reads only its card, so the one extra list
        // read expected below comes from the finished action.
        const int lists = p.server().count("GET", kCases);
        p.tab->openCase(u"c2"_s);
        QTRY_VERIFY(p.tab->card() && p.tab->card()->id == u"c2");
        // Typed while c1's reply is still under way. A sent reply that finishes now must not empty
        // the field, because the text in it belongs to c2.
        p.typeReply(u"Для второго"_s);
        reply.release();
        QTRY_VERIFY(!p.tab->fields().busy);
        // The list is read again after a successful action even though its case is no longer open,
        // as the rows may have changed.
        QTRY_COMPARE(p.server().count("GET", kCases), lists + 1);
        QCOMPARE(p.tab->card()->id, u"c2"_s);
        QCOMPARE(p.tab->fields().reply, u"Для второго"_s);
        QCOMPARE(p.message(), QString()); // nothing to tell about a card not on screen
        // The spaces typed around the reply are trimmed in the body that is sent.
        QCOMPARE(p.sent("POST", u"/review-cases/c1/messages"_s).first(), QJsonObject({{"body", "Извините нас"}}));
    }

    void closedMidActionAndMidRefresh() {
        FakeHold held;
        {
            CasesPage p(kRights, [&](FakeServer& s) {
                s.on("PUT", kCases + u"/c1/tags"_s, FakeResponse::json(caseJson(u"c1"_s)).held(held));
            });
            p.open(u"c1"_s);
            QTRY_VERIFY(p.chipOn(u"COLD"_s));
            p.toggleChip(u"COLD"_s);
            QVERIFY(held.waitForRequest());
            // The tab goes first and the answer is released afterwards, so the answer comes back
            // to a tab that no longer exists. Waiting for idle lets it be handled, and the test
            // passes if nothing breaks.
            delete p.tab;
            held.release();
            QVERIFY(p.idle());
        }
        FakeHold list;
        CasesPage p(kRights, [&](FakeServer& s) {
            s.on("GET", kCases, FakeResponse::json(listJson({u"c1"_s})).held(list));
        });
        AppLifecycle lifecycle;
        p.open(std::nullopt, {.period = std::chrono::milliseconds(10), .lifecycle = &lifecycle});
        QVERIFY(list.waitForRequest());
        // The same with a read of the list instead of an action: it is still held when the tab is
        // deleted.
        delete p.tab;
        list.release();
        QVERIFY(p.idle());
    }

    // A failed read shows in the frame waiting for it, with its retry; a failed action keeps the
    // card and the typed text, and the list is not read again.
    void failures() {
        CasesPage p(kRights, [](FakeServer& s) {
            s.on("GET", kCases, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
            s.on("POST", kCases + u"/c1/messages"_s, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        });
        p.open(u"c1"_s);
        auto* listLoading = p.in(u"reviewCasesPane"_s)->findChild<PageLoading*>();
        QTRY_COMPARE(listLoading->waiting(), 1);
        QTRY_VERIFY(p.in(u"caseReply"_s)); // the card came meanwhile
        // The route is changed before the retry, so the retry is the read that succeeds.
        p.server().on("GET", kCases, FakeResponse::json(listJson({u"c1"_s})));
        listLoading->retry();
        QTRY_VERIFY(p.tab->list());
        QVERIFY(p.idle());
        // The count after the page has settled. A failed send must leave it as it is, while a
        // successful one adds a read.
        const int lists = p.server().count("GET", kCases);
        p.typeReply(u"Извините"_s);
        p.click(u"caseSendReply"_s);
        QTRY_VERIFY(!p.message().isEmpty());
        QTRY_VERIFY(!p.tab->fields().busy);
        QVERIFY(p.idle());
        QCOMPARE(p.server().count("GET", kCases), lists);
        QCOMPARE(p.tab->fields().reply, u"Извините"_s);
        // The button is ready again with the text kept, so the user can send the same reply once
        // more without retyping it.
        QVERIFY(p.on(u"caseSendReply"_s));
    }

    // ---- the card

    void whatTheCardOffers() {
        // One row for each kind of case. The flag for the chips also stands for the compensation
        // button, as both are there only on a case that can be worked on. An empty string means
        // that no such line is shown.
        struct Case {
            const char* name;
            QJsonObject more;
            bool chips;
            bool reply;
            bool closeField;
            QString compensation;
            QString closed;
        };
        // The first two rows lose the actions for different reasons: the closed case still has
        // canWork true, and the other is still IN_WORK. Either condition alone has to be enough.
        // The promo code line names its ref; the points line has none to name.
        const QList<Case> cases{
            {"closed, compensated",
             {{"status", "CLOSED"},
              {"closeNote", "Извинились"},
              {"compensation", QJsonObject{{"kind", "PROMO_CODE"}, {"ref", "SORRY10"}}}},
             false, false, false, u"Гостю отправлен промокод SORRY10"_s, u"Закрыт: Извинились"_s},
            {"in work, not ours", {{"canWork", false}, {"compensation", QJsonObject{{"kind", "POINTS"}}}},
             false, false, false, u"Гостю начислены бонусы"_s, {}},
            {"workable", {}, true, true, true, {}, {}},
        };
        for (const Case& c : cases) {
            CasesPage p(kRights, [&](FakeServer& s) {
                s.on("GET", kCases + u"/c1"_s, FakeResponse::json(caseJson(u"c1"_s, c.more)));
            });
            p.open(u"c1"_s);
            QTRY_VERIFY2(p.in(u"reviewCaseCard"_s), c.name);
            QCOMPARE(p.chipOn(u"COLD"_s), c.chips);
            QCOMPARE(bool(p.in(u"caseReply"_s)), c.reply);
            QCOMPARE(bool(p.in(u"caseCloseNote"_s)), c.closeField);
            QCOMPARE(bool(p.in(u"caseGive"_s)), c.chips);
            QCOMPARE(p.label(u"caseCompensationDone"_s), c.compensation);
            QCOMPARE(p.label(u"caseClosed"_s), c.closed);
        }
    }

    void theButtonsConditions() {
        CasesPage p;
        p.open(u"c1"_s);
        QTRY_VERIFY(p.in(u"caseCloseNote"_s));
        QVERIFY(!p.on(u"caseSendReply"_s));
        p.typeReply(u"   "_s);
        QVERIFY(!p.on(u"caseSendReply"_s));
        // The note needs three characters after trimming: "  ab  " is six characters long but
        // counts as two and keeps the button off.
        const QList<std::pair<QString, bool>> notes{{u"ab"_s, false}, {u"  ab  "_s, false}, {u"abc"_s, true}};
        for (const auto& [note, ready] : notes) {
            p.typeIn(u"caseCloseNote"_s, note);
            QVERIFY2(p.on(u"caseClose"_s) == ready, qPrintable(note));
        }
        // Only a number above zero makes the button ready; text, an empty field, zero and a
        // negative amount do not.
        const QList<std::pair<QString, bool>> amounts{
            {u"abc"_s, false}, {u""_s, false}, {u"0"_s, false}, {u"-5"_s, false}, {u"500"_s, true}};
        for (const auto& [amount, ready] : amounts) {
            p.typeIn(u"caseAmount"_s, amount);
            QVERIFY2(p.on(u"caseGive"_s) == ready, qPrintable(amount));
        }
        // A promo code: the drop-down holds the code promotions; nothing chosen yet.
        pressControl(p.in(u"caseKind-PROMO_CODE"_s));
        QTRY_VERIFY(p.in(u"casePromotion"_s));
        QVERIFY(!p.in(u"caseAmount"_s));
        QVERIFY(!p.on(u"caseGive"_s));
        auto* select = p.in<TabroSelect>(u"casePromotion"_s);
        QCOMPARE(select->combo()->count(), 2);
        select->combo()->setCurrentIndex(1);
        // setCurrentIndex() changes the combo box without emitting activated, which Qt emits for a
        // choice made by the user. The signal is therefore sent by hand. Index 1 is p4, the second
        // of the two code promotions.
        Q_EMIT select->combo()->activated(1);
        QTRY_VERIFY(p.on(u"caseGive"_s));
        QCOMPARE(p.tab->fields().promotionId, std::optional(u"p4"_s));
    }

    void noCodePromotionsShowTheHint() {
        // Without loyalty.manage the promotions are not read, so the list of code promotions is
        // empty, whatever the server has.
        CasesPage p({u"guest.rating.view"_s});
        p.open(u"c1"_s);
        QTRY_VERIFY(p.in(u"caseKind-PROMO_CODE"_s));
        pressControl(p.in(u"caseKind-PROMO_CODE"_s));
        QTRY_VERIFY(p.in(u"caseNoCodePromotions"_s));
        QCOMPARE(p.label(u"caseNoCodePromotions"_s), u"Нет акций по промокоду: создайте её в «Акции»"_s);
        QVERIFY(!p.on(u"caseGive"_s));
    }

    void reasonsKeepTheirOrder() {
        const QStringList tags{u"LATE"_s, u"COLD"_s, u"LATE"_s, u"TASTE"_s};
        // Switching a reason off removes every copy of it, here both LATE entries, and leaves the
        // rest in order.
        QCOMPARE(toggledReviewTags(tags, u"LATE"_s, false), QStringList({u"COLD"_s, u"TASTE"_s}));
        // Switching one on adds it at the end and leaves the copies already there alone.
        QCOMPARE(toggledReviewTags(tags, u"PORTION"_s, true),
                 QStringList({u"LATE"_s, u"COLD"_s, u"LATE"_s, u"TASTE"_s, u"PORTION"_s}));
        CasesPage p(kRights, [&](FakeServer& s) {
            s.on("GET", kCases + u"/c1"_s, FakeResponse::json(caseJson(u"c1"_s, {{"tags", QJsonArray{"LATE", "COLD", "TASTE"}}})));
            s.on("PUT", kCases + u"/c1/tags"_s, FakeResponse::json(caseJson(u"c1"_s, {{"version", 4}, {"tags", QJsonArray{"LATE", "TASTE"}}})));
        });
        p.open(u"c1"_s);
        QTRY_VERIFY(p.chipOn(u"COLD"_s));
        p.toggleChip(u"COLD"_s);
        // Version 4 exists only in the answer to the PUT, so the card is taken from that answer
        // and not from another read.
        QTRY_COMPARE(p.tab->card()->version, 4);
        // The request carries the whole remaining list, not just the change, with version 3, the
        // one the card had when the chip was pressed.
        QCOMPARE(p.sent("PUT", u"/review-cases/c1/tags"_s).first(),
                 QJsonObject({{"tags", QJsonArray{"LATE", "TASTE"}}, {"version", 3}}));
        QTRY_VERIFY(p.chipSelected(u"TASTE"_s));
        // The COLD chip stays on the card unselected, so the reason can be chosen again; only the
        // selection is gone.
        QVERIFY(!p.chipSelected(u"COLD"_s) && p.in(u"caseReason-COLD"_s));
    }

    void theFactsLine() {
        struct Case {
            const char* name;
            QJsonObject more;
            QString language;
            QString facts;
        };
        // The total 4500.50 is rounded to 4 501. Without a name the phone stands in, and a missing
        // total shows as a word. Zero minutes late counts as on time. A delivery without a courier
        // simply loses the last part, while a pickup says so there.
        const QList<Case> cases{
            {"late courier", {}, u"ru"_s, u"Айгерим · Абая · 4 501 ₸ · Ерлан, опоздал на 25 мин"_s},
            {"late courier, Kazakh", {}, u"kk"_s, u"Айгерим · Абая · 4 501 ₸ · Ерлан, 25 минут кешікті"_s},
            {"on time", {{"lateMinutes", 0}, {"guestName", QJsonValue::Null}, {"orderTotal", QJsonValue::Null}},
             u"ru"_s, u"+77010000001 · Абая · нет · Ерлан, вовремя"_s},
            {"delivery without courier", {{"courierName", QJsonValue::Null}}, u"ru"_s, u"Айгерим · Абая · 4 501 ₸"_s},
            {"pickup", {{"courierName", QJsonValue::Null}, {"orderType", "PICKUP"}}, u"ru"_s,
             u"Айгерим · Абая · 4 501 ₸ · Самовывоз"_s},
        };
        for (const Case& c : cases) {
            const QString facts = reviewCaseFacts(ReviewCase::fromJson(caseJson(u"c1"_s, c.more)), stringsFor(c.language));
            // No-break spaces are turned into plain ones, so the expected lines can be written
            // with ordinary spaces. The copy is needed because replace() changes the string it is
            // called on and facts is const.
            QCOMPARE(QString(facts).replace(QChar(0x00A0), u' '), c.facts);
        }
    }

    void messageLines() {
        const BranchClock almaty(u"Asia/Almaty"_s);
        const Strings& ru = stringsFor(u"ru"_s);
        // GUEST and SYSTEM authors have fixed labels; anyone else goes by user name. A missing
        // date shows as a word. Delivery adds a part for FAILED and IN_APP, but a message that was
        // SENT adds nothing. 20:30 UTC falls on the next day in Almaty, 10:00 UTC on the same one.
        const QList<std::pair<QJsonObject, QString>> cases{
            {{{"author", "GUEST"}, {"createdAt", "2026-03-01T20:30:00Z"}, {"delivery", "FAILED"}},
             u"Гость, 02.03.2026, не доставлено"_s},
            {{{"author", "SYSTEM"}, {"delivery", "IN_APP"}}, u"Сообщение Ovelka, нет, сохранено в отзыве"_s},
            {{{"author", "u7"}, {"userName", "Дана"}, {"createdAt", "2026-03-01T10:00:00Z"}, {"delivery", "SENT"}},
             u"Дана, 01.03.2026"_s},
        };
        for (const auto& [json, line] : cases) {
            QJsonObject c = caseJson(u"c1"_s);
            c.insert("messages", QJsonArray{json});
            QCOMPARE(reviewMessageFooter(ReviewCase::fromJson(c).messages.first(), ru, almaty), line);
        }
        // Text from the server stays plain text.
        CasesPage p(kRights, [](FakeServer& s) {
            s.on("GET", kCases + u"/c1"_s,
                 FakeResponse::json(caseJson(u"c1"_s, {{"messages", QJsonArray{QJsonObject{{"author", "GUEST"}, {"body", "<b>Холодно</b>"}}}}})));
        });
        p.open(u"c1"_s);
        QTRY_VERIFY(p.in(u"caseMessage-0"_s));
        auto* body = p.in(u"caseMessage-0"_s)->findChild<QLabel*>(u"caseMessageBody"_s);
        // A QLabel left to detect the format itself could take the tags for rich text and show the
        // text in bold. With the format fixed, the tags appear as they were written.
        QCOMPARE(body->textFormat(), Qt::PlainText);
        QCOMPARE(body->text(), u"<b>Холодно</b>"_s);
        QVERIFY(p.in(u"caseMessage-0"_s)->width() <= 460);
    }

    void aCompensationSentFromTheCard() {
        CasesPage p(kRights, [](FakeServer& s) {
            s.on("POST", kCases + u"/c1/compensation"_s,
                 FakeResponse::json(caseJson(u"c1"_s, {{"compensation", QJsonObject{{"kind", "POINTS"}}}})));
        });
        p.open(u"c1"_s);
        // The button is ready before anything is typed, so the amount field starts with an amount
        // that is valid.
        QTRY_VERIFY(p.on(u"caseGive"_s));
        // The spaces around the amount are there to be followed: they are trimmed in the body that
        // is sent, but the field keeps the text exactly as typed.
        p.typeIn(u"caseAmount"_s, u" 500 "_s);
        p.click(u"caseGive"_s);
        QTRY_COMPARE(p.label(u"caseCompensationDone"_s), u"Гостю начислены бонусы"_s);
        // The same words come twice, as the line on the card and as a message on the page.
        QCOMPARE(p.message(), u"Гостю начислены бонусы"_s);
        QCOMPARE(p.sent("POST", u"/review-cases/c1/compensation"_s).first(),
                 QJsonObject({{"kind", "POINTS"}, {"amount", "500"}}));
        // The amount carries over to the next case.
        QCOMPARE(p.tab->fields().amount, u" 500 "_s);
    }

    // Recorded already: the card is read again rather than offering the compensation anew.
    void aRecordedCompensationReadsTheCardAgain() {
        CasesPage p(kRights, [](FakeServer& s) {
            s.on("POST", kCases + u"/c1/compensation"_s, FakeResponse::error(409, u"IDEMPOTENCY_KEY_REUSED"_s));
        });
        p.open(u"c1"_s);
        QTRY_VERIFY(p.on(u"caseGive"_s));
        const int reads = p.server().count("GET", kCases + u"/c1"_s);
        // Changed after the card was first read without a compensation. The line can therefore
        // appear only if the case really is read a second time, not from the refused POST.
        p.server().on("GET", kCases + u"/c1"_s,
                      FakeResponse::json(caseJson(u"c1"_s, {{"compensation", QJsonObject{{"kind", "POINTS"}}}})));
        p.click(u"caseGive"_s);
        QTRY_COMPARE(p.server().count("GET", kCases + u"/c1"_s), reads + 1);
        QTRY_COMPARE(p.label(u"caseCompensationDone"_s), u"Гостю начислены бонусы"_s);
        QVERIFY(!p.tab->fields().busy);
    }

    // A stale version: the case is read again, so the next action goes with the current one.
    void aStaleVersionReadsTheCaseAgain() {
        CasesPage p(kRights, [](FakeServer& s) {
            s.on("POST", kCases + u"/c1/close"_s, FakeResponse::error(409, u"VERSION_CONFLICT"_s, u"Случай изменён"_s));
        });
        p.open(u"c1"_s);
        QTRY_VERIFY(p.in(u"caseCloseNote"_s));
        p.typeIn(u"caseCloseNote"_s, u"  Извинились  "_s);
        // The card already holds version 3 when the server moves on to 7. The close goes out with
        // 3 and is refused, and the read that follows brings 7.
        p.server().on("GET", kCases + u"/c1"_s, FakeResponse::json(caseJson(u"c1"_s, {{"version", 7}})));
        p.click(u"caseClose"_s);
        QTRY_COMPARE(p.tab->card()->version, 7);
        QCOMPARE(p.sent("POST", u"/review-cases/c1/close"_s).first(), QJsonObject({{"note", "Извинились"}, {"version", 3}}));
        QVERIFY(!p.message().isEmpty());
        // The typed note stays for the next try.
        QTRY_VERIFY(p.in(u"caseCloseNote"_s));
        // Reading the same case again keeps the note untrimmed, just as it was typed; opening
        // another case would empty it.
        QCOMPARE(p.in<QLineEdit>(u"caseCloseNote"_s)->text(), u"  Извинились  "_s);
    }
};

TABRO_TEST(ReviewCasesTest)
#include "review_cases_test.moc"
