/*
 * Builds the copy part of the new-branch form and keeps it in line with the page's state. addTo()
 * makes the widgets once and must run before the first apply(), which uses them without a check. A
 * click writes to the shared state and calls _changed, or reports a new source through _chosen;
 * the page answers with apply(), which sets the boxes from the state. Only the rows of people are
 * made again later, when the preview differs from the one they were made for.
 */
#include "ui/branch/new_branch_copy.h"

#include "i18n/common/strings.h"
#include "state/common/branch_records.h"
#include "ui/branch/new_branch_page.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A row that flips its part on a press anywhere on it; the check box sets the part itself.
class PartRowWidget : public QWidget {
public:
    // The function is called without a test, so it must not be empty.
    explicit PartRowWidget(std::function<void()> flip) : _flip(std::move(flip)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Taken, so that the release comes back here.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A press that is dragged off the row before the release flips nothing, nor does another
        // mouse button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _flip();
        QWidget::mouseReleaseEvent(event);
    }

private:
    std::function<void()> _flip;
};

} // namespace

// The state is held by reference and must live as long as the section is used. The page is both
// the parent of the section and the widget its texts are bound to.
NewBranchCopySection::NewBranchCopySection(NewBranchPageState& state, std::function<void()> changed,
                                           std::function<void(const std::optional<QString>&)> chosen,
                                           QWidget* page)
    : QObject(page), _state(state), _changed(std::move(changed)), _chosen(std::move(chosen)), _page(page) {}

// Meant to run once: each call appends the part rows to _parts again.
QWidget* NewBranchCopySection::addTo(QVBoxLayout* column) {
    BoundTexts& texts = boundTexts(_page);
    QLabel* copyTitle = texts.text(new QLabel, &BranchesTexts::copyFrom);
    inkLabel(copyTitle, 16, 600, LabelInk::text);
    QLabel* copyNote = texts.text(new QLabel, &BranchesTexts::never);
    copyNote->setWordWrap(true);
    inkLabel(copyNote, 13, 400, LabelInk::muted);
    column->addWidget(copyTitle);
    column->addWidget(copyNote);
    auto* sourceBox = new QWidget;
    sourceBox->setMaximumWidth(420);
    auto* sourceColumn = laidOut<QVBoxLayout>(sourceBox, 4);
    // Starts without options; apply() fills them in, as they depend on the list of branches and on
    // the language.
    _source = new TabroSelect({});
    _source->setObjectName(u"copySource"_s);
    QLabel* sourceHelp = texts.text(new QLabel, &BranchesTexts::copyFromHelp);
    sourceHelp->setWordWrap(true);
    inkLabel(sourceHelp, 12, 400, LabelInk::muted);
    sourceColumn->addWidget(_source);
    sourceColumn->addWidget(sourceHelp);
    column->addWidget(sourceBox);

    // Holds both the grid of parts and the card of people, so apply() hides all of it at once when
    // nothing is copied.
    _copyParts = new QWidget;
    auto* partsColumn = laidOut<QVBoxLayout>(_copyParts, 14);
    std::vector<QWidget*> rows;
    // The rows follow the order of the state's list, and a part missing from that list gets no
    // row. The value is not read here, since apply() checks the boxes.
    for (const auto& [part, on] : _state.copy)
        rows.push_back(_part(part));
    auto* grid = new FieldGrid(rows, 300);
    partsColumn->addWidget(grid);

    _peopleCard = new QWidget;
    _peopleCard->setObjectName(u"copyPeople"_s);
    auto* peopleColumn = laidOut<QVBoxLayout>(_peopleCard, 8);
    QLabel* peopleTitle = texts.text(new QLabel, &BranchesTexts::whoGetsAccess);
    inkLabel(peopleTitle, 14, 600, LabelInk::text);
    _nobody = texts.text(new QLabel, &BranchesTexts::nobodyInBranch);
    _nobody->setObjectName(u"copyNobody"_s);
    inkLabel(_nobody, 13, 400, LabelInk::muted);
    peopleColumn->addWidget(peopleTitle);
    peopleColumn->addWidget(_nobody);
    _peopleRows = new QVBoxLayout;
    _peopleRows->setSpacing(6);
    peopleColumn->addLayout(_peopleRows);
    partsColumn->addWidget(new TabroCard({.child = _peopleCard}));
    column->addWidget(_copyParts);
    // The page keeps the grid to tell its layout when the height of its contents may have changed.
    return grid;
}

QWidget* NewBranchCopySection::_part(const QString& part) {
    PartRow row;
    row.part = part;
    // The row reads the state at the moment of the press, so it flips the current value and not
    // the one from when it was built.
    row.row = new PartRowWidget([this, part] {
        _state.setPart(part, !_state.part(part));
        _changed();
    });
    row.row->setObjectName(u"copyPart-"_s + part);
    auto* line = new QHBoxLayout(row.row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    row.box = new QCheckBox;
    row.box->setObjectName(u"copyPartBox-"_s + part);
    // Listens to clicked and not toggled: setChecked() in apply() emits toggled but never clicked,
    // so a redraw does not come back here as a change.
    connect(row.box, &QCheckBox::clicked, this, [this, part](bool on) {
        _state.setPart(part, on);
        _changed();
    });
    line->addWidget(row.box, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    BoundTexts& bound = boundTexts(_page);
    // The part is captured by value, because the text is worded again after this method has
    // returned.
    QLabel* title = bound.text(new QLabel, [part](const Strings& s) { return s.branches().partTitle(part); });
    inkLabel(title, 14, 600, LabelInk::text);
    QLabel* hint = bound.text(new QLabel, [part](const Strings& s) { return s.branches().partHint(part); });
    hint->setWordWrap(true);
    inkLabel(hint, 12, 400, LabelInk::muted);
    texts->addWidget(title);
    texts->addWidget(hint);
    line->addLayout(texts, 1);
    _parts.push_back(row);
    return row.row;
}

// No preview and a preview without people look the same to the callers.
QList<BranchCopyPerson> NewBranchCopySection::_people() const {
    return _state.preview ? _state.preview->people : QList<BranchCopyPerson>();
}

// The rows of the people of the preview; made again for each new preview.
void NewBranchCopySection::_peopleList() {
    // Compares the previews by content. A click on a person's box also leads here through _changed
    // and apply(); the preview is then the same, so the row whose handler is still running is left
    // alone.
    if (_peopleOf == _state.preview)
        return;
    _peopleOf = _state.preview;
    tabroEmptyLayout(_peopleRows);
    for (const BranchCopyPerson& person : _people()) {
        const QString key = person.key();
        auto* row = new QWidget;
        auto* line = laidOut<QHBoxLayout>(row, 10);
        auto* box = new QCheckBox;
        box->setObjectName(u"copyPerson-"_s + key);
        // Records the choice under the person's key, so it does not depend on the row.
        connect(box, &QCheckBox::clicked, this, [this, key](bool on) {
            if (on)
                _state.chosenPeople.insert(key);
            else
                _state.chosenPeople.remove(key);
            _changed();
        });
        line->addWidget(box, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(inkedLabel(nullptr, person.name, 14, 500, LabelInk::text, u"copyPersonName-"_s + key));
        if (const QStringList codes = person.roles; !codes.isEmpty()) {
            QLabel* roles = inkedLabel(nullptr, QString(), 12, 400, LabelInk::muted, u"copyPersonRoles-"_s + key);
            // The role codes are captured and turned into names at each wording, so the line
            // follows a change of language. A person without roles gets no such line.
            boundTexts(_page).text(roles, [codes](const Strings& s) {
                QStringList names;
                for (const QString& code : codes)
                    names << s.settings().roleName(code);
                return names.join(u", "_s);
            });
            texts->addWidget(roles);
        }
        line->addLayout(texts, 1);
        _peopleRows->addWidget(row);
    }
}

// Sets the widgets from the state and may run after every change. The selected value is the id of
// the source, or an empty string when nothing is copied.
void NewBranchCopySection::apply(const BranchesTexts& b, const QList<Branch>& branches) {
    TabroSelectParams source{.value = QVariant(_state.copySource.value_or(QString())),
                             .onChanged = [this](const QVariant& value) {
                                 // The empty id of the no-copy option is turned back into no value
                                 // before the page hears of it.
                                 const QString id = value.toString();
                                 _chosen(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
                             }};
    for (const Branch& branch : branches)
        source.options.push_back({branch.id, branch.name});
    // Comes last, after the branches, and matches the empty string used above for a missing
    // source.
    source.options.push_back({QString(), b.noCopy()});
    _source->setParams(source);

    const bool copying = _state.copySource.has_value();
    _copyParts->setVisible(copying);
    for (PartRow& row : _parts)
        row.box->setChecked(_state.part(row.part));
    // People matter only when there is a source and the staff part is on. Their choice stays in
    // the state while the card is hidden.
    _peopleCard->setVisible(copying && _state.part(u"staff"_s));
    // Must run before the boxes are set below, as a new preview brings new rows.
    _peopleList();
    const QList<BranchCopyPerson> people = _people();
    // Also shown while the preview is still on its way, since there are no people to list yet.
    _nobody->setVisible(people.isEmpty());
    for (const BranchCopyPerson& person : people) {
        const QString key = person.key();
        // Boxes are found by the object name _peopleList() gave them, so the two spellings must
        // stay the same and a key must belong to one person.
        if (auto* box = _peopleCard->findChild<QCheckBox*>(u"copyPerson-"_s + key))
            box->setChecked(_state.chosenPeople.contains(key));
    }
}
