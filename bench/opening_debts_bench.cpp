// The opening debts page over 5,000 documents loaded from the in-process fake server, as its wide
// table, against a plain QTableView over a QSortFilterProxyModel of the same six texts a row at
// the same pitch, loaded by the same read: from the answer asked for to the first painted frame, and scrolling the
// page end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/purchase/suppliers_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "plain_view.h"
#include "state/purchase/supplier_debts_api.h"
#include "ui/finance/finance_common.h"
#include "ui/stock/doc_template.h"
#include "ui/suppliers/opening_debts_screen.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/table.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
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

// The row pitch of the page's table, read from ours (made first).
int gPitch = 0;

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
        gPitch = page->findChild<TabroTable*>(QStringLiteral("openingTable"))->linePitch();
    }
};

// The plain view: the same six cells as the page's table worded (the day, the suppliers' count,
// the sum, who posted or made it, the status's word), with its column titles and row pitch, in
// the order the server sent them, as the page shows them.
struct Plain {
    BenchPlainView plain{shape()};
    static BenchPlainShape shape() {
        const SupplierTexts& t = appStrings().suppliers();
        return {.headers = {QStringLiteral("№"), t.dayColumn(), t.colSuppliers(), t.sumColumn(), t.whoColumn(),
                            t.colStatus()},
                .rowHeight = gPitch,
                .rightAligned = {2, 3},
                .size = kWide};
    }
    Plain() {
        const DocsTexts& docs = appStrings().docs();
        const QList<OpeningDebt> documents = run(SupplierDebtsApi(signedIn().controller()).openingDebts());
        std::vector<QStringList> rows;
        rows.reserve(size_t(documents.size()));
        for (const OpeningDebt& d : documents)
            rows.push_back({QString::number(d.number), supplier_common::dayText(d.asOf),
                            QString::number(d.lines.size()), supplier_common::sumText(d.total),
                            personShort(d.postedByName ? d.postedByName : d.createdByName),
                            DocStatusBadge::label(docs, openingState(d))});
        plain.setRows(rows);
        plain.paint();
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
                       {"plain scroll", plain.plain.scrollBar(), plain.plain.painted()});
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
