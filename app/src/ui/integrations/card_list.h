#pragma once
// The integrations tabs' cards as one painted list: each card a few wrapped lines of text,
// an optional leading icon, and its buttons along the bottom as pressable parts. Cards are made
// when first painted or read, so a list of thousands makes only those in view.

#include "theme/tabro_icon.h"
#include "widgets/painted_list.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct IntegrationCardLine {
    QString text;
    double size = 13;
    int weight = 400;
    std::optional<QColor> color{}; // none: muted
    QString key{};
};

struct IntegrationCard {
    QString key;
    std::optional<TabroIcon> icon{};
    std::optional<QColor> iconColor{};
    std::vector<IntegrationCardLine> lines;
    std::vector<TabroCellPart> parts{};
};

class IntegrationCardList : public TabroPaintedList {
    Q_OBJECT
public:
    explicit IntegrationCardList(QWidget* parent = nullptr);
    void setCards(int count, std::function<IntegrationCard(int index)> make);
    // The same cards with other presses on their parts (an action began or ended): texts and
    // heights stay; a card's parts are made anew when it is next painted or read.
    void refreshParts(std::function<IntegrationCard(int index)> make);
    const IntegrationCard& card(int index) const;
    int indexOf(const QString& key) const;
    // The text of a card's line of that key; empty when none.
    QString lineText(const QString& cardKey, const QString& lineKey) const;

protected:
    int rowCount() const override { return _count; }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int) const override { return false; }
    void pressRow(int, int) override {}
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Heights {
        int width = -1; // the text width they were taken at
        std::vector<int> lines;
    };
    struct Made {
        IntegrationCard card;
        quint64 partsMade = 0; // the refreshParts they were made at
        // A layout pass asks at a few widths, each more than once: the last few are kept.
        std::array<Heights, 3> heights{};
        size_t next = 0;
        // Each line's pieces laid out once at the width painted, one per line break; none for
        // a line that wraps, which is laid out when painted.
        int laidWidth = -1;
        std::vector<std::vector<QStaticText>> laid;
    };
    int _textLeft(const IntegrationCard& card, const QRect& box) const;
    Made& _made(int index) const;
    // The heights of the card's lines at a text width, taken once per width.
    const std::vector<int>& _heights(int index, int textWidth) const;
    int _textWidth(const IntegrationCard& card, int rowWidth) const;
    const QFontMetrics& _metrics(const IntegrationCardLine& line) const;
    int _lineHeight(const IntegrationCardLine& line, int width) const;
    // Whether the text fits on one line of the width.
    bool _fits(const IntegrationCardLine& line, const QString& text, int width) const;
    const std::vector<std::vector<QStaticText>>& _laid(int index, int textWidth);
    // A laid-out piece at a whole pixel on the card's ground; one drawn before is copied from
    // its pixels (see _pieces).
    void _drawPiece(QPainter& p, const QPointF& at, const QStaticText& piece, const QColor& ink, const QColor& ground);
    int _count = 0;
    std::function<IntegrationCard(int)> _make;
    quint64 _partsMade = 0;
    mutable std::unordered_map<int, Made> _cards;
    // One set of metrics per text style: every card's lines share a handful of them.
    mutable std::map<std::pair<double, int>, QFontMetrics> _fontMetrics;
    // The cards whose lines are kept laid out, the oldest painted first: a long scroll keeps
    // only those near the view.
    std::deque<int> _laidCards;
    // The cards replaced by the last setCards and what made them (the records of a whole
    // answer): freed once the new cards are on screen, not before their first frame.
    struct Replaced {
        std::function<IntegrationCard(int)> make;
        std::unordered_map<int, Made> cards;
    };
    std::unique_ptr<Replaced> _replaced;
    // The pieces that repeat from card to card (a status, a reason, a guest), as pixels on the
    // card's ground: blending their glyphs anew on every card is most of what a scroll paints.
    // A piece is kept from its second drawing on: one that each card has alone is drawn as it is.
    struct PieceKey {
        QString text;
        QFont font;
        QRgb ink, ground;
        bool operator==(const PieceKey&) const = default;
    };
    friend size_t qHash(const PieceKey& key, size_t seed);
    QHash<PieceKey, QImage> _pieces;
    QHash<PieceKey, bool> _piecesSeen;
    qint64 _piecesBytes = 0;
    bool _freeing = false;
    void _freeReplaced();
};
