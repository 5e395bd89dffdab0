/*
 * Runs the page that writes a new checklist template or edits an existing one. The items live as
 * drafts in _items, and _itemPanel builds one panel for each, whose callbacks remember the item by
 * its index. Changes of order, number or kind therefore remake panels, through _rebuildItems or,
 * when adding, just at the end of the list, while typing and the required switch write into the
 * draft and keep the panel. apply() then gives the add and save buttons their actions or takes
 * them away. _save sends the trimmed copy made by _body and closes the window with the saved id.
 */
#include "ui/staff/checklists_editor.h"

#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/checklists_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/retext.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/staff/checklists_texts.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The key of the save call, also asked about by saving().
const QString kSave = u"save"_s;
// The one kind with a unit and bounds. It must equal its entry in kKinds, as drafts are compared
// with it.
const QString kNumber = u"NUMBER"_s;
// The order here is the order of the options in each item's select.
const QStringList kKinds{u"CHECK"_s, u"PHOTO"_s, u"NUMBER"_s, u"TEXT"_s};

// A bound as the field shows it: the norm's text with a plain minus.
QString boundOf(const std::optional<QString>& bound) {
    // U+2212 is the typographic minus, which _numberOk() does not accept: a stored bound of that
    // sign and 18 has to become "-18" or the field would open with an error. A missing bound
    // becomes an empty text.
    return bound ? QString(*bound).replace(QChar(0x2212), u'-') : QString();
}

// The text is set before the caller connects to the field, so filling it triggers no handler. A
// limit of 0 leaves Qt's own maximum in place.
QLineEdit* editField(QWidget* parent, const QString& key, const QString& text, int most) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(key);
    if (most > 0)
        edit->setMaxLength(most);
    return edit;
}

// A bound as it is sent: trimmed, with a point.
QString sentBound(const QString& text) {
    // For example " -2,25 " becomes "-2.25".
    return text.trimmed().replace(u',', u'.');
}

} // namespace

ChecklistDraftItem ChecklistDraftItem::fromTemplate(const ChecklistItem& item) {
    ChecklistDraftItem out;
    // An item without a kind keeps the default of a fresh draft.
    if (!item.kind.isEmpty())
        out.kind = item.kind;
    out.title = item.title;
    out.required = item.required;
    // Unset and empty are the same in a draft; _body() turns empty texts back into unset ones.
    out.unit = item.unit.value_or(QString());
    out.min = boundOf(item.norm.min);
    out.max = boundOf(item.norm.max);
    return out;
}

// Without a template the page makes a new checklist; with one it edits copies of its items, so
// leaving the page changes nothing in the original.
ChecklistEditorPage::ChecklistEditorPage(BusinessController& controller, std::optional<ChecklistTemplate> templ,
                                         QWidget* parent)
    : AppScreen(controller, parent), _template(std::move(templ)) {
    setObjectName(u"checklistEditorPage"_s);
    BoundTexts& texts = boundTexts(this);
    if (_template) {
        for (const ChecklistItem& item : _template->items)
            _items << ChecklistDraftItem::fromTemplate(item);
    } else {
        // A new checklist starts with one blank item, the same minimum that _remove() keeps.
        _items << ChecklistDraftItem{};
    }

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // Closes without a value, whereas a successful save hands over an id.
    auto* back = new TabroRoundButton(TabroRoundButton::Glyph::back, QString(), [this] { closeWindowOf(this); });
    back->setObjectName(u"editorBack"_s);
    texts.tip(back, &TabroStrings::back);
    auto* bar = new TitledBar(QString(), {}, back, u"editorTitle"_s);
    texts.text(bar->title(), _template ? TextOf(&StaffTexts::editChecklist) : TextOf(&StaffTexts::newChecklist));
    root->addWidget(bar);

    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"checklistEditor"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    _column = new QVBoxLayout(page);
    _column->setSpacing(12);

    _name = editField(page, u"checklistName"_s, _template ? _template->name : QString(),
                  nameMost);
    connect(_name, &QLineEdit::textChanged, this, [this] { apply(); });
    texts.placeholder(_name, &StaffTexts::nameExample);
    _column->addWidget(texts.text(new LabeledField(QString(), _name), &StaffTexts::nameLabel));

    using Tone = TabroLabelStyles::Tone;
    _column->addWidget(texts.text(_styles.make(page, 14, 600, Tone::text), &StaffTexts::itemsInOrder));
    // The panels have a layout of their own, so that _rebuildItems() can empty it without touching
    // the name field and the buttons around it.
    _itemsHolder = new QWidget(page);
    _itemsBox = new QVBoxLayout(_itemsHolder);
    _itemsBox->setContentsMargins(0, 0, 0, 0);
    _itemsBox->setSpacing(12);
    _column->addWidget(_itemsHolder);

    // Made without an action, like the save button below; apply() supplies both.
    _addButton = texts.text(new TabroButton({.kind = TabroButtonKind::secondary, .key = u"addItem"_s}),
                            &StaffTexts::addItem);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(_addButton);
    addRow->addStretch(1);
    _column->addLayout(addRow);
    _column->addWidget(texts.text(_styles.make(page, 13, 400, Tone::muted, u"issuedKeepItems"_s), &StaffTexts::issuedKeepItems));
    _saveButton = texts.text(new TabroButton({.kind = TabroButtonKind::main, .key = u"saveChecklist"_s}),
                             &TabroStrings::save);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    saveRow->addWidget(_saveButton);
    _column->addLayout(saveRow);
    _column->addStretch(1);
    _scroll->setWidget(page);
    root->addWidget(_scroll, 1);

    _fitMargins();
    // Comes last, because it ends in apply(), which needs both buttons.
    _rebuildItems();
}

void ChecklistEditorPage::restyle() {
    _styles.restyle(theme());
    AppScreen::restyle();
}

void ChecklistEditorPage::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _fitMargins();
}

// Rebuilds only when the narrow boundary is crossed since the panels were last built. A change
// between two wider classes keeps the panels, and with them the cursor in a field.
void ChecklistEditorPage::widthChanged(WidthClass) {
    // The page is made before it is placed: the rows of fields follow the width it is given.
    if ((widthClass() != WidthClass::narrow) != _sideBySide)
        _rebuildItems();
}

void ChecklistEditorPage::_fitMargins() {
    // The content is 760 wide on pages wider than 840, else 16 from each side.
    const int side = width() > 840 ? (width() - 760) / 2 : 16;
    // At a width of 1000 the sides are 120 and the content is 760. At 840 the sides are 16 and the
    // content is 808.
    _column->setContentsMargins(side, 16, side, 24);
}

// A blank text passes, because a bound may be left out. "-18", "2,5" and "3.125" pass too; "+5",
// ".5" and "1.2345" do not.
bool ChecklistEditorPage::_numberOk(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(uR"(-?\d{1,11}([.,]\d{1,3})?)"_s));
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || pattern.match(trimmed).hasMatch();
}

QString ChecklistEditorPage::name() const {
    return _name->text();
}

// True while a save call is running; it blocks a second one in _save() and takes the button's
// action away in apply().
bool ChecklistEditorPage::saving() const {
    return calls().busy(kSave);
}

// The condition for saving: a name, at least one item, a title in each item and readable bounds.
bool ChecklistEditorPage::_ready() const {
    if (_name->text().trimmed().isEmpty() || _items.isEmpty())
        return false;
    for (const ChecklistDraftItem& item : _items) {
        if (item.title.trimmed().isEmpty())
            return false;
        // Bounds are checked for numbers only. Another kind may still carry texts from when it was
        // a number, and these are neither shown nor sent.
        if (item.kind == kNumber && (!_numberOk(item.min) || !_numberOk(item.max)))
            return false;
    }
    return true;
}

// Moves that would leave the list are ignored: index 0 with delta -1 gives -1 and returns. The
// rebuild is needed because the panels' callbacks hold indexes.
void ChecklistEditorPage::_move(int index, int delta) {
    const int to = index + delta;
    if (index < 0 || index >= _items.size() || to < 0 || to >= _items.size())
        return;
    _items.move(index, to);
    _rebuildItems();
}

// The limit is the one apply() uses to withhold the button's action.
void ChecklistEditorPage::_add() {
    if (_items.size() >= itemsMost)
        return;
    _items << ChecklistDraftItem{};
    // Only the panel that was last changes (its move-down and remove buttons): a long list is
    // not laid out again for every item added.
    const int last = int(_items.size()) - 1;
    // takeAt() only takes the entry out of the layout. The entry then belongs to this code and is
    // deleted here, while its widget is a separate object and is dropped on its own.
    if (QLayoutItem* old = _itemsBox->takeAt(last - 1)) {
        if (QWidget* w = old->widget())
            tabroDropLater(w);
        delete old;
    }
    // Growing from 3 items to 4 makes last 3: panel 2 is remade in its old place, then panel 3 is
    // added after it.
    _itemsBox->insertWidget(last - 1, _itemPanel(last - 1));
    _itemsBox->addWidget(_itemPanel(last));
    apply();
}

// Refuses to remove the only item. Items after the removed one move down by one index, so their
// panels have to be made anew.
void ChecklistEditorPage::_remove(int index) {
    if (_items.size() <= 1 || index < 0 || index >= _items.size())
        return;
    _items.removeAt(index);
    _rebuildItems();
}

// Choosing the same kind again returns early and spares the rebuild. Otherwise the panel must
// change, as the unit and bound fields exist for numbers only; their texts stay in the draft and
// return if the kind is switched back.
void ChecklistEditorPage::_setKind(int index, const QString& kind) {
    if (index < 0 || index >= _items.size() || _items[index].kind == kind)
        return;
    _items[index].kind = kind;
    _rebuildItems();
}

// Works on copies and leaves the drafts as typed, so a failed save does not alter the fields.
ChecklistTemplateDraft ChecklistEditorPage::_body() const {
    ChecklistTemplateDraft draft{.name = _name->text().trimmed()};
    for (const ChecklistDraftItem& item : _items) {
        ChecklistDraftLine out{.kind = item.kind, .title = item.title.trimmed(), .required = item.required};
        // Blank unit and bounds are left unset rather than sent as empty texts. With min " 2,5 "
        // and max blank, only min goes out, as "2.5".
        if (item.kind == kNumber) {
            if (!item.unit.trimmed().isEmpty())
                out.unit = item.unit.trimmed();
            if (!item.min.trimmed().isEmpty())
                out.min = sentBound(item.min);
            if (!item.max.trimmed().isEmpty())
                out.max = sentBound(item.max);
        }
        draft.items.append(out);
    }
    return draft;
}

// Checks the right to manage, the form and a running save by itself, without relying on the
// button.
void ChecklistEditorPage::_save() {
    if (!ChecklistsApi::canManageChecklists(controller()))
        return;
    if (!_ready() || saving())
        return;
    BusinessController* c = &controller();
    // No id means that a new template is being saved.
    const std::optional<QString> id =
        _template ? std::optional<QString>(_template->id) : std::nullopt;
    // Taken before the call starts, so typing during the save does not change what is sent.
    const ChecklistTemplateDraft body = _body();
    calls().run(kSave, [this, c, id, body](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall =
            guard(this, [c, id, body] { return ChecklistsApi(*c).saveChecklistTemplate(id, body); });
        const std::optional<ChecklistTemplate> saved = co_await ticket.step(saveCall);
        // Without a saved template the page stays open and the drafts are kept.
        if (!saved) {
            apply();
            co_return;
        }
        // The saved template's id: the opener only reloads.
        closeWindowOf(this, QVariant(saved->id));
    });
    // Takes the action off the save button now that the call is running.
    apply();
}

// Builds the panel from the draft as it is now. The index is fixed in its callbacks and object
// names, so a panel is valid only while its item keeps its place.
QWidget* ChecklistEditorPage::_itemPanel(int index) {
    const Strings& strings = Strings::of(this);
    const StaffTexts& t = strings.staff();
    // This reference serves only while the panel is being built. The callbacks look the item up by
    // index instead, as changes to _items can move its elements.
    const ChecklistDraftItem& item = _items[index];
    const QString n = QString::number(index);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* head = new QHBoxLayout;
    QLabel* number = tabroMakeLabel(content, t.itemN(index + 1));
    number->setObjectName(u"itemHeader-"_s + n);
    tabroStyleLabel(number, 14, 600, theme().neutrals.text);
    head->addWidget(number, 1);
    // Also fixed at building time: whether an item can move down or be removed depends on it,
    // which is why adding an item remakes the panel that was last.
    const int count = int(_items.size());
    // The tips follow the language by themselves.
    head->addWidget(checklistIconButton(
        TabroIcon::named(u"arrow_upward"), [](const Strings& s) { return s.staff().moveUp(); }, u"moveUp-"_s + n,
        index > 0 ? std::function<void()>([this, index] { _move(index, -1); }) : nullptr));
    // The last item gets no action here, as the first gets none for moving up: with 3 items, index
    // 2 gives 3 < 3, which is false.
    head->addWidget(checklistIconButton(
        TabroIcon::named(u"arrow_downward"), [](const Strings& s) { return s.staff().moveDown(); },
        u"moveDown-"_s + n,
        index + 1 < count ? std::function<void()>([this, index] { _move(index, 1); }) : nullptr));
    head->addWidget(checklistIconButton(
        TabroIcon::named(u"delete_outline"), [](const Strings& s) { return s.staff().removeItem(); },
        u"removeItem-"_s + n, count > 1 ? std::function<void()>([this, index] { _remove(index); }) : nullptr));
    column->addLayout(head);

    QLineEdit* title = editField(content, u"itemTitle-"_s + n, item.title, titleMost);
    // Writes into the draft without a rebuild, so the cursor stays where it is. apply() follows
    // because a blank title blocks saving.
    connect(title, &QLineEdit::textChanged, this, [this, index](const QString& text) {
        _items[index].title = text;
        apply();
    });
    std::vector<std::pair<QVariant, QString>> kinds;
    for (const QString& code : kKinds)
        kinds.emplace_back(code, t.itemKind(code));
    auto* kind =
        new TabroSelect({.value = QVariant(item.kind),
                         .options = std::move(kinds),
                         .onChanged = [this, index](const QVariant& v) { _setKind(index, v.toString()); }});
    kind->setObjectName(u"itemKind-"_s + n);
    column->addWidget(
        fieldRow(this, {new LabeledField(t.whatToDo(), title), new LabeledField(t.howToMark(), kind)}));

    if (item.kind == kNumber) {
        QLineEdit* unit = editField(content, u"itemUnit-"_s + n, item.unit, unitMost);
        unit->setPlaceholderText(u"°C"_s);
        // No apply() here: the unit has no part in _ready().
        connect(unit, &QLineEdit::textChanged, this,
                [this, index](const QString& text) { _items[index].unit = text; });
        // Makes the field for either end of the norm; the member pointer says which text of the
        // draft it writes to. The error label is named after the field with "-error" added, and
        // the language handler below finds it by that name.
        const auto bound = [this, content, &t, index](const QString& key, const QString& caption,
                                                      const QString& text, QString ChecklistDraftItem::*member) {
            auto* box = new QWidget(content);
            auto* v = new QVBoxLayout(box);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(4);
            QLineEdit* edit = editField(box, key, text, 0);
            edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            v->addWidget(new LabeledField(caption, edit));
            QLabel* error = tabroMakeLabel(box, t.numberExample());
            error->setObjectName(key + u"-error"_s);
            tabroStyleLabel(error, 12, 400, theme().problem.foreground);
            // Sets the state for the text the field opens with; the handler below sees only later
            // changes.
            error->setVisible(!_numberOk(text));
            v->addWidget(error);
            connect(edit, &QLineEdit::textChanged, this, [this, index, member, error](const QString& typed) {
                // Stored even when it is not a valid number, so that _ready() sees it and holds
                // back the save.
                _items[index].*member = typed;
                error->setVisible(!_numberOk(typed));
                apply();
            });
            return box;
        };
        column->addWidget(fieldRow(this, {new LabeledField(t.unitCaption(), unit),
                                          bound(u"itemMin-"_s + n, t.normFrom(), item.min, &ChecklistDraftItem::min),
                                          bound(u"itemMax-"_s + n, t.normTo(), item.max, &ChecklistDraftItem::max)}));
    }

    auto* required = new TabroSwitchRow({.title = t.requiredItem(), .value = item.required});
    required->setObjectName(u"itemRequired-"_s + n);
    // Attaches the callback; the row was made with a title and a value only.
    _bindRequired(required, index);
    column->addWidget(required);

    auto* panel = new TabroPanel({.child = content, .padding = QMargins(14, 12, 14, 12)});
    panel->setObjectName(u"editItem-"_s + n);
    // Changes the wording in place when the language changes, so typed text and focus survive. The
    // widgets are found by object name, so those names must match the ones given above.
    retextOnLanguage(panel, [this, panel, index] {
        const StaffTexts& texts = Strings::of(this).staff();
        const QString at = QString::number(index);
        const auto find = [panel](const QString& key) { return panel->findChild<QWidget*>(key); };
        if (auto* header = qobject_cast<QLabel*>(find(u"itemHeader-"_s + at)))
            header->setText(texts.itemN(index + 1));
        if (auto* kind = qobject_cast<TabroSelect*>(find(u"itemKind-"_s + at))) {
            std::vector<std::pair<QVariant, QString>> kinds;
            for (const QString& code : kKinds)
                kinds.emplace_back(code, texts.itemKind(code));
            // The parameters are replaced as a whole, so the value and the callback have to be
            // given again along with the new labels.
            kind->setParams({.value = QVariant(_items.value(index).kind),
                             .options = std::move(kinds),
                             .onChanged = [this, index](const QVariant& v) { _setKind(index, v.toString()); }});
        }
        const std::vector<std::pair<QString, QString>> captions{
            {u"itemTitle-"_s, texts.whatToDo()}, {u"itemKind-"_s, texts.howToMark()},
            {u"itemUnit-"_s, texts.unitCaption()}, {u"itemMin-"_s, texts.normFrom()},
            {u"itemMax-"_s, texts.normTo()}};
        // Finds the caption through the input's parent. Fields that this kind of item does not
        // have are simply not found and are skipped.
        for (const auto& [key, caption] : captions)
            if (QWidget* input = find(key + at))
                if (auto* labeled = qobject_cast<LabeledField*>(input->parentWidget()))
                    labeled->setLabel(caption);
        for (const QString& bound : {u"itemMin-"_s, u"itemMax-"_s})
            if (auto* error = qobject_cast<QLabel*>(find(bound + at + u"-error"_s)))
                error->setText(texts.numberExample());
        if (auto* required = qobject_cast<TabroSwitchRow*>(find(u"itemRequired-"_s + at)))
            _bindRequired(required, index);
    });
    return panel;
}

// Takes the value from the draft, so the row agrees with it when the panel is built, when the
// language changes and after a switch.
void ChecklistEditorPage::_bindRequired(TabroSwitchRow* row, int index) {
    row->setParams({.title = Strings::of(this).staff().requiredItem(),
                    .value = _items[index].required,
                    .onChanged = [this, index](bool on) { _setRequired(index, on); }});
}

// Updates one row in place of a rebuild. No apply() is needed, as the flag does not affect whether
// the checklist can be saved.
void ChecklistEditorPage::_setRequired(int index, bool on) {
    if (index < 0 || index >= _items.size())
        return;
    _items[index].required = on;
    if (auto* row = findChild<TabroSwitchRow*>(u"itemRequired-"_s + QString::number(index)))
        _bindRequired(row, index);
}

void ChecklistEditorPage::_rebuildItems() {
    // Remembers the layout that these panels are built for; widthChanged() compares against it.
    _sideBySide = widthClass() != WidthClass::narrow;
    tabroEmptyLayout(_itemsBox);
    for (int i = 0; i < _items.size(); ++i)
        _itemsBox->addWidget(_itemPanel(i));
    // The number of items or their kinds may have changed, and both buttons depend on them.
    apply();
}

void ChecklistEditorPage::apply() {
    // The save button is made after the add button, so this one check covers both.
    if (!_saveButton)
        return;
    // At itemsMost items the add button loses its action, and it returns once one is removed.
    _addButton->setAction(_items.size() < itemsMost ? std::function<void()>([this] { _add(); }) : nullptr);
    _saveButton->setAction(_ready() && !saving() ? std::function<void()>([this] { _save(); }) : nullptr);
}

#include "moc_checklists_editor.cpp"
