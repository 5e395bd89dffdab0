// The till approvals page with its two reads (2 pending requests, 25 answered of which 20 are
// shown) and the PIN state, from the in-process fake server, against a plain QListView of the
// same cards' texts read from the same server: the first painted frame, and the quiet reload of
// every 10 s that brings the same lists. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "plain_view.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/payments/till_approvals_screen.h"

#include <QNetworkAccessManager>

namespace {
const QString kBase = BenchSignedIn::base;
const QSize kSize(1100, 900);

QJsonObject requestOf(int i, const char* status) {
    QJsonObject r{{"id", QStringLiteral("ar-%1").arg(i)},
                  {"kind", i % 2 ? "REFUND" : "MANUAL_DISCOUNT"},
                  {"status", status},
                  {"restaurantName", "Абая"},
                  {"orderNumber", QString::number(3000 + i)},
                  {"orderTotal", "18600.00"},
                  {"reason", "Гость просит"},
                  {"requestedByName", QStringLiteral("Кассир %1").arg(i)},
                  {"createdAt", "2025-03-05T05:30:00Z"},
                  {"payload", QJsonObject{{"percent", 10}}},
                  {"refund", QJsonObject{{"total", "4200.00"},
                                         {"payments",
                                          QJsonArray{QJsonObject{{"amount", "2000.00"}, {"method", "CASH"}},
                                                     QJsonObject{{"amount", "2200.00"}, {"method", "CARD"}}}},
                                         {"items", QJsonArray{"Лагман", "Чай"}}}}};
    if (QLatin1String(status) != QLatin1String("PENDING"))
        r.insert("decidedByName", "Жанна");
    return r;
}

QJsonObject pending() {
    return {{"items", QJsonArray{requestOf(0, "PENDING"), requestOf(1, "PENDING")}}};
}

QJsonObject all() {
    QJsonArray items{requestOf(0, "PENDING"), requestOf(1, "PENDING")};
    for (int i = 2; i < 27; ++i)
        items.append(requestOf(i, i % 3 ? "APPROVED" : "REJECTED"));
    return {{"items", items}};
}

QJsonObject pins() {
    return {{"withoutPin", QJsonArray{QJsonObject{{"name", "Тимур"}}}},
            {"pausedCashiers", QJsonArray{QJsonObject{{"name", "Аружан"}, {"seconds", 61}}}}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"operation.approve"}, [](FakeServer& server) {
        server.on("GET", kBase + "/approval-requests", FakeResponse::json(all()));
        server.on("GET", kBase + "/approval-requests?status=PENDING", FakeResponse::json(pending()));
        server.on("GET", kBase + "/restaurants/r1/approval-pins", FakeResponse::json(pins()));
    });
    return *made;
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The plain view reads the same three answers from the same server, one after the other as the
// page does, so both pay for the transfer.
QJsonObject fetched(const QString& path) {
    static QNetworkAccessManager* net = new QNetworkAccessManager;
    return benchPlainFetch(*net, QUrl(signedIn().server.url(kBase + path))).object();
}

struct ShownPage {
    QWidget window;
    TillApprovalsScreen* page;
    ShownPage() {
        window.resize(kSize);
        page = new TillApprovalsScreen(signedIn().controller(), &window);
        page->resize(kSize);
        window.show();
        waitFor([this] { return page->pending().has_value() && page->pins().has_value(); });
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
    }
};

// A request's lines as the page words them: the place, the order and its total; a reason; who
// asked and when, who answered.
QStringList linesOf(const TillApprovalRequest& request, const DeliveryTexts& t) {
    QStringList lines;
    QStringList place;
    if (!request.restaurantName.isEmpty())
        place << request.restaurantName;
    if (request.orderNumber)
        place << t.orderNo(*request.orderNumber);
    if (request.orderTotal)
        place << moneyWhole(request.orderTotal);
    if (!place.isEmpty())
        lines << place.join(QStringLiteral(" · "));
    if (!request.cancelReason.isEmpty())
        lines << t.cancelReasonLine(request.cancelReason);
    if (request.kind != u"SHIFT_OPEN")
        lines << t.requestReasonLabel(request.kind) + QStringLiteral(": ") + request.reason;
    QStringList who{t.requestedBy(request.requestedByName,
                                  request.createdAt ? dmyHm(QVariant(*request.createdAt)) : QString())};
    if (!request.decidedByName.isEmpty())
        who << t.answeredBy(request.decidedByName);
    if (!request.decisionComment.isEmpty())
        who << u'«' + request.decisionComment + u'»';
    lines << who.join(QStringLiteral(" · "));
    return lines;
}

// The page a newcomer would write: the headings, a card of labels and buttons for each pending
// request, the PIN notices, and the recent answers in a list standing at the height of its rows,
// on a page that scrolls; a reload reads the three answers and makes it all again.
struct Plain {
    BenchPlainPage page{kSize};
    QWidget* content = nullptr;
    std::unique_ptr<BenchPlainView> answered;
    Plain() { read(); }
    void read() {
        const DeliveryTexts& t = appStrings().delivery();
        QList<TillApprovalRequest> pending;
        for (const QJsonValue& r :
             fetched(QStringLiteral("/approval-requests?status=PENDING")).value(u"items").toArray())
            pending.append(TillApprovalRequest::fromJson(r.toObject()));
        std::vector<QStringList> recent;
        for (const QJsonValue& r : fetched(QStringLiteral("/approval-requests")).value(u"items").toArray()) {
            const TillApprovalRequest request = TillApprovalRequest::fromJson(r.toObject());
            if (request.status == u"PENDING" || recent.size() == 20)
                continue;
            recent.push_back(QStringList{approvalWhat(request, t) + QStringLiteral("  ") +
                                         t.approvalStatus(request.status)} +
                             linesOf(request, t));
        }
        const QJsonObject pins = fetched(QStringLiteral("/restaurants/r1/approval-pins"));

        answered.reset();
        delete content;
        content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        auto* heading = new QLabel(t.awaitingAnswer());
        heading->setTextFormat(Qt::PlainText);
        head->addWidget(heading, 1);
        head->addWidget(new QPushButton(t.refresh()));
        column->addLayout(head);
        auto* intro = new QLabel(t.approvalsIntro());
        intro->setTextFormat(Qt::PlainText);
        intro->setWordWrap(true);
        column->addWidget(intro);
        QStringList without;
        for (const QJsonValue& v : pins.value(u"withoutPin").toArray())
            without << v.toObject().value(u"name").toString();
        if (!without.isEmpty())
            column->addWidget(benchPlainCard(
                {t.withoutApprovalPin() + QStringLiteral(": ") + without.join(QStringLiteral(", ")),
                 t.withoutApprovalPinText()}));
        QStringList paused;
        for (const QJsonValue& v : pins.value(u"pausedCashiers").toArray()) {
            const QJsonObject cashier = v.toObject();
            paused << cashier.value(u"name").toString() + QStringLiteral(": ") +
                          t.pausedFor(int((cashier.value(u"seconds").toInteger() + 59) / 60));
        }
        if (!paused.isEmpty())
            column->addWidget(benchPlainCard({t.pinPaused(), paused.join(u'\n')}, {t.clearPause()}));
        for (const TillApprovalRequest& request : pending)
            column->addWidget(benchPlainCard(QStringList{approvalWhat(request, t), t.approvalStatus(request.status)} +
                                                 linesOf(request, t),
                                             {t.refuseButton(), t.confirmButton()}));
        auto* recentHeading = new QLabel(t.recentAnswers());
        recentHeading->setTextFormat(Qt::PlainText);
        column->addWidget(recentHeading);
        answered = std::make_unique<BenchPlainView>(BenchPlainShape{.wrap = true, .fitRows = true}, content);
        column->addWidget(answered->view());
        answered->setRows(recent);
        column->addStretch(1);
        page.column->addWidget(content);
        page.paint();
    }
};

void BM_FirstFrames(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage, Plain>(state, "approvals first frame", "plain first frame");
}

// A quiet reload that brings what is shown already, to its painted frame. Each side's clock also
// takes what its reload left pending (a view's delayed relayout), as when it ran alone and that
// landed in its own next reload; in turn it would land in the other's.
void BM_Reloads(benchmark::State& state) {
    ShownPage shown;
    Plain plain;
    const BenchMedians reload = benchTimedInTurn(
        state,
        [&] {
            const auto start = std::chrono::steady_clock::now();
            run(shown.page->_load(true));
            QCoreApplication::processEvents();
            benchPaintFrame(&shown.window);
            benchSettle();
            return since(start);
        },
        [&] {
            const auto start = std::chrono::steady_clock::now();
            plain.read();
            benchSettle();
            return since(start);
        });
    record(state, "approvals quiet reload", reload.ours, 1);
    record(state, "plain reload", reload.plain, 1);
}
} // namespace

BENCHMARK(BM_FirstFrames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Reloads)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("22 till requests and the PIN state, first painted frame", "approvals first frame",
                     "plain first frame", kBenchLimit);
        benchVerdict("22 till requests, a quiet reload with nothing new", "approvals quiet reload",
                     "plain reload", kBenchLimit);
    });
}
