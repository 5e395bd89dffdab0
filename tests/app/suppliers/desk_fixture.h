/*
 * Sets up a page on which the supplier dialogs can be opened, filled in and checked. Desk
 * registers default answers, swaps the global clock, branch zone and printer for fixed ones, and
 * puts the old ones back when destroyed. Its pay, closeAdvance and order methods start a dialog
 * and hand back the running task in an Opened; the test then works the dialog with the free
 * helpers and waits on done(). Those helpers find controls by object name among the visible
 * widgets, so a dialog must be on screen before they are called.
 */
#pragma once
// The supplier desk's dialogs over a page in a window against the fake server: a signed-in user
// with the rights a test gives, the branch at UTC+6 on a fixed day, the network's accounts of
// every kind, the categories, staff and the supplier's writes answered.

#include "../finance/accounts_fixture.h"
#include "async/shared_task.h"
#include "state/common/record_answers.h"
#include "ui/common/branch_clock.h"
#include "ui/common/form_dialog.h"
#include "ui/common/report_export.h"
#include "ui/suppliers/supplier_desk.h"

#include <QCalendarWidget>
#include <QLineEdit>

namespace desk {
using namespace acc;
using Obj = QJsonObject;
using Arr = QJsonArray;
inline const QString kDebtRight = QStringLiteral("employee.debt.manage");

// The machine is at 30 May 20:00 UTC, the branch already at 31 May.
inline const QDate kToday(2026, 5, 31);

// Covers the cases an account list has to tell apart: bank1 is given a name and an IBAN, bank2
// neither, and "closed" is a bank account that differs by its status.
inline QJsonArray deskAccounts() {
    return {account("cash", "SAFE", "10.00", {{"displayName", "Сейф Абая"}}),
            account("bank1", "BANK", "0.00", {{"displayName", "Kaspi"}, {"bankDetails", Obj{{"iban", "KZ1"}}}}),
            account("bank2", "BANK", "0.00"),
            account("acq", "ACQUIRING_CLEARING", "0.00"),
            account("agg", "AGGREGATOR_CLEARING", "0.00"),
            account("transit", "MONEY_IN_TRANSIT", "0.00"),
            account("closed", "BANK", "0.00", {{"status", "CLOSED"}})};
}

// Only k1 is marked active and only k3 inactive; the others leave the member out, so a reader's
// default for a missing active matters here.
inline QJsonArray deskCategories() {
    return {Obj{{"id", "k1"}, {"name", "Хозтовары"}, {"kind", "OTHER_OPEX"}, {"active", true}},
            Obj{{"id", "k2"}, {"name", "Продукты"}, {"kind", "COGS"}},
            Obj{{"id", "k3"}, {"name", "Старая"}, {"kind", "RENT"}, {"active", false}},
            Obj{{"id", "k4"}, {"name", "Выручка"}, {"kind", "REVENUE"}},
            Obj{{"id", "k5"}, {"name", "Займ"}, {"kind", "FINANCING"}}};
}

// A document and an opening-debt line of supplier s1.
inline QList<QJsonObject> deskItems() {
    // The two remainders add up to 1500.50. The opening line has no externalNo, unlike the
    // document.
    return {Obj{{"id", "d1"}, {"kind", "RECEIPT"}, {"title", "Приход 12"}, {"externalNo", "A-7"},
                {"remaining", "1000.00"}},
            Obj{{"id", "op1"}, {"kind", "OPENING"}, {"title", "Долг на начало"}, {"remaining", "500.50"}}};
}

template <typename T> struct Opened {
    std::unique_ptr<TabroSharedTask<T>> task;
    // Reports a timeout as false and does not fail the test itself, so the caller has to check the
    // result.
    bool done() {
        return tabroWaitFor([this] { return task->isDone(); }, 30000);
    }
};

struct Desk : Hosted {
    // Created without a parent; adding it to the layout below gives it an owner. The QPointer
    // turns null if a test deletes the page early.
    QPointer<QWidget> page = new QWidget;
    // This and the next two members copy the current hooks. Member initialisers run before the
    // constructor body, so they hold the values from before the replacement.
    std::function<QDateTime()> clockBefore = BranchClock::menuNow();
    std::function<std::optional<QString>()> zoneBefore = chosenBranchZone();
    PagePrinter printerBefore = pagePrinter();
    // The pages sent to print, in order.
    std::shared_ptr<QStringList> printed = std::make_shared<QStringList>();

    explicit Desk(const QStringList& rights = {kCreate, kAdjust},
                  const std::function<void(FakeServer&)>& routes = {})
        : Hosted(accountsFixture(rights)) {
        // 20:00 UTC plus six hours is 02:00 on 31 May at the branch, which is kToday. Code that
        // took the day from UTC would get 30 May and be caught.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2026, 5, 30), QTime(20, 0), Qt::UTC); };
        chosenBranchZone() = [] { return std::optional<QString>(QStringLiteral("UTC+06:00")); };
        // The lambda holds its own share of the list. It touches its captures before any
        // suspension, which matters because a coroutine's captures live in the lambda object and
        // not in the coroutine frame.
        pagePrinter() = [printed = printed](PrintJob job) -> QCoro::Task<bool> {
            printed->append(job.html);
            co_return true;
        };
        server().on("GET", b + "/financial-accounts", items(deskAccounts()));
        server().on("GET", b + "/management-categories", items(deskCategories()));
        server().on("GET", b + "/employees",
                    items({Obj{{"id", "e1"}, {"fullName", "Даулет Смагулов"}}, Obj{{"id", "e2"}, {"name", "Мадина"}}}));
        server().on("POST", b + "/supplier-payments", FakeResponse::json(Obj{{"id", "pay1"}}));
        server().on("POST", b + "/supplier-advance-closures", FakeResponse::json(Obj{{"id", "cl1"}}));
        server().on("POST", b + "/payment-orders", FakeResponse::json(Obj{{"id", "po1"}, {"number", "118"}}));
        // The supplier is read at version 4 and the PATCH below answers 5, as after one accepted
        // edit.
        server().on("GET", b + "/suppliers/s1",
                    FakeResponse::json(Obj{{"id", "s1"}, {"name", "ТОО Алма"}, {"version", 4}, {"taxId", "990140000123"}}));
        server().on("PATCH", b + "/suppliers/s1", FakeResponse::json(Obj{{"id", "s1"}, {"version", 5}}));
        server().on("PATCH", b + "/financial-accounts/*/bank-details", FakeResponse::json(Obj{}));
        // Comes after the defaults, so a test's routes are added to a server that already answers
        // everything above.
        if (routes)
            routes(server());
        layout->addWidget(page);
        showAt(900);
    }
    // The hooks are global: left in place, they would give the next test this fixed day and zone.
    ~Desk() {
        BranchClock::menuNow() = clockBefore;
        chosenBranchZone() = zoneBefore;
        pagePrinter() = printerBefore;
    }
    // Returns while the dialog is still open. Keep the returned Opened, since it owns the task
    // that done() watches.
    Opened<bool> pay(QList<QJsonObject> items = deskItems()) {
        return {std::make_unique<TabroSharedTask<bool>>(
            paySupplierDialog(page, c(), recordsOf<SupplierOpenItem>(items), u"s1"_s, u"ТОО Алма"_s))};
    }
    Opened<bool> closeAdvance(const QString& amount = u"700.00"_s) {
        return {std::make_unique<TabroSharedTask<bool>>(
            closeAdvanceDialog(page, c(), amount, u"s1"_s, u"ТОО Алма"_s))};
    }
    Opened<bool> order(const QList<QJsonObject>& documents = deskItems()) {
        QList<SupplierOpenItem> items;
        for (const QJsonObject& document : documents)
            items << SupplierOpenItem::fromJson(document);
        return {std::make_unique<TabroSharedTask<bool>>(
            paymentOrderDialog(page, c(), std::move(items), u"s1"_s, u"ТОО Алма"_s))};
    }
    // Call it only after a POST to the path has arrived, because last() needs a non-empty list.
    // Comparing two results shows whether a repeated send reused its key.
    QByteArray sentKey(const QString& path) {
        return f->server.requests("POST", path).last().header("Idempotency-Key");
    }
};

// Gives "?" when no such pick field is visible, so a missing field is not mistaken for one with an
// empty list.
inline QStringList optionsOf(const QString& name) {
    auto* pick = qobject_cast<PickField*>(visibleNamed(name));
    if (!pick)
        return {QStringLiteral("?")};
    QStringList out;
    QComboBox* combo = pick->select()->combo();
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

inline QString chosenOf(const QString& name) {
    auto* pick = qobject_cast<PickField*>(visibleNamed(name));
    return pick ? pick->select()->combo()->currentText() : QStringLiteral("?");
}

inline void setText(const QString& name, const QString& text) {
    auto* field = qobject_cast<QLineEdit*>(visibleNamed(name));
    QVERIFY2(field, qPrintable(name));
    field->setText(text);
    // QLineEdit::setText emits textChanged but not textEdited, so code that listens for typing
    // would otherwise miss the change.
    Q_EMIT field->textEdited(text);
}

// The text of a label of the dialog that holds the named field.
inline QString textBeside(const QString& field, const QString& label) {
    QWidget* dialog = visibleNamed(field);
    // Climbs to the dialog around the field, so that a label of the same name in another open
    // dialog is not read instead.
    while (dialog && dialog->objectName() != QStringLiteral("formDialog"))
        dialog = dialog->parentWidget();
    auto* found = dialog ? dialog->findChild<QLabel*>(label) : nullptr;
    // A hidden label reads as empty, the same as a missing one.
    return found && found->isVisible() ? found->text() : QString();
}

// Presses a control of the dialog that holds the named field (dialogs stand over each other).
inline void pressBeside(const QString& field, const QString& control) {
    QWidget* dialog = visibleNamed(field);
    while (dialog && dialog->objectName() != QStringLiteral("formDialog"))
        dialog = dialog->parentWidget();
    QVERIFY2(dialog, qPrintable(field));
    QWidget* found = nullptr;
    // Hidden controls of the same name are skipped; if several are visible, the last one found is
    // pressed.
    for (QWidget* w : dialog->findChildren<QWidget*>(control))
        if (w->isVisible())
            found = w;
    QVERIFY2(found, qPrintable(control));
    pressControl(found);
}

// Opens the day picker of a field and picks the day in its calendar.
inline void pickDayIn(const QString& name, const QDate& day) {
    Hosted::pressAnywhere(name);
    QCalendarWidget* calendar = nullptr;
    QVERIFY(tabroWaitFor([&] {
        // The calendar may open in a window of its own, so every widget of the application is
        // searched, not just the field's children.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* found = qobject_cast<QCalendarWidget*>(w); found && found->isVisible())
                calendar = found;
        return calendar != nullptr;
    }));
    // Picking a day may delete the calendar, and the guarded pointer lets the final wait notice
    // that without touching freed memory.
    const QPointer<QCalendarWidget> shown(calendar);
    calendar->setSelectedDate(day);
    // setSelectedDate only moves the selection; activated is the signal a user's confirmed choice
    // sends, so it is emitted by hand.
    Q_EMIT calendar->activated(day);
    // Waits until the calendar is gone or hidden, or the next pick in the same test could find
    // this one.
    QTRY_VERIFY(!shown || !shown->isVisible());
}

} // namespace desk
