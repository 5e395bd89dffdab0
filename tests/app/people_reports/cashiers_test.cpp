// The cashiers report through the fake server: lines, the goal mark, shifts and their orders,
// the open employees across a reload, the spreadsheet, and a close while loading.
#include "people_fixture.h"
#include "test_main.h"
#include "widgets/table.h"

#include <QJsonDocument>

using namespace people;

namespace {

std::unique_ptr<ControllerFixture> withCashiers(const Obj& answer) {
    auto f = reportsFixture();
    f->server.on("GET", "/api/v1/analytics/cashiers", FakeResponse::json(answer));
    return f;
}

} // namespace

class CashiersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void emptyRowsShowTheHeadingAndTheEmptyText() {
        Shown<CashiersReport> s(withCashiers(Obj{{"avgCheckTarget", "4500"}, {"rows", Arr{}}}));
        QVERIFY(s.loaded());
        QTRY_VERIFY(s.screen->table() && s.screen->table()->emptyLabel());
        QCOMPARE(s.screen->table()->emptyLabel()->text(), u"За период заказов на кассе нет"_s);
        const auto* heading = s.window->findChild<ReportHeading*>();
        QVERIFY(heading);
        // Only the end of the label is compared, since the text before the goal is not what this
        // test is about. The flag gathers over all labels, so one match is enough.
        bool goal = false;
        for (const QLabel* l : heading->findChildren<QLabel*>())
            goal |= l->text().endsWith(u"Цель среднего чека сети: 4\u00A0500\u00A0₸"_s);
        QVERIFY(goal);
    }

    void theGoalIsComparedInTiyn() {
        // The shift times are turned into local time, so the zone is fixed for the whole test.
        FixedZone zone;
        Shown<CashiersReport> s(withCashiers(cashiersAnswer()));
        QVERIFY(s.loaded());
        // Rows are looked up by id below, so the checks do not depend on the order in which the
        // cashiers are listed.
        const auto& rows = s.rows(s.screen->table());
        QCOMPARE(rows.size(), size_t(3));
        // Equal to the goal: plain. One tiyn below: strong, attention. Missing: "нет", plain.
        const ReportRow* equal = rowOf(rows, u"cashier-u1"_s);
        QCOMPARE(equal->cells[3].weight, 400);
        QVERIFY(!equal->cells[3].color);
        const ReportRow* below = rowOf(rows, u"cashier-u2"_s);
        QCOMPARE(below->cells[3].weight, 600);
        QCOMPARE(below->cells[3].color->rgba(),
                 TabroTheme::of(s.screen).status(TabroStatus::attention).foreground.rgba());
        const ReportRow* missing = rowOf(rows, u"cashier-u3"_s);
        QCOMPARE(missing->cells[3].text, u"нет"_s);
        QVERIFY(!missing->cells[3].color);
        QCOMPARE(missing->cells[4].text, u"нет"_s);
        // The off-shift entry is not counted.
        QCOMPARE(equal->cells[0].detail, u"Смены: 2"_s);
        QCOMPARE(below->cells[0].detail, u"Смены: 0"_s);
        QCOMPARE(missing->cells[0].detail, u"Смены: 0"_s);
        QCOMPARE(*equal->value, u"100\u00A0000\u00A0₸"_s);
    }

    // The last digit alone does not choose the word: 1 and 21 take "заказ", but 11 ends in 1 and
    // takes "заказов". Likewise 3 takes "заказа", while 12 takes "заказов" although it ends in 2.
    void pluralWords_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("word");
        for (const auto& [n, w] : {std::pair{1, "заказ"},
                                   {3, "заказа"},
                                   {11, "заказов"},
                                   {12, "заказов"},
                                   {21, "заказ"},
                                   {25, "заказов"}})
            QTest::addRow("%d", n) << n << QString::fromUtf8(w);
    }
    void pluralWords() {
        QFETCH(int, count);
        QFETCH(QString, word);
        // Only the count varies. The average stays at 10.00 and there are no shifts, so a single
        // row comes out and its subtitle differs in the number and the word alone.
        const Obj answer{{"avgCheckTarget", "1"}, {"rows", Arr{cashier("u", "Н", count, "10.00", Arr{})}}};
        // lines() is called directly, without a server or a screen; the empty braces stand for no
        // open employees.
        const auto rows =
            CashiersReport::lines(CashiersAnswer::fromJson(answer), {}, appStrings().reports(), Qt::red);
        QCOMPARE(*rows[0].subtitle, u"%1 %2 · средний чек 10\u00A0₸"_s.arg(count).arg(word));
    }

    void shiftsOpenAndLeadToTheirOrders() {
        FixedZone zone;
        auto f = withCashiers(cashiersAnswer());
        f->server.on("GET", "/api/v1/analytics/orders",
                     FakeResponse::json(Obj{{"items", Arr{}}, {"count", 0}}));
        Shown<CashiersReport> s(std::move(f));
        QVERIFY(s.loaded());
        // The rows are fetched anew for each tap, because opening an employee changes them and a
        // row found earlier may no longer be there.
        rowOf(s.rows(s.screen->table()), u"cashier-u1"_s)->onTap();
        rowOf(s.rows(s.screen->table()), u"cashier-u2"_s)->onTap();
        const auto& rows = s.rows(s.screen->table());
        // Three employees, the two shifts of u1 and the one off-shift entry of u2 make six.
        QCOMPARE(rows.size(), size_t(6));
        QCOMPARE(rowOf(rows, u"shift-u1-ts1"_s)->title, u"Смена 05.03.2025, 09:00 до 18:30"_s);
        QCOMPARE(rowOf(rows, u"shift-u1-ts2"_s)->title, u"Смена 05.03.2025, 09:00, открыта"_s);
        // Orders outside a shift get "none" in place of a shift id, both in the row id here and in
        // the filter that is sent on tapping. The entry is listed although the count "Смены: 0"
        // leaves it out.
        const ReportRow* off = rowOf(rows, u"shift-u2-none"_s);
        QCOMPARE(off->title, u"Вне смены"_s);
        QCOMPARE(off->indent, 16);
        // In the table the shift stands under its cashier's name by an inset, not by spaces.
        QCOMPARE(off->cells[0].text, u"Вне смены"_s);
        QCOMPARE(off->cells[0].indent, TabroTableCellStyle::kMarkWidth);
        // The open cashier's name carries the fold icon, not a glyph in its text.
        const report::ReportCell& opened = rowOf(rows, u"cashier-u1"_s)->cells[0];
        QCOMPARE(opened.mark, std::optional(TabroIcon::named(u"expand_more")));
        QVERIFY(!opened.text.startsWith(u"\u25BE"_s));
        off->onTap();
        QVERIFY(s.server().waitForRequest("GET", "/api/v1/analytics/orders"));
        const FakeRequest sent = s.server().requests("GET", "/api/v1/analytics/orders").last();
        // The filters travel as JSON inside one query parameter. FullyDecoded turns the percent
        // escapes back into characters before parsing, and comparing objects instead of text makes
        // the order of the keys irrelevant.
        const QJsonObject filters =
            QJsonDocument::fromJson(sent.query.queryItemValue(u"filters"_s, QUrl::FullyDecoded).toUtf8())
                .object();
        QCOMPARE(filters, (Obj{{"cashier", "u2"}, {"shift", "none"}}));
        QTRY_VERIFY(s.window->findChild<ReportOrdersSheet*>());
        QTRY_COMPARE(s.window->findChild<QLabel*>(u"ordersTitle"_s)->text(), u"Арман: Вне смены"_s);
        // This class has no cleanup(), so the sheet is closed by the test that opened it.
        TabroRoute::of(s.window->findChild<ReportOrdersSheet*>())->dismiss();
    }

    void openEmployeesStayOpenAcrossAPeriodChange() {
        auto f = withCashiers(cashiersAnswer());
        Shown<CashiersReport> s(std::move(f));
        QVERIFY(s.loaded());
        s.screen->toggle(u"u1"_s);
        Obj second = cashiersAnswer();
        Arr rows = second.value("rows").toArray();
        rows.removeAt(1);
        second.insert("rows", rows);
        // The new answer must be in place before the filter changes, since that change is what
        // starts the reload.
        s.server().on("GET", "/api/v1/analytics/cashiers", FakeResponse::json(second));
        // The filter is copied, changed and set as a whole; it is setting the value that makes the
        // loader ask again.
        ReportFilter changed = s.screen->loader()->filter().value();
        changed.from = changed.from.addDays(-30);
        s.screen->loader()->filter().setValue(changed);
        QVERIFY(s.server().waitForRequest("GET", "/api/v1/analytics/cashiers", 2));
        // Before the reload there are 3 employees and 2 shifts, five rows. The second answer has
        // one employee fewer, so four rows can only come from it, with u1 still open.
        QTRY_VERIFY(s.screen->table() && s.rows(s.screen->table()).size() == 4);
        QVERIFY(rowOf(s.rows(s.screen->table()), u"shift-u1-ts2"_s));
        // Open employees are remembered by id, not by position, so removing a row from the answer
        // does not open somebody else.
        QCOMPARE(s.screen->openIds(), QSet<QString>{u"u1"_s});
    }

    void theSpreadsheetHoldsEveryShift() {
        FixedZone zone;
        HooksBack hooks;
        // Must outlive the controller, which keeps its address; being declared before s ensures
        // that.
        TestFileDialogs dialogs;
        QTemporaryDir dir;
        auto f = withCashiers(cashiersAnswer());
        f->controller->setFileDialogs(&dialogs);
        Shown<CashiersReport> s(std::move(f));
        QVERIFY(s.loaded());
        // The name is handed over before _excel(), which asks the dialogs for it.
        dialogs.setNextFileName(dir.filePath(u"c.xlsx"_s));
        s.screen->_excel();
        QTRY_VERIFY(QFile::exists(dir.filePath(u"c.xlsx"_s)));
        QCOMPARE(dialogs.asked().first().request.suggestedName, u"Продажи по кассирам 05.03.2025.xlsx"_s);
        const Sheet sheet = readSheet(readAll(dir.filePath(u"c.xlsx"_s)));
        QCOMPARE(sheet.rows.size(), 7); // header, 3 employees, 3 shifts; none open
        QStringList header;
        for (const Cell& c : sheet.rows[0])
            header << c.text;
        QCOMPARE(header, (QStringList{"Сотрудник", "Смена", "Заказы", "Выручка", "Средний чек"}));
        // Each employee has a "Всего" line followed by the shifts: row 1 is the total of u1, 2 and
        // 3 its shifts, 4 the total of u2, 5 its off-shift entry and 6 the total of u3.
        QCOMPARE(sheet.rows[1][1].text, u"Всего"_s);
        QCOMPARE(sheet.rows[2][1].text, u"Смена 05.03.2025, 09:00 до 18:30"_s);
        QCOMPARE(sheet.rows[5][1].text, u"Вне смены"_s);
        QCOMPARE(sheet.rows[1][2].text, u"1"_s);
        QVERIFY(!sheet.rows[1][2].type.isEmpty());                            // the count is a text cell
        QCOMPARE(sheet.rows[1][3].type, QString());                           // the revenue a number
        QVERIFY(sheet.rows[6].size() < 5 || sheet.rows[6][4].text.isEmpty()); // no average: empty
    }

    void closedWhileLoading() {
        QVERIFY(people::closesQuietly<CashiersReport>(u"/api/v1/analytics/cashiers"_s, cashiersAnswer()));
    }
};

TABRO_TEST(CashiersTest)
#include "cashiers_test.moc"
