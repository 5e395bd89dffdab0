#pragma once
// The frame of a planning page: its bar at the top and under it a loading card until the first
// answer is in, then the page's body in a scroll area. Every draw makes the body anew; the bar
// too, unless it is kept while what it is made from stays.

#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "widgets/controls.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class QWidget;

// A plain label of a planning page in an ink of the theme, its words following the language.
QLabel* wordedLabel(QWidget* owner, TextOf text, double pixelSize, int weight, ThemeInk ink, const QString& key = {});
// A section's title whose words follow the language.
QWidget* wordedSectionTitle(QWidget* owner, TextOf text);

class PlanningPageFrame {
public:
    struct Params {
        // The object names of the loading card and of the body's scroll area.
        QString loadingKey;
        QString listKey;
        // Whether a new body opens where the old one was scrolled to.
        bool keepScroll = true;
        std::function<QWidget*()> bar;
        // Fills the body's column once the answer is in.
        std::function<void(QVBoxLayout* column)> body;
        // The new choices of the kept select (keepSelect). With them the bar stays while its key
        // does, so that a choice in it keeps the focus when a new answer (another account, a new
        // language) is drawn; without them the bar is made anew at every draw.
        std::function<TabroSelectParams()> keptChoices;
    };

    // Lays the page out in a column of its own.
    PlanningPageFrame(QWidget* page, Params params);

    // The loading card until answered, else the body; barKey: what the bar is made from besides
    // the kept select's choices.
    void draw(bool answered, const QStringList& barKey = {});
    // The select of the bar being made that takes the new choices while the bar stays.
    void keepSelect(TabroSelect* select) { _select = select; }

private:
    void _drawBar(const QStringList& barKey);

    QWidget* _page;
    Params _params;
    QVBoxLayout* _root;
    QWidget* _barHolder = nullptr;
    QPointer<TabroSelect> _select;
    std::optional<QString> _drawnBar;
    QWidget* _content = nullptr;
};
