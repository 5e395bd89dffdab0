#pragma once
// How the server paid one shift: its pay object turned into short lines (plan, fact, paid, then
// what differed from the plan and what waits for approval), and the view that shows them, the
// first three in one row and the lines that wait for approval in the error colour. The person
// week sheet shows it under every shift; the payroll sources window reuses it.

#include "state/staff/staff_records.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class BusinessController;
class PayTimeTexts;

// The lines in their order; always at least plan, fact and paid. Minutes are whole (a fraction
// cut towards zero), an absent value 0.
QStringList shiftPayLines(const PayTimeTexts& texts, const ShiftPay& pay);

class ShiftPayView : public TabroControl {
    Q_OBJECT
public:
    explicit ShiftPayView(ShiftPay pay, QWidget* parent = nullptr);
    // Whether a further line (not of the first row) stands out as waiting for approval.
    static bool waitingLine(const PayTimeTexts& texts, const ShiftPay& pay, const QString& line);

protected:
    void restyle() override;

private:
    TabroLabelStyles _styles;
};

// The approve and cancel buttons of a shift's pay for users who may approve shift pay (none
// otherwise); onDone is awaited after a successful approval or cancellation. Each step goes on
// only while the context is shown.
QList<QWidget*> shiftPayActions(QWidget* context, BusinessController& controller, const QString& shiftId,
                                const ShiftPay& pay, std::function<QCoro::Task<void>()> onDone);
// The most minutes an approval of the kind may give: the whole part of the late stay or of the
// worked minutes; none when the block lacks it or it is below 1.
std::optional<int> shiftPayMaximum(const ShiftPay& pay, const QString& kind);
