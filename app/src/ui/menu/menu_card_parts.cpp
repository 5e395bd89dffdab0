/*
 * Holds the pieces the menu's edit cards are built from: a strict number parse, a text field with
 * help and error, rows for branch stops, the notice of a hidden record, and the base class
 * MenuEditCard. In the base, changed() works out whether the fields differ from the record,
 * layOut() arranges the sections and the save bar, and runSave() sends the record and reports
 * through the card's callbacks. takeInputs() brings in a reloaded snapshot without losing typed
 * text. Writes to the fields made under _filling do not count as edits.
 */
#include "ui/menu/menu_card_parts.h"

#include "api/uuid.h"
#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "theme/tabro_style.h"
#include "ui/common/card_parts.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

// Accepts an optional sign and one to nine digits, with nothing around them: "+12" gives 12 and
// "007" gives 7, while "", " 5" and "1.5" give no value. Nine digits reach at most 999999999,
// which fits an int, so the conversion cannot overflow.
std::optional<int> menuWholeNumber(const QString& text) {
    static const QRegularExpression whole(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]{1,9}")));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

// ---- MenuTextField ----------------------------------------------------------------------------

MenuTextField::MenuTextField(const QString& key, QWidget* parent) : TabroControl(parent) {
    // The plain key names the line edit itself; the whole field and its error label carry the key
    // with a suffix, so each can be found by name.
    setObjectName(key + QStringLiteral("Field"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    _label = tabroMakeLabel(this, QString());
    _edit = new QLineEdit(this);
    _edit->setObjectName(key);
    _help = tabroMakeLabel(this, QString());
    _error = tabroMakeLabel(this, QString());
    _error->setObjectName(key + QStringLiteral("Error"));
    _error->hide();
    column->addWidget(_label);
    column->addWidget(_edit);
    column->addWidget(_help);
    column->addWidget(_error);
    inkLabel(_label, 13, QFont::Medium, LabelInk::muted);
    inkLabel(_help, 12, QFont::Normal, LabelInk::muted);
    inkLabel(_error, 12, QFont::Normal, LabelInk::problem);
}

QString MenuTextField::text() const {
    return _edit->text();
}

void MenuTextField::setText(const QString& text) {
    _edit->setText(text);
}

void MenuTextField::setTexts(const QString& label, const QString& help, const QString& hint) {
    _label->setText(label);
    // The label is a separate widget, so a screen reader gets the field's name from here.
    _edit->setAccessibleName(label);
    _edit->setPlaceholderText(hint);
    _help->setText(help);
    // A hidden label takes no room in the layout, so a field without help leaves no gap.
    _help->setVisible(!help.isEmpty());
}

// Help and hint may be left empty. The label is called unchecked, so it has to be set.
void MenuTextField::bindTexts(TextOf label, TextOf help, TextOf hint) {
    boundTexts(this).bind(this, [this, label, help, hint](const Strings& s) {
        setTexts(label(s), help ? help(s) : QString(), hint ? hint(s) : QString());
    });
}

// Only a missing value clears the error; an empty string still marks the field.
void MenuTextField::setError(const std::optional<QString>& error) {
    _error->setText(error.value_or(QString()));
    _error->setVisible(error.has_value());
    // Style rules that depend on a dynamic property are not applied again by setting it, hence the
    // unpolish and polish. They run only when the error appears or goes, not when one message
    // replaces another.
    if (_edit->property("error").toBool() != error.has_value()) {
        _edit->setProperty("error", error.has_value());
        _edit->style()->unpolish(_edit);
        _edit->style()->polish(_edit);
    }
}

void MenuTextField::setEditable(bool editable) {
    _edit->setEnabled(editable);
}

// ---- stopBranchRow ----------------------------------------------------------------------------

QWidget* stopBranchRow(BoundTexts& bound, const QString& branchId, const QString& name, QWidget* chip,
                       TextOf detail, QWidget* trailing, QWidget* parent) {
    // The parent must not be null, as the theme is read from it. The layouts take the chip and the
    // trailing widget into the row, which then owns them.
    const TabroTheme& t = TabroTheme::of(parent);
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("stopBranch-") + branchId);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    QLabel* title = tabroMakeLabel(row, name);
    tabroStyleLabel(title, 14, QFont::DemiBold, t.neutrals.text);
    top->addWidget(title);
    top->addWidget(chip);
    top->addStretch(1);
    texts->addLayout(top);
    if (detail) {
        // The branch name is fixed text, but the detail goes through the bound texts because its
        // wording depends on the language.
        QLabel* under = bound.text(tabroMakeLabel(row, QString()), std::move(detail));
        tabroStyleLabel(under, 13, QFont::Normal, t.neutrals.muted);
        under->setObjectName(QStringLiteral("stopLine-") + branchId);
        texts->addWidget(under);
    }
    line->addLayout(texts, 1);
    if (trailing)
        line->addWidget(trailing);
    return row;
}

// Rows follow the order of the branches. With branches A, B and C and stops holding an empty list
// for A and one stop for B, A gets the on-sale chip, B the row made by the callback, and C no row.
// The returned widget has no parent, so the caller has to place it.
QWidget* stopRows(BoundTexts& texts, const QList<Branch>& branches, const BranchStops& stops, TextOf onSale,
                  const StoppedRow& stopped) {
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(10);
    for (const Branch& b : branches) {
        if (!stops.contains(b.id))
            continue;
        const QList<MenuStop> list = stops.value(b.id);
        rows->addWidget(
            list.isEmpty() ? stopBranchRow(texts, b.id, b.name,
                                           texts.text(new TabroChip(QString(), TabroStatus::success), onSale),
                                           {}, nullptr, body)
                           : stopped(b, list, body));
    }
    return body;
}

// An invalid QVariant stands for a stop without a time.
QVariant stopMoment(const MenuStop& stop) {
    return stop.updatedAt ? QVariant(*stop.updatedAt) : QVariant();
}

// ---- hiddenNotice -----------------------------------------------------------------------------

TabroNotice* hiddenNotice(const QString& text, const QString& actionLabel, std::function<void()> onAction,
                          QWidget* parent) {
    // Without an action there is no button, and the notice is text only. showHidden() finds the
    // button again by the key given here, so the two must stay the same.
    TabroButton* button = nullptr;
    if (onAction)
        button = new TabroButton({.label = actionLabel,
                                  .action = std::move(onAction),
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = QStringLiteral("returnCard")});
    return new TabroNotice({.tone = TabroStatus::neutral,
                            .title = text,
                            .trailing = button,
                            .key = QStringLiteral("cardHidden")},
                           parent);
}

// ---- MenuEditCard -----------------------------------------------------------------------------

MenuEditCard::MenuEditCard(BusinessController& controller, MenuData data, MenuCardCalls calls,
                           const QString& cardKey, const QString& bodyKey, QWidget* parent)
    : AppScreen(controller, parent), _data(std::move(data)), _calls(std::move(calls)), _createKey(uuidV7()) {
    setObjectName(cardKey);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header and the sections scroll; the bar's holder is added below the scroll area, so
    // saving stays in reach on a long card.
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(bodyKey);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new QWidget;
    _list = new QVBoxLayout(holder);
    _list->setSpacing(0);
    _header = new CardHeader(QString(), QString(), {}, holder);
    _list->addWidget(_header);
    _list->addSpacing(8);
    // This stretch has to stay the last item: addSection() inserts before it by position.
    _list->addStretch(1);
    _scroll->setWidget(holder);
    column->addWidget(_scroll, 1);
    _barHolder = new QWidget(this);
    _barHolder->setObjectName(QStringLiteral("cardBottomBar"));
    _barHolder->setAttribute(Qt::WA_StyledBackground);
    auto* barLayout = new QVBoxLayout(_barHolder);
    barLayout->setContentsMargins(16, 12, 16, 12);
    // Stays hidden until layOut() is given a bar.
    _barHolder->hide();
    column->addWidget(_barHolder);
}

bool MenuEditCard::has(const QString& right) const {
    return FinanceApi(controller()).has(right);
}

bool MenuEditCard::allows(const QString& action) const {
    return RightsTable::allowsAction(controller(), action);
}

// The divider and its section are kept as a pair, because layOut() shows and hides them by
// different rules.
void MenuEditCard::addSection(QWidget* section) {
    auto* divider = new QWidget(_scroll->widget());
    auto* around = new QVBoxLayout(divider);
    around->setContentsMargins(0, 18, 0, 18);
    auto* line = new TabroDivider(Qt::Horizontal, divider);
    line->setObjectName(QStringLiteral("cardDivider"));
    around->addWidget(line);
    // Before the stretch at the end.
    _list->insertWidget(_list->count() - 1, divider);
    // The divider just added has moved the stretch on by one, so the count is read again. For the
    // first section the divider lands at 2, the section at 3 and the stretch at 4.
    _list->insertWidget(_list->count() - 1, section);
    _sections.emplace_back(divider, section);
    restyle();
}

// Has to be called before showHidden() is first asked to show the notice, which is built inside
// this holder.
QWidget* MenuEditCard::addHiddenSection() {
    _hiddenHolder = new QWidget(this);
    auto* column = new QVBoxLayout(_hiddenHolder);
    column->setContentsMargins(0, 0, 0, 0);
    addSection(_hiddenHolder);
    return _hiddenHolder;
}

QWidget* MenuEditCard::addFieldsSection(const std::vector<QWidget*>& fields) {
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new FieldGrid(fields, 260, holder));
    addSection(holder);
    return holder;
}

QWidget* MenuEditCard::addRemoveSection(const QString& key) {
    // The button is the card's own: its press cannot outlive the card.
    _remove = new RemoveButton(key, QString(), [this] { shownWanted(false); });
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(_remove);
    row->addStretch(1);
    addSection(holder);
    return holder;
}

// The notice is built only when the record turns hidden. A repeated call keeps the one already
// there, with the texts and the right to return it was made with; dropHidden() lets the next call
// build another.
void MenuEditCard::showHidden(bool hidden, TextOf text, TextOf actionLabel, bool canReturn) {
    if (hidden && !_hidden) {
        std::function<void()> giveBack;
        if (canReturn)
            giveBack = [this] { shownWanted(true); };
        const Strings& now = Strings::of(this);
        _hidden = hiddenNotice(text(now), actionLabel(now), giveBack, _hiddenHolder);
        TabroNotice* notice = _hidden;
        boundTexts(this).bind(notice, [notice, text, actionLabel](const Strings& s) {
            notice->setTexts(text(s));
            // The button is missing when the record may not be returned.
            if (auto* button = notice->findChild<TabroButton*>(QStringLiteral("returnCard")))
                button->setLabel(actionLabel(s));
        });
        _hiddenHolder->layout()->addWidget(_hidden);
    } else if (!hidden && _hidden) {
        dropHidden();
    }
}

void MenuEditCard::dropHidden() {
    tabroDropLater(_hidden);
    // An empty pointer is what tells showHidden() that it may build a new notice.
    _hidden = nullptr;
}

// Does nothing for a card without a record or without a change to run. The id is copied before the
// wait, so onSaved names the record the request was started for.
QCoro::Task<void> MenuEditCard::setShownWith(bool active, HideQuestion question,
                                             std::function<QCoro::Task<bool>()> change) {
    const std::optional<QString> id = recordId();
    if (!id || !change)
        return doneTask();
    return calls().runAwaited(
        QStringLiteral("cardShown"),
        [this, active, question, change, id = *id](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // Only hiding asks first; showing the record again goes straight to the request.
            if (!active) {
                auto askCall = confirmAction(this, question.confirmLabel, question.confirmKey, question.text,
                                             question.title);
                const bool yes = co_await ticket.step(askCall);
                if (!yes)
                    co_return;
            }
            auto changeCall = guard(this, change);
            const std::optional<bool> done = co_await ticket.step(changeCall);
            // What counts is that the guard returned a value; the bool inside it is not read.
            if (done && _calls.onSaved)
                _calls.onSaved(id);
        });
}

void MenuEditCard::layOut(const std::vector<std::pair<QWidget*, bool>>& sections,
                          std::optional<BarShape> bar) {
    bool any = false;
    for (const auto& [divider, section] : _sections) {
        bool shown = false;
        // A section the caller does not list is hidden.
        for (const auto& [w, on] : sections)
            if (w == section)
                shown = on;
        section->setVisible(shown);
        // A divider shows only when a section above it does. With A off and B and C on, B comes
        // first without a line and C gets one, so the card never opens with a divider.
        divider->setVisible(shown && any);
        any = any || shown;
    }
    const Strings& now = Strings::of(this);
    const auto hintOf = [&now](const BarShape& shape) {
        return shape.hint ? std::optional<QString>(shape.hint(now)) : std::nullopt;
    };
    // Both shapes are worded in the same current language, so a change of language alone does not
    // count as a new shape. Whether saving is enabled is left out too, as that is set on the
    // existing bar below.
    const bool sameShape = bar && _barShape && bar->saveText(now) == _barShape->saveText(now) &&
                           bar->cancel == _barShape->cancel && hintOf(*bar) == hintOf(*_barShape) &&
                           bar->saveKey == _barShape->saveKey;
    if (!bar) {
        if (_bar)
            tabroDropLater(_bar);
        _bar = nullptr;
        _barHolder->hide();
    } else if (!sameShape) {
        if (_bar)
            tabroDropLater(_bar);
        std::function<void()> onCancel;
        if (bar->cancel)
            onCancel = [this] { revert(); };
        // The bar is made without a save action; the step at the end of this method gives it one
        // if saving is enabled.
        _bar = new SaveBar({.saveText = bar->saveText,
                            .saveKey = bar->saveKey,
                            .onCancel = onCancel,
                            .hint = hintOf(*bar),
                            .error = _saveError},
                           _barHolder);
        if (bar->hint)
            boundTexts(this).bind(
                _bar, [made = _bar, hint = bar->hint](const Strings& s) { made->setHint(hint(s)); });
        _barHolder->layout()->addWidget(_bar);
        _bar->show();
        _barHolder->show();
    }
    // Stored only now, because the comparison above needs the shape from the previous call.
    _barShape = bar;
    if (_bar) {
        _bar->setError(_saveError);
        // Skipped only when saving is disabled and the button already has no action. An enabled
        // bar gets its handler set anew each time.
        if (bar->enabled != bool(_bar->saveButton()->params().action) || bar->enabled) {
            _bar->setOnSave(bar->enabled ? std::function<void()>([this] { savePressed(); })
                                         : std::function<void()>());
        }
    }
}

void MenuEditCard::takeInputs(const MenuData& data) {
    _data = data;
    const bool fresh = findFresh(_data);
    // A clean card is simply filled again, from the fresh record if there is one. A dirty card
    // whose record is not in the snapshot keeps its text untouched.
    if (!_dirty || !fresh) {
        if (fresh)
            useFresh();
        if (!_dirty)
            refill();
        redraw();
        return;
    }
    // A dirty card keeps what was typed and nothing else: a field still as the old record showed
    // it takes the reloaded value, so a change someone made meanwhile is not sent back over.
    const QList<MenuTextField*> fields = findChildren<MenuTextField*>();
    // Both lists are matched to the fields by index, and the field pointers are used until the
    // end, so fill() must not delete or replace fields.
    QStringList typed;
    for (const MenuTextField* field : fields)
        typed.append(field->text());
    // This refill has to come before useFresh(): it puts back the old record's values, and a field
    // whose text differs from them is one the user typed in.
    refill();
    QStringList shown;
    for (const MenuTextField* field : fields)
        shown.append(field->text());
    // Say the old record had the name Soup and the price 100, the user typed 120, and the reload
    // brings Borsch and 110. The name was untouched and becomes Borsch; the price was typed and
    // stays 120.
    useFresh();
    refill();
    // Set after the last refill(), which clears the flag when it ends.
    _filling = true;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (typed[i] != shown[i])
            fields[i]->setText(typed[i]);
    }
    _filling = false;
    // Typed text may now equal the reloaded value, and then the card is clean again.
    _dirty = fieldsDiffer();
    redraw();
    if (_calls.onDirty)
        _calls.onDirty(_dirty);
}

void MenuEditCard::refill() {
    _filling = true;
    fill();
    _filling = false;
}

// Edits are compared with the record and not merely noted, so typing the old value back makes the
// card clean. The save error goes too, since it was about the values sent before.
void MenuEditCard::changed() {
    if (_filling)
        return;
    _dirty = fieldsDiffer();
    _saveError.reset();
    redraw();
    if (_calls.onDirty)
        _calls.onDirty(_dirty);
}

// The fields go back to the record the card holds now, which may be newer than the one it was
// opened with.
void MenuEditCard::revert() {
    _dirty = false;
    _saveError.reset();
    refill();
    redraw();
    if (_calls.onDirty)
        _calls.onDirty(false);
}

// The saving flag is set and drawn before the request starts, so the card can show it from the
// press on.
QCoro::Task<void> MenuEditCard::runSave(RecordSave save) {
    _saving = true;
    redraw();
    return calls().runAwaited(QStringLiteral("cardSave"),
                              [this, save](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto saveCall = saveGuard(this, save.run, saveErrorSetter());
                                  const std::optional<bool> saved = co_await ticket.step(saveCall);
                                  _saving = false;
                                  if (saved) {
                                      // keepSaved() runs before recordId() is read, so the
                                      // callback gets the id as it stands after the save. The
                                      // callbacks come last because the page may replace the card
                                      // in answer.
                                      _dirty = false;
                                      save.keepSaved();
                                      redraw();
                                      if (_calls.onDirty)
                                          _calls.onDirty(false);
                                      if (_calls.onSaved)
                                          _calls.onSaved(recordId().value_or(QString()));
                                      co_return;
                                  }
                                  // The save did not finish, yet its create may have. The card
                                  // then stays dirty, and the page hears of the new record through
                                  // onCreated instead of onSaved.
                                  if (save.keepCreated()) {
                                      // The create went through: from now on this card edits that record.
                                      redraw();
                                      if (_calls.onCreated)
                                          _calls.onCreated(recordId().value_or(QString()));
                                      co_return;
                                  }
                                  redraw();
                              });
}

std::function<void(std::optional<QString>)> MenuEditCard::saveErrorSetter() {
    // Set from inside the save, which may end after the card.
    return [card = QPointer<MenuEditCard>(this)](std::optional<QString> error) {
        if (!card)
            return;
        card->_saveError = std::move(error);
        card->redraw();
    };
}

// The list and the bar take the same side margin, so their edges line up at either width.
void MenuEditCard::widthChanged(WidthClass now) {
    const int side = now == WidthClass::narrow ? 16 : 24;
    _list->setContentsMargins(side, side, side, side);
    _barHolder->layout()->setContentsMargins(side, 12, side, 12);
}

void MenuEditCard::restyle() {
    const TabroTheme& t = theme();
    // QScrollArea turns on the background fill of the widget it is given, so this has to run after
    // setWidget() for the card's own background to show through.
    _scroll->viewport()->setAutoFillBackground(false);
    _scroll->widget()->setAutoFillBackground(false);
    tabroSetBox(_barHolder,
                {.fill = t.neutrals.surface, .border = t.neutrals.divider, .borderWidth = 1, .edges = Qt::TopEdge});
}

#include "moc_menu_card_parts.cpp"
