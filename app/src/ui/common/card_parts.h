#pragma once
// The parts every editing card is made of, so cards look and behave alike: a header, a
// scrolling body of titled sections with a grid of fields, a save bar, a numeric field that
// reports a value once the user finished typing, confirmation dialogs and two amount checks.

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "ui/common/bound_texts.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "widgets/controls.h"

#include <QCoro/QCoroTask>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// A control that lays its children out by the width it gets (no layout of its own).
class WidthLaidOut : public TabroControl {
    Q_OBJECT
public:
    using TabroControl::TabroControl;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }

protected:
    // Places the children for the width when apply is set; gives the height they need. When a
    // child's size changes the children are placed again and, if the height they need changed,
    // the layout holding this one is told.
    virtual int place(int width, bool apply) const = 0;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
};

class CardHeader : public WidthLaidOut {
    Q_OBJECT
public:
    CardHeader(QString title, QString subtitle = {}, std::vector<QWidget*> actions = {},
               QWidget* parent = nullptr);
    void setTitle(const QString& title, const QString& subtitle = {});

protected:
    int place(int width, bool apply) const override;
    void restyle() override;

private:
    QLabel* _title;
    QLabel* _subtitle;
    std::vector<QWidget*> _actions;
};

// Sections as a scrolling list (16 px gaps when compact, else 1 px dividers with 18 px around),
// padding 24 from 560 px of width, else 16; the bottom bar below, not scrolling.
class CardBody : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        std::vector<QWidget*> sections;
        bool compact = false;
        QString listKey{};
        QWidget* bottomBar = nullptr;
    };
    explicit CardBody(Params params, QWidget* parent = nullptr);
    QScrollArea* scroll() const { return _scroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;

private:
    void pad();
    Params _params;
    QScrollArea* _scroll;
    QVBoxLayout* _list;
    QWidget* _bar = nullptr;
};

// Shows or leaves out a section of a card body with the divider and the room above it, so that
// a section left out leaves no empty band.
void showCardSection(QWidget* section, bool shown);

class CardSection : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QString title;
        std::vector<QWidget*> badges{};
        QWidget* trailing = nullptr;
        QWidget* body = nullptr;
        std::optional<QString> note{};
    };
    explicit CardSection(Params params, QWidget* parent = nullptr);
    // The title again, after a change of language.
    void setTitle(const QString& title);
    QString title() const;
    // The note again (a section made without one has none to set).
    void setNote(const QString& note);

protected:
    void restyle() override;

private:
    QLabel* _title;
    QLabel* _note = nullptr;
};

// Two columns of (W - 14) / 2 when the width W is at least 2 x minimum + 14, else one column;
// 14 px apart both ways. A hidden field takes no place.
class FieldGrid : public WidthLaidOut {
    Q_OBJECT
public:
    FieldGrid(std::vector<QWidget*> fields, int minFieldWidth = 260, QWidget* parent = nullptr);
    static bool twoColumns(int width, int minFieldWidth) { return width >= 2 * minFieldWidth + 14; }

protected:
    int place(int width, bool apply) const override;

private:
    std::vector<QWidget*> _fields;
    int _min;
};

// A muted caption over a value.
class Captioned : public TabroControl {
    Q_OBJECT
public:
    Captioned(QString caption, QWidget* value, QWidget* parent = nullptr);

protected:
    void restyle() override;

private:
    QLabel* _caption;
};

class CardPlaceholder : public TabroControl {
    Q_OBJECT
public:
    CardPlaceholder(TabroIcon icon, QString title, std::optional<QString> text = std::nullopt,
                    QWidget* parent = nullptr);
    // The texts again in a new language; a placeholder made without a text keeps none.
    void setTexts(const QString& title, const QString& text = {});

protected:
    void restyle() override;

private:
    TabroIcon _glyph;
    QLabel* _icon;
    QLabel* _title;
    QLabel* _text = nullptr;
};

// A text button in the error colour with the crossed-out eye: taking a record out of work.
class RemoveButton : public QPushButton {
    Q_OBJECT
public:
    RemoveButton(QString key, QString label, std::function<void()> onPress, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();
};

// The card's save row: the error (or the hint, "Изменения не сохранены" by default) and the
// buttons in one row from 460 x the text scale, else the error over the wrapped buttons.
class SaveBar : public WidthLaidOut {
    Q_OBJECT
public:
    struct Params {
        // The save button's label: a text of the catalogue, set again on every change of
        // language; saveLabel only where the label is no such text.
        TextOf saveText{};
        QString saveLabel{};
        std::function<void()> onSave{}; // none: disabled
        QString saveKey = QStringLiteral("save");
        std::function<void()> onCancel{};
        QWidget* extra = nullptr;
        std::optional<QString> hint{};
        std::optional<QString> error{};
    };
    explicit SaveBar(Params params, QWidget* parent = nullptr);
    void setError(std::optional<QString> error);
    // The text shown while there is no error; none gives the default.
    void setHint(std::optional<QString> hint);
    void setOnSave(std::function<void()> onSave);
    bool wide(int width) const;
    TabroButton* saveButton() const { return _save; }
    // "cancelChanges"; none without onCancel.
    TabroButton* cancelButton() const { return _cancel; }

protected:
    int place(int width, bool apply) const override;
    void restyle() override;

private:
    Params _params;
    QLabel* _error;
    QLabel* _hint;
    TabroButton* _cancel = nullptr;
    TabroButton* _save;
};

// The shell's numeric field: right-aligned, digits only (or the amount formatter), the unit
// after the value; it commits the text once the user has finished typing (focus lost, Enter),
// and only when it changed since the field got the focus.
class NumField : public QLineEdit {
    Q_OBJECT
public:
    struct Params {
        QString text{};
        std::optional<QString> unit{};
        std::function<void(const QString&)> onCommit{};
        std::function<void(const QString&)> onChange{};
        bool enabled = true;
        int width = 120;
        std::optional<QString> hint{};
        bool error = false;
        bool amount = false;
        QString label{};
        std::function<void()> onNext{};
    };
    explicit NumField(Params params, QWidget* parent = nullptr);
    void setError(bool error);
    // The hint and the label in a new language; what is typed stays.
    void setTexts(std::optional<QString> hint, const QString& label);
    // The unit written after the number, in a new language.
    void setUnit(std::optional<QString> unit);
    const QString& committed() const { return _committed; }
    // What the field shows as its hint now.
    QString shownHint() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void commit();
    void restyle();
    Params _params;
    QString _committed;
};

// True only when the user pressed the confirm button.
QCoro::Task<bool> confirmAction(QWidget* context, QString confirmLabel, QString confirmKey, QString text,
                                QString title);
// The same with the dialog's own keys and texts.
QCoro::Task<bool> confirmKeyed(QWidget* context, QString key, QString title, QString text, QString cancelLabel,
                               QString confirmLabel, QString confirmKey);
// True when the user chose to drop the card's changes and leave.
QCoro::Task<bool> confirmDiscard(QWidget* context);

using ErrorSetter = std::function<void(std::optional<QString>)>;

// A card's save: clears the card's error, runs the action and gives its result (true for a
// void action), or none; a failure goes to the error setter (the save bar shows it), no
// message. An already recorded operation is shown as guard shows it (refresh, then the message
// whose action frees the name), never as "try again" with its key kept.
template <typename Make>
QCoro::Task<page_frame_detail::Given<Make>> saveGuard(QWidget* context, Make action, ErrorSetter setError,
                                                      PageRefresh refresh = {});

// "1 234,5" -> "1234.5": digits with at most `scale` decimals, not zero; none otherwise.
std::optional<QString> positiveDecimal(const QString& text, int scale = 3);
// 1 to 999 999 999 without a leading zero; none otherwise.
std::optional<qint64> wholeTenge(const QString& text);

template <typename Make>
QCoro::Task<page_frame_detail::Given<Make>> saveGuard(QWidget* context, Make action, ErrorSetter setError,
                                                      PageRefresh refresh) {
    using namespace page_frame_detail;
    const TabroOwnerWatch<QWidget> card(context);
    setError(std::nullopt);
    std::exception_ptr failure;
    try {
        auto attemptCall = attempt(action);
        std::optional<Kept<Make>> kept = co_await card.step(attemptCall);
        co_return give<Make>(card ? std::move(kept) : std::nullopt);
    } catch (const TabroFlowEnded&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (const std::optional<OperationRecorded> recorded = recordedOf(failure)) {
        auto recordedCall = afterRecorded(card.owner(), *recorded, std::move(refresh));
        co_await card.step(recordedCall);
        co_return give<Make>(std::nullopt);
    }
    if (card)
        setError(errorMessage(failure, Strings::of(card)));
    co_return give<Make>(std::nullopt);
}
