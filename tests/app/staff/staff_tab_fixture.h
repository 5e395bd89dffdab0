/*
 * Builds the JSON answers of a small branch, registers them on a fake server and opens a real
 * StaffTab on top of them. Tests then drive the tab through the helpers, which find widgets by
 * object name and send real mouse clicks. The answers are registered before the tab is made,
 * because opening it starts the first load; a test that needs other answers creates the window
 * unopened, replaces them and calls open() itself. The clock behind staffNow() is shared by the
 * whole program, so the window replaces it while it lives and puts it back at the end.
 */
#pragma once
// The employee list tab in a window over the fake server: a branch (r2, Asia/Almaty) with three
// working employees, two dismissed ones and a week whose shifts put one employee on shift and
// give another two problems. "Now" is fixed in the evening of 5 March 2025 UTC, which is
// already 6 March in the branch.

#include "staff_fixture.h"
#include "ui/staff/employee_card.h"
#include "ui/staff/staff_tab.h"
#include "ui/staff/staff_time.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"

#include <QAbstractButton>
#include <QLabel>
#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimeZone>

#include <memory>

inline const QString kEmployeesPath = kStaffBase + QStringLiteral("/employees");
inline const QString kTimesheetPath = kStaffBase + QStringLiteral("/timesheet");
inline const QString kPositionsPath = kStaffBase + QStringLiteral("/positions");
inline const QString kUsersPath = kStaffBase + QStringLiteral("/users");

// Starts from a working cook of version 1, then lets the extra fields overwrite the defaults key
// by key. Nested objects are replaced whole and not merged, so a new position has to bring its own
// id and name.
inline QJsonObject staffEmployee(const QString& id, const QString& name, const QJsonObject& more = {}) {
    QJsonObject e{{"id", id}, {"fullName", name}, {"status", "ACTIVE"}, {"version", 1},
                  {"position", QJsonObject{{"id", QString(QStringLiteral("pos-") + id)}, {"name", "Повар"}}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

// Tests change entries by index (0, 1 and 3), so the order matters. The version ends up in the
// card's key: e1 has 2, which gives "employee-card-e1-2". The dismissal day of e5 is deliberately
// no date.
inline QJsonArray sampleStaff() {
    return QJsonArray{
        staffEmployee("e1", "Алия Серикова",
                      {{"phone", "+77010000011"}, {"login", "+77010000011"}, {"userId", "u7"}, {"version", 2}}),
        staffEmployee("e2", "Данияр Абенов", {{"phone", "+77010000022"}, {"userId", "u2"}}),
        staffEmployee("e3", "Марат Жумабаев",
                      {{"login", "marat"}, {"userId", "u3"}, {"training", true},
                       {"position", QJsonObject{{"id", "pos-c"}, {"name", "Курьер"}}}}),
        staffEmployee("e4", "Сауле Омарова", {{"status", "DISMISSED"}, {"dismissedOn", "2025-02-01"}}),
        staffEmployee("e5", "Ерлан Нуртаев", {{"status", "DISMISSED"}, {"dismissedOn", "вчера"}}),
    };
}

// Check-in at 04:30 UTC is 09:30 in the branch, which is five hours ahead, and the problem texts
// are expected to show the branch's time.
inline QJsonObject staffShift(const QString& id, const QString& employee, const QString& name,
                              const QString& status, const QJsonObject& more = {}) {
    QJsonObject s{{"id", id}, {"employeeId", employee}, {"employeeName", name}, {"status", status},
                  {"checkInAt", "2025-03-05T04:30:00Z"}, {"businessDate", "2025-03-05"},
                  {"position", QJsonObject{{"name", "Курьер"}}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// The first problem, s3, belongs to the dismissed e4, while the first problem of a working
// employee is s4 of e3. Several tests depend on that difference. Hours come both as numbers and as
// strings, so both forms get parsed.
inline QJsonObject sampleStaffWeek() {
    return QJsonObject{
        {"from", "2025-03-03"},
        {"to", "2025-03-09"},
        {"totalHours", "83.50"},
        {"employees", QJsonArray{QJsonObject{{"employeeId", "e1"}, {"hours", 18.5}},
                                 QJsonObject{{"employeeId", "e3"}, {"hours", "7.0"}}}},
        {"shifts", QJsonArray{staffShift("s1", "e1", "Алия Серикова", "CLOSED"),
                              staffShift("s2", "e2", "Данияр Абенов", "OPEN"),
                              staffShift("s3", "e4", "Сауле Омарова", "PROBLEM", {{"problem", "NOT_CLOSED"}}),
                              staffShift("s4", "e3", "Марат Жумабаев", "PROBLEM", {{"problem", "NOT_CLOSED"}}),
                              staffShift("s5", "e3", "Марат Жумабаев", "PROBLEM",
                                         {{"problem", "TOO_LONG"}, {"minutes", 790}})}}};
}

struct StaffTabWindow {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<StaffTab> tab;
    // Saved by the member initialiser, before the constructor's body replaces the clock. With two
    // windows alive, the later one saves the fixed clock of the earlier and is destroyed first, so
    // the real clock comes back last.
    std::function<QDateTime()> machineNow = staffNow();

    explicit StaffTabWindow(const QStringList& rights = {"employee.manage", "timesheet.view", "shift.correct",
                                                         "shift.open_for_employee"},
                            const QStringList& network = {}, int width = 1280, bool open = true) {
        // 20:00 UTC on 5 March is 01:00 on 6 March in the branch, so code that took the UTC date
        // for the branch's day would be caught.
        staffNow() = [] { return QDateTime(QDate(2025, 3, 5), QTime(20, 0), QTimeZone::utc()); };
        f = staffFixture(rights, network);
        f->server.on("GET", kEmployeesPath, FakeResponse::json(QJsonObject{{"items", sampleStaff()}}));
        f->server.on("GET", kTimesheetPath, FakeResponse::json(sampleStaffWeek()));
        f->server.on("GET", kPositionsPath,
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "pos-c"}, {"name", "Курьер"}}}}}));
        // Accounts u2 and u3 carry no phone, and u7, the account of e1, is not listed.
        f->server.on("GET", kUsersPath,
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "u2"}}, QJsonObject{{"id", "u3"}}}}}));
        window.resize(width, 800);
        if (open)
            this->open();
    }
    // The tab goes first, while its controller and the fixed clock are still there. A test may
    // have deleted it already; the pointer is then null and the delete does nothing.
    ~StaffTabWindow() {
        delete tab;
        staffNow() = machineNow;
    }
    // Without waiting, it returns while the first load may still be running. Tests with a failing
    // or held answer need that, since the condition below would not come true for them.
    void open(bool wait = true) {
        tab = new StaffTab(*f->controller, &window);
        tab->resize(window.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (wait)
            QTRY_VERIFY(tab->working() && !tab->loading());
    }
    // The keys of the employee rows shown, in order.
    QStringList rowKeys() const {
        QStringList keys;
        for (const StaffRows::Row& row : tab->rows()->rows())
            keys << row.key;
        return keys;
    }
    template <typename W = QWidget> W* find(const QString& key) const { return window.findChild<W*>(key); }
    void tap(const QString& key) const {
        // A part just laid out is shown once the event loop turns.
        QTRY_VERIFY2(find(key) && find(key)->isVisible(), qPrintable(key));
        // A TabroButton is pressed on its face and not on the outer widget; other widgets take the
        // click at their own centre.
        QWidget* w = find(key);
        if (auto* button = qobject_cast<TabroButton*>(w))
            w = button->face();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // A painted row pressed where the user sees it.
    void tapRow(StaffRows* list, const QString& key) const {
        // The rows are painted inside one widget, so a row has a rectangle but no widget of its
        // own. An empty rectangle means that the key is not in the list.
        const QRect box = list->rowRect(key);
        QVERIFY2(!box.isEmpty(), qPrintable(key));
        list->ensurePolished();
        QTest::mouseClick(list, Qt::LeftButton, {}, box.center());
    }
    // The text of the message shown now by its key ("messageText", "errorText"); empty: none.
    QString message(const QString& key) const {
        // Labels that are hidden are passed over, because one may still hold the text of an
        // earlier message.
        for (QLabel* label : window.findChildren<QLabel*>(key))
            if (label->isVisible())
                return label->text();
        return {};
    }
    void search(const QString& text) const { find<QLineEdit>(QStringLiteral("staffSearch"))->setText(text); }
    // Answers the reason dialog that is open now (none: goes back).
    void answerReason(const std::optional<QString>& reason) const {
        // An empty optional goes back, while an empty string would still be entered and confirmed.
        // The wait at the end lets the dialog close, so that the caller's next tap does not meet
        // it.
        QTRY_VERIFY(find<QLineEdit>(QStringLiteral("reason")));
        if (!reason) {
            tap(QStringLiteral("reasonBack"));
        } else {
            find<QLineEdit>(QStringLiteral("reason"))->setText(*reason);
            tap(QStringLiteral("confirmReason"));
        }
        QTRY_VERIFY(!find<QLineEdit>(QStringLiteral("reason")));
    }
};
