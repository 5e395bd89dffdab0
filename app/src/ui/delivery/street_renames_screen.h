#pragma once
// The official street renames of the current branch's city: each pair of an old and a current
// street name with its source and what the map knows of it, the pairs of the register of acts
// that the city lacks, and for a user who may edit the map, adding and revoking pairs.

#include "state/delivery/street_rename_records.h"
#include "ui/app_screen.h"

#include <QPointer>

#include <exception>
#include <memory>
#include <optional>

class GeoTileList;
class QLineEdit;
class QLabel;
class QStackedLayout;
class TitledBar;
class TabroButton;
class TabroRoute;

// Whether the name carries a street kind word standing alone ("ул. Садовая", "пр-т Мира"),
// letter case ignored.
bool streetKindTyped(const QString& text);

class RenameDialog : public TabroControl {
    Q_OBJECT
public:
    // The pair to record, or none when closed; a suggestion fills the fields.
    static QCoro::Task<std::optional<StreetRenameEntry>> open(QWidget* context,
                                                              std::optional<StreetRename> suggestion);

    RenameDialog(TabroRoute* route, std::optional<StreetRename> suggestion,
                 std::shared_ptr<std::optional<StreetRenameEntry>> result);
    bool _ready() const;
    StreetRenameEntry _result() const;

    QLineEdit* _old = nullptr;
    QLineEdit* _new = nullptr;
    QLineEdit* _url = nullptr;
    QLineEdit* _title = nullptr;
    QLineEdit* _decision = nullptr;
    QLineEdit* _date = nullptr;

private:
    void _refresh();
    QPointer<TabroRoute> _route;
    std::optional<StreetRename> _suggestion;
    std::shared_ptr<std::optional<StreetRenameEntry>> _resultSlot;
    QLabel* _kindHint = nullptr;
    TabroButton* _save = nullptr;
};

class StreetRenamesScreen : public AppScreen {
    Q_OBJECT
public:
    StreetRenamesScreen(BusinessController& controller, bool editable, QWidget* parent = nullptr);

    void _load();
    void _add(std::optional<StreetRename> suggestion);
    void _revoke(const StreetRename& pair);

    const bool editable;
    std::optional<StreetRenames> _data;
    std::exception_ptr _error;
    GeoTileList* list() const { return _list; }

protected:
    void apply() override;
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void _show();
    void _placeFloating();
    QStackedLayout* _stack = nullptr;
    TabroButton* _back = nullptr;
    QWidget* _spinner = nullptr;
    QWidget* _retry = nullptr;
    QWidget* _listPage = nullptr;
    GeoTileList* _list = nullptr;
    TabroButton* _addButton = nullptr;
};
