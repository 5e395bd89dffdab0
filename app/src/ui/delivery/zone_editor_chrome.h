#pragma once
// The zone editor's page chrome: the header with its title, history and actions, the unsaved
// notice, the mode card over the map, and the buttons of those actions wherever the page puts
// them. It shows the editor's state as it is and leaves every change to the editor.

#include "ui/common/bound_texts.h"
#include "ui/delivery/zone_editor_state.h"

#include <QList>
#include <QPointer>

#include <functional>

class QLabel;
class QShortcut;
class QWidget;
class TabroButton;
class TabroIcon;

struct ZoneChromeActions {
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<void()> importFile;
    std::function<void()> pointMode;
    std::function<void()> save;
    std::function<void()> finishDraw;
    std::function<void()> exitMode;
};

class ZoneEditorChrome {
public:
    ZoneEditorChrome(QWidget* editor, const ZoneEditorScreenState& state, ZoneChromeActions actions);

    // The wide page's title and buttons.
    QWidget* header();
    QWidget* unsavedNotice();
    // The mode card, made once; it moves from page to page.
    QWidget* modeCard();
    // A round undo or redo button over the map.
    QWidget* roundAction(const QString& key, const TabroIcon& icon, TextOf tooltip);
    // Import, branch point and save, long or short.
    QWidget* actions(bool isShort);
    QWidget* bordersButton(bool isShort);
    // The point, import and save buttons made last.
    QList<QWidget*> newestActions() const;

    // A new page: the buttons of the old one are forgotten.
    void forget();
    // The buttons inside that old panel content are forgotten.
    void forgetWithin(const QWidget* old);
    // Labels, actions and what shows for the state as it is.
    void refresh(bool canSave);
    void setBordersAction(const std::function<void()>& action);
    // Undo and redo keys while the map can be edited.
    void updateShortcuts();

private:
    QWidget* history();
    // Texts that follow the state as well as the language.
    QString titleText(const Strings& strings) const;
    QString saveLabel(const Strings& strings, bool isShort) const;
    QString hintText(const Strings& strings) const;

    QWidget* _editor;
    const ZoneEditorScreenState& _state;
    ZoneChromeActions _actions;
    QList<QPointer<QWidget>> _undoButtons;
    QList<QPointer<QWidget>> _redoButtons;
    QList<QPointer<TabroButton>> _importButtons;
    QList<QPointer<TabroButton>> _pointButtons;
    QList<QPointer<TabroButton>> _saveButtons;
    QList<QPointer<TabroButton>> _bordersButtons;
    QPointer<QWidget> _notice;
    QPointer<QLabel> _title;
    QPointer<QLabel> _subtitle;
    QWidget* _card = nullptr;
    QLabel* _hintLabel = nullptr;
    TabroButton* _removeDraftButton = nullptr;
    TabroButton* _finishDrawButton = nullptr;
    TabroButton* _finishBordersButton = nullptr;
    TabroButton* _cancelModeButton = nullptr;
    QList<QShortcut*> _shortcuts;
};
