#include "ui/settings/notifications.h"

#include "async/owner_watch.h"
#include "async/screen_calls.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/guests/guest_care_api.h"
#include "theme/tabro_style.h"
#include "ui/common/branch_time.h"
#include "ui/common/controller_texts.h"
#include "ui/common/error_message.h"
#include "ui/common/leave_guard.h"
#include "ui/common/message_area.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/orders/order_card_dialog.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtMath>

// ---- Bell -------------------------------------------------------------------------------------

NotificationBell::NotificationBell(BusinessController& controller, std::function<void()> onTap,
                                   QWidget* parent)
    : TabroPressable(parent, 12) {
    setObjectName(QStringLiteral("bell"));
    setFixedSize(44, 44);
    setOnTap(std::move(onTap));
    connect(&controller, &BusinessController::unreadCountChanged, this, &NotificationBell::follow);
    follow(controller.unreadCount());
}

std::optional<QString> NotificationBell::badgeText(int count) {
    if (count < 1)
        return std::nullopt;
    return count <= 99 ? QString::number(count) : QStringLiteral("99+");
}

void NotificationBell::follow(int count) {
    _count = count;
    const AlertsTexts& a = Strings::of(this).alerts();
    const QString label = count < 1 ? a.bell() : a.bellUnread(count);
    setToolTip(label);
    setAccessibleName(label);
    // The badge as its own element, so it can be found and read.
    auto* badge = findChild<QLabel*>(QStringLiteral("bellCount"));
    const std::optional<QString> text = badgeText(count);
    if (!text) {
        delete badge;
    } else {
        if (!badge) {
            badge = new QLabel(this);
            badge->setObjectName(QStringLiteral("bellCount"));
            badge->setAlignment(Qt::AlignCenter);
            badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        badge->setText(*text);
        QFont font = badge->font();
        font.setPixelSize(11);
        font.setBold(true);
        badge->setFont(font);
        const int width = std::max(20, QFontMetrics(font).horizontalAdvance(*text) + 10);
        badge->setGeometry(44 - 2 - width, 2, width, 20);
        const TabroTheme& t = theme();
        tabroSetBox(badge, {.fill = t.status(TabroStatus::problem).foreground,
                            .border = t.neutrals.surface,
                            .borderWidth = 2,
                            .radius = 10});
        tabroSetTextColor(badge, Qt::white);
        badge->show();
    }
    update();
}

void NotificationBell::paintSurface(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme().neutrals.text, 2));
    painter.setBrush(Qt::NoBrush);
    // An outlined bell of 26 px, centred.
    const QRectF box(9, 9, 26, 26);
    QPainterPath bell;
    bell.moveTo(box.left() + 4, box.top() + 19);
    bell.lineTo(box.left() + 6, box.top() + 16);
    bell.lineTo(box.left() + 6, box.top() + 10);
    bell.cubicTo(box.left() + 6, box.top() + 2, box.right() - 6, box.top() + 2, box.right() - 6,
                 box.top() + 10);
    bell.lineTo(box.right() - 6, box.top() + 16);
    bell.lineTo(box.right() - 4, box.top() + 19);
    bell.closeSubpath();
    painter.drawPath(bell);
    painter.drawArc(QRectF(box.center().x() - 3, box.top() + 19, 6, 5), 180 * 16, 180 * 16);
}

// ---- Row --------------------------------------------------------------------------------------

QString notificationTime(const QString& createdAt, const std::optional<QString>& zone) {
    const std::optional<QDateTime> at = branchTime(createdAt, zone);
    if (!at)
        return createdAt;
    return at->toString(QStringLiteral("dd.MM, HH:mm"));
}

namespace {
// The row's fonts, made once: an inbox makes thousands of rows.
const QFont& lineFont(int pixels, int weight) {
    static const QFont titleRead = tabroFont(15, 400);
    static const QFont titleUnread = tabroFont(15, 600);
    static const QFont body = tabroFont(13, 400);
    static const QFont time = tabroFont(12, 400);
    if (pixels == 15)
        return weight == 600 ? titleUnread : titleRead;
    return pixels == 13 ? body : time;
}

// One line of a font's text, as tall as the layout makes it; the row's fonts are the few above.
int oneLineHeight(const QFont& font) {
    static std::vector<std::pair<QFont, int>> known;
    for (const auto& [kept, height] : known)
        if (kept == font)
            return height;
    known.emplace_back(font, QFontMetrics(font).height());
    return known.back().second;
}
} // namespace

NotificationLine NotificationLine::of(const Notification& n) {
    NotificationLine line{
        .id = n.id,
        .kind = n.kind,
        .important = n.important,
        .unread = n.unread,
    };
    line.texts.push_back({n.title, lineFont(15, line.unread ? 600 : 400), false, true});
    if (n.body)
        line.texts.push_back({*n.body, lineFont(13, 400), true, true});
    line.texts.push_back({notificationTime(n.createdAt), lineFont(12, 400), true, false});
    // The title's weight follows the unread mark; the time is one line.
    line.measureKey = line.unread ? QStringLiteral("u") : QStringLiteral("r");
    for (const Text& text : line.texts)
        if (text.wrap)
            line.measureKey += u'\x1f' + text.text;
    return line;
}

QString NotificationLine::spoken() const {
    QStringList spoken;
    for (const Text& t : texts)
        spoken.append(t.text);
    return spoken.join(QStringLiteral(", "));
}

int NotificationLine::height(int width) const {
    int height = 20 + 2 * (int(texts.size()) - 1);
    for (const Text& text : texts)
        height += text.wrap ? tabroWrappedHeight(text.font, textWidth(width), text.text) : oneLineHeight(text.font);
    return height;
}

std::vector<QStaticText> NotificationLine::laidOut(int width) const {
    const int textWide = textWidth(width);
    std::vector<QStaticText> laid;
    laid.reserve(texts.size());
    for (const Text& text : texts) {
        QStaticText one(text.wrap ? text.text : QFontMetrics(text.font).elidedText(text.text, Qt::ElideRight, textWide));
        one.setTextFormat(Qt::PlainText);
        if (text.wrap)
            one.setTextWidth(textWide);
        one.prepare(QTransform(), text.font);
        laid.push_back(std::move(one));
    }
    return laid;
}

void NotificationLine::paint(QPainter& painter, const QRect& box, const TabroTheme& t,
                             const std::vector<QStaticText>& laid, bool last) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tone = important ? t.status(TabroStatus::problem).foreground : t.neutrals.muted;
    // The kind's mark: a star for ratings, a cross for cancellations, a box for stock, else a check list.
    const QRectF icon(box.left() + 4, box.top() + 12, 20, 20);
    painter.setPen(QPen(tone, 1.8));
    painter.setBrush(Qt::NoBrush);
    if (kind == u"LOW_RATING") {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 4.0 : 9.0;
            const double a = M_PI / 5 * i - M_PI / 2;
            star << icon.center() + QPointF(r * std::cos(a), r * std::sin(a));
        }
        painter.drawPolygon(star);
    } else if (kind == u"ORDER_CANCELLED") {
        painter.drawEllipse(icon.adjusted(1, 1, -1, -1));
        painter.drawLine(icon.topLeft() + QPointF(6, 6), icon.bottomRight() - QPointF(6, 6));
        painter.drawLine(icon.topRight() + QPointF(-6, 6), icon.bottomLeft() + QPointF(6, -6));
    } else if (kind.startsWith(u"STOCK_") || kind == u"DELIVERY_LATE" || kind == u"RECIPE_REVIEW") {
        painter.drawRoundedRect(icon.adjusted(2, 3, -2, -2), 3, 3);
        painter.drawLine(QPointF(icon.left() + 2, icon.top() + 8), QPointF(icon.right() - 2, icon.top() + 8));
    } else {
        for (int i = 0; i < 3; ++i)
            painter.drawLine(QPointF(icon.left() + 7, icon.top() + 5 + i * 5),
                             QPointF(icon.right() - 2, icon.top() + 5 + i * 5));
        for (int i = 0; i < 3; ++i)
            painter.drawPoint(QPointF(icon.left() + 3, icon.top() + 5 + i * 5));
    }
    int y = box.top() + 10;
    for (std::size_t i = 0; i < texts.size() && i < laid.size(); ++i) {
        const Text& text = texts[i];
        painter.setFont(text.font);
        painter.setPen(text.muted ? t.neutrals.muted : t.neutrals.text);
        painter.drawStaticText(QPoint(box.left() + 36, y), laid[i]);
        y += qCeil(laid[i].size().height()) + 2;
    }
    if (unread) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.status(TabroStatus::problem).foreground);
        painter.drawEllipse(QRectF(box.left() + box.width() - 12, box.top() + box.height() / 2.0 - 4, 8, 8));
    }
    // Filled, not stroked: stroking a line costs more than the row's texts.
    if (!last)
        tabroPaintRule(painter, box.left(), box.left() + box.width(), box.bottom(), t.neutrals.border);
}

NotificationRow::NotificationRow(const Notification& n, std::function<void()> onTap, bool last,
                                 QWidget* parent)
    : TabroPressable(parent, 0, Node::widget), _line(NotificationLine::of(n)), _last(last) {
    setObjectName(QStringLiteral("notification-") + _line.id);
    setOnTap(std::move(onTap));
    setAccessibleName(_line.spoken());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setProperty("important", _line.important);
    setProperty("kind", _line.kind);
}

int NotificationRow::heightForWidth(int width) const {
    for (const auto& [measuredWidth, height] : _measured)
        if (measuredWidth == width)
            return height;
    const int height = _line.height(width);
    _measured[_nextMeasure] = {width, height};
    _nextMeasure = (_nextMeasure + 1) % int(_measured.size());
    return height;
}

QSize NotificationRow::sizeHint() const {
    return {360, heightForWidth(360)};
}

void NotificationRow::paintSurface(QPainter& painter) {
    if (_paintedWidth != width()) {
        _painted = _line.laidOut(width());
        _paintedWidth = width();
    }
    _line.paint(painter, rect(), theme(), _painted, _last);
}

NotificationList::NotificationList(QList<Notification> notifications,
                                   std::function<void(const Notification&)> onTap, QWidget* parent)
    : TabroPaintedList(parent), _notifications(std::move(notifications)), _onTap(std::move(onTap)) {
    setObjectName(QStringLiteral("notificationList"));
    _lines.reserve(size_t(_notifications.size()));
    for (const Notification& n : _notifications)
        _lines.push_back(NotificationLine::of(n));
    rowsChanged();
}

QString NotificationList::measureKey(int row) const {
    return _lines[size_t(row)].measureKey;
}

void NotificationList::paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) {
    if (_laidWidth != box.width()) {
        _laid.assign(_lines.size(), {});
        _laidWidth = box.width();
    }
    std::vector<QStaticText>& laid = _laid[size_t(row)];
    if (laid.empty())
        laid = _lines[size_t(row)].laidOut(box.width());
    const TabroTheme& t = theme();
    _lines[size_t(row)].paint(painter, box, t, laid, row + 1 == count());
    if (state.hovered || state.focused)
        TabroPressable::paintTint(painter, QRectF(box), 0, t, state.hovered, state.focused);
}

void NotificationList::pressRow(int row, int) {
    const Notification n = _notifications.at(row);
    _onTap(n); // may replace this list
}

// ---- Opening ----------------------------------------------------------------------------------

QCoro::Task<void> openNotification(QWidget* context, BusinessController& controller, Notification n,
                                   PlaceOpen open) {
    const TabroOwnerWatch<QWidget> place(context);
    BusinessController* c = &controller;
    if (n.unread) {
        try {
            auto readCall = GuestCareApi(*c).readNotifications(QStringList{n.id});
            const NotificationInbox answer = co_await place.step(readCall);
            c->setUnreadCount(answer.unread);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // The place still opens; the row stays unread until the next load.
        }
    }
    if (!place)
        co_return;
    // A notice of a branch the user no longer reaches (a role moved to another branch) says so
    // rather than opening what the server would refuse.
    if (!RightsTable::reaches(*c, n.restaurantId)) {
        showInfo(place, Strings::of(place).noRights());
        co_return;
    }
    const QString entityId = n.entityId;
    std::optional<Branch> otherBranch;
    if (n.restaurantId) {
        const QString current = c->currentBranch() ? c->currentBranch()->id : QString();
        for (const Branch& b : c->branches()) {
            if (b.id == *n.restaurantId && b.id != current) {
                otherBranch = b;
                break;
            }
        }
    }
    const QString type = n.entityType;
    const auto focus = [c](const QString& entity, const QString& kind) {
        c->focusRequest = QPair<QString, QString>(kind, entity);
    };
    const auto go = [&open](const QString& section) {
        if (open)
            open(section, false);
    };
    if (type == u"order") {
        auto cardCall = openFullPage(
            place, QStringLiteral("orderCardDialog"),
            [c, entityId](QWidget* window) -> QWidget* { return new OrderCardDialog(*c, entityId, window); });
        co_await place.step(cardCall);
    } else if (type == u"inventory_item") {
        if (otherBranch) {
            // A branch switch rebuilds every page keyed by the branch: ask before unsaved edits go.
            auto allowCall = LeaveGuard::allow();
            const bool allowed = co_await place.step(allowCall);
            if (!allowed)
                co_return;
            auto selectCall = c->selectBranch(*otherBranch);
            co_await place.step(selectCall);
        }
        focus(entityId, QStringLiteral("inventory_item"));
        go(QStringLiteral("stock"));
    } else if (type == u"recipe_version") {
        focus(entityId, QStringLiteral("recipe_version"));
        go(QStringLiteral("menu"));
    } else if (type == u"review_case") {
        focus(entityId, QStringLiteral("review_case"));
        go(QStringLiteral("ratings"));
    } else if (type == u"guest_chat") {
        focus(entityId, QStringLiteral("guest_chat"));
        go(QStringLiteral("messages"));
    } else {
        go(QStringLiteral("problems"));
    }
}

// ---- Panel ------------------------------------------------------------------------------------

namespace {

class NotificationsPanel : public QScrollArea {
public:
    NotificationsPanel(TabroRoute* route, BusinessController& controller, PlaceOpen open,
                       QPointer<QWidget> from)
        : _route(route), _controller(controller), _open(std::move(open)), _from(std::move(from)) {
        setObjectName(QStringLiteral("notificationsPanel"));
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        new ReloadOnLanguage(this, controller.language(), [this] { load(); });
        build();
        load();
    }

private:
    void load() {
        _calls.run(QStringLiteral("notifications"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &_controller;
            try {
                auto listCall = GuestCareApi(*c).notifications();
                const NotificationInbox answer = co_await ticket.step(listCall);
                _list = answer;
                _error.reset();
                c->setUnreadCount(answer.unread);
                build();
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                _error = errorMessage(std::current_exception(), stringsOf(*c));
                build();
            }
        });
    }

    void readAll() {
        _calls.run(QStringLiteral("read"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            BusinessController* c = &_controller;
            try {
                auto readCall = GuestCareApi(*c).readNotifications();
                const NotificationInbox answer = co_await ticket.step(readCall);
                _list = answer;
                c->setUnreadCount(answer.unread);
                build();
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                // Nothing changes.
            }
        });
    }

    void build() {
        const AlertsTexts& a = Strings::of(this).alerts();
        const TabroTheme& t = TabroTheme::of(this);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(20, 16, 20, 16);
        column->setSpacing(8);
        auto* header = new QHBoxLayout;
        QLabel* title = tabroMakeLabel(body, a.panelTitle(), false);
        tabroStyleLabel(title, 20, 600, t.neutrals.text);
        header->addWidget(title, 1);
        if (_list && _list->unread > 0) {
            header->addWidget(new TabroButton({.label = a.readAll(),
                                               .action = [this] { this->readAll(); },
                                               .kind = TabroButtonKind::text,
                                               .compact = true,
                                               .key = QStringLiteral("readAll")},
                                              body));
        }
        column->addLayout(header);
        if (!_list) {
            if (_error) {
                QLabel* error = tabroMakeLabel(body, *_error);
                error->setObjectName(QStringLiteral("notificationsError"));
                tabroStyleLabel(error, 14, 400, t.status(TabroStatus::problem).foreground);
                column->addWidget(error);
            } else {
                column->addWidget(new TabroSpinner(36, body), 0, Qt::AlignCenter);
            }
        } else {
            const QList<Notification>& items = _list->items;
            if (items.isEmpty()) {
                QLabel* empty = tabroMakeLabel(body, a.empty());
                empty->setObjectName(QStringLiteral("noNotifications"));
                tabroStyleLabel(empty, 14, 400, t.neutrals.muted);
                column->addWidget(empty);
            }
            const qsizetype shown = std::min<qsizetype>(items.size(), 20);
            for (qsizetype i = 0; i < shown; ++i) {
                const Notification& n = items.at(i);
                column->addWidget(new NotificationRow(
                    n, [this, n] { tapped(n); }, i == shown - 1, body));
            }
        }
        if (GuestCareApi::canSubscribe(_controller)) {
            column->addWidget(new TabroButton({.label = a.settings(),
                                               .action =
                                                   [this] {
                                                       const PlaceOpen open = _open;
                                                       if (_route)
                                                           _route->dismiss();
                                                       if (open)
                                                           open(QStringLiteral("notifications"), false);
                                                   },
                                               .kind = TabroButtonKind::text,
                                               .compact = true,
                                               .key = QStringLiteral("notificationSettings")},
                                              body),
                              0, Qt::AlignLeft);
        }
        column->addStretch(1);
        setWidget(body);
    }

    void tapped(const Notification& n) {
        const QPointer<QWidget> from = _from;
        BusinessController* c = &_controller;
        const PlaceOpen open = _open;
        if (_route)
            _route->dismiss();
        if (from)
            spawn(openNotification(from, *c, n, open), QStringLiteral("open notification"));
    }

    QPointer<TabroRoute> _route;
    BusinessController& _controller;
    PlaceOpen _open;
    QPointer<QWidget> _from;
    std::optional<NotificationInbox> _list;
    std::optional<QString> _error;
    TabroScreenCalls _calls;
};

} // namespace

QCoro::Task<void> showNotificationsPanel(QWidget* context, BusinessController& controller, PlaceOpen open) {
    BusinessController* c = &controller;
    const TabroOwnerWatch<QWidget> from(context);
    TabroRoute* route = showTabroSheet(context, [c, open, from](TabroRoute* r) -> QWidget* {
        return new NotificationsPanel(r, *c, open, from.owner());
    });
    auto endCall = routeEnded(route);
    co_await from.step(endCall);
}

#include "moc_notifications.cpp"
