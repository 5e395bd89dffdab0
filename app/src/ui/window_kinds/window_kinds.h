#pragma once
// The kinds of floating windows the shell can build again from a stored reference: pinned
// windows are saved by kind and reference and reopened at the next start.

#include "ui/shell/windows/floating_windows.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>

class BusinessController;

using WindowKinds = QHash<QString, std::function<WindowSpec(const QJsonObject& ref)>>;

WindowKinds windowKinds(BusinessController& controller);

// The windows of the kinds the shell knows itself.
WindowSpec problemWindow(QString id, QString title);
WindowSpec suppliersWindow();
