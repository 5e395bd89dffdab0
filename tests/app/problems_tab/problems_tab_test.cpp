// The problems section: the query of each filter, the limit and its cap, the counts, the
// selection and the next problem, the widths of the split, the narrow cards and their window,
// the sweep, failures and reloads.
#include "machine_zone.h"
#include "problems_fixture.h"
#include "test_main.h"

#include "state/control/control_api.h"
#include "ui/common/load_failed.h"
#include "ui/common/page_loading.h"
#include "ui/control/problem_card.h"

#include <QScrollArea>

#include <cstdlib>

using namespace problems;

namespace {
// A dash marks a parameter that is absent, which keeps it apart from one sent with an empty value.
QString item(const QUrlQuery& q, const char* name) {
    return q.hasQueryItem(QString::fromLatin1(name)) ? q.queryItemValue(QString::fromLatin1(name)) : u"-"_s;
}
// The order is fixed: status, mine, domain, severity, limit. The first load therefore reads
// "ACTIVE - - - 100", and the expected texts of filterQueries rely on that order.
QString described(const QUrlQuery& q) {
    return QStringList{item(q, "status"), item(q, "mine"), item(q, "domain"), item(q, "severity"),
                       item(q, "limit")}
        .join(u' ');
}
// A missing control gives an empty text, so the comparison fails with a readable message rather
// than on a null pointer.
QString segmentLabel(ScreenHarness& h, const QString& key) {
    auto* segment = h.find<QWidget>(key);
    return segment ? segment->accessibleName() : QString();
}
} // namespace

// Every test that needs the section builds its own ProblemsWindow, with its own server and request
// log. The numbers given to loaded() and waitForRequest() are running totals for that window, so
// adding a press that loads the list shifts all the later numbers in the same test.
class ProblemsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The labels and messages below are compared as Russian text, so the strings are set before
    // the first window is built.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // Each filter's query, the limit back to 100 and the selection to the first problem.
    void filterQueries() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // 1000 problems fill every page up to the cap, which keeps "showMore" on offer at each
        // step. The fixture's own 30 would not fill the first page.
        ProblemsWindow w(1400,
                         [](ControllerFixture& f) { f.server.on("GET", "/api/v1/problems", upTo(1000)); });
        QVERIFY(w.loaded());
        QCOMPARE(described(w.lastQuery()), u"ACTIVE - - - 100"_s);
        // The steps build on each other: "severity-P1" still carries the MONEY picked one step
        // earlier, and "severity-all" drops the severity but keeps the domain. Reordering them
        // changes the expected queries.
        const struct {
            const char* press;
            const char* query;
        } steps[] = {{"view-mine", "ACTIVE true - - 100"},     {"view-resolved", "RESOLVED - - - 100"},
                     {"view-open", "ACTIVE - - - 100"},        {"domain-MONEY", "ACTIVE - MONEY - 100"},
                     {"severity-P1", "ACTIVE - MONEY P1 100"}, {"severity-all", "ACTIVE - MONEY - 100"},
                     {"domain-all", "ACTIVE - - - 100"}};
        // Goes up twice in each step, once for the grown list and once for the filter.
        int loads = 1;
        for (const auto& step : steps) {
            // A problem picked and the list grown: the filter starts both over.
            w.press(u"showMore"_s);
            QVERIFY(w.loaded(++loads));
            QCOMPARE(w.tab->limit(), 200);
            w.press(QString::fromLatin1(step.press));
            QVERIFY(w.loaded(++loads));
            QCOMPARE(described(w.lastQuery()), QString::fromLatin1(step.query));
            QCOMPARE(w.tab->limit(), 100);
            // selection() holds an explicit pick and is empty here, while effectiveSelection()
            // falls back to the first problem listed, p0.
            QVERIFY(!w.tab->selection());
            QCOMPARE(w.tab->effectiveSelection(), u"p0"_s);
        }
    }

    // Four presses to 500, then the cap note; fewer than the limit shows neither.
    void moreAndCap() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        ProblemsWindow w(1400,
                         [](ControllerFixture& f) { f.server.on("GET", "/api/v1/problems", upTo(1000)); });
        QVERIFY(w.loaded());
        // Press 1 asks for 200, press 2 for 300, and press 4 for 500. The button must be there
        // before each press and the note must not.
        for (int press = 1; press <= 4; ++press) {
            QVERIFY(w.shows(u"showMore"_s));
            QVERIFY(!w.shows(u"problemsCapped"_s));
            w.press(u"showMore"_s);
            QVERIFY(w.loaded(1 + press));
            QCOMPARE(item(w.lastQuery(), "limit"), QString::number(100 + 100 * press));
        }
        QCOMPARE(w.tab->answer()->items.size(), 500);
        QVERIFY(!w.shows(u"showMore"_s));
        QVERIFY(w.shows(u"problemsCapped"_s));
        QCOMPARE(w.text(u"problemsCapped"_s), u"Показаны первые 500. Сузьте отбор: раздел или срочность"_s);

        // The fixture's 30 problems are fewer than the limit of 100, so there is nothing more to
        // ask for and no cap to report.
        ProblemsWindow few(1400);
        QVERIFY(few.loaded());
        QVERIFY(!few.shows(u"showMore"_s));
        QVERIFY(!few.shows(u"problemsCapped"_s));
    }

    // "Открытые n" only in the open view; chips before and after the load; the overdue tone.
    void countLabels() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // Holds back the first answer, so that the labels can be read while the request is still
        // open.
        FakeHold gate;
        ProblemsWindow w(1400, [&gate](ControllerFixture& f) {
            // Queued for one request: this load reports 0 overdue, and the next one falls to the
            // fixture's standing route with its 2.
            f.server.queue("GET", "/api/v1/problems", FakeResponse::json(listAnswer(3, 0)).held(gate));
        });
        QVERIFY(gate.waitForRequest());
        QCOMPARE(segmentLabel(w, u"view-open"_s), u"Открытые"_s);
        // Before the answer the chip already shows a zero, whereas the open view has no number and
        // the overdue label is hidden.
        QCOMPARE(segmentLabel(w, u"severity-P1"_s), u"Срочно: 0"_s);
        QVERIFY(!w.shows(u"problemsOverdue"_s));
        gate.release();
        QVERIFY(w.loaded());
        // 12 is 3 + 4 + 5 from the counts, not the 3 problems in the list.
        QCOMPARE(segmentLabel(w, u"view-open"_s), u"Открытые 12"_s);
        QCOMPARE(segmentLabel(w, u"severity-all"_s), u"Все"_s);
        QCOMPARE(segmentLabel(w, u"severity-P1"_s), u"Срочно: 3"_s);
        QCOMPARE(segmentLabel(w, u"severity-P2"_s), u"Важно: 4"_s);
        QCOMPARE(segmentLabel(w, u"severity-P3"_s), u"Обычно: 5"_s);
        QCOMPARE(w.text(u"problemsOverdue"_s), u"просрочено: 0"_s);
        const TabroTheme& theme = TabroTheme::of(w.tab);
        auto* overdue = w.find<QLabel>(u"problemsOverdue"_s);
        // Zero overdue is shown, but not in the problem colour.
        QVERIFY(overdue->palette().color(QPalette::WindowText) != theme.problem.foreground);
        // On the chips' line, level with them.
        auto* severities = w.find<QWidget>(u"problemsSeverity"_s);
        // The rectangle starts at 0 and is about a million pixels wide, so only the vertical
        // overlap matters. geometry() is relative to the parent, so the comparison holds while
        // both widgets share one.
        QVERIFY(severities && severities->geometry().intersects(QRect(0, overdue->y(), 1 << 20, overdue->height())));
        // One pixel is allowed because the centres of widgets with odd and even heights round
        // differently.
        QVERIFY(std::abs(overdue->geometry().center().y() - severities->geometry().center().y()) <= 1);
        QVERIFY(w.text(u"problemsSubtitle"_s).endsWith(u" · обновлено 00:10"_s));

        w.press(u"view-mine"_s);
        QVERIFY(w.loaded(2));
        QCOMPARE(segmentLabel(w, u"view-open"_s), u"Открытые"_s);
        QCOMPARE(w.text(u"problemsOverdue"_s), u"просрочено: 2"_s);
        // The label found before the second load is read again here, so the test counts on the tab
        // keeping and recolouring that widget.
        QCOMPARE(overdue->palette().color(QPalette::WindowText), theme.problem.foreground);
    }

    // A focus request for a problem not in the list opens its card with no row marked; a
    // network problem reads "Сеть".
    void focusRequest() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        ProblemsWindow w(
            1400,
            [](ControllerFixture& f) {
                // Qt's JSON types are values: the array and the object are copies, and each has to
                // be put back for the change to reach the answer.
                QJsonObject answer = listAnswer(3);
                QJsonArray items = answer.value("items").toArray();
                QJsonObject network = items[1].toObject();
                network.remove("restaurantName");
                items[1] = network;
                answer.insert("items", items);
                f.server.on("GET", "/api/v1/problems", FakeResponse::json(answer));
            },
            u"p-away"_s);
        QVERIFY(w.loaded());
        // The tab has taken the request and cleared it, so it can't apply a second time.
        QVERIFY(!w.f->controller->focusRequest);
        // The id stays selected although p0, p1 and p2 are all that is listed; it does not fall
        // back to p0.
        QCOMPARE(w.tab->effectiveSelection(), u"p-away"_s);
        QTRY_VERIFY(w.find(u"detail-p-away"_s));
        auto* table = w.find<TabroTable>(u"problemsTable"_s);
        QVERIFY(table && table->isVisibleTo(&w.window));
        // Covers the first row too, which would be marked if the fallback selection were used.
        for (int i = 0; i < table->rowCount(); ++i)
            QVERIFY(!table->row(i).selected);
        // Row 1 is the record whose restaurant name was removed; row 0 keeps its name and shows
        // that the replacement is made row by row.
        QCOMPARE(table->row(1).cells[2], u"Сеть"_s);
        QCOMPARE(table->row(0).cells[2], u"Абая 52"_s);
    }

    // The section tells its times on the branch's clock, as the rest of the program does, with
    // the machine in a zone where it is still the day before; closed problems read newest first
    // by when they were found, a day other than today with its date.
    void timesInTheBranchZone() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // Set before the window and the times are made, so everything below runs under the other
        // zone.
        MachineZone machine("Pacific/Honolulu");
        const QDateTime now = cardNow(); // 15 March, 00:10 on the branch's clock
        // Starts from a full listItem and overrides the three fields that matter here.
        const auto closed = [&](const char* id, const QDateTime& found) {
            return listItem(0, {{"id", id}, {"status", "RESOLVED"}, {"detectedAt", found.toString(Qt::ISODate)}});
        };
        // Sent in the order old, new, yesterday, which is neither sorted way, so the order in the
        // table has to come from the tab. The times are 13 March 00:38, 15 March 00:05, and 14
        // March 00:10 plus twelve hours, which is 12:10.
        const QJsonObject answer{
            {"items", QJsonArray{closed("p-old", QDateTime(now.addDays(-2).date(), QTime(0, 38), now.timeZone())),
                                 closed("p-new", now.addSecs(-5 * 60)),
                                 closed("p-yesterday", now.addDays(-1).addSecs(12 * 3600))}},
            {"counts", QJsonObject{{"P1", 0}, {"P2", 0}, {"P3", 0}, {"overdue", 0}}}};
        ProblemsWindow w(1400, [&](ControllerFixture& f) {
            f.server.on("GET", "/api/v1/problems", FakeResponse::json(answer));
        });
        QVERIFY(w.loaded());
        QVERIFY(w.text(u"problemsSubtitle"_s).endsWith(u" · обновлено 00:10"_s));
        w.press(u"view-resolved"_s);
        // The route gives the same answer to both views; the switch to the resolved view is what
        // brings in the order checked below.
        QVERIFY(w.loaded(2));
        auto* table = w.find<TabroTable>(u"problemsTable"_s);
        QVERIFY(table && table->isVisibleTo(&w.window));
        QStringList order, detected;
        for (int i = 0; i < table->rowCount(); ++i) {
            order << table->row(i).key;
            detected << table->row(i).cells[3];
        }
        QCOMPARE(order, (QStringList{u"problem-p-new"_s, u"problem-p-yesterday"_s, u"problem-p-old"_s}));
        // The parts of a date are joined by non-breaking spaces, and an ordinary space in the
        // expected text would not compare equal.
        const QString nb(QChar(0x00A0));
        QCOMPARE(detected, (QStringList{u"00:05"_s, u"14"_s + nb + u"мар"_s + nb + u"·"_s + nb + u"12:10"_s,
                                        u"13"_s + nb + u"мар"_s + nb + u"·"_s + nb + u"00:38"_s}));
    }

    // A due time today shows as the time alone, and any other day adds day and month. Overdue
    // comes before both, and a due time that is missing or can't be read counts as none.
    void dueAndTime_data() {
        QTest::addColumn<QJsonObject>("problem");
        QTest::addColumn<QString>("due");
        const QDateTime now = cardNow(); // 15 March, 00:10
        const auto iso = [](const QDateTime& t) { return t.toString(Qt::ISODate); };
        const QTimeZone zone = now.timeZone();
        QTest::newRow("later today") << QJsonObject{{"dueAt", iso(QDateTime(now.date(), QTime(18, 30), zone))}}
                                     << u"до 18:30"_s;
        QTest::newRow("5 March") << QJsonObject{{"dueAt", iso(QDateTime(QDate(2024, 3, 5), QTime(14, 30), zone))}}
                                 << u"до 5 мар · 14:30"_s;
        // Same day and month as now, one year earlier. A check of day and month alone would take
        // it for today and drop the date; the year itself isn't shown.
        QTest::newRow("another year, same day")
            << QJsonObject{{"dueAt", iso(QDateTime(QDate(2023, 3, 15), QTime(9, 5), zone))}}
            << u"до 15 мар · 09:05"_s;
        // The due time is still an hour ahead, so the text comes from the flag and not from
        // comparing times.
        QTest::newRow("overdue whatever the due")
            << QJsonObject{{"overdue", true}, {"dueAt", iso(now.addSecs(3600))}} << u"просрочено"_s;
        QTest::newRow("no due") << QJsonObject{} << u"без срока"_s;
        QTest::newRow("unreadable due") << QJsonObject{{"dueAt", "later"}} << u"без срока"_s;
    }
    void dueAndTime() {
        QFETCH(QJsonObject, problem);
        QFETCH(QString, due);
        QWidget context;
        QCOMPARE(ProblemsTab::_due(&context, ProblemSummary::fromJson(problem), cardNow()), due);
        // No time gives an empty text, not a placeholder.
        QCOMPARE(ProblemsTab::_hm(&context, std::nullopt, cardNow()), QString());
    }

    // The next problem is the one after the resolved one, going round to the first at the end. An
    // id that isn't in the list also leads to the first.
    void next_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QString>("next");
        QTest::newRow("the only one stays") << QStringList{"a"} << "a"
                                            << "a";
        QTest::newRow("middle: the one after") << QStringList{"a", "b", "c"} << "b"
                                               << "c";
        QTest::newRow("last: the first") << QStringList{"a", "b", "c"} << "c"
                                         << "a";
        QTest::newRow("not found: the first") << QStringList{"a", "b"} << "z"
                                              << "a";
    }
    void next() {
        QFETCH(QStringList, ids);
        QFETCH(QString, resolved);
        QFETCH(QString, next);
        QList<ProblemSummary> items;
        for (const QString& id : ids)
            items << ProblemSummary::fromJson(QJsonObject{{"id", id}});
        // value_or makes "no next" and "the same id" look alike, so the row with a single problem
        // accepts either result.
        QCOMPARE(ProblemsTab::_next(items, resolved).value_or(resolved), next);
    }

    // Resolving the middle problem in the panel moves to the next one of the list as it was drawn,
    // though the reload has dropped the resolved one.
    void nextAfterResolving() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // The focus request opens p1, the middle one of p0, p1 and p2.
        ProblemsWindow w(
            1400,
            [](ControllerFixture& f) {
                f.server.on("GET", "/api/v1/problems", FakeResponse::json(listAnswer(3)));
                f.server.on("POST", "/api/v1/problems/p1/resolve",
                            FakeResponse::json(problemRecord({{"id", "p1"}, {"status", "RESOLVED"}})));
            },
            u"p1"_s);
        QVERIFY(w.loaded());
        // The panel must have its problem before "resolve" can be pressed.
        QTRY_VERIFY(w.find<ProblemDetail>(u"detail-p1"_s) &&
                    w.find<ProblemDetail>(u"detail-p1"_s)->problem());
        // The list after resolving is p0 and p2. Looking for p1 in it would find nothing and lead
        // to p0, so reaching p2 shows that the earlier list was used.
        QJsonObject after = listAnswer(3);
        QJsonArray items = after.value("items").toArray();
        items.removeAt(1);
        after.insert("items", items);
        // Replaces the standing answer before the press, so the reload that follows already lacks
        // p1.
        w.f->server.on("GET", "/api/v1/problems", FakeResponse::json(after));
        w.press(u"resolve"_s);
        // The text field appears some time after the press, so it is waited for.
        QTRY_VERIFY(visibleNamed(u"problemTextField"_s));
        qobject_cast<QLineEdit*>(visibleNamed(u"problemTextField"_s))->insert(u"Пересчитали кассу"_s);
        pressControl(visibleNamed(u"problemTextConfirm"_s));
        QTRY_COMPARE(w.tab->selection(), u"p2"_s);
        QTRY_VERIFY(w.find(u"detail-p2"_s));
    }

    // The expected numbers follow one pattern: the smallest is 440 times the scale, the largest is
    // 0.7 of the available width but no less than the smallest, and the width shown is 0.38 of the
    // available width kept within its limits.
    void widths_data() {
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("smallest");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("shown");
        QTest::addColumn<bool>("table");
        // 0.38 * 1400 = 532 for the panel. Taking off 16 more leaves 852 for the list, enough for
        // the table.
        QTest::newRow("1400 at 1") << 1400.0 << 1.0 << 440.0 << 980.0 << 532.0 << true;
        QTest::newRow("1000 at 1") << 1000.0 << 1.0 << 440.0 << 700.0 << 440.0 << false;
        // 0.38 * 1176 = 446.88, which leaves 713.12 for the list, under the 720 that the table
        // needs at scale 1.
        QTest::newRow("1176 at 1: table at the edge") << 1176.0 << 1.0 << 440.0 << 823.2 << 446.88 << false;
        QTest::newRow("1180 at 1") << 1180.0 << 1.0 << 440.0 << 826.0 << 448.4 << false;
        // 0.38 * 3000 would be 1140, so the limit of 840 applies.
        QTest::newRow("3000 at 1: 840 at most") << 3000.0 << 1.0 << 440.0 << 2100.0 << 840.0 << true;
        // At scale 2 the smallest width, 880, is above the 840 limit and wins over it.
        QTest::newRow("1400 at 2: 880 over 840") << 1400.0 << 2.0 << 880.0 << 980.0 << 880.0 << false;
        // 0.7 * 1000 = 700 is less than the smallest width, so the largest is raised to 880 and
        // the range never turns inside out.
        QTest::newRow("1000 at 2: the smallest wins") << 1000.0 << 2.0 << 880.0 << 880.0 << 880.0 << false;
        QTest::newRow("4000 at 2") << 4000.0 << 2.0 << 880.0 << 2800.0 << 880.0 << true;
    }
    void widths() {
        QFETCH(double, available);
        QFETCH(double, scale);
        QFETCH(double, smallest);
        QFETCH(double, largest);
        QFETCH(double, shown);
        QFETCH(bool, table);
        // No saved width, so the default share is what gets checked.
        const ProblemsWidths w = ProblemsTab::_widths(available, scale, std::nullopt);
        QCOMPARE(w.smallest, smallest);
        // Products such as 0.7 * 1176 aren't exact in a double, hence the small tolerance.
        QVERIFY(qAbs(w.largest - largest) < 1e-6);
        QVERIFY2(qAbs(w.shown - shown) < 1e-6, qPrintable(QString::number(w.shown)));
        QCOMPARE(w.table, table);
    }

    void savedWidths() {
        // Clamped both ways; the table rule at its exact boundary.
        QCOMPARE(ProblemsTab::_widths(1400, 1, 100.0).shown, 440.0);
        // 980 is 0.7 * 1400, the largest width allowed.
        QCOMPARE(ProblemsTab::_widths(1400, 1, 5000.0).shown, 980.0);
        QCOMPARE(ProblemsTab::_widths(1400, 1, 600.0).shown, 600.0);
        QVERIFY(ProblemsTab::_widths(1400, 1, 664.0).table); // 1400 - 664 - 16 = 720
        // One pixel more for the panel leaves 719, and the table gives way.
        QVERIFY(!ProblemsTab::_widths(1400, 1, 665.0).table);
    }

    // A saved width is read and clamped, a text that is no number ignored, a drag saved whole.
    void panelWidthSaved() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        {
            // The callback runs before the tab is created, so the saved text is already in the
            // store when the tab reads it.
            ProblemsWindow w(1400, [](ControllerFixture& f) {
                awaitTask(f.controller->store()->write(u"business.problems.panelWidth"_s, u"wide"_s));
            });
            QVERIFY(w.loaded());
            QVERIFY(!w.tab->panelWidth());
            auto* panel = w.find(u"problemsPanel"_s);
            QWidget* split = w.find(u"problemsSplit"_s);
            // The expected width is worked out from the split's own width, since that is the space
            // the panel shares, not from the window's 1400.
            QTRY_COMPARE(panel->width(),
                         int(std::lround(ProblemsTab::_widths(split->width(), 1, std::nullopt).shown)));
            auto* divider = w.find(u"problemsDivider"_s);
            QVERIFY(divider && divider->isVisible());
            const int before = panel->width();
            QTest::mousePress(divider, Qt::LeftButton, {}, QPoint(8, 100));
            // Built by hand because QTest::mouseMove takes whole pixels, and this drag needs a
            // fraction. From x = 8 to -52.4 is 60.4 to the left, which widens the panel by 60.
            QMouseEvent move(QEvent::MouseMove, QPointF(8 - 60.4, 100),
                             divider->mapToGlobal(QPointF(8 - 60.4, 100)), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(divider, &move);
            QCOMPARE(panel->width(), before + 60);
            QTest::mouseRelease(divider, Qt::LeftButton, {}, QPoint(8 - 60, 100));
            // Saving is asynchronous; the store is read only after the queued work has run.
            QVERIFY(queuedWorkDone());
            const std::optional<QString> saved =
                awaitTask(w.f->controller->store()->read(u"business.problems.panelWidth"_s));
            QVERIFY(saved);
            // The saved text is the whole width, without the .4 of the drag.
            QCOMPARE(*saved, QString::number(before + 60));
        }
        ProblemsWindow again(1400, [](ControllerFixture& f) {
            awaitTask(f.controller->store()->write(u"business.problems.panelWidth"_s, u"99999.5"_s));
        });
        QVERIFY(again.loaded());
        QTRY_VERIFY(again.tab->panelWidth());
        const int splitWidth = again.find(u"problemsSplit"_s)->width();
        // A saved 99999.5 is accepted as a number, and the panel is held to 0.7 of the split.
        QTRY_COMPARE(again.find(u"problemsPanel"_s)->width(), int(std::lround(0.7 * splitWidth)));
    }

    // Narrow: a card opens the problem's window, and the list reloads once it is closed.
    void narrowCards() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        ProblemsWindow w(800);
        QVERIFY(w.loaded());
        QVERIFY(!w.tab->wide());
        QVERIFY(w.shows(u"problemsCards"_s));
        QVERIFY(!w.shows(u"problemsTable"_s));
        QVERIFY(!w.shows(u"problemsPanel"_s));
        // A tap on a card requests that one problem; the list isn't loaded again until the window
        // closes, so its count is still 1 below.
        w.tapRow(u"problemsCards"_s, u"problem-p2"_s);
        QVERIFY(w.f->server.waitForRequest("GET", "/api/v1/problems/p2"));
        QCOMPARE(w.f->server.count("GET", "/api/v1/problems"), 1);
        TabroOverlay* overlay = TabroOverlay::find(&w.window);
        QTRY_VERIFY(overlay && !overlay->routes().isEmpty());
        // Closing the window is what starts the second load.
        overlay->routes().last()->dismiss();
        QVERIFY(w.loaded(2));
    }

    // The sweep's message with and without failures, then a reload; a failed sweep neither.
    void sweep() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        ProblemsWindow w(1400);
        QVERIFY(w.loaded());
        // Each sweep answer is queued for one press. With failed at 0 the message has three parts,
        // and the next answer, with 3, adds a fourth.
        w.f->server.queue("POST", "/api/v1/problems/sweep",
                          FakeResponse::json(QJsonObject{
                              {"created", 2}, {"updated", 5}, {"autoResolved", 1}, {"failed", 0}}));
        w.press(u"checkNow"_s);
        QVERIFY(w.loaded(2));
        QCOMPARE(w.message(), u"Новых: 2 · обновлено повтором: 5 · закрыто системой: 1"_s);
        w.f->server.queue("POST", "/api/v1/problems/sweep",
                          FakeResponse::json(QJsonObject{
                              {"created", 0}, {"updated", 1}, {"autoResolved", 0}, {"failed", 3}}));
        w.press(u"checkNow"_s);
        QVERIFY(w.loaded(3));
        QCOMPARE(w.message(), u"Новых: 0 · обновлено повтором: 1 · закрыто системой: 0 · не удалось: 3"_s);
        w.f->server.queue("POST", "/api/v1/problems/sweep", FakeResponse::error(500, "BOOM", u"Сбой"_s));
        w.press(u"checkNow"_s);
        QVERIFY(w.f->server.waitForRequest("POST", "/api/v1/problems/sweep", 3));
        QTRY_COMPARE(w.message(), u"Сбой"_s);
        // Lets any late request go out first. Without this wait the count below could be right
        // merely because it was read too early.
        QVERIFY(queuedWorkDone());
        QCOMPARE(w.f->server.count("GET", "/api/v1/problems"), 3);
    }

    // A failed first load offers a retry; a later failure keeps the list and the filters.
    void failures() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        ProblemsWindow w(1400, [](ControllerFixture& f) {
            // One failure is queued for the first load, and the retry then reaches the fixture's
            // standing route.
            f.server.queue("GET", "/api/v1/problems",
                           FakeResponse::error(500, "INTERNAL", u"Сервер устал"_s));
        });
        QTRY_VERIFY(w.window.findChild<LoadFailed*>());
        QVERIFY(!w.tab->answer());
        w.tab->findChild<PageLoading*>()->retry();
        QVERIFY(w.loaded(2));
        // Picked before the second failure, so that there is a filter to lose.
        w.press(u"domain-STOCK"_s);
        QVERIFY(w.loaded(3));
        w.f->server.queue("GET", "/api/v1/problems", FakeResponse::error(500, "INTERNAL", u"Сервер устал"_s));
        w.press(u"showMore"_s);
        QVERIFY(w.f->server.waitForRequest("GET", "/api/v1/problems", 4));
        QTRY_COMPARE(w.message(), u"Сервер устал"_s);
        // The failed load leaves the earlier 30 problems in place, and the failure shows as a
        // message instead of replacing the page.
        QCOMPARE(w.tab->answer()->items.size(), 30);
        QCOMPARE(item(w.f->server.requests("GET", "/api/v1/problems").last().query, "domain"), u"STOCK"_s);
        QVERIFY(w.shows(u"problemsTable"_s));
    }

    // A raised revision and a language switch each reload; the newest load wins.
    void reloads() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        ProblemsWindow w(1400);
        QVERIFY(w.loaded());
        w.f->controller->problemsRevision().raise();
        QVERIFY(w.loaded(2));
        // The older request is held with a one-item answer while a newer one gets 30 items, so the
        // size of the list tells which answer was kept.
        FakeHold older;
        w.f->server.queue("GET", "/api/v1/problems", FakeResponse::json(listAnswer(1)).held(older));
        w.press(u"severity-P2"_s);
        QVERIFY(older.waitForRequest());
        w.press(u"severity-P3"_s);
        // Four requests by now: the first load, the raised revision, P2 and P3.
        QVERIFY(w.f->server.waitForRequest("GET", "/api/v1/problems", 4));
        // The newer answer must be in before the older one is released, or the test would not show
        // a late answer being ignored.
        QTRY_VERIFY(!w.tab->loading());
        older.release();
        // Gives the late answer its chance to be handled before the list is checked.
        QVERIFY(queuedWorkDone());
        QCOMPARE(w.tab->answer()->items.size(), 30);
        awaitTask(w.f->controller->language().choose(u"kk"_s));
        QVERIFY(w.loaded(5));
    }

    // Closed with the list and then the sweep in flight.
    void closedMidway() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        FakeHold gate;
        {
            ProblemsWindow w(1400, [&gate](ControllerFixture& f) {
                f.server.queue("GET", "/api/v1/problems", FakeResponse::json(listAnswer(3)).held(gate));
            });
            QVERIFY(gate.waitForRequest());
            // Deleting the child takes it out of its parent window, so the window won't delete it
            // again, and w.tab becomes null.
            delete w.tab;
            gate.release();
            // The released answer arrives with the tab gone; running the queue here makes its
            // handling happen inside the test.
            QVERIFY(queuedWorkDone());
        }
        // Declared before the window and so destroyed after it, since the route refers to the
        // gate.
        FakeHold sweepGate;
        ProblemsWindow w(1400, [&sweepGate](ControllerFixture& f) {
            f.server.on("POST", "/api/v1/problems/sweep",
                        FakeResponse::json(QJsonObject{{"created", 1}}).held(sweepGate));
        });
        QVERIFY(w.loaded());
        w.press(u"checkNow"_s);
        QVERIFY(sweepGate.waitForRequest());
        delete w.tab;
        sweepGate.release();
        QVERIFY(queuedWorkDone());
        // The sweep finished without its tab, so no reload followed and the first load is still
        // the only one.
        QCOMPARE(w.f->server.count("GET", "/api/v1/problems"), 1);
    }
};

TABRO_TEST(ProblemsTabTest)
#include "problems_tab_test.moc"
