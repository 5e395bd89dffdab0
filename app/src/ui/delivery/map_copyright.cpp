#include "ui/delivery/map_copyright.h"

#include "native/tabro_host.h"
#include "native/tabro_links.h"
#include "widgets/kit_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace {
const QString kOsmCredit = QStringLiteral("© OpenStreetMap");
constexpr QRgb kLinkBlue = 0xFF1D4ED8;
constexpr double kFontSize = 13;
constexpr double kRadius = 8;
constexpr QMarginsF kPadding(6, 3, 6, 3);

// Strict mode makes a malformed link an invalid QUrl instead of quietly correcting it;
// tabroSafeLink() then decides.
bool opensSafely(const QString& link) {
    return tabroSafeLink(QUrl(link, QUrl::StrictMode));
}

// Assistive technology hears a link with the label's text, pressable as one.
class LinkNode : public QAccessibleWidget {
public:
    explicit LinkNode(MapCopyright* label) : QAccessibleWidget(label, QAccessible::Link) {
        addControllingSignal(QStringLiteral("destroyed()"));
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<MapCopyright*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            openExternalLink()(QString::fromLatin1(kOsmCopyrightLink));
    }
};

// Null for any other object lets Qt go on to its other factories.
QAccessibleInterface* linkNodes(const QString&, QObject* object) {
    if (auto* label = qobject_cast<MapCopyright*>(object))
        return new LinkNode(label);
    return nullptr;
}
} // namespace

// Returns a reference, so assigning to it replaces the opener for the whole program. Labels ask
// for it at each press, so those already made follow the change.
ExternalLinkOpener& openExternalLink() {
    static ExternalLinkOpener opener = [](const QString& link) {
        if (opensSafely(link))
            QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode));
    };
    return opener;
}

// Keeps only a pointer to the host, which must outlive the returned opener.
ExternalLinkOpener externalLinkOpenerOver(TabroLinkOpener& host) {
    return [links = &host](const QString& link) {
        if (opensSafely(link))
            (void)links->open(link);
    };
}

MapCopyright::MapCopyright(const QString& attribution, QWidget* parent)
    : TabroPressable(parent, kRadius, Node::widget), _text(labelFor(attribution)) {
    // A static set once, so the factory is installed with the first label and not again for each
    // one.
    static const bool nodesInstalled = [] {
        QAccessible::installFactory(linkNodes);
        return true;
    }();
    (void)nodesInstalled;
    setFocusPolicy(Qt::TabFocus);
    setToolTip(QString::fromLatin1(kOsmCopyrightLink));
    // Opened only through the replaceable opener, so tests and the host decide what a tap does.
    setOnTap([] { openExternalLink()(QString::fromLatin1(kOsmCopyrightLink)); });
}

// An empty or blank attribution gives "© OpenStreetMap", and " City survey " gives "City survey ·
// © OpenStreetMap". The name is matched with its capitals, and a text that has it is kept as it
// is.
QString MapCopyright::labelFor(const QString& attribution) {
    if (attribution.contains(QLatin1String("OpenStreetMap")))
        return attribution;
    const QString given = attribution.trimmed();
    if (given.isEmpty())
        return kOsmCredit;
    // Another source's credit stays, and the map data's credit follows it.
    return given + QStringLiteral(" · ") + kOsmCredit;
}

void MapCopyright::setAttribution(const QString& attribution) {
    const QString text = labelFor(attribution);
    // Compared after labelFor(), so an attribution that leads to the same label causes no new
    // layout or painting.
    if (text == _text)
        return;
    _text = text;
    updateGeometry();
    update();
}

QSize MapCopyright::sizeHint() const {
    const QFontMetricsF metrics(tabroKitFont(kFontSize));
    // toSize() rounds to the nearest pixel and could cut the text; the extra pixel makes up for
    // it: 100.4 becomes 100, then 101.
    return QSizeF(metrics.horizontalAdvance(_text) + kPadding.left() + kPadding.right(),
                  metrics.height() + kPadding.top() + kPadding.bottom())
               .toSize() +
           QSize(1, 1);
}

void MapCopyright::paintSurface(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    // Only the corner that faces into the map is rounded.
    QPainterPath shape;
    shape.moveTo(area.topLeft() + QPointF(0, kRadius));
    // Starts at the left edge, at 180 degrees, and turns a quarter clockwise to the top edge; the
    // other three corners stay square.
    shape.arcTo(QRectF(area.topLeft(), QSizeF(2 * kRadius, 2 * kRadius)), 180, -90);
    shape.lineTo(area.topRight());
    shape.lineTo(area.bottomRight());
    shape.lineTo(area.bottomLeft());
    shape.closeSubpath();
    QColor background(Qt::white);
    background.setAlphaF(0.9f);
    painter.fillPath(shape, background);

    QFont font = tabroKitFont(kFontSize);
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(kLinkBlue));
    painter.drawText(area.marginsRemoved(kPadding), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, _text);
}

#include "moc_map_copyright.cpp"
