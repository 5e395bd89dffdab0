#pragma once
// One delivery on the dispatch board: its state text, the actions that apply to it for the
// user's rights, and the card that shows it. A card is kept across polls and only re-made inside
// when its delivery changed, so a menu opened from it stays open.

#include "state/dispatch_models.h"
#include "theme/tabro_pressable.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>

class DeliveryTexts;
class QVBoxLayout;

// (code, label), in the order they are offered.
using CardActions = QList<QPair<QString, QString>>;

// The chip text of the delivery's state; empty for a state without one.
QString boardStatusLabel(const BoardCard& card, const DeliveryTexts& texts);
// The actions the rights allow on the card; "open" is never listed.
CardActions boardCardActions(const BoardCard& card, const QSet<QString>& permissions,
                             const DeliveryTexts& texts);

class BoardCardView : public TabroPressable {
    Q_OBJECT
public:
    // The action is given the card as it was when the control was pressed.
    using OnAction = std::function<void(const BoardCard& card, const QString& code)>;

    BoardCardView(OnAction onAction, QWidget* parent = nullptr);

    // Re-makes the content only when the card, its actions or the style changed.
    void setCard(const BoardCard& card, bool problemStyle, const CardActions& actions);
    const BoardCard& card() const { return _card; }
    bool problemStyle() const { return _problemStyle; }
    // Drops what was drawn, for a new theme or language.
    void invalidate() { _made = false; }

protected:
    void paintSurface(QPainter& painter) override;

private:
    void _build();
    void _openMenu(QWidget* anchor);

    OnAction _onAction;
    BoardCard _card;
    bool _problemStyle = false;
    CardActions _actions;
    bool _made = false;
    QWidget* _content = nullptr;
    QVBoxLayout* _box = nullptr;
};
