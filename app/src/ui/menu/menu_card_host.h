#pragma once
// The card beside the menu list: which card the pick shows, made again only when its record,
// its place or its where-sold panel changed, and kept with unsaved edits or under a pinned key
// (a record just made keeps the card it was made in). A card that stays takes each reloaded
// snapshot, so it edits the record's newest version.

#include "state/menu/menu_snapshot.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_pick.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class MenuRowActions;
class TabroMasterDetail;
class QWidget;

// What decides the card.
struct MenuCardState {
    const std::optional<MenuPick>& pick;
    const std::optional<MenuData>& data;
    const MenuScopeSnapshot& scope;
    // The card has unsaved edits.
    bool dirty = false;
    // The key the card keeps after its record was made, instead of the pick's own.
    const std::optional<QString>& pinnedKey;
    // May switch channels from the where-sold panel.
    bool editor = false;
};

// The page's answers to what its cards report: a saved or a newly made record names its kind.
struct MenuCardHostCalls {
    // All but onSaved and onCreated.
    MenuCardCalls card;
    std::function<void(MenuKind kind, const QString& id, bool made)> onStored;
};

class MenuCardHost {
public:
    // The cards go into the body's detail; their callbacks are the page's.
    MenuCardHost(QWidget* page, BusinessController& c, MenuRowActions& actions, TabroMasterDetail* body,
                 MenuCardHostCalls calls)
        : _page(page), _c(c), _actions(actions), _body(body), _calls(std::move(calls)) {}

    void show(const MenuCardState& state);
    // The card's caption in the language and under the page title in force; the card words itself.
    void retext(const MenuCardState& state);
    QWidget* card() const { return _card; }
    // A card's key: "card-", the kind and the id ("new" while it is made), or the pinned key.
    static QString cardKey(const MenuPick& pick, const std::optional<QString>& pinnedKey);

private:
    QWidget* make(const MenuCardState& state);
    QString caption(const MenuCardState& state) const;

    QWidget* _page;
    BusinessController& _c;
    MenuRowActions& _actions;
    TabroMasterDetail* _body;
    MenuCardHostCalls _calls;
    QPointer<QWidget> _card;
    QString _shownKey;
};
