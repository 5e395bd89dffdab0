#pragma once
// The small form in the item picker that creates a missing stock item: name, group, kind, base
// unit, optionally the scanned barcode and the supplier's package with its size. One creation
// key lives as long as the form, so a press repeated after a lost answer reaches the item made
// the first time; once made, the item is never made again, only corrected.

#include "state/stock/inventory_item_records.h"
#include "ui/app_screen.h"

#include <QList>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class NumField;
class TabroButton;
class TabroSegmented;
class TabroSelect;

struct ItemCreateFormParams {
    QString name{};
    std::optional<QString> barcode{};
    std::function<void(const InventoryItem&)> onCreated{};
    std::function<void()> onCancel{};
    // The groups the host's items already use, in first-seen order.
    QStringList groups{};
    QString type = QStringLiteral("RAW");
};

class ItemCreateForm : public AppScreen {
    Q_OBJECT
public:
    ItemCreateForm(BusinessController& controller, ItemCreateFormParams params, QWidget* parent = nullptr);

    // The group that a kind puts a new item in.
    static QString groupOfKind(const QString& kind);
    static const QStringList& packageCodes();

    const QString& kind() const { return _type; }
    const QString& baseUnit() const { return _unit; }
    const QString& group() const { return _group; }
    const std::optional<InventoryItem>& made() const { return _made; }
    bool busy() const { return _busy; }

protected:
    void restyle() override;
    void apply() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void chooseKind(const QString& kind);
    void chooseUnit(const QString& unit);
    void chooseGroup(const QString& group);
    void choosePackage(const QString& package);
    void loadGroups();
    QStringList groupOptions() const;
    QCoro::Task<void> create();
    // The steps of one press, from where the last press stopped; none when the server showed an
    // item made earlier with another kind or unit.
    QCoro::Task<std::optional<InventoryItem>> _run(TabroCallTicket& ticket, QString name,
                                                 std::optional<QString> size);

    ItemCreateFormParams _params;
    QString _type;
    QString _unit = QStringLiteral("g");
    QString _group;
    bool _groupChosen = false;
    QString _package{};
    bool _busy = false;
    std::optional<QString> _nameError{};
    std::optional<QString> _sizeError{};
    std::optional<InventoryItem> _made{};
    bool _madeNote = false;
    QList<StockCategory> _groupList{};
    const QString _key;
    std::optional<QString> _groupsLang{};

    QLabel* _barcode = nullptr;
    QLineEdit* _name;
    QLabel* _nameErrorLabel;
    TabroSelect* _groupSelect;
    TabroSegmented* _kinds;
    QLabel* _kindFixed;
    QLabel* _kindHelp;
    TabroSegmented* _units;
    QLabel* _unitFixed;
    QLabel* _unitHelp;
    TabroSelect* _packageSelect;
    QWidget* _sizeBox;
    QLabel* _sizeLabel;
    NumField* _size;
    QLabel* _sizeHelp;
    QLabel* _sizeErrorLabel;
    QLabel* _note;
    TabroButton* _createButton;
    TabroButton* _cancelButton;
};
