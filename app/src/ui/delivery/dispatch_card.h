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

    // The minutes a card read at readAt is expected late at now: the server's word, growing by
    // every minute the card stays on the board past the arrival that word foresaw (its due
    // time and the lateness), counted from the read.
    static qint64 lateAt(const BoardCard& card, const QDateTime& readAt, const QDateTime& now);

private:
    TabroCardValues _values(const BoardCard& card, const CardActions& actions, const QDateTime& readAt) const;
    void _openMenu(const BoardCard& card, const CardActions& actions, const QString& key);
    // The minute turned: the cards whose lateness now reads otherwise are made again.
    void _retick();
    QList<qint64> _latesNow() const;
    // The shown cards' values, made anew.
    void _paintShown();

    BoardCardAction _onAction;
    QList<BoardCard> _shown;
    // When each shown card was read; a card that comes again as it was keeps its moment.
    QList<QDateTime> _readAts;
    QList<qint64> _lates;
    QList<CardActions> _shownActions;
    bool _problemStyle = false;
    bool _made = false;
};
