/*
 * Shows whether a dish has a photo and runs the two calls that change it, sending a new picture
 * and removing the present one. redraw() swaps in what build() makes, and the buttons made there
 * spawn upload() or remove(). Both run under the same call key and share _busy, which is set only
 * while the request itself is out, with onBusy called after each change. Whether there is a photo
 * is read from the linked dish, so a finished call shows up through onSaved and a later redraw.
 */
#include "ui/menu/dish_photo.h"

#include "api/api_exception.h"
#include "async/awaiters.h"
#include "async/screen_calls.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "native/tabro_file_dialogs.h"
#include "state/common/business_controller.h"
#include "state/menu/menu_api.h"
#include "theme/tabro_style.h"
#include "ui/common/card_parts.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/menu/dish_block.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

using dish_block::column;
using dish_block::label;

} // namespace

// Handed out by reference, so assigning to the result replaces the picker for later uploads.
// upload() looks it up at the moment of picking, so rows already on screen follow the change.
DishPhotoPicker& pickDishPhoto() {
    static DishPhotoPicker picker = [](QWidget* context, TabroFileDialogs& dialogs) {
        return pickPhotoFile(context, dialogs);
    };
    return picker;
}

DishPhotoRow::DishPhotoRow(Params params, QWidget* parent) : QWidget(parent), _p(std::move(params)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
}

// build() reads the linked dish without a check, so existing may be true only while there is one.
void DishPhotoRow::redraw(bool existing) {
    dish_block::replaceContent(this, existing ? build() : nullptr);
}

QCoro::Task<void> DishPhotoRow::upload() {
    // With no dish there is no id to send to, and a request already out blocks a second; either
    // way the caller gets a task that is already done.
    if (!*_p.link.dish || _busy)
        return doneTask();
    return _p.link.calls->runAwaited(
        QStringLiteral("photo"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const MenuTexts& m = Strings::of(_p.link.card).menu();
            TabroFileDialogs* dialogs = &_p.link.controller->fileDialogs();
            auto pickCall = guard(_p.link.card, [context = _p.link.card, dialogs] {
                return pickDishPhoto()(context, *dialogs);
            });
            // Two layers: the outer optional is empty when the guarded step gave no result, the
            // inner one when no file was picked. Both end the call without a message from here.
            const std::optional<std::optional<DishPhotoFile>> picked = co_await ticket.step(pickCall);
            if (!picked || !*picked)
                co_return;
            const DishPhotoFile file = **picked;
            // The type is worked out from the bytes as well as the name. _busy is still false
            // during these checks, so the early returns have nothing to undo.
            const std::optional<QString> type = uploadType(file.name, file.bytes, photoTypes());
            if (!type) {
                showError(_p.link.card, std::make_exception_ptr(UserTextException(m.notAPhoto())));
                co_return;
            }
            // A file of exactly dishPhotoCap bytes passes. The one extra byte the default picker
            // reads is what lets a longer file fail here without being read whole.
            if (file.bytes.size() > dishPhotoCap) {
                showError(_p.link.card, std::make_exception_ptr(UserTextException(m.photoTooBig())));
                co_return;
            }
            // Set before onBusy, because the redraw that follows must see it to give the buttons
            // empty actions.
            _busy = true;
            _p.onBusy();
            BusinessController* c = _p.link.controller;
            auto putCall =
                guard(_p.link.card, [c, id = (*_p.link.dish)->id, bytes = file.bytes, type = *type] {
                    return MenuApi(*c).putProductPhoto(id, bytes, type);
                });
            const bool done = co_await ticket.step(putCall);
            // Reached after a failed send too, so the buttons work again and the user can retry.
            _busy = false;
            _p.onBusy();
            if (done) {
                // The texts are looked up again, since the language may have changed during the
                // wait.
                showInfo(_p.link.card, Strings::of(_p.link.card).menu().photoUploaded());
                _p.link.onSaved();
            }
        });
}

QCoro::Task<void> DishPhotoRow::remove() {
    if (!*_p.link.dish || _busy)
        return doneTask();
    return _p.link.calls->runAwaited(
        QStringLiteral("photo"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const MenuTexts& m = Strings::of(_p.link.card).menu();
            auto askCall = confirmAction(
                _p.link.card, m.removePhoto(), QStringLiteral("confirmRemovePhoto"), m.removePhotoText(),
                m.removePhotoTitle(*_p.link.dish ? (*_p.link.dish)->name : QString()));
            // _busy stays false while the question is open, so a refusal leaves the row as it was.
            const bool yes = co_await ticket.step(askCall);
            if (!yes)
                co_return;
            _busy = true;
            _p.onBusy();
            BusinessController* c = _p.link.controller;
            auto removeCall = guard(
                _p.link.card, [c, id = (*_p.link.dish)->id] { return MenuApi(*c).removeProductPhoto(id); });
            const bool done = co_await ticket.step(removeCall);
            _busy = false;
            _p.onBusy();
            if (done) {
                showInfo(_p.link.card, Strings::of(_p.link.card).menu().photoRemoved());
                _p.link.onSaved();
            }
        });
}

QWidget* DishPhotoRow::build() {
    BoundTexts& texts = boundTexts(this);
    const TabroTheme& t = TabroTheme::of(this);
    // The button actions hold this guarded pointer, so a click that arrives after the row is gone
    // starts nothing.
    const QPointer<DishPhotoRow> photo(this);
    const bool has = !(*_p.link.dish)->imageUrl.isEmpty();
    auto* box = column(nullptr, 6);
    box->setObjectName(QStringLiteral("dishPhoto"));
    box->layout()->addWidget(label(texts, box, has ? &MenuTexts::photoFromSite : &MenuTexts::photoNone, 14,
                                   QFont::Normal, t.neutrals.text));
    // Without the right to edit, the line about the photo's state is all that is shown.
    if (!_p.link.allows(QStringLiteral("recipe/edit")))
        return box;
    // As many lines as the catalogue gives; a language with fewer leaves the rest empty.
    const qsizetype lines = Strings::of(this).menu().photoHelpLines().size();
    for (qsizetype i = 0; i < lines; ++i)
        box->layout()->addWidget(label(
            texts, box, [i](const Strings& now) { return now.menu().photoHelpLines().value(i); }, 12,
            QFont::Normal, t.neutrals.muted));
    auto* row = new QWidget(box);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    // While a request is out the action is an empty function; the redraw from onBusy swaps it for
    // the real one afterwards. The key stays uploadPhoto even when the text says replace.
    rowLayout->addWidget(texts.text(new TabroButton({.action = _busy ? std::function<void()>()
                                                               : [photo] {
                                                                     if (photo)
                                                                         spawn(photo->upload(), QStringLiteral("dish photo"));
                                                                 },
                                          .kind = TabroButtonKind::secondary,
                                          .compact = true,
                                          .key = QStringLiteral("uploadPhoto")}),
                                    has ? &MenuTexts::replacePhoto : &MenuTexts::uploadPhoto));
    if (has)
        rowLayout->addWidget(texts.text(new TabroButton({.action = _busy ? std::function<void()>()
                                                                   : [photo] {
                                                                         if (photo)
                                                                             spawn(photo->remove(), QStringLiteral("dish photo"));
                                                                     },
                                              .kind = TabroButtonKind::secondary,
                                              .compact = true,
                                              .key = QStringLiteral("removePhoto")}),
                                        &MenuTexts::removePhoto));
    rowLayout->addStretch(1);
    box->layout()->addWidget(row);
    return box;
}

#include "moc_dish_photo.cpp"
