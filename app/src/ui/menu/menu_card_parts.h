#pragma once
// What the menu's editing cards share: a labelled text field with its help and error, the
// "hidden" notice, and the frame of a card that edits one record: fields filled from the server
// map, a dirty flag reported to the screen, sections that show as the state decides, a save bar,
// one idempotency key per card for its create, and the chain that saves.
//
// Qt has no hook for new inputs: the screen hands a card the reloaded snapshot through
// takeInputs. The card then edits the reloaded record (its new version); a clean card fills
// its fields again, a dirty one keeps what was typed.

#include "state/common/branch_records.h"
#include "state/menu/branch_stop_records.h"
#include "state/menu/menu_save.h"
#include "ui/app_screen.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_pick.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>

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

// The text of a record's member: a number as its digits, a missing member as "".
QString menuText(const QJsonValue& value);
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
    void setError(const std::optional<QString>& error);
    void setEditable(bool editable);

protected:
    void restyle() override;

private:
    QLabel* _label;
    QLineEdit* _edit;
    QLabel* _help;
    QLabel* _error;
};

// One branch's row of a card's stops section (key "stopBranch-" and the branch id): the name in
// bold beside its chip, the detail line under them (key "stopLine-" and the id) when given, and
// the trailing control at the row's end when given.
QWidget* stopBranchRow(const QString& branchId, const QString& name, QWidget* chip,
                       const std::optional<QString>& detail, QWidget* trailing, QWidget* parent);

// The rows of a stops section: one per branch that loaded, in the branch list's order; a branch
// without stops reads onSale, the row of one with stops is made by the card.
using StoppedRow =
    std::function<QWidget*(const Branch& branch, const QList<MenuStop>& stops, QWidget* parent)>;
QWidget* stopRows(const QList<Branch>& branches, const BranchStops& stops, const QString& onSale,
                  const StoppedRow& stopped);
// When a stop was set, as the branch clock formats it: an invalid value when the server did not say.
QVariant stopMoment(const MenuStop& stop);

// The neutral notice that a record is hidden, with a button that returns it when given.
TabroNotice* hiddenNotice(const QString& text, const QString& actionLabel, std::function<void()> onAction,
                          QWidget* parent = nullptr);

// A record call's answer as the card keeps its record: the map it came as.
template <typename Record> QCoro::Task<QJsonObject> menuMapOf(QCoro::Task<Record> call) {
    const Record record = co_await std::move(call);
    co_return record.raw;
}

template <typename Record>
QCoro::Task<QJsonObject> savedMenuMap(std::optional<Record> base, MenuSaveSteps<Record> steps,
                                      std::shared_ptr<std::optional<Record>> created) {
    auto saveCall = saveMenuRecord(std::move(base), std::move(steps), std::move(created));
    const Record saved = co_await std::move(saveCall);
    co_return saved.raw;
}

class MenuEditCard : public AppScreen {
    Q_OBJECT
public:
    // Takes the screen's reloaded snapshot while it stays the same card.
    virtual void takeInputs(const MenuData& data);
    bool dirty() const { return _dirty; }
    bool saving() const { return _saving; }
    const std::optional<QJsonObject>& record() const { return _record; }
    const QString& createKey() const { return _createKey; }

protected:
    MenuEditCard(BusinessController& controller, MenuData data, std::optional<QJsonObject> record,
                 MenuCardCalls calls, const QString& cardKey, const QString& bodyKey, QWidget* parent);

    // The card's record in a snapshot, by id.
    virtual std::optional<QJsonObject> recordIn(const MenuData& data, const QString& id) const = 0;
    // The fields from the record (or the new card's defaults).
    virtual void fill() = 0;
    virtual bool fieldsDiffer() const = 0;
    // Title, subtitle, sections and the bar after any change.
    virtual void redraw() = 0;
    // The bar's main button.
    virtual void savePressed() = 0;

    struct BarShape {
        QString saveLabel;
        QString saveKey;
        bool cancel = false;
        std::optional<QString> hint{};
        bool enabled = false;
    };
    // The sections every record card has: the hidden notice (first), the fields and the remove
    // button (last); the button and the notice's return go to shownWanted.
    QWidget* addHiddenSection();
    QWidget* addFieldsSection(const std::vector<QWidget*>& fields);
    QWidget* addRemoveSection(const QString& key);
    RemoveButton* removeButton() const { return _remove; }
    QWidget* hiddenSection() const { return _hiddenHolder; }
    // The notice while hidden, with its return button when the user may return the record;
    // dropped after a language change so it is made again in the new texts.
    void showHidden(bool hidden, const QString& text, const QString& actionLabel, bool canReturn);
    void dropHidden();
    virtual void shownWanted(bool active) = 0;
    struct HideQuestion {
        QString title;
        QString text;
        QString confirmLabel;
        QString confirmKey;
    };
    template <typename Record>
    using RecordUpdate = std::function<QCoro::Task<Record>(Record record, Record edited)>;
    // Hiding asks first; either way the change goes at once and the screen reloads the record.
    template <typename Record>
    QCoro::Task<void> setShown(bool active, HideQuestion question, RecordUpdate<Record> update) {
        return setShownMap(active, std::move(question), [update, active](QJsonObject record) {
            const Record given = Record::fromJson(record);
            Record edited = given;
            edited.active = active;
            return menuMapOf(update(given, edited));
        });
    }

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

    // The chain of a save: the create (new cards), then one PATCH of what differs from the map
    // the previous step returned, then the card's further steps.
    template <typename Record> using SaveSteps = MenuSaveSteps<Record>;
    template <typename Record> QCoro::Task<void> save(SaveSteps<Record> steps) {
        std::optional<Record> base;
        if (_record)
            base = Record::fromJson(*_record);
        auto created = std::make_shared<std::optional<Record>>();
        return saveMaps({.run = [base, steps, created] { return savedMenuMap(base, steps, created); },
                         .created = [created]() -> std::optional<QJsonObject> {
                             if (*created)
                                 return (*created)->raw;
                             return std::nullopt;
                         }});
    }
    // Where a save shows its failure: the bar's error, set while the card is still there.
    std::function<void(std::optional<QString>)> saveErrorSetter();

    MenuData _data;
    std::optional<QJsonObject> _record;

private:
    // The chain run, and the created record's map once the create went through.
    struct MapSave {
        std::function<QCoro::Task<QJsonObject>()> run;
        std::function<std::optional<QJsonObject>()> created;
    };
    QCoro::Task<void> saveMaps(MapSave save);
    using MapUpdate = std::function<QCoro::Task<QJsonObject>(QJsonObject record)>;
    QCoro::Task<void> setShownMap(bool active, HideQuestion question, MapUpdate update);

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
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;
    // Fills without the field edits counting as typing.
    void refill();
};
