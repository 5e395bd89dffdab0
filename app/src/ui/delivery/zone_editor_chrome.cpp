// The zone editor's page chrome: the header, the unsaved notice, the mode card and the buttons of
// the editor's actions wherever the page shows them.
#include "ui/delivery/zone_editor_chrome.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/page.h"
#include "ui/common/theme_inks.h"
#include "ui/delivery/zone_editor_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The state is kept by reference and read anew on each refresh, so it must outlive this object.
// The editor serves as the parent of the shortcuts and as the context of the connections.
ZoneEditorChrome::ZoneEditorChrome(QWidget* editor, const ZoneEditorScreenState& state,
                                   ZoneChromeActions actions)
    : _editor(editor), _state(state), _actions(std::move(actions)) {}

// A title given by the page scope wins; with no scope, or an empty title in it, the general zones
// title stands in.
QString ZoneEditorChrome::titleText(const Strings& strings) const {
    const PageScope* scope = PageScope::maybeOf(_editor);
    return scope && !scope->data().title.isEmpty() ? scope->data().title : strings.delivery().zonesTitle();
}

// The short form matters only while there are unsaved changes; the saved label is the same for
// both forms.
QString ZoneEditorChrome::saveLabel(const Strings& strings, bool isShort) const {
    if (!_state._dirty())
        return strings.delivery().mapIsSaved();
    return isShort ? strings.common().save() : strings.delivery().saveMap();
}

QString ZoneEditorChrome::hintText(const Strings& strings) const {
    const DeliveryTexts& t = strings.delivery();
    switch (_state._mode) {
    case ZoneEditMode::draw: {
        // With no map, no zone being drawn, or an id the map does not know, the hint gets an empty
        // name but still the number of draft points.
        const std::optional<Zone> zone =
            _state._map && _state._drawZoneId ? _state._map->zone(*_state._drawZoneId) : std::nullopt;
        return t.drawHint(zone ? zone->name : QString(), int(_state._draft.size()));
    }
    case ZoneEditMode::branchPoint:
        return t.branchPointHint();
    case ZoneEditMode::borders:
        return AppScreen::widthClassFor(_editor) != WidthClass::narrow ? t.bordersHint() : t.bordersHintShort();
    default:
        return {};
    }
}

// Sets the title and subtitle that refresh() fills later; the subtitle stays empty until then.
// Both are weak pointers, so a page built without this header can still be refreshed.
QWidget* ZoneEditorChrome::header() {
    auto* titles = new QWidget;
    auto* titleColumn = new QVBoxLayout(titles);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(2);
    _title = tabroMakeLabel(titles, QString(), false);
    _title->setObjectName(QStringLiteral("zoneEditorTitle"));
    followTheme(_title.data(), 24, 700, textInk);
    boundTexts(_title).text(_title.data(), [this](const Strings& s) { return titleText(s); });
    titleColumn->addWidget(_title);
    _subtitle = tabroMakeLabel(titles, QString(), false);
    _subtitle->setObjectName(QStringLiteral("zoneEditorPlace"));
    followTheme(_subtitle.data(), 13, 400, mutedInk);
    titleColumn->addWidget(_subtitle);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // Asked once, while building: a header made when the map is not editable holds no buttons, and
    // needs to be made again if that changes.
    if (_state._editable()) {
        row->addWidget(history());
        row->addSpacing(8);
        row->addWidget(actions(false));
    }
    auto* header = new SideBySide(
        titles, buttons, [](const SideBySide& r) { return r.bothWide(); }, 16);
    header->setObjectName(QStringLiteral("zoneEditorHeader"));
    return header;
}

// The pair is made without actions. refresh() gives each button its step when there is something
// to undo or redo, and an empty action otherwise.
QWidget* ZoneEditorChrome::history() {
    auto* history = new QWidget;
    auto* row = new QHBoxLayout(history);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* undo = new TabroButton(TabroButtonParams{.glyph = TabroIcon::named(u"undo"),
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = QStringLiteral("undoStep")});
    auto* redo = new TabroButton(TabroButtonParams{.glyph = TabroIcon::named(u"redo"),
                                                   .kind = TabroButtonKind::secondary,
                                                   .compact = true,
                                                   .key = QStringLiteral("redoStep")});
    boundTexts(undo).text(undo, &DeliveryTexts::undo);
    boundTexts(redo).text(redo, &DeliveryTexts::redo);
    row->addWidget(undo);
    row->addWidget(redo);
    _undoButtons.append(undo);
    _redoButtons.append(redo);
    return history;
}

// Unlike the pair in the header, this button is connected for good, and refresh() only enables or
// disables it. The key decides the direction: "undoStep" undoes, any other key redoes.
QWidget* ZoneEditorChrome::roundAction(const QString& key, const TabroIcon& icon, TextOf tooltip) {
    auto* button = new RoundAction(key, icon, QString());
    boundTexts(button).tip(button, std::move(tooltip));
    const bool undo = key == QLatin1String("undoStep");
    QObject::connect(button, &QAbstractButton::clicked, _editor, undo ? _actions.undo : _actions.redo);
    (undo ? _undoButtons : _redoButtons).append(button);
    return button;
}

// None of the three buttons has an action yet. They are added to the lists that refresh() walks,
// so a refresh has to follow before they do anything; several rows, long and short, can be listed
// at once.
QWidget* ZoneEditorChrome::actions(bool isShort) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* import =
        new TabroButton(TabroButtonParams{.glyph = isShort ? TabroIcon() : TabroIcon::named(u"upload"),
                                          .kind = TabroButtonKind::secondary,
                                          .fullWidth = isShort,
                                          .compact = true,
                                          .key = QStringLiteral("importFile")});
    auto* point =
        new TabroButton(TabroButtonParams{.glyph = isShort ? TabroIcon() : TabroIcon::named(u"place"),
                                          .kind = TabroButtonKind::secondary,
                                          .fullWidth = isShort,
                                          .compact = true,
                                          .key = QStringLiteral("setBranchPoint")});
    auto* save = new TabroButton(TabroButtonParams{.kind = TabroButtonKind::main,
                                                   .fullWidth = isShort,
                                                   .compact = true,
                                                   .key = QStringLiteral("saveMap")});
    // Kept on the button itself, because refresh() meets long and short save buttons in one list
    // and has to tell which label and glyph each takes.
    save->setProperty("shortForm", isShort);
    boundTexts(import).text(import, isShort ? TextOf(&DeliveryTexts::importShort) : TextOf(&DeliveryTexts::importFile));
    boundTexts(point).text(point, isShort ? TextOf(&DeliveryTexts::branchPointShort)
                                          : TextOf(&DeliveryTexts::branchPointOnMap));
    boundTexts(save).text(save, [this, isShort](const Strings& s) { return saveLabel(s, isShort); });
    layout->addWidget(import);
    layout->addWidget(point);
    layout->addWidget(save);
    _importButtons.append(import);
    _pointButtons.append(point);
    _saveButtons.append(save);
    return row;
}

// Listed apart from the other actions: refresh() leaves these buttons alone, and their action
// comes through setBordersAction().
QWidget* ZoneEditorChrome::bordersButton(bool isShort) {
    auto* button =
        new TabroButton(TabroButtonParams{.glyph = isShort ? TabroIcon() : TabroIcon::named(u"open_with"),
                                          .kind = TabroButtonKind::secondary,
                                          .fullWidth = isShort,
                                          .compact = true,
                                          .key = u"editBorders"_s});
    boundTexts(button).text(button, isShort ? TextOf(&DeliveryTexts::moveBordersShort)
                                            : TextOf(&DeliveryTexts::moveBorders));
    _bordersButtons.append(button);
    return button;
}

// The margin under the notice belongs to the holder, and it is the holder that refresh() shows and
// hides, so no empty gap stays behind when nothing is unsaved.
QWidget* ZoneEditorChrome::unsavedNotice() {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 12);
    auto* notice = new TabroNotice(TabroNoticeParams{.tone = TabroStatus::attention,
                                                     .icon = TabroIcon::named(u"edit"),
                                                     .key = QStringLiteral("unsavedMap")});
    notice->setObjectName(QStringLiteral("unsavedMap"));
    boundTexts(notice).bind(notice, [notice](const Strings& s) {
        notice->setTexts(s.delivery().unsavedTitle(), s.delivery().unsavedText());
    });
    column->addWidget(notice);
    holder->setVisible(false);
    _notice = holder;
    return holder;
}

// Later calls return the same card. It must have been made before the first refresh() with a map,
// since that uses the hint label, the buttons and the card without checking them for null.
QWidget* ZoneEditorChrome::modeCard() {
    if (_card)
        return _card;
    QLabel* hint = tabroMakeLabel(nullptr, QString());
    hint->setObjectName(QStringLiteral("modeHint"));
    followTheme(hint, 14, 400, textInk);
    // Re-worded from the mode as it is whenever the language changes; refresh() sets it on a change of mode.
    _hintLabel = hint;
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Taking back the last draft point is the editor's ordinary undo, so this button shares that
    // action.
    _removeDraftButton =
        zoneTextButton(&DeliveryTexts::removePoint, QStringLiteral("removeDraftPoint"), _actions.undo);
    // The card's buttons keep the actions given here; refresh() only decides which of them show.
    _finishDrawButton = new TabroButton(TabroButtonParams{.action = _actions.finishDraw,
                                                          .compact = true,
                                                          .key = QStringLiteral("finishDraw")});
    _finishBordersButton = new TabroButton(TabroButtonParams{.action = _actions.exitMode,
                                                             .compact = true,
                                                             .key = QStringLiteral("finishBorders")});
    boundTexts(_finishDrawButton).text(_finishDrawButton, &TabroStrings::done);
    boundTexts(_finishBordersButton).text(_finishBordersButton, &TabroStrings::done);
    _cancelModeButton = zoneTextButton(&TabroStrings::cancel, QStringLiteral("cancelMode"), _actions.exitMode);
    row->addWidget(_removeDraftButton);
    row->addWidget(_finishDrawButton);
    row->addWidget(_finishBordersButton);
    row->addWidget(_cancelModeButton);
    auto* card = new SideBySide(
        _hintLabel, buttons, [](const SideBySide& r) { return int(520 * tabroTextScale(&r)); }, 12, _editor);
    card->card = true;
    card->setContentsMargins(14, 10, 10, 10);
    card->setObjectName(QStringLiteral("modeCard"));
    boundTexts(card).text(hint, [this](const Strings& s) { return hintText(s); });
    card->hide();
    _card = card;
    return _card;
}

// Brings the listed widgets in line with the state and does nothing until a map is loaded. It has
// to run after each change of the state and after new buttons are made, since those start without
// actions.
void ZoneEditorChrome::refresh(bool canSave) {
    if (!_state._map)
        return;
    const Strings& strings = Strings::of(_editor);
    const bool dirty = _state._dirty();
    if (_title) {
        const PageScope* scope = PageScope::maybeOf(_editor);
        _title->setText(titleText(strings));
        // Inside a tab the title is hidden; without a page scope it shows.
        _title->setVisible(!(scope && scope->data().inTab));
    }
    if (_subtitle)
        _subtitle->setText(_state._map->restaurantName + QStringLiteral(" · ") + _state._map->cityName);
    // Two kinds of button share these lists. A TabroButton gets the step or an empty action; a
    // round one keeps its connection and is switched by its enabled flag. Buttons already
    // destroyed are passed over.
    const auto refreshHistory = [](const QList<QPointer<QWidget>>& buttons, bool on,
                                   const std::function<void()>& step) {
        for (const QPointer<QWidget>& button : buttons) {
            if (auto* kit = qobject_cast<TabroButton*>(button.data()))
                setButtonAction(kit, on ? step : std::function<void()>());
            else if (button)
                button->setEnabled(on);
        }
    };
    refreshHistory(_undoButtons, _state._canUndo(), _actions.undo);
    refreshHistory(_redoButtons, _state._canRedo(), _actions.redo);
    const ZoneEditMode mode = _state._mode;
    const bool view = mode == ZoneEditMode::view;
    // Import and branch point can start only from view mode; in any other mode their action is
    // emptied, so one mode cannot be entered from within another.
    for (const QPointer<TabroButton>& import : std::as_const(_importButtons))
        setButtonAction(import, view ? _actions.importFile : std::function<void()>());
    for (const QPointer<TabroButton>& point : std::as_const(_pointButtons))
        setButtonAction(point, view ? _actions.pointMode : std::function<void()>());
    for (const QPointer<TabroButton>& save : std::as_const(_saveButtons)) {
        if (!save)
            continue;
        // The parameters are replaced as a whole, so they start from the button's own copy; a
        // fresh set would lose its kind, width and key.
        TabroButtonParams params = save->params();
        const bool isShort = save->property("shortForm").toBool();
        params.label = saveLabel(strings, isShort);
        params.glyph =
            isShort ? TabroIcon() : (dirty ? TabroIcon::named(u"save") : TabroIcon::named(u"check"));
        // The label and glyph follow the unsaved state, while the action follows the caller's
        // decision: a button can read as save and still have no action.
        params.action = canSave ? _actions.save : std::function<void()>();
        save->setParams(params);
    }
    if (_notice)
        _notice->setVisible(dirty);

    // The mode card.
    const bool carded =
        mode == ZoneEditMode::draw || mode == ZoneEditMode::branchPoint || mode == ZoneEditMode::borders;
    // What shows in each mode: drawing with no points gives finish and cancel, and from the first
    // point also the remove button; moving borders gives finish alone; the branch point gives
    // cancel alone. In view and import preview the hint is empty and the card itself is hidden.
    _hintLabel->setText(hintText(strings));
    _removeDraftButton->setVisible(mode == ZoneEditMode::draw && !_state._draft.isEmpty());
    _finishDrawButton->setVisible(mode == ZoneEditMode::draw);
    _finishBordersButton->setVisible(mode == ZoneEditMode::borders);
    _cancelModeButton->setVisible(mode == ZoneEditMode::draw || mode == ZoneEditMode::branchPoint);
    _card->setVisible(carded);
}

// Only the lists are emptied; no widget is deleted. The mode card and the shortcuts are kept, as
// they outlast a page.
void ZoneEditorChrome::forget() {
    for (QList<QPointer<TabroButton>>* list :
         {&_importButtons, &_pointButtons, &_saveButtons, &_bordersButtons})
        list->clear();
    _undoButtons.clear();
    _redoButtons.clear();
}

// Drops the buttons that sit inside the old content as well as those already destroyed. Useful
// while the old content still exists but is being replaced: its buttons are not null yet and would
// otherwise go on being refreshed. The undo and redo lists are not touched. With a null argument
// only the destroyed ones go.
void ZoneEditorChrome::forgetWithin(const QWidget* old) {
    const auto within = [old](QWidget* w) { return old && old->isAncestorOf(w); };
    for (QList<QPointer<TabroButton>>* list :
         {&_importButtons, &_pointButtons, &_saveButtons, &_bordersButtons})
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&](const QPointer<TabroButton>& b) { return !b || within(b); }),
                    list->end());
}

QList<QWidget*> ZoneEditorChrome::newestActions() const {
    // Each of the three lists must hold at least one button, so actions() has to have been called
    // since the last forget(). The order here, point before import, differs from the order in the
    // row.
    return {_pointButtons.last(), _importButtons.last(), _saveButtons.last()};
}

// Applies to the buttons listed at this moment; one made later needs another call.
void ZoneEditorChrome::setBordersAction(const std::function<void()>& action) {
    for (const QPointer<TabroButton>& borders : std::as_const(_bordersButtons))
        setButtonAction(borders, action);
}

// Can be called after any change of state: keys that exist are not added twice, and they are
// deleted once the map stops being editable. The list is cleared along with them because it holds
// plain pointers.
void ZoneEditorChrome::updateShortcuts() {
    if (!_state._editable()) {
        qDeleteAll(_shortcuts);
        _shortcuts.clear();
        return;
    }
    if (!_shortcuts.isEmpty())
        return;
    const auto add = [this](const QKeySequence& keys, bool undo) {
        auto* shortcut = new QShortcut(keys, _editor);
        // The keys work while the focus is in the editor or one of its children, and leave the
        // rest of the window alone.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // Connected straight to the action, without asking whether a step is available, so the
        // undo and redo callbacks must cope with having nothing to do.
        QObject::connect(shortcut, &QShortcut::activated, _editor, undo ? _actions.undo : _actions.redo);
        _shortcuts.append(shortcut);
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Z), true);
    // On macOS Qt takes CTRL for Command and META for Control, so both are registered to cover
    // either key there.
    add(QKeySequence(Qt::META | Qt::Key_Z), true);
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false);
    add(QKeySequence(Qt::CTRL | Qt::Key_Y), false);
    add(QKeySequence(Qt::META | Qt::SHIFT | Qt::Key_Z), false);
}
