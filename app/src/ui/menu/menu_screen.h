#pragma once
// The menu section's page: the network's menu as one list of categories, dishes, add-on groups
// and add-ons beside the card of the picked entry. The screen loads the snapshot (MenuData) and
// the place's summary and prices, decides which records the search, the filter and the chosen
// category keep, and runs the actions of the rows (stops, channels, prices) with an undo.

#include "ui/app_screen.h"
#include "ui/menu/dish_row.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_pick.h"

#include <QCoro/QCoroTask>

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LeaveGuard;
class MenuList;
class PageTitle;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class SearchField;
class TabroButton;
class TabroMasterDetail;
class TabroRoute;
struct TabroMenuItem;
class TabroSelect;
class WrapLayout;

// A scrollable list holding one centred text with 24 around it (empty lists of several screens).
QWidget* emptyNote(const QString& text, const QString& key, QWidget* parent = nullptr);


class MenuScreen : public AppScreen {
    Q_OBJECT
public:
    enum class _Filter { all, noPhoto, noRecipe, stop, noAddons, hidden, notOnWeb, untranslated, chef };
    static QString filterKey(_Filter filter);

    // What the list rules read of the screen; pure values, so counts and benchmarks can make
    // their own without touching the screen.
    struct View {
        QString search;
        _Filter filter = _Filter::all;
        std::optional<QString> category;
        std::optional<QJsonObject> summary;
        // The summary's entries by id (the first of each).
        QHash<QString, QJsonObject> summaryItems;
        std::optional<QSet<QString>> withAddons;
        QSet<QString> folded;
        bool narrowing() const { return !search.isEmpty() || filter != _Filter::all; }
    };

    explicit MenuScreen(BusinessController& controller, QWidget* parent = nullptr);
    ~MenuScreen() override;

    // The list rules.
    static bool _matches(const View& view, const QString& text);
    static bool _dishShown(const View& view, const MenuData& data, const QJsonObject& dish);
    static bool _addonShown(const View& view, const MenuData& data, const QJsonObject& addon);
    // What the filter would show, the search left aside and the chosen category kept.
    static int _count(const View& view, const MenuData& data, _Filter filter);
    static QList<QJsonObject> _byFilter(const View& view, const MenuData& data);
    static QList<QJsonObject> _onScreen(const View& view, const MenuData& data);
    static std::optional<QJsonObject> _summaryOf(const std::optional<QJsonObject>& summary,
                                                 const QString& id);
    static int _scopeBranches(const std::optional<QJsonObject>& summary);
    // Category, dish, size, price rows of the shown dishes; "нет" for a size without a price.
    static QPair<QStringList, QList<QStringList>> _table(const View& view, const MenuData& data,
                                                         const QString& none);
    // By its name or by half of its shown dishes' names, unless answered otherwise.
    static bool looksLikeAddons(const QJsonObject& category, const QList<QJsonObject>& dishes,
                                const QSet<QString>& notAddons);
    static QString _printPage(const QString& title, const QStringList& header,
                              const QList<QStringList>& rows);

    View view() const;
    const std::optional<MenuData>& data() const { return _data; }
    const std::optional<QJsonObject>& summary() const { return _summary; }
    const std::optional<QJsonObject>& prices() const { return _prices; }
    const std::optional<MenuPick>& pick() const { return _pick; }
    const QSet<QString>& picked() const { return _picked; }
    const QSet<QString>& folded() const { return _folded; }
    bool dirty() const { return _dirty; }
    bool selecting() const { return _selecting; }
    MenuList* list() const { return _list; }
    QWidget* card() const { return _cardWidget; }

    // Loading.
    QCoro::Task<void> _load(bool quiet = false);
    QCoro::Task<void> _loadScope();
    // The one update that ends a load (also what a benchmark hands a large menu to).
    void _publish(MenuData data, std::optional<QSet<QString>> withAddons, QSet<QString> notAddons);
    void _publishScope(std::optional<QJsonObject> summary, std::optional<QJsonObject> prices);
    void refreshQuietly();

    // The pick.
    QCoro::Task<void> _select(std::optional<MenuPick> pick);
    QCoro::Task<bool> _mayLeave();
    void _setDirty(bool dirty);
    void _newDish();

    // Row actions.
    QCoro::Task<void> _stop(QJsonObject dish, int off);
    QCoro::Task<void> _channel(QString name, QString code, bool on, std::optional<QString> productId,
                               std::optional<QString> categoryId);
    void _done(const QString& message, std::optional<QString> changeId, bool many = false);
    QCoro::Task<std::optional<QString>> _savePrice(QJsonObject size, std::optional<QJsonObject> price,
                                                   qint64 whole);
    QCoro::Task<void> _addonsOff(QString categoryId, QString name);
    QCoro::Task<void> _addonsAreDishes(QString categoryId, QString name);
    QCoro::Task<void> _print();
    QCoro::Task<void> _excel();
    void _fold(const QStringList& ids, bool fold);
    void _toggle(const QString& key);
    void _pickAll(const QList<QJsonObject>& dishes);
    // Bulk actions over the selected dishes (the loaded dishes whose key is picked, in menu order).
    QList<QJsonObject> _selectedDishes() const;
    QCoro::Task<void> _bulkActive(QList<QJsonObject> dishes, bool show);
    QCoro::Task<void> _bulkStop(QList<QJsonObject> dishes, bool lift);
    QCoro::Task<void> _bulkChannel(QList<QJsonObject> dishes, QString code, bool on);
    QCoro::Task<void> _bulkGroup(QList<QJsonObject> dishes, QJsonObject group, bool attach);
    QCoro::Task<void> _bulkMove(QList<QJsonObject> dishes, QJsonObject category);
    // One bulk request under guard; on success the selection empties, the menu reloads quietly and
    // the message (made after the reload) shows with the answer's undo.
    QCoro::Task<void> _bulkRun(std::function<QCoro::Task<QJsonObject>()> run, std::function<QString()> message);
    QCoro::Task<void> _approve(MenuData data, bool allDrafts);
    bool bulkBusy() const;
    const std::optional<QJsonObject>& approveReport() const { return _approveReport; }
    QString _where() const;
    QString _branchName(const QString& id) const;
    QString _cardKey(const MenuPick& pick) const;
    // The summary entry of a dish or category, or none.
    std::optional<QJsonObject> entryOf(const QString& id) const;

    void setSearch(const QString& text);
    void setFilter(_Filter filter);
    void setCategory(std::optional<QString> category);

protected:
    void retranslate() override;
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString t(const char* key) const;
    bool has(const char* right) const;
    bool headerWide() const;
    int columnWidth() const;
    bool narrowList() const;

    void refresh();
    void placeToolbar();
    void refreshTop();
    void refreshFilters();
    void refreshBulk();
    void refreshList();
    void refreshCard();
    void autoPick();
    void _toggleSelecting();
    // The band's second row: the actions the user's rights allow, disabled while busy.
    QWidget* _bulkActions(QWidget* band, const QColor& ink);
    void _openBulkMenu(QWidget* anchor, std::vector<TabroMenuItem> items);

    std::vector<struct MenuListEntryDraft> _slivers(const MenuData& data, bool wide);
    QWidget* _dishRow(const MenuData& data, const QJsonObject& dish, bool wide);
    MenuDishRow::Params _dishParams(const MenuData& data, const QJsonObject& dish, bool wide);
    // What a tap on a dish row opens: under the chef filter, the first flagged size's version.
    MenuPick dishPick(const QJsonObject& dish) const;
    QWidget* _categoryHeader(const MenuData& data, const QJsonObject& category, int shown, bool looksAddons,
                             bool wide);
    QWidget* _columns(const QStringList& ids);
    QWidget* _addonsHint(const QJsonObject& category, const QList<QJsonObject>& dishes);
    bool _boxes(bool wide) const;
    bool _looksLikeAddons(const QJsonObject& category, const QList<QJsonObject>& dishes) const;
    QWidget* makeCard();
    void _adopt(MenuKind kind, const QString& id);
    void _saved(MenuKind kind, const QString& id);
    void _itemCreated(const QJsonObject& item);
    void _openFocused();
    QCoro::Task<void> openFocusedVersion(QString versionId);
    void saveFolded();
    void readFolded();

    std::optional<MenuData> _data;
    std::optional<QJsonObject> _summary;
    std::optional<QJsonObject> _prices;
    QHash<QString, QJsonObject> _summaryItems;
    QHash<QString, QJsonObject> _priceItems;
    std::optional<QSet<QString>> _withAddons;
    QSet<QString> _notAddons;
    QString _search;
    _Filter _filter = _Filter::all;
    std::optional<QString> _category;
    std::optional<MenuPick> _pick;
    std::optional<QString> _pinnedKey;
    bool _dirty = false;
    bool _autoPicked = false;
    bool _selecting = false;
    QSet<QString> _picked;
    std::optional<QJsonObject> _approveReport;
    QPointer<TabroRoute> _bulkMenu;
    QSet<QString> _folded;
    int _pageWidth = 0;

    std::shared_ptr<const std::function<QCoro::Task<bool>()>> _leaveCheck;

    QVBoxLayout* _root;
    PageTitle* _title;
    QWidget* _titleTrailing;
    QWidget* _toolbarRow;
    QWidget* _toolbar;
    TabroButton* _selectTool = nullptr;
    TabroMasterDetail* _body;
    QWidget* _placeholder;
    QWidget* _column;
    QVBoxLayout* _columnLayout;
    QWidget* _top;
    SearchField* _searchField;
    QWidget* _searchRow;
    TabroSelect* _categorySelect;
    QWidget* _newButtons;
    QWidget* _filters;
    QWidget* _bulkBox;
    QWidget* _divider;
    QWidget* _loading;
    MenuList* _list;
    QWidget* _bottomBulk;
    QPointer<QWidget> _cardWidget;
    QString _cardShownKey;
    bool _topInList = false;
    class RefreshWhenShown* _whenShown = nullptr;
};
