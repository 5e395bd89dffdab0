/*
 * Builds one signed-in window against the fake server and gives tests the data, clicks and readers
 * they need to check the supplier ledger pages. A test constructs Ledgers first, which fixes the
 * branch clock and the file dialogs, then makes a screen on its controller and hands it to add().
 * The JSON builders answer the routes, and the readers turn what tables and cards show into string
 * lists that compare in one step. The readers take null tables, rows and cards, so a missing
 * widget fails a comparison instead of crashing the run.
 */
#pragma once
// The supplier ledger pages (operations, reconciliation act, payment check) in a window against
// the fake server, on a today the test gives in a branch at UTC+6; spreadsheets go through the
// file-dialog seam into a real temporary folder.

#include "desk_fixture.h"
#include "test_file_dialogs.h"
#include "xlsx_reader.h"

#include "ui/suppliers/payment_check_screen.h"
#include "ui/suppliers/reconciliation_act_screen.h"
#include "ui/suppliers/supplier_cards.h"
#include "ui/suppliers/supplier_common.h"
#include "ui/suppliers/supplier_operations_screen.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QFile>
#include <QTemporaryDir>

namespace ledgers {
using namespace desk;

inline const QString kSeeDebts = QStringLiteral("supplier.debt.view");
inline const QString kSeeAct = QStringLiteral("supplier.reconciliation.view");
// These paths are fixed to supplier s1, the id pickerSuppliers() gives to the first of its two
// suppliers.
inline const QString kOps = b + "/supplier-debts/s1/operations";
inline const QString kAct = b + "/supplier-debts/s1/reconciliation-act";
inline const QString kCheck = b + "/supplier-payment-check";

// At 20:00 UTC the day before, the branch is already on that day.
inline QDateTime branchMorningOf(const QDate& day) {
    // For 2026-03-20 this gives 2026-03-19 20:00 UTC, which is 02:00 on the 20th at UTC+6. A page
    // that took its day from UTC would be one day behind and fail.
    return QDateTime(day.addDays(-1), QTime(20, 0), Qt::UTC);
}

// One row of a ledger. An increase or decrease passed as nullopt leaves its key out of the JSON,
// which is a different case from sending "0.00".
inline Obj entry(const char* id, const char* type, const char* date, const char* title,
                 std::optional<const char*> increase, std::optional<const char*> decrease,
                 const char* balance, Obj more = {}) {
    Obj o{{"entityId", id}, {"entityType", type},         {"kind", "K"},       {"date", date},
          {"title", title}, {"supplierName", "ТОО Алма"}, {"balance", balance}};
    if (increase)
        o.insert("increase", *increase);
    if (decrease)
        o.insert("decrease", *decrease);
    // Applied last, and insert replaces a value already under the key, so a supplierName in more
    // wins over the default one.
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// The default totals agree with each other: 1000.00 + 2000.00 - 1500.00 = 1500.00. A test that
// changes one of them through closing or more has to keep the sum in mind.
inline Obj ledger(const Arr& items, const char* closing = "1500.00", Obj more = {}) {
    Obj o{{"name", "ТОО Алма"},         {"networkName", "Сеть Дәм"}, {"from", "2026-03-01"},
          {"to", "2026-03-20"},         {"opening", "1000.00"},      {"totalIncrease", "2000.00"},
          {"totalDecrease", "1500.00"}, {"closing", closing},        {"items", items}};
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// One row of each of three entity types. The first two carry the balance on from the ledger's
// opening 1000.00: plus 2000.00 is 3000.00, minus 1500.00 is 1500.00. The payment row carries a
// supplier name other than the default.
inline Arr sampleItems() {
    return {entry("d1", "stock_document", "2026-03-02", "Приход 12", "2000.00", "0.00", "3000.00",
                  Obj{{"restaurantName", "Достык"}}),
            entry("t1", "transaction", "2026-03-05", "Оплата", "0.00", "1500.00", "1500.00",
                  Obj{{"supplierName", "Алма (старый)"}}),
            entry("o1", "supplier_opening_debt", "2026-03-06", "Долг на начало № 3", "0.00", "0.00", "0.00")};
}

struct Ledgers : Desk {
    TestFileDialogs dialogs;
    QTemporaryDir dir;
    QVBoxLayout* box;

    Ledgers(const QStringList& rights, const QDate& today,
            const std::function<void(FakeServer&)>& routes = {})
        : Desk(rights, routes) {
        // The moment is captured by value, because the clock goes on calling this after the
        // constructor's arguments are gone.
        BranchClock::menuNow() = [now = branchMorningOf(today)] { return now; };
        c().setFileDialogs(&dialogs);
        box = new QVBoxLayout(page);
        box->setContentsMargins(0, 0, 0, 0);
    }
    // The layout makes the page the screen's parent, so the page owns it and the returned pointer
    // is for use, not for deleting.
    template <typename Screen> Screen* add(Screen* screen, int width) {
        box->addWidget(screen);
        showAt(width);
        return screen;
    }
    // With no GET sent yet the query is empty, so a polling comparison simply goes on waiting.
    QUrlQuery lastQuery(const QString& path) const {
        const QList<FakeRequest> sent = f->server.requests("GET", path);
        return sent.isEmpty() ? QUrlQuery() : sent.last().query;
    }
    // Gives for example "2026-03-01..2026-03-20", and just ".." when nothing was asked.
    QString lastDays(const QString& path) const {
        const QUrlQuery q = lastQuery(path);
        return q.queryItemValue(u"from"_s) + u".."_s + q.queryItemValue(u"to"_s);
    }
    // The spreadsheet the button saves, read back from the file.
    std::pair<QString, Sheet> exported(const QString& button) {
        const QString path = dir.filePath(u"out.xlsx"_s);
        // The name has to be set before the press, since the press is what asks for it.
        dialogs.setNextFileName(path);
        pressAnywhere(button);
        // A file exists from the moment it is opened for writing, so the wait also asks for the
        // page's message before reading. A timeout gives an empty pair.
        if (!tabroWaitFor([&] { return QFile::exists(path) && message(); }, 30000))
            return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray xlsx = file.readAll();
        return {sheetName(xlsx), readSheet(xlsx)};
    }
};

inline QStringList texts(const QList<Cell>& row) {
    QStringList out;
    for (const Cell& cell : row)
        out << cell.text;
    return out;
}

inline TabroTable* tableIn(QWidget* screen, const QString& key) {
    return screen->findChild<TabroTable*>(key);
}

// The result points into the table's own rows, so look it up again after the table reloads.
inline const TabroTableRow* rowOf(TabroTable* table, const QString& key) {
    for (int i = 0; table && i < table->rowCount(); ++i)
        if (table->row(i).key == key)
            return &table->row(i);
    return nullptr;
}

// Texts with the no-break spaces of amounts as plain ones.
inline QString plain(QString text) {
    return text.replace(QChar(0xA0), u' ');
}

// Null, as rowOf() returns for an unknown key, gives an empty list.
inline QStringList cellsOf(const TabroTableRow* row) {
    QStringList out;
    for (const QString& cell : row ? row->cells : QStringList())
        out << plain(cell);
    return out;
}

inline QStringList keysOf(TabroTable* table) {
    QStringList out;
    for (int i = 0; table && i < table->rowCount(); ++i)
        out << table->row(i).key;
    return out;
}

inline const SupplierCard* cardOf(SupplierCards* cards, const QString& key) {
    const int i = cards ? cards->indexOf(key) : -1;
    return i < 0 ? nullptr : &cards->card(i);
}

// The texts of a card's lines, money lines as "caption=amount".
inline QStringList linesOf(const SupplierCard* card) {
    // Lines of a kind other than sum and text are left out, so the list can be shorter than the
    // card.
    QStringList out;
    for (const SupplierCardLine& line : card ? card->lines : std::vector<SupplierCardLine>{}) {
        if (line.kind == SupplierCardLine::Kind::sum)
            out << line.text + u'=' + plain(supplier_common::sumText(line.value));
        else if (line.kind == SupplierCardLine::Kind::text)
            out << line.text;
    }
    return out;
}

// Searches the widgets of the whole application, so the caller needs no pointer to the window that
// opened the picker.
inline SupplierPicker* visiblePicker() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<SupplierPicker*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

// Chooses the supplier of that id in the open picker, as the user clicks it, and waits until
// the picker has gone.
inline void pickSupplierRow(const QString& id) {
    SupplierPicker* picker = nullptr;
    // The picker can be visible before its suppliers arrive, so the wait also asks for a list that
    // is there and not empty.
    QVERIFY(tabroWaitFor([&] {
        picker = visiblePicker();
        return picker && picker->shown() && !picker->shown()->isEmpty();
    }));
    TabroRowList* list = picker->list();
    const int row = list->indexOf(u"pick-"_s + id);
    // A failed QVERIFY returns from this helper alone; the test that called it runs on to its own
    // next check.
    QVERIFY2(row >= 0, qPrintable(id));
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(row).center());
    QTRY_VERIFY(!visiblePicker());
}

inline QJsonArray pickerSuppliers() {
    return {Obj{{"id", "s1"}, {"name", "ТОО Алма"}}, Obj{{"id", "s2"}, {"name", "Береке"}}};
}

} // namespace ledgers
