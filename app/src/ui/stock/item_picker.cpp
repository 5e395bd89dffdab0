/*
 * Turns typed or scanned text into one chosen stock item and tells the host through callbacks.
 * What the field holds, the code kept in _notFound and the _formOpen flag decide what shows:
 * suggestions, the not-found note or the create form. Typing goes through edited and Enter through
 * submitted; both may end in rebuildBox, which reads that state and builds the suggestion box
 * anew. A choice from a row, a barcode, a sole match or the form goes through pick, which clears
 * the state before it calls the host. _names runs parallel to _params.items, so the two have to
 * change together.
 */
#include "ui/stock/item_picker.h"

#include "i18n/common/strings.h"
#include "theme/tabro_style.h"
#include "ui/common/bound_texts.h"
#include "ui/common/value_texts.h"
#include "ui/stock/item_create_form.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

// A listed group with an empty name stops the search and falls through to the wording made from
// the code, just as an unlisted code does.
QString itemGroupName(const QList<StockCategory>& groups, const QString& code) {
    for (const StockCategory& group : groups) {
        if (group.code != code)
            continue;
        if (!group.name.isEmpty())
            return group.name;
        break;
    }
    QString words = code;
    words.replace(u'_', u' ');
    words = words.toLower();
    // An empty code has no first letter to raise, so it must leave before words[0] is touched.
    if (words.isEmpty())
        return code;
    words[0] = words[0].toUpper();
    return words;
}

// The scan watch takes its clock from _params, not from the parameter, which has been moved from
// by then; this relies on _params being declared before _scan.
ItemPicker::ItemPicker(BusinessController& controller, ItemPickerParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)), _scan(_params.clock) {
    nameItems();
    BoundTexts& texts = boundTexts(this);
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(8);

    _search = new QWidget(this);
    auto* search = new QVBoxLayout(_search);
    search->setContentsMargins(0, 0, 0, 0);
    search->setSpacing(4);
    _field = new QLineEdit(_search);
    _field->setObjectName(QStringLiteral("pickerSearch"));
    _field->setClearButtonEnabled(true);
    // Added without a picture because the icon carries a theme colour; restyle sets it and runs at
    // the end of this constructor.
    _plus = _field->addAction(QIcon(), QLineEdit::LeadingPosition);
    _field->setInputMethodHints(Qt::ImhNoPredictiveText);
    _help = tabroMakeLabel(_search, QString());
    _help->setObjectName(QStringLiteral("pickerHelp"));
    texts.placeholder(_field,
                      [hint = _params.hint](const Strings& s) { return hint.value_or(s.menu().addItem()); });
    texts.text(_help,
               [help = _params.help](const Strings& s) { return help.value_or(s.menu().addProductHelp()); });
    search->addWidget(_field);
    search->addWidget(_help);
    _column->addWidget(_search);

    _note = new QWidget(this);
    _note->setObjectName(QStringLiteral("pickerNotFound"));
    auto* note = new QVBoxLayout(_note);
    note->setContentsMargins(12, 10, 12, 10);
    note->setSpacing(8);
    _noteText = tabroMakeLabel(_note, QString());
    _noteText->setObjectName(QStringLiteral("pickerNotFoundText"));
    texts.bind(_noteText, [this](const Strings& s) { _wordNote(s); });
    note->addWidget(_noteText);
    if (_params.canCreate) {
        // The note is the picker's own for its whole life.
        auto* button = new TabroButton({.action =
                                            [this] {
                                                // The code stays for the form; the field empties.
                                                openForm(true);
                                                // With signals on, clearing would run edited, which
                                                // resets _notFound and rebuilds. Since edited is
                                                // bypassed, the scan watch is told about the empty
                                                // field by hand.
                                                const QSignalBlocker quiet(_field);
                                                _field->clear();
                                                _scan.changed(QString());
                                            },
                                        .glyph = TabroIcon::named(u"add"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = QStringLiteral("createWithBarcode")},
                                       _note);
        note->addWidget(button, 0, Qt::AlignLeft);
        texts.text(button, &ItemsTexts::createWithBarcode);
    }
    _column->addWidget(_note);

    connect(_field, &QLineEdit::textChanged, this, &ItemPicker::edited);
    connect(_field, &QLineEdit::returnPressed, this, &ItemPicker::submitted);

    restyle();
}

// The names are remade before the rebuild because matching reads _names by the position of an item
// in the new list. A form already open keeps the groups it was given.
void ItemPicker::setItems(QList<InventoryItem> items, QSet<QString> exclude) {
    _params.items = std::move(items);
    _params.exclude = std::move(exclude);
    nameItems();
    rebuildBox();
}

void ItemPicker::nameItems() {
    _names.clear();
    _names.reserve(_params.items.size());
    for (const InventoryItem& item : std::as_const(_params.items))
        _names << item.name;
}

QString ItemPicker::query() const {
    return _field->text().trimmed().toLower();
}

// Gives positions instead of items, so callers can reach both the item and its entry in _names. A
// name matches on a part, a barcode on the whole: "mil" finds "Milk", while "460" does not find an
// item with barcode "4601". An empty query matches nothing, not everything. The positions hold
// until the items are replaced.
QList<qsizetype> ItemPicker::matching() const {
    const QString q = query();
    QList<qsizetype> found;
    if (q.isEmpty())
        return found;
    for (qsizetype i = 0; i < _params.items.size(); ++i) {
        const InventoryItem& item = _params.items[i];
        if (_params.exclude.contains(item.id))
            continue;
        if (_names[i].toLower().contains(q) || itemBarcode(item).trimmed().toLower() == q)
            found << i;
    }
    return found;
}

QList<InventoryItem> ItemPicker::matches() const {
    QList<InventoryItem> found;
    for (const qsizetype i : matching())
        found << _params.items[i];
    return found;
}

// Looks through the excluded items too, so a name that is already on the document is not offered
// for creation a second time. The comparison ignores letter case.
bool ItemPicker::exactName() const {
    const QString q = query();
    return std::any_of(_names.begin(), _names.end(),
                       [&q](const QString& name) { return name.toLower() == q; });
}

void ItemPicker::edited(const QString& text) {
    _scan.changed(text);
    // Any change of the text forgets the unknown code first; while _notFound is set, rebuildBox
    // stops before it builds suggestions.
    _notFound.reset();
    rebuildBox();
}

// Enter tries three readings in order: an exact barcode, then a sole match of the query, then an
// unknown scanned code. The barcode goes first so that a code which also occurs inside some item's
// name still picks the item that carries it. With two or more matches nothing is picked and the
// suggestions stay.
void ItemPicker::submitted() {
    if (_formOpen)
        return;
    const QString text = _field->text();
    const QString code = text.trimmed().toLower();
    // The check for an empty code keeps Enter in a blank field from matching an item whose barcode
    // text is empty.
    for (qsizetype i = 0; !code.isEmpty() && i < _params.items.size(); ++i) {
        if (!_params.exclude.contains(_params.items[i].id) &&
            itemBarcode(_params.items[i]).trimmed().toLower() == code) {
            // A copy: the host's answer may hand the picker new items.
            const InventoryItem hit = _params.items[i];
            pick(hit);
            return;
        }
    }
    const QList<qsizetype> found = matching();
    if (found.size() == 1) {
        const InventoryItem only = _params.items[found.front()];
        pick(only);
        return;
    }
    // Typed text that matches nothing leaves the box as it is; the note appears just for text the
    // scan watch takes for a scan. The code is kept trimmed but in its own letter case, as the
    // form receives it.
    if (found.isEmpty() && _scan.scanned(text)) {
        _notFound = text.trimmed();
        rebuildBox();
    }
}

// The state is cleared before the host hears of the choice, so a host that looks at the picker
// inside onPick finds it ready for the next item. The callback comes last because it may close the
// picker, and no member is used after it.
void ItemPicker::pick(const InventoryItem& item) {
    {
        const QSignalBlocker quiet(_field);
        _field->clear();
    }
    _scan.changed(QString());
    _notFound.reset();
    // Does nothing when no form is open, which is why the rebuild is also called here.
    openForm(false);
    rebuildBox();
    if (_params.onPick)
        _params.onPick(item);
}

// Asking for the state the form is already in does nothing, so callers need not check first, and
// onCreateForm reports real changes alone.
void ItemPicker::openForm(bool open) {
    if (open == _formOpen)
        return;
    _formOpen = open;
    if (open) {
        QStringList groups;
        for (const InventoryItem& item : std::as_const(_params.items)) {
            // An item without a category contributes the empty code, once, like any other group.
            const QString code = item.category.value_or(QString());
            if (!groups.contains(code))
                groups << code;
        }
        // The form is dropped later, detached, and can outlive the picker: its callbacks watch it.
        const QPointer<ItemPicker> picker(this);
        // The form starts from one of two things: after an unknown scan it gets the barcode and an
        // empty name, otherwise the typed text as the name and no barcode. So _notFound has to be
        // right before openForm is called.
        _form = new ItemCreateForm(controller(),
                                   {.name = _notFound ? QString() : _field->text().trimmed(),
                                    .barcode = _notFound,
                                    .onCreated =
                                        [picker](const InventoryItem& item) {
                                            if (!picker)
                                                return;
                                            if (picker->_params.onCreated)
                                                picker->_params.onCreated(item);
                                            // The owner's callback may have closed the picker.
                                            if (picker)
                                                picker->pick(item);
                                        },
                                    .onCancel =
                                        [picker] {
                                            if (!picker)
                                                return;
                                            // Forgotten before the form closes; otherwise the
                                            // rebuild inside openForm would bring back the note
                                            // for the old code.
                                            picker->_notFound.reset();
                                            picker->openForm(false);
                                            picker->rebuildBox();
                                            // The rebuild has made the search field visible again
                                            // by now, so it can take the focus.
                                            picker->_field->setFocus();
                                        },
                                    .groups = groups,
                                    .type = QStringLiteral("RAW")},
                                   this);
        _column->addWidget(_form);
        _form->show();
    } else {
        tabroDropLater(_form);
        // Cleared at once, so createForm gives null while the dropped form is still waiting to be
        // deleted.
        _form = nullptr;
    }
    rebuildBox();
    if (_params.onCreateForm)
        _params.onCreateForm(open);
}

// The row keeps its own copy of the item, so a tap still picks what was shown even if setItems has
// replaced the list since. The index is used during construction alone.
QWidget* ItemPicker::suggestionRow(qsizetype index, bool last) {
    const InventoryItem item = _params.items[index];
    const QString id = item.id;
    const QString title = plainText(_names[index]);
    // The suggestions are dropped later, detached, and can outlive the picker.
    const QPointer<ItemPicker> picker(this);
    // Made with a subtitle, which the binding then words.
    auto* row = new TabroListRow({.title = title,
                                  .subtitle = QString(),
                                  .onTap =
                                      [picker, item] {
                                          if (picker)
                                              picker->pick(item);
                                      },
                                  .last = last});
    row->setObjectName(QStringLiteral("pickerItem-") + id);
    boundTexts(this).bind(row, [row, title, type = item.type, unit = item.baseUnit](const Strings& s) {
        row->setTexts(title,
                      s.menu().itemKind(type).toLower() + QStringLiteral(" · ") + s.common().unit(unit));
    });
    return row;
}

// Redraws from the current state: the old box goes first, then the search field and the note are
// shown or hidden, and a new box is built if there is a query to answer. An open form, an unknown
// code or an empty query leaves _box null, which _styleBox allows for.
void ItemPicker::rebuildBox() {
    tabroDropLater(_box);
    _box = nullptr;
    const Strings& s = Strings::of(this);
    BoundTexts& texts = boundTexts(this);
    const QString q = query();
    _search->setVisible(!_formOpen);
    _note->setVisible(!_formOpen && _notFound.has_value());
    _wordNote(s);
    if (_formOpen || _notFound || q.isEmpty())
        return;

    const QList<qsizetype> found = matching();
    const bool offerCreate = _params.canCreate && !exactName();
    auto* inner = new QWidget;
    auto* list = new QVBoxLayout(inner);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    const qsizetype shown = std::min<qsizetype>(found.size(), kShown);
    // A row is marked last when nothing follows it. With 6 matches and no create button the sixth
    // is last; with 7, the line asking for more letters follows, so none is.
    for (qsizetype i = 0; i < shown; ++i)
        list->addWidget(suggestionRow(found[i], i + 1 == shown && found.size() <= kShown && !offerCreate));
    if (found.isEmpty() && !_params.canCreate) {
        QLabel* nothing = texts.text(tabroMakeLabel(inner, QString()), &MenuTexts::nothingFound);
        nothing->setObjectName(QStringLiteral("pickerNothing"));
        nothing->setContentsMargins(12, 10, 12, 10);
        list->addWidget(nothing);
    }
    if (found.size() > kShown) {
        QLabel* more = texts.text(tabroMakeLabel(inner, QString()), &MenuTexts::typeMoreLetters);
        more->setObjectName(QStringLiteral("pickerMore"));
        more->setContentsMargins(12, 8, 12, 8);
        list->addWidget(more);
    }
    if (offerCreate) {
        const QPointer<ItemPicker> picker(this);
        auto* create = new TabroButton({.action =
                                            [picker] {
                                                if (!picker)
                                                    return;
                                                // openForm would take a leftover code as the barcode
                                                // and leave the name empty; this button is for the
                                                // typed name.
                                                picker->_notFound.reset();
                                                picker->openForm(true);
                                            },
                                        .glyph = TabroIcon::named(u"add"),
                                        .kind = TabroButtonKind::row,
                                        .fullWidth = true,
                                        .key = QStringLiteral("pickerCreate")},
                                       inner);
        // The name is held by value, so rewording keeps the name this box was built for.
        texts.text(create, [name = _field->text().trimmed()](const Strings& s) {
            return s.menu().createItemNamed(name);
        });
        list->addWidget(create);
    }
    auto* box = new TabroCard({.child = inner, .padding = QMargins(4, 4, 4, 4)}, this);
    box->setObjectName(QStringLiteral("pickerSuggestions"));
    _column->insertWidget(_column->indexOf(_note) + 1, box);
    box->show();
    _box = box;
    // Styled here because a box built between two theme changes would otherwise keep unstyled
    // labels.
    _styleBox(theme());
}

// The box's own lines; its rows, button and card are kit controls that take a theme themselves.
void ItemPicker::_styleBox(const TabroTheme& t) {
    if (!_box)
        return;
    if (auto* nothing = _box->findChild<QLabel*>(QStringLiteral("pickerNothing")))
        tabroStyleLabel(nothing, 14, QFont::Normal, t.neutrals.muted);
    if (auto* more = _box->findChild<QLabel*>(QStringLiteral("pickerMore")))
        tabroStyleLabel(more, 12, QFont::Normal, t.neutrals.muted);
}

void ItemPicker::_wordNote(const Strings& s) {
    // Without a code the old words stay, which does no harm as rebuildBox hides the note then.
    if (_notFound)
        _noteText->setText(s.items().barcodeNotFound(*_notFound));
}

void ItemPicker::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_help, 12, QFont::Normal, t.neutrals.muted);
    tabroStyleLabel(_noteText, 14, QFont::DemiBold, t.neutrals.text);
    tabroSetBox(_note, {.fill = t.attention.background, .radius = 10});
    _plus->setIcon(TabroIcon::named(u"add").toIcon(t.neutrals.muted));
    _styleBox(t);
}

void ItemPicker::firstShow() {
    if (_params.autofocus)
        _field->setFocus();
}

#include "moc_item_picker.cpp"
