/*
 * Builds the pieces that setup pages are put together from. A page fills the layout that
 * setupColumn hands back with sections from boundSection, whose fields can come from boundField.
 * Both bound helpers create the widget without words and register a function with BoundTexts that
 * writes them.
 */
#include "ui/entry/setup_parts.h"

#include "ui/common/error_message.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "widgets/controls.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

QLineEdit* setupField(QWidget* parent, const QString& key, const QString& text) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(key);
    return field;
}

QWidget* setupColumn(QWidget* parent, QVBoxLayout** column) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(16);
    auto* limited = new QWidget;
    limited->setLayout(body);
    auto* outer = new QVBoxLayout(inner);
    outer->setContentsMargins(pagePadding(parent));
    outer->addWidget(new TabroFormWidth(limited, 720));
    // Takes up the spare height, so a short column stays at the top instead of being spread out.
    outer->addStretch(1);
    // The scroll area takes ownership of inner, which was made without a parent.
    scroll->setWidget(inner);
    *column = body;
    return scroll;
}

void showRedText(QWidget* context, const QString& text) {
    // showError takes an exception, so the text travels inside one that is not thrown here.
    showError(context, std::make_exception_ptr(UserTextException(text)));
}

TabroFieldGroup* boundField(BoundTexts& texts, TextOf label, QWidget* child, TextOf note) {
    // A group made without a note keeps none: it is made with one when it is to show one.
    auto* group = new TabroFieldGroup({.note = note ? std::optional(QString()) : std::nullopt, .child = child});
    texts.bind(group, [group, label = std::move(label), note = std::move(note)](const Strings& s) {
        group->setTexts(label(s), note ? note(s) : QString());
    });
    return group;
}

TabroFormSection* boundSection(BoundTexts& texts, TextOf title, TextOf note, std::vector<QWidget*> fields) {
    auto* section = new TabroFormSection(
        {.note = note ? std::optional(QString()) : std::nullopt, .fields = std::move(fields)});
    // title is called on each run and must be set; note may be empty, and was tested above before
    // being moved away here.
    texts.bind(section, [section, title = std::move(title), note = std::move(note)](const Strings& s) {
        section->setTitle(title(s));
        if (note)
            section->setNote(note(s));
    });
    return section;
}
