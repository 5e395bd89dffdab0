#pragma once
// The copy part of the new-branch form: the branch to copy from, the parts to copy and the
// people of that branch who get access. It reads and sets the page's state; the page redraws.

#include "state/settings/branches_api.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class BranchesTexts;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class QWidget;
class TabroSelect;
struct Branch;
struct NewBranchPageState;

// A layout of the widget without margins, its items the spacing apart.
template <typename Layout> Layout* laidOut(QWidget* owner, int spacing) {
    auto* layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

class NewBranchCopySection : public QObject {
public:
    // changed: the state was changed, the page applies it; chosen: another source was picked.
    NewBranchCopySection(NewBranchPageState& state, std::function<void()> changed,
                         std::function<void(const std::optional<QString>&)> chosen, QWidget* page);

    // Adds the section's widgets to the form's column; returns the grid of the parts, which
    // places its rows itself.
    QWidget* addTo(QVBoxLayout* column);
    void apply(const BranchesTexts& b, const QList<Branch>& branches);

private:
    struct PartRow {
        QString part;
        QWidget* row = nullptr;
        QCheckBox* box = nullptr;
    };

    QWidget* _part(const QString& part);
    void _peopleList();
    QList<BranchCopyPerson> _people() const;

    NewBranchPageState& _state;
    std::function<void()> _changed;
    std::function<void(const std::optional<QString>&)> _chosen;
    QWidget* _page;

    TabroSelect* _source = nullptr;
    QWidget* _copyParts = nullptr;
    std::vector<PartRow> _parts;
    QWidget* _peopleCard = nullptr;
    QVBoxLayout* _peopleRows = nullptr;
    QLabel* _nobody = nullptr;
    std::optional<BranchCopyPreview> _peopleOf;
};
