// An account register of 20,000 entries against a plain QTableView over a QSortFilterProxyModel
// of the same cells, both loaded from the in-process fake server: the answer to the first
// painted frame, a search's answer applied and painted, and scrolling end to end one page per
// frame, as a table and as the narrow cards (the scrolling figures are the time of the whole pass;
// the cards against a plain list of the same cells, an entry's one under another).
// Then the side picker over 5,000 sides against a QListView filtered by its proxy: a keystroke
// of the search to its painted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "state/common/record_answers.h"
#include "ui/common/branch_time.h"
#include "ui/common/value_texts.h"
#include "ui/finance/registers/account_register_screen.h"
#include "ui/finance/registers/register_sides.h"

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

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

int shownLines(const AccountRegisterScreen* page) {
    return page->answer() ? int(page->answer()->lines.size()) : -1;
}

// The register, made, loaded and painted once, as a table (wide) or as cards.
template <int Width> struct ShownPage {
    QWidget window;
    AccountRegisterScreen* page;
    QScrollArea* scroll;
    ShownPage() {
        window.resize(Width, 800);
        page = new AccountRegisterScreen(
            signedIn().controller(),
            MoneyAccount{.id = "b1", .name = "Расчётный счёт", .type = "BANK", .status = "ACTIVE"},
            QDate(2026, 1, 1), QDate(2026, 12, 26), &window);
        page->resize(Width, 800);
        window.show();
        waitFor([this] { return shownLines(page) == kCount; });
        scroll = page->findChild<QScrollArea*>(QStringLiteral("accountRegister"));
        benchPaintFrame(&window);
    }
    // The search's answer applied: the field's text, the pause skipped.
    void search(const QString& text) {
        page->findChild<QLineEdit*>(QStringLiteral("registerSearch"))->setText(text);
        page->_load();
        waitFor([this, text] {
            const int n = shownLines(page);
            return !page->loading() && n >= 0 && (text.isEmpty() ? n == kCount : n < kCount);
        });
        benchPaintFrame(&window);
    }
};

// The plain table gets the same answers from the same server and shows the same cells.
QJsonArray fetch(QNetworkAccessManager& net, const QString& query) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kApi + kPath + query))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonArray all = QJsonDocument::fromJson(reply->readAll()).object().value(u"lines").toArray();
    reply->deleteLater();
    return all;
}

// An entry's seven cells: date, kind and number, side, comment, in, out, balance after.
QStringList cellsOf(const QJsonObject& e, const AccountantTexts& a, const BranchClock& clock) {
    const QString amount = e.value(u"amount").toString();
    const bool out = amount.startsWith(u'-');
    // The kind and side texts take the entry's record, read once as the register reads it.
    const AccountRegisterLine line = AccountRegisterLine::fromJson(e);
    return {dmy(e.value(u"occurredAt").toVariant(), clock),
            kindWithNumber(a, line),
            sideName(line),
            e.value(u"comment").toString(),
            out ? QString() : tenge(amount),
            out ? tenge(amount.mid(1)) : QString(),
            tenge(e.value(u"balanceAfter").toString())};
}

void fill(QStandardItemModel& model, const QJsonArray& rows) {
    model.clear();
    model.setColumnCount(7);
    model.setRowCount(int(rows.size()));
    const AccountantTexts& a = appStrings().accountant();
    const BranchClock clock = chosenBranchClock();
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList cells = cellsOf(rows[i].toObject(), a, clock);
        for (int c = 0; c < 7; ++c)
            model.setItem(i, c, new QStandardItem(cells[c]));
    }
}

// The narrow side: an entry's cells one under another (those not empty), one word-wrapped
// item an entry, as the cards show them.
struct PlainCards {
    QNetworkAccessManager net;
    QStandardItemModel model;
    QListView view;
    explicit PlainCards(int width) {
        const AccountantTexts& a = appStrings().accountant();
        const BranchClock clock = chosenBranchClock();
        for (const QJsonValue& row : fetch(net, {})) {
            QStringList cells = cellsOf(row.toObject(), a, clock);
            cells.removeAll(QString());
            model.appendRow(new QStandardItem(cells.join(u'\n')));
        }
        view.setModel(&model);
        view.setWordWrap(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(width, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
};

template <int Width> struct PlainTable {
    QNetworkAccessManager net;
    QStandardItemModel model;
    QStandardItemModel next;
    QSortFilterProxyModel proxy;
    QTableView view;
    PlainTable() {
        fill(model, fetch(net, {}));
        proxy.setSourceModel(&model);
        view.verticalHeader()->setDefaultSectionSize(40);
        view.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        view.setModel(&proxy);
        view.resize(Width, 800);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
    // The answer fills a model apart, which then takes the other's place.
    void search(const QString& query) {
        QStandardItemModel& filled = proxy.sourceModel() == &model ? next : model;
        fill(filled, fetch(net, query));
        proxy.setSourceModel(&filled);
        benchPaintFrame(&view);
    }
};

const QString kSearch = QStringLiteral("Операция 19");
const QString kSearchQuery = QStringLiteral("?q=%D0%9E%D0%BF%D0%B5%D1%80%D0%B0%D1%86%D0%B8%D1%8F%2019");

// The sign-in and the server's 20,000 entries are made before the clock runs, so that neither
// side's first frame pays for them.
void warmUp() {
    signedIn();
    allLines();
}

void BM_RegisterFirstFrame(benchmark::State& state) {
    warmUp();
    benchFirstFramesInTurn<ShownPage<1280>, PlainTable<1280>>(state, "register first frame",
                                                              "plain first frame");
}

// A search's answer and the one that shows all again, each applied and painted.
// Each side's clock also takes what its searches left pending, as when it ran alone and that
// landed in its own next search; in turn it would land in the other's.
void BM_Searches(benchmark::State& state) {
    ShownPage<1280> shown;
    PlainTable<1280> plain;
    const BenchMedians search = benchTimedInTurn(
        state,
        [&] {
            return benchSecondsOf([&] {
                shown.search(kSearch);
                shown.search(QString());
                benchSettle();
            });
        },
        [&] {
            return benchSecondsOf([&] {
                plain.search(kSearchQuery);
                plain.search(QString());
                benchSettle();
            });
        });
    record(state, "register search", search.ours, 1);
    record(state, "plain search", search.plain, 1);
}

void BM_RegisterScroll(benchmark::State& state) {
    ShownPage<1280> shown;
    PlainTable<1280> plain;
    benchScrollsInTurn(state,
                       {"register scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}

// The cards' content height, for the plain list to scroll the same.
int gCardsHeight = 0;

void BM_CardsScroll(benchmark::State& state) {
    ShownPage<480> shown;
    benchScrolls(state, "cards scroll", shown.scroll->verticalScrollBar(), shown.scroll->viewport());
    // Read once scrolled: rows not yet measured are told from a sample until then.
    gCardsHeight = shown.scroll->widget()->height();
}

void BM_PlainNarrowScroll(benchmark::State& state) {
    PlainCards plain(480);
    // The plain items as tall as the cards on average, so that both scroll the same height
    // (a card's padding and gaps make it taller than the item of its texts).
    if (gCardsHeight > 0 && plain.model.rowCount() > 0) {
        plain.view.setUniformItemSizes(true);
        plain.view.setGridSize(QSize(480 - 20, gCardsHeight / plain.model.rowCount()));
    }
    benchScrolls(state, "plain narrow scroll", plain.view.verticalScrollBar(), plain.view.viewport());
}

// ---- the side picker

QList<RegisterSide> manySides() {
    QList<MoneyAccount> accounts;
    QList<QJsonObject> categories, suppliers;
    for (int i = 0; i < kSides; ++i) {
        const QString id = QStringLiteral("x%1").arg(i);
        if (i % 3 == 0)
            accounts.append(
                {.id = id, .name = QStringLiteral("Счёт %1").arg(i), .type = "BANK", .status = "ACTIVE"});
        else if (i % 3 == 1)
            categories.append(
                QJsonObject{{"id", id}, {"name", QStringLiteral("Статья расходов %1").arg(i)}, {"kind", "OPEX"}});
        else
            suppliers.append(QJsonObject{{"id", id}, {"name", QStringLiteral("ТОО Поставщик %1").arg(i)}});
    }
    return registerSides(accounts, recordsOf<MoneyCategory>(categories), recordsOf<SupplierRecord>(suppliers),
                         QStringLiteral("none"));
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
    benchKeystrokesInTurn(state,
                          {"picker keystroke", [field] { field->setText(QStringLiteral("7")); },
                           [field] { field->clear(); }, [&window] { benchPaintFrame(&window); }},
                          {"plain keystroke", [&proxy] { proxy.setFilterFixedString(QStringLiteral("7")); },
                           [&proxy] { proxy.setFilterFixedString(QString()); },
                           [&view] { benchPaintFrame(&view); }});
}
} // namespace

BENCHMARK(BM_RegisterFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Searches)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegisterScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CardsScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlainNarrowScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SidePicker)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("20,000 register entries, answer to first frame", "register first frame", "plain first frame",
                     kBenchNoSlowerLimit);
        benchVerdict("20,000 register entries, a search's answer applied", "register search", "plain search", kBenchNoSlowerLimit);
        benchVerdict("20,000 register entries, scrolling end to end", "register scroll", "plain scroll",
                     kBenchScrollLimit);
        benchVerdict("20,000 register entries as cards, scrolling end to end", "cards scroll",
                     "plain narrow scroll", kBenchScrollLimit);
        benchVerdict("5,000 sides, a search keystroke", "picker keystroke", "plain keystroke", kBenchLimit);
    });
}
