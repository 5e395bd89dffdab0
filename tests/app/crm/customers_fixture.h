/*
 * Opens the guest list tab over a fake server that answers the guest and segment requests, and
 * lets a test drive it as a user would. The constructor returns once the window is exposed, not
 * once the guests have arrived, so waitLoaded() has to come before ids(), which reads the answer
 * directly. The search and sort helpers act on the controls, and queries() then shows what was
 * asked of the server.
 */
#pragma once
// The guest list in a window over the fake server, optionally under a page scope (wide or not).

#include "crm_fixture.h"
#include "ui/common/page.h"
#include "ui/crm/customers_tab.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QComboBox>
#include <QPointer>
#include <QVBoxLayout>

inline const QString kCustomersPath = kCrmBase + QStringLiteral("/crm/customers");
inline const QString kSegmentsPath = kCrmBase + QStringLiteral("/crm/segments");

struct CustomersOptions {
    int width = 1280;
    std::optional<bool> scope{}; // none, or a page scope with that wide flag
    QJsonObject answer{};        // empty: two guests
    std::optional<QString> segmentId{};
    FakeResponse segments = FakeResponse::json(QJsonObject{});
};

struct CustomersWindow : ScreenHarness {
    FixedBranchZone zone;
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<CustomersTab> tab;

    explicit CustomersWindow(CustomersOptions o = {}) : ScreenHarness(&window) {
        const QJsonObject& answer = o.answer;
        f = crmFixture({"crm.view"});
        f->server.on("GET", kCustomersPath,
                     FakeResponse::json(answer.isEmpty() ? crmGuests({crmGuest("g1"), crmGuest("g2")}, 2) : answer));
        f->server.on("GET", kSegmentsPath, o.segments);
        f->server.clearLog();
        // Put in place before the tab is made, so the tab finds it from the start.
        if (o.scope)
            new PageScope(&window, PageScopeData{.wide = *o.scope});
        window.resize(o.width, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tab = new CustomersTab(*f->controller, std::nullopt, o.segmentId, &window);
        layout->addWidget(tab);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The tab goes first, while the controller it refers to still lives.
    ~CustomersWindow() { delete tab; }
    void waitLoaded() const { QTRY_VERIFY(tab->answer()); }
    // The queries of the guest requests so far, as sent.
    QStringList queries() const {
        QStringList out;
        for (const FakeRequest& r : f->server.requests())
            if (r.path == kCustomersPath) {
                const QByteArray target = r.rawTarget;
                // Only the part after the question mark: "customers?a=b" gives "a=b". Without a
                // query indexOf() returns -1, so the cut starts at 0 and the whole target comes
                // back.
                out << QString::fromLatin1(target.mid(target.indexOf('?') + 1));
            }
        return out;
    }
    void enter(const QString& text) const {
        type(QStringLiteral("customerSearch"), text);
        pressKey(QStringLiteral("customerSearch"), Qt::Key_Return);
    }
    // Picks a sort as the user does in the drop-down.
    void chooseSort(int index) const {
        QComboBox* combo = need<TabroSelect>(QStringLiteral("customerSort"))->combo();
        combo->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so it
        // is emitted by hand.
        Q_EMIT combo->activated(index);
    }
    QStringList ids() const {
        QStringList out;
        for (const CustomerListEntry& guest : tab->answer()->items)
            out << guest.id;
        return out;
    }
};
