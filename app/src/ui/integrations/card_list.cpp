#include "ui/integrations/card_list.h"

#include "theme/tabro_theme.h"
#include "ui/common/theme_inks.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"
#include "widgets/painted_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPad = 14;
constexpr int kGap = 8;
constexpr int kIcon = 22;
constexpr int kLineGap = 4;
constexpr int kPartsHeight = 34;
constexpr int kBleed = 2;

} // namespace

const QFontMetrics& IntegrationCardList::_metrics(const IntegrationCardLine& line) const {
    const std::pair<double, int> style{line.size, line.weight};
    auto found = _fontMetrics.find(style);
    if (found == _fontMetrics.end())
        found = _fontMetrics.emplace(style, QFontMetrics(tabroKitFont(line.size, line.weight))).first;
    return found->second;
}

bool IntegrationCardList::_fits(const IntegrationCardLine& line, const QString& text, int width) const {
    // Told from the glyph advances where it can be, else shaped.
    return tabroFitsOneLine(tabroKitFont(line.size, line.weight), width, text) ||
           _metrics(line).horizontalAdvance(text) <= width;
}

int IntegrationCardList::_lineHeight(const IntegrationCardLine& line, int width) const {
    // One line of text that fits needs no wrapping pass; the rest are told from the advances
    // where the breaks are clear, as the kit's painted rows measure theirs.
    if (!line.text.contains(u'\n') && _fits(line, line.text, width))
        return _metrics(line).height();
    return tabroWrappedHeight(tabroKitFont(line.size, line.weight), std::max(1, width), line.text);
}

IntegrationCardList::IntegrationCardList(QWidget* parent) : TabroPaintedList(parent) {
    // The cards' inks were taken from the theme when they were made: a new theme makes them
    // again from the same records, so no text stays in the old theme's colour on the new ground.
    restyleOnTheme(this, [this](const TabroTheme&) {
        if (_make)
            setCards(_count, _make);
    });
}

void IntegrationCardList::setCards(int count, std::function<IntegrationCard(int index)> make) {
    _count = std::max(0, count);
    // Freeing thousands of records and their cards would hold up the new answer's frame.
    _replaced = std::make_unique<Replaced>(Replaced{.make = std::exchange(_make, std::move(make)),
                                                    .cards = std::exchange(_cards, {})});
    _laidCards.clear();
    rowsChanged();
    if (_count == 0 || !isVisible())
        _freeReplaced(); // no frame to wait for
}

void IntegrationCardList::refreshParts(std::function<IntegrationCard(int index)> make) {
    _make = std::move(make);
    ++_partsMade;
    update();
}

void IntegrationCardList::_freeReplaced() {
    _freeing = false;
    _replaced.reset();
}

void IntegrationCardList::paintEvent(QPaintEvent* event) {
    TabroPaintedList::paintEvent(event);
    if (_replaced && !std::exchange(_freeing, true))
        QTimer::singleShot(0, this, &IntegrationCardList::_freeReplaced);
}

IntegrationCardList::Made& IntegrationCardList::_made(int index) const {
    auto found = _cards.find(index);
    if (found == _cards.end())
        found = _cards.emplace(index, Made{.card = _make(index), .partsMade = _partsMade}).first;
    else if (found->second.partsMade != _partsMade) {
        found->second.card.parts = _make(index).parts;
        found->second.partsMade = _partsMade;
    }
    return found->second;
}

const IntegrationCard& IntegrationCardList::card(int index) const {
    return _made(index).card;
}

const std::vector<int>& IntegrationCardList::_heights(int index, int textWidth) const {
    Made& made = _made(index);
    for (const Heights& kept : made.heights)
        if (kept.width == textWidth)
            return kept.lines;
    Heights& taken = made.heights[made.next];
    made.next = (made.next + 1) % made.heights.size();
    taken.width = textWidth;
    taken.lines.clear();
    taken.lines.reserve(made.card.lines.size());
    for (const IntegrationCardLine& line : made.card.lines)
        taken.lines.push_back(_lineHeight(line, textWidth));
    return taken.lines;
}

const std::vector<std::vector<QStaticText>>& IntegrationCardList::_laid(int index, int textWidth) {
    Made& made = _made(index);
    if (made.laidWidth == textWidth)
        return made.laid;
    constexpr size_t kKeptCards = 200;
    if (made.laidWidth < 0) {
        _laidCards.push_back(index);
        if (_laidCards.size() > kKeptCards) {
            if (auto oldest = _cards.find(_laidCards.front()); oldest != _cards.end()) {
                oldest->second.laidWidth = -1;
                oldest->second.laid.clear();
            }
            _laidCards.pop_front();
        }
    }
    made.laidWidth = textWidth;
    made.laid.assign(made.card.lines.size(), {});
    const std::vector<int>& heights = _heights(index, textWidth);
    for (size_t i = 0; i < made.card.lines.size(); ++i) {
        const IntegrationCardLine& line = made.card.lines[i];
        const QStringList pieces = line.text.split(u'\n');
        // Pieces that each fit stand one under another as the wrapping pass would put them;
        // a line measured as one fits.
        const bool oneLineEach =
            pieces.size() == 1 ? heights[i] == _metrics(line).height()
                               : std::all_of(pieces.cbegin(), pieces.cend(),
                                             [&](const QString& piece) { return _fits(line, piece, textWidth); });
        if (!oneLineEach)
            continue;
        const QFont font = tabroKitFont(line.size, line.weight);
        // From the kit's kept texts: cards repeat their statuses and reasons, and shaping a line
        // is most of what laying it out costs.
        for (const QString& piece : pieces)
            made.laid[i].push_back(tabroStaticText(font, piece));
    }
    return made.laid;
}

int IntegrationCardList::_textWidth(const IntegrationCard& c, int rowWidth) const {
    return rowWidth - 2 * kPad - (c.icon ? kIcon + 10 : 0);
}

int IntegrationCardList::indexOf(const QString& key) const {
    for (int i = 0; i < _count; ++i)
        if (card(i).key == key)
            return i;
    return -1;
}

QString IntegrationCardList::lineText(const QString& cardKey, const QString& lineKey) const {
    const int at = indexOf(cardKey);
    if (at < 0)
        return QString();
    for (const IntegrationCardLine& line : card(at).lines)
        if (line.key == lineKey)
            return line.text;
    return QString();
}

int IntegrationCardList::_textLeft(const IntegrationCard& c, const QRect& box) const {
    return box.left() + kPad + (c.icon ? kIcon + 10 : 0);
}

int IntegrationCardList::measureRow(int row, int width) const {
    const IntegrationCard& c = card(row);
    const std::vector<int>& heights = _heights(row, _textWidth(c, width));
    int h = 2 * kPad + kGap;
    for (size_t i = 0; i < heights.size(); ++i)
        h += heights[i] + (i ? kLineGap : 0);
    if (!c.parts.empty())
        h += kLineGap + kPartsHeight;
    return h;
}

QString IntegrationCardList::measureKey(int) const {
    // Each card keeps its own heights per width: no key to share them by.
    return QString();
}

void IntegrationCardList::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const IntegrationCard& c = card(row);
    const TabroTheme& t = TabroTheme::of(this);
    const QRect cardBox = box.adjusted(0, 0, 0, -kGap);
    // The kit's kept outline: stroking an antialiased rounded box per card per frame is most of
    // a long list's paint.
    tabroPaintOutlined(p, QRectF(cardBox), 12, t.neutrals.divider, t.neutrals.surface);
    // A glyph, not a picture: no pixmap made for each card painted.
    if (c.icon)
        c.icon->paint(p, QRectF(cardBox.left() + kPad, cardBox.top() + kPad, kIcon, kIcon),
                      c.iconColor.value_or(t.neutrals.muted));
    const int left = _textLeft(c, cardBox);
    const int width = _textWidth(c, box.width());
    const std::vector<int>& heights = _heights(row, width);
    // Laid out once and kept: shaping every line on every paint is most of a scroll.
    const std::vector<std::vector<QStaticText>>& laid = _laid(row, width);
    int y = cardBox.top() + kPad;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        const IntegrationCardLine& line = c.lines[i];
        if (i)
            y += kLineGap;
        const int h = heights[i];
        p.setFont(tabroKitFont(line.size, line.weight));
        p.setPen(line.color.value_or(t.neutrals.muted));
        if (laid[i].empty()) {
            p.drawText(QRect(left, y, width, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line.text);
        } else if (laid[i].size() == 1) {
            _drawPiece(p, QPointF(left, y), laid[i].front(), p.pen().color(), t.neutrals.surface);
        } else {
            // Each piece on whole pixels under the one before, as the wrapping pass puts its lines.
            const QFontMetricsF metrics(p.font());
            double top = 0;
            for (size_t k = 0; k < laid[i].size(); ++k) {
                if (k)
                    top = std::ceil(top + metrics.height() + metrics.leading());
                _drawPiece(p, QPointF(left, y + top), laid[i][k], p.pen().color(), t.neutrals.surface);
            }
        }
        y += h;
    }
    paintParts(p, rowParts(row, box), state, 13);
}

size_t qHash(const IntegrationCardList::PieceKey& key, size_t seed) {
    return qHashMulti(seed, key.text, key.font.pointSizeF(), key.font.weight(), key.ink, key.ground);
}

void IntegrationCardList::_drawPiece(QPainter& p, const QPointF& at, const QStaticText& piece, const QColor& ink,
                                     const QColor& ground) {
    // Copied pixels are the drawn ones only at whole device pixels on a ground of one colour.
    const QTransform& m = p.transform();
    const QPointF device = m.map(at);
    const bool copyable = m.type() <= QTransform::TxTranslate && p.device() && p.device()->devicePixelRatioF() == 1 &&
                          p.opacity() == 1 && ground.alpha() == 255 && device.x() == std::round(device.x()) &&
                          device.y() == std::round(device.y());
    if (!copyable) {
        p.drawStaticText(at, piece);
        return;
    }
    PieceKey key{.text = piece.text(), .font = p.font(), .ink = ink.rgba(), .ground = ground.rgba()};
    auto found = _pieces.constFind(key);
    if (found == _pieces.cend()) {
        if (_piecesSeen.size() > 4000)
            _piecesSeen.clear();
        if (!std::exchange(_piecesSeen[key], true)) {
            p.drawStaticText(at, piece);
            return;
        }
        if (_piecesBytes > 8 * 1024 * 1024) {
            _pieces.clear();
            _piecesBytes = 0;
        }
        // A little ground either side for the glyphs that reach past their advance; none above
        // or below, where the pieces of a line stand one on another.
        const QSizeF size = piece.size();
        QImage pixels(int(std::ceil(size.width())) + 2 * kBleed, std::max(1, int(std::ceil(size.height()))),
                      QImage::Format_ARGB32_Premultiplied);
        pixels.fill(ground);
        QPainter on(&pixels);
        on.setFont(p.font());
        on.setPen(ink);
        on.drawStaticText(QPointF(kBleed, 0), piece);
        on.end();
        _piecesBytes += pixels.sizeInBytes();
        _piecesSeen.remove(key);
        found = _pieces.insert(key, std::move(pixels));
    }
    p.drawImage(QPointF(at.x() - kBleed, at.y()), *found);
}

std::vector<TabroPlacedPart> IntegrationCardList::rowParts(int row, const QRect& box) const {
    const IntegrationCard& c = card(row);
    std::vector<TabroPlacedPart> out;
    if (c.parts.empty())
        return out;
    const QRect cardBox = box.adjusted(0, 0, 0, -kGap);
    const int left = _textLeft(c, cardBox);
    const QRectF band(left, cardBox.bottom() - kPad - kPartsHeight + 1, cardBox.right() - kPad - left, kPartsHeight);
    TabroCellParts::lay(c.parts, band, 13, out, true);
    return out;
}

QString IntegrationCardList::spokenRow(int row) const {
    QStringList parts;
    for (const IntegrationCardLine& line : card(row).lines)
        parts << line.text;
    return tabroSpokenRow(parts);
}

#include "moc_card_list.cpp"
