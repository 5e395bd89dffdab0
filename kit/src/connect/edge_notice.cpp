/*
 * Shows or hides a warning strip to match the route's edgeAlone() answer. The constructor takes
 * the first state silently, and each changed() signal makes follow() ask again, raising an
 * accessibility alert when the strip goes from hidden to shown.
 */
#include "connect/edge_notice.h"

#include "connect/branch_edge.h"
#include "i18n/tabro_strings.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

TabroEdgeAloneNotice::TabroEdgeAloneNotice(BranchEdgeRoute& route, QWidget* parent)
    : TabroControl(parent), _route(&route) {
    setObjectName(QStringLiteral("edgeAloneNotice"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(8);
    _icon = new QLabel(this);
    _icon->setFixedSize(18, 18);
    row->addWidget(_icon);
    _text = tabroMakeLabel(this, TabroStrings::of(this).edgeAlone());
    row->addWidget(_text, 1);
    connect(&route, &BranchEdgeRoute::changed, this, &TabroEdgeAloneNotice::follow);
    restyle();
    setVisible(route.edgeAlone());
}

void TabroEdgeAloneNotice::follow() {
    // The guarded pointer turns null once the route is destroyed, which counts as not alone.
    const bool alone = _route && _route->edgeAlone();
    // isHidden() reads the strip's own flag, so a hidden parent window does not cause a repeated
    // alert.
    const bool was = !isHidden();
    setVisible(alone);
    if (alone && !was) {
        // A live region: assistive technology reads the new state out.
        QAccessibleEvent event(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

void TabroEdgeAloneNotice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), theme().status(TabroStatus::attention).background);
}

void TabroEdgeAloneNotice::restyle() {
    const QColor fg = theme().status(TabroStatus::attention).foreground;
    tabroStyleLabel(_text, 14, 500, fg);
    // The pixmap has its colour baked in and must be made again for a new theme.
    _icon->setPixmap(TabroIcon::named(u"cloud_off").toIcon(fg).pixmap(18, 18));
    update();
}

void TabroEdgeAloneNotice::retranslate() {
    _text->setText(TabroStrings::of(this).edgeAlone());
    setAccessibleName(_text->text());
}

#include "moc_edge_notice.cpp"
