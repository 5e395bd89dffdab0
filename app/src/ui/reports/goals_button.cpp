/*
 * Reads the analytics settings on a press, opens the goals dialog with them and runs the caller's
 * callback after a save. The steps form one coroutine started by the tap, and a failed read or a
 * dialog left without saving ends it before the callback.
 */
#include "ui/reports/goals_button.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/reports/analytics_api.h"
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
    // Set in the body, when the members that press() uses are already built.
    setOnTap([this] { spawn(press()); });
}

QCoro::Task<void> GoalsButton::press() {
    return _calls.runAwaited(QStringLiteral("goals"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_controller;
        // The guard shows a failed read in place.
        auto settingsCall = guard(this, [c] { return AnalyticsApi::analyticsSettings(*c); });
        const std::optional<AnalyticsSettings> settings = co_await ticket.step(settingsCall);
        if (!settings)
            co_return;
        // Asked for at each press, so an opener put in later is the one used.
        auto dialogCall = goalsDialogOpener()(this, *c, *settings);
        const bool saved = co_await ticket.step(dialogCall);
        if (saved && _onSaved)
            _onSaved();
    });
}

void GoalsButton::changeEvent(QEvent* event) {
    ReportBarButton::changeEvent(event);
    // The label was set once at construction, so a language change must set it again.
    if (event->type() == QEvent::LanguageChange)
        setLabel(Strings::of(this).reports().goals());
}

#include "moc_goals_button.cpp"
