#pragma once
// Message texts as the server keeps them and as the user reads and types them. SMS and push
// texts carry core tokens ("{name}", "{bonus}", "{balance}", "{code}") that the server fills in;
// the user sees and types the labels of the interface language in their place. WhatsApp texts
// carry no labels but the numbered parameters of a WhatsApp template ("{{1}}", "{{2}}" ...),
// shown as badges by TemplateText.

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CrmTexts;
class QPainter;
class TabroTheme;

// The four pairs (label, core token) of one language's texts: name, bonuses, balance, promo code.
std::vector<std::pair<QString, QString>> messageTokens(const CrmTexts& texts);
// Every Russian and every Kazakh label replaced by its core token, whatever the interface
// language; labels match exactly, case and braces included.
QString toCoreTokens(QString text);
// Every core token replaced by the label of the given language's texts.
QString fromCoreTokens(QString text, const CrmTexts& texts);

// A WhatsApp body drawn as plain text runs with each "{{n}}" as an inline badge labelled by the
// label function. It lays out and paints the runs itself: a body from the server is never read
// as rich text. Painted rows use it as a value; it is no widget.
class TemplateText {
public:
    using SlotLabel = std::function<QString(int slot)>;
    struct Run {
        QString text;             // plain text, or a badge's label
        std::optional<int> slot{}; // a parameter's number: the run is a badge
    };
    // Where a badge stands, for painting and for tests.
    struct Badge {
        QRect box; // the rounded box, without its outer margins
        QString label;
    };

    TemplateText(const QString& body, const SlotLabel& label);
    const std::vector<Run>& runs() const { return _runs; }

    // The height of the text wrapped at words in the width, in the font.
    int height(const QFont& font, int width) const;
    // Paints in the box (the height as measured), plain runs in the colour.
    void paint(QPainter& painter, const QRect& box, const QFont& font, const QColor& color,
               const TabroTheme& theme) const;
    std::vector<Badge> badges(const QFont& font, const QRect& box) const;

    static constexpr int kRadius = 6;

private:
    struct Piece {
        QRect box;
        int run = -1;
        QString text; // the piece of a plain run, or the badge's label
    };
    struct Laid {
        std::vector<Piece> pieces;
        int height = 0;
    };
    Laid _layOut(const QFont& font, const QRect& box) const;

    std::vector<Run> _runs;
};
