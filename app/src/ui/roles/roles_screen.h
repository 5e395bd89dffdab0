#pragma once
// The network's roles: the list, and the card of the chosen role beside it (or in its place on
// narrow windows), which also makes a new role. The list and the permission catalogue are read
// on opening, on F5 and when the language changes.

#include "state/staff/roles_api.h"
#include "ui/app_screen.h"
#include "ui/common/list_choice.h"
#include "ui/roles/role_card.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class PageLoading;
class TabroButton;
class TabroMasterDetail;
class TabroMasterRow;

using RoleListRow = ListChoiceRow;

// The roles as one painted widget.
class RoleRows : public ListChoiceRows {
    Q_OBJECT
public:
    explicit RoleRows(std::function<void(const QString&)> onTap, QWidget* parent = nullptr);
};

// The row of a role: its name, how many hold it and whose it is, and whether it is off.
RoleListRow roleListRow(const RoleRecord& role, const Strings& root, bool selected);

class RolesScreen : public AppScreen {
    Q_OBJECT
public:
    explicit RolesScreen(BusinessController& controller, QWidget* parent = nullptr);
    ~RolesScreen() override;

    QCoro::Task<void> load();
    // A listed role (none: back to the list) or a new one; asks first about unsaved edits.
    QCoro::Task<void> select(std::optional<QString> id, bool creating = false) {
        return _select(std::move(id), creating);
    }
    RoleCard* card() const { return qobject_cast<RoleCard*>(_choice.card()); }
    RoleRows* rows() const { return _rows; }
    bool loaded() const { return _roles.has_value(); }
    bool loading() const { return calls().busy(QStringLiteral("load")); }
    bool dirty() const { return _choice.dirty(); }
    const std::optional<QString>& selected() const { return _choice.selected(); }
    bool creating() const { return _choice.creating(); }
    int generation() const { return _choice.generation(); }
    const QList<PermissionEntry>& catalogue() const { return _catalogue; }

Q_SIGNALS:
    void rolesLoaded();

protected:
    void retranslate() override;
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _loading(TabroCallTicket& ticket);
    QCoro::Task<void> _select(std::optional<QString> id, bool creating) {
        return _choice.select(std::move(id), creating);
    }
    void _saved(const RoleRecord& role);
    void _rebuildRows();
    void _placeCard();
    std::optional<RoleRecord> _role(const QString& id) const;

    std::optional<QList<RoleRecord>> _roles;
    QList<PermissionEntry> _catalogue;
    ListChoice _choice;

    QWidget* _master;
    TabroButton* _newRole;
    QScrollArea* _list;
    PageLoading* _progress;
    QLabel* _empty;
    TabroMasterRow* _newRow = nullptr;
    RoleRows* _rows;
    // Held by the detail pane only while it shows.
    TabroMasterDetail* _body;
};
