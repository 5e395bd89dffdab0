#pragma once
// The choice on a page of a list whose chosen row's card stands beside the list (wide) or in its
// place (narrow): the chosen row, the wide or narrow placing, the first row chosen by itself
// once beside the list, and the card of the choice in the frame, made afresh for a new choice.

#include "ui/common/bound_texts.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class QWidget;
class TabroMasterDetail;

// The list's column of such a page: the page's head that the caller adds to the column, then
// (addList) a divider and in a scroll area a muted line (loading, failed, none listed) over the
// rows, side px in from the edges. Named key + "Master", key + "ListLine" and key + "Scroll".
struct ListCardMaster {
    QWidget* master = nullptr;
    QVBoxLayout* column = nullptr;
    QLabel* line = nullptr;
    void addList(const QWidget* screen, const QString& key, int side,
                 const std::function<QWidget*(QWidget* inner)>& rows);
};
ListCardMaster makeListCardMaster(const QString& key);

class ListCardPick {
public:
    struct Params {
        QWidget* page = nullptr;
        // The key of the first listed row; none while no row is listed.
        std::function<std::optional<QString>()> first;
        // The page shows the changed choice.
        std::function<void()> apply;
        // The card opens by itself only while the frame too stands beside the list: opened alone
        // it would hide the list and its filters (the page's width and the frame's can fall on
        // either side of the breakpoint).
        bool onlyBesideList = false;
    };
    explicit ListCardPick(Params params);
    ListCardPick(const ListCardPick&) = delete;
    ListCardPick& operator=(const ListCardPick&) = delete;

    // The frame the cards show in.
    void setFrame(TabroMasterDetail* frame) { _frame = frame; }

    const std::optional<QString>& selected() const { return _selected; }
    bool wide() const { return _wide; }
    bool autoPicked() const { return _autoPicked; }
    template <typename Card> Card* card() const { return static_cast<Card*>(_card.data()); }

    // The row (none: back to the list), then the page shows it.
    void choose(std::optional<QString> key);
    // The page's own first choice in place of the automatic one (none: no row is chosen then).
    void takeFirstPick(std::optional<QString> key);
    // A new list: nothing chosen, and the first row is chosen by itself again.
    void restart();
    // The page's width; true when it crossed between wide and narrow.
    bool setWidth(int width);
    // On a wide page with rows and nothing chosen, the first row is chosen once, after the frame
    // and only if the page still shows and nothing was chosen meanwhile.
    void autoPick();
    // The card of key (empty: none) in the frame, named key, under the caption of listName: the
    // shown one while the key holds (true), else one from make.
    bool placeCard(const QString& key, TextOf listName, const std::function<QWidget*()>& make);

private:
    Params _params;
    TabroMasterDetail* _frame = nullptr;
    std::optional<QString> _selected;
    bool _autoPicked = false;
    bool _wide = false;
    QPointer<QWidget> _card;
    QString _cardKey;
};
