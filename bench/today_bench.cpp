// The today page with its three reads (decisions with 8 answers of 15 shown and the links to the
// rest, 20 documents to post, 20 sent; six figures of the board; the accountant's day) and 10
// recent places, from the in-process fake server, against the plain page a newcomer would write:
// plain widgets for the quick actions, figures and counters and a list of each block's rows'
// texts, read by the same calls from the same server. The first painted frame, and scrolling the
// page end to end one page per repainted frame.
// Prints the figures and their ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "plain_view.h"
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
#include <QScrollArea>
#include <QScrollBar>

namespace {
const QString kBase = BenchSignedIn::base;
const QSize kSize(1600, 1000);
// The sign-in is made with these rights, and Plain reads them back through Rights::of to choose
// its quick actions and its board.
const QStringList kRights{"control.view", "order.cancel", "finance.transaction.create", "stock.document.create",
                          "till.accept", "payroll.view"};
// The screen gets this set through its scope, while Plain filters its quick actions, links and
// recent places by it. Both must use the same set, or the two pages would show different rows.
const QSet<QString> kVisible{"today", "problems", "till-approvals", "approvals", "messages", "ratings",
                             "delivery", "stock", "money"};

// The count may exceed the number of items: the problems come as 12 with 8 items. The pages need
// both, as the difference is what a link to the rest stands for.
QJsonObject group(int count, const QJsonArray& items) {
    return {{"count", count}, {"items", items}};
}

// The prefix keeps the ids of the two lists apart, such as d0 and s0. Amounts grow by 731 a row,
// from 1200.00 and 1931.00 up to 15089.00 for the twentieth, so the texts differ.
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
    // The total is 43 and leaves out the sent documents. The items of the first three groups make
    // 8 + 4 + 3 = 15 answers, more than the 8 rows shown, so the code for the links has work to
    // do.
    return {{"total", 12 + 4 + 3 + 24},
            {"problems", group(12, problems)},
            {"tillRequests", group(4, requests)},
            {"chats", group(3, chats)},
            {"stockDrafts", group(24, documents("d", "RECEIPT", 20))},
            {"sent", group(20, documents("s", "TRANSFER", 20))}};
}

QJsonObject board() {
    QJsonArray kpis;
    // Figures 0 and 3 get WARN and the other four OK, so both states occur on the board.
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
    // Shared by all pages of both benchmarks and never deleted. The three routes are registered
    // during the setup, before a page can ask for them.
    static auto* made = new BenchSignedIn(kRights, [](FakeServer& server) {
        server.on("GET", kBase + "/me/decisions", FakeResponse::json(decisions()));
        server.on("GET", kBase + "/control/dashboard", FakeResponse::json(board()));
        server.on("GET", kBase + "/accountant-day", FakeResponse::json(accountantDay()));
    });
    // A static initialiser adds the recent places once, although signedIn() is called again for
    // each page. It has to follow made, which it uses. The ids r0, r1 and so on make each entry a
    // different document, and the loop fills the list up to what RecentPlaces keeps.
    static const bool visited = [] {
        for (int i = 0; i < RecentPlaces::kept; ++i)
            made->controller().recent().document(QStringLiteral("r%1").arg(i), QStringLiteral("RECEIPT"),
                                                 QString::number(200 + i));
        return true;
    }();
    Q_UNUSED(visited);
    return *made;
}

// The bench follows no link, so open does nothing; it is still set, so that calling it is valid.
PageScopeData scope() {
    return {.visibleSections = kVisible, .title = QStringLiteral("Сегодня"), .wide = true, .open = [](const QString&) {}};
}

// The constructor is the whole first-frame pass, from an empty window to a painted page. The
// scope, the layout and the page are children of the window and are destroyed with it.
struct ShownPage {
    QWidget window;
    TodayScreen* page;
    ShownPage() {
        window.resize(kSize);
        // The scope is attached to the window before the screen is constructed under it, so it is
        // already in place if the screen looks for it from its constructor.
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
        // Stops the bench if the rows of documents to post are missing or none of them was
        // painted, since the time of a frame without its content would look like a good result.
        const auto* drafts = page->findChild<TodayRows*>(QStringLiteral("today.toPostRows"));
        if (!drafts || drafts->lastPainted().first < 0)
            std::abort(); // no row was painted
    }
    // Null until the page has built its list. The wait in the constructor allows for that; once
    // the constructor is done, callers can use the result without a check.
    QScrollArea* scroll() const { return page->findChild<QScrollArea*>(QStringLiteral("todayList")); }
};

// What a newcomer would write for the same page, read by the same calls from the same server:
// the note and push buttons for the quick actions, a card of labels for each figure and for the
// accountant's day, and each block's head over a list of its rows' texts standing at the height
// of its rows (the documents to post, the answers and their links; beside them the sent
// documents and the recent places), all on a page that scrolls as a whole.
struct Plain {
    // Declared before lists, so it is destroyed after them: the list views go first, then the page
    // that holds them.
    BenchPlainPage page{kSize};
    std::vector<std::unique_ptr<BenchPlainView>> lists;
    // Reads, builds and paints in one go, so that constructing a Plain covers the same span as
    // constructing a ShownPage. Each run returns a finished answer before the next call is made,
    // so the three reads follow one another.
    Plain() {
        BusinessController& c = signedIn().controller();
        const Strings& s = appStrings();
        auto decisionsCall = ControlApi(c).decisions();
        const Decisions answer = run(std::move(decisionsCall));
        // The board's answer as the server sent it, over the same query the screen's call sends.
        ApiQuery boardQuery{{QStringLiteral("board"), TodayScreen::boardFor(Rights::of(c))}};
        // The restaurant is sent only when one is chosen; otherwise the parameter is left out
        // rather than sent empty.
        if (c.place().restaurantId)
            boardQuery.append({QStringLiteral("restaurantId"), *c.place().restaurantId});
        boardQuery.append({QStringLiteral("period"), QStringLiteral("today")});
        auto boardCall = c.api().get(QStringLiteral("/control/dashboard"), boardQuery);
        const QJsonObject figures = run(std::move(boardCall)).toObject();
        auto dayCall = FinanceApi(c).accountantDay();
        const AccountantDay day = run(std::move(dayCall));
        // Turns the decisions into rows to answer, a count for each place and a total, the three
        // things the answers block below is built from.
        const Waiting waiting = waitingOf(c, answer);

        page.label(s.todayNote());
        auto* quick = new QHBoxLayout;
        for (const QuickAction& action : quickActionsOf(Rights::of(c), kVisible))
            quick->addWidget(new QPushButton(action.icon.toIcon(Qt::black), s.quickAction(action.id)));
        page.column->addLayout(quick);
        page.label(s.todayNumbers());
        auto* tiles = new QHBoxLayout;
        for (const QJsonValue& value : figures.value(u"kpis").toArray()) {
            const QJsonObject kpi = value.toObject();
            tiles->addWidget(benchPlainCard(
                {kpi.value(u"name").toString(),
                 kpiValue(s.control(), kpi.value(u"unit").toString(), kpi.value(u"value").toString())}));
        }
        page.column->addLayout(tiles);

        // A block: its head (the title and the count beside it, a note under them) and its rows.
        const auto block = [this](QVBoxLayout* column, const QString& title, int count, const QString& note,
                                  const std::vector<QStringList>& rows) {
            // A count of zero or less leaves the title alone, which the block of recent places
            // uses by passing 0. Plain text is set because a QLabel otherwise guesses the format
            // and could read a title as markup.
            auto* head = new QLabel(count > 0 ? title + u' ' + QString::number(count) : title);
            head->setTextFormat(Qt::PlainText);
            column->addWidget(head);
            if (!note.isEmpty()) {
                auto* under = new QLabel(note);
                under->setTextFormat(Qt::PlainText);
                under->setWordWrap(true);
                column->addWidget(under);
            }
            // The view goes into the column before it gets its rows. The unique_ptr in lists keeps
            // the BenchPlainView alive after this function returns, for as long as the page is
            // measured.
            lists.push_back(std::make_unique<BenchPlainView>(BenchPlainShape{.wrap = true, .fitRows = true}));
            column->addWidget(lists.back()->view());
            lists.back()->setRows(rows);
        };
        auto* groups = new QHBoxLayout;
        auto* mainColumn = new QVBoxLayout;
        auto* sideColumn = new QVBoxLayout;
        groups->addLayout(mainColumn, 1);
        auto* side = new QWidget;
        // The side column keeps 340 pixels and the main one takes the rest through its stretch of
        // 1. Aligned to the top, the side column isn't stretched to the height of the main one.
        side->setFixedWidth(340);
        side->setLayout(sideColumn);
        groups->addWidget(side, 0, Qt::AlignTop);
        page.column->addLayout(groups);

        const AccountantTexts& a = s.accountant();
        QStringList counters{a.dayTitle(), a.dayNote()};
        // Amount and count are both optional. With both, the text is the title, the amount on a
        // second line and the count after two spaces; a missing one leaves no gap.
        for (const AccountantCounter& counter : day.counters)
            counters << counter.title + (counter.amount ? u'\n' + tenge(*counter.amount) : QString()) +
                            (counter.count ? QStringLiteral("  ") + QString::number(*counter.count) : QString());
        mainColumn->addWidget(benchPlainCard(counters));

        std::vector<QStringList> drafts;
        for (const DecisionDocument& doc : answer.stockDrafts.items)
            drafts.push_back({TodayScreen::_docTitle(s, doc) + QStringLiteral("  ") + s.todayPost(),
                              TodayScreen::_docNote(s, doc)});
        // The head shows the group's count, not the number of rows: the server sends 24 with 20
        // items. A missing count is taken as 0, which leaves the title bare.
        const int drafted = answer.stockDrafts.count.value_or(0);
        block(mainColumn, s.todayToPost(), drafted, {}, drafts);
        std::vector<QStringList> answers;
        QHash<QString, int> shown;
        // Takes at most eight rows, fewer if fewer wait, and notes how many of each place were
        // shown, which the next loop needs for its links.
        for (qsizetype i = 0; i < std::min<qsizetype>(8, waiting.items.size()); ++i) {
            const WaitingItem& item = waiting.items[i];
            answers.push_back({s.waitingKind(item.place), item.title(s), item.subtitle(s)});
            ++shown[item.place];
        }
        // A place with 12 waiting and 8 shown gets a link for the other 4; one with no row shown
        // gets its full count, as shown.value gives 0 for it. When all are shown, the two approval
        // places still get a link to the whole list, and other places get none.
        for (const auto& [place, count] : waiting.counts) {
            if (!kVisible.contains(place))
                continue;
            if (count > shown.value(place))
                answers.push_back({s.waitingMore(count - shown.value(place))});
            else if ((place == u"till-approvals" || place == u"approvals") && count > 0)
                answers.push_back({s.todayWholeList(s.sectionTitle(place))});
        }
        // The documents to post have their own block above, so they are taken off the total here:
        // 43 less 24 would leave 19 to answer.
        block(mainColumn, s.todayAnswer(), waiting.total - drafted, {}, answers);
        mainColumn->addStretch(1);

        std::vector<QStringList> sent;
        for (const DecisionDocument& doc : answer.sent.items)
            sent.push_back({TodayScreen::_docTitle(s, doc), TodayScreen::_docNote(s, doc, false)});
        block(sideColumn, s.todaySent(), answer.sent.count.value_or(0), s.todaySentNote(), sent);
        std::vector<QStringList> recent;
        // An entry is checked by the section that movedPlace gives for it, not by the one stored,
        // so an entry of a moved page is kept or dropped by its present section.
        for (const RecentEntry& entry : c.recent().entries())
            if (kVisible.contains(movedPlace(entry.section, entry.page).section))
                recent.push_back({recentPlaceLabel(s, entry)});
        block(sideColumn, s.todayRecent(), 0, {}, recent);
        sideColumn->addStretch(1);
        page.column->addStretch(1);
        // Painting comes last, when all blocks are in the layout; earlier, the frame would miss
        // part of the page.
        page.paint();
    }
};

// Passes the two types rather than objects, so the pages are constructed inside the measurement.
// Work moved out of either constructor would drop out of its time.
void BM_FirstFrames(benchmark::State& state) {
    benchFirstFramesInTurn<ShownPage, Plain>(state, "today first frame", "plain first frame");
}

// Both pages are built once, before the measurement, and stay alive through it, so loading and the
// first layout aren't part of the scroll times. Each side gives its name, its scroll bar and the
// widget to repaint.
void BM_Scrolls(benchmark::State& state) {
    ShownPage shown;
    Plain plain;
    benchScrollsInTurn(state, {"today scroll", shown.scroll()->verticalScrollBar(), shown.scroll()->viewport()},
                       {"plain scroll", plain.page.scrollBar(), plain.page.painted()});
}
} // namespace

BENCHMARK(BM_FirstFrames)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    // The verdicts find their figures by the names given in the two benchmarks, so a name changed
    // there has to be changed here as well.
    return benchMain(argc, argv, [] {
        benchVerdict("today page, 8 answers, 40 documents, 10 recent places: first painted frame",
                     "today first frame", "plain first frame", kBenchLimit);
        benchVerdict("today page, scrolling end to end", "today scroll", "plain scroll", kBenchScrollLimit);
    });
}
