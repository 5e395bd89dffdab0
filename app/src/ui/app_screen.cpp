#include "ui/app_screen.h"

#include "state/common/business_controller.h"
#include "ui/common/guard.h"

AppScreen::AppScreen(BusinessController& controller, QWidget* parent)
    : TabroControl(parent), _controller(controller) {
    connect(&_controller, &BusinessController::changed, this, [this] { apply(); });
    connect(&_calls, &TabroScreenCalls::changed, this, [this] { apply(); });
    connect(&_calls, &TabroScreenCalls::flowFailed, this, [this](const QString& key) { showFailure(key); });
}

void AppScreen::showFailure(const QString& key) {
    showPageFailure(this, _calls.failure(key));
}

#include "moc_app_screen.cpp"
