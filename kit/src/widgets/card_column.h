#pragma once
// A column of cards of one layout, painted from their values: a board's stack of orders, a page
// of people. Each card is a stack of lines (texts side by side or one wrapped text, a row of
// chips, a button across the card) with pressable parts of its own (a menu button, a link); a
// press on the card elsewhere is the card's tap. It is the kit's painted list, so only the
// cards in view are painted, each card is measured once per width and texts, and the keys,
// hover, parts and spoken names work as in every painted list; a change of cards makes no
// widget.
//
// Tests and tools find what a card shows by key, as a control by its object name: item(key)
// answers a card, one of its texts, chips or parts, where it stands in this widget and what it
// says; part(key) (the painted list's) the pressable parts.

#include "widgets/painted_list.h"

#include <QColor>
#include <QMargins>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

enum class TabroCardInk { text, muted, info, attention, problem };

struct TabroCardText {
    QString key{};
    QString text{};
    double size = 12;
    int weight = 400;
    TabroCardInk ink = TabroCardInk::muted;
    std::optional<QColor> dot{}; // a small round mark before the text, in its colour
    bool operator==(const TabroCardText&) const = default;
};

// One line of a card, under the one before.
struct TabroCardLine {
    // Side by side; a line of one text wraps it at words.
    std::vector<TabroCardText> texts{};
    // Badges: chips from the left (a line of chips); buttons and links at the right end of the
    // line; an icon alone is a round button.
    std::vector<TabroCellPart> parts{};
    // The line is its one button, across the card.
    bool across = false;
    // The line is a row of a list, as the kit's list row: its text on the left, its one part
    // (a link) the value on the right with a chevron, the whole line pressing the part; a
    // divider under it unless it is the card's last line.
    bool listRow = false;
    int gapBefore = 0;
};

struct TabroCardValues {
    QString key;
    std::vector<TabroCardLine> lines{};
    // A 24-pixel mark before the lines: an icon, or a round dot of a colour.
    TabroIcon icon{};
    std::optional<QColor> dot{};
    // Buttons beside the lines, at their middle (under them in a narrow column), in order: an
    // icon alone is a round button; a text button of the neutral tone is a secondary button,
    // of another tone the main one.
    std::vector<TabroCellPart> actions{};
    bool marked = false; // a thicker border in the problem colour
    std::function<void()> onTap{};
    QString spoken{}; // what a reader hears; empty: its texts
};

struct TabroFoundCardItem {
    int card = -1;
    QRect box; // in the column
    QString text;
    TabroStatus tone = TabroStatus::neutral; // a chip's
    QString tooltip;
    bool pressable = false;
};

class TabroCardColumn : public TabroPaintedList {
    Q_OBJECT
public:
    explicit TabroCardColumn(QWidget* parent = nullptr);

    void setCards(std::vector<TabroCardValues> cards);
    const std::vector<TabroCardValues>& cards() const { return _cards; }
    int indexOf(const QString& key) const;
    // The card, text, chip or part of that key: the first card's that holds it, or the one of
    // the card keyed inCard.
    std::optional<TabroFoundCardItem> item(const QString& key, const QString& inCard = {}) const;
    // The keys of the cards, in order.
    QStringList keys() const;
    // How the cards stand: framed (a border on the surface) or plain tiles, their inner
    // margins, the pixels between them, and the column width under which their actions stand
    // under the lines.
    struct Look {
        bool framed = true;
        QMargins padding{12, 10, 12, 12};
        int gap = 8;
        int actionsUnder = 0;
        double radius = 12;
        // The actions stand in columns: the action at each place of the order takes the widest
        // of that place over the cards (a text button is drawn that wide), so that a card's
        // buttons stand under the same buttons of the card above; a card with fewer leaves the
        // last places empty. For a list whose cards offer the same actions, some of them not
        // on every card.
        bool actionsInColumns = false;
    };
    void setLook(Look look);

protected:
    int rowCount() const override { return int(_cards.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;

private:
    struct Placed {
        const TabroCardText* text = nullptr;
        QRectF box;
    };
    // Where the card's texts and parts stand when it stands at box; answers its height.
    int _lay(const TabroCardValues& card, const QRect& box, std::vector<Placed>* texts,
             std::vector<TabroPlacedPart>* parts) const;
    // The width of each place of the actions over the cards, at a round button's side.
    const std::vector<double>& _actionColumns(int side) const;
    std::vector<TabroCardValues> _cards;
    Look _look;
    mutable std::vector<double> _columns;
    mutable int _columnsSide = -1;
};
