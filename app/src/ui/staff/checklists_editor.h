#pragma once
// The full page on which a manager composes a new checklist template or changes one: its name
// and its ordered items, each with a kind, a required flag and, for numbers, a unit and a norm.
// It closes with the saved template; its back button drops the edits without a question.

#include "state/staff/checklist_drafts.h"
#include "ui/app_screen.h"

#include "state/staff/checklist_records.h"

#include <QList>
#include <QString>

#include <optional>

class LabeledField;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TitledBar;

// One item being edited. Its texts are kept as typed: a kind switch keeps the unit and norm.
struct ChecklistDraftItem {
    QString kind = QStringLiteral("CHECK");
    bool required = true;
    QString title{};
    QString unit{};
    QString min{};
    QString max{};

    // From a template item: the norm shown with a decimal comma and a plain minus.
    static ChecklistDraftItem fromTemplate(const ChecklistItem& item);
};

class ChecklistEditorPage : public AppScreen {
    Q_OBJECT
public:
    static constexpr int nameMost = 120;
    static constexpr int titleMost = 200;
    static constexpr int unitMost = 20;
    static constexpr int itemsMost = 100;

    ChecklistEditorPage(BusinessController& controller, std::optional<ChecklistTemplate> templ, QWidget* parent = nullptr);

    // A bound as typed: empty, or an optional minus, 1 to 11 digits and up to 3 decimals after
    // "." or ",", spaces around it aside.
    static bool _numberOk(const QString& text);
    bool _ready() const;
    void _move(int index, int delta);
    void _add();
    void _remove(int index);
    void _setKind(int index, const QString& kind);
    void _setRequired(int index, bool on);
    void _save();
    // What the save sends.
    ChecklistTemplateDraft _body() const;

    const QList<ChecklistDraftItem>& items() const { return _items; }
    QString name() const;
    bool saving() const;

protected:
    void apply() override;
    void restyle() override;
    void resizeEvent(QResizeEvent* event) override;
    void widthChanged(WidthClass now) override;

private:
    void _rebuildItems();
    QWidget* _itemPanel(int index);
    void _fitMargins();
    void _bindRequired(class TabroSwitchRow* row, int index);

    std::optional<ChecklistTemplate> _template;
    QList<ChecklistDraftItem> _items;
    // Whether the panels were made with their fields side by side (a window of 600 and more).
    bool _sideBySide = false;
    QLineEdit* _name = nullptr;
    QScrollArea* _scroll = nullptr;
    QVBoxLayout* _column = nullptr;
    QVBoxLayout* _itemsBox = nullptr;
    QWidget* _itemsHolder = nullptr;
    TabroButton* _addButton = nullptr;
    TabroButton* _saveButton = nullptr;
    TabroLabelStyles _styles;
};
