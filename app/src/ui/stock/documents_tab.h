#pragma once
// The list page of the stock documents of one type in one warehouse (write-offs, processing,
// transfers, opening balances): the server's drafts and pages of documents, the documents of
// the type kept offline above them, and in the list's place the card of the chosen document.
// The page sends nothing but its loads and the bulk posting of drafts.

#include "state/stock/stock_api.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "ui/stock/doc_list.h"
#include "ui/stock/doc_pages.h"
#include "widgets/controls.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>

#include <optional>

class DocPlace;

class DocumentsTab : public AppScreen {
    Q_OBJECT
public:
    DocumentsTab(BusinessController& controller, Warehouse warehouse, QString type, QWidget* chooser = nullptr,
                 QWidget* parent = nullptr);

    const Warehouse& warehouse() const { return _warehouse; }
    const QString& type() const { return _type; }
    const QString& kind() const { return _kind; }
    DocList* list() const { return _list; }
    DocPlace* place() const { return _place; }
    bool loaded() const { return _pages.documents.has_value(); }
    // A load of the list is under way.
    bool loading() const;

    QCoro::Task<void> _load();
    QCoro::Task<void> _more();
    QList<DocRow> _rows() const;
    void _act(const DocRow& row, const QString& action);
    void _back();
    QCoro::Task<void> _new();
    // The write-off page's kind: "WRITE_OFF" or "NO_REVENUE".
    void _setKind(const QString& kind);

protected:
    void retranslate() override;

private:
    struct Loaded {
        StockDocumentPage drafts;
        StockDocumentPage page;
        std::optional<QList<Warehouse>> warehouses;
    };
    static QCoro::Task<Loaded> _fetch(BusinessController* c, StockDocumentsQuery query, bool names);

    // The list's filters; the loads add the page.
    StockDocumentsQuery _query() const;
    bool _namesWarehouses() const;
    bool _postWaits(const QString& documentId) const;
    const BranchClock& _clock() const;
    QString _title() const;
    DocListParams _listParams();
    TabroSelectParams _kindParams();
    void _refresh();
    void _showDocument();
    void _openDocument(const QString& id, std::optional<QString> action);
    void _openKept(const QString& pressId);

    Warehouse _warehouse;
    QString _whId;
    QString _type;
    QWidget* _chooser;
    QString _kind;
    DocPages _pages;
    QHash<QString, QString> _warehouseNames;
    mutable std::optional<BranchClock> _branchClock;
    std::optional<QString> _openId;
    std::optional<QString> _openAction;
    std::optional<QString> _openPress;
    QString _shownKey;

    DocList* _list = nullptr;
    DocPlace* _place = nullptr;
    // The page's own filters, owned by the list once handed to it.
    QPointer<TabroSelect> _kindFilter;
    QPointer<QWidget> _deletedFilter;
};
