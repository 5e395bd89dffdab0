#pragma once
// The payroll page over the fake server: small periods in each status, their details and the
// breakdowns of their lines, and the page in a shown window (inside a page scope when asked).

#include "test_main.h"
#include "../finance_pages/pages_fixture.h"
#include "ui/common/page.h"
#include "ui/finance/payroll/payroll_screen.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace payroll_fixture {
using Obj = QJsonObject;
using Arr = QJsonArray;

inline const QString kPeriods = kApi + QStringLiteral("/payroll-periods");

inline Obj period(const QString& id, const QString& status, const QString& start = QStringLiteral("2026-03-01"),
                  const QString& end = QStringLiteral("2026-03-15")) {
    return Obj{{"id", id}, {"status", status}, {"name", QString(QStringLiteral("Период ") + id)}, {"startDate", start},
               {"endDate", end}};
}

inline Obj line(const QString& id, const QString& name, const QString& withheld = QStringLiteral("0.00")) {
    return Obj{{"id", id},
               {"employeeId", QString(QStringLiteral("e-") + id)},
               {"employeeName", name},
               {"positionName", QStringLiteral("Повар")},
               {"restaurantId", QStringLiteral("r2")},
               {"restaurantName", QStringLiteral("Достык")},
               {"shifts", 10},
               {"hours", 80.5},
               {"baseAmount", QStringLiteral("80000.00")},
               {"deliveries", 0},
               {"deliveryAmount", QStringLiteral("0.00")},
               {"bonusAmount", QStringLiteral("5000.00")},
               {"accrued", QStringLiteral("85000.00")},
               {"withheld", withheld},
               {"payable", QStringLiteral("85000.00")}};
}

inline Obj detail(const Obj& period, const Arr& lines = {}, const Arr& warnings = {}) {
    return Obj{{"period", period},
               {"totals", Obj{{"accrued", "170000.00"}, {"withheld", "1200.40"}, {"payable", "168799.60"},
                              {"fines", "1500.50"}, {"employees", 2}}},
               {"lines", lines},
               {"warnings", warnings}};
}

inline Obj problemShifts(int count) {
    Arr ids;
    for (int i = 0; i < count; ++i)
        ids.append(QStringLiteral("sh%1").arg(i));
    return Obj{{"code", "PROBLEM_SHIFTS"}, {"message", "Смены с проблемой"}, {"details", Obj{{"shiftIds", ids}}}};
}

inline Obj lineDetail() {
    return Obj{{"components", Arr{Obj{{"kind", "BASE_SHIFT"}, {"seq", 1}, {"quantity", 10}, {"rate", "8000.00"},
                                      {"amount", "80000.00"}, {"sources", Arr{}}}}},
               {"adjustments", Arr{}},
               {"accrued", "85000.00"},
               {"withheld", "0.00"},
               {"payable", "85000.00"}};
}

// Two lines in each period; "p-open" is calculated and unblocked.
inline void routes(FakeServer& s, const QList<Obj>& periods) {
    Arr list;
    for (const Obj& p : periods)
        list.append(p);
    s.on("GET", kPeriods, FakeResponse::json(items(list)));
    for (const Obj& p : periods)
        s.on("GET", kPeriods + u'/' + p.value("id").toString(),
             FakeResponse::json(detail(p, Arr{line("l1", "Аружан Бекова"), line("l2", "Даулет Смагулов")})));
    s.on("GET", kPeriods + QStringLiteral("/*/lines/*"), FakeResponse::json(lineDetail()));
}

struct PayrollPage {
    PageFixture x;
    std::unique_ptr<PageScope> scopeHolder;
    PayrollScreen* screen = nullptr;
    QStringList opened;

    PayrollPage(const QStringList& rights, const std::function<void(FakeServer&)>& serverRoutes, int width = 1280,
                std::optional<QString> periodId = std::nullopt, std::optional<QString> lineId = std::nullopt,
                bool inScope = false)
        : x(rights, serverRoutes) {
        if (inScope)
            new PageScope(x.window.get(), PageScopeData{.title = QStringLiteral("Зарплата"),
                                                        .wide = true,
                                                        .open = [this](const QString& place) { opened << place; }});
        screen = new PayrollScreen(x.controller(), periodId, lineId, x.window.get());
        x.window->layout()->addWidget(screen);
        x.window->resize(width, 800);
        x.window->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(x.window.get())); }();
    }
    // Waits for the first load to show a period (or to find none).
    // The page's new parts show a turn after they are laid in.
    bool loaded() {
        return tabroWaitFor([this] { return screen->periods() && (screen->periods()->isEmpty() || screen->detail()); }, kTabroTestWaitMs) &&
               queuedWorkDone();
    }
    bool shows(const QString& id) {
        return tabroWaitFor([this, id] {
                   return screen->detail() && screen->detail()->period.id == id;
               }, kTabroTestWaitMs) &&
               queuedWorkDone();
    }
    template <typename T = QWidget> T* find(const QString& key) const { return x.find<T>(key); }
    // The period shown with all answered (on a wide page its line's breakdown too) and the focus
    // in "Ещё": that button, none when it did not come to that.
    QWidget* focusedMore(const QString& id, bool wide) {
        const auto broken = [this] { return find(QStringLiteral("component-BASE_SHIFT")) != nullptr; };
        if (!shows(id) || (wide && !tabroWaitFor(broken, kTabroTestWaitMs)) ||
            !allAnswered(*x.controller().api().client()))
            return nullptr;
        QWidget* more = find(QStringLiteral("payrollMore"));
        if (!more)
            return nullptr;
        more->setFocus(Qt::TabFocusReason);
        return tabroWaitFor([more] { return more->hasFocus(); }, kTabroTestWaitMs) ? more : nullptr;
    }
    bool visible(const QString& key) const {
        QWidget* w = find(key);
        return w && w->isVisibleTo(x.window.get());
    }
    // An entry of the menu opened last: on a busy machine the menu picked from before may still
    // stand in the window while it leaves, and its entries answer no press.
    QWidget* openEntry(const QString& key) const {
        const QList<QWidget*> entries = x.window->findChildren<QWidget*>(QStringLiteral("menu-") + key);
        for (auto it = entries.crbegin(); it != entries.crend(); ++it)
            if ((*it)->isVisible())
                return *it;
        return nullptr;
    }
    // The "Ещё" menu's items, by key.
    QStringList menuItems() {
        QWidget* more = find(QStringLiteral("payrollMore"));
        if (!more)
            return {};
        QTest::mouseClick(more, Qt::LeftButton);
        QStringList out;
        if (!tabroWaitFor([this] { return openEntry(QStringLiteral("payrollControl")) != nullptr; }, kTabroTestWaitMs))
            return out;
        for (const char* key : {"payrollControl", "payrollCalculate", "payrollCsv"})
            if (openEntry(QLatin1String(key)))
                out << QLatin1String(key);
        return out;
    }
    void pick(const QString& item) {
        QWidget* more = find(QStringLiteral("payrollMore"));
        QVERIFY(more);
        QTest::mouseClick(more, Qt::LeftButton);
        QWidget* entry = nullptr;
        QVERIFY(tabroWaitFor([&] { return (entry = openEntry(item)) != nullptr; }, kTabroTestWaitMs));
        if (auto* button = qobject_cast<QAbstractButton*>(entry))
            button->click();
        else
            QTest::mouseClick(entry, Qt::LeftButton);
    }
    int periodReads() { return x.server().count("GET", kPeriods); }
};

// A sample file of the stand-in server.
inline QJsonObject sample(const QString& name) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + name);
    [&] { QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name)); }();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The stand-in's periods, each detail with the record's own period, and the lines' breakdowns.
inline void samples(FakeServer& s) {
    const QJsonObject list = sample(QStringLiteral("payroll-periods.json"));
    s.on("GET", kPeriods, FakeResponse::json(list));
    for (const QJsonValue& value : list.value("items").toArray()) {
        const QString id = value.toObject().value("id").toString();
        QJsonObject detail = sample(QStringLiteral("payroll-periods/") + id + QStringLiteral(".json"));
        detail.insert("period", value.toObject().value("period"));
        s.on("GET", kPeriods + u'/' + id, FakeResponse::json(detail));
    }
    s.on("GET", kPeriods + QStringLiteral("/*/lines/*"), FakeHandler([](const FakeRequest& request) {
             return FakeResponse::json(sample(QStringLiteral("payroll-periods/_any/lines/") +
                                              request.path.section(u'/', -1) + QStringLiteral(".json")));
         }));
}

// The row of a painted table with that key, or -1.
inline int rowOf(const TabroTable* table, const QString& key) {
    for (int i = 0; i < table->rowCount(); ++i)
        if (table->row(i).key == key)
            return i;
    return -1;
}
} // namespace payroll_fixture
