/*
 * Shows the catalogue's fields in a searchable dialog and hands the tapped one back as the
 * dialog's result. The constructor makes the entries a single time; after that, typing or a change
 * of language just hides and shows them by their worded labels. A tap pops the route with the
 * field's key, and the awaiting _pickField() turns that result into its own answer. The group
 * boxes have to exist before the first filtering, which reads them.
 */
#include "ui/reports/pivot_field_picker.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/reports/pivot_setup.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "ui/reports/pivot_setup_parts.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pivot {
namespace {

// One entry of the list: the field's label, tinted under the pointer.
class Entry : public QAbstractButton {
public:
    Entry(const QString& text, QWidget* parent = nullptr) : QAbstractButton(parent) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFont(tabroFont(15, 400));
        // Qt repaints the entry as the pointer enters and leaves with this attribute set;
        // paintEvent() then finds the new state through underMouse().
        setAttribute(Qt::WA_Hover);
    }
    QSize sizeHint() const override { return {200, 44}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const TabroTheme& t = TabroTheme::of(this);
        if (underMouse() || hasFocus())
            TabroPressable::paintTint(p, rect(), 8, t, underMouse(), hasFocus());
        p.setPen(t.neutrals.text);
        p.setFont(font());
        p.drawText(rect().adjusted(0, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(text(), Qt::ElideRight, width() - 4));
    }
};

} // namespace

FieldPicker::FieldPicker(TabroRoute* route, QStringList excluded, QString purpose, QWidget* parent)
    : TabroControl(parent), _route(route), _excluded(std::move(excluded)), _purpose(std::move(purpose)) {
    setObjectName(u"fieldPicker"_s);
    auto* content = new QWidget;
    content->setFixedWidth(360);
    _column = new QVBoxLayout(content);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    _search = new QLineEdit(content);
    _search->setObjectName(u"fieldSearch"_s);
    boundTexts(this).placeholder(_search, &ReportsTexts::fieldSearch);
    _search->addAction(TabroIcon::named(u"search").toIcon(), QLineEdit::LeadingPosition);
    _search->setMinimumHeight(40);
    connect(_search, &QLineEdit::textChanged, this, [this] { _filter(); });
    _column->addWidget(_search);
    _column->addSpacing(8);

    _fillDialog(this, route, &ReportsTexts::pickField, content, u"pickerBack"_s);
    // Appends the list under the search field in the column that the dialog already holds.
    // _filter() comes second because it reads _groups and _none, which are filled here; its first
    // run hides the "none found" part when there are entries.
    _build();
    _filter();
    _search->setFocus();
}

void FieldPicker::_build() {
    BoundTexts& texts = boundTexts(this);
    auto* list = new QWidget;
    list->setObjectName(u"fieldList"_s);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const PivotFieldGroup& group : pivotFieldGroups()) {
        Group made{.key = group.key, .box = new QWidget, .entries = {}};
        auto* box = new QVBoxLayout(made.box);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        box->addSpacing(12);
        // Copied for the binding below, which words the heading again long after this loop has
        // moved on.
        const QString key = group.key;
        box->addWidget(texts.text(inkedLabel(nullptr, {}, 13, 600, LabelInk::muted, "fieldGroup-" + key),
                                  [key](const Strings& s) { return s.reports().pivotGroup(key); }));
        box->addSpacing(4);
        for (const QString& field : group.fields) {
            if (_excluded.contains(field))
                continue;
            auto* entry = texts.text(new Entry({}), [field](const Strings& s) { return s.reports().pivotField(field); });
            entry->setObjectName(_purpose + u'-' + field);
            // A click can arrive when the route is closing or gone. The guarded pointer and the
            // isClosed() check keep a second tap from popping it again.
            const QPointer<TabroRoute> open(_route);
            connect(entry, &QAbstractButton::clicked, this, [open, field] {
                if (open && !open->isClosed())
                    open->pop(field);
            });
            box->addWidget(entry);
            made.entries.emplace_back(field, entry);
        }
        // With its fields all excluded a group would leave a bare heading. The box is deleted
        // before it reaches the layout or _groups, and its heading goes with it as a child.
        if (made.entries.empty()) {
            delete made.box;
            continue;
        }
        column->addWidget(made.box);
        _groups.push_back(std::move(made));
    }
    _none = new QWidget;
    auto* none = new QVBoxLayout(_none);
    none->setContentsMargins(0, 16, 0, 16);
    none->addWidget(texts.text(inkedLabel(nullptr, {}, 14, 400, LabelInk::muted, u"noFieldsFound"_s),
                               &ReportsTexts::noFieldsFound));
    column->addWidget(_none);
    _column->addWidget(list);
    // A narrowed list stays at the top of a dialog that is taller than it.
    _column->addStretch(1);
}

void FieldPicker::_filter() {
    const ReportsTexts& t = Strings::of(this).reports();
    const QString q = _search->text().trimmed().toLower();
    bool any = false;
    for (const Group& group : _groups) {
        // A search that matches the group's heading keeps the whole group, even the fields whose
        // own labels lack the text. An empty search is left out here because the next test shows
        // everything for it anyway.
        const bool groupMatches = !q.isEmpty() && t.pivotGroup(group.key).toLower().contains(q);
        bool kept = false;
        for (const auto& [field, entry] : group.entries) {
            const bool shown = q.isEmpty() || groupMatches || t.pivotField(field).toLower().contains(q);
            entry->setHidden(!shown);
            kept = kept || shown;
        }
        group.box->setHidden(!kept);
        any = any || kept;
    }
    _none->setHidden(any);
}

QCoro::Task<std::optional<QString>> _pickField(QWidget* context, QStringList excluded, QString purpose) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context, [excluded, purpose](TabroRoute* r) { return new FieldPicker(r, excluded, purpose); },
        360 + 48);
    auto endedCall = TabroRoute::result(route);
    const std::optional<QVariant> ended = co_await page.step(endedCall);
    // No value means the dialog ended without a choice; a tapped entry arrives as the field key in
    // the variant.
    if (!ended)
        co_return std::nullopt;
    co_return ended->toString();
}

} // namespace pivot

#include "moc_pivot_field_picker.cpp"
