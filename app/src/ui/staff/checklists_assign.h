#pragma once
// The bottom sheet that assigns one checklist template to people of the current branch on
// chosen weekdays with a due time, or (issue mode) hands one template out once, for today or
// tomorrow, with a due time. It closes with true after a save; any other close gives nothing.

#include "state/staff/checklist_drafts.h"
#include "state/staff/staff_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QCoro/QCoroTask>
#include "state/staff/checklist_records.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class MenuChip;
class QLabel;
class QLineEdit;
class TabroButton;
class TabroSegmented;
class TabroSelect;

class AssignSheet : public AppScreen {
    Q_OBJECT
public:
    // Assign mode: one template.
    AssignSheet(BusinessController& controller, ChecklistTemplate templ, std::function<void()> onSaved,
                std::function<void()> onClose, QWidget* parent = nullptr);
    // Issue mode: all templates, the tab's clock.
    AssignSheet(BusinessController& controller, QList<ChecklistTemplate> templates, BranchClock clock,
                std::function<void()> onSaved, std::function<void()> onClose, QWidget* parent = nullptr);

    bool _once() const { return _issuing; }
    const QString& templateId() const { return _templateId; }
    const QString& target() const { return _target; }
    const std::optional<QList<Position>>& positions() const { return _positions; }
    const std::optional<QList<StaffEmployee>>& employees() const { return _employees; }

    // 00:00 to 23:59 with a two-digit hour, surrounding spaces aside.
    static bool _timeOk(const QString& text);
    bool _ready() const;
    void _people();
    void _save();

    void _setTarget(const QString& target);
    void _setPosition(const QString& id);
    void _setEmployee(const QString& id);
    void _toggleDay(int day);
    void _setTomorrow(bool tomorrow);
    void _setTemplate(const QString& id);
    // The due moment in UTC as ISO-8601 text: the branch's wall-clock time of today or tomorrow.
    static QString dueAtText(const BranchClock& clock, QDate today, bool tomorrow, const QString& time);

Q_SIGNALS:
    void peopleLoaded();

protected:
    void apply() override;

private:
    void _build(std::function<void()> onClose);
    ChecklistHandout _body() const;

    bool _issuing = false;
    QList<ChecklistTemplate> _templates;
    std::optional<BranchClock> _clock;
    std::function<void()> _onSaved;
    QString _templateName;
    QString _templateId;
    QString _target = QStringLiteral("RESTAURANT");
    std::optional<QString> _positionId;
    std::optional<QString> _employeeId;
    QSet<int> _days{1, 2, 3, 4, 5, 6, 7};
    bool _tomorrow = false;
    std::optional<QList<Position>> _positions;
    std::optional<QList<StaffEmployee>> _employees;

    QLabel* _title = nullptr;
    std::vector<QLabel*> _captions;
    TabroSelect* _templateChoice = nullptr;
    TabroSegmented* _targetChoice = nullptr;
    QWidget* _positionBox = nullptr;
    TabroSelect* _positionChoice = nullptr;
    QWidget* _employeeBox = nullptr;
    TabroSelect* _employeeChoice = nullptr;
    std::vector<MenuChip*> _dayChips;
    TabroSegmented* _dayChoice = nullptr;
    QLineEdit* _time = nullptr;
    QLabel* _timeError = nullptr;
    TabroButton* _saveButton = nullptr;
    class TabroSheet* _sheet = nullptr;
};

// The sheets: true once saved.
QCoro::Task<bool> openAssignSheet(QWidget* context, BusinessController& controller, ChecklistTemplate templ);
QCoro::Task<bool> openIssueSheet(QWidget* context, BusinessController& controller, QList<ChecklistTemplate> templates,
                                 BranchClock clock);
