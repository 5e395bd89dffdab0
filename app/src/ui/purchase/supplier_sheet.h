#pragma once
// The card of one supplier over the suppliers list: the payment delay, the supplier's positions
// with their prices and the price change of one of them with its reason, the start of a new
// position, and the journal of price changes with a filter by position. One editor is open at
// a time, and one save runs at a time, whichever it is.

#include "state/purchase/purchase_api.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "ui/app_screen.h"
#include "widgets/row_shape.h"

#include <QList>

#include <optional>

class MenuTexts;
class NewSupplierItemForm;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class TabroButton;
class TabroChipRow;
class TabroFieldGroup;
class TabroLoadError;
class TabroSelect;

// The journal's reason: a coded entry's label, and the note after its first ": "; an uncoded
// entry's own reason as it is. None when there is nothing to say.
std::optional<QString> priceReasonText(const MenuTexts& texts, const std::optional<QString>& code,
                                       const std::optional<QString>& reason);

// The supplier's positions, one row each: the name over the price, and the button that changes
// it at the right.
struct PositionRow {
    QString key;
    QString name;
    QString price;
    std::optional<TabroCellPart> button;
};

class PositionRows : public TabroShapedRows<PositionRow> {
    Q_OBJECT
public:
    using Row = PositionRow;
    explicit PositionRows(QWidget* parent = nullptr);
};

class SupplierSheet : public AppScreen {
    Q_OBJECT
public:
    SupplierSheet(BusinessController& controller, SupplierRecord supplier, QWidget* parent = nullptr);

    const SupplierRecord& supplier() const { return _supplier; }
    const std::optional<QList<SupplierProduct>>& positions() const { return _positions; }
    const QList<PriceChangeEntry>& journal() const { return _journal; }
    const std::optional<QString>& editing() const { return _editing; }
    const std::optional<QString>& journalFilter() const { return _filter; }
    bool loadFailed() const { return _loadFailed; }
    bool saving() const { return _saving; }
    bool adding() const { return _adding; }
    bool editingDelay() const { return _editingDelay; }

    void _load();
    void _edit(std::optional<QString> positionId);
    void _add(bool open);
    void _openDelay(bool open);
    void _filterBy(const QString& value);
    std::optional<QString> _delayMissing() const;
    std::optional<QString> _missing() const;

protected:
    void apply() override;
    void retranslate() override;

private:
    void _save();
    void _saveDelay();
    const SupplierProduct* _position(const QString& id) const;
    bool _hasPrice() const;
    void _fillPositions();
    void _fillJournal();

    SupplierRecord _supplier;
    bool _manage = false;
    std::optional<QList<SupplierProduct>> _positions;
    QList<PriceChangeEntry> _journal;
    bool _loadFailed = false;
    std::optional<QString> _editing;
    std::optional<QString> _reason;
    bool _saving = false;
    bool _adding = false;
    std::optional<QString> _filter;
    bool _editingDelay = false;

    QScrollArea* _scroll;
    QLabel* _title;
    QStackedWidget* _stack;
    TabroLoadError* _error;
    QWidget* _spinner;
    QWidget* _body;
    QVBoxLayout* _bodyColumn;
    QLabel* _delayValue;
    TabroButton* _editDelay;
    QWidget* _closeDelay;
    QWidget* _delayEditor;
    QLineEdit* _delayField;
    TabroButton* _saveDelayButton;
    QLabel* _noItems;
    QWidget* _positionsCard;
    PositionRows* _above;
    QWidget* _priceEditor;
    QLineEdit* _priceField;
    QLabel* _whyCaption;
    TabroChipRow* _reasons;
    TabroFieldGroup* _ownGroup;
    QLineEdit* _ownField;
    TabroButton* _savePriceButton;
    PositionRows* _below;
    TabroButton* _newItem;
    QVBoxLayout* _formSlot;
    NewSupplierItemForm* _form = nullptr;
    TabroFieldGroup* _journalGroup;
    TabroSelect* _journalSelect;
    QWidget* _journalCard;
    TabroRowList* _journalList;
    QLabel* _noChanges;
};
