/*
 * Measures, lays out and paints the frame around a workspace's pages: bottom and top bars, user
 * and select buttons, the sheet of sections, page tabs and the page header. Text is measured
 * first, with the size and weight it is drawn in, and the widths decide font size, column count or
 * arrangement. Bottom bar items keep no data of their own but read the bar's _params and _fit, so
 * the bar stores new parameters first, then syncs the items, then fits again. Choices leave
 * through callbacks; the sections sheet's callback also closes its dialog, which wakes the
 * coroutine waiting in showTabroSections().
 */
#include "widgets/workspace.h"

#include "async/owner_watch.h"
#include "i18n/tabro_strings.h"
#include "theme/colors.h"
#include "theme/motion.h"
#include "theme/tabro_theme_data.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"

#include <QCoro/QCoroSignal>

#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <limits>

// A lineHeight of 0 means "not given": merged() takes over only values above 0.
TabroTextStyle TabroTextStyle::base() {
    return TabroTextStyle{.size = 14.0, .weight = 400, .lineHeight = 0, .letterSpacing = interTracking(14)};
}

// Fields set in over win, the others stay. Spacing is not worked out again when only the size
// changes: labelStyle() is 12 px but keeps the interTracking(14) of base().
TabroTextStyle TabroTextStyle::merged(const TabroTextStyle& over) const {
    TabroTextStyle s = *this;
    if (over.size)
        s.size = over.size;
    if (over.weight)
        s.weight = over.weight;
    if (over.lineHeight > 0)
        s.lineHeight = over.lineHeight;
    if (over.letterSpacing)
        s.letterSpacing = over.letterSpacing;
    return s;
}

// textScale enlarges the glyphs only. Letter spacing is in absolute pixels, taken from the
// unscaled size, and singleLineWidth() does the same so that measured and drawn widths agree.
QFont TabroTextStyle::font(double textScale) const {
    QFont f = tabroKitFont(pixelSize() * textScale, weight.value_or(400));
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing.value_or(interTracking(pixelSize())));
    return f;
}

namespace {
// Qt's font engine draws and measures at whole pixel sizes; label fitting works in fractions.
// Widths at a fractional size lie between those of the two whole sizes around it, so the
// result is continuous, grows with the size and equals the real metrics at whole sizes.
double widthAt(const QString& text, double px, int weight, double spacing) {
    if (text.isEmpty())
        return 0;
    // For 12.4 px this measures at 12 and 13 and takes the width at 12 plus 0.4 of the difference.
    const double lo = std::floor(px), hi = std::ceil(px);
    auto at = [&](double size) {
        QFont f = tabroKitFont(std::max(1.0, size), weight);
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        return QFontMetricsF(f).horizontalAdvance(text);
    };
    // Whole sizes are measured directly, without interpolation. Between 0 and 1 px there is no
    // lower size to measure, so the width at 1 px is used; a size of 0 gives a width of 0.
    if (lo == hi || lo < 1)
        return at(std::max(1.0, hi)) * (hi < 1 ? px : 1.0);
    return at(lo) + (px - lo) * (at(hi) - at(lo));
}

// Takes the style as it stands, without merging it over base(). Callers that want the kit's
// defaults merge first, as tabroTextWidth() does.
double singleLineWidth(const QString& text, const TabroTextStyle& style, double scale) {
    return widthAt(text, style.pixelSize() * scale, style.weight.value_or(400),
                   style.letterSpacing.value_or(interTracking(style.pixelSize())));
}

QStringList wordsOf(const QStringList& texts) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QStringList words;
    for (const QString& t : texts)
        words += t.split(space, Qt::SkipEmptyParts);
    return words;
}
} // namespace

// Gives the width of the widest text, each on one line, at the text scale of context.
int tabroTextWidth(const QWidget* context, const QStringList& texts, const TabroTextStyle& style) {
    if (texts.isEmpty())
        return 0;
    const TabroTextStyle merged = TabroTextStyle::base().merged(style);
    const double scale = tabroTextScale(context);
    double widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, singleLineWidth(t, merged, scale));
    // Rounds up so that the text fits in whole pixels. The tiny subtraction keeps floating-point
    // noise from adding a pixel: 57.0000000001 gives 57, while 57.2 gives 58.
    return int(std::ceil(widest - 1e-9));
}

QString unbroken(const QString& text) {
    QString s = text;
    s.replace(QChar(u' '), QChar(0x00A0));
    return s;
}

// The rules written out; for texts with characters outside the basic plane.
static QString unbrokenNumbersByRules(const QString& text) {
    // Glues thousands groups: the space needs a digit before it and exactly three digits after it.
    // "12 500" is glued, "12 5000" is not.
    static const QRegularExpression groups(QStringLiteral("(?<=\\d) (?=\\d{3}(?!\\d))"));
    static const QRegularExpression units(QStringLiteral("(?<=\\d) (?=[₸%])"));
    static const QRegularExpression number(QStringLiteral("(?<=№) (?=\\d)"));
    QString s = text;
    s.replace(groups, QStringLiteral("\u00A0"));
    s.replace(units, QStringLiteral("\u00A0"));
    s.replace(number, QStringLiteral("\u00A0"));
    return s;
}

// Gives back text itself when there is nothing to glue; a copy is made only at the first space
// that needs it.
QString unbrokenNumbers(const QString& text) {
    // Rows call this for every text they hold: one scan finds the spaces to glue. Each rule
    // looks only at the characters around a space, never at another space, so one pass
    // answers what the three rules applied one after another would.
    QString s;
    const qsizetype n = text.size();
    // A position past the end counts as "not a digit", so the look-ahead below needs no bounds
    // checks and a group may end the text.
    const auto digit = [&text, n](qsizetype at) { return at < n && text[at].isDigit(); };
    for (qsizetype i = 0; i < n; ++i) {
        // A character outside the basic plane takes two code units, and the tests below look at
        // single units. Such texts go through the regular expressions from the start; whatever was
        // glued so far is dropped with s.
        if (text[i].isSurrogate())
            return unbrokenNumbersByRules(text);
        if (text[i] != u' ' || i == 0)
            continue;
        const QChar before = text[i - 1];
        const QChar after = i + 1 < n ? text[i + 1] : QChar();
        // In "1 250 000" the first space is followed by three digits and then a space, the second
        // by three digits and the end, so both are glued. A fourth digit would mean this is no
        // thousands group.
        const bool group = before.isDigit() && digit(i + 1) && digit(i + 2) && digit(i + 3) && !digit(i + 4);
        const bool unit = before.isDigit() && (after == u'\u20B8' || after == u'%');
        const bool numbered = before == u'\u2116' && after.isDigit();
        if (group || unit || numbered) {
            // s stays null until the first replacement, which makes it the mark for "nothing
            // changed yet". One unit replaces one unit, so positions in s and text stay the same.
            if (s.isNull())
                s = text;
            s[i] = QChar(0x00A0);
        }
    }
    return s.isNull() ? text : s;
}

namespace TabroFit {
// The style must already be merged, as it is measured as given. Without any words the result is 0.
double longestWord(const QStringList& texts, const TabroTextStyle& style, double textScale) {
    double widest = 0;
    for (const QString& w : wordsOf(texts))
        widest = std::max(widest, singleLineWidth(w, style, textScale));
    return widest;
}

// Gives the factor by which the size must shrink for the widest word to fit the width, or 1 when
// it fits already. Splitting only at plain spaces keeps parts joined by a no-break space together
// as one word.
double wordFit(const QString& text, const TabroTextStyle& style, double width, double textScale) {
    double widest = 0;
    for (const QString& w : text.split(QChar(u' ')))
        widest = std::max(widest, singleLineWidth(w, style, textScale));
    // A word of 100 in a width of 80 gives 0.8 * 0.98 = 0.784. Letter spacing does not shrink with
    // the size, so width is not strictly proportional to it; the 2 % is a margin for that. An
    // infinite width asks for no shrinking.
    if (std::isfinite(width) && widest > width)
        return width / widest * 0.98;
    return 1.0;
}

// With words of 60, 30 and 50, a space of 4 and a width of 100, the first two share a line (94)
// and the third would reach 148, so the count is 2.
int lineCount(const QString& text, const TabroTextStyle& style, double width, double textScale) {
    // Greedy breaking at spaces; a word wider than the line breaks between characters.
    const double space = singleLineWidth(QStringLiteral(" "), style, textScale);
    int lines = 0;
    double used = 0;
    // open tells that a line has been started. Without it the first word would be charged for a
    // space before it and joined to a line that was never counted.
    bool open = false;
    for (const QString& word : text.split(QChar(u' '), Qt::SkipEmptyParts)) {
        const double w = singleLineWidth(word, style, textScale);
        if (open && used + space + w <= width) {
            used += space + w;
            continue;
        }
        if (w <= width) {
            ++lines;
            used = w;
            open = true;
            continue;
        }
        // A word wider than the line starts on a line of its own and is cut where the next
        // character would overflow. Its last piece leaves the line open, so the following word may
        // still join it.
        QString part;
        for (const QChar c : word) {
            const QString next = part + c;
            // A piece takes at least one character even if that is wider than the line, so that
            // the splitting moves on at a width of 0.
            if (!part.isEmpty() && singleLineWidth(next, style, textScale) > width) {
                ++lines;
                part = c;
            } else {
                part = next;
            }
        }
        ++lines;
        used = singleLineWidth(part, style, textScale);
        open = true;
    }
    // Text made of spaces alone counts as no line.
    return std::max(lines, text.trimmed().isEmpty() ? 0 : 1);
}

// Finds a size at which the widest word fits and the text takes at most two lines. It starts from
// the factor of wordFit() and then goes down in steps of 6 %.
double fittedSize(const QString& text, const TabroTextStyle& style, double width, double textScale) {
    double size = style.pixelSize() * wordFit(text, style, width, textScale);
    // Counting lines makes no sense without a limit, and wordFit() has left the size as it was.
    if (!std::isfinite(width))
        return size;
    TabroTextStyle s = style;
    // Twelve steps bound the work and the shrinking: 0.94 to the power of 12 is about 0.48, so the
    // result is no less than roughly 48 % of the starting size. A text that still needs more lines
    // is returned at that size, and the caller has to cope with it.
    for (int i = 0; i < 12; ++i) {
        s.size = size;
        if (lineCount(text, s, width, textScale) <= 2)
            break;
        size *= 0.94;
    }
    return size;
}
} // namespace TabroFit

// ---- dense marker

TabroDense::TabroDense(bool dense, QWidget* parent) : QWidget(parent), _dense(dense) {
    // The marker has its own layout without margins, so wrapping a part in it takes no room.
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

void TabroDense::setChild(QWidget* child) { layout()->addWidget(child); }

// The nearest marker decides, context itself included. A TabroDense(false) inside a dense part
// therefore turns density off again for what it holds; without a marker the answer is false.
bool TabroDense::of(const QWidget* context) {
    for (const QWidget* w = context; w; w = w->parentWidget())
        if (auto* d = qobject_cast<const TabroDense*>(w))
            return d->dense();
    return false;
}

// ---- bottom navigation

class TabroBottomNavItem : public TabroPressable {
public:
    // An item finds its data through _index in the bar's _params, so the index has to stay inside
    // destinations. That is why the bar makes new items whenever the number of destinations
    // changes.
    TabroBottomNavItem(TabroBottomNav* nav, int index) : TabroPressable(nav), _nav(nav), _index(index) {
        _fill = new QVariantAnimation(this);
        connect(_fill, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        // Both ends are set before sync() reads currentValue(), so the animation has a valid value
        // from the start.
        _fill->setStartValue(0.0);
        _fill->setEndValue(0.0);
        sync(true);
    }

    // Brings the item in line with the bar's current _params: names, tap handler and the fading of
    // the pill. immediate skips the fade, as wanted for an item that has just been made.
    void sync(bool immediate) {
        const auto& p = _nav->_params;
        const auto& d = p.destinations[size_t(_index)];
        setObjectName(d.key);
        setAccessibleName(d.label);
        setToolTip({});
        const bool selected = _index == p.selectedIndex;
        setProperty("selected", selected);
        if (p.onSelect) {
            // The handler holds its own copy of onSelect instead of reaching into _params, which
            // setParams() replaces.
            auto onSelect = p.onSelect;
            const int i = _index;
            setOnTap([onSelect, i] { onSelect(i); });
        } else {
            setOnTap(nullptr);
        }
        const double target = selected ? 1.0 : 0.0;
        // Read before the end points change, because setting them computes the current value anew.
        // A selection that changes halfway continues from there: a pill at 0.4 fades from 0.4 back
        // to 0 instead of jumping to 1 first.
        const double now = _fill->currentValue().isValid() ? _fill->currentValue().toDouble() : target;
        _fill->stop();
        // QVariantAnimation refuses a negative duration, hence the lower bound of 0.
        _fill->setDuration(immediate ? 0 : std::max(0, TabroMotion::of(this, 100)));
        _fill->setStartValue(now);
        _fill->setEndValue(target);
        // With a duration of 0 the animation reaches its end value as soon as it starts, so the
        // pill takes its final state without a frame in between.
        if (_fill->duration() == 0) {
            _fill->setCurrentTime(0);
            _fill->start();
        } else {
            _fill->start();
        }
        update();
    }

    // Items are made before refit() fills _fit, so useShort may not have an entry for this index
    // yet. The full label stands in until then.
    QString shownLabel() const {
        const auto& d = _nav->_params.destinations[size_t(_index)];
        const auto& fit = _nav->_fit;
        const bool useShort = size_t(_index) < fit.useShort.size() && fit.useShort[size_t(_index)];
        return useShort ? d.shortLabel : d.label;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto& t = theme();
        const auto& d = _nav->_params.destinations[size_t(_index)];
        const bool selected = property("selected").toBool();
        // The pill's opacity follows the animation, while text and icon colours change at once
        // with the selection.
        const double fill = _fill->currentValue().isValid() ? _fill->currentValue().toDouble() : (selected ? 1 : 0);
        const QRectF pill = QRectF(rect()).adjusted(2, 0, -2, 0);
        QColor action = t.action();
        action.setAlphaF(fill);
        QPainterPath path;
        path.addRoundedRect(pill, 12, 12);
        p.fillPath(path, action);
        const QColor fg = selected ? readableOn(t.action()) : t.neutrals.muted;
        const double scale = _nav->scaler();
        const double size = _nav->_fit.size;
        // Qt draws at whole pixel sizes: lay the label out at the next whole size and scale
        // the painter down to the fitted size, so the drawing breaks where the fitting did.
        const double px = size * scale;
        // A fitted size of 11.4 px is laid out at 12 with k = 0.95. The small subtraction keeps a
        // size that is whole but for rounding noise from going up to the next one.
        const double whole = std::ceil(px - 1e-9);
        const double k = px / whole;
        TabroTextStyle style = TabroBottomNav::labelStyle();
        // font() multiplies by scale again, so the size is divided by it here to end up at exactly
        // the whole pixel size.
        style.size = whole / scale;
        // Fitting measures every label at 600, the heavier of the two weights, so the common size
        // does not change when the selection moves.
        style.weight = selected ? 600 : 500;
        const QFont font = style.font(scale);
        // The width is given in the coordinates of the scaled painter: a slot of 76 at k = 0.95 is
        // laid out as 80 and shrinks back to 76 when drawn.
        const double slotW = width() / k;
        const double lineH = whole * 1.2;
        const QString text = shownLabel();
        QTextLayout layout(text, font);
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<QTextLine> lines;
        // Lines beyond the second are not kept; the drawing loop below elides what is left over.
        for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < 2; line = layout.createLine()) {
            line.setLineWidth(slotW);
            lines.push_back(line);
        }
        layout.endLayout();
        // Icon of 22, gap of 4 and the lines at their drawn height are centred in the pill as one
        // block, so a label of one line sits lower than one of two.
        const double contentH = 22 + 4 + lineH * k * double(lines.size());
        double y = pill.top() + (pill.height() - contentH) / 2;
        const QRectF iconBox(pill.center().x() - 11, y, 22, 22);
        if (!d.icon.isNull())
            d.icon.paint(&p, iconBox.toRect(), Qt::AlignCenter, selected ? QIcon::Selected : QIcon::Normal);
        else {
            p.setPen(QPen(fg, 2));
            p.drawEllipse(iconBox.adjusted(4, 4, -4, -4));
        }
        if (d.badge > 0) {
            const QString b = d.badge > 99 ? QStringLiteral("99+") : QString::number(d.badge);
            const QFont bf = tabroKitFont(10, 700);
            // The least width equals the height of 16, which makes a badge with one digit a
            // circle. Longer numbers get 4 px on each side.
            const double bw = std::max(16.0, QFontMetricsF(bf).horizontalAdvance(b) + 8);
            const QRectF badge(iconBox.right() - 6, iconBox.top() - 4, bw, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(t.problem.foreground);
            p.drawRoundedRect(badge, 8, 8);
            p.setPen(readableOn(t.problem.foreground));
            p.setFont(bf);
            p.drawText(badge, Qt::AlignCenter, b);
        }
        // From here on coordinates are in the layout's scale. restore() has to come before
        // paintOverlay(), which would otherwise be drawn shrunk and moved down.
        p.save();
        p.translate(0, iconBox.bottom() + 4);
        p.scale(k, k);
        p.setPen(fg);
        p.setFont(font);
        double ly = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            QTextLine& line = lines[i];
            QString part = text.mid(line.textStart(), line.textLength());
            // Text left after the second line means the label did not fit even at the smallest
            // size. The whole rest is then elided from the start of that line, so the ellipsis
            // shows that something is missing.
            if (i == 1 && line.textStart() + line.textLength() < text.size())
                part = QFontMetricsF(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, slotW);
            // A line broken at a space still carries that space, which would push the centred text
            // to the left.
            p.drawText(QRectF(0, ly, slotW, lineH), Qt::AlignHCenter | Qt::AlignVCenter, part.trimmed());
            ly += lineH;
        }
        p.restore();
        paintOverlay(p);
    }

private:
    TabroBottomNav* _nav;
    int _index;
    QVariantAnimation* _fill;
};

// The one style for both measuring and drawing the labels; paintEvent() changes only its size and
// weight. Fitting and drawing would drift apart if either used another.
TabroTextStyle TabroBottomNav::labelStyle() {
    return TabroTextStyle::base().merged({.size = 12.0, .weight = 600, .lineHeight = 1.2});
}

// Chooses one font size for all labels, and for each whether its short form is shown. The size is
// the smallest any label needs: with 12, 12 and 10.5 all are drawn at 10.5, unless the lower limit
// is higher.
TabroBottomNav::Fit TabroBottomNav::fit(const std::vector<TabroNavDestination>& destinations, double width,
                                        double textScale) {
    Fit f;
    const size_t n = destinations.size();
    f.useShort.assign(n, false);
    // Without this, common would stay infinite and become the font size.
    if (n == 0) {
        f.size = 12;
        return f;
    }
    const double slot = n < 2 ? width : width / double(n);
    const double m = smallest(textScale);
    const TabroTextStyle style = labelStyle();
    double common = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < n; ++i) {
        const auto& d = destinations[i];
        double size = TabroFit::fittedSize(d.label, style, slot, textScale);
        // The short form is a last resort, taken only when the full label would have to go below
        // the smallest allowed size. A destination without one keeps its full label.
        if (size < m && !d.shortLabel.isEmpty()) {
            f.useShort[i] = true;
            size = TabroFit::fittedSize(d.shortLabel, style, slot, textScale);
        }
        common = std::min(common, size);
    }
    // The lower limit wins even if a label needs less. Such a label may not fit in two lines, and
    // paintEvent() elides it.
    f.size = std::max(common, m);
    return f;
}

TabroBottomNav::TabroBottomNav(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("tabroBottomNav"));
    rebuild();
}

// With the same number of destinations the items are kept, so a change of selection can fade.
// Another number needs new items, because each one stands for a fixed index.
void TabroBottomNav::setParams(Params params) {
    // Has to be compared before the move below replaces the old destinations.
    const bool sameCount = params.destinations.size() == _params.destinations.size();
    _params = std::move(params);
    if (sameCount) {
        // Runs after _params is replaced, since sync() reads the new values from the bar. refit()
        // follows because the labels may have changed as well.
        for (auto* item : _items)
            item->sync(false);
        refit();
    } else {
        rebuild();
    }
}

// The user's text scale counts only up to maxTextScale. fit(), sizeHint() and the items' painting
// all take the scale from here and so agree on it.
double TabroBottomNav::scaler() const { return std::min(tabroTextScale(this), maxTextScale); }

void TabroBottomNav::rebuild() {
    for (auto* item : _items)
        delete item;
    _items.clear();
    for (size_t i = 0; i < _params.destinations.size(); ++i) {
        auto* item = new TabroBottomNavItem(this, int(i));
        // A child added to a parent that is already visible stays hidden until it is shown.
        item->show();
        _items.push_back(item);
    }
    refit();
}

// Computes the common label size and places the items. It has to run after every change of width,
// labels, font or number of items.
void TabroBottomNav::refit() {
    const double inner = std::max(0, width() - 8);
    _fit = fit(_params.destinations, inner, scaler());
    const int n = int(_items.size());
    const int top = 6;
    const int bottom = 14;
    for (int i = 0; i < n; ++i) {
        // Both edges are rounded from the whole width rather than adding up a rounded item width,
        // so neighbours meet without a gap. An inner width of 100 with three items gives edges at
        // 0, 33, 67 and 100.
        const int x0 = 4 + int(std::round(inner * i / n));
        const int x1 = 4 + int(std::round(inner * (i + 1) / n));
        _items[size_t(i)]->setGeometry(x0, top, x1 - x0, std::max(44, height() - top - bottom));
        _items[size_t(i)]->update();
    }
    updateGeometry();
}

QSize TabroBottomNav::sizeHint() const {
    const double s = scaler();
    // Reserves room for two label lines whether or not they are used, so the bar keeps its height
    // when labels change. At scale 1 that is 8 + 22 + 4 + 28.8 + 8 = 70.8, rounded up to 71, and
    // 91 with the margins of 6 and 14.
    const int pill = std::max(44, int(std::ceil(8 + 22 + 4 + 2 * 12 * s * 1.2 + 8)));
    return {360, 6 + pill + 14};
}

void TabroBottomNav::resizeEvent(QResizeEvent*) { refit(); }

void TabroBottomNav::changeEvent(QEvent* event) {
    // Another font or language changes the width of the labels, so the size found earlier no
    // longer holds.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
        refit();
    TabroControl::changeEvent(event);
}

void TabroBottomNav::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const auto& t = theme();
    p.fillRect(rect(), t.neutrals.surface);
    p.fillRect(QRect(0, 0, width(), 1), t.neutrals.border);
}

// ---- avatar, user button

QString tabroInitials(const QString& name) {
    // Takes the first character of the first two words: "north gate shop" gives "NG", one word
    // gives one letter, and a blank name gives "?".
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList parts = name.trimmed().split(space, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("?");
    // Cuts at a grapheme boundary, since a visible character may consist of several code units,
    // for instance a letter with a combining accent. Taking a single unit could split it.
    auto first = [](const QString& word) {
        QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, word);
        const qsizetype end = f.toNextBoundary();
        return word.left(end > 0 ? end : 1);
    };
    QString s = first(parts[0]);
    if (parts.size() > 1)
        s += first(parts[1]);
    return s.toUpper();
}

TabroAvatar::TabroAvatar(QString name, int size, bool outlined, QWidget* parent)
    : TabroControl(parent), _name(std::move(name)), _size(size), _outlined(outlined) {
    setFixedSize(size, size);
}

void TabroAvatar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    // Half a pixel inside the widget, so that the 1 px outline is not cut off at the edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (_outlined) {
        p.setPen(QPen(t.neutrals.border, 1));
        p.setBrush(t.neutrals.surface);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(t.neutral.background);
    }
    p.drawEllipse(r);
    QFont f = tabroKitFont(_size > 40 ? 14 : 13, 700);
    const QString text = initials();
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    // Shrinks wide initials to leave 3 px on each side: 40 px of text in a size of 36 turns 13 px
    // into 13 * 30 / 40 = 9.75.
    if (w > _size - 6)
        f = tabroKitFont((_size > 40 ? 14 : 13) * (_size - 6) / w, 700);
    p.setFont(f);
    p.setPen(t.neutrals.text);
    p.drawText(r, Qt::AlignCenter, text);
}

TabroUserButton::TabroUserButton(QString name, QString role, std::function<void()> onTap, QWidget* parent)
    : TabroPressable(parent), _name(std::move(name)), _role(std::move(role)) {
    setObjectName(QStringLiteral("tabroUserButton"));
    _avatar = new TabroAvatar(_name, 36, false, this);
    // Clicks on the avatar pass through to the button; otherwise the child would take them.
    _avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    setOnTap(std::move(onTap));
    setMinimumHeight(44);
    retranslate();
}

void TabroUserButton::retranslate() {
    const auto& s = TabroStrings::of(this);
    setAccessibleName(_role.isEmpty() ? s.user(_name) : s.userWithRole(_name, _role));
}

void TabroUserButton::setRole(QString role) {
    if (role == _role)
        return;
    _role = std::move(role);
    retranslate();
    updateGeometry();
    update();
}

// The fixed parts add up to 84. paintEvent() takes 52 on the left and 28 on the right, so at this
// width the text has 4 px to spare and is not shrunk.
QSize TabroUserButton::sizeHint() const {
    const double w = std::max(QFontMetricsF(tabroKitFont(14, 600)).horizontalAdvance(_name),
                              QFontMetricsF(tabroKitFont(12)).horizontalAdvance(_role));
    return {int(std::ceil(8 + 36 + 8 + w + 4 + 20 + 8)), 44};
}

void TabroUserButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    _avatar->move(8, (height() - 36) / 2);
    const double textLeft = 8 + 36 + 8;
    const double textW = std::max(0.0, width() - textLeft - 28);
    // Scales the font so that the text just fits: 14 px text measuring 200 in a room of 150
    // becomes 10.5, if the lower limit allows it. The inner min() keeps a font that starts below
    // the limit from being enlarged.
    auto shrunk = [&](double px, int weight, const QString& text) {
        QFont f = tabroKitFont(px, weight);
        const double w = QFontMetricsF(f).horizontalAdvance(text);
        // No smaller than the smallest text: past that the line is elided.
        if (w > textW && w > 0)
            f = tabroKitFont(std::max(std::min(px, kTabroSmallestText), px * textW / w), weight);
        return f;
    };
    const double cy = height() / 2.0;
    p.setPen(t.neutrals.text);
    const QFont nameFont = shrunk(14, 600, _name);
    // A name alone is centred over the full height. With a role, the two lines meet at the middle,
    // 18 px above it and 16 below.
    if (_role.isEmpty()) {
        tabroDrawLine(p, QRectF(textLeft, 0, textW, height()), Qt::AlignLeft, _name, nameFont, QFontMetricsF(nameFont));
    } else {
        tabroDrawLine(p, QRectF(textLeft, cy - 18, textW, 18), Qt::AlignLeft, _name, nameFont, QFontMetricsF(nameFont));
        p.setPen(t.neutrals.muted);
        const QFont roleFont = shrunk(12, 400, _role);
        tabroDrawLine(p, QRectF(textLeft, cy, textW, 16), Qt::AlignLeft, _role, roleFont, QFontMetricsF(roleFont));
    }
    // Expand-more chevron.
    p.setPen(QPen(t.neutrals.muted, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c(width() - 16, cy);
    p.drawPolyline(QPolygonF{c + QPointF(-5, -2.5), c + QPointF(0, 2.5), c + QPointF(5, -2.5)});
    paintOverlay(p);
}

// ---- select button

TabroSelectButton::TabroSelectButton(Params params, QWidget* parent) : TabroPressable(parent), _params(std::move(params)) {
    setOnTap(_params.onTap);
    setAccessibleName(_params.label.isEmpty() ? _params.value : _params.label + QStringLiteral(": ") + _params.value);
    setMinimumHeight(40);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask for heightForWidth() only when the size policy says so. Without this a wrapped
    // value would be cut off at the preferred height.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

void TabroSelectButton::setParams(Params params) {
    // The same texts again (a bar redrawn after every page) lay nothing out again.
    const bool resized = params.value != _params.value || params.caption != _params.caption ||
                         params.icon.isNull() != _params.icon.isNull();
    // The comparison above needs the old values, so the move comes after it. label is left out
    // there because it appears only in the accessible name.
    _params = std::move(params);
    setOnTap(_params.onTap);
    setAccessibleName(_params.label.isEmpty() ? _params.value : _params.label + QStringLiteral(": ") + _params.value);
    if (resized)
        updateGeometry();
    update();
}

// The room between the parts at both ends: 12 on the left, 26 more for an icon (18 and a gap of
// 8), and 34 on the right for the chevron. In a box from 0 to 200 with an icon the text starts at
// 38 and is 128 wide.
QRectF TabroSelectButton::textRect(const QRectF& box) const {
    const double left = box.left() + 12 + (_params.icon.isNull() ? 0 : 26);
    return QRectF(left, box.top(), std::max(0.0, box.right() - 34 - left), box.height());
}

QSize TabroSelectButton::sizeHint() const {
    // Measured at the weights paintEvent() draws the value with: 600 next to a caption, 500 alone.
    double w = QFontMetricsF(tabroKitFont(14, _params.caption.isEmpty() ? 500 : 600)).horizontalAdvance(_params.value);
    if (!_params.caption.isEmpty())
        w += QFontMetricsF(tabroKitFont(14)).horizontalAdvance(_params.caption + QChar(u' '));
    // One more for the outline, which the text box stays inside.
    return {int(std::ceil(w)) + 12 + 34 + 1 + (_params.icon.isNull() ? 0 : 26), 40};
}

// With a caption the text stays on one line and the height is fixed. A value alone wraps: two
// lines of 17 px each give 34 + 16 = 50.
int TabroSelectButton::heightForWidth(int width) const {
    if (!_params.caption.isEmpty())
        return 40;
    const QRectF tr = textRect(QRectF(0, 0, width, 40));
    const QFontMetricsF fm(tabroKitFont(14, 500));
    const QRectF b = fm.boundingRect(QRectF(0, 0, tr.width(), 1e6), Qt::TextWordWrap, _params.value);
    return std::max(40, int(std::ceil(b.height())) + 16);
}

void TabroSelectButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& t = theme();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Disabled (a document that can no longer change): the value stays readable, muted.
    const bool on = isEnabled();
    const QColor ink = on ? t.neutrals.text : t.neutrals.muted;
    p.setPen(QPen(on ? t.neutrals.outline : t.neutrals.border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 10, 10);
    if (!_params.icon.isNull())
        _params.icon.paint(&p, QRect(12, (height() - 18) / 2, 18, 18), Qt::AlignCenter, on ? QIcon::Normal : QIcon::Disabled);
    const QRectF tr = textRect(box);
    if (_params.caption.isEmpty()) {
        p.setFont(tabroKitFont(14, 500));
        p.setPen(ink);
        p.drawText(tr, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, _params.value);
    } else {
        // One line: muted caption, then the value; the line fades out at its end when too long.
        QImage line(tr.size().toSize() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        // The image is made in device pixels and given the screen's ratio before painting starts,
        // so the drawing below uses the widget's units and stays sharp on dense screens.
        line.setDevicePixelRatio(devicePixelRatioF());
        line.fill(Qt::transparent);
        {
            // The text gets its own image because the fade erases pixels; applied directly to the
            // widget it would erase the background too. The inner block ends this painter before
            // the image is drawn.
            QPainter lp(&line);
            lp.setRenderHint(QPainter::TextAntialiasing);
            const QString cap = _params.caption + QChar(u' ');
            const QFont cf = tabroKitFont(14, 400);
            lp.setFont(cf);
            lp.setPen(t.neutrals.muted);
            // The rectangle is far wider than any line needs, so the text runs on and is cut by
            // the edge of the image.
            lp.drawText(QRectF(0, 0, 1e5, tr.height()), Qt::AlignVCenter | Qt::AlignLeft, cap);
            const double cw = QFontMetricsF(cf).horizontalAdvance(cap);
            const QFont vf = tabroKitFont(14, 600);
            lp.setFont(vf);
            lp.setPen(ink);
            lp.drawText(QRectF(cw, 0, 1e5, tr.height()), Qt::AlignVCenter | Qt::AlignLeft, _params.value);
            const double total = cw + QFontMetricsF(vf).horizontalAdvance(_params.value);
            // A line of 180 in a width of 150 fades from 126 to 150. A line that fits keeps its
            // end sharp.
            if (total > tr.width()) {
                QLinearGradient fade(tr.width() - 24, 0, tr.width(), 0);
                fade.setColorAt(0, Qt::black);
                fade.setColorAt(1, Qt::transparent);
                // DestinationIn keeps the existing pixels in proportion to the alpha of what is
                // painted over them. Only the gradient's opacity counts, not its black.
                lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                lp.fillRect(QRectF(tr.width() - 24, 0, 24, tr.height()), fade);
            }
        }
        p.drawImage(tr.topLeft(), line);
    }
    p.setPen(QPen(t.neutrals.muted, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c(width() - 18, height() / 2.0);
    p.drawPolyline(QPolygonF{c + QPointF(-5, -2.5), c + QPointF(0, 2.5), c + QPointF(5, -2.5)});
    paintOverlay(p);
}

// ---- workspace bar

TabroWorkspaceBar::TabroWorkspaceBar(Params params, QWidget* parent) : TabroControl(parent) {
    setObjectName(QStringLiteral("tabroWorkspaceBar"));
    setMinimumHeight(60);
    auto* row = new QHBoxLayout(this);
    // The extra pixel at the bottom makes up for the border line that paintEvent() draws there.
    row->setContentsMargins(16, 8, 16, 9);
    row->setSpacing(12);
    if (params.brand)
        row->addWidget(params.brand);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    for (QWidget* item : params.items) {
        // Preferred lets the row press an item below its size hint, and the next line lifts any
        // fixed minimum that would prevent it. The vertical policy is kept.
        item->setSizePolicy(QSizePolicy::Preferred, item->sizePolicy().verticalPolicy());
        item->setMinimumWidth(0);
        middle->addWidget(item);
    }
    // The stretch takes the spare width, so the items stay together on the left at their own size.
    middle->addStretch(1);
    row->addLayout(middle, 1);
    if (params.trailing) {
        // The limit keeps a long trailing part from taking the room of the items.
        params.trailing->setMaximumWidth(params.trailingMaxWidth);
        row->addWidget(params.trailing);
    }
}

void TabroWorkspaceBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const auto& t = theme();
    p.fillRect(rect(), t.neutrals.surface);
    p.fillRect(QRect(0, height() - 1, width(), 1), t.neutrals.border);
}

// ---- sections sheet

namespace {
// Holds its own copy of the destination, and its selection is fixed when it is made. Unlike a
// bottom bar item it has no way to be updated.
class SectionTile : public TabroPressable {
public:
    SectionTile(const TabroNavDestination& d, bool selected, QWidget* parent)
        : TabroPressable(parent), _d(d), _selected(selected) {
        setObjectName(d.key);
        setAccessibleName(d.label);
        setProperty("selected", selected);
        setMinimumHeight(76);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto& t = theme();
        const QColor fill = _selected ? t.action() : t.neutrals.background;
        const QColor fg = _selected ? readableOn(t.action()) : t.neutrals.muted;
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()), 12, 12);
        const QRectF icon(width() / 2.0 - 11, 14, 22, 22);
        if (!_d.icon.isNull())
            _d.icon.paint(&p, icon.toRect());
        else {
            p.setPen(QPen(fg, 2));
            p.drawEllipse(icon.adjusted(4, 4, -4, -4));
        }
        p.setPen(fg);
        p.setFont(tabroKitFont(13, _selected ? 600 : 500));
        // Starts 6 px below the icon and ends 4 px above the edge. The 4 px on each side are the 8
        // that columnsFor() takes off the tile width.
        p.drawText(QRectF(4, icon.bottom() + 6, width() - 8, height() - icon.bottom() - 10),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, _d.label);
        paintOverlay(p);
    }

private:
    TabroNavDestination _d;
    bool _selected;
};

// The label is made without a parent, so the caller has to give it one, which then owns it. Plain
// text shows names with markup characters just as they are written.
QLabel* sheetLabel(const QString& text, const QFont& font, const QColor& color) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(font);
    tabroSetTextColor(l, color);
    return l;
}
} // namespace

// Starts with four columns and drops one at a time until the longest word fits a tile without
// breaking: a word of 80 needs tiles of at least 88. Two columns are the least, even if the word
// is still too wide.
int TabroSectionsSheet::columnsFor(double widest, double width) {
    int n = 4;
    while (n > 2 && widest > tileWidth(n, width) - 8)
        --n;
    return n;
}

TabroSectionsSheet::TabroSectionsSheet(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("tabroSections"));
    // The scroll area keeps the body as wide as its viewport. The height comes from the minimum
    // that relayout() sets on the body, and only that makes the sheet scroll.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    _body = new QWidget;
    scroll->setWidget(_body);
    const auto& t = theme();
    // Each handler below keeps its own copy of the callback. It gets the index of the chosen
    // destination, -1 for editing, or none for closing.
    auto done = _params.onDone;
    auto* title = sheetLabel(_params.title, tabroKitFont(21, 700), t.neutrals.text);
    title->setParent(_body);
    title->setObjectName(QStringLiteral("tabroSections.title"));
    _close = new TabroRoundButton(TabroRoundButton::Glyph::close, TabroStrings::of(this).close(),
                                  [done] {
                                      if (done)
                                          done(std::nullopt);
                                  },
                                  false, _body);
    _close->setObjectName(QStringLiteral("tabroSections.close"));
    QString previous;
    for (size_t i = 0; i < _params.destinations.size(); ++i) {
        const auto& d = _params.destinations[i];
        // Only neighbours are compared, so a group that comes back later gets its caption again:
        // groups A, A, B, A make three runs.
        if (i == 0 || d.group != previous) {
            // A new run of a group; one without a caption shows none.
            QLabel* caption = d.group.isEmpty() ? nullptr : sheetLabel(d.group.toUpper(), tabroKitFont(12, 600), t.neutrals.muted);
            if (caption) {
                caption->setParent(_body);
                caption->setAccessibleDescription(QStringLiteral("heading"));
            }
            // Both lists have to grow together. relayout() takes the next entry of _captions at
            // each null in _tiles, so a group without a caption needs its null entry here too.
            _captions.push_back(caption);
            _tiles.push_back(nullptr);  // a group break
        }
        previous = d.group;
        auto* tile = new SectionTile(d, _params.current && *_params.current == int(i), _body);
        const int index = int(i);
        tile->setOnTap([done, index] {
            if (done)
                done(index);
        });
        _tiles.push_back(tile);
    }
    _noteLabel = sheetLabel(_params.note, tabroKitFont(13), t.neutrals.muted);
    _noteLabel->setParent(_body);
    auto* edit = new TabroSelectButton({.value = _params.editLabel,
                                        .onTap =
                                            [done] {
                                                if (done)
                                                    done(-1);
                                            }},
                                       _body);
    edit->setObjectName(QStringLiteral("tabroSections.edit"));
    _edit = edit;
    // Comes last, because relayout() uses the title, the close button, the note and the edit
    // button, which must all exist by then.
    relayout();
}

void TabroSectionsSheet::retranslate() {
    // Only the close button takes its text from TabroStrings; the other texts were handed in
    // through Params.
    _close->setToolTip(TabroStrings::of(this).close());
    _close->setAccessibleName(TabroStrings::of(this).close());
}

void TabroSectionsSheet::resizeEvent(QResizeEvent* e) {
    TabroControl::resizeEvent(e);
    relayout();
}

// Places everything by hand from top to bottom, with y as the top of the current row and rowBottom
// as the lower edge of what was placed last.
void TabroSectionsSheet::relayout() {
    const int margin = 20;
    const double W = std::max(100, width() - 2 * margin);
    QStringList labels;
    for (const auto& d : _params.destinations)
        labels << d.label;
    // Measured at 600, the weight of the selected tile, so that its label fits too.
    const double widest = TabroFit::longestWord(
        labels, TabroTextStyle::base().merged({.size = 13.0, .weight = 600}), tabroTextScale(this));
    _columns = columnsFor(widest, W);
    const double tileW = tileWidth(_columns, W);
    // The title has no member of its own and is found by the object name set in the constructor,
    // so the two names have to stay the same.
    auto* title = _body->findChild<QLabel*>(QStringLiteral("tabroSections.title"));
    int y = 16;
    title->setGeometry(margin, y, int(W) - 52, 44);
    _close->move(margin + int(W) - _close->width(), y);
    y += 56;
    size_t captionIndex = 0;
    int col = 0;
    double x = margin;
    int rowBottom = y;
    for (QWidget* tile : _tiles) {
        if (!tile) {
            // The first group starts right below the title. Each later one goes 12 px below the
            // last row, even if that row was not full.
            if (col != 0 || captionIndex > 0)
                y = rowBottom + 12;
            col = 0;
            x = margin;
            QWidget* caption = _captions[captionIndex++];
            if (caption) {
                caption->setGeometry(margin, y, int(W), 18);
                y += 24;
            }
            rowBottom = y;
            continue;
        }
        // The row changes only when another tile is waiting, so a full last row leaves no empty
        // one behind. Six tiles in four columns, without captions, lie at y = 72 and y = 156.
        if (col == _columns) {
            col = 0;
            x = margin;
            y = rowBottom + 8;
        }
        const int h = 76;
        // Tile widths can be fractions. The aligned rectangle covers the whole fractional one, so
        // a tile may come out a little wider and the gap a little smaller than 8.
        tile->setGeometry(QRectF(x, y, tileW, h).toAlignedRect());
        rowBottom = y + h;
        x += tileW + 8;
        ++col;
    }
    y = rowBottom + 16;
    // The cast holds because the constructor makes _noteLabel with sheetLabel(). QWidget uses -1
    // for "no height for this width", hence the lower bound of 0 below.
    const int noteH = static_cast<QLabel*>(_noteLabel)->heightForWidth(int(W));
    _noteLabel->setGeometry(margin, y, int(W), std::max(0, noteH));
    y += std::max(0, noteH) + 12;
    _edit->setGeometry(margin, y, int(W), 44);
    _body->setMinimumHeight(y + 44 + 20);
}

// Shows the sheet as a dialog and waits for the answer: a destination's index, -1 for the edit
// button, or none when it was closed without a choice.
QCoro::Task<std::optional<int>> showTabroSections(QWidget* context, std::vector<TabroNavDestination> destinations,
                                                  QString editLabel, QString note, std::optional<int> current,
                                                  QString title) {
    // Shared between this coroutine and the sheet's callback, so whichever lives longer still has
    // a valid place for the answer.
    auto result = std::make_shared<std::optional<int>>();
    const TabroOwnerWatch<QDialog> dialog(new QDialog(context ? context->window() : nullptr));
    dialog->setObjectName(QStringLiteral("tabroSectionsDialog"));
    dialog->setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    // The callback must not keep a bare pointer to the dialog; the guard turns null once the
    // dialog is destroyed.
    QPointer<QDialog> guard = dialog.owner();
    column->addWidget(new TabroSectionsSheet({.destinations = std::move(destinations),
                                              .current = current,
                                              .title = std::move(title),
                                              .note = std::move(note),
                                              .editLabel = std::move(editLabel),
                                              .onDone =
                                                  [result, guard](std::optional<int> answer) {
                                                      *result = answer;
                                                      // The answer is stored before accept(), because
                                                      // accept() emits finished(), and that is what the
                                                      // coroutine waits for before reading it.
                                                      if (guard)
                                                          guard->accept();
                                                  }},
                                             dialog));
    if (context)
        dialog->resize(context->window()->width(), std::min(context->window()->height(), 640));
    // open() returns at once and does not block the event loop as exec() would; the waiting is
    // done by co_await.
    dialog->open();
    // The dialog is removed only after the wait: the resumption is delivered through it.
    auto finishedCall = qCoro(dialog.owner(), &QDialog::finished);
    co_await dialog.step(finishedCall);
    dialog->deleteLater();
    // Still none if the dialog was closed without the callback, for instance with Escape.
    co_return *result;
}

// ---- page tabs and header

TabroPageTabs::TabroPageTabs(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(_params.key);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(40);
    setCursor(Qt::PointingHandCursor);
}

void TabroPageTabs::setLabels(const QStringList& labels) {
    _params.labels = labels;
    updateGeometry();
    update();
}

// Changes only what is shown and does not call onSelect. In turn a click calls onSelect without
// moving the mark, so the owner has to call this to show the new tab as selected.
void TabroPageTabs::setSelected(int index) {
    if (index == _params.selected)
        return;
    _params.selected = index;
    update();
}

// Every label is measured at 600, although only the selected one is drawn so, which keeps the tabs
// in place when the selection moves. The gap of 22 is also counted after the last label.
int TabroPageTabs::needed() const {
    int sum = 0;
    for (const QString& l : _params.labels)
        sum += tabroTextWidth(this, {l}, {14.0, 600, 0, std::nullopt}) + 22;
    return sum;
}

// Adds up the labels before this one with the same widths and gaps as needed(). With widths 50 and
// 70 the second label starts at 72. The index has to be a valid one.
QRectF TabroPageTabs::labelRect(int index) const {
    double x = 0;
    for (int i = 0; i < index; ++i)
        x += tabroTextWidth(this, {_params.labels[i]}, {14.0, 600, 0, std::nullopt}) + 22;
    return QRectF(x, 0, tabroTextWidth(this, {_params.labels[index]}, {14.0, 600, 0, std::nullopt}), height());
}

void TabroPageTabs::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const auto& t = theme();
    for (int i = 0; i < _params.labels.size(); ++i) {
        const bool sel = i == _params.selected;
        const QRectF r = labelRect(i);
        p.setFont(TabroTextStyle::base()
                      .merged({.size = 14.0, .weight = sel ? 600 : 500})
                      .font(tabroTextScale(this)));
        p.setPen(sel ? t.neutrals.text : t.neutrals.muted);
        p.drawText(r.adjusted(0, 0, 0, -4), Qt::AlignLeft | Qt::AlignVCenter, _params.labels[i]);
        if (sel)
            p.fillRect(QRectF(r.left(), height() - 2, r.width(), 2), t.action());
    }
}

void TabroPageTabs::mouseReleaseEvent(QMouseEvent* e) {
    if (!_params.onSelect || e->button() != Qt::LeftButton)
        return;
    // The gap to the right of a label belongs to it, so there is no dead space between tabs: with
    // a first label of 50, a click at 60 still selects it.
    for (int i = 0; i < _params.labels.size(); ++i)
        if (labelRect(i).adjusted(0, 0, 22, 0).contains(e->position())) {
            // The copy keeps the function alive during the call even if the handler removes this
            // bar. Nothing of the bar is used afterwards.
            auto onSelect = _params.onSelect;
            onSelect(i);
            return;
        }
}

// The bar becomes a child of context, which then owns it. No onSelect is given here.
TabroPageTabs* tabroPageTabBar(QWidget* context, const QStringList& labels, const QString& key) {
    return new TabroPageTabs({.labels = labels, .key = key}, context);
}

void TabroPageHeader::setTitle(const QString& title) {
    _params.title = title;
    _title->setText(title);
}

TabroPageHeader::TabroPageHeader(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("tabroPageHeader"));
    _grid = new QGridLayout(this);
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setHorizontalSpacing(28);
    _grid->setVerticalSpacing(0);
    _title = new QLabel(_params.title, this);
    _title->setTextFormat(Qt::PlainText);
    QFont f = tabroKitFont(24, 700);
    // The same spacing is used when relayout() measures the title, so the two values have to
    // change together.
    f.setLetterSpacing(QFont::AbsoluteSpacing, -0.48);
    _title->setFont(f);
    restyle();
    relayout();
}

// A title made in one theme stays readable in the other.
void TabroPageHeader::restyle() {
    tabroSetTextColor(_title, theme().neutrals.text);
    TabroControl::restyle();
}

void TabroPageHeader::resizeEvent(QResizeEvent* e) {
    TabroControl::resizeEvent(e);
    relayout();
}

// Chooses one of three arrangements by width and refills the grid only when the choice changes, so
// most steps of a resize cost no more than the comparison.
void TabroPageHeader::relayout() {
    const double W = width();
    Arrangement a = Arrangement::narrow;
    if (wide(this, W)) {
        a = Arrangement::row;
        // Title and tabs are stacked only if there is nothing trailing and the width of the tabs
        // is known. A title of 180 with tabs of 420 needs 180 + 28 + 420 = 628 and is stacked at a
        // width of 600. The 28 is the grid's horizontal spacing.
        if (_params.tabs && _params.tabsWidth && !_params.trailing) {
            const int titleW = tabroTextWidth(this, {_params.title}, {24.0, 700, 0, -0.48});
            if (titleW + 28 + *_params.tabsWidth > W)
                a = Arrangement::stacked;
        }
    }
    // _placed makes the first call fill the grid even if _arrangement already holds the value
    // chosen.
    if (_placed && a == _arrangement)
        return;
    _placed = true;
    _arrangement = a;
    // takeAt() hands the layout item over to the caller, who has to delete it. The widget inside
    // is not deleted and is added again below.
    while (_grid->count() > 0)
        delete _grid->takeAt(0);
    // Column stretch belongs to the grid and outlives the removed items, so what the previous
    // arrangement set would still pull the columns apart.
    for (int c = 0; c < 3; ++c)
        _grid->setColumnStretch(c, 0);
    switch (a) {
    case Arrangement::row:
        _grid->addWidget(_title, 0, 0, Qt::AlignBottom | Qt::AlignLeft);
        if (_params.tabs) {
            _grid->addWidget(_params.tabs, 0, 1, Qt::AlignBottom);
            _grid->setColumnStretch(1, 1);
            if (_params.trailing)
                _grid->addWidget(_params.trailing, 0, 2, Qt::AlignBottom | Qt::AlignRight);
        } else if (_params.trailing) {
            _grid->addWidget(_params.trailing, 0, 1, Qt::AlignBottom | Qt::AlignRight);
            _grid->setColumnStretch(1, 1);
        } else {
            _grid->setColumnStretch(0, 1);
        }
        break;
    case Arrangement::stacked:
        // This arrangement is chosen only when tabs is set, so the pointer needs no check here.
        _title->setMinimumHeight(_params.tabs->sizeHint().height());
        _grid->addWidget(_title, 0, 0, Qt::AlignBottom | Qt::AlignLeft);
        _grid->addWidget(_params.tabs, 1, 0);
        _grid->setColumnStretch(0, 1);
        break;
    case Arrangement::narrow:
        _grid->addWidget(_title, 0, 0, Qt::AlignVCenter | Qt::AlignLeft);
        _grid->setColumnStretch(0, 1);
        if (_params.trailing)
            _grid->addWidget(_params.trailing, 0, 1, Qt::AlignVCenter | Qt::AlignRight);
        // Spans both columns, so the tabs also use the width below the trailing part.
        if (_params.tabs)
            _grid->addWidget(_params.tabs, 1, 0, 1, 2);
        break;
    }
}

#include "moc_workspace.cpp"
