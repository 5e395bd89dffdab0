#pragma once
// The user's notification settings beside the received notifications: which kinds, through
// which channels, about which branches, and the quiet hours. Everything lives on the server.

#include "state/common/notification_records.h"
#include "state/common/notification_settings_records.h"
#include "ui/app_screen.h"

#include <QSet>
#include <QStringList>

#include <optional>

class PageLoading;
class QLineEdit;
class QScrollArea;
class QStackedWidget;

class NotificationsScreen : public AppScreen {
    Q_OBJECT
public:
    explicit NotificationsScreen(BusinessController& controller, QWidget* parent = nullptr);

    // A quiet-hours time: two-digit hour 00 to 23, a colon, two-digit minute.
    static bool validTime(const QString& text);
    // The settings as they would be sent now.
    NotificationSubscription subscription() const;

protected:
    void widthChanged(WidthClass now) override;

private:
    void _load();
    void _take(const NotificationSettings& settings);
    void _change(const std::function<void()>& edit);
    void _save();
    void _readAll();
    void _rebuild();
    QWidget* _settingsCard();
    QWidget* _inboxCard();

    std::optional<NotificationSettings> _settings;
    std::optional<NotificationInbox> _inbox;
    QSet<QString> _kinds;
    QSet<QString> _channels;
    std::optional<QStringList> _branches;
    bool _quietOn = false;
    bool _changed = false;
    bool _saving = false;
    bool _wide = false;
    std::optional<QString> _saveError;
    std::optional<QString> _timeError;
    QLineEdit* _quietFrom;
    QLineEdit* _quietTo;
    QStackedWidget* _stack;
    PageLoading* _loading;
    QWidget* _page = nullptr;
};
