// The import calls through the fake server: the request body for each choice (compared as JSON),
// the template's one byte-order mark, the review flags' default status, and the load's one key
// across a lost answer.
#include "import_fixture.h"
#include "test_main.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

// Apart from headerRead, which parses JSON directly, each test builds a fresh importsFixture,
// gives its fake server an answer for a method and path, runs an ImportApi call to its end with
// awaitTask, and then checks the value returned or the requests the server recorded. The answer
// has to be in place before the call starts, and a later on() for the same method and path takes
// over from the earlier one. ImportRequest is declared a metatype so that the rows of bodyAsSent
// can carry it.
Q_DECLARE_METATYPE(ImportRequest)

namespace {

const ImportFile kFile{.bytes = QByteArray("Мука;1\n"), .name = u"склад.csv"_s};
// The 11 UTF-8 bytes of kFile in base64: nine bytes give the first 12 characters, and the last two
// (1 and the newline) end it as MQo=. It is fixed text, so a change to kFile.bytes needs a new
// value here.
const QString kContent = u"0JzRg9C60LA7MQo="_s;

// An entry with nullopt is still an entry: the field goes out as null. That differs from a field
// that is left out, which does not appear in the body.
ImportMapping mappingOf(const QList<std::pair<QString, std::optional<int>>>& entries) {
    ImportMapping mapping;
    for (const auto& [field, column] : entries)
        mapping.set(field, column);
    return mapping;
}

// The two flags that go out even when nobody has chosen anything. The other options stay out of
// the body until they are set, so a request with nothing chosen has exactly these two.
QJsonObject plainOptions() {
    return QJsonObject{{"includeUnsold", false}, {"createMissingItems", true}};
}

// Two requests with the same value here are the same operation to the server, so the tests compare
// it to tell a repeat from a new load.
QByteArray keyOf(const FakeRequest& request) {
    return request.header("Idempotency-Key");
}

} // namespace

// QtTest runs the private slots and finds the rows for a test by name, so a slot and its _data
// twin have to be renamed together.
class ImportApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected object is the whole body, so a key missing from a row must also be missing from
    // the request: the first row proves that kind, mapping and sheet are left out when unset.
    void bodyAsSent_data() {
        QTest::addColumn<ImportRequest>("request");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonObject base{{"fileName", kFile.name}, {"content", kContent}};
        // Works on a copy of base, so one row cannot leak keys into the next. A key in more wins
        // over the same key in base.
        const auto with = [&base](const QJsonObject& more) {
            QJsonObject body = base;
            for (auto it = more.begin(); it != more.end(); ++it)
                body.insert(it.key(), it.value());
            return body;
        };
        QTest::newRow("no kind, nothing chosen")
            << ImportRequest{.file = kFile} << with({{"options", plainOptions()}});
        // Sheet 0 is a real choice and has to be sent. A test for a non-zero sheet in the sending
        // code would drop it, and this row would fail.
        QTest::newRow("a kind and a sheet")
            << ImportRequest{.kind = u"MENU"_s, .file = kFile, .sheet = 0}
            << with({{"kind", "MENU"}, {"options", plainOptions()}, {"sheet", 0}});
        // Column 2 for name goes out as a number, and code without a column goes out as null,
        // inside one mapping object.
        QTest::newRow("a mapping with a field that takes no column")
            << ImportRequest{.kind = u"RECIPES"_s,
                             .file = kFile,
                             .mapping = mappingOf({{u"name"_s, 2}, {u"code"_s, std::nullopt}}),
                             .sheet = 3}
            << with({{"kind", "RECIPES"},
                     {"mapping", QJsonObject{{"name", 2}, {"code", QJsonValue::Null}}},
                     {"options", plainOptions()},
                     {"sheet", 3}});
        // Both flags are the reverse of their defaults, so sending defaults would fail here. One
        // field, cityId, makes two keys: the id itself and scopeType with the value CITY.
        QTest::newRow("every option set") << ImportRequest{.kind = u"MENU"_s,
                                                           .file = kFile,
                                                           .options = {.includeUnsold = true,
                                                                       .createMissingItems = false,
                                                                       .cityId = u"c2"_s,
                                                                       .aggregatorCopySuffix = u"агр"_s,
                                                                       .modifiersToAddons = true,
                                                                       .warehouseId = u"w1"_s,
                                                                       .aggregator = u"wolt"_s}}
                                          << with({{"kind", "MENU"},
                                                   {"options", QJsonObject{{"includeUnsold", true},
                                                                           {"createMissingItems", false},
                                                                           {"scopeType", "CITY"},
                                                                           {"cityId", "c2"},
                                                                           {"aggregatorCopySuffix", "агр"},
                                                                           {"modifiersToAddons", true},
                                                                           {"warehouseId", "w1"},
                                                                           {"aggregator", "wolt"}}}});
        // A declined offer is an empty suffix, not a missing one.
        QTest::newRow("copy suffix declined")
            << ImportRequest{.kind = u"MENU"_s, .file = kFile, .options = {.aggregatorCopySuffix = QString()}}
            << with({{"kind", "MENU"},
                     {"options", QJsonObject{{"includeUnsold", false},
                                             {"createMissingItems", true},
                                             {"aggregatorCopySuffix", ""}}}});
    }
    // Runs the same request through the preview and the load and expects one body from both, so
    // what the user saw in the preview is what gets loaded.
    void bodyAsSent() {
        QFETCH(ImportRequest, request);
        QFETCH(QJsonObject, expected);
        auto f = importsFixture();
        f->server.on("POST", kImportPreviewPath, FakeResponse::json(importPreviewAnswer()));
        awaitTask(ImportApi(*f->controller).importPreview(request));
        // The load sends the same body.
        f->server.on("POST", kImportsPath, FakeResponse::json(QJsonObject{{"batchId", "b1"}}));
        awaitTask(ImportApi(*f->controller).importLoad(request, u"import:one"_s));
        // Each path must have seen exactly one request; a silent repeat would fail the size check.
        // The preview carries an idempotency key as well as the load.
        for (const QString& path : {kImportPreviewPath, kImportsPath}) {
            const QList<FakeRequest> sent = f->server.requests("POST", path);
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.last().json().toObject(), expected);
            QVERIFY(!keyOf(sent.last()).isEmpty());
        }
    }

    // The file has to arrive byte for byte, whatever its encoding, so the test uses bytes that are
    // not valid UTF-8 and include a zero. Passing them through a string on the way would damage
    // them.
    void contentIsPaddedBase64OnOneLine() {
        auto f = importsFixture();
        f->server.on("POST", kImportPreviewPath, FakeResponse::json(importPreviewAnswer()));
        // Bytes that are no text at all, and more than one line's worth of them.
        const QByteArray bytes = QByteArray("\xFF\xFE\x00", 3) + QByteArray(100, '\xD3');
        // 103 bytes in all, which makes 140 base64 characters, longer than the 76 at which
        // MIME-style encoders break the line.
        awaitTask(ImportApi(*f->controller).importPreview({.file = {.bytes = bytes, .name = u"a.xls"_s}}));
        const QString content =
            f->server.requests("POST", kImportPreviewPath).last().json()["content"].toString();
        // FF FE 00 encodes as //4A and the next three D3 bytes as 09PT. The slashes also show the
        // standard alphabet, since the URL-safe one would have underscores.
        QVERIFY(content.startsWith(u"//4A09PT"_s));
        // 103 is 34 groups of three and one byte over; that last D3 becomes 0w and two padding
        // signs.
        QVERIFY(content.endsWith(u"0w=="_s));
        QVERIFY(!content.contains(u'\n'));
        // Decoding gives back the zero byte too, which a C-string copy would have cut off.
        QCOMPARE(QByteArray::fromBase64(content.toLatin1()), bytes);
    }

    // The time limit has to grow with the size of the body. The server's delay is the same 900 ms
    // for both calls, so only the file size can make the difference.
    void largeFileGetsTimeToLeave() {
        auto f = importsFixture();
        // 300 ms is well under the 900 ms the server waits before it answers, so a call with the
        // plain limit has to fail.
        f->controller->api().setTimeouts(std::chrono::milliseconds(300), std::chrono::milliseconds(300));
        f->server.on("POST", kImportPreviewPath, FakeResponse::json(importPreviewAnswer()).delayHead(900));
        // A small request keeps the plain limit.
        QVERIFY_THROWS_EXCEPTION(OfflineException,
                                 awaitTask(ImportApi(*f->controller).importPreview({.file = kFile})));
        // A file of 2 MB may take as long again as it takes to send on a slow line.
        const ImportFile large{.bytes = QByteArray(2 * 1024 * 1024, 'x'), .name = u"big.csv"_s};
        // Getting the title back proves that the limit for this request had grown past 900 ms.
        QCOMPARE(awaitTask(ImportApi(*f->controller).importPreview({.file = large})).sourceTitle,
                 u"Позиции склада"_s);
    }

    // Covers the fields of a good preview first, then answers of the wrong shape, which must throw
    // instead of giving an empty result.
    void answersRead() {
        auto f = importsFixture();
        f->server.on("POST", kImportPreviewPath,
                     FakeResponse::json(importPreviewAnswer({{"sheets", QJsonArray{"Лист1", "Остатки"}},
                                                             {"sheet", 1},
                                                             {"summary", QJsonObject{{"create", 4}}}})));
        // The JSON passed to importPreviewAnswer changes only the keys it names; the title, format
        // and columns checked below come from the fixture's own answer.
        const ImportPreview p = awaitTask(ImportApi(*f->controller).importPreview({.file = kFile}));
        QCOMPARE(p.sourceTitle, u"Позиции склада"_s);
        QCOMPARE(p.format, u"XLSX"_s);
        QCOMPARE(p.headerRow, std::optional<qint64>(1));
        QCOMPARE(p.columns.size(), 2);
        QCOMPARE(p.columns[1].field, std::optional<QString>(u"name"_s));
        QVERIFY(p.fields[1].required);
        QCOMPARE(p.sheets, (QStringList{u"Лист1"_s, u"Остатки"_s}));
        QCOMPARE(p.sheet, std::optional<int>(1));
        // A missing count is 0.
        QCOMPARE(p.summary.create, 4);
        // The summary served holds create alone, so update tests the default.
        QCOMPARE(p.summary.update, 0);
        QCOMPARE(p.rows.size(), 2);
        // An answer that is no object fails the call.
        f->server.on("POST", kImportPreviewPath, FakeResponse::json(QJsonArray{1}));
        QVERIFY_THROWS_EXCEPTION(FormatException,
                                 awaitTask(ImportApi(*f->controller).importPreview({.file = kFile})));
        // A history answer without its items list is a broken answer, not an empty history, so it
        // throws.
        f->server.on("GET", kImportsPath, FakeResponse::json(QJsonObject{{"total", 0}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(ImportApi(*f->controller).importHistory()));
    }

    // Two outcomes must stay apart: no header at all leaves the row unset, while a header whose
    // row cannot be read gives 0.
    void headerRead_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<std::optional<qint64>>("row");
        QTest::addColumn<QStringList>("fields"); // "-": none
        QTest::newRow("no header: no mapping") << QJsonObject{} << std::optional<qint64>() << QStringList{};
        QTest::newRow("not an object")
            << QJsonObject{{"header", 3}} << std::optional<qint64>() << QStringList{};
        QTest::newRow("a row of another type reads as 0")
            << QJsonObject{{"header", QJsonObject{{"row", "2"}}}} << std::optional<qint64>(0)
            << QStringList{};
        // Both the empty text at index 0 and the number at index 1 count as no field. The columns
        // themselves stay in the list, so the answer still gives three of them.
        QTest::newRow("an empty or odd field is none")
            << QJsonObject{{"header",
                            QJsonObject{
                                {"row", 3},
                                {"columns", QJsonArray{QJsonObject{{"index", 0}, {"field", ""}},
                                                       QJsonObject{{"index", 1}, {"field", 7}},
                                                       QJsonObject{{"index", 2}, {"field", "name"}}}}}}}
            << std::optional<qint64>(3) << QStringList{u"-"_s, u"-"_s, u"name"_s};
    }
    void headerRead() {
        // Both imports read the header through one reader.
        QFETCH(QJsonObject, answer);
        QFETCH(std::optional<qint64>, row);
        QFETCH(QStringList, fields);
        // The pairs hold copies, so nothing here refers to the temporary previews. Both pairs must
        // have the same type for this list to compile, which ties the two previews to the same
        // types for headerRow and columns.
        for (const auto& [headerRow, columns] :
             {std::pair(ImportPreview::fromJson(answer).headerRow, ImportPreview::fromJson(answer).columns),
              std::pair(GuestImportPreview::fromJson(answer).headerRow,
                        GuestImportPreview::fromJson(answer).columns)}) {
            QCOMPARE(headerRow, row);
            QStringList read;
            // A column without a field becomes a dash, so the comparison covers the number and
            // order of columns as well as their fields.
            for (const ImportColumn& column : columns)
                read << column.field.value_or(u"-"_s);
            QCOMPARE(read, fields);
        }
    }

    // One row lacks the mark and one has it. Adding it blindly would double it in the second row,
    // and never adding it would fail the first.
    void templateHasExactlyOneMark_data() {
        QTest::addColumn<QByteArray>("served");
        QTest::newRow("without a mark") << QByteArray("Код;Название\n");
        QTest::newRow("with its own mark") << QByteArray("\xEF\xBB\xBF"
                                                         "Код;Название\n");
    }
    void templateHasExactlyOneMark() {
        QFETCH(QByteArray, served);
        auto f = importsFixture();
        f->server.on("GET", kImportsPath + u"/templates/OPENING_BALANCE"_s,
                     FakeResponse::text(served, 200, "text/csv"));
        // The three bytes EF BB BF must come first and once, followed by the served text
        // unchanged.
        const QByteArray bytes = awaitTask(ImportApi(*f->controller).importTemplate(u"OPENING_BALANCE"_s));
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF"
                                   "Код;Название\n"));
        // The file name uses the kind in lower case after a fixed prefix.
        QCOMPARE(ImportApi::templateFileName(u"OPENING_BALANCE"_s), u"ovelka-opening_balance.csv"_s);
    }

    // The caller that names no status still sends one, so the default is made on this side and not
    // left to the server.
    void reviewFlagsAskOpenUnlessTold() {
        auto f = importsFixture();
        const QString path = kCrmBase + u"/recipe-review-flags"_s;
        f->server.on("GET", path,
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "f1"}}}}}));
        QCOMPARE(awaitTask(ImportApi(*f->controller).reviewFlags()).size(), 1);
        awaitTask(ImportApi(*f->controller).reviewFlags(u"RESOLVED"_s));
        const QList<FakeRequest> sent = f->server.requests("GET", path);
        // The server records requests in the order they came, so the first is the call without a
        // status.
        QCOMPARE(sent[0].query.queryItemValue(u"status"_s), u"OPEN"_s);
        QCOMPARE(sent[1].query.queryItemValue(u"status"_s), u"RESOLVED"_s);
    }

    // Each call builds a new ImportApi, so the key cannot rest in that object: it has to be found
    // again from the operation name passed as the second argument.
    void loadKeepsItsKeyAfterALostAnswer() {
        auto f = importsFixture();
        f->server.on("POST", kImportsPath, FakeResponse::dropped());
        const ImportRequest request{.kind = u"MENU"_s, .file = kFile};
        QVERIFY_THROWS_EXCEPTION(OfflineException,
                                 awaitTask(ImportApi(*f->controller).importLoad(request, u"import:a"_s)));
        // The client may try more than once before it gives up, so the number of lost attempts is
        // read here and not assumed.
        const int lost = f->server.count("POST", kImportsPath);
        QVERIFY(lost >= 1);
        f->server.on("POST", kImportsPath,
                     FakeResponse::json(QJsonObject{{"batchId", "b1"}, {"kind", "MENU"}}));
        const ImportResult result = awaitTask(ImportApi(*f->controller).importLoad(request, u"import:a"_s));
        QCOMPARE(result.batchId, u"b1"_s);
        // Another screen's name is another operation.
        awaitTask(ImportApi(*f->controller).importLoad(request, u"import:b"_s));
        const QList<FakeRequest> sent = f->server.requests("POST", kImportsPath);
        // The lost attempts, the repeat under the same name and the load under the other name.
        // With one lost attempt that makes three.
        QCOMPARE(sent.size(), lost + 2);
        // Takes the lost attempts and the repeat that was answered, leaving out the last request.
        // One differing key among them could load the same file twice.
        for (const FakeRequest& attempt : sent.mid(0, lost + 1))
            QCOMPARE(keyOf(attempt), keyOf(sent[0]));
        QVERIFY(keyOf(sent.last()) != keyOf(sent[0]));
    }

    // The entries are incomplete on purpose: the first has no kind, which must read as empty text
    // and not fail the whole list.
    void historyEntries() {
        auto f = importsFixture();
        f->server.on(
            "GET", kImportsPath,
            FakeResponse::json(QJsonObject{
                {"items",
                 QJsonArray{QJsonObject{{"id", "i1"}, {"fileName", "a.xlsx"}, {"created", 3}, {"failed", 1}},
                            QJsonObject{{"id", "i2"}, {"kind", "MENU"}}}}}));
        const QList<ImportBatch> batches = awaitTask(ImportApi(*f->controller).importHistory());
        QCOMPARE(batches.size(), 2);
        QCOMPARE(batches[0].fileName, u"a.xlsx"_s);
        QVERIFY(batches[0].kind.isEmpty());
        QCOMPARE(batches[0].failed, 1);
        QCOMPARE(batches[1].kind, u"MENU"_s);
    }
};

// Q_OBJECT stands in a .cpp here, so the generated .moc has to be included after the class;
// without it the class does not link.
TABRO_TEST(ImportApiTest)
#include "import_api_test.moc"
