#pragma once
// The filter-bar button that opens the network goals: it reads the analytics settings, opens
// the goals dialog with them and, after a save, runs the report's reload.

#include "async/screen_calls.h"
#include "ui/reports/report_page.h"

#include <QCoro/QCoroTask>

class BusinessController;

class GoalsButton : public ReportBarButton {
    Q_OBJECT
public:
    GoalsButton(BusinessController& controller, std::function<void()> onSaved, QWidget* parent = nullptr);
    QCoro::Task<void> press();

protected:
    void changeEvent(QEvent* event) override;

private:
    BusinessController& _controller;
    std::function<void()> _onSaved;
    TabroScreenCalls _calls;
};
