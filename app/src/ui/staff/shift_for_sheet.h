#pragma once
// A shift opened or closed by a manager for an employee who cannot scan the branch's code: the
// role worked today, its production lines and the reason when opening; the reason when closing.
// The server takes the moment of the request as the start or the end. Each sheet gives the
// server's answer, or none when it was closed; the caller confirms and reloads.

#include "state/staff/staff_records.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class MenuChip;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroButton;
class TabroSheet;
class WrapLayout;

// The reason codes offered, in their order.
QStringList openShiftReasons();
QStringList closeShiftReasons();
// A line's key: its station, or "ASSEMBLY" for the line without one.
QString shiftLineKey(const ShiftLine& line);

// One choice chip per reason code, 8 px apart, wrapping; a tap always chooses its code.
class Reasons : public TabroControl {
    Q_OBJECT
public:
    Reasons(QStringList codes, std::optional<QString> selected, std::function<void(const QString&)> onChoose,
            QWidget* parent = nullptr);
    void setSelected(std::optional<QString> code);

private:
    QStringList _codes;
    std::optional<QString> _selected;
    std::function<void(const QString&)> _onChoose;
    std::vector<MenuChip*> _chips;
};

// Whom the shift is opened for; without restaurantId the current branch.
struct ShiftOpenFor {
    QString employeeId;
    QString employeeName;
    std::optional<QString> approvalRequestId{};
    std::optional<QString> restaurantId{};
};

// What both sheets share: the sheet around the form with its muted note, the reason chips (or
// the fixed reason of a till's request), the note field that "OTHER" needs, the footer button
// and one send at a time, which closes the sheet with the server's answer.
class ShiftSheetForm : public AppScreen {
    Q_OBJECT
public:
    const std::optional<QString>& reason() const { return _reason; }
    bool busy() const;
    void _setReason(const QString& code);
    // Sends, when everything the sheet needs is chosen.
    virtual void _submit() = 0;

protected:
    struct Frame {
        TextOf title;
        TextOf note;
        QString closeKey;
        QString submitKey;
        QStringList codes;
        // A fixed reason shows as text, without chips.
        std::optional<QString> fixedReason{};
        std::function<void()> onClose;
    };
    ShiftSheetForm(BusinessController& controller, std::function<void(TimesheetShift)> onDone,
                   QWidget* parent);
    // Builds the sheet; what the form adds goes into the body before the reason.
    void _frame(Frame frame);
    // A reason is set and, for "OTHER", the note has three characters.
    bool _reasonComplete() const;
    // The note as sent: none when nothing is left of it.
    std::optional<QString> _noteText() const;
    void _applyButton(const QString& label, bool ready, bool offered = true);
    // Sends what make() starts; an answer closes the sheet with it.
    template <typename Make> void _send(Make make);

    std::optional<QString> _reason;
    QVBoxLayout* _body = nullptr;
    QWidget* _reasonBox = nullptr;
    QWidget* _noteBox = nullptr;

private:
    std::function<void(TimesheetShift)> _onDone;
    QString _submitKey;
    Reasons* _reasons = nullptr;
    QLineEdit* _noteField = nullptr;
    TabroButton* _button = nullptr;
};

class OpenShiftForm : public ShiftSheetForm {
    Q_OBJECT
public:
    OpenShiftForm(BusinessController& controller, ShiftOpenFor given,
                  std::function<void(TimesheetShift)> onOpened, std::function<void()> onClose,
                  QWidget* parent = nullptr);

    const std::optional<QList<ShiftRole>>& roles() const { return _roles; }
    const std::optional<QString>& chosenRole() const { return _role; }
    const QStringList& chosenLines() const { return _lines; }
    // The chosen role, when it is among the loaded ones.
    std::optional<ShiftRole> _chosen() const;
    void _pickRole(const ShiftRole& role);
    void _toggleLine(const QString& key, bool on);
    bool _ready() const;
    void _submit() override;

protected:
    void apply() override;

private:
    void _load();
    void _rebuildChoices();

    ShiftOpenFor _given;
    std::optional<QList<ShiftRole>> _roles;
    std::optional<QString> _role;
    QStringList _lines;
    QWidget* _loading = nullptr;
    QWidget* _choices = nullptr;
};

class CloseShiftForm : public ShiftSheetForm {
    Q_OBJECT
public:
    CloseShiftForm(BusinessController& controller, TimesheetShift shift,
                   std::function<void(TimesheetShift)> onClosed, std::function<void()> onClose,
                   QWidget* parent = nullptr);

    bool _ready() const;
    void _submit() override;

protected:
    void apply() override;

private:
    TimesheetShift _shift;
};

// The open sheet: the server's answer, or none when the sheet was closed without opening.
QCoro::Task<std::optional<TimesheetShift>>
openShiftForSheet(QWidget* context, BusinessController& controller, QString employeeId, QString employeeName,
                  std::optional<QString> approvalRequestId = std::nullopt,
                  std::optional<QString> restaurantId = std::nullopt);
// The close sheet for a running shift (its "id" and "employeeName").
QCoro::Task<std::optional<TimesheetShift>>
closeShiftForSheet(QWidget* context, BusinessController& controller, TimesheetShift shift);
