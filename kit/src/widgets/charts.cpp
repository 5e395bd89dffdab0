/*
 * Draws and lays out a bar chart with its legend, a share bar, a metric card, and a panel with its
 * note. The widgets keep their content in members that the setters replace, and painting reads
 * those together with the current theme. In the bar chart, geometry is the common ground: painted
 * bars, axis texts and the tappable slots all derive from it, so a change there moves them
 * together. The card and the panel are built from child widgets and rearrange them on resize, when
 * their texts no longer fit side by side. Their restyle methods carry theme colours to the child
 * labels, which paintEvent does not reach.
 */
#include "widgets/charts.h"

#include "i18n/tabro_strings.h"
#include "widgets/cell_parts.h"
#include "widgets/painted_text.h"
#include "widgets/workspace.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace {
void setColor(QWidget* w, const QColor& c) { tabroSetTextColor(w, c); }

// Plain text is forced, because a label otherwise guesses and may read a text with tags as markup.
// The label has no parent until a layout takes it in.
QLabel* plainLabel(const QString& text, const QFont& font) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(font);
    return l;
}

// Rounded top corners, square bottom.
QPainterPath topRounded(const QRectF& r, double radius) {
    QPainterPath path;
    // The radius gives way on small bars so the two curves cannot cross or reach below the base: a
    // bar 20 wide and 3 high asked for 4 gets 3.
    const double rr = std::min(radius, std::min(r.width() / 2, r.height()));
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + rr);
    path.quadTo(r.topLeft(), QPointF(r.left() + rr, r.top()));
    path.lineTo(r.right() - rr, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + rr));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

// One line of text shrunk to fit its width.
class FitText : public TabroControl {
public:
    FitText(QString text, double size, int weight, double tracking, QWidget* parent = nullptr)
        : TabroControl(parent), _text(std::move(text)), _size(size), _weight(weight), _tracking(tracking) {
        // The width is ignored so that a long value cannot widen its card; it is shrunk to the
        // width it is given instead. The height is fixed from the full size, 32 for size 24, so
        // shrinking does not move what stands below.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(int(std::ceil(size * 1.3)));
        setAccessibleName(_text);
    }
    QString text() const { return _text; }
    void setText(const QString& text) {
        _text = text;
        setAccessibleName(_text);
        updateGeometry();
        update();
    }
    void setColor(const QColor& c) {
        _color = c;
        update();
    }
    // Measured at the full size, not the fitted one, which itself depends on the width.
    QSize sizeHint() const override { return {int(std::ceil(QFontMetricsF(font(_size)).horizontalAdvance(_text))), height()}; }

protected:
    QFont font(double size) const {
        QFont f = tabroKitFont(size, _weight);
        // Letter spacing is absolute, so it is scaled with the size to keep its look: -0.24 at 24
        // becomes -0.12 at 12.
        f.setLetterSpacing(QFont::AbsoluteSpacing, _tracking * size / _size);
        return f;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFont f = fitted();
        p.setFont(f);
        p.setPen(_color);
        tabroDrawLine(p, rect(), Qt::AlignLeft, _text, f, QFontMetricsF(f));
    }

private:
    // Shrunk no smaller than the smallest text; past that elided. Widths do not follow the size
    // (glyphs may be laid out at the nearest whole pixel), so a shrunk size is measured again, by
    // the measure the drawing cuts by, and taken down further while it is still too wide.
    QFont fitted() const {
        // The smaller of the two, so a text asked for below the smallest size is not enlarged.
        const double floor = std::min(_size, kTabroSmallestText);
        double size = _size;
        QFont f = font(size);
        double w = TabroCellParts::advance(f, _text);
        while (w > width() && size > floor) {
            // The proportional guess is usually near; the step of at least 0.25 makes sure the
            // loop ends when rounding keeps the text too wide. At size 24 a text 200 wide in 150
            // goes to 18; if it then measures 152, the next size is 17.75. A width of zero leads
            // straight to the floor.
            size = std::max(floor, std::min(size * width() / w, size - 0.25));
            f = font(size);
            w = TabroCellParts::advance(f, _text);
        }
        return f;
    }
    QString _text;
    double _size;
    int _weight;
    double _tracking;
    QColor _color;
};

// An open-in-new icon in a 24 x 24 target.
class OpenButton : public TabroPressable {
public:
    using TabroPressable::TabroPressable;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = theme().neutrals.muted;
        p.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QRectF b(5, 5, 14, 14);
        // The frame runs from (11, 5) round the left and bottom sides to (19, 13), leaving the top
        // right corner open for the arrow.
        p.drawPolyline(QPolygonF{QPointF(b.left() + 6, b.top()), b.topLeft(), b.bottomLeft(), b.bottomRight(),
                                 QPointF(b.right(), b.bottom() - 6)});
        p.drawLine(QPointF(b.right() - 5, b.top()), b.topRight());
        p.drawLine(b.topRight(), QPointF(b.right(), b.top() + 5));
        // The shaft goes from the arrow's tip at (19, 5) down to (11, 13).
        p.drawLine(b.topRight(), QPointF(b.left() + 6, b.top() + 8));
        paintOverlay(p);
    }
};

// A tappable slot of the bar chart; the chart paints the bars beneath it.
class BarSlot : public TabroPressable {
public:
    using TabroPressable::TabroPressable;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Only the overlay is drawn: a child paints after its parent, so anything opaque here
        // would cover the bars.
        paintOverlay(p);
    }
};
} // namespace

// ---- bar chart

double TabroBarChart::niceMax(double x) {
    // Written as a negation so that NaN is caught as well as zero and negatives. The 1 also keeps
    // the callers' divisions by the top value defined.
    if (!(x > 0))
        return 1;
    const double e = std::floor(std::log10(x));
    const double base = std::pow(10.0, e);
    // For 37 the base is 10, so 10, 20 and 25 are too small and 50 is the answer; for 0.3 the base
    // is 0.1 and the answer is 0.5.
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (x <= m * base)
            return m * base;
    return base * 10;
}

// Shares of one slot for the main and the second bar. Few groups have wide slots, so their bars
// take less of it: together 0.48 below 8 groups, 0.54 from 8 to 14, and 0.78 above 14.
std::pair<double, double> TabroBarChart::barShares(int groups) {
    if (groups > 14)
        return {0.5, 0.28};
    if (groups < 8)
        return {0.3, 0.18};
    return {0.34, 0.2};
}

TabroBarChart::TabroBarChart(Params params, QWidget* parent) : TabroControl(parent) {
    setObjectName(QStringLiteral("tabroBarChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setParams(std::move(params));
}

void TabroBarChart::setParams(Params params) {
    _params = std::move(params);
    setAccessibleName(_params.label);
    setMinimumHeight(_params.height);
    // Slots are rebuilt only when the number of groups changes; otherwise the same widgets stay
    // and are given new names and actions below.
    if (_slots.size() != _params.groups.size()) {
        for (QWidget* slot : _slots)
            delete slot;
        _slots.clear();
        for (size_t i = 0; i < _params.groups.size(); ++i) {
            auto* slot = new BarSlot(this);
            slot->setRadius(8);
            // A child added to a parent already on screen stays hidden until shown. Before that,
            // showing the chart shows its slots too.
            if (isVisible())
                slot->show();
            _slots.push_back(slot);
        }
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        const TabroBarGroup& g = _params.groups[i];
        auto* slot = static_cast<BarSlot*>(_slots[i]);
        slot->setObjectName(g.key);
        slot->setAccessibleName(g.semanticLabel.isEmpty() ? g.label : g.semanticLabel);
        slot->setOnTap(g.onTap);
    }
    // Called directly because new values can widen the axis texts and so shift the slots while the
    // chart's size stays the same, when no resize event would come. The handler does not use its
    // argument, so null will do.
    resizeEvent(nullptr);
    update();
}

double TabroBarChart::top() const {
    // Starting at zero leaves negative values out of the scale; with no positive value niceMax
    // turns the zero into 1.
    double m = 0;
    for (const auto& g : _params.groups)
        m = std::max({m, g.value, g.second.value_or(0)});
    return niceMax(m);
}

std::vector<double> TabroBarChart::ticks() const {
    const double t = top();
    // Quarters of the top, so a top of 50 gives 0, 12.5, 25, 37.5 and 50.
    return {0, t / 4, 2 * t / 4, 3 * t / 4, t};
}

QString TabroBarChart::tickText(double v) const { return _params.format ? _params.format(v) : QString::number(v); }

// Computed anew on each call, so it follows the text scale, the values and the height without
// being told. At scale 1 the label band is 19.2, and a chart 200 high has a plot of 200 - 19.2 - 8
// = 172.8. That last 8 is the space above the plot, which barRects, resizeEvent and paintEvent
// repeat as their own offset.
TabroBarChart::Geometry TabroBarChart::geometry() const {
    const double scale = tabroTextScale(this);
    const QFontMetricsF fm(tabroKitFont(11 * scale));
    Geometry g;
    double widest = 0;
    for (double v : ticks())
        widest = std::max(widest, fm.horizontalAdvance(tickText(v)));
    g.axisWidth = widest + 8;
    g.labelBand = 11 * scale * 1.2 + 6;
    g.plotHeight = std::max(0.0, height() - g.labelBand - 8);
    return g;
}

// The index must be that of an existing group. With 10 groups, a width of 440 and an axis of 40, a
// slot is 40 wide; the bars are 13.6 and 8 with 2 between them, 23.6 in all, so the first pair
// starts at 40 + 8.2 = 48.2.
std::pair<QRectF, QRectF> TabroBarChart::barRects(int i) const {
    const Geometry g = geometry();
    const int n = int(_params.groups.size());
    const double slotW = n ? (width() - g.axisWidth) / n : 0;
    const auto [mainShare, secondShare] = barShares(n);
    const auto& grp = _params.groups[size_t(i)];
    const double t = top();
    const double h = g.plotHeight;
    const double base = 8 + h;
    const double mw = mainShare * slotW;
    const double sw = grp.second ? secondShare * slotW : 0;
    const double pair = mw + (grp.second ? 2 + sw : 0);
    const double x0 = g.axisWidth + slotW * i + (slotW - pair) / 2;
    // A negative value gives a bar without height instead of one hanging below the base line.
    const double mh = std::max(0.0, grp.value * h / t);
    QRectF mainBar(x0, base - mh, mw, mh);
    // Stays null for a group without a second value, and paintEvent takes that as the sign to skip
    // it.
    QRectF secondBar;
    if (grp.second) {
        const double sh = std::max(0.0, *grp.second * h / t);
        secondBar = QRectF(x0 + mw + 2, base - sh, sw, sh);
    }
    return {mainBar, secondBar};
}

void TabroBarChart::resizeEvent(QResizeEvent*) {
    const Geometry g = geometry();
    const int n = int(_slots.size());
    const double slotW = n ? (width() - g.axisWidth) / n : 0;
    // A slot reaches from the top of the plot to the chart's lower edge, so the label under a bar
    // can be tapped too. Rounding goes outwards, which leaves no dead strip between neighbours.
    for (int i = 0; i < n; ++i)
        _slots[size_t(i)]->setGeometry(QRectF(g.axisWidth + slotW * i, 8, slotW, height() - 8).toAlignedRect());
}

void TabroBarChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    const Geometry g = geometry();
    const double scale = tabroTextScale(this);
    const QFont small = tabroKitFont(11 * scale);
    const QFontMetricsF fm(small);
    const double topValue = top();
    const double h = g.plotHeight;
    p.setFont(small);
    for (double v : ticks()) {
        const double y = 8 + h - v * h / topValue;
        p.setPen(t.neutrals.muted);
        // The text starts 7 above its grid line, so the line runs about through its middle.
        p.drawText(QRectF(0, y - 7, g.axisWidth - 8, fm.height()), Qt::AlignRight | Qt::AlignTop, tickText(v));
        // The zero line is left to the fill after the loop, which draws it in the stronger outline
        // colour.
        if (v != 0)
            p.fillRect(QRectF(g.axisWidth, y, width() - g.axisWidth, 1), t.neutrals.divider);
    }
    p.fillRect(QRectF(g.axisWidth, 8 + h, width() - g.axisWidth, 1), t.neutrals.outline);
    const int n = int(_params.groups.size());
    const double slotW = n ? (width() - g.axisWidth) / n : 0;
    for (int i = 0; i < n; ++i) {
        const auto [mainBar, secondBar] = barRects(i);
        // Drawn after the grid, so that the bars cover its lines.
        p.fillPath(topRounded(mainBar, 4), t.action());
        if (!secondBar.isNull())
            p.fillPath(topRounded(secondBar, 4), t.neutrals.outline);
        const QString label = _params.groups[size_t(i)].label;
        const QRectF box(g.axisWidth + slotW * i + 2, 8 + h + 6, slotW - 4, 11 * scale * 1.2);
        QFont lf = small;
        const double w = fm.horizontalAdvance(label);
        // A label too wide for its slot is scaled down by the ratio of the widths: 44 wide in a
        // box of 30 goes from 11 to 7.5, unless the smallest text size is larger than that.
        if (w > box.width() && w > 0)
            lf = tabroKitFont(std::max(std::min(11 * scale, kTabroSmallestText), 11 * scale * box.width() / w));
        p.setFont(lf);
        p.setPen(t.neutrals.muted);
        tabroDrawLine(p, box, Qt::AlignHCenter, label, lf, QFontMetricsF(lf));
        p.setFont(small);
    }
}

// ---- legend

TabroLegend::TabroLegend(QString main, QString second, QWidget* parent)
    : TabroControl(parent), _main(std::move(main)), _second(std::move(second)) {
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height depends on the width, since the two entries stand on one line or two, so layouts
    // must ask heightForWidth.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

void TabroLegend::setTexts(QString main, QString second) {
    _main = std::move(main);
    _second = std::move(second);
    // The layout has to ask again, because longer texts may need the second line.
    updateGeometry();
    update();
}

QSize TabroLegend::sizeHint() const {
    const QFontMetricsF fm(tabroKitFont(12));
    // A swatch of 10 and its gap of 6 come before each text, and 16 lies between the entries. This
    // sum must match what entry draws, since it also decides between one line and two.
    return {int(std::ceil(16 + fm.horizontalAdvance(_main) + 16 + 16 + fm.horizontalAdvance(_second))), 18};
}

// Two lines need 40: the second entry starts at 22 and is 18 high. The comparison is the same as
// in paintEvent; if they differed, the second entry could be cut off.
int TabroLegend::heightForWidth(int width) const { return width >= sizeHint().width() ? 18 : 40; }

void TabroLegend::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    const QFont f = tabroKitFont(12);
    const QFontMetricsF fm(f);
    p.setFont(f);
    const bool oneLine = width() >= sizeHint().width();
    // Answers where its text ends, so the second entry can follow on the same line.
    auto entry = [&](double x, double y, const QColor& swatch, const QString& text) {
        p.setPen(Qt::NoPen);
        p.setBrush(swatch);
        p.drawRoundedRect(QRectF(x, y + 4, 10, 10), 2, 2);
        p.setPen(t.neutrals.muted);
        p.drawText(QRectF(x + 16, y, width() - x - 16, 18), Qt::AlignLeft | Qt::AlignVCenter, text);
        return x + 16 + fm.horizontalAdvance(text);
    };
    const double end = entry(0, 0, t.action(), _main);
    if (oneLine)
        entry(end + 16, 0, t.neutrals.outline, _second);
    else
        entry(0, 22, t.neutrals.outline, _second);
}

// ---- share bar

TabroShareBar::TabroShareBar(Params params, QWidget* parent) : TabroPressable(parent), _params(std::move(params)) {
    setOnTap(_params.onTap);
    setRadius(8);
    // Spoken as one phrase: title A, note B and value C are read as "A · B, C". setTexts builds it
    // the same way.
    setAccessibleName(_params.title + QStringLiteral(" · ") + _params.note + QStringLiteral(", ") + _params.value);
    setMinimumHeight(40);
}

void TabroShareBar::setTexts(QString title, QString note, QString value) {
    _params.title = std::move(title);
    _params.note = std::move(note);
    _params.value = std::move(value);
    setAccessibleName(_params.title + QStringLiteral(" · ") + _params.note + QStringLiteral(", ") + _params.value);
    update();
}

// Painting goes through this, so a share outside 0 to 1 cannot run past the track.
double TabroShareBar::filled() const { return std::clamp(_params.share, 0.0, 1.0); }

void TabroShareBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    const QFont tf = tabroKitFont(14, 600);
    const QFontMetricsF fm(tf);
    const double valueW = fm.horizontalAdvance(_params.value);
    // Right of the texts are kept the value, a gap of 8 and 20 for the chevron. In 300 with a 40
    // wide value the texts end at 232, the value ends at 280 and the chevron is centred on 290.
    const double textRight = width() - valueW - 8 - 20;
    const double lineH = fm.height();
    // Laid from the bottom up: the track takes the last 8, and the text line stands 6 above it, so
    // extra height goes to the top.
    const double barTop = height() - 8;
    const double lineTop = barTop - 6 - lineH;
    p.setFont(tf);
    p.setPen(t.neutrals.text);
    const QString title = _params.title;
    const double titleW = fm.horizontalAdvance(title);
    p.drawText(QRectF(0, lineTop, textRight, lineH), Qt::AlignLeft | Qt::AlignBottom,
               fm.elidedText(title, Qt::ElideRight, textRight));
    // The note starts where the title ends. As titleW is the uncut width, passing this test also
    // means the title was not elided.
    if (!_params.note.isEmpty() && titleW < textRight) {
        const QFont nf = tabroKitFont(14, 400);
        p.setFont(nf);
        p.setPen(t.neutrals.muted);
        p.drawText(QRectF(titleW, lineTop, textRight - titleW, lineH), Qt::AlignLeft | Qt::AlignBottom,
                   QFontMetricsF(nf).elidedText(QStringLiteral(" · ") + _params.note, Qt::ElideRight, textRight - titleW));
    }
    p.setFont(tf);
    p.setPen(t.neutrals.text);
    p.drawText(QRectF(textRight + 4, lineTop, valueW + 4, lineH), Qt::AlignRight | Qt::AlignBottom, _params.value);
    p.setPen(QPen(t.neutrals.muted, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c(width() - 10, lineTop + lineH / 2);
    p.drawPolyline(QPolygonF{c + QPointF(-2.5, -5), c + QPointF(2.5, 0), c + QPointF(-2.5, 5)});
    const QRectF track(0, barTop, width(), 8);
    p.setPen(Qt::NoPen);
    p.setBrush(t.neutrals.divider);
    p.drawRoundedRect(track, 4, 4);
    if (filled() > 0) {
        p.setBrush(t.action());
        p.drawRoundedRect(QRectF(0, barTop, width() * filled(), 8), 4, 4);
    }
    // Last, so that the overlay lies over the texts and the bar.
    paintOverlay(p);
}

// ---- metric card

TabroMetricCard::TabroMetricCard(Params params, QWidget* parent) : TabroPressable(parent), _params(std::move(params)) {
    setOnTap(_params.onTap);
    // A card without an action is only read: it shows no press, yet its hint icon still answers.
    if (!_params.onTap)
        setEnabled(true);
    setRadius(16);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 14, 16, 14);
    col->setSpacing(0);
    _labelRow = new QHBoxLayout;
    _labelRow->setSpacing(4);
    _label = plainLabel(_params.label, tabroKitFont(13));
    _labelRow->addWidget(_label, 1, Qt::AlignTop);
    _icons = new QWidget(this);
    auto* icons = new QHBoxLayout(_icons);
    icons->setContentsMargins(0, 0, 0, 0);
    icons->setSpacing(4);
    // The layout makes the hint a child of _icons, so from here on the card owns it.
    if (_params.hint) {
        icons->addWidget(_params.hint);
        ++_iconCount;
    }
    // The button runs the same action as the card and gives it a visible control with its own name
    // and tooltip.
    if (_params.onTap) {
        auto* open = new OpenButton(_icons);
        open->setFixedSize(24, 24);
        open->setObjectName(_params.openKey);
        open->setOnTap(_params.onTap);
        open->setRadius(6);
        _open = open;
        icons->addWidget(open);
        ++_iconCount;
    }
    _icons->setVisible(_iconCount > 0);
    _labelRow->addWidget(_icons, 0, Qt::AlignTop);
    col->addLayout(_labelRow);
    col->addSpacing(6);
    // setTexts and restyle cast _value back to this type without a test, so nothing else may be
    // stored there.
    auto* value = new FitText(_params.value, 24, 700, -0.24, this);
    value->setObjectName(_params.valueKey);
    _value = value;
    col->addWidget(_value);
    // Always there, hidden while empty: a new language may bring a note or take it away. Its
    // gap is its own margin, so a hidden note leaves none.
    _note = plainLabel(_params.note, tabroKitFont(12, 600));
    _note->setContentsMargins(0, 6, 0, 0);
    col->addWidget(_note);
    _note->setVisible(!_params.note.isEmpty());
    // The second place for the icons, under the texts; the stretch pushes them to the right. It
    // stays empty until placeIcons finds the label too wide.
    _iconRow = new QHBoxLayout;
    _iconRow->addStretch(1);
    col->addLayout(_iconRow);
    retranslate();
    restyle();
}

void TabroMetricCard::setTexts(Texts texts) {
    _params.label = std::move(texts.label);
    _params.value = std::move(texts.value);
    _params.note = std::move(texts.note);
    _params.tapHint = std::move(texts.tapHint);
    _label->setText(_params.label);
    static_cast<FitText*>(_value)->setText(_params.value);
    _note->setText(_params.note);
    _note->setVisible(!_params.note.isEmpty());
    retranslate();
    // A new label may have a longer word while the card keeps its size, so the place is decided
    // again without waiting for a resize.
    placeIcons();
}

void TabroMetricCard::setTone(std::optional<TabroStatus> tone) {
    if (_params.tone == tone)
        return;
    _params.tone = tone;
    restyle();
}

void TabroMetricCard::retranslate() {
    if (_open) {
        const QString hint = _params.tapHint.isEmpty() ? TabroStrings::of(this).openToOperations() : _params.tapHint;
        _open->setToolTip(hint);
        _open->setAccessibleName(hint);
    }
}

QColor TabroMetricCard::valueColor() const {
    // Only the problem tone colours the value; the other tones show in the border alone.
    return _params.tone == TabroStatus::problem ? theme().problem.foreground : theme().neutrals.text;
}

QColor TabroMetricCard::borderColor() const {
    return _params.tone ? theme().status(*_params.tone).foreground : theme().neutrals.border;
}

void TabroMetricCard::restyle() {
    setColor(_label, theme().neutrals.muted);
    static_cast<FitText*>(_value)->setColor(valueColor());
    setColor(_note, _params.noteTone ? theme().status(*_params.noteTone).foreground : theme().neutrals.muted);
    update();
}

void TabroMetricCard::placeIcons() {
    // The 32 is both side margins of 16.
    const double inner = width() - 32;
    // The label can wrap between words but not within one, so its longest word decides. It is
    // measured at the label's own size of 13, and 32 is set aside for each icon: a card 160 wide
    // has 128 inside, and with one icon the word may take 96.
    const bool beside =
        _iconCount == 0 ||
        TabroFit::longestWord({_params.label},
                              TabroTextStyle::base().merged({.size = 13.0, .weight = 400, .lineHeight = 1.3}),
                              tabroTextScale(this)) +
                32 * _iconCount <=
            inner;
    // Nothing is touched while the answer stays the same, so a resize does not upset the layout at
    // each step.
    if (beside == _beside && _icons->parentWidget())
        return;
    _beside = beside;
    // Taken out of both rows, as removing a widget from a layout that does not hold it does
    // nothing.
    _labelRow->removeWidget(_icons);
    _iconRow->removeWidget(_icons);
    if (beside)
        _labelRow->addWidget(_icons, 0, Qt::AlignTop);
    else
        _iconRow->addWidget(_icons);
}

void TabroMetricCard::resizeEvent(QResizeEvent* e) {
    TabroPressable::resizeEvent(e);
    placeIcons();
}

void TabroMetricCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double b = borderWidth();
    p.setPen(QPen(borderColor(), b));
    p.setBrush(theme().neutrals.surface);
    // Inset by half the border, because a stroke lies on both sides of its path: a border of 2
    // needs an inset of 1 to stay inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(b / 2, b / 2, -b / 2, -b / 2), 16, 16);
    paintOverlay(p);
}

// ---- panel

TabroPanel::TabroPanel(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(_params.padding);
    col->setSpacing(0);
    // The header is built here once. Without a title at this point there is no label, and setTitle
    // then only stores the text.
    if (!_params.title.isEmpty() || _params.trailing) {
        _header = new QBoxLayout(QBoxLayout::LeftToRight);
        _header->setSpacing(12);
        if (!_params.title.isEmpty()) {
            _title = plainLabel(_params.title, tabroKitFont(16, 600));
            _header->addWidget(_title, 1);
        } else {
            // Fills the title's place, so that the trailing control still stands at the right.
            _header->addStretch(1);
        }
        if (_params.trailing)
            _header->addWidget(_params.trailing, 0, Qt::AlignRight);
        col->addLayout(_header);
        if (_params.child)
            col->addSpacing(10);
    }
    if (_params.child)
        col->addWidget(_params.child);
    restyle();
}

void TabroPanel::setTitle(const QString& title) {
    _params.title = title;
    if (_title)
        _title->setText(title);
}

void TabroPanel::restyle() {
    if (_title)
        setColor(_title, theme().neutrals.text);
    update();
}

void TabroPanel::resizeEvent(QResizeEvent* e) {
    TabroControl::resizeEvent(e);
    if (!_header || !_title || !_params.trailing)
        return;
    // Title and trailing control go under each other when they do not fit side by side.
    const int need = QFontMetrics(_title->font()).horizontalAdvance(_title->text()) + 12 + _params.trailing->sizeHint().width();
    const int room = width() - _params.padding.left() - _params.padding.right();
    const auto dir = need > room ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    // Changed only when the direction turns, since setting it again would disturb the layout on
    // every resize.
    if (_header->direction() != dir) {
        _header->setDirection(dir);
        _header->setSpacing(dir == QBoxLayout::TopToBottom ? 4 : 12);
        _header->setAlignment(_params.trailing, dir == QBoxLayout::TopToBottom ? Qt::AlignLeft : Qt::AlignRight);
    }
}

void TabroPanel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Limits the fills and the corner bands below to what has to be repainted.
    const QRect seen = event->rect();
    // Only the bands of its corners need the antialiased outline: between them the two edges
    // and the surface are plain fills, the same pixels (a page shows a tall panel mostly by its
    // middle, and a short one whole).
    constexpr int kCorner = 17;
    // A short one is drawn whole.
    if (height() < 3 * kCorner) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(theme().neutrals.border, 1));
        p.setBrush(theme().neutrals.surface);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        return;
    }
    // A radius of 16 on an outline inset by 0.5 ends 16.5 from the edge, so from row 17 on the
    // sides are straight. A panel 400 high has its middle in rows 17 to 382.
    const QRect middle = seen & QRect(0, kCorner, width(), height() - 2 * kCorner);
    if (!middle.isEmpty()) {
        p.fillRect(QRect(1, middle.top(), width() - 2, middle.height()), theme().neutrals.surface);
        // Whole pixel columns filled without antialiasing, matching a pen one wide centred on x =
        // 0.5.
        p.fillRect(QRect(0, middle.top(), 1, middle.height()), theme().neutrals.border);
        p.fillRect(QRect(width() - 1, middle.top(), 1, middle.height()), theme().neutrals.border);
    }
    // A band is drawn as the outline of a panel just tall enough for both corners, placed so
    // that its band lies where the panel's does: the same edges cross those pixels.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // At 51 high, the far corners of the short outline begin well outside the 17 rows of the clip,
    // so only the near ones show. For a panel 400 high the lower outline runs from 348.5 to 399.5.
    constexpr double kShort = 3.0 * kCorner;
    const struct {
        QRect band;
        QRectF box;
    } bands[] = {{seen & QRect(0, 0, width(), kCorner), QRectF(outline.left(), outline.top(), outline.width(), kShort)},
                 {seen & QRect(0, height() - kCorner, width(), kCorner),
                  QRectF(outline.left(), outline.bottom() - kShort, outline.width(), kShort)}};
    for (const auto& [band, box] : bands) {
        // Often both bands are out of sight while a tall panel scrolls, and then no outline is
        // drawn.
        if (band.isEmpty())
            continue;
        // Saved and restored for each band, so that the clip of the first does not remain for the
        // second.
        p.save();
        p.setClipRect(band);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(theme().neutrals.border, 1));
        p.setBrush(theme().neutrals.surface);
        p.drawRoundedRect(box, 16, 16);
        p.restore();
    }
}

TabroPanelNote::TabroPanelNote(QString text, QWidget* parent) : TabroControl(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    _text = plainLabel(text, tabroKitFont(12));
    l->addWidget(_text);
    // Comes after the label is made, since restyle sets the colour on it.
    restyle();
}

void TabroPanelNote::setText(const QString& text) { _text->setText(text); }

void TabroPanelNote::restyle() { setColor(_text, theme().neutrals.muted); }

#include "moc_charts.cpp"
