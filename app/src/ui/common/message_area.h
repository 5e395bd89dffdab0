#pragma once
// The bottom message area of a window (a classic tab or a floating window can host its own):
// one message at a time; a new message hides the shown one first. showInfo and showError are
// what screens call; guard shows the recorded-operation message through it.

#include "widgets/kit_control.h"

#include <QPointer>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class QLabel;
class QTimer;
class TabroButton;

struct PageMessage {
    enum class Tone { plain, error };
    QString text;
    Tone tone = Tone::plain;
    // The object name of the message's text, for tests and tools ("errorText").
    QString key{};
    // How long it stays; none: until its action is pressed or another message replaces it.
    std::optional<std::chrono::milliseconds> duration = std::chrono::milliseconds(4000);
    QString actionLabel{};
    QString actionKey{};
    std::function<void()> onAction{};
};

class MessageArea : public TabroControl {
    Q_OBJECT
public:
    // Makes the widget host its own message area (a tab page, a floating window).
    static void host(QWidget* widget);
    // The area of the nearest host around the context, else of its window; made on first use.
    static MessageArea* of(QWidget* context);

    void showMessage(PageMessage message);
    void hideMessage();
    // The message on show, or none.
    QWidget* current() const { return _current; }
    const std::optional<PageMessage>& shown() const { return _shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void restyle() override;

private:
    explicit MessageArea(QWidget* host);
    void place();

    QWidget* _host;
    QPointer<QWidget> _current;
    std::optional<PageMessage> _shown;
    QTimer* _timer;
};

// A plain one-line message at the bottom of the window.
void showInfo(QWidget* context, const QString& text);
// The failure's errorMessage on the error colour, marked "errorText", for 6 s.
void showError(QWidget* context, std::exception_ptr failure);
