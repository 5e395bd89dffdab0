// A reference, not the program: the sign-in form drawn by plain Qt Widgets with Inter (the
// four weights from memory, one style sheet, the same sizes), and no app library, state,
// storage or network. Its first frame shows what text and controls alone cost over the
// empty window, measured the same way. Built a second time with TABRO_LOAD_APP_LIBRARY, it
// first loads the program's app library and calls nothing in it: what the load alone costs.
#include "first_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {
QFont inter(int pixelSize, int weight) {
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef TABRO_LOAD_APP_LIBRARY
    // Where the program loads it: once the application is made, before the window's content.
    QLibrary library(QStringLiteral(TABRO_LOAD_APP_LIBRARY));
    if (!library.load())
        return 3;
#endif
    QList<QByteArray> fonts;
    for (const char* weight : {"Regular", "Medium", "SemiBold", "Bold"}) {
        QFile file(QStringLiteral(TABRO_INTER_DIR "/Inter-%1.otf").arg(QLatin1String(weight)));
        if (file.open(QIODevice::ReadOnly))
            fonts << file.readAll();
    }
    for (const QByteArray& data : fonts)
        QFontDatabase::addApplicationFontFromData(data);
    QApplication::setFont(inter(14, 400));
    app.setStyleSheet(QStringLiteral(
        "QWidget { color: #1F2328; }"
        "QPushButton { background: #0E7C66; color: #FFFFFF; border: none; border-radius: 14px; min-height: 44px;"
        " font-size: 15px; font-weight: 600; }"
        "QLineEdit { background: #FFFFFF; border: 1px solid #C9CED6; border-radius: 12px; padding: 8px 12px; }"));

    QWidget window;
    window.resize(1280, 720);
    window.winId();
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(420, 64, 420, 64);
    auto label = [column](const QString& text, int pixelSize, int weight) {
        auto* line = new QLabel(text);
        line->setFont(inter(pixelSize, weight));
        line->setWordWrap(true);
        column->addWidget(line);
    };
    label(QStringLiteral("Ovelka Zorizezo"), 24, 700);
    label(QStringLiteral("Войдите, чтобы работать с сетью"), 15, 400);
    label(QStringLiteral("Номер телефона"), 14, 500);
    auto* phone = new QLineEdit;
    phone->setPlaceholderText(QStringLiteral("+7 (___) ___-__-__"));
    column->addWidget(phone);
    label(QStringLiteral("Пароль"), 14, 500);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    column->addWidget(password);
    auto* remember = new QCheckBox(QStringLiteral("Запомнить меня"));
    remember->setFont(inter(15, 500));
    column->addWidget(remember);
    label(QStringLiteral("На этом компьютере вход сохранится"), 13, 400);
    column->addWidget(new QPushButton(QStringLiteral("Войти")));
    label(QStringLiteral("Забыли пароль?"), 14, 500);
    label(QStringLiteral("Русский · Қазақша"), 14, 400);

    QuitAfterFirstFrame filter;
    window.windowHandle()->installEventFilter(&filter);
    window.show();
    return app.exec();
}
