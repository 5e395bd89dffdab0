#include "widgets/painted_text.h"

#include "i18n/strings_changes.h"
#include "theme/theme_generation.h"
#include "widgets/cell_parts.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {
TabroTextWatcher& textWatcher() {
    static TabroTextWatcher watcher;
    return watcher;
}
} // namespace

TabroTextWatcher tabroWatchDrawnText(TabroTextWatcher watcher) {
    std::swap(textWatcher(), watcher);
    return watcher;
}

void tabroTellDrawn(const QPainter& p, const QRectF& room, const QFont& font, const QString& text, bool whole,
                    bool elided) {
    const TabroTextWatcher& watcher = textWatcher();
    if (!watcher)
        return;
    const double scale = std::sqrt(std::abs(p.combinedTransform().determinant()));
    double width = 0;
    for (const QString& line : text.split(u'\n'))
        width = std::max(width, TabroCellParts::advance(font, line));
    watcher({.device = p.device(),
             .box = p.combinedTransform().mapRect(room),
             .text = text,
             .pixelSize = tabroPixelSize(font) * scale,
             .width = width * scale,
             .whole = whole,
             .elided = elided});
}

const QStaticText& tabroStaticText(const QFont& font, const QString& text) {
    // By font, then text: rows paint with a handful of fonts, and comparing one is cheap where
    // spelling out its key (QFont::key) on every call is not.
    struct OfFont {
        QFont font;
        QHash<QString, QStaticText> texts;
    };
    static std::vector<OfFont> known;
    static int count = 0;
    static int seen = 0;
    // Asked first, so that the count's own clearing still catches up with the language.
    const bool relanguaged = tabroStringsChangedSince(seen);
    if (relanguaged || count > 5000) {
        known.clear();
        count = 0;
    }
    auto ofFont = std::find_if(known.begin(), known.end(), [&font](const OfFont& k) { return k.font == font; });
    if (ofFont == known.end()) {
        if (known.size() >= 32) {
            count -= int(known.front().texts.size());
            known.erase(known.begin());
        }
        known.push_back({font, {}});
        ofFont = known.end() - 1;
    }
    auto found = ofFont->texts.find(text);
    if (found == ofFont->texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        found = ofFont->texts.insert(text, laid);
        ++count;
    }
    return *found;
}

std::pair<qint64, qint64> tabroFontKey(const QFont& font) {
    const qint64 size = font.pixelSize() > 0 ? font.pixelSize() * 1000 : qRound64(font.pointSizeF() * 1000) + 1;
    return {size * 1000 + font.weight(), qRound64(font.letterSpacing() * 1000)};
}

namespace {
// Whether the text was drawn in the font among the last few thousand lines drawn: a text that
// repeats down a list comes back within a screenful or two, one of a row's own not before the
// list has gone round.
bool drawnAgain(const QFont& font, const QString& text) {
    static QSet<std::pair<std::pair<qint64, qint64>, QString>> seen;
    if (seen.size() >= 4096)
        seen.clear();
    const qsizetype before = seen.size();
    seen.insert({tabroFontKey(font), text});
    return seen.size() == before;
}
} // namespace

void tabroPaintText(QPainter& p, const QRect& box, const QFont& font, const QString& text, Qt::Alignment align) {
    p.setFont(font);
    // Told to fit by its advances, or else by its own laid-out width (a hyphen may break a line,
    // but not one that fits); a text with a line break is left to the layout.
    // A kept text draws its struck or underlined line away from its glyphs: those are laid out.
    const bool breaks = text.contains(u'\n') || text.contains(QChar::LineSeparator) ||
                        text.contains(QChar::ParagraphSeparator) || font.strikeOut() || font.underline() ||
                        font.overline();
    if (breaks || (!tabroFitsOneLine(font, box.width(), text) &&
                   tabroStaticText(font, text).size().width() > box.width())) {
        QRect used;
        p.drawText(box, Qt::TextWordWrap | Qt::AlignTop | (align & Qt::AlignHorizontal_Mask), text, &used);
        tabroTellDrawn(p, box, font, text, used.width() <= box.width() + 1, false);
        return;
    }
    const QStaticText& laid = tabroStaticText(font, text);
    tabroTellDrawn(p, box, font, text, true, false);
    const double x = align & Qt::AlignRight ? box.left() + box.width() - laid.size().width() : box.left();
    p.drawStaticText(QPointF(x, box.top()), laid);
}

void tabroPaintLine(QPainter& p, const QRectF& band, const QFont& font, const QString& text, Qt::Alignment align,
                    Qt::TextElideMode elide) {
    p.setFont(font);
    const int room = int(std::floor(band.width()));
    const bool plain = !font.strikeOut() && !font.underline() && !font.overline() && !text.contains(u'\n');
    if (!plain || (!tabroFitsOneLine(font, room, text) && tabroStaticText(font, text).size().width() > band.width())) {
        const QFontMetricsF metrics(font);
        const QString shown = metrics.elidedText(text, elide, band.width());
        p.drawText(band, (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, shown);
        const bool whole = shown == text && metrics.horizontalAdvance(text) <= band.width() + 1;
        tabroTellDrawn(p, band, font, text, whole, shown != text);
        return;
    }
    const QStaticText& laid = tabroStaticText(font, text);
    tabroTellDrawn(p, band, font, text, true, false);
    const QSizeF size = laid.size();
    const double x = align & Qt::AlignRight     ? band.right() - size.width()
                     : align & Qt::AlignHCenter ? band.left() + (band.width() - size.width()) / 2
                                                : band.left();
    p.drawStaticText(QPointF(x, band.top() + (band.height() - size.height()) / 2), laid);
}

void tabroDrawLine(QPainter& p, const QRectF& box, Qt::Alignment align, const QString& text,
                   const QFont& font, const QFontMetricsF& metrics) {
    const Qt::Alignment across = align & Qt::AlignHorizontal_Mask;
    if (text.contains(u'\n') || text.contains(QChar::LineSeparator)) {
        const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width());
        p.drawText(box, across | Qt::AlignVCenter, shown);
        tabroTellDrawn(p, box, font, text, shown == text, shown != text);
        return;
    }
    double w = TabroCellParts::advance(font, text);
    const bool cut = w > box.width();
    const QString shown = cut ? metrics.elidedText(text, Qt::ElideRight, box.width()) : text;
    tabroTellDrawn(p, box, font, text, !cut, cut);
    if (cut && across != Qt::AlignLeft)
        w = TabroCellParts::advance(font, shown);
    const double x = across & Qt::AlignRight     ? box.right() - w
                     : across & Qt::AlignHCenter ? box.left() + (box.width() - w) / 2
                                                 : box.left();
    const double top = box.top() + (box.height() - (metrics.ascent() + metrics.descent())) / 2;
    // A text met again soon (a category, a status, a date down a column) is laid out once and
    // kept; one each row has its own is shaped and drawn, which costs less than keeping it.
    if (drawnAgain(font, shown)) {
        p.drawStaticText(QPointF(x, top), tabroStaticText(font, shown));
        return;
    }
    p.drawText(QPointF(x, top + metrics.ascent()), shown);
}

namespace {
// What an outlined face is drawn from; compared as numbers, not spelled out as a text on every paint.
struct OutlinedKey {
    double left, top, width, height, radius;
    QRgb line, fill;
    double lineWidth, ratio;
    bool operator==(const OutlinedKey&) const = default;
};
size_t qHash(const OutlinedKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.left, k.top, k.width, k.height, k.radius, k.line, k.fill, k.lineWidth, k.ratio);
}

// The outlined box drawn into an image at its place within the pixel (the fractions of at):
// copied at whole pixels it covers the pixels that drawing it there would. Kept as images:
// the kept ones may outlive the application.
const QImage& outlinedFace(const QRectF& at, int margin, double radius, const QColor& line, const QColor& fill,
                           double lineWidth, double ratio) {
    // Bounded by their bytes: at a pixel ratio above 1 a card's whole face is kept.
    static QHash<OutlinedKey, QImage> kept;
    static qint64 bytes = 0;
    static unsigned theme = 0;
    if (theme != tabroThemeGeneration())
        bytes = 0;
    tabroDropIfRethemed(kept, theme);
    if (bytes > 16 * 1024 * 1024 || kept.size() > 500) {
        kept.clear();
        bytes = 0;
    }
    const OutlinedKey key{at.left(), at.top(), at.width(), at.height(), radius, line.rgba(), fill.rgba(), lineWidth, ratio};
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    const double half = lineWidth / 2;
    const QSize size(int(std::ceil(at.right())) + margin, int(std::ceil(at.bottom())) + margin);
    QImage face(size * ratio, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(line);
    painter.drawRoundedRect(at.adjusted(-half, -half, half, half), radius + half, radius + half);
    painter.setBrush(fill);
    painter.drawRoundedRect(at.adjusted(half, half, -half, -half), radius - half, radius - half);
    painter.end();
    bytes += face.sizeInBytes();
    return *kept.insert(key, face);
}

// A large outlined box's small one: its image, and the runs of one colour along its middle lines
// of pixels that the large box's edges are filled with.
struct OutlinedParts {
    QImage face;
    struct Run {
        int edge; // top, bottom, left, right
        int from;
        int length;
        QColor colour;
    };
    std::vector<Run> runs;
};
} // namespace

void tabroPaintOutlined(QPainter& p, const QRectF& box, double radius, const QColor& line, const QColor& fill,
                        double lineWidth) {
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const double half = lineWidth / 2;
    const int margin = std::max(1, int(std::ceil(half)));
    // Copied at whole pixels; the box's fractions stay within the pixmap.
    const QPointF origin(std::floor(box.left()) - margin, std::floor(box.top()) - margin);
    const QPointF within = box.topLeft() - origin;
    // A large box (a card) is put together from a small one: its corners as they are, its edges
    // and inside from the small one's middle line of pixels; a pixmap the card's size each would
    // fill the cache.
    const int corner = margin + int(std::ceil(radius + half)) + 2;
    const int inner = 2 * corner + 1; // the small box's pixels: a middle one between its corners
    const QSize whole(int(std::ceil(within.x() + box.width())) + margin,
                      int(std::ceil(within.y() + box.height())) + margin);
    if (ratio == 1 && !p.transform().isScaling() && box.width() * box.height() > 96 * 96 && whole.width() > inner &&
        whole.height() > inner) {
        // The small box ends as far within its last pixel as the large one does. Kept as an image:
        // the edges are filled row by row in its colours.
        const QRectF small(within, QSizeF(box.width() - (whole.width() - inner), box.height() - (whole.height() - inner)));
        const OutlinedKey key{small.left(), small.top(), small.width(), small.height(), radius,
                              line.rgba(), fill.rgba(), lineWidth, 1};
        static QHash<OutlinedKey, OutlinedParts> kept; // images: the kept ones may outlive the application
        static unsigned theme = 0;
        tabroDropIfRethemed(kept, theme);
        if (kept.size() > 500)
            kept.clear();
        auto found = kept.constFind(key);
        if (found == kept.cend()) {
            OutlinedParts made{.face = outlinedFace(small, margin, radius, line, fill, lineWidth, 1)};
            // An edge's lines of pixels in runs of one colour; the clear ones left out.
            for (int edge = 0; edge < 4; ++edge) {
                const bool across = edge < 2;
                const int from = edge % 2 ? corner + 1 : 0;
                const auto colourAt = [&](int i) {
                    return across ? made.face.pixelColor(corner, from + i) : made.face.pixelColor(from + i, corner);
                };
                for (int i = 0; i < corner;) {
                    const QColor colour = colourAt(i);
                    int run = 1;
                    while (i + run < corner && colourAt(i + run) == colour)
                        ++run;
                    if (colour.alpha() > 0)
                        made.runs.push_back({edge, i, run, colour});
                    i += run;
                }
            }
            found = kept.insert(key, std::move(made));
        }
        const QImage& face = found->face;
        const int stretchW = whole.width() - 2 * corner;
        const int stretchH = whole.height() - 2 * corner;
        const int x0 = int(origin.x()), y0 = int(origin.y());
        const int farX = x0 + corner + stretchW, farY = y0 + corner + stretchH;
        for (const auto& [x, y, fx, fy] : {std::array{x0, y0, 0, 0}, std::array{farX, y0, corner + 1, 0},
                                           std::array{x0, farY, 0, corner + 1}, std::array{farX, farY, corner + 1, corner + 1}})
            p.drawImage(QPoint(x, y), face, QRect(fx, fy, corner, corner));
        const int at[] = {y0, farY, x0, farX};
        for (const OutlinedParts::Run& r : found->runs)
            p.fillRect(r.edge < 2 ? QRect(x0 + corner, at[r.edge] + r.from, stretchW, r.length)
                                  : QRect(at[r.edge] + r.from, y0 + corner, r.length, stretchH),
                       r.colour);
        p.fillRect(QRect(x0 + corner, y0 + corner, stretchW, stretchH), face.pixelColor(corner, corner));
        return;
    }
    p.drawImage(origin, outlinedFace(QRectF(within, box.size()), margin, radius, line, fill, lineWidth, ratio));
}

namespace {
struct RoundedKey {
    int width;
    int height;
    int radius; // in quarter pixels
    QRgb fill;
    int ratio; // in hundredths
    bool operator==(const RoundedKey&) const = default;
};
size_t qHash(const RoundedKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.width, k.height, k.radius, k.fill, k.ratio);
}
} // namespace

void tabroPaintRounded(QPainter& p, const QRectF& box, double radius, const QColor& fill) {
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // Whole pixels: a row's boxes differ in their fractions, and a pixmap per fraction would
    // keep thousands.
    const QRectF at(std::round(box.left()), std::round(box.top()), std::max(1.0, std::round(box.width())),
                    std::max(1.0, std::round(box.height())));
    const RoundedKey key{int(at.width()), int(at.height()), int(std::lround(radius * 4)), fill.rgba(),
                         int(std::lround(ratio * 100))};
    // Bounded: bars of many lengths meet many sizes, and drawing one again is cheap. Images, not
    // pixmaps: the kept ones may outlive the application.
    static QHash<RoundedKey, QImage> kept;
    static unsigned theme = 0;
    tabroDropIfRethemed(kept, theme);
    if (kept.size() > 2000)
        kept.clear();
    auto found = kept.constFind(key);
    if (found == kept.cend()) {
        QImage face((at.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::transparent);
        QPainter painter(&face);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(QPointF(0, 0), at.size()), radius, radius);
        painter.end();
        found = kept.insert(key, face);
    }
    p.drawImage(at.topLeft(), *found);
}
