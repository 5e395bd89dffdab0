#pragma once
// The page frame the stock editors share: the title bar with its back button, the note while the
// lists load, the scrolling column the editor fills, the save button and the save's flow, and
// leaving, with or without the question about unsaved edits. The editor owns it and fills the
// column; it holds none of the editor's records.

#include "async/owner_watch.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_clock.h"
#include "ui/common/windows/floating_windows.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class BusinessController;
class CardLeaveGuard;
class InfoLine;
class QPlainTextEdit;
class QVBoxLayout;
class TabroButton;
class TabroCallTicket;
class TabroScreenCalls;

// Shows an editor, made by make in the window given, as a page over the window; gives what it
// closed with as the editor's result, or none.
template <typename Result>
QCoro::Task<std::optional<Result>> openStockEditor(QWidget* context, QString name,
                                                   std::function<QWidget*(QWidget*)> make) {
    const TabroOwnerWatch<QWidget> page(context);
    auto pageCall = openFullPage(context, std::move(name), std::move(make));
    const std::optional<QVariant> result = co_await page.step(pageCall);
    if (!result || !result->canConvert<Result>())
        co_return std::nullopt;
    co_return result->value<Result>();
}

class StockEditorFrame : public QObject {
    Q_OBJECT
public:
    struct Settings {
        // The scroll area's key and the column's widest width; a centred column keeps equal room
        // on its sides.
        QString bodyKey;
        int columnWidth = 880;
        bool centered = false;
        // Leaving with unsaved edits asks first (Escape and a press beside the page too);
        // otherwise back leaves at once.
        bool asksToLeave = false;
        std::function<QString()> title;
        // The editor's own redraw of what follows its state (the save button's action with it).
        std::function<void()> refresh;
    };
    // The save button's label (read again on a change of language), its icon, and the row it
    // shares, when it does, with one button before it.
    struct Save {
        std::function<QString()> label;
        TabroIcon glyph;
        std::function<void()> action;
        TabroButton* beside = nullptr;
    };

    // The editor, its controller and its calls, which run the save and the back flow.
    StockEditorFrame(QWidget* editor, BusinessController& controller, TabroScreenCalls& calls,
                     Settings settings);

    // Builds the page again: the bar, then the loading note until loaded, else the column,
    // which fill fills with the widget it stands in.
    void build(bool loaded, const std::function<void(QVBoxLayout* column, QWidget* columnWidget)>& fill);
    // The save button at the column's end; gone with the next build.
    void addSave(QVBoxLayout* column, Save save);
    // Lets the save button act while ready and no save runs.
    void setSaveReady(bool ready);

    // The user changed something: leaving asks from now on (where it asks at all).
    void touched();
    bool saving() const { return _saving; }
    // Runs the save under "save": saving while saved runs; the editor closes with what it gives,
    // else stays as it was.
    void save(std::function<QCoro::Task<std::optional<QVariant>>(TabroCallTicket&)> saved);
    void back();
    void leave(std::optional<QVariant> result);

    // The current branch's clock, made once.
    const BranchClock& clock() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _editor;
    BusinessController* _controller;
    TabroScreenCalls* _calls;
    Settings _settings;
    mutable std::optional<BranchClock> _clockMade;
    bool _saving = false;
    bool _dirty = false;
    CardLeaveGuard* _leaveGuard = nullptr;
    QVBoxLayout* _root;
    QWidget* _bar = nullptr;
    QWidget* _body = nullptr;
    TabroButton* _saveButton = nullptr;
    std::function<void()> _saveAction;
};

// One line's tile of a stock editor: its title (with the title's key when given), its subtitle
// when there is one, a widget under them and one at the end when given, the remove button
// "removeLine-N" and, pressed, the edit. The editor is the remove's context, and its texts follow
// the editor's language.
struct StockLineTile {
    int position = 0;
    TextOf title;
    QString titleKey{};
    TextOf subtitle{};
    QWidget* below = nullptr;
    QWidget* trailing = nullptr;
    std::function<void()> remove;
    std::function<void()> edit;
};
QWidget* stockLineTile(QWidget* editor, const StockLineTile& tile);

// The document's comment field "documentComment": 84 high, Tab moves on, cut at 1000 characters;
// changed gets each new text.
QPlainTextEdit* stockCommentEdit(const QString& text, std::function<void(const QString&)> changed);
// A line of label and value, both read from their functions now and again on each change of
// language.
InfoLine* followingInfo(std::function<QString()> label, std::function<QString()> value, QWidget* parent);
