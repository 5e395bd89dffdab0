#pragma once
// The partner-site and hub connections share their screens: ConnectionTexts picks the hub or
// the site wording, and showOnce shows a key or signing secret the server issued, exactly once.

#include "state/settings/integrations_api.h"
#include "ui/app_screen.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class SitesTexts;
class QWidget;

// The wording of one language for one kind of connection. Made afresh at each build from the
// current texts, so it never outlives a language change.
class ConnectionTexts {
public:
    ConnectionTexts(const SitesTexts& texts, bool hub) : _t(texts), _hub(hub) {}

    bool hub() const { return _hub; }
    QString note() const;
    QString newButton() const;
    QString empty() const;
    QString acceptSwitch() const;
    QString noKeys() const;
    QString liveKeyText() const;
    QString secretFor() const;
    QString revokeNote() const;
    QString nameHint() const;
    QString notificationsTitle() const;
    QString notificationsText() const;
    QString urlLabel() const;
    QString checkOk() const;
    QString checkFailed() const;
    QString requestsTitle() const;
    QString noRequests() const;
    QString rotateText() const;

private:
    const SitesTexts& _t;
    bool _hub;
};

using SitesText = std::function<QString(const SitesTexts&)>;

// A modal dialog with the value as selectable text, a copy button and "Done"; neither a click
// beside it nor Escape closes it. Title and body are taken in the dialog's own language. name
// keys the dialog and, with "-value", "-copy" and "-done", its parts. Completes once closed. The
// value is held by the dialog alone: never stored, never logged.
QCoro::Task<void> showOnce(QWidget* context, QString name, SitesText body, SitesText title, QString value);

// A key's row as it reads: the mode, the state chip with its tone, the prefix line and the
// status line; only an active key can be revoked.
struct PartnerKeyLine {
    QString mode;
    QString state;
    TabroStatus tone = TabroStatus::neutral;
    QString starts;
    QString status;
    bool revocable = false;
};
PartnerKeyLine partnerKeyLine(const PartnerKey& key, const SitesTexts& texts);

// The new connection dialog: the trimmed name and the test branch's id, or none.
QCoro::Task<std::optional<std::pair<QString, QString>>> newConnectionDialog(QWidget* context, BusinessController& controller,
                                                                            bool hub);
// The key term dialog: 90, 180 or 365 days (365 chosen at first), or none.
QCoro::Task<std::optional<int>> keyTermDialog(QWidget* context, QString mode);

class PartnerSiteCard;
class QLabel;
class QProgressBar;
class QVBoxLayout;
class TabroButton;

// The connections of one kind (the network's own sites, or the integration hub) with their keys,
// order acceptance and, per card, the notifications and request log.
class PartnerSitesTab : public AppScreen {
    Q_OBJECT
public:
    PartnerSitesTab(BusinessController& controller, bool hub, QWidget* parent = nullptr);

    bool hub() const { return _hub; }
    const std::optional<QList<PartnerConnection>>& connections() const { return _list; }
    // Reads the list again; the hub block and the activity section call it after their changes.
    QCoro::Task<void> reload();

    void create();
    void issue(const QString& connectionId, const QString& mode);
    void revoke(const QString& connectionId, const QString& keyId);
    void setAccepting(const QString& connectionId, bool on);

private:
    QString _base() const;
    void _load();
    void _build();
    std::optional<PartnerConnection> _find(const QString& id) const;
    // Shows a value the server issued once: over the tab while it is there, else over the window.
    static QCoro::Task<void> _showOnce(TabroCallTicket& ticket, QPointer<QWidget> tab, QPointer<QWidget> window,
                                       QString name, SitesText body, SitesText title, QString value);

    bool _hub;
    bool _manage;
    std::optional<QList<PartnerConnection>> _list;
    QHash<QString, PartnerSiteCard*> _cards;

    QProgressBar* _progress = nullptr;
    QLabel* _empty = nullptr;
    QVBoxLayout* _cardsColumn = nullptr;
};
