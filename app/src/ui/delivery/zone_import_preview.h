#pragma once
// The polygons of a zone file offered for taking in, shown in place of the zone editor's side
// panel: a line per polygon with its tick, its colour, the zone it goes to (or a new zone with a
// name and fee) and its problem, then apply and cancel. The choices live in the editor's state;
// this widget shows them and writes what the user picks back into it.

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class TabroButton;
class TabroSelect;
class ZoneEditorScreenState;

class ZoneImportPreview : public QWidget {
public:
    struct Hooks {
        // A choice changed what the editor shows (the map, the panel).
        std::function<void()> changed;
        std::function<void()> apply;
        std::function<void()> cancel;
        // The ready lines are being taken in: nothing can be changed meanwhile.
        std::function<bool()> applying;
    };

    ZoneImportPreview(ZoneEditorScreenState& editor, Hooks hooks, QWidget* parent = nullptr);
    // The lines, their zone choices and the actions as the editor's state stands now.
    void refresh();

private:
    struct Line {
        QPointer<QCheckBox> include;
        QPointer<QWidget> dot;
        QPointer<TabroSelect> zone;
        QPointer<QWidget> newFields;
    };

    ZoneEditorScreenState& _editor;
    Hooks _hooks;
    QList<Line> _lines;
    QPointer<TabroButton> _applyButton;
    QPointer<TabroButton> _cancelButton;
};
