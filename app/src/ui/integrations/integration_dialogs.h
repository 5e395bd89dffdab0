#pragma once
// The aggregators tab's two dialogs: a new aggregator connection, and the venues of one
// connection with the branches that prepare their orders.

#include "state/settings/integrations_api.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

#include <QObject>

#include <vector>

class BusinessController;
class QWidget;

// The parts of a dialog that follow its choices, applied after every edit. Held by the dialog's
// content, so the handlers of its controls may reach it by a plain pointer.
class DialogParts : public QObject {
public:
    using QObject::QObject;
    void apply() const {
        for (const auto& part : parts)
            part();
    }
    std::vector<std::function<void()>> parts;
};

// The typed commission: "0" for a blank field, else percentOrNull of it.
std::optional<QString> commissionOf(const QString& typed);

// Creates a connection through create; true once it was accepted, false for Cancel or a
// dismissal. A refusal stays in the dialog, under the field it names.
QCoro::Task<bool> newIntegrationDialog(QWidget* context, std::function<QCoro::Task<void>(NewIntegration)> create);

// The partner a venue belongs to: a known provider's name, else the record's name, else "a partner".
QString venuesPartner(const Integration& integration, const class SitesTexts& texts);

// The venues of the connection edited, then saved through save; the dialog closes only once
// save succeeded (true), and keeps its edits after a refusal. false for Cancel or a dismissal.
QCoro::Task<bool> venuesDialog(QWidget* context, BusinessController& controller, Integration integration,
                               std::function<QCoro::Task<void>(QList<IntegrationVenue>)> save);
