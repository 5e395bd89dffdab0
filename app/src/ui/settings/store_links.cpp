/*
 * Draws the marks of store link buttons, builds the buttons and opens their links. A click parses
 * the link text and hands it to openStoreLink, which shows a refusal or passes the address to the
 * opener in force. That opener is one shared function object read anew at each click, so replacing
 * it also affects buttons already made.
 */
#include "ui/settings/store_links.h"

#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "native/tabro_links.h"
#include "ui/common/message_area.h"
#include "widgets/controls.h"

#include <QDesktopServices>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

// The marks drawn in the button's text colour, 18 px.
QIcon markIcon(StoreLinkMark mark, const QColor& color) {
    const int size = 36; // drawn at twice the size for sharp edges on scaled screens
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (mark) {
    // The box stays open at its top right, between (16, 7) and (29, 20), to leave room for the
    // arrow that ends at (29, 7).
    case StoreLinkMark::openNew: {
        QPainterPath box;
        box.moveTo(16, 7);
        box.lineTo(7, 7);
        box.lineTo(7, 29);
        box.lineTo(29, 29);
        box.lineTo(29, 20);
        p.drawPath(box);
        p.drawLine(QPointF(18, 18), QPointF(29, 7));
        p.drawLine(QPointF(20, 7), QPointF(29, 7));
        p.drawLine(QPointF(29, 7), QPointF(29, 16));
        break;
    }
    case StoreLinkMark::android: {
        // Qt counts angles in sixteenths of a degree, so 180 * 16 is the upper half; its flat side
        // lies at y = 20, just above the body at 21.
        p.drawChord(QRectF(7, 9, 22, 22), 0, 180 * 16);
        p.drawRoundedRect(QRectF(7, 21, 22, 10), 3, 3);
        p.drawLine(QPointF(11, 8), QPointF(13, 12));
        p.drawLine(QPointF(25, 8), QPointF(23, 12));
        break;
    }
    case StoreLinkMark::phone:
        p.drawRoundedRect(QRectF(10, 4, 16, 28), 4, 4);
        p.drawLine(QPointF(16, 27), QPointF(20, 27));
        break;
    }
    p.end();
    QIcon icon;
    // Set after painting, since a painter begun at ratio 2 would double the coordinates above. The
    // 36 pixels now count as 18.
    pixmap.setDevicePixelRatio(2);
    icon.addPixmap(pixmap);
    return icon;
}

} // namespace

StoreLinkOpener& storeLinkOpener() {
    static StoreLinkOpener opener = [](const QUrl& address) { return QDesktopServices::openUrl(address); };
    return opener;
}

void openStoreLink(QWidget* context, const QUrl& address) {
    // Checked at the click, not when the button is made. Without a context the link is still
    // refused, but silently.
    if (!tabroSafeLink(address)) {
        if (context)
            MessageArea::of(context)->showMessage({.text = Strings::of(context).settings().linkRefused(),
                                                   .tone = PageMessage::Tone::error,
                                                   .key = QStringLiteral("linkRefused")});
        return;
    }
    // A link the system does not take is its own concern: nothing to tell.
    if (const StoreLinkOpener& opener = storeLinkOpener())
        (void)opener(address);
}

TabroButton* storeLinkButton(const QString& label, const QString& link, StoreLinkMark mark,
                             const QString& key) {
    // Made before its action, which needs the button as context. StrictMode leaves a malformed
    // link invalid instead of mending it.
    auto* button = new TabroButton({.label = label, .kind = TabroButtonKind::secondary, .key = key});
    // The action is the button's own: it runs only while the button is there.
    button->setParams({.label = label,
                       .action = [button, link] { openStoreLink(button, QUrl(link, QUrl::StrictMode)); },
                       .icon = markIcon(mark, TabroTheme::of().neutrals.text),
                       .kind = TabroButtonKind::secondary,
                       .key = key});
    return button;
}
