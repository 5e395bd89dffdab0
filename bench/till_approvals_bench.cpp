// The till approvals page with its two reads (2 pending requests, 25 answered of which 20 are
// shown) and the PIN state, from the in-process fake server, against a plain QListView of the
// same cards' texts read from the same server: the first painted frame, and the quiet reload of
// every 10 s that brings the same lists. Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "ui/payments/till_approvals_screen.h"

#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardItemModel>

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
    QNetworkReply* reply = net->get(QNetworkRequest(QUrl(signedIn().server.url(kBase + path))));
    waitFor([reply] { return reply->isFinished(); });
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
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

struct Plain {
    QStandardItemModel model;
    QListView view;
    Plain() { read(); }
    void read() {
        const DeliveryTexts& t = appStrings().delivery();
        QList<QJsonObject> shown;
        for (const QJsonValue& r :
             fetched(QStringLiteral("/approval-requests?status=PENDING")).value(u"items").toArray())
            shown.append(r.toObject());
        int answered = 0;
        for (const QJsonValue& r : fetched(QStringLiteral("/approval-requests")).value(u"items").toArray())
            if (r.toObject().value(u"status").toString() != u"PENDING" && answered++ < 20)
                shown.append(r.toObject());
        fetched(QStringLiteral("/restaurants/r1/approval-pins"));
        model.clear();
        for (const QJsonObject& r : shown)
            model.appendRow(new QStandardItem(approvalWhat(TillApprovalRequest::fromJson(r), t) + u'\n' +
                                              r.value(u"restaurantName").toString() + u'\n' +
                                              r.value(u"reason").toString() + u'\n' +
                                              r.value(u"requestedByName").toString()));
        view.setModel(&model);
        view.resize(kSize);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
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
