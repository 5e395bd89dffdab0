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
    connect(_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        _query = text;
        _build();
    });
    _column->addWidget(_search);
    _column->addSpacing(8);

    _fillDialog(this, route, &ReportsTexts::pickField, content, u"pickerBack"_s);
    _build();
    _search->setFocus();
}

void FieldPicker::_build() {
    const ReportsTexts& t = Strings::of(this).reports();
    if (_list)
        tabroDropLater(_list);
    _list = new QWidget;
    _list->setObjectName(u"fieldList"_s);
    auto* column = new QVBoxLayout(_list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QString q = _query.trimmed().toLower();
    bool any = false;
    for (const PivotFieldGroup& group : pivotFieldGroups()) {
        const QString groupLabel = t.pivotGroup(group.key);
        const bool groupMatches = !q.isEmpty() && groupLabel.toLower().contains(q);
        QStringList kept;
        for (const QString& field : group.fields) {
            if (_excluded.contains(field))
                continue;
            if (!q.isEmpty() && !groupMatches && !t.pivotField(field).toLower().contains(q))
                continue;
            kept.append(field);
        }
        if (kept.isEmpty())
            continue;
        any = true;
        column->addSpacing(12);
        column->addWidget(
            inkedLabel(nullptr, groupLabel, 13, 600, LabelInk::muted, "fieldGroup-" + group.key));
        column->addSpacing(4);
        for (const QString& field : kept) {
            auto* entry = new Entry(t.pivotField(field));
            entry->setObjectName(_purpose + u'-' + field);
            const QPointer<TabroRoute> open(_route);
            connect(entry, &QAbstractButton::clicked, this, [open, field] {
                if (open && !open->isClosed())
                    open->pop(field);
            });
            column->addWidget(entry);
        }
    }
    if (!any) {
        column->addSpacing(16);
        column->addWidget(
            inkedLabel(nullptr, t.noFieldsFound(), 14, 400, LabelInk::muted, u"noFieldsFound"_s));
        column->addSpacing(16);
    }
    _column->addWidget(_list);
}

QCoro::Task<std::optional<QString>> _pickField(QWidget* context, QStringList excluded, QString purpose) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context, [excluded, purpose](TabroRoute* r) { return new FieldPicker(r, excluded, purpose); },
        360 + 48);
    auto endedCall = TabroRoute::result(route);
    const std::optional<QVariant> ended = co_await page.step(endedCall);
    if (!ended)
        co_return std::nullopt;
    co_return ended->toString();
}

} // namespace pivot

#include "moc_pivot_field_picker.cpp"
