#pragma once
// The money terms and reach of aggregator orders: the commission dialog of a connection, and the
// integration hub's block (its link, branches, aggregators, commissions and sum threshold) with
// the dialog that changes them.

#include "async/screen_calls.h"
#include "state/settings/integrations_api.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class BusinessController;
class QVBoxLayout;

// A typed commission percent: white space dropped, a comma read as the point; one to three
// digits, at most two decimals, not above 100. The text as normalised ("007" and "25.50" stay),
// or none.
std::optional<QString> percentOrNull(const QString& text);
// The hub's commission rule: trimmed, a comma read as the point; 100 (with up to two zero
// decimals), or 0 to 99 without a leading zero, with up to two decimals.
bool hubPercentOk(const QString& text);
// A sum threshold: one to nine digits, whole tenge.
bool hubThresholdOk(const QString& text);

// The fixed hub aggregators, in order, with their names.
const QList<std::pair<QString, QString>>& hubAggregatorNames();
// A hub aggregator's name; a code outside the list as itself.
QString hubAggregatorName(const QString& code);

// The commission dialog, starting at the given text: true once send accepted a percent, false
// for Cancel or a dismissal. A refusal stays in the dialog with the typed text.
QCoro::Task<bool> askPercent(QWidget* context, QString start, std::function<QCoro::Task<void>(QString)> send);

// The hub's change as the settings dialog leaves it: the chosen branches of the user's list in
// its order (the record's other branches kept as they were), the chosen hub aggregators in
// their order with their commissions (the record's other codes kept with theirs), the threshold.
struct HubSettingsForm {
    QStringList chosenBranches;
    QHash<QString, QString> numbers;        // branch id to the typed number
    QStringList chosenAggregators;
    QHash<QString, QString> commissions;    // hub aggregator code to the typed commission
    QString threshold;
};
HubSettings hubSettingsChange(const PartnerConnection& record, const QList<Branch>& branches,
                              const HubSettingsForm& form);
// The dialog's start values from the record.
HubSettingsForm hubSettingsStart(const PartnerConnection& record, const QList<Branch>& branches);

// The hub connection's block of a partner-site card. Reads the record only; its button opens the
// settings dialog, which saves the change and then runs reload.
class HubConnectionSettings : public TabroControl {
    Q_OBJECT
public:
    HubConnectionSettings(BusinessController& controller, PartnerConnection record,
                          std::function<QCoro::Task<void>()> reload, QWidget* parent = nullptr);
    void setRecord(PartnerConnection record);

private:
    void _build();
    void _edit();

    BusinessController& _c;
    PartnerConnection _record;
    std::function<QCoro::Task<void>()> _reload;
    QVBoxLayout* _lines;
    TabroScreenCalls* _calls;
};
