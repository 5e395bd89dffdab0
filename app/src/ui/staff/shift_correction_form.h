#pragma once
// The correction of one shift: new start and end typed as the branch's wall-clock time, or the
// shift annulled, always with a reason. In place (a cancel callback given: the timesheet grid,
// a card of the person week) it has a compact title, a close button and Escape; otherwise it is
// the body of the correction sheet. Times are read on the branch date of the marked check-in
// and sent as UTC instants.

#include "state/staff/staff_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class StaffTexts;
class TabroButton;
class TabroSegmented;

// A typed "9:05" or "09.05" as that wall-clock time of the clock's zone on the branch date of
// the shift's marked check-in; with after given, a result not later than it moves to that time
// of the next calendar day. None for anything else.
std::optional<QDateTime> shiftTimeAt(const BranchClock& clock, const TimesheetShift& shift,
                                     const QString& text,
                                     const std::optional<QDateTime>& after = std::nullopt);

class ShiftCorrectionForm : public AppScreen {
    Q_OBJECT
public:
    ShiftCorrectionForm(BusinessController& controller, TimesheetShift shift, BranchClock clock,
                        std::function<void()> onSaved, std::function<void()> onCancel = {},
                        QWidget* parent = nullptr);

    bool _inPlace() const { return bool(_onCancel); }
    QString shiftId() const;
    // The first missing input, or none.
    std::optional<QString> _missing(const StaffTexts& texts) const;
    std::optional<QDateTime> _at(const QString& text, const std::optional<QDateTime>& after = std::nullopt) const;
    void _save();
    bool busy() const;
    // How the fields stand: all in one row, start and end side by side, or one under another.
    enum class Arrangement { row, halves, column };
    Arrangement arrangement() const { return _arrangement; }

protected:
    void restyle() override;
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void firstShow() override;

private:
    void _arrange();
    void _setAnnul(bool annul);

    TimesheetShift _shift;
    BranchClock _clock;
    std::function<void()> _onSaved;
    std::function<void()> _onCancel;
    bool _annul = false;
    Arrangement _arrangement = Arrangement::column;
    bool _arranged = false;
    double _scale = 1;

    TabroLabelStyles _styles;
    QLineEdit* _start = nullptr;
    QLineEdit* _end = nullptr;
    QLineEdit* _reason = nullptr;
    QWidget* _startBox = nullptr;
    QWidget* _endBox = nullptr;
    QWidget* _reasonBox = nullptr;
    QLabel* _counter = nullptr;
    TabroButton* _button = nullptr;
    QGridLayout* _grid = nullptr;
};

// The correction in a bottom sheet: true after a save, none when the sheet was closed otherwise.
QCoro::Task<std::optional<bool>> correctShiftSheet(QWidget* context, BusinessController& controller,
                                                   TimesheetShift shift, BranchClock clock);
