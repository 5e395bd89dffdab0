#pragma once
// The pivot's setup editor: row and column fields, measures, value filters and the sort. It
// keeps nothing: it shows the definition its owner gives and hands every edit, a new definition,
// to onChange; the owner then gives it that one. Inline (wide windows: chips, drag and drop,
// menus) or stacked (the setup sheet: tiles with buttons). Also the setup sheet, whose edits
// change only its draft until "show" is pressed.

#include "async/screen_calls.h"
#include "state/reports/pivot_setup.h"
#include "state/reports/report_filter.h"
#include "theme/tabro_pressable.h"
#include "ui/common/bound_texts.h"
#include "ui/reports/pivot_setup_parts.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class QLabel;
class QMimeData;
class ReportsTexts;
class TabroRoute;

Q_DECLARE_METATYPE(PivotSetupPtr)

namespace pivot {

// What a drag of the inline form carries: the field and whether it comes from the rows.
struct DragData {
    QString field;
    bool rows = true;
};
// The drag's type: private to this program.
inline constexpr const char* kPivotFieldMime = "application/x-tabro-pivot-field";
QMimeData* _dragMime(const DragData& data);
std::optional<DragData> _dragDataOf(const QMimeData* mime);

// One field of a zone in the stacked form. A button without its callback is invisible but keeps
// its place, so the buttons of all tiles stay in columns.
class FieldTile : public TabroControl {
    Q_OBJECT
public:
    // The texts are bound: they follow the language.
    struct Params {
        TextOf label{};
        std::function<void()> onUp{};
        std::function<void()> onDown{};
        std::function<void()> onOther{};
        TextOf otherLabel{};
        std::function<void()> onRemove{};
    };
    explicit FieldTile(Params params, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;
};

// One value filter in the stacked form: pressing it edits the filter.
class FilterTile : public TabroPressable {
    Q_OBJECT
public:
    // The texts are bound: they follow the language.
    struct Params {
        TextOf label{};
        TextOf text{};
        std::function<void()> onTap{};
        std::function<void()> onRemove{};
        TextOf removeLabel{};
    };
    explicit FilterTile(Params params, QWidget* parent = nullptr);

protected:
    void paintSurface(QPainter& painter) override;
    void restyle() override;
};

class SetupEditor : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        BusinessController* controller = nullptr;
        ReportFilter filter{};
        PivotSetupPtr setup{};
        bool stacked = false;
        std::function<void(PivotSetupPtr)> onChange{};
    };
    explicit SetupEditor(Params params, QWidget* parent = nullptr);
    // The owner's new definition (and report filter): the editor shows it.
    void setSetup(PivotSetupPtr setup);
    void setFilter(ReportFilter filter) { _p.filter = std::move(filter); }
    const PivotSetupPtr& setup() const { return _p.setup; }
    bool stacked() const { return _p.stacked; }

    // The rules, free of widgets.
    static constexpr int kMaxRows = 3;
    static constexpr int kMaxColumns = 2;
    static bool _canGoOther(const PivotSetup& s, bool rows);
    static bool _canDrop(const PivotSetup& s, const DragData& data, bool rows);
    static bool _canRemove(const PivotSetup& s, bool rows);
    static bool _hasRoom(const PivotSetup& s, bool rows);
    // The definition after a drop before a field (none: at the end); null when nothing changes.
    static PivotSetupPtr _drop(const PivotSetup& s, const DragData& data, bool rows,
                               const std::optional<QString>& before);
    // The measures after switching one; none when the switch is refused (the last measure).
    static std::optional<QStringList> _switchMeasure(const QStringList& chosen, const QString& measure,
                                                     bool on);
    static QString _filterText(const ReportsTexts& t, const QList<PivotFilterValue>& values);
    // What the add-field and add-filter pickers leave out.
    static QStringList _fieldExcluded(const PivotSetup& s);
    static QStringList _filterExcluded(const PivotSetup& s);
    static QList<MenuItem> _sortItems(const PivotSetup& s, const ReportsTexts& t);
    static QList<MenuItem> _fieldItems(const PivotSetup& s, const ReportsTexts& t, bool rows,
                                       const QString& field);
    // The filters after the value sheet answered for a field: an empty answer removes it.
    static PivotFilters _withFilter(const PivotFilters& filters, const QString& field,
                                    const QList<PivotFilterValue>& values);

    // For the zones of the inline form.
    void _dropped(const DragData& data, bool rows, const std::optional<QString>& before);

protected:
    void restyle() override;

private:
    void _build();
    void _change(PivotSetupPtr setup);
    const QStringList& _list(bool rows) const;
    PivotSetupPtr _with(bool rows, QStringList list) const;
    void _move(bool rows, const QString& field, int delta);
    void _toOther(bool rows, const QString& field);
    void _remove(bool rows, const QString& field);
    void _removeFilter(const QString& field);
    void _measure(const QString& measure, bool on);
    void _add(QWidget* context, bool rows);
    void _addFilter(QWidget* context);
    void _editFilter(QWidget* context, const QString& field);
    void _fieldMenu(QWidget* chip, bool rows, const QString& field);
    void _pickSort(QWidget* button);
    QWidget* _caption(TextOf text);
    QWidget* _fields(TextOf label, bool rows);
    QWidget* _filters();
    QWidget* _sort();
    QWidget* _measures();

    Params _p;
    QWidget* _content = nullptr;
    // The styles of the labels of the content, started afresh with it.
    TabroLabelStyles _styles;
    TabroScreenCalls _calls;
};

// The content of the setup sheet: the stacked editor over a draft.
class SetupSheet : public TabroControl {
    Q_OBJECT
public:
    SetupSheet(TabroRoute* route, BusinessController& controller, ReportFilter filter, PivotSetupPtr setup,
               QWidget* parent = nullptr);
    const PivotSetupPtr& draft() const { return _draft; }

private:
    TabroRoute* _route;
    PivotSetupPtr _draft;
    SetupEditor* _editor;
};

// The draft when "show" was pressed, null when the sheet was closed otherwise.
QCoro::Task<PivotSetupPtr> _openSetupSheet(QWidget* context, BusinessController& controller,
                                           ReportFilter filter, PivotSetupPtr setup);

} // namespace pivot
