// Employee settlements: the money texts and the balance words, the tiles and their widths, the
// received rule, the table and the rows, one employee's sheet, the drill-down by kind, the money
// operation sheet, the spreadsheet copy, and closing mid-load.
#include "../staff/staff_fixture.h"
#include "app_language.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "kit_test_theme.h"
#include "native/tabro_clipboard.h"
#include "page_message.h"
#include "screen_harness.h"
#include "state/staff/pay_rules_api.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/finance/payroll/payroll_screen.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "ui/staff/pick_fields.h"
#include "ui/staff/settlements_tab.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QApplication>
#include <QLineEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Also the prefix of the other addresses: "/e1" answers one employee's sheet and "/export" the
// spreadsheet text.
const QString kList = kStaffBase + u"/employee-settlements"_s;

// Parse errors are not reported: malformed text gives an empty object, so a typo in a sample below
// shows up as missing values in a later check.
QJsonObject obj(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

const StaffTexts& ru() {
    return stringsFor(u"ru"_s).staff();
}

// The pending tile has no member of its own; it is the sum of two, 150.5 + 49.50 = 200. Every
// received is zero, which keeps that tile and column hidden, and e2 has no accrued or paidOut,
// which gives a "нет" cell. Tests change copies of this answer, so a new value here can shift
// several of them.
const char* kAnswer = R"({
  "partial": true,
  "totals": {"accrued": "1000.00", "withheld": "0.00", "paidOut": "300.00", "received": "0.00",
             "pendingMeals": "150.5", "pendingShortages": "49.50", "balance": "-1200.50"},
  "items": [
    {"employeeId": "e1", "employeeName": "Алия", "positionName": "Повар", "partial": true,
     "accrued": "1000.00", "paidOut": "300.00", "received": "0.00", "balance": "-1200.50"},
    {"employeeId": "e2", "employeeName": "Марат", "positionName": "Курьер", "balance": "0.00"}
  ]})";

// Tests pick rows by position: 0 is the payroll line, 2 the shortage, 3 the reversal and 4 the row
// without a path. Add new rows at the end, or the drill-down tests will open the wrong kind.
const char* kEmployee = R"({
  "employeeName": "Алия", "partial": true, "accrued": "1000.00", "withheld": "0.00", "paidOut": "300.00",
  "received": "0.00", "pendingMeals": "0.00", "pendingShortages": "0.00", "balance": "-1200.50",
  "rows": [
    {"label": "Зарплата к выплате", "date": "2026-03-16", "restaurantName": "Абая 52", "amount": "1000.00",
     "kind": "PERIOD_LINE", "path": "/payroll-periods/P/lines/L"},
    {"label": "Еда, заказ № 1042", "date": "2026-03-17", "amount": "-150.50", "kind": "MEAL", "path": "/orders/o1"},
    {"label": "Недостача", "date": "2026-03-18", "amount": "-49.50", "kind": "SHORTAGE", "path": "/till-sessions/t1"},
    {"label": "Сторно аванса", "date": "2026-03-06", "amount": "20000.00", "kind": "ADVANCE",
     "path": "/financial-transactions/f2"},
    {"label": "Удержание", "date": "2026-03-10", "amount": "-2500.00", "kind": "WITHHOLDING"}
  ]})";

// Searches every widget of the application, because an opened page need not be a child of the
// tab's window. Hidden instances do not count.
template <typename T> bool anyShown() {
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<T*>(w) && w->isVisible())
            return true;
    return false;
}

// One settlements tab in its own window against a fake server. The constructor sets the replies
// and the global hooks, and open() builds the tab and starts the load, so a test that needs other
// replies sets them between the two.
struct Tab : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Becomes null when the window deletes the tab, so closing the window in mid-test leaves no
    // dangling pointer here.
    QPointer<SettlementsTab> tab;
    QStringList clipboard;

    // The default rights leave out till.accept, which the refused shortage in drillDownByKind
    // depends on; the same test passes it to a second Tab to see the page open.
    explicit Tab(const QStringList& rights = {u"payroll.view"_s}, const QJsonObject& answer = obj(kAnswer))
        : f(staffFixture(rights, {}, QJsonObject{{"payroll", true}})) {
        setRoot(window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        f->server.on("GET", kList, FakeResponse::json(answer));
        f->server.on("GET", kList + u"/e1"_s, FakeResponse::json(obj(kEmployee)));
        // f2 names f1 in reversalOf, so its sheet offers the way to the reversed operation. f1 has
        // no such member, so its sheet has no openReversed control, and the two can be told apart
        // by that.
        f->server.on("GET", kStaffBase + u"/financial-transactions/f2"_s,
                     FakeResponse::json(obj(R"({"amount": "20000.00", "occurredAt": "2026-03-06T09:10:00Z",
                                                "reason": "Ошибка", "reversalOf": "f1"})")));
        f->server.on("GET", kStaffBase + u"/financial-transactions/f1"_s,
                     FakeResponse::json(obj(R"({"amount": "120000.00", "occurredAt": "2026-03-05T06:30:00Z",
                                                "cashOperationTypeName": "Аванс", "categoryName": "Зарплата",
                                                "status": "REVERSED"})")));
        // The writer is global and captures this, so the destructor has to replace it before the
        // object is gone.
        TabroClipboard::setWriter([this](const QString& text) { clipboard << text; });
        // A fixed clock: the first query asks for 2026-03-20 and the sheet is headed 20.03.2026 on
        // whatever day the tests run.
        payRulesNow() = [] { return QDateTime(QDate(2026, 3, 20), QTime(12, 0)); };
    }
    ~Tab() {
        // The window goes first, taking the tab with it while the controller in f and both hooks
        // still exist. Only then are the hooks put back for the next test.
        window.reset();
        TabroClipboard::setWriter({});
        payRulesNow() = [] { return QDateTime::currentDateTime(); };
    }
    // A width of 900 or more marks the page as wide: 1280 gives the table, 700 the list of rows.
    // With wait false it returns before the answer has come, for tests that hold the reply.
    SettlementsTab* open(int width = 1280, bool wait = true) {
        window->resize(width, 900);
        new PageScope(window.get(), PageScopeData{.title = u"Сотрудники"_s, .wide = width >= 900});
        tab = new SettlementsTab(*f->controller, window.get());
        window->layout()->addWidget(tab);
        window->show();
        // QTRY_VERIFY leaves with a bare return on failure, which does not compile in a function
        // that returns a pointer, hence the void lambda. After a failed wait open() still returns
        // the tab, with the failure already recorded.
        if (wait)
            [&] { QTRY_VERIFY(tab->answer().has_value()); }();
        return tab;
    }
    QString message() const { return messageText(window.get()); }
    // Joins the text of every nested widget, containers included, so the result may hold empty
    // parts between the bars. Check it with contains(), not for equality.
    QString tile(const QString& code) const {
        QStringList texts;
        // The value is painted; it carries its text as its accessible name.
        for (QWidget* part : need(u"settlementTotal-"_s + code)->findChildren<QWidget*>())
            texts << (qobject_cast<QLabel*>(part) ? qobject_cast<QLabel*>(part)->text()
                                                  : part->accessibleName());
        return texts.join(u'|');
    }
    // Opens Алия's sheet from the table.
    void openSheet() {
        auto* table = need<TabroTable>(u"settlementsTable"_s);
        // Calls the row's handler directly instead of sending a mouse click, so the row need not
        // be scrolled into view.
        table->row(0).onTap();
        QTRY_VERIFY(visibleNamed(u"employeeSettlement"_s));
    }
};

} // namespace

class SettlementsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void values() {
        // The expected texts use the true minus sign U+2212 and no-break spaces, both between
        // thousands and before the currency sign. A hyphen or a plain space looks the same here
        // but fails the comparison.
        QCOMPARE(SettlementsTab::signedMoney(u"-1200.50"_s), u"−1\u00a0200,50\u00a0₸"_s);
        QCOMPARE(SettlementsTab::signedMoney(std::nullopt), u"нет"_s);
        // The words carry the direction, so the debt is shown without its minus: below zero the
        // employee owes, zero is closed, above zero is to be paid out.
        QCOMPARE(SettlementsTab::balanceWords(ru(), u"-1200.50"_s),
                 u"Сотрудник должен сети 1\u00a0200,50\u00a0₸"_s);
        QCOMPARE(SettlementsTab::balanceWords(ru(), u"0.00"_s), u"Расчёты закрыты"_s);
        QCOMPARE(SettlementsTab::balanceWords(ru(), u"1500"_s), u"К\u00a0выдаче 1\u00a0500\u00a0₸"_s);
        QCOMPARE(SettlementsTab::tileValue(u"withheld"_s, u"0.00"_s), u"0\u00a0₸"_s);
        // The sign comes from the tile's code, not from the amount: the unsigned "17000.90" turns
        // negative under paidOut, and "100.00" gets a plus under received. A zero gets no sign, as
        // the withheld line above shows, and zero cents are dropped.
        QCOMPARE(SettlementsTab::tileValue(u"paidOut"_s, u"17000.90"_s), u"−17\u00a0000,90\u00a0₸"_s);
        QCOMPARE(SettlementsTab::tileValue(u"received"_s, u"100.00"_s), u"+100\u00a0₸"_s);
        QCOMPARE(SettlementsTab::tileValue(u"accrued"_s, std::nullopt), u"нет"_s);
        const QJsonObject pending = obj(R"({"pendingMeals": "150.5", "pendingShortages": "49.50"})");
        // 150.5 + 49.50 makes 200, shown as a deduction though both inputs are positive.
        QCOMPARE(SettlementsTab::tileValue(u"pending"_s, SettlementsTab::pendingOf(SettlementFigures::fromJson(pending))),
                 u"−200\u00a0₸"_s);
        // Zero is judged by value, so a minus sign or written decimals do not make "-0.00" count
        // as an amount.
        QVERIFY(!SettlementsTab::nonZero(u"-0.00"_s));
        QVERIFY(SettlementsTab::nonZero(u"0.01"_s));
    }

    // The period is the segment after the first name, with or without a leading "/".
    void paths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("id");
        QTest::newRow("leading slash") << u"/payroll-periods/P/lines/L"_s << u"P"_s << u"L"_s;
        QTest::newRow("no leading slash") << u"payroll-periods/P/lines/L"_s << u"P"_s << u"L"_s;
        QTest::newRow("one segment") << u"/orders"_s << QString() << u"orders"_s;
    }
    void paths() {
        QFETCH(QString, path);
        QFETCH(QString, period);
        QFETCH(QString, id);
        // A path of one segment has no period, and value_or turns that into the empty string
        // expected in the third data row. The id is the last segment in all three.
        QCOMPARE(SettlementsTab::periodOfPath(path).value_or(QString()), period);
        QCOMPARE(SettlementsTab::idOfPath(path), id);
    }

    void keepTogetherInBothLanguages() {
        // Only some spaces become no-break: "заказ № 1042" holds together and "к" holds to the
        // next word, while the space between "1042" and "к" can still wrap.
        QCOMPARE(SettlementsTab::rowLabel(ru(), u"Еда, заказ № 1042 к выплате"_s),
                 u"Еда, заказ\u00a0№\u00a01042 к\u00a0выплате"_s);
        QCOMPARE(SettlementsTab::rowLabel(ru(), u"Чек № 7"_s), u"Чек №\u00a07"_s);
        // In Kazakh the number stands before its noun, so the tie is between "1042" and
        // "тапсырыс"; the space before "№" stays plain.
        QCOMPARE(SettlementsTab::rowLabel(stringsFor(u"kk"_s).staff(), u"1042 тапсырыс № 5"_s),
                 u"1042\u00a0тапсырыс №\u00a05"_s);
    }

    // Wide: tiles 200 each, the received tile and column only when some value is non-zero, the
    // star and the footnote, the table's balance signed.
    void wideTilesTableAndReceivedRule() {
        Tab t;
        t.open(1280);
        // Compares the whole query, so an extra parameter or another order fails as well.
        QCOMPARE(sentQueryOf(t), u"date=2026-03-20&restaurantId=r2"_s);
        QVERIFY(!t.find(u"settlementTotal-received"_s));
        QCOMPARE(t.need(u"settlementTotal-accrued"_s)->width(), 200);
        QVERIFY(t.tile(u"balance"_s).contains(u"−1\u00a0200,50\u00a0₸"_s));
        QVERIFY(t.tile(u"pending"_s).contains(u"−200\u00a0₸"_s));
        auto* table = t.need<TabroTable>(u"settlementsTable"_s);
        // Eight columns while received is hidden, nine once it shows. The cell positions below
        // hold for the eight-column table.
        QCOMPARE(table->params().columns.size(), size_t(8));
        QCOMPARE(table->row(0).cells.first(), u"Алия *"_s);
        QCOMPARE(table->row(0).cells.at(6), u"−1\u00a0200,50\u00a0₸"_s);
        QCOMPARE(table->row(1).cells.at(2), u"нет"_s);
        QCOMPARE(table->row(1).key, u"settlement-e2"_s);
        // The line ends in the chevron icon, not a glyph in its text.
        QCOMPARE(table->row(1).cells.last(), QString());
        QCOMPARE(table->row(1).styles.back().mark, std::optional(TabroIcon::named(u"chevron_right")));
        QVERIFY(t.shows(u"partialFootnote"_s));

        QJsonObject answer = obj(kAnswer);
        // toArray() and toObject() return copies, so the changed employee must be put back into
        // the array, and the array into the answer, or the change is lost.
        QJsonArray items = answer.value("items").toArray();
        QJsonObject second = items[1].toObject();
        // One employee's amount is enough to bring out both the tile and the column, even though
        // the received total is still "0.00".
        second.insert("received", "100.00");
        items[1] = second;
        answer.insert("items", items);
        // e1 is still marked partial here, yet the footnote goes: it follows the flag of the whole
        // answer, not those of the lines.
        answer.insert("partial", false);
        Tab r({u"payroll.view"_s}, answer);
        r.open(1280);
        QVERIFY(r.shows(u"settlementTotal-received"_s));
        QCOMPARE(r.need<TabroTable>(u"settlementsTable"_s)->params().columns.size(), size_t(9));
        QVERIFY(!r.find(u"partialFootnote"_s));
    }

    // A new language re-texts the tab where it stands: the focused date keeps its focus, the
    // tiles, the table or rows are the same widgets with the new words, nothing is read.
    void aLanguageOrThemeSwitchKeepsTheTab_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("list");
        QTest::newRow("wide") << 1280 << u"settlementsTable"_s;
        QTest::newRow("narrow") << 700 << u"settlement-e1"_s;
    }
    void aLanguageOrThemeSwitchKeepsTheTab() {
        QFETCH(int, width);
        QFETCH(QString, list);
        Tab t;
        t.open(width);
        QWidget* date = t.need(u"settlementDate"_s);
        // Keyboard focus may rest on a proxy or on a line edit inside the date field, and then
        // hasFocus() on the outer widget would be false.
        QWidget* field = date->focusProxy() ? date->focusProxy() : date;
        if (auto* edit = date->findChild<QLineEdit*>())
            field = edit;
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        // Guarded pointers turn null if the switch rebuilds the widgets, so a new widget that
        // happens to get the old address cannot pass as the same one.
        const QPointer<QWidget> rows = t.need(list);
        const QPointer<QWidget> tile = t.need(u"settlementTotal-accrued"_s);
        const QString balance = t.tile(u"balance"_s);
        const qsizetype sent = t.f->server.requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        const StaffTexts& kk = stringsFor(u"kk"_s).staff();
        QVERIFY(field->hasFocus());
        QCOMPARE(t.find(list), rows.data());
        QCOMPARE(t.find(u"settlementTotal-accrued"_s), tile.data());
        QVERIFY(t.tile(u"accrued"_s).contains(kk.accrued()));
        // Only the caption is swapped in the expected text, so the amount must be formatted alike
        // in both languages.
        QCOMPARE(t.tile(u"balance"_s), QString(balance).replace(stringsFor(u"ru"_s).staff().toPay(), kk.toPay()));
        if (auto* table = qobject_cast<TabroTable*>(rows.data())) {
            QCOMPARE(table->params().columns[0].caption, kk.employee());
        } else {
            QStringList words;
            for (const QLabel* label : rows->findChildren<QLabel*>())
                words << label->text();
            const QString shown = words.join(u'|');
            // An empty amount leaves just the words of the phrase, and trimmed() drops the space
            // that stood next to it. The Russian words must be gone too, which shows the label was
            // replaced and not added to.
            QVERIFY2(shown.contains(kk.paidOutLower(QString()).trimmed()), qPrintable(shown));
            QVERIFY2(!shown.contains(stringsFor(u"ru"_s).staff().paidOutLower(QString()).trimmed()), qPrintable(shown));
        }
        QCOMPARE(t.f->server.requests().size(), sent);

        // A theme switch re-colours the same parts.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QVERIFY(field->hasFocus());
        QCOMPARE(t.find(list), rows.data());
        QCOMPARE(t.find(u"settlementTotal-accrued"_s), tile.data());
        QCOMPARE(t.f->server.requests().size(), sent);
    }

    // Narrow: two tiles a row of (width − 12) / 2; an odd count's last tile across the row.
    void narrowTiles() {
        Tab five;
        five.open(700);
        QVERIFY(five.shows(u"settlementsList"_s));
        QWidget* box = five.need(u"settlementTotals"_s);
        // The 12 is the gap between two tiles: a box 652 wide gives (652 − 12) / 2 = 320 for each.
        // The checks allow one pixel for rounding and retry until the layout has settled.
        const int half = (box->width() - 12) / 2;
        QTRY_VERIFY(qAbs(five.need(u"settlementTotal-accrued"_s)->width() - half) <= 1);
        QCOMPARE(five.need(u"settlementTotal-balance"_s)->width(), box->width());

        QJsonObject answer = obj(kAnswer);
        QJsonObject totals = answer.value("totals").toObject();
        // A non-zero total alone also brings out the received tile, with every employee still at
        // "0.00". That makes six tiles, so balance shrinks from the full row to half of it.
        totals.insert("received", "10.00");
        answer.insert("totals", totals);
        Tab six({u"payroll.view"_s}, answer);
        six.open(700);
        QWidget* sixBox = six.need(u"settlementTotals"_s);
        QTRY_VERIFY(qAbs(six.need(u"settlementTotal-balance"_s)->width() - (sixBox->width() - 12) / 2) <= 1);
        QCOMPARE(six.need(u"settlementTotal-received"_s)->y(), six.need(u"settlementTotal-paidOut"_s)->y());
        QVERIFY(six.need(u"settlementTotal-balance"_s)->y() > six.need(u"settlementTotal-received"_s)->y());
    }

    void employeeSheet() {
        Tab t;
        t.open(1280);
        t.openSheet();
        QWidget* sheet = visibleNamed(u"employeeSettlement"_s);
        QVERIFY(sheet->width() <= 640);
        QCOMPARE(t.f->server.requests("GET", kList + u"/e1"_s).size(), 1);
        auto* summary = sheet->findChild<TabroNote*>(u"settlementSummary"_s);
        QVERIFY(summary);
        // The label texts are joined in the order found, and endsWith() requires the balance words
        // to come last. The zero received must not be mentioned at all.
        QString text;
        for (QLabel* label : summary->findChildren<QLabel*>())
            text += label->text();
        QVERIFY2(text.endsWith(u"Сотрудник должен сети 1\u00a0200,50\u00a0₸"_s), qPrintable(text));
        QVERIFY(!text.contains(u"получено"_s));
        QVERIFY(sheet->findChild<QWidget*>(u"partialRows"_s));
        // Rows are numbered from 0, so this is the fifth and last one, which is listed although it
        // has no path.
        QVERIFY(sheet->findChild<QWidget*>(u"settlementRow-4"_s));
        QCOMPARE(sheet->findChild<QLabel*>(u"settlementsOn"_s)->text(), u"Расчёты на 20.03.2026"_s);
    }

    // By kind: the meal opens the order, a shortage needs the till right, other kinds open the
    // money operation, whose reversal leads to the operation it reversed; a row without a path
    // does nothing.
    void drillDownByKind() {
        Tab t;
        t.open(1280);
        t.openSheet();
        const QJsonArray rows = obj(kEmployee).value("rows").toArray();
        // Without the till right the shortage gives only a message, and no session page may
        // appear.
        t.tab->_drill(SettlementRow::fromJson(rows[2].toObject()));
        QCOMPARE(t.message(), ru().tillOpenerOnly());
        QVERIFY(!anyShown<TillSessionPage>());

        // The count is taken before the call and compared after queued work has run, so a request
        // sent with a delay would be noticed too.
        const qsizetype before = t.f->server.requests().size();
        t.tab->_drill(SettlementRow::fromJson(rows[4].toObject()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(t.f->server.requests().size(), before);

        t.tab->_drill(SettlementRow::fromJson(rows[3].toObject()));
        QTRY_VERIFY(visibleNamed(u"settlementOperation"_s));
        QVERIFY(visibleNamed(u"openReversed"_s));
        QWidget* sheet = visibleNamed(u"settlementOperation"_s);
        QCOMPARE(sheet->findChildren<QWidget*>(QRegularExpression(u"^transactionFact-\\d$"_s)).size(), 3);
        pressControl(visibleNamed(u"openReversed"_s));
        QTRY_COMPARE(t.f->server.count("GET", kStaffBase + u"/financial-transactions/f1"_s), 1);
        // Both operation sheets share one object name, so waiting for that name alone could be
        // satisfied by the f2 sheet. The missing openReversed control shows that f1 has taken its
        // place.
        QTRY_VERIFY(!visibleNamed(u"openReversed"_s) && visibleNamed(u"settlementOperation"_s));
        QWidget* original = visibleNamed(u"settlementOperation"_s);
        QStringList facts;
        for (QLabel* label : original->findChildren<QLabel*>())
            facts << label->text();
        QVERIFY(facts.contains(u"Сторнирована"_s));
        QVERIFY(facts.contains(u"Операция кассы"_s));

        Tab till({u"payroll.view"_s, u"till.accept"_s});
        till.open(1280);
        till.tab->_drill(SettlementRow::fromJson(rows[2].toObject()));
        QTRY_VERIFY(anyShown<TillSessionPage>());
        QVERIFY(till.message().isEmpty());
    }

    void periodLineOpensPayroll() {
        Tab t;
        t.open(1280);
        // The path of this row, "/payroll-periods/P/lines/L", names both the period and the line.
        t.tab->_drill(SettlementRow::fromJson(obj(kEmployee).value("rows").toArray()[0].toObject()));
        QTRY_VERIFY(visibleNamed(u"settlementPayroll"_s));
        QVERIFY(visibleNamed(u"settlementPayroll"_s)->findChild<PayrollScreen*>());
    }

    void csvToTheClipboard() {
        Tab t;
        // The text must reach the clipboard exactly as the server sent it, with its \r\n line ends
        // and the leading "=" in place. Comparing with a one-element list also catches a second
        // write.
        const QString csv = u"Сотрудник;К выдаче\r\n=Алия;-1200.50\r\n"_s;
        t.f->server.on("GET", kList + u"/export"_s, FakeResponse::text(csv.toUtf8(), 200, "text/csv"));
        t.open(1280);
        t.press(u"settlementsCsv"_s);
        QTRY_COMPARE(t.clipboard, QStringList{csv});
        QCOMPARE(t.message(), ru().csvCopied());
    }

    // A new date reloads with it; an answer after the tab closed touches nothing.
    void dateAndClosedMidLoad() {
        Tab t;
        t.open(1280);
        t.tab->setDate(u"2026-03-01"_s);
        // The first request comes from open() and the second from setDate() alone, with no button
        // pressed.
        QTRY_COMPARE(t.f->server.requests("GET", kList).size(), 2);
        QVERIFY(t.f->server.requests("GET", kList).last().rawTarget.contains("date=2026-03-01"));

        Tab c;
        FakeHold hold;
        c.f->server.queue("GET", kList, FakeResponse::json(obj(kAnswer)).held(hold));
        c.open(1280, false);
        // Waits until the request has really gone out; closing the window earlier would not test
        // an answer that arrives late.
        QTRY_COMPARE(c.f->server.requests("GET", kList).size(), 1);
        // Deletes the tab but keeps the controller and server in f, so the released reply is still
        // delivered, now with no tab to show it. Waiting for all answers makes that happen inside
        // this test. The reset in the destructor then finds nothing left to delete.
        c.window.reset();
        hold.release();
        QVERIFY(allAnswered(*c.f->controller->api().client()));
    }

private:
    static QString sentQueryOf(const Tab& t) {
        // Takes the latest list request, so call it before a reload. Without a "?" indexOf() gives
        // -1 and the whole target is returned.
        const QByteArray target = t.f->server.requests("GET", kList).last().rawTarget;
        return QString::fromLatin1(target.mid(target.indexOf('?') + 1));
    }
};

TABRO_TEST(SettlementsTabTest)
#include "settlements_tab_test.moc"
