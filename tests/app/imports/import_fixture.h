#pragma once
// The data import over the fake server: a signed-in user, the import routes answered to order,
// and preview answers made to measure.

#include "../crm/crm_fixture.h"
#include "screen_harness.h"
#include "state/settings/import_api.h"
#include "test_file_dialogs.h"

#include <QJsonArray>
#include <QTest>

inline const QString kImportsPath = kCrmBase + QStringLiteral("/imports");
inline const QString kImportPreviewPath = kImportsPath + QStringLiteral("/preview");

// me: the answer to "/me" (rights, features), none for the sample user's.
inline std::unique_ptr<ControllerFixture> importsFixture(const QString& language = QStringLiteral("ru"),
                                                         const std::optional<QJsonObject>& me = std::nullopt) {
    auto f = std::make_unique<ControllerFixture>(language);
    f->server.on("GET", kImportsPath, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    if (me)
        f->server.on("GET", kCrmBase + QStringLiteral("/me"), FakeResponse::json(*me));
    awaitTask(f->signIn());
    return f;
}

// An answer of the preview; `more` replaces or adds keys.
inline QJsonObject importPreviewAnswer(const QJsonObject& more = {}) {
    QJsonObject p{
        {"kind", "INVENTORY_ITEMS"},
        {"source", QJsonObject{{"title", "Позиции склада"}, {"format", "XLSX"}}},
        {"header",
         QJsonObject{
             {"row", 1},
             {"columns", QJsonArray{QJsonObject{{"index", 0}, {"header", "Код"}, {"field", "code"}},
                                    QJsonObject{{"index", 1}, {"header", "Название"}, {"field", "name"}}}}}},
        {"fields", QJsonArray{QJsonObject{{"field", "code"}, {"label", "Код"}, {"required", false}},
                              QJsonObject{{"field", "name"}, {"label", "Название"}, {"required", true}}}},
        {"rows", QJsonArray{QJsonObject{{"row", 2}, {"name", "Мука"}, {"action", "CREATE"}},
                            QJsonObject{{"row", 3}, {"name", "Сахар"}, {"action", "UPDATE"}}}},
        {"summary", QJsonObject{{"create", 1}, {"update", 1}}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

inline QJsonObject importSummary(int create, int update, int error = 0) {
    return QJsonObject{
        {"create", create}, {"update", update}, {"unchanged", 0}, {"skip", 0}, {"error", error}};
}
