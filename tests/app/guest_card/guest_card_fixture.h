/*
 * Puts one guest's card on screen against a fake server, ready for a test to press and read.
 * CardWindow first sets the server's routes, then makes the view, so its first requests already
 * find their answers. fullGuest and notesAnswer build those answers, and tests change the parts
 * they care about. CardClock swaps the program's clock for a fixed moment and puts the old one
 * back at the end, so tests must not depend on the real time. After making a CardWindow, call
 * waitLoaded() before touching the card.
 */
#pragma once
// The guest card over the fake server: a signed-in user with the given rights, the card of one
// guest in a window, the card's clock fixed at a moment in a UTC+5 zone.

#include "../crm/crm_fixture.h"
#include "ui/common/message_area.h"
#include "ui/crm/customer_360_screen.h"
#include "ui/crm/guest_notes_section.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QPointer>
#include <QTimeZone>
#include <QVBoxLayout>

// A fixed offset of 18000 seconds with no daylight saving, so the results are the same on any
// machine.
inline const QTimeZone kCardZone(5 * 3600);
// 2026-03-05 20:30 in the UTC+5 zone: 15:30 UTC, after 18:00 where the user is.
inline const QDateTime kCardNow(QDate(2026, 3, 5), QTime(20, 30), kCardZone);

// Replaces the clock function behind crmNow() for as long as this object lives.
struct CardClock {
    // Members are set before the constructor's body runs, so this keeps the old clock before it is
    // replaced.
    std::function<QDateTime()> before = crmNow();
    explicit CardClock(QDateTime now = kCardNow) {
        crmNow() = [now] { return now; };
    }
    ~CardClock() { crmNow() = before; }
};

// A guest with most sections filled and some values null or lists empty, so the card meets both
// kinds.
inline QJsonObject fullGuest(const QString& id, const QJsonObject& more = {}) {
    QJsonObject g{
        {"id", id},
        {"name", "Айгерим Сарсенова"},
        {"phone", "+77015550101"},
        {"createdAt", "2024-03-12T09:00:00Z"},
        {"version", 7},
        {"segments", QJsonObject{{"lifecycle", "ACTIVE"}, {"flags", QJsonArray{"VIP"}}}},
        {"metrics", QJsonObject{{"ordersCount", 14},
                                {"revenue", "486500.50"},
                                {"avgCheck", "34750"},
                                {"firstOrderAt", "2024-03-15T12:10:00Z"},
                                {"lastOrderAt", "2026-03-04T12:10:00Z"},
                                {"daysSinceLastOrder", 1},
                                {"avgIntervalDays", QJsonValue()},
                                {"mainCity", QJsonObject{{"name", "Астана"}}},
                                {"mainRestaurant", QJsonValue()},
                                {"mainZone", QJsonObject{{"name", "Левый берег"}}},
                                {"preferredChannel", "APP"}}},
        {"rfm", QJsonObject{{"recency", 1}, {"frequency", 6}, {"monetary", "208500.00"}}},
        {"favoriteCategories", QJsonArray{QJsonObject{{"name", "Пицца"}, {"count", 9}}}},
        {"favoriteProducts", QJsonArray{}},
        {"typicalModifiers", QJsonArray{}},
        {"channels", QJsonArray{QJsonObject{{"channel", "APP"}, {"orders", 9}}}},
        {"discounts", QJsonArray{}},
        {"recentOrders", QJsonArray{QJsonObject{{"orderNo", 10482},
                                                {"createdAt", "2026-03-04T12:10:00Z"},
                                                {"source", "APP"},
                                                {"restaurantName", "Абая 52"},
                                                {"total", "18400.00"}}}},
        {"consents",
         QJsonArray{QJsonObject{{"channel", "SMS"}, {"at", "2024-03-12T09:00:00Z"}, {"granted", true}},
                    QJsonObject{{"channel", "WHATSAPP"}, {"at", QJsonValue()}, {"granted", false}}}},
        {"tasks", QJsonArray{QJsonObject{{"autoCause", QJsonValue()},
                                         {"reason", "CALL"},
                                         {"status", "OPEN"},
                                         {"assigneeName", "Данияр"},
                                         {"dueAt", "2026-03-06T12:00:00Z"}}}},
        {"piiVisible", true},
        {"birthDate", "1991-06-05"},
        {"addresses", QJsonArray{QJsonObject{{"cityName", "Астана"}, {"text", "Кабанбай батыра, 11"}}}},
        {"archive", QJsonValue()},
        {"merged", QJsonArray{}}};
    // Keys are replaced whole, not merged inside: passing "metrics" with one number drops the
    // other metrics.
    for (auto it = more.begin(); it != more.end(); ++it)
        g.insert(it.key(), it.value());
    return g;
}

// The counts are given apart from the list, so an answer can report 3 hidden notes and list none.
inline QJsonObject notesAnswer(const QJsonArray& notes, int noShows = 0, int complaints = 0, int hidden = 0) {
    return QJsonObject{
        {"notes", notes}, {"noShowCount", noShows}, {"complaintCount", complaints}, {"hiddenCount", hidden}};
}

// The zone and clock are declared before the controller and window, so they are in place first and
// destroyed last.
struct CardWindow : ScreenHarness {
    FixedBranchZone zone;
    CardClock clock;
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<Customer360View> view;
    QString requested;

    // The card's answer is given before the view is made; width: the window's.
    // script: further routes, set before the card asks for anything.
    CardWindow(const QStringList& rights, const QJsonObject& card, int width = 1200, QString id = {},
               const std::function<void(FakeServer&)>& script = {})
        : ScreenHarness(&window), requested(id.isEmpty() ? card.value("id").toString() : id) {
        f = crmFixture(rights);
        f->server.on("GET", cardPath(requested), FakeResponse::json(card));
        // Notes are served under the card's own id, which can differ from the requested one when
        // id is given.
        f->server.on("GET", kCrmBase + "/customers/" + card.value("id").toString() + "/notes",
                     FakeResponse::json(notesAnswer({})));
        // Runs after the default routes, so a script can replace them, as the notes tests do.
        if (script)
            script(f->server);
        // Requests made before the card exists are forgotten, so a count of 1 means the card's
        // first load.
        f->server.clearLog();
        window.resize(width, 900);
        auto* layout = new QVBoxLayout(&window);
        view = new Customer360View(*f->controller, requested, &window);
        layout->addWidget(view);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    // The view goes while its window and controller still stand. If a test has deleted it already,
    // the QPointer is null and this does nothing.
    ~CardWindow() { delete view; }
    static QString cardPath(const QString& id) { return kCrmBase + "/crm/customers/" + id; }
    // Both are needed: the answer has arrived and the content made from it is showing.
    bool waitLoaded() const {
        return tabroWaitFor([this] {
            QWidget* content = find(QStringLiteral("customer360"));
            return view && view->answer().has_value() && content && content->isVisibleTo(&window);
        }, kTabroTestWaitMs);
    }
    // The path must match in full, so reads of the guest's notes are not counted.
    int cardReads() const {
        int n = 0;
        for (const FakeRequest& r : f->server.requests())
            if (r.method == "GET" && r.path == cardPath(requested))
                ++n;
        return n;
    }
    // No message area and an area showing nothing both give nullopt.
    std::optional<QString> error() const {
        const MessageArea* area = MessageArea::of(const_cast<QWidget*>(&window));
        if (area && area->shown())
            return area->shown()->text;
        return std::nullopt;
    }
    // Setting the index in code does not emit activated, which Qt keeps for a user's choice, so it
    // is emitted by hand for code that listens to it.
    void choose(const QString& select, int index) const {
        QComboBox* combo = need<TabroSelect>(select)->combo();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
};
