#pragma once
// Pieces the kitchen blocks of the branch card share: a row whose choice stands beside its
// texts when the row is wide enough (under them otherwise), a thin divider, the deferral a
// control's callback goes through before it changes the control, and the change of one
// station's own value.

#include "state/settings/branch_settings_api.h"
#include "widgets/controls.h"

#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <vector>

class BusinessController;
class QBoxLayout;
class QLabel;
class TabroCallTicket;
class TabroSegmented;

class KitchenSplitRow : public QWidget {
    Q_OBJECT
public:
    // beside: the least row width (times the text scale) at which the side column stands right
    // of the texts, sideWidth wide.
    KitchenSplitRow(const QString& key, int beside, int sideWidth, QWidget* parent = nullptr);
    QLabel* title() const { return _title; }
    QLabel* subtitle() const { return _subtitle; }
    QWidget* side() const { return _side; }
    bool besides() const { return _besides; }
    // The note in the warning tone (a ticket with no printer to print it) rather than muted; the
    // texts follow the theme.
    void setWarning(bool warning);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int width);
    int _beside;
    int _sideWidth;
    bool _besides = false;
    bool _warning = false;
    QBoxLayout* _layout;
    QLabel* _title;
    QLabel* _subtitle;
    QWidget* _side;
};

// The choice's segments named again (after a change of language); the choice and its focus stay.
void kitchenRelabel(TabroSegmented* choice, const std::function<QString(const QString& value)>& labelOf);

// A one-pixel line in the divider colour.
QWidget* kitchenDivider(QWidget* parent);

// Takes rows drawn before off the block at once (nothing finds them any more) and deletes them
// once the event loop is back.
void kitchenDrop(QWidget*& rows);

// Switch rows, one per key, in a container put into the layout: rows shown for the same keys in
// the same order take their new params in place, so a focused switch keeps its focus through a
// save, a change of rights or of language; other keys draw the rows anew.
struct KitchenSwitchLine {
    QString key;
    TabroSwitchRowParams params;
};
void kitchenSwitchRows(QWidget*& rows, QBoxLayout* into, std::vector<KitchenSwitchLine> lines);

// Runs the action once the event loop is back: a control's callback never redraws the control
// while the control is still inside it.
void kitchenLater(QObject* context, std::function<void()> action);

// One station's own values, sent with the reason asked for under title.
struct KitchenStationChange {
    QString id;
    QString title;
    KitchenStationEdit edit;
};
// Asks the reason, then sends the change, each a step of the block's flow; true once the server
// took it, false when the user gave no reason or the failure was shown.
QCoro::Task<bool> changeKitchenStation(QWidget* block, BusinessController* c, TabroCallTicket& ticket,
                                       KitchenStationChange change);
