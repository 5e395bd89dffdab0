/*
 * Parses path text into cached painter paths, builds light and dark drawings in design units, and
 * paints them scaled into a box with a status dot on top. The widget picks a drawing from its
 * parameters and the theme, and writes the app word beside or below it when the drawing has no
 * role word. A parameter change runs restyle and then sync, which starts or stops the dot's pulse;
 * a theme change runs only the first, a motion change only the second. The path cache is one
 * unlocked static that all logos share, so it belongs to one thread.
 */
#include "brand/ovelka_logo.h"

#include "i18n/tabro_strings.h"
#include "theme/motion.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"

#include <QHash>
#include <QPainter>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace {
// Height of the mark's bounds, 800.0 - 34.1. A logo height divided by it gives the scale for
// design lengths: 22 / 765.9 is about 0.0287.
constexpr double kMarkHeight = 765.9;
constexpr quint32 kInkLight = 0xFF15171C, kInkDark = 0xFFFFFFFF;
constexpr quint32 kSecondaryLight = 0xFF5B5F68, kSecondaryDark = 0xFFC9CCD2;

// The word mark, in design units.
const QString kMark = QStringLiteral("M77.8 256H437.8V348H77.8Z M77.8 708H437.8V800H77.8Z M77.8 256H169.8V800H77.8Z M345.8 256H437.8V800H345.8Z M513.8 256 L624.2 256 L693.8 652.8 L763.4 256 L873.8 256 L749 800 L638.6 800Z M949.8 256H1309.8V348H949.8Z M949.8 708H1309.8V800H949.8Z M949.8 256H1041.8V800H949.8Z M1217.8 256H1309.8V574H1217.8Z M949.8 482H1309.8V574H949.8Z M1519.8 204.1H1611.8V800H1519.8Z M1821.8 204.1H1913.8V800H1821.8Z M1913.8 482 L2062.2 256 L2181.8 256 L1969 574 L1913.8 574Z M1950.6 482 L2042.6 482 L2181.8 800 L2062.2 800Z M2257.8 256H2617.8V348H2257.8Z M2525.8 256H2617.8V800H2525.8Z M2257.8 482H2617.8V574H2257.8Z M2257.8 482H2349.8V800H2257.8Z M2257.8 708H2617.8V800H2257.8Z");
// The role word reads as the sign-in screen writes it: "БИЗНЕС" in the mark's block letters.
const QString kBusinessWord = QStringLiteral("M2973.9 256H3037.9V800H2973.9Z M2973.9 256H3273.9V320H2973.9Z M2973.9 496H3273.9V560H2973.9Z M2973.9 736H3273.9V800H2973.9Z M3209.9 496H3273.9V800H3209.9Z M3349.6 256H3413.6V800H3349.6Z M3585.6 256H3649.6V800H3585.6Z M3553.6 256L3649.6 256L3445.6 800L3349.6 800Z M3725.2 256H4025.2V320H3725.2Z M3815.2 496H4025.2V560H3815.2Z M3725.2 736H4025.2V800H3725.2Z M3961.2 256H4025.2V800H3961.2Z M4100.9 256H4164.9V800H4100.9Z M4336.9 256H4400.9V800H4336.9Z M4100.9 496H4400.9V560H4100.9Z M4476.5 256H4540.5V800H4476.5Z M4476.5 256H4776.5V320H4476.5Z M4476.5 496H4742V560H4476.5Z M4476.5 736H4776.5V800H4476.5Z M4852.2 256H4916.2V800H4852.2Z M4852.2 256H5152.2V320H4852.2Z M4852.2 736H5152.2V800H4852.2Z");

OvelkaShape pathShape(const QString& path, quint32 color, double opacity = 1.0) {
    OvelkaShape s;
    s.path = path;
    s.color = color;
    s.opacity = opacity;
    return s;
}

// The fixed dot's top, 116.1 - 82 = 34.1, is the top of both bounds, so moving or enlarging it
// means changing those rectangles too.
OvelkaShape fixedDot(quint32 color) {
    OvelkaShape s;
    s.center = QPointF(760.4, 116.1);
    s.radius = 82;
    s.color = color;
    return s;
}

OvelkaDrawing makeMark(bool dark) {
    const quint32 ink = dark ? kInkDark : kInkLight;
    OvelkaDrawing d;
    d.bounds = QRectF(QPointF(77.8, 34.1), QPointF(2618.0, 800.0));
    d.shapes = {pathShape(kMark, ink), fixedDot(ink)};
    return d;
}

OvelkaDrawing makeBusiness(bool dark) {
    const quint32 ink = dark ? kInkDark : kInkLight;
    const quint32 secondary = dark ? kSecondaryDark : kSecondaryLight;
    OvelkaDrawing d;
    d.bounds = QRectF(QPointF(77.8, 34.1), QPointF(5152.2, 805.8));
    OvelkaShape bar;
    bar.rect = QRectF(QPointF(2768, 256), QPointF(2782, 800));
    bar.color = secondary;
    bar.opacity = 0.45;
    d.shapes = {pathShape(kMark, ink), fixedDot(ink), bar, pathShape(kBusinessWord, secondary)};
    return d;
}

QHash<QString, QPainterPath>& pathCache() {
    static QHash<QString, QPainterPath> cache;
    return cache;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The next command letter (M, L, H, V, Q, C, Z) or number (-?digits[.digits], or -?.digits) at
// or after `at`, which moves past it; anything else between tokens is skipped. Empty at the end.
// Scanned by hand: a regular expression here cost the first frame its compilation and matcher.
QStringView nextToken(const QString& data, qsizetype& at) {
    const qsizetype size = data.size();
    for (; at < size; ++at) {
        const QChar c = data[at];
        if (QStringView(u"MLHVQCZ").contains(c))
            return QStringView(data).mid(at++, 1);
        qsizetype end = at + (c == u'-' ? 1 : 0);
        const qsizetype digits = end;
        while (end < size && isDigit(data[end]))
            ++end;
        // A dot needs a digit after it: ".5" is one number, while "12." gives 12 and the dot is
        // passed over by the next call.
        if (end + 1 < size && data[end] == u'.' && isDigit(data[end + 1])) {
            end += 2;
            while (end < size && isDigit(data[end]))
                ++end;
        } else if (end == digits) {
            continue;
        }
        const QStringView token = QStringView(data).mid(at, end - at);
        at = end;
        return token;
    }
    return {};
}

QPainterPath parse(const QString& data) {
    QPainterPath path;
    // The letters are made of overlapping bars drawn in the same direction. In the first letter
    // the top and left bars share the corner from 77.8 to 169.8 across and 256 to 348 down;
    // winding fill keeps it solid, where the default odd-even rule would leave a hole.
    path.setFillRule(Qt::WindingFill);
    QChar command;
    QPointF current(0, 0);
    std::vector<double> numbers;
    auto need = [&](size_t n) { return numbers.size() >= n; };
    auto take = [&](size_t n) {
        std::vector<double> out(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(n));
        numbers.erase(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(n));
        return out;
    };
    // Draws as many complete operations of the current command as the numbers allow.
    auto drain = [&] {
        for (;;) {
            if (command == u'M' && need(2)) {
                const auto v = take(2);
                current = QPointF(v[0], v[1]);
                path.moveTo(current);
                // More pairs after the first are lines, as in SVG: "M0 0 10 0" moves to (0, 0) and
                // draws to (10, 0).
                command = u'L';
            } else if (command == u'L' && need(2)) {
                const auto v = take(2);
                current = QPointF(v[0], v[1]);
                path.lineTo(current);
            } else if (command == u'H' && need(1)) {
                current.setX(take(1)[0]);
                path.lineTo(current);
            } else if (command == u'V' && need(1)) {
                current.setY(take(1)[0]);
                path.lineTo(current);
            } else if (command == u'Q' && need(4)) {
                const auto v = take(4);
                current = QPointF(v[2], v[3]);
                path.quadTo(QPointF(v[0], v[1]), current);
            } else if (command == u'C' && need(6)) {
                const auto v = take(6);
                current = QPointF(v[4], v[5]);
                path.cubicTo(QPointF(v[0], v[1]), QPointF(v[2], v[3]), current);
            } else {
                // Either numbers are still missing or the command is Z, which takes none; what is
                // left waits for more numbers or for the next letter to clear it.
                return;
            }
        }
    };
    for (qsizetype at = 0; at < data.size();) {
        const QStringView t = nextToken(data, at);
        if (t.isEmpty())
            break;
        if (t.size() == 1 && t[0].isLetter()) {
            // Numbers of an unfinished operation are dropped here, so they cannot leak into the
            // new command: in "L5 M1 2" the 5 is lost.
            numbers.clear();
            command = t[0];
            if (command == u'Z')
                path.closeSubpath();  // the remembered point stays where the last line ended
            continue;
        }
        // A number ahead of any command letter cannot be drawn, so the whole text is refused with
        // its source attached.
        if (command.isNull())
            throw OvelkaPathError(QStringLiteral("OvelkaLogo: the command «%1» is not drawn").arg(QString()), data);
        numbers.push_back(t.toDouble());
        drain();
    }
    return path;
}
} // namespace

OvelkaPathError::OvelkaPathError(const QString& message, QString source)
    : std::runtime_error(message.toStdString()), source(std::move(source)) {}

// A text is parsed only until it first succeeds. When parse throws, nothing is inserted, so the
// same text throws again on the next call and is not counted. Use the returned reference before
// asking for another path, since an insert may move the stored entries; ovelkaPaint draws with it
// at once.
const QPainterPath& ovelkaPath(const QString& data) {
    auto& cache = pathCache();
    auto found = cache.find(data);
    if (found == cache.end())
        found = cache.insert(data, parse(data));
    return found.value();
}

int ovelkaParsedPathCount() { return static_cast<int>(pathCache().size()); }

// Both variants are built on the first call and live until the process ends, so callers may keep
// the pointer and must not delete it. Null tells the widget to use the mark with a text word.
const OvelkaDrawing* OvelkaDrawing::full(OvelkaApp app, OvelkaLayout layout, bool dark) {
    static const OvelkaDrawing light = makeBusiness(false), darkOne = makeBusiness(true);
    if (app != OvelkaApp::business || layout != OvelkaLayout::horizontal)
        return nullptr;  // the sibling apps' artwork is not part of this program
    return dark ? &darkOne : &light;
}

const OvelkaDrawing& OvelkaDrawing::markOnly(bool dark) {
    static const OvelkaDrawing light = makeMark(false), darkOne = makeMark(true);
    return dark ? darkOne : light;
}

void ovelkaPaint(QPainter& p, const OvelkaDrawing& d, const QRectF& box, const QColor& dotColor, double dotOpacity) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The last transform applies to a point first: the bounds' corner moves to the origin, is
    // scaled, then moves to the box corner, so (77.8, 34.1) lands on box.topLeft(). Width and
    // height scale separately, so a box of other proportions stretches the drawing.
    p.translate(box.topLeft());
    p.scale(box.width() / d.bounds.width(), box.height() / d.bounds.height());
    p.translate(-d.bounds.left(), -d.bounds.top());
    p.setPen(Qt::NoPen);
    for (const OvelkaShape& s : d.shapes) {
        QColor c = QColor::fromRgb(s.color);
        c.setAlphaF(s.opacity);
        p.setBrush(c);
        if (!s.path.isEmpty())
            p.drawPath(ovelkaPath(s.path));
        else if (s.rect)
            p.drawRect(*s.rect);
        else if (s.center)
            p.drawEllipse(*s.center, s.radius, s.radius);
    }
    QColor dot = dotColor;
    dot.setAlphaF(dotOpacity);
    p.setBrush(dot);
    p.drawEllipse(d.dot, d.dotRadius, d.dotRadius);
    p.restore();
}

OvelkaLogo::OvelkaLogo(Params params, QWidget* parent) : QWidget(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("ovelkaLogo"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(TabroMotion::instance(), &TabroMotion::reducedChanged, this, [this] { sync(); });
    connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, this, [this] { restyle(); });
    restyle();
    sync();
}

void OvelkaLogo::setParams(Params params) {
    _params = std::move(params);
    updateGeometry();
    restyle();
    sync();
}

// Syncing shares the green of online, so only the pulse sets them apart on screen; with reduced
// motion the difference is left to the accessible name.
QColor OvelkaLogo::dotColor(TabroLink link, bool dark) {
    if (link == TabroLink::offline)
        return dark ? QColor(0xF5, 0x9E, 0x0B) : QColor(0xD9, 0x77, 0x06);
    return dark ? QColor(0x22, 0xC5, 0x5E) : QColor(0x15, 0x80, 0x3D);
}

bool OvelkaLogo::dark() const { return TabroTheme::of(this).isDark(); }

// False only for the horizontal business logo, whose drawing contains its role word.
bool OvelkaLogo::withText() const {
    return _params.layout == OvelkaLayout::vertical || !OvelkaDrawing::full(_params.app, _params.layout, dark());
}

const OvelkaDrawing& OvelkaLogo::drawing() const {
    if (const OvelkaDrawing* full = OvelkaDrawing::full(_params.app, _params.layout, dark()); full && !withText())
        return *full;
    return OvelkaDrawing::markOnly(dark());
}

// The size is held at 1 or more because Qt refuses a pixel size of zero. At height 22 the vertical
// word gets 447 * 0.0287 = 12.8, so 13 pixels, and the horizontal one 0.7 * 22 = 15.4, so 15.
QFont OvelkaLogo::textFont() const {
    const double s = _params.height / kMarkHeight;
    QFont f(tabroRegisterFonts());
    if (_params.layout == OvelkaLayout::vertical) {
        f.setPixelSize(qMax(1, qRound(447 * s)));
        f.setWeight(QFont::Medium);
    } else {
        f.setPixelSize(qMax(1, qRound(0.7 * _params.height)));
        f.setWeight(QFont::DemiBold);
    }
    return f;
}

// Must use the same offsets as paintEvent, or the word is cut off. The business drawing at height
// 22 gives 5074.4 * 0.02872 = 145.8 by 771.7 * 0.02872 = 22.2, rounded up to 146 x 23: its bounds
// are a little taller than the mark's 765.9.
QSize OvelkaLogo::sizeHint() const {
    const OvelkaDrawing& d = drawing();
    const double s = _params.height / kMarkHeight;
    const QSizeF box(d.bounds.width() * s, d.bounds.height() * s);
    if (!withText())
        return QSize(qCeil(box.width()), qCeil(box.height()));
    const QString word = TabroStrings::of(this).appWord();
    const QFontMetricsF fm(textFont());
    if (_params.layout == OvelkaLayout::vertical)
        return QSize(qCeil(qMax(box.width(), 39 * s + fm.horizontalAdvance(word))), qCeil(box.height() + 587 * s));
    return QSize(qCeil(box.width() + 0.32 * _params.height + fm.horizontalAdvance(word)),
                 qCeil(qMax(box.height(), fm.height())));
}

void OvelkaLogo::restyle() {
    const TabroStrings& t = TabroStrings::of(this);
    const QString state = _params.link == TabroLink::online    ? t.linkOnline()
                          : _params.link == TabroLink::syncing ? t.linkSyncing()
                                                               : t.offline();
    setAccessibleName(_params.label + u", " + state);
    updateGeometry();
    update();
}

bool OvelkaLogo::blinking() const { return _blink && _blink->state() == QAbstractAnimation::Running; }

// Acts only when the wanted state and the running state differ, so a repeated call does not
// restart a running pulse.
void OvelkaLogo::sync() {
    const bool want = _params.link == TabroLink::syncing && !TabroMotion::reduced(this);
    if (want && !blinking()) {
        if (!_blink) {
            _blink = new QSequentialAnimationGroup(this);
            // Two halves of 800 ms, down to 0.45 and back to 1.0, make a 1.6 s cycle without a
            // jump at the loop.
            for (const auto& [from, to] : {std::pair{1.0, 0.45}, std::pair{0.45, 1.0}}) {
                auto* half = new QVariantAnimation(_blink);
                half->setStartValue(from);
                half->setEndValue(to);
                half->setDuration(800);
                half->setEasingCurve(QEasingCurve::InOutCubic);
                connect(half, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
                    _opacity = v.toDouble();
                    update();
                });
            }
            _blink->setLoopCount(-1);
        }
        _blink->start();
    } else if (!want && blinking()) {
        _blink->stop();
        // Stopping leaves the last animated value in place, perhaps 0.6, so full opacity is set by
        // hand.
        _opacity = 1.0;
        update();
    }
}

void OvelkaLogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const OvelkaDrawing& d = drawing();
    const double s = _params.height / kMarkHeight;
    const QRectF box(0, 0, d.bounds.width() * s, d.bounds.height() * s);
    ovelkaPaint(p, d, box, dotColor(_params.link, dark()), _opacity);
    if (!withText())
        return;
    p.setFont(textFont());
    // The same greys as kSecondaryDark and kSecondaryLight; change them together.
    p.setPen(dark() ? QColor(0xC9, 0xCC, 0xD2) : QColor(0x5B, 0x5F, 0x68));
    const QString word = TabroStrings::of(this).appWord();
    if (_params.layout == OvelkaLayout::vertical)
        p.drawText(QPointF(39 * s, box.height() + 535 * s), word);
    else
        p.drawText(QPointF(box.width() + 0.32 * _params.height, box.height()), word);
}

#include "moc_ovelka_logo.cpp"
