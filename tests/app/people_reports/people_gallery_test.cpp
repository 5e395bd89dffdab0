// Screenshots of the cashiers, cancellations and orders-without-revenue reports, the
// cancellation orders dialog and the repeat guests views, wide and narrow, light and dark.
#include "people_fixture.h"
#include "test_main.h"
#include "widgets/components.h"

#include <QHBoxLayout>

using namespace people;

namespace {

// The second member ends the screenshot names, so the two sizes do not overwrite each other.
const std::pair<int, const char*> kWidths[] = {{1280, "wide"}, {420, "narrow"}};

// Serves one page of a 250-guest list, at most 100 at a time: offset 0 gives g1 to g100, offset
// 200 the last 50, and offset 250 or more an empty page. A missing offset converts to 0. Values
// follow the index, so a guest looks the same whichever page brings it: each fourth has a null
// name, starting with g4, and those at even indexes are repeated, after 0 to 4 days.
Obj guestsPage(const FakeRequest& r) {
    const int offset = r.query.queryItemValue(u"offset"_s).toInt();
    Arr items;
    for (int i = offset; i < std::min(250, offset + 100); ++i)
        items.append(Obj{{"customerId", u"g%1"_s.arg(i + 1)},
                         {"name", i % 4 == 3 ? QJsonValue() : QJsonValue(u"Гость %1"_s.arg(i + 1))},
                         {"phone", u"+7 701 *** %1"_s.arg(10 + i)},
                         {"firstDate", "2025-03-01"},
                         {"repeated", i % 2 == 0},
                         {"daysToRepeat", i % 2 == 0 ? QJsonValue(i % 5) : QJsonValue()},
                         {"orders", Arr{Obj{{"id", u"o%1"_s.arg(i)},
                                            {"orderNo", 500 + i},
                                            {"restaurantName", "Абая"},
                                            {"businessDate", "2025-03-02"},
                                            {"quantity", "2"}},
                                        Obj{{"id", u"p%1"_s.arg(i)},
                                            {"orderNo", 900 + i},
                                            {"restaurantName", "Достык"},
                                            {"businessDate", "2025-03-04"},
                                            {"quantity", "1.5"}}}}});
    // These totals describe the whole list, not the page, and agree with the loop: half of the 250
    // indexes are even, hence 125 repeated.
    return Obj{{"items", items},       {"count", 250},     {"guests", 250},
               {"repeatedCount", 125}, {"repeatDays", 14}, {"repeatLastFirstDay", "2025-02-20"},
               {"fullPhones", false}};
}

} // namespace

class PeopleGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the other slots, so the screens are built with the Russian
    // strings.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // Qt Test pairs this with reports() by the _data suffix and runs that slot once for each row,
    // which supplies the "dark" value.
    void reports_data() { Gallery::rows(); }
    void reports() {
        QFETCH(bool, dark);
        // Lives until the slot ends, so the previous zone comes back even when a failed QVERIFY
        // returns early.
        FixedZone zone;
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [width, size] : kWidths) {
            const QString tail = QString::fromLatin1(size);
            {
                // Each report has its own block, so its window and server are gone before the next
                // one is built.
                auto f = reportsFixture();
                f->server.on("GET", "/api/v1/analytics/cashiers", FakeResponse::json(cashiersAnswer()));
                Shown<CashiersReport> s(std::move(f), width);
                QVERIFY(s.loaded());
                // Opens the two cashiers that have shifts; u3 has an empty list.
                s.screen->toggle(u"u1"_s);
                s.screen->toggle(u"u2"_s);
                QVERIFY(queuedWorkDone());
                QVERIFY(gallery.shoot(s.window.get(), u"cashiers_report_"_s + tail));
            }
            {
                auto f = reportsFixture();
                f->server.on("GET", "/api/v1/reports/cancellations", FakeResponse::json(cancelsAnswer()));
                Arr orders;
                // Each third order, starting with 2040, has a null canceller, so the list shows
                // both cases.
                for (int i = 0; i < 12; ++i)
                    orders.append(cancelledOrder(2040 + i, i % 3 ? QJsonValue(u"Марат"_s) : QJsonValue()));
                // Registered now because the next statement moves the fixture into Shown and
                // leaves f null.
                f->server.on("GET", "/api/v1/reports/cancellations/orders",
                             FakeResponse::json(Obj{{"items", orders}}));
                Shown<CancellationsReport> s(std::move(f), width);
                QVERIFY(s.loaded());
                QVERIFY(queuedWorkDone());
                QVERIFY(gallery.shoot(s.window.get(), u"cancellations_report_"_s + tail));
                // Calls the row's own tap handler instead of simulating a click, so no pointer
                // position is needed at either width.
                s.rows(s.screen->table())[0].onTap();
                // The list may not appear at once, so this polls until it is found under the
                // window; only then is there something to shoot.
                QTRY_VERIFY(s.window->findChild<CancelOrdersList*>());
                QVERIFY(queuedWorkDone());
                QVERIFY(gallery.shoot(s.window.get(), u"cancellations_orders_"_s + tail));
                // Closes the route and runs its queued work while the window and the server still
                // exist.
                TabroRoute::of(s.window->findChild<CancelOrdersList*>())->dismiss();
                QVERIFY(queuedWorkDone());
            }
            {
                // This screen is opened with the "pnl.view" right in place of the fixture's
                // defaults.
                auto f = reportsFixture({"pnl.view"});
                f->server.on("GET", "/api/v1/reports/no-revenue", FakeResponse::json(noRevenueAnswer()));
                Shown<NoRevenueReport> s(std::move(f), width);
                QVERIFY(s.loaded());
                // The product grouping holds one group, p1, whose order n1 is among the items, so
                // the list opened below has an order to show.
                s.screen->setGroup(u"byProduct"_s);
                QVERIFY(queuedWorkDone());
                QVERIFY(gallery.shoot(s.window.get(), u"no_revenue_report_"_s + tail));
                s.rows(s.screen->table())[0].onTap();
                QTRY_VERIFY(s.window->findChild<NoRevenueOrders*>());
                QVERIFY(queuedWorkDone());
                QVERIFY(gallery.shoot(s.window.get(), u"no_revenue_orders_"_s + tail));
                TabroRoute::of(s.window->findChild<NoRevenueOrders*>())->dismiss();
                QVERIFY(queuedWorkDone());
            }
        }
    }

    void repeatGuests_data() { Gallery::rows(); }
    void repeatGuests() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [width, size] : {std::pair{560, "wide"}, std::pair{380, "narrow"}}) {
            const QString tail = QString::fromLatin1(size);
            auto f = reportsFixture();
            // A handler instead of a fixed answer, because the page depends on the offset of each
            // request.
            f->server.on("GET", "/api/v1/analytics/menu-abc/repeat-guests",
                         [](const FakeRequest& r) { return FakeResponse::json(guestsPage(r)); });
            // Declared after the fixture, so the window and the sheet inside it are destroyed
            // before the controller they use.
            QWidget window;
            window.setAutoFillBackground(true);
            window.resize(width, 820);
            auto* sheet = new RepeatGuestsSheet(*f->controller, reportFilterOf(*f->controller).value(),
                                                u"Бургер классический"_s, u"v1"_s);
            (new QVBoxLayout(&window))->addWidget(sheet);
            window.show();
            // The first page is full at 100 of the 250 guests.
            QTRY_COMPARE(sheet->loaded().size(), 100);
            QVERIFY(queuedWorkDone());
            QVERIFY(gallery.shoot(&window, u"repeat_guests_list_"_s + tail));
            // g1 is index 0: it has a name, is repeated after 0 days and has two orders.
            sheet->showGuest(u"g1"_s);
            QVERIFY(queuedWorkDone());
            QVERIFY(gallery.shoot(&window, u"repeat_guests_guest_"_s + tail));
            QWidget badges;
            badges.setAutoFillBackground(true);
            auto* row = new QHBoxLayout(&badges);
            // The first pair is spelled out to fix the element type for the braced ones after it.
            // The set covers badges without a label and with one.
            for (const auto& [letter, label] :
                 {std::pair{"A", ""}, {"B", ""}, {"C", ""}, {"A", "X"}, {"B", "Y"}})
                row->addWidget(
                    AbcBadge{.letter = QString::fromLatin1(letter), .label = QString::fromLatin1(label)}
                        .build());
            badges.resize(260, 48);
            badges.show();
            QVERIFY(queuedWorkDone());
            // The badges do not depend on the sheet's width, so one of the two passes is enough.
            // The string view compares characters; two plain pointers would compare addresses.
            if (size == std::string_view("wide"))
                QVERIFY(gallery.shoot(&badges, u"abc_badges"_s));
        }
    }
};

TABRO_TEST(PeopleGalleryTest)
#include "people_gallery_test.moc"
