// The money accounts page with 2,000 accounts in the nine types, loaded from the in-process fake
// server, against a plain QListView of the same grouped rows' texts read from the same answer:
// scrolling the grouped list end to end one page per repainted frame. Prints the figures and their ratio.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "i18n/finance/finance_texts.h"
#include "plain_view.h"
#include "state/finance/money_account_records.h"
#include "ui/finance/accounts/accounts_screen.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>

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

// The same grouped rows in the plain list, from the same answer: each type's heading with its
// total, then its accounts with their balances and holders, wrapped, each as tall as its text.
struct Plain {
    BenchPlainView plain{{.wrap = true, .size = kSize}};
    Plain() {
        static QNetworkAccessManager* net = new QNetworkAccessManager;
        const FinanceTexts& f = appStrings().finance();
        QList<MoneyAccount> accounts;
        const QJsonObject answer =
            benchPlainFetch(*net, QUrl(signedIn().server.url(kBase + "/money-dashboard"))).object();
        for (const QJsonValue& v : answer.value(u"accounts").toArray())
            accounts.append(MoneyAccount::fromJson(v.toObject()));
        std::vector<QStringList> rows;
        for (const AccountGroup& group : accountGroups(accounts)) {
            rows.push_back({mapLabel(f.accountTypes(), group.type) + QStringLiteral("  ") + tenge(group.total)});
            for (const MoneyAccount& account : group.accounts) {
                QStringList lines{account.title() + QStringLiteral("  ") +
                                  (account.balance ? tenge(*account.balance) : f.none())};
                if (!account.holderName.isEmpty())
                    lines << f.holderOf(account.holderName);
                rows.push_back(lines);
            }
        }
        plain.setRows(rows);
        plain.paint();
    }
};

void BM_AccountsScroll(benchmark::State& state) {
    ShownPage shown;
    Plain plain;
    benchScrollsInTurn(state, {"accounts scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.plain.scrollBar(), plain.plain.painted()});
}
} // namespace

BENCHMARK(BM_AccountsScroll)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("2,000 money accounts, scrolling end to end", "accounts scroll", "plain scroll",
                     kBenchScrollLimit);
    });
}
