// The choice controls of the kit's controls file: the filter chip and its row, and the divider.
#include "widgets/controls.h"

#include "theme/tabro_theme_data.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// Fill behind a selected chip. It branches on isDark() just as onContainer() does, so the fill and
// the ink drawn on it come from the same side of the palette; change the two together.
QColor container(const TabroTheme& t) {
    return t.isDark() ? t.palette.darkSoft : t.palette.soft;
}
QColor onContainer(const TabroTheme& t) {
    return t.isDark() ? t.palette.darkAccent : t.palette.onSoft;
}

// A floor, not a fixed height: sizeHint() takes the larger of this and the font height plus 12, so
// a taller font gives a taller chip.
constexpr int kChipHeight = 32;
constexpr int kChipIcon = 18;

QFont chipFont() {
    return tabroFont(14, 500);
}
} // namespace

// ---- TabroFilterChip ----------------------------------------------------------------------------

TabroFilterChip::TabroFilterChip(TabroFilterChipParams params, QWidget* parent)
    : TabroPressable(parent, 10, TabroPressable::Node::button) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setParams(std::move(params));
}

// Replaces the whole state of the chip. An empty key leaves the previous object name in place,
// which matters when TabroChipRow reuses a chip for another entry.
void TabroFilterChip::setParams(TabroFilterChipParams params) {
    _params = std::move(params);
    if (!_params.key.isEmpty())
        setObjectName(_params.key);
    setAccessibleName(_params.label);
    // A removable chip is pressed to take it away; the others are selected or not.
    if (_params.removable)
        setProperty("selected", QVariant());
    else
        setProperty("selected", _params.selected);
    if (_params.onChanged)
        setOnTap([this] {
            // A copy, because the handler may call setParams() and so replace the function that is
            // still running.
            auto onChanged = _params.onChanged;
            // The chip never flips its own state. It reports the wanted value (false for a
            // removable chip, the opposite of selected otherwise) and looks the same until the
            // owner sends new parameters.
            onChanged(_params.removable ? false : !_params.selected);
        });
    else
        setOnTap(nullptr);
    updateGeometry();
    update();
}

// Adds up the same pieces paintSurface() draws. With a label 50 wide, a plain chip is 12 + 50 + 2
// + 12 = 76; a leading mark or the close icon adds 18 + 6, giving 100. If one method changes, the
// other must follow or labels get elided at their natural width.
QSize TabroFilterChip::sizeHint() const {
    const QFontMetrics fm(chipFont());
    const bool mark = _params.selected || _params.removable || bool(_params.glyph);
    // Two pixels of slack: the eliding measure counts the tracking of the last letter too.
    const int w = 12 + (mark && !_params.removable ? kChipIcon + 6 : 0) + fm.horizontalAdvance(_params.label) + 2 +
                  (_params.removable ? 6 + kChipIcon : 0) + 12;
    return {w, std::max(kChipHeight, fm.height() + 12)};
}

void TabroFilterChip::paintSurface(QPainter& p) {
    const TabroTheme& t = theme();
    const bool on = isEnabled();
    // A removable chip keeps the outlined look even when its parameters say selected.
    const bool filled = _params.selected && !_params.removable;
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel pen lands on whole pixels and is not clipped at the edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(filled ? Qt::NoPen : QPen(on ? t.neutrals.outline : t.neutrals.divider, 1));
    p.setBrush(filled ? container(t) : t.neutrals.surface);
    p.drawRoundedRect(box, 10, 10);
    const QColor ink = !on ? t.neutrals.muted : filled ? onContainer(t) : t.neutrals.text;
    double x = 12;
    const QRectF iconBox(0, (height() - kChipIcon) / 2.0, kChipIcon, kChipIcon);
    // The check takes the place of the glyph, so a chip with a glyph keeps its width when
    // selected, while one without grows by 24.
    if (filled || (_params.glyph && !_params.removable)) {
        (filled ? TabroIcon::named(u"check") : _params.glyph).paint(p, iconBox.translated(x, 0), filled ? ink : t.neutrals.icon);
        x += kChipIcon + 6;
    }
    const QFont font = chipFont();
    const QFontMetrics fm(font);
    // What is left for the label. A selected chip 100 wide leaves 100 - 36 - 12 = 52, the label's
    // 50 plus the slack of sizeHint(). It can go negative in a squeezed chip, hence the clamps
    // below.
    const double room = width() - x - 12 - (_params.removable ? kChipIcon + 6 : 0);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(x, 0, std::max(0.0, room), height()), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(_params.label, Qt::ElideRight, int(std::max(0.0, room))));
    if (_params.removable)
        TabroIcon::named(u"close").paint(p, iconBox.translated(width() - 12 - kChipIcon, 0), on ? t.neutrals.icon : t.neutrals.muted);
}

// ---- TabroChipRow -------------------------------------------------------------------------------

TabroChipRow::TabroChipRow(std::vector<TabroFilterChipParams> chips, int spacing, QWidget* parent)
    : QWidget(parent), _spacing(spacing) {
    // The number of lines depends on the width, so the policy tells the layout to ask for a height
    // at a given width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setChips(std::move(chips));
}

// With an unchanged count the chips are reused by position and keep their focus; any other count
// replaces them all, so pointers to chips must not be held across this call.
void TabroChipRow::setChips(std::vector<TabroFilterChipParams> chips) {
    if (chips.size() != _chips.size()) {
        for (TabroFilterChip* chip : _chips)
            tabroDropLater(chip);
        _chips.clear();
        for (TabroFilterChipParams& params : chips) {
            auto* chip = new TabroFilterChip(std::move(params), this);
            // A child added to a parent already on screen stays hidden until shown, and place()
            // skips hidden widgets.
            chip->show();
            _chips.push_back(chip);
        }
    } else {
        for (size_t i = 0; i < chips.size(); ++i)
            _chips[i]->setParams(std::move(chips[i]));
    }
    // Tab walks the chips in the order they stand.
    for (size_t i = 1; i < _chips.size(); ++i)
        setTabOrder(_chips[i - 1], _chips[i]);
    updateGeometry();
    // Laid here as well, since no resize event comes when the row keeps its size.
    place(width(), true);
}

// Takes the widgets in as children of the row. Those in both the old and the new list survive;
// those missing from the new one are dropped.
void TabroChipRow::setTrailing(std::vector<QWidget*> trailing) {
    for (QWidget* w : _trailing)
        if (std::find(trailing.begin(), trailing.end(), w) == trailing.end())
            tabroDropLater(w);
    _trailing = std::move(trailing);
    for (QWidget* w : _trailing) {
        w->setParent(this);
        // Moving a widget to another parent hides it.
        w->show();
    }
    updateGeometry();
    place(width(), true);
}

// Flows the widgets into lines and returns the height used; with apply false it just measures. At
// width 200 and spacing 8, three 90 x 32 chips go to x 0, x 98 and, as 196 + 90 is past 200, to a
// second line at y 40: the result is 72.
int TabroChipRow::place(int width, bool apply) const {
    int x = 0;
    int y = 0;
    int line = 0;
    const auto lay = [&](QWidget* w) {
        // isHidden() rather than !isVisible(): before the row itself is shown its children are not
        // visible yet, but they must still be measured.
        if (w->isHidden())
            return;
        const QSize size(std::min(w->sizeHint().width(), std::max(1, width)), w->sizeHint().height());
        // The first widget of a line never wraps, so one as wide as the row leaves no empty line
        // above it.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += line + _spacing;
            line = 0;
        }
        if (apply)
            w->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + _spacing;
        line = std::max(line, size.height());
    };
    for (QWidget* chip : _chips)
        lay(chip);
    for (QWidget* w : _trailing)
        lay(w);
    return y + line;
}

QSize TabroChipRow::sizeHint() const {
    int w = 0;
    for (QWidget* chip : _chips)
        w += chip->sizeHint().width() + _spacing;
    for (QWidget* each : _trailing)
        w += each->sizeHint().width() + _spacing;
    // Takes off the gap after the last widget; an empty row gives 0 rather than a negative width.
    w = std::max(0, w - _spacing);
    return {w, place(w, false)};
}

QSize TabroChipRow::minimumSizeHint() const {
    int w = 0;
    for (QWidget* chip : _chips)
        w = std::max(w, std::min(chip->sizeHint().width(), 120));
    // Never squeezed below its lines at the width it has: a chip cut in half is no chip.
    return {w, place(std::max(w, width()), false)};
}

void TabroChipRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place(width(), true);
}

bool TabroChipRow::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        // A chip's label changed: the lines are laid again, and the page told when they grew.
        const int was = height();
        if (place(width(), true) != was)
            updateGeometry();
    }
    return QWidget::event(event);
}

// ---- TabroDivider -------------------------------------------------------------------------------

TabroDivider::TabroDivider(Qt::Orientation orientation, QWidget* parent)
    : TabroControl(parent), _vertical(orientation == Qt::Vertical) {
    setObjectName(QStringLiteral("tabroDivider"));
    if (_vertical) {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Tells Qt not to clear the background first, which holds as long as paintEvent() fills the
    // whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TabroDivider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), theme().neutrals.divider);
}
