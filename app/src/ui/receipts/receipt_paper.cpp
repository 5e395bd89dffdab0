/*
 * Shows a receipt as a paper tape, drawn on a grid of character cells whose size follows the
 * widget's width. The printed lines are split at pictures (logo and QR) into runs of text, and
 * each run gets a PaperPainter that lays out and draws its glyphs. New parameters and resizes both
 * go through build, which remakes the runs when the cell changes; items then stacks runs and
 * pictures from top to bottom. Height, frame, QR marks and painting all read that one stack, so
 * they agree on positions. The rendered runs are cached beside their painters and the QR modules
 * by their text.
 */
#include "ui/receipts/receipt_paper.h"

#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/menu_pictures.h"
#include "widgets/second_factor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>

namespace {
// Both sides together make the 28 px that PaperMetrics::forWidth takes off the offered width, so
// the two numbers must change together.
constexpr double kPadX = 14;
constexpr double kPadY = 16;

// These are the kinds that break a run of text; any other kind is printed as text. build and items
// must both split by this test, or painter indexes would no longer match.
bool isPicture(const ReceiptPrintLine& line) {
    return line.kind == QLatin1String("LOGO") || line.kind == QLatin1String("QR");
}

// The QR square's side in cells' twelfths: 6, 7, 8 or 10 × 25 / 12.
double qrSideFor(const QString& size, double cell, int width) {
    const int n = size == QLatin1String("TALL")   ? 7
                  : size == QLatin1String("WIDE") ? 8
                  : size == QLatin1String("BIG")  ? 10
                                                  : 6;
    // BIG is 10 × 25 / 12, about 20.8 cells, so the cap matters only on a tape narrower than 21
    // cells. At a cell of 4.8 px BIG gives 100 px.
    return std::clamp(n * 25.0 * cell / 12.0, 0.0, width * cell);
}

// PaperPainter::paint reads this font's pixelSize, so the font must be sized in pixels: for one
// sized in points Qt answers -1.
QFont paperFont(double size, bool bold) {
    QFont font = tabroFont(size, bold ? 800 : 400);
    font.setKerning(false);
    return font;
}
} // namespace

// The cell is fitted for 48 columns whatever the tape's own width, so narrow and wide tapes show
// letters of one size. 300 px gives (300 - 28) / 48, about 5.67. From 388 px up the cell stays
// 7.5, and from 220 px down it stays 4; no width counts as 400 and so gives 7.5.
PaperMetrics PaperMetrics::forWidth(std::optional<double> available) {
    const double offered = available.value_or(400.0);
    return forCell(std::clamp((offered - 28.0) / 48.0, 4.0, 7.5));
}

// All measures scale with the cell: 7.5 gives a 12.75 px font, 15.75 px lines and 7.2 px for a
// glyph, which leaves a little air between neighbours.
PaperMetrics PaperMetrics::forCell(double cell) {
    return PaperMetrics{
        .cell = cell, .fontSize = 1.7 * cell, .lineUnit = 2.1 * cell, .glyphRoom = 0.96 * cell};
}

PaperSize PaperSize::of(const QString& size) {
    if (size == QLatin1String("TALL"))
        return {.wide = 1, .tall = 2};
    if (size == QLatin1String("WIDE"))
        return {.wide = 2, .tall = 1};
    if (size == QLatin1String("BIG"))
        return {.wide = 2, .tall = 2};
    return {};
}

// ---- one run of text lines

PaperPainter::PaperPainter(Lines lines, int width, double cell, int feedLines, QString cut, bool last)
    : _lines(std::move(lines)), _width(width), _m(PaperMetrics::forCell(cell)), _feedLines(feedLines),
      _cut(std::move(cut)), _last(last) {}

QSizeF PaperPainter::size() const {
    double height = 0;
    for (const ReceiptPrintLine& line : *_lines)
        height += PaperSize::of(line.size).tall * _m.lineUnit;
    // Only the last run carries the paper feed: half a line for each fed line and one line more.
    // With 4 fed lines and a 15.75 px line that adds 15.75 × 3 = 47.25 px.
    if (_last)
        height += _m.lineUnit * (std::clamp(_feedLines, 0, 12) / 2.0 + 1.0);
    return {_width * _m.cell, height};
}

// The line lists are compared as shared pointers, not by content, so an equal list in a new object
// counts as a change. build hands the old pointers on for this reason.
bool PaperPainter::shouldRepaint(const PaperPainter& old) const {
    return _lines != old._lines || _width != old._width || _m.cell != old._m.cell ||
           _feedLines != old._feedLines || _cut != old._cut || _last != old._last;
}

// The cut lies half a line above the bottom, inside the extra line that size adds, so it never
// crosses text. Two plain lines with 4 fed lines at a cell of 7.5 are 78.75 px high, with the cut
// at 70.875.
std::optional<double> PaperPainter::cutY() const {
    if (!_last || _cut == QLatin1String("NONE"))
        return std::nullopt;
    return size().height() - _m.lineUnit / 2;
}

// A band spans the whole tape, not just the text, and neighbouring inverse lines touch without a
// gap.
QList<QRectF> PaperPainter::inverseBands() const {
    QList<QRectF> bands;
    double top = 0;
    for (const ReceiptPrintLine& line : *_lines) {
        const double height = PaperSize::of(line.size).tall * _m.lineUnit;
        if (line.inverse)
            bands.append(QRectF(0, top, _width * _m.cell, height));
        top += height;
    }
    return bands;
}

// Calls each(line, glyph, font) for every character that is drawn, in order.
template <typename Each> void PaperPainter::layOut(Each each) const {
    // The fonts and metrics live only for this call, so the callback must not keep references to
    // them. Nothing is wrapped here: a line is expected to fit the tape's width already.
    const QFont regular = paperFont(_m.fontSize, false);
    const QFont heavy = paperFont(_m.fontSize, true);
    const QFontMetricsF regularMetrics(regular);
    const QFontMetricsF heavyMetrics(heavy);
    // A receipt repeats few characters: each one's width is measured once per weight.
    QHash<QString, double> regularWidths;
    QHash<QString, double> heavyWidths;
    double top = 0;
    for (const ReceiptPrintLine& line : *_lines) {
        const PaperSize size = PaperSize::of(line.size);
        const bool bold = line.bold;
        const QFontMetricsF& metrics = bold ? heavyMetrics : regularMetrics;
        const double band = _m.lineUnit * size.tall;
        const QString& text = line.text;
        double x = 0;
        for (qsizetype at = 0; at < text.size();) {
            // A surrogate pair is one character and takes one cell.
            const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(at, length);
            at += length;
            const double step = _m.cell * size.wide;
            const QRectF cell(x, top, step, band);
            x += step;
            // The position has already moved on, so a space takes up its cell but yields no glyph:
            // "A B" gives two glyphs, in cells 0 and 2.
            if (QChar::isSpace(character.toUcs4().value(0)))
                continue;
            QHash<QString, double>& widths = bold ? heavyWidths : regularWidths;
            auto known = widths.constFind(character);
            if (known == widths.constEnd())
                known = widths.insert(character, metrics.horizontalAdvance(character));
            const double natural = *known;
            // Glyphs are only narrowed, never widened: 9 px in a room of 7.2 gives 0.8, while 5 px
            // stays as it is.
            const double squeeze = natural > _m.glyphRoom ? _m.glyphRoom / natural : 1.0;
            // Line height 1.0: the glyph's box is one font size high.
            const double naturalHeight = _m.fontSize;
            // The glyph is centred in a single cell and the margin is then widened with it. With a
            // 7.5 px cell, a 5 px glyph and double width, the margin is 2.5 px on each side of a
            // 10 px glyph.
            const double drawnX = cell.left() + (_m.cell - natural * squeeze) * size.wide / 2;
            // At double height and a cell of 7.5 the band is 31.5 px and the glyph box 25.5 px,
            // which leaves 3 px above and below.
            const double drawnY = top + (band - naturalHeight * size.tall) / 2;
            PaperGlyph glyph{
                .text = character,
                .cell = cell,
                .drawn = QRectF(drawnX, drawnY, natural * squeeze * size.wide, naturalHeight * size.tall),
                .scaleX = squeeze * size.wide,
                .scaleY = double(size.tall)};
            each(line, glyph, bold ? heavy : regular, metrics);
        }
        top += band;
    }
}

// Uses the same walk as paint, so the boxes listed here are the ones drawn.
QList<PaperGlyph> PaperPainter::glyphs() const {
    QList<PaperGlyph> all;
    layOut([&all](const ReceiptPrintLine&, const PaperGlyph& glyph, const QFont&, const QFontMetricsF&) {
        all.append(glyph);
    });
    return all;
}

void PaperPainter::paint(QPainter& p) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The bands go first, since filled later they would cover the white glyphs.
    for (const QRectF& band : inverseBands())
        p.fillRect(band, Qt::black);
    layOut([&p](const ReceiptPrintLine& line, const PaperGlyph& glyph, const QFont& font,
                const QFontMetricsF& metrics) {
        const bool inverse = line.inverse;
        // Line height 1.0 shares the font size between ascent and descent in their proportion.
        const double baseline = metrics.ascent() / (metrics.ascent() + metrics.descent()) * font.pixelSize();
        p.save();
        // Moving comes before scaling so that the position itself is not scaled; the baseline and
        // the text are then given in unscaled font units.
        p.translate(glyph.drawn.topLeft());
        p.scale(glyph.scaleX, glyph.scaleY);
        p.setFont(font);
        p.setPen(inverse ? Qt::white : Qt::black);
        p.drawText(QPointF(0, baseline), glyph.text);
        p.restore();
    });
    if (const std::optional<double> y = cutY()) {
        QColor ink(Qt::black);
        ink.setAlphaF(_cut == QLatin1String("FULL") ? 0.54 : 0.26);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ink, 1));
        const double right = _width * _m.cell;
        // Dashes of 4 px with gaps of 4 px, the last one trimmed at the edge: on a 90 px tape the
        // dash starting at 88 ends at 90.
        for (double x = 0; x < right; x += 8)
            p.drawLine(QPointF(x, *y), QPointF(std::min(x + 4, right), *y));
    }
    p.restore();
}

// ---- the paper

ReceiptPaper::ReceiptPaper(Params params, QWidget* parent) : TabroControl(parent) {
    setObjectName(QStringLiteral("receiptPaper"));
    // The height is fixed by the width, so the layout has to ask heightForWidth instead of
    // stretching the tape.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setParams(std::move(params));
}

void ReceiptPaper::setParams(Params params) {
    const std::optional<QString> oldLogo = _params.logoUrl;
    _params = std::move(params);
    // The tape holds its own measures whatever it is given: an unbounded width would be cast
    // to a size beyond any integer.
    _params.width = std::clamp(_params.width, kReceiptMinWidth, kReceiptMaxWidth);
    _params.feedLines = std::clamp(_params.feedLines, 0, kReceiptMaxFeedLines);
    if (_params.logoUrl && _params.logoUrl->isEmpty())
        _params.logoUrl.reset();
    _lines = std::make_shared<const QList<ReceiptPrintLine>>(_params.lines);
    // Emptying the painters makes the later build run even when the cell is unchanged; otherwise
    // it would return early and keep the old text.
    _painters.clear();
    _drawn.clear();
    _qr.clear();
    // An unchanged address keeps the picture already there, so new lines do not make the logo
    // vanish and load again. A new address or none drops it, including one given through
    // setLogoImage.
    if (_params.logoUrl != oldLogo || !_params.logoUrl) {
        _logo.reset();
        if (_params.logoUrl) {
            const QString address = *_params.logoUrl;
            MenuPictures::instance().load(address, this, [this, address](std::optional<QImage> image) {
                // The address may have changed while the picture was loading; a late answer for
                // the old one must not replace the new logo.
                if (_params.logoUrl != address)
                    return;
                // A failed load leaves no logo, and logoEnded is emitted in both cases.
                _logo = image ? std::optional<QImage>(blackened(*image)) : std::nullopt;
                updateGeometry();
                update();
                Q_EMIT logoEnded();
            });
        }
    }
    // The spoken label: every line's text, trimmed, the empty ones left out.
    QStringList spoken;
    for (const QString& text : texts())
        if (!text.trimmed().isEmpty())
            spoken.append(text.trimmed());
    setAccessibleName(spoken.join(QLatin1Char('\n')));
    // Each code stands over its square as a spoken item of its own.
    qDeleteAll(_qrMarks);
    _qrMarks.clear();
    for (const ReceiptPrintLine& line : _params.lines)
        if (line.kind == QLatin1String("QR")) {
            // The marks are made in line order, one for each QR line, and placeQrMarks pairs them
            // with the squares by that order. They let the mouse through to the paper.
            auto* mark = new QWidget(this);
            mark->setObjectName(QStringLiteral("paperQr"));
            mark->setAccessibleName(QStringLiteral("qr code"));
            mark->setAttribute(Qt::WA_TransparentForMouseEvents);
            _qrMarks.append(mark);
        }
    build(width() > 0 ? std::optional<double>(width()) : std::nullopt);
    placeQrMarks();
    updateGeometry();
    update();
}

// Picture lines are included, so a QR line's text is also part of the spoken label.
QStringList ReceiptPaper::texts() const {
    QStringList all;
    for (const ReceiptPrintLine& line : _params.lines)
        all.append(line.text);
    return all;
}

// The image is taken without loading, so logoEnded is not emitted.
void ReceiptPaper::setLogoImage(const QImage& image) {
    _logo = blackened(image);
    updateGeometry();
    update();
}

// Only the transparency survives: each pixel turns black with its own alpha, so an opaque white
// background comes out black too. The source stays untouched, because writing through scanLine
// detaches the copy.
QImage ReceiptPaper::blackened(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgba(0, 0, 0, qAlpha(row[x]));
    }
    return image;
}

void ReceiptPaper::build(std::optional<double> available) {
    const PaperMetrics metrics = PaperMetrics::forWidth(available);
    // The width matters only through the cell, so a resize that leaves the cell alone keeps the
    // painters and their images.
    if (!_painters.isEmpty() && metrics.cell == _m.cell)
        return;
    _m = metrics;
    // The runs keep their line lists, so a new width repaints them only through the cell.
    QList<PaperPainter::Lines> runs;
    QList<ReceiptPrintLine> run;
    for (const ReceiptPrintLine& line : _params.lines) {
        if (!isPicture(line)) {
            run.append(line);
            continue;
        }
        if (!run.isEmpty())
            runs.append(std::make_shared<const QList<ReceiptPrintLine>>(run));
        run.clear();
    }
    // The last run is added even when it is empty, because it carries the feed and the cut. A
    // receipt that ends with a QR code therefore still gets its paper tail.
    runs.append(std::make_shared<const QList<ReceiptPrintLine>>(run));
    // setParams empties the painters, so finding some here means that the lines are the same and
    // their lists can be used again.
    if (!_painters.isEmpty() && _painters.size() == runs.size()) {
        for (int i = 0; i < runs.size(); ++i)
            runs[i] = _painters[i].lines();
    }
    QList<PaperPainter> painters;
    for (int i = 0; i < runs.size(); ++i) {
        const bool last = i == runs.size() - 1;
        painters.append(PaperPainter(runs[i], _params.width, _m.cell, _params.feedLines,
                                     last ? _params.cut : QStringLiteral("NONE"), last));
    }
    // The images stay parallel to the painters, and a null one means that the run has yet to be
    // drawn, which paintEvent does when it needs it.
    QList<QImage> drawn(painters.size());
    for (int i = 0; i < painters.size() && i < _painters.size(); ++i)
        if (!painters[i].shouldRepaint(_painters[i]))
            drawn[i] = _drawn.value(i);
    _painters = painters;
    _drawn = drawn;
}

// Boxes are relative to the frame's top left corner, so users add the frame's origin. The runs are
// counted as build counted them, since an item holds its painter only by index.
QList<ReceiptPaper::Item> ReceiptPaper::items() const {
    QList<Item> all;
    const double width = _params.width * _m.cell;
    double y = kPadY;
    int painter = 0;
    bool runOpen = false;
    const auto closeRun = [&] {
        if (painter >= _painters.size())
            return;
        const QSizeF size = _painters[painter].size();
        all.append(Item{.kind = ItemKind::run,
                        .box = QRectF(kPadX, y, size.width(), size.height()),
                        .content = {},
                        .painter = painter});
        y += size.height();
        ++painter;
        runOpen = false;
    };
    for (const ReceiptPrintLine& line : _params.lines) {
        if (!isPicture(line)) {
            runOpen = true;
            continue;
        }
        // A run is closed only if text came since the last picture, so two pictures in a row leave
        // no empty run between them, just as in build.
        if (runOpen)
            closeRun();
        if (line.kind == QLatin1String("QR")) {
            const double side =
                qrSideFor(line.size, _m.cell, _params.width);
            // One empty cell stands above and below the square. On 48 columns of 7.5 px the
            // smallest size gives a square of 93.75 px in a box 108.75 px high.
            const QRectF box(kPadX, y, width, side + 2 * _m.cell);
            all.append(Item{.kind = ItemKind::qr,
                            .box = box,
                            .content = QRectF(kPadX + (width - side) / 2, y + _m.cell, side, side),
                            .painter = -1,
                            .text = line.text});
            y += box.height();
            continue;
        }
        QRectF content;
        // Without a picture the logo line still takes two cells of height, and its content stays
        // empty so that nothing is painted there.
        double height = 2 * _m.cell;
        if (_logo && !_logo->isNull() && _logo->height() > 0) {
            const double tall = 10 * _m.cell;
            double wide = tall * _logo->width() / _logo->height();
            double shown = tall;
            // A logo is 10 cells high unless that makes it wider than the tape. At a cell of 7.5
            // on 48 columns, a 1000 × 100 picture would be 750 px wide, so it shrinks to 360 × 36
            // and sits 19.5 px down in the 75 px kept for it.
            if (wide > width) {
                shown = tall * width / wide;
                wide = width;
            }
            content = QRectF(kPadX + (width - wide) / 2, y + _m.cell + (tall - shown) / 2, wide, shown);
            height += tall;
        }
        all.append(Item{.kind = ItemKind::logo, .box = QRectF(kPadX, y, width, height), .content = content});
        y += height;
    }
    // Closed without asking whether text came, to match the run that build always adds last.
    closeRun();
    return all;
}

// The stack starts at the top padding, so that is taken off the last bottom edge; callers add both
// paddings themselves.
double ReceiptPaper::itemsHeight() const {
    const QList<Item> all = items();
    return all.isEmpty() ? 0 : all.last().box.bottom() - kPadY;
}

QRectF ReceiptPaper::frame() const {
    const double w = _params.width * _m.cell + 2 * kPadX;
    const double h = itemsHeight() + 2 * kPadY;
    // A wider widget centres the tape; a narrower one keeps it at the left edge rather than at a
    // negative offset.
    return QRectF(std::max(0.0, (width() - w) / 2), 0, w, h);
}

// The index counts the entries of items, not the receipt's lines. The answer is in modules, and 0
// for anything that is not a QR code.
int ReceiptPaper::qrSide(int item) const {
    const QList<Item> all = items();
    if (item < 0 || item >= all.size() || all[item].kind != ItemKind::qr)
        return 0;
    return tabroQrModules(all[item].text, TabroQrCorrection::low).side;
}

QSize ReceiptPaper::sizeHint() const {
    const PaperMetrics m = PaperMetrics::forWidth(std::nullopt);
    return {int(std::ceil(_params.width * m.cell + 2 * kPadX)), heightForWidth(400)};
}

QSize ReceiptPaper::minimumSizeHint() const {
    // The 4.0 is the smallest cell that PaperMetrics::forWidth gives, so the two must agree; 48
    // columns need 220 px.
    return {int(std::ceil(_params.width * 4.0 + 2 * kPadX)), 0};
}

int ReceiptPaper::heightForWidth(int width) const {
    // The extra 3 px leave room for the shadow, which reaches 1.5 px below the frame.
    if (PaperMetrics::forWidth(width).cell == _m.cell)
        return int(std::ceil(itemsHeight() + 2 * kPadY)) + 3;
    // Measured at that width without disturbing what is painted now.
    ReceiptPaper probe({.lines = _params.lines,
                        .width = _params.width,
                        .logoUrl = std::nullopt,
                        .feedLines = _params.feedLines,
                        .cut = _params.cut});
    // The probe has no logo address, so measuring starts no load; the picture is copied over
    // because it changes the height.
    probe._logo = _logo;
    probe.build(width);
    return int(std::ceil(probe.itemsHeight() + 2 * kPadY)) + 3;
}

void ReceiptPaper::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    const double before = _m.cell;
    build(event->size().width());
    // The height depends on the cell, so a new layout is asked for only when the cell changed. The
    // marks are placed after every resize, as the centred frame moves with the width.
    if (_m.cell != before)
        updateGeometry();
    placeQrMarks();
}

void ReceiptPaper::placeQrMarks() {
    const QPointF origin = frame().topLeft();
    int at = 0;
    for (const Item& item : items())
        if (item.kind == ItemKind::qr && at < _qrMarks.size())
            _qrMarks[at++]->setGeometry(item.content.translated(origin).toAlignedRect());
}

void ReceiptPaper::paintQr(QPainter& p, const Item& item) const {
    auto found = _qr.constFind(item.text);
    if (found == _qr.constEnd()) {
        TabroQrModules code = tabroQrModules(item.text, TabroQrCorrection::low);
        // The modules are worked out at the first painting of a text and kept until setParams
        // clears them; the cast allows that from a const method.
        found = const_cast<ReceiptPaper*>(this)->_qr.insert(item.text, {code.side, code.dark});
    }
    const auto& [side, dark] = *found;
    p.fillRect(item.content, Qt::white);
    // A code without modules leaves just the white square, and the division by the side below is
    // never reached with zero.
    if (!side)
        return;
    // Shared edges between neighbours, without antialiasing, leave no gaps between modules.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // A 93.75 px square with 25 modules gives 3.75 px each. The modules are stored row by row, so
    // column 3 of row 2 is at 2 × 25 + 3 = 53.
    const double module = item.content.width() / side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (dark[y * side + x]) {
                const QPointF from(item.content.left() + x * module, item.content.top() + y * module);
                const QPointF to(item.content.left() + (x + 1) * module,
                                 item.content.top() + (y + 1) * module);
                p.fillRect(QRectF(from, to), Qt::black);
            }
    p.restore();
}

void ReceiptPaper::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset lets the 1 px border fall on whole pixels, and the larger one at the
    // bottom makes room for the shadow.
    const QRectF paper = frame().adjusted(0.5, 0.5, -0.5, -3.5);
    // A soft shadow under the tape: a few widening, fading outlines 2 px below.
    for (int i = 3; i >= 1; --i) {
        // The widest outline is drawn first and is the faintest: the alphas are 6, 10 and 20, and
        // they add up towards the paper.
        QColor shade(0, 0, 0, 0x14 / i);
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(paper.translated(0, 2).adjusted(-i, -i + 1, i, i), 6 + i, 6 + i);
    }
    p.setBrush(Qt::white);
    p.setPen(QPen(theme().neutrals.border, 1));
    p.drawRoundedRect(paper, 6, 6);
    const QPointF origin = frame().topLeft();
    // The paper was drawn in widget coordinates; from here on the items' own coordinates apply.
    p.translate(origin);
    const qreal ratio = devicePixelRatioF();
    for (const Item& item : items()) {
        if (item.kind == ItemKind::run) {
            const PaperPainter& painter = _painters[item.painter];
            QImage& drawn = _drawn[item.painter];
            if (drawn.isNull()) {
                // The image is made in device pixels: at a ratio of 2, a run of 360 × 78.75
                // becomes 720 × 158. At least one pixel is kept each way, as an image of no size
                // cannot be painted on.
                const QSize pixels = (item.box.size() * ratio).toSize().expandedTo(QSize(1, 1));
                drawn = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
                drawn.setDevicePixelRatio(ratio);
                drawn.fill(Qt::transparent);
                // This painter ends with the block, before the image is drawn to the widget.
                QPainter run(&drawn);
                painter.paint(run);
            }
            p.drawImage(item.box.topLeft(), drawn);
        } else if (item.kind == ItemKind::qr) {
            paintQr(p, item);
        } else if (_logo && !item.content.isEmpty()) {
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(item.content, *_logo);
            p.restore();
        }
    }
}

#include "moc_receipt_paper.cpp"
