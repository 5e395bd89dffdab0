#pragma once
// The user's notifications: the bell with the unread count, the panel it opens, one
// notification's row (shared with the settings page's inbox), its time label, and opening the
// place a notification is about.

#include "theme/tabro_pressable.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QPointer>
#include <QStaticText>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class BusinessController;

// The opener of places: a section id, or a section and page joined by "/"; keep as the home
// screen's opener takes it.
using PlaceOpen = std::function<void(const QString& place, bool keep)>;

class NotificationBell : public TabroPressable {
    Q_OBJECT
public:
    NotificationBell(BusinessController& controller, std::function<void()> onTap, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {44, 44}; }
    // The badge's text: none for no unread, the count up to 99, "99+" above.
    static std::optional<QString> badgeText(int count);

protected:
    void paintSurface(QPainter& painter) override;

private:
    void follow(int count);
    int _count = 0;
};

class NotificationRow : public TabroPressable {
    Q_OBJECT
public:
    NotificationRow(const QJsonObject& notification, std::function<void()> onTap, bool last,
                    QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // Every text on one line: the height at the real width comes from heightForWidth.
    QSize minimumSizeHint() const override { return {80, heightForWidth(1 << 16)}; }

protected:
    void paintSurface(QPainter& painter) override;

private:
    // The texts are painted, not labels: an inbox shows every notification the server has.
    struct Text {
        QString text;
        QFont font;
        bool muted;
        bool wrap;
    };
    int textHeight(const Text& text, int width) const;
    int textWidth(int width) const { return std::max(1, width - 36 - 24); }

    std::vector<Text> _texts;
    bool _last;
    bool _unread;
    // Heights at the last few widths asked: one layout pass asks at several.
    mutable std::array<std::pair<int, int>, 4> _measured{{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};
    mutable int _nextMeasure = 0;
    // The texts laid out for painting at _paintedWidth.
    std::vector<QStaticText> _painted;
    int _paintedWidth = -1;
};

// "05.03, 09:07" in the chosen branch's zone (or the zone given).
QString notificationTime(const QString& createdAt, const std::optional<QString>& zone = std::nullopt);

// Opens the panel as a sheet; done when it closes.
QCoro::Task<void> showNotificationsPanel(QWidget* context, BusinessController& controller, PlaceOpen open);

// Marks the notification read (a failure is ignored) and opens its place. A switch of branch
// first asks the leave guard: a refused leave changes nothing.
QCoro::Task<void> openNotification(QWidget* context, BusinessController& controller, QJsonObject notification,
                                   PlaceOpen open);
