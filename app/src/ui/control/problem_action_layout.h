#pragma once
// How the problem card lays out its work actions: which one leads, what fits on one line, what
// goes to the menu, and the box and the page's bottom bar that hold them.

#include "state/control/problem_records.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

struct ProblemButton {
    TabroIcon icon{};
    QString key;
    QString label;
    std::function<void()> onPressed{};
    // The label in any language, so the button made from it is worded again where it stands;
    // none: the label as given.
    TextOf text{};
};

// A label's width in the buttons' style (weight 600, at the text scale).
using ProblemTextMeasure = std::function<int(const QString& label)>;

struct ProblemOneLine {
    QStringList line;
    QStringList menu;
    bool operator==(const ProblemOneLine&) const = default;
};
struct ProblemBar {
    std::optional<QString> main;
    std::optional<QString> secondary;
    QStringList menu;
    bool operator==(const ProblemBar&) const = default;
};

// The actions the card offers now and how it stands.
struct ProblemActionsShown {
    QList<ProblemButton> buttons;
    std::optional<QString> main;
    // Where the main action opens, when it opens a screen; told again in a new language.
    QString whereTo;
    std::function<QString()> whereToNow{};
    // On its page the actions sit in the bottom bar, not in the box.
    bool page = false;
    // The problem may be assigned, but not by this user.
    bool assignNote = false;
};

class ProblemActionLayout {
public:
    ProblemActionLayout(QWidget* card, ProblemTextMeasure measure);

    static std::optional<QString> mainOf(const Problem& problem, bool resolveOffered,
                                         const std::optional<QString>& userId);
    static ProblemOneLine oneLine(const QList<ProblemButton>& buttons, const QString& label, int width,
                                  double scale, const ProblemTextMeasure& measure);
    static std::optional<ProblemBar> bottomBar(const QList<ProblemButton>& buttons,
                                               const std::optional<QString>& main, const QString& status,
                                               int pageWidth, double scale,
                                               const ProblemTextMeasure& measure);
    // Who may resolve, as the action box reads it.
    static QString resolvers(const QWidget* context, const ProblemResolvers& resolveBy);

    // The box of the steps and the actions; none when it would be empty. Its texts read the
    // record given whenever they are worded again: the card's own, kept for the box's life.
    QWidget* box(const Problem& p, const ProblemActionsShown& shown, int width) const;
    // The page's bottom bar; none for a resolved problem or one without actions.
    QWidget* bar(const ProblemActionsShown& shown, const QString& status) const;
    // Which buttons the box (at that width) or the bar puts on their line and which in the
    // menu, in words that change only when the parts would.
    QString plan(const ProblemActionsShown& shown, const QString& status, int width) const;

private:
    QWidget* oneLineWidget(const QList<ProblemButton>& buttons, int width) const;
    QWidget* moreMenu(const QList<ProblemButton>& buttons, bool bordered) const;
    // A kit button worded from the action, bound to the card's texts.
    void word(QWidget* button, const ProblemButton& b) const;

    QWidget* _card;
    ProblemTextMeasure _measure;
};
