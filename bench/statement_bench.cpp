// A bank statement of 5,000 lines against a plain QTableView over a QSortFilterProxyModel of
// the same cells, both loaded from the in-process fake server: the answer to the first painted
// frame, the only-open switch turned on and off with its painted frames, and scrolling end to
// end one page per frame, as a table and as the narrow cards against a plain list of the cards'
// lines (the scrolling figures are the time of the whole pass).
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/finance/accounts/statement_screen.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {
constexpr int kCount = 5000;
const QString kApi = QStringLiteral("/api/v1");
// Ends in the id that ShownPage hands to the screen; the two have to agree for the page's request
// to meet the route.
const QString kPath = QStringLiteral("/bank-statements/st1");

// Built on the first call and kept, so the 5,000 lines are made once however often the answer is
// asked for.
QJsonObject statementOfLines() {
    static const QJsonObject made = [] {
        QJsonArray lines;
        const QDate start(2026, 12, 1);
        for (int i = 0; i < kCount; ++i) {
            const bool in = i % 3 == 0;
            // Of every four lines one is open, two are matched and one is ignored: 1,250, 2,500
            // and 1,250 in all. The "open" count in the answer, kCount / 4, and the hints below
            // rest on the same rule, so a change to the mix has to reach all three.
            const char* status = i % 4 == 0 ? "OPEN" : i % 4 == 1 ? "MATCHED" : i % 4 == 2 ? "MATCHED" : "IGNORED";
            // Integer division puts 200 lines on each day, so the lines run from 1 to 25 December.
            QJsonObject l{{"id", QStringLiteral("l%1").arg(i)},
                          {"lineNo", i + 1},
                          {"day", start.addDays(i / 200).toString(Qt::ISODate)},
                          {"amount", QStringLiteral("%1%2.%3").arg(in ? "" : "-").arg(1000 + i * 7).arg(i % 100, 2, 10, QLatin1Char('0'))},
                          {"counterparty", QStringLiteral("ТОО Контрагент %1").arg(i % 97)},
                          {"counterpartyTaxId", QStringLiteral("0508400%1").arg(i % 1000, 5, 10, QLatin1Char('0'))},
                          {"purpose", QStringLiteral("Оплата по счёту № %1 за товары и услуги, в т.ч. НДС").arg(i)},
                          {"status", status}};
            // Matched lines alone carry a transaction, dated the same day as the line, which gives
            // them something to explain the match with.
            if (QString::fromLatin1(status) == u"MATCHED")
                l.insert("transaction", QJsonObject{{"transactionId", QStringLiteral("t%1").arg(i)},
                                                    {"day", l.value("day")},
                                                    {"side", QStringLiteral("Статья %1").arg(i % 30)},
                                                    {"comment", QStringLiteral("Операция %1").arg(i)}});
            if (i % 4 == 0)
                l.insert("hints", QJsonArray{QJsonObject{{"kind", "TRANSACTION"}, {"id", "tx"}, {"name", "a"}}});
            lines.append(l);
        }
        return QJsonObject{{"id", "st1"},          {"from", "2026-12-01"},      {"to", "2026-12-26"},
                           {"lines", kCount},      {"open", kCount / 4},        {"formatName", "1С: Клиент банка"},
                           {"fileName", "a.txt"},  {"createdByName", "Бухгалтер"}, {"createdAt", "2026-12-26T05:00:00Z"},
                           {"accountName", "Расчётный счёт"}, {"bankOpening", "1.00"}, {"bankClosing", "2.00"},
                           {"registerOpening", "1.00"}, {"registerClosing", "2.00"}, {"difference", "0.00"},
                           {"openSum", "5.00"},    {"items", lines},            {"registerOnly", QJsonArray{}}};
    }();
    return made;
}

void routes(FakeServer& server) {
    server.on("GET", kApi + kPath, FakeResponse::json(statementOfLines()));
}

// Kept on the heap until the process ends; the pages and the plain views share its server, and
// pages made later reuse the sign-in.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"finance.transaction.create"}, routes);
    return *made;
}

// The condition is tested before each sleep, so one that already holds doesn't block. It has to
// come true through an event handled on this thread, or the loop goes on. The last turn handles
// what is still queued, such as a layout request, before the caller paints.
void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// The statement page, made, loaded and painted once, as a table (wide) or as cards.
template <int Width> struct ShownPage {
    // The width is a template argument so that each layout is a type with a default constructor,
    // which is how BM_StatementFirstFrame names the two sides. The window owns the page, and the
    // page the scroll area, so both pointers last as long as this object.
    QWidget window;
    StatementScreen* page;
    QScrollArea* scroll;
    ShownPage() {
        window.resize(Width, 800);
        page =
            new StatementScreen(signedIn().controller(), MoneyAccount{.id = "b1", .name = "Расчётный счёт"},
                                QStringLiteral("st1"), std::nullopt, &window);
        // Sized before the window is shown, so the page is first laid out at the measured width.
        page->resize(Width, 800);
        window.show();
        // The statement is empty until the answer has been read, so its having a value marks the
        // end of loading.
        waitFor([this] { return page->statement().has_value(); });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("statement"));
        benchPaintFrame(&window);
    }
    // Switches and paints at once, so the time taken around a call covers both the filtering and
    // the frame.
    void onlyOpen(bool on) {
        page->setOnlyOpen(on);
        benchPaintFrame(&window);
    }
};

// The plain table gets the same answer from the same server and shows the same cells.
QJsonArray fetch(QNetworkAccessManager& net) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + kPath))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonArray all = QJsonDocument::fromJson(reply->readAll()).object().value(u"items").toArray();
    reply->deleteLater();
    return all;
}

// Declared model, proxy, view, so that destruction runs the other way and no view outlives what it
// reads.
template <int Width> struct PlainTable {
    QNetworkAccessManager net;
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
    PlainTable() {
        const QJsonArray rows = fetch(net);
        const AccountantTexts& a = appStrings().accountant();
        const BranchClock clock = chosenBranchClock();
        model.setColumnCount(7);
        model.setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            // The app's own conversion makes the cells, so the texts equal the page's and the
            // plain side too pays for parsing and formatting each line.
            const StatementLineRow row = statementLineRow(a, StatementLine::fromJson(rows[i].toObject()), i, clock);
            // Seven entries, to match the column count and the loop below. Six are shown; the last
            // is a "1" or "0" that exists for the filter.
            const QString cells[] = {row.number, row.day,      row.who + u'\n' + row.purpose, row.incoming,
                                     row.outgoing, row.status + u'\n' + row.explained, row.open ? u"1"_qs : u"0"_qs};
            for (int c = 0; c < 7; ++c)
                model.setItem(i, c, new QStandardItem(cells[c]));
        }
        proxy.setSourceModel(&model);
        proxy.setFilterKeyColumn(6);
        view.verticalHeader()->setDefaultSectionSize(46);
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view.setModel(&proxy);
        // Has to follow setModel, because before it the header has no column 6 to hide. The filter
        // still works on the hidden column, since the proxy reads the model and not the view.
        view.setColumnHidden(6, true);
        view.resize(Width, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
    void onlyOpen(bool on) {
        // "1" leaves the 1,250 open lines, as the key column holds nothing but "1" or "0". An
        // empty string matches every row and so turns the filter off.
        proxy.setFilterFixedString(on ? QStringLiteral("1") : QString());
        benchPaintFrame(&view);
    }
};

// The narrow plain view: a list of the cards' lines, one item per statement line wrapped at the
// width, as the cards show them (a table of seven columns at this width would cut every cell).
struct PlainCards {
    QNetworkAccessManager net;
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QListView view;
    PlainCards() {
        const QJsonArray rows = fetch(net);
        const AccountantTexts& a = appStrings().accountant();
        const BranchClock clock = chosenBranchClock();
        model.setRowCount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            const StatementLineRow row = statementLineRow(a, StatementLine::fromJson(rows[i].toObject()), i, clock);
            // A card is number, day and amount on one line, then the counterparty, the purpose and
            // the status, each on its own.
            QStringList lines{u"№ "_qs + row.number + u", "_qs + row.day + u"  "_qs + row.amount, row.who,
                              row.purpose, row.status};
            // Added only when there is text, here and for the hints: an empty string would still
            // take a line and make the item taller.
            if (!row.explained.isEmpty())
                lines << row.explained;
            if (!row.hints.isEmpty())
                lines << row.hints;
            model.setItem(i, new QStandardItem(lines.join(u'\n')));
        }
        // No filter is set, so all the rows pass through.
        proxy.setSourceModel(&model);
        view.setWordWrap(true);
        // Scrolling by pixel gives the bar a range in pixels, like that of the cards' scroll area,
        // whatever the height of the wrapped items.
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setModel(&proxy);
        // The same width as the ShownPage<480> it is measured against; the two have to change
        // together, or the texts wrap differently.
        view.resize(480, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

// The sign-in and the server's lines are made before the clock runs.
void warmUp() {
    signedIn();
    statementOfLines();
}

void BM_StatementFirstFrame(benchmark::State& state) {
    warmUp();
    benchFirstFramesInTurn<ShownPage<1280>, PlainTable<1280>>(state, "statement first frame",
                                                              "plain first frame");
}

// The switch on and off again, each with its painted frame.
void BM_OnlyOpen(benchmark::State& state) {
    // Both sides are made, loaded and painted before the timing starts, so the figures hold the
    // switching alone.
    ShownPage<1280> shown;
    PlainTable<1280> plain;
    const BenchMedians onlyOpen = benchTimedInTurn(
        state,
        [&] {
            // One measurement is two switches and two frames. It ends with the switch off, so the
            // next one again starts from all 5,000 lines.
            return benchSecondsOf([&] {
                shown.onlyOpen(true);
                shown.onlyOpen(false);
            });
        },
        [&] {
            return benchSecondsOf([&] {
                plain.onlyOpen(true);
                plain.onlyOpen(false);
            });
        });
    record(state, "statement only open", onlyOpen.ours, 1);
    record(state, "plain only open", onlyOpen.plain, 1);
}

void BM_StatementScroll(benchmark::State& state) {
    ShownPage<1280> shown;
    PlainTable<1280> plain;
    benchScrollsInTurn(state,
                       {"statement scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}

void BM_CardsScroll(benchmark::State& state) {
    // At this width the page shows cards, so its partner is the list of lines and not the
    // seven-column table.
    ShownPage<480> shown;
    PlainCards plain;
    benchScrollsInTurn(state, {"cards scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain narrow scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_StatementFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OnlyOpen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StatementScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CardsScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // Figures are looked up by label, so each pair of names has to equal, letter for letter,
        // the ones the benchmarks above recorded under.
        benchVerdict("5,000 statement lines, answer to first frame", "statement first frame", "plain first frame", kBenchNoSlowerLimit);
        benchVerdict("5,000 statement lines, the only-open switch on and off", "statement only open", "plain only open",
                     1.0);
        benchVerdict("5,000 statement lines, scrolling end to end", "statement scroll", "plain scroll",
                     kBenchScrollLimit);
        benchVerdict("5,000 statement lines as cards, scrolling end to end", "cards scroll",
                     "plain narrow scroll", kBenchScrollLimit);
    });
}
