/*
 * Answers map tile requests with pictures drawn on the spot, so no tile files are needed.
 * standInTile reads zoom, column and row from the path, tilePicture paints grid, edge and label
 * through fill and write, and the PNG bytes go out as the response. nameOrigin is separate: it
 * edits an answer already made, in place. Nothing is kept between calls but the two compiled
 * patterns.
 */
#include "stand_in_tiles.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

#include <array>

namespace {
constexpr int kSide = 256;
const QRgb kLand = qRgb(0xF2, 0xEF, 0xE9);
const QRgb kGrid = qRgb(0xDD, 0xD8, 0xCF);
const QRgb kEdge = qRgb(0xB8, 0xB0, 0xA2);
const QRgb kInk = qRgb(0x6B, 0x63, 0x58);

// Digits and "/" as 3 × 5 dots, a row a number of three bits.
const std::array<std::array<int, 5>, 11> kGlyphs{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {1, 1, 2, 4, 4},
}};

// Clips the rectangle to the tile, so callers may pass one that overhangs. The cast to QRgb needs
// a 32-bit image format, such as the RGB32 of tilePicture.
void fill(QImage& image, int x, int y, int w, int h, QRgb color) {
    for (int row = std::max(0, y); row < std::min(kSide, y + h); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = std::max(0, x); column < std::min(kSide, x + w); ++column)
            line[column] = color;
    }
}

void write(QImage& image, const QString& text, int dot) {
    const int advance = 4 * dot;
    // The last character has no gap after it, hence "+ dot": "3/4/2" at dot 4 is 76 wide and
    // starts at 90, leaving 90 on the right.
    int x = (kSide - int(text.size()) * advance + dot) / 2;
    const int y = (kSide - 5 * dot) / 2;
    for (const QChar c : text) {
        const int glyph = c == u'/' ? 10 : c.digitValue();
        if (glyph >= 0)
            for (int row = 0; row < 5; ++row)
                for (int bit = 0; bit < 3; ++bit)
                    if (kGlyphs[glyph][row] & (4 >> bit))
                        fill(image, x + bit * dot, y + row * dot, dot, dot, kInk);
        x += advance;
    }
}

QByteArray tilePicture(int z, int x, int y) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(kLand);
    for (int at = 32; at < kSide; at += 32) {
        fill(image, at, 0, 1, kSide, kGrid);
        fill(image, 0, at, kSide, 1, kGrid);
    }
    // Only top and left are drawn; the neighbouring tiles' edges close the other two sides.
    fill(image, 0, 0, kSide, 1, kEdge);
    fill(image, 0, 0, 1, kSide, kEdge);
    const QString label = QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y);
    write(image, label, label.size() > 9 ? 3 : 4);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

std::optional<FakeResponse> standInTile(const FakeRequest& request) {
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("/tiles/[a-z]*/?(\\d{1,2})/(\\d{1,6})/(\\d{1,6})\\.png")));
    if (request.method != "GET")
        return std::nullopt;
    const QRegularExpressionMatch match = form.match(request.path);
    if (!match.hasMatch())
        return std::nullopt;
    const int z = match.captured(1).toInt();
    const qint64 x = match.captured(2).toLongLong();
    const qint64 y = match.captured(3).toLongLong();
    // The zoom test must come first: the pattern lets 99 through, and shifting a 64-bit value that
    // far is undefined. At zoom 2, columns and rows run from 0 to 3, so 4 gets a 404, while a path
    // of another form yields no answer at all.
    if (z > 20 || x >= (qint64(1) << z) || y >= (qint64(1) << z))
        return FakeResponse::text("no such tile", 404);
    return FakeResponse::text(tilePicture(z, int(x), int(y)), 200, "image/png").header("Cache-Control", "max-age=3600");
}

void nameOrigin(const FakeRequest& request, FakeResponse& answer) {
    static const QRegularExpression local(
        QRegularExpression::anchoredPattern(QStringLiteral("(127\\.0\\.0\\.1|localhost|\\[::1\\]):\\d{1,5}")));
    if (!answer.body.contains("@origin"))
        return;
    // Only this machine's own names: a Host header from elsewhere names nothing.
    const QByteArray host = request.header("host");
    // The port is required: "localhost:8080" is echoed back, a bare "localhost" gets the fixed
    // address.
    const QByteArray origin =
        local.match(QString::fromLatin1(host)).hasMatch() ? "http://" + host : QByteArray("http://127.0.0.1:3000");
    answer.body.replace("@origin", origin);
}
