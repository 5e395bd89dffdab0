#pragma once
// The card of one role of the network, or of a new one: its names, where it applies, its
// rights, who holds it, its default side-bar order, the sign-in code and switching it off.
// Names, scope and rights are saved with the save bar; the other sections act at once. It tells
// its page of the first edit and of every changed role the server answered.

#include "api/caller_key.h"
#include "state/staff/roles_api.h"
#include "ui/app_screen.h"

#include <QList>
#include <QSet>
#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class SaveBar;
class CardSection;
class RemoveButton;
class RightRows;
class RolesTexts;
class TabroButton;
class TabroChip;
class TabroChipRow;
class TabroSwitchRow;

// Where the holder holds the role: the branch's or the city's name (the scope's name when it
// has none), else the scope's name.
QString holderWhere(const RoleHolder& holder, const Strings& root);

struct RoleCardParams {
    // None: a new role.
    std::optional<RoleRecord> role{};
    QList<PermissionEntry> catalogue{};
    std::function<void(bool)> onDirty{};
    std::function<void(RoleRecord)> onSaved{};
};

class RoleCard : public AppScreen {
    Q_OBJECT
public:
    RoleCard(BusinessController& controller, RoleCardParams params, QWidget* parent = nullptr);

    // The catalogue came (again): the rights follow, the chosen ones stay.
    void setCatalogue(QList<PermissionEntry> catalogue);
    bool dirty() const { return _dirty; }
    // Saving, switching or changing the sign-in code.
    bool busy() const;
    // The holders and the default order were asked for and answered (or failed).
    bool extrasLoaded() const;
    const QList<RoleHolder>& holders() const { return _holders; }
    const QSet<QString>& chosen() const { return _chosen; }
    const QSet<QString>& openGroups() const { return _open; }
    // The idempotency key of creating this role.
    const QString& key() const { return _callerKey->value(); }
    RightRows* rightRows() const { return _rightRows; }

Q_SIGNALS:
    void extrasArrived();

protected:
    void retranslate() override;
    void apply() override;

private:
    bool _isNew() const { return !_params.role.has_value(); }
    void _edit(const std::function<void()>& change);
    bool _namesChanged() const;
    bool _rightsChanged() const;
    void _save();
    void _reset();
    void _refused(std::exception_ptr failure);
    void _tapRights(const QString& key);
    void _rebuildRights();
    void _switch(bool on);
    void _secondFactor(bool on);
    void _takeMyOrder();
    void _resetOrder();
    void _rebuildHolders();
    QString _named(const QString& text) const;
    void _loadExtras();
    void _navAnswered(const std::optional<RoleNavDefault>& answer, std::exception_ptr failure);

    RoleCardParams _params;
    QString _loadedRu;
    QString _loadedKk;
    QSet<QString> _loaded;
    QSet<QString> _chosen;
    QSet<QString> _open;
    std::optional<QString> _scope;
    QList<RoleHolder> _holders;
    std::optional<RoleNavDefault> _nav;
    bool _secondFactorOn = false;
    bool _dirty = false;
    int _extrasPending = 0;
    std::shared_ptr<CallerKey> _callerKey = std::make_shared<CallerKey>();
    std::optional<QString> _cardError;
    std::optional<QString> _ruError;
    std::optional<QString> _kkError;
    std::optional<QString> _scopeError;
    std::optional<QString> _rightsError;
    std::optional<QString> _switchError;
    std::optional<QString> _codeError;
    std::optional<QString> _navError;

    QLineEdit* _ru = nullptr;
    QLineEdit* _kk = nullptr;
    QLabel* _ruErrorLabel = nullptr;
    QLabel* _kkErrorLabel = nullptr;
    TabroChipRow* _scopeChips = nullptr;
    QLabel* _scopeLine = nullptr;
    QList<QLabel*> _scopeLines;
    QLabel* _rightsErrorLabel = nullptr;
    RightRows* _rightRows = nullptr;
    QVBoxLayout* _holdersBox = nullptr;
    QLabel* _holdersEmpty = nullptr;
    QWidget* _holderList = nullptr;
    CardSection* _navSection = nullptr;
    QLabel* _navStatus = nullptr;
    TabroButton* _navMine = nullptr;
    TabroButton* _navReset = nullptr;
    QLabel* _navErrorLabel = nullptr;
    CardSection* _codeSection = nullptr;
    TabroSwitchRow* _codeSwitch = nullptr;
    QLabel* _codeErrorLabel = nullptr;
    CardSection* _switchSection = nullptr;
    RemoveButton* _switchOff = nullptr;
    TabroButton* _switchOn = nullptr;
    QLabel* _switchNote = nullptr;
    QLabel* _switchErrorLabel = nullptr;
    SaveBar* _saveBar = nullptr;
};
