#pragma once
// The cash book's tests: a signed-in state over the fake server with the branches a test gives
// (by default Абая, Достык (current) and Мангилик Ел), the finance clock on 20 December 2026,
// books made to order, and the page or the category card alone in a shown window.

#include "../till/till_windows_fixture.h"
#include "ui/finance/settings/cash_type_changes.h"
#include "ui/finance/till/cash_desk_screens.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QUrlQuery>

namespace cb {

using namespace till;

inline QString bookPath(const QString& branch) {
    return b + "/restaurants/" + branch + "/cash-book";
}
inline const QString kChanges = b + "/cash-operation-types/category-changes";

inline QJsonArray threeBranches() {
    return {branchJson("r1", "Абая", "c1", "Asia/Almaty"), branchJson("r2", "Достык", "c1", "Asia/Almaty"),
            branchJson("r3", "Мангилик Ел", "c2", "Asia/Aqtobe")};
}

// A line; extra members replace or add to it.
inline QJsonObject line(const QJsonObject& extra = {}) {
    QJsonObject l{{"direction", "OUT"}, {"amount", "12500.00"}, {"kind", "EXPENSE"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        l.insert(it.key(), it.value());
    return l;
}

inline QJsonObject day(const QString& date, const QJsonArray& lines, const QString& closing = "10000.00") {
    return {{"day", date},       {"opening", "5000.00"}, {"totalIn", "20000.00"},
            {"totalOut", "15000.00"}, {"closing", closing}, {"lines", lines}};
}

inline QJsonObject book(const QJsonArray& days, const QString& closing = "10000.00",
                        const QString& name = "Достык") {
    return {{"organization", "ТОО «Кофе & Хлеб»"},
            {"taxId", "180240012345"},
            {"restaurantName", name},
            {"from", "2026-12-14"},
            {"to", "2026-12-20"},
            {"opening", "5000.00"},
            {"totalIn", "20000.00"},
            {"totalOut", "15000.00"},
            {"closing", closing},
            {"days", days}};
}

// A signed-in user over the given branches, as the sign-in load reads them.
struct BookSession {
    FixedClock clock;
    ChosenZone zone;
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window;
    ScreenHarness ui;

    explicit BookSession(const QStringList& rights, const QJsonArray& branches = threeBranches()) {
        f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
        f->server.on("GET", b + "/me", FakeResponse::json(sampleMeWith(rights)));
        f->server.on("GET", b + "/restaurants", FakeResponse::json(QJsonObject{{"items", branches}}));
        awaitTask(f->signIn());
    }
    ~BookSession() {
        if (window)
            (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }
    template <typename W> W* show(W* widget, QSize size) {
        window = windowAround(widget, size);
        ui.setRoot(window.get());
        return widget;
    }
    std::optional<PageMessage> message() { return messageOn(window.get()); }
};

// The book page, shown at the width given, over routes the test sets first.
struct BookPage {
    BookSession s;
    CashBookScreen* page = nullptr;
    BookPage(const QStringList& rights, const std::function<void(FakeServer&)>& routes, int width = 1280,
             const QJsonArray& branches = threeBranches())
        : s(rights, branches) {
        routes(s.server());
        page = s.show(new CashBookScreen(s.c()), {width, 800});
    }
    bool loaded() { return tabroWaitFor([this] { return page->book().has_value() || page->failed(); }, kTabroTestWaitMs); }
    QList<FakeRequest> reads(const QString& branch) { return s.server().requests("GET", bookPath(branch)); }
    bool enabled(const QString& key) { return s.ui.enabled(key); }
};

// Closes the widget while its request waits at the gate, then lets the answer come: nothing may
// run into the gone widget (AddressSanitizer watches).
inline bool closedWhileHeld(QWidget* widget, const FakeHold& hold) {
    if (!hold.waitForRequest())
        return false;
    delete widget;
    FakeHold(hold).release();
    return queuedWorkDone();
}

} // namespace cb
