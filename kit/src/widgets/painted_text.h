#pragma once
// What painted rows draw on every frame, made once and kept: a text laid out on one line, and a
// rounded box outlined by one pixel.

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QStaticText>
#include <QString>

#include <functional>
#include <utility>

class QFont;
class QFontMetricsF;
class QPaintDevice;
class QPainter;

// What a painted view drew of a text, told to a watcher that tests and tools set to check a
// screen as a reviewer would (support/layout_check.h): painted texts are no widgets to find.
// Off unless a watcher is set; the painting helpers below tell it of every text they draw.
struct TabroDrawnText {
    const QPaintDevice* device = nullptr; // what the painter drew on (a widget, or a kept image)
    QRectF box;                           // the text's room, in the device's coordinates
    QString text;                         // the whole text, before any ellipsis
    double pixelSize = 0;                 // as drawn
    double width = 0;                     // the whole text's width on one line, in the device
    bool whole = true;                    // the text fits its room
    bool elided = false;                  // cut, with an ellipsis
};
using TabroTextWatcher = std::function<void(const TabroDrawnText&)>;
// Sets the watcher (empty: none) and answers the one it replaces.
TabroTextWatcher tabroWatchDrawnText(TabroTextWatcher watcher);
// Tells the watcher of a text a view drew by itself: room in the painter's coordinates.
void tabroTellDrawn(const QPainter& p, const QRectF& room, const QFont& font, const QString& text, bool whole,
                    bool elided);

// A text laid out once and kept: rows paint the same texts on every frame.
const QStaticText& tabroStaticText(const QFont& font, const QString& text);
// What sets a kit font's measures apart, for caches kept by font: its size and weight, then its
// letter spacing (the kit's fonts differ in nothing else).
std::pair<qint64, qint64> tabroFontKey(const QFont& font);
// A text in a box from its top: on one line where it fits (laid out once, not on every paint),
// else wrapped at words. Left or right, as align says.
void tabroPaintText(QPainter& p, const QRect& box, const QFont& font, const QString& text,
                    Qt::Alignment align = Qt::AlignLeft);
// One line in the middle of a band: laid out once where it fits, else elided as elide says.
// Left, right or centred. For the short words that rows repeat (a link, a badge, a button's
// caption); a text that each row has its own costs more kept than shaped (tabroDrawLine).
void tabroPaintLine(QPainter& p, const QRectF& band, const QFont& font, const QString& text,
                    Qt::Alignment align = Qt::AlignLeft, Qt::TextElideMode elide = Qt::ElideRight);
// One line in the middle of a box, placed as drawText(box, align | AlignVCenter) places it but
// shaped and drawn at its baseline, cut with an ellipsis when wider: laying a line out as a
// paragraph costs cells many times what shaping it does. A line drawn again soon after (a
// column's repeated words) is drawn from its kept layout. Left, right or centred, as align says;
// a text with a line break is left to the layout. The painter's font is the font given.
void tabroDrawLine(QPainter& p, const QRectF& box, Qt::Alignment align, const QString& text,
                   const QFont& font, const QFontMetricsF& metrics);
// A rounded box outlined by a line (one pixel unless told), the line centred on the box's edge.
// Drawn once into a pixmap and copied after: an antialiased rounded outline costs many copies.
void tabroPaintOutlined(QPainter& p, const QRectF& box, double radius, const QColor& line, const QColor& fill,
                        double lineWidth = 1);
// A filled rounded box (a pill, a bar, a small button's face), drawn once per size and colour
// into an image and copied after, as the outlined one is.
void tabroPaintRounded(QPainter& p, const QRectF& box, double radius, const QColor& fill);
