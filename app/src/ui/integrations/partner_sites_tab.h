#pragma once
// The partner-site and hub connections share their screens: ConnectionTexts picks the hub or
// the site wording, and showOnce shows a key or signing secret the server issued, exactly once.

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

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
