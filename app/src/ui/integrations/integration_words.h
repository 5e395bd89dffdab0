#pragma once
// The integration screens' plain words for technical data: which partner a record belongs to,
// what happened to an outgoing event, why a delivery to a partner failed, when something
// happened and what a commission is; and the block that shows a raw error for support.

#include "state/settings/integrations_api.h"
#include "widgets/kit_control.h"

#include <QHash>
#include <QMetaObject>
#include <QString>

#include <optional>

class BusinessController;
class SitesTexts;
class QLabel;

// The integrations by code that the aggregators tab last loaded: partner names come from here.
// It belongs to one session: signing out, another user or another network empties it, so one
// network's names never show in another's events.
class KnownIntegrations {
public:
    std::optional<Integration> find(const QString& code) const;
    bool isEmpty() const { return _records.isEmpty(); }
    // Every record under its code (partner and hub records too), replacing one of the same code;
    // the registry then follows this controller's session.
    void take(BusinessController& controller, const QList<Integration>& records);
    void clear();

private:
    void _follow(BusinessController& controller);
    QHash<QString, Integration> _records;
    std::optional<QString> _session;
    const BusinessController* _controller = nullptr;
    QMetaObject::Connection _changed;
    QMetaObject::Connection _destroyed;
};

KnownIntegrations& knownIntegrations();

// The fixed aggregator providers, in order.
const QStringList& knownProviders();

// The tone of a link's health: "OK" success, "DEGRADED" attention, "DOWN" problem, else neutral.
TabroStatus healthTone(const QString& state);

// The partner's name: a known provider's display name, else the record's own name, else one
// made from the code ("my_shop" gives "My Shop"); never empty.
QString partnerName(const std::optional<QString>& code, const SitesTexts& texts);
// Why a delivery to the partner failed, in words, from the raw error text.
QString errorInWords(const QString& rawError, const QString& partner, const SitesTexts& texts);
// The one-line headline of an event.
QString eventHeadline(const IntegrationEvent& event, const SitesTexts& texts);
// The first character in upper case, the rest as it is.
QString capitalized(const QString& text);
// A decimal as the interface writes it: trailing zeros of a fraction dropped, a comma for the
// point; none reads "0".
QString decimalTextOf(const std::optional<QString>& value);

namespace integrations {
// "05.03.2026 09:07" in branch time; none reads as the texts' "none", an unreadable text stays.
// Not finance's dmyHm, which writes a comma and gives nothing for none.
QString dmyHm(const std::optional<QString>& timestamp, const SitesTexts& texts);
} // namespace integrations

// A collapsed row "details for support" that opens onto the raw error, selectable for copying.
class ErrorDetails : public TabroControl {
    Q_OBJECT
public:
    explicit ErrorDetails(QString lastError, QWidget* parent = nullptr);
    bool isOpen() const { return _open; }
    void setOpen(bool open);

protected:
    void restyle() override;

private:
    QString _lastError;
    bool _open = false;
    QLabel* _title;
    QLabel* _chevron;
    QLabel* _text;
};
