#pragma once
// Churn by month: how many guests the network lost in a month, their share and how many are lost
// now, the network's two churn rules (days without a paid order, the automatic win-back message)
// and the guests lost in that month. The server computes everything; the tab picks the month and
// changes the rules.

#include "state/guests/crm_figure_records.h"
#include "ui/app_screen.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QPointer>

#include <functional>
#include <optional>

class BonusTexts;
class CrmTexts;
class PageLoading;
class QLabel;
class QToolButton;
class QVBoxLayout;
class SameHeightRow;
class TabroButton;
class TabroSwitchRow;

// The tab's clock: the machine's local time.
std::function<QDateTime()>& churnNow();

// A lost guest as a painted row, its texts made once per answer and language.
struct LostGuestRow {
    QString key; // "lost-" and the guest's id
    QString id;
    QString title;
    QString detail;
    QString days;
    std::optional<QString> contacted;

    static LostGuestRow of(const LostGuest& guest, const CrmTexts& crm, const BonusTexts& bonus);
};

class LostGuestList : public TabroShapedRows<LostGuestRow, QList<LostGuestRow>> {
    Q_OBJECT
public:
    explicit LostGuestList(QWidget* parent = nullptr);
};

class ChurnTab : public AppScreen {
    Q_OBJECT
public:
    explicit ChurnTab(BusinessController& controller, QWidget* parent = nullptr);

    // The month as the server's query names it: "2026-03".
    static QString _monthKey(const QDate& month);

    QCoro::Task<void> _load();
    // One month back (-1) or on (+1).
    void _shift(int step);
    void _winBack(bool value);
    void _days(qint64 current);

    // The state, for tests.
    const QDate& month() const { return _month; }
    const std::optional<ChurnFigures>& answer() const { return _answer; }
    bool busy() const;
    LostGuestList* lostList() const { return _lostList; }

Q_SIGNALS:
    // An answer was stored and drawn.
    void loaded();

protected:
    void retranslate() override;
    void apply() override;

private:
    void _redraw();
    void _drawFigures();
    void _drawWinBack();

    QDate _month;
    std::optional<ChurnFigures> _answer;

    QVBoxLayout* _column = nullptr;
    QToolButton* _prev = nullptr;
    QLabel* _monthTitle = nullptr;
    QToolButton* _next = nullptr;
    QPointer<PageLoading> _pageLoading;
    QWidget* _shown = nullptr;
    SameHeightRow* _figures = nullptr;
    TabroSwitchRow* _winBackSwitch = nullptr;
    QLabel* _winBackSent = nullptr;
    QLabel* _rule = nullptr;
    TabroButton* _changeDays = nullptr;
    QLabel* _listTitle = nullptr;
    QLabel* _noLost = nullptr;
    LostGuestList* _lostList = nullptr;
};
