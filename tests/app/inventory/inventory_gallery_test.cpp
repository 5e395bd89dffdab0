// Screenshots of the inventory screens, light and dark (build/<preset>/screenshots/inventory_*.png):
// the count list, a counting count with kept counts, a count under review, the
// finishing-without question and the write-off reasons.
#include "inventory_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/stock/doc_frame.h"
#include "ui/stock/goods_reports.h"
#include "ui/stock/inventory_session_screen.h"
#include "ui/stock/inventory_tab.h"

namespace {

const QStringList kRuns{"stock.view", "inventory.post", "writeoff.reason.manage"};

QJsonArray countingLines() {
    return {lineJson("1", {attemptJson("a1", 1, "12000")},
                     {{"itemName", "Мука пшеничная"},
                      {"finalSystemQty", "12500"},
                      {"varianceQty", "-500"},
                      {"variancePct", "-4"},
                      {"varianceValue", "-250"}}),
            lineJson("2", {}, {{"itemName", "Молоко 3,2 %"}, {"baseUnit", "ml"}}),
            lineJson("3", {attemptJson("a3", 1, "180")},
                     {{"itemName", "Яйцо куриное"},
                      {"baseUnit", "pcs"},
                      {"varianceQty", "0"},
                      {"changes", QJsonArray{QJsonObject{{"quantity", "-30"},
                                                         {"documentType", "WRITE_OFF"},
                                                         {"externalNo", "15"},
                                                         {"occurredAt", "2025-03-10T04:00:00Z"},
                                                         {"postedAt", "2025-03-10T05:00:00Z"}}}}}),
            lineJson("4", {}, {{"itemName", "Соус фирменный"}}),
            lineJson("5", {}, {{"itemName", "Коробка для пиццы"}, {"baseUnit", "pcs"}})};
}

// The flour was counted twice and its variance follows the second attempt: 14800 against 15000 is
// -200, or -1.33 %. It carries a reason code, while the milk has a zero variance and none, so the
// review shows both kinds of line.
QJsonArray reviewLines() {
    return {lineJson("1", {attemptJson("a1", 1, "13000"), attemptJson("a2", 2, "14800")},
                     {{"itemName", "Мука пшеничная"},
                      {"finalSystemQty", "15000"},
                      {"varianceQty", "-200"},
                      {"variancePct", "-1.33"},
                      {"varianceValue", "-100"},
                      {"reasonCode", "COUNT_ERROR"}}),
            lineJson("2", {attemptJson("a3", 1, "6000")},
                     {{"itemName", "Молоко 3,2 %"}, {"baseUnit", "ml"}, {"varianceQty", "0"}})};
}

} // namespace

// Each test slot is paired with a _data slot that takes its rows from Gallery::rows(), and Qt Test
// runs the slot once for every row with its value of dark. A run builds its own Gallery and
// fixture, so no replies or widgets carry over. The waits before shoot() matter: without them the
// picture could be taken before the answers have been drawn.
class InventoryGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void list_data() { Gallery::rows(); }
    void list() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        InventoryFixture x(kRuns);
        QJsonArray counts;
        const QStringList statuses{"COUNTING", "REVIEW", "DRAFT", "CLOSED", "CANCELLED"};
        // Gives one count for each status with the kinds alternating: i = 0 is a FULL count in
        // COUNTING created on 2025-03-01, i = 1 a CYCLE count in REVIEW created on 2025-03-02. The
        // day is a single digit after a fixed 0, so the dates stay valid for up to nine statuses.
        for (int i = 0; i < statuses.size(); ++i)
            counts.append(QJsonObject{{"id", QString::number(i)},
                                      {"status", statuses[i]},
                                      {"kind", i % 2 ? "CYCLE" : "FULL"},
                                      {"createdByName", "Айгерим Сейтова"},
                                      {"createdAt", QStringLiteral("2025-03-0%1T03:00:00Z").arg(i + 1)},
                                      {"startedAt", QStringLiteral("2025-03-0%1T04:00:00Z").arg(i + 1)}});
        // Registered before the tab is made, so that its request for the list finds this answer.
        x.server().on("GET", kBase + "/inventory-sessions",
                      FakeResponse::json(QJsonObject{{"items", counts}}));
        auto* tab = x.show(new InventoryTab(x.c(), Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}})));
        // The optional gets its value once the list has been read, so the picture does not show
        // the tab still loading.
        QTRY_VERIFY(tab->counts().has_value());
        QVERIFY(gallery.shoot(x.window.get(), u"inventory_list"_s));
    }

    void counting_data() { Gallery::rows(); }
    void counting() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        InventoryFixture x(kRuns);
        x.server().on(
            "GET", kBase + kCount,
            FakeResponse::json(countJson("COUNTING", countingLines(),
                                         {{"comment", "Плановая инвентаризация за март"}, {"blind", true}})));
        // Saving a count meets a 503 page from a gateway instead of an answer from the server.
        // That is what leaves the typed count waiting on the line, the state this picture is for.
        x.server().on("POST", kBase + kCount + "/counts", FakeResponse::gatewayPage(503));
        auto* screen = x.show(new InventorySessionScreen(x.c(), u"s1"_s, true));
        QTRY_VERIFY(screen->session().has_value());
        // The session being loaded does not mean that its lines are painted yet, so the field to
        // type into is awaited on its own.
        QTRY_VERIFY(screen->lines()->shows(u"countInline-i2"_s));
        // The quantity has a space between the thousands, as a user may type it.
        x.typeIn(screen->lines(), u"i2"_s, u"7 500"_s);
        x.press(screen->lines(), u"countSave-i2"_s);
        QTRY_VERIFY(screen->lines()->shows(u"countWaits-i2"_s));
        // The waiting mark can show while a request is still running, so the shot also waits until
        // the client has none in flight.
        QTRY_VERIFY(x.c().api().client()->inFlight() == 0);
        QVERIFY(gallery.shoot(x.window.get(), u"inventory_counting"_s));
    }

    void review_data() { Gallery::rows(); }
    void review() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        InventoryFixture x(kRuns);
        x.server().on("GET", kBase + kCount,
                      FakeResponse::json(countJson("REVIEW", reviewLines(), {{"kind", "CYCLE"}})));
        auto* screen = x.show(new InventorySessionScreen(x.c(), u"s1"_s, true));
        QTRY_VERIFY(screen->lines()->shows(u"finalLine-i1"_s));
        // The units come in an answer of their own; three is the number that unitsJson() sends.
        QTRY_COMPARE(screen->units().size(), 3);
        // The picture is meant to show the two parts side by side, so it waits for the frame to
        // take that layout and to grow past 1000 of the window's 1200 pixels.
        QTRY_VERIFY(screen->frame()->sideBySide() && screen->frame()->width() > 1000);
        QVERIFY(gallery.shoot(x.window.get(), u"inventory_review"_s));
    }

    void finishWithout_data() { Gallery::rows(); }
    void finishWithout() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        InventoryFixture x(kRuns);
        x.server().on("GET", kBase + kCount, FakeResponse::json(countJson("COUNTING", countingLines())));
        // The refusal lists i2, i4 and i5, which are the lines without attempts in
        // countingLines(), so the dialog agrees with the count behind it.
        const QJsonObject details{
            {"rule", "UNCOUNTED_LINES"},
            {"lines", QJsonArray{QJsonObject{{"itemId", "i2"}, {"itemName", "Молоко 3,2 %"}},
                                 QJsonObject{{"itemId", "i4"}, {"itemName", "Соус фирменный"}},
                                 QJsonObject{{"itemId", "i5"}, {"itemName", "Коробка для пиццы"}}}}};
        // The request to move to review is answered with 409, and the rule and the lines travel in
        // error.details. This answer brings up the dialog awaited below.
        x.server().on(
            "POST", kBase + kCount + "/review",
            FakeResponse::json(
                QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"}, {"details", details}}}}, 409));
        x.show(new InventorySessionScreen(x.c(), u"s1"_s, true));
        x.click(u"step-review"_s);
        QTRY_VERIFY(x.find(u"finishWithoutDialog"_s));
        // Pressed with nothing filled in, so the dialog stays open and its button shows what is
        // missing; that state is the one photographed.
        x.click(u"finishWithout"_s);
        QTRY_VERIFY(x.find<TabroButton>(u"finishWithout"_s)->showingMissing());
        QVERIFY(gallery.shoot(x.window.get(), u"inventory_finish_without"_s));
    }

    void reasons_data() { Gallery::rows(); }
    void reasons() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        InventoryFixture x(kRuns);
        // The three reasons differ in what the page has to draw: one with a category name, one
        // without, and one that is not active.
        x.server().on("GET", kBase + "/write-off-reasons",
                      FakeResponse::json(
                          QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "r1"},
                                                                       {"code", "SPOIL"},
                                                                       {"title", "Порча"},
                                                                       {"name", "Порча"},
                                                                       {"categoryName", "Списание порчи"},
                                                                       {"active", true}},
                                                           QJsonObject{{"id", "r2"},
                                                                       {"code", "STAFF"},
                                                                       {"title", "Питание персонала"},
                                                                       {"name", "Питание персонала"},
                                                                       {"active", true}},
                                                           QJsonObject{{"id", "r3"},
                                                                       {"code", "OLD"},
                                                                       {"title", "Дегустация"},
                                                                       {"name", "Дегустация"},
                                                                       {"active", false}}}}}));
        // An empty list, so that a request for the categories gets a proper answer.
        x.server().on("GET", kBase + "/management-categories",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        x.show(new WriteOffReasonsPage(x.c()));
        // Rows are named by the reason's code. This one is the last of the list and the inactive
        // one, so finding it also shows that inactive reasons are listed.
        QTRY_VERIFY(x.find(u"reason-OLD"_s));
        QVERIFY(gallery.shoot(x.window.get(), u"inventory_reasons"_s));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included at the
// end of that same file.
TABRO_TEST(InventoryGalleryTest)
#include "inventory_gallery_test.moc"
