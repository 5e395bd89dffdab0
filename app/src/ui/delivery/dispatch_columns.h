#pragma once
// The board's lists of cards: the painted stack of delivery cards, the block of returned
// orders, and the column frame that holds them under a title and a count.

#include "state/delivery/dispatch_records.h"
#include "ui/delivery/dispatch_card.h"
#include "widgets/kit_control.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroCount;

// The returned orders, each a card that opens the order's card.
class ReturnedBlock : public QWidget {
    Q_OBJECT
public:
    ReturnedBlock(std::function<void(const QString& orderId)> onOpen, QWidget* parent = nullptr);
    void setOrders(const QList<ReturnedOrder>& orders);

private:
    std::function<void(const QString&)> _onOpen;
    QList<ReturnedOrder> _orders;
    bool _made = false;
};

class DispatchColumn : public TabroControl {
    Q_OBJECT
public:
    // The problems column takes the returned block under its cards.
    DispatchColumn(const QString& code, const QString& title, BoardCardAction onAction,
                   ReturnedBlock* returned = nullptr, QWidget* parent = nullptr);

    void setCards(const QList<BoardCard>& cards, bool problemStyle, const CardStack::Actions& actions,
                  int count);
    void setTinted(bool tinted);
    void setTitle(const QString& title);
    bool tinted() const { return _tinted; }
    QScrollArea* scrollArea() const { return _scroll; }
    CardStack* stack() const { return _stack; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;

private:
    QLabel* _title;
    TabroCount* _count;
    QScrollArea* _scroll;
    CardStack* _stack;
    bool _tinted = false;
};
