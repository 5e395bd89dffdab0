#pragma once
// Where a stock item is used: the recipe versions that hold it, a spreadsheet of them, opening a
// recipe in the menu section, and replacing the item by another one of the same unit in every
// recipe, confirmed on the preview of what changes.

#include "state/stock/inventory_item_records.h"
#include "state/stock/item_usage_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class Strings;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TabroButton;

// The scope text of a version: its label, its place and, when given, "с" and the day.
QString usageScopeText(const Strings& s, const BranchClock& clock, const ItemUsageVersion& version);
// The gross quantity with its kilogram or litre form in parentheses; "нет" without one.
QString usageQtyText(const Strings& s, const std::optional<QString>& qty, const QString& baseUnit);

class ItemUsageScreen : public AppScreen {
    Q_OBJECT
public:
    ItemUsageScreen(BusinessController& controller, QString itemId, QString itemName,
                    QWidget* parent = nullptr);

    QCoro::Task<void> load();
    const std::optional<ItemUsage>& usage() const { return _usage; }
    // The replacement flow; public so that a host can start it as the button does.
    QCoro::Task<void> replace();
    QCoro::Task<void> excel();

protected:
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    QCoro::Task<void> _replacing(TabroCallTicket& ticket);
    // The chosen item's id.
    QCoro::Task<std::optional<QString>> _pick(TabroCallTicket& ticket, QList<InventoryItem> candidates);
    // None: the flow ends; an empty moment: "now".
    QCoro::Task<std::optional<std::optional<QDateTime>>> _when(TabroCallTicket& ticket);
    QCoro::Task<void> _openRecipe(QString versionId);
    void _rebuild();

    QString _itemId;
    QString _itemName;
    std::optional<ItemUsage> _usage;
    BranchClock _clock;
    QScrollArea* _scroll;
    int _builtWide = -1;
};

class ReplacePreviewScreen : public AppScreen {
    Q_OBJECT
public:
    ReplacePreviewScreen(BusinessController& controller, QString itemId, QString itemName,
                         ItemReplacePreview preview, std::optional<QDateTime> effectiveFrom,
                         QWidget* parent = nullptr);
    // Called with the server's answer once the replacement went through.
    std::function<void(const ItemReplaceResult&)> onDone;
    QCoro::Task<void> confirm();
    QCoro::Task<void> _confirming(TabroCallTicket& ticket, QList<ItemReplaceChange> doable);
    bool busy() const { return _busy; }

protected:
    void apply() override;

private:
    bool _reasonOk() const;

    QString _itemId;
    QString _itemName;
    ItemReplacePreview _preview;
    std::optional<QDateTime> _effectiveFrom;
    BranchClock _clock;
    bool _busy = false;
    QLineEdit* _reason;
    TabroButton* _confirm;
};
