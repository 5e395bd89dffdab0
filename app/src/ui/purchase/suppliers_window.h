#pragma once
// The floating suppliers window: the suppliers list in a window of the kind "SUPPLIERS", which
// needs no reference to be built again, so a pinned one comes back after a restart.

#include "ui/common/windows/floating_windows.h"

#include <QCoro/QCoroTask>

class BusinessController;
class QWidget;

WindowSpec suppliersWindow(BusinessController& controller);
// Opens the suppliers window and completes as the window does.
QCoro::Task<std::optional<QVariant>> openSuppliers(QWidget* context, BusinessController& controller);
