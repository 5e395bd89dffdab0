#include "ui/staff/employee_card.h"

#include "i18n/staff.h"
#include "i18n/strings.h"
#include "ui/common/card_parts.h"
#include "widgets/controls.h"

#include <QJsonValue>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EmployeeCard::EmployeeCard(BusinessController& controller, EmployeeCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    const StaffTexts& texts = Strings::of(this).staff();
    QString title = texts.newEmployee();
    QString subtitle = texts.notSavedYet();
    if (_params.employee) {
        title = _params.employee->value(u"fullName"_s).toString();
        subtitle = _params.employee->value(u"position"_s).toObject().value(u"name"_s).toString();
    }
    std::vector<QWidget*> sections;
    sections.push_back(new CardHeader(title, subtitle));
    if (_params.extra) {
        _extraHolder = new QWidget;
        auto* holder = new QVBoxLayout(_extraHolder);
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(_params.extra);
        sections.push_back(_extraHolder);
    }
    if (_params.employee && _params.onChecklists) {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        const std::function<void()> open = _params.onChecklists;
        column->addWidget(new TabroButton({.label = texts.openChecklists(),
                                           .action = [open] { open(); },
                                           .kind = TabroButtonKind::secondary,
                                           .key = u"openChecklists"_s}),
                          0, Qt::AlignLeft);
        QLabel* note = tabroMakeLabel(body, texts.checklistsText());
        tabroStyleLabel(note, 13, 400, theme().neutrals.muted);
        column->addWidget(note);
        sections.push_back(new CardSection({.title = texts.tabChecklists(), .body = body}));
    }
    if (_params.employee && _params.onDismiss) {
        const std::function<void()> dismiss = _params.onDismiss;
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new RemoveButton(u"dismiss"_s, texts.dismiss(), [dismiss] { dismiss(); }));
        row->addStretch(1);
        sections.push_back(holder);
    }
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(new CardBody({.sections = std::move(sections), .listKey = u"employeeCardBody"_s}));
}

void EmployeeCard::setExtra(QWidget* extra) {
    if (!_extraHolder || !extra) {
        delete extra;
        return;
    }
    if (_params.extra)
        tabroDropLater(_params.extra);
    _params.extra = extra;
    _extraHolder->layout()->addWidget(extra);
}
