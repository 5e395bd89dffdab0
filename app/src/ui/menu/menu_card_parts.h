#pragma once
// What the menu's editing cards share: a labelled text field with its help and error, the
// "hidden" notice, and the frame of a card that edits one record: fields filled from the
// record, a dirty flag reported to the screen, sections that show as the state decides, a save bar,
// one idempotency key per card for its create, and the chain that saves.
//
// Qt has no hook for new inputs: the screen hands a card the reloaded snapshot through
// takeInputs. The card then edits the reloaded record (its new version); a clean card fills
// its fields again, a dirty one keeps what was typed.

#include "state/common/branch_records.h"
#include "state/menu/branch_stop_records.h"
#include "state/menu/menu_save.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_pick.h"

#include <QCoro/QCoroTask>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CardHeader;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class RemoveButton;
class SaveBar;
class TabroNotice;

// "-5", "+7", "10": a whole number with an optional sign that fits an int; none otherwise.
std::optional<int> menuWholeNumber(const QString& text);

class MenuTextField : public TabroControl {
    Q_OBJECT
public:
    MenuTextField(const QString& key, QWidget* parent = nullptr);
    QLineEdit* edit() const { return _edit; }
    QString text() const;
    void setText(const QString& text);
    void setTexts(const QString& label, const QString& help, const QString& hint = {});
    // The texts in the language of the moment, now and on every change; a help or hint not
    // given shows none.
    void bindTexts(TextOf label, TextOf help, TextOf hint = {});
    void setError(const std::optional<QString>& error);
    void setEditable(bool editable);

private:
    QLabel* _label;
    QLineEdit* _edit;
    QLabel* _help;
    QLabel* _error;
};

// One branch's row of a card's stops section (key "stopBranch-" and the branch id): the name in
// bold beside its chip, the detail line under them (key "stopLine-" and the id) when given, and
// the trailing control at the row's end when given. The detail is bound to the card's texts.
QWidget* stopBranchRow(BoundTexts& texts, const QString& branchId, const QString& name, QWidget* chip,
                       TextOf detail, QWidget* trailing, QWidget* parent);

// The rows of a stops section: one per branch that loaded, in the branch list's order; a branch
// without stops reads onSale, the row of one with stops is made by the card.
using StoppedRow =
    std::function<QWidget*(const Branch& branch, const QList<MenuStop>& stops, QWidget* parent)>;
QWidget* stopRows(BoundTexts& texts, const QList<Branch>& branches, const BranchStops& stops, TextOf onSale,
                  const StoppedRow& stopped);
// When a stop was set, as the branch clock formats it: an invalid value when the server did not say.
QVariant stopMoment(const MenuStop& stop);

// The neutral notice that a record is hidden, with a button that returns it when given.
TabroNotice* hiddenNotice(const QString& text, const QString& actionLabel, std::function<void()> onAction,
                          QWidget* parent = nullptr);

// A record call that went through: its answer is not kept, the screen reloads the record.
template <typename Record> QCoro::Task<bool> menuChangeDone(QCoro::Task<Record> call) {
    co_await std::move(call);
    co_return true;
}

// The save chain, its last answer kept in saved.
template <typename Record>
QCoro::Task<bool> savedMenuRecord(std::optional<Record> base, MenuSaveSteps<Record> steps,
                                  std::shared_ptr<std::optional<Record>> created,
                                  std::shared_ptr<std::optional<Record>> saved) {
    auto saveCall = saveMenuRecord(std::move(base), std::move(steps), std::move(created));
    *saved = co_await std::move(saveCall);
    co_return true;
}

class MenuEditCard : public AppScreen {
    Q_OBJECT
public:
    // Takes the screen's reloaded snapshot while it stays the same card.
    virtual void takeInputs(const MenuData& data);
    // The snapshot the card edits from is that one.
    bool holds(const MenuData& data) const { return _data.sameAs(data); }
    bool dirty() const { return _dirty; }
    bool saving() const { return _saving; }
    const QString& createKey() const { return _createKey; }

protected:
    MenuEditCard(BusinessController& controller, MenuData data, MenuCardCalls calls, const QString& cardKey,
                 const QString& bodyKey, QWidget* parent);

    // The record the card edits (MenuRecordCard keeps it): its id, none for a new card; whether
    // a snapshot holds it, kept aside; and taking the one kept aside.
    virtual std::optional<QString> recordId() const = 0;
    virtual bool findFresh(const MenuData& data) = 0;
    virtual void useFresh() = 0;
    // The fields from the record (or the new card's defaults).
    virtual void fill() = 0;
    virtual bool fieldsDiffer() const = 0;
    // Title, subtitle, sections and the bar after any change.
    virtual void redraw() = 0;
    // The bar's main button.
    virtual void savePressed() = 0;

    // The bar's texts are the catalogue's, so the bar follows the language by itself.
    struct BarShape {
        TextOf saveText;
        QString saveKey;
        bool cancel = false;
        TextOf hint{}; // none: the bar's own
        bool enabled = false;
    };
    // The sections every record card has: the hidden notice (first), the fields and the remove
    // button (last); the button and the notice's return go to shownWanted.
    QWidget* addHiddenSection();
    QWidget* addFieldsSection(const std::vector<QWidget*>& fields);
    QWidget* addRemoveSection(const QString& key);
    RemoveButton* removeButton() const { return _remove; }
    QWidget* hiddenSection() const { return _hiddenHolder; }
    // The notice while hidden, with its return button when the user may return the record; its
    // words are bound, so a new language keeps it.
    void showHidden(bool hidden, TextOf text, TextOf actionLabel, bool canReturn);
    void dropHidden();
    virtual void shownWanted(bool active) = 0;
    struct HideQuestion {
        QString title;
        QString text;
        QString confirmLabel;
        QString confirmKey;
    };
    // Hiding asks first; either way the change (none: no record) goes at once and the screen
    // reloads the record.
    QCoro::Task<void> setShownWith(bool active, HideQuestion question,
                                   std::function<QCoro::Task<bool>()> change);

    // Lays the sections out (each shown or not) and the bar (none: no bar).
    void layOut(const std::vector<std::pair<QWidget*, bool>>& sections, std::optional<BarShape> bar);
    void addSection(QWidget* section);
    CardHeader* header() const { return _header; }
    bool has(const QString& right) const;
    // Whether the table of rights offers the card's action of that kind.
    bool allows(const QString& action) const;

    // After each keystroke: the dirty flag, stored and reported.
    void changed();
    void revert();

    // The chain run; then the card edits the saved record, or, when only the create went
    // through, the created one (false: nothing was created).
    struct RecordSave {
        std::function<QCoro::Task<bool>()> run;
        std::function<void()> keepSaved;
        std::function<bool()> keepCreated;
    };
    QCoro::Task<void> runSave(RecordSave save);
    // Where a save shows its failure: the bar's error, set while the card is still there.
    std::function<void(std::optional<QString>)> saveErrorSetter();

    MenuData _data;

protected:
    MenuCardCalls _calls;
    const QString _createKey;
    bool _dirty = false;
    bool _saving = false;
    std::optional<QString> _saveError{};

private:
    CardHeader* _header;
    QScrollArea* _scroll;
    QVBoxLayout* _list;
    std::vector<std::pair<QWidget*, QWidget*>> _sections; // (divider before, section)
    QWidget* _barHolder;
    SaveBar* _bar = nullptr;
    std::optional<BarShape> _barShape{};
    bool _filling = false;
    QWidget* _hiddenHolder = nullptr;
    TabroNotice* _hidden = nullptr;
    RemoveButton* _remove = nullptr;

protected:
    void widthChanged(WidthClass now) override;
    void restyle() override;
    // Fills without the field edits counting as typing.
    void refill();
};

// A card that edits one record of the snapshot: the record itself, compared and saved as one.
template <typename Record> class MenuRecordCard : public MenuEditCard {
public:
    const std::optional<Record>& record() const { return _record; }

protected:
    MenuRecordCard(BusinessController& controller, MenuData data, std::optional<Record> record,
                   MenuCardCalls calls, const QString& cardKey, const QString& bodyKey, QWidget* parent)
        : MenuEditCard(controller, std::move(data), std::move(calls), cardKey, bodyKey, parent),
          _record(std::move(record)) {}

    // The card's record in a snapshot, by id.
    virtual std::optional<Record> recordIn(const MenuData& data, const QString& id) const = 0;

    std::optional<QString> recordId() const override {
        return _record ? std::optional(_record->id) : std::nullopt;
    }
    bool findFresh(const MenuData& data) override {
        _fresh = _record ? recordIn(data, _record->id) : std::nullopt;
        return _fresh.has_value();
    }
    void useFresh() override {
        if (_fresh)
            _record = *_fresh;
    }

    using RecordUpdate = std::function<QCoro::Task<Record>(Record record, Record edited)>;
    QCoro::Task<void> setShown(bool active, HideQuestion question, RecordUpdate update) {
        std::function<QCoro::Task<bool>()> change;
        if (_record) {
            Record edited = *_record;
            edited.active = active;
            change = [update, given = *_record, edited] { return menuChangeDone(update(given, edited)); };
        }
        return setShownWith(active, std::move(question), std::move(change));
    }

    // The chain of a save: the create (new cards), then one PATCH of what differs from the record
    // the previous step returned, then the card's further steps.
    using SaveSteps = MenuSaveSteps<Record>;
    QCoro::Task<void> save(SaveSteps steps) {
        auto created = std::make_shared<std::optional<Record>>();
        auto saved = std::make_shared<std::optional<Record>>();
        return runSave({.run = [base = _record, steps, created,
                                saved] { return savedMenuRecord(base, steps, created, saved); },
                        .keepSaved =
                            [this, saved] {
                                if (*saved)
                                    _record = **saved;
                            },
                        .keepCreated =
                            [this, created] {
                                if (!*created)
                                    return false;
                                _record = **created;
                                return true;
                            }});
    }

    std::optional<Record> _record;

private:
    std::optional<Record> _fresh;
};
