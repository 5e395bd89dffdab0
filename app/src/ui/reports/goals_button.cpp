#include "ui/reports/goals_button.h"

#include "async/spawn.h"
#include "i18n/strings.h"
#include "state/analytics_api.h"
#include "ui/common/guard.h"
#include "ui/reports/goals_dialog.h"

#include <QEvent>
#include <QPointer>

GoalsButton::GoalsButton(BusinessController& controller, std::function<void()> onSaved, QWidget* parent)
    : ReportBarButton({.label = Strings::of(parent).reports().goals(),
                       .glyph = TabroIcon::named(u"flag"),
                       .onTap = {},
                       .key = QStringLiteral("networkGoals")},
                      parent),
      _controller(controller), _onSaved(std::move(onSaved)) {
    setOnTap([this] { spawn(press()); });
}

QCoro::Task<void> GoalsButton::press() {
    const QPointer<GoalsButton> self(this);
    BusinessController* c = &_controller;
    auto settingsCall = guard(this, [c] { return AnalyticsApi::analyticsSettings(*c); });
    const std::optional<QJsonObject> settings = co_await std::move(settingsCall);
    if (!settings || !self)
        co_return;
    auto dialogCall = goalsDialogOpener()(self, *c, *settings);
    const bool saved = co_await std::move(dialogCall);
    if (saved && self && self->_onSaved)
        self->_onSaved();
}

void GoalsButton::changeEvent(QEvent* event) {
    ReportBarButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setLabel(Strings::of(this).reports().goals());
}
