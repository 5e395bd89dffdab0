// Orders without revenue through the fake server: tiles, the four groupings without a new
// request, the sheet of a group's orders and the receipt inside it, a close while loading.
#include "app_language.h"
#include "people_fixture.h"
#include "test_main.h"
#include "ui/common/stat_tile.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/order_receipt.h"
#include "widgets/components.h"
#include "widgets/table.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace people;

namespace {

const QString kPath = u"/api/v1/reports/no-revenue"_s;

std::unique_ptr<ControllerFixture> withAnswer(const Obj& answer) {
    auto f = reportsFixture({"pnl.view"});
    f->server.on("GET", kPath, FakeResponse::json(answer));
    return f;
}

// Finds the sheet by type among all widgets, and gives null when none exists. It searches anew on
// each call, so the tests can poll it while a sheet opens.
NoRevenueOrders* sheet() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* s = qobject_cast<NoRevenueOrders*>(w))
            return s;
    return nullptr;
}

// Keeps the order of the columns, so comparing the lists checks both the words and their places.
QStringList labels(const std::vector<ReportColumn>& columns) {
    QStringList out;
    for (const ReportColumn& c : columns)
        out << c.label;
    return out;
}

} // namespace

class NoRevenueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }
    // Dismissing leaves work in the event queue. It is run out here, so that the sheet of one test
    // is not met by sheet() in the next.
    void cleanup() {
        if (NoRevenueOrders* s = sheet())
            TabroRoute::of(s)->dismiss();
        QVERIFY(queuedWorkDone());
    }

    void tilesAndAMissingGrouping() {
        Obj answer = noRevenueAnswer();
        // Removes the grouping that the screen opens with. A missing list has to behave like an
        // empty one: the table shows its empty text, while the tiles and the grouping choice
        // remain, because they do not depend on it.
        answer.remove("byType");
        Shown<NoRevenueReport> s(withAnswer(answer));
        QVERIFY(s.loaded());
        QCOMPARE(s.window->findChild<StatTile*>(u"noRevenueCost"_s)->valueLabel()->text(), u"нет"_s);
        // Tiyn are kept in this amount, 1 500,50, where the cancellations heading rounds to whole
        // tenge.
        QCOMPARE(s.window->findChild<StatTile*>(u"noRevenuePrice"_s)->valueLabel()->text(),
                 u"1\u00A0500,50\u00A0₸"_s);
        QCOMPARE(s.window->findChild<StatTile*>(u"noRevenueOrdersTile"_s)->valueLabel()->text(), u"2"_s);
        QVERIFY(s.window->findChild<TabroSegmented*>(u"noRevenueGroup"_s));
        QTRY_VERIFY(s.screen->table()->emptyLabel());
        QCOMPARE(s.screen->table()->emptyLabel()->text(), u"За период ничего не отдали без выручки"_s);
        const FakeRequest sent = s.server().requests("GET", kPath).last();
        QVERIFY(!sent.query.hasQueryItem(u"channel"_s));
    }

    void groupingsWithoutARequest() {
        Shown<NoRevenueReport> s(withAnswer(noRevenueAnswer()));
        QVERIFY(s.loaded());
        const ReportsTexts& t = appStrings().reports();
        QCOMPARE(labels(s.screen->table()->params().columns),
                 (QStringList{"Тип или сотрудник", "Заказов", "По меню", "Себестоимость"}));
        // Refers to a row of the present grouping, so it is used up before setGroup() gives the
        // table other rows. The same holds for dish and day below.
        const ReportRow& staff = s.rows(s.screen->table())[0];
        QCOMPARE(staff.id, u"noRevenue-staff"_s);
        // The name alone, the chevron icon at the cell's end (no glyph in its text).
        QCOMPARE(staff.cells[0].text, u"Персонал"_s);
        QCOMPARE(staff.cells[0].trailingMark, std::optional(TabroIcon::named(u"chevron_right")));
        // The inner table may not exist yet when the data is loaded, so both it and its first row
        // are waited for before row(0) is read.
        QTRY_VERIFY(s.screen->table()->table() && s.screen->table()->table()->rowCount() > 0);
        const TabroTableRow painted = s.screen->table()->table()->row(0);
        // The cell's trailing mark must reach the painted row as exactly one part, a badge with
        // the same icon; the checks above cover only the report's own row.
        QCOMPARE(painted.styles[0].parts.size(), size_t(1));
        QCOMPARE(painted.styles[0].parts[0].kind, TabroPartKind::badge);
        QCOMPARE(painted.styles[0].parts[0].icon, TabroIcon::named(u"chevron_right"));
        QCOMPARE(staff.cells[2].text, u"нет"_s);
        QCOMPARE(*staff.subtitle, u"2 заказа · по меню нет"_s);
        s.screen->setGroup(u"byProduct"_s);
        QCOMPARE(labels(s.screen->table()->params().columns),
                 (QStringList{"Блюдо", "Заказов", "Штук", "По меню", "Себестоимость"}));
        const ReportRow& dish = s.rows(s.screen->table())[0];
        // Quantities may be fractions and are written with a decimal comma, in the cell as in the
        // subtitle.
        QCOMPARE(dish.cells[2].text, u"2,5"_s);
        QCOMPARE(*dish.subtitle, u"1 заказ · 2,5 шт. · по меню 1\u00A0500,50\u00A0₸"_s);
        s.screen->setGroup(u"byDay"_s);
        QCOMPARE(labels(s.screen->table()->params().columns),
                 (QStringList{"День", "Заказов", "По меню", "Себестоимость"}));
        const ReportRow& day = s.rows(s.screen->table())[0];
        QCOMPARE(day.title, u"05.03.2025"_s);
        QCOMPARE(day.cells[3].text, u"нет"_s);
        QCOMPARE(*day.value, u"нет"_s);
        s.screen->setGroup(u"byType"_s);
        QCOMPARE(s.screen->table()->params().columns.size(), size_t(4));
        // Still one request after three changes of grouping: all groupings come from the single
        // answer, and setGroup() only chooses between them.
        QCOMPARE(s.server().count("GET", kPath), 1);
        (void)t;
    }

    void theSheetOfADayAndBackFromAReceipt() {
        auto f = withAnswer(noRevenueAnswer());
        // The receipt reads its order by itself, so this route has to be there before a row of the
        // sheet is clicked.
        f->server.on("GET", "/api/v1/orders/n2", FakeResponse::json(Obj{{"id", "n2"}, {"number", 12}}));
        Shown<NoRevenueReport> s(std::move(f));
        QVERIFY(s.loaded());
        s.screen->setGroup(u"byDay"_s);
        s.rows(s.screen->table())[0].onTap();
        QTRY_VERIFY(sheet());
        QCOMPARE(sheet()->findChild<QLabel*>(u"noRevenueTitle"_s)->text(), u"05.03.2025"_s);
        QCOMPARE(sheet()->findChild<QLabel*>(u"noRevenueCount"_s)->text(), u"1 заказ без выручки"_s);
        auto* row = sheet()->findChild<TabroListRow*>(u"noRevenueOrder-n2"_s);
        QVERIFY(row);
        // With one order on this day, the first row of the list is also the last.
        QVERIFY(row->isLast());
        // A reload of the report leaves the open sheet as it was.
        s.screen->loader()->reload();
        // Waits for the second read of the report, so the click below falls after the reload has
        // been asked for.
        QVERIFY(s.server().waitForRequest("GET", kPath, 2));
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        QTRY_VERIFY(sheet()->findChild<OrderReceipt*>());
        QCOMPARE(sheet()->findChild<OrderReceipt*>()->orderId(), u"n2"_s);
        QWidget* back = sheet()->findChild<QWidget*>(u"noRevenueBack"_s);
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
        // Going back clears the selection first; the row is looked up again afterwards, since the
        // receipt took the place of the list.
        QTRY_VERIFY(!sheet()->selected());
        QTRY_VERIFY(sheet()->findChild<TabroListRow*>(u"noRevenueOrder-n2"_s));
    }

    // A new language re-texts the sheet where it stands: the open receipt is not read again, the
    // focused back button keeps its focus with the new words; back on the list, its rows are the
    // same widgets with the new words.
    void aLanguageSwitchKeepsTheSheet() {
        auto f = withAnswer(noRevenueAnswer());
        f->server.on("GET", "/api/v1/orders/n2", FakeResponse::json(Obj{{"id", "n2"}, {"number", 12}}));
        Shown<NoRevenueReport> s(std::move(f));
        QVERIFY(s.loaded());
        s.screen->setGroup(u"byDay"_s);
        s.rows(s.screen->table())[0].onTap();
        QTRY_VERIFY(sheet() && sheet()->findChild<TabroListRow*>(u"noRevenueOrder-n2"_s));
        sheet()->select(u"n2"_s);
        QVERIFY(s.server().waitForRequest("GET", "/api/v1/orders/n2"));
        QVERIFY(queuedWorkDone());
        QWidget* back = nullptr;
        // The assignment sits inside the polled condition, so each try searches again and back
        // ends up as the button that is really visible.
        QTRY_VERIFY((back = sheet()->findChild<QWidget*>(u"noRevenueBack"_s)) && back->isVisible());
        back->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(back->hasFocus());
        // The receipt's reads all in before counting: a late one is no read the switch made.
        QTRY_VERIFY(sheet()->findChild<OrderReceipt*>() && sheet()->findChild<OrderReceipt*>()->loaded());
        QVERIFY(allAnswered(*s.f->controller->api().client()));
        // A QPointer turns null when its widget is deleted. With a plain pointer, a new receipt
        // made at the same address could pass for the old one.
        const QPointer<QWidget> receipt = sheet()->findChild<OrderReceipt*>();
        // Counts requests to every path, so that any read caused by the switch would show, not
        // just one of the receipt.
        const qsizetype sent = s.server().requests().size();

        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        {
            // The returned object puts Russian back when it goes out of scope. The block ends
            // before the list is tested, so the second switch below is again a change from Russian
            // to Kazakh.
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            QVERIFY(queuedWorkDone());
            QVERIFY(back->hasFocus());
            QCOMPARE(sheet()->findChild<OrderReceipt*>(), receipt.data());
            QStringList words;
            for (const QLabel* label : back->findChildren<QLabel*>())
                words << label->text();
            QVERIFY2(words.contains(kk.allOrders()), qPrintable(words.join(u'|')));
            QCOMPARE(sheet()->findChild<QLabel*>(u"noRevenueCount"_s)->text(), kk.noRevenueOrders(1));
            QCOMPARE(s.server().requests().size(), sent);
        }
        // An empty selection leads from the receipt back to the list, as the back button does.
        sheet()->select(std::nullopt);
        const QPointer<TabroListRow> row = sheet()->findChild<TabroListRow*>(u"noRevenueOrder-n2"_s);
        QVERIFY(row);
        // This one lasts to the end of the test and is destroyed before s, so the report is still
        // shown when Russian returns.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        QCOMPARE(sheet()->findChild<TabroListRow*>(u"noRevenueOrder-n2"_s), row.data());
        QStringList words;
        for (const QLabel* label : row->findChildren<QLabel*>())
            words << label->text();
        QVERIFY2(words.contains(kk.orderNo(u"12"_s)), qPrintable(words.join(u'|')));
        // The accessible name is a text of its own beside the labels, so it has to be renewed as
        // well.
        QCOMPARE(row->accessibleName(), kk.orderNo(u"12"_s));
    }

    // A switch of language or theme re-words and re-colours the report in place: the bar, the
    // tiles, the grouping choice and the table stay the same widgets, with the chosen grouping and
    // the page's scroll.
    void languageAndThemeKeepTheReport() {
        Shown<NoRevenueReport> s(withAnswer(noRevenueAnswer()));
        // The window is low on purpose: the page must be taller than it for the scroll bar to have
        // a range.
        s.window->resize(1280, 260);
        QVERIFY(s.loaded());
        s.screen->setGroup(u"byProduct"_s);
        QScrollArea* scroll = s.screen->findChild<ReportPage*>()->scrollArea();
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // Half way, so that a longer or shorter text in the other language leaves the place in range.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
        const int scrolled = scroll->verticalScrollBar()->value();
        // The order matters: same() and the checks below take the widgets by index, with the cost
        // tile at 1, the grouping choice at 2 and the inner table at 4.
        const QList<QPointer<QWidget>> parts{
            s.screen->findChild<ReportFilterBar*>(), s.screen->findChild<StatTile*>(u"noRevenueCost"_s),
            s.screen->findChild<TabroSegmented*>(u"noRevenueGroup"_s), s.screen->table(),
            s.screen->table()->table()};
        for (const QPointer<QWidget>& part : parts)
            QVERIFY(part);
        // Deleted widgets are ruled out first. Otherwise a part that vanished without a
        // replacement would compare null with null and count as unchanged.
        const auto same = [&] {
            for (const QPointer<QWidget>& part : parts)
                if (!part)
                    return false;
            return s.screen->findChild<ReportFilterBar*>() == parts[0] &&
                   s.screen->findChild<StatTile*>(u"noRevenueCost"_s) == parts[1] &&
                   s.screen->findChild<TabroSegmented*>(u"noRevenueGroup"_s) == parts[2] &&
                   s.screen->table() == parts[3] && s.screen->table()->table() == parts[4];
        };

        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        {
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            QVERIFY(queuedWorkDone());
            QVERIFY(same());
            QCOMPARE(s.screen->group(), u"byProduct"_s);
            QCOMPARE(scroll->verticalScrollBar()->value(), scrolled);
            QStringList tileWords;
            for (const QLabel* label : parts[1]->findChildren<QLabel*>())
                tileWords << label->text();
            QVERIFY2(tileWords.contains(kk.noRevenueCost()), qPrintable(tileWords.join(u'|')));
            // The segment at index 2 is byProduct. The cast relies on same() having just confirmed
            // that this part is still the TabroSegmented found at the start.
            QCOMPARE(static_cast<TabroSegmented*>(parts[2].data())->params().segments[2].label,
                     kk.noRevenueGroup(u"byProduct"_s));
            QCOMPARE(labels(s.screen->table()->params().columns), labels(NoRevenueReport::columns(u"byProduct"_s, kk)));
            // The expected text is worked out by lines() from the data already loaded and the
            // Kazakh words, so the row must equal one built from scratch in that language.
            QCOMPARE(s.rows(s.screen->table())[0].subtitle,
                     NoRevenueReport::lines(*s.screen->loader()->data(), u"byProduct"_s, kk)[0].subtitle);
            QVERIFY(s.screen->findChild<QLabel*>(u"reportPeriodText"_s)->text().endsWith(kk.noRevenueNote()));
        }
        // Leaving the block was itself a switch, back to Russian, and has to keep the widgets just
        // as the first one did.
        QVERIFY(queuedWorkDone());
        QVERIFY(same());
        QVERIFY(s.screen->findChild<QLabel*>(u"reportPeriodText"_s)->text().endsWith(
            stringsFor(u"ru"_s).reports().noRevenueNote()));

        {
            // The dark theme holds only inside this block. Its end brings the former theme back,
            // and the checks after it cover that second change.
            const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
            QVERIFY(queuedWorkDone());
            QVERIFY(same());
            QCOMPARE(s.screen->group(), u"byProduct"_s);
            QCOMPARE(scroll->verticalScrollBar()->value(), scrolled);
        }
        QVERIFY(queuedWorkDone());
        QVERIFY(same());
        QCOMPARE(scroll->verticalScrollBar()->value(), scrolled);
    }

    void idsMatchingNothing() {
        Shown<NoRevenueReport> s(withAnswer(noRevenueAnswer()));
        QVERIFY(s.loaded());
        s.screen->setGroup(u"byDay"_s);
        // The second day names ids for which the answer has no order. The sheet still opens,
        // counts 0 and has no rows, rather than failing on the lookup.
        s.rows(s.screen->table())[1].onTap();
        QTRY_VERIFY(sheet());
        QCOMPARE(sheet()->findChild<QLabel*>(u"noRevenueCount"_s)->text(), u"0 заказов без выручки"_s);
        QVERIFY(!sheet()->findChild<TabroListRow*>());
    }

    void closedWhileLoading() {
        // The pnl.view entry is passed by hand because this check takes the path and the answer
        // directly and does not go through withAnswer().
        QVERIFY(people::closesQuietly<NoRevenueReport>(kPath, noRevenueAnswer(), {"pnl.view"}));
    }
};

TABRO_TEST(NoRevenueTest)
#include "no_revenue_test.moc"
