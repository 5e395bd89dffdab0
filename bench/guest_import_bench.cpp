// The guest import preview with its 300 shown rows (of 305), as the table of a wide page and the
// list of a narrow one, and 2,000 duplicate pairs: from the request to the first painted frame
// and scrolling end to end, against a plain QTableView or QListView of the same texts read from
// the same answers.
#include "bench_run.h"
#include "fake_server.h"
#include "format/tabro_format.h"
#include "i18n/crm.h"
#include "state/duplicates_api.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/duplicates_tab.h"
#include "ui/crm/guest_import_preview_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kRows = 305;
constexpr int kPairs = 2000;
const QString kBase = BenchSignedIn::base;
const char* const kActions[] = {"CREATE", "UPDATE", "UNCHANGED", "SKIP", "ERROR"};

QJsonObject preview() {
    static const QJsonObject answer = [] {
        QJsonArray rows;
        for (int i = 0; i < kRows; ++i) {
            const char* action = kActions[i % 5];
            rows.append(QJsonObject{{"row", i + 2},
                                    {"action", action},
                                    {"phone", QStringLiteral("+7701%1").arg(i, 7, 10, QLatin1Char('0'))},
                                    {"name", QStringLiteral("Гость%1 Фамилия").arg((i * 7919) % 1000)},
                                    {"errors", i % 5 == 4 ? QJsonArray{"дата заказа не распознана"} : QJsonArray{}},
                                    {"changes", i % 5 == 1 ? QJsonArray{"адрес добавится", "имя останется"} : QJsonArray{}},
                                    {"notes", QJsonArray{}}});
        }
        QJsonArray columns;
        for (int i = 0; i < 6; ++i)
            columns.append(QJsonObject{{"index", i}, {"header", QStringLiteral("Колонка %1").arg(i)},
                                       {"field", i < 3 ? QJsonValue(QStringLiteral("f%1").arg(i)) : QJsonValue()}});
        QJsonArray fields;
        for (int i = 0; i < 6; ++i)
            fields.append(QJsonObject{{"field", QStringLiteral("f%1").arg(i)}, {"label", QStringLiteral("Поле %1").arg(i)}});
        return QJsonObject{{"source", QJsonObject{{"title", "Foodpicasso"}, {"format", "CSV"}}},
                           {"header", QJsonObject{{"row", 1}, {"columns", columns}}},
                           {"fields", fields},
                           {"rows", rows},
                           {"summary", QJsonObject{{"create", 61}, {"update", 61}, {"unchanged", 61}, {"skip", 61}, {"error", 61}}}};
    }();
    return answer;
}

QJsonObject customer(int i) {
    return QJsonObject{{"id", QStringLiteral("g%1").arg(i)},
                       {"name", i % 9 ? QJsonValue(QStringLiteral("Гость%1 Фамилия").arg(i % 1000)) : QJsonValue()},
                       {"phone", QStringLiteral("+7701%1").arg(i, 7, 10, QLatin1Char('0'))},
                       {"ordersCount", i % 40},
                       {"lastOrderAt", "2026-03-01T10:00:00Z"},
                       {"addresses", i % 3 ? QJsonArray{"ул. Абая 10, кв. 5"} : QJsonArray{"ул. Абая 10", "пр. Достык 45"}}};
}

QJsonObject pairs() {
    static const QJsonObject answer = [] {
        QJsonArray items;
        for (int i = 0; i < kPairs; ++i)
            items.append(QJsonObject{{"id", QStringLiteral("d%1").arg(i)},
                                     {"reasons", i % 2 ? QJsonArray{"SAME_NAME", "PHONE_TYPO"} : QJsonArray{"SAME_ADDRESS"}},
                                     {"a", customer(2 * i)},
                                     {"b", customer(2 * i + 1)}});
        return QJsonObject{{"items", items}};
    }();
    return answer;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"crm.view", "crm.manage"}, [](FakeServer& server) {
        server.on("POST", kBase + "/guest-imports/preview", FakeResponse::json(preview()));
        server.on("GET", kBase + "/cities", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        server.on("GET", kBase + "/crm/duplicates", FakeResponse::json(pairs()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;

const PickedGuestFile kFile{.bytes = QByteArray(200000, 'x'), .name = QStringLiteral("guests.csv")};

// The page at 1280 (the table) or 800 (the list) wide; or the duplicates tab at 1100.
struct Shown {
    QWidget window;
    QScrollArea* list = nullptr;
    Shown(int which, double* open = nullptr) {
        BenchSignedIn& bench = signedIn();
        window.resize(which == 0 ? 1280 : which == 1 ? 800 : 1100, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        if (which < 2) {
            auto* page = new GuestImportPreviewScreen(bench.controller(), QStringLiteral("GUESTS"), kFile, &window);
            layout->addWidget(page);
            page->show();
            while (!page->preview())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            list = page->findChild<QScrollArea*>(QStringLiteral("guestImportScroll"));
        } else {
            auto* tab = new DuplicatesTab(bench.controller(), &window);
            layout->addWidget(tab);
            tab->show();
            while (!tab->pairs())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            list = tab->findChild<QScrollArea*>(QStringLiteral("duplicatesList"));
        }
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        if (open)
            *open += msSince(start);
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
};

QJsonObject fetched(QNetworkAccessManager& net, int which) {
    const QString path = which < 2 ? kBase + "/guest-imports/preview" : kBase + "/crm/duplicates";
    QNetworkRequest request(QUrl(signedIn().server.url(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = which < 2 ? net.post(request, QJsonDocument(QJsonObject{{"content", QString::fromLatin1(kFile.bytes.toBase64())}}).toJson())
                                     : net.get(request);
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// The plain views of the same texts: four columns, or one item of two lines per file row; one
// item of the reasons and both sides per pair.
struct Plain {
    QStandardItemModel model;
    QTableView table;
    QListView rows;
    QAbstractItemView* view;
    Plain(int which, double* open = nullptr) {
        QNetworkAccessManager net;
        const auto start = std::chrono::steady_clock::now();
        const QJsonObject answer = fetched(net, which);
        const CrmTexts& t = appStrings().crm();
        if (which < 2) {
            const GuestImportPreview read = GuestImportPreview::fromJson(answer);
            for (const GuestImportRowView& row : guestImportRowViews(read.rows, t, 300)) {
                if (which == 0) {
                    QList<QStandardItem*> cells;
                    for (const QString& cell : {row.number, row.who, row.action, row.detail})
                        cells << new QStandardItem(cell);
                    model.appendRow(cells);
                } else {
                    model.appendRow(new QStandardItem(row.who + u'\n' + t.row(row.number) + u" · " + row.detail +
                                                      u"  " + row.action));
                }
            }
        } else {
            for (const QJsonValue& v : answer.value(u"items").toArray()) {
                const DuplicatePair pair = DuplicatePair::fromJson(v.toObject());
                QStringList reasons;
                for (const QString& code : pair.reasons)
                    reasons << t.duplicateReason(code);
                QString text = t.alike(reasons.join(u", "));
                for (const DuplicateCustomer& side : {pair.a, pair.b}) {
                    text += u'\n' + side.name.value_or(t.noName()) + u" · " + TabroFormat::phone(side.phone) + u'\n' +
                            t.duplicateSide(QString::number(side.ordersCount), CrmLabels::dmy(side.lastOrderAt.value_or(QString()), &t));
                    for (const QString& address : side.addresses)
                        text += u'\n' + address;
                }
                model.appendRow(new QStandardItem(text + u'\n' + t.keepLeft() + u"  " + t.keepRight() + u"  " +
                                                  t.differentPeople()));
            }
        }
        view = which == 0 ? static_cast<QAbstractItemView*>(&table) : static_cast<QAbstractItemView*>(&rows);
        view->setModel(&model);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->resize(which == 0 ? 1280 : which == 1 ? 800 : 1100, 800);
        view->show();
        QCoreApplication::processEvents();
        benchPaintFrame(view);
        if (open)
            *open += msSince(start);
    }
};

const char* const kNames[] = {"preview table", "preview list", "pairs"};

void BM_Open(benchmark::State& state) {
    const int which = int(state.range(0));
    double open = 0;
    for (auto _ : state) {
        Shown shown(which, &open);
        benchmark::DoNotOptimize(shown.list);
    }
    keepLeast(gOpen, kNames[which], open / double(state.iterations()));
}
void BM_PlainOpen(benchmark::State& state) {
    const int which = int(state.range(0));
    double open = 0;
    for (auto _ : state) {
        Plain plain(which, &open);
        benchmark::DoNotOptimize(plain.view);
    }
    keepLeast(gOpen, std::string("plain ") + kNames[which], open / double(state.iterations()));
}
void BM_Scroll(benchmark::State& state) {
    const int which = int(state.range(0));
    Shown shown(which);
    benchScrolls(state, std::string(kNames[which]) + " scroll", shown.list->verticalScrollBar(),
                 shown.list->viewport());
}
void BM_PlainScroll(benchmark::State& state) {
    const int which = int(state.range(0));
    Plain plain(which);
    benchScrolls(state, std::string("plain ") + kNames[which] + " scroll", plain.view->verticalScrollBar(),
                 plain.view->viewport());
}
} // namespace

BENCHMARK(BM_Open)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scroll)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainScroll)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        const char* const what[] = {"300 file rows as a table", "300 file rows as a list", "2,000 duplicate pairs"};
        for (int i = 0; i < 3; ++i) {
            const std::string name = kNames[i];
            benchVerdict(std::string(what[i]) + ", the answer to the first painted frame", gOpen[name],
                         gOpen["plain " + name], kBenchLimit);
            benchVerdict(std::string(what[i]) + ", scrolling end to end", name + " scroll",
                         "plain " + name + " scroll", kBenchScrollLimit);
        }
    });
}
