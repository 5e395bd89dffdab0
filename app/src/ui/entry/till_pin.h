#pragma once
// The till PIN: the account menu's row that says whether the user's own PIN is set, the sheets
// that save one's own PIN or an employee's, what a failed save shows, and leaving the network
// on this device.

#include "async/screen_calls.h"
#include "widgets/till_pin_sheet.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

class BusinessController;
class Strings;
class TabroListRow;

class TillPinRow : public QWidget {
    Q_OBJECT
public:
    // The action gets whether a PIN is set; unknown counts as not set.
    TillPinRow(BusinessController& controller, std::function<void(bool)> action, QWidget* parent = nullptr);
    std::optional<bool> isSet() const { return _set; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    std::optional<QString> stateText() const;
    void load(BusinessController* controller);

    std::function<void(bool)> _action;
    std::optional<bool> _set;
    TabroListRow* _row = nullptr;
    TabroScreenCalls _calls;
};

QCoro::Task<bool> editOwnTillPin(QWidget* context, BusinessController& controller, bool isSet);
QCoro::Task<bool> setEmployeeTillPin(QWidget* context, BusinessController& controller, QString employeeId);
TabroPinSaveProblem pinSaveProblem(std::exception_ptr error, const Strings& strings);
// Asks, then leaves the network: signs out and forgets the network on this device.
QCoro::Task<void> changeNetwork(QWidget* context, BusinessController& controller);
