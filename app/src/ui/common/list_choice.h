#pragma once
// The choice on a page of a list with the chosen item's card: which item is chosen or whether a
// new one is being made, whether its card holds unsaved edits (asked about before another
// choice and before leaving the page), the first item chosen once on a wide page, and the card
// shown for the choice, made afresh for each new choice. The list's painted rows too.

#include "theme/tabro_theme.h"
#include "ui/common/bound_texts.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class CardLeaveGuard;
class TabroCallTicket;
class TabroMasterDetail;
class TabroScreenCalls;

class ListChoice {
public:
    struct Params {
        // Choosing the chosen item again keeps its card as it is.
        bool keepSameChoice = false;
        // While the page is hidden edits go without asking, and nothing is chosen by itself.
        bool quietWhenHidden = false;
        // The item a wide page chooses by itself, once: the first listed, if any.
        std::function<std::optional<QString>()> first;
        // The page shows the changed choice.
        std::function<void()> apply;
    };
    ListChoice(QWidget* page, TabroScreenCalls& calls, Params params);
    ~ListChoice();
    ListChoice(const ListChoice&) = delete;
    ListChoice& operator=(const ListChoice&) = delete;

    const std::optional<QString>& selected() const { return _selected; }
    bool creating() const { return _creating; }
    bool dirty() const { return _dirty; }
    // Counts the choices; each one gets a fresh card.
    int generation() const { return _generation; }
    // The row of id shows as the chosen one.
    bool chosen(const QString& id) const { return !_creating && _selected == id; }
    QWidget* card() const { return _card; }

    // An item (none: back to the list) or a new one; asks first about unsaved edits.
    QCoro::Task<void> select(std::optional<QString> id, bool creating);
    void setDirty(bool dirty);
    // The card saved its item under id: that item is chosen, for a fresh card.
    void chooseSaved(const QString& id);
    // On a wide page with items, the first is chosen once, after the frame.
    void autoSelect(bool any);
    // The card for the choice in frame: none while nothing is chosen or the chosen item is not
    // found; the shown one while the choice holds; else a fresh one from make, named prefix and
    // the generation, under the caption of listName. A replaced card lives on, detached, until
    // it is deleted. True when the shown card was kept.
    bool placeCard(TabroMasterDetail* frame, bool found, const QString& prefix, TextOf listName,
                   const std::function<QWidget*()>& make);

private:
    QWidget* _page;
    TabroScreenCalls& _calls;
    Params _params;
    CardLeaveGuard* _leave;
    std::optional<QString> _selected;
    bool _creating = false;
    bool _dirty = false;
    bool _autoSelected = false;
    int _generation = 0;
    QPointer<QWidget> _card;
    QString _cardKey;
};

// A row of such a list: a heading of a group, or an item with its title, subtitle and chip.
struct ListChoiceRow {
    // What tests and callers find the row by.
    QString key;
    QString id;
    QString title;
    QString subtitle;
    QString chip;
    TabroStatus tone = TabroStatus::neutral;
    bool heading = false;
    bool selected = false;
};

// The listed items as one painted widget; only the rows in view are drawn.
class ListChoiceRows : public TabroShapedRows<ListChoiceRow, QList<ListChoiceRow>> {
    Q_OBJECT
public:
    using Row = ListChoiceRow;
    explicit ListChoiceRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
};
