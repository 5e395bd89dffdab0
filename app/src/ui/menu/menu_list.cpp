#include "ui/menu/menu_list.h"

#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "ui/menu/menu_rows.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"
#include "widgets/master_detail.h"
#include "widgets/painted_text.h"
#include "widgets/tick_box.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Enough spare dish rows for a few screens; beyond that they go.
constexpr qsizetype kSpares = 64;
// The compact button's side, its glyph and caption.
constexpr int kButton = 40;
constexpr int kGlyph = 18;

QFont buttonFont() {
    return tabroFont(14, 600);
}

int buttonWidth(const TabroCellPart& part) {
    if (part.text.isEmpty())
        return kButton;
    const int words = int(std::ceil(TabroCellParts::advance(buttonFont(), part.text))) + 2;
    return std::max(48, words + (part.icon ? kGlyph + 8 : 0) + 28);
}

// The compact secondary button's face: outlined on the surface, the glyph and words centred.
void paintButton(QPainter& p, const QRectF& box, const TabroCellPart& part, const TabroTheme& t, bool hovered,
                 bool focused) {
    const TabroNeutrals& n = t.neutrals;
    const bool on = bool(part.onPress);
    const QColor text = on ? n.text : n.muted;
    QColor fill = n.surface;
    if (on && hovered)
        fill = QColor::fromRgbF(fill.redF() * 0.92 + text.redF() * 0.08, fill.greenF() * 0.92 + text.greenF() * 0.08,
                                fill.blueF() * 0.92 + text.blueF() * 0.08);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(on ? n.outline : n.divider, 1));
    p.setBrush(fill);
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 12, 12);
    if (focused && on) {
        p.setPen(QPen(n.text, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 13, 13);
    }
    const QFont font = buttonFont();
    const double words = part.text.isEmpty() ? 0 : TabroCellParts::advance(font, part.text);
    const double content = words + (part.icon ? kGlyph + (words > 0 ? 8 : 0) : 0);
    double x = box.left() + (box.width() - content) / 2;
    if (part.icon) {
        part.icon.paint(p, QRectF(x, box.center().y() - kGlyph / 2.0, kGlyph, kGlyph), text);
        x += kGlyph + 8;
    }
    if (!part.text.isEmpty()) {
        p.setPen(text);
        tabroPaintLine(p, QRectF(x, box.top(), box.right() - x, box.height()), font, part.text);
    }
    p.restore();
}

// The pick-all box: ticked, empty, or a dash for some.
void paintTristate(QPainter& p, const QRectF& box, Qt::CheckState state, const TabroTheme& t) {
    if (state != Qt::PartiallyChecked)
        return tabroPaintTick(p, box, state == Qt::Checked, t);
    tabroPaintTick(p, box, true, t);
    const QRectF mark(box.center().x() - 9, box.center().y() - 9, 18, 18);
    p.save();
    tabroPaintRounded(p, mark.adjusted(2, 2, -2, -2), 3, t.action());
    p.fillRect(QRectF(mark.left() + 5, mark.center().y() - 1, 8, 2), t.onAction());
    p.restore();
}

QFont titleFont(const MenuHeading& h) {
    switch (h.look) {
    case MenuHeading::Look::title:
        return tabroFont(h.rest.isEmpty() ? 15 : 20, 700);
    case MenuHeading::Look::section:
        return tabroKitFont(13, 600);
    case MenuHeading::Look::note:
        return tabroFont(h.size);
    default:
        return tabroFont(14, 700);
    }
}

QFont restFont(const MenuHeading& h) {
    switch (h.look) {
    case MenuHeading::Look::title:
        return tabroFont(20);
    case MenuHeading::Look::section:
        return tabroKitFont(13);
    default:
        return tabroFont(14);
    }
}

TabroStandardRow standardRow(const MenuHeading& h) {
    return {.title = h.title,
            .subtitle = h.subtitle,
            .chip = h.chip.value_or(QString()),
            .chipTone = h.chipTone,
            .selected = h.selected};
}

const TabroCellPart& partOf(const MenuHeading& h, int index) {
    return index < int(h.leading.size()) ? h.leading[size_t(index)] : h.trailing[size_t(index) - h.leading.size()];
}
} // namespace

MenuList::MenuList(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(40);
}

MenuList::~MenuList() {
    // Kept rows belong to the caller: hand them back unparented from the viewport.
    for (const Entry& entry : _entries)
        if (entry.kept && entry.kept->parentWidget() == viewport()) {
            entry.kept->hide();
            entry.kept->setParent(nullptr);
        }
    qDeleteAll(_painted);
    qDeleteAll(_spare);
}

void MenuList::setEntries(std::vector<Entry> entries) {
    const int value = verticalScrollBar()->value();
    const QString currentKey = _current >= 0 ? _entries[size_t(_current)].key : QString();
    // A kept row that stays keeps its focus: it is not hidden on the way.
    QSet<QWidget*> staying;
    for (const Entry& entry : entries)
        if (entry.kept)
            staying.insert(entry.kept.data());
    for (auto it = _made.begin(); it != _made.end(); ++it) {
        const Entry& old = _entries[size_t(it.key())];
        if (old.kept) {
            if (!staying.contains(old.kept.data()))
                old.kept->hide();
        } else if (it.value()) {
            it.value()->hide();
            // A row may be rebuilding the list from its own click: it goes once that returns.
            it.value()->setParent(nullptr);
            it.value()->deleteLater();
        }
    }
    _made.clear();
    for (int index : _painted.keys())
        drop(index);
    _headings.clear();
    _hoverHeading = _hoverPlace = _pressHeading = _pressPlace = -1;
    _pinned = -1;
    _current = -1;
    _entries = std::move(entries);
    if (!currentKey.isEmpty())
        for (int i = 0; i < count(); ++i)
            if ((_entries[size_t(i)].dish || _entries[size_t(i)].heading) && _entries[size_t(i)].key == currentKey) {
                _current = i;
                break;
            }
    recount();
    verticalScrollBar()->setValue(value);
    relayout();
    if (hasFocus())
        keysInView();
    viewport()->update();
}

QList<QWidget*> MenuList::madeRows() const {
    QList<QWidget*> rows;
    for (auto it = _made.begin(); it != _made.end(); ++it)
        rows.append(it.value());
    return rows;
}

QList<MenuDishRow*> MenuList::dishRows() const {
    return _painted.values();
}

MenuDishRow* MenuList::dishRow(const QString& id) const {
    for (MenuDishRow* row : _painted)
        if (row->params().id == id)
            return row;
    return nullptr;
}

const MenuHeading* MenuList::heading(const QString& key) const {
    for (const Painted& painted : _headings)
        if (painted.row.key == key)
            return &painted.row;
    return nullptr;
}

QRect MenuList::headingRect(const QString& key) const {
    for (const Painted& painted : _headings)
        if (painted.row.key == key)
            return painted.rect;
    return {};
}

std::optional<TabroFoundPart> MenuList::part(const QString& key) const {
    for (auto it = _headings.begin(); it != _headings.end(); ++it)
        for (const Painted::Place& place : it->places)
            if (place.key == key)
                return TabroFoundPart{.row = it.key(),
                                      .box = place.rect.translated(it->rect.topLeft()),
                                      .tooltip = place.tip,
                                      .accessibleName = place.name,
                                      .enabled = bool(place.press)};
    return std::nullopt;
}

int MenuList::contentHeight() const {
    return _spans.total();
}

void MenuList::recount() {
    _spans.setHeights(count(), [this](int row) { return _entries[size_t(row)].height; });
    const int room = viewport()->height();
    verticalScrollBar()->setRange(0, std::max(0, contentHeight() - room));
    verticalScrollBar()->setPageStep(std::max(1, room));
}

int MenuList::heightOf(int index) {
    const int width = viewport()->width();
    if (MenuDishRow* row = _painted.value(index))
        return std::max(1, row->heightForWidth(width));
    if (auto found = _headings.find(index); found != _headings.end()) {
        layOut(*found, width);
        return std::max(1, found->height);
    }
    QWidget* widget = _made.value(index);
    if (widget->hasHeightForWidth())
        return std::max(1, widget->heightForWidth(width));
    return std::max(1, widget->sizeHint().height());
}

void MenuList::make(int index) {
    if (_made.contains(index) || _painted.contains(index) || _headings.contains(index))
        return;
    Entry& entry = _entries[size_t(index)];
    if (entry.heading) {
        _headings.insert(index, Painted{.row = entry.heading()});
        return;
    }
    if (entry.dish) {
        MenuDishRow* row = nullptr;
        if (!_spare.isEmpty()) {
            row = _spare.takeLast();
            row->setParams(entry.dish());
        } else {
            row = new MenuDishRow(entry.dish(), viewport());
            row->onRepaint = [this, row] { viewport()->update(row->rect()); };
            row->onResized = [this] { relayout(); };
            row->onDescribed = [this] { speak(); };
        }
        row->setFocused(index == _current && hasFocus());
        _painted.insert(index, row);
        return;
    }
    QWidget* widget = nullptr;
    if (entry.kept)
        widget = entry.kept.data();
    else if (entry.make)
        widget = entry.make();
    if (!widget)
        widget = new QWidget;
    if (widget->parentWidget() != viewport())
        widget->setParent(viewport());
    _made.insert(index, widget);
}

void MenuList::drop(int index) {
    if (_headings.remove(index)) {
        if (_hoverHeading == index)
            _hoverHeading = _hoverPlace = -1;
        return;
    }
    if (MenuDishRow* row = _painted.take(index)) {
        row->clear();
        row->setFocused(false);
        if (_spare.size() < kSpares) {
            // A spare is nobody's row: it answers to no dish's name until it is filled again.
            row->setObjectName(QString());
            _spare.append(row);
        } else {
            row->deleteLater();
        }
        return;
    }
    QWidget* widget = _made.take(index);
    if (!widget)
        return;
    widget->hide();
    if (!_entries[size_t(index)].kept) {
        widget->setParent(nullptr);
        widget->deleteLater();
    }
}

void MenuList::scrollToRow(int index) {
    if (index < 0 || index >= count())
        return;
    verticalScrollBar()->setValue(_spans.top(index));
    relayout();
}

void MenuList::relayout() {
    if (_laying)
        return;
    _laying = true;
    const int width = viewport()->width();
    const int room = viewport()->height();
    QSet<int> wanted;
    for (int pass = 0; pass < 4; ++pass) {
        wanted.clear();
        const int y = verticalScrollBar()->value();
        bool changed = false;
        const auto [first, last] = _spans.rowsIn(y, y + room);
        for (int i = first; first >= 0 && i <= last; ++i) {
            wanted.insert(i);
            make(i);
            const int height = heightOf(i);
            if (height != _entries[size_t(i)].height) {
                _entries[size_t(i)].height = height;
                changed = true;
            }
        }
        if (!changed)
            break;
        recount();
    }
    const int y = verticalScrollBar()->value();
    // The header of the group the top row belongs to, when it scrolled above the top.
    const auto held = _spans.heldHeading(
        y,
        [this](int row) {
            const int group = _entries[size_t(row)].group;
            for (int h = row; group >= 0 && h >= 0; --h)
                if (_entries[size_t(h)].pinned && _entries[size_t(h)].group == group)
                    return h;
            return -1;
        },
        [this](int row) { return _entries[size_t(row)].pinned; });
    _pinned = held ? held->row : -1;
    if (_pinned >= 0) {
        wanted.insert(_pinned);
        make(_pinned);
    }
    for (int index : _made.keys())
        if (!wanted.contains(index))
            drop(index);
    for (int index : _painted.keys())
        if (!wanted.contains(index))
            drop(index);
    for (int index : _headings.keys())
        if (!wanted.contains(index))
            drop(index);
    for (int index : std::as_const(wanted)) {
        // The held header stands where the next header pushed it.
        const int top = (index == _pinned ? held->top : _spans.top(index)) - y;
        const QRect box(0, top, width, _entries[size_t(index)].height);
        if (MenuDishRow* row = _painted.value(index)) {
            row->setRect(box);
            continue;
        }
        if (auto found = _headings.find(index); found != _headings.end()) {
            layOut(*found, width);
            found->rect = box;
            continue;
        }
        QWidget* widget = _made.value(index);
        widget->setGeometry(box);
        widget->show();
    }
    if (_pinned >= 0)
        if (QWidget* header = _made.value(_pinned))
            header->raise();
    _laying = false;
}

MenuDishRow* MenuList::dishAt(const QPoint& pos, int* index) const {
    // The held header covers what scrolls under it.
    if (QWidget* header = _made.value(_pinned); header && header->geometry().contains(pos))
        return nullptr;
    if (auto held = _headings.find(_pinned); held != _headings.end() && held->rect.contains(pos))
        return nullptr;
    for (auto it = _painted.begin(); it != _painted.end(); ++it)
        if (it.value()->rect().contains(pos)) {
            if (index)
                *index = it.key();
            return it.value();
        }
    return nullptr;
}

void MenuList::paintDishes(const QRect& area) {
    QPainter painter(viewport());
    for (MenuDishRow* row : std::as_const(_painted)) {
        const QRect box = row->rect();
        if (!box.intersects(area))
            continue;
        painter.save();
        painter.translate(box.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), box.size()), Qt::IntersectClip);
        row->paint(painter);
        painter.restore();
    }
    // The held header last: it covers what scrolls under it.
    for (auto it = _headings.begin(); it != _headings.end(); ++it)
        if (it.key() != _pinned && it->rect.intersects(area))
            paintHeading(painter, *it, it.key());
    if (auto held = _headings.find(_pinned); held != _headings.end() && held->rect.intersects(area))
        paintHeading(painter, *held, _pinned);
}

void MenuList::layOut(Painted& painted, int width) const {
    if (painted.width == width)
        return;
    painted.width = width;
    painted.places.clear();
    const MenuHeading& h = painted.row;
    const QMargins pad = h.padding;
    const auto addParts = [&](const std::vector<TabroCellPart>& parts, int first, int x, int top, int line,
                              bool fromRight) {
        for (size_t i = 0; i < parts.size(); ++i) {
            const size_t at = fromRight ? parts.size() - 1 - i : i;
            const TabroCellPart& part = parts[at];
            const int w = buttonWidth(part);
            if (fromRight)
                x -= w;
            painted.places.push_back({.key = part.key,
                                      .rect = QRect(x, top + (line - kButton) / 2, w, kButton),
                                      .tip = part.tooltip,
                                      .name = part.spoken(),
                                      .press = part.onPress,
                                      .index = first + int(at)});
            x = fromRight ? x - 8 : x + w + 8;
        }
        return x;
    };
    const int lead = int(h.leading.size());
    switch (h.look) {
    case MenuHeading::Look::gap:
        painted.height = h.gap;
        break;
    case MenuHeading::Look::note: {
        const int line = QFontMetrics(titleFont(h)).height();
        painted.text = QRect(pad.left(), pad.top(), std::max(0, width - pad.left() - pad.right()), line);
        painted.height = pad.top() + line + pad.bottom();
        break;
    }
    case MenuHeading::Look::title: {
        const int top = h.top + (h.rest.isEmpty() ? 12 : 20);
        const int line = std::max(QFontMetrics(titleFont(h)).height(), h.trailing.empty() ? 0 : kButton);
        const int right = addParts(h.trailing, lead, width, top, line, true);
        painted.text = QRect(0, top, std::max(0, right), line);
        painted.height = top + line + 6;
        if (!h.subtitle.isEmpty())
            painted.height += 6 + QFontMetrics(tabroFont(13)).height();
        break;
    }
    case MenuHeading::Look::columns: {
        // As the check box's line stood: 22 px and its room beside it.
        painted.height = h.tick ? 34 : 28;
        int x = 8;
        if (h.tick) {
            painted.places.push_back({.key = h.key == u"menuColumns" ? QStringLiteral("pickAll") : h.key + u"Tick",
                                      .rect = QRect(x, 7, 20, 20),
                                      .name = h.columns.empty() ? QString() : h.columns.front().text,
                                      .press = h.onTick,
                                      .kind = 2});
            x += 40;
        }
        painted.text = QRect(x, 0, std::max(0, width - 8 - x), painted.height);
        break;
    }
    case MenuHeading::Look::category: {
        const int top = h.top + 6;
        const int line = kButton;
        int x = addParts(h.leading, 0, 6, top, line, false);
        int right = width - 8;
        if (!h.channels.empty()) {
            const int side = MenuChannelIcons::kSide;
            const int gap = MenuChannelIcons::kGap;
            const int all = int(h.channels.size()) * (side + gap) - gap;
            right -= all;
            for (size_t i = 0; i < h.channels.size(); ++i)
                painted.places.push_back({.key = h.key.mid(h.key.indexOf(u'-') + 1).prepend(u"channel-") + u'-' +
                                                 h.channels[i].code,
                                          .rect = QRect(right + int(i) * (side + gap), top + (line - side) / 2, side, side),
                                          .tip = h.channels[i].tip,
                                          .name = h.channels[i].name,
                                          .press = h.channels[i].onPress,
                                          .kind = 1,
                                          .index = int(i)});
            right -= 8;
        }
        right = addParts(h.trailing, lead, right, top, line, true);
        painted.text = QRect(x, top, std::max(0, right - x), line);
        painted.height = top + line + 6;
        if (h.chip && h.chipBelow)
            painted.height += 4 + TabroChip::chipSize(*h.chip).height();
        break;
    }
    case MenuHeading::Look::section: {
        const int line = h.trailing.empty() ? int(std::ceil(13 * 1.3)) + 14 : kButton + 2;
        const int right = addParts(h.trailing, lead, width - 6, h.top, line, true);
        painted.text = QRect(10, h.top, std::max(0, right - 10), line);
        painted.height = h.top + line;
        break;
    }
    case MenuHeading::Look::item:
        painted.height = h.top + standardRow(h).height(width);
        break;
    case MenuHeading::Look::link: {
        const int inner = std::max(40, width - 24 - 2 * (kGlyph + 8));
        const int text = std::max(kGlyph, tabroWrappedHeight(tabroFont(14, 600), inner, h.title));
        painted.text = QRect(12 + kGlyph + 8, 8, inner, text);
        painted.height = text + 16;
        break;
    }
    case MenuHeading::Look::hint: {
        // A band 4 px in from above and below, its text and answers 12 and 10 px in.
        const int inner = std::max(40, width - 24);
        const int text = tabroWrappedHeight(tabroFont(13), inner, h.subtitle);
        painted.text = QRect(12, 14, inner, text);
        int x = 12;
        int y = 14 + text + 8;
        for (size_t i = 0; i < h.trailing.size(); ++i) {
            const TabroCellPart& part = h.trailing[i];
            const int w = std::min(inner, buttonWidth(part));
            if (x > 12 && x + w > 12 + inner) {
                x = 12;
                y += kButton + 8;
            }
            painted.places.push_back({.key = part.key,
                                      .rect = QRect(x, y, w, kButton),
                                      .tip = part.tooltip,
                                      .name = part.spoken(),
                                      .press = part.onPress,
                                      .index = lead + int(i)});
            x += w + 8;
        }
        painted.height = y + (h.trailing.empty() ? -8 : kButton) + 10 + 4;
        break;
    }
    }
}

void MenuList::paintHeading(QPainter& p, const Painted& painted, int index) const {
    const MenuHeading& h = painted.row;
    const TabroTheme& t = TabroTheme::of(this);
    const QRect box = painted.rect;
    const bool hovered = _hoverHeading == index && _hoverPlace < 0 && h.onTap;
    const bool focused = hasFocus() && _current == index;
    p.save();
    p.translate(box.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), box.size()), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect whole(0, 0, box.width(), box.height());
    const QFont font = titleFont(h);
    // The title, then its muted rest, on the title's line.
    const auto titleLine = [&](const QRect& line, const QColor& ink) {
        const double used = std::min(double(line.width()), TabroCellParts::advance(font, h.title));
        p.setPen(ink);
        tabroPaintLine(p, line, font, h.title);
        // A category's rest begins with its own space; a title's count and a group's note stand apart.
        const double gap = h.look == MenuHeading::Look::category ? 0 : h.look == MenuHeading::Look::section ? 8 : 6;
        if (!h.rest.isEmpty() && used + gap < line.width()) {
            const QRectF rest(line.left() + used + gap, line.top(), line.width() - used - gap, line.height());
            p.setPen(t.neutrals.muted);
            tabroPaintLine(p, rest, restFont(h), h.rest);
        }
        return line.left() + used;
    };
    switch (h.look) {
    case MenuHeading::Look::gap:
        break;
    case MenuHeading::Look::note:
        p.setPen(t.neutrals.muted);
        tabroPaintLine(p, painted.text, font, h.subtitle);
        break;
    case MenuHeading::Look::title:
        titleLine(painted.text, t.neutrals.text);
        if (!h.subtitle.isEmpty()) {
            p.setPen(t.neutrals.muted);
            const QFont note = tabroFont(13);
            tabroPaintLine(p, QRect(0, painted.text.bottom() + 1 + 6 + 6, whole.width(), QFontMetrics(note).height()),
                           note, h.subtitle);
        }
        break;
    case MenuHeading::Look::columns: {
        tabroPaintRule(p, 0, whole.width(), whole.height() - 1, t.neutrals.divider);
        const QFont caption = tabroFont(12);
        p.setPen(t.neutrals.muted);
        QRect room = painted.text;
        for (size_t i = h.columns.size(); i-- > 1;) {
            const MenuHeading::Column& column = h.columns[i];
            const QRect cell(room.right() + 1 - column.width, 0, column.width, whole.height());
            tabroPaintLine(p, cell, caption, column.text, column.right ? Qt::AlignRight : Qt::AlignLeft);
            room.setRight(cell.left() - 10 - 1);
        }
        if (!h.columns.empty())
            tabroPaintLine(p, room, caption, h.columns.front().text);
        break;
    }
    case MenuHeading::Look::category: {
        tabroPaintRounded(p, QRectF(whole.adjusted(0, h.top, 0, 0)), 8, h.selected ? t.palette.soft : t.neutral.background);
        const double end = titleLine(painted.text, t.neutrals.text);
        Q_UNUSED(end);
        if (h.chip) {
            const QSize size = TabroChip::chipSize(*h.chip);
            const QRectF chip = h.chipBelow ? QRectF(6, painted.text.bottom() + 1 + 4, size.width(), size.height())
                                            : QRectF(painted.text.right() + 1 - size.width(),
                                                     painted.text.center().y() - size.height() / 2.0, size.width(),
                                                     size.height());
            TabroChip::paintChip(p, chip, *h.chip, t.status(h.chipTone));
        }
        break;
    }
    case MenuHeading::Look::section: {
        const QRectF area = QRectF(whole.adjusted(0, h.top, 0, 0));
        if (h.selected)
            tabroPaintRounded(p, area, 10, t.palette.soft);
        titleLine(painted.text, h.selected ? t.palette.onSoft : t.neutrals.icon);
        if (h.selected)
            TabroSelectedMark::paintBeside(p, area, t);
        if (hovered || (focused && _keyPlace < 0))
            TabroPressable::paintTint(p, area, 10, t, hovered, focused && _keyPlace < 0);
        break;
    }
    case MenuHeading::Look::link: {
        tabroPaintRounded(p, QRectF(whole), 8, t.info.background);
        const QColor ink = t.info.foreground;
        const double middle = whole.height() / 2.0 - kGlyph / 2.0;
        h.marks.first.paint(p, QRectF(12, middle, kGlyph, kGlyph), ink);
        h.marks.second.paint(p, QRectF(whole.width() - 12 - kGlyph, middle, kGlyph, kGlyph), ink);
        p.setPen(ink);
        tabroPaintText(p, painted.text, tabroFont(14, 600), h.title);
        if (hovered)
            TabroPressable::paintTint(p, QRectF(whole), 8, t, true, false);
        break;
    }
    case MenuHeading::Look::hint: {
        tabroPaintRounded(p, QRectF(whole.adjusted(0, 4, 0, -4)), 8, t.info.background);
        p.setPen(t.info.foreground);
        tabroPaintText(p, painted.text, tabroFont(13), h.subtitle);
        break;
    }
    case MenuHeading::Look::item:
        standardRow(h).paint(p, whole.adjusted(0, h.top, 0, 0), t,
                             TabroRowState{.hovered = hovered, .focused = focused && _keyPlace < 0});
        break;
    }
    if (focused && _keyPlace < 0 && (h.look == MenuHeading::Look::category || h.look == MenuHeading::Look::title))
        TabroPressable::paintTint(p, QRectF(whole.adjusted(0, h.top, 0, 0)), 8, t, false, true);
    for (size_t i = 0; i < painted.places.size(); ++i) {
        const Painted::Place& place = painted.places[i];
        const bool over = _hoverHeading == index && _hoverPlace == int(i);
        const bool reached = focused && _keyPlace == int(i);
        if (place.kind == 0) {
            paintButton(p, place.rect, partOf(h, place.index), t, over, reached);
        } else if (place.kind == 1) {
            const MenuHeading::Channel& channel = h.channels[size_t(place.index)];
            MenuChannelIcons::paintChannel(p, channel.code, place.rect, channel.off, channel.allOff, reached, t);
        } else if (h.tick) {
            paintTristate(p, place.rect, *h.tick, t);
            if (reached)
                TabroPressable::paintTint(p, QRectF(place.rect).adjusted(-2, -2, 2, 2), 4, t, false, true);
        }
    }
    p.restore();
}

int MenuList::headingAt(const QPoint& pos, int* place) const {
    int found = -1;
    // The held header covers what scrolls under it.
    if (auto held = _headings.find(_pinned); held != _headings.end() && held->rect.contains(pos))
        found = _pinned;
    for (auto it = _headings.begin(); found < 0 && it != _headings.end(); ++it)
        if (it->rect.contains(pos))
            found = it.key();
    if (place) {
        *place = -1;
        if (found >= 0) {
            const Painted& painted = _headings[found];
            const QPoint at = pos - painted.rect.topLeft();
            for (size_t i = 0; i < painted.places.size(); ++i)
                if (painted.places[i].rect.contains(at))
                    *place = int(i);
        }
    }
    return found;
}

void MenuList::pressHeading(int index, int place) {
    const auto found = _headings.find(index);
    if (found == _headings.end())
        return;
    // A copy: the press may set new entries, and these rows go with them.
    const std::function<void()> action =
        place >= 0 && place < int(found->places.size()) ? found->places[size_t(place)].press : found->row.onTap;
    if (action)
        action();
}

void MenuList::setCurrent(int index) {
    if (MenuDishRow* before = _painted.value(_current))
        before->setFocused(false);
    if (auto before = _headings.find(_current); before != _headings.end())
        viewport()->update(before->rect);
    _current = index;
    _keyPlace = -1;
    if (index < 0)
        return;
    const int y = verticalScrollBar()->value();
    const int top = _spans.top(index);
    const int bottom = top + _spans.height(index);
    // A held header covers the top of the view.
    int covered = 0;
    if (QWidget* header = _made.value(_pinned))
        covered = header->geometry().bottom() + 1;
    else if (auto held = _headings.find(_pinned); held != _headings.end() && _pinned != index)
        covered = held->rect.bottom() + 1;
    if (top < y + covered)
        verticalScrollBar()->setValue(std::max(0, top - covered));
    else if (bottom > y + viewport()->height())
        verticalScrollBar()->setValue(bottom - viewport()->height());
    relayout();
    if (MenuDishRow* row = _painted.value(index))
        row->setFocused(hasFocus());
    if (auto now = _headings.find(index); now != _headings.end())
        viewport()->update(now->rect);
    speak();
}

void MenuList::speak() {
    if (auto found = _headings.find(_current); found != _headings.end()) {
        setAccessibleName(tabroSpokenRow({found->row.title, found->row.rest, found->row.subtitle,
                                          found->row.chip.value_or(QString())}));
        setAccessibleDescription(_keyPlace >= 0 && _keyPlace < int(found->places.size())
                                     ? found->places[size_t(_keyPlace)].name
                                     : QString());
        return;
    }
    MenuDishRow* row = _painted.value(_current);
    setAccessibleName(row ? row->accessibleName() : QString());
    setAccessibleDescription(row ? row->accessibleDescription() : QString());
}

void MenuList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int step = key == Qt::Key_Down ? 1 : -1;
        for (int i = _current + step; i >= 0 && i < count(); i += step)
            if (_entries[size_t(i)].dish || reachable(i)) {
                setCurrent(i);
                break;
            }
        event->accept();
        return;
    }
    if (auto found = _headings.find(_current); found != _headings.end()) {
        const int places = int(found->places.size());
        if (key == Qt::Key_Right || key == Qt::Key_Left) {
            int to = _keyPlace;
            do
                to += key == Qt::Key_Right ? 1 : -1;
            while (to >= 0 && to < places && !found->places[size_t(to)].press);
            if (to >= -1 && to < places) {
                _keyPlace = to;
                viewport()->update(found->rect);
                speak();
            }
            event->accept();
            return;
        }
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
            pressHeading(_current, _keyPlace);
            event->accept();
            return;
        }
    }
    if (MenuDishRow* row = _painted.value(_current); row && row->key(key)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void MenuList::keysInView() {
    if (!_painted.contains(_current)) {
        // The keys start on the first dish in view.
        int first = -1;
        for (auto it = _painted.begin(); it != _painted.end(); ++it)
            if ((first < 0 || it.key() < first) && it.value()->rect().top() >= 0)
                first = it.key();
        _current = first;
    }
    if (MenuDishRow* row = _painted.value(_current))
        row->setFocused(true);
    speak();
}

void MenuList::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    keysInView();
}

void MenuList::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (MenuDishRow* row = _painted.value(_current))
        row->setFocused(false);
    if (auto found = _headings.find(_current); found != _headings.end())
        viewport()->update(found->rect);
}

bool MenuList::reachable(int index) {
    const Entry& entry = _entries[size_t(index)];
    if (!entry.heading)
        return false;
    make(index);
    const auto found = _headings.find(index);
    if (found == _headings.end())
        return false;
    layOut(*found, viewport()->width());
    if (found->row.onTap)
        return true;
    for (const Painted::Place& place : found->places)
        if (place.press)
            return true;
    return false;
}

void MenuList::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        for (MenuDishRow* row : std::as_const(_painted))
            row->retranslate();
        for (MenuDishRow* row : std::as_const(_spare))
            row->forget();
        relayout();
    }
}

void MenuList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    recount();
    relayout();
}

void MenuList::scrollContentsBy(int, int) {
    relayout();
    viewport()->update();
}

bool MenuList::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::LayoutRequest:
        relayout();
        viewport()->update();
        break;
    case QEvent::Paint:
        paintDishes(static_cast<QPaintEvent*>(event)->rect());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const QPoint at = mouse->position().toPoint();
        int place = -1;
        if (const int heading = headingAt(at, &place); heading >= 0) {
            _pressed = nullptr;
            _pressHeading = heading;
            _pressPlace = place;
            setFocus(Qt::MouseFocusReason);
            return true;
        }
        int index = -1;
        MenuDishRow* row = dishAt(at, &index);
        _pressed = row;
        if (!row)
            break;
        if (index != _current) {
            if (MenuDishRow* before = _painted.value(_current))
                before->setFocused(false);
            _current = index;
        }
        setFocus(Qt::MouseFocusReason);
        row->setFocused(true);
        speak();
        row->press(at - row->rect().topLeft());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && _pressHeading >= 0) {
            const int heading = std::exchange(_pressHeading, -1);
            const int pressedPlace = std::exchange(_pressPlace, -1);
            int place = -1;
            if (headingAt(mouse->position().toPoint(), &place) == heading && place == pressedPlace)
                pressHeading(heading, place);
            return true;
        }
        if (mouse->button() != Qt::LeftButton || !_pressed)
            break;
        MenuDishRow* row = _pressed;
        _pressed = nullptr;
        // The row was filled with another dish or left the view since the press.
        if (!_painted.values().contains(row))
            return true;
        row->release(mouse->position().toPoint() - row->rect().topLeft());
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        int place = -1;
        const int heading = headingAt(at, &place);
        if (heading != _hoverHeading || place != _hoverPlace) {
            for (const int was : {_hoverHeading, heading})
                if (auto found = _headings.find(was); found != _headings.end())
                    viewport()->update(found->rect);
            _hoverHeading = heading;
            _hoverPlace = place;
        }
        if (heading >= 0) {
            const Painted& painted = _headings[heading];
            const bool presses = place >= 0 ? bool(painted.places[size_t(place)].press) : bool(painted.row.onTap);
            if (presses)
                viewport()->setCursor(Qt::PointingHandCursor);
            else
                viewport()->unsetCursor();
        } else if (MenuDishRow* row = dishAt(at))
            row->hover(at - row->rect().topLeft());
        else
            viewport()->unsetCursor();
        break;
    }
    case QEvent::Leave:
        if (auto found = _headings.find(_hoverHeading); found != _headings.end())
            viewport()->update(found->rect);
        _hoverHeading = _hoverPlace = -1;
        break;
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        int place = -1;
        if (const int heading = headingAt(help->pos(), &place); heading >= 0) {
            const QString tip = place >= 0 ? _headings[heading].places[size_t(place)].tip : QString();
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, viewport());
            return true;
        }
        MenuDishRow* row = dishAt(help->pos());
        if (!row)
            break;
        const QString tip = row->tipAt(help->pos() - row->rect().topLeft());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void MenuList::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() > 0 && verticalScrollBar()->value() == 0 && onPull)
        onPull();
    QAbstractScrollArea::wheelEvent(event);
}

void MenuTapRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap) {
        const auto tap = onTap;
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MenuTapRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
    if (bottom.alpha() > 0)
        painter.fillRect(QRect(0, height() - 1, width(), 1), bottom);
}

bool MenuFlowBox::hasHeightForWidth() const {
    return layout() && layout()->hasHeightForWidth();
}

int MenuFlowBox::heightForWidth(int width) const {
    return layout() ? layout()->totalHeightForWidth(width) : QWidget::heightForWidth(width);
}

TabroButton* menuCompactButton(QWidget* parent, const QString& label, const QString& key,
                               std::function<void()> action, TabroButtonKind kind, TabroIcon glyph) {
    return new TabroButton({.label = label,
                            .action = std::move(action),
                            .glyph = glyph,
                            .kind = kind,
                            .compact = true,
                            .key = key},
                           parent);
}
