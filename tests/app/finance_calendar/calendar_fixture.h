/*
 * Opens the payment calendar page over a fake server and drives it through widgets found by key.
 * Builder functions make the JSON rows, calendarRoutes registers them as answers, and CalendarPage
 * installs those routes, applies a test's own on top and then opens the screen. Data runs from the
 * registered answers through the page's requests into its widgets, and the server's request log is
 * read back to see what was asked or sent. The first load starts with the opening, so a test waits
 * for loaded() before it touches a row. A second source of answers, standIn with onDay, reads
 * sample files and moves their relative dates to a given day.
 */
#pragma once
// The payment calendar over the fake server on a fixed day (Sunday 15 March 2026): small answers
// that show each rule, the page's requests read back, and helpers that press, type and pick in
// its dialogs as the user does.

#include "test_main.h"
#include "../finance_plan/plan_fixture.h"
#include "ui/finance/planning/calendar_screen.h"
#include "ui/common/pick_field.h"
#include "widgets/date_time_pickers.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeZone>
#include <QUrlQuery>

inline const QString kForecast = kApi + QStringLiteral("/cash-forecast");
inline const QString kCalendar = kApi + QStringLiteral("/payment-calendar");
inline const QString kObligations = kApi + QStringLiteral("/payment-obligations");
inline const QString kReceipts = kApi + QStringLiteral("/expected-receipts");
inline const QString kAccounts = kApi + QStringLiteral("/financial-accounts");
inline const QString kCategories = kApi + QStringLiteral("/management-categories");
inline const QString kTransactions = kApi + QStringLiteral("/financial-transactions");
inline const QString kWhatIf = kApi + QStringLiteral("/cash-forecast/what-if");
// The first right lets the page be read; the second brings the row actions and the planning
// buttons, which a reader with dds.view alone does not get.
inline const QStringList kPlanner{QStringLiteral("dds.view"), QStringLiteral("finance.transaction.create")};

// The due date is the same in every row and lies after the fixed day, so a row is overdue through
// the flag alone. The id goes into the title, which keeps rows apart on screen, and widget keys
// such as "pay-o-appr" end in it.
inline Obj obligation(const char* id, const char* status, bool overdue = false) {
    return Obj{{"id", id},
               {"title", QString(QStringLiteral("Обязательство ") + QString::fromUtf8(id))},
               {"kind", "RENT"},
               {"counterparty", "ИП Садыков"},
               {"dueDate", "2026-03-20"},
               {"overdue", overdue},
               {"amount", "600000.00"},
               {"remainingAmount", "250000.50"},
               {"status", status},
               {"categoryName", "Аренда"}};
}

// The weighted amount is 75 % of the default 1000.00. It is a fixed string, so a caller that
// passes another amount still gets 750.00. The amount is a QJsonValue so that a null can be passed
// too.
inline Obj receipt(const char* id, const char* status, QJsonValue amount = "1000.00") {
    return Obj{{"id", id},
               {"title", QString(QStringLiteral("Поступление ") + QString::fromUtf8(id))},
               {"kind", "ACQUIRING"},
               {"expectedDate", "2026-03-18"},
               {"amount", amount},
               {"probability", 75},
               {"weightedAmount", "750.00"},
               {"status", status}};
}

inline Obj account(const char* id, const char* type, const char* name) {
    return Obj{{"id", id}, {"name", name}, {"type", type}, {"balance", "125000.50"}};
}

// The name is built from the id, so a test picks "c-mk" in a list by the text "Статья c-mk".
inline Obj category(const char* id, const char* kind, bool active = true) {
    return Obj{{"id", id},
               {"name", QString(QStringLiteral("Статья ") + QString::fromUtf8(id))},
               {"kind", kind},
               {"active", active}};
}

// The two horizons are opposites: 7 days has a closing sum and a null gap, 14 days has a gap and a
// null closing sum. The parameter changes the top-level gap alone; the 14-day horizon keeps its
// own in both cases.
inline Obj sampleForecast(bool gap = true) {
    Obj f{{"openingCash", "1845300.40"},
          {"horizons", Arr{Obj{{"days", 7}, {"projectedClosingCash", "1262800.00"}, {"gap", QJsonValue()}},
                           Obj{{"days", 14},
                               {"projectedClosingCash", QJsonValue()},
                               {"gap", Obj{{"date", "2026-03-20"}, {"deficit", "412500.00"}}}}}},
          {"formula", "Прогноз = деньги сейчас + поступления − обязательства"}};
    // Both branches are wrapped in QJsonValue to give the conditional one type. Without a gap the
    // key is still there and holds null, so the page meets an explicit null, not a missing field.
    f.insert("gap", gap ? QJsonValue(Obj{{"date", "2026-03-20"},
                                         {"deficit", "412500.00"},
                                         {"minBalance", "-412500.00"},
                                         {"minBalanceDate", "2026-03-21"}})
                        : QJsonValue());
    return f;
}

// One bucket on the fixed day whose inflow and outflow equal its two items, 96400.00 in and
// 184000.00 out, with a null closing sum. The overdue line is dated two days before the fixed day.
inline Obj sampleCalendar() {
    return Obj{
        {"buckets",
         Arr{Obj{{"period", "2026-03-15"},
                 {"openingCash", "1845300.00"},
                 {"expectedInflow", "96400.00"},
                 {"requiredOutflow", "184000.00"},
                 {"projectedClosingCash", QJsonValue()},
                 {"items", Arr{Obj{{"type", "RECEIPT"}, {"title", "Kaspi"}, {"amount", "96400.00"}},
                               Obj{{"type", "OBLIGATION"}, {"title", "Овощи"}, {"amount", "184000.00"}}}}}}},
        {"overdue",
         Arr{Obj{{"title", "Аренда"}, {"amount", "600000.00"}, {"date", "2026-03-13"}, {"kind", "RENT"}}}}};
}

// Every read of the page answered, and the actions it sends taken.
inline void calendarRoutes(FakeServer& s) {
    s.on("GET", kForecast, FakeResponse::json(sampleForecast()));
    s.on("GET", kCalendar, FakeResponse::json(sampleCalendar()));
    // One row for each status the tests look at; o-appr is the one flagged overdue.
    s.on("GET", kObligations,
         FakeResponse::json(items(Arr{obligation("o-plan", "PLANNED"), obligation("o-appr", "APPROVED", true),
                                      obligation("o-part", "PARTIALLY_PAID"), obligation("o-paid", "PAID"),
                                      obligation("o-canc", "CANCELLED")})));
    s.on("GET", kReceipts,
         FakeResponse::json(items(Arr{receipt("r-exp", "EXPECTED"), receipt("r-got", "RECEIVED"),
                                      receipt("r-canc", "CANCELLED")})));
    // The safe comes first so that a filter which leaves it out is seen to skip a row, not just to
    // stop early.
    s.on("GET", kAccounts,
         FakeResponse::json(
             items(Arr{account("a-safe", "SAFE", "Сейф"), account("a-cash", "CASH_REGISTER", "Касса"),
                       account("a-bank", "BANK", "Расчётный счёт")})));
    // Five rows, one of them inactive. The screen keeps all five in categories(), while its filter
    // offers the four active ones.
    s.on("GET", kCategories,
         FakeResponse::json(items(Arr{category("c-rent", "RENT"), category("c-rev", "REVENUE"),
                                      category("c-off", "RENT", false), category("c-cogs", "COGS"),
                                      category("c-mk", "MARKETING")})));
    // The wildcard covers the actions below a row, such as /o-plan/approve. Creating a row posts
    // to the bare path, which has its own answer carrying an id.
    s.on("POST", kObligations + u"/**"_qs, FakeResponse::json(Obj{{"ok", true}}));
    s.on("POST", kReceipts + u"/**"_qs, FakeResponse::json(Obj{{"ok", true}}));
    s.on("POST", kObligations, FakeResponse::json(Obj{{"id", "new"}}));
    s.on("POST", kReceipts, FakeResponse::json(Obj{{"id", "new"}}));
}

// Members are built in the order they are declared, so the day is fixed before the server and the
// page exist, and it is released after them. Moving it below x would let the page start on the
// real date.
struct CalendarPage {
    FixedFinanceDay day;
    PageFixture x;
    CalendarScreen* screen = nullptr;

    explicit CalendarPage(const QStringList& rights = kPlanner,
                          const std::function<void(FakeServer&)>& routes = {}, int width = 1280,
                          std::shared_ptr<MemoryStore> store = nullptr)
        : x(
              rights,
              [&](FakeServer& s) {
                  // The common routes go in first and the test's own after them, so a test can
                  // replace one answer and keep the rest. The reverse order would put the common
                  // answers back over the test's.
                  calendarRoutes(s);
                  if (routes)
                      routes(s);
              },
              std::move(store)) {
        screen = x.open<CalendarScreen>(width);
    }
    // Waits for the first load; false when it did not come.
    bool loaded() {
        // Watches two of the six reads. It is also true at once when an earlier load has already
        // filled both, so a test that wants a second load counts requests with gets() as well.
        return tabroWaitFor(
            [&] { return screen->forecast().has_value() && screen->calendar().has_value(); }, 5000);
    }
    // Before any request to the path it gives an empty query, which holds none of the keys.
    QUrlQuery lastQuery(const QString& path) const {
        const QList<FakeRequest> sent = x.f->server.requests("GET", path);
        return sent.isEmpty() ? QUrlQuery() : sent.last().query;
    }
    // A missing label and a label without text both read as an empty string.
    QString text(const QString& key) const {
        auto* label = x.find<QLabel>(key);
        return label ? label->text() : QString();
    }
    bool enabled(const QString& key) const {
        const QAbstractButton* b = x.button(key);
        return b && b->isEnabled();
    }
    // Gives the bodies of all POSTs to the path, so comparing with a one-entry list also shows
    // that the action was sent once.
    QList<Obj> posts(const QString& path) const {
        return requestlog::bodies(x.f->server.requests("POST", path));
    }
    int gets(const QString& path) const { return x.f->server.count("GET", path); }

    // QVERIFY2 returns from this helper alone: the test is marked failed, but the caller goes on
    // with its next line.
    void type(const QString& key, const QString& text) {
        auto* field = x.find<QLineEdit>(key);
        QVERIFY2(field, qPrintable(key));
        // With the old value selected, the first key typed replaces it. An empty text has no key
        // to do that, so a Backspace deletes the selection instead.
        field->selectAll();
        typeInto(field, text);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
    }
    // The key may name a plain select or a PickField that holds one; either way the choice is made
    // in the combo box inside.
    void choose(const QString& key, const QString& text) {
        TabroSelect* select = x.find<TabroSelect>(key);
        if (auto* pick = x.find<PickField>(key))
            select = pick->select();
        QVERIFY2(select, qPrintable(key));
        const int index = select->combo()->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand after it.
        select->combo()->setCurrentIndex(index);
        Q_EMIT select->combo()->activated(index);
    }
    void refresh() { QTest::mouseClick(x.find<QWidget>(u"refresh"_qs), Qt::LeftButton); }
    // Answers the reason dialog; false when none opened.
    bool giveReason(const QString& reason) {
        // The dialog may open some turns of the event loop after the press. QVERIFY cannot be used
        // in a function that returns a bool, so failures go back as false for the caller to
        // verify.
        if (!tabroWaitFor([&] { return x.find<QLineEdit>(u"reason"_qs) != nullptr; }, 5000))
            return false;
        typeInto(x.find<QLineEdit>(u"reason"_qs), reason);
        if (!x.press(u"confirmReason"_qs))
            return false;
        // The next ask finds its own field only.
        return tabroWaitFor([&] { return x.find<QLineEdit>(u"reason"_qs) == nullptr; }, 5000);
    }
    // Null when no picker shows within five seconds, so callers verify the pointer before using
    // it.
    TabroDatePicker* picker() {
        TabroDatePicker* p = nullptr;
        (void)tabroWaitFor([&] { return (p = x.window->findChild<TabroDatePicker*>()) != nullptr; }, 5000);
        return p;
    }
    // Waits until the form dialog has gone.
    bool dialogClosed() {
        return tabroWaitFor([&] { return x.find(u"formDialog"_qs) == nullptr; }, 5000);
    }
};

// A stand-in data file with its "@today±N" read from the day given.
inline QJsonValue onDay(const QJsonValue& value, const QDate& today) {
    if (value.isString()) {
        const QString s = value.toString();
        // "@now" may be followed by a shift in seconds, counted from noon UTC of the given day:
        // "@now-3600" on 15 March 2026 gives 2026-03-15T11:00:00Z. With no shift the number reads
        // as 0 and noon itself comes out.
        if (s.startsWith(u"@now"_qs)) {
            QString shift = s.mid(4);
            if (shift.startsWith(u'+'))
                shift.remove(0, 1);
            return QDateTime(today, QTime(12, 0), QTimeZone::utc())
                .addSecs(shift.toLongLong())
                .toString(Qt::ISODate);
        }
        if (!s.startsWith(u"@today"_qs))
            return value;
        // The shift in days starts after the six characters of "@today": "@today-2" on 15 March
        // gives 13 March, and a bare "@today" the day itself.
        const int shift = s.size() > 6 ? s.mid(6).toInt() : 0;
        return ymd(today.addDays(shift));
    }
    // Arrays and objects are rebuilt with each element passed through the same function, so
    // markers at any depth are resolved. Keys stay as they are, and so do numbers, booleans and
    // nulls.
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(onDay(v, today));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            out.insert(it.key(), onDay(it.value(), today));
        return out;
    }
    return value;
}

// A file that cannot be opened, or whose top level is not an object, gives an empty object and no
// failure here; the page then simply receives an answer without fields.
inline QJsonObject standIn(const QString& name, const QDate& today) {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/")) + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return onDay(QJsonDocument::fromJson(file.readAll()).object(), today).toObject();
}
