// The bonus program tab with three tiers and 300 cashback rules, loaded from the in-process fake
// server: from the request to the first painted frame and scrolling the page end to end (the
// rules a painted list), against a plain QListView of the same rule texts read from the same
// answers under a form of plain widgets.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/loyalty/program_tab.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {
// Both rules() and the waits depend on this being above zero: shownTab() waits until the tab holds
// rules, so an empty answer would keep it waiting for good.
constexpr int kRules = 300;
const QString kApi = QStringLiteral("/api/v1");
const QSize kSize(1280, 900);

// The answer for the settings request. Percentages are strings ("3.00") while counts and days are
// numbers, and PlainPage reads them by those types, so changing a type here empties or zeroes the
// plain form's field. The tiers start at 0, 5 and 10 orders.
QJsonObject settings() {
    QJsonArray tiers;
    for (int i = 0; i < 3; ++i)
        tiers.append(QJsonObject{{"name", QStringLiteral("Уровень %1").arg(i)},
                                 {"minOrders", i * 5},
                                 {"cashbackPercent", "3.00"},
                                 {"guests", 100 + i}});
    return QJsonObject{{"current", QJsonObject{{"versionNo", 3},
                                               {"createdAt", "2026-11-01T09:00:00Z"},
                                               {"lifetimeDays", 365},
                                               {"spendMaxPercent", "30.00"},
                                               {"earnWithSpend", true},
                                               {"spendWithPromotions", true},
                                               {"earnOnAggregators", false},
                                               {"tiers", tiers},
                                               {"tiersComputedOn", "2026-12-30"},
                                               {"guestsWithoutTier", 1523}}}};
}

// The answer for the rules request, varied by index so that the rows don't all read alike. Rule 0
// has a fixed amount, version 1 and no channels; rule 1 has 2 percent, version 2 and both
// channels; rule 5 has 6 percent and version 2.
QJsonObject rules() {
    QJsonArray items;
    for (int i = 0; i < kRules; ++i) {
        QJsonObject r{{"id", QStringLiteral("r%1").arg(i)},
                      {"code", QStringLiteral("RULE_%1").arg(i)},
                      {"name", QStringLiteral("Правило %1").arg(i)},
                      {"versionNo", 1 + i % 4},
                      {"effectiveFrom", "2026-10-01"},
                      {"channels", i % 2 ? QJsonArray{"WEB", "APP"} : QJsonArray{}}};
        // A rule carries either a percent or a fixed amount, never both. PlainPage tells the two
        // apart by whether percent is a string, so it has to stay one. Every third rule gets the
        // amount, 100 of the 300.
        if (i % 3)
            r.insert("percent", QStringLiteral("%1").arg(1 + i % 9));
        else
            r.insert("fixedAmount", "150.00");
        items.append(r);
    }
    return QJsonObject{{"items", items}};
}

BenchSignedIn& signedIn() {
    // Made on the first call and kept for the rest of the process, so every pass talks to the same
    // server and session. Both answers are built when the routes are registered, which keeps the
    // building of 300 rules out of the timed requests.
    static auto* made = new BenchSignedIn({"loyalty.manage"}, [](FakeServer& server) {
        server.on("GET", kApi + "/loyalty/settings", FakeResponse::json(settings()));
        server.on("GET", kApi + "/loyalty/cashback-rules", FakeResponse::json(rules()));
    });
    return *made;
}

// Reads one answer synchronously by running the event loop until the reply has finished. A body
// that doesn't parse as a JSON object gives an empty object, not an error, and the plain page
// would then show no rules.
QJsonObject fetched(QNetworkAccessManager& net, const QString& path) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + path))));
    // The reply needs this thread's event loop to make progress; waiting for more events sleeps
    // between them instead of spinning.
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    // The reply is deleted by the event loop later, so its body is read first.
    reply->deleteLater();
    return read;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Times in milliseconds, filled by benchKeepPasses under "tab" and "plainList" and read by main()
// under the same keys. A key that doesn't match would silently read as 0, since operator[] inserts
// it.
std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;

// The window shown, empty.
void showEmpty(QWidget& window) {
    window.resize(kSize);
    window.show();
}

// The tab in the shown window with both answers in, painted.
ProgramTab* shownTab(QWidget& window) {
    // The window has no layout, so the tab is sized by hand to fill it. The window is the parent
    // and deletes the tab, so the returned pointer is good only while the window lives.
    auto* tab = new ProgramTab(signedIn().controller(), &window);
    tab->resize(kSize);
    tab->show();
    // Both answers are waited for, in whichever order they arrive.
    while (!tab->settings() || tab->rules().isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // One more round of events lets work queued by the answers run before the frame is painted.
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    return tab;
}

// One pass of the tab: opens it in a fresh window, then scrolls it, adding one time to each list.
// The empty window is shown before the clock starts, so the open time covers making the tab, its
// requests and its first frame, but not making the window.
void tabPass(BenchPasses& f) {
    QWidget window;
    showEmpty(window);
    const auto start = std::chrono::steady_clock::now();
    ProgramTab* tab = shownTab(window);
    f.open.push_back(msSince(start));
    auto* area = tab->findChild<QScrollArea*>(QStringLiteral("program"));
    // The bar has a range only once the page is laid out taller than its viewport. This wait falls
    // between the two clocks and counts in neither time.
    while (area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
    benchmark::DoNotOptimize(tab->rules());
}

// The same rules' texts in a plain list under a plain form.
struct PlainPage {
    // Declared before the page so that it is destroyed after it: the list view is a child of the
    // page and still points at this model when the page goes.
    QStringListModel model;
    QWidget page;
    QListView* list = nullptr;
    explicit PlainPage(QNetworkAccessManager& net) {
        const QJsonObject current = fetched(net, QStringLiteral("/loyalty/settings"));
        const QJsonObject answer = fetched(net, QStringLiteral("/loyalty/cashback-rules"));
        QStringList lines;
        // The version from the settings answer is the first item, so the list holds 301 lines for
        // 300 rules.
        lines << QStringLiteral("Версия ") +
                     QString::number(current.value(u"current").toObject().value(u"versionNo").toInt());
        for (const QJsonValue& v : answer.value(u"items").toArray()) {
            const QJsonObject r = v.toObject();
            const QString value = r.value(u"percent").isString()
                                      ? r.value(u"percent").toString() + QStringLiteral(" %")
                                      : r.value(u"fixedAmount").toString() + QStringLiteral(" ₸");
            QStringList channels;
            for (const QJsonValue& c : r.value(u"channels").toArray())
                channels << c.toString();
            // Each item is two lines of text. Rule 1 reads "Правило 1 · 2 %" above "Версия 2 с
            // 2026-10-01 · WEB, APP"; rule 0 has "150.00 ₸" as its value and nothing after the
            // last dot, having no channels.
            lines << r.value(u"name").toString() + QStringLiteral(" · ") + value + u'\n' +
                         QStringLiteral("Версия ") + QString::number(r.value(u"versionNo").toInt()) +
                         QStringLiteral(" с ") + r.value(u"effectiveFrom").toString() +
                         QStringLiteral(" · ") + channels.join(u", ");
        }
        // The form as plain widgets above the list: six fields, three switches, the tiers.
        page.resize(kSize);
        auto* column = new QVBoxLayout(&page);
        auto* form = new QFormLayout;
        const QJsonObject v = current.value(u"current").toObject();
        // Going through QVariant turns both numbers and strings into text: 365 and "30.00" alike.
        // The last four keys are absent from settings(), so their fields are made but stay empty.
        for (const char* key : {"lifetimeDays", "spendMaxPercent", "welcomePoints", "reviewPoints",
                                "expiryReminderDays", "tierWindowDays"})
            form->addRow(QString::fromLatin1(key),
                         new QLineEdit(v.value(QLatin1String(key)).toVariant().toString()));
        for (const char* key : {"earnWithSpend", "spendWithPromotions", "earnOnAggregators"}) {
            auto* box = new QCheckBox(QString::fromLatin1(key));
            box->setChecked(v.value(QLatin1String(key)).toBool());
            form->addRow(box);
        }
        for (const QJsonValue& t : v.value(u"tiers").toArray()) {
            auto* row = new QHBoxLayout;
            row->addWidget(new QLineEdit(t.toObject().value(u"name").toString()));
            row->addWidget(new QLineEdit(QString::number(t.toObject().value(u"minOrders").toInt())));
            row->addWidget(new QLineEdit(t.toObject().value(u"cashbackPercent").toString()));
            // A row given only a layout spans both columns of the form, so the three fields of a
            // tier share its full width.
            form->addRow(row);
        }
        column->addLayout(form);
        model.setStringList(lines);
        list = new QListView;
        list->setModel(&model);
        // The bar then counts pixels rather than items, as a scroll area's does.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // The stretch gives the list the height the form leaves. Only the list scrolls here, while
        // the form stays in place.
        column->addWidget(list, 1);
        page.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&page);
    }
};

// The plain counterpart of tabPass(). The clock starts before the constructor, so the open time
// takes in both requests, the texts, the widgets and the first frame. The page is destroyed on
// return, after both times are taken.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    const auto start = std::chrono::steady_clock::now();
    PlainPage shown(net);
    QListView* list = shown.list;
    f.open.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(list->verticalScrollBar(), list->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The tab and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    // Called for its effect: the server and the session are made here, before any pass is timed.
    signedIn();
    QNetworkAccessManager net;
    // One untimed first of each, as benchFirstFrames does: the first page of a process loads the
    // fonts and grows the caches every later one reuses.
    {
        QWidget warm;
        showEmpty(warm);
        shownTab(warm);
    }
    { PlainPage warm(net); }
    // Whatever the warm-up pages left pending is dealt with here, so that it doesn't land in the
    // first timed pass.
    benchSettle();
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { tabPass(ours); }, [&] { plainPass(net, plain); });
    benchKeepPasses(state, gOpen, gScroll, "tab", ours, "plainList", plain);
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // The maps are read inside the callback, because before benchMain runs the benchmarks they
        // are still empty.
        benchVerdict("bonus program, the answers to the first painted frame", gOpen["tab"],
                     gOpen["plainList"], kBenchLimit);
        benchVerdict("bonus program, scrolling end to end", gScroll["tab"], gScroll["plainList"],
                     kBenchScrollLimit);
    });
}
