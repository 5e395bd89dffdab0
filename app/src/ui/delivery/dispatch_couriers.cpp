#include "ui/delivery/dispatch_couriers.h"

#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "i18n/delivery_texts.h"
#include "i18n/strings.h"
#include "theme/tabro_icon.h"
#include "ui/common/branch_time.h"
#include "widgets/components.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

bool courierReportable(const Courier& courier, const QSet<QString>& permissions) {
    return permissions.contains(u"delivery.assign"_s) && courier.status != u"OFFLINE" &&
           courier.status != u"UNAVAILABLE";
}

TabroStatus courierTone(const QString& status) {
    if (status == u"AVAILABLE")
        return TabroStatus::success;
    if (status == u"BUSY")
        return TabroStatus::info;
    if (status == u"UNAVAILABLE")
        return TabroStatus::problem;
    return TabroStatus::neutral;
}

QString courierStateLine(const Courier& courier, const std::optional<CourierDay>& day,
                         const DeliveryTexts& d) {
    if (courier.status == u"UNAVAILABLE")
        return courier.unavailableReason && !courier.unavailableReason->isEmpty() ? *courier.unavailableReason
                                                                                  : d.unavailableLower();
    if (courier.status == u"BUSY") {
        if (day && day->returnAt)
            return d.inHandBackAt(int(courier.activeDeliveries),
                                  TabroFormat::time(chosenBranchClock().of(*day->returnAt)));
        return d.inHand(int(courier.activeDeliveries));
    }
    if (courier.status == u"AVAILABLE")
        return courier.checkInAt
                   ? d.onShiftSince(TabroFormat::time(chosenBranchClock().of(*courier.checkInAt)))
                   : d.onShift();
    return d.offShiftLower();
}

QString courierTooltip(const Courier& courier, bool reportable, const DeliveryTexts& d) {
    if (courier.unavailableReason && !courier.unavailableReason->isEmpty())
        return *courier.unavailableReason;
    return reportable ? d.tapToMarkBreakdown() : QString();
}

CourierCardView::CourierCardView(const Courier& courier, const std::optional<CourierDay>& day,
                                 bool reportable, std::function<void(const Courier&)> onReport,
                                 QWidget* parent)
    : TabroPressable(parent, 12, Node::widget) {
    setObjectName(u"courierChip-"_s + courier.userId);
    setFixedWidth(200);
    const DeliveryTexts& d = Strings::of(parent).delivery();
    const TabroTheme& t = theme();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    QLabel* name = tabroPlainLabel(courier.name, 14, QFont::DemiBold, t.neutrals.text);
    name->setMinimumWidth(0);
    top->addWidget(name, 1);
    auto* chip = new TabroChip(d.courierChip(courier.status, int(courier.activeDeliveries)),
                               courierTone(courier.status), this);
    chip->setObjectName(u"courierStatus-"_s + courier.userId);
    top->addWidget(chip);
    column->addLayout(top);
    QLabel* line = tabroPlainLabel(courierStateLine(courier, day, d), 12, QFont::Normal, t.neutrals.muted,
                                   u"courierLine-"_s + courier.userId);
    line->setWordWrap(true);
    // At most two lines.
    line->setMaximumHeight(line->fontMetrics().lineSpacing() * 2);
    column->addWidget(line);
    if (day) {
        QString text = d.shiftDeliveries(int(day->deliveredThisShift));
        if (day->earnedThisShift)
            text += u" · "_s + tengeWhole(*day->earnedThisShift);
        column->addWidget(
            tabroPlainLabel(text, 12, QFont::Normal, t.neutrals.muted, u"courierDay-"_s + courier.userId));
    }
    if (courier.cashOnHand) {
        auto* cash = new QHBoxLayout;
        cash->setSpacing(6);
        auto* icon = new QLabel(this);
        icon->setPixmap(TabroIcon::named(u"payments").toIcon(t.neutrals.icon).pixmap(16, 16));
        cash->addWidget(icon);
        cash->addWidget(tabroPlainLabel(d.cashOnHandLabel(), 12, QFont::Normal, t.neutrals.muted));
        cash->addStretch(1);
        cash->addWidget(tabroPlainLabel(tengeWhole(*courier.cashOnHand), 13, QFont::Bold, t.neutrals.text,
                                        u"courierCash-"_s + courier.userId));
        column->addLayout(cash);
    }
    column->addStretch(1);
    setToolTip(courierTooltip(courier, reportable, d));
    if (reportable && onReport)
        setOnTap([onReport, courier] { onReport(courier); });
}

void CourierCardView::paintSurface(QPainter& p) {
    const TabroTheme& t = theme();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(t.neutrals.border, 1));
    p.setBrush(t.neutrals.surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

CouriersBar::CouriersBar(std::function<void(const Courier&)> onReport, QWidget* parent)
    : QWidget(parent), _onReport(std::move(onReport)) {
    setObjectName(u"couriersBar"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
}

void CouriersBar::setBoard(const Board& board, bool wide, const QSet<QString>& permissions) {
    const bool canAssign = permissions.contains(u"delivery.assign"_s);
    if (_made && board.couriers == _couriers && board.couriersToday == _days && wide == _wide &&
        canAssign == _canAssign)
        return;
    _made = true;
    _couriers = board.couriers;
    _days = board.couriersToday;
    _wide = wide;
    _canAssign = canAssign;
    auto* column = static_cast<QVBoxLayout*>(layout());
    while (QLayoutItem* item = column->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const DeliveryTexts& d = Strings::of(this).delivery();
    const TabroTheme& t = TabroTheme::of(this);
    int available = 0, busy = 0, unavailable = 0, off = 0;
    for (const Courier& courier : _couriers) {
        available += courier.status == u"AVAILABLE";
        busy += courier.status == u"BUSY";
        unavailable += courier.status == u"UNAVAILABLE";
        off += courier.status == u"OFFLINE";
    }
    auto* head = new QWidget(this);
    auto* line = new QHBoxLayout(head);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    line->addWidget(
        tabroPlainLabel(d.couriersBarTitle(), 15, QFont::DemiBold, t.neutrals.text, u"couriersTitle"_s));
    QLabel* counts = tabroPlainLabel(d.courierCounts(available, busy, unavailable, off), 13, QFont::Normal,
                                     t.neutrals.muted, u"courierCounts"_s);
    // One short line: the hint gives way first.
    counts->setWordWrap(false);
    line->addWidget(counts);
    line->addStretch(1);
    if (wide && canAssign) {
        QLabel* hint =
            tabroPlainLabel(d.tapCourierHint(), 12, QFont::Normal, t.neutrals.muted, u"courierHint"_s);
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(hint, 1);
    }
    column->addWidget(head);

    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (const Courier& courier : _couriers)
        row->addWidget(new CourierCardView(courier, board.today(courier.userId),
                                           courierReportable(courier, permissions), _onReport, this));
    strip->adjustSize();
    auto* fade = new TabroScrollFade(strip, 40, this);
    fade->setObjectName(u"courierStrip"_s);
    column->addWidget(fade);
}
