/*
 * Builds the widget tree that a list tab lives in and hands back the few parts the tab changes
 * later. The frame starts with the loading part visible and both the rows and the empty line
 * hidden; `ListFrame::loaded` only removes the loading part, so showing the rows or the line is
 * left to the caller. The drop-down helper stands apart from this and keeps a select's shown value
 * in step with each pick.
 */
#include "ui/loyalty/loyalty_list_frame.h"

#include "ui/common/bound_texts.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

ListFrame buildListFrame(QWidget* tab, ListFrameParams params) {
    tab->setObjectName(params.key + QStringLiteral("Tab"));
    auto* root = new QVBoxLayout(tab);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(tab);
    scroll->setObjectName(params.key + QStringLiteral("List"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Has no parent until `setWidget` below hands it to the scroll area, which then owns it and
    // everything in it.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    BoundTexts& texts = boundTexts(tab);
    ListFrame frame;
    frame.newButton = new TabroButton({.action = params.onNew,
                                       .glyph = TabroIcon::named(u"add"),
                                       .kind = TabroButtonKind::main,
                                       .key = params.newKey},
                                      body);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(texts.text(frame.newButton, std::move(params.newText)));
    column->addLayout(row);
    frame.loading = new PageLoading(tab, nullptr, body);
    frame.loading->setObjectName(params.key + QStringLiteral("Loading"));
    column->addWidget(frame.loading);
    frame.none = texts.text(tabroMakeLabel(body, QString()), std::move(params.noneText));
    followTheme(frame.none, 14, 400, mutedInk);
    frame.none->setObjectName(params.noneKey);
    frame.none->hide();
    column->addWidget(frame.none);
    // `params.rows` must not be null. The rows belong to the scrolled body from here on, whatever
    // parent they were created with.
    params.rows->setParent(body);
    params.rows->hide();
    column->addWidget(params.rows);
    column->addStretch(1);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);

    // The desktop's pull to refresh.
    auto* refresh = new QShortcut(QKeySequence::Refresh, tab);
    // The key works only while the focus is in this tab or a child of it, so several tabs can each
    // keep their own.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(refresh, &QShortcut::activated, tab, params.onRefresh);
    return frame;
}

namespace {
struct Pick {
    TabroSelect* field;
    std::vector<std::pair<QVariant, QString>> options;
    QString label;
    std::function<void(const QVariant&)> picked;
    // The owner hears of the pick first, then the field is given the new value. `setParams` gets a
    // copy of this same object as the handler, so the next pick is handled the same way.
    void operator()(const QVariant& value) const {
        picked(value);
        field->setParams({.value = value, .options = options, .onChanged = *this, .label = label});
    }
};
} // namespace

TabroSelect* pickField(const QString& key, const QString& label, const QVariant& value,
                       std::vector<std::pair<QVariant, QString>> options, std::function<void(const QVariant&)> picked) {
    // Created without a handler first, because `Pick` needs the pointer to the finished field; the
    // second `setParams` adds it.
    auto* field = new TabroSelect({.value = value, .options = options, .label = label});
    field->setObjectName(key);
    field->setParams({.value = value,
                      .options = options,
                      .onChanged = Pick{.field = field, .options = options, .label = label, .picked = std::move(picked)},
                      .label = label});
    return field;
}

void ListFrame::loaded() {
    // Clearing the pointer makes a second call do nothing, so this may run after every answer,
    // reloads included.
    if (loading) {
        tabroDropLater(loading);
        loading = nullptr;
    }
}
