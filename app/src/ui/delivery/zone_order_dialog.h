#pragma once
// The order of the branch's active zones, which decides between zones of equal fee for an
// address in several of them: moved up and down and saved with a reason.

#include "async/screen_calls.h"
#include "state/delivery/zone_records.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class BusinessController;
class QLineEdit;
class QVBoxLayout;
class TabroButton;
class TabroRoute;

class ZoneOrderDialog : public TabroControl {
    Q_OBJECT
public:
    // True after a saved order; false when closed without one.
    static QCoro::Task<bool> open(QWidget* context, BusinessController& controller, QList<Zone> zones);

    ZoneOrderDialog(TabroRoute* route, BusinessController& controller, QList<Zone> zones);

    // Compared id by id: joined ids could read alike for two other orders.
    bool _changed() const;
    void _move(int position, int step);
    void _save();

    QList<Zone> _zones;
    QLineEdit* _reason = nullptr;
    bool _saving = false;

private:
    void _rebuild();
    // The save button offered once the order differs and a reason is given, and not while saving.
    void _offerSave();
    QPointer<TabroRoute> _route;
    BusinessController& _controller;
    QStringList _given;
    QVBoxLayout* _rows = nullptr;
    QLabel* _help = nullptr;
    TabroButton* _saveButton = nullptr;
    TabroScreenCalls _calls;
};
