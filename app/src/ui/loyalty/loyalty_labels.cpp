/*
 * Swaps message labels for core tokens and back by plain substring replacement, and turns a
 * template body into runs that are wrapped and painted by hand. The constructor cuts the body once
 * into plain and badge runs. From then on `_layOut` alone computes positions: `height`, `badges`
 * and `paint` each call it afresh, so they agree only when given the same font and width.
 */
#include "ui/loyalty/loyalty_labels.h"

#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "theme/tabro_theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A badge's outer margins and inner spacing.
constexpr int kOuterX = 2;
constexpr int kOuterY = 1;
constexpr int kInnerX = 6;
constexpr int kInnerY = 1;

// Measuring and painting both take the badge font from here; a different weight in one of them
// would make labels miss their boxes.
QFont badgeFont(const QFont& font) {
    QFont bold = font;
    bold.setWeight(QFont::DemiBold);
    return bold;
}

// A plain run cut into pieces that wrap: each a word with the blanks after it.
QStringList wrappable(const QString& text) {
    // A new piece starts at the first non-blank after a blank, so "to  be" gives "to  " and "be".
    // Blanks that open the text become a piece of their own.
    QStringList pieces;
    QString piece;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (!ch.isSpace() && !piece.isEmpty() && piece.back().isSpace()) {
            pieces << piece;
            piece.clear();
        }
        piece += ch;
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

} // namespace

std::vector<std::pair<QString, QString>> messageTokens(const CrmTexts& t) {
    return {{t.tokenName(), u"{name}"_s},
            {t.tokenBonus(), u"{bonus}"_s},
            {t.tokenBalance(), u"{balance}"_s},
            {t.tokenCode(), u"{code}"_s}};
}

QString toCoreTokens(QString text) {
    // Each replacement works on the result of the one before; a label spelled alike in both
    // languages is already gone when the Kazakh pass runs.
    for (const char* language : {"ru", "kk"})
        for (const auto& [label, token] : messageTokens(stringsFor(QString::fromLatin1(language)).crm()))
            text.replace(label, token);
    return text;
}

QString fromCoreTokens(QString text, const CrmTexts& texts) {
    for (const auto& [label, token] : messageTokens(texts))
        text.replace(token, label);
    return text;
}

TemplateText::TemplateText(const QString& body, const SlotLabel& label) {
    static const QRegularExpression parameter(u"\\{\\{([0-9]+)\\}\\}"_s);
    qsizetype at = 0;
    for (auto it = parameter.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        bool ok = false;
        const int slot = match.captured(1).toInt(&ok);
        // A number too long for a slot stays text, as it was typed.
        if (!ok)
            continue;
        // "Hi {{1}}!" gives "Hi ", a badge for 1 and "!": the match spans 3 to 8 and the tail is
        // added after the loop. A skipped match leaves `at` unmoved, so its characters join the
        // next plain run.
        if (match.capturedStart() > at)
            _runs.push_back({.text = body.mid(at, match.capturedStart() - at)});
        _runs.push_back({.text = label ? label(slot) : QString::number(slot), .slot = slot});
        at = match.capturedEnd();
    }
    if (at < body.size())
        _runs.push_back({.text = body.mid(at)});
}

TemplateText::Laid TemplateText::_layOut(const QFont& font, const QRect& box) const {
    const QFontMetrics plain(font);
    const QFontMetrics bold(badgeFont(font));
    const int badgeHeight = bold.height() + 2 * kInnerY;
    const int lineHeight = std::max(plain.height(), badgeHeight + 2 * kOuterY);
    const int width = std::max(1, box.width());
    Laid laid;
    int x = 0;
    int y = 0;
    bool lineUsed = false;
    const auto newLine = [&] {
        x = 0;
        y += lineHeight;
        lineUsed = false;
    };
    // `fits` decides the wrap and `advance` moves `x`. A piece at the start of a line is not
    // wrapped again, so one wider than the box stays whole and runs past the edge. `put` must come
    // after the wrap, as it reads the `y` that `newLine` changes.
    const auto place = [&](int advance, int fits, auto&& put) {
        if (x > 0 && x + fits > width)
            newLine();
        put(x);
        x += advance;
        lineUsed = true;
    };
    for (size_t r = 0; r < _runs.size(); ++r) {
        const Run& run = _runs[r];
        if (run.slot) {
            const int w = bold.horizontalAdvance(run.text) + 2 * kInnerX;
            place(w + 2 * kOuterX, w + 2 * kOuterX, [&](int at) {
                laid.pieces.push_back({.box = QRect(box.left() + at + kOuterX,
                                                    box.top() + y + (lineHeight - badgeHeight) / 2, w, badgeHeight),
                                       .run = int(r),
                                       .text = run.text});
            });
            continue;
        }
        // Empty parts are kept, so a blank line still takes its height. The first part continues
        // the line the previous run ended on.
        const QStringList lines = run.text.split(u'\n');
        for (qsizetype l = 0; l < lines.size(); ++l) {
            if (l > 0)
                newLine();
            for (const QString& piece : wrappable(lines[l])) {
                const int advance = plain.horizontalAdvance(piece);
                // Trailing blanks may hang over the edge: at x 60 in a width of 100, a word of 40
                // with a blank of 4 stays, x becomes 104 and the next word wraps.
                const int fits = plain.horizontalAdvance(QStringView(piece).trimmed().toString());
                place(advance, fits, [&](int at) {
                    laid.pieces.push_back({.box = QRect(box.left() + at, box.top() + y, advance, lineHeight),
                                           .run = int(r),
                                           .text = piece});
                });
            }
        }
    }
    laid.height = (_runs.empty() && !lineUsed) ? 0 : y + lineHeight;
    return laid;
}

int TemplateText::height(const QFont& font, int width) const {
    // The layout reads only the box's left, top and width, so a zero height does no harm.
    return _layOut(font, QRect(0, 0, width, 0)).height;
}

std::vector<TemplateText::Badge> TemplateText::badges(const QFont& font, const QRect& box) const {
    std::vector<Badge> out;
    for (const Piece& piece : _layOut(font, box).pieces)
        if (_runs[size_t(piece.run)].slot)
            out.push_back({.box = piece.box, .label = piece.text});
    return out;
}

void TemplateText::paint(QPainter& p, const QRect& box, const QFont& font, const QColor& color,
                         const TabroTheme& theme) const {
    const Laid laid = _layOut(font, box);
    const QFont bold = badgeFont(font);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const Piece& piece : laid.pieces) {
        // This tests that a slot is present, not its value, so "{{0}}" is a badge too.
        if (_runs[size_t(piece.run)].slot) {
            p.setPen(Qt::NoPen);
            p.setBrush(theme.palette.soft);
            p.drawRoundedRect(QRectF(piece.box), kRadius, kRadius);
            p.setFont(bold);
            p.setPen(theme.palette.onSoft);
            p.drawText(piece.box, Qt::AlignCenter | Qt::TextSingleLine, piece.text);
        } else {
            p.setFont(font);
            p.setPen(color);
            p.drawText(piece.box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece.text);
        }
    }
    p.restore();
}
