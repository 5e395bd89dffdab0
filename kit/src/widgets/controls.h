#pragma once
// The kit's controls: the pressable area, the kit button, dialogs and sheets with the dialog
// frame and close button, and the form controls. Stateless unless noted: the owner keeps the
// values and hands new parameters with setParams; user input leaves through callbacks, and a
// control without its callback is disabled.

#include "theme/motion.h"
#include "theme/tabro_pressable.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// ---- Kit button ------------------------------------------------------------------------------

// text: a low-emphasis button, its label in the text colour on no fill; tonal: filled in the
// soft container colour with its label in the on-container colour.
enum class TabroButtonKind { main, secondary, danger, inverse, row, text, tonal };

// The ink of a text button: label and glyph in the text colour; the glyph alone in the action
// colour (an action among facts); both in the action colour (a link); both in the error colour
// (an action that takes something away).
enum class TabroButtonInk { plain, glyph, action, problem };

struct TabroButtonParams {
    QString label{};
    std::function<void()> action{}; // none: disabled
    TabroIcon glyph{};
    QIcon icon{};
    TabroButtonKind kind = TabroButtonKind::main;
    bool fullWidth = false;
    bool compact = false;
    std::optional<QString> missing{}; // main and danger: why the action cannot run yet
    std::function<void()> onMissing{};
    QString key{};
    TabroButtonInk ink = TabroButtonInk::plain; // the text kind
    // The label from this many pixels off the left edge instead of centred (a list of options).
    std::optional<int> inset{};
    // Shown under the pointer; a button of its glyph alone is named by it.
    QString tooltip{};
};

class TabroButtonFace;

class TabroButton : public TabroControl {
    Q_OBJECT
public:
    explicit TabroButton(TabroButtonParams params, QWidget* parent = nullptr);
    void setParams(TabroButtonParams params);
    // What changes with the language and the state; the rest stays as made.
    void setLabel(const QString& label);
    void setAction(std::function<void()> action);
    const TabroButtonParams& params() const { return _params; }
    // The pressable face (the missing hint sits under it).
    QAbstractButton* face() const;
    bool showingMissing() const { return _showingMissing; }

protected:
    void restyle() override;

private:
    void pressed();
    void apply();
    TabroButtonParams _params;
    TabroButtonFace* _face;
    QLabel* _missing;
    bool _showingMissing = false;
};

// ---- Dialogs and sheets --------------------------------------------------------------------

class TabroCloseButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TabroCloseButton(std::function<void()> onPressed, QWidget* parent = nullptr);
    void setOnPressed(std::function<void()> onPressed);
    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::function<void()> _onPressed{};
    bool _hover = false;
};

struct TabroDialogFrameParams {
    QString title{};
    std::optional<QString> eyebrow{};
    std::optional<QString> subtitle{};
    double titleSize = 24;
    QWidget* content = nullptr;
    QWidget* footer = nullptr;
    std::function<void()> onClose{};
};

class TabroDialogFrame : public TabroControl {
    Q_OBJECT
public:
    explicit TabroDialogFrame(TabroDialogFrameParams params, QWidget* parent = nullptr);
    QLabel* titleLabel() const { return _title; }
    QScrollArea* scrollArea() const { return _scroll; }
    // The title's drawn size: clamped so a scaled title never exceeds 30 px.
    static double titlePixelSize(double titleSize, double textScale);

protected:
    void restyle() override;

private:
    TabroDialogFrameParams _params;
    QLabel* _eyebrow = nullptr;
    QLabel* _title = nullptr;
    QLabel* _subtitle = nullptr;
    QScrollArea* _scroll = nullptr;
    QWidget* _divider = nullptr;
};

using TabroBuilder = std::function<QWidget*(TabroRoute* route)>;

// A centred kit dialog that never rises above the screen's top bar; the body closes it through
// route->pop(value). The route's closed signal / TabroRoute::result give the value.
TabroRoute* showTabroDialog(QWidget* context, const TabroBuilder& builder, int maxWidth);
// A side panel on windows 1024 and wider (when sidePanel holds), else a bottom sheet.
TabroRoute* showTabroSheet(QWidget* context, const TabroBuilder& builder,
                           std::optional<int> maxWidth = std::nullopt, bool sidePanel = true);
// The notice that a list to choose from is still empty.
TabroRoute* showTabroEmptyChoice(QWidget* context, std::optional<QString> text = std::nullopt);

// ---- Form controls -------------------------------------------------------------------------

struct TabroSelectParams {
    std::optional<QVariant> value{};
    std::vector<std::pair<QVariant, QString>> options{};
    std::function<void(const QVariant&)> onChanged{};
    std::optional<QString> hint{};
    std::optional<QString> emptyText{};
    QString label{};
    // 32 high in 13 px text, for filter bars and table heads; else 40 in 14 px.
    bool dense = false;
};

class TabroSelectCombo;

class TabroSelect : public TabroControl {
    Q_OBJECT
public:
    explicit TabroSelect(TabroSelectParams params, QWidget* parent = nullptr);
    void setParams(TabroSelectParams params);
    QComboBox* combo() const;
    // The clickable field shown instead of the drop-down while there is nothing to choose.
    QWidget* emptyField() const;
    // Text the closed field shows: the selected label, else the hint, else nothing.
    QString shownText() const;

protected:
    void restyle() override;

private:
    void apply();
    TabroSelectParams _params;
    TabroSelectCombo* _combo;
    class TabroSelectEmpty* _empty;
};

struct TabroButtonRowParams {
    std::vector<QWidget*> buttons{};
    std::vector<int> flexes{};
    int breakpoint = 440;
};

class TabroButtonRow : public QWidget {
    Q_OBJECT
public:
    explicit TabroButtonRow(TabroButtonRowParams params, QWidget* parent = nullptr);
    bool stacked() const { return stackedAt(width()); }
    bool stackedAt(int width) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void place();
    TabroButtonRowParams _params;
};

struct TabroQuantityStepperParams {
    int value = 0;
    std::function<void(int)> onChanged{};
    int min = 0;
    int buttonSize = 40;
    QString lessKey{};
    QString moreKey{};
};

class TabroQuantityStepper : public TabroControl {
    Q_OBJECT
public:
    explicit TabroQuantityStepper(TabroQuantityStepperParams params, QWidget* parent = nullptr);
    void setParams(TabroQuantityStepperParams params);
    TabroPressable* lessButton() const { return _less; }
    TabroPressable* moreButton() const { return _more; }

protected:
    void restyle() override;
    void retranslate() override;

private:
    void apply();
    TabroQuantityStepperParams _params;
    TabroPressable* _less;
    TabroPressable* _more;
    QLabel* _value;
};

struct TabroSwitchRowParams {
    QString title{};
    std::optional<QString> note{};
    bool value = false;
    std::function<void(bool)> onChanged{};
};

class TabroSwitchRow : public TabroPressable {
    Q_OBJECT
public:
    explicit TabroSwitchRow(TabroSwitchRowParams params, QWidget* parent = nullptr);
    void setParams(TabroSwitchRowParams params);
    QWidget* switchWidget() const { return _switch; }
    QLabel* titleLabel() const { return _title; }

protected:
    void restyle() override;

private:
    void apply();
    TabroSwitchRowParams _params;
    QWidget* _switch;
    QLabel* _title;
    QLabel* _note;
};

// A row with a check box before its title (and a muted note under it); a press anywhere on it
// flips the box, as Space does.
struct TabroCheckRowParams {
    QString title{};
    std::optional<QString> note{};
    bool value = false;
    std::function<void(bool)> onChanged{}; // none: disabled
    QString key{};
};

class TabroCheckRow : public TabroPressable {
    Q_OBJECT
public:
    explicit TabroCheckRow(TabroCheckRowParams params, QWidget* parent = nullptr);
    void setParams(TabroCheckRowParams params);
    const TabroCheckRowParams& params() const { return _params; }
    QLabel* titleLabel() const { return _title; }

protected:
    void restyle() override;

private:
    void apply();
    TabroCheckRowParams _params;
    QWidget* _box;
    QLabel* _title;
    QLabel* _note;
};

// A selectable (filter) chip: outlined on the surface, filled in the container colour with a
// check mark while selected; a press hands the new state to onChanged. A removable chip shows
// a close mark instead and hands false.
struct TabroFilterChipParams {
    QString label{};
    bool selected = false;
    std::function<void(bool selected)> onChanged{}; // none: disabled
    TabroIcon glyph{};                                // before the label while not selected
    bool removable = false;
    QString key{};
};

class TabroFilterChip : public TabroPressable {
    Q_OBJECT
public:
    explicit TabroFilterChip(TabroFilterChipParams params, QWidget* parent = nullptr);
    void setParams(TabroFilterChipParams params);
    const TabroFilterChipParams& params() const { return _params; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintSurface(QPainter& painter) override;

private:
    TabroFilterChipParams _params;
};

// Chips in lines that wrap, `spacing` apart both ways, as tall as its lines. setChips keeps the
// chips it has (and the focus on one) when as many come again.
class TabroChipRow : public QWidget {
    Q_OBJECT
public:
    explicit TabroChipRow(std::vector<TabroFilterChipParams> chips = {}, int spacing = 8, QWidget* parent = nullptr);
    void setChips(std::vector<TabroFilterChipParams> chips);
    const std::vector<TabroFilterChip*>& chips() const { return _chips; }
    // Widgets after the chips on the same lines (a "clear all" text button); the row owns them.
    void setTrailing(std::vector<QWidget*> trailing);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    int place(int width, bool apply) const;
    std::vector<TabroFilterChip*> _chips;
    std::vector<QWidget*> _trailing;
    int _spacing;
};

// The shared one-pixel rule in the divider colour, across (or, vertical, down) its room.
class TabroDivider : public TabroControl {
    Q_OBJECT
public:
    explicit TabroDivider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {1, 1}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _vertical;
};

enum class TabroOptionMark { radio };

struct TabroOptionCardParams {
    QString title{};
    QString subtitle{};
    std::optional<QString> trailing{};
    bool selected = false;
    std::function<void()> onTap{};
    TabroOptionMark mark = TabroOptionMark::radio;
    std::optional<TabroStatus> subtitleTone{}; // the subtitle in the tone's colour; none: muted
};

class TabroOptionCard : public TabroPressable {
    Q_OBJECT
public:
    explicit TabroOptionCard(TabroOptionCardParams params, QWidget* parent = nullptr);
    void setParams(TabroOptionCardParams params);
    // Where the title text starts: it stays put whether or not the card is selected.
    QPoint titleOrigin() const;
    double selectionProgress() const { return _selection; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {120, 64}; }

protected:
    void paintSurface(QPainter& painter) override;

private:
    QMargins padding() const;
    TabroOptionCardParams _params;
    double _selection = 0; // 0 unselected .. 1 selected, animated between
    class QVariantAnimation* _selectionAnimation = nullptr;
};

struct TabroFormSectionParams {
    QString title{};
    std::optional<QString> note{};
    std::vector<QWidget*> fields{};
    QWidget* trailing = nullptr;
};

class TabroFormSection : public TabroControl {
    Q_OBJECT
public:
    explicit TabroFormSection(TabroFormSectionParams params, QWidget* parent = nullptr);
    // What changes with the language or the state; a section made without a note keeps none.
    void setTitle(const QString& title);
    void setNote(const QString& note);

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;

private:
    QLabel* _title;
    QLabel* _note = nullptr;
};

struct TabroFieldGroupParams {
    QString label{};
    std::optional<QString> note{};
    QWidget* child = nullptr;
};

class TabroFieldGroup : public TabroControl {
    Q_OBJECT
public:
    explicit TabroFieldGroup(TabroFieldGroupParams params, QWidget* parent = nullptr);
    // The caption again (a new language); a group made without a note keeps none.
    void setTexts(const QString& label, const QString& note = {});

protected:
    void restyle() override;

private:
    QLabel* _label;
    QLabel* _note = nullptr;
};

class TabroFormWidth : public QWidget {
    Q_OBJECT
public:
    TabroFormWidth(QWidget* child, int maxWidth = 720, QWidget* parent = nullptr);
};

class TabroSectionLabel : public TabroControl {
    Q_OBJECT
public:
    explicit TabroSectionLabel(const QString& text, QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;

protected:
    void restyle() override;

private:
    QLabel* _label;
};

class TabroCount : public TabroControl {
    Q_OBJECT
public:
    explicit TabroCount(int count, QWidget* parent = nullptr);
    void setCount(int count);
    int count() const { return _count; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _count;
};
