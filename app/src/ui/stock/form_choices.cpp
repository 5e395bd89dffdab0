/*
 * Makes two form controls that show a pick by being given their parameters again. The choice list
 * is replaced whole on each redraw. The drop-down wraps the caller's change handler, hands the
 * pick on first and then shows it.
 */
#include "ui/stock/form_choices.h"

#include "ui/common/retext.h"

#include <QVBoxLayout>

RedrawnChoice::RedrawnChoice(std::function<ChoiceList::Params()> make, QString key, QWidget* parent)
    : QWidget(parent), _make(std::move(make)) {
    setObjectName(std::move(key));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    redraw();
}

void RedrawnChoice::redraw() {
    // The old list may be the sender of the choice being handled: it goes later.
    if (_shown) {
        _shown->hide();
        _shown->deleteLater();
    }
    _shown = new ChoiceList(_make(), this);
    layout()->addWidget(_shown);
}

namespace {
// The params as last shown, kept by the select itself, for the next pick to start from.
class ShownParams : public QObject {
public:
    explicit ShownParams(QObject* owner) : QObject(owner) {}
    TabroSelectParams params;
};
} // namespace

TabroSelect* followingSelect(TabroSelectParams params, const QString& key,
                             std::function<void(TabroSelectParams&)> words) {
    auto* select = new TabroSelect({});
    select->setObjectName(key);
    const QPointer<TabroSelect> shown(select);
    const QPointer<ShownParams> kept(new ShownParams(select));
    const std::function<void(const QVariant&)> onChanged = params.onChanged;
    // The caller's handler runs first and could destroy the select, so both guarded pointers are
    // checked before the pick is shown.
    params.onChanged = [shown, kept, onChanged](const QVariant& value) {
        if (onChanged)
            onChanged(value);
        if (shown && kept) {
            kept->params.value = value;
            shown->setParams(kept->params);
        }
    };
    // Copied after the handler above was wrapped, so every later setParams passes the wrapper on
    // and the select goes on following after its first pick.
    kept->params = params;
    select->setParams(std::move(params));
    if (words)
        retextOnLanguage(select, [shown, kept, words] {
            if (!shown || !kept)
                return;
            words(kept->params);
            shown->setParams(kept->params);
        });
    return select;
}

#include "moc_form_choices.cpp"
