#pragma once
// One delivery on the dispatch board: its state text, the actions that apply to it for the
// user's rights, and the painted cards that show them.

#include "state/delivery/dispatch_records.h"
#include "widgets/card_column.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>

class DeliveryTexts;

// (code, label), in the order they are offered.
using CardActions = QList<QPair<QString, QString>>;

// The chip text of the delivery's state; empty for a state without one.
QString boardStatusLabel(const BoardCard& card, const DeliveryTexts& texts);
// What the table of rights allows on the board's cards.
struct BoardRights {
    bool assign = false;
    bool cancel = false;
    bool operator==(const BoardRights&) const = default;
};

// The actions the rights allow on the card; "open" is never listed.
CardActions boardCardActions(const BoardCard& card, BoardRights rights, const DeliveryTexts& texts);

// The action is given the card as it was when the control was pressed.
using BoardCardAction = std::function<void(const BoardCard& card, const QString& code)>;

// The cards of a column or tab of the board, painted: a poll re-makes the values of the cards
// only when a delivery, its actions or the style changed, and makes no widget, so a menu opened
// from a card stays open. A card is found by "card-" or "problem-" and its number, its texts
// and buttons by their keys and the number (item(key)).
class CardStack : public TabroCardColumn {
    Q_OBJECT
public:
    using Actions = std::function<CardActions(const BoardCard&)>;
    explicit CardStack(BoardCardAction onAction, QWidget* parent = nullptr);

    void setCards(const QList<BoardCard>& cards, bool problemStyle, const Actions& actions);
    // The next setCards makes every card's values anew (another language).
    void invalidate() { _made = false; }

private:
    TabroCardValues _values(const BoardCard& card, const CardActions& actions) const;
    void _openMenu(const BoardCard& card, const CardActions& actions, const QString& key);

    BoardCardAction _onAction;
    QList<BoardCard> _shown;
    QList<CardActions> _shownActions;
    bool _problemStyle = false;
    bool _made = false;
};
