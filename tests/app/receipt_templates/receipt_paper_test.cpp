// The paper tape by its geometry: cells from the offered width, characters in their cells, the
// feed and the cut, the logo and QR items, and a QR code read back by a real decoder.
#include "kit_test_theme.h"
#include "qr_reader.h"
#include "test_main.h"
#include "ui/receipts/receipt_paper.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Goes through fromJson, so the tests use lines parsed from JSON rather than assembled field by
// field. Bold is off in all of them.
ReceiptPrintLine line(const QString& text, const QString& size = u"NORMAL"_s, const QString& kind = u"TEXT"_s,
                 bool inverse = false) {
    return ReceiptPrintLine::fromJson(
        QJsonObject{{"kind", kind}, {"text", text}, {"size", size}, {"bold", false}, {"inverse", inverse}});
}

// The defaults give a tape of 48 cells of 6, that is 288 wide. The list is moved into a shared
// constant one, the form in which the painter takes its lines.
PaperPainter runOf(QList<ReceiptPrintLine> lines, int width = 48, double cell = 6, int feed = 4,
                   const QString& cut = u"PARTIAL"_s) {
    return PaperPainter(std::make_shared<const QList<ReceiptPrintLine>>(std::move(lines)), width, cell, feed, cut,
                        true);
}

// Edges and heights come from several multiplications and sums of doubles, so they are compared
// within this tolerance and not for equality.
constexpr double kEps = 1e-6;
} // namespace

class ReceiptPaperTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The cell is the offered width less the 28 of the frame, divided by 48, and kept within 4 and
    // 7.5. So 316 gives 288 / 48 = 6, 700 would give 14 and is cut to 7.5, and 150 would give
    // about 2.5 and is raised to 4.
    void cellFromWidth_data() {
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("cell");
        QTest::newRow("700 is capped") << 700.0 << 7.5;
        QTest::newRow("150 is raised") << 150.0 << 4.0;
        QTest::newRow("316 in between") << 316.0 << 6.0;
        // A negative number stands for "no limit" in this table only; the test turns it into
        // nullopt before the call, and the largest cell is expected.
        QTest::newRow("unbounded") << -1.0 << 7.5;
    }
    void cellFromWidth() {
        QFETCH(double, available);
        QFETCH(double, cell);
        const PaperMetrics m =
            PaperMetrics::forWidth(available < 0 ? std::nullopt : std::optional<double>(available));
        QCOMPARE(m.cell, cell);
        QCOMPARE(m.fontSize, 1.7 * cell);
        QCOMPARE(m.lineUnit, 2.1 * cell);
        QCOMPARE(m.glyphRoom, 0.96 * cell);
    }

    // characters is the number that exactly fills the tape: a double-width size halves it, 48 / 2
    // = 24 for WIDE and 32 / 2 = 16 for BIG. tall is the line's height in line units.
    void linesFillTheirWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("tall");
        QTest::newRow("48 on 80 mm") << 48 << u"NORMAL"_s << 48 << 1;
        QTest::newRow("32 on 58 mm") << 32 << u"NORMAL"_s << 32 << 1;
        QTest::newRow("WIDE takes two cells") << 48 << u"WIDE"_s << 24 << 1;
        QTest::newRow("TALL keeps single cells") << 48 << u"TALL"_s << 48 << 2;
        QTest::newRow("BIG") << 32 << u"BIG"_s << 16 << 2;
    }
    void linesFillTheirWidth() {
        QFETCH(int, width);
        QFETCH(QString, size);
        QFETCH(int, characters);
        QFETCH(int, tall);
        const PaperPainter run = runOf({line(QString(characters, u'x'), size)}, width, 6);
        const QList<PaperGlyph> glyphs = run.glyphs();
        QCOMPARE(glyphs.size(), characters);
        // The last cell must end at the edge of the tape whatever the size: 24 WIDE characters of
        // two cells each end at 24 * 12 = 288, the same as 48 single ones.
        QVERIFY(qAbs(glyphs.last().cell.right() - width * 6.0) < kEps);
        QVERIFY(qAbs(glyphs.first().cell.height() - tall * 2.1 * 6) < kEps);
        // No glyph may reach outside its own cell, or neighbouring characters would overlap.
        for (const PaperGlyph& g : glyphs) {
            QVERIFY2(g.drawn.left() >= g.cell.left() - kEps && g.drawn.right() <= g.cell.right() + kEps,
                     qPrintable(g.text));
            QCOMPARE(g.scaleY, double(tall));
        }
        QCOMPARE(run.size().width(), width * 6.0);
    }

    void spacesAndCharacters() {
        // A space only moves on; a surrogate pair is one character in one cell.
        const PaperPainter run = runOf({line(u"A  B😀C"_s)});
        const QList<PaperGlyph> glyphs = run.glyphs();
        // Five cells are passed before "C": A in 0, two spaces in 1 and 2, B in 3, the emoji in 4.
        // The spaces yield no glyph, so the list has four entries while the positions still count
        // them.
        QCOMPARE(glyphs.size(), 4);
        QCOMPARE(glyphs[1].text, u"B"_s);
        QCOMPARE(glyphs[1].cell.left(), 3 * 6.0);
        QCOMPARE(glyphs[2].text, u"😀"_s);
        QCOMPARE(glyphs[3].cell.left(), 5 * 6.0);
    }

    void wideGlyphIsSqueezed() {
        // Glyphs of all lines come in one list: 0 and 1 are from the first line, 2 is the wide "Ш"
        // of the second.
        const PaperPainter run = runOf({line(u"Шi"_s), line(u"Ш"_s, u"WIDE"_s)});
        const QList<PaperGlyph> glyphs = run.glyphs();
        const PaperMetrics& m = run.metrics();
        // "Ш" is wider than 0.96 of a cell: squeezed to exactly that room, centred.
        QVERIFY(qAbs(glyphs[0].drawn.width() - m.glyphRoom) < kEps);
        QVERIFY(qAbs(glyphs[0].drawn.center().x() - glyphs[0].cell.center().x()) < kEps);
        QVERIFY(glyphs[0].scaleX < 1);
        // A narrow one keeps its own width.
        QCOMPARE(glyphs[1].scaleX, 1.0);
        QVERIFY(glyphs[1].drawn.width() < m.glyphRoom);
        // On a wide line the squeezed glyph is doubled.
        QVERIFY(qAbs(glyphs[2].drawn.width() - 2 * m.glyphRoom) < kEps);
    }

    // The space after the lines is one unit plus half a unit for each fed line, with the feed held
    // between 0 and 12: 5 gives 1 + 2.5 = 3.5 and 13 gives 1 + 6 = 7. Choosing no cut does not
    // take the space away.
    void feedAndCut_data() {
        QTest::addColumn<int>("feed");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<double>("units");
        QTest::newRow("feed 0 keeps one unit") << 0 << u"PARTIAL"_s << 1.0;
        QTest::newRow("feed 12 adds seven") << 12 << u"FULL"_s << 7.0;
        QTest::newRow("feed 13 counts as 12") << 13 << u"PARTIAL"_s << 7.0;
        QTest::newRow("odd feed keeps a half") << 5 << u"NONE"_s << 3.5;
        QTest::newRow("negative counts as 0") << -3 << u"PARTIAL"_s << 1.0;
    }
    void feedAndCut() {
        QFETCH(int, feed);
        QFETCH(QString, cut);
        QFETCH(double, units);
        const PaperPainter run = runOf({line(u"x"_s), line(u"y"_s, u"TALL"_s)}, 48, 6, feed, cut);
        const double lineUnit = 2.1 * 6;
        // The 3 is the height of the text itself: one unit for "x" and two for the TALL "y". With
        // feed 0 the whole is 4 * 12.6 = 50.4.
        QVERIFY(qAbs(run.size().height() - (3 + units) * lineUnit) < kEps);
        // Without a cut there is no position at all, so cutY() is dereferenced only in the other
        // branch. There the cut lies in the middle of the last unit, at 44.1 for feed 0, which is
        // why that unit remains even with no feed.
        if (cut == u"NONE"_s)
            QVERIFY(!run.cutY());
        else
            QVERIFY(qAbs(*run.cutY() - (run.size().height() - lineUnit / 2)) < kEps);
    }

    void repaintsOnlyOnItsInputs() {
        // One shared list serves nearly all the painters below, so each comparison differs from
        // base in a single input and a failure points to that input.
        const auto lines = std::make_shared<const QList<ReceiptPrintLine>>(QList<ReceiptPrintLine>{line(u"a"_s)});
        const PaperPainter base(lines, 48, 6, 4, u"PARTIAL"_s, true);
        QVERIFY(!PaperPainter(lines, 48, 6, 4, u"PARTIAL"_s, true).shouldRepaint(base));
        // The same lines in a new list are new lines.
        QVERIFY(PaperPainter(std::make_shared<const QList<ReceiptPrintLine>>(*lines), 48, 6, 4, u"PARTIAL"_s, true)
                    .shouldRepaint(base));
        QVERIFY(PaperPainter(lines, 32, 6, 4, u"PARTIAL"_s, true).shouldRepaint(base));
        QVERIFY(PaperPainter(lines, 48, 5, 4, u"PARTIAL"_s, true).shouldRepaint(base));
        QVERIFY(PaperPainter(lines, 48, 6, 5, u"PARTIAL"_s, true).shouldRepaint(base));
        QVERIFY(PaperPainter(lines, 48, 6, 4, u"FULL"_s, true).shouldRepaint(base));
        QVERIFY(PaperPainter(lines, 48, 6, 4, u"PARTIAL"_s, false).shouldRepaint(base));
    }

    void emptyPreviewStillFeedsAndCuts() {
        ReceiptPaper paper(
            {.lines = {}, .width = 48, .logoUrl = std::nullopt, .feedLines = 4, .cut = u"FULL"_s});
        // An offer of 400 would give a cell of 7.75, so the cap of 7.5 applies, and the numbers
        // below are built on it.
        paper.resize(400, paper.heightForWidth(400));
        const QList<ReceiptPaper::Item> items = paper.items();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].kind, ReceiptPaper::ItemKind::run);
        QVERIFY(paper.painters()[0].last());
        QVERIFY(paper.painters()[0].cutY());
        // Feed 4 gives 1 + 2 = 3 units of 2.1 * 7.5, so the box is 47.25 high although there is no
        // text.
        QVERIFY(qAbs(items[0].box.height() - 3 * 2.1 * 7.5) < kEps);
        // The frame: 14 each side, 16 above and below.
        QVERIFY(qAbs(paper.frame().width() - (48 * 7.5 + 28)) < kEps);
        QVERIFY(qAbs(paper.frame().height() - (items[0].box.height() + 32)) < kEps);
    }

    void runsSplitByPictures() {
        ReceiptPaper paper({.lines = {line(u"a"_s), line({}, u"NORMAL"_s, u"LOGO"_s), line(u"b"_s),
                                      line(u"https://x.kz"_s, u"NORMAL"_s, u"QR"_s)},
                            .width = 48,
                            .logoUrl = std::nullopt,
                            .feedLines = 2,
                            .cut = u"PARTIAL"_s});
        paper.resize(400, 600);
        const QList<ReceiptPaper::Item> items = paper.items();
        // Four lines make five items: a run for "a", the logo, a run for "b", the code, and the
        // closing run.
        QCOMPARE(items.size(), 5);
        QCOMPARE(items[0].kind, ReceiptPaper::ItemKind::run);
        QCOMPARE(items[1].kind, ReceiptPaper::ItemKind::logo);
        QCOMPARE(items[3].kind, ReceiptPaper::ItemKind::qr);
        // The last run is there even empty, with the feed and the cut; the others have none.
        QCOMPARE(items[4].kind, ReceiptPaper::ItemKind::run);
        // Painters exist for runs only and are numbered among themselves, so painters()[2] belongs
        // to items[4].
        QCOMPARE(paper.painters().size(), 3);
        QVERIFY(!paper.painters()[0].cutY());
        QCOMPARE(paper.painters()[0].cut(), u"NONE"_s);
        QVERIFY(paper.painters()[2].cutY());
        // A logo without an address is a gap of two cells.
        QVERIFY(qAbs(items[1].box.height() - 2 * 7.5) < kEps);
        QVERIFY(items[1].content.isEmpty());
        // Items stack without gaps.
        for (int i = 1; i < items.size(); ++i)
            QVERIFY(qAbs(items[i].box.top() - items[i - 1].box.bottom()) < kEps);
        // texts() keeps one entry for each line, empty for the logo, while the accessible name
        // leaves the empty one out so that no blank line is read aloud.
        QCOMPARE(paper.texts(), (QStringList{u"a"_s, QString(), u"b"_s, u"https://x.kz"_s}));
        QCOMPARE(paper.accessibleName(), u"a\nb\nhttps://x.kz"_s);
        // The code is a spoken item of its own, over its square (placed once the paper is laid out).
        paper.show();
        QVERIFY(QTest::qWaitForWindowExposed(&paper));
        auto* qr = paper.findChild<QWidget*>(u"paperQr"_s);
        QVERIFY(qr);
        QCOMPARE(qr->accessibleName(), u"qr code"_s);
        // The item's rectangle is relative to the frame, so it is shifted by the frame's corner.
        // toAlignedRect() rounds outwards, so the widget covers the whole square even when its
        // edges fall between pixels.
        QCOMPARE(QRectF(qr->geometry()),
                 items[3].content.translated(paper.frame().topLeft()).toAlignedRect());
    }

    // The link has 19 bytes, more than the 17 that QR version 1 holds at level L, so the code is
    // version 2 with 25 modules a side. Its width in cells is a factor for the size (6, 7, 8 or
    // 10) times 25 / 12: 12.5 cells for NORMAL, about 20.8 for BIG.
    void qrSizes_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("offered");
        QTest::addColumn<double>("cells");
        QTest::newRow("NORMAL") << u"NORMAL"_s << 48 << 400 << 6 * 25 / 12.0;
        QTest::newRow("TALL") << u"TALL"_s << 48 << 400 << 7 * 25 / 12.0;
        QTest::newRow("WIDE") << u"WIDE"_s << 48 << 400 << 8 * 25 / 12.0;
        QTest::newRow("BIG on 58 mm at the smallest cell") << u"BIG"_s << 32 << 150 << 10 * 25 / 12.0;
    }
    void qrSizes() {
        QFETCH(QString, size);
        QFETCH(int, width);
        QFETCH(int, offered);
        QFETCH(double, cells);
        ReceiptPaper paper({.lines = {line(u"https://ovelka.kz/r"_s, size, u"QR"_s)}, .width = width});
        paper.resize(offered, 800);
        // With no text before it the code is the first item; no empty run is put in front.
        const ReceiptPaper::Item qr = paper.items().first();
        const double cell = paper.metrics().cell;
        // Dividing by the cell lets rows with different offered widths be checked against one
        // number: the cell is 7.5 at 400 and 4 at 150.
        QVERIFY(qAbs(qr.content.width() / cell - cells) < kEps);
        QVERIFY(qr.content.width() <= width * cell);
        // The box is two cells higher than the code, which keeps it apart from the lines around
        // it.
        QVERIFY(qAbs(qr.box.height() - (qr.content.height() + 2 * cell)) < kEps);
        QVERIFY(qAbs(qr.content.center().x() - qr.box.center().x()) < kEps);
    }

    void qrReadsBack() {
        // Level L and the smallest version: 21 modules for a short link.
        ReceiptPaper paper(
            {.lines = {line(u"https://ovelka.kz/feedback"_s, u"BIG"_s, u"QR"_s)}, .width = 48});
        paper.resize(400, paper.heightForWidth(400));
        // These 26 bytes fit the 32 that version 2 holds at level L, hence 25 modules a side.
        QCOMPARE(paper.qrSide(0), 25);
        // The directory is deleted with this object, so whatever the reader leaves there goes at
        // the end of the test.
        QTemporaryDir dir;
        QCOMPARE(readQrCode(&paper, dir.path()), u"https://ovelka.kz/feedback"_s);
    }

    void logoDrawnBlack() {
        QImage source(4, 1, QImage::Format_ARGB32);
        source.setPixel(0, 0, qRgba(255, 0, 0, 255));
        source.setPixel(1, 0, qRgba(0, 200, 255, 128));
        source.setPixel(2, 0, qRgba(255, 255, 255, 0));
        source.setPixel(3, 0, qRgba(255, 255, 255, 255));
        // Only the alpha carries the picture: colour is dropped and transparency kept. An opaque
        // white pixel therefore turns black, and a half-transparent one becomes half-transparent
        // black.
        const QImage black = ReceiptPaper::blackened(source);
        QCOMPARE(black.pixel(0, 0), qRgba(0, 0, 0, 255));
        QCOMPARE(qAlpha(black.pixel(1, 0)), 128);
        QCOMPARE(qRed(black.pixel(1, 0)) + qGreen(black.pixel(1, 0)) + qBlue(black.pixel(1, 0)), 0);
        // For a fully transparent pixel only the alpha is checked, since its colour cannot be
        // seen.
        QCOMPARE(qAlpha(black.pixel(2, 0)), 0);
        QCOMPARE(black.pixel(3, 0), qRgba(0, 0, 0, 255));

        // A loaded logo is ten cells high, centred, with a cell above and below.
        ReceiptPaper paper({.lines = {line({}, u"NORMAL"_s, u"LOGO"_s)}, .width = 48});
        paper.resize(400, 400);
        QImage wide(200, 50, QImage::Format_ARGB32);
        wide.fill(Qt::red);
        paper.setLogoImage(wide);
        const ReceiptPaper::Item logo = paper.items().first();
        // The image is 4 to 1, so at a cell of 7.5 it is 75 high and 300 wide, inside the tape's
        // 360; its box is 90 high. The image was set after the resize, so the layout has to follow
        // it.
        QVERIFY(qAbs(logo.box.height() - 12 * 7.5) < kEps);
        QVERIFY(qAbs(logo.content.height() - 10 * 7.5) < kEps);
        QVERIFY(qAbs(logo.content.width() - 4 * 10 * 7.5) < kEps);
        QVERIFY(qAbs(logo.content.center().x() - logo.box.center().x()) < kEps);
        // A red image went in and black comes out, so setLogoImage() does the blackening itself.
        QCOMPARE(paper.logo()->pixel(0, 0), qRgba(0, 0, 0, 255));
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        Gallery g(dark, QColor("#187256"));
        // A guest receipt on 58 mm paper: logo, wide and inverse lines, a squeezed glyph, QR, full cut.
        ReceiptPaper paper(
            {.lines = {line({}, u"NORMAL"_s, u"LOGO"_s), line(u"    АБАЯ 52     "_s, u"WIDE"_s),
                       line(u"     ТОО «Овелка Демо»"_s), line(u"ИТОГО        7 380 ₸"_s, u"TALL"_s),
                       line(u"  ОПЛАЧЕНО  "_s, u"BIG"_s, u"TEXT"_s, true), line(u"ШЩЖ www"_s),
                       line(u"https://ovelka.kz/feedback"_s, u"TALL"_s, u"QR"_s),
                       line(u"  Не является фискальным чеком"_s)},
             .width = 32,
             .feedLines = 3,
             .cut = u"FULL"_s});
        QImage logo(160, 64, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        // The painter is a temporary and ends with this statement, so painting on the image is
        // finished before the image is handed on.
        QPainter(&logo).fillRect(QRect(40, 0, 80, 64), QColor(0xF2, 0x6B, 0x1D, 200));
        paper.setLogoImage(logo);
        // The height is asked for after the logo is set, because a loaded logo takes twelve cells
        // where a missing one takes two.
        paper.resize(330, paper.heightForWidth(330));
        paper.setAutoFillBackground(true);
        QVERIFY(g.shoot(&paper, u"receipt_paper"_s));
    }

    // The tape holds its own measures whatever its caller passes: it measures and paints as at
    // the nearest width the printers print.
    void measuresOutOfRange_data() {
        // drawn is the width the tape is expected to fall back to: 32 for anything too small, zero
        // and negatives included, and 48 for anything too large.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("feedLines");
        QTest::addColumn<int>("drawn");
        QTest::newRow("largest int") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << 48;
        QTest::newRow("smallest int") << std::numeric_limits<int>::min() << std::numeric_limits<int>::min() << 32;
        QTest::newRow("no width") << 0 << -1 << 32;
        QTest::newRow("80 mm and more") << 1000 << 40 << 48;
    }
    void measuresOutOfRange() {
        QFETCH(int, width);
        QFETCH(int, feedLines);
        QFETCH(int, drawn);
        const QList<ReceiptPrintLine> lines{line(u"ИТОГО 7 380 ₸"_s), line(u"https://ovelka.kz/r"_s, u"BIG"_s, u"QR"_s)};
        ReceiptPaper paper({.lines = lines, .width = width, .feedLines = feedLines});
        // The reference paper is given values already in range, with the feed clamped as the tape
        // should do itself: 40 becomes 12 and -1 becomes 0. Equal sizes show that the limits are
        // applied to measuring.
        const ReceiptPaper bounded({.lines = lines, .width = drawn, .feedLines = std::clamp(feedLines, 0, 12)});
        QCOMPARE(paper.sizeHint(), bounded.sizeHint());
        QCOMPARE(paper.minimumSizeHint(), bounded.minimumSizeHint());
        QCOMPARE(paper.heightForWidth(330), bounded.heightForWidth(330));
        paper.resize(330, paper.heightForWidth(330));
        // grab() paints without showing the window, so painting is run with the extreme values as
        // well as measuring.
        QVERIFY(!paper.grab().isNull());
    }

    void inverseBandsAcrossTheWidth() {
        const PaperPainter run = runOf({line(u"a"_s), line(u"B"_s, u"TALL"_s, u"TEXT"_s, true)}, 32, 5);
        const QList<QRectF> bands = run.inverseBands();
        QCOMPARE(bands.size(), 1);
        // The band starts below the first line, at 10.5, is two units or 21 high, and runs over
        // all 160 of the width although the line holds one character.
        QCOMPARE(bands[0], QRectF(0, 2.1 * 5, 32 * 5, 2 * 2.1 * 5));
    }
};

TABRO_TEST(ReceiptPaperTest)
#include "receipt_paper_test.moc"
