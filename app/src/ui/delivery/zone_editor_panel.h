#pragma once
// The zone editor's side panel: the branch's zones with their terms and drawn parts, the
// switched-off zones, the zone rule and the ways to the street renames and address check pages.
// Its content is made again whenever what it shows or the mode changes; the import preview
// stands in its place while it lasts.

#include "ui/delivery/zone_cards.h"
#include "ui/delivery/zone_editor_state.h"

#include <QPointer>
#include <QString>

#include <functional>

class BusinessController;
class QVBoxLayout;
class QWidget;
class ZoneEditorChrome;
class ZoneImportPreview;

struct ZonePanelHooks {
    ZoneCardActions cards;
    std::function<void()> newZone;
    std::function<void()> orderZones;
    // Back to the saved content as one step.
    std::function<void()> undoAll;
    // The import preview, made in that parent.
    std::function<ZoneImportPreview*(QWidget* parent)> preview;
    // A new content is in: the chrome shows its buttons.
    std::function<void()> madeContent;
};

class ZoneEditorPanel {
public:
    ZoneEditorPanel(QWidget* editor, BusinessController& controller, const ZoneEditorScreenState& state,
                    ZoneEditorChrome& chrome, ZonePanelHooks hooks);

    // The scrolling frame of a new page, wide or narrow; its content comes with refresh.
    QWidget* frame(bool wide);
    // The content made again if what it shows changed; the preview of that generation while
    // the editor previews a file.
    void refresh(int previewGeneration);
    void refreshPreview();

private:
    QString signature() const;
    QWidget* body();

    QWidget* _editor;
    BusinessController& _c;
    const ZoneEditorScreenState& _s;
    ZoneEditorChrome& _chrome;
    ZonePanelHooks _hooks;
    bool _wide = true;
    // What the content was made for.
    QString _panelFor;
    QPointer<QWidget> _panelContent;
    QPointer<QVBoxLayout> _panelOuter;
    QPointer<ZoneImportPreview> _previewBox;
    int _previewBuilt = -1;
};
