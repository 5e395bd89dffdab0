#pragma once
// A value shown as text that a click turns into a small field in place: Enter or leaving the
// field saves, Escape cancels; while the save runs the field is locked and says so, and a
// failed save keeps the field open with the error under it.

#include "async/screen_calls.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

class InlineEdit : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QString value;
        // Saves the text; gives an error text, or none for success.
        std::function<QCoro::Task<std::optional<QString>>(QString)> onSave;
        QString display;
        Qt::InputMethodHints keyboard = Qt::ImhNone;
        Qt::Alignment align = Qt::AlignLeft;
        int width = 140;
        bool enabled = true;
    };
    explicit InlineEdit(Params params, QWidget* parent = nullptr);
    // A new value from the screen; the typed text is kept while editing.
    void setValue(QString value, QString display);

    bool editing() const { return _editing; }
    bool saving() const { return _saving; }
    const std::optional<QString>& error() const { return _error; }
    QLineEdit* field() const { return _field; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override { apply(); }
    void restyle() override { apply(); }

private:
    void start();
    void cancel();
    void save();
    void apply();

    Params _params;
    bool _editing = false;
    bool _saving = false;
    std::optional<QString> _error;
    QStackedLayout* _stack;
    QPushButton* _shown;
    QWidget* _editor;
    QLineEdit* _field;
    QLabel* _note;
    TabroScreenCalls _calls;
};
