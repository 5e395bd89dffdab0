#pragma once
// Small pieces of the zone editor's page: the choice dialogs it asks, the round buttons that
// float on the map, the map box's frame and a row that puts its two parts side by side while
// they fit.

#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "widgets/kit_control.h"

#include <QAbstractButton>
#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QPushButton;
class TabroButton;

// A flat text button of the editor's page, named by key; without an action it is disabled.
TabroButton* zoneTextButton(const QString& label, const QString& key, std::function<void()> action);
// The same with a label that follows the language.
TabroButton* zoneTextButton(TextOf label, const QString& key, std::function<void()> action);
// Takes the widget out of the page at once (its names no longer found) and deletes it later:
// it may be the sender of what asked for the new page.
void retireWidget(QWidget* widget);
// The button's action; none disables it, and an outlined button that is off reads paler.
void setButtonAction(TabroButton* button, std::function<void()> action);
// A label of the editor's page in that size, weight and ink, named by key where one is given; the
// ink follows the theme, and a text given as a text of the catalogue follows the language.
QLabel* zoneLabel(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink,
                  const QString& key = QString(), bool wrap = true);
QLabel* zoneLabel(QWidget* parent, TextOf text, double size, int weight, ThemeInk ink,
                  const QString& key = QString(), bool wrap = true);
// The new button with its own action set again that way, so that one made off reads paler.
TabroButton* paled(TabroButton* button);

struct ChoiceAction {
    QString label;
    QString key;
    QString answer;
    bool filled = false;
};

struct ChoiceDialog {
    QString key;
    QString title;
    QString text;
    int textWidth = 420;
    std::vector<ChoiceAction> actions;
};

// Opens the dialog on the context's window; what it gives is the answer of the action
// pressed, or none when it was dismissed.
QCoro::Task<std::optional<QString>> askChoice(QWidget* context, ChoiceDialog dialog);

// A round icon button of 44 by 44 over the map.
class RoundAction : public QAbstractButton {
    Q_OBJECT
public:
    RoundAction(const QString& key, TabroIcon icon, const QString& tooltip, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {44, 44}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TabroIcon _icon;
};

// The map box's one-pixel border, with the page showing outside its rounded corners.
class MapBoxFrame : public QWidget {
    Q_OBJECT
public:
    explicit MapBoxFrame(QWidget* box);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Two parts side by side (the second at the right end) while the row is at least as wide as
// the threshold gives for them; else the first above the second, aligned to the right.
class SideBySide : public TabroControl {
    Q_OBJECT
public:
    using Threshold = std::function<int(const SideBySide& row)>;
    SideBySide(QWidget* first, QWidget* second, Threshold threshold, int spacing, QWidget* parent = nullptr);
    QWidget* first() const { return _first; }
    QWidget* second() const { return _second; }
    // Side by side now.
    bool across() const;
    // The room both parts need side by side.
    int bothWide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    QWidget* _first;
    QWidget* _second;
    Threshold _threshold;
    QBoxLayout* _layout;
    int _spacing;

public:
    // Paints a card behind the parts (the mode card).
    bool card = false;
};
