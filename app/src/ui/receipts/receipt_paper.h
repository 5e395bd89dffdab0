#pragma once
// A receipt as it leaves a thermal printer: white tape on which every printed line is a row of
// fixed-width character cells, the logo and QR lines as pictures, then the feed and the cut mark.
// The server sends each line as its final row of characters: nothing is laid out or aligned
// here, characters are only mapped to cells with their line's size, weight and inversion.

#include "state/settings/receipt_template_records.h"
#include "widgets/kit_control.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

class QPainter;

// The measures of the tape, all from the cell width.
struct PaperMetrics {
    double cell = 0;
    double fontSize = 0;
    double lineUnit = 0;
    double glyphRoom = 0;
    // (available − 28) / 48 clamped to 4 … 7.5; an unbounded width counts as 400.
    static PaperMetrics forWidth(std::optional<double> available);
    static PaperMetrics forCell(double cell);
};

// One character placed on the tape: its cell, and the box the glyph is drawn into.
struct PaperGlyph {
    QString text;
    QRectF cell;
    QRectF drawn;
    double scaleX = 1;
    double scaleY = 1;
};

// One run of consecutive text lines (the last run also carries the feed and the cut).
class PaperPainter {
public:
    using Lines = std::shared_ptr<const QList<ReceiptPrintLine>>;
    PaperPainter(Lines lines, int width, double cell, int feedLines, QString cut, bool last);

    QSizeF size() const;
    void paint(QPainter& painter) const;
    // Any of the six inputs differs (the lines by identity).
    bool shouldRepaint(const PaperPainter& old) const;

    // What paint draws, for callers that check the geometry.
    QList<PaperGlyph> glyphs() const;
    QList<QRectF> inverseBands() const;
    // The cut mark's height from the run's top; none without a cut.
    std::optional<double> cutY() const;
    const PaperMetrics& metrics() const { return _m; }
    const Lines& lines() const { return _lines; }
    bool last() const { return _last; }
    const QString& cut() const { return _cut; }

private:
    template <typename Each> void layOut(Each each) const;
    Lines _lines;
    int _width;
    PaperMetrics _m;
    int _feedLines;
    QString _cut;
    bool _last;
};

// The height and width factors of a line's size.
struct PaperSize {
    int wide = 1;
    int tall = 1;
    static PaperSize of(const QString& size);
};

class ReceiptPaper : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QList<ReceiptPrintLine> lines{};
        int width = 48;
        std::optional<QString> logoUrl{};
        int feedLines = 4;
        QString cut = QStringLiteral("PARTIAL");
    };
    explicit ReceiptPaper(Params params, QWidget* parent = nullptr);
    // A new preview answer: the lines are new, so every run repaints.
    void setParams(Params params);

    // Each line's "text", empty when absent, in order.
    QStringList texts() const;

    enum class ItemKind { run, logo, qr };
    struct Item {
        ItemKind kind;
        QRectF box;     // on the tape, from the paper's top-left corner (the frame's padding included)
        QRectF content; // the logo picture or the QR square; empty for runs and a logo without picture
        int painter = -1;
        QString text{};
    };
    // The items for the paper's current width, top to bottom.
    QList<Item> items() const;
    const QList<PaperPainter>& painters() const { return _painters; }
    const PaperMetrics& metrics() const { return _m; }
    // The paper's frame within the widget.
    QRectF frame() const;
    // The logo as drawn: every visible pixel black, the alpha of the source kept.
    const std::optional<QImage>& logo() const { return _logo; }
    // For tests and the benchmark: the logo as if it had loaded.
    void setLogoImage(const QImage& image);
    static QImage blackened(const QImage& source);
    // The QR modules of a code line; side 0 when it cannot be encoded.
    int qrSide(int item) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void logoEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(std::optional<double> available);
    double itemsHeight() const;
    void paintQr(QPainter& p, const Item& item) const;
    void placeQrMarks();

    Params _params;
    PaperPainter::Lines _lines;
    PaperMetrics _m;
    QList<PaperPainter> _painters;
    // What each run last drew, kept while its painter says nothing changed.
    QList<QImage> _drawn;
    std::optional<QImage> _logo;
    QHash<QString, std::pair<int, QByteArray>> _qr;
    QList<QWidget*> _qrMarks;
};
