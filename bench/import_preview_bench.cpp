// The import preview of a file of 5,000 rows (a tenth of them errors) from the in-process fake
// server: from the request to the first painted frame and scrolling the page end to end (the
// rows the kit table, 300 of them built), against the same page in plain widgets (labels and
// frames, a combo box per column, a QTableView over a proxy) read from the same answer.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/tabro_strings.h"
#include "ui/imports/import_contents.h"
#include "ui/imports/import_preview_screen.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

#include <atomic>
#include <memory>
#include <vector>

namespace {
constexpr int kRows = 5000;
// Caps the plain table's rows and is also the divisor when plainPass works out a row height, so it
// should equal the number of rows the measured page builds.
constexpr int kShown = 300;
const QString kApi = QStringLiteral("/api/v1");
// Both windows get this size, so that both sides lay out to the same width and paint the same
// area.
const QSize kSize(1280, 900);

// The answer of one pass; the names carry the pass, so that no pass finds the texts of the one
// before already laid out, as a user opening a new file does not.
QJsonObject preview(int pass) {
    QJsonArray rows;
    for (int i = 0; i < kRows; ++i) {
        // One row in ten is an error: 500 of the 5,000, and 30 of the first 300. Row numbers start
        // at 2, below the header: i = 3 is file row 5 and an error, i = 4 is row 6 and a CREATE, i
        // = 5 is row 7 and an UPDATE.
        const bool error = i % 10 == 3;
        QJsonObject r{{"row", i + 2},
                      {"name", QStringLiteral("Позиция склада %1-%2").arg(pass).arg(i)},
                      {"action", error ? "ERROR" : (i % 2 ? "UPDATE" : "CREATE")}};
        if (error)
            r.insert("errors", QJsonArray{"единица «уп» не найдена"});
        else
            r.insert("changes", QJsonArray{"фасовка: 1 кг → 10 кг"});
        rows.append(r);
    }
    // The summary leaves out "unchanged" and "skip", which a reader therefore has to take as zero.
    // The error count of 500 is a literal that follows from kRows and the one in ten above.
    return QJsonObject{
        {"kind", "INVENTORY_ITEMS"},
        {"source", QJsonObject{{"title", "Позиции склада"}, {"format", "XLSX"}}},
        {"header", QJsonObject{{"row", 1},
                               {"columns", QJsonArray{QJsonObject{{"index", 0}, {"header", "Код"}, {"field", "code"}},
                                                      QJsonObject{{"index", 1}, {"header", "Название"}, {"field", "name"}}}}}},
        {"fields", QJsonArray{QJsonObject{{"field", "code"}, {"label", "Код"}},
                              QJsonObject{{"field", "name"}, {"label", "Название"}, {"required", true}}}},
        {"summary", QJsonObject{{"create", 2250}, {"update", 2250}, {"error", 500}}},
        {"rows", rows}};
}

// Made on the first call and kept until the process ends. previewPass makes that call before its
// clock starts, so building 16 answers of 5,000 rows each stays out of the times.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"stock.view"}, [](FakeServer& server) {
        // Made before any clock starts: the server only hands them out.
        auto answers = std::make_shared<std::vector<FakeResponse>>();
        for (int pass = 0; pass < 16; ++pass)
            answers->push_back(FakeResponse::json(preview(pass)));
        auto next = std::make_shared<std::atomic<size_t>>(0);
        // Each request takes the next answer, whichever side asks, so the two sides of a round get
        // different names too. After 16 requests the counter wraps, 16 % 16 = 0, and the
        // seventeenth gets the names of pass 0 again.
        server.on("POST", kApi + "/imports/preview", [answers, next](const FakeRequest&) {
            return (*answers)[next->fetch_add(1) % answers->size()];
        });
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;
// Frames painted in the latest scroll of each side. Each pass overwrites its entry, so the report
// shows the last pass and no average.
std::map<std::string, int> gFrames;
// Carries the measured page's height from previewPass to plainPass. Zero means that no preview has
// been laid out yet, and the plain page then keeps its own row heights.
int gOursHeight = 0;
int gPlainHeight = 0;

// One complete pass: a new window, the page opened and painted, then scrolled. The window is
// local, so the page dies with it and the next pass starts from nothing.
void previewPass(BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    // The contents do not matter to the result, as the server's handler ignores the request.
    const ImportFile file{.bytes = QByteArray("Код;Название\n"), .name = QStringLiteral("склад.xlsx")};
    QWidget window;
    window.resize(kSize);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* page =
        new ImportPreviewScreen(bench.controller(), QStringLiteral("INVENTORY_ITEMS"), file, &window);
    page->resize(kSize);
    page->show();
    // Looked up before the answer has arrived, so the page has to create its scroll area in the
    // constructor and keep the same one when the rows come in.
    auto* area = page->findChild<QScrollArea*>(QStringLiteral("importPreviewScroll"));
    // Waits for two things: the answer has been read, and the rows are laid out taller than the
    // viewport. A bar without a range would leave nothing to scroll in the second half of the
    // pass.
    while (!page->preview() || area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    // Taken before benchSettle(), so the work left over after the first frame counts neither as
    // opening nor as scrolling.
    f.open.push_back(msSince(start));
    benchSettle();
    // Read after settling, when the layout has its final height; plainPass sizes its rows to match
    // it.
    gOursHeight = area->widget()->height();
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames["preview"] = scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// What a newcomer reads from the answer: every row, since the error lines and counts need them.
struct PlainRow {
    // 0 stands for an entry without a row in the file; it is shown with a "new" text instead of a
    // number, both in the error lines and in the table.
    qint64 row = 0;
    QString name;
    QString action;
    QStringList errors;
    // Errors, then changes, then notes, joined with "; " into the text of the table's last column.
    QString detail;
};

// A pointSize of 0 keeps the default size, and the font is touched only when a size or bold is
// asked for. Plain text is set explicitly because QLabel otherwise guesses, and a name from a file
// that looks like markup would be drawn as markup.
QLabel* plainLabel(const QString& text, QWidget* parent, int pointSize = 0, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (pointSize > 0 || bold) {
        QFont font = label->font();
        if (pointSize > 0)
            font.setPointSize(pointSize);
        font.setBold(bold);
        label->setFont(font);
    }
    return label;
}

QFrame* plainBox(QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::StyledPanel);
    return box;
}

// The same page in plain widgets: the source line, five count tiles, the column choices, the
// error notice with the same lines, the first 300 rows in a QTableView over a proxy, the bar.
struct PlainPage {
    QWidget window;
    QScrollArea* scroll = nullptr;
    QTableView* table = nullptr;
    QStandardItemModel model{0, 4};
    QSortFilterProxyModel proxy;

    // Makes the table exactly as tall as its rows, header and frame, so it has nothing to scroll
    // itself. 300 rows of 30 pixels with a header of 25 and a frame of 1 give 9000 + 25 + 2 =
    // 9027. The height is fixed and does not follow the rows, so this has to be called again after
    // their height changes.
    void fitTable() const {
        table->setFixedHeight(table->verticalHeader()->length() + table->horizontalHeader()->sizeHint().height() +
                              2 * table->frameWidth());
    }

    // Reads all rows first, then builds the page from top to bottom. The title, the error note and
    // the buttons go into the window's own layout and stay in place; the rest goes into body and
    // scrolls.
    PlainPage(const QJsonObject& answer, const QString& fileName) {
        const ControlTexts& t = Strings::of().control();
        std::vector<PlainRow> rows;
        const QJsonArray rowsJson = answer.value(u"rows").toArray();
        rows.reserve(size_t(rowsJson.size()));
        for (const QJsonValue& v : rowsJson) {
            const QJsonObject r = v.toObject();
            PlainRow row{.row = r.value(u"row").toInteger(),
                         .name = r.value(u"name").toString(),
                         .action = r.value(u"action").toString()};
            QStringList detail;
            // A key that is missing from the row gives an empty array, so a row without errors,
            // changes or notes needs no check of its own.
            for (const QJsonValue& e : r.value(u"errors").toArray())
                row.errors << e.toString();
            detail << row.errors;
            for (const QJsonValue& c : r.value(u"changes").toArray())
                detail << c.toString();
            for (const QJsonValue& n : r.value(u"notes").toArray())
                detail << n.toString();
            row.detail = detail.join(QStringLiteral("; "));
            rows.push_back(std::move(row));
        }

        auto* pageLayout = new QVBoxLayout(&window);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(plainLabel(t.previewTitle(), &window, 14, true));
        scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);

        const QJsonObject source = answer.value(u"source").toObject();
        const QJsonObject header = answer.value(u"header").toObject();
        column->addWidget(plainLabel(source.value(u"title").toString(), body, 16, true));
        column->addWidget(plainLabel(fileName + QStringLiteral(" · ") + t.importFormat(source.value(u"format").toString()) +
                                         QStringLiteral(", ") + t.headerRow(header.value(u"row").toInt()),
                                     body));

        const QJsonObject summary = answer.value(u"summary").toObject();
        auto* tiles = new QGridLayout;
        // Each entry is the label, the key in the summary and the note. The key in the middle is
        // what ties a tile to its count.
        const std::array<std::array<QString, 3>, 5> tileTexts{
            {{t.summaryCreate(), QStringLiteral("create"), t.noteCreate()},
             {t.summaryUpdate(), QStringLiteral("update"), t.noteUpdate()},
             {t.countUnchanged(), QStringLiteral("unchanged"), t.noteUnchanged()},
             {t.summarySkip(), QStringLiteral("skip"), t.noteSkip()},
             {t.countErrors(), QStringLiteral("error"), t.noteErrors()}}};
        int tile = 0;
        for (const auto& [label, key, note] : tileTexts) {
            QFrame* box = plainBox(body);
            auto* boxColumn = new QVBoxLayout(box);
            boxColumn->addWidget(plainLabel(label, box));
            // A key that the summary lacks reads as 0, so the "unchanged" and "skip" tiles show 0
            // for this answer.
            boxColumn->addWidget(plainLabel(QString::number(summary.value(key).toInteger()), box, 18, true));
            boxColumn->addWidget(plainLabel(note, box));
            tiles->addWidget(box, 0, tile++);
        }
        column->addLayout(tiles);

        QFrame* mapping = plainBox(body);
        auto* mappingColumn = new QVBoxLayout(mapping);
        auto* mappingHead = new QHBoxLayout;
        mappingHead->addWidget(plainLabel(t.fileColumns(), mapping, 0, true));
        int unrecognised = 0;
        const QJsonArray columns = header.value(u"columns").toArray();
        for (const QJsonValue& c : columns) {
            const QJsonObject col = c.toObject();
            // Counts columns that have a header text but no field. Columns with an empty header
            // are left out here and get no choice box below, so the count and the boxes speak of
            // the same columns.
            unrecognised += !col.value(u"field").isString() && !col.value(u"header").toString().isEmpty() ? 1 : 0;
        }
        mappingHead->addWidget(plainLabel(unrecognised > 0 ? t.notRecognisedCount(unrecognised) : t.allRecognised(),
                                          mapping));
        mappingColumn->addLayout(mappingHead);
        auto* cells = new QGridLayout;
        const QJsonArray fields = answer.value(u"fields").toArray();
        int cell = 0;
        for (const QJsonValue& c : columns) {
            const QJsonObject col = c.toObject();
            if (col.value(u"header").toString().isEmpty())
                continue;
            auto* cellColumn = new QVBoxLayout;
            cellColumn->addWidget(plainLabel(col.value(u"header").toString(), mapping));
            auto* select = new QComboBox(mapping);
            select->addItem(t.skipColumn());
            for (const QJsonValue& f : fields) {
                const QJsonObject field = f.toObject();
                select->addItem(field.value(u"label").toString(), field.value(u"field").toString());
            }
            // Finds the entry by the field's key, kept as item data. The skip entry comes first,
            // so "name", the second field, is entry 2. findData() returns -1 for a key that no
            // entry has, and max() turns that into 0, the skip entry.
            select->setCurrentIndex(std::max(0, select->findData(col.value(u"field").toString())));
            cellColumn->addWidget(select);
            cells->addLayout(cellColumn, cell / 4, cell % 4);
            // Advances only for columns that got a box, so a skipped column leaves no gap in the
            // grid of four to a line.
            ++cell;
        }
        mappingColumn->addLayout(cells);
        column->addWidget(mapping);

        QStringList errorLines;
        int failed = 0;
        for (const PlainRow& r : rows) {
            if (r.action != u"ERROR")
                continue;
            // Every error is counted but only the first kImportShownErrors get a line. The count
            // has to run on to the end, since the heading gives the total and the closing line
            // gives the rest: 500 less the lines shown.
            if (++failed <= kImportShownErrors)
                errorLines << (r.row == 0 ? t.newItemLabel() : t.row(int(r.row))) + QStringLiteral(" «") + r.name +
                                  QStringLiteral("»: ") + r.errors.join(QStringLiteral("; "));
        }
        if (failed > kImportShownErrors)
            errorLines << t.andMoreBelow(failed - kImportShownErrors);
        if (failed > 0) {
            QFrame* notice = plainBox(body);
            auto* noticeColumn = new QVBoxLayout(notice);
            noticeColumn->addWidget(plainLabel(t.errorsInRows(failed), notice, 0, true));
            noticeColumn->addWidget(plainLabel(errorLines.join(u'\n'), notice));
            column->addWidget(notice);
        }

        auto* rowsHead = new QHBoxLayout;
        rowsHead->addWidget(plainLabel(t.fileRows(), body, 0, true));
        rowsHead->addWidget(plainLabel(t.rows(int(rows.size())), body));
        column->addLayout(rowsHead);
        const int shown = int(std::min<size_t>(rows.size(), kShown));
        // The rows are made in one step, and the loop then only fills cells that exist already.
        // The model takes ownership of the items.
        model.setRowCount(shown);
        model.setHorizontalHeaderLabels({t.colRow(), t.colName(), t.columnAction(), t.columnWhat()});
        for (int i = 0; i < shown; ++i) {
            const PlainRow& r = rows[size_t(i)];
            model.setItem(i, 0, new QStandardItem(r.row == 0 ? t.newMark() : QString::number(r.row)));
            model.setItem(i, 1, new QStandardItem(r.name));
            model.setItem(i, 2, new QStandardItem(t.rowAction(r.action)));
            model.setItem(i, 3, new QStandardItem(r.detail));
        }
        // No filter or sort order is set, so the proxy passes the rows on in file order; it is
        // there as the extra layer that such a table usually has.
        proxy.setSourceModel(&model);
        table = new QTableView(body);
        table->setModel(&proxy);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->horizontalHeader()->setStretchLastSection(true);
        // Hidden, yet still the holder of the row heights: fitTable() reads their sum from it and
        // plainPass sets their size through it.
        table->verticalHeader()->hide();
        fitTable();
        column->addWidget(table);
        // Compares with the full row count, not the model's: 5,000 rows against 300 shown gives a
        // line for the remaining 4,700.
        if (rows.size() > size_t(shown))
            column->addWidget(plainLabel(t.moreRows(int(rows.size()) - shown), body));
        // body had no parent until now; the scroll area takes it over, with its layout already
        // complete as Qt requires.
        scroll->setWidget(body);
        pageLayout->addWidget(scroll, 1);

        if (summary.value(u"error").toInteger() > 0)
            pageLayout->addWidget(plainLabel(t.errorRowsNote(), &window));
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(new QPushButton(TabroStrings::of().cancel(), &window));
        // The number on the button comes from the summary and not from the rows read: 2250 + 2250
        // = 4500.
        buttons->addWidget(new QPushButton(
            t.loadRows(int(summary.value(u"create").toInteger() + summary.value(u"update").toInteger())), &window));
        pageLayout->addLayout(buttons);
    }
};

// The same answer read into the same page made of plain widgets.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    const auto start = std::chrono::steady_clock::now();
    QNetworkRequest request(QUrl(signedIn().server.url(kApi + "/imports/preview")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // An empty object is enough as a body, because the handler answers without looking at it.
    QNetworkReply* reply = net.post(request, QByteArray("{}"));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    PlainPage page(answer, QStringLiteral("склад.xlsx"));
    page.window.resize(kSize);
    page.window.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&page.window);
    f.open.push_back(msSince(start));
    benchSettle();
    // Rows as tall as make the page as tall as the preview's, so that both scroll the same height.
    if (gOursHeight > 0) {
        // rest is everything on the page except the table. With 12,000 as the height to reach, a
        // rest of 1,200 and a header of 24, each row gets 10,776 / 300 = 35 pixels. The division
        // rounds down, so the rows here come out 276 pixels short in total: the two heights end up
        // close, not equal. max() keeps the row height positive when the target is smaller than
        // the rest.
        const int rest = page.scroll->widget()->height() - page.table->height();
        page.table->verticalHeader()->setDefaultSectionSize(
            std::max(1, (gOursHeight - rest - page.table->horizontalHeader()->sizeHint().height()) / kShown));
        // The table's height is still fixed for the old rows; without this call it would no longer
        // match them and the page's height would not change.
        page.fitTable();
        benchSettle();
    }
    gPlainHeight = page.scroll->widget()->height();
    QScrollBar* bar = page.scroll->verticalScrollBar();
    const auto scrolled = std::chrono::steady_clock::now();
    gFrames["plainTable"] = scrollEndToEnd(bar, page.scroll->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The preview and the plain table a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    // Lives across all passes, so the plain side can reuse its connection instead of opening one
    // each time.
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    // The preview is given first because the plain pass takes its height from it.
    benchInTurn(
        state, [&] { previewPass(ours); }, [&] { plainPass(net, plain); });
    // The two names are the keys that main looks up in gOpen and gScroll, and the same ones the
    // passes use in gFrames.
    benchKeepPasses(state, gOpen, gScroll, "preview", ours, "plainTable", plain);
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("import preview of 5,000 rows, the answer to the first painted frame", gOpen["preview"],
                     gOpen["plainTable"], kBenchLimit);
        benchVerdict("import preview of 5,000 rows, scrolling end to end", gScroll["preview"], gScroll["plainTable"],
                     kBenchScrollLimit);
        // Shows whether the two scrolls were comparable: a large gap between the heights or the
        // frame counts would mean that the sides did not do the same amount of work.
        std::printf("import preview, frames: ours %d, plain %d; heights: ours %d, plain %d\n", gFrames["preview"],
                    gFrames["plainTable"], gOursHeight, gPlainHeight);
    });
}
