#pragma once
// The user's notifications: the bell with the unread count, the panel it opens, one
// notification's row (painted alike in the settings page's inbox), its time label, and opening the
// place a notification is about.

#include "state/common/notification_records.h"
#include "theme/tabro_pressable.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QStaticText>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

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

// One notification as plain values for painting: its texts made once, when it is read.
struct NotificationLine {
    // The texts are painted, not labels: an inbox shows every notification the server has.
    struct Text {
        QString text;
        QFont font; // one of a few kept fonts, shared by every line
        bool muted;
        bool wrap;
    };
    QString id;
    QString kind;
    bool important = false;
    bool unread = false;
    std::vector<Text> texts;
    // What the height depends on besides the width: the wrapped texts and the title's weight.
    QString measureKey;

    static NotificationLine of(const Notification& notification);
    // Every text, as a screen reader hears the row.
    QString spoken() const;
    int height(int width) const;
    // The texts laid out for painting at a width, kept by the caller.
    std::vector<QStaticText> laidOut(int width) const;
    void paint(QPainter& painter, const QRect& box, const TabroTheme& theme, const std::vector<QStaticText>& laid,
               bool last) const;
    static int textWidth(int width) { return std::max(1, width - 36 - 24); }
};

// A row of the notifications panel.
class NotificationRow : public TabroPressable {
    Q_OBJECT
public:
    NotificationRow(const Notification& notification, std::function<void()> onTap, bool last,
                    QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // Every text on one line: the height at the real width comes from heightForWidth.
    QSize minimumSizeHint() const override { return {80, heightForWidth(1 << 16)}; }

protected:
    void paintSurface(QPainter& painter) override;

private:
    NotificationLine _line;
    bool _last;
    // Heights at the last few widths asked: one layout pass asks at several.
    mutable std::array<std::pair<int, int>, 4> _measured{{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};
    mutable int _nextMeasure = 0;
    // The texts laid out for painting at _paintedWidth.
    std::vector<QStaticText> _painted;
    int _paintedWidth = -1;
};

// The settings page's inbox: every notification painted in one list, the panel's rows' look.
class NotificationList : public TabroPaintedList {
    Q_OBJECT
public:
    NotificationList(QList<Notification> notifications, std::function<void(const Notification&)> onTap,
                     QWidget* parent = nullptr);
    const NotificationLine& line(int row) const { return _lines[size_t(row)]; }

protected:
    int rowCount() const override { return int(_lines.size()); }
    int measureRow(int row, int width) const override { return _lines[size_t(row)].height(width); }
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override { return _lines[size_t(row)].spoken(); }
    bool pressable(int, int cell) const override { return cell < 0; }
    void pressRow(int row, int cell) override;

private:
    QList<Notification> _notifications;
    std::vector<NotificationLine> _lines;
    std::function<void(const Notification&)> _onTap;
    // Laid-out texts by row at _laidWidth, made when a row is first painted.
    std::vector<std::vector<QStaticText>> _laid;
    int _laidWidth = -1;
};

// "05.03, 09:07" in the chosen branch's zone (or the zone given).
QString notificationTime(const QString& createdAt, const std::optional<QString>& zone = std::nullopt);

// Opens the panel as a sheet; done when it closes.
QCoro::Task<void> showNotificationsPanel(QWidget* context, BusinessController& controller, PlaceOpen open);

// Marks the notification read (a failure is ignored) and opens its place. A switch of branch
// first asks the leave guard: a refused leave changes nothing.
QCoro::Task<void> openNotification(QWidget* context, BusinessController& controller,
                                   Notification notification, PlaceOpen open);
