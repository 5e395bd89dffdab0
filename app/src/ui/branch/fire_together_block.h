#pragma once
// The fire-together block of the branch card: per kitchen station, whether its part of an
// order starts late enough to be ready with the order's longest part.

#include "state/settings/kitchen_records.h"
#include "ui/app_screen.h"

#include <QList>

#include <optional>

class PageLoading;
class QLabel;
class QVBoxLayout;

class FireTogetherBlock : public AppScreen {
    Q_OBJECT
public:
    explicit FireTogetherBlock(BusinessController& controller, QWidget* parent = nullptr);

    // Every station of the answer; none until loaded.
    const std::optional<QList<KitchenStation>>& stations() const { return _stations; }
    void _set(const KitchenStation& station, bool fire);
    void _load();

protected:
    // The rows' notes are worded from the stations.
    void retranslate() override;
    void apply() override;

private:
    // The stations' rows: in place while the stations stay the same ones.
    void _showRows();
    std::optional<QList<KitchenStation>> _stations;

    PageLoading* _loading;
    QLabel* _none;
    QVBoxLayout* _rowsLayout;
    QWidget* _rows = nullptr;
};
