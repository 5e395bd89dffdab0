#pragma once
// The editor of an opening-balance draft of a warehouse. A stand-in until the editor itself
// comes: it shows its name and closes with none, so nothing is saved through it.

#include "ui/app_screen.h"

#include <QJsonObject>

#include <optional>

class OpeningBalanceEditorScreen : public AppScreen {
    Q_OBJECT
public:
    OpeningBalanceEditorScreen(BusinessController& controller, QJsonObject warehouse,
                               std::optional<QJsonObject> document = std::nullopt, QWidget* parent = nullptr);
};
