#pragma once
// The kinds of floating windows the shell can build again from a stored reference: pinned
// windows are saved by kind and reference and reopened at the next start.

#include "ui/shell/windows/floating_windows.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;

using WindowKinds = QHash<QString, std::function<WindowSpec(const QJsonObject& ref)>>;

WindowKinds windowKinds(BusinessController& controller);

// The windows of the kinds the shell knows itself.
WindowSpec problemWindow(QString id, QString title);
WindowSpec suppliersWindow();
// The recipe window of a semi-finished item. Not among the kinds above: it is not opened
// again after a restart.
WindowSpec semiRecipeWindow(BusinessController& controller, QJsonObject item,
                            std::optional<QString> versionId = std::nullopt);
