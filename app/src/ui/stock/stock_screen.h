#pragma once
// The stock section of the chosen branch: it loads the branch's warehouses, chooses one, and
// shows the stock pages in groups, each built for the chosen warehouse; the balances page starts
// a new write-off, the opening balances and the branch warehouses from here.

#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/contents.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class Strings;
class QVBoxLayout;

// Builds the page of an id; the section gives it, the shell's list needs none.
using StockPageBuilder = std::function<QWidget*(const QString& id)>;

// The stock pages in their groups, by the user's rights; the pages are built by build.
std::vector<ContentsGroup> stockContents(const QWidget* context, BusinessController& controller,
                                         StockPageBuilder build = {});
// The label of a stock page id for the recent places; any other id comes back as it is.
QString stockPageLabel(const Strings& strings, const QString& id);

class StockScreen : public AppScreen {
    Q_OBJECT
public:
    explicit StockScreen(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<QList<Warehouse>>& warehouses() const { return _warehouses; }
    const std::optional<QString>& chosen() const { return _chosen; }
    int generation() const { return _generation; }
    SectionContents* contents() const { return _contents; }

    QCoro::Task<void> _loadWarehouses();
    void _choose(const QString& warehouseId);
    // The balances page's flows.
    QCoro::Task<void> _newWriteOff(Warehouse warehouse);
    QCoro::Task<void> _openingBalances(Warehouse warehouse);
    QCoro::Task<void> _branchWarehouses();

protected:
    void firstShow() override;

private:
    std::optional<QString> _requestedPage();
    std::optional<QString> _firstPage();
    Warehouse _warehouse() const;
    QWidget* _chooser();
    QWidget* _page(const QString& id);
    void _build();

    std::optional<QList<Warehouse>> _warehouses;
    std::optional<std::optional<QString>> _requested;
    std::optional<QString> _chosen;
    int _generation = 0;

    QVBoxLayout* _layout;
    QWidget* _view = nullptr;
    QString _viewKey;
    SectionContents* _contents = nullptr;
};
