#pragma once
// The dispatch board as the screen shows it: the subtitle, the toolbar and the couriers bar over
// the columns side by side (the problems column holding the returned orders), or on a phone over
// the tabs and the one column of the tab chosen. It is updated in place; a poll that brings the
// same board changes nothing but the subtitle.

#include "state/delivery/dispatch_records.h"
#include "ui/delivery/dispatch_card.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class CardStack;
class CouriersBar;
class Strings;
class DispatchColumn;
class DispatchScreen;
class DispatchToolbar;
class QLabel;
class QScrollArea;
class ReturnedBlock;
class TabroSegmented;

struct DispatchBoardHooks {
    BoardCardAction onAction;
    std::function<void(const Courier& courier)> onReport;
    std::function<void(const QString& orderId)> onReturned;
    std::function<void(const QString& tab)> onTab;
    // The phone's list pulled down at its top.
    std::function<void()> onPull;
};

class DispatchBoardView : public QWidget {
public:
    // The screen answers which cards stand in which column and what each card offers.
    DispatchBoardView(const DispatchScreen& screen, DispatchToolbar* toolbar, bool wide, const QString& tab,
                      DispatchBoardHooks hooks, QWidget* parent);

    void show(const Board& board, const QList<ReturnedOrder>& returned, const BoardRights& rights,
              const QString& tab, const QString& subtitle);
    using QWidget::show;
    // The form it was made in.
    bool wide() const { return _wide; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The phone's tabs with their counts, worded in that language.
    void _retab(const Strings& strings, const QString& tab);

    const DispatchScreen& _screen;
    DispatchToolbar* _toolbarView;
    bool _wide;
    DispatchBoardHooks _hooks;
    QLabel* _subtitleLabel = nullptr;
    CouriersBar* _couriersBar = nullptr;
    QList<DispatchColumn*> _columns;
    TabroSegmented* _tabs = nullptr;
    CardStack* _tabCards = nullptr;
    ReturnedBlock* _returnedBlock = nullptr;
    QStringList _tabLabels;
    QLabel* _tabEmpty = nullptr;
    QScrollArea* _list = nullptr;
    std::optional<Board> _appliedBoard;
    QList<ReturnedOrder> _appliedReturned;
    BoardRights _appliedRights;
    QString _appliedTab;
};
