#include "ui/stock/stock_stand_in.h"

#include "async/spawn.h"
#include "i18n/docs.h"
#include "i18n/goods.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/stock_api.h"
#include "ui/common/guard.h"
#include "ui/menu/menu_screen.h"
#include "ui/shell/merged_section.h"
#include "ui/stock/goods_reports.h"
#include "ui/stock/inventory_tab.h"
#include "widgets/controls.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The branch's warehouses, and the inventory page of the chosen one, made afresh on each choice.
class InventoryPlace : public QWidget {
public:
    explicit InventoryPlace(BusinessController& c) : _c(c) {
        _layout = new QVBoxLayout(this);
        _layout->setContentsMargins(0, 0, 0, 0);
        spawn(load(), u"branch warehouses"_s);
    }

private:
    QCoro::Task<void> load() {
        const QPointer<InventoryPlace> self(this);
        BusinessController* c = &_c;
        auto warehousesCall = guard(this, [c] { return StockApi(*c).branchWarehouses(); });
        const std::optional<QList<QJsonObject>> warehouses = co_await std::move(warehousesCall);
        if (!self || !warehouses)
            co_return;
        self->_warehouses = *warehouses;
        self->show(0);
    }
    void show(int index) {
        delete _tab;
        _tab = nullptr;
        if (_warehouses.isEmpty()) {
            _tab = emptyNote(Strings::of(this).stock().noWarehouse(QString()), u"noWarehouse"_s, this);
            _layout->addWidget(_tab);
            return;
        }
        std::vector<std::pair<QVariant, QString>> options;
        for (qsizetype i = 0; i < _warehouses.size(); ++i)
            options.push_back({int(i), _warehouses.at(i).value(u"name"_s).toString()});
        const QPointer<InventoryPlace> self(this);
        auto* picker =
            new TabroSelect({.value = index, .options = options, .onChanged = [self](const QVariant& v) {
                                 if (self)
                                     QMetaObject::invokeMethod(
                                         self,
                                         [self, i = v.toInt()] {
                                             if (self)
                                                 self->show(i);
                                         },
                                         Qt::QueuedConnection);
                             }});
        picker->setObjectName(u"warehousePicker"_s);
        _tab = new InventoryTab(_c, _warehouses.at(index), picker, this);
        _layout->addWidget(_tab);
    }

    BusinessController& _c;
    QVBoxLayout* _layout;
    QList<QJsonObject> _warehouses;
    QWidget* _tab = nullptr;
};

} // namespace

QWidget* stockSectionStandIn(BusinessController& controller) {
    const Strings& s = Strings::of(nullptr);
    BusinessController* c = &controller;
    std::vector<MergedPage> pages{{u"inventory"_s, s.docs().kinds(u"INVENTORY"_s).value_or(QString()),
                                   [c] { return static_cast<QWidget*>(new InventoryPlace(*c)); }}};
    if (StockApi(controller).canManageWriteOffReasons())
        pages.push_back({u"reasons"_s, s.goods().secReasons(),
                         [c] { return static_cast<QWidget*>(new WriteOffReasonsPage(*c)); }});
    return new MergedSection(controller, std::move(pages));
}
