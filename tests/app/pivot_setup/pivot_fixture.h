#pragma once
// The pivot's setup controls over the fake server: a signed-in user viewing branch r2 for the
// last 7 days, an editor in a shown window that takes every edit it hands on (as the pivot
// screen does), and the pickers, sheets and dialogs it opens, awaited as the screen awaits them.

#include "../reports/reports_fixture.h"
#include "async/shared_task.h"
#include "kit_test_theme.h"
#include "ui/reports/pivot_setup_editor.h"
#include "widgets/context_menu.h"
#include "widgets/overlay.h"

#include <QJsonArray>
#include <QVBoxLayout>

#include <algorithm>

namespace pvt {
using namespace pivot;

inline PivotFilterValue chosen(const QString& key, const QString& label) {
    return {.key = key, .label = label};
}

inline PivotSetupPtr setupOf(QStringList rows, QStringList columns,
                             QStringList measures = {u"revenue"_s, u"orders"_s, u"avgCheck"_s},
                             PivotFilters filters = {}, std::optional<QString> sort = std::nullopt) {
    return PivotSetup::make({.rows = std::move(rows),
                             .columns = std::move(columns),
                             .measures = std::move(measures),
                             .filters = std::move(filters),
                             .sort = std::move(sort)});
}

// The pivot answer the value sheet reads: one row per value.
inline QJsonObject valuesAnswer(const QList<std::pair<QString, QString>>& values) {
    QJsonArray rows;
    for (const auto& [key, label] : values)
        rows.append(QJsonObject{{u"key"_s, QJsonArray{key}},
                                {u"label"_s, QJsonArray{label}},
                                {u"values"_s, QJsonObject{{u"orders"_s, 3}}}});
    return {{u"rows"_s, rows}, {u"basis"_s, u"ORDERS"_s}};
}
inline QList<std::pair<QString, QString>> numbered(int count, const QString& prefix = u"Блюдо "_s) {
    QList<std::pair<QString, QString>> out;
    for (int i = 1; i <= count; ++i)
        out.append({u"d"_s + QString::number(i), prefix + QString::number(i)});
    return out;
}
inline const QString kPivot = u"/api/v1/analytics/pivot"_s;

struct Host : ScreenHarness {
    // Pages close at once, so what a test finds next is the page now open.
    KitScope scope{{.reducedMotion = true}};
    std::unique_ptr<ControllerFixture> f = reportsFixture();
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QVBoxLayout* layout = new QVBoxLayout(window.get());
    QPointer<SetupEditor> editor;
    QList<PivotSetupPtr> changes;

    Host() {
        layout->setContentsMargins(16, 16, 16, 16);
        setRoot(window.get());
    }
    ~Host() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }
    ReportFilter filter() { return reportFilterOf(c()).value(); }
    void show(int width, int height = 800) {
        window->resize(width, height);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    // The editor, taking its own edits as its owner would.
    SetupEditor* edit(PivotSetupPtr setup, bool stacked, int width = 1100) {
        editor = new SetupEditor({.controller = &c(),
                                  .filter = filter(),
                                  .setup = std::move(setup),
                                  .stacked = stacked,
                                  .onChange = [this](PivotSetupPtr next) {
                                      changes.append(next);
                                      editor->setSetup(next);
                                  }});
        layout->addWidget(editor);
        layout->addStretch(1);
        show(width);
        return editor;
    }
    PivotSetupPtr last() const { return changes.isEmpty() ? nullptr : changes.last(); }
    TabroRoute* top() const {
        TabroOverlay* overlay = TabroOverlay::find(window.get());
        return overlay ? overlay->top() : nullptr;
    }
    // The menu's entries, top to bottom, as key=text.
    QStringList menuEntries() const {
        QList<TabroMenuPoint*> points;
        if (TabroRoute* route = top())
            for (TabroMenuPoint* p : route->findChildren<TabroMenuPoint*>())
                if (p->isVisible())
                    points.append(p);
        std::sort(points.begin(), points.end(), [](TabroMenuPoint* a, TabroMenuPoint* b) {
            return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
        });
        QStringList out;
        for (TabroMenuPoint* p : points)
            out << p->objectName() + u'=' + p->item().label;
        return out;
    }
    void pressVisible(const QString& name) {
        // Controls a rebuild adds are shown a turn later.
        QWidget* w = nullptr;
        (void)tabroWaitFor([&] { return (w = visibleNamed(name)) != nullptr; }, 10000);
        QVERIFY2(w, qPrintable(name));
        pressControl(w);
    }
};

// A task the test starts and waits for, as the screen awaits a picker or a sheet.
template <typename T> struct Awaited {
    TabroSharedTask<T> task;
    explicit Awaited(QCoro::Task<T>&& t) : task(std::move(t)) {}
    bool ended(int ms = 30000) {
        return tabroWaitFor([this] { return task.isDone(); }, ms);
    }
    T result() { return task.result(); }
};

} // namespace pvt
