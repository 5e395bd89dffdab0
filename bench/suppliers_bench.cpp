// The supplier catalogue's long lists, loaded from the in-process fake server: the suppliers tab
// with 3,000 suppliers and a supplier's sheet whose price journal holds 10,000 entries. Each from
// the request to the first painted frame and scrolled end to end, against a plain QListView of
// the same texts, read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/menu/menu_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/purchase/supplier_sheet.h"
#include "ui/purchase/suppliers_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {
// Times two real screens opening and scrolling very long lists, each beside a bare Qt list of the
// same rows. Each benchmark hands inTurn() a pair of closures; it runs both once untimed, then in
// turns, with ours() driving the real screen and plain() the bare list. Both sides use one
// signed-in session and its fake server, created on first use. Timings reach main() through gOpen
// and gScroll, while gHeight passes the real page's height to plain(), which derives its row pitch
// from it.
constexpr int kSuppliers = 3000;
constexpr int kEntries = 10000;
const QString kApi = QStringLiteral("/api/v1");
const QSize kSize(1600, 1000);

QJsonObject suppliers() {
    QJsonArray items;
    for (int i = 0; i < kSuppliers; ++i) {
        QJsonObject s{{"id", QStringLiteral("s%1").arg(i)},
                      {"name", QStringLiteral("ТОО «Поставщик %1»").arg(i)},
                      {"contactName", QStringLiteral("Айгерим %1").arg(i % 50)},
                      {"leadTimeDays", i % 7},
                      {"minOrderAmount", QStringLiteral("%1.00").arg(5000 + i)},
                      {"version", 1}};
        // Odd suppliers get whatsapp and even ones phone, never both, so the plain side's choice
        // between the keys takes each branch for half of the rows. Supplier 9 has whatsapp, a lead
        // time of 2 (9 % 7) and a minimum order of 5009.00.
        s.insert(i % 2 ? "whatsapp" : "phone", QStringLiteral("+7701%1").arg(1000000 + i));
        items.append(s);
    }
    return QJsonObject{{"items", items}};
}

QJsonObject journal() {
    const QStringList codes{"SUPPLIER_RAISED", "NEW_CONTRACT", "INPUT_ERROR", QString()};
    QJsonArray items;
    for (int i = 0; i < kEntries; ++i) {
        const QString code = codes[i % codes.size()];
        // Every fourth entry (3, 7, 11) has a null reasonCode and every ninth, from 0 on, a null
        // priceBefore; entry 27 lacks both. Elsewhere the price moves by 0.15: entry 10 goes from
        // 1010.30 to 1010.45.
        items.append(QJsonObject{{"id", QStringLiteral("j%1").arg(i)},
                                 {"supplierProductName", QStringLiteral("Мука пшеничная, мешок %1").arg(i % 40)},
                                 {"priceBefore", i % 9 ? QJsonValue(QStringLiteral("%1.30").arg(1000 + i)) : QJsonValue()},
                                 {"priceAfter", QStringLiteral("%1.45").arg(1000 + i)},
                                 {"reasonCode", code.isEmpty() ? QJsonValue() : QJsonValue(code)},
                                 {"reason", code.isEmpty() ? QStringLiteral("Своя причина") : QStringLiteral("Причина: с марта")},
                                 {"changedByName", "Данияр Ахметов"},
                                 {"changedAt", "2026-03-05T03:07:00Z"}});
    }
    return QJsonObject{{"items", items}};
}

QJsonObject positions() {
    return QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Мука"}, {"terms", QJsonObject{{"price", "12.30"}}}},
                                            QJsonObject{{"id", "p2"}, {"name", "Соль"}}}}};
}

// Made on the first call and never deleted, so both benchmarks share one session. The JSON is
// built when the routes are registered, not per request.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"po.create", "supplier.manage"}, [](FakeServer& server) {
        server.on("GET", kApi + "/suppliers", FakeResponse::json(suppliers()));
        server.on("GET", kApi + "/supplier-products", FakeResponse::json(positions()));
        server.on("GET", kApi + "/suppliers/s1/price-journal", FakeResponse::json(journal()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;
// Content height of the real page in pixels, by the name given to ours(). Only timed passes write
// it.
std::map<std::string, int> gHeight;

// Blocks by running the event loop itself, which the reply needs in order to progress. An answer
// that is not a JSON object comes back as an empty object and so yields no rows.
QJsonObject fetch(const QString& path) {
    static QNetworkAccessManager* net = new QNetworkAccessManager;
    QNetworkReply* reply = net->get(QNetworkRequest(QUrl(signedIn().server.url(kApi + path))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject read = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return read;
}

// One page opened to its first frame and scrolled end to end, timed into f; untimed without f.
void ours(BenchPasses* f, const std::string& name, const QString& pageKey, int rows,
          const std::function<QWidget*(BusinessController&, QWidget*)>& make,
          const std::function<bool(QWidget*)>& loaded) {
    // Taken before the clock starts, as the first call builds the server and its large answers.
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(kSize);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    QWidget* screen = make(bench.controller(), &window);
    screen->resize(kSize);
    screen->show();
    // Looked up once, right after construction, so the scroll area must have pageKey as its object
    // name from the start and stay the same object through loading.
    auto* area = screen->findChild<QScrollArea*>(pageKey);
    // Having the data is not enough, as the list may not be laid out yet. The scroll range must
    // also reach ten pixels per row, 30,000 for the suppliers and 100,000 for the journal; much
    // flatter rows would keep this loop waiting.
    while (!loaded(screen) || area->verticalScrollBar()->maximum() < rows * 10)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    if (!f)
        return;
    f->open.push_back(msSince(start));
    // Runs between the two clocks, so its time is in neither figure.
    benchSettle();
    gHeight[name] = area->widget()->height();
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f->scroll.push_back(msSince(scrolled));
}

// The same texts, as a newcomer would show them.
void plain(BenchPasses* f, const QString& path,
           const std::function<QList<QStringList>(const QJsonObject&)>& texts, const std::string& ours) {
    // Starts before the request, so the transfer, the parsing, the wording of the rows and the
    // filling of the model all count as opening.
    const auto start = std::chrono::steady_clock::now();
    const QJsonObject read = fetch(path);
    QStandardItemModel model;
    const QList<QStringList> rows = texts(read);
    for (const QStringList& row : rows)
        model.appendRow(new QStandardItem(row.join(u'\n')));
    // No filter or sort is set, so the rows keep their order. Model and proxy are declared before
    // the view and therefore outlive it.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // Here ours is the key into gHeight and hides the function of that name. Using the real page's
    // average row height brings the two scroll ranges close: 240,000 pixels over 3,000 rows would
    // give 80. The pitch is 40 while no height is known or when the answer is empty.
    const int pitch =
        gHeight[ours] > 0 && !rows.isEmpty() ? std::max(1, gHeight[ours] / int(rows.size())) : 40;
    QListView view;
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setUniformItemSizes(true);
    view.setGridSize(QSize(kSize.width() - 20, pitch));
    view.setModel(&proxy);
    view.resize(kSize);
    view.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&view);
    if (!f)
        return;
    f->open.push_back(msSince(start));
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(view.verticalScrollBar(), view.viewport());
    f->scroll.push_back(msSince(scrolled));
}

// One page and one view opened untimed first: the first page of a process also fills the heap
// and the caches every later one reuses. Then a pass of each in turn.
template <typename Ours, typename Plain>
void inTurn(benchmark::State& state, const std::string& oursName, const std::string& plainName, Ours&& ours,
            Plain&& plain) {
    // A null BenchPasses makes each side return after its first frame, with no scrolling and
    // nothing recorded.
    ours(nullptr);
    plain(nullptr);
    // Carries out pending deleteLater() calls, such as the one in fetch(), instead of leaving them
    // to the timed passes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BenchPasses o, p;
    benchInTurn(
        state, [&] { ours(&o); }, [&] { plain(&p); });
    benchKeepPasses(state, gOpen, gScroll, oursName, o, plainName, p);
}

void BM_Suppliers(benchmark::State& state) {
    const MenuTexts& t = Strings::of().menu();
    const auto ourSide = [](BenchPasses* f) {
        ours(
            f, "suppliers", QStringLiteral("suppliersList"), kSuppliers,
            [](BusinessController& c, QWidget* parent) -> QWidget* { return new SuppliersTab(c, parent); },
            [](QWidget* w) { return static_cast<SuppliersTab*>(w)->suppliers().has_value(); });
    };
    const auto plainSide = [&t](BenchPasses* f) {
        plain(
            f, QStringLiteral("/suppliers"),
            [&t](const QJsonObject& read) {
                QList<QStringList> rows;
                for (const QJsonValue& v : read.value(u"items").toArray()) {
                    const QJsonObject s = v.toObject();
                    QStringList parts{s.value(u"contactName").toString()};
                    parts << (s.contains(u"whatsapp") ? s.value(u"whatsapp").toString()
                                                      : s.value(u"phone").toString());
                    parts << t.leadTime(QString::number(s.value(u"leadTimeDays").toInt()));
                    parts << t.minOrder(tengeWhole(s.value(u"minOrderAmount").toString()));
                    rows.append({s.value(u"name").toString(), parts.join(QStringLiteral(" · "))});
                }
                return rows;
            },
            "suppliers");
    };
    inTurn(state, "suppliers", "plainSuppliers", ourSide, plainSide);
}
void BM_Journal(benchmark::State& state) {
    // The id s1 must agree with the route in signedIn(), the page key supplierSheet-s1 and the
    // path the plain side reads.
    const SupplierRecord supplier =
        SupplierRecord::fromJson(QJsonObject{{"id", "s1"}, {"name", "ТОО «Поставщик 1»"}});
    const MenuTexts& t = Strings::of().menu();
    const auto ourSide = [supplier](BenchPasses* f) {
        // The sheet counts as loaded only with exactly kEntries entries, so a journal() that sent
        // another number would leave ours() waiting.
        ours(
            f, "journal", QStringLiteral("supplierSheet-s1"), kEntries,
            [supplier](BusinessController& c, QWidget* parent) -> QWidget* {
                return new SupplierSheet(c, supplier, parent);
            },
            [](QWidget* w) { return static_cast<SupplierSheet*>(w)->journal().size() == kEntries; });
    };
    const auto plainSide = [&t](BenchPasses* f) {
        plain(
            f, QStringLiteral("/suppliers/s1/price-journal"),
            [&t](const QJsonObject& read) {
                QList<QStringList> rows;
                for (const QJsonValue& v : read.value(u"items").toArray()) {
                    const QJsonObject e = v.toObject();
                    const QJsonValue before = e.value(u"priceBefore");
                    // A null priceBefore is not a string and becomes nullopt, so priceChange()
                    // gets no old price; entry 0 is such a case.
                    const std::optional<QString> shownBefore =
                        before.isString() ? std::optional<QString>(tenge(before.toString())) : std::nullopt;
                    QStringList facts;
                    // A code wins over the text: entry 1 is worded from NEW_CONTRACT and its
                    // reason is left out, while entry 3 has no code and shows its own reason.
                    if (e.value(u"reasonCode").isString())
                        facts << t.priceReason(e.value(u"reasonCode").toString());
                    else
                        facts << e.value(u"reason").toString();
                    facts << e.value(u"changedByName").toString() << dmyHm(e.value(u"changedAt").toVariant());
                    rows.append({t.priceChange(e.value(u"supplierProductName").toString(), shownBefore,
                                               tenge(e.value(u"priceAfter").toString())),
                                 facts.join(QStringLiteral(" · "))});
                }
                return rows;
            },
            "journal");
    };
    inTurn(state, "journal", "plainJournal", ourSide, plainSide);
}
} // namespace

BENCHMARK(BM_Suppliers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Journal)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // The keys must match the names passed to inTurn(): operator[] would add a misspelled one with
    // the value 0.
    return benchMain(argc, argv, [] {
        benchVerdict("suppliers tab, 3,000 suppliers, the answer to the first painted frame", gOpen["suppliers"],
                     gOpen["plainSuppliers"], kBenchLimit);
        benchVerdict("suppliers tab, 3,000 suppliers, scrolling end to end", gScroll["suppliers"],
                     gScroll["plainSuppliers"], kBenchScrollLimit);
        benchVerdict("supplier sheet, price journal of 10,000, the answer to the first painted frame", gOpen["journal"],
                     gOpen["plainJournal"], kBenchLimit);
        benchVerdict("supplier sheet, price journal of 10,000, scrolling end to end", gScroll["journal"],
                     gScroll["plainJournal"], kBenchScrollLimit);
    });
}
