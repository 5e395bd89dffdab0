#pragma once
// Every branch of the network, closed ones too, with its city, address, hours and status, a
// summary line, and for network administrators renaming, the time zone, closing and reopening.

#include "state/settings/branch_list_records.h"
#include "state/sites/site_documents_api.h"
#include "ui/app_screen.h"

#include <QList>
#include <QMap>

#include <optional>

class QScrollArea;

struct BranchRow {
    bool active = true;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> closedAt;
    std::optional<QString> closedReason;
    QString hours;
    QString id;
    QString name;
    std::optional<QString> timezone;
};

class BranchesTab : public AppScreen {
    Q_OBJECT
public:
    explicit BranchesTab(BusinessController& controller, QWidget* parent = nullptr);

    QList<BranchRow> rows() const;
    QString summary() const;
    bool managed() const;
    // The table from 900 x the text scale; below, one card of list rows.
    static bool wideAt(int width, double textScale) { return widthClassOf(width / textScale) == WidthClass::wide; }

    QCoro::Task<void> reload();

protected:
    void widthChanged(WidthClass now) override;

private:
    void _rebuild();
    void _act(const BranchRow& row, const QString& action);

    bool _loaded = false;
    bool _wide = false;
    std::optional<SiteContacts> _contacts;
    std::optional<QList<BranchListEntry>> _items;
    QMap<QString, QString> _cityNames;
    QScrollArea* _scroll;
};
