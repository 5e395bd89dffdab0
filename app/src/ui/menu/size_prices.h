#pragma once
// The prices of one saved size: what a guest pays for it now in the current branch on every
// channel (the server's own branch menus), the size's price rows with their state on the
// branch's clock, and, with the right to manage prices, a form that adds a row and a button
// that ends a current aggregator price. Rows are never edited or deleted: a new row closes the
// one in force from its start.

#include "async/shared_task.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_stop_records.h"
#include "ui/common/branch_clock.h"
#include "ui/menu/dish_aggregators.h"
#include "ui/menu/dish_block.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QPointer>

#include <functional>
#include <optional>

class MenuTextField;
class QLabel;

class SizePrices : public DishBlock {
    Q_OBJECT
public:
    struct Params {
        DishSize size;
        // As the server listed them; shown in that order.
        QList<DishPrice> rows;
        // Reloads the card's details, which hands the block its rows again.
        std::function<QCoro::Task<void>()> onReload;
    };
    SizePrices(BusinessController& controller, Params params, QWidget* parent = nullptr);

    // The rows after the card reloaded its details: a changed list is shown and what the guest
    // pays is asked again.
    void setRows(const QList<DishPrice>& rows);

    struct RowState {
        QString text;
        ThemeInk color;
    };
    RowState _state(const DishPrice& row) const;
    QString _where(const DishPrice& row) const;
    bool _endable(const DishPrice& row) const;
    // "05.03.2025 09:07" on the branch's clock.
    QString _at(const QVariant& moment) const;
    const QDateTime& from() const { return _from; }
    // What the guest pays, by channel key ("POS", "AGGREGATOR:wolt"); none until loaded and
    // after a failed load.
    const std::optional<QHash<QString, std::optional<SizeAvailability>>>& paysNow() const { return _paysNow; }

protected:
    QWidget* build() override;

private:
    QString _id() const;
    const BranchClock& _clock() const;
    QString _cityName(const QString& cityId) const;
    QString _aggregatorName(const QString& code) const;
    QCoro::Task<void> _loadCities();
    TabroSharedTask<QList<NetworkAggregator>> _aggregatorsLoad();
    QCoro::Task<void> _showAggregators();
    QCoro::Task<void> _loadNow();
    QCoro::Task<void> _end(QString priceId);
    QCoro::Task<void> _add();
    QCoro::Task<void> _pickDate();
    QCoro::Task<void> _pickTime();
    void _scrollIntoView();

    QWidget* _guestPays();
    // The label and the value of one channel's line.
    std::pair<QLabel*, QLabel*> _paysRow(const QString& id, TextOf label,
                                         const std::optional<SizeAvailability>& entry);
    QWidget* _priceLine(const DishPrice& row);
    QWidget* _form();
    // Only the part that changed, so typing in the form is not interrupted.
    void _refreshPays();
    void _refreshForm();

    Params _params;
    mutable std::optional<BranchClock> _clockMade;
    bool _formOpen = false;
    bool _saving = false;
    QString _priceText;
    QString _reasonText;
    AggregatorLevel _scopeChoice;
    std::optional<QString> _channelChoice;
    std::optional<QString> _aggregatorPick;
    bool _startLater = false;
    QDateTime _from;
    std::optional<QString> _priceError;
    QList<City> _cityList;
    QList<NetworkAggregator> _aggregatorList;
    std::optional<QHash<QString, std::optional<SizeAvailability>>> _paysNow;
    bool _paysNowFailed = false;
    TabroSharedTask<QList<NetworkAggregator>> _aggregatorsLoaded;

    QPointer<QWidget> _paysHolder;
    QPointer<QWidget> _formHolder;
    QPointer<MenuTextField> _priceField;
};
