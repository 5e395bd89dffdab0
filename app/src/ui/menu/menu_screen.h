#pragma once
// The menu section's page: the network's menu as one list of categories, dishes, add-on groups
// and add-ons beside the card of the picked entry. The page loads its snapshot
// (MenuApi::snapshot()), keeps what the search, the filter and the chosen category are, and
// hands the rest to its parts: the list rules (menu_rules.h), the list's rows
// (menu_list_builder.h), the rows' actions (menu_row_actions.h), the selection and its bulk
// actions (menu_bulk.h), and the print and the spreadsheet (menu_export.h).

#include "state/menu/menu_snapshot.h"
#include "ui/app_screen.h"
#include "ui/menu/menu_bulk.h"
#include "ui/menu/menu_card_host.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_export.h"
#include "ui/menu/menu_host.h"
#include "ui/menu/menu_list_builder.h"
#include "ui/menu/menu_list_head.h"
#include "ui/menu/menu_pick.h"
#include "ui/menu/menu_row_actions.h"
#include "ui/menu/menu_rules.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class MenuList;
class MenuTexts;
class QLabel;
class PageTitle;
class QVBoxLayout;
class TabroButton;
class TabroMasterDetail;

// A scrollable list holding one centred text with 24 around it (empty lists of several screens).
QWidget* emptyNote(const QString& text, const QString& key, QWidget* parent = nullptr);

class MenuScreen : public AppScreen, private MenuHost {
    Q_OBJECT
public:
    explicit MenuScreen(BusinessController& controller, QWidget* parent = nullptr);
    ~MenuScreen() override;

    // What the page shows.
    MenuView view() const;
    const std::optional<MenuData>& data() const { return _data; }
    const std::optional<MenuSummary>& summary() const { return _scope.summary; }
    const std::optional<MenuScopePrices>& prices() const { return _scope.prices; }
    const std::optional<MenuPick>& pick() const { return _pick; }
    const QSet<QString>& folded() const { return _folded; }
    // The card has unsaved edits.
    bool dirty() const { return _dirty; }
    MenuList* list() const { return _list; }
    QWidget* card() const { return _cards->card(); }
    MenuBulk& bulk() { return _bulk; }
    const MenuBulk& bulk() const { return _bulk; }
    MenuRowActions& rowActions() { return _rowActions; }

    // The whole load; quiet when the page reloads by itself (its failure shows nothing).
    QCoro::Task<void> reload(bool quiet = false) override;
    QCoro::Task<void> reloadScope() override;
    void refreshQuietly();
    // What ends a load (also what a benchmark hands a large menu to).
    void publish(MenuData data, std::optional<QSet<QString>> withAddons = std::nullopt, QSet<QString> notAddons = {});
    void publishScope(MenuScopeSnapshot scope);
    // Another pick, after the unsaved-changes question while the card has edits.
    QCoro::Task<void> select(std::optional<MenuPick> pick);

    void setSearch(const QString& text);
    void setFilter(MenuFilter filter);
    void setCategory(std::optional<QString> category);

protected:
    void retranslate() override;
    void apply() override;
    void widthChanged(WidthClass now) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What the parts borrow.
    QWidget* page() const override;
    BusinessController& business() const override;
    TabroScreenCalls& flows() override;
    const std::optional<MenuData>& menu() const override { return _data; }
    MenuView listView() const override { return view(); }
    void refresh() override;
    void holdsDishes(const QString& categoryId) override;

    bool allows(const char* action) const;
    bool headerWide() const;
    int columnWidth() const;
    bool narrowList() const;

    MenuListState listState(bool wide) const;
    MenuListActions listActions();
    // The shown dishes' table on paper or in a spreadsheet.
    void exportTable(const QString& key, MenuExport::Make make);

    void placeToolbar();
    MenuHeadState headState() const;
    void refreshTop();
    void refreshList();
    // The list's note when no row shows, by the snapshot and the view.
    QString emptyText(const MenuTexts& m) const;
    void refreshCard();
    MenuCardState cardState() const;
    void autoPick();

    QCoro::Task<bool> mayLeave();
    void newDish();
    void fold(const QStringList& ids, bool fold);
    void saveFolded();
    void readFolded();
    void openFocused();
    void openFocusedVersion(QString versionId);

    // A card's record was saved or made: the menu reloads, then shows it (made: in the same card).
    void afterSave(MenuKind kind, const QString& id, std::optional<QString> pinnedKey);
    void itemCreated(const InventoryItem& item);

    std::optional<MenuData> _data;
    MenuScopeSnapshot _scope;
    std::optional<QSet<QString>> _withAddons;
    QSet<QString> _notAddons;
    QString _search;
    MenuFilter _filter = MenuFilter::all;
    std::optional<QString> _category;
    std::optional<MenuPick> _pick;
    std::optional<QString> _pinnedKey;
    bool _dirty = false;
    bool _autoPicked = false;
    QSet<QString> _folded;
    // The list column's form as last drawn; none before the first resize.
    std::optional<bool> _listNarrow;
    MenuRowActions _rowActions;
    MenuBulk _bulk;
    MenuListActions _listActions;

    std::shared_ptr<const std::function<QCoro::Task<bool>()>> _leaveCheck;

    QVBoxLayout* _root;
    PageTitle* _title;
    QWidget* _titleTrailing;
    QWidget* _toolbarRow;
    QWidget* _toolbar;
    TabroMasterDetail* _body;
    QWidget* _placeholder;
    QWidget* _column;
    QVBoxLayout* _columnLayout;
    std::unique_ptr<MenuListHead> _head;
    // The head's controls: above the list, or as its first row in a narrow column.
    QWidget* _top;
    QWidget* _divider;
    QWidget* _loading;
    MenuList* _list;
    QPointer<QLabel> _emptyNote;
    std::unique_ptr<MenuCardHost> _cards;
    bool _topInList = false;
    class RefreshWhenShown* _whenShown = nullptr;
};
