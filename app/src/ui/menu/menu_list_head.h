#pragma once
// The controls of the menu page: the toolbar its header holds when wide (new dish, category
// and group, the selection, the spreadsheet and the print), and those above the list: the search, the category choice with its counts, the new
// dish and category buttons (when the page's header has no toolbar), the filters that would show
// something, and the selection band with its bulk actions. In a narrow column the band stands at
// the foot of the list instead (bottom()).

#include "ui/menu/menu_data.h"
#include "ui/menu/menu_rules.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class MenuBulk;
class QWidget;
class SearchField;
class TabroButton;
class TabroSelect;

// What the head shows.
struct MenuHeadState {
    // None while the menu loads.
    const MenuData* data = nullptr;
    MenuView view;
    // The page's header holds the toolbar, with its own new buttons and selection.
    bool headerWide = false;
    bool narrow = false;
    // The rights: recipe.edit, recipe.approve, seeing recipes, seeing the chef's labels.
    bool editor = false;
    bool approver = false;
    bool seesRecipes = false;
    bool seesLabels = false;
};

// What the head's controls do; each runs after the press.
struct MenuHeadActions {
    std::function<void(const QString& text)> search;
    std::function<void(std::optional<QString> categoryId)> category;
    std::function<void(MenuFilter filter)> filter;
    std::function<void()> newDish;
    std::function<void()> newCategory;
    std::function<void()> newGroup;
    std::function<void()> excel;
    std::function<void()> print;
};

class MenuListHead {
public:
    // The rights decide which tools the toolbar has.
    MenuListHead(QWidget* page, MenuBulk& bulk, MenuHeadActions actions, bool editor, bool approver);

    // Made with the page as its parent; the page places it.
    QWidget* toolbar() const { return _toolbar; }
    // The toolbar's selection tool says whether the page is selecting.
    void showSelecting();
    QWidget* top() const { return _top; }
    QWidget* bottom() const { return _bottom; }
    void show(const MenuHeadState& state);
    // The category choice alone: its counts are worded in the language in force.
    void showCategories(const MenuHeadState& state);
    // The selection band alone: after a bulk request began or ended.
    void showBulk(const MenuHeadState& state);
    // The band's buttons held or freed as a bulk request begins or ends.
    void holdBulk();
    // Whether the band was last held for a bulk request under way.
    bool bandBusy() const { return _bandBusy; }

private:
    void showFilters(const MenuHeadState& state);

    // The last counts and what they were counted from.
    struct Counted {
        MenuData data;
        std::optional<QString> category;
        bool summary = false;
        QHash<QString, MenuSummaryEntry> summaryItems;
        std::optional<QSet<QString>> withAddons;
        MenuFilterCounts counts;
    };
    // The chips last drawn; their words are bound, so a new language keeps them.
    struct Chip {
        MenuFilter filter;
        int count;
        bool selected;
        bool operator==(const Chip&) const = default;
    };

    QWidget* _page;
    MenuBulk& _bulk;
    MenuHeadActions _actions;
    QWidget* _toolbar;
    TabroButton* _selectTool = nullptr;
    QWidget* _top;
    SearchField* _searchField;
    TabroSelect* _categorySelect;
    QWidget* _newButtons;
    QWidget* _filters;
    QWidget* _bulkBox;
    QWidget* _bottom;
    bool _bandBusy = false;
    std::optional<Counted> _counted;
    QList<Chip> _chips;
};
