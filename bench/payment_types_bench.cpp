// The payment types page with 2,000 types in the six kinds, loaded from the in-process fake
// server, against a plain QListView over a QSortFilterProxyModel of the same rows' texts: one
// search keystroke (the filter, the grouping and the list's refresh, painted) and scrolling the
// list end to end one page per repainted frame. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/finance/settings/payment_types_screen.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {
// Also the modulus in nameOf, so a new value changes the names as well as their number.
constexpr int kTypes = 2000;
const QString kBase = BenchSignedIn::base;
// Indexed by i % 6 both in types() and in Plain; a kind added or removed needs both divisors
// changed.
const char* const kKinds[] = {"CASH", "CARD", "ONLINE", "AGGREGATOR", "NO_REVENUE", "PAYROLL"};
// Narrow, so that the list has the whole width and no card opens beside it.
const QSize kSize(900, 800);

// Shuffles the numbers so that names don't come in order: rows 0, 1, 2 get 0, 1919, 1838. As 7919
// and 2000 share no factor, each number from 0 to 1999 comes exactly once and no two names are
// equal.
QString nameOf(int i) {
    return QStringLiteral("Тип оплаты %1").arg((i * 7919) % kTypes);
}

QJsonObject types() {
    QJsonArray out;
    for (int i = 0; i < kTypes; ++i) {
        QJsonObject type{{"id", QStringLiteral("t%1").arg(i)},
                         {"name", nameOf(i)},
                         {"receiptName", QStringLiteral("Чек %1").arg(i)},
                         {"kind", kKinds[i % 6]},
                         {"active", i % 9 != 0}};
        // The optional fields fall on different rows, so the page words several mixes: row 3 has
        // only restaurants, row 4 only an account, row 12 both and row 1 neither.
        if (i % 3 == 0)
            type.insert("restaurantIds", QJsonArray{"r1"});
        if (i % 4 == 0)
            type.insert("accountName", QStringLiteral("Расчётный счёт"));
        out.append(type);
    }
    return {{"items", out}};
}

// Made at the first call and never deleted, so later pages reuse the same server. The accounts and
// categories are answered with empty lists.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"pnl.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/payment-types", FakeResponse::json(types()));
        server.on("GET", kBase + "/financial-accounts", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        server.on("GET", kBase + "/management-categories", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return *made;
}

// The page is a child of the window without a layout, so it is given its size by hand; the raw
// pointers hold as long as the window does.
struct ShownPage {
    QWidget window;
    PaymentTypesScreen* page;
    QLineEdit* search;
    QScrollArea* list;
    ShownPage() {
        window.resize(kSize);
        page = new PaymentTypesScreen(signedIn().controller(), &window);
        page->resize(kSize);
        window.show();
        // Both conditions are needed: the page must have its data and have no read still running,
        // or a late answer could fall into a measured keystroke.
        while (!page->loaded() || page->loading())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        search = page->findChild<QLineEdit*>(QStringLiteral("paymentTypeSearch"));
        list = page->findChild<QScrollArea*>(QStringLiteral("paymentTypes"));
        // The scroll bar's maximum stays 0 until the rows are laid out taller than the viewport.
        // Scrolling before that would have no distance to cover.
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        paint();
    }
    // Pending events run first, so that work the keystroke posted is in the frame; only the list
    // is painted, not the whole window.
    void paint() {
        QCoreApplication::processEvents();
        benchPaintFrame(list);
    }
};

// Makes its rows from nameOf and kKinds directly, without the server, so its loading is no match
// for the page's. The model is declared before the proxy and the view, and so outlives both on
// destruction.
struct Plain {
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QListView view;
    Plain() {
        for (int i = 0; i < kTypes; ++i) {
            // Two lines in one item: row 1 shows its name with 1919 over CARD and the network
            // words.
            auto* row = new QStandardItem(nameOf(i) + u'\n' + QString::fromLatin1(kKinds[i % 6]) +
                                          QStringLiteral(" · Вся сеть"));
            // The searched text is kept apart from the shown one. Row 13 is named with 947, so
            // typing 1 finds it only through its receipt name.
            row->setData(QString(nameOf(i) + u' ' + QStringLiteral("Чек %1").arg(i)), Qt::UserRole);
            model.appendRow(row);
        }
        proxy.setSourceModel(&model);
        // By default the proxy would filter on the shown text, which lacks the receipt name and
        // would match the kind as well.
        proxy.setFilterRole(Qt::UserRole);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        view.setModel(&proxy);
        view.resize(kSize);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

void BM_TypesKeystroke(benchmark::State& state) {
    ShownPage shown;
    Plain plain;
    // Each side gives a label, the keystroke, its undoing and its painting. The undoing leaves an
    // empty search, which for the proxy lets all 2,000 rows through again.
    benchKeystrokesInTurn(state,
                          {"payment types keystroke", [&] { shown.search->insert(QStringLiteral("1")); },
                           [&] { shown.search->backspace(); }, [&] { shown.paint(); }},
                          {"plain keystroke", [&] { plain.proxy.setFilterFixedString(QStringLiteral("1")); },
                           [&] { plain.proxy.setFilterFixedString(QString()); },
                           [&] {
                               QCoreApplication::processEvents();
                               benchPaintFrame(&plain.view);
                           }});
}

void BM_TypesScroll(benchmark::State& state) {
    ShownPage shown;
    Plain plain;
    // Scrolls by pixels, as the page's scroll area does, so that the two bars' ranges are in the
    // same unit.
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state,
                       {"payment types scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

// The counts are fixed, five for the keystroke and two for the scroll, rather than left to the
// library's timing.
BENCHMARK(BM_TypesKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TypesScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // The labels must match those given in the benchmarks above, letter for letter.
        benchVerdict("2,000 payment types, a search keystroke", "payment types keystroke", "plain keystroke",
                     kBenchLimit);
        benchVerdict("2,000 payment types, scrolling end to end", "payment types scroll", "plain scroll",
                     kBenchScrollLimit);
    });
}
