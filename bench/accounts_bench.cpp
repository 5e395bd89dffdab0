// The money accounts page with 2,000 accounts in the nine types, loaded from the in-process fake
// server, against a plain QListView of the same rows' texts: scrolling the grouped list end to
// end one page per repainted frame. Prints the figures and their ratio.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/finance/accounts/accounts_screen.h"

#include <QJsonArray>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>

namespace {
constexpr int kAccounts = 2000;
const QString kBase = BenchSignedIn::base;
const char* const kTypes[] = {"CASH_REGISTER", "COURIER_CASH",      "BANK",        "ACQUIRING_CLEARING", "SAFE",
                              "PETTY_CASH",    "AGGREGATOR_CLEARING", "MONEY_IN_TRANSIT", "EMPLOYEE_RECEIVABLE"};
// Narrow, so that the list has the whole width and no card opens beside it.
const QSize kSize(900, 800);

QString nameOf(int i) {
    return QStringLiteral("Счёт %1").arg((i * 7919) % kAccounts);
}

QJsonObject dashboard() {
    QJsonArray accounts;
    for (int i = 0; i < kAccounts; ++i) {
        QJsonObject a{{"id", QStringLiteral("a%1").arg(i)},
                      {"name", nameOf(i)},
                      {"type", kTypes[i % 9]},
                      {"status", "ACTIVE"},
                      {"balance", QStringLiteral("%1.%2").arg(i * 137).arg(i % 100, 2, 10, QLatin1Char('0'))}};
        if (i % 9 == 5)
            a.insert("holderName", QStringLiteral("Сотрудник %1").arg(i));
        accounts.append(a);
    }
    return {{"accounts", accounts}, {"totalSystem", "1.00"}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"finance.transaction.create"}, [](FakeServer& server) {
        server.on("GET", kBase + "/money-dashboard", FakeResponse::json(dashboard()));
        server.on("GET", kBase + "/financial-accounts", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return *made;
}

struct ShownPage {
    QWidget window;
    AccountsScreen* page;
    QScrollArea* list;
    ShownPage() {
        window.resize(kSize);
        page = new AccountsScreen(signedIn().controller(), false, &window);
        page->resize(kSize);
        window.show();
        while (!page->dashboard() || page->loading())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        list = page->findChild<QScrollArea*>(QStringLiteral("accountsList"));
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchPaintFrame(list);
    }
};

struct Plain {
    QStandardItemModel model;
    QListView view;
    Plain() {
        for (int i = 0; i < kAccounts; ++i)
            model.appendRow(new QStandardItem(nameOf(i) + u'\n' + QString::fromLatin1(kTypes[i % 9])));
        view.setModel(&model);
        view.resize(kSize);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

void BM_AccountsScroll(benchmark::State& state) {
    ShownPage shown;
    Plain plain;
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"accounts scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_AccountsScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("2,000 money accounts, scrolling end to end", "accounts scroll", "plain scroll",
                     kBenchScrollLimit);
    });
}
