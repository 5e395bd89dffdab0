// The purchases page over the fake server: its two views and three groupings, what each row
// reads and opens, and the spreadsheets it writes.
#include "../reports/export_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "fp_fixture.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/xlsx.h"
#include "state/reports/report_count.h"
#include "state/reports/report_filter.h"
#include "test_main.h"
#include "ui/common/report_cells.h"
#include "ui/common/report_export.h"
#include "ui/reports/purchases_report.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"
#include "widgets/charts.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "xlsx_reader.h"

#include <QLabel>
#include <QTest>

namespace {

// Registers one answer per grouping, all with the same discrepancies, so a test can change the
// grouping without meeting a path that has no answer.
void routePurchases(FakeServer& server, const QJsonArray& discrepancies) {
    for (const QString& by : {u"supplier"_s, u"item"_s, u"day"_s})
        server.on("GET", kApi + "/analytics/purchases?by=" + by,
                  FakeResponse::json(samplePurchases(by, discrepancies)));
}

// Tests rely on this order and on the flags: discrepancyRows() expects the tones success, info and
// attention by position, and a tap on the first and third rows, the ones made with true.
QJsonArray everyStatus() {
    return {discrepancy(u"d1"_s, u"RESOLVED"_s, true), discrepancy(u"d2"_s, u"CLAIMED"_s, false),
            discrepancy(u"d3"_s, u"NEW"_s, true)};
}

// Searches all nested labels and returns the first whose whole text matches, or null, so it can be
// polled inside QTRY_VERIFY.
const QLabel* labelWith(const QWidget* root, const QString& text) {
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// The rows the page shows now, made one by one as its table makes them.
std::vector<ReportRow> shownRows(PurchasesReport* page) {
    // The row maker follows the page's current view, so the tests call this only after the table
    // of that view has appeared. Each call makes new rows; rows taken earlier do not follow a
    // later change of grouping.
    std::vector<ReportRow> rows;
    for (int i = 0; i < page->rowCount(); ++i)
        rows.push_back(page->view() == u"prices"_s ? page->priceRow(i) : page->purchaseRow(i));
    return rows;
}

// True while the loader holds an answer; a switch of view empties it until the next answer comes.
bool loaded(const PurchasesReport& page) {
    return page.loader()->data().has_value();
}

} // namespace

// Each page test registers answers on the fake server, makes the page and shows it in a window.
// The answers go in first because the page sends its request without being asked. Replies arrive
// through the event loop, hence the QTRY checks. The fixture is declared before Shown, so the
// window goes away before the controller and the server do.
class PurchasesReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts below are Russian, so the language is set once before any test runs.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void signedChange_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shown");
        // One decimal is kept and written with a comma, and growth gets a plus sign.
        QTest::newRow("12.34") << QJsonValue("12.34") << "+12,3 %";
        // The sign is U+2212, the true minus, written as an escape because it looks like a hyphen.
        // A whole number gets no decimals.
        QTest::newRow("-5") << QJsonValue(-5) << "\u22125 %";
        QTest::newRow("0") << QJsonValue(0) << "0 %";
        // Zero is decided by value and not by spelling: "0.00" gives the same unsigned text as 0.
        QTest::newRow("0.00") << QJsonValue("0.00") << "0 %";
        QTest::newRow("absent") << QJsonValue() << "нет";
    }
    void signedChange() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        // The value goes through reportValueText first, so numbers, texts and null take the same
        // path as they do from an answer.
        QCOMPARE(PurchasesReport::signedChange(reportValueText(value), appStrings().reports()), shown);
    }

    // The prices view: tiles, advice, the growth column and the narrow badge.
    void prices() {
        auto f = reportsFixture();
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(samplePrices()));
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        QTRY_VERIFY(page->findChild<QWidget*>(u"purchasesPrices"_s));
        // Purchases do not depend on a sales channel, so that filter must stay out of the request.
        QVERIFY(!f->server.requests("GET", kApi + "/analytics/purchase-prices")
                     .last()
                     .query.hasQueryItem("channel"));
        const auto rows = shownRows(page);
        // The four sample rows cover the four cases of the change column in turn: growth, fall,
        // zero and absent.
        QCOMPARE(rows.size(), size_t(4));
        QCOMPARE(rows[0].id, u"price-sp1"_s);
        QCOMPARE(rows[0].cells[2].text, u"+12,3 %"_s);
        QCOMPARE(rows[0].cells[2].weight, 600);
        // The cell's color is optional, and QCOMPARE needs both sides to be of one type, hence the
        // wrapping.
        QCOMPARE(rows[0].cells[2].color, std::optional(TabroTheme::of().problem.foreground));
        QCOMPARE(rows[1].cells[2].text, u"\u22125 %"_s);
        QCOMPARE(rows[2].cells[2].text, u"0 %"_s);
        QCOMPARE(rows[3].cells[2].text, u"нет"_s);
        QCOMPARE(rows[0].cells[1].text, u"520\u00A0₸ за л"_s);
        QCOMPARE(rows[0].cells[1].detail, u"было 480\u00A0₸"_s);
        QCOMPARE(rows[0].cells[3].text, u"240 л"_s);
        QCOMPARE(rows[0].cells[5].text, u"Дешевле не нашлось"_s);
        // The advice is built from the three parts of the cheaper offer: name, price and saving.
        // It is bold, as there is something to do.
        QCOMPARE(rows[1].cells[5].text,
                 u"Сменить поставщика на «Фермер» по 495\u00A0₸, экономия 6\u00A0000\u00A0₸"_s);
        QCOMPARE(rows[1].cells[5].weight, 600);
        QCOMPARE(rows[0].badge->text, u"Подорожал"_s);
        QCOMPARE(rows[0].badge->tone, TabroStatus::attention);
        // An unchanged price gets no badge.
        QVERIFY(!rows[2].badge);
        // The narrow layout has no columns, so one line joins the price, the old price, the change
        // and the advice from the cells checked above.
        QCOMPARE(*rows[0].subtitle, u"520\u00A0₸ за л, было 480\u00A0₸ (+12,3 %) · Дешевле не нашлось"_s);
        QVERIFY(labelWith(page, u"рост от 5 % за период"_s));
        // The tile's number is read through its accessible name, which also checks what a screen
        // reader would get.
        QCOMPARE(page->findChild<QWidget*>(u"purchasesGrown"_s)->accessibleName(), u"1"_s);
        QCOMPARE(page->findChild<QWidget*>(u"purchasesCheaper"_s)->accessibleName(), u"1"_s);

        // A row opens the receipt lines of its supplier product.
        f->server.on("GET", kApi + "/analytics/purchase-lines",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        // The callback is run directly, without a mouse event. Its answer is registered just
        // before, since the tap sends a request.
        rows[0].onTap();
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/purchase-lines"));
        QCOMPARE(f->server.requests("GET", kApi + "/analytics/purchase-lines")
                     .last()
                     .query.queryItemValue("supplierProductId"),
                 u"sp1"_s);
    }

    // The loss tile is marked only for a positive total.
    void lossTile_data() {
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("marked");
        // "0.00" is a text that is not empty, so the mark has to depend on the parsed amount and
        // not on whether a total came.
        QTest::newRow("0.00") << "0.00" << false;
        QTest::newRow("150.00") << "150.00" << true;
        // A negative total shows that the sign matters: a plain check for nonzero would mark it.
        QTest::newRow("-3.00") << "-3.00" << false;
    }
    void lossTile() {
        QFETCH(QString, total);
        QFETCH(bool, marked);
        auto f = reportsFixture();
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(samplePrices(total)));
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        QWidget* value = nullptr;
        // The macro evaluates its expression again until it holds, so the assignment inside leaves
        // the found widget in value. The inner parentheses mark the assignment as intended.
        QTRY_VERIFY((value = page->findChild<QWidget*>(u"purchasesLoss"_s)));
        // The name belongs to the value inside the card, so the card is its direct parent. If the
        // tile's nesting changes, the cast gives null and the next line reports it.
        auto* card = qobject_cast<TabroMetricCard*>(value->parentWidget());
        QVERIFY(card);
        // Comparing the two truth values checks both directions: a marked tile has a border of 2
        // and an unmarked one must not.
        QCOMPARE(card->borderWidth() == 2, marked);
        if (marked)
            QCOMPARE(card->borderColor(), TabroTheme::of().attention.foreground);
    }

    // Grouping by item adds the quantity column; rows without discrepancies read "нет".
    void groupings() {
        auto f = reportsFixture();
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(samplePrices()));
        routePurchases(f->server, everyStatus());
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        // Lets the prices answer arrive before the switch; viewSwitch() covers a switch made
        // during the load.
        QTRY_VERIFY(loaded(*page));
        page->setView(u"purchases"_s);
        QTRY_VERIFY(page->findChild<QWidget*>(u"purchasesRows"_s));
        // No grouping has been chosen yet, so this pins supplier as the default.
        QCOMPARE(f->server.requests("GET", kApi + "/analytics/purchases").last().query.queryItemValue("by"),
                 u"supplier"_s);
        QCOMPARE(page->purchaseColumns().size(), size_t(4));
        QCOMPARE(page->purchaseColumns()[0].label, u"Поставщик"_s);
        const auto rows = shownRows(page);
        // The cell joins the count and the amount, here 2 discrepancies worth 3 200.
        QCOMPARE(rows[0].cells[3].text, u"2 · 3\u00A0200\u00A0₸"_s);
        QCOMPARE(rows[0].cells[3].color, std::optional(TabroTheme::of().attention.foreground));
        QCOMPARE(*rows[0].subtitle, u"6 приёмок · расхождений 2 на 3\u00A0200\u00A0₸"_s);
        QCOMPARE(rows[1].cells[3].text, u"нет"_s);
        QCOMPARE(rows[1].cells[3].color, std::optional(TabroTheme::of().neutrals.muted));
        // Without discrepancies their part is left out of the line altogether, and the word for
        // receipts takes the form that goes with 1.
        QCOMPARE(*rows[1].subtitle, u"1 приёмка"_s);

        // The switch is driven through its own callback, the way a chosen segment reports itself.
        auto* by = page->findChild<TabroSegmented*>(u"purchasesBy"_s);
        by->params().onChanged(u"item"_s);
        // Waits for the second request, because the supplier one already counts. Requests are
        // counted by path, without the query, so both groupings add up here.
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/purchases", 2));
        QCOMPARE(f->server.requests("GET", kApi + "/analytics/purchases").last().query.queryItemValue("by"),
                 u"item"_s);
        QTRY_VERIFY(page->findChild<QWidget*>(u"purchasesRows"_s));
        // The quantity goes in at index 2, so the columns after it move by one: discrepancies are
        // at index 3 for suppliers and at 4 for items.
        QCOMPARE(page->purchaseColumns().size(), size_t(5));
        QCOMPARE(page->purchaseColumns()[0].label, u"Продукт"_s);
        QCOMPARE(page->purchaseColumns()[2].label, u"Количество"_s);
        // The wide table shows the quantity column too.
        auto* table = page->findChild<TabroTable*>(u"purchasesRows"_s);
        QVERIFY(table);
        // The wide table has its own column and cell structures, so the added column is checked
        // there as well as in the page's rows.
        QCOMPARE(table->params().columns[2].caption, u"Количество"_s);
        QCOMPARE(table->row(0).cells[2], u"240,5 л"_s);
        const auto items = shownRows(page);
        QCOMPARE(items[1].cells[2].text, u"0 "_s);
        QCOMPARE(items[0].id, u"purchase-item-1"_s);
    }

    // A day row opens the receipt lines of that day alone; a supplier row of its supplier.
    void receiptLines() {
        auto f = reportsFixture();
        // The period is set before the page is made and spans a whole month, so the narrowed dates
        // of a day row can be told from the full dates of a supplier row.
        setReportPeriod(*f->controller, QDate(2025, 3, 1), QDate(2025, 3, 31));
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(samplePrices()));
        routePurchases(f->server, everyStatus());
        f->server.on("GET", kApi + "/analytics/purchase-lines",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        page->setView(u"purchases"_s);
        // Neither call waits for an answer; the wait below is for the table that comes after both
        // changes.
        page->setGrouping(u"day"_s);
        QTRY_VERIFY(page->findChild<QWidget*>(u"purchasesRows"_s));
        const auto rows = shownRows(page);
        QCOMPARE(rows[0].cells[0].text, u"03.03.2025"_s);
        rows[0].onTap();
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/purchase-lines"));
        QUrlQuery sent = f->server.requests("GET", kApi + "/analytics/purchase-lines").last().query;
        // The day's key serves as both ends of the range, so the month chosen above must not
        // appear in this request.
        QCOMPARE(sent.queryItemValue("from"), u"2025-03-03"_s);
        QCOMPARE(sent.queryItemValue("to"), u"2025-03-03"_s);
        // The title is looked for in the whole window, not just in the page.
        QTRY_VERIFY(labelWith(&shown.window, u"Приёмки 03.03.2025"_s));

        page->setGrouping(u"supplier"_s);
        // The table's name is the same in every grouping, so finding it could still mean the day
        // rows. The first row's id tells them apart: "purchase-" followed by the key "supplier-1".
        // The table is checked first because at(0) throws on an empty list.
        QTRY_VERIFY(page->findChild<QWidget*>(u"purchasesRows"_s) &&
                    shownRows(page).at(0).id == u"purchase-supplier-1"_s);
        // Made anew, because the rows taken earlier still carry the callbacks of the day grouping.
        shownRows(page).at(0).onTap();
        QVERIFY(f->server.waitForRequest("GET", kApi + "/analytics/purchase-lines", 2));
        sent = f->server.requests("GET", kApi + "/analytics/purchase-lines").last().query;
        QCOMPARE(sent.queryItemValue("supplierId"), u"supplier-1"_s);
        // A supplier row keeps the whole chosen period, unlike the day row above.
        QCOMPARE(sent.queryItemValue("from"), u"2025-03-01"_s);
        QCOMPARE(sent.queryItemValue("to"), u"2025-03-31"_s);
    }

    // Status tones and texts, the tile's note, and which rows open a document.
    void discrepancies_data() {
        QTest::addColumn<QJsonArray>("found");
        QTest::addColumn<QString>("note");
        // The tone travels as an int and is turned back into TabroStatus where the color is
        // compared.
        QTest::addColumn<int>("noteTone");
        QTest::newRow("all resolved") << QJsonArray{discrepancy(u"d1"_s, u"RESOLVED"_s, true)}
                                      << "все разобраны" << int(TabroStatus::success);
        QTest::newRow("one claimed") << QJsonArray{discrepancy(u"d1"_s, u"RESOLVED"_s, true),
                                                   discrepancy(u"d2"_s, u"CLAIMED"_s, false)}
                                     << "не разобрано 1" << int(TabroStatus::attention);
        // No discrepancies at all reads like all resolved, since the note depends on how many are
        // still open, here 0.
        QTest::newRow("none") << QJsonArray{} << "все разобраны" << int(TabroStatus::success);
    }
    void discrepancies() {
        QFETCH(QJsonArray, found);
        QFETCH(QString, note);
        QFETCH(int, noteTone);
        auto f = reportsFixture();
        // The page opens on the prices view, so that answer is needed even though only purchases
        // are checked.
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(samplePrices()));
        routePurchases(f->server, found);
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        page->setView(u"purchases"_s);
        QTRY_VERIFY(page->findChild<ReportTable*>(u"purchasesDiscrepancyRows"_s));
        const QLabel* noteLabel = labelWith(page, note);
        QVERIFY(noteLabel);
        // WindowText is the palette role QLabel draws its text with, so this is the color on the
        // screen.
        QCOMPARE(noteLabel->palette().color(QPalette::WindowText),
                 TabroTheme::of().status(TabroStatus(noteTone)).foreground);
        auto* table = page->findChild<ReportTable*>(u"purchasesDiscrepancyRows"_s);
        // The text for an empty table is set in every case, not just when there are no rows.
        QCOMPARE(table->params().emptyText, std::optional(u"Расхождений нет"_s));
        QCOMPARE(table->params().rows.size(), size_t(found.size()));
    }

    void discrepancyRows() {
        auto f = reportsFixture();
        routePurchases(f->server, everyStatus());
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(samplePrices()));
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        page->setView(u"purchases"_s);
        QTRY_VERIFY(page->findChild<ReportTable*>(u"purchasesDiscrepancyRows"_s));
        const auto& rows = *tableRows(page, u"purchasesDiscrepancyRows"_s);
        const QList<std::pair<TabroStatus, QString>> expected{{TabroStatus::success, u"Разобрано"_s},
                                                              {TabroStatus::info, u"В работе"_s},
                                                              {TabroStatus::attention, u"Открыто"_s}};
        // The bound matches the three entries of everyStatus(), and expected follows their order.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[size_t(i)].badge->tone, expected[i].first);
            QCOMPARE(rows[size_t(i)].badge->text, expected[i].second);
            // The tone is given twice, on the row's badge and in the status column, and the two
            // must agree.
            QCOMPARE(rows[size_t(i)].cells[4].badge, std::optional(expected[i].first));
        }
        QCOMPARE(rows[0].id, u"discrepancy-d1"_s);
        QCOMPARE(rows[0].cells[0].text, u"Молоко · Молочный двор"_s);
        QCOMPARE(rows[0].cells[0].detail, u"03.03.2025 · Достык"_s);
        QCOMPARE(rows[0].cells[2].text, u"24 и 22,5"_s);
        QCOMPARE(*rows[0].subtitle, u"03.03.2025 · Отказ · ждали 24, пришло 22,5"_s);
        QVERIFY(rows[0].onTap);
        // The claimed entry was made with false and so has no tap; the rows around it show that
        // the tap does not hang on the status being resolved.
        QVERIFY(!rows[1].onTap);
        QVERIFY(rows[2].onTap);
    }

    // A switch clears the answer first: one view is never drawn from the other's answer, even
    // when the older answer comes late.
    void viewSwitch() {
        auto f = reportsFixture();
        // A held answer stays with the server until release(), which lets the test choose the
        // order in which the two answers arrive.
        FakeHold late;
        f->server.on("GET", kApi + "/analytics/purchase-prices",
                     FakeResponse::json(samplePrices()).held(late));
        FakeHold purchases;
        // One grouping is enough, because the page asks for suppliers by default.
        for (const QString& by : {u"supplier"_s})
            f->server.on("GET", kApi + "/analytics/purchases?by=" + by,
                         FakeResponse::json(samplePurchases(by, everyStatus())).held(purchases));
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        // The prices request must have reached the server before the switch; otherwise there would
        // be no older answer to come late.
        QVERIFY(late.waitForRequest());
        page->setView(u"purchases"_s);
        QVERIFY(purchases.waitForRequest());
        // The older answer goes out while the newer one is still held. Waiting for zero held
        // replies and then running the event loop gives the page its chance to handle it; without
        // that, the checks below could pass simply because nothing had arrived yet.
        late.release();
        QTRY_COMPARE(late.waiting(), 0);
        QCoreApplication::processEvents();
        QVERIFY(!loaded(*page));
        QVERIFY(!page->findChild<QWidget*>(u"purchasesPrices"_s));
        QVERIFY(!page->findChild<QWidget*>(u"purchasesRows"_s));
        // With no answer there is nothing to export, so the button is absent until the purchases
        // arrive.
        QVERIFY(!page->findChild<QWidget*>(u"reportExcel"_s));
        purchases.release();
        QTRY_VERIFY(page->findChild<QWidget*>(u"purchasesRows"_s));
        QVERIFY(!page->findChild<QWidget*>(u"purchasesPrices"_s));
        QVERIFY(page->findChild<QWidget*>(u"reportExcel"_s));
        // Back to prices: the purchases answer is gone before the prices one comes.
        FakeHold again;
        // Held again, so that the state between the switch and the answer can be looked at.
        f->server.on("GET", kApi + "/analytics/purchase-prices",
                     FakeResponse::json(samplePrices()).held(again));
        page->setView(u"prices"_s);
        // Checked at once, without running the event loop: setView() itself must drop the old
        // answer. The widgets may take a little longer to go, so the next line polls.
        QVERIFY(!loaded(*page));
        QTRY_VERIFY(!page->findChild<QWidget*>(u"purchasesRows"_s));
        again.release();
        QTRY_VERIFY(page->findChild<QWidget*>(u"purchasesPrices"_s));
    }

    // A new language re-texts the page where it stands: the focused switch keeps its focus, the
    // bar, the tables and the tiles are the same widgets with the new words, nothing is read.
    void aLanguageSwitchKeepsThePage_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("table");
        // The width decides which table is built: 1280 gives a TabroTable, 420 a ReportTable. The
        // focused control is a segment of the view switch here and of the grouping switch in the
        // purchases rows, where that switch exists.
        QTest::newRow("prices, wide") << u"prices"_s << 1280 << u"purchasesView-prices"_s << u"purchasesPrices"_s;
        QTest::newRow("purchases, wide") << u"purchases"_s << 1280 << u"purchasesBy-supplier"_s
                                         << u"purchasesRows"_s;
        QTest::newRow("purchases, narrow") << u"purchases"_s << 420 << u"purchasesBy-supplier"_s
                                           << u"purchasesDiscrepancyRows"_s;
    }
    void aLanguageSwitchKeepsThePage() {
        QFETCH(QString, view);
        QFETCH(int, width);
        QFETCH(QString, focused);
        QFETCH(QString, table);
        auto f = reportsFixture();
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(samplePrices()));
        routePurchases(f->server, everyStatus());
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page, width);
        QTRY_VERIFY(loaded(*page));
        page->setView(view);
        // Waits a second time, because changing the view empties the loader.
        QTRY_VERIFY(loaded(*page));
        QWidget* control = nullptr;
        // The control has to be visible as well as present, since a hidden widget cannot take the
        // focus. The pointer is tested first, so isVisible() is not called on null.
        QTRY_VERIFY((control = page->findChild<QWidget*>(focused)) && control->isVisible());
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        // A QPointer turns null when its widget is destroyed, so a new widget that happens to get
        // the same address cannot pass for the kept one.
        const QPointer<QWidget> kept = page->findChild<QWidget*>(table);
        const QPointer<QWidget> bar = page->findChild<ReportFilterBar*>();
        const QPointer<QWidget> tile = page->findChild<TabroMetricCard*>();
        QVERIFY(kept && bar && tile);
        // Taken after everything has loaded; the same number at the end proves that neither switch
        // asked the server again.
        const qsizetype sent = f->server.requests().size();

        // The result is held until the end of the test; tests that run later compare Russian texts
        // again.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // Lets queued updates finish, so the checks below see the page after the switch and not
        // halfway through it.
        QVERIFY(queuedWorkDone());
        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        QVERIFY(control->hasFocus());
        QCOMPARE(page->findChild<QWidget*>(table), kept.data());
        QCOMPARE(page->findChild<ReportFilterBar*>(), bar.data());
        QCOMPARE(page->findChild<TabroMetricCard*>(), tile.data());
        QCOMPARE(page->findChild<TabroSegmented*>(u"purchasesView"_s)->params().segments[0].label,
                 kk.purchasesView(u"prices"_s));
        const auto barLabels = bar->findChildren<QLabel*>();
        // Checks for containing and not for equality, as the label may hold more than the note.
        QVERIFY(std::any_of(barLabels.begin(), barLabels.end(),
                            [&](const QLabel* label) { return label->text().contains(kk.purchasesNote()); }));
        // The static_cast below is right only because the prices case runs at the wide width; a
        // narrow prices row in the data would need the check used in the other branch.
        if (view == u"prices"_s) {
            QVERIFY(labelWith(tile, kk.priceLoss()));
            QCOMPARE(static_cast<TabroTable*>(kept.data())->params().columns[0].caption, kk.colProductAndSupplier());
        } else {
            QVERIFY(labelWith(tile, kk.colBought()));
            QCOMPARE(page->findChild<TabroSegmented*>(u"purchasesBy"_s)->params().segments[0].label,
                     kk.purchasesCut(u"supplier"_s));
            // The cast doubles as the test for the layout: it succeeds for the wide table and
            // gives null for the ReportTable of the narrow one.
            if (auto* wide = qobject_cast<TabroTable*>(kept.data()))
                QCOMPARE(wide->params().columns[0].caption, kk.purchasesCutColumn(u"supplier"_s));
            else
                QCOMPARE(static_cast<ReportTable*>(kept.data())->params().columns[0].label, kk.colReceipt());
            QVERIFY(labelWith(page, kk.discrepanciesNote()));
        }
        QCOMPARE(f->server.requests().size(), sent);

        // A new theme keeps them too.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        // The theme change may also queue work, so it is finished before the same widgets are
        // compared once more.
        QVERIFY(queuedWorkDone());
        QVERIFY(control->hasFocus());
        QCOMPARE(page->findChild<QWidget*>(table), kept.data());
        QCOMPARE(page->findChild<ReportFilterBar*>(), bar.data());
        QCOMPARE(page->findChild<TabroMetricCard*>(), tile.data());
        QCOMPARE(f->server.requests().size(), sent);
    }

    // An answer without the list its view needs shows nothing under the switches.
    void missingList() {
        auto f = reportsFixture();
        // The object is valid and has a total, but no "rows", so hasRows is false.
        f->server.on("GET", kApi + "/analytics/purchase-prices",
                     FakeResponse::json(QJsonObject{{"totalLoss", "1"}}));
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        // Waits for the loader and not for a widget, because no new widget is expected to appear.
        QTRY_VERIFY(loaded(*page));
        QVERIFY(!page->findChild<TabroMetricCard*>());
        QVERIFY(!page->findChild<QWidget*>(u"purchasesPrices"_s));
    }

    // An amount that is no amount: the failure is said, nothing half drawn, the switches stay.
    void badAmount() {
        auto f = reportsFixture();
        QJsonObject prices = samplePrices();
        // "1.x" is a text like any amount, so it passes the reading of the answer and fails only
        // when it is taken as a number.
        prices.insert("totalLoss", "1.x");
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(prices));
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        QTRY_VERIFY(page->findChild<QWidget*>(u"purchasesBadAnswer"_s));
        QVERIFY(!page->findChild<TabroMetricCard*>());
        // The view switch stays so that the user can still leave for the other view.
        QVERIFY(page->findChild<TabroSegmented*>(u"purchasesView"_s));

        // One row's amount bad: the wide table makes that row as it is shown, and it says so.
        QJsonObject oneBad = samplePrices();
        // The JSON values are edited as copies, so the row has to be put back into the list and
        // the list into the object.
        QJsonArray rows = oneBad.value("rows").toArray();
        QJsonObject row = rows[0].toObject();
        row.insert("loss", "7.y");
        rows.replace(0, row);
        oneBad.insert("rows", rows);
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(oneBad));
        // Changing the server's answer does not reach the page by itself; it has to ask again.
        page->loader()->reload();
        TabroTable* table = nullptr;
        QTRY_VERIFY((table = page->findChild<TabroTable*>(u"purchasesPrices"_s)));
        // The bad row is still made and its first cell holds some text, so one amount does not
        // take the table down.
        QVERIFY(!table->row(0).cells.isEmpty() && !table->row(0).cells[0].isEmpty());
        // The next row keeps its place and key, "row-" before the id of the price row.
        QCOMPARE(table->row(1).key, u"row-price-sp2"_s);
        // Drawing the table into a pixmap runs the painting code over the bad row too.
        table->grab();
    }

    // The purchases sheet: counts as text cells, amounts as number cells, days as dates.
    void purchasesSpreadsheet() {
        // Declared first and so destroyed last, after the page. The saver set below refers to a
        // local variable of this test and must not be used once the test is over.
        HooksBack hooks;
        auto f = reportsFixture();
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(samplePrices()));
        routePurchases(f->server, everyStatus());
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        page->setView(u"purchases"_s);
        page->setGrouping(u"day"_s);
        QTRY_VERIFY(page->findChild<QWidget*>(u"purchasesRows"_s));
        std::optional<SaveFile> saved;
        // Takes the place of the step that saves the file: it keeps the bytes in memory and
        // returns the name as a finished save.
        excelSaver() = [&saved](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            saved = file;
            co_return file.name;
        };
        // The export is asynchronous, so the file is waited for and not expected when this call
        // returns.
        page->exportSheet();
        QTRY_VERIFY(saved);
        QCOMPARE(saved->name, u"Закупки 05.03.2025.xlsx"_s);
        // The bytes are read back as a workbook, so the checks cover the cells really written and
        // not the values handed over.
        const Sheet sheet = readSheet(saved->bytes);
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        // One header row and the single day of the sample answer.
        QCOMPARE(sheet.rows.size(), 2);
        QStringList header;
        for (const Cell& cell : sheet.rows[0])
            header << cell.text;
        QCOMPARE(header, (QStringList{"День", "Приёмок", "Сумма", "Расхождений", "Сумма расхождений"}));
        const QList<Cell>& row = sheet.rows[1];
        QCOMPARE(row[0].text, u"03.03.2025"_s);
        // The day is a text cell holding the date as the page shows it, not the "2025-03-03" form
        // of the answer.
        QCOMPARE(row[0].type, u"inlineStr"_s);
        QCOMPARE(row[1].text, u"3"_s);
        QCOMPARE(row[1].type, u"inlineStr"_s);
        // The amount goes in as it came, without the spacing or currency sign used on the page, so
        // that it stays a number.
        QCOMPARE(row[2].text, u"98400.00"_s);
        // In this format a cell without a type is a number, the same as one marked "n", so both
        // are accepted.
        QVERIFY(row[2].type.isEmpty() || row[2].type == u"n"_s);
        QCOMPARE(row[3].type, u"inlineStr"_s);
        QVERIFY(row[4].type.isEmpty() || row[4].type == u"n"_s);
    }

    // The prices sheet: the cheaper supplier's name, an empty cell where a number is absent.
    void pricesSpreadsheet() {
        auto f = reportsFixture();
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(samplePrices()));
        auto* page = new PurchasesReport(*f->controller);
        Shown shown(page);
        QTRY_VERIFY(loaded(*page));
        QCOMPARE(page->excelTitle(), u"Закупочные цены"_s);
        QCOMPARE(page->excelHeader().size(), 12);
        const QList<QVariantList> rows = page->excelRows();
        QCOMPARE(rows.size(), 4);
        // The cheaper offer takes the last two of the 12 columns: the name at index 10 and the
        // price at 11.
        QCOMPARE(rows[1][10].toString(), u"Фермер"_s);
        // The number is carried as text, so "495.00" keeps its zeros.
        QCOMPARE(rows[1][11].value<XlsxNumber>().text, u"495.00"_s);
        // Without an offer the name is an empty text, while the price below is an invalid
        // QVariant, which stands for an empty cell and not for 0.
        QCOMPARE(rows[0][10].toString(), QString());
        QVERIFY(!rows[0][11].isValid());
        QVERIFY(!rows[3][5].isValid());
        // The sheet shows the unit in the app's language.
        QCOMPARE(rows[0][2].toString(), u"л"_s);
    }

    // Closed while the answer is in flight.
    void closedMidLoad() {
        auto f = reportsFixture();
        FakeHold gate;
        f->server.on("GET", kApi + "/analytics/purchase-prices",
                     FakeResponse::json(samplePrices()).held(gate));
        {
            // The inner block destroys the window while the server still holds the answer; the
            // fixture and the gate live outside it and outlast the window.
            Shown shown(new PurchasesReport(*f->controller));
            QVERIFY(gate.waitForRequest());
        }
        // The answer goes out after the page is gone. No check follows, because the test passes by
        // getting through the last two lines: a handler that still used the page would fail while
        // the late reply is processed.
        gate.release();
        QTRY_COMPARE(gate.waiting(), 0);
        QCoreApplication::processEvents();
    }
};

TABRO_TEST(PurchasesReportTest)
#include "purchases_report_test.moc"
