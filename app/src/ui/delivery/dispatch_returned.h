#pragma once
// A returned order as the board shows it: its card at the foot of the problems column, with the
// reason worded and the decision or the wait for one; the decision line the delivery card shows
// too. Writing off and sending out again are the board's own (DispatchScreen::_writeOff,
// _redeliver), defined beside the card.

#include "state/delivery/dispatch_records.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme.h"
#include "widgets/kit_control.h"

#include <QString>

#include <functional>

class QLabel;

class DeliveryTexts;

// A rounded box filled with a tone's background: the wait for a decision, the delivery card's
// payment and problem boxes.
class StatusBox : public QWidget {
public:
    StatusBox(TabroStatus tone, int radius, QWidget* parent = nullptr)
        : QWidget(parent), _tone(tone), _radius(radius) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TabroStatus _tone;
    int _radius;
};

// "решение: " with the decision's word and, when given, its reason.
QString returnDecisionText(const ReturnedOrder& order, const DeliveryTexts& texts);

// The card of one returned order, keyed "returned-" + its number; a tap opens the order's card.
class ReturnedCardView : public TabroPressable {
    Q_OBJECT
public:
    ReturnedCardView(const ReturnedOrder& order, std::function<void(const QString& orderId)> onOpen,
                     QWidget* parent = nullptr);
    const ReturnedOrder& order() const { return _order; }
    bool undecided() const;

protected:
    void paintSurface(QPainter& painter) override;
    void restyle() override;

private:
    ReturnedOrder _order;
    TabroLabelStyles _styles;
    QLabel* _waits = nullptr;
};
