/*
 * Measures and paints rows that are plain data, with no widget per row. setRows stores the data
 * and tells the base list, which then asks for heights, parts and painting through the overrides.
 * Measuring, painting, button placement and textRect all take their geometry from _lay, so a
 * change made there reaches them together. The buttons are painted where rowParts reports them.
 */
#include "ui/devices/equipment_rows.h"

#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "widgets/painted_text.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStaticText>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int kIcon = 24;
constexpr int kGap = 12;     // between the icon, the texts and the buttons
constexpr int kMargin = 8;   // above and below a row
constexpr int kCardPad = 8;  // a card's room left and right
constexpr int kBelow = 8;    // between the second line and the buttons under it
// The row's buttons in the look of the kit's compact secondary button.
constexpr int kButtonHeight = 40;
constexpr int kButtonPad = 14;
constexpr int kButtonGap = 8;
constexpr double kButtonRadius = 12;

const QFont& firstFont() {
    static const QFont font = tabroFont(15, 600);
    return font;
}
const QFont& secondFont() {
    static const QFont font = tabroFont(13, 400);
    return font;
}
const QFont& buttonFont() {
    static const QFont font = tabroFont(14, 600);
    return font;
}

double buttonWidth(const TabroCellPart& part) {
    // An advance of 60.2 gives 61 + 2 + 28 = 91; an advance of 10 gives 40 and is raised to 48.
    return std::max(48.0, std::ceil(TabroCellParts::advance(buttonFont(), part.text)) + 2 + 2 * kButtonPad);
}

// The width the buttons take side by side.
double actionsWidth(const std::vector<TabroCellPart>& actions) {
    double width = 0;
    // The gap counts from the second button on, when width is no longer zero: 91 and 48 make 91 +
    // 8 + 48 = 147.
    for (const TabroCellPart& part : actions)
        width += buttonWidth(part) + (width > 0 ? kButtonGap : 0);
    return width;
}

// The buttons in a band: from its right end, or from its left one when leading.
std::vector<TabroPlacedPart> layButtons(const std::vector<TabroCellPart>& actions, const QRectF& band, bool leading) {
    std::vector<TabroPlacedPart> placed;
    placed.reserve(actions.size());
    // Starting at the right end less the whole width makes the last button end exactly at the
    // band's edge.
    double x = leading ? band.left() : band.right() - actionsWidth(actions);
    for (const TabroCellPart& part : actions) {
        const double w = buttonWidth(part);
        // The part points into the caller's vector, so the result is good only while the row's
        // actions stay in place.
        placed.push_back({.part = &part, .box = QRectF(x, band.top(), w, kButtonHeight)});
        x += w + kButtonGap;
    }
    return placed;
}

void paintButton(QPainter& p, const TabroPlacedPart& placed, const TabroTheme& t, bool hovered, bool focused) {
    const TabroNeutrals& n = t.neutrals;
    // A button without a handler gets the fainter outline and muted text, and neither hover tint
    // nor focus ring.
    const bool on = bool(placed.part->onPress);
    const QRectF face = placed.box.adjusted(1, 1, -1, -1);
    tabroPaintOutlined(p, face, kButtonRadius, on ? n.outline : n.divider, n.surface);
    if (on && hovered)
        TabroPressable::paintTint(p, face, kButtonRadius, t, true, false);
    if (on && focused) {
        p.setPen(QPen(n.text, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face, kButtonRadius + 1, kButtonRadius + 1);
    }
    static const QFontMetricsF metrics(buttonFont());
    const QStaticText& label = tabroStaticText(buttonFont(), placed.part->text);
    p.setFont(buttonFont());
    p.setPen(on ? n.text : n.muted);
    p.drawStaticText(QPointF(placed.box.center().x() - label.size().width() / 2,
                             placed.box.center().y() - metrics.height() / 2),
                     label);
}
} // namespace

EquipmentRows::EquipmentRows(QWidget* parent) : TabroPaintedList(parent) {}

void EquipmentRows::setRows(std::vector<EquipmentRow> rows, bool narrow) {
    _rows = std::move(rows);
    _narrow = narrow;
    // Comes last, since measuring reads both _rows and _narrow.
    rowsChanged();
}

// The pointer leads into _rows and is good until the next setRows. Button keys are not searched.
const EquipmentRow* EquipmentRows::rowOf(const QString& key) const {
    for (const EquipmentRow& row : _rows)
        if (row.key == key || row.firstKey == key || row.secondKey == key || row.iconKey == key)
            return &row;
    return nullptr;
}

QRect EquipmentRows::rowRect(const QString& key) const {
    for (size_t i = 0; i < _rows.size(); ++i)
        if (_rows[i].key == key)
            return TabroPaintedList::rowRect(int(i));
    return {};
}

QRect EquipmentRows::textRect(const QString& key) const {
    for (size_t i = 0; i < _rows.size(); ++i) {
        const EquipmentRow& row = _rows[i];
        if (row.firstKey != key && row.secondKey != key)
            continue;
        // The layout is computed again from the row's current box, so the answer matches what
        // paintRow draws there.
        const Laid laid = _lay(row, TabroPaintedList::rowRect(int(i)));
        return row.firstKey == key ? laid.first : laid.second;
    }
    return {};
}

EquipmentRows::Laid EquipmentRows::_lay(const EquipmentRow& row, const QRect& box) const {
    Laid laid;
    const int pad = row.onTap ? kCardPad : 0;
    const int left = box.left() + pad + kIcon + kGap;
    // QRect::right() is the last pixel inside, hence the + 1. A card 400 wide at 0 has its texts
    // start at 8 + 24 + 12 = 44 and its right edge at 392.
    const int right = box.right() + 1 - pad;
    const double actions = actionsWidth(row.actions);
    // With buttons 147 wide, that card's texts end at 392 - 12 - 147 = 233. On a narrow window the
    // buttons stand below, so the texts keep the full width.
    const int textRight = _narrow || actions <= 0 ? right : right - kGap - int(std::ceil(actions));
    // Texts are wrapped to at least one pixel, even where the buttons leave no room.
    const int width = std::max(1, textRight - left);
    const int firstHeight = tabroWrappedHeight(firstFont(), width, row.first);
    const int secondHeight = tabroWrappedHeight(secondFont(), width, row.second);
    int texts = firstHeight + 2 + secondHeight;
    const int buttons = row.actions.empty() ? 0 : kButtonHeight;
    // Under the texts, the buttons count as part of the same block, so both are centred together.
    if (_narrow && buttons > 0)
        texts += kBelow + buttons;
    // With text heights of 20 and 17, texts is 39; buttons beside them raise inner to 40, and the
    // row is 56 high.
    const int inner = std::max({kIcon, texts, _narrow ? 0 : buttons});
    laid.height = inner + 2 * kMargin;
    // The texts from the top beside the icon; the buttons at the end, in the middle of the row.
    const int top = box.top() + kMargin + (inner - texts) / 2;
    laid.first = QRect(left, top, width, firstHeight);
    laid.second = QRect(left, top + firstHeight + 2, width, secondHeight);
    if (_narrow)
        laid.actions = QRectF(left, laid.second.bottom() + 1 + kBelow, right - left, buttons);
    else
        laid.actions = QRectF(textRight, box.top() + (laid.height - buttons) / 2.0, right - textRight, buttons);
    return laid;
}

int EquipmentRows::measureRow(int row, int width) const {
    // _lay reads only the box's left, right and top, so a box one pixel high is enough to learn
    // the height.
    return _lay(_rows[size_t(row)], QRect(0, 0, width, 1)).height;
}

QString EquipmentRows::measureKey(int index) const {
    const EquipmentRow& row = _rows[size_t(index)];
    // The separator keeps "ab" with "c" apart from "a" with "bc". The tap flag belongs here
    // because a card's padding narrows its texts.
    QString key = row.first + u'\x1f' + row.second + u'\x1f' + (row.onTap ? u'1' : u'0');
    for (const TabroCellPart& part : row.actions)
        key += u'\x1f' + part.text;
    return key;
}

std::vector<TabroPlacedPart> EquipmentRows::rowParts(int index, const QRect& box) const {
    const EquipmentRow& row = _rows[size_t(index)];
    if (row.actions.empty())
        return {};
    // The narrow flag also chooses the side: under the texts the buttons start at the left, beside
    // them they end at the right.
    return layButtons(row.actions, _lay(row, box).actions, _narrow);
}

void EquipmentRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const EquipmentRow& row = _rows[size_t(index)];
    const Laid laid = _lay(row, box);
    p.setRenderHint(QPainter::Antialiasing);
    if (row.onTap)
        tabroPaintOutlined(p, QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 20, t.neutrals.border, t.neutrals.surface);
    const int pad = row.onTap ? kCardPad : 0;
    row.icon.paint(p, QRectF(box.left() + pad, laid.first.top(), kIcon, kIcon), row.iconColor);
    p.setPen(t.neutrals.text);
    tabroPaintText(p, laid.first, firstFont(), row.first);
    p.setPen(t.neutrals.muted);
    tabroPaintText(p, laid.second, secondFont(), row.second);
    // Part numbers in the state are positions in this vector, which follows the order of the row's
    // actions.
    const std::vector<TabroPlacedPart> buttons = rowParts(index, box);
    for (size_t i = 0; i < buttons.size(); ++i)
        paintButton(p, buttons[i], t, state.hoveredPart == int(i), state.focusedPart == int(i));
    if (row.onTap && (state.hovered || state.focused))
        TabroPressable::paintTint(p, QRectF(box), 20, t, state.hovered, state.focused);
}

QString EquipmentRows::spokenRow(int index) const {
    const EquipmentRow& row = _rows[size_t(index)];
    return tabroSpokenRow({row.first, row.second});
}

void EquipmentRows::pressRow(int index, int) {
    // The handler is copied out first: if it sets new rows, the stored one is destroyed while it
    // is still running.
    const auto tap = _rows[size_t(index)].onTap;
    tap(); // may replace the rows
}

#include "moc_equipment_rows.cpp"
