/*
 * Lays out and paints one dish of the menu list on a host widget, and handles its mouse and keys
 * without child widgets for its parts. measure() turns the params and a width into a Geometry with
 * the rectangles and the list of parts; painting, hit tests, tips, focus and the description read
 * that one cached layout, so they agree on places. Coordinates count from the row's own top left.
 * Pressing a price opens a real MenuPriceCell, a child of the host, which takes over the price
 * area until the row is refilled or cleared.
 */
#include "ui/menu/dish_row.h"

#include "ui/menu/row_pictures.h"

#include "i18n/menu/menu_texts.h"
#include "i18n/common/strings.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/inline_edit.h"
#include "widgets/components.h"
#include "widgets/cell_parts.h"
#include "widgets/painted_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 10;
constexpr int kPhoto = 40;
// The least side of the pick box; boxSize() takes more when the style asks for it.
constexpr int kBox = 20;
// The key of the row's picture.
const QString kPictureKey = QStringLiteral("picture");
// The least widths kept for the stop button and the price in the wide layout, so these columns
// line up from row to row even where their contents are narrower. kPriceWidth works the other way
// and caps a single price.
constexpr int kStopRoom = 96;
constexpr int kPriceRoom = 130;
constexpr int kPriceWidth = 110;
// Room for four channel icons and the three gaps between them. measure() places one icon for each
// entry of menuChannels(), so the count here has to match that list.
constexpr int kIcons = 4 * MenuChannelIcons::kSide + 3 * MenuChannelIcons::kGap;

// Made at the first call and not at program start, because a QFont needs the application object to
// exist.
const QFont& nameFont() {
    static const QFont font = tabroFont(15, QFont::DemiBold);
    return font;
}
const QFont& sizesFont() {
    static const QFont font = tabroFont(13, QFont::Normal);
    return font;
}
const QFont& labelFont() {
    static const QFont font = tabroFont(12, QFont::Normal);
    return font;
}
const QFont& summaryFont() {
    static const QFont font = tabroFont(14, QFont::Bold);
    return font;
}

// The text as it fits the width, cut with an ellipsis only when it does not: most names fit,
// and eliding shapes the whole text again.
QString fitted(const QString& text, const QFont& font, int width, Qt::TextElideMode mode = Qt::ElideRight) {
    return TabroCellParts::advance(font, text) <= width ? text : QFontMetrics(font).elidedText(text, mode, width);
}

// A one-line text's advance in whole pixels, as QFontMetrics gives it, kept: the rows coming
// into view measure the same prices and sizes again.
int advanceOf(const QFont& font, const QString& text) {
    // Rounding may drop part of a pixel, so callers add 1 or 2 before they make a box: an advance
    // of 40.4 gives 40, and a box of 42 still holds the text whole.
    return qRound(TabroCellParts::advance(font, text));
}

// One line in a box, placed as drawText(box, align | AlignVCenter) places it: where it fits,
// laid out once and kept (sizes and prices repeat from row to row), at the baseline the line
// would be shaped at.
void drawFitting(QPainter& p, const QRect& box, Qt::Alignment align, const QString& text) {
    // The font comes from the painter, so the caller sets it, and the pen, before the call.
    const QFont font = p.font();
    const double width = TabroCellParts::advance(font, text);
    if (width > box.width()) {
        p.drawText(box, align | Qt::AlignVCenter, text);
        return;
    }
    const QRectF area(box);
    const QFontMetricsF metrics(font);
    // QRectF's right edge is left plus width, without the one-off of QRect. A box from 10 that is
    // 50 wide puts a text of 40 at 60 - 40 = 20.
    const double x = align & Qt::AlignRight ? area.right() - width : area.left();
    // Static text is placed by its top left corner, not by its baseline. In a box 24 high, a font
    // with ascent 14 and descent 4 starts (24 - 18) / 2 = 3 below the top.
    const double top = area.top() + (area.height() - (metrics.ascent() + metrics.descent())) / 2;
    p.drawStaticText(QPointF(x, top), tabroStaticText(font, text));
}

// Draws prepared text centred in the height of a box, from its left.
void drawLeft(QPainter& p, const QRect& box, const QStaticText& text, const QFont& font) {
    p.setFont(font);
    const QFontMetrics metrics(font);
    p.drawStaticText(QPoint(box.left(), box.top() + (box.height() - metrics.height()) / 2), text);
}

// The pick box looks and measures as the list's other check boxes do: it is a check box drawn
// once per look.
QSize boxSize(QWidget* context) {
    // Measured once for each style and style sheet the program runs with.
    static QHash<QString, QSize> sizes;
    // The style sheet is part of the key because it can change a check box's size while the
    // style's name stays the same.
    const QString look = context->style()->name() + u'|' + qApp->styleSheet();
    auto found = sizes.constFind(look);
    if (found == sizes.constEnd()) {
        QCheckBox probe(context);
        // Polishing applies the style sheet; without it the hint of a box that was never shown
        // could be the unstyled one.
        probe.ensurePolished();
        // Each side is raised to kBox on its own: a hint of 18 by 22 is kept as 20 by 22.
        found = sizes.insert(look, probe.sizeHint().expandedTo(QSize(kBox, kBox)));
    }
    return *found;
}

// Paints through a temporary check box that is never shown. Leaving DrawWindowBackground out of
// the render flags keeps the row's own fill, such as that of the current dish, visible around it.
void paintBox(QPainter& p, const QRect& rect, bool checked, QWidget* context) {
    QCheckBox probe(context);
    probe.setChecked(checked);
    probe.ensurePolished();
    probe.resize(rect.size());
    probe.render(&p, rect.topLeft(), QRegion(), QWidget::DrawChildren);
}

} // namespace

MenuDishRow::MenuDishRow(Params params, QWidget* host) : _host(host) {
    setParams(std::move(params));
}

// An open cell belongs to the host, not to the row, so it has to be taken down here or it would
// stay on the list.
MenuDishRow::~MenuDishRow() {
    clear();
}

// Refills the row for another dish. The cell goes first, since the layout takes its price size
// from an open cell, and the pressed part is cleared so that a release after the refill cannot set
// off a part of the new dish. _focused stays, but the focus returns to the row as a whole.
void MenuDishRow::setParams(Params params) {
    _params = std::move(params);
    setObjectName(QStringLiteral("productRow-") + _params.id);
    dropCell();
    _pressed = -1;
    _focusIndex = -1;
    forget();
    loadPhoto();
    describe();
    repaint();
}

void MenuDishRow::dropCell() {
    if (!_cell)
        return;
    // Hidden at once, because the deferred delete leaves it on the host until control is back in
    // the event loop.
    _cell->hide();
    // A press inside the cell may be what refilled this row: it goes once that returns.
    _cell->deleteLater();
    _cell = nullptr;
}

void MenuDishRow::clear() {
    dropCell();
    _calls.drop(kPictureKey);
}

void MenuDishRow::forget() {
    // No row has this width, so the next geometryFor() measures anew.
    _geometry.width = -1;
}

// The labels take their widths from their texts, so a new language changes the layout along with
// the description.
void MenuDishRow::retranslate() {
    forget();
    describe();
    repaint();
}

void MenuDishRow::repaint() const {
    if (onRepaint)
        onRepaint();
}

// The rectangle is in the host's coordinates. A new width needs no forget(), since geometryFor()
// compares widths itself; an open cell has to be moved by hand.
void MenuDishRow::setRect(const QRect& rect) {
    _rect = rect;
    placeCell();
}

void MenuDishRow::setFocused(bool focused) {
    if (_focused == focused)
        return;
    _focused = focused;
    // The next time the row gets the focus it starts from the row itself, not from the part left
    // last.
    if (!focused)
        _focusIndex = -1;
    describe();
    repaint();
}

void MenuDishRow::loadPhoto() {
    _image.reset();
    // Only the picture asked for last is shown: a row filled with another dish drops the one
    // it waited for.
    if (!_params.photo || _params.photo->isEmpty()) {
        _calls.drop(kPictureKey);
        return;
    }
    // Begun before load(), so that the ticket is ready even if the picture arrives during that
    // call.
    auto asked = std::make_shared<TabroCallTicket>(_calls.begin(kPictureKey));
    MenuPictures::instance().load(*_params.photo, this, [this, asked](std::optional<QImage> image) {
        // False for a call that has been displaced or dropped, so a late picture of the former
        // dish never lands on this one.
        if (!asked->finish())
            return;
        _image = std::move(image);
        repaint();
    });
}

// Builds the text a screen reader gets: the focused part alone, or, with the row itself in focus,
// the facts about the dish joined by dots. Sizes "S, L" and a chip "New" give "S, L · New".
void MenuDishRow::describe() {
    const MenuTexts& texts = Strings::of(_host).menu();
    QStringList about;
    // The parts can become fewer after the index was set, for example when the price cell opens,
    // so the upper end is checked too.
    if (_focusIndex >= 0 && _focusIndex < int(geometry().parts.size())) {
        // The part in focus is what a reader of the screen should hear.
        const Part& part = geometry().parts[size_t(_focusIndex)];
        switch (part.kind) {
        case Kind::box:
            about.append(texts.select() + QStringLiteral(": ") +
                         (*_params.box ? QStringLiteral("✓") : QStringLiteral("—")));
            break;
        case Kind::price:
            if (_params.price)
                about.append(texts.priceOfLevel(_params.price->level));
            break;
        case Kind::channel:
            about.append(MenuChannelIcons::tipOf(texts, part.code, _offIn(_params.summary, part.code),
                                                 _params.branches));
            break;
        case Kind::stop:
            about.append(MenuStopButton::labelOf(texts, _params.off, _params.branches));
            break;
        }
    } else {
        if (!_params.sizes.isEmpty())
            about.append(_params.sizes);
        if (_params.noPhoto)
            about.append(texts.noPhotoMark());
        if (_params.chip)
            about.append(*_params.chip);
        if (_params.availability)
            about.append(MenuStopButton::labelOf(texts, _params.off, _params.branches));
    }
    const QString description = about.join(QStringLiteral(" · "));
    // An unchanged text is not announced again; a changed one is stored in any row, but reported
    // only from the focused one.
    if (description == _description)
        return;
    _description = description;
    if (_focused && onDescribed)
        onDescribed();
}

int MenuDishRow::heightForWidth(int width) const {
    return geometryFor(width).height;
}

// There is one cached layout for each row, and asking for another width overwrites it. The
// reference therefore holds only until the next measuring, which is why release() and key() copy a
// Part before they act on it.
const MenuDishRow::Geometry& MenuDishRow::geometryFor(int width) const {
    // The opened cell changes its size as it opens its parts: the row follows it.
    if (_geometry.width != width || _cell)
        _geometry = measure(width);
    return _geometry;
}

// Measures the price area and fills the price lines, summary and note of g on the way. Their
// rectangles are laid from a right edge at 0, so a text 60 wide starts at -60, and measure()
// shifts them once it knows the real edge. An open cell answers with its own size hint, and none
// of these are filled. price.rows must hold at least one row.
QSize MenuDishRow::priceSize(Geometry& g) const {
    if (!_params.price)
        return {};
    if (_cell) {
        const QSize hint = _cell->sizeHint();
        return {hint.width(), hint.height()};
    }
    const MenuPriceCell::Params& price = *_params.price;
    const MenuTexts& texts = Strings::of(_host).menu();
    QFont bold = _host->font();
    bold.setBold(true);
    const QFontMetrics priceMetrics(bold);
    // The extra 5 are the 2 above and 3 below that paint() takes off again, leaving room for the
    // underline of an editable price.
    const int lineHeight = priceMetrics.height() + 5;
    const bool several = price.rows.size() > 1;
    int width = 0;
    int y = 0;
    const int spacing = 2;
    if (!several) {
        const auto& [size, entry] = price.rows.first();
        const QString shown = MenuPriceCell::shownPrice(entry, texts);
        const int textWidth = std::min(kPriceWidth, advanceOf(bold, shown) + 2);
        // The key is also the name openPrice() looks for inside the cell, so the two have to stay
        // the same.
        g.lines.push_back({.key = QStringLiteral("rowPrice-") + size.id,
                           .price = shown,
                           .priceRect = QRect(-textWidth, y, textWidth, lineHeight)});
        width = textWidth;
        y += lineHeight;
    } else {
        // Several prices are summed up in one text, measured in its own font and not capped by
        // kPriceWidth.
        g.summary = MenuPriceCell::lowestText(price.rows, texts);
        const int textWidth = advanceOf(summaryFont(), g.summary) + 2;
        g.summaryRect = QRect(-textWidth, y, textWidth, QFontMetrics(summaryFont()).height() + 4);
        width = textWidth;
        y += g.summaryRect.height();
    }
    const int own = int(MenuPriceCell::ownPricesOf(price.rows).size());
    if (own > 0) {
        g.own = texts.ownPriceIn(own);
        const int noteWidth = advanceOf(labelFont(), g.own) + 2;
        y += spacing;
        g.ownRect = QRect(-noteWidth, y, noteWidth, QFontMetrics(labelFont()).height() + 4);
        // The area is as wide as its widest line; each line keeps its own width and ends at the
        // same right edge.
        width = std::max(width, noteWidth);
        y += g.ownRect.height();
    }
    return {width, y};
}

// Works out the places across first, since the width left for the text decides how the second line
// wraps and with it the height. Rectangles made with a top of 0 are moved down once the heights
// are known. The wide layout puts everything side by side; the narrow one moves the switches and
// the stop button below.
MenuDishRow::Geometry MenuDishRow::measure(int width) const {
    Geometry g;
    g.width = width;
    const MenuTexts& texts = Strings::of(_host).menu();
    const bool wide = _params.wide;
    const QSize price = priceSize(g);
    const QString stopLabel = MenuStopButton::labelOf(texts, _params.off, _params.branches);
    const QSize stop = _params.availability ? MenuStopButton::sizeOf(stopLabel) : QSize();

    int x = kMargin;
    QRect box;
    if (_params.box) {
        const QSize size = boxSize(_host);
        box = QRect(x, 0, size.width(), size.height());
        x += size.width() + kGap;
    }
    g.photo = QRect(x, kMargin, kPhoto, kPhoto);
    x += kPhoto + kGap;
    // Columns are taken off from the right. In a wide row of 800 with a stop button of 90, right
    // starts at 792, the button at 702, and the icons end at 792 - 96 - 10 = 686.
    int right = width - kMargin;
    QRect stopRect, icons, priceArea;
    if (wide && _params.availability) {
        stopRect = QRect(right - stop.width(), 0, stop.width(), stop.height());
        right -= std::max(kStopRoom, stop.width()) + kGap;
        icons = QRect(right - kIcons, 0, kIcons, MenuChannelIcons::kSide);
        right -= kIcons + kGap;
    }
    if (_params.price) {
        // Only the wide layout keeps a fixed column for the price; a narrow row gives the rest to
        // the name.
        const int room = wide ? std::max(kPriceRoom, price.width()) : price.width();
        priceArea = QRect(right - price.width(), 0, price.width(), price.height());
        right -= room + kGap;
    }
    const int textWidth = std::max(40, right - x);

    // The text part: the name, then the second line's pieces, wrapping 6 apart.
    const QFontMetrics nameMetrics(nameFont());
    g.name = QRect(x, 0, textWidth, nameMetrics.height());
    // The number says what a piece is, and paint() chooses by it: 0 the sizes, 1 the mark for a
    // missing photo, 2 the chip.
    std::vector<std::pair<int, QSize>> pieces;
    if (!_params.sizes.isEmpty()) {
        const QFontMetrics metrics(sizesFont());
        pieces.push_back(
            {0, {std::min(textWidth, advanceOf(sizesFont(), _params.sizes) + 1), metrics.height()}});
    }
    if (_params.noPhoto)
        pieces.push_back({1, MenuNoPhotoMark::markSize(texts.noPhotoMark()).boundedTo({textWidth, 100})});
    if (_params.chip)
        pieces.push_back({2, TabroChip::chipSize(*_params.chip).boundedTo({textWidth, 100})});
    int lineTop = g.name.height() + 2;
    int textHeight = g.name.height();
    if (!pieces.empty()) {
        int lx = 0;
        int lineHeight = 0;
        std::vector<size_t> line;
        // The height of a line is known only when it is full, so its pieces are centred on the
        // tallest of them at that point, and the next line starts 6 lower.
        const auto close = [&] {
            for (size_t i : line)
                g.pieces[i].rect.moveTop(lineTop + (lineHeight - g.pieces[i].rect.height()) / 2);
            lineTop += lineHeight + 6;
            line.clear();
            lx = 0;
            lineHeight = 0;
        };
        for (const auto& [what, size] : pieces) {
            // The first piece of a line is placed whatever its width, so no line stays empty. With
            // a text width of 200, pieces of 120 and 60 end at 186; a third of 30 would start at
            // 192 and reach 222, so it wraps.
            if (lx > 0 && lx + size.width() > textWidth)
                close();
            g.pieces.push_back({QRect(x + lx, 0, size.width(), size.height()), what});
            line.push_back(g.pieces.size() - 1);
            lx += size.width() + 6;
            lineHeight = std::max(lineHeight, size.height());
        }
        // Taken before the last close(), which moves lineTop on by another 6 that would otherwise
        // count as text.
        textHeight = lineTop + lineHeight;
        close();
    }

    // Heights and the vertical places.
    int firstHeight = std::max({kPhoto, textHeight, price.height()});
    // In the narrow layout the button has its place below, so it does not stretch the first line.
    if (wide && _params.availability)
        firstHeight = std::max(firstHeight, stop.height());
    const int top = kMargin;
    const int centre = top + firstHeight / 2;
    // The wide layout centres the text against the tallest neighbour: a text of 30 beside the
    // photo of 40 starts at 8 + 5 = 13. The narrow one keeps it at the top.
    const int textTop = wide ? top + (firstHeight - textHeight) / 2 : top;
    g.name.moveTop(textTop);
    for (Piece& piece : g.pieces)
        piece.rect.translate(0, textTop);
    if (wide) {
        g.photo.moveTop(top);
        if (!priceArea.isNull())
            priceArea.moveTop(centre - price.height() / 2);
        stopRect.moveTop(centre - stop.height() / 2);
        icons.moveTop(centre - icons.height() / 2);
        if (!box.isNull())
            box.moveTop(centre - box.height() / 2);
        g.height = top + firstHeight + kMargin;
    } else {
        if (!priceArea.isNull())
            priceArea.moveTop(top);
        if (!box.isNull())
            box.moveTop(top);
        int bottom = top + firstHeight;
        if (_params.availability) {
            // The second line: the switches at the left, the stop button at the right end, or on
            // a line of its own when both do not fit.
            const int indent = _params.box ? 98 : 50;
            const int lineHeight = std::max(MenuChannelIcons::kSide, stop.height());
            int y = bottom + 6;
            icons = QRect(indent, y + (lineHeight - MenuChannelIcons::kSide) / 2, kIcons,
                          MenuChannelIcons::kSide);
            // The button shares the line only if the icons, a gap and the button itself end within
            // the right margin.
            if (indent + kIcons + kGap + stop.width() <= width - kMargin) {
                stopRect = QRect(width - kMargin - stop.width(), y + (lineHeight - stop.height()) / 2,
                                 stop.width(), stop.height());
            } else {
                y += lineHeight + 6;
                stopRect = QRect(indent, y, stop.width(), stop.height());
            }
            // y is the top of the lowest line in use, whether or not the button moved down, so the
            // height covers both cases.
            bottom = y + lineHeight;
        }
        g.height = bottom + kMargin;
    }

    // Kept across rows: a row filled with another dish and back lays the name out no more.
    g.nameText = tabroStaticText(nameFont(), fitted(_params.name, nameFont(), g.name.width()));
    g.priceArea = priceArea;
    if (!priceArea.isNull()) {
        // QRect::right() is the last pixel inside, one short of the edge. An area from 440 that is
        // 60 wide gives 499 + 1 = 500, and a line laid at -60 lands on 440.
        const int areaRight = priceArea.right() + 1;
        for (PriceLine& line : g.lines)
            line.priceRect.translate(areaRight, priceArea.top());
        if (!g.summaryRect.isNull())
            g.summaryRect.translate(areaRight, priceArea.top());
        if (!g.ownRect.isNull())
            g.ownRect.translate(areaRight, priceArea.top());
    }

    // The parts in focus order.
    if (_params.box)
        g.parts.push_back({QStringLiteral("pick-p:") + _params.id, Kind::box, box});
    if (_params.price) {
        // A single price can be pressed only when there is a way to save it.
        const bool editable = bool(_params.price->onSave);
        // With the cell open, the whole area is one part and the separate price parts are left
        // out, since the cell has controls of its own.
        if (_cell)
            g.parts.push_back({_params.priceKey, Kind::price, priceArea});
        for (const PriceLine& line : g.lines)
            if (!_cell)
                g.parts.push_back({line.key, Kind::price, line.priceRect, {}, editable});
        if (!_cell && !g.summaryRect.isNull())
            g.parts.push_back({QStringLiteral("priceOpen-") + _params.id, Kind::price, g.summaryRect});
        if (!_cell && !g.ownRect.isNull())
            g.parts.push_back({QStringLiteral("ownPrice-") + _params.id, Kind::price, g.ownRect});
    }
    if (_params.availability) {
        for (int i = 0; i < int(menuChannels().size()); ++i) {
            const QString& code = menuChannels()[i];
            const QRect rect(icons.left() + i * (MenuChannelIcons::kSide + MenuChannelIcons::kGap),
                             icons.top(), MenuChannelIcons::kSide, MenuChannelIcons::kSide);
            // A channel without a callback is still listed, because painting and tips need it; it
            // is just not enabled, so keys and presses pass it over.
            g.parts.push_back({QStringLiteral("channel-") + _params.id + u'-' + code, Kind::channel, rect,
                               code, bool(_params.onChannel)});
        }
        g.parts.push_back(
            {QStringLiteral("stop-") + _params.id, Kind::stop, stopRect, {}, bool(_params.onStop)});
    }
    return g;
}

QStringList MenuDishRow::parts() const {
    QStringList keys;
    for (const Part& part : geometry().parts)
        keys.append(part.key);
    return keys;
}

// A key the row does not have now, such as that of a price while the cell is open, gives an empty
// rectangle.
QRect MenuDishRow::partRect(const QString& key) const {
    for (const Part& part : geometry().parts)
        if (part.key == key)
            return part.rect;
    return {};
}

QRect MenuDishRow::nameRect() const {
    return geometry().name;
}

// Gives an index and not a pointer, since a later measuring replaces the parts. Parts that are not
// enabled are found too; the callers decide what that means.
int MenuDishRow::partAt(const QPoint& pos) const {
    const std::vector<Part>& parts = geometry().parts;
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].rect.contains(pos))
            return int(i);
    return -1;
}

// Expects a painter whose origin is the row's top left. The small pictures go through
// menuCachedPicture(), so each key has to name what changes the look: theme, text, state and
// focus. A new influence on a picture needs a place in its key, or an old picture is drawn.
void MenuDishRow::paint(QPainter& p) const {
    const TabroTheme& theme = TabroTheme::of(_host);
    const MenuTexts& texts = Strings::of(_host).menu();
    const Geometry& g = geometry();
    const QRect rect(QPoint(0, 0), _rect.size());
    if (_params.current)
        p.fillRect(rect, theme.palette.soft);
    p.fillRect(QRect(0, rect.height() - 1, rect.width(), 1), theme.neutrals.divider);
    // The loop below finds the focused part by its address, so both have to use the g taken above.
    const Part* focused = _focused && _focusIndex >= 0 && _focusIndex < int(g.parts.size())
                              ? &g.parts[size_t(_focusIndex)]
                              : nullptr;

    const QString stamp = menuThemeStamp(theme);
    // A loaded photo is painted directly, while the placeholder is the same for each dish in a
    // theme and comes from the cache.
    if (_image)
        MenuPhoto::paintPhoto(p, QRectF(g.photo), _image, theme);
    else
        menuCachedPicture(p, g.photo, QStringLiteral("menuPhoto") + stamp + QString::number(theme.isDark()),
                          _host, [&theme](QPainter& painter, const QRectF& box) {
                              MenuPhoto::paintPhoto(painter, box, std::nullopt, theme);
                          });

    p.setPen(theme.neutrals.text);
    drawLeft(p, g.name, g.nameText, nameFont());
    for (const Piece& piece : g.pieces) {
        if (piece.what == 0) {
            p.setFont(sizesFont());
            p.setPen(theme.neutrals.muted);
            drawFitting(p, piece.rect, Qt::AlignLeft, fitted(_params.sizes, sizesFont(), piece.rect.width()));
        } else if (piece.what == 1) {
            const QString mark = texts.noPhotoMark();
            menuCachedPicture(p, piece.rect, QStringLiteral("menuNoPhoto") + stamp + mark, _host,
                              [&](QPainter& painter, const QRectF& box) {
                                  MenuNoPhotoMark::paintMark(painter, box, mark, theme);
                              });
        } else if (_params.chip) {
            // The tone's two colours stand in the key in place of the theme stamp, so chips with
            // equal text and colours share one picture.
            const StatusColors tone = theme.status(_params.chipTone);
            menuCachedPicture(p, piece.rect,
                              QStringLiteral("menuChip") + QString::number(tone.background.rgba(), 16) +
                                  u'.' + QString::number(tone.foreground.rgba(), 16) + *_params.chip,
                              _host, [&](QPainter& painter, const QRectF& box) {
                                  TabroChip::paintChip(painter, box, *_params.chip, tone);
                              });
        }
    }

    // An open cell is a widget and paints itself over this area.
    if (_params.price && !_cell) {
        QFont bold = _host->font();
        bold.setBold(true);
        const bool editable = bool(_params.price->onSave);
        for (const PriceLine& line : g.lines) {
            p.setFont(bold);
            p.setPen(theme.neutrals.text);
            // Cut at the left when it is too wide, so the end of the price stays readable.
            drawFitting(p, line.priceRect.adjusted(0, 2, 0, -3), Qt::AlignRight,
                        fitted(line.price, bold, line.priceRect.width(), Qt::ElideLeft));
            if (editable)
                p.fillRect(QRect(line.priceRect.left(), line.priceRect.bottom(), line.priceRect.width(), 1),
                           theme.neutrals.outline);
        }
        if (!g.summaryRect.isNull()) {
            p.setFont(summaryFont());
            p.setPen(theme.neutrals.text);
            drawFitting(p, g.summaryRect, Qt::AlignRight, g.summary);
        }
        if (!g.ownRect.isNull()) {
            p.setFont(labelFont());
            p.setPen(theme.action());
            drawFitting(p, g.ownRect, Qt::AlignRight, g.own);
        }
    }

    for (const Part& part : g.parts) {
        if (part.kind == Kind::box) {
            const bool checked = *_params.box;
            menuCachedPicture(p, part.rect, QStringLiteral("menuBox") + stamp + QString::number(checked),
                              _host, [&](QPainter& painter, const QRectF& box) {
                                  paintBox(painter, box.toRect(), checked, _host);
                              });
            // The ring lies outside the box's rectangle, so it is drawn over the cached picture
            // and is not part of it.
            if (&part == focused) {
                p.save();
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(theme.action(), 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(QRectF(part.rect).adjusted(-1.5, -1.5, 1.5, 1.5), 5, 5);
                p.restore();
            }
        } else if (part.kind == Kind::channel) {
            const int off = _offIn(_params.summary, part.code);
            // With three branches, off in none gives state 0, in two state 1 and in three state 2.
            // With no branches allOff stays false, so a count above 0 gives 1.
            const bool allOff = _params.branches >= 1 && off >= _params.branches;
            const bool inFocus = &part == focused;
            const int state = off == 0 ? 0 : allOff ? 2 : 1;
            menuCachedPicture(p, part.rect,
                              QStringLiteral("menuChannel") + stamp + part.code + QString::number(state) +
                                  QString::number(inFocus),
                              _host, [&](QPainter& painter, const QRectF& box) {
                                  MenuChannelIcons::paintChannel(painter, part.code, box, off, allOff,
                                                                 inFocus, theme);
                              });
        } else if (part.kind == Kind::stop) {
            const QString label = MenuStopButton::labelOf(texts, _params.off, _params.branches);
            const bool inFocus = &part == focused;
            menuCachedPicture(p, part.rect,
                              QStringLiteral("menuStop") + stamp + label + QString::number(_params.off > 0) +
                                  QString::number(part.enabled) + QString::number(inFocus),
                              _host, [&](QPainter& painter, const QRectF& box) {
                                  MenuStopButton::paintStop(painter, box, label, _params.off > 0,
                                                            part.enabled, inFocus, theme);
                              });
        } else if (&part == focused) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(theme.action(), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(part.rect).adjusted(-2.5, -1.5, 2.5, 1.5), 4, 4);
        }
    }
    // No part is chosen, so the ring goes round the whole row, and ends above the divider.
    if (_focused && _focusIndex < 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(theme.action(), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -2), 6, 6);
    }
}

// The channels are asked first, then the whole price area, including the space around its lines,
// and last the photo's place when the dish has none. Elsewhere the tip is empty.
QString MenuDishRow::tipAt(const QPoint& at) const {
    const MenuTexts& texts = Strings::of(_host).menu();
    const Geometry& g = geometry();
    const int found = partAt(at);
    if (found >= 0 && g.parts[size_t(found)].kind == Kind::channel)
        return MenuChannelIcons::tipOf(texts, g.parts[size_t(found)].code,
                                       _offIn(_params.summary, g.parts[size_t(found)].code),
                                       _params.branches);
    if (_params.price && g.priceArea.contains(at))
        return texts.priceOfLevel(_params.price->level);
    if (g.photo.contains(at) && !_params.photo)
        return texts.noPhotoHint();
    return {};
}

void MenuDishRow::placeCell() {
    if (!_cell)
        return;
    // The layout counts from the row's corner and the cell from the host's, so the row's place is
    // added.
    _cell->setGeometry(geometry().priceArea.translated(_rect.topLeft()));
}

void MenuDishRow::press(const QPoint& at) {
    _pressed = partAt(at);
}

void MenuDishRow::release(const QPoint& at) {
    // Cleared before a callback runs, because the callback may refill this row or start another
    // press.
    const int pressed = std::exchange(_pressed, -1);
    if (!QRect(QPoint(0, 0), _rect.size()).contains(at))
        return;
    const int found = partAt(at);
    const std::vector<Part>& parts = geometry().parts;
    // A part acts only when the press began on it and ended on it. Pressing the stop button and
    // letting go over the name ends in the row's tap instead.
    if (found >= 0 && found == pressed && parts[size_t(found)].enabled) {
        // A copy, since activate() can lead to a new layout that replaces the parts.
        const Part part = parts[size_t(found)];
        activate(part);
        return;
    }
    // The row itself (or a part that cannot be pressed): the row's tap. The list may fill this
    // row with another dish from inside the call, so the call is a copy.
    const auto tap = _params.onTap;
    if (tap)
        tap();
}

void MenuDishRow::hover(const QPoint& at) {
    const int found = partAt(at);
    const bool pressable = found >= 0 && geometry().parts[size_t(found)].enabled;
    _host->setCursor(pressable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// True means the key was used up here, even when nothing came of it, as with Enter on a part that
// is not enabled.
bool MenuDishRow::key(int key) {
    const std::vector<Part>& parts = geometry().parts;
    const int count = int(parts.size());
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Left: {
        const int step = key == Qt::Key_Right ? 1 : -1;
        // The row itself is one more stop, before the first part.
        int next = _focusIndex;
        // Goes round the parts and the row itself, passing over those that are not enabled or have
        // no area. With three parts and the second disabled, Right goes from 0 to 2 and then to
        // -1, the row; Left from there wraps to 2. The row always counts as a stop, so count + 1
        // steps are enough.
        for (int i = 0; i <= count; ++i) {
            next += step;
            if (next >= count)
                next = -1;
            else if (next < -1)
                next = count - 1;
            if (next < 0 || (parts[size_t(next)].enabled && !parts[size_t(next)].rect.isEmpty()))
                break;
        }
        _focusIndex = next;
        describe();
        repaint();
        return true;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (_focusIndex >= 0 && _focusIndex < count) {
            const Part part = parts[size_t(_focusIndex)];
            if (part.enabled)
                activate(part);
        } else if (const auto tap = _params.onTap) {
            tap();
        }
        return true;
    default:
        return false;
    }
}

// Each callback is copied before it is called, for the same reason as the tap in release(). The
// part passed in must be a copy too, not a reference into the layout.
void MenuDishRow::activate(const Part& part) {
    switch (part.kind) {
    case Kind::box:
        if (const auto box = _params.onBox)
            box();
        return;
    case Kind::price:
        openPrice(part.key);
        return;
    case Kind::channel:
        // The second argument is true as soon as the channel is off in at least one branch, so off
        // in one of three already counts.
        if (const auto toggle = _params.onChannel)
            toggle(part.code, _offIn(_params.summary, part.code) > 0);
        return;
    case Kind::stop:
        if (const auto stop = _params.onStop)
            stop();
        return;
    }
}

void MenuDishRow::openPrice(const QString& key) {
    if (!_params.price)
        return;
    // The cell is made at the first press and then kept, so later presses go to the same one.
    if (!_cell) {
        _cell = new MenuPriceCell(*_params.price, _host);
        _cell->setObjectName(_params.priceKey);
        // The old layout held the painted price. It is dropped first, so that placeCell() measures
        // with the cell's own size, and the cell is in place before it is shown.
        forget();
        placeCell();
        _cell->show();
        // The cell can be taller than the painted price, so the list has to give the row its new
        // height.
        if (onResized)
            onResized();
        repaint();
    }
    // The press goes on to the cell's own control of that name.
    if (auto* editor = _cell->findChild<InlineEdit*>(key)) {
        if (auto* shown = editor->findChild<QAbstractButton*>(QStringLiteral("inlineEditValue")))
            shown->click();
    } else if (auto* button = _cell->findChild<QAbstractButton*>(key)) {
        button->click();
    }
}

#include "moc_dish_row.cpp"
