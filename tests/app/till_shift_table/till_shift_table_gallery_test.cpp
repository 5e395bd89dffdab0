// The shift table over the stand-in server's sample network, as `make run` shows it: the page
// reaches its table with the sample shifts, their summary and printing answer from the sample
// data, and screenshots wide and narrow, light and dark (build/<preset>/screenshots/).
#include "../till/till_windows_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/finance/till/till_reports_screen.h"
#include "ui/finance/till/till_shift_table.h"

#include <QJsonDocument>

using namespace till;

namespace {
struct Stand {
    FixedClock clock;
    ChosenZone zone;
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    std::shared_ptr<DevServer> stand = std::make_shared<DevServer>(standInData());
    std::unique_ptr<QWidget> window;
    ScreenHarness ui;
    Stand() {
        routeToStandIn(f->server, {.methods = {"GET", "POST", "PUT", "PATCH", "DELETE"}},
                       standInAnswers(stand));
        awaitTask(f->signIn());
    }
    ~Stand() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    TillReportsScreen* page(QSize size) {
        window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* page = new TillReportsScreen(c(), TillReportsMode::table);
        layout->addWidget(page);
        window->resize(size);
        window->show();
        ui.setRoot(window.get());
        (void)QTest::qWaitForWindowExposed(window.get());
        return page;
    }
};
} // namespace

class TillShiftTableGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The sample shifts reach the table; two chosen get the sample summary; the open sample
    // shift prints as a page, the others on the sample printers.
    void standIn() {
        Stand s;
        TillReportsScreen* page = s.page({1280, 860});
        QTRY_VERIFY(s.ui.shows(u"tillShiftTable"_qs));
        TillShiftTable* table = page->shiftTable();
        QTRY_VERIFY(table->rows().size() >= 8);
        QVERIFY(table->wide());
        table->toggle(u"ts-1002"_qs);
        table->toggle(u"ts-1003"_qs);
        QTRY_COMPARE(s.ui.text(u"tsSalesValue"_qs), u"663\u00a0250,50\u00a0₸"_qs);
        SavedFiles files(s.c());
        for (const TillListedShift& shift : table->rows())
            if (shift.shift.id == u"ts-1002")
                table->act(shift, u"print"_qs);
        QTRY_COMPARE(MessageArea::of(s.window.get())->shown().value_or(PageMessage{}).text,
                     u"Отправлено на принтер: Касса 1 (Абая), Кухня"_qs);
        const QString saved = files.next(u"x.html"_qs);
        for (const TillListedShift& shift : table->rows())
            if (shift.shift.id == u"ts-1001")
                table->act(shift, u"print"_qs);
        QTRY_VERIFY(QFile::exists(saved));
        const QString html = QString::fromUtf8(SavedFiles::read(saved));
        QVERIFY(html.contains(u"Kaspi QR &lt;QR&gt;"_qs));
        QVERIFY(html.contains(u"Возвраты &amp; отмены"_qs));
        // The prints left the sample shifts as they were.
        for (const QString& id : {u"ts-1001"_qs, u"ts-1002"_qs}) {
            FakeRequest read{.method = "GET", .path = QString(b + u"/till-sessions/"_qs + id)};
            const QJsonObject record = QJsonDocument::fromJson(s.stand->answer(read).body).object();
            QCOMPARE(record.value("id").toString(), id);
            QVERIFY(!record.contains("printers") && !record.contains("lines"));
        }
    }

    void shots_data() { Gallery::rows(); }
    void shots() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1400, 600}) {
            Stand s;
            TillReportsScreen* page = s.page({width, 900});
            TillShiftTable* table = page->shiftTable();
            QTRY_VERIFY(table->rows().size() >= 8);
            table->toggle(u"ts-1002"_qs);
            table->toggle(u"ts-1004"_qs);
            QTRY_VERIFY(table->summary().has_value());
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(s.window.get(), width > 1000 ? u"till_shift_table_wide"_qs
                                                               : u"till_shift_table_narrow"_qs));
            // The whole table, the status column past the page's edge too.
            if (table->wide())
                QVERIFY(gallery.save(table->table(), u"till_shift_table_grid"_qs));
        }
    }
};

TABRO_TEST(TillShiftTableGalleryTest)
#include "till_shift_table_gallery_test.moc"
