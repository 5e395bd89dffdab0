// Screenshots of the money section's list, the daily expenses page over the stand-in server's
// sample day, and its operation sheet as a side panel and as a bottom sheet, light and dark
// (build/<preset>/screenshots/finance_section_*.png, daily_expenses_*.png, expense_sheet_*.png).
#include "finance_fixture.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/finance/finance_screen.h"
#include "ui/finance/till/cash_screens.h"
#include "widgets/overlay.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTest>
#include <QVBoxLayout>

namespace {

QJsonObject sample(const QString& name) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + name);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The sample's times from now, fixed to one morning.
QJsonObject fixedTimes(QJsonObject answer) {
    QJsonArray items;
    for (const QJsonValue& item : answer.value("items").toArray()) {
        // toObject() gives a copy, so the changed entry has to be appended to a new array and put
        // back into the answer.
        QJsonObject entry = item.toObject();
        // 04:30 UTC falls on 5 March 2026, the day the page below is given as today.
        entry.insert("occurredAt", "2026-03-05T04:30:00Z");
        items.append(entry);
    }
    answer.insert("items", items);
    return answer;
}

// Signed in over the stand-in server's branches and sample day.
std::unique_ptr<ControllerFixture> sampleDay() {
    auto f = std::make_unique<ControllerFixture>();
    QJsonObject me = sampleMe();
    // Replaces the sample's own permissions before they are served, so the pages open with just
    // these four rights.
    me.insert("permissions", QJsonArray{"dds.view", "pnl.view", "finance.transaction.create", "supplier.debt.view"});
    f->server.on("GET", "/api/v1/me", FakeResponse::json(me));
    f->server.on("GET", "/api/v1/restaurants", FakeResponse::json(sample("restaurants.json")));
    f->server.on("GET", "/api/v1/cash-operations", FakeResponse::json(fixedTimes(sample("cash-operations.json"))));
    f->server.on("GET", "/api/v1/financial-transactions",
                 FakeResponse::json(fixedTimes(sample("financial-transactions.json"))));
    // Signing in comes last, when the reads above already have their answers.
    awaitTask(f->signIn());
    return f;
}

struct Shown {
    // Declared before the window so that it is destroyed after it: the page inside the window
    // refers to this controller.
    std::unique_ptr<ControllerFixture> f = sampleDay();
    QWidget window;
    explicit Shown(int width) {
        window.setAutoFillBackground(true);
        window.resize(width, 760);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
    }
    void show(QWidget* page) {
        window.layout()->addWidget(page);
        window.show();
        // A failure here returns from show() only; the test that called it runs on.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

class DailyExpensesGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }
    void cleanupTestCase() { kitTestTheme(); }

    void sectionList_data() { Gallery::rows(); }
    void sectionList() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Shown s(1000);
        s.show(new FinanceScreen(*s.f->controller));
        QTRY_VERIFY(s.window.findChild<QWidget*>(u"financeContentsList"_qs));
        QVERIFY(gallery.shoot(&s.window, u"finance_section"_qs));
    }

    void pageAndSheets_data() { Gallery::rows(); }
    void pageAndSheets() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // 1280 gives the side panel and 800 the bottom sheet. The page itself is shot at the wide
        // size only, so the second pass doesn't shoot the same name again.
        for (const int width : {1280, 800}) {
            Shown s(width);
            auto* page = new DailyExpensesScreen(*s.f->controller, [] { return QDate(2026, 3, 5); });
            s.show(page);
            // The groups have no value until the first load ends, so this waits for the cards to
            // be there.
            QTRY_VERIFY(page->groups().has_value());
            if (width > 1000)
                QVERIFY(gallery.shoot(&s.window, u"daily_expenses"_qs));
            page->rows()->tap(u"expense-co-abay-3"_qs);
            QTRY_VERIFY(visibleNamed(u"expenseOperation"_qs));
            QVERIFY(gallery.shoot(&s.window, width > 1000 ? u"expense_sheet_side"_qs : u"expense_sheet_bottom"_qs));
            // Closes the sheet before the next width opens one, since visibleNamed() looks it up
            // by name alone.
            TabroRoute::of(visibleNamed(u"expenseOperation"_qs))->dismiss();
        }
    }
};

TABRO_TEST(DailyExpensesGalleryTest)

#include "daily_expenses_gallery_test.moc"
