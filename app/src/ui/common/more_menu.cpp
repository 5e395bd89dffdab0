/*
 * Draws the menu's face and, on a tap, opens the items below it and hands the chosen value to the
 * callback. The face, the tooltip and the accessible name all take their words from _params, so
 * setParams has to refresh each of them.
 */
#include "ui/common/more_menu.h"

#include "async/spawn.h"
#include "ui/common/form_helpers.h"

#include <QPainter>
#include <QPointer>

MoreMenu::MoreMenu(MoreMenuParams params, QWidget* parent)
    : TabroPressable(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("moreMenu"));
    setToolTip(_params.label);
    setAccessibleName(_params.label);
    setOnTap([this] { open(); });
}

void MoreMenu::setParams(MoreMenuParams params) {
    _params = std::move(params);
    setToolTip(_params.label);
    setAccessibleName(_params.label);
    updateGeometry();
    update();
}

QSize MoreMenu::sizeHint() const {
    // Left margin, gap, arrow and right margin: a label 60 px wide asks for 108 by 36. The
    // painting code uses the same measures, so the two must change together.
    return {fontMetrics().horizontalAdvance(_params.label) + 12 + 8 + 16 + 12, 36};
}

void MoreMenu::paintSurface(QPainter& p) {
    {
        p.setRenderHint(QPainter::Antialiasing);
        const TabroTheme& t = theme();
        p.setPen(QPen(t.neutrals.border, 1));
        p.setBrush(t.neutrals.surface);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.setPen(t.neutrals.text);
        const QRect text = rect().adjusted(12, 0, -32, 0);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, _params.label);
        TabroIcon::named(u"arrow_drop_down").paint(p, QRectF(width() - 28, height() / 2.0 - 8, 16, 16), t.neutrals.icon);
    }
}

void MoreMenu::open() {
    std::vector<MenuEntry> entries;
    for (const auto& [value, text] : _params.items)
        entries.push_back({.value = value, .label = text, .key = value.toString()});
    _calls.run(QStringLiteral("menu"), [this, entries](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const QPoint below = mapToGlobal(QPoint(0, height()));
        auto menuCall = showMenuAt(this, below, entries);
        const std::optional<QVariant> chosen = co_await ticket.step(menuCall);
        // _params is read after the wait, so a callback replaced by setParams while the menu was
        // open is the one called. With no value chosen nothing happens.
        if (chosen && _params.onSelected)
            _params.onSelected(*chosen);
    });
}

#include "moc_more_menu.cpp"
