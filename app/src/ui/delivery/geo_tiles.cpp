/*
 * Measures, paints and answers presses for a list of tiles kept as plain data in one vector, with
 * no widget per tile. The base list works by row number and asks this class for heights, drawing,
 * spoken text and the cell under the pointer; setTiles and appendTiles report each change through
 * rowsChanged(). Measuring and painting repeat the same paddings, fonts and text widths, so a
 * change to one must be made in the other or text is cut off. The back button for the pages is
 * made here too.
 */
#include "ui/delivery/geo_tiles.h"

#include "i18n/tabro_strings.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/announcers.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/controls.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr int kPadX = 16;
constexpr int kPadY = 10;
constexpr int kIconBox = 36;

// Each font is made once, at first use, and handed out by reference, since measuring and painting
// ask for it for every row.
const QFont& titleFont(bool struck) {
    static const QFont plain = tabroFont(14, 600);
    static const QFont crossed = [] {
        QFont font = tabroFont(14, 600);
        font.setStrikeOut(true);
        return font;
    }();
    return struck ? crossed : plain;
}
const QFont& lineFont() {
    static const QFont font = tabroFont(12, 400);
    return font;
}
const QFont& noteFont(GeoTile::Kind kind) {
    static const QFont note = tabroFont(13, 400);
    static const QFont heading = tabroFont(14, 700);
    return kind == GeoTile::Kind::heading ? heading : note;
}
const QFont& actionFont() {
    static const QFont font = tabroFont(14, 600);
    return font;
}

// Depends on what is drawn, not on onAction: a text without a handler still takes up room at the
// end of the tile.
bool hasAction(const GeoTile& tile) {
    return tile.kind == GeoTile::Kind::tile && (!tile.icon.isNull() || !tile.actionText.isEmpty());
}
} // namespace

TabroButton* geoBackButton(QWidget* page, const QString& key) {
    // The button has no parent yet, so the caller must place it. It keeps a bare pointer to the
    // page and must not outlive it.
    auto* back = new TabroButton(TabroButtonParams{.action = [page] { closeWindowOf(page); },
                                                   .glyph = TabroIcon::named(u"arrow_back"),
                                                   .kind = TabroButtonKind::row,
                                                   .compact = true,
                                                   .key = key});
    back->setAccessibleName(TabroStrings::of(page).back());
    back->setToolTip(TabroStrings::of(page).back());
    return back;
}

// Checks once per call, so call it after the page is put in its place. A null button is allowed.
void followGeoBack(QWidget* page, TabroButton* back) {
    if (back)
        back->setVisible(!WindowScope::maybeOf(page));
}

GeoTileList::GeoTileList(QWidget* parent) : TabroPaintedList(parent) {
    setObjectName(QStringLiteral("geoTiles"));
}

void GeoTileList::setTiles(std::vector<GeoTile> tiles) {
    _tiles = std::move(tiles);
    rowsChanged();
}

void GeoTileList::appendTiles(std::vector<GeoTile> tiles) {
    _tiles.insert(_tiles.end(), std::make_move_iterator(tiles.begin()), std::make_move_iterator(tiles.end()));
    rowsChanged();
}

// The pointer leads into _tiles and holds only until the tiles are set or appended to again; null
// when the key is not there.
const GeoTile* GeoTileList::tile(const QString& key) const {
    const int at = indexOf(key);
    return at < 0 ? nullptr : &_tiles[size_t(at)];
}

// The first match wins. Painting and hit testing find the action's place by key, so tiles with an
// action need keys of their own.
int GeoTileList::indexOf(const QString& key) const {
    for (size_t i = 0; i < _tiles.size(); ++i)
        if (_tiles[i].key == key)
            return int(i);
    return -1;
}

// The room taken from the texts, including a gap of 4 that actionRect() takes off again: 40 for an
// icon, the text's width plus 24 for a text.
int GeoTileList::_actionWidth(const GeoTile& tile) const {
    if (!hasAction(tile))
        return 0;
    if (!tile.icon.isNull())
        return kIconBox + 4;
    return QFontMetrics(actionFont()).horizontalAdvance(tile.actionText) + 24;
}

QRect GeoTileList::actionRect(const QString& key) const {
    const int at = indexOf(key);
    if (at < 0 || !hasAction(_tiles[size_t(at)]))
        return {};
    const QRect box = rowRect(at);
    const int w = _actionWidth(_tiles[size_t(at)]) - 4;
    // The action reaches 8 into the right padding, and the + 1 is there because QRect::right() is
    // the last pixel inside. In a row at 0 that is 400 wide and 56 high, an icon starts at 400 -
    // 16 + 8 - 36 = 356 and 10 below the top.
    return {box.right() + 1 - kPadX + 8 - w, box.top() + (box.height() - kIconBox) / 2, w, kIconBox};
}

// Holds the tile's values that decide the wrapping in measureRow(); a new one must be added here
// too. The separator keeps "ab" with "c" apart from "a" with "bc".
QString GeoTileList::measureKey(int row) const {
    const GeoTile& tile = _tiles[size_t(row)];
    return QString::number(int(tile.kind)) + u'\x1f' + tile.title + u'\x1f' + tile.subtitle + u'\x1f' +
           QString::number(_actionWidth(tile));
}

int GeoTileList::measureRow(int row, int width) const {
    const GeoTile& tile = _tiles[size_t(row)];
    // At least 40, so a very narrow list does not wrap to a zero or negative width: a width of 50
    // would leave only 18.
    const int inner = std::max(40, width - 2 * kPadX);
    switch (tile.kind) {
    case GeoTile::Kind::divider:
        return 17;
    case GeoTile::Kind::note:
    case GeoTile::Kind::heading:
        return tabroWrappedHeight(noteFont(tile.kind), inner, tile.title) + 2 * 6;
    case GeoTile::Kind::tile:
        break;
    }
    const int texts = std::max(40, inner - _actionWidth(tile));
    int height = tabroWrappedHeight(titleFont(tile.struck), texts, tile.title);
    if (!tile.subtitle.isEmpty())
        height += 2 + tabroWrappedHeight(lineFont(), texts, tile.subtitle);
    // A short tile is as high as its icon box: a title of 20 with no subtitle gives 36 + 20 = 56.
    return std::max(height, kIconBox) + 2 * kPadY;
}

void GeoTileList::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const GeoTile& tile = _tiles[size_t(row)];
    const QRect inner = box.adjusted(kPadX, 0, -kPadX, 0);
    if (tile.kind == GeoTile::Kind::divider) {
        tabroPaintRule(p, inner.left(), inner.right(), box.top() + box.height() / 2, t.neutrals.divider);
        return;
    }
    if (tile.kind != GeoTile::Kind::tile) {
        p.setFont(noteFont(tile.kind));
        p.setPen(tile.kind == GeoTile::Kind::heading ? t.neutrals.text : t.neutrals.muted);
        p.drawText(inner.adjusted(0, 6, 0, -6), Qt::TextWordWrap | Qt::AlignLeft, tile.title);
        return;
    }
    // Only tiles with an action light up under the pointer.
    if (state.hovered && hasAction(tile)) {
        QColor hover = t.neutrals.text;
        hover.setAlphaF(0.04f);
        p.fillRect(box, hover);
    }
    // The same width as in measureRow(), so the lines break where they were measured.
    const int textsWidth = std::max(40, inner.width() - _actionWidth(tile));
    const int titleHeight = tabroWrappedHeight(titleFont(tile.struck), textsWidth, tile.title);
    p.setFont(titleFont(tile.struck));
    p.setPen(t.neutrals.text);
    p.drawText(QRect(inner.left(), box.top() + kPadY, textsWidth, titleHeight),
               Qt::TextWordWrap | Qt::AlignLeft, tile.title);
    if (!tile.subtitle.isEmpty()) {
        p.setFont(lineFont());
        p.setPen(t.neutrals.muted);
        p.drawText(QRect(inner.left(), box.top() + kPadY + titleHeight + 2, textsWidth,
                         box.height() - 2 * kPadY - titleHeight - 2),
                   Qt::TextWordWrap | Qt::AlignLeft, tile.subtitle);
    }
    if (hasAction(tile)) {
        const QRect action = actionRect(tile.key);
        if (!tile.icon.isNull()) {
            p.setRenderHint(QPainter::Antialiasing);
            // The box of 36 less 8 on each side leaves an icon of 20.
            tile.icon.paint(p, QRectF(action).adjusted(8, 8, -8, -8), t.neutrals.icon);
        } else {
            p.setFont(actionFont());
            // A text with no handler is only a state to read, so it is drawn muted instead of in
            // the action colour.
            p.setPen(tile.onAction ? t.action() : t.neutrals.muted);
            p.drawText(action, Qt::AlignCenter, tile.actionText);
        }
    }
    // The rule is drawn only between two tiles: the last row and a tile before a note, heading or
    // divider get none. The count is checked first, which keeps the look at the next tile within
    // the vector.
    if (row + 1 < count() && _tiles[size_t(row) + 1].kind == GeoTile::Kind::tile)
        tabroPaintRule(p, inner.left(), inner.right(), box.bottom(), t.neutrals.divider);
}

QString GeoTileList::spokenRow(int row) const {
    const GeoTile& tile = _tiles[size_t(row)];
    // An icon has no text to read out, so its tooltip is spoken; a tooltip also replaces the
    // action's text when both are set.
    return tabroSpokenRow(
        {tile.title, tile.subtitle, tile.tooltip.isEmpty() ? tile.actionText : tile.tooltip});
}

int GeoTileList::cellAt(int row, int x) const {
    const GeoTile& tile = _tiles[size_t(row)];
    if (!hasAction(tile))
        return -1;
    const QRect action = actionRect(tile.key);
    // The target starts 4 before the action and runs to the end of the row, so for an action at
    // 356 any x from 352 on counts.
    return x >= action.left() - 4 ? 0 : -1;
}

// Stricter than cellAt(): an action without a handler has a cell, and so may show its tooltip, but
// cannot be pressed.
bool GeoTileList::pressable(int row, int cell) const {
    const GeoTile& tile = _tiles[size_t(row)];
    return bool(tile.onAction) && cell == 0;
}

void GeoTileList::pressRow(int row, int cell) {
    Q_UNUSED(cell);
    // Copied first: the action may set new tiles.
    const std::function<void()> action = _tiles[size_t(row)].onAction;
    if (action)
        action();
}

bool GeoTileList::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        const GeoTile* tile = row >= 0 ? &_tiles[size_t(row)] : nullptr;
        // The tooltip belongs to the action, so resting on the tile's texts hides it.
        if (tile && !tile->tooltip.isEmpty() && cellAt(row, help->pos().x()) == 0)
            QToolTip::showText(help->globalPos(), tile->tooltip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return TabroPaintedList::event(event);
}

#include "moc_geo_tiles.cpp"
