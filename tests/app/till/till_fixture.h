#pragma once
// A signed-in central state over the fake server with the rights a test gives, the till
// screens' clock fixed, and a shown window to hold a screen. The network has four branches:
// Абая and Достык (the current one) in Asia/Almaty, Мангилик Ел in Asia/Aqtobe and Шымкент on a
// fixed UTC+6, so times of a record are read in its own branch's zone.

#include "../state/controller_fixture.h"
#include "async/awaiters.h"
#include "await_task.h"
#include "beside_navigation.h"
#include "i18n/common/strings.h"
#include "page_message.h"
#include "screen_harness.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/finance/finance_common.h"

#include "widgets/kit_widget.h"
#include <QHBoxLayout>
#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace till {

inline const QString b = QStringLiteral("/api/v1");

// 20 December 2026, 10:00 local time: the default period runs from 14 to 20 December.
inline QDateTime fixedNow() {
    return QDateTime(QDate(2026, 12, 20), QTime(10, 0));
}

struct FixedClock {
    FinanceClock before = setFinanceNow([] { return fixedNow(); });
    ~FixedClock() { setFinanceNow(before); }
};

// The branch chosen in the shell is Достык, in Asia/Almaty.
struct ChosenZone {
    std::function<std::optional<QString>()> before = std::exchange(
        chosenBranchZone(), [] { return std::optional<QString>(QStringLiteral("Asia/Almaty")); });
    ~ChosenZone() { chosenBranchZone() = before; }
};

struct Signed {
    FixedClock clock;
    ChosenZone zone;
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window;
    ScreenHarness ui;

    explicit Signed(const QStringList& rights, const QStringList& networkRights = {}) {
        f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
        f->server.on("GET", b + "/me",
                     FakeResponse::json(sampleMeWith(
                         rights, {{"networkPermissions", QJsonArray::fromStringList(networkRights)}})));
        QJsonObject branches = sampleBranches();
        QJsonArray items = branches.value("items").toArray();
        items.append(branchJson("r4", "Шымкент", "c1", "UTC+06:00"));
        branches.insert("items", items);
        f->server.on("GET", b + "/restaurants", FakeResponse::json(branches));
        awaitTask(f->signIn());
    }
    ~Signed() {
        if (window)
            (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }

    // Shows the widget alone in a window of that size.
    template <typename W> W* show(W* widget, QSize size = {1280, 800}) {
        window = windowAround(widget, size);
        ui.setRoot(window.get());
        return widget;
    }
    // Shows the widget beside a navigation column, as the program's window does (a 1024 wide
    // window leaves a page some 760 px), at a text scale.
    template <typename W> W* showBeside(W* widget, QSize size, double textScale = 1.0, int navigation = kNavigationWidth) {
        window = windowBeside(widget, size, textScale, navigation);
        ui.setRoot(window.get());
        return widget;
    }
    std::optional<PageMessage> message() { return messageOn(window.get()); }
};

inline QJsonObject list(const QJsonArray& items) {
    return QJsonObject{{"items", items}};
}

} // namespace till
