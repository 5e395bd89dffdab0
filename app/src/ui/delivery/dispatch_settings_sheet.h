#pragma once
// The branch's dispatch settings in a sheet: who gets an order, how travel time is counted,
// couriers on their way back, and when an order no courier has picked up passes to another.
// It edits a copy of the settings it is given and hands back only what the user changed; it
// talks to no server.

#include "state/common/record_edits.h"
#include "state/delivery/dispatch_records.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>

#include <optional>

class QLabel;
class TabroQuantityStepper;
class TabroRoute;
class TabroSegmented;
class TabroSwitchRow;

// Changed settings by wire key, in the order the sheet lists them.
using DispatchChanges = QList<QPair<QString, QJsonValue>>;

class DispatchSettingsSheet : public TabroControl {
    Q_OBJECT
public:
    // Save pops the route with the edited settings; the close button dismisses it.
    DispatchSettingsSheet(DispatchSettings settings, TabroRoute* route, QWidget* parent = nullptr);

    // Opens the sheet over the context's window: the edited settings on Save (possibly
    // unchanged), nothing when the sheet is closed or dismissed.
    static QCoro::Task<std::optional<DispatchSettings>> ask(QWidget* context, DispatchSettings settings);

    DispatchChanges _changes() const;

protected:
    // The choices and their notes are worded with the settings.
    void retranslate() override { apply(); }

private:
    void apply();

    DispatchSettings _given;
    DispatchSettings _edited;

    TabroSegmented* _segments = nullptr;
    QLabel* _choiceNote = nullptr;
    TabroSwitchRow* _roadsRow = nullptr;
    TabroSwitchRow* _speedRow = nullptr;
    TabroSwitchRow* _returningRow = nullptr;
    QWidget* _returningSteppers = nullptr;
    TabroQuantityStepper* _returningStepper = nullptr;
    TabroQuantityStepper* _toleranceStepper = nullptr;
    TabroQuantityStepper* _gainStepper = nullptr;
    QLabel* _transferNote = nullptr;
};
