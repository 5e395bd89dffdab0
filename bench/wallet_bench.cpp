// A guest's bonus wallet in the card's scrolling column (25 movements of which 20 are shown, two
// expiring lines, the buttons of a holder of "loyalty.adjust"), read from the in-process fake
// server, against the same section in plain widgets (labels, push buttons, a QListView of the
// movements) read by the same call: the first painted frame, and scrolling end to end one page
// per repainted frame. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "plain_view.h"
#include "state/guests/loyalty_api.h"
#include "ui/crm/crm_labels.h"
#include "ui/loyalty/wallet_movements.h"
#include "ui/loyalty/wallet_section.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
const QString kBase = BenchSignedIn::base;
const QSize kSize(560, 420);
const QString kGuest = QStringLiteral("g1");

QJsonObject wallet() {
    static const char* const types[] = {"EARN", "SPEND", "ADJUSTMENT", "EXPIRE", "OPENING"};
    static const char* const sources[] = {"ORDER", "CAMPAIGN", "ADMIN", "SYSTEM", "MIGRATION"};
    QJsonArray history;
    for (int i = 0; i < 25; ++i) {
        const int kind = i == 23 ? 4 : i % 4;
        history.append(QJsonObject{{"occurredAt", QStringLiteral("2026-03-%1T12:10:00Z").arg(25 - i, 2, 10, QChar(u'0'))},
                                   {"type", types[kind]},
                                   {"amount", QStringLiteral("%1%2.50").arg(kind == 1 || kind == 3 ? "-" : "").arg(100 + i * 37)},
                                   {"sourceType", sources[kind]},
                                   {"reason", i % 3 ? QJsonValue() : QJsonValue("Компенсация за долгую доставку")}});
    }
    return {{"balance", "10997.50"},
            {"available", "1000"},
            {"expiring", QJsonArray{QJsonObject{{"amount", "1000"}, {"expiresAt", "2026-04-12"}},
                                    QJsonObject{{"amount", "250"}, {"expiresAt", "2026-05-01"}}}},
            {"history", history}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"crm.view", "loyalty.adjust"}, [](FakeServer& server) {
        server.on("GET", kBase + "/loyalty/customers/" + kGuest + "/wallet", FakeResponse::json(wallet()));
    });
    return *made;
}

struct ShownWallet {
    QScrollArea scroll;
    WalletSection* section;
    ShownWallet() {
        scroll.resize(kSize);
        scroll.setWidgetResizable(true);
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        section = new WalletSection(signedIn().controller(), kGuest);
        layout->addWidget(section);
        layout->addStretch(1);
        scroll.setWidget(column);
        scroll.show();
        benchWaitFor([this] { return section->wallet().has_value(); });
        benchSettle();
        benchPaintFrame(&scroll);
        if (!section->movements() || section->movements()->lastPainted().first < 0)
            std::abort(); // no line was painted
    }
};

// The same section in plain widgets, read by the same call: the heading with the button to
// adjust by hand, the balance, the button for the opening bonus where none was given, the
// expiring lines, and the movements in a list standing at the height of its wrapped lines, in
// a column that scrolls as the card's does.
struct Plain {
    BenchPlainPage page{kSize};
    BenchPlainView movements{{.wrap = true, .fitRows = true}};
    Plain() {
        const CrmTexts& t = appStrings().crm();
        auto walletCall = LoyaltyApi(signedIn().controller()).wallet(kGuest);
        const BonusWallet w = run(std::move(walletCall));
        auto* head = new QHBoxLayout;
        auto* heading = new QLabel(t.bonuses());
        heading->setTextFormat(Qt::PlainText);
        head->addWidget(heading, 1);
        head->addWidget(new QPushButton(t.manually()));
        page.column->addLayout(head);
        page.label(t.balance(CrmLabels::money(w.balance, &t), CrmLabels::money(w.available, &t)));
        if (!w.hasOpening()) {
            auto* row = new QHBoxLayout;
            row->addWidget(new QPushButton(t.openingBonus()));
            row->addStretch(1);
            page.column->addLayout(row);
        }
        for (const BonusExpiry& e : w.expiring)
            page.label(t.expires(CrmLabels::money(e.amount, &t), CrmLabels::dmy(e.expiresAt, &t)));
        std::vector<QStringList> lines;
        for (qsizetype i = 0; i < std::min<qsizetype>(w.history.size(), WalletSection::kShownMovements); ++i)
            lines.push_back({WalletSection::movementLine(w.history[i], t)});
        page.column->addWidget(movements.view());
        movements.setRows(lines);
        page.column->addStretch(1);
        page.paint();
    }
};

void BM_WalletFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownWallet, Plain>(state, "wallet first frame", "plain first frame");
}

void BM_WalletScroll(benchmark::State& state) {
    ShownWallet shown;
    Plain plain;
    benchScrollsInTurn(state, {"wallet scroll", shown.scroll.verticalScrollBar(), shown.scroll.viewport()},
                       {"plain scroll", plain.page.scrollBar(), plain.page.painted()});
}
} // namespace

BENCHMARK(BM_WalletFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WalletScroll)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("bonus wallet, 20 of 25 movements: first painted frame", "wallet first frame",
                     "plain first frame", kBenchLimit);
        benchVerdict("bonus wallet, scrolling end to end", "wallet scroll", "plain scroll", kBenchScrollLimit);
    });
}
