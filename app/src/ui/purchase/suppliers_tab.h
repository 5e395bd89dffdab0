#pragma once
// The network's suppliers, in the server's order: a row each, opening the supplier's sheet; and
// for those who manage suppliers, the start of a new one. The purchasing section's third tab
// and the page of the suppliers window.

#include "state/purchase/supplier_catalogue_records.h"
#include "ui/app_screen.h"

#include <QList>

#include <optional>

class MenuTexts;
class PageLoading;
class QLabel;
class QStackedWidget;
class TabroButton;
class TabroRowList;

class SuppliersTab : public AppScreen {
    Q_OBJECT
public:
    explicit SuppliersTab(BusinessController& controller, QWidget* parent = nullptr);

    // The row's subtitle: contact, WhatsApp or else phone, delivery days, minimum order.
    static QString subtitleOf(const MenuTexts& texts, const SupplierRecord& supplier);

    const std::optional<QList<SupplierRecord>>& suppliers() const { return _suppliers; }
    TabroRowList* list() const { return _list; }

    void _load();
    void _open(SupplierRecord supplier);
    void _newSupplier();

protected:
    void apply() override;
    void retranslate() override;

private:
    QCoro::Task<bool> _fetch(TabroCallTicket& ticket);
    void _fillRows();

    std::optional<QList<SupplierRecord>> _suppliers;
    QStackedWidget* _stack;
    PageLoading* _loading;
    QWidget* _page;
    TabroButton* _new;
    QWidget* _card;
    TabroRowList* _list;
    QLabel* _empty;
    QLabel* _note;
};
