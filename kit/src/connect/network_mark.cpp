/*
 * Shows a network as a fixed square, either with its logo or with its initial on a rounded tile.
 * The constructor settles which: image bytes create a NetworkLogo child that fills the widget.
 * paintEvent then draws only when there is no such child.
 */
#include "connect/network_mark.h"

#include "theme/colors.h"
#include "theme/tabro_theme_data.h"
#include "widgets/components.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

TabroNetworkMark::TabroNetworkMark(const NetworkLink& link, int size, QWidget* parent)
    : TabroNetworkMark(link.name, link.logo, size, parent) {}

TabroNetworkMark::TabroNetworkMark(const QString& name, const std::optional<QByteArray>& logo, int size,
                                   QWidget* parent)
    : TabroControl(parent), _name(name), _size(size) {
    setObjectName(QStringLiteral("networkMark"));
    setFixedSize(size, size);
    // Empty bytes count as no logo, so the initial is drawn.
    if (logo && !logo->isEmpty()) {
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        _logo = new NetworkLogo(*logo, name, size, this);
        box->addWidget(_logo);
    }
    setAccessibleName(name);
}

// A blank name gives "T", so the tile is not left without a letter.
QString TabroNetworkMark::initialOf(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("T");
    // The first character as the reader sees it: a letter with its combining marks.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    // toNextBoundary() returns -1 when it finds no boundary; one character is taken then.
    const qsizetype end = finder.toNextBoundary();
    return trimmed.left(end > 0 ? end : 1).toUpper();
}

void TabroNetworkMark::paintEvent(QPaintEvent*) {
    if (_logo)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = theme().palette.color;
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // The corner radius is a quarter of the side: 10 for a size of 40.
    p.drawRoundedRect(QRectF(rect()), _size * 0.25, _size * 0.25);
    p.setPen(readableOn(fill));
    p.setFont(tabroFont(20, 700));
    p.drawText(rect(), Qt::AlignCenter, initial());
}

#include "moc_network_mark.cpp"
