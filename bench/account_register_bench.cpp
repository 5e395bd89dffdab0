// An account register of 20,000 entries against a plain QTableView over a QSortFilterProxyModel
// of the same cells, both loaded from the in-process fake server: the answer to the first
// painted frame, a search's answer applied and painted, and scrolling end to end one page per
// frame, as a table and as the narrow cards. The scrolling figures are the time of a frame.
// Then the side picker over 5,000 sides against a QListView filtered by its proxy: a keystroke
// of the search to its painted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "i18n/accountant.h"
#include "i18n/strings.h"
#include "ui/common/branch_time.h"
#include "ui/common/value_texts.h"
#include "ui/finance/account_register_screen.h"
#include "ui/finance/register_sides.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTimer>

namespace {
constexpr int kCount = 20000;
constexpr int kSides = 5000;
const QString kApi = QStringLiteral("/api/v1");
const QString kPath = QStringLiteral("/financial-accounts/b1/register");
const char* const kKinds[] = {"EXPENSE", "INCOME", "TRANSFER", "SHIFT", "SUPPLIER", "ADJUSTMENT"};

QJsonArray allLines() {
    static const QJsonArray all = [] {
        QJsonArray out;
        const QDate start(2026, 12, 26);
        for (int i = 0; i < kCount; ++i) {
            const bool out_ = i % 3 != 0;
            QJsonObject e{{"entryId", QStringLiteral("e%1").arg(i)},
                          {"transactionId", QStringLiteral("t%1").arg(i)},
                          {"kind", kKinds[i % 6]},
                          {"status", i % 17 == 0 ? "REVERSED" : "POSTED"},
                          {"amount", QStringLiteral("%1%2.%3").arg(out_ ? "-" : "").arg(1000 + i * 7).arg(i % 100, 2, 10, QLatin1Char('0'))},
                          {"balanceAfter", QStringLiteral("%1.00").arg(500000 - i * 3)},
                          {"occurredAt", start.addDays(-i / 40).toString(Qt::ISODate)},
                          {"postedAt", QDateTime(start.addDays(-i / 40 + (i % 5 == 0)), QTime(9, 0), Qt::UTC).toString(Qt::ISODate)},
                          {"postedByName", QStringLiteral("Бухгалтер %1").arg(i % 9)},
                          {"comment", QStringLiteral("Операция %1").arg(i)},
                          {"category", QJsonObject{{"entityId", "c1"}, {"name", QStringLiteral("Статья %1").arg(i % 30)}}}};
            if (i % 4 == 0)
                e.insert("shiftKind", "CASH_OUT");
            out.append(e);
        }
        return out;
    }();
    return all;
}

QJsonObject answerFor(const QString& q) {
    QJsonArray lines;
    if (q.isEmpty()) {
        lines = allLines();
    } else {
        for (const QJsonValue& v : allLines())
            if (v[u"comment"].toString().contains(q))
                lines.append(v);
    }
    return {{"from", "2026-01-01"}, {"to", "2026-12-26"}, {"opening", "0.00"},  {"totalIn", "1.00"},
            {"totalOut", "2.00"},   {"change", "-1.00"},   {"closing", "-1.00"}, {"count", kCount},
            {"lines", lines}};
}

void routes(FakeServer& server) {
    server.on("GET", kApi + kPath, [](const FakeRequest& r) {
        return FakeResponse::json(answerFor(r.query.queryItemValue(QStringLiteral("q"))));
    });
    server.on("GET", kApi + "/financial-accounts", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    server.on("GET", kApi + "/management-categories", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"finance.transaction.create", "finance.adjust"}, routes);
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
}

std::map<std::string, double> gOpen, gSearch, gScroll, gCards;

void scrollTimed(QScrollBar* bar, QWidget* painted, double& ms, long& frames) {
    const auto start = std::chrono::steady_clock::now();
    frames += scrollEndToEnd(bar, painted);
    ms += msSince(start);
}

double perFrame(double ms, long frames) {
    return frames ? ms / double(frames) : 0;
}

int shownLines(const AccountRegisterScreen* page) {
    return page->answer() ? int(page->answer()->value(u"lines").toArray().size()) : -1;
}

void BM_RegisterPage(benchmark::State& state) {
    BenchSignedIn& s = signedIn();
    double open = 0, search = 0, scroll = 0, cards = 0;
    long scrollFrames = 0, cardFrames = 0;
    for (auto _ : state) {
        QWidget window;
        window.resize(1280, 800);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        auto* page = new AccountRegisterScreen(
            s.controller(), QJsonObject{{"id", "b1"}, {"name", "Расчётный счёт"}, {"type", "BANK"}, {"status", "ACTIVE"}},
            QDate(2026, 1, 1), QDate(2026, 12, 26), &window);
        page->resize(1280, 800);
        page->show();
        waitFor([page] { return shownLines(page) == kCount; });
        benchPaintFrame(&window);
        open += msSince(start);

        // The search answer applied: the field's text, the pause skipped.
        auto* field = page->findChild<QLineEdit*>(QStringLiteral("registerSearch"));
        const auto searched = std::chrono::steady_clock::now();
        field->setText(QStringLiteral("Операция 19"));
        page->searchTimer()->stop();
        page->_load();
        waitFor([page] { return shownLines(page) >= 0 && shownLines(page) < kCount && !page->loading(); });
        benchPaintFrame(&window);
        search += msSince(searched);
        field->clear();
        page->searchTimer()->stop();
        page->_load();
        waitFor([page] { return shownLines(page) == kCount && !page->loading(); });

        auto* area = page->findChild<QScrollArea*>(QStringLiteral("accountRegister"));
        scrollTimed(area->verticalScrollBar(), area->viewport(), scroll, scrollFrames);

        window.resize(480, 800);
        page->resize(480, 800);
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        scrollTimed(area->verticalScrollBar(), area->viewport(), cards, cardFrames);
        benchmark::DoNotOptimize(page->cards()->lastPainted());
    }
    const double n = double(state.iterations());
    keepLeast(gOpen, "page", open / n);
    keepLeast(gSearch, "page", search / n);
    keepLeast(gScroll, "page", perFrame(scroll, scrollFrames));
    keepLeast(gCards, "page", perFrame(cards, cardFrames));
    state.counters["open_ms"] = gOpen["page"];
    state.counters["search_ms"] = gSearch["page"];
    state.counters["scroll_frame_ms"] = gScroll["page"];
    state.counters["cards_frame_ms"] = gCards["page"];
    state.counters["cards_frames"] = double(cardFrames) / n;
}

// The plain table gets the same answers from the same server and shows the same cells.
QJsonArray fetch(QNetworkAccessManager& net, const QString& query) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + kPath + query))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    const QJsonArray all = QJsonDocument::fromJson(reply->readAll()).object().value(u"lines").toArray();
    reply->deleteLater();
    return all;
}

void fill(QStandardItemModel& model, const QJsonArray& rows) {
    model.clear();
    model.setColumnCount(7);
    model.setRowCount(int(rows.size()));
    const AccountantTexts& a = appStrings().accountant();
    const BranchClock clock = chosenBranchClock();
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject e = rows[i].toObject();
        const QString amount = e.value(u"amount").toString();
        const bool out = amount.startsWith(u'-');
        const QString cells[] = {dmy(e.value(u"occurredAt").toVariant(), clock),
                                 kindWithNumber(a, e),
                                 sideName(e),
                                 e.value(u"comment").toString(),
                                 out ? QString() : tenge(amount),
                                 out ? tenge(amount.mid(1)) : QString(),
                                 tenge(e.value(u"balanceAfter").toString())};
        for (int c = 0; c < 7; ++c)
            model.setItem(i, c, new QStandardItem(cells[c]));
    }
}

void BM_PlainTable(benchmark::State& state) {
    signedIn();
    QNetworkAccessManager net;
    double open = 0, search = 0, scroll = 0, cards = 0;
    long scrollFrames = 0, cardFrames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QStandardItemModel model;
        fill(model, fetch(net, {}));
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        QTableView view;
        view.verticalHeader()->setDefaultSectionSize(40);
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view.setModel(&proxy);
        view.resize(1280, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
        open += msSince(start);

        const auto searched = std::chrono::steady_clock::now();
        fill(model, fetch(net, QStringLiteral("?q=%D0%9E%D0%BF%D0%B5%D1%80%D0%B0%D1%86%D0%B8%D1%8F%2019")));
        benchPaintFrame(&view);
        search += msSince(searched);
        fill(model, fetch(net, {}));
        QCoreApplication::processEvents();
        benchPaintFrame(&view);

        scrollTimed(view.verticalScrollBar(), view.viewport(), scroll, scrollFrames);
        view.resize(480, 800);
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
        scrollTimed(view.verticalScrollBar(), view.viewport(), cards, cardFrames);
    }
    const double n = double(state.iterations());
    keepLeast(gOpen, "plain", open / n);
    keepLeast(gSearch, "plain", search / n);
    keepLeast(gScroll, "plain", perFrame(scroll, scrollFrames));
    keepLeast(gCards, "plain", perFrame(cards, cardFrames));
    state.counters["open_ms"] = gOpen["plain"];
    state.counters["search_ms"] = gSearch["plain"];
    state.counters["scroll_frame_ms"] = gScroll["plain"];
    state.counters["cards_frame_ms"] = gCards["plain"];
}

// ---- the side picker

QList<RegisterSide> manySides() {
    QList<QJsonObject> accounts, categories, suppliers;
    for (int i = 0; i < kSides; ++i) {
        const QString id = QStringLiteral("x%1").arg(i);
        if (i % 3 == 0)
            accounts.append({{"id", id}, {"name", QStringLiteral("Счёт %1").arg(i)}, {"type", "BANK"}, {"status", "ACTIVE"}});
        else if (i % 3 == 1)
            categories.append({{"id", id}, {"name", QStringLiteral("Статья расходов %1").arg(i)}, {"kind", "OPEX"}});
        else
            suppliers.append({{"id", id}, {"name", QStringLiteral("ТОО Поставщик %1").arg(i)}});
    }
    return registerSides(accounts, categories, suppliers, QStringLiteral("none"));
}

void BM_SidePicker(benchmark::State& state) {
    QWidget window;
    window.resize(520, 600);
    auto* picker = new RegisterSidePicker(manySides(), {QStringLiteral("x7"), QStringLiteral("x8")}, {}, &window);
    picker->resize(520, 600);
    window.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    auto* field = picker->findChild<QLineEdit*>(QStringLiteral("sideSearch"));
    benchKeystroke(
        state, "picker keystroke", [field] { field->setText(QStringLiteral("7")); }, [field] { field->clear(); },
        [&window] { benchPaintFrame(&window); });
}

void BM_PlainPicker(benchmark::State& state) {
    QStringList names;
    for (const RegisterSide& side : manySides())
        names << side.name + u'\n' + side.type;
    QStringListModel model(names);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QListView view;
    view.setModel(&proxy);
    view.resize(520, 380);
    view.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&view);
    benchKeystroke(
        state, "plain keystroke", [&proxy] { proxy.setFilterFixedString(QStringLiteral("7")); },
        [&proxy] { proxy.setFilterFixedString(QString()); }, [&view] { benchPaintFrame(&view); });
}
} // namespace

BENCHMARK(BM_RegisterPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainTable)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SidePicker)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PlainPicker)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("20,000 register entries, answer to first frame", gOpen["page"], gOpen["plain"], 1.0);
        benchVerdict("20,000 register entries, a search's answer applied", gSearch["page"], gSearch["plain"], 1.0);
        benchVerdict("20,000 register entries, scrolling end to end, a frame", gScroll["page"], gScroll["plain"],
                     kBenchScrollLimit);
        benchVerdict("20,000 register entries as cards, scrolling end to end, a frame", gCards["page"],
                     gCards["plain"], kBenchScrollLimit);
        benchVerdict("5,000 sides, a search keystroke", "picker keystroke", "plain keystroke", kBenchLimit);
    });
}
