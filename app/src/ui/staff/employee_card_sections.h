#pragma once
// Sections of the employee card drawn from what the card holds: the header and the parts built
// once, the role and sign-in lines of the main section, the rights of the shown role and the
// personal-data consent. The card keeps the state and runs the actions; these only draw.

#include "state/staff/roles_api.h"
#include "state/staff/staff_records.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class BusinessController;
class EmployeeCard;
class QVBoxLayout;
class QWidget;
class TabroLabelStyles;

// Every part below takes its texts bound to the card, so they follow the language without being
// drawn again, and styles its labels through the label styles it is given, which the card
// re-colours on a theme change.

// The header with the person's name, the list of what comes next for a new one and the way to
// their checklists.
class EmployeeCardHead {
public:
    EmployeeCardHead(EmployeeCard& card, TabroLabelStyles& styles) : _card(card), _styles(styles) {}
    QWidget* header() const;
    QWidget* next() const;
    QWidget* checklists() const;

private:
    EmployeeCard& _card;
    TabroLabelStyles& _styles;
};

// The lines of the main section the loads decide: the role assignments with giving and revoking,
// the sign-in actions and the till PIN. The buttons act through the card.
class EmployeeCardLines {
public:
    EmployeeCardLines(EmployeeCard& card, BusinessController& controller)
        : _card(card), _controller(controller) {}
    // Each draws its box anew and hides it when it has nothing; the styles start afresh with it.
    void assignments(QWidget* box, QVBoxLayout* rows, TabroLabelStyles& styles) const;
    void access(QWidget* box, QVBoxLayout* rows, TabroLabelStyles& styles) const;

private:
    QWidget* _signInBlock(QWidget* box, TabroLabelStyles& styles) const;

    EmployeeCard& _card;
    BusinessController& _controller;
};

// The rights of a role, folded or open, each with a switch where it may be turned off or on.
class EmployeeCardRights {
public:
    // A switch turned: the right and whether it is to be allowed.
    using RightTurned = std::function<void(const QString& code, bool allow)>;

    EmployeeCardRights(const QHash<QString, PermissionEntry>& permissions, const QSet<QString>& denied)
        : _permissions(permissions), _denied(denied) {}
    // The catalogue's text of a right, the code itself without one.
    QString text(const QString& code) const;
    QWidget* section(QWidget* context, TabroLabelStyles& styles, const QStringList& codes, bool open,
                     bool toggles, std::function<void()> onFold, RightTurned onRight) const;

private:
    QWidget* _line(QWidget* context, TabroLabelStyles& styles, const QString& code, bool toggles,
                   const RightTurned& onRight) const;

    const QHash<QString, PermissionEntry>& _permissions;
    const QSet<QString>& _denied;
};

// Whether the person accepted the personal-data policy in force, and what they accepted before.
class EmployeeDataPolicyView {
public:
    static QWidget* section(QWidget* context, TabroLabelStyles& styles, const EmployeeDataPolicy& policy);
};
