#pragma once
// The one control with which stock editors choose an item: a search field over the items the
// host loaded, up to six matches under it, barcodes from a scanner recognised on Enter, and,
// when the item is missing, the form that creates it in place. The picker itself never calls
// the server; only its create form does.

#include "state/stock/inventory_item_records.h"
#include "ui/app_screen.h"
#include "ui/stock/barcode_scan.h"

#include <QList>
#include <QSet>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class Strings;
class QVBoxLayout;
class ItemCreateForm;

struct ItemPickerParams {
    // The candidates, in the host's order.
    QList<InventoryItem> items{};
    // Left out of the suggestions and of barcode hits (items already on the document).
    QSet<QString> exclude{};
    std::function<void(const InventoryItem&)> onPick{};
    bool canCreate = false;
    // An item the create form made, told before it is picked so the host can list it.
    std::function<void(const InventoryItem&)> onCreated{};
    std::optional<QString> hint{};
    std::optional<QString> help{};
    bool autofocus = false;
    std::function<void(bool open)> onCreateForm{};
    ScanWatch::Clock clock{};
};

class ItemPicker : public AppScreen {
    Q_OBJECT
public:
    static constexpr int kShown = 6;

    ItemPicker(BusinessController& controller, ItemPickerParams params, QWidget* parent = nullptr);

    // A host that reloaded its items hands them here; what is typed and the state stay.
    void setItems(QList<InventoryItem> items, QSet<QString> exclude);
    QLineEdit* field() const { return _field; }
    ItemCreateForm* createForm() const { return _form; }
    const std::optional<QString>& notFound() const { return _notFound; }
    // The matches of the query among the items not excluded, in the host's order.
    QList<InventoryItem> matches() const;

protected:
    void restyle() override;
    void firstShow() override;

private:
    QString query() const;
    // The places of the query's matches in the items.
    QList<qsizetype> matching() const;
    void nameItems();
    bool exactName() const;
    void edited(const QString& text);
    void submitted();
    void pick(const InventoryItem& item);
    void openForm(bool open);
    void rebuildBox();
    void _styleBox(const TabroTheme& theme);
    void _wordNote(const Strings& s);
    QWidget* suggestionRow(qsizetype index, bool last);

    ItemPickerParams _params;
    // The shown names of the items, in their order.
    QStringList _names;
    ScanWatch _scan;
    bool _formOpen = false;
    std::optional<QString> _notFound{};

    QVBoxLayout* _column;
    QWidget* _search;
    QLineEdit* _field;
    QAction* _plus;
    QLabel* _help;
    QWidget* _note;
    QLabel* _noteText;
    QWidget* _box = nullptr;
    ItemCreateForm* _form = nullptr;
};

// The display name of an item group: its listed name, else the code as words with one capital
// (RAW_MEAT as "Raw meat").
QString itemGroupName(const QList<StockCategory>& groups, const QString& code);
