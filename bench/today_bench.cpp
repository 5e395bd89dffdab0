// The today page with its three reads (decisions with 8 answers of 15 shown and the links to the
// rest, 20 documents to post, 20 sent; six figures of the board; the accountant's day) and 10
// recent places, from the in-process fake server, against the plain page a newcomer would write:
// plain widgets for the quick actions, figures and counters and a QListView of the same rows'
// texts, read by the same calls from the same server. The first painted frame, and scrolling end
// to end one page per repainted frame, against a QListView of every line as tall as the page.
// Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "state/common/recent_places.h"
#include "state/control/control_api.h"
#include "state/finance/accountant_day_records.h"
#include "state/finance/finance_api.h"
#include "ui/common/page.h"
#include "ui/common/place_rules.h"
#include "ui/control/control_common.h"
#include "ui/today/today_rows.h"
#include "ui/today/today_screen.h"
#include "ui/today/waiting.h"

#include <QJsonArray>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const QString kBase = BenchSignedIn::base;
const QSize kSize(1600, 1000);
const QStringList kRights{"control.view", "order.cancel", "finance.transaction.create", "stock.document.create",
                          "till.accept", "payroll.view"};
const QSet<QString> kVisible{"today", "problems", "till-approvals", "approvals", "messages", "ratings",
                             "delivery", "stock", "money"};

QJsonObject group(int count, const QJsonArray& items) {
    return {{"count", count}, {"items", items}};
}

QJsonArray documents(const char* prefix, const char* type, int count) {
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(QJsonObject{{"id", QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i)},
                               {"type", type},
                               {"docNo", 100 + i},
                               {"supplierName", i % 2 ? "ТОО «Алма Фуд»" : "Ромашка"},
                               {"totalAmount", QStringLiteral("%1.00").arg(1200 + i * 731)},
                               {"createdByName", "Айгерим Сарсенова"}});
    return out;
}

QJsonObject decisions() {
    QJsonArray problems, requests, chats;
    for (int i = 0; i < 8; ++i)
        problems.append(QJsonObject{{"id", QStringLiteral("p%1").arg(i)},
                                    {"title", QStringLiteral("Расхождение в кассе %1").arg(i)},
                                    {"restaurantName", "Абая 52"},
                                    {"severity", i % 2 ? "P1" : "P2"}});
    for (int i = 0; i < 4; ++i)
        requests.append(QJsonObject{{"id", QStringLiteral("ar%1").arg(i)},
                                    {"kind", "MANUAL_DISCOUNT"},
                                    {"payload", QJsonObject{{"percent", 15}}},
                                    {"restaurantName", "Достык 91"},
                                    {"orderNumber", QString::number(3100 + i)},
                                    {"requestedByName", "Аружан Бекова"}});
    for (int i = 0; i < 3; ++i)
        chats.append(QJsonObject{{"id", QStringLiteral("ch%1").arg(i)},
                                 {"guestName", "Алия"},
                                 {"restaurantName", "Абая 52"},
                                 {"unanswered", 2}});
    return {{"total", 12 + 4 + 3 + 24},
            {"problems", group(12, problems)},
            {"tillRequests", group(4, requests)},
            {"chats", group(3, chats)},
            {"stockDrafts", group(24, documents("d", "RECEIPT", 20))},
            {"sent", group(20, documents("s", "TRANSFER", 20))}};
}

QJsonObject board() {
    QJsonArray kpis;
    for (int i = 0; i < 6; ++i)
        kpis.append(QJsonObject{{"code", QStringLiteral("K%1").arg(i)},
                                {"name", QStringLiteral("Цифра %1").arg(i)},
                                {"unit", "COUNT"},
                                {"value", QString::number(10 + i)},
                                {"status", i % 3 ? "OK" : "WARN"}});
    return {{"kpis", kpis}};
}

QJsonObject accountantDay() {
    QJsonArray counters;
    for (const char* code : {"PENDING", "UNCLASSIFIED", "TILL_UNACCEPTED", "NEGATIVE_ACCOUNTS"})
        counters.append(QJsonObject{{"code", code},
                                    {"title", QStringLiteral("Счётчик %1").arg(QLatin1String(code))},
                                    {"amount", "48250.00"},
                                    {"count", 3},
                                    {"items", QJsonArray{}}});
    return {{"today", "2026-03-15"}, {"counters", counters}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn(kRights, [](FakeServer& server) {
        server.on("GET", kBase + "/me/decisions", FakeResponse::json(decisions()));
        server.on("GET", kBase + "/control/dashboard", FakeResponse::json(board()));
        server.on("GET", kBase + "/accountant-day", FakeResponse::json(accountantDay()));
    });
    static const bool visited = [] {
        for (int i = 0; i < RecentPlaces::kept; ++i)
            made->controller().recent().document(QStringLiteral("r%1").arg(i), QStringLiteral("RECEIPT"),
                                                 QString::number(200 + i));
        return true;
    }();
    Q_UNUSED(visited);
    return *made;
}

PageScopeData scope() {
    return {.visibleSections = kVisible, .title = QStringLiteral("Сегодня"), .wide = true, .open = [](const QString&) {}};
}

struct ShownPage {
    QWidget window;
    TodayScreen* page;
    ShownPage() {
        window.resize(kSize);
        new PageScope(&window, scope());
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new TodayScreen(signedIn().controller(), std::chrono::hours(1), &window);
        layout->addWidget(page);
        window.show();
        // Drawn with all three answers in: the figures and the accountant's day in the page.
        benchWaitFor([this] {
            const QScrollArea* list = scroll();
            const QWidget* body = list ? list->widget() : nullptr;
            return body && body->findChild<QWidget*>(QStringLiteral("today.numbers")) &&
                   body->findChild<QWidget*>(QStringLiteral("today.accountant"));
        });
        benchSettle();
        benchPaintFrame(&window);
        const auto* drafts = page->findChild<TodayRows*>(QStringLiteral("today.toPostRows"));
        if (!drafts || drafts->lastPainted().first < 0)
            std::abort(); // no row was painted
    }
    QScrollArea* scroll() const { return page->findChild<QScrollArea*>(QStringLiteral("todayList")); }
};

// What a newcomer would write for the same page: plain buttons for the quick actions, plain
// framed labels for the four figures and the accountant's counters, and one QListView of the
// same rows' texts (the documents to post, the answers and their links, the sent documents and
// the recent places), read by the same calls from the same server.
struct Plain {
    QWidget window;
    QStandardItemModel model;
    QListView* view;
    // alone: the list of every line at the page's size, figures and counters first, so that a
    // scroll runs through a view as tall as the page's.
    explicit Plain(bool alone = false) {
        BusinessController& c = signedIn().controller();
        const Strings& s = appStrings();
        auto decisionsCall = ControlApi(c).decisions();
        const Decisions answer = run(std::move(decisionsCall));
        // The board's answer as the server sent it, over the same query the screen's call sends.
        ApiQuery boardQuery{{QStringLiteral("board"), TodayScreen::boardFor(Rights::of(c))}};
        if (c.place().restaurantId)
            boardQuery.append({QStringLiteral("restaurantId"), *c.place().restaurantId});
        boardQuery.append({QStringLiteral("period"), QStringLiteral("today")});
        auto boardCall = c.api().get(QStringLiteral("/control/dashboard"), boardQuery);
        const QJsonObject figures = run(std::move(boardCall)).toObject();
        auto dayCall = FinanceApi(c).accountantDay();
        const AccountantDay day = run(std::move(dayCall));
        const Waiting waiting = waitingOf(c, answer);

        const auto add = [this](const QString& text) { model.appendRow(new QStandardItem(text)); };
        auto* page = new QVBoxLayout(&window);
        auto* quick = new QHBoxLayout;
        for (const QuickAction& action : quickActionsOf(Rights::of(c), kVisible)) {
            if (alone)
                add(s.quickAction(action.id));
            else
                quick->addWidget(new QPushButton(action.icon.toIcon(Qt::black), s.quickAction(action.id)));
        }
        page->addLayout(quick);
        const auto card = [&](const QStringList& lines) -> QWidget* {
            if (alone) {
                add(lines.join(u'\n'));
                return nullptr;
            }
            auto* frame = new QFrame;
            frame->setFrameShape(QFrame::StyledPanel);
            auto* column = new QVBoxLayout(frame);
            for (const QString& line : lines)
                column->addWidget(new QLabel(line));
            return frame;
        };
        auto* tiles = new QHBoxLayout;
        const QJsonArray kpis = figures.value(u"kpis").toArray();
        for (qsizetype i = 0; i < std::min<qsizetype>(4, kpis.size()); ++i) {
            const QJsonObject kpi = kpis[i].toObject();
            if (QWidget* tile = card({kpi.value(u"name").toString(),
                                      kpiValue(s.control(), kpi.value(u"unit").toString(),
                                               kpi.value(u"value").toString())}))
                tiles->addWidget(tile);
        }
        page->addLayout(tiles);
        QStringList counters;
        for (const AccountantCounter& counter : day.counters)
            counters << counter.title + QStringLiteral(" · ") + counter.amount.value_or(QString());
        if (QWidget* block = card(counters))
            page->addWidget(block);

        for (const DecisionDocument& doc : answer.stockDrafts.items)
            add(TodayScreen::_docTitle(s, doc) + u'\n' + TodayScreen::_docNote(s, doc));
        for (qsizetype i = 0; i < std::min<qsizetype>(8, waiting.items.size()); ++i) {
            const WaitingItem& item = waiting.items[i];
            add(s.waitingKind(item.place) + u'\n' + item.title(s) + u'\n' + item.subtitle(s));
        }
        for (const auto& [place, count] : waiting.counts)
            add(s.waitingMore(count));
        for (const DecisionDocument& doc : answer.sent.items)
            add(TodayScreen::_docTitle(s, doc) + u'\n' + TodayScreen::_docNote(s, doc, false));
        for (const RecentEntry& entry : c.recent().entries())
            add(recentPlaceLabel(s, entry));
        view = new QListView;
        view->setModel(&model);
        page->addWidget(view, 1);
        window.resize(kSize);
        window.show();
        benchSettle();
        benchPaintFrame(&window);
    }
};

void BM_FirstFrames(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage, Plain>(state, "today first frame", "plain first frame");
}

void BM_Scrolls(benchmark::State& state) {
    ShownPage shown;
    Plain plain(true);
    plain.view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"today scroll", shown.scroll()->verticalScrollBar(), shown.scroll()->viewport()},
                       {"plain scroll", plain.view->verticalScrollBar(), plain.view->viewport()});
}
} // namespace

BENCHMARK(BM_FirstFrames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("today page, 8 answers, 40 documents, 10 recent places: first painted frame",
                     "today first frame", "plain first frame", kBenchLimit);
        benchVerdict("today page, scrolling end to end", "today scroll", "plain scroll", kBenchScrollLimit);
    });
}
