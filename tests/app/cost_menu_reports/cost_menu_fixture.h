#pragma once
// A cost or menu report on a shown window over the fake server, answered from the stand-in
// server's own sample files (which a test may change before the report loads), or from the
// tests' own copy in data/ where they check its figures.

#include "test_main.h"
#include "../reports/reports_fixture.h"
#include "ui/reports/cost_report.h"
#include "ui/reports/menu_report.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_page.h"
#include "widgets/table.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>
#include <QVBoxLayout>

inline QJsonObject standInAnswer(const QString& name) {
    QFile own((tabroSourceDir() + QStringLiteral("/tests/app/cost_menu_reports/data/")) + name + u".json"_s);
    QFile file(own.exists() ? own.fileName()
                            : (tabroSourceDir() + QStringLiteral("/tools/devserver/data/analytics/")) + name + u".json"_s);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline std::unique_ptr<ControllerFixture> analyticsFixture() {
    return reportsFixture({"analytics.view"}, QJsonObject{{"analytics", true}});
}

template <typename Report> struct Shown {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    Report* report = nullptr;
    Shown(BusinessController& c, int width = 1280) {
        window->resize(width, 900);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        report = new Report(c);
        column->addWidget(report);
        window->show();
    }
    bool loaded() const { return report->loader()->data().has_value(); }
    template <typename W = QWidget> W* find(const QString& name) const { return window->findChild<W*>(name); }
    ReportTable* table(const QString& name) const { return find<ReportTable>(name); }
};

// The row texts of a wide report table, in the order shown.
inline QStringList rowIds(ReportTable* table) {
    QStringList out;
    for (const ReportRow& row : table->madeRows())
        out << row.id;
    return out;
}

inline void tapLine(ReportTable* table, int row, int column = -1) {
    TabroTable* kit = table->table();
    QVERIFY(kit);
    QPoint at = kit->lineRect(row).center();
    if (column >= 0)
        for (int x = 0; x < kit->viewport()->width(); ++x)
            if (kit->columnAt(x) == column) {
                at.setX(x + 4);
                break;
            }
    QTest::mouseClick(kit->viewport(), Qt::LeftButton, {}, at);
}
