/*
 * Supplies shared test data and two page wrappers, ListPage and DocumentPage, both built on Desk.
 * documents() is the one source: record() parses an entry of it, listed() puts entries in a list's
 * order, and openingRoutes() serves them from the fake server. Each wrapper registers those routes
 * first and the test's own after them, then creates its screen once the Desk base is built.
 * shownMenu() looks through the whole application, so a menu left open is still reported until
 * closeMenu() has run.
 */
#pragma once
// Opening debt documents over the fake server: one of each kind a list can hold (a draft, a
// posted current version, an older version and its newest, a reversed one and its reversal, a
// deleted current version and a deleted older one, a cancelled draft), the list page or a
// document page in a window, and the dialogs they ask answered as the user does.

#include "desk_fixture.h"
#include "ui/suppliers/opening_debts_page.h"
#include "ui/suppliers/opening_debts_screen.h"
#include "widgets/context_menu.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

namespace opening {
using namespace desk;
inline const QString kManage = QStringLiteral("supplier.opening_debt.manage");
inline const QString kView = QStringLiteral("supplier.debt.view");
inline const QString kPath = b + QStringLiteral("/supplier-opening-debts");

inline Obj line(const char* supplierId, const char* name, const char* amount, Obj more = {}) {
    Obj l{{"supplierId", supplierId}, {"supplierName", name}, {"amount", amount}};
    for (auto it = more.begin(); it != more.end(); ++it)
        l.insert(it.key(), it.value());
    return l;
}

// The total is the sum of the two lines: 150000.00 - 2500.50 = 147499.50. A test that overrides
// lines through more has to override total with them, since nothing here adds them up.
inline Obj document(const char* id, int number, const char* status, Obj more = {}) {
    Obj d{{"id", id},
          {"number", number},
          {"asOf", "2026-01-01"},
          {"status", status},
          {"version", 3},
          {"lines", Arr{line("s1", "ТОО Алма", "150000.00"), line("s2", "Береке", "-2500.50")}},
          {"total", "147499.50"},
          {"createdByName", "Иванова Айгерим Сериковна"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        d.insert(it.key(), it.value());
    return d;
}

// Every kind of document, by id.
inline QMap<QString, Obj> documents() {
    // Linked documents share a number and name each other by id: older and newest both carry 3,
    // and newest names itself as the latest revision. The reversal overrides total only, so its
    // lines keep their signs. Each map key must equal the document's id, because openingRoutes()
    // builds the path from the key.
    return {
        {"draft", document("draft", 1, "DRAFT")},
        {"posted", document("posted", 2, "POSTED", {{"postedByName", "Смагулов Даулет"}})},
        {"older", document("older", 3, "POSTED", {{"latestRevisionId", "newest"}})},
        {"newest", document("newest", 3, "POSTED", {{"latestRevisionId", "newest"}, {"revisionNo", 2}})},
        {"reversed", document("reversed", 4, "POSTED", {{"reversedBy", "reversal"}})},
        {"reversal",
         document("reversal", 4, "POSTED", {{"reversalOf", "reversed"}, {"total", "-147499.50"}})},
        {"deleted", document("deleted", 5, "POSTED", {{"deleted", true}, {"revisionNo", 2}})},
        {"deletedOlder",
         document("deletedOlder", 5, "POSTED", {{"deleted", true}, {"latestRevisionId", "deleted"}})},
        {"cancelled", document("cancelled", 6, "CANCELLED")},
    };
}

inline OpeningDebt record(const QString& id) {
    return OpeningDebt::fromJson(documents().value(id));
}

// The order is spelt out because QMap would give its keys alphabetically, with cancelled first and
// reversal before reversed.
inline Arr listed(bool deleted) {
    Arr out;
    for (const char* id : {"draft", "posted", "older", "newest", "reversed", "reversal", "cancelled"})
        out.append(documents().value(QString::fromLatin1(id)));
    if (deleted)
        for (const char* id : {"deleted", "deletedOlder"})
            out.append(documents().value(QString::fromLatin1(id)));
    return out;
}

// Every read of the documents and their history answered; a step answers the document as it was.
inline void openingRoutes(FakeServer& s) {
    s.on("GET", kPath, items(listed(false)));
    const QMap<QString, Obj> all = documents();
    for (auto it = all.begin(); it != all.end(); ++it) {
        s.on("GET", kPath + u'/' + it.key(), FakeResponse::json(it.value()));
        s.on("GET", kPath + u'/' + it.key() + u"/revisions", items({}));
    }
    // Whatever id the * stands for, the answer is the posted document, number 2, so a test learns
    // which document a step was for from the request, not from the answer.
    for (const char* step : {"post", "unpost", "reverse", "delete", "restore", "cancel", "save"})
        s.on("POST", kPath + u"/*/" + QString::fromLatin1(step), FakeResponse::json(all.value("posted")));
}

// Answers a question of the flow as the user does: the confirmation, or the reason typed.
inline void answerDialog(const QString& confirm, const std::optional<QString>& reason = std::nullopt) {
    // Without a reason the field is not waited for; an empty string still counts as one. A failed
    // wait returns from this helper only, and the calling test runs on.
    if (reason) {
        QTRY_VERIFY(visibleNamed(QStringLiteral("reason")));
        Hosted::typeAnywhere(QStringLiteral("reason"), *reason);
    }
    QTRY_VERIFY(visibleNamed(confirm));
    Hosted::pressAnywhere(confirm);
}

inline const TabroTableRow* tableRow(TabroTable* table, const QString& key) {
    for (int i = 0; table && i < table->rowCount(); ++i)
        if (table->row(i).key == key)
            return &table->row(i);
    return nullptr;
}

// The menu's entries as shown, top to bottom: "key" when enabled, "key: reason" when not.
inline QStringList shownMenu() {
    QList<TabroMenuPoint*> points;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* point = qobject_cast<TabroMenuPoint*>(w); point && point->isVisible())
            points << point;
    // allWidgets() promises no order, so the entries are sorted by their top edge on the screen;
    // global positions compare even when parents differ.
    std::sort(points.begin(), points.end(), [](TabroMenuPoint* a, TabroMenuPoint* b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    QStringList out;
    for (TabroMenuPoint* point : points) {
        const TabroMenuItem& item = point->item();
        out << (item.disabledReason ? item.id + u": "_s + *item.disabledReason : item.id);
    }
    return out;
}

inline void closeMenu() {
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<TabroMenuPoint*>(w) && w->isVisible()) {
            // One Escape is enough. The list was taken before the key press, so after it the
            // remaining pointers may be to widgets already destroyed.
            QTest::keyClick(w, Qt::Key_Escape);
            break;
        }
    QTRY_VERIFY(shownMenu().isEmpty());
}

struct ListPage : Desk {
    QPointer<OpeningDebtsScreen> screen;

    ListPage(const QStringList& rights, int width, const std::function<void(FakeServer&)>& routes = {})
        : Desk(rights, [&routes](FakeServer& s) {
              openingRoutes(s);
              if (routes)
                  routes(s);
          }) {
        screen = new OpeningDebtsScreen(c(), page);
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(screen);
        showAt(width);
    }
    int loads() const { return f->server.count("GET", kPath); }
    // loads() counts from the start of the test: 1 for the first load, 2 after one reload. The
    // request is counted before its answer is shown, hence the second condition.
    bool loadedTimes(int times) {
        return tabroWaitFor([&] { return loads() >= times && !screen->loading(); }, 30000);
    }
    TabroTable* table() const { return screen->findChild<TabroTable*>(u"openingTable"_s); }
    const TabroTableRow* row(const QString& id) const { return tableRow(table(), u"opening-"_s + id); }
    QStringList listedIds() const {
        QStringList out;
        for (const OpeningDebt& d : screen->documents().value_or(QList<OpeningDebt>()))
            out << d.id;
        return out;
    }
};

struct DocumentPage : Desk {
    QPointer<OpeningDebtPage> screen;

    DocumentPage(const QStringList& rights, std::optional<QString> id, bool revise = false,
                 const std::function<void(FakeServer&)>& routes = {}, int width = 1100)
        : Desk(rights, [&routes](FakeServer& s) {
              openingRoutes(s);
              // Supplier s1 is also in the documents' lines, s2 is there but not offered here, and
              // s3 is offered but in no line, so it can be added without a duplicate.
              s.on("GET", b + "/suppliers",
                   items({Obj{{"id", "s1"}, {"name", "ТОО Алма"}}, Obj{{"id", "s3"}, {"name", "Сүт жолы"}}}));
              // Creating answers with the document made at version 1, and a later PUT to any id
              // answers with it at version 2, so the version moves on between two saves.
              s.on("POST", kPath, FakeResponse::json(document("made", 7, "DRAFT", {{"version", 1}})));
              s.on("PUT", kPath + "/*", FakeResponse::json(document("made", 7, "DRAFT", {{"version", 2}})));
              if (routes)
                  routes(s);
          }) {
        screen = new OpeningDebtPage(c(), std::move(id), revise, page);
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(screen);
        showAt(width);
    }
    bool shows(const QString& id) {
        return tabroWaitFor(
            [&] { return screen->document() && screen->document()->id == id && !screen->loading(); }, 30000);
    }
    QWidget* find(const QString& name) const {
        for (QWidget* w : screen->findChildren<QWidget*>(name))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    // A button counts as enabled when it has an action. One that is missing, hidden or of another
    // class gives false too, so a false alone does not prove it is shown disabled.
    bool enabled(const QString& name) const {
        auto* button = qobject_cast<TabroButton*>(find(name));
        return button && bool(button->params().action);
    }
    void type(const QString& name, const QString& text) {
        auto* field = qobject_cast<QLineEdit*>(find(name));
        QVERIFY2(field, qPrintable(name));
        field->setFocus();
        field->selectAll();
        field->del();
        typeInto(field, text);
    }
};

} // namespace opening
