/*
 * Builds and paints the small widgets that screens are put together from. A widget that paints
 * itself reads the theme on each paint, while one made of labels hands them their colours in
 * restyle, first run at the end of its constructor. The segmented control is the most involved:
 * its items look up their text and state in the owner's _params by index, and place alone chooses
 * between a row, wrapped lines and a column, both for measuring and for moving the items. Widgets
 * handed in through Params are put into layouts, so they become children of what holds them and
 * are deleted with it.
 */
#include "widgets/screen_parts.h"

#include "i18n/tabro_strings.h"
#include "theme/colors.h"
#include "theme/motion.h"
#include "widgets/overlay.h"
#include "widgets/workspace.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
void setColor(QWidget* w, const QColor& c) { tabroSetTextColor(w, c); }

// Plain text keeps a "<" or "&" in the caller's words from being read as markup. The label has no
// parent yet, so the caller must put it into a layout.
QLabel* plainLabel(const QString& text, const QFont& font, bool wrap = true) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(wrap);
    l->setFont(font);
    return l;
}

// `c` is the centre of the icon's 20 by 20 box, not its corner.
void drawChevronRight(QPainter& p, const QPointF& c, const QColor& color) {
    TabroIcon::named(u"chevron_right").paint(p, QRectF(c - QPointF(10, 10), QSizeF(20, 20)), color);
}
} // namespace

// ---- segmented control

class TabroSegmentItem : public TabroPressable {
public:
    // The index must stay valid in the owner's segments for as long as the item lives, since
    // nothing is copied here; TabroSegmented makes new items whenever the number of segments
    // changes.
    TabroSegmentItem(TabroSegmented* owner, int index, QWidget* parent) : TabroPressable(parent), _owner(owner), _index(index) {
        setRadius(10);
        _look = new QVariantAnimation(this);
        connect(_look, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        sync(true);
    }

    // Compares values, not positions: two segments with equal values would both show as selected,
    // and a `selected` that matches no segment leaves all of them unselected.
    bool selected() const {
        const auto& p = _owner->_params;
        return p.segments[size_t(_index)].value == p.selected;
    }

    // Brings the item in line with the owner's current _params, so those must be replaced before
    // this is called. With `immediate` the look jumps to its end state, as for a new item;
    // otherwise it fades there.
    void sync(bool immediate) {
        const auto& p = _owner->_params;
        const auto& seg = p.segments[size_t(_index)];
        setObjectName(seg.key);
        setAccessibleName(seg.label);
        setProperty("selected", selected());
        if (p.onChanged) {
            // The tap keeps copies of the callback and the value, so it does not reach into
            // _params, which setParams replaces.
            auto onChanged = p.onChanged;
            const QVariant value = seg.value;
            setOnTap([onChanged, value] { onChanged(value); });
        } else {
            setOnTap(nullptr);
        }
        const double target = selected() ? 1.0 : 0.0;
        // A fade that is cut short goes on from where it stands: an item at 0.4 on its way to 1
        // that loses the selection fades from 0.4 to 0, without a jump. Before the first run there
        // is no current value, and the target stands in for it.
        const double now = _look->currentValue().isValid() ? _look->currentValue().toDouble() : target;
        _look->stop();
        _look->setStartValue(immediate ? target : now);
        _look->setEndValue(target);
        _look->setDuration(immediate ? 0 : TabroMotion::of(this, 100));
        _look->start();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto& t = theme();
        const bool sel = selected();
        const double k = _look->currentValue().isValid() ? _look->currentValue().toDouble() : (sel ? 1 : 0);
        // Half of the 1.5 wide outline, so that the stroke stays inside the widget and is not
        // clipped.
        const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        // `k` is how far the item is selected, from 0 to 1, and serves as the opacity of both fill
        // and outline. The text does not fade: its colour and weight switch at once with the
        // selection.
        if (k > 0) {
            QColor fill = t.palette.soft;
            fill.setAlphaF(k);
            QColor line = t.action();
            line.setAlphaF(k);
            p.setPen(QPen(line, 1.5));
            p.setBrush(fill);
            p.drawRoundedRect(box, 10, 10);
        }
        const auto& o = *_owner;
        QColor fg = sel ? t.palette.onSoft : t.neutrals.muted;
        // Without an onChanged callback the item takes no tap, and its paler label shows that.
        if (!hasTap())
            fg.setAlphaF(0.6);
        p.setPen(fg);
        p.setFont(tabroKitFont((o._params.compact ? 14 : 15) * tabroTextScale(this), sel ? 700 : 600));
        const double pad = o.padding();
        p.drawText(QRectF(rect()).adjusted(pad, 0, -pad, 0), Qt::AlignCenter | Qt::TextWordWrap,
                   o._params.segments[size_t(_index)].label);
        paintOverlay(p);
    }

private:
    TabroSegmented* _owner;
    int _index;
    QVariantAnimation* _look;
};

// The items are children of _track, not of this widget, and the track's background is painted from
// eventFilter here. Height follows width, because a narrow control stacks its segments, so the
// size policy has to say so for layouts to call heightForWidth.
TabroSegmented::TabroSegmented(Params params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _track(new QWidget(this)) {
    _track->setAttribute(Qt::WA_StyledBackground, false);
    _track->installEventFilter(this);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    rebuild();
}

void TabroSegmented::setParams(Params params) {
    // Compared before the move, which empties `params`. With an equal count the items are kept and
    // only synced, which lets the selection fade; a different count needs new items, and those
    // start in their end state.
    const bool same = params.segments.size() == _params.segments.size();
    _params = std::move(params);
    if (same) {
        for (auto* item : _items)
            item->sync(false);
        relayout();
    } else {
        rebuild();
    }
}

int TabroSegmented::segmentHeight() const { return _params.height.value_or(TabroSizes::touchTarget(this, 44)); }

// Measured in the bold weight of a selected label, whichever segment is selected. A selection
// therefore never changes the widths, and the arrangement does not flip on a tap. The size must
// match the one the items paint with.
std::vector<double> TabroSegmented::labelWidths() const {
    const QFont f = tabroKitFont((_params.compact ? 14 : 15) * tabroTextScale(this), 700);
    const QFontMetricsF fm(f);
    std::vector<double> out;
    for (const auto& s : _params.segments)
        out.push_back(fm.horizontalAdvance(s.label));
    return out;
}

// Tells whether the segments fit side by side in W, with `p` on both sides of each label and gaps
// of 4. An unbounded width and an empty list fit at once, the latter before the division by n.
// With `expand` every label must fit an equal share: for W 300, inset 4 and three segments the
// share is (300 - 8 - 8) / 3 = 94.7, so with padding 12 a label of 70 fits and one of 72 does not.
bool TabroSegmented::fits(const std::vector<double>& widths, double p, double inset, bool expand, double W) {
    if (!std::isfinite(W))
        return true;
    const double n = double(widths.size());
    if (widths.empty())
        return true;
    if (expand) {
        const double share = (W - 2 * inset - 4 * (n - 1)) / n;
        for (double w : widths)
            if (w + 2 * p > share)
                return false;
        return true;
    }
    double total = 2 * inset + 4 * (n - 1);
    for (double w : widths)
        total += w + 2 * p;
    return total <= W;
}

// Works out every segment's box for a width and returns the track's height. Only with `apply` are
// the track and items moved, so heightForWidth can ask about any width without side effects. The
// boxes are counted by _items and the widths by the segments, so both must have the same length
// when this runs.
int TabroSegmented::place(int width, bool apply) const {
    const auto widths = labelWidths();
    const double p = padding();
    const double in = _params.inset;
    const int h = segmentHeight();
    const size_t n = _items.size();
    const bool fit = fits(widths, p, in, _params.expand, width);
    Arrangement arr = fit ? Arrangement::row : (_params.wrap ? Arrangement::wrap : Arrangement::column);
    std::vector<QRectF> boxes(n);
    double trackW = width, trackH = 2 * in;
    if (arr == Arrangement::row) {
        double x = in;
        const double share = n ? (width - 2 * in - 4 * (double(n) - 1)) / double(n) : 0;
        for (size_t i = 0; i < n; ++i) {
            const double w = _params.expand ? share : widths[i] + 2 * p;
            boxes[i] = QRectF(x, in, w, h);
            x += w + 4;
        }
        // Takes off the gap added after the last segment and adds the right inset. With inset 4
        // and boxes of 70 and 80, x runs 4, 78, 162 and the track is 162 - 4 + 4 = 162 wide.
        trackW = _params.expand ? width : std::min<double>(width, x - 4 + in);
        trackH = 2 * in + h;
    } else if (arr == Arrangement::wrap) {
        double x = in, y = in;
        for (size_t i = 0; i < n; ++i) {
            // A segment wider than the whole track is cut down to the inner width.
            const double w = std::min(widths[i] + 2 * p, width - 2 * in);
            // The first segment of a line never breaks, or one that fills the width would leave an
            // empty line above it. For width 200, inset 4, height 44 and boxes of 90, 80 and 60,
            // the third would end at 182 + 60 = 242, past 196, so it starts a line at y = 52 and
            // the track is 100 high.
            if (x > in && x + w > width - in) {
                x = in;
                y += h + 4;
            }
            boxes[i] = QRectF(x, y, w, h);
            x += w + 4;
        }
        trackH = (n ? y + h : in) + in;
    } else {
        double y = in;
        for (size_t i = 0; i < n; ++i) {
            boxes[i] = QRectF(in, y, width - 2 * in, h);
            y += h + 4;
        }
        // After the loop y lies one gap past the last box, so 4 comes off before the bottom inset
        // is added.
        trackH = (n ? y - 4 : in) + in;
    }
    if (apply) {
        auto* self = const_cast<TabroSegmented*>(this);
        self->_arrangement = arr;
        // The track's object name tells from outside which arrangement was chosen.
        _track->setObjectName(arr == Arrangement::row    ? QStringLiteral("tabroSegmented.row")
                              : arr == Arrangement::wrap ? QStringLiteral("tabroSegmented.wrap")
                                                         : QStringLiteral("tabroSegmented.column"));
        _track->setGeometry(0, 0, int(std::ceil(trackW)), int(std::ceil(trackH)));
        // Rounds each box outwards to whole pixels; the gap of 4 absorbs this, so neighbours do
        // not overlap.
        for (size_t i = 0; i < n; ++i)
            _items[i]->setGeometry(boxes[i].toAlignedRect());
    }
    return int(std::ceil(trackH));
}

void TabroSegmented::rebuild() {
    for (auto* item : _items)
        delete item;
    _items.clear();
    for (size_t i = 0; i < _params.segments.size(); ++i) {
        auto* item = new TabroSegmentItem(this, int(i), _track);
        // A child added to a parent already on screen stays hidden until it is shown, as happens
        // when setParams brings another number of segments.
        item->show();
        _items.push_back(item);
    }
    relayout();
}

// Places the items at the present width, then has the surrounding layout ask for the height again,
// since the arrangement may have changed.
void TabroSegmented::relayout() {
    place(width(), true);
    updateGeometry();
    update();
}

// Wide enough for a row of segments at their own widths, with one gap to spare. Under `expand` it
// need not be: labels of 40 and 100 with padding 10 and inset 4 give 196, but an equal share is
// then 92, less than the 120 the longer one needs.
QSize TabroSegmented::sizeHint() const {
    double total = 2 * _params.inset;
    for (double w : labelWidths())
        total += w + 2 * padding() + 4;
    return {int(std::ceil(total)), segmentHeight() + int(2 * _params.inset)};
}

// Far below the width of a row on purpose of shrinking: a layout may narrow the control, and place
// then wraps or stacks the segments.
QSize TabroSegmented::minimumSizeHint() const { return {int(2 * _params.inset + 40), segmentHeight() + int(2 * _params.inset)}; }

int TabroSegmented::heightForWidth(int width) const { return place(width, false); }

void TabroSegmented::resizeEvent(QResizeEvent*) { relayout(); }

void TabroSegmented::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::DynamicPropertyChange)
        relayout();
    TabroControl::changeEvent(event);
}

// Paints the track in its stead; returning true keeps the track's own paint handler from running.
bool TabroSegmented::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _track && event->type() == QEvent::Paint) {
        QPainter p(_track);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(_params.strongTrack ? theme().neutrals.border : theme().neutrals.background);
        // The segments' radius of 10 plus the inset, so that the outer and inner corners share a
        // centre.
        const double r = _params.inset + 10;
        p.drawRoundedRect(QRectF(_track->rect()), r, r);
        return true;
    }
    return TabroControl::eventFilter(watched, event);
}

// ---- screen header

double TabroScreenHeader::titleSize(const QString& title, double W, double scale) {
    // Returns the size before scaling, though it measures in the scaled font; refit multiplies by
    // the scale and must use the same weight and letter spacing. A title of 450 in a width of 400
    // gives floor(400 / 450 * 26 * 0.98) = 22 and stays on one line. One of 520 would need 19,
    // below 20, so it wraps at 20 instead. Only a single word too wide for the line goes lower: a
    // word of 600 gives 16.
    QFont f = tabroKitFont(26 * scale, 700);
    f.setLetterSpacing(QFont::AbsoluteSpacing, -0.5 * scale);
    const QFontMetricsF fm(f);
    const double whole = fm.horizontalAdvance(title);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    double widest = 0;
    for (const QString& w : title.split(space, Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(w));
    const double s1 = whole > W ? std::floor(W / whole * 26 * 0.98) : 26;
    const double s2 = widest > W ? std::floor(W / widest * 26 * 0.98) : 26;
    return s1 >= 20 ? s1 : std::min(s2, 20.0);
}

TabroScreenHeader::TabroScreenHeader(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("tabroScreenHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(_params.insets);
    row->setSpacing(12);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    _caption = plainLabel(_params.caption, tabroKitFont(13));
    _caption->setVisible(!_params.caption.isEmpty());
    _title = plainLabel(_params.title, tabroKitFont(26, 700));
    _title->setObjectName(QStringLiteral("tabroScreenHeader.title"));
    // The title's width is whatever the row leaves it, not what its text asks for. Otherwise the
    // font size, which refit derives from that width, would feed back into the layout.
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->addWidget(_caption);
    text->addWidget(_title);
    row->addLayout(text, 1);
    if (_params.actions)
        row->addWidget(_params.actions, 0, Qt::AlignVCenter);
    restyle();
}

void TabroScreenHeader::restyle() {
    setColor(_caption, theme().neutrals.muted);
    setColor(_title, theme().neutrals.text);
}

// A new text may need another font size even at the same width, hence the refit.
void TabroScreenHeader::setTitle(const QString& title) {
    if (title == _params.title)
        return;
    _params.title = title;
    _title->setText(title);
    refit();
}

void TabroScreenHeader::refit() {
    const double scale = tabroTextScale(this);
    const double W = std::max(1, _title->width());
    _size = titleSize(_params.title, W, scale);
    QFont f = tabroKitFont(_size * scale, 700);
    f.setLetterSpacing(QFont::AbsoluteSpacing, -0.5 * scale);
    _title->setFont(f);
}

// The title's width depends on the header's, so its size is chosen again on each resize.
void TabroScreenHeader::resizeEvent(QResizeEvent* e) {
    TabroControl::resizeEvent(e);
    refit();
}

// ---- round button

TabroRoundButton::TabroRoundButton(QIcon icon, QString tooltip, std::function<void()> onPressed, bool raised, QWidget* parent)
    : TabroPressable(parent), _icon(std::move(icon)), _raised(raised) {
    // The button shows no text, so its tooltip also serves as its name for screen readers.
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setOnTap(std::move(onPressed));
    const int side = TabroSizes::touchTarget(this, 44);
    setFixedSize(side, side);
    setRadius(12);
}

TabroRoundButton::TabroRoundButton(Glyph glyph, QString tooltip, std::function<void()> onPressed, bool raised, QWidget* parent)
    : TabroRoundButton(QIcon(), std::move(tooltip), std::move(onPressed), raised, parent) {
    // Only seen because the other constructor was given a null icon: paintEvent prefers an icon
    // over a glyph.
    _glyph = glyph;
}

QSize TabroRoundButton::sizeHint() const {
    const int side = TabroSizes::touchTarget(this, 44);
    return {side, side};
}

void TabroRoundButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(_raised ? QPen(t.neutrals.border, 1) : Qt::NoPen);
    p.setBrush(_raised ? t.neutrals.surface : t.neutrals.background);
    p.drawEllipse(circle);
    const QRectF iconBox(circle.center() - QPointF(11, 11), QSizeF(22, 22));
    // An icon paints in its own colours, while a glyph takes the theme's text colour.
    if (!_icon.isNull()) {
        _icon.paint(&p, iconBox.toRect());
    } else {
        if (_glyph == Glyph::close)
            TabroIcon::named(u"close").paint(p, iconBox, t.neutrals.text);
        else if (_glyph == Glyph::back)
            TabroIcon::named(u"arrow_back").paint(p, iconBox, t.neutrals.text);
    }
    // Hover fills and focus outlines, each on its own or both together; without a tap neither is
    // shown.
    if (hasTap() && (hovered() || hasFocus())) {
        QColor tint = t.neutrals.text;
        tint.setAlphaF(0.05);
        p.setPen(hasFocus() ? QPen(t.neutrals.text, 2) : Qt::NoPen);
        p.setBrush(hovered() ? tint : Qt::transparent);
        p.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }
}

// ---- pill

TabroPill::TabroPill(QString label, std::optional<TabroStatus> tone, QWidget* parent)
    : TabroControl(parent), _label(std::move(label)), _tone(tone) {
    // The pill may become narrower than its hint but not wider; paintEvent then shrinks the text
    // to fit.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void TabroPill::setLabel(QString label) {
    _label = std::move(label);
    updateGeometry();
    update();
}

QSize TabroPill::sizeHint() const {
    const double w = QFontMetricsF(tabroKitFont(14, _tone ? 600 : 400)).horizontalAdvance(_label);
    // 24 is the padding of 12 on both sides, and 14 the dot of 8 with a gap of 6. A label of 50
    // gives 88 with a tone and 74 without. The weight must match the one painted, as it changes
    // the width.
    return {int(std::ceil(w + 24 + (_tone ? 14 : 0))), 32};
}

void TabroPill::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    double x = 12;
    QColor fg = t.neutrals.icon;
    if (_tone) {
        const StatusColors c = t.status(*_tone);
        p.setPen(Qt::NoPen);
        p.setBrush(c.background);
        p.drawRoundedRect(box, 16, 16);
        p.setBrush(c.foreground);
        p.drawEllipse(QPointF(x + 4, height() / 2.0), 4, 4);
        x += 14;
        fg = c.foreground;
    } else {
        p.setPen(QPen(t.neutrals.border, 1));
        p.setBrush(t.neutrals.surface);
        p.drawRoundedRect(box, 16, 16);
    }
    QFont f = tabroKitFont(14, _tone ? 600 : 400);
    // A label too long for its room is scaled down, not cut, though not below 8. A toned pill 70
    // wide leaves 70 - 26 - 12 = 32, so a label of 40 is drawn at 14 * 32 / 40 = 11.2.
    const double room = width() - x - 12;
    const double w = QFontMetricsF(f).horizontalAdvance(_label);
    if (w > room && room > 0)
        f = tabroKitFont(std::max(8.0, 14 * room / w), _tone ? 600 : 400);
    p.setFont(f);
    p.setPen(fg);
    p.drawText(QRectF(x, 0, std::max(0.0, room), height()), Qt::AlignVCenter | Qt::AlignLeft, _label);
}

// ---- choice tile

TabroChoiceTile::TabroChoiceTile(QString title, bool selected, std::function<void()> onTap, QWidget* parent)
    : TabroPressable(parent), _title(std::move(title)), _selected(selected) {
    setOnTap(std::move(onTap));
    setAccessibleName(_title);
    setProperty("selected", _selected);
    setMinimumHeight(52);
}

void TabroChoiceTile::setTitle(const QString& title) {
    _title = title;
    setAccessibleName(_title);
    updateGeometry();
    update();
}

QSize TabroChoiceTile::sizeHint() const {
    const double w = QFontMetricsF(tabroKitFont(16, 500)).horizontalAdvance(_title);
    return {int(std::ceil(w)) + 14 + 20 + 12 + 14, 52};
}

void TabroChoiceTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    const double border = _selected ? 2 : 1;
    // Inset by half the border, so the thicker stroke of a selected tile also stays within the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    p.setPen(QPen(_selected ? t.neutrals.text : t.neutrals.outline, border));
    p.setBrush(t.neutrals.surface);
    p.drawRoundedRect(box, 12, 12);
    // The content stays put when the border thickens: 13 + 2 = 14 + 1.
    const double left = 15;
    const QPointF c(left + 10, height() / 2.0);
    // Both rings reach a radius of 10, so the mark keeps its size: a pen of 6 at radius 7 covers 4
    // to 10 and leaves a small hole, a pen of 2 at radius 9 covers 8 to 10.
    if (_selected) {
        p.setPen(QPen(t.neutrals.text, 6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 7, 7);
    } else {
        p.setPen(QPen(t.neutrals.muted, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 9, 9);
    }
    p.setPen(t.neutrals.text);
    p.setFont(tabroKitFont(16, 500));
    p.drawText(QRectF(left + 20 + 12, 12, width() - left - 32 - 15, height() - 24), Qt::AlignVCenter | Qt::TextWordWrap,
               _title);
    paintOverlay(p);
}

// ---- callout, note

QLabel* TabroCallout::textLine(const QString& text) {
    auto* l = plainLabel(text, tabroKitFont(14));
    // The mark by which restyle knows the lines it may recolour; a line made elsewhere without it
    // keeps its own colours.
    l->setProperty("tabroCalloutText", true);
    return l;
}

TabroCallout::TabroCallout(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 14, 16, 14);
    // The layout adds no gaps itself, since each part below brings its own space above it.
    col->setSpacing(0);
    if (!_params.caption.isEmpty()) {
        _caption = plainLabel(_params.caption, tabroKitFont(13, 600));
        col->addWidget(_caption);
    }
    if (_params.headline) {
        if (_caption)
            col->addSpacing(4);
        // Replaces whatever font the caller gave the headline; restyle does the same with its
        // colour.
        _params.headline->setFont(tabroKitFont(19, 700));
        col->addWidget(_params.headline);
    }
    for (QWidget* line : _params.lines) {
        col->addSpacing(4);
        col->addWidget(line);
    }
    restyle();
}

// The label exists only if the constructor was given a caption, so a callout whose caption is to
// change later must start with one.
void TabroCallout::setCaption(const QString& caption) {
    _params.caption = caption;
    if (_caption)
        _caption->setText(caption);
}

void TabroCallout::restyle() {
    const StatusColors c = theme().status(_params.tone);
    if (_caption)
        setColor(_caption, c.foreground);
    if (_params.headline)
        setColor(_params.headline, theme().neutrals.text);
    for (QWidget* line : _params.lines)
        if (line->property("tabroCalloutText").toBool())
            setColor(line, c.foreground);
    update();
}

void TabroCallout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme().status(_params.tone).background);
    p.drawRoundedRect(rect(), 16, 16);
}

TabroNote::TabroNote(QString text, bool filled, QWidget* parent) : TabroControl(parent), _filled(filled) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 10, 12, 10);
    _text = plainLabel(text, tabroKitFont(14));
    col->addWidget(_text);
    restyle();
}

void TabroNote::setText(const QString& text) {
    _text->setText(text);
}

void TabroNote::restyle() {
    setColor(_text, theme().neutrals.icon);
    update();
}

void TabroNote::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    // A filled note is set off by its background alone, an unfilled one by its border.
    p.setPen(_filled ? Qt::NoPen : QPen(t.neutrals.border, 1));
    p.setBrush(_filled ? t.neutrals.background : t.neutrals.surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

// ---- sheet body

TabroSheet::TabroSheet(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // The body follows the viewport's width, so long texts wrap and the sheet scrolls down rather
    // than sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(20, 12, 20, 20);
    col->setSpacing(14);
    auto* head = new QHBoxLayout;
    _title = plainLabel(_params.title, tabroKitFont(22, 700));
    head->addWidget(_title, 1);
    auto onClose = _params.onClose;
    _close = new TabroRoundButton(TabroRoundButton::Glyph::close, TabroStrings::of(this).close(),
                                  onClose ? std::function<void()>([onClose] { onClose(); }) : std::function<void()>());
    _close->setObjectName(_params.closeKey);
    tabroMarkOwnClose(_close);
    head->addWidget(_close);
    col->addLayout(head);
    for (QWidget* child : _params.children)
        col->addWidget(child);
    if (_params.footer) {
        col->addSpacing(2);
        col->addWidget(_params.footer);
    }
    // Takes up the spare height of a tall sheet, so the content stays together at the top.
    col->addStretch(1);
    // setWidget switches the body's background fill on, so the fill can only be turned off after
    // this call.
    scroll->setWidget(body);
    // The sheet lies on the page's surface: a fill of its own (a scroll area gives its content
    // one) would square the surface's rounded corners.
    body->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    restyle();
}

// Only the close button's words come from the kit; the title is the caller's, to be renewed
// through setTitle.
void TabroSheet::retranslate() {
    _close->setToolTip(TabroStrings::of(this).close());
    _close->setAccessibleName(TabroStrings::of(this).close());
}

void TabroSheet::setTitle(const QString& title) {
    _params.title = title;
    _title->setText(title);
}

void TabroSheet::restyle() { setColor(_title, theme().neutrals.text); }

// ---- settings rows

TabroNavRow::TabroNavRow(QString label, std::function<void()> onTap, bool danger, QIcon icon, QWidget* parent)
    : TabroPressable(parent), _label(std::move(label)), _danger(danger), _icon(std::move(icon)) {
    setOnTap(std::move(onTap));
    setAccessibleName(_label);
    setMinimumHeight(56);
}

void TabroNavRow::setLabel(const QString& label) {
    if (label == _label)
        return;
    _label = label;
    setAccessibleName(_label);
    update();
}

void TabroNavRow::setIcon(QIcon icon) {
    _icon = std::move(icon);
    update();
}

void TabroNavRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    const QColor fg = _danger ? t.problem.foreground : t.neutrals.text;
    double x = 16;
    if (!_icon.isNull()) {
        _icon.paint(&p, QRect(int(x), (height() - 20) / 2, 20, 20));
        x += 20 + 12;
    }
    p.setPen(fg);
    p.setFont(tabroKitFont(16, 500));
    // Stops 44 short of the right edge: the margin of 16, the chevron's 20 and a gap of 8. In a
    // row 320 wide with an icon the text runs from 48 to 276 and the chevron from 284 to 304.
    p.drawText(QRectF(x, 12, width() - x - 16 - 28, height() - 24), Qt::AlignVCenter | Qt::TextWordWrap, _label);
    drawChevronRight(p, QPointF(width() - 16 - 10, height() / 2.0), _danger ? fg : t.neutrals.muted);
    paintOverlay(p);
}

TabroNavGroup::TabroNavGroup(std::vector<QWidget*> rows, QWidget* parent) : TabroControl(parent), _rows(std::move(rows)) {
    auto* col = new QVBoxLayout(this);
    // The margin of 1 leaves the border visible around the rows, and the spacing of 1 leaves the
    // gaps in which paintEvent draws the dividers.
    col->setContentsMargins(1, 1, 1, 1);
    col->setSpacing(1);
    for (QWidget* r : _rows)
        col->addWidget(r);
}

void TabroNavGroup::resizeEvent(QResizeEvent* e) {
    TabroControl::resizeEvent(e);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 16, 16);
    // Rows are rectangular children painted over the group, so only a mask keeps them out of its
    // rounded corners. A mask does not follow the widget's size and is set anew on each resize.
    setMask(QRegion(clip.toFillPolygon().toPolygon()));
}

void TabroNavGroup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    p.setPen(QPen(t.neutrals.border, 1));
    p.setBrush(t.neutrals.surface);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    // Starts at the second row, as each divider lies in the pixel above its row. With a first row
    // 56 high at y = 1, the second starts at 58 and the line is drawn at 57.
    for (size_t i = 1; i < _rows.size(); ++i) {
        const int y = _rows[i]->geometry().top() - 1;
        p.fillRect(QRect(16, y, width() - 32, 1), t.neutrals.divider);
    }
}

#include "moc_screen_parts.cpp"
