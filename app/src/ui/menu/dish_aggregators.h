#pragma once
// Whether the dish shows in each delivery aggregator's menu, on one level at a time (the
// network, a city or a branch): a branch's own setting beats its city's, a city's the network's,
// and with none anywhere the dish shows.

#include "state/common/city_records.h"
#include "state/menu/aggregator_records.h"
#include "ui/menu/dish_block.h"

#include <QCoro/QCoroTask>

#include <optional>

// A level: ("NETWORK", none), ("CITY", city id) or ("RESTAURANT", branch id).
struct AggregatorLevel {
    QString type = QStringLiteral("NETWORK");
    std::optional<QString> id{};
    bool operator==(const AggregatorLevel&) const = default;
};

class DishAggregators : public DishBlock {
    Q_OBJECT
public:
    DishAggregators(BusinessController& controller, QString productId, QWidget* parent = nullptr);

    // The level's own row of an aggregator, or none.
    static std::optional<AggregatorVisibility> _row(const QList<AggregatorVisibility>& rows,
                                                    const AggregatorLevel& level, const QString& code);
    // The levels above, nearest first.
    QList<AggregatorLevel> _above(const AggregatorLevel& level) const;
    std::optional<QString> _cityOf(const QString& branchId) const;
    QString _levelName(const AggregatorLevel& level) const;
    QString _cityName(const QString& cityId) const;
    const AggregatorLevel& levelChoice() const { return _levelChoice; }

protected:
    QWidget* build() override;

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _reload();
    QCoro::Task<void> _set(QString code, bool visible);
    QCoro::Task<void> _reset(QString code);
    QWidget* _line(const NetworkAggregator& aggregator);
    bool canManage() const;

    QString _productId;
    QList<NetworkAggregator> _aggregatorList;
    QList<AggregatorVisibility> _visibleRows;
    QList<City> _cityList;
    bool _saving = false;
    AggregatorLevel _levelChoice;
};
