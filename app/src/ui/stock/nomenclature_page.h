#pragma once
// The items page of the stock section: the whole nomenclature of the branch filed in folders.
// Wide, a folder tree beside the item table, with folder work (new, rename, move, delete with
// its contents moved, each undone from the note for 10 s) and items and folders moved by drag
// and drop; narrow, folder tiles and one folder's list at a time. Search, scope and filters work
// in memory over the loaded items.

#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/stock/folder_tree.h"
#include "ui/stock/nomenclature_rules.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QFrame;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class PageLoading;
class Strings;
class TabroTable;
struct TabroTableColumn;
struct TabroTableRow;

class NomenclaturePage : public AppScreen {
    Q_OBJECT
public:
    NomenclaturePage(BusinessController& controller, Warehouse warehouse, QWidget* chooser = nullptr,
                     QWidget* parent = nullptr);
    ~NomenclaturePage() override;

    QCoro::Task<void> load();
    QCoro::Task<void> newFolder(std::optional<QString> parentId);
    QCoro::Task<void> renameFolder(InventoryFolder folder);
    QCoro::Task<void> moveFolder(InventoryFolder folder, std::optional<QString> target);
    QCoro::Task<void> deleteFolder(InventoryFolder folder);
    QCoro::Task<void> moveItems(QStringList itemIds, QString folderId);
    QCoro::Task<void> excel();
    QCoro::Task<void> openCards(std::optional<QString> itemId = std::nullopt);
    void folderMenu(const InventoryFolder& folder, const QPoint& globalPosition);
    void itemMenu(const InventoryItem& item, const QPoint& globalPosition);

    // Drops on a folder row.
    bool acceptsDrop(const NomenclatureDrag& drag, const QString& folderId) const;
    void drop(const NomenclatureDrag& drag, const QString& folderId);

    // Reads for hosts and tests.
    bool loaded() const { return _items.has_value() && _tree.has_value(); }
    const std::optional<FolderTree>& tree() const { return _tree; }
    const std::optional<QString>& selected() const { return _view.selected; }
    const QSet<QString>& expanded() const { return _expanded; }
    bool inside() const { return _inside; }
    bool wide() const;
    NomenclatureView view() const;
    QList<InventoryItem> shown(bool filters = true) const;
    TabroTable* table() const { return _table; }
    QLineEdit* search() const { return _search; }

protected:
    void retranslate() override;
    void restyle() override;
    void widthChanged(WidthClass now) override;

private:
    friend class NomenclatureFolderRow;
    friend class NomenclatureTreePanel;
    friend class NomenclatureListPanel;
    friend class NomenclaturePhoneForm;
    void _undoable(QString message, std::function<QCoro::Task<void>()> undo);
    void _undo(std::function<QCoro::Task<void>()> undo);
    QCoro::Task<void> _moveFolderTo(InventoryFolder folder);
    void _moveItemTo(QString id);
    // Parts of a flow: they step with its ticket.
    QCoro::Task<std::optional<std::optional<QString>>> _pickFolder(TabroCallTicket& ticket, QString title,
                                                                   std::optional<QString> movingId);
    QCoro::Task<std::optional<std::optional<QString>>> _askDelete(TabroCallTicket& ticket,
                                                                  InventoryFolder folder);
    void _select(std::optional<QString> id, bool inside);
    void _toggle(const QString& id);
    void _back();
    void _searchChanged(const QString& text);
    void _rebuild();
    // The tree with its names in the language of the texts.
    const FolderTree& _treeIn(const Strings& strings);
    void _fillTable();
    QWidget* _toolbar();
    QWidget* _cardsButton(QWidget* parent);
    QWidget* _newFolderButton(QWidget* parent);
    QWidget* _problems(qint64 noPrice, qint64 noRecipe, QWidget* parent);
    void _startItemDrag(int row);
    void _runDrag(const NomenclatureDrag& payload);
    bool _allows(const QString& action) const;

    Warehouse _warehouse;
    QPointer<QWidget> _chooser;
    std::optional<QList<InventoryItem>> _items;
    std::optional<FolderTree> _tree;
    NomenclatureView _view;
    QSet<QString> _expanded;
    bool _inside = false;
    QList<InventoryItem> _tableItems;
    bool _tablePathLine = false;
    int _builtWide = -1;

    PageLoading* _loading = nullptr;
    QWidget* _body = nullptr;
    QVBoxLayout* _bodyLayout = nullptr;
    QLineEdit* _search;
    TabroTable* _table;
    QPoint _pressAt;
    int _pressRow = -1;
    bool _dragging = false;
};
