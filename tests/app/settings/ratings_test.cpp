// The ratings section against the fake server: its tabs by rights and the case it was opened
// for, the ratings tab's periods, figures, rows and newest answer, an order opened from a row,
// and the map review invitations with their links.
#include "settings_fixture.h"

#include "machine_zone.h"
#include "ui/common/branch_clock.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/section_tabs.h"
#include "ui/ratings/ratings_section.h"
#include "ui/ratings/ratings_tab.h"
#include "ui/ratings/review_invite_tab.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// An empty summary stands for "use the default figures", so this helper cannot serve a body whose
// summary is really empty. The defaults leave out "operator", which is what makes the operator
// tile read "нет" in figuresRowsAndRequests.
QJsonObject ratingsAnswer(QJsonArray items, QJsonObject summary = {}) {
    if (summary.isEmpty())
        summary = {{"food", 4.5}, {"courier", 4}, {"low", 0}, {"count", 12}};
    return {{"summary", summary},
            {"restaurants", QJsonArray{QJsonObject{{"name", "Абая"}, {"average", 4.5}, {"count", 12}}}},
            {"couriers", QJsonArray()},
            {"operators", QJsonArray()},
            {"scope", "вся сеть"},
            {"items", items}};
}

// Members of more are written over the defaults: passing {"food", 2} replaces the 5, and "courier"
// is added beside it. The order id is derived from the rating's, so "1" points at order "o-1", the
// path aRowOpensItsOrder waits for.
QJsonObject rating(const QString& id, int number, QJsonObject more = {}) {
    QJsonObject r{{"id", id},          {"orderId", QString(u"o-" + id)}, {"orderNumber", number},
                  {"food", 5},         {"low", false},          {"restaurantName", "Абая"},
                  {"createdAt", "2026-03-01T10:05:00Z"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// The figure is read from the accessible name of the child called key + "Value", for example
// "ratingsLowValue". A missing tile or child gives an empty string, so a comparison with a figure
// fails instead of following a null pointer.
QString tileValue(const SettingsPage& p, const QString& key) {
    auto* tile = p.shown<TabroMetricCard>(key);
    QWidget* value = tile ? tile->findChild<QWidget*>(key + u"Value") : nullptr;
    return value ? value->accessibleName() : QString();
}

// A border two wide is taken as the mark of a highlighted tile. A tile that is not shown also
// gives false, so a negated check needs another one, such as tileValue, to prove that the tile is
// there.
bool toned(const SettingsPage& p, const QString& key) {
    const TabroMetricCard* tile = p.shown<TabroMetricCard>(key);
    return tile && tile->borderWidth() == 2;
}

// Noon at a fixed +5 offset is 07:00 UTC, so the calendar day is the same in the branch's zone and
// in UTC. Tests using this clock are not about the turn of the day.
QDateTime at(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(12, 0), QTimeZone(5 * 3600));
}

// Neither the network nor a branch has a "googleUrl", and r2 has no "gisUrl" either. The save in
// invitationLinks relies on these gaps to see blanks sent as null.
const QJsonObject kInvite{
    {"minFood", 5},
    {"gisUrl", "https://2gis.kz/firm/1"},
    {"branches", QJsonArray{QJsonObject{{"restaurantId", "r1"}, {"name", "Абая"}, {"cityName", "Алматы"},
                                        {"gisUrl", "https://2gis.kz/firm/2"}},
                            QJsonObject{{"restaurantId", "r2"}, {"name", "Достык"}, {"cityName", "Алматы"}}}}};

} // namespace

// A test that needs a page builds its own SettingsPage from a list of rights and a callback that
// sets the fake server's routes. Loading is asynchronous, so a test first waits for data() or
// settings() and only then looks up widgets or counts requests.
class RatingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void periods() {
        struct Case {
            QString period;
            QDate today;
            QDate from;
        };
        // Both ends count, so WEEK is seven days: 1 March less six is 23 February. MONTH is thirty
        // days and not a calendar month: 29 days before 29 February 2024 is 31 January. An unknown
        // period such as ODD gets the same thirty days.
        const QList<Case> cases{{u"TODAY"_s, QDate(2026, 3, 1), QDate(2026, 3, 1)},
                                {u"WEEK"_s, QDate(2026, 3, 1), QDate(2026, 2, 23)},
                                {u"MONTH"_s, QDate(2024, 3, 1), QDate(2024, 2, 1)},
                                {u"MONTH"_s, QDate(2024, 2, 29), QDate(2024, 1, 31)},
                                {u"ODD"_s, QDate(2026, 3, 1), QDate(2026, 1, 31)}};
        for (const Case& c : cases) {
            const auto [from, to] = ratingsRange(c.period, c.today);
            QCOMPARE(from, c.from);
            QCOMPARE(to, c.today);
        }
        // The score comes in with a point and is shown with the language's decimal comma. An
        // absent score is worded as "нет" and not shown as zero.
        QCOMPARE(ratingScoreText(u"4.5"_s, stringsFor(u"ru"_s)), u"4,5"_s);
        QCOMPARE(ratingScoreText(std::nullopt, stringsFor(u"ru"_s)), u"нет"_s);
    }

    void figuresRowsAndRequests() {
        SettingsPage p({u"guest.rating.view"_s}, [](FakeServer& server) {
            server.on("GET", kBase + "/ratings",
                      FakeResponse::json(ratingsAnswer(QJsonArray{
                          rating(u"1"_s, 101),
                          rating(u"2"_s, 102,
                                 {{"low", true}, {"food", 2}, {"courier", 3}, {"courierName", "Ерлан"}, {"operator", 4},
                                  {"comment", "Холодно"}})})));
        });
        // The clock is passed in, so the dates in the request do not depend on the day the test
        // runs.
        auto* tab = new RatingsTab(p.c(), [] { return at(2026, 3, 1); });
        p.show(tab);
        QTRY_VERIFY(tab->data());
        // No period has been chosen yet, so this also fixes the default: the week, from 23
        // February to 1 March. The raw target is compared to hold the order and spelling of the
        // parameters as well as their values.
        QVERIFY(QString::fromUtf8(p.server().requests("GET", kBase + "/ratings").last().rawTarget)
                    .endsWith(u"/ratings?from=2026-02-23&to=2026-03-01"));
        QCOMPARE(tileValue(p, u"ratingsFood"_s), u"4,5"_s);
        QCOMPARE(tileValue(p, u"ratingsOperator"_s), u"нет"_s);
        // The tile joins two members of the summary, "low" and "count". With no low ratings it
        // must also stay without its highlight, which the next check covers.
        QCOMPARE(tileValue(p, u"ratingsLow"_s), u"0 из 12"_s);
        QVERIFY(!toned(p, u"ratingsLow"_s));
        auto* rows = p.shown<RatingRows>(u"ratingsList"_s);
        QVERIFY(rows);
        // This rating has a food score only, so the line has no courier or operator part and no
        // separator left over.
        QCOMPARE(rows->row(u"rating-1"_s)->scores, u"еда 5"_s);
        QCOMPARE(rows->row(u"rating-1"_s)->caption, u"Заказ № 101"_s);
        // Time in the branch's zone (+5 for Almaty since 2024).
        QCOMPARE(rows->row(u"rating-1"_s)->footer, u"Абая · 01.03, 15:05"_s);
        const RatingRow* low = rows->row(u"rating-2"_s);
        QVERIFY(low->low);
        // The courier's name follows the courier's score in brackets, while the operator part is
        // the score alone. The parts are joined by a middle dot in the order food, courier,
        // operator.
        QCOMPARE(low->scores, u"еда 2 · курьер 3 (Ерлан) · оператор 4"_s);
        QCOMPARE(low->comment, u"«Холодно»"_s);

        // Low only: "low" goes with the period; with no rows the low-only empty text.
        p.server().on("GET", kBase + "/ratings",
                      FakeResponse::json(ratingsAnswer({}, {{"low", 2}, {"count", 2}})));
        // The request for the new period is awaited before the low-only switch is touched. The
        // checks look at the last request only, so changing both at once could hide the one
        // without "low".
        tab->choosePeriod(u"TODAY"_s);
        QTRY_VERIFY(QString::fromUtf8(p.server().requests("GET", kBase + "/ratings").last().rawTarget)
                        .endsWith(u"/ratings?from=2026-03-01&to=2026-03-01"));
        tab->setLowOnly(true);
        QTRY_VERIFY(QString::fromUtf8(p.server().requests("GET", kBase + "/ratings").last().rawTarget)
                        .endsWith(u"/ratings?from=2026-03-01&to=2026-03-01&low=true"));
        QTRY_VERIFY(p.shown(u"ratingsNone"_s));
        QCOMPARE(p.label(u"ratingsNone"_s), u"Низких оценок за этот период нет"_s);
        // The tiles are laid out again on a turn of their own.
        QTRY_VERIFY(toned(p, u"ratingsLow"_s));
        // The new summary gives 2 low of 2, so the same tile that was plain at 0 of 12 is now
        // highlighted.
        QTRY_COMPARE(tileValue(p, u"ratingsLow"_s), u"2 из 2"_s);
    }

    // The period's days are the branch's, on the program's clock: at 01:30 in Almaty, while the
    // machine (in UTC) still has the day before, the week ends on the branch's new day.
    void thePeriodFollowsTheBranchsDay() {
        // With the machine in UTC, a tab that took the machine's date would ask for 23 February to
        // 1 March, and the last check would fail.
        const MachineZone utc("UTC");
        // Both hooks are shared by the whole process and are assigned through the returned
        // reference, so their present values are copied before they are replaced.
        const auto keptNow = BranchClock::menuNow();
        const auto keptZone = chosenBranchZone();
        // 20:30 UTC on 1 March is 01:30 on 2 March in Almaty at +5. The week therefore ends on 2
        // March and starts six days earlier, on 24 February.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2026, 3, 1), QTime(20, 30), QTimeZone::utc()); };
        chosenBranchZone() = [] { return std::optional<QString>(u"Asia/Almaty"_s); };
        // A failed QVERIFY returns from the test at once, so the hooks are put back by a scope
        // guard. It is declared before the page and so runs after the page is destroyed.
        const auto restore = qScopeGuard([&] {
            BranchClock::menuNow() = keptNow;
            chosenBranchZone() = keptZone;
        });
        SettingsPage p({u"guest.rating.view"_s}, [](FakeServer& server) {
            server.on("GET", kBase + "/ratings", FakeResponse::json(ratingsAnswer({rating(u"1"_s, 101)})));
        });
        // No clock is passed here, unlike in the other ratings tests, so the tab falls back on the
        // program's clock that was replaced above.
        auto* tab = new RatingsTab(p.c());
        p.show(tab);
        QTRY_VERIFY(tab->data());
        QVERIFY(QString::fromUtf8(p.server().requests("GET", kBase + "/ratings").last().rawTarget)
                    .endsWith(u"/ratings?from=2026-02-24&to=2026-03-02"));
    }

    void theNewestPeriodWins() {
        FakeHold week;
        SettingsPage p({u"guest.rating.view"_s}, [&](FakeServer& server) {
            // The week's request matches the general route, which is held back. The month counted
            // from 1 March starts on 31 January and matches the narrower route below, which
            // answers at once.
            server.on("GET", kBase + "/ratings", FakeResponse::json(ratingsAnswer({rating(u"w"_s, 1)})).held(week));
            server.on("GET", kBase + "/ratings?from=2026-01-31",
                      FakeResponse::json(ratingsAnswer({rating(u"m"_s, 2)})));
        });
        auto* tab = new RatingsTab(p.c(), [] { return at(2026, 3, 1); });
        p.show(tab);
        // The week's request must have reached the server before the period changes. Otherwise
        // there would be no older answer left to arrive late.
        QVERIFY(week.waitForRequest());
        tab->choosePeriod(u"MONTH"_s);
        QTRY_VERIFY(tab->data());
        week.release();
        // Waiting for every answer gives the released week its chance to overwrite the month.
        // Without this the checks below could pass before the late answer was handled.
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(tab->data()->items.size(), 1);
        QCOMPARE(tab->data()->items.first().id, u"m"_s);
    }

    void aRowOpensItsOrder() {
        SettingsPage p({u"guest.rating.view"_s}, [](FakeServer& server) {
            server.on("GET", kBase + "/ratings", FakeResponse::json(ratingsAnswer({rating(u"1"_s, 101)})));
        });
        auto* tab = new RatingsTab(p.c(), [] { return at(2026, 3, 1); });
        p.show(tab);
        QTRY_VERIFY(tab->data());
        auto* rows = p.shown<RatingRows>(u"ratingsList"_s);
        // The rows are not widgets of their own: the list is one widget, so the click goes to the
        // middle of the rectangle it reports for the row.
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(u"rating-1"_s).center());
        QTRY_VERIFY(p.shown(u"ratingOrder"_s));
        QCOMPARE(p.label(u"ratingOrderTitle"_s), u"Заказ № 101"_s);
        // The order's own read is checked only as a request for "o-1", the id carried by the row.
        // More than one request is accepted.
        QTRY_VERIFY(p.server().count("GET", kBase + "/orders/o-1") >= 1);
    }

    void sectionTabsAndTheCaseAskedFor() {
        struct Case {
            QStringList rights;
            int tabs;
        };
        // guest.rating.view alone gives two tabs, crm.view adds one and analytics.view another.
        // crm.view without the ratings right leaves a single tab.
        const QList<Case> cases{{{u"guest.rating.view"_s, u"crm.view"_s, u"analytics.view"_s}, 4},
                                {{u"guest.rating.view"_s, u"crm.view"_s}, 3},
                                {{u"guest.rating.view"_s}, 2},
                                {{u"crm.view"_s}, 1}};
        for (const Case& c : cases) {
            SettingsPage p(c.rights);
            auto* section = new RatingsSection(p.c());
            p.show(section);
            QCOMPARE(section->tabs()->labels().size(), c.tabs);
        }
        SettingsPage p({u"guest.rating.view"_s, u"crm.view"_s});
        // The request is set before the section is built, because the section picks its first tab
        // from it and clears it. A second section on the same page therefore opens on tab 0.
        p.c().focusRequest = QPair<QString, QString>(u"review_case"_s, u"case-7"_s);
        auto* section = new RatingsSection(p.c());
        p.show(section);
        QCOMPARE(section->tabs()->current(), 1);
        QVERIFY(!p.c().focusRequest);
        auto* again = new RatingsSection(p.c());
        p.show(again);
        QCOMPARE(again->tabs()->current(), 0);
    }

    void invitationLinks() {
        // The answer to the save differs from what is sent in two ways: the network's link is
        // changed and r2 is gone. Seeing both on screen proves that the tab shows the answer and
        // not its own typed values.
        QJsonObject saved = kInvite;
        saved.insert("gisUrl", "https://2gis.kz/firm/1?normalised");
        saved.insert("branches", QJsonArray{kInvite.value("branches").toArray().at(0)});
        SettingsPage p({u"crm.view"_s, u"crm.manage"_s}, [&](FakeServer& server) {
            server.on("GET", kBase + "/review-invite-settings", FakeResponse::json(kInvite));
            server.on("PUT", kBase + "/review-invite-settings", FakeResponse::json(saved));
        });
        auto* tab = new ReviewInviteTab(p.c());
        p.show(tab);
        QTRY_VERIFY(tab->settings());
        // A branch's link comes from that branch's entry: r1 shows firm/2 and not the network's
        // firm/1.
        QCOMPARE(p.shown<QLineEdit>(u"inviteGis-r1"_s)->text(), u"https://2gis.kz/firm/2"_s);

        // A link that is no web address sends nothing and says why.
        p.typeIn(u"inviteGoogle-r2"_s, u"javascript:alert(1)"_s);
        p.click(u"inviteSave"_s);
        QVERIFY(p.shown(u"inviteError"_s));
        QCOMPARE(p.label(u"inviteError"_s), u"Ссылка должна начинаться с http:// или https://"_s);
        QCOMPARE(p.server().count("PUT", kBase + "/review-invite-settings"), 0);

        // Blanks go as null; the score as chosen; the answer fills the fields.
        p.typeIn(u"inviteGoogle-r2"_s, u"   "_s);
        p.click(u"inviteMinFood-4"_s);
        QCOMPARE(tab->minFood(), 4);
        p.click(u"inviteSave"_s);
        QTRY_COMPARE(p.message(), u"Сохранено"_s);
        const QJsonObject body = p.sent("PUT", u"/review-invite-settings"_s).last();
        QCOMPARE(body.value("minFood"), QJsonValue(4));
        QCOMPARE(body.value("googleUrl"), QJsonValue(QJsonValue::Null));
        // Index 1 is r2, which is still part of the first save because the loaded settings list
        // it. Its field held three blanks, so null here also shows that the text is trimmed.
        QCOMPARE(body.value("branches").toArray().at(1).toObject().value("googleUrl"), QJsonValue(QJsonValue::Null));
        QCOMPARE(p.shown<QLineEdit>(u"inviteGis"_s)->text(), u"https://2gis.kz/firm/1?normalised"_s);
        // A branch the answer no longer lists is not sent again.
        QVERIFY(!p.shown(u"inviteBranch-r2"_s));
        // Nothing has been changed since the last answer, yet the save is sent again. That makes
        // the second body a picture of what the tab now holds: one branch.
        p.click(u"inviteSave"_s);
        QTRY_COMPARE(p.server().count("PUT", kBase + "/review-invite-settings"), 2);
        QCOMPARE(p.sent("PUT", u"/review-invite-settings"_s).last().value("branches").toArray().size(), 1);
    }

    void invitationsViewOnly() {
        SettingsPage p({u"crm.view"_s}, [&](FakeServer& server) {
            server.on("GET", kBase + "/review-invite-settings", FakeResponse::json(kInvite));
        });
        auto* tab = new ReviewInviteTab(p.c());
        p.show(tab);
        QTRY_VERIFY(tab->settings());
        QVERIFY(!p.shown<QLineEdit>(u"inviteGis"_s)->isEnabled());
        QVERIFY(!p.shown(u"inviteSave"_s));
        QCOMPARE(p.label(u"inviteViewOnly"_s), u"Меняют собственник и маркетолог"_s);
        // A press on a score is tried as well, since it must change nothing without crm.manage:
        // minFood stays at the 5 that was loaded.
        p.click(u"inviteMinFood-4"_s);
        QCOMPARE(tab->minFood(), 5);
    }

    void closedMidLoad() {
        FakeHold held;
        SettingsPage p({u"guest.rating.view"_s, u"crm.view"_s}, [&](FakeServer& server) {
            // Both routes share one hold, so whichever tab's read the section starts with is kept
            // waiting.
            server.on("GET", kBase + "/ratings", FakeResponse::json(ratingsAnswer({})).held(held));
            server.on("GET", kBase + "/review-invite-settings", FakeResponse::json(kInvite).held(held));
        });
        auto* section = new RatingsSection(p.c());
        p.show(section);
        QVERIFY(held.waitForRequest());
        // The section is deleted while its request is still open, and the answer is let through
        // only afterwards. The final wait then makes sure that the late answer is handled within
        // the test.
        delete section;
        held.release();
        QVERIFY(allAnswered(*p.c().api().client()));
    }
};

// The class is declared in a .cpp file, so the meta-object code that Q_OBJECT needs comes from the
// .moc included after it.
TABRO_TEST(RatingsTest)
#include "ratings_test.moc"
