// The exceptions per employee: the heading's share and factor, the employee, online and approver
// lines in both forms, the spreadsheet, the operations dialog of a line with what its lines
// open, one dialog per tap, a change of language in place, and closing the tab while it reads.
#include "risk_fixture.h"
#include "app_language.h"
#include "test_main.h"
#include "i18n/reports/reports_texts.h"
#include "kit_test_theme.h"
#include "ui/reports/report_filter_bar.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QPointer>

using namespace risk;
using namespace Qt::StringLiterals;

namespace {

// Keeps the pairs in the order given. The order matters: the screen and the spreadsheet are both
// expected to join them the same way, as in "Отмена 2, Скидка 3".
QJsonArray kinds(std::initializer_list<std::pair<const char*, int>> list) {
    QJsonArray out;
    for (const auto& [kind, count] : list)
        out.append(QJsonObject{{"kind", kind}, {"count", count}});
    return out;
}

// One answer covering the cases the tests below need. Numbers come both as JSON numbers and as
// text, since the report has to accept either. The second employee has no revenue and no share,
// which leads to the "нет выручки" texts. The flag agrees with the figures: 2.44 × 1.5 = 3.66, and
// 4.85 is above it.
QJsonObject answer() {
    return QJsonObject{
        {"employees", QJsonArray{QJsonObject{{"userId", "u1"},
                                             {"name", "Марат"},
                                             {"amount", "31200.00"},
                                             {"revenue", "650000"},
                                             {"sharePct", 4.85},
                                             {"flagged", true},
                                             {"kinds", kinds({{"CANCEL", 2}, {"DISCOUNT", 3}})}},
                                 QJsonObject{{"userId", "u2"},
                                             {"name", "Дана"},
                                             {"amount", "3100"},
                                             {"flagged", false},
                                             {"kinds", kinds({{"ITEM_REMOVED", 1}})}}}},
        {"approvers", QJsonArray{QJsonObject{{"userId", "u9"},
                                             {"name", "Ерлан"},
                                             {"amount", "28100"},
                                             {"count", "7"},
                                             {"kinds", kinds({{"REFUND", 7}})}}}},
        {"online", QJsonObject{{"amount", "6500"},
                               {"revenue", "410000"},
                               {"sharePct", "1.6"},
                               {"kinds", kinds({{"CANCEL", 2}})}}},
        {"factor", 1.5},
        {"networkSharePct", "2.44"}};
}

// The answer is registered in the constructor, before open() creates the report, so the first read
// already finds it. A test that needs another body passes it here.
struct Exceptions : Risk {
    explicit Exceptions(const QJsonObject& body = answer()) {
        server().on("GET", kExceptions, FakeResponse::json(body));
    }
    // The default width gives the table form; lines() later shrinks the window to 600 to get the
    // narrow one. The pointer is a plain one, so tests that delete the report wrap it in a
    // QPointer.
    ExceptionsReport* open(QSize size = {1280, 860}) {
        auto* report = show(new ExceptionsReport(c()), size);
        return report;
    }
    // Looked up anew on each call and not stored, so a test sees the table that stands there now.
    // It can be null while the report is not laid out yet, hence the waits on it below.
    ReportTable* employees() const { return shownTable(window.get(), u"exceptionsTable"_s); }
    ReportTable* approvers() const { return shownTable(window.get(), u"approversTable"_s); }
};

// It has an order id, so its line gets a chevron and opens the order. The date, the restaurant and
// the employee's name expected later are not set here; they come from riskEvent.
const QJsonObject kOrderLine = riskEvent(u"e1"_s, u"CANCEL"_s,
                                         {{"orderId", "o1"},
                                          {"orderNumber", 12},
                                          {"amount", "700"},
                                          {"approvedByName", "Ерлан"},
                                          {"reason", "Гость ушёл"}});
// No order, so the line leads nowhere. The explicit null takes away the name riskEvent would give,
// which makes the approver's dialog fall back to "Сотрудник".
const QJsonObject kBareLine = riskEvent(u"e2"_s, u"DRAWER_OPEN"_s, {{"userName", QJsonValue()}});

} // namespace

// Each slot that opens the report builds its own Exceptions, so no window, server answer or
// request count passes from one test to the next.
class ExceptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The network's share and the factor in the heading.
    void heading_data() {
        // The column order has to match the order of the << values in each row, and the names have
        // to match the QFETCH variables in heading().
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("factor");
        // Without a factor the heading falls back to 2. The share is rounded to one decimal, 2.44
        // to "2,4", while 3 stays "3" with no ",0"; the factor keeps two decimals, as in "2,25".
        QTest::newRow("no factor") << QJsonObject{{"networkSharePct", 2.44}} << u"2,4 %"_s << u"2"_s;
        QTest::newRow("factor 1.5") << QJsonObject{{"networkSharePct", "3"}, {"factor", 1.5}} << u"3 %"_s
                                    << u"1,5"_s;
        QTest::newRow("factor text, no share") << QJsonObject{{"factor", "2.25"}} << u"нет"_s << u"2,25"_s;
    }
    void heading() {
        QFETCH(QJsonObject, body);
        QFETCH(QString, share);
        QFETCH(QString, factor);
        const ReportsTexts& t = stringsFor(u"ru"_s).reports();
        const QString text = ExceptionsReport::headingText(ExceptionsAnswer::fromJson(body), t);
        // This comparison alone would follow any change of the template, so the next check pins
        // the Russian wording literally.
        QCOMPARE(text, t.exceptionsText(share, factor));
        QVERIFY(text.contains(u"По сети "_s + share + u"; выделены те, у кого больше в "_s + factor +
                              u" раза"_s));
    }

    // Both forms of the lines: the flagged one, one without share, the online line, the
    // approver; the narrow forms' lines.
    void lines() {
        Exceptions r;
        auto* report = r.open();
        QTRY_VERIFY(report->loader()->data());
        // The default period is seven days counting both ends: 27 and 28 February and 1 to 5
        // March.
        QCOMPARE(r.query(kExceptions), u"from=2025-02-27&to=2025-03-05&restaurantId=r2"_s);
        const auto& rows = report->employeeRows();
        // Two employees and then the online line, which has its place after them in the same
        // table.
        QCOMPARE(rows.size(), size_t(3));
        const ReportRow& flagged = rows[0];
        QCOMPARE(flagged.id, u"exception-u1"_s);
        QVERIFY(flagged.highlighted);
        QCOMPARE(flagged.badge->text, u"Выше среднего"_s);
        QCOMPARE(flagged.badge->tone, TabroStatus::attention);
        QCOMPARE(flagged.cells[0].detail, u"Выше среднего"_s);
        QCOMPARE(flagged.cells[0].detailBadge, std::optional<TabroStatus>(TabroStatus::attention));
        QCOMPARE(flagged.cells[1].text, u"Отмена 2, Скидка 3"_s);
        // Whole amounts lose the ".00", and the groups and the currency sign are joined by
        // no-break spaces. They are written as escapes because in the source they would look like
        // plain spaces.
        QCOMPARE(flagged.cells[2].text, u"31\u00A0200\u00A0₸"_s);
        QCOMPARE(flagged.cells[2].weight, 600);
        // A rounding edge: 4.85 held as a double is slightly below 4.85, so printing it directly
        // with one decimal would give 4.8. The expected text needs rounding of the decimal value.
        QCOMPARE(flagged.cells[4].text, u"4,9 %"_s);
        QCOMPARE(flagged.cells[4].color, std::optional<QColor>(TabroTheme::of().attention.foreground));
        // The operations are the sum of the kinds, 2 + 3 = 5. With "1 операция" and "2 операции"
        // below, the three Russian plural forms are covered.
        QCOMPARE(flagged.subtitle.value(), u"доля 4,9 % · 5 операций"_s);
        QCOMPARE(flagged.value.value(), u"31\u00A0200\u00A0₸"_s);

        const ReportRow& noShare = rows[1];
        QVERIFY(!noShare.highlighted && !noShare.badge);
        QCOMPARE(noShare.cells[3].text, u"нет"_s);
        QCOMPARE(noShare.cells[4].text, u"нет выручки"_s);
        QCOMPARE(noShare.cells[4].color, std::optional<QColor>(TabroTheme::of().neutrals.muted));
        QCOMPARE(noShare.subtitle.value(), u"нет своей выручки · 1 операция"_s);

        const ReportRow& online = rows[2];
        QCOMPARE(online.id, u"exception-online"_s);
        QCOMPARE(online.cells[0].text, u"Онлайн"_s);
        QCOMPARE(online.cells[0].detail, u"сайт, приложение, агрегаторы"_s);
        QCOMPARE(online.subtitle.value(), u"сайт, приложение, агрегаторы · доля 1,6 % · 2 операции"_s);
        // The operations are requested by userId or approvedBy, and the online line has neither,
        // so it takes no tap.
        QVERIFY(!online.onTap && !online.highlighted);

        const ReportRow& approver = report->approverRows().at(0);
        QCOMPARE(approver.id, u"approver-u9"_s);
        QCOMPARE(approver.cells[2].text, u"7"_s);
        QCOMPARE(approver.subtitle.value(), u"Возврат 7"_s);
        QVERIFY(approver.onTap);

        // The narrow form paints the same lines.
        r.window->resize(600, 900);
        // The layout changes some time after the resize, so wait until the table has its list,
        // which belongs to the narrow form.
        QTRY_VERIFY(r.employees() && r.employees()->list());
        QCOMPARE(r.employees()->list()->line(0).badge->text, u"Выше среднего"_s);
    }

    // The spreadsheet: number cells hold the server's text, an absent share stays empty, the
    // flag reads "да" or "нет", the online and approver lines follow.
    void spreadsheet() {
        Exceptions r;
        auto* report = r.open();
        QTRY_VERIFY(report->loader()->data());
        r.ui.press(u"reportExcel"_s);
        QTRY_VERIFY(!r.saved.isEmpty());
        // The date in the name is the last day of the period.
        QCOMPARE(r.savedName, u"Исключения 05.03.2025.xlsx"_s);
        const QMap<QString, Cell> cells = cellsOf(r.saved);
        QCOMPARE(cells.value(u"E1"_s).text, u"Доля,\u00A0%"_s);
        QCOMPARE(cells.value(u"F1"_s).text, u"Выше среднего"_s);
        QCOMPARE(cells.value(u"A2"_s).text, u"Марат"_s);
        QCOMPARE(cells.value(u"B2"_s).text, u"Отмена 2, Скидка 3"_s);
        // Unlike the screen's "31 200 ₸" and "4,9 %", the sheet gets the unrounded text, so it can
        // be calculated with.
        QCOMPARE(cells.value(u"C2"_s).text, u"31200.00"_s);
        QCOMPARE(cells.value(u"E2"_s).text, u"4.85"_s);
        QCOMPARE(cells.value(u"F2"_s).text, u"да"_s);
        QCOMPARE(cells.value(u"A3"_s).text, u"Дана"_s);
        // value() returns a default Cell for a missing key, so this passes both for an empty cell
        // and for one not written at all.
        QCOMPARE(cells.value(u"E3"_s).text, QString());
        QCOMPARE(cells.value(u"F3"_s).text, u"нет"_s);
        QCOMPARE(cells.value(u"A4"_s).text, u"Онлайн"_s);
        // The online line is not compared with the average, so its flag is empty and not "нет".
        QCOMPARE(cells.value(u"F4"_s).text, QString());
        QCOMPARE(cells.value(u"A5"_s).text, u"Подтвердил: Ерлан"_s);
        QCOMPARE(cells.value(u"C5"_s).text, u"28100"_s);
        // The heading line, two employees, the online line and one approver.
        QCOMPARE(readSheet(r.saved).rows.size(), 5);
    }

    // Without an online map: no such line on screen or in the spreadsheet.
    // A new language or theme keeps the filter bar and the tables where they stand, their texts
    // in the new language, their rows made again from the answer; nothing is read.
    void aLanguageOrThemeSwitchKeepsTheReport() {
        Exceptions r;
        ExceptionsReport* report = r.open();
        QTRY_VERIFY(report->loader()->data());
        // Lets the first requests finish, so that the count taken below can only grow through the
        // switch itself.
        QVERIFY(r.answered());
        // QPointer turns null when the widget is deleted. A plain pointer could compare equal to a
        // rebuilt widget that happened to get the same address.
        const QPointer<ReportFilterBar> bar = report->findChild<ReportFilterBar*>();
        QVERIFY(bar);
        QTRY_VERIFY(r.employees());
        const QPointer<ReportTable> employees = r.employees();
        const QPointer<ReportTable> approvers = report->findChild<ReportTable*>(u"approversTable"_s);
        QVERIFY(approvers);
        const auto texts = [&] {
            QStringList out;
            for (const QLabel* label : bar->findChildren<QLabel*>())
                out << label->text();
            return out;
        };
        const QStringList before = texts();
        const qsizetype sent = r.server().requests().size();
        // The result is held in a named local until the end of the slot, so the theme change below
        // is tried on the report in Kazakh.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // The texts may be renewed by queued events; comparing before those have run would look at
        // the old state.
        QVERIFY(queuedWorkDone());
        QCOMPARE(report->findChild<ReportFilterBar*>(), bar.data());
        QVERIFY2(texts() != before, qPrintable(before.join(u" | ")));
        QVERIFY(r.employees());
        QCOMPARE(r.employees(), employees.data());
        QCOMPARE(report->findChild<ReportTable*>(u"approversTable"_s), approvers.data());
        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        QCOMPARE(employees->params().columns[0].label, kk.colEmployee());
        QCOMPARE(approvers->params().columns[0].label, kk.colWhoApproved());
        QStringList headings;
        // The titles of the exceptions and of the approvers stand in separate heading widgets, so
        // the labels of all of them are collected before checking.
        for (const ReportHeading* heading : report->findChildren<ReportHeading*>())
            for (const QLabel* label : heading->findChildren<QLabel*>())
                headings << label->text();
        QVERIFY2(headings.contains(kk.whoApproved()) && headings.contains(kk.exceptionsTitle()),
                 qPrintable(headings.join(u'|')));
        QCOMPARE(r.server().requests().size(), sent);

        // Must be a named local too: an unnamed scope would end with this statement, before the
        // checks below.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QCOMPARE(report->findChild<ReportFilterBar*>(), bar.data());
        QCOMPARE(r.employees(), employees.data());
        QCOMPARE(report->findChild<ReportTable*>(u"approversTable"_s), approvers.data());
        QCOMPARE(r.server().requests().size(), sent);
    }

    void withoutOnline() {
        QJsonObject body = answer();
        body.remove("online");
        Exceptions r(body);
        auto* report = r.open();
        QTRY_VERIFY(report->loader()->data());
        // Only the two employees remain, without an empty online line in place of the removed one.
        QCOMPARE(report->employeeRows().size(), size_t(2));
        const QList<QVariantList> lines = report->excelRows();
        // excelRows() does not count the heading line, unlike the five rows read back from the
        // file in spreadsheet(). The approver moves up to index 2, directly after the employees.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(2).at(0).toString(), u"Подтвердил: Ерлан"_s);
    }

    // The employee's dialog names who confirmed each operation, the approver's who made it; a
    // line that leads nowhere has no chevron and does nothing.
    void operationsDialogs() {
        Exceptions r;
        // Both dialogs get the same two operations, so the differences in their lines come from
        // the dialog and not from the data.
        r.server().on("GET", kEvents, FakeResponse::json(items({kOrderLine, kBareLine})));
        auto* report = r.open();
        QTRY_VERIFY(report->loader()->data());
        tapRow(r.employees(), u"exception-u1"_s);
        QTRY_VERIFY(visibleNamed(u"operationsDialog"_s));
        QCOMPARE(r.query(kEvents), u"from=2025-02-27&to=2025-03-05&restaurantId=r2&userId=u1"_s);
        auto* dialog = visibleNamed(u"operationsDialog"_s);
        QVERIFY(textsOf(dialog).contains(u"Марат"_s));
        QVERIFY(textsOf(dialog).contains(u"2 операции · "_s));
        auto* line = qobject_cast<TabroListRow*>(visibleNamed(u"operation-e1"_s));
        QVERIFY(line && line->showsChevron());
        QCOMPARE(textsOf(line),
                 u"Отмена · № 12 · 700\u00A0₸\n04.03.2025, 14:30 · Абая · подтвердил Ерлан · Гость ушёл"_s);
        auto* bare = qobject_cast<TabroListRow*>(visibleNamed(u"operation-e2"_s));
        QVERIFY(bare && !bare->showsChevron());
        // Parts that are absent disappear together with their separator: no number, amount,
        // approver or reason leaves only the time and the restaurant.
        QCOMPARE(textsOf(bare), u"Ящик без продажи\n04.03.2025, 14:30 · Абая"_s);
        // Taken after the dialog has loaded, so any later request would have to come from pressing
        // the line.
        const int before = r.server().requests().size();
        pressControl(bare);
        QVERIFY(r.answered());
        QCOMPARE(r.server().requests().size(), before);
        // The dialogs share one object name. Without waiting for the first to go, the next wait
        // could be satisfied by it before the approver's dialog is there.
        TabroRoute::of(dialog)->dismiss();
        QTRY_VERIFY(!visibleNamed(u"operationsDialog"_s));

        tapRow(r.approvers(), u"approver-u9"_s);
        QTRY_VERIFY(visibleNamed(u"operationsDialog"_s));
        QCOMPARE(r.query(kEvents), u"from=2025-02-27&to=2025-03-05&restaurantId=r2&approvedBy=u9"_s);
        QVERIFY(textsOf(visibleNamed(u"operationsDialog"_s)).contains(u"Подтвердил Ерлан"_s));
        // section(…, 1) drops the first line, the title, which does not depend on whose dialog it
        // is. The second line names the employee where the other dialog names the approver.
        QCOMPARE(textsOf(visibleNamed(u"operation-e1"_s)).section(u'\n', 1),
                 u"04.03.2025, 14:30 · Абая · Марат Ахметов · Гость ушёл"_s);
        QCOMPARE(textsOf(visibleNamed(u"operation-e2"_s)).section(u'\n', 1),
                 u"04.03.2025, 14:30 · Абая · Сотрудник"_s);

        // A line with an order opens the order's dialog over this one.
        r.server().on("GET", b + "/orders/o1", FakeResponse::json(QJsonObject{{"id", "o1"}, {"number", 12}}));
        // The order's dialog may read more than the order itself; anything else it asks for gets
        // an empty list.
        r.server().on("GET", b + "/**", FakeResponse::json(items({})));
        pressControl(visibleNamed(u"operation-e1"_s));
        QTRY_VERIFY(visibleNamed(u"orderCard-o1"_s));
        QVERIFY(r.answered());
    }

    // A second tap while the operations are still read opens one dialog with one request.
    void oneDialogPerTap() {
        Exceptions r;
        FakeHold gate;
        r.server().on("GET", kEvents, FakeResponse::json(items({kOrderLine})).held(gate));
        auto* report = r.open();
        QTRY_VERIFY(report->loader()->data());
        tapRow(r.employees(), u"exception-u1"_s);
        // The first read has to be on its way before the next taps; otherwise they would not meet
        // an operation that is still loading.
        QVERIFY(gate.waitForRequest());
        tapRow(r.employees(), u"exception-u1"_s);
        // A tap on another employee is dropped as well: the pending read blocks the whole report,
        // not only its own line.
        tapRow(r.employees(), u"exception-u2"_s);
        gate.release();
        QTRY_VERIFY(visibleNamed(u"operationsDialog"_s));
        // Gives a stray second request the chance to show up before the requests and the dialogs
        // are counted.
        QVERIFY(r.answered());
        QCOMPARE(r.server().count("GET", kEvents), 1);
        QCOMPARE(TabroOverlay::find(r.window.get())->routes().size(), 1);
    }

    // Closed while the report reads, and while a line's operations are read.
    void closedMidLoadAndMidOpen() {
        {
            Exceptions r;
            FakeHold gate;
            // Registered for the same route as the constructor's answer; the wait on the gate
            // below succeeds only when this held one is served.
            r.server().on("GET", kExceptions, FakeResponse::json(answer()).held(gate));
            QPointer<ExceptionsReport> report = r.open();
            QVERIFY(gate.waitForRequest());
            // The order is the point of the test: the report goes first, and the answer arrives
            // afterwards. A handler that still used the report would touch freed memory here.
            // Deleting a widget also takes it out of its parent, so the window does not delete it
            // again.
            delete report.data();
            gate.release();
            QVERIFY(r.answered());
        }
        {
            Exceptions r;
            FakeHold gate;
            r.server().on("GET", kEvents, FakeResponse::json(items({kOrderLine})).held(gate));
            QPointer<ExceptionsReport> report = r.open();
            // The first read has to finish here, since there is no line to tap before the rows
            // exist.
            QTRY_VERIFY(report->loader()->data());
            tapRow(r.employees(), u"exception-u1"_s);
            QVERIFY(gate.waitForRequest());
            delete report.data();
            gate.release();
            QVERIFY(r.answered());
            // The late answer must not open a dialog for a report that is gone, even though the
            // window is still there.
            QVERIFY(!visibleNamed(u"operationsDialog"_s));
        }
    }
};

// The .moc include has to stay below the class: a Q_OBJECT class declared in a .cpp needs its
// generated code compiled where the full definition is visible.
TABRO_TEST(ExceptionsTest)
#include "exceptions_test.moc"
