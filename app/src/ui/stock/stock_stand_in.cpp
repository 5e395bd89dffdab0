/*
 * Builds a stock section as a segmented switch over a stack of pages. stockSectionStandIn pairs
 * page keys with factories and keeps a parallel list of labels; StockPages turns them into
 * segments and empty holders, and choose() runs a factory the first time its page is shown.
 * Receipts and inventory go through WarehousePlace, which fetches the branch's warehouses and then
 * builds the page for the one picked. The factories hold a pointer to the controller, so it must
 * outlive the section.
 */
#include "ui/stock/stock_stand_in.h"

#include "async/spawn.h"
#include "i18n/docs.h"
#include "i18n/goods.h"
#include "i18n/items.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/stock_api.h"
#include "ui/common/guard.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/document_editor_screen.h"
#include "ui/stock/goods_reports.h"
#include "ui/stock/inventory_tab.h"
#include "ui/stock/items_tab.h"
#include "ui/stock/receipts_tab.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The branch's warehouses, and the inventory page of the chosen one, made afresh on each choice.
// A warehouse page of the branch: the page made for the warehouse picked (the first at start).
class WarehousePlace : public QWidget {
public:
    using Make = std::function<QWidget*(BusinessController&, const QJsonObject& warehouse, QWidget* picker,
                                        QWidget* parent)>;
    // The fetch starts here, and the widget has no content until load() calls show(0) with its
    // answer.
    WarehousePlace(BusinessController& c, Make make) : _c(c), _make(std::move(make)) {
        _layout = new QVBoxLayout(this);
        _layout->setContentsMargins(0, 0, 0, 0);
        spawn(load(), u"branch warehouses"_s);
    }

private:
    QCoro::Task<void> load() {
        // The widget may be destroyed while the call is awaited, so self is checked before any
        // member is touched again. The call itself holds the controller's address, not the widget.
        const QPointer<WarehousePlace> self(this);
        BusinessController* c = &_c;
        auto warehousesCall = guard(this, [c] { return StockApi(*c).branchWarehouses(); });
        const std::optional<QList<QJsonObject>> warehouses = co_await std::move(warehousesCall);
        // Without a list nothing is shown, which differs from an empty list: that one reaches
        // show() and gets the note.
        if (!self || !warehouses)
            co_return;
        self->_warehouses = *warehouses;
        self->show(0);
    }
    // Replaces the current page with one for the warehouse at index, which must lie inside
    // _warehouses unless the list is empty. Inside this class the name hides QWidget::show().
    void show(int index) {
        delete _tab;
        _tab = nullptr;
        if (_warehouses.isEmpty()) {
            _tab = emptyNote(Strings::of(this).stock().noWarehouse(QString()), u"noWarehouse"_s, this);
            _layout->addWidget(_tab);
            return;
        }
        // The option values are positions in _warehouses, so the value that comes back from the
        // picker is the index for show(): picking the third name gives 2.
        std::vector<std::pair<QVariant, QString>> options;
        for (qsizetype i = 0; i < _warehouses.size(); ++i)
            options.push_back({int(i), _warehouses.at(i).value(u"name"_s).toString()});
        // show() deletes the page that was handed this picker, so the change is queued until the
        // picker's own handler has returned. The widget may go in between, hence the second check.
        const QPointer<WarehousePlace> self(this);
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
        _tab = _make(_c, _warehouses.at(index), picker, this);
        _layout->addWidget(_tab);
    }

    BusinessController& _c;
    Make _make;
    QVBoxLayout* _layout;
    QList<QJsonObject> _warehouses;
    QWidget* _tab = nullptr;
};

// The pages under a segmented switch, each made when first chosen. It leaves the shell's tab
// request alone: that belongs to the stock section proper.
class StockPages : public QWidget {
public:
    // labels must have an entry for each page, in the same order, and there must be at least one
    // page, as choose(0) uses the first holder.
    StockPages(std::vector<std::pair<QString, std::function<QWidget*()>>> pages, const QStringList& labels)
        : _pages(std::move(pages)) {
        setObjectName(u"stockSection"_s);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        _stack = new QStackedWidget(this);
        // A single page gets no switch, and _tabs then stays null.
        if (_pages.size() > 1) {
            std::vector<TabroSegment> segments;
            for (size_t i = 0; i < _pages.size(); ++i)
                segments.push_back({int(i), labels.at(qsizetype(i)), u"stockTab-"_s + _pages[i].first});
            auto* tabs = new TabroSegmented({.segments = segments,
                                             .selected = 0,
                                             .onChanged = [this](const QVariant& v) { choose(v.toInt()); }},
                                            this);
            _tabs = tabs;
            layout->addWidget(tabs, 0, Qt::AlignLeft);
        }
        layout->addWidget(_stack, 1);
        // One empty holder per page keeps stack positions equal to page positions before the pages
        // exist.
        for (size_t i = 0; i < _pages.size(); ++i)
            _stack->addWidget(new QWidget);
        choose(0);
    }

private:
    void choose(int index) {
        QWidget* holder = _stack->widget(index);
        // A holder without a layout has not been filled yet. Coming back to a page finds the
        // layout, so the factory is not run again and the page keeps its state.
        if (holder->layout() == nullptr) {
            auto* layout = new QVBoxLayout(holder);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(_pages[size_t(index)].second());
        }
        _stack->setCurrentIndex(index);
        // The switch takes its selection from its params, so they are copied, changed and set
        // back.
        if (_tabs) {
            auto params = _tabs->params();
            params.selected = index;
            _tabs->setParams(params);
        }
    }

    std::vector<std::pair<QString, std::function<QWidget*()>>> _pages;
    QStackedWidget* _stack;
    TabroSegmented* _tabs = nullptr;
};

} // namespace

// The labels are read once, when the section is built. The returned widget has no parent, so the
// caller must place or own it.
QWidget* stockSectionStandIn(BusinessController& controller) {
    const Strings& s = Strings::of(nullptr);
    BusinessController* c = &controller;
    const QString writeOffs = s.docs().kinds(u"WRITE_OFF"_s).value_or(QString());
    std::vector<std::pair<QString, std::function<QWidget*()>>> pages{
        {u"items"_s, [c] { return static_cast<QWidget*>(new ItemsPage(*c)); }},
        {u"writeOffs"_s, [c, writeOffs] { return stockStandInPage(*c, writeOffs); }},
        {u"receipts"_s,
         [c] {
             // This place and the inventory one below each fetch their own list and keep their own
             // choice.
             return static_cast<QWidget*>(new WarehousePlace(
                 *c, [](BusinessController& bc, const QJsonObject& w, QWidget* picker, QWidget* parent) {
                     return static_cast<QWidget*>(new ReceiptsTab(bc, w, picker, parent));
                 }));
         }},
        {u"inventory"_s, [c] {
             return static_cast<QWidget*>(new WarehousePlace(
                 *c, [](BusinessController& bc, const QJsonObject& w, QWidget* picker, QWidget* parent) {
                     return static_cast<QWidget*>(new InventoryTab(bc, w, picker, parent));
                 }));
         }}};
    QStringList labels{s.items().tabTitle(), writeOffs, s.docs().kinds(u"RECEIPT"_s).value_or(QString()),
                       s.docs().kinds(u"INVENTORY"_s).value_or(QString())};
    // The page and its label are added under the same condition, which keeps the two lists equally
    // long: five with the right, four without.
    if (StockApi(controller).canManageWriteOffReasons()) {
        pages.push_back({u"reasons"_s, [c] { return static_cast<QWidget*>(new WriteOffReasonsPage(*c)); }});
        labels << s.goods().secReasons();
    }
    return new StockPages(std::move(pages), labels);
}
