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

    // What the list shows: a failed read, the loading, or the items kept by the search and the switch.
    struct Shown {
        std::exception_ptr error;
        bool loaded = false;
        QList<JournalImportanceItem> kept;
        bool operator==(const Shown&) const = default;
    };
    std::optional<QList<JournalImportanceItem>> _items;
    std::optional<Shown> _shown;
    std::exception_ptr _error;
    QString _search;
    bool _ownOnly = false;
    TabroLabelStyles _styles;
    QLineEdit* _searchField;
    TabroSwitchRow* _switch;
    QVBoxLayout* _list;
};
