// The guest import preview with its 300 shown rows (of 305), as the table of a wide page and the
// list of a narrow one, and 2,000 duplicate pairs: from the request to the first painted frame
// and scrolling end to end, against a plain QTableView or QListView of the same texts read from
// the same answers.
#include "bench_run.h"
#include "fake_server.h"
#include "format/tabro_format.h"
#include "i18n/guests/crm_texts.h"
#include "state/guests/duplicates_api.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/duplicates_tab.h"
#include "ui/crm/guest_import_preview_screen.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QRadioButton>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// One full cycle of kActions takes five rows, so 305 rows give 61 of each action. The summary in
// preview() holds that 61 as plain literals and has to change together with this number.
constexpr int kRows = 305;
// Pair i takes customers 2i and 2i + 1, so 2,000 pairs draw on customers 0 to 3999 and no customer
// appears in two pairs.
constexpr int kPairs = 2000;
const QString kBase = BenchSignedIn::base;
const char* const kActions[] = {"CREATE", "UPDATE", "UNCHANGED", "SKIP", "ERROR"};

// Built on the first call and kept for the rest of the process; later calls return a cheap copy,
// since QJsonObject shares its data.
QJsonObject preview() {
    static const QJsonObject answer = [] {
        QJsonArray rows;
        for (int i = 0; i < kRows; ++i) {
            // The index decides all fields of a row. For i = 7: file row 9 (row 1 is the header),
            // action UNCHANGED as 7 % 5 = 2, phone +77010000007, and name number 433 from 55433 %
            // 1000. As 7919 shares no factor with 1000, the name numbers of the 305 rows all
            // differ and come unsorted. Only ERROR rows carry errors and only UPDATE rows carry
            // changes.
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
        // Six columns, of which the first three are matched to fields f0 to f2 and the last three
        // have a null field, so the answer holds both matched and unmatched columns.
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

// The remainders vary the texts: every ninth customer has a null name and every third has two
// addresses instead of one. Customer 18 has no name, 18 orders and two addresses; customer 19 has
// a name, 19 orders and one address.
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
        // Odd pairs have two reasons and even pairs one, so the texts of neighbouring pairs differ
        // in length as well as in content.
        for (int i = 0; i < kPairs; ++i)
            items.append(QJsonObject{{"id", QStringLiteral("d%1").arg(i)},
                                     {"reasons", i % 2 ? QJsonArray{"SAME_NAME", "PHONE_TYPO"} : QJsonArray{"SAME_ADDRESS"}},
                                     {"a", customer(2 * i)},
                                     {"b", customer(2 * i + 1)}});
        return QJsonObject{{"items", items}};
    }();
    return answer;
}

// Both sides of each comparison use this one session and its server. It is made on the first call,
// with the answers built at that point, and is not deleted, so references to it stay valid until
// the process ends.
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

// Opening times in milliseconds, keyed by an entry of kNames, with "plain " in front for the plain
// side. BM_Opens fills it and the callback in main reads it; a key that was not filled reads as 0
// there.
std::map<std::string, double> gOpen;

// The server's answer does not depend on these bytes; they only give the upload a realistic
// weight. In the plain side's request the 200,000 bytes become 266,668 characters of base64.
const PickedGuestFile kFile{.bytes = QByteArray(200000, 'x'), .name = QStringLiteral("guests.csv")};

// The page at 1280 (the table) or 800 (the list) wide; or the duplicates tab at 1100.
struct Shown {
    QWidget window;
    // Borrowed: the scroll area belongs to the page, which belongs to window, so the pointer is
    // good only as long as this object lives.
    QScrollArea* list = nullptr;
    // which is 0 for the table, 1 for the list and 2 for the pairs, the order of kNames. Without
    // open the page is built in the same way and its time is dropped, which is what warming up and
    // scrolling need.
    Shown(int which, double* open = nullptr) {
        // Taken before the clock starts, so that a first call, which makes the session and its
        // answers, is not counted as opening time.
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
            // Runs the event loop by hand until the page has its answer. WaitForMoreEvents sleeps
            // between events rather than spinning, so the wait does not take processor time from
            // the work being timed.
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
        // One more round of events lets pending layout work run before the frame is painted.
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        // Adds to the value instead of setting it, so the caller has to start it at zero.
        if (open)
            *open += msSince(start);
        // Runs after the time is taken. BM_Scrolls needs a bar with a range, and a maximum of 0
        // would mean there is nothing to scroll yet.
        while (list->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
};

// Sends the request and blocks until the reply has finished, running events meanwhile so that the
// network can make progress. A body that is not a JSON object comes back as an empty object, which
// gives a page without rows.
QJsonObject fetched(QNetworkAccessManager& net, int which) {
    const QString path = kBase + (which < 2 ? QStringLiteral("/guest-imports/preview") : QStringLiteral("/crm/duplicates"));
    QNetworkRequest request(QUrl(signedIn().server.url(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = which < 2 ? net.post(request, QJsonDocument(QJsonObject{{"content", QString::fromLatin1(kFile.bytes.toBase64())}}).toJson())
                                     : net.get(request);
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    // The reply has been read in full by now. It is only marked here and goes away when deferred
    // deletes are delivered.
    reply->deleteLater();
    return answer;
}

// What a newcomer writes for the same pages: for the preview a scrolling page of plain widgets
// (heading, five figure boxes, the source choice, a combo box per column, the notices) over a
// QTableView or QListView of the rows, as tall as its rows; for the pairs a QListView of one item
// of the reasons, both sides and the buttons' words per pair.
struct Plain {
    // Declared before page and pairs, hence destroyed after them: the views are gone before the
    // model they show.
    QStandardItemModel model;
    QScrollArea page;
    QTableView* table = nullptr;
    QListView* rows = nullptr;
    QListView pairs;
    QAbstractItemView* view = nullptr;
    // What BM_Scrolls moves and paints. For the preview these are the bar and viewport of the
    // outer page, since the inner view does not scroll; for the pairs they are the list's own.
    QScrollBar* bar = nullptr;
    QWidget* painted = nullptr;
    Plain(int which, double* open = nullptr) {
        // One manager for the run, as a program keeps one: its connection is reused as the
        // app's client reuses its own.
        static auto* kept = new QNetworkAccessManager;
        QNetworkAccessManager& net = *kept;
        const auto start = std::chrono::steady_clock::now();
        const QJsonObject answer = fetched(net, which);
        const CrmTexts& t = appStrings().crm();
        if (which < 2) {
            const GuestImportPreview read = GuestImportPreview::fromJson(answer);
            // The limit of 300 leaves the last five of the 305 rows out of the model, the same
            // number of rows as the measured page shows.
            for (const GuestImportRowView& row : guestImportRowViews(read.rows, t, 300)) {
                // The table gets four cells per row. The list gets one item with the title on the
                // first line and the row number, detail and action on the second.
                if (which == 0) {
                    QList<QStandardItem*> cells;
                    for (const QString& cell : {row.number, row.title, row.action, row.detail})
                        cells << new QStandardItem(cell);
                    model.appendRow(cells);
                } else {
                    model.appendRow(new QStandardItem(row.title + u'\n' + t.row(row.number) + u" · " +
                                                      row.detail + u"  " + row.action));
                }
            }
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            column->addWidget(new QLabel(read.sourceTitle));
            column->addWidget(new QLabel(kFile.name + u" · " + read.format));
            auto* figures = new QHBoxLayout;
            const GuestImportCounts& c = read.summary;
            const std::pair<QString, qint64> counts[] = {{t.newGuests(), c.create}, {t.countUpdate(), c.update},
                                                         {t.countUnchanged(), c.unchanged}, {t.countSkip(), c.skip},
                                                         {t.countErrors(), c.error}};
            for (const auto& [label, count] : counts) {
                auto* box = new QFrame;
                box->setFrameShape(QFrame::StyledPanel);
                auto* lines = new QVBoxLayout(box);
                lines->addWidget(new QLabel(label));
                lines->addWidget(new QLabel(QString::number(count)));
                figures->addWidget(box);
            }
            column->addLayout(figures);
            auto* sources = new QHBoxLayout;
            sources->addWidget(new QRadioButton(QStringLiteral("Foodpicasso")));
            sources->addWidget(new QRadioButton(t.otherSystem()));
            column->addLayout(sources);
            auto* mapping = new QGridLayout;
            int i = 0;
            for (const GuestImportColumn& col : read.columns) {
                auto* combo = new QComboBox;
                combo->addItem(t.skipColumn());
                for (const GuestImportField& field : read.fields)
                    combo->addItem(field.label);
                auto* cell = new QVBoxLayout;
                cell->addWidget(new QLabel(col.header));
                cell->addWidget(combo);
                mapping->addLayout(cell, i / 4, i % 4);
                ++i;
            }
            column->addLayout(mapping);
            QAbstractItemView* list = nullptr;
            if (which == 0) {
                table = new QTableView;
                table->setModel(&model);
                table->resizeRowsToContents();
                // length() is the sum of the row heights, so the rows have to be fitted to their
                // contents first. At this height the table shows all its rows at once and the page
                // around it does the scrolling.
                table->setFixedHeight(table->horizontalHeader()->height() + table->verticalHeader()->length() + 4);
                list = table;
            } else {
                rows = new QListView;
                rows->setModel(&model);
                // Takes the first row's height for all of them, which fits because the items are
                // built alike, as two lines of text. An item with more lines would make the height
                // too small.
                rows->setFixedHeight(rows->sizeHintForRow(0) * model.rowCount() + 4);
                list = rows;
            }
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            column->addWidget(list);
            // The scroll area takes ownership of body here. Qt wants the widget's layout in place
            // before this call, which is why the page is filled first.
            page.setWidget(body);
            page.setWidgetResizable(true);
            page.resize(which == 0 ? 1280 : 800, 800);
            page.show();
            view = list;
            bar = page.verticalScrollBar();
            painted = page.viewport();
            QCoreApplication::processEvents();
            benchPaintFrame(&page);
        } else {
            for (const QJsonValue& v : answer.value(u"items").toArray()) {
                const DuplicatePair pair = DuplicatePair::fromJson(v.toObject());
                QStringList reasons;
                for (const QString& code : pair.reasons)
                    reasons << t.duplicateReason(code);
                QString text = t.alike(reasons.join(u", "));
                // Both sides go through the same steps, left first. A missing name becomes the "no
                // name" text and a missing last order date is passed on as an empty string.
                for (const DuplicateCustomer& side : {pair.a, pair.b}) {
                    text += u'\n' + side.name.value_or(t.noName()) + u" · " + TabroFormat::phone(side.phone) + u'\n' +
                            t.duplicateSide(QString::number(side.ordersCount), CrmLabels::dmy(side.lastOrderAt.value_or(QString()), &t));
                    for (const QString& address : side.addresses)
                        text += u'\n' + address;
                }
                model.appendRow(new QStandardItem(text + u'\n' + t.keepLeft() + u"  " + t.keepRight() + u"  " +
                                                  t.differentPeople()));
            }
            pairs.setModel(&model);
            // Scrolling by item would make the bar count pairs instead of pixels. By pixel, its
            // steps mean the same as those of the scroll area it is compared with.
            pairs.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            pairs.resize(1100, 800);
            pairs.show();
            view = &pairs;
            bar = pairs.verticalScrollBar();
            painted = pairs.viewport();
            QCoreApplication::processEvents();
            benchPaintFrame(&pairs);
        }
        if (open)
            *open += msSince(start);
    }
};

// Indexed by which and by the benchmark's Arg. The strings are also the keys under which results
// are stored and looked up, so the order here, the Args and what[] in main must agree.
const char* const kNames[] = {"preview table", "preview list", "pairs"};

// One untimed first, as benchFirstFrames does: the first page of a process also loads the fonts
// and grows the heap that every later one reuses, so whichever side ran first would pay for the
// other.
void BM_Opens(benchmark::State& state) {
    const int which = int(state.range(0));
    { Shown warm(which); }
    { Plain warm(which); }
    // processEvents() does not deliver deferred deletes when no event loop is running, so what the
    // warm-up handed to deleteLater() is removed here, before the timed passes begin.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const BenchMedians open = benchTimedInTurn(
        state, [which] { return benchOpenMs<Shown>(which); }, [which] { return benchOpenMs<Plain>(which); });
    keepLeast(gOpen, kNames[which], open.ours);
    keepLeast(gOpen, std::string("plain ") + kNames[which], open.plain);
}
void BM_Scrolls(benchmark::State& state) {
    const int which = int(state.range(0));
    // Both pages are built once, untimed, and stay alive for the whole run, because the bars and
    // viewports passed on below are borrowed from them.
    Shown shown(which);
    Plain plain(which);
    benchScrollsInTurn(
        state,
        {std::string(kNames[which]) + " scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
        {std::string("plain ") + kNames[which] + " scroll", plain.bar, plain.painted});
}
} // namespace

// The Args 0, 1 and 2 are the values of which. The fixed iteration count stops the library from
// choosing its own number of rounds.
BENCHMARK(BM_Opens)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        const char* const what[] = {"300 file rows as a table", "300 file rows as a list", "2,000 duplicate pairs"};
        for (int i = 0; i < 3; ++i) {
            const std::string name = kNames[i];
            // Opening times are passed as numbers from gOpen, while scrolling results are passed
            // by name. For i = 2 the names are "pairs scroll" and "plain pairs scroll", spelled
            // exactly as BM_Scrolls gave them.
            benchVerdict(std::string(what[i]) + ", the answer to the first painted frame", gOpen[name],
                         gOpen["plain " + name], kBenchLimit);
            benchVerdict(std::string(what[i]) + ", scrolling end to end", name + " scroll",
                         "plain " + name + " scroll", kBenchScrollLimit);
        }
    });
}
