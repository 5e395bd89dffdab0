#pragma once
// A card section that puts records in order: numbered rows with an up and a down arrow and a
// handle to drag by (a drag starts only from the handle). Each move is sent at once; while it
// is on the way the arrows and handles rest, and a failed move puts the old order back.

#include "async/screen_calls.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>

class CardSection;
class QVBoxLayout;

// One row to put in order: what a move sends and what the row shows.
struct OrderSectionItem {
    QString id;
    QString name;
    bool operator==(const OrderSectionItem& other) const = default;
};

struct OrderSectionParams {
    QString sectionKey;
    QString title;
    QString note;
    // In their present order.
    QList<OrderSectionItem> items;
    std::function<QCoro::Task<void>(QList<OrderSectionItem> ordered)> onSave;
    // After every move, sent or not.
    std::function<void()> onDone;
};

class OrderSection : public TabroControl {
    Q_OBJECT
public:
    explicit OrderSection(OrderSectionParams params, QWidget* parent = nullptr);
    // New inputs: taken while no move is on the way.
    void setItems(QList<OrderSectionItem> items);
    const QList<OrderSectionItem>& items() const { return _items; }
    bool busy() const { return _busy; }
    // Moves the row at from to its final position (counted with the row taken out).
    void move(int from, int to);

    // Where a row dragged to the height y lands, given the centres of the other rows.
    static int dropPosition(const QList<int>& otherCentres, int y);

private:
    void send(int from, int to);
    void rebuild();
    friend class OrderHandle;
    void dragEnded(int from, int globalY);

    OrderSectionParams _params;
    QList<OrderSectionItem> _items;
    bool _busy = false;
    CardSection* _section;
    QWidget* _rows;
    QVBoxLayout* _rowList;
    TabroScreenCalls _calls;
};
