#pragma once
// Composing a promotion of the network: its mechanic and value, the conditions it applies
// under, its guest rules, how it combines with others and who may get it. Opened empty, for a
// new version of a stored promotion, or from a ready template; sends the record and closes its
// page with true once the server took it. Which promotion applies to an order is the server's
// business: the page only states the rules.

#include "state/guests/loyalty_api.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The promotion's code from its name: the Latin code (a letter first, at most 40), "_" and four
// characters drawn from an alphabet without I, O, 0 and 1. draw(n) gives 0..n-1; none: the
// general-purpose generator.
QString newPromotionCode(const QString& name, const std::function<int(int)>& draw = {});

// What the form holds, as typed; the record is built from it.
struct PromotionForm {
    QString code;
    QString name;
    // Shared by the percent, the amount and the threshold's percent.
    QString value;
    QString n = QStringLiteral("2");
    QString m = QStringLiteral("1");
    QString thresholdFrom;
    QString bundlePrice;
    QString minCheck;
    QString priority = QStringLiteral("0");
    QString group;
    QString perGuest;
    QString hourFrom;
    QString hourTo;
    QString repeatWithin;
    QString birthdayBefore;
    QString birthdayAfter;
    QString inactiveDays;
    QString mechanic = QStringLiteral("PERCENT");
    std::optional<QString> giftVariant;
    std::optional<QString> segment;
    std::optional<qint64> orderNo;
    std::optional<QString> validTo;
    // In the order they were chosen; ids the references lack stay.
    QStringList bundleProducts;
    QStringList categories;
    QStringList channels;
    QList<int> weekdays;
    QHash<QString, qint64> bundleQuantities;
    // Steps of a loaded threshold after the first, sent back as they came.
    QList<PromotionStep> furtherSteps;
    // The version as it was loaded: the condition keys the page does not edit (the branches)
    // and the total limit go back as they came.
    PromotionVersion loaded;
    bool birthday = false;
    bool exclusive = false;
    bool withManual = false;
    bool requiresCode = false;
    bool bonusSpend = true;

    // From a stored promotion's code and current version.
    static PromotionForm filled(const Promotion& promotion);
    void setMechanic(const QString& mechanic);
    // Adds the key when missing, else takes it out.
    static void toggle(QStringList& set, const QString& key);

    bool nameValid() const;
    bool valueValid() const;
    bool paramsComplete() const;
    bool priorityValid() const;
    bool groupValid() const;
    bool guestValid() const;
    // A minimum check, hours or uses per guest that would be left out of the record, so the
    // promotion would apply more widely than typed.
    bool minCheckValid() const;
    bool hoursValid() const;
    bool perGuestValid() const;
    bool valid() const;

    // The version fields; validTo only for a version, templateCode when given.
    PromotionVersion toVersion(bool version, const QString& templateCode) const;
};

// A menu category, or a product with its variants, as the choices show them.
struct BuilderChoice {
    QString id;
    QString name;
    std::vector<BuilderChoice> variants{};
};

class MenuTextField;
class QBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TabroChipRow;
class TabroFieldGroup;
class TabroFormSection;
class TabroSelect;
class TabroSwitchRow;
class TitledBar;

class PromotionBuilderScreen : public AppScreen {
    Q_OBJECT
public:
    // At most one of the two: the stored promotion to version, or the ready template.
    PromotionBuilderScreen(BusinessController& c, std::optional<Promotion> promotion,
                           std::optional<PromotionTemplate> ready, QWidget* parent = nullptr);

    const PromotionForm& form() const { return _form; }
    bool saveTried() const { return _saveTried; }
    bool saving() const;
    bool twoColumns() const { return _twoColumns; }
    bool refsLoaded() const { return _refsLoaded; }
    void _save();

Q_SIGNALS:
    void refsReady();

protected:
    void retranslate() override;
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    enum class Mode { fresh, version, ready };
    void _build();
    void _loadRefs();
    void _redraw();
    void _arrange();
    void _drawChips();
    void _drawChoices();
    // A field, with its texts bound when it has a label.
    MenuTextField* _field(const QString& key, QString PromotionForm::*member, QWidget* parent, TextOf label = {},
                          TextOf help = {}, TextOf hint = {});
    TabroSwitchRow* _switch(const QString& key, QWidget* parent);
    QWidget* _pair(QWidget* first, QWidget* second, QWidget* parent);
    QLabel* _note(QWidget* parent, const QString& key, TextOf text);
    TabroFieldGroup* _group(QWidget* chips, TextOf label, TextOf note);
    // The controls made above, by their key; every key asked for was made in _build.
    MenuTextField* _fieldAt(const QString& key) const { return _made(_fields, key); }
    TabroSwitchRow* _switchAt(const QString& key) const { return _made(_switches, key); }
    QLabel* _noteAt(const QString& key) const { return _made(_notes, key); }
    template <class Control>
    static Control* _made(const QHash<QString, Control*>& controls, const QString& key) {
        Control* control = controls.value(key);
        Q_ASSERT_X(control, "PromotionBuilderScreen", "a control key that _build did not make");
        return control;
    }

    Mode _mode = Mode::fresh;
    std::optional<QString> _promotionId;
    std::optional<PromotionTemplate> _ready;
    QString _sourceName;
    qint64 _sourceVersion = 0;
    PromotionForm _form;
    bool _saveTried = false;
    bool _refsLoaded = false;
    bool _twoColumns = false;
    bool _showInactive = false;
    std::vector<BuilderChoice> _categories;
    std::vector<BuilderChoice> _products;

    QScrollArea* _scroll = nullptr;
    QWidget* _body = nullptr;
    QVBoxLayout* _left = nullptr;
    QVBoxLayout* _right = nullptr;
    QWidget* _rightColumn = nullptr;
    std::vector<TabroFormSection*> _sections;
    TabroFormSection* _guestSection = nullptr;
    QHash<QString, MenuTextField*> _fields;
    QHash<QString, TabroSwitchRow*> _switches;
    QHash<QString, QLabel*> _notes;
    TabroSelect* _mechanic = nullptr;
    TabroSelect* _gift = nullptr;
    QLabel* _giftError = nullptr;
    TabroSelect* _segment = nullptr;
    QWidget* _valueRow = nullptr;
    QWidget* _nmRow = nullptr;
    QWidget* _giftBox = nullptr;
    QWidget* _thresholdRow = nullptr;
    QWidget* _bundleBox = nullptr;
    QWidget* _birthdayRow = nullptr;
    QLabel* _orderLine = nullptr;
    TabroChipRow* _bundleChips = nullptr;
    TabroChipRow* _categoryChips = nullptr;
    TabroChipRow* _channelChips = nullptr;
    TabroChipRow* _weekdayChips = nullptr;
    QLabel* _fillRed = nullptr;
    TabroButton* _cancel = nullptr;
    TabroButton* _saveButton = nullptr;
};
