#pragma once
// The planning pages over the fake server: a fixed finance clock (15 March 2026), small answers
// that show each rule, and readers of the painted tables and lists the pages draw.

#include "../finance_pages/pages_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "ui/finance/finance_common.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QJsonObject>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <optional>

using Obj = QJsonObject;
using Arr = QJsonArray;

// The finance pages' day while it lives.
struct FixedFinanceDay {
    FinanceClock before;
    explicit FixedFinanceDay(QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(12, 0)))
        : before(setFinanceNow([now] { return now; })) {}
    ~FixedFinanceDay() { setFinanceNow(before); }
};

inline Obj pnlLine(const char* code, const char* name, QJsonValue amount, bool subtotal = false, bool drill = false) {
    return Obj{{"code", code}, {"name", name}, {"amount", amount}, {"subtotal", subtotal}, {"drillDown", drill}};
}

inline Obj sampleStatement() {
    Obj revenue = pnlLine("GROSS_REVENUE", "Выручка заказов", "1000000.00", false, true);
    revenue.insert("formula", "Сумма закрытых заказов");
    return Obj{{"lines", Arr{revenue, pnlLine("NET_REVENUE", "Чистая выручка", "900000.40", true),
                             pnlLine("COGS", "Себестоимость", "-300000.00", false, true),
                             pnlLine("GROSS_PROFIT", "Валовая прибыль", "600000.00", true),
                             pnlLine("OPERATING_PROFIT", "Операционная прибыль", "-1500.50", true)}},
               {"orders", 120},
               {"kpi", Obj{{"foodCostPct", 33.3}, {"laborCostPct", 25}, {"grossMarginPct", 66.7},
                           {"operatingMarginPct", -0.17}}}};
}

// The row of a painted table with that key, or -1.
inline int tableRow(const TabroTable* table, const QString& key) {
    for (int i = 0; i < table->rowCount(); ++i)
        if (table->row(i).key == key)
            return i;
    return -1;
}

inline void tapTableRow(TabroTable* table, const QString& key) {
    const int row = tableRow(table, key);
    QVERIFY2(row >= 0, qPrintable(key));
    table->scrollToRow(row);
    // In a page that scrolls, the page brings the line into view.
    tabroShowInPage(table->viewport(), table->lineRect(row));
    // A table made by the last redraw is laid out a turn later.
    QTRY_VERIFY(table->viewport()->width() > 0 && table->viewport()->rect().contains(table->lineRect(row).center()));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->lineRect(row).center());
}

inline QStringList rowKeys(const TabroRowList* list) {
    QStringList keys;
    for (const TabroRowValues& row : list->rows())
        keys << row.key;
    return keys;
}

// A page's list scrolled halfway down in a short window, to see where its next drawing opens.
class HalfwayList {
public:
    HalfwayList(PageFixture& x, QString key) : _x(x), _key(std::move(key)), _list(x.find<QScrollArea>(_key)) {
        x.window->resize(x.window->width(), 300);
        if (_list &&
            tabroWaitFor([this] { return _list && _list->verticalScrollBar()->maximum() > 0; }, 5000)) {
            _list->verticalScrollBar()->setValue(_list->verticalScrollBar()->maximum() / 2);
            _at = _list->verticalScrollBar()->value();
        }
    }
    // Where it stands; 0 when it could not scroll.
    int at() const { return _at; }
    // Whether the list was drawn anew and the new one opens where this one stood.
    bool reopened() const {
        return tabroWaitFor(
            [this] {
                auto* now = _x.find<QScrollArea>(_key);
                return !_list && now && now->verticalScrollBar()->value() == _at;
            },
            5000);
    }

private:
    PageFixture& _x;
    QString _key;
    QPointer<QScrollArea> _list;
    int _at = 0;
};

// A switch on a page scrolled halfway down in a short window (scrolls: its list is long
// enough), with the focus in one of its controls: what it did not keep (a part by key made anew
// or gone, the scroll, the focus); empty when the page took the switch in place.
inline QStringList lostThrough(PageFixture& x, const std::function<void()>& change, const QString& list,
                               const QStringList& parts, const QString& focusKey, bool scrolls) {
    std::optional<HalfwayList> halfway;
    if (scrolls) {
        halfway.emplace(x, list);
        if (halfway->at() == 0)
            return {QStringLiteral("a list that scrolls")};
    }
    std::vector<QPointer<QWidget>> kept;
    for (const QString& key : parts)
        kept.emplace_back(x.find(key));
    // A window of an earlier test may have held the activation.
    x.window->activateWindow();
    if (!QTest::qWaitForWindowActive(x.window.get()))
        return {QStringLiteral("an active window")};
    if (QWidget* control = x.find(focusKey))
        control->setFocus();
    // The control's face where it hands its focus on to one.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    change();
    // A part dropped by the switch is deleted later: let it go before looking.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList lost;
    for (size_t i = 0; i < kept.size(); ++i)
        if (!kept[i] || x.find(parts[qsizetype(i)]) != kept[i].data())
            lost << parts[qsizetype(i)];
    auto* area = x.find<QScrollArea>(list);
    if (!area || (halfway && area->verticalScrollBar()->value() != halfway->at()))
        lost << QStringLiteral("scroll");
    if (!focused || QApplication::focusWidget() != focused)
        lost << QStringLiteral("focus");
    return lost;
}

// The texts of the labels shown in the widget.
inline QStringList wordsIn(const QWidget* widget) {
    QStringList out;
    if (widget)
        for (const QLabel* label : widget->findChildren<QLabel*>())
            out << label->text();
    return out;
}

// The same through a switch to the dark theme.
inline QStringList lostThroughDarkTheme(PageFixture& x, const KitScope& scope, const QString& list,
                                        const QStringList& parts, const QString& focusKey, bool scrolls = true) {
    return lostThrough(x, [&scope] { scope.apply({.theme = kitTheme(TabroBrightness::dark)}); }, list, parts,
                       focusKey, scrolls);
}

// The same through a switch to Kazakh, as the user makes it: the page's re-read in the new
// language answered. The texts stay Kazakh until the caller switches back.
inline QStringList lostThroughKazakh(PageFixture& x, const QString& list, const QStringList& parts,
                                     const QString& focusKey, bool scrolls = true) {
    return lostThrough(
        x,
        [&x] {
            setAppStrings(stringsFor(QStringLiteral("kk")));
            tabroAnnounceLanguage();
            Q_EMIT x.controller().language().changed();
            (void)allAnswered(*x.controller().api().client());
            (void)queuedWorkDone();
        },
        list, parts, focusKey, scrolls);
}
