#pragma once
// The employee card as the employee list holds it: for now its header (the name and position,
// or the new employee), the section the list adds, the checklists section and the dismiss
// button. It edits nothing yet, so it never reports unsaved changes and has no save bar.

#include "ui/app_screen.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct EmployeeCardParams {
    // None: a new employee.
    std::optional<QJsonObject> employee;
    QList<QJsonObject> positions;
    // After a save, with the saved employee's id.
    std::function<void(const QString&)> onSaved;
    // The list's own section under the header; none while creating.
    QWidget* extra = nullptr;
    std::function<void()> onDismiss{};
    std::function<void()> onChecklists{};
    std::function<void(bool)> onDirty{};
};

class EmployeeCard : public AppScreen {
    Q_OBJECT
public:
    EmployeeCard(BusinessController& controller, EmployeeCardParams params, QWidget* parent = nullptr);
    const EmployeeCardParams& params() const { return _params; }
    // The list's section anew (its data changed, the card did not).
    void setExtra(QWidget* extra);
    QWidget* extra() const { return _params.extra; }

private:
    EmployeeCardParams _params;
    QWidget* _extraHolder = nullptr;
};
