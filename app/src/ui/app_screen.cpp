#include "ui/app_screen.h"

#include "state/business_controller.h"

AppScreen::AppScreen(BusinessController& controller, QWidget* parent)
    : TabroControl(parent), _controller(controller) {
    connect(&_controller, &BusinessController::changed, this, [this] { apply(); });
    connect(&_calls, &TabroScreenCalls::changed, this, [this] { apply(); });
}
