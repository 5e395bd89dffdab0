/*
 * Prepares a signed-in controller over the fake server and the JSON that the guest import tests
 * are answered with. `importFixture` registers the user and the cities first and then signs in; a
 * test adds its own preview and load answers before it opens a page. `previewAnswer` gives a
 * complete reading of a small file built on `previewRows`, and a test replaces just the top-level
 * keys it cares about. `chooseIn` then plays the user's part on the page's dropdowns.
 */
#pragma once
// The guest import and duplicates over the fake server: a signed-in user with the given rights
// and cities, in a window of a given width; answers of the preview made to order.

#include "../crm/crm_fixture.h"
#include "screen_harness.h"
#include "test_file_dialogs.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QJsonArray>
#include <QTest>

// The history is read from this path and a load is posted to it. `kPreviewPath` is built from it
// and has to stay below.
inline const QString kImports = kCrmBase + QStringLiteral("/guest-imports");
inline const QString kPreviewPath = kImports + QStringLiteral("/preview");

inline std::unique_ptr<ControllerFixture> importFixture(const QStringList& rights, const QJsonArray& cities) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    // Both answers are registered before the sign-in, and the rights reach the client only through
    // `/me`.
    f->server.on("GET", kCrmBase + "/me", FakeResponse::json(sampleMeWith(rights)));
    f->server.on("GET", kCrmBase + "/cities", FakeResponse::json(QJsonObject{{"items", cities}}));
    awaitTask(f->signIn());
    return f;
}

// Two cities are enough for the preview page to offer a choice of city; with one it offers none.
// The ids end up in control names such as `city-c2`.
inline QJsonArray twoCities() {
    return QJsonArray{QJsonObject{{"id", "c1"}, {"name", "Алматы"}}, QJsonObject{{"id", "c2"}, {"name", "Астана"}}};
}

// n rows of which the given numbers are errors; row numbers start at 2 (the header is row 1).
inline QJsonArray previewRows(int n, const QSet<int>& errors = {}) {
    QJsonArray rows;
    for (int i = 0; i < n; ++i) {
        // `errors` holds row numbers of the file, not indexes: `previewRows(3, {3})` gives rows 2,
        // 3 and 4, with the middle one failed.
        const int number = i + 2;
        const bool failed = errors.contains(number);
        // A failed row has two errors and no notes, any other row one note and no errors. Every
        // second name is empty, starting with row 3.
        rows.append(QJsonObject{{"row", number},
                                {"action", failed ? "ERROR" : "CREATE"},
                                {"phone", "+77015550101"},
                                {"name", i % 2 ? "" : "Айгерим"},
                                {"errors", failed ? QJsonArray{"нет телефона", "дата"} : QJsonArray{}},
                                {"changes", QJsonArray{}},
                                {"notes", failed ? QJsonArray{} : QJsonArray{"новый гость"}}});
    }
    return rows;
}

inline QJsonObject previewAnswer(const QJsonObject& more = {}) {
    // The four columns cover the cases of the mapping: 0 and 1 are recognised, 2 has no field and
    // may be given one, 3 has no field and is also listed as ignored with a reason.
    QJsonObject p{{"source", QJsonObject{{"title", "Foodpicasso: гости"}, {"format", "XLSX"}}},
                  {"header", QJsonObject{{"row", 1},
                                         {"columns", QJsonArray{QJsonObject{{"index", 0}, {"header", "Телефон"}, {"field", "phone"}},
                                                                QJsonObject{{"index", 1}, {"header", "Имя"}, {"field", "name"}},
                                                                QJsonObject{{"index", 2}, {"header", "Кол-во"}, {"field", QJsonValue()}},
                                                                QJsonObject{{"index", 3}, {"header", "Бонусы"}, {"field", QJsonValue()}}}}}},
                  {"fields", QJsonArray{QJsonObject{{"field", "phone"}, {"label", "Телефон"}},
                                        QJsonObject{{"field", "name"}, {"label", "Имя"}},
                                        QJsonObject{{"field", "ordersCount"}, {"label", "Число заказов"}}}},
                  {"ignoredColumns", QJsonArray{QJsonObject{{"index", 3}, {"header", "Бонусы"}, {"reason", "Бонусы не переносятся"}}}},
                  {"rows", previewRows(3)},
                  {"summary", QJsonObject{{"create", 3}, {"update", 0}, {"unchanged", 0}, {"skip", 0}, {"error", 0}}}};
    // Keys are replaced whole, not merged: a `summary` with two counts leaves the others absent,
    // and new `rows` do not change the `summary`.
    for (auto it = more.begin(); it != more.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

// Chooses an entry of a kit dropdown as the user does in its popup.
inline void chooseIn(TabroSelect* select, const QString& label) {
    QComboBox* combo = select->combo();
    const int index = combo->findText(label);
    // `findText` gives -1 for an unknown label. The check then fails with that label and returns
    // before the combo is touched.
    QVERIFY2(index >= 0, qPrintable(label));
    combo->setCurrentIndex(index);
    // `setCurrentIndex` does not emit `activated`, which Qt keeps for a choice made by the user,
    // so the signal is sent by hand.
    Q_EMIT combo->activated(index);
}
