#pragma once
// The card of the current branch: how its kitchen receives orders, the cash-desk and courier
// settings, the ready-time parameters and the cooking norms, each setting with its own Save
// button or switch, and the kitchen blocks around them. Every successful save loads the whole
// card again; a field the user changed since it was last filled keeps its text.

#include "state/settings/branch_settings_api.h"
#include "state/settings/branch_settings_records.h"
#include "ui/app_screen.h"
#include "widgets/controls.h"

#include <QHash>
#include <QList>

#include <optional>

class QLabel;
class QLineEdit;
class FireTogetherBlock;
class KitchenModeBlock;
class KitchenPhoneBlock;
class KitchenScreenBlock;
class KitchenVoiceBlock;
class QStackedWidget;
class TextOf;
class TabroButton;
class TabroRowList;
class TabroSwitchRow;

class BranchScreen : public AppScreen {
    Q_OBJECT
public:
    explicit BranchScreen(BusinessController& controller, QWidget* parent = nullptr);

    // The ready-time keys in the order the card shows them.
    static const QStringList& ertKeys();

    const std::optional<BranchSettings>& settings() const { return _settings; }
    const ErtSettings& ert() const { return _ert; }
    const QList<ErtNorm>& norms() const { return _norms; }

    // Loads the three parts in sequence; of overlapping loads the newest fills the card.
    void _load();
    // The common save of one group's keys, with the reason when the group asks one; fields
    // names the group's fields, which take the server's values after the reload.
    void _save(BranchSettingsChange change, QList<QLineEdit*> fields = {});
    // The kitchen mode block's choice.
    void _mode(const QString& mode);
    void _saveTillThreshold();
    void _saveCashLimit();
    void _saveTillFloat();
    void _saveDayClose();
    void _saveOnlineCutoff();
    void _saveCourierRules();
    void _saveErt();
    void _editNorm(const ErtNorm& norm);

Q_SIGNALS:
    // A load filled the card.
    void loaded();

protected:
    // The norms and the switches are worded from the settings.
    void retranslate() override;
    void apply() override;

private:
    struct Field {
        QWidget* box = nullptr;
        QLineEdit* edit = nullptr;
    };
    // A caption over the field and, when given, a help line under it.
    Field _field(const QString& key, int width, Qt::InputMethodHints hints, TextOf caption, TextOf help);
    QWidget* _row(std::vector<QWidget*> items, bool centred = true);
    QWidget* _divider();
    void _fill(QLineEdit* field, const QString& text);
    void _untouched(const QList<QLineEdit*>& fields);
    void _fillAll();
    void _showNorms();
    void _placePhone();
    void _refuse(const QString& text);
    void _saveLater(BranchSettingsChange change);
    QString _kitchenMode() const;
    // Places the kitchen blocks once the settings are there, and hands later settings to them.
    void _placeKitchen();

    std::optional<BranchSettings> _settings;
    ErtSettings _ert;
    QList<ErtNorm> _norms;
    // What each field was last filled with: a field whose text differs was typed in.
    QHash<const QLineEdit*, QString> _filled;

    QStackedWidget* _stack;
    QWidget* _kitchenScreenHolder;
    QWidget* _kitchenPhoneHolder;
    QWidget* _kitchenModeHolder;
    QWidget* _kitchenVoiceHolder;
    QWidget* _fireTogetherHolder;
    KitchenModeBlock* _kitchenModeBlock = nullptr;
    KitchenScreenBlock* _kitchenScreenBlock = nullptr;
    KitchenVoiceBlock* _kitchenVoiceBlock = nullptr;
    KitchenPhoneBlock* _kitchenPhoneBlock = nullptr;
    FireTogetherBlock* _fireTogetherBlock = nullptr;
    TabroSwitchRow* _cashSlip;
    TabroSwitchRow* _noSeparateAssembly;
    Field _threshold;
    Field _cashLimit;
    Field _cashMinutes;
    Field _tillFloat;
    Field _dayClose;
    Field _onlineCutoff;
    Field _cutoff;
    Field _redelivery;
    QHash<QString, Field> _ertFields;
    QLabel* _ertWho;
    TabroRowList* _normRows;
};
