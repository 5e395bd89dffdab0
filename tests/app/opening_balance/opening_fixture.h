/*
 * Registers the fake server answers the opening-balance editor needs, opens the editor as a
 * coroutine in the shared fixture's window and drives it through its dialogs. A test constructs
 * OpeningFixture, then calls open(), which waits for the editor widget and keeps it in a guarded
 * pointer. After that addLine() enters lines by hand, and nextFile() has to run before an import
 * is started, because it tells the fake dialog which path to return. How the editor ended is
 * stored in the shared fixture's result.
 */
#pragma once
// The opening-balance editor over the document editor's fixture: the same signed-in state,
// items, units and still clock (noon, 10 March 2025, UTC+5), plus the balances and movements
// of warehouse "w1", where only the milk has moved.

#include "../doc_editor/editor_fixture.h"
#include "state/stock/opening_balance.h"
#include "test_file_dialogs.h"
#include "ui/stock/opening_balance_editor.h"

#include <QFile>
#include <QTemporaryDir>

inline const QJsonObject kWarehouse{{"id", "w1"}, {"name", "Кухня"}};

inline void openingRoutes(FakeServer& server) {
    const QString b = kBase;
    QJsonArray items = editorItems();
    // Two items of one name: only the one that moved is blocked.
    items.append(QJsonObject{{"id", "i-flour2"}, {"name", "Мука"}, {"code", "M2"}, {"type", "RAW"}, {"baseUnit", "g"}});
    server.on("GET", b + "/inventory-items", FakeResponse::json(jsonItems(items)));
    server.on("GET", b + "/stock/balances",
              FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"itemId", "i-milk"}},
                                                                  QJsonObject{{"itemId", "i-flour"}},
                                                                  QJsonObject{{"itemId", "i-flour2"}}}}}));
    server.on("GET", b + "/stock/movements", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    // The plain movements path answers with an empty list and this query with one movement, which
    // is what makes a check block i-flour2.
    server.on("GET", b + "/stock/movements?itemId=i-flour2",
              FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "mv1"}}}}}));
}

struct OpeningFixture {
    EditorFixture e;
    QPointer<OpeningBalanceEditorScreen> editor;
    TestFileDialogs dialogs;
    QTemporaryDir dir;
    // Taken while the fixture is built, before a test can swap the picker, so that the destructor
    // can put it back.
    OpeningTablePicker pickerBefore = pickOpeningTable();

    explicit OpeningFixture(std::function<void(FakeServer&)> routes = {})
        : e(editorRights(), [routes](FakeServer& server) {
              // The test's own routes come second so that they can register a path again, as the
              // line limit test does with its own items.
              openingRoutes(server);
              if (routes)
                  routes(server);
          }) {
        e.c().setFileDialogs(&dialogs);
    }
    // Members die in reverse order, so dialogs goes before e; the controller has to let go of the
    // pointer here.
    ~OpeningFixture() {
        pickOpeningTable() = pickerBefore;
        e.c().setFileDialogs(nullptr);
    }

    // The outer optional of into stays empty while the editor is open; closing without saving
    // fills it with an empty inner one.
    static QCoro::Task<void> run(QWidget* context, BusinessController* c, std::optional<QJsonObject> document,
                                 std::shared_ptr<std::optional<std::optional<DocumentEditorResult>>> into) {
        std::optional<StockDocument> read;
        if (document)
            read = StockDocument::fromJson(*document);
        auto openCall = OpeningBalanceEditorScreen::open(context, *c, Warehouse::fromJson(kWarehouse), std::move(read));
        const std::optional<StockDocument> saved = co_await std::move(openCall);
        *into = saved ? std::optional(DocumentEditorResult{.document = *saved}) : std::nullopt;
    }

    OpeningBalanceEditorScreen* open(std::optional<QJsonObject> document = std::nullopt, bool waitLoaded = true) {
        spawn(run(e.window.get(), &e.c(), std::move(document), e.result));
        // QTRY_VERIFY may leave its function with a bare return, which a function returning a
        // pointer cannot contain, hence the lambda.
        [&] { QTRY_VERIFY(e.window->findChild<OpeningBalanceEditorScreen*>()); }();
        editor = e.window->findChild<OpeningBalanceEditorScreen*>();
        if (waitLoaded)
            [&] { QTRY_VERIFY(editor->loaded()); }();
        QCoreApplication::processEvents();
        return editor;
    }

    // Adds a line of the item through the picker and the line dialog.
    void addLine(const QString& itemId, const QString& qty, const QString& price) {
        // The line dialog is still open after this call, so the price can be typed before the line
        // is confirmed.
        e.addItem(itemId, qty);
        e.type(u"linePrice"_s, price);
        e.confirmLine();
    }

    // The next import reads this text as the file "name".
    void nextFile(const QByteArray& bytes, const QString& name = u"ostatki.csv"_s) {
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        dialogs.setNextFileName(path);
    }

    QList<FakeRequest> movementRequests() const { return e.f->server.requests("GET", kBase + "/stock/movements"); }
};
