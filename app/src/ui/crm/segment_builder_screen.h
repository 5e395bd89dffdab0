#pragma once
// Composing an own guest segment: a named tree of AND/OR groups of conditions over guest
// fields, counted on request and saved. The server stores and evaluates segments; the page only
// builds the definition, shows what the server counts and sends the definition back. Closes
// its page with true once saved.

#include "state/guests/crm_customer_records.h"
#include "state/guests/crm_write_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class Strings;

class CrmTexts;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroButton;
class TabroRowList;
class TabroSelect;
class TabroStrings;

enum class SegmentFieldKind { pick, number, date, hours };

struct SegmentField {
    QString code;
    SegmentFieldKind kind;
    bool windowed = false;
};

// The fields in the order the field list offers them.
const std::vector<SegmentField>& segmentFields();
const SegmentField* segmentField(const QString& code);
// The choices of a pick field, code to label; cities and categories from the maps given.
using SegmentChoices = std::vector<std::pair<QString, QString>>;
SegmentChoices segmentChoices(const QString& field, const SegmentChoices& cities,
                              const SegmentChoices& categories, const CrmTexts& texts,
                              const TabroStrings& kit);
// The comparators a number or date field offers; none for the others.
QStringList segmentComparators(SegmentFieldKind kind);
inline const std::vector<int> kSegmentWindows{30, 60, 90, 180, 365};

struct SegmentCond {
    QString field = QStringLiteral("daysSinceLastOrder");
    QString cmp = QStringLiteral(">=");
    QString value;
    QString upper;
    std::optional<int> windowDays;
    // A new field keeps the comparator and forgets what was given for the old one.
    void setField(const QString& code);
};

struct SegmentRuleGroup;
using SegmentItem = std::variant<std::shared_ptr<SegmentCond>, std::shared_ptr<SegmentRuleGroup>>;

struct SegmentRuleGroup {
    QString op;
    std::vector<SegmentItem> items;
    // An "AND" group for the page's root, an "OR" one added by the user; each with one new condition.
    static std::shared_ptr<SegmentRuleGroup> made(QString op);
    void remove(const void* item);
};

// The definition as it travels. A weekday or hour that is not a whole number fails with the
// text of UserTextException, before anything is sent.
SegmentNode segmentDefinition(const SegmentRuleGroup& group, const CrmTexts& texts);
SegmentNode segmentCondition(const SegmentCond& cond, const CrmTexts& texts);

class SegmentGroupCard;

class SegmentBuilderScreen : public AppScreen {
    Q_OBJECT
public:
    explicit SegmentBuilderScreen(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _loadChoices();
    void _count();
    void _save();

    // The state, for tests.
    const std::shared_ptr<SegmentRuleGroup>& root() const { return _root; }
    const std::optional<SegmentPreview>& preview() const { return _preview; }
    const SegmentChoices& cities() const { return _cities; }
    const SegmentChoices& categories() const { return _categories; }
    bool choicesLoaded() const { return _choicesLoaded; }
    bool saving() const;
    bool counting() const;

Q_SIGNALS:
    // The choices came (or failed), a preview was drawn.
    void choicesReady();
    void previewShown();

protected:
    void retranslate() override;
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    void _redraw();
    void _drawPreview();
    // The count and the sample in the language given.
    void _wordPreview(const Strings& strings);

    std::shared_ptr<SegmentRuleGroup> _root;
    SegmentChoices _cities;
    SegmentChoices _categories;
    bool _choicesLoaded = false;
    std::optional<SegmentPreview> _preview;

    QLineEdit* _name = nullptr;
    SegmentGroupCard* _rootCard = nullptr;
    class QBoxLayout* _actionRow = nullptr;
    QLabel* _size = nullptr;
    TabroButton* _saveButton = nullptr;
    TabroRowList* _sample = nullptr;
};

// A condition's row: its field, comparator, value and window, and its remove button. The row
// keeps its inputs for the condition's life, so typed text and focus survive redraws.
class CondRow : public TabroControl {
    Q_OBJECT
public:
    CondRow(std::shared_ptr<SegmentCond> cond, const SegmentBuilderScreen* screen, std::function<void()> onRemove,
            QWidget* parent = nullptr);
    void setRemovable(bool removable);
    void redraw();
    const std::shared_ptr<SegmentCond>& cond() const { return _cond; }

protected:
    void restyle() override;

private:
    std::shared_ptr<SegmentCond> _cond;
    const SegmentBuilderScreen* _screen;
    std::function<void()> _onRemove;
    TabroSelect* _field;
    TabroSelect* _cmp;
    TabroSelect* _pick;
    QLineEdit* _value;
    QLineEdit* _upper;
    TabroSelect* _window;
    class QToolButton* _remove;
};

// A group's card: its operator, its items in order and the buttons that add to it.
class SegmentGroupCard : public TabroControl {
    Q_OBJECT
public:
    SegmentGroupCard(std::shared_ptr<SegmentRuleGroup> group, bool root, SegmentBuilderScreen* screen,
                     std::function<void()> onRemove, QWidget* parent = nullptr);
    // Matches the item widgets to the group's items: kept ones stay, new ones are made.
    void redraw();

protected:
    void restyle() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _drawOp();
    std::shared_ptr<SegmentRuleGroup> _group;
    bool _root;
    SegmentBuilderScreen* _screen;
    std::function<void()> _onRemove;
    QVBoxLayout* _items;
    QWidget* _header;
    class FitSegmentedButton* _op = nullptr;
    class QToolButton* _removeGroup = nullptr;
    QHash<const void*, QWidget*> _shown;
    class TabroButton* _addCondition;
    class TabroButton* _addGroup = nullptr;
};
