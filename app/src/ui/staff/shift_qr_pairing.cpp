/*
 * Shows a pairing code in a modal dialog and lets the caller wait until the dialog is gone. The
 * texts are taken from the pairing object and the language first, then handed as copies to the
 * builder that makes the dialog's widgets.
 */
#include "ui/staff/shift_qr_pairing.h"

#include "i18n/settings_texts.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "theme/tabro_theme_data.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Only a code of exactly eight characters is split: "ABCD1234" becomes "ABCD-1234", while "ABC123"
// or an empty code comes back as it is.
QString pairingCodeText(const QString& code) {
    if (code.size() == 8)
        return code.left(4) + u'-' + code.mid(4);
    return code;
}

// The pairing object is taken by value because a coroutine keeps its parameters across a wait, so
// the caller's own object may go meanwhile. The context is a bare pointer and gets no such
// protection.
QCoro::Task<void> showPairingCode(QWidget* context, QJsonObject pairing) {
    const Strings& s = Strings::of(context);
    const QString title = s.settings().pairingCodeOf(pairing.value(u"device"_s).toObject().value(u"name"_s).toString());
    const QString code = pairingCodeText(pairing.value(u"pairingCode"_s).toString());
    const QString note = s.settings().codeOnceFor15();
    const QString done = s.common().done();
    TabroRoute* route = showTabroDialog(
        context,
        [title, code, note, done](TabroRoute* r) {
            const TabroTheme& t = TabroTheme::of();
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(12);
            auto* shown = new QLabel(code, content);
            shown->setObjectName(u"pairingCode"_s);
            shown->setTextFormat(Qt::PlainText);
            shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            shown->setFont(tabroFont(36, 700));
            QPalette palette = shown->palette();
            palette.setColor(QPalette::WindowText, t.neutrals.text);
            shown->setPalette(palette);
            column->addWidget(shown, 0, Qt::AlignHCenter);
            QLabel* noteLabel = tabroPlainLabel(note, 14, 400, t.neutrals.muted, u"pairingNote"_s);
            column->addWidget(noteLabel);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            // The value given to pop is not read by this function; it matters only that the route
            // ends.
            row->addWidget(new TabroButton(TabroButtonParams{
                .label = done, .action = [r] { r->pop(true); }, .compact = true, .key = u"pairingDone"_s}));
            return new TabroDialogFrame(TabroDialogFrameParams{.title = title, .content = content, .footer = footer});
        },
        480);
    auto closedCall = TabroRoute::result(route);
    co_await std::move(closedCall);
}
