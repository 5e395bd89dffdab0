#pragma once
// A signed-in holder of the risk journal over the fake server, viewing branch r2 for the last
// 7 days up to 5 March 2025, a window to show a report in, spreadsheets caught as bytes, and
// risk events made to measure.

#include "../reports/reports_fixture.h"
#include "i18n/reports/reports_texts.h"
#include "state/reports/report_filter.h"
#include "ui/common/message_area.h"
#include "ui/common/report_export.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/risk_reports.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"
#include "widgets/table.h"
#include "xlsx_reader.h"

#include <QApplication>
#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

namespace risk {

inline const QString b = QStringLiteral("/api/v1");
inline const QString kEvents = b + QStringLiteral("/control/risk-events");
inline const QString kExceptions = b + QStringLiteral("/control/exceptions");

inline QJsonObject items(const QJsonArray& list) {
    return QJsonObject{{"items", list}};
}

// An event of one kind at Абая with what a row shows; the rest is the test's to add.
inline QJsonObject riskEvent(const QString& id, const QString& kind, const QJsonObject& extra = {}) {
    QJsonObject e{{"id", id},
                  {"kind", kind},
                  {"occurredAt", "2025-03-04T09:30:00Z"},
                  {"userId", "u7"},
                  {"userName", "Марат Ахметов"},
                  {"restaurantId", "r1"},
                  {"restaurantName", "Абая"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

struct Risk {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ScreenHarness ui{window.get()};
    FileSaver saverBefore = excelSaver();
    QByteArray saved;
    QString savedName;

    explicit Risk(QJsonArray events = {}, const QStringList& rights = {"risk.view", "finance.view"}) {
        setAppStrings(stringsFor(u"ru"_s));
        f = reportsFixture(rights);
        server().on("GET", kEvents, FakeResponse::json(items(events)));
        excelSaver() = [this](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            saved = file.bytes;
            savedName = file.name;
            co_return file.name;
        };
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
    }
    ~Risk() {
        (void)answered();
        window.reset();
        excelSaver() = saverBefore;
        setAppStrings(stringsFor(u"ru"_s));
    }
    BusinessController& c() const { return *f->controller; }
    FakeServer& server() const { return f->server; }
    [[nodiscard]] bool answered() const { return allAnswered(*f->controller->api().client()); }

    template <typename Screen> Screen* show(Screen* screen, QSize size = {1280, 860}) {
        window->layout()->addWidget(screen);
        window->resize(size);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        return screen;
    }
    RiskJournalReport* journal(QSize size = {1280, 860}) {
        auto* screen = show(new RiskJournalReport(c()), size);
        return screen;
    }
    // The query of the n-th request to a path (counting from 0), decoded.
    QString query(const QString& path, int n = -1) const {
        const QList<FakeRequest> sent = requestlog::to(server(), path);
        if (sent.isEmpty())
            return {};
        return sentQuery(sent.at(n < 0 ? sent.size() - 1 : n));
    }
    std::optional<QString> message() const {
        const auto& m = MessageArea::of(window.get())->shown();
        return m ? std::optional<QString>(m->text) : std::nullopt;
    }
};

// The shown report table of that name: a redraw leaves the old one to go later.
// A new one is shown by its layout a turn later, so this waits for it.
inline ReportTable* shownTable(const QWidget* root, const QString& name) {
    ReportTable* shown = nullptr;
    (void)tabroWaitFor([&] {
        for (ReportTable* table : root->findChildren<ReportTable*>(name))
            if (table->isVisibleTo(root->window()))
                shown = table;
        return shown != nullptr;
    }, kTabroTestWaitMs);
    return shown;
}

// Presses a line of a report table as the user does, in whichever form it shows.
inline void tapRow(ReportTable* table, const QString& id) {
    QVERIFY2(table, qPrintable(QStringLiteral("no table for ") + id));
    if (TabroTable* wide = table->table()) {
        for (int i = 0; i < wide->rowCount(); ++i) {
            if (wide->row(i).key == QStringLiteral("row-") + id) {
                wide->scrollToRow(i);
                QTest::mouseClick(wide->viewport(), Qt::LeftButton, {}, wide->lineRect(i).center());
                return;
            }
        }
    } else if (ReportRowList* list = table->list()) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->row(i).id == id) {
                QTest::mouseClick(list, Qt::LeftButton, {}, list->lineRect(i).center());
                return;
            }
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row ") + id));
}

// Every text of the visible labels under a widget, joined by new lines.
inline QString textsOf(const QWidget* w) {
    QStringList texts;
    if (!w)
        return {};
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisibleTo(w) && !l->text().isEmpty())
            texts << l->text();
    return texts.join(u'\n');
}

// The cell texts of a spreadsheet's rows by their references ("A2" -> text).
inline QMap<QString, Cell> cellsOf(const QByteArray& xlsx) {
    QMap<QString, Cell> out;
    for (const QList<Cell>& row : readSheet(xlsx).rows)
        for (const Cell& cell : row)
            out.insert(cell.ref, cell);
    return out;
}

} // namespace risk
