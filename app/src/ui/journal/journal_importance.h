#pragma once
// The journal's importance tab: every event type by section with the importance in force,
// whether the network set it, a local search and the picker that sets or resets it.

#include "state/control/journal_records.h"
#include "ui/app_screen.h"
#include "widgets/kit_control.h"

#include <QList>

#include <exception>

#include <optional>

class QLineEdit;
class QVBoxLayout;
class TabroSwitchRow;

class Importance : public AppScreen {
    Q_OBJECT
public:
    explicit Importance(BusinessController& controller, QWidget* parent = nullptr);
    const std::optional<QList<JournalImportanceItem>>& items() const { return _items; }
    // The items the search and the switch keep, in the server's order.
    QList<JournalImportanceItem> shown() const;
    int ownCount() const;
    void setSearch(const QString& text);
    void setOwnOnly(bool on);
    void _load();
    void _pick(const JournalImportanceItem& item);

private:
    void _redraw();
    void _redrawList();
    void _applySwitch();

    std::optional<QList<JournalImportanceItem>> _items;
    std::exception_ptr _error;
    QString _search;
    bool _ownOnly = false;
    TabroLabelStyles _styles;
    QLineEdit* _searchField;
    TabroSwitchRow* _switch;
    QVBoxLayout* _list;
};
