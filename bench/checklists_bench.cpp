// The checklists tab with a day of 2,000 runs (and 40 templates), loaded from the in-process
// fake server: from the request to the first painted frame and scrolling the day's list end to
// end (a painted list), against a plain QListView of the same run texts read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/staff/checklists_tab.h"
#include "ui/staff/staff_time.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>

namespace {
constexpr int kRuns = 2000;
constexpr int kTemplates = 40;
const QString kApi = QStringLiteral("/api/v1");
// Narrow of the wide layout's 1000: the day's list takes the page, as on a laptop split screen.
const QSize kSize(900, 900);
const QDate kDay(2026, 3, 7);

QJsonObject runs() {
    static const QJsonObject all = [] {
        QJsonArray items;
        for (int i = 0; i < kRuns; ++i) {
            QJsonObject run{{"id", QStringLiteral("run%1").arg(i)},
                            {"title", QStringLiteral("Чек-лист %1: открытие смены и проверка зала").arg(i)},
                            {"manual", i % 7 == 0},
                            {"targetName", i % 3 ? QStringLiteral("Все на смене") : QStringLiteral("Повар")},
                            {"dueAt", QDateTime(kDay, QTime(i % 24, i % 60), QTimeZone::utc()).toString(Qt::ISODate)},
                            {"doneCount", i % 9},
                            {"itemCount", 8},
                            {"outOfRangeCount", i % 5 == 0 ? 2 : 0},
                            {"overdue", i % 4 == 0}};
            if (i % 2) {
                run.insert("completedAt", QDateTime(kDay, QTime(i % 24, 30), QTimeZone::utc()).toString(Qt::ISODate));
                run.insert("completedByName", QStringLiteral("Сотрудник %1").arg(i % 50));
            }
            items.append(run);
        }
        return QJsonObject{{"items", items}};
    }();
    return all;
}

QJsonObject templates() {
    QJsonArray items;
    for (int i = 0; i < kTemplates; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("t%1").arg(i)},
                                 {"name", QStringLiteral("Шаблон %1").arg(i)},
                                 {"editable", true},
                                 {"items", QJsonArray{QJsonObject{{"position", 1}, {"title", "Пункт"}, {"kind", "CHECK"}}}},
                                 {"assignments", QJsonArray{}}});
    return QJsonObject{{"items", items}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"checklist.manage"}, [](FakeServer& server) {
        server.on("GET", kApi + "/checklist-runs", FakeResponse::json(runs()));
        server.on("GET", kApi + "/checklist-templates", FakeResponse::json(templates()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;
std::map<std::string, int> gFrames;
// The height of the tab's scrolled content, for the plain list's pitch.
int gOursHeight = 0;

void tabPass(BenchPasses& f) {
    staffNow() = [] { return QDateTime(kDay, QTime(12, 0)); };
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(kSize);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* tab = new ChecklistsTab(bench.controller(), &window);
    tab->resize(kSize);
    tab->show();
    while (!tab->runs())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    auto* area = tab->findChild<QScrollArea*>(QStringLiteral("checklistRuns"));
    while (area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    benchSettle();
    gOursHeight = area->widget()->height();
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames["tab"] = scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The runs' texts as the tab shows them, in a plain list.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + "/checklist-runs"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    QStringList lines;
    for (const QJsonValue& v : read.value(u"items").toArray()) {
        const QJsonObject r = v.toObject();
        lines << r.value(u"title").toString() + u'\n' + r.value(u"targetName").toString() +
                     QStringLiteral(" · срок ") + r.value(u"dueAt").toString().mid(11, 5) +
                     QStringLiteral(" · отмечено ") + QString::number(r.value(u"doneCount").toInt()) +
                     QStringLiteral(" из ") + QString::number(r.value(u"itemCount").toInt());
    }
    QStringListModel model(lines);
    QListView list;
    list.setModel(&model);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The plain rows as tall as the tab's on average, so that both scroll the same height
    // (the tab's rows and headings are taller than a plain list's two lines).
    if (gOursHeight > 0 && !lines.isEmpty()) {
        list.setUniformItemSizes(true);
        list.setGridSize(QSize(kSize.width() - 20, gOursHeight / int(lines.size())));
    }
    list.resize(kSize);
    list.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&list);
    f.open.push_back(msSince(start));
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames["plainList"] = scrollEndToEnd(list.verticalScrollBar(), list.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The tab and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { tabPass(ours); }, [&] { plainPass(net, plain); });
    benchKeepPasses(state, gOpen, gScroll, "tab", ours, "plainList", plain);
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("checklists, the answer to the first painted frame", gOpen["tab"], gOpen["plainList"],
                     kBenchLimit);
        benchVerdict("checklists, scrolling end to end", gScroll["tab"], gScroll["plainList"], kBenchScrollLimit);
        const double ours = gScroll["tab"] / std::max(1, gFrames["tab"]);
        const double plain = gScroll["plainList"] / std::max(1, gFrames["plainList"]);
        std::printf("checklists, one scrolled frame: ours %.3f ms (%d frames), plain %.3f ms (%d frames), ratio %.2f\n",
                    ours, gFrames["tab"], plain, gFrames["plainList"], plain > 0 ? ours / plain : 0.0);
    });
}
