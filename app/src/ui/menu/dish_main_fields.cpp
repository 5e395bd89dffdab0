/*
 * Edits the main fields of a dish, with two kinds of state kept apart. Typed texts live in the
 * text fields and are merged into a draft only by typed(), while the category, station and "new"
 * mark are written to the shared draft as soon as they are chosen. Each edit by the user ends in
 * onChanged. Errors are only stored when set or cleared, and reach the screen with the next
 * redraw, so a caller sets them first and redraws after. The "new" mark is rebuilt whole whenever
 * it changes, as its rows depend on the draft.
 */
#include "ui/menu/dish_main_fields.h"

#include "async/awaiters.h"
#include "async/screen_calls.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/menu/menu_category_records.h"
#include "state/settings/kitchen_records.h"
#include "theme/tabro_style.h"
#include "ui/common/branch_clock.h"
#include "ui/common/card_parts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/menu_card_parts.h"
#include "ui/menu/menu_data.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using dish_block::column;
using dish_block::label;

} // namespace

DishMainFields::DishMainFields(Params params, QWidget* parent) : QWidget(parent), _p(std::move(params)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    _name = new MenuTextField(QStringLiteral("productName"));
    _nameKk = new MenuTextField(QStringLiteral("productNameKk"));
    _description = new MenuTextField(QStringLiteral("productDescription"));
    _descriptionKk = new MenuTextField(QStringLiteral("productDescriptionKk"));
    _name->bindTexts(&MenuTexts::nameLabel, &MenuTexts::dishNameHelp);
    _nameKk->bindTexts(&MenuTexts::nameKk, &MenuTexts::nameKkHelp);
    _description->bindTexts(&MenuTexts::description, &MenuTexts::descriptionHelp);
    _descriptionKk->bindTexts(&MenuTexts::descriptionKk, &MenuTexts::nameKkHelp);
    // Builds one labelled list and hands back the combo and its error label through the reference
    // parameters. Object names grow from the key: "productStation" gives "productStationField",
    // "productStationLabel", "productStationHelp" and "productStationError". wordChoices finds the
    // labels by these names, so the endings must stay the same in both places.
    const auto choice = [this](const QString& key, QComboBox*& combo, QLabel*& extra) {
        auto* box = column(nullptr, 4);
        box->setObjectName(key + QStringLiteral("Field"));
        auto* title = label(box, QString(), 13, QFont::Medium, mutedInk,
                            key + QStringLiteral("Label"));
        combo = new QComboBox(box);
        combo->setObjectName(key);
        auto* help = label(box, QString(), 12, QFont::Normal, mutedInk,
                           key + QStringLiteral("Help"));
        extra = label(box, QString(), 12, QFont::Normal, inkOf(LabelInk::problem),
                      key + QStringLiteral("Error"));
        // Hidden from the start; for the station, redraw shows it when the choice is missing.
        extra->hide();
        box->layout()->addWidget(title);
        box->layout()->addWidget(combo);
        box->layout()->addWidget(help);
        box->layout()->addWidget(extra);
        return box;
    };
    QLabel* categoryError = nullptr;
    QWidget* category = choice(QStringLiteral("productCategory"), _category, categoryError);
    _categoryHelp = category->findChild<QLabel*>(QStringLiteral("productCategoryHelp"));
    QWidget* station = choice(QStringLiteral("productStation"), _station, _stationError);
    auto* grid = new FieldGrid({_name, _nameKk, category, station, _description, _descriptionKk}, 260, this);
    this->layout()->addWidget(grid);
    _newMarkHolder = column(this);
    _newMarkHolder->setObjectName(QStringLiteral("productNewMark"));
    this->layout()->addWidget(_newMarkHolder);

    // textChanged also fires when the text is set by code, which is why showTexts can block it.
    // Typing drops the stored name error at once, but the field keeps showing it until redraw
    // passes the empty error on.
    connect(_name->edit(), &QLineEdit::textChanged, this, [this] {
        _nameError.reset();
        _p.onChanged();
    });
    for (MenuTextField* f : {_nameKk, _description, _descriptionKk})
        connect(f->edit(), &QLineEdit::textChanged, this, [this] { _p.onChanged(); });
    // activated comes only from a choice by the user, so filling the list or selecting in code
    // never writes to the draft.
    connect(_category, &QComboBox::activated, this, [this](int index) {
        draft().categoryId = _category->itemData(index).toString();
        _p.onChanged();
    });
    connect(_station, &QComboBox::activated, this, [this](int index) {
        // The "no kitchen" entry carries an empty id, so choosing it sets the draft to an empty
        // string rather than leaving it unset. That counts as an answer, and the missing-station
        // error is dropped.
        draft().stationId = _station->itemData(index).toString();
        _stationMissing = false;
        _p.onChanged();
    });
}

void DishMainFields::wordChoices() {
    const MenuTexts& m = Strings::of(this).menu();
    // The title is a sibling of the combo inside the box made in the constructor, found by the
    // combo's own name plus "Label".
    const auto titleOf = [](QComboBox* combo) {
        return combo->parentWidget()->findChild<QLabel*>(combo->objectName() + QStringLiteral("Label"));
    };
    titleOf(_category)->setText(m.category());
    titleOf(_station)->setText(m.whereCooked());
    // With no categories to choose from, the help text says so instead of explaining the choice.
    _categoryHelp->setText(_p.link.data->categories().isEmpty()
                               ? Strings::of(this).emptyChoice(QStringLiteral("categories"))
                               : m.categoryHelp());
    // Entry 0 is the "no kitchen" one whenever the list is filled, as fillChoices adds it first.
    // Before the first filling there is no entry to reword.
    if (_station->count() > 0)
        _station->setItemText(0, m.noKitchenShort());
    _station->parentWidget()
        ->findChild<QLabel*>(QStringLiteral("productStationHelp"))
        ->setText(m.stationHelp());
}

void DishMainFields::fillChoices() {
    if (!_category)
        return;
    const MenuTexts& m = Strings::of(this).menu();
    {
        // Clearing and adding items moves the current index several times; the blocker keeps those
        // passing states from being signalled.
        const QSignalBlocker block(_category);
        _category->clear();
        int chosen = -1;
        for (const MenuCategory& cat : _p.link.data->categories()) {
            // The count before the item is added is the index it will get: with two categories
            // already in the list, a match here gives 2.
            if (draft().categoryId == cat.id)
                chosen = _category->count();
            _category->addItem(cat.name, cat.id);
        }
        // Set even when it is -1, because QComboBox selects the first item added to an empty list
        // by itself, and a dish without a category would then seem to have one.
        _category->setCurrentIndex(chosen);
    }
    {
        const QSignalBlocker block(_station);
        _station->clear();
        _station->addItem(m.noKitchenShort(), QString());
        // An empty id selects the "no kitchen" entry, while an unset one starts at -1 and shows no
        // choice, so the two can be told apart on screen.
        int chosen = draft().stationId && draft().stationId->isEmpty() ? 0 : -1;
        for (const KitchenStation& s : _p.link.data->stations()) {
            // An inactive station is offered only if the draft already uses it. With Grill active,
            // Bar inactive and Cold active and chosen, the list is "no kitchen" 0, Grill 1, Cold
            // 2, and chosen ends as 2.
            if (!s.active && draft().stationId != s.id)
                continue;
            if (draft().stationId == s.id)
                chosen = _station->count();
            _station->addItem(s.name, s.id);
        }
        _station->setCurrentIndex(chosen);
    }
    wordChoices();
}

// Makes the switch and, while the mark is on, the line with its last day, all from the draft.
// Whoever changes the mark or the day must therefore write the draft first and call this after.
void DishMainFields::rebuildNewMark() {
    if (!_newMarkHolder)
        return;
    const MenuTexts& m = Strings::of(this).menu();
    BoundTexts& texts = boundTexts(this);
    const bool canEdit = _p.link.allows(QStringLiteral("recipe/edit"));
    // The callbacks and the date task are started from buttons, so they hold a QPointer and do
    // nothing once the fields are gone.
    const QPointer<DishMainFields> fields(this);
    auto* box = column();
    TabroSwitchRowParams mark{.title = m.newMark(),
                              .note = m.newMarkNote(),
                              .value = draft().newMark,
                              .onChanged = canEdit ? std::function<void(bool)>([fields](bool on) {
                                  if (!fields)
                                      return;
                                  fields->draft().newMark = on;
                                  // Turning the mark off also forgets its last day, so turning it
                                  // on again starts without one.
                                  if (!on)
                                      fields->draft().newUntil.reset();
                                  fields->rebuildNewMark();
                                  fields->_p.onChanged();
                              })
                                                   : std::function<void(bool)>()};
    auto* sw = new TabroSwitchRow(mark, box);
    // The lambda keeps its own copy of the parameters and replaces just the words. The value in it
    // stays as drawn, which holds because the switch's callback rebuilds the mark.
    texts.bind(sw, [sw, mark](const Strings& now) mutable {
        mark.title = now.menu().newMark();
        mark.note = now.menu().newMarkNote();
        sw->setParams(mark);
    });
    sw->setObjectName(QStringLiteral("productIsNew"));
    sw->setEnabled(canEdit);
    box->layout()->addWidget(sw);
    // The last day has meaning only with the mark on. Readers without the edit right still see it,
    // but get no buttons.
    if (draft().newMark) {
        auto* line = new QWidget(box);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(56, 0, 0, 0);
        row->addWidget(label(
            texts, line,
            [until = draft().newUntil](const Strings& now) {
                return until ? now.menu().newUntilDay(dmy(*until)) : now.menu().newUntilNone();
            },
            13, QFont::Normal, TabroTheme::of(this).neutrals.muted, QStringLiteral("productNewUntilText")));
        if (canEdit) {
            row->addWidget(texts.text(new TabroButton({.action =
                                                           [fields] {
                                                               if (fields)
                                                                   spawn(fields->pickNewUntil(),
                                                                         QStringLiteral("new until"));
                                                           },
                                                       .kind = TabroButtonKind::secondary,
                                                       .compact = true,
                                                       .key = QStringLiteral("productNewUntilPick")}),
                                      &MenuTexts::pickDate));
            // Clearing is offered only when a day is set; it removes the day and leaves the mark
            // on, now without an end.
            if (draft().newUntil)
                row->addWidget(texts.text(new TabroButton({.action =
                                                               [fields] {
                                                                   if (!fields)
                                                                       return;
                                                                   fields->draft().newUntil.reset();
                                                                   fields->rebuildNewMark();
                                                                   fields->_p.onChanged();
                                                               },
                                                           .kind = TabroButtonKind::secondary,
                                                           .compact = true,
                                                           .key = QStringLiteral("productNewUntilClear")}),
                                          &MenuTexts::newUntilClear));
        }
        row->addStretch(1);
        box->layout()->addWidget(line);
    }
    dish_block::replaceContent(_newMarkHolder, box);
}

QCoro::Task<void> DishMainFields::pickNewUntil() {
    return _p.link.calls->runAwaited(
        QStringLiteral("newUntil"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // Today is taken in the branch's time, not the device's, since the two can be on
            // different days around midnight.
            const QDate today = BranchClock().of(BranchClock::menuNow()()).date();
            QDate initial = draft().newUntil ? QDate::fromString(*draft().newUntil, Qt::ISODate) : QDate();
            // A day that is unset, unreadable or already past would lie outside the picker's
            // range, so it opens 30 days ahead instead: on 10 March, a saved 1 March opens at 9
            // April.
            if (!initial.isValid() || initial < today)
                initial = today.addDays(30);
            auto pickCall =
                showTabroDatePicker(_p.link.card, {.title = Strings::of(_p.link.card).menu().newUntil(),
                                                   .first = today,
                                                   .last = QDate(today.year() + 2, 12, 31),
                                                   .initial = initial});
            const std::optional<QDate> day = co_await ticket.step(pickCall);
            // Closing the picker without a day leaves the draft as it was and reports no edit.
            if (!day)
                co_return;
            // Stored in the ISO form that is parsed above when the picker is opened again.
            draft().newUntil = day->toString(Qt::ISODate);
            rebuildNewMark();
            _p.onChanged();
        });
}

// The text fields' words are bound where they are made.
void DishMainFields::retranslate() {
    // The choices stay as they are chosen (an open list stays open); only their words change.
    if (_category)
        wordChoices();
}

// Brings the widgets in line with the stored errors, the draft and the edit right. An empty
// _nameError clears the message under the name.
void DishMainFields::redraw(bool canEdit) {
    for (MenuTextField* f : {_name, _nameKk, _description, _descriptionKk})
        f->setEditable(canEdit);
    _category->setEnabled(canEdit);
    _station->setEnabled(canEdit);
    _name->setError(_nameError);
    _stationError->setText(Strings::of(this).menu().chooseWhereCooked());
    _stationError->setVisible(_stationMissing);
    // The list is refilled only when it shows something other than the draft's category, so an
    // ordinary redraw leaves it alone. If the menu data does not hold that category, nothing is
    // selected and the next redraw looks for it again.
    if (draft().categoryId && _category->currentData().toString() != *draft().categoryId)
        fillChoices();
    rebuildNewMark();
}

// Works on a copy: neither the passed draft nor the shared one gets the texts, so a caller that
// needs the current names and descriptions has to take them from this result.
DishDraft DishMainFields::typed(const DishDraft& draft) const {
    DishDraft d = draft;
    d.name = _name->text();
    d.nameKk = _nameKk->text();
    d.description = _description->text();
    d.descriptionKk = _descriptionKk->text();
    return d;
}

void DishMainFields::showTexts(const DishDraft& draft, bool quietly) {
    // A QSignalBlocker on a null pointer does nothing, so one declaration serves both cases. The
    // blockers last to the end of the method and cover all four texts. When not quiet, onChanged
    // may run after each field, while the ones below still hold their old text.
    const QSignalBlocker b1(quietly ? _name->edit() : nullptr), b2(quietly ? _nameKk->edit() : nullptr),
        b3(quietly ? _description->edit() : nullptr), b4(quietly ? _descriptionKk->edit() : nullptr);
    _name->setText(draft.name);
    _nameKk->setText(draft.nameKk);
    _description->setText(draft.description);
    _descriptionKk->setText(draft.descriptionKk);
}

QString DishMainFields::name() const {
    return _name->text();
}

QString DishMainFields::nameKk() const {
    return _nameKk->text();
}

void DishMainFields::focusName() {
    // Waits for the event loop's next turn, so that work in progress, such as showing the card,
    // can finish before the focus is set. The edit is the timer's context object, and Qt drops the
    // call if it is destroyed first.
    QTimer::singleShot(0, _name->edit(), [edit = _name->edit()] { edit->setFocus(); });
}

// Like the two methods below, this changes only the stored state; a redraw must follow for it to
// be seen.
void DishMainFields::clearErrors() {
    _nameError.reset();
    _stationMissing = false;
}

void DishMainFields::showNameError(const QString& text) {
    _nameError = text;
}

void DishMainFields::showStationMissing() {
    _stationMissing = true;
}

#include "moc_dish_main_fields.cpp"
