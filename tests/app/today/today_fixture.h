#pragma once
// The today screen over the fake server: a user of the sample network with the rights given, a
// decisions answer with something of every kind, the stock blocks, a board of six figures and
// the accountant's day; the page under a shell scope that records what it was asked to open.

#include "../finance_pages/pages_fixture.h"
#include "test_clock.h"
#include "ui/common/page.h"
#include "ui/today/today_rows.h"
#include "ui/today/today_screen.h"
#include "ui/today/waiting.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using Obj = QJsonObject;
using Arr = QJsonArray;

inline Obj group(int count, const Arr& list = {}) {
    return Obj{{"count", count}, {"items", list}};
}

inline Obj problem(const QString& id, const QString& title, std::optional<QString> owner = std::nullopt) {
    Obj out{{"id", id}, {"title", title}, {"restaurantName", "Абая"}, {"severity", "P1"}};
    if (owner)
        out.insert("ownerName", *owner);
    return out;
}

inline Arr problems(int n) {
    Arr out;
    for (int i = 1; i <= n; ++i)
        out.append(problem(u"p"_s + QString::number(i), u"Проблема "_s + QString::number(i)));
    return out;
}

inline Obj document(const QString& id, const QString& type, const QJsonValue& number, const char* supplier,
                    const char* amount, const char* author) {
    Obj out{{"id", id}, {"type", type}, {"createdByName", author}};
    if (!number.isNull())
        out.insert("docNo", number);
    if (supplier)
        out.insert("supplierName", supplier);
    if (amount)
        out.insert("totalAmount", amount);
    return out;
}

// Something of every kind, and the stock blocks.
inline Obj fullDecisions() {
    return Obj{
        {"total", 9},
        {"problems", group(1, {problem(u"p1"_s, u"Холодильник"_s)})},
        {"tillRequests", group(1, {Obj{{"id", "tr1"}, {"kind", "SHIFT_CLOSE"}, {"restaurantName", "Абая"},
                                       {"orderNumber", 15}, {"requestedByName", "Ким"}}})},
        {"payroll", group(1, {Obj{{"period", Obj{{"id", "pp1"}, {"name", "Март"}, {"startDate", "2026-03-01"},
                                                 {"endDate", "2026-03-15"}}},
                                  {"totals", Obj{{"employees", 5}, {"payable", "504149.10"}}}}})},
        {"chats", group(1, {Obj{{"id", "ch1"}, {"guestName", "Алия"}, {"restaurantName", "Абая"},
                                {"unanswered", 2}}})},
        {"reviews", group(1, {Obj{{"id", "rv1"}, {"orderNo", 1042}, {"food", 2}}})},
        {"returnedOrders", group(1, {Obj{{"id", "o1"}, {"number", 3001}, {"status", "RETURNED"},
                                         {"total", "5400.00"}, {"returnReason", "Не открыли дверь"}}})},
        {"stockDrafts", group(2, {document(u"d1"_s, u"RECEIPT"_s, 12, "Ромашка", "12500.00", "Айгерим"),
                                  document(u"d2"_s, u"WRITE_OFF"_s, QJsonValue(), nullptr, nullptr, "Айгерим")})},
        {"sent", group(1, {document(u"d3"_s, u"TRANSFER"_s, 4, nullptr, "800.00", "Айгерим")})},
    };
}

inline Obj kpi(const QString& code, const QString& name) {
    return Obj{{"code", code}, {"name", name}, {"unit", "COUNT"}, {"value", "12"}, {"status", "OK"}};
}

inline Obj sixFigures() {
    Arr kpis;
    for (int i = 1; i <= 6; ++i)
        kpis.append(kpi(u"K"_s + QString::number(i), u"Цифра "_s + QString::number(i)));
    return Obj{{"kpis", kpis}};
}

inline const QStringList kTodayRights{u"control.view"_s, u"order.cancel"_s, u"finance.transaction.create"_s,
                                      u"stock.document.create"_s, u"till.accept"_s, u"payroll.view"_s};
// Who also takes problems and decides the tills' requests from the list.
inline const QStringList kActingRights = kTodayRights + QStringList{u"problem.manage"_s, u"operation.approve"_s};

inline const QSet<QString> kVisible{u"today"_s,    u"problems"_s, u"till-approvals"_s, u"approvals"_s,
                                    u"messages"_s, u"ratings"_s,  u"delivery"_s,       u"stock"_s,
                                    u"money"_s};

struct TodayPage {
    PageFixture x;
    TodayScreen* screen = nullptr;
    QStringList opened;

    // routes: laid over the samples; scoped: under a shell scope of the visible sections.
    explicit TodayPage(const QStringList& rights = kTodayRights, const std::function<void(FakeServer&)>& routes = {},
                       bool scoped = true, int width = 1280, QSet<QString> visible = kVisible)
        : x(rights, [&](FakeServer& s) {
              s.on("GET", kApi + u"/me/decisions"_qs, FakeResponse::json(fullDecisions()));
              s.on("GET", kApi + u"/control/dashboard"_qs, FakeResponse::json(sixFigures()));
              s.on("GET", kApi + u"/accountant-day"_qs,
                   FakeResponse::json(Obj{{"today", "2026-03-15"}, {"counters", Arr{}}}));
              if (routes)
                  routes(s);
          }) {
        if (scoped)
            new PageScope(x.window.get(), PageScopeData{.visibleSections = std::move(visible),
                                                        .title = u"Сегодня"_s,
                                                        .wide = width >= 900,
                                                        .open = [this](const QString& place) { opened << place; }});
        screen = new TodayScreen(x.controller(), std::chrono::milliseconds(kTabroNeverMs), x.window.get());
        x.window->layout()->addWidget(screen);
        x.window->resize(width, 800);
        x.window->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(x.window.get())); }();
    }
    void loaded() const { QTRY_VERIFY(screen->waiting().has_value()); }
    // The painted list that holds the row of that key, and the row.
    std::pair<TodayRows*, const TodayRowValues*> rowOf(const QString& key) const {
        for (TodayRows* list : x.window->findChildren<TodayRows*>())
            if (const TodayRowValues* row = list->row(key))
                return {list, row};
        return {nullptr, nullptr};
    }
    const TodayRowValues* row(const QString& key) const { return rowOf(key).second; }
    // A painted row's line (todayRowKind, todayRowTitle, todayRowNote, todayRowWarning), a
    // block's count (todayBlockCount), else the text of a label of that name in the widget.
    QString text(const QString& key, const QString& part) const {
        if (const TodayRowValues* r = row(key)) {
            if (part == u"todayRowKind"_s)
                return r->kind;
            if (part == u"todayRowTitle"_s)
                return r->title;
            if (part == (r->warning ? u"todayRowWarning"_s : u"todayRowNote"_s))
                return r->note;
            return u"-"_s;
        }
        QWidget* widget = x.find(key);
        if (part == u"todayBlockCount"_s) {
            // The block's head is painted; it keeps its count as a property.
            const QWidget* head = widget ? widget->findChild<QWidget*>(u"todayBlockHead"_s) : nullptr;
            const QString count = head ? head->property("count").toString() : QString();
            return count.isEmpty() ? u"-"_s : count;
        }
        const auto* label = widget ? widget->findChild<QLabel*>(part) : nullptr;
        return label ? label->text() : u"-"_s;
    }
    // Keys of the shown widgets and painted rows that start with the prefix, in order.
    QStringList keys(const QString& prefix) const {
        QStringList out;
        for (QWidget* w : x.window->findChildren<QWidget*>())
            if (w->objectName().startsWith(prefix) && w->isVisibleTo(x.window.get()))
                out << w->objectName();
        for (TodayRows* list : x.window->findChildren<TodayRows*>())
            if (list->isVisibleTo(x.window.get()))
                for (const TodayRowValues& r : list->rows())
                    if (r.key.startsWith(prefix))
                        out << r.key;
        return out;
    }
    // The painted part of that key (a row's button, a link) and its list.
    std::pair<TodayRows*, std::optional<TabroFoundPart>> partOf(const QString& key) const {
        for (TodayRows* list : x.window->findChildren<TodayRows*>())
            if (auto found = list->part(key))
                return {list, found};
        return {nullptr, std::nullopt};
    }
    QString partText(const QString& key) const {
        for (TodayRows* list : x.window->findChildren<TodayRows*>())
            for (const TodayRowValues& r : list->rows())
                if (r.part && r.part->key == key)
                    return r.part->text;
        return u"-"_s;
    }
    bool partEnabled(const QString& key) const {
        const auto found = partOf(key).second;
        return found && found->enabled;
    }
    // Presses a painted part as the mouse does; false when there is none or it rests.
    bool press(const QString& key) const {
        const auto [list, found] = partOf(key);
        if (!found || !found->enabled)
            return false;
        QTest::mouseClick(list, Qt::LeftButton, {}, found->box.center());
        return true;
    }
    // Taps a painted row at its text, away from its button.
    void tap(const QString& key) const {
        const auto [list, row] = rowOf(key);
        QVERIFY2(list, qPrintable(key));
        const QRect box = list->rowRect(key);
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(box.left() + 24, box.center().y()));
    }
};
