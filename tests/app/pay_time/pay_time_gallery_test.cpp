// Screenshots of the time rules and the settlements over the stand-in server's samples, wide and
// narrow, light and dark, with the rule dialog, an employee's sheet and a money operation
// (build/<preset>/screenshots/pay_time_*.png, settlements_*.png).
#include "../staff/staff_fixture.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "state/staff/pay_rules_api.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/staff/pay_time_rules.h"
#include "ui/staff/pick_fields.h"
#include "ui/staff/settlements_tab.h"
#include "widgets/table.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QByteArray sampleBytes(const QString& name) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + name);
    // QVERIFY2 contains a plain return, which does not compile in a function that returns a value,
    // hence the lambda. On failure it leaves just the lambda: the test is marked as failed and the
    // bytes come back empty.
    [&] { QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name)); }();
    return file.readAll();
}

QJsonObject sample(const QString& name) {
    return QJsonDocument::fromJson(sampleBytes(name)).object();
}

// Expects the sample to keep its list under "items"; a sample without that key gives an empty
// list.
QList<QJsonObject> items(const QString& name) {
    QList<QJsonObject> out;
    for (const QJsonValue& v : sample(name).value("items").toArray())
        out << v.toObject();
    return out;
}

QList<Position> positionsOf(const QList<QJsonObject>& list) {
    QList<Position> out;
    for (const QJsonObject& p : list)
        out << Position::fromJson(p);
    return out;
}

// Holds the fixture, the sample routes, a fixed clock and an empty window for one picture size.
// The caller adds a widget built on f->controller to the window's layout and shows it.
struct Shot : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // payroll.manage is what puts the edit buttons on the rule cards, and timeRules() presses one
    // of them.
    explicit Shot(int width)
        : f(staffFixture({u"payroll.manage"_s, u"payroll.view"_s}, {}, QJsonObject{{"payroll", true}})) {
        setRoot(window.get());
        const QString b = kStaffBase;
        f->server.on("GET", b + "/payroll/time-overrides",
                     FakeResponse::json(sample(u"payroll/time-overrides.json"_s)));
        f->server.on("GET", b + "/employee-settlements",
                     FakeResponse::json(sample(u"employee-settlements.json"_s)));
        // The ids in this path and the next one are those settlements() opens, so the three places
        // have to change together.
        f->server.on("GET", b + "/employee-settlements/e-saule",
                     FakeResponse::json(sample(u"employee-settlements/e-saule.json"_s)));
        f->server.on("GET", b + "/financial-transactions/ftx-set-advance-rev",
                     FakeResponse::json(sample(u"financial-transactions/ftx-set-advance-rev.json"_s)));
        // payRulesNow() hands out a replaceable clock shared by the whole process. It is fixed at
        // noon on 20 March 2026 before a screen is built, so dates in the pictures do not depend
        // on the day of the run.
        payRulesNow() = [] { return QDateTime(QDate(2026, 3, 20), QTime(12, 0)); };
        window->resize(width, 860);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // Owned by the window. The page is told whether it is wide: 1280 counts as wide and 640 as
        // narrow.
        new PageScope(window.get(), PageScopeData{.title = u"Сотрудники"_s, .wide = width >= 900});
    }
    ~Shot() {
        // The widgets go first, while the fixed clock and the controller are still there. Left to
        // the member destructors, they would outlive the fixed clock, because those run after this
        // body.
        window.reset();
        payRulesNow() = [] { return QDateTime::currentDateTime(); };
    }
};

} // namespace

class PayTimeGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timeRules_data() { Gallery::rows(); }
    void timeRules() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Each width gets a new Shot, so the scroll position and the open dialog of the wide run
        // do not reach the narrow one.
        for (const int width : {1280, 640}) {
            Shot x(width);
            auto* scroll = new QScrollArea;
            // Lets the block follow the width of the scroll area, so the narrow picture shows the
            // block laid out for that width.
            scroll->setWidgetResizable(true);
            // The network rule is handed in ready-made from the sample, while the block loads the
            // own rules from the server, which is what loaded() waits for below. The reload
            // callback does nothing because no rule is saved here.
            auto* block =
                new PayTimeRules(*x.f->controller, PayTimeRule::fromJson(sample(u"payroll/settings.json"_s)), positionsOf(items(u"positions.json"_s)),
                                 []() -> QCoro::Task<void> { co_return; });
            scroll->setWidget(block);
            x.window->layout()->addWidget(scroll);
            x.window->show();
            QTRY_VERIFY(block->loaded());
            const QString size = width > 1000 ? u"wide"_s : u"narrow"_s;
            QVERIFY(gallery.shoot(x.window.get(), u"pay_time_rules_"_s + size));
            // The own rules stand below the network card, so the second picture is taken from the
            // bottom of the page.
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            QVERIFY(gallery.shoot(x.window.get(), u"pay_time_overrides_"_s + size));
            // The dialog is shot once, at the wide size: its file name carries no size, so a
            // second shot would overwrite the first.
            if (width > 1000) {
                // pto-abay has to be the id of a rule in the time-overrides sample, since the
                // button is named after the rule.
                x.press(u"editPayTimeOverride-pto-abay"_s);
                QTRY_VERIFY(x.find(u"savePayTime"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"pay_time_dialog"_s));
            }
        }
    }

    void settlements_data() { Gallery::rows(); }
    void settlements() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 640}) {
            Shot x(width);
            auto* tab = new SettlementsTab(*x.f->controller);
            x.window->layout()->addWidget(tab);
            x.window->show();
            // answer() is empty until the list has arrived, so the picture is not taken of a
            // loading tab.
            QTRY_VERIFY(tab->answer().has_value());
            const QString size = width > 1000 ? u"wide"_s : u"narrow"_s;
            QVERIFY(gallery.shoot(x.window.get(), u"settlements_"_s + size));
            // Opens the sheet through the tab's own method, so the picture does not depend on
            // where the employee's row is in the table.
            tab->_openEmployee(u"e-saule"_s);
            QTRY_VERIFY(visibleNamed(u"employeeSettlement"_s));
            QVERIFY(gallery.shoot(x.window.get(), u"settlements_employee_"_s + size));
            if (width > 1000) {
                // Opened while the employee's sheet is still up. As with the rule dialog, the file
                // name has no size, so this is done at one width.
                tab->_openOperation(u"ftx-set-advance-rev"_s);
                QTRY_VERIFY(visibleNamed(u"settlementOperation"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"settlements_operation"_s));
            }
        }
    }
};

TABRO_TEST(PayTimeGalleryTest)
#include "pay_time_gallery_test.moc"
