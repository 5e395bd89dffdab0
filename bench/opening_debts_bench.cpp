// The opening debts page over 5,000 documents loaded from the in-process fake server, as its wide
// table, against a plain QTableView over a QSortFilterProxyModel of the same six texts a row,
// loaded by the same read: from the answer asked for to the first painted frame, and scrolling the
// page end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/suppliers/opening_debts_screen.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kCount = 5000;
const QString kBase = BenchSignedIn::base;
const QSize kWide(1400, 900);

QJsonObject documents() {
    static const QJsonObject all = [] {
        QJsonArray out;
        for (int i = 0; i < kCount; ++i) {
            QJsonObject d{{"id", QStringLiteral("od-%1").arg(i)},
                          {"number", 1 + i},
                          {"asOf", QDate(2025, 1, 1).addDays(i % 360).toString(Qt::ISODate)},
                          {"status", i % 3 == 0 ? "DRAFT" : "POSTED"},
                          {"lines", QJsonArray{QJsonObject{{"supplierId", "s1"}, {"amount", "100.00"}},
                                               QJsonObject{{"supplierId", "s2"}, {"amount", "-50.00"}}}},
                          {"total", QStringLiteral("%1.50").arg(10000 + i * 37)},
                          {"createdByName", QStringLiteral("Иванова Айгерим Сериковна")}};
            if (i % 7 == 0)
                d.insert("reversedBy", QStringLiteral("od-x%1").arg(i));
            out.append(d);
        }
        return QJsonObject{{"items", out}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made =
        new BenchSignedIn({"supplier.debt.view", "supplier.opening_debt.manage"}, [](FakeServer& s) {
            s.on("GET", kBase + "/supplier-opening-debts", FakeResponse::json(documents()));
        });
    return *made;
}

// The page, made, loaded and painted once.
struct Shown {
    QWidget window;
    OpeningDebtsScreen* page;
    QScrollArea* scroll;
    Shown() {
        window.resize(kWide);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new OpeningDebtsScreen(signedIn().controller(), &window);
        layout->addWidget(page);
        window.show();
        benchWaitFor([this] { return page->documents().has_value() && !page->loading(); });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("openingDebts"));
        benchWaitFor([this] { return scroll->verticalScrollBar()->maximum() > 0; });
        benchPaintFrame(&window);
    }
};

const char* const kHeads[] = {"№", "На дату", "Поставщиков", "Сумма", "Кто", "Статус"};

// The plain view: the same cells as texts, every one made, sorted by number through the proxy.
struct Plain {
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
    Plain() {
        const QList<OpeningDebt> rows = run(SupplierDebtsApi(signedIn().controller()).openingDebts());
        model.setColumnCount(6);
        for (int c = 0; c < 6; ++c)
            model.setHorizontalHeaderItem(c, new QStandardItem(QString::fromUtf8(kHeads[c])));
        model.setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const OpeningDebt& o = rows[r];
            const QStringList cells{
                QString::number(o.number),
                QDate::fromString(o.asOf, Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy")),
                QString::number(o.lines.size()),
                o.total.value_or(QString()) + QStringLiteral(" ₸"),
                o.createdByName.value_or(QString()).section(u' ', 0, 0),
                o.status == u"DRAFT"
                    ? QStringLiteral("Черновик")
                    : (o.reversedBy ? QStringLiteral("Отменён") : QStringLiteral("Проведён"))};
            for (int c = 0; c < cells.size(); ++c)
                model.setItem(r, c, new QStandardItem(cells[c]));
        }
        proxy.setSourceModel(&model);
        proxy.sort(0);
        view.setModel(&proxy);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(46);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(kWide);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

void BM_FirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<Shown, Plain>(state, "table first frame", "plain first frame");
}

void BM_Scroll(benchmark::State& state) {
    Shown shown;
    Plain plain;
    benchScrollsInTurn(state, {"table scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Scroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("5,000 opening debt documents in the table, the answer to the first painted frame",
                     "table first frame", "plain first frame", kBenchLimit);
        benchVerdict("5,000 opening debt documents in the table, scrolling end to end", "table scroll",
                     "plain scroll", kBenchScrollLimit);
    });
}
