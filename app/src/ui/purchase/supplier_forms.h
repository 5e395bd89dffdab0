#pragma once
// The two forms of the supplier catalogue: a new position of a supplier (inside the supplier's
// sheet) and a new supplier (a sheet of its own). Each makes its exactly-once name when it
// opens and keeps it for every attempt, so a press repeated after a lost answer is the same
// operation.

#include "state/purchase/purchase_api.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/inventory_item_records.h"
#include "ui/app_screen.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class ItemPicker;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class TabroButton;
class TabroChipRow;
class TabroFieldGroup;
class TabroLoadError;
class TabroNotice;

class NewSupplierItemForm : public AppScreen {
    Q_OBJECT
public:
    NewSupplierItemForm(BusinessController& controller, QString supplierId,
                        std::function<void(const SupplierProduct&)> onAdded, std::function<void()> onClose,
                        QWidget* parent = nullptr);

    // The six packages offered after the units of the item's base.
    static const QStringList& packages();

    const QString& operationId() const { return _operationId; }
    const std::optional<QList<InventoryItem>>& items() const { return _items; }
    const std::optional<InventoryItem>& picked() const { return _picked; }
    const std::optional<QString>& purchaseUnit() const { return _unit; }
    bool loadFailed() const { return _loadFailed; }
    bool saving() const { return _saving; }

    void _load();
    void _pick(const InventoryItem& item);
    void _pickUnit(const QString& code);
    QStringList _choices() const;
    std::optional<QString> _missing() const;
    // The body the position is created with.
    NewSupplierProduct _body() const;

protected:
    void apply() override;
    void retranslate() override;

private:
    void _save();
    void _makePicker();

    QString _supplierId;
    std::function<void(const SupplierProduct&)> _onAdded;
    std::function<void()> _onClose;
    QString _operationId;
    std::optional<QList<InventoryItem>> _items;
    QList<MeasureUnit> _units;
    bool _loadFailed = false;
    std::optional<InventoryItem> _picked;
    std::optional<QString> _unit;
    bool _saving = false;

    QStackedWidget* _stack;
    TabroLoadError* _error;
    QWidget* _spinner;
    QWidget* _content;
    QWidget* _pickerBox;
    QVBoxLayout* _pickerSlot;
    ItemPicker* _picker = nullptr;
    QWidget* _pickedBox;
    QLabel* _pickedName;
    QLabel* _pickedUnit;
    TabroButton* _otherItem;
    QWidget* _pickedFields;
    QLineEdit* _nameField;
    TabroChipRow* _unitChoices;
    QWidget* _amounts;
    TabroFieldGroup* _grossGroup;
    QLineEdit* _grossField;
    TabroFieldGroup* _netGroup;
    QLineEdit* _netField;
    QLabel* _preview;
    TabroFieldGroup* _priceGroup;
    QLineEdit* _priceField;
    TabroButton* _addButton;
};

// A phone as typed is acceptable: blank, or a plus and 10 to 15 digits once blanks, brackets
// and hyphens are gone.
bool _phoneOk(const QString& typed);
// The phone without its blanks, brackets and hyphens.
QString _phoneOf(const QString& typed);
// The trimmed text, or none when blank.
std::optional<QString> _text(const QString& typed);

class NewSupplierSheet : public AppScreen {
    Q_OBJECT
public:
    explicit NewSupplierSheet(BusinessController& controller, QWidget* parent = nullptr);
    ~NewSupplierSheet() override;

    // The quiet before the similar-names lookup; tests set one that never passes by itself.
    static int& lookupPauseMs();
    QTimer* lookupTimer() const { return _timer; }
    const QList<SimilarSupplier>& similar() const { return _similar; }
    bool busy() const { return _busy; }

    std::optional<QString> _missing() const;
    void _lookSimilar();
    std::optional<int> _days() const;
    std::optional<int> _delayDays() const;
    // The keys sent beside the name.
    SupplierDetails _extra() const;

protected:
    void apply() override;
    void showEvent(QShowEvent* event) override;

private:
    void _lookup();
    // Made for a new list.
    void _showSimilar();
    void _save();

    QString _operationId;
    bool _busy = false;
    QList<SimilarSupplier> _similar;
    quint64 _sequence = 0;
    QTimer* _timer;

    QLineEdit* _name;
    QLineEdit* _contact;
    QLineEdit* _phone;
    QLineEdit* _whatsapp;
    QLineEdit* _leadTime;
    QLineEdit* _minOrder;
    QLineEdit* _delay;
    QVBoxLayout* _noticeSlot;
    TabroNotice* _notice = nullptr;
    TabroButton* _saveButton;
};
