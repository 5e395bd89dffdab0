#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"

#include "theme/tabro_theme_data.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

TabroControl::TabroControl(QWidget* parent) : QWidget(parent) {
    connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, this, [this] { restyle(); });
}

void TabroControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void tabroAnnounceLanguage() {
    for (QWidget* window : QApplication::topLevelWidgets())
        tabroRetranslate(window);
}

void tabroRetranslate(QWidget* widget) {
    // A widget hands the event on to its children itself.
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &event);
}

// One application-wide scale, the same one the workspace controls read per widget.
double TabroTextScale::factor() {
    return tabroTextScale(nullptr);
}
void TabroTextScale::setFactor(double factor) {
    qApp->setProperty("tabroTextScale", factor > 0 ? factor : 1.0);
}

void tabroPaintGlyph(QPainter& p, TabroGlyph glyph, const QRectF& box, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(box.width(), box.height());
    const QPointF c = box.center();
    QPen pen(color, std::max(1.5, s / 12.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double u = s / 24.0; // glyphs are drawn on a 24-unit grid
    auto pt = [&](double x, double y) { return QPointF(c.x() + (x - 12) * u, c.y() + (y - 12) * u); };
    switch (glyph) {
    case TabroGlyph::close:
        p.drawLine(pt(6.5, 6.5), pt(17.5, 17.5));
        p.drawLine(pt(17.5, 6.5), pt(6.5, 17.5));
        break;
    case TabroGlyph::chevronRight:
        p.drawPolyline(QPolygonF{pt(9.5, 6), pt(15.5, 12), pt(9.5, 18)});
        break;
    case TabroGlyph::arrowDown:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(QPolygonF{pt(7, 10), pt(17, 10), pt(12, 15)});
        break;
    case TabroGlyph::minus:
        p.drawLine(pt(6, 12), pt(18, 12));
        break;
    case TabroGlyph::plus:
        p.drawLine(pt(6, 12), pt(18, 12));
        p.drawLine(pt(12, 6), pt(12, 18));
        break;
    case TabroGlyph::check:
        p.drawPolyline(QPolygonF{pt(5.5, 12.5), pt(10, 17), pt(18.5, 7.5)});
        break;
    case TabroGlyph::info:
        p.drawEllipse(pt(12, 12), 9 * u, 9 * u);
        p.drawLine(pt(12, 11), pt(12, 16.5));
        p.drawPoint(pt(12, 7.8));
        break;
    case TabroGlyph::cloudOff: {
        QPainterPath cloud;
        cloud.moveTo(pt(7, 18));
        cloud.cubicTo(pt(3.5, 18), pt(2.5, 13), pt(6.2, 12.2));
        cloud.cubicTo(pt(6.5, 7.5), pt(12.5, 5.5), pt(15, 9.2));
        cloud.cubicTo(pt(19.5, 8.5), pt(22, 12.5), pt(20.2, 15.5));
        cloud.cubicTo(pt(19.6, 17.2), pt(18.5, 18), pt(17, 18));
        cloud.closeSubpath();
        p.drawPath(cloud);
        p.drawLine(pt(3.5, 3.5), pt(20.5, 20.5));
        break;
    }
    case TabroGlyph::flag: {
        p.drawLine(pt(6, 3.5), pt(6, 21));
        QPainterPath cloth;
        cloth.moveTo(pt(6, 4.5));
        cloth.lineTo(pt(18.5, 4.5));
        cloth.lineTo(pt(15.5, 9));
        cloth.lineTo(pt(18.5, 13.5));
        cloth.lineTo(pt(6, 13.5));
        p.drawPath(cloth);
        break;
    }
    case TabroGlyph::download:
        p.drawLine(pt(12, 4), pt(12, 15));
        p.drawPolyline(QPolygonF{pt(7.5, 10.5), pt(12, 15), pt(16.5, 10.5)});
        p.drawLine(pt(5, 19.5), pt(19, 19.5));
        break;
    case TabroGlyph::refresh: {
        const QRectF arc(pt(5, 5), pt(19, 19));
        p.drawArc(arc, 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(QPolygonF{pt(14.2, 2.8), pt(19.6, 5.6), pt(14.4, 9)});
        break;
    }
    }
    p.restore();
}

QIcon tabroGlyphIcon(TabroGlyph glyph, const QColor& color, int size) {
    QIcon icon;
    for (int ratio : {1, 2}) {
        QPixmap pixmap(size * ratio, size * ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter p(&pixmap);
            tabroPaintGlyph(p, glyph, QRectF(0, 0, size * ratio, size * ratio), color);
        }
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QString tabroCss(const QColor& c) {
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alphaF(), 0, 'f', 3);
}

QColor tabroAlpha(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

void tabroStyleLabel(QLabel* label, double pixelSize, int weight, const QColor& color) {
    // The application style sheet sets a text colour on every widget; a label's own sheet wins.
    // The sheet goes first: given to a label already shown, it would drop a font set before it.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(tabroCss(color)));
    label->setFont(tabroFont(pixelSize, weight));
}

TabroTextLabel::Inputs TabroTextLabel::inputs() const {
    return {text(),   font(),      contentsMargins(), frameWidth(), margin(),
            indent(), alignment(), wordWrap(),        textFormat()};
}

int TabroTextLabel::heightForWidth(int width) const {
    Inputs now = inputs();
    if (_measured != now) {
        _measured = std::move(now);
        _heights.fill({kUnmeasured, 0});
    }
    for (const auto& [measuredWidth, height] : _heights)
        if (measuredWidth == width)
            return height;
    const int height = QLabel::heightForWidth(width);
    _heights[_next] = {width, height};
    _next = (_next + 1) % _heights.size();
    return height;
}

void TabroTextLabel::changeEvent(QEvent* event) {
    // A new style can change what the text measures without changing any input above.
    if (event->type() == QEvent::StyleChange)
        _measured.reset();
    QLabel::changeEvent(event);
}

QLabel* tabroMakeLabel(QWidget* parent, const QString& text, bool wrap) {
    auto* label = new TabroTextLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    return label;
}

QLabel* TabroLabelStyles::make(QWidget* parent, double pixelSize, int weight, Tone tone,
                               const QString& name) {
    QLabel* label = tabroMakeLabel(parent, {});
    if (!name.isEmpty())
        label->setObjectName(name);
    _styles.push_back({label, pixelSize, weight, tone});
    apply(_styles.back(), TabroTheme::of(parent));
    return label;
}

void TabroLabelStyles::restyle(const TabroTheme& theme) const {
    for (const Style& style : _styles)
        apply(style, theme);
}

void TabroLabelStyles::apply(const Style& style, const TabroTheme& theme) const {
    const QColor colour = style.tone == Tone::text    ? theme.neutrals.text
                          : style.tone == Tone::muted ? theme.neutrals.muted
                                                      : theme.status(TabroStatus::problem).foreground;
    tabroStyleLabel(style.label, style.pixelSize, style.weight, colour);
}

void tabroDropLater(QWidget* widget) {
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}
