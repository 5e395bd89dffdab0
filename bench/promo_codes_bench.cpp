// The promo codes tab with 20,000 codes loaded from the in-process fake server: from the request
// to the first painted frame and scrolling end to end, against a plain QListView of the same rows
// formatted the same, read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "ui/loyalty/promo_codes_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr int kCodes = 20000;
const QString kBase = BenchSignedIn::base;

// The answer with all the codes, built on the first call and kept; later calls return a copy that
// shares the same data.
QJsonObject codes() {
    static const QJsonObject all = [] {
        QJsonArray items;
        for (int i = 0; i < kCodes; ++i) {
            // The index is written in base 36, padded to six digits and put in upper case, so
            // every code is distinct and equally long: 35 gives NY26-00000Z, 36 gives NY26-000010
            // and 19999 gives NY26-000FFJ.
            QJsonObject c{{"id", QStringLiteral("pc%1").arg(i)},
                          {"code", QStringLiteral("NY26-%1").arg(i, 6, 36, QLatin1Char('0')).toUpper()},
                          {"active", i % 11 != 0},
                          {"promotionName", i % 3 ? QStringLiteral("Новогодняя рассылка кодов")
                                                  : QStringLiteral("Пицца по промокоду")},
                          {"used", i % 7 == 0 ? 1 : 0}};
            // Limits and the end date are left out, not set to null, on different steps, so the
            // rows mix what they have to show. Code 0 has none of the three, code 1 has all of
            // them, and code 2 lacks only the total limit.
            if (i % 2)
                c.insert("maxUsesTotal", 1);
            if (i % 4)
                c.insert("maxUsesPerCustomer", 1);
            if (i % 5)
                c.insert("validTo", "2027-01-15T18:59:59Z");
            items.append(c);
        }
        return QJsonObject{{"items", items}};
    }();
    return all;
}

// One server and session for the whole process, made on first use; the answer is built once, when
// the route is registered.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"loyalty.manage"}, [](FakeServer& server) {
        server.on("GET", kBase + "/promo-codes", FakeResponse::json(codes()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Open times only, under "codes" and "plain". The scroll times don't pass through here: main()
// looks them up by name.
std::map<std::string, double> gOpen;

// The tab loaded and painted in its own window. Given a pointer, the constructor adds the
// milliseconds from making the tab to its first painted frame; without one it only prepares the
// tab for scrolling.
struct ShownTab {
    QWidget window;
    PromoCodesTab* tab;
    QScrollArea* list;
    explicit ShownTab(double* open = nullptr) {
        // Fetched before the clock starts, so that a first call, which builds the codes and signs
        // in, isn't timed.
        BenchSignedIn& bench = signedIn();
        window.resize(1100, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        tab = new PromoCodesTab(bench.controller(), &window);
        layout->addWidget(tab);
        tab->show();
        while (!tab->isLoaded())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        // The time is added to what is already there, so the caller has to start it from a set
        // value.
        if (open)
            *open += msSince(start);
        list = tab->findChild<QScrollArea*>(QStringLiteral("promoCodesList"));
        // Scrolling needs a range, which exists only once the rows are laid out. The open time is
        // already taken, so this wait isn't part of it.
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
};

// Runs the event loop until the reply finishes, then parses it. An unreadable body gives an empty
// object, and so a plain view without rows.
QJsonObject fetched(QNetworkAccessManager& net) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kBase + "/promo-codes"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// The plain view: one item per code holding the same two lines.
struct Plain {
    QStandardItemModel model;
    QListView view;
    explicit Plain(double* open = nullptr) {
        QNetworkAccessManager net;
        // The clock covers the request, the parsing, the formatting of all rows and the first
        // frame; only the network manager is made beforehand.
        const auto start = std::chrono::steady_clock::now();
        const QJsonArray items = fetched(net).value(QStringLiteral("items")).toArray();
        const CrmTexts& t = appStrings().crm();
        for (const QJsonValue& item : items) {
            // The row texts come from promoCodeRow(), so formatting costs are part of this side
            // too.
            const PromoCodeRow row = promoCodeRow(PromoCode::fromJson(item.toObject()), t);
            model.appendRow(new QStandardItem(row.title + u'\n' + row.subtitle));
        }
        // Attached only once the model is full, so the view doesn't have to react to 20,000
        // separate insertions.
        view.setModel(&model);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(1100, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
        if (open)
            *open += msSince(start);
    }
};

// Opens the two views in turn and keeps the median of each for the verdict in main(). ShownTab and
// Plain take the same optional pointer, so one template can time either.
void BM_Opens(benchmark::State& state) {
    const BenchMedians open = benchTimedInTurn(
        state, [] { return benchOpenMs<ShownTab>(); }, [] { return benchOpenMs<Plain>(); });
    keepLeast(gOpen, "codes", open.ours);
    keepLeast(gOpen, "plain", open.plain);
}
void BM_Scrolls(benchmark::State& state) {
    // Both views are made once, before the scrolls are timed, and without a pointer, so their
    // loading is in no reported time.
    ShownTab shown;
    Plain plain;
    benchScrollsInTurn(state, {"codes scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_Opens)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("20,000 promo codes, the answer to the first painted frame", gOpen["codes"], gOpen["plain"],
                     kBenchLimit);
        // These names must match the ones BM_Scrolls gives its two sides, unlike the verdict
        // above, which is handed the numbers themselves.
        benchVerdict("20,000 promo codes, scrolling end to end", "codes scroll", "plain scroll", kBenchScrollLimit);
    });
}
